/*
 * Makes and checks GUID texts. Each is written without braces and upper-cased, so JestGuidem
 * accepts what NowyGuid and GuidZTresci return.
 */
#include "store/Guid.h"

#include <QRegularExpression>
#include <QUuid>

QString NowyGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString GuidZTresci(const QByteArray &bajty)
{
    // The program's own name space for content names.
    static const QUuid kPrzestrzen(QStringLiteral("{6c1f3a52-8e0d-4b7a-9f24-d35b1e7c0a96}"));
    // A version 5 UUID of the same bytes under the same fixed name space is always the same.
    return QUuid::createUuidV5(kPrzestrzen, bajty).toString(QUuid::WithoutBraces).toUpper();
}

bool JestGuidem(const QString &tekst)
{
    static const QRegularExpression wzor(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return wzor.match(tekst).hasMatch();
}
