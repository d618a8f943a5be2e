#include "app/rdzen/KatalogTymczasowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The user's own runtime folder when the session has one, else the system's
// temporary folder.
QString Baza()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()
        && QFileInfo(runtime).isWritable())
        return runtime;
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

}  // namespace

QString PrzygotujKatalogTymczasowy(const QString &katalogProgramu, std::unique_ptr<QTemporaryDir> &prywatny)
{
    const QString obokProgramu = katalogProgramu + QStringLiteral("temp/");
    if (!katalogProgramu.isEmpty() && QDir().mkpath(obokProgramu) && QFileInfo(obokProgramu).isDir())
        return obokProgramu;

    // A folder of a fixed name in a shared place could be made first by
    // another user of the machine; mkdtemp's is new, unguessable and 0700.
    auto katalog = std::make_unique<QTemporaryDir>(Baza() + QStringLiteral("/velmora-XXXXXX"));
    if (!katalog->isValid())
        return QString();
    QFile::setPermissions(katalog->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    prywatny = std::move(katalog);
    return prywatny->path() + QLatin1Char('/');
}
