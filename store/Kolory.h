#pragma once
// Colours as the program keeps them in its files: one number 0x00BBGGRR (red
// in the lowest byte, as the original platform wrote colours). The one place
// that turns such a number into a colour and back.

#include <QColor>
#include <QString>

// The number of a colour (its alpha is dropped).
int NumerKoloru(const QColor &kolor);
// The colour of a number; bits above the three bytes are ignored.
QColor KolorZNumeru(int numer);
// The colour of a number as a web page writes it: "#RRGGBB", upper case.
QString KolorHTML(int numer);
