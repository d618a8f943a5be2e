#pragma once
// Picture conversion: the sizes of converted photos and the JPEG writer
// behind TFormXML::PrzygotujZdjecie and TFormXML::ZapiszJPEG.

#include <QByteArray>
#include <QSize>
#include <QString>

class QFile;
class QImage;

// The size of a picture w x h limited to `maxSzerokosc` pixels of width:
// never enlarged; when narrowed, the width is the limit and the height is h
// divided by the ratio w / limit (held as a double, divided in extended
// precision, truncated toward zero), at least 1. A limit of 0 or less leaves
// the size as it is.
QSize RozmiarZdjecia(int w, int h, int maxSzerokosc);

// Encodes the picture as a baseline colour (3-component) JPEG at quality 90,
// every component at full resolution (libjpeg-turbo directly: Qt's writer
// always halves the colour resolution). Empty when it cannot be encoded.
QByteArray KodujJPEG(const QImage &obraz);

// Why the picture file cannot be made into a photo, in the words of
// TFormXML::PrzygotujZdjecie (it is no picture, or cannot be read whole);
// empty when it reads whole. For a window that learns of a failed
// conversion only that it failed: empty then means a file of the photo
// could not be written.
QString BladObrazu(const QString &zrodlo);
// A picture of the folder `katalog`'s own (the data folder: a thumbnail, a
// biography photograph), read as every file of it is: never through a
// symbolic link below the folder, opened so by OtworzDoOdczytu (without
// waiting, a regular file only, kNajwiekszyObraz at most) and decoded from
// what was opened.
// Null when there is no such picture or it may not or cannot be read.
QImage ObrazZKatalogu(const QString &sciezka, const QString &katalog);
// Why the picture file opened in `plik` (by OtworzDoOdczytu, whose limit,
// kNajwiekszyObraz, has already refused a larger file) is refused before its
// bytes are read: no picture in a format the program reads, or a picture
// whose header gives more pixels than the program decodes
// (QImageReader's allocation limit, four bytes a pixel). Empty when it may
// be read; only its header is read, and the file is left at its start.
QString PowodOdmowyObrazu(QFile &plik);
// Why the bytes of a JPEG picture cannot be read whole (cut short, damaged
// data), as BladObrazu says it; empty for a whole JPEG and for bytes that
// are no JPEG. A picture put into a document is checked so.
QString BladDanychJPEG(const QByteArray &bajty);

// The picture stretched to exactly `rozmiar` (a reduction of a picture
// without transparency through a Lanczos-3 filter), encoded as KodujJPEG does.
QByteArray KodujJPEG(const QImage &obraz, QSize rozmiar);
