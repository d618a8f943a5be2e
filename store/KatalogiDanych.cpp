/*
 * Builds each entry folder's path by appending its name to the data folder, which must already end
 * in "/".
 */
#include "store/KatalogiDanych.h"

QString KatalogHistorii(const QString &katalogDanych)
{
    return katalogDanych + QStringLiteral("historia/");
}

QString KatalogBiogramow(const QString &katalogDanych)
{
    return katalogDanych + QStringLiteral("biogramy/");
}

QString KatalogGalerii(const QString &katalogDanych)
{
    return katalogDanych + QStringLiteral("galerie/");
}

QStringList KatalogiWpisow(const QString &katalogDanych)
{
    // chopped(1) drops the "/" that each folder function appends.
    return {KatalogBiogramow(katalogDanych).chopped(1), KatalogGalerii(katalogDanych).chopped(1),
            KatalogHistorii(katalogDanych).chopped(1)};
}
