#pragma once
// The main window's start-up decision about the data file, made at its first
// activation: the file named on the command line, else the one used last
// (the settings file's "Baza"). Widget-free: the window opens the file and
// shows the message.

#include <QString>
#include <QStringList>

struct WyborPlikuDanych
{
    QString Plik;       // the data file to open; empty: none
    QString Komunikat;  // the message to show instead; empty: none
};

// `argumenty`: the command line without the program's name; `baza`: the
// data file used last ("" when none). A command-line argument wins: it must
// name an existing file ending in ".velmora" (any letter case) and is made
// absolute, so "Baza" names the same file next time. Otherwise an existing
// `baza` is opened as it is. A file that does not qualify gives the message
// "Nie można otworzyć pliku z danymi! [" + name + "]" and no file.
WyborPlikuDanych WybierzPlikDanych(const QStringList &argumenty, const QString &baza);
