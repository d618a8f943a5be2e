#pragma once
// What a publishing run writes for the hosting service ("ustawienia.php",
// "plikiok.txt"), the conversion of document pages to UTF-8, and the texts
// read from or shown about an account.

#include "store/Ustawienia.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct BX_UstawieniaSerwisu;

// The account name an answer carries: the text after the first "FLD_" up to
// the first "#" after it, or to the end when no "#" follows; empty without
// "FLD_".
QString PobierzFolder(const QString &odpowiedz);

// Rewrites a document page in UTF-8: its code page 1250 lines (ended by
// CR LF, LF or CR), each followed by CR LF, then one more CR LF. A missing
// file is left alone and counts as done. False, with the reason in `blad`,
// when the file cannot be read or written; the file is then as it was.
bool KonwertujNaUtf8(const QString &sciezka, QString *blad = nullptr);

// The site settings file "ustawienia.php": seven lines ended by CR LF, UTF-8
// without a byte-order mark; the family name, description, keywords and
// author as PHP single-quoted strings.
QByteArray TekstUstawienPhp(const BX_Ogolne &ogolne);
bool ZapiszUstawieniaPhp(const QString &sciezka, const BX_Ogolne &ogolne, QString *blad = nullptr);

// A text as a PHP single-quoted string: quotes around it, a backslash before
// every backslash and single quote in it.
QByteArray TekstPhp(const QString &tekst);

// The kept-files list "plikiok.txt": one name a line, each ended by CR LF,
// code page 1250, no header.
QByteArray TekstPlikiOk(const QStringList &nazwy);
bool ZapiszPlikiOk(const QString &sciezka, const QStringList &nazwy, QString *blad = nullptr);

// The lines of the account-data window when the service says this
// installation already has an account (the first one clears the window).
QStringList LinieKontaIstniejacego(const BX_UstawieniaSerwisu &serwis, const QString &nazwaKonta);
// The lines after a new account was created. The password is never among
// them: its line says only that it was set.
QStringList LinieNowegoKonta(const BX_UstawieniaSerwisu &serwis, const QString &nazwaKonta);
