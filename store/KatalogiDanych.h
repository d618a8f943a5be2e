#pragma once
// The data folder's folders of the entries' files, each name spelled here
// alone; `katalogDanych` ends in "/", and so does each folder below.
// - "historia/": the family-history chapters' documents;
// - "biogramy/": the biographies' documents and photographs;
// - "galerie/": the gallery photos, each beside its thumbnail "min_" + name.

#include <QString>
#include <QStringList>

QString KatalogHistorii(const QString &katalogDanych);
QString KatalogBiogramow(const QString &katalogDanych);
QString KatalogGalerii(const QString &katalogDanych);
// The thumbnail's file name of a stored photo.
inline QString NazwaMiniatury(const QString &serwer) { return QStringLiteral("min_") + serwer; }
// The three folders, each as the folder itself (no "/" at its end, so a
// symbolic link there is seen as one): the biographies', the galleries',
// the family history's.
QStringList KatalogiWpisow(const QString &katalogDanych);
