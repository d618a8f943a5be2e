#include "store/Guid.h"

#include <QRegularExpression>
#include <QUuid>

QString NowyGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

bool JestGuidem(const QString &tekst)
{
    static const QRegularExpression wzor(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return wzor.match(tekst).hasMatch();
}
