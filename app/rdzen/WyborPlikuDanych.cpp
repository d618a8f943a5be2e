/*
 * Picks the data file at start-up: a command-line argument is checked for the .velmora suffix and
 * for being a file; otherwise the remembered path is used, or nothing.
 */
#include "app/rdzen/WyborPlikuDanych.h"

#include <QFileInfo>

namespace {

WyborPlikuDanych Blad(const QString &nazwa)
{
    return {QString(), QStringLiteral("Nie można otworzyć pliku z danymi! [") + nazwa + QStringLiteral("]")};
}

}  // namespace

WyborPlikuDanych WybierzPlikDanych(const QStringList &argumenty, const QString &baza)
{
    if (!argumenty.isEmpty()) {
        const QString argument = argumenty.first();
        const QFileInfo info(argument);
        // "x.Velmora" gives the suffix "Velmora", which is upper-cased before comparing; a folder
        // with that suffix fails isFile.
        if (QStringLiteral(".") + info.suffix().toUpper() == QLatin1String(".VELMORA") && info.isFile())
            return {info.absoluteFilePath(), QString()};
        return Blad(argument);
    }
    if (baza.isEmpty())
        return {};
    if (QFileInfo(baza).isFile())
        return {baza, QString()};
    return Blad(baza);
}
