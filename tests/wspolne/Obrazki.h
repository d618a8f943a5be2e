#pragma once
// Pictures for tests: encoded test pictures and what a JPEG file's markers say about it (for the checks that
// written pictures are baseline colour JPEG of the right size).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include "wspolne/Pliki.h"

// The picture encoded in `format` ("jpeg", "png", "bmp", ...).
QByteArray KodujObraz(const QImage &obraz, const char *format);

// A picture of one colour.
QImage JednolityObraz(int szerokosc, int wysokosc, QColor kolor);

// A picture with a smooth gradient and a red top-left corner (so its
// orientation shows).
QImage WzorZdjecia(int szerokosc, int wysokosc);

// The JPEG with an EXIF block that gives its orientation (6: turn 90 degrees
// clockwise to show, as a phone held upright writes it).
QByteArray ZOrientacjaExif(const QByteArray &jpeg, int orientacja);

struct InfoJPEG
{
    bool poprawny = false;    // starts with SOI and has a frame header
    bool bazowy = false;      // baseline frame (SOF0), not progressive
    int komponenty = 0;       // 3 for colour
    int szerokosc = 0;
    int wysokosc = 0;
    int dpi = 0;              // JFIF density in dots per inch; 0 without one
    bool pelnyKolor = false;  // every component at full resolution (4:4:4)
};

InfoJPEG CzytajInfoJPEG(const QByteArray &bajty);
