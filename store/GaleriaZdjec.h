#pragma once
// The photographs of a gallery on the disk and in the photo viewer's script.
// A photo is stored in the data folder's "galerie/" as its Serwer name, a
// picture at most 570 pixels wide, with a thumbnail "min_" + Serwer at most
// 140 pixels wide. The viewer of the gallery pages gets the photos as two
// script arrays of strings, `photos` (addresses) and `opisy` (captions).

#include "store/KatalogiDanych.h"

#include <QString>

struct BX_PozycjaGalerii;

constexpr int SzerokoscZdjeciaGalerii = 570;
constexpr int SzerokoscMiniaturyGalerii = 140;

// The gallery folder, KatalogGalerii, and a photo's thumbnail name,
// NazwaMiniatury: store/KatalogiDanych.h.

// Converts the chosen picture into the photo `serwer` and its thumbnail in
// `katalogGalerii`. False, with the reason in `blad` (as
// TFormXML::PrzygotujZdjecie gives it), when the source is no picture or
// cannot be read whole or a file could not be written, or when the gallery
// folder or either file is a symbolic link (nothing is written through one);
// then neither file is left behind. `serwer` must be a bare name (nothing is
// written otherwise). Safe to call from several threads at once for
// different names.
bool PrzygotujZdjecieGalerii(const QString &zrodlo, const QString &katalogGalerii, const QString &serwer,
                             QString *blad = nullptr);

// Deletes the photo's thumbnail and then its picture from `katalogGalerii`,
// each only when it exists. A Serwer that is no bare name touches nothing
// and gives false; a file that cannot be deleted stays and gives false.
bool UsunPlikiZdjecia(const QString &katalogGalerii, const BX_PozycjaGalerii &zdjecie);

// The text as the inside of a double-quoted script string: backslash, double
// quote, line breaks and the other line terminators escaped, and "</" and
// "<!" written so that no text ends the page's script element or starts a
// comment in it. What the script gets back is the text exactly.
QString TekstSkryptu(const QString &tekst);

// One assignment of the viewer's arrays: tablica + "[" + i + "]=\"" + the
// value as a script string + "\"" + CR LF.
QString LiniaTablicy(const QString &tablica, int indeks, const QString &wartosc);
