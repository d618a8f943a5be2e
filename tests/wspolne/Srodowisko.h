#pragma once
// A private configuration home for a test process, so no test ever touches
// the user's real settings file.

#include <QTemporaryDir>

class SrodowiskoTestowe
{
public:
    SrodowiskoTestowe();
    QString katalog() const { return FKatalog.path(); }   // a fresh temporary folder
    QString konfiguracja() const;                          // XDG_CONFIG_HOME in use

private:
    QTemporaryDir FKatalog;
};
