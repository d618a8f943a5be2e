/*
 * Gives each test process its own configuration home inside a temporary folder by pointing the XDG
 * configuration and documents variables there.
 */
#include "wspolne/Srodowisko.h"

#include <QDir>
#include <QStandardPaths>

SrodowiskoTestowe::SrodowiskoTestowe()
{
    QDir().mkpath(konfiguracja());
    qputenv("XDG_CONFIG_HOME", konfiguracja().toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (FKatalog.path() + QStringLiteral("/dokumenty")).toLocal8Bit());
}

QString SrodowiskoTestowe::konfiguracja() const
{
    return FKatalog.path() + QStringLiteral("/konfiguracja");
}
