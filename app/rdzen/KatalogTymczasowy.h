#pragma once
// The program's temporary folder from start-up until a data file is opened
// (which moves it into the data folder). Widget-free.

#include <QString>

#include <memory>

class QTemporaryDir;

// "temp/" in the program's folder `katalogProgramu` (ends in "/"), created.
// Where that folder cannot be made (a program installed where the user may
// not write), a private folder instead: readable and writable by the user
// alone (mode 0700), under a name nobody can guess, in the user's runtime
// folder (XDG_RUNTIME_DIR) or else the system's temporary folder. It is held
// by `prywatny` and removed with it, so the caller keeps `prywatny` for as
// long as the folder is in use. The result ends in "/"; empty when no folder
// could be made at all.
QString PrzygotujKatalogTymczasowy(const QString &katalogProgramu, std::unique_ptr<QTemporaryDir> &prywatny);
