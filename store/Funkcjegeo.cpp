#include "store/Funkcjegeo.h"

#include "store/Galeria.h"
#include "store/KatalogiDanych.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The reason of a failed file operation in the system's words: the device's
// own error when it noted one, else the error number's text. Never empty.
QString Powod(const QFileDevice *plik, int numer)
{
    if (plik && plik->error() != QFileDevice::NoError && !plik->errorString().isEmpty())
        return plik->errorString();
    if (numer != 0)
        return QString::fromLocal8Bit(std::strerror(numer));
    return QStringLiteral("błąd zapisu");
}

void UstawPowod(QString *blad, const QString &powod)
{
    if (blad)
        *blad = powod;
}

// Writes the bytes whole at `od`, going on after a short write. The error
// number of the failure, 0 when all was written.
int ZapiszDoDeskryptora(int fd, const char *dane, qint64 ile, qint64 od)
{
    while (ile > 0) {
        const ssize_t zapisane = ::pwrite(fd, dane, size_t(qMin<qint64>(ile, 1 << 30)), off_t(od));
        if (zapisane < 0 && errno == EINTR)
            continue;
        if (zapisane <= 0)
            return zapisane < 0 ? errno : EIO;
        dane += zapisane;
        ile -= zapisane;
        od += zapisane;
    }
    return 0;
}

// True when the process may write a file of `rozmiar` bytes (its file size
// limit, which a write past it would hit half way).
bool RozmiarDozwolony(qint64 rozmiar)
{
    struct rlimit limit;
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || rlim_t(rozmiar) <= limit.rlim_cur;
}

// Rewrites an existing file where it stands, for a folder that takes no
// temporary file. The old bytes are kept in memory; room for the new ones
// is reserved before the first byte is written (or, where the file system
// cannot reserve, the free space is checked), the file is cut to its new
// length only once everything is written, and after a failed write the old
// bytes are put back. The error number, 0 on success.
int ZapiszNaMiejscu(const QString &sciezka, const QByteArray &nowe)
{
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const auto zamknij = [fd](int numer) {
        if (::close(fd) != 0 && numer == 0)
            numer = errno;
        return numer;
    };
    QByteArray stare;
    struct stat opis;
    if (::fstat(fd, &opis) != 0)
        return zamknij(errno);
    stare.resize(qsizetype(opis.st_size));
    for (qsizetype przeczytane = 0; przeczytane < stare.size();) {
        const ssize_t n = ::pread(fd, stare.data() + przeczytane, size_t(stare.size() - przeczytane), off_t(przeczytane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return zamknij(n < 0 ? errno : EIO);
        przeczytane += n;
    }
    if (!RozmiarDozwolony(nowe.size()))
        return zamknij(EFBIG);
    if (nowe.size() > stare.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(nowe.size())) != 0) {
        const int numer = errno;
        if (numer != EOPNOTSUPP && numer != ENOSYS)
            return zamknij(numer);
        struct statvfs miejsce;
        if (::fstatvfs(fd, &miejsce) == 0
            && qint64(miejsce.f_bavail) * qint64(miejsce.f_frsize) < nowe.size() - stare.size())
            return zamknij(ENOSPC);
    }
    int numer = ZapiszDoDeskryptora(fd, nowe.constData(), nowe.size(), 0);
    if (numer == 0 && nowe.size() < stare.size() && ::ftruncate(fd, off_t(nowe.size())) != 0)
        numer = errno;
    if (numer == 0 && ::fdatasync(fd) != 0 && errno != EINVAL)
        numer = errno;
    if (numer != 0) {
        // Put the old bytes back; they had their room before.
        if (ZapiszDoDeskryptora(fd, stare.constData(), stare.size(), 0) == 0)
            (void)::ftruncate(fd, off_t(stare.size()));
        (void)::fdatasync(fd);
    }
    return zamknij(numer);
}

// A file that may be written although its folder takes no new file.
bool ZapisNaMiejscuMozliwy(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    return info.isFile() && ::access(QFile::encodeName(sciezka).constData(), W_OK) == 0
        && ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) != 0;
}

}  // namespace

QString PowodDowiazania(const QString &sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat opis;
    if (sciezka.isEmpty() || ::lstat(nazwa.constData(), &opis) != 0 || !S_ISLNK(opis.st_mode))
        return QString();
    if (::stat(nazwa.constData(), &opis) == 0)
        return QString();
    if (errno == ELOOP)
        return QStringLiteral("pętla dowiązań symbolicznych");
    return QStringLiteral("dowiązanie symboliczne do nieistniejącego pliku: ") + QFileInfo(sciezka).symLinkTarget();
}

namespace {

// Taken while the program is loaded, before anything of it runs.
const QDateTime kStartProgramu = QDateTime::currentDateTimeUtc();

// The form of the program's own temporary files (NazwaTymczasowa).
const QLatin1String kZnacznikTymczasowego(".velmora-tmp-");
constexpr int kZnakiTymczasowego = 6;
// The longest file name (in bytes) that Linux file systems take.
constexpr qsizetype kNajdluzszaNazwa = 255;

bool JestDowiazaniem(const QString &sciezka)
{
    struct stat opis;
    return ::lstat(QFile::encodeName(sciezka).constData(), &opis) == 0 && S_ISLNK(opis.st_mode);
}

// The reason for a link met on the way into a folder's own file.
QString PowodLinku(const QString &sciezka, bool plik)
{
    // A link to nothing keeps its own words (as where a list is read).
    const QString donikad = PowodDowiazania(sciezka);
    if (!donikad.isEmpty())
        return donikad;
    return (plik ? QStringLiteral("plik jest dowiązaniem symbolicznym do: ")
                 : QStringLiteral("folder ") + QFileInfo(sciezka).fileName()
                     + QStringLiteral(" jest dowiązaniem symbolicznym do: "))
        + QFileInfo(sciezka).symLinkTarget()
        + QStringLiteral("; pliki katalogu danych nie są czytane ani zapisywane przez dowiązania");
}

}  // namespace

namespace {

// The folder `katalog` (absolute, cleaned, not resolved) into `folder` and
// the steps from it down to the file at `sciezka`, the file last, into
// `kroki`. False when the path does not lie inside the folder.
bool KrokiWKatalogu(const QString &sciezka, const QString &katalog, QString *folder, QStringList *kroki)
{
    *folder = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    const QString plik = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    const QString poczatek = folder->endsWith(QLatin1Char('/')) ? *folder : *folder + QLatin1Char('/');
    if (katalog.isEmpty() || sciezka.isEmpty() || !plik.startsWith(poczatek) || plik.size() == poczatek.size())
        return false;
    *kroki = plik.mid(poczatek.size()).split(QLatin1Char('/'));
    return true;
}

const QString kPozaKatalogiem = QStringLiteral("plik leży poza katalogiem danych");

}  // namespace

QString PowodDowiazaniaWKatalogu(const QString &sciezka, const QString &katalog)
{
    QString folder;
    QStringList kroki;
    if (!KrokiWKatalogu(sciezka, katalog, &folder, &kroki))
        return kPozaKatalogiem;
    // Each step below the folder, the file last.
    QString droga = folder;
    for (qsizetype i = 0; i < kroki.size(); ++i) {
        droga += QLatin1Char('/') + kroki.at(i);
        if (JestDowiazaniem(droga))
            return PowodLinku(droga, i + 1 == kroki.size());
    }
    return QString();
}

QString PowodDowiazaniaPliku(const QString &sciezka)
{
    return JestDowiazaniem(sciezka) ? PowodLinku(sciezka, true) : QString();
}

QString PowodOdmowyPliku(const QString &sciezka, const QString &katalog, bool *brak)
{
    if (brak)
        *brak = false;
    // A link on the way first: also one that leads nowhere is told.
    if (!katalog.isEmpty()) {
        const QString dowiazanie = PowodDowiazaniaWKatalogu(sciezka, katalog);
        if (!dowiazanie.isEmpty())
            return dowiazanie;
    }
    struct stat opis;
    if (sciezka.isEmpty() || ::lstat(QFile::encodeName(sciezka).constData(), &opis) != 0) {
        if (brak)
            *brak = true;
        return QStringLiteral("brak pliku");
    }
    // Every symbolic link on the way followed: what is really read.
    const QString prawdziwa = QFileInfo(sciezka).canonicalFilePath();
    if (prawdziwa.isEmpty()) {
        const QString dowiazanie = PowodDowiazania(sciezka);
        return dowiazanie.isEmpty() ? QStringLiteral("brak pliku") : dowiazanie;
    }
    for (const QString &korzen : {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev")}) {
        if (prawdziwa == korzen || prawdziwa.startsWith(korzen + QLatin1Char('/')))
            return QStringLiteral("plik systemowy, nie do publikacji");
    }
    if (!QFileInfo(prawdziwa).isFile())
        return QStringLiteral("to nie jest zwykły plik");
    return QString();
}

QDateTime CzasStartuProgramu()
{
    return kStartProgramu;
}

QString NazwaTymczasowa(const QString &nazwa)
{
    static constexpr char kZnaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString wynik = kZnacznikTymczasowego;
    for (int i = 0; i < kZnakiTymczasowego; ++i)
        wynik += QLatin1Char(kZnaki[QRandomGenerator::global()->bounded(int(sizeof(kZnaki) - 1))]);
    // QSaveFile adds "." and six characters of its own.
    const QString pelna = wynik + QLatin1Char('.') + nazwa;
    if (!nazwa.isEmpty() && QFile::encodeName(pelna).size() + 7 <= kNajdluzszaNazwa)
        return pelna;
    return wynik;
}

namespace {

// True when every character of `znaki` is a small ASCII letter or a digit,
// or, with `wielkie`, any ASCII letter or a digit.
bool LiteryLubCyfry(QStringView znaki, bool wielkie)
{
    for (const QChar znak : znaki) {
        const char16_t z = znak.unicode();
        if (!((z >= u'a' && z <= u'z') || (z >= u'0' && z <= u'9') || (wielkie && z >= u'A' && z <= u'Z')))
            return false;
    }
    return true;
}

// Removes from `katalog` (not from its subfolders) the entries older than
// `przed` whose names `nasza` takes for the program's temporary files; a
// link is removed itself, never followed; folders stay.
QStringList UsunStare(const QString &katalog, const QDateTime &przed, const std::function<bool(const QString &)> &nasza)
{
    QStringList usuniete;
    if (katalog.isEmpty())
        return usuniete;
    const QDir folder(katalog);
    const QStringList nazwy = folder.entryList({QString(kZnacznikTymczasowego) + QLatin1Char('*')},
                                               QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &nazwa : nazwy) {
        if (!nasza(nazwa))
            continue;
        const QString sciezka = folder.filePath(nazwa);
        struct stat opis;
        // The entry itself, a link never followed.
        if (::lstat(QFile::encodeName(sciezka).constData(), &opis) != 0
            || !(S_ISREG(opis.st_mode) || S_ISLNK(opis.st_mode)))
            continue;
        const qint64 zmiana = qint64(opis.st_mtim.tv_sec) * 1000 + qint64(opis.st_mtim.tv_nsec) / 1000000;
        if (zmiana >= przed.toMSecsSinceEpoch())
            continue;
        if (::unlink(QFile::encodeName(sciezka).constData()) == 0)
            usuniete.append(sciezka);
    }
    return usuniete;
}

// The file a write of `sciezka` replaces: where a link at it leads (empty
// for a link to nothing), otherwise the path itself.
QString MiejscePliku(const QString &sciezka)
{
    return JestDowiazaniem(sciezka) ? QFileInfo(sciezka).canonicalFilePath() : sciezka;
}

}  // namespace

bool JestNazwaTymczasowa(const QString &nazwa)
{
    const qsizetype znaki = kZnacznikTymczasowego.size();
    const qsizetype koniec = znaki + kZnakiTymczasowego;
    if (!nazwa.startsWith(kZnacznikTymczasowego) || nazwa.size() < koniec
        || !LiteryLubCyfry(QStringView(nazwa).mid(znaki, kZnakiTymczasowego), false))
        return false;
    return nazwa.size() == koniec || (nazwa.at(koniec) == QLatin1Char('.') && nazwa.size() > koniec + 1);
}

namespace {

// Whether `kandydat` names a temporary file the program makes for a file
// named `nazwa` (UsunStarePlikiTymczasowePliku).
bool JestNazwaTymczasowaPliku(const QString &kandydat, const QString &nazwa)
{
    // The mark, the six characters and the ".", then the file's own name.
    const qsizetype poczatek = kZnacznikTymczasowego.size() + kZnakiTymczasowego + 1;
    if (nazwa.isEmpty() || !JestNazwaTymczasowa(kandydat) || QStringView(kandydat).mid(poczatek, nazwa.size()) != nazwa)
        return false;
    const QStringView reszta = QStringView(kandydat).mid(poczatek + nazwa.size());
    return reszta.isEmpty()
        || (reszta.size() == 1 + kZnakiTymczasowego && reszta.front() == QLatin1Char('.')
            && LiteryLubCyfry(reszta.mid(1), true));
}

}  // namespace

QStringList UsunStarePlikiTymczasowe(const QString &katalog, const QDateTime &przed)
{
    return UsunStare(katalog, przed, JestNazwaTymczasowa);
}

QStringList UsunStarePlikiTymczasowePliku(const QString &plik, const QDateTime &przed)
{
    const QFileInfo info(MiejscePliku(plik));
    const QString nazwa = info.fileName();
    if (plik.isEmpty() || nazwa.isEmpty())
        return {};
    return UsunStare(info.path(), przed,
                     [&nazwa](const QString &kandydat) { return JestNazwaTymczasowaPliku(kandydat, nazwa); });
}

QStringList UsunStarePlikiDanych(const QString &katalogDanych, const QDateTime &przed)
{
    if (katalogDanych.isEmpty())
        return {};
    QStringList usuniete = UsunStarePlikiTymczasowe(katalogDanych, przed);
    for (const QString &folder : KatalogiWpisow(katalogDanych)) {
        if (!JestDowiazaniem(folder) && QFileInfo(folder).isDir())
            usuniete += UsunStarePlikiTymczasowe(folder, przed);
    }
    return usuniete;
}

struct ZapisAtomowy::Stan
{
    enum class Etap { Plik, NaMiejscu, Nieudany, Gotowy };
    // QSaveFile writes the temporary file `Nowy` (its own temporary file
    // beside it carries the same mark), which is renamed onto `Cel`, the
    // file itself (where a link at the path written leads), only once all
    // is written: QSaveFile's own temporary name is no name of the
    // program's. A file rewritten in place is `Cel` as well.
    QString Cel;
    QString Nowy;
    QSaveFile Plik;
    Etap Tryb = Etap::Plik;
    QString Powod;
    QByteArray Nowe;  // for a file rewritten in place: everything, written at the end

    // The first failure is the one reported.
    void Nieudany(const QString &powod)
    {
        if (Tryb == Etap::Plik)
            Plik.cancelWriting();
        if (Tryb != Etap::Nieudany)
            Powod = powod;
        Tryb = Etap::Nieudany;
        Nowe = QByteArray();
    }
};

ZapisAtomowy::ZapisAtomowy(const QString &sciezka) : F(std::make_unique<Stan>())
{
    // Through a link to nothing QSaveFile would create the file wherever
    // the link points.
    const QString dowiazanie = PowodDowiazania(sciezka);
    if (!dowiazanie.isEmpty()) {
        F->Nieudany(dowiazanie);
        return;
    }
    if (TylkoDoOdczytu(sciezka)) {
        // A named pipe, a device or a folder in the file's place is said as such.
        const QFileInfo info(sciezka);
        F->Nieudany(info.isDir()         ? QStringLiteral("to jest folder, nie plik")
                        : !info.isFile() ? QStringLiteral("to nie jest zwykły plik")
                                         : QStringLiteral("plik tylko do odczytu"));
        return;
    }
    // A link to a file is written where it leads and stays a link.
    F->Cel = MiejscePliku(sciezka);
    const QFileInfo cel(F->Cel);
    F->Nowy = cel.path() + QLatin1Char('/') + NazwaTymczasowa(cel.fileName());
    // Unbuffered, so every write reports its own failure (a buffered one
    // would only fail inside commit(), which does not tell).
    F->Plik.setFileName(F->Nowy);
    if (!F->Plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString powod = Powod(&F->Plik, errno);
        // The folder that takes no new file is the one of the file itself.
        if (ZapisNaMiejscuMozliwy(F->Cel))
            F->Tryb = Stan::Etap::NaMiejscu;
        else
            F->Nieudany(powod);
        return;
    }
    // The file keeps its permissions (and is never readable by more people
    // than the old one, not even while it is written).
    struct stat opis;
    if (::stat(QFile::encodeName(F->Cel).constData(), &opis) == 0
        && ::fchmod(F->Plik.handle(), opis.st_mode & 07777) != 0)
        F->Nieudany(Powod(nullptr, errno));
}

ZapisAtomowy::~ZapisAtomowy() = default;

bool ZapisAtomowy::Dopisz(QByteArrayView bajty)
{
    if (F->Tryb == Stan::Etap::NaMiejscu) {
        F->Nowe.append(bajty);
        return true;
    }
    if (F->Tryb != Stan::Etap::Plik)
        return false;
    const char *dane = bajty.data();
    qint64 zostalo = bajty.size();
    while (zostalo > 0) {
        errno = 0;
        const qint64 zapisane = F->Plik.write(dane, zostalo);
        if (zapisane <= 0) {
            F->Nieudany(Powod(&F->Plik, errno));
            return false;
        }
        dane += zapisane;
        zostalo -= zapisane;
    }
    return true;
}

void ZapisAtomowy::Anuluj(const QString &powod)
{
    if (F->Tryb != Stan::Etap::Gotowy)
        F->Nieudany(powod.isEmpty() ? QStringLiteral("zapis przerwany") : powod);
}

bool ZapisAtomowy::Zatwierdz(QString *blad)
{
    switch (F->Tryb) {
    case Stan::Etap::Nieudany:
        UstawPowod(blad, F->Powod);
        return false;
    case Stan::Etap::Gotowy:
        UstawPowod(blad, QStringLiteral("plik już zapisany"));
        return false;
    case Stan::Etap::NaMiejscu: {
        const int numer = ZapiszNaMiejscu(F->Cel, F->Nowe);
        F->Nowe = QByteArray();
        if (numer != 0) {
            F->Nieudany(Powod(nullptr, numer));
            UstawPowod(blad, F->Powod);
            return false;
        }
        F->Tryb = Stan::Etap::Gotowy;
        return true;
    }
    case Stan::Etap::Plik: break;
    }
    const auto nieudany = [&](const QString &powod) {
        F->Nieudany(powod);
        UstawPowod(blad, F->Powod);
        return false;
    };
    errno = 0;
    if (!F->Plik.flush())
        return nieudany(Powod(&F->Plik, errno));
    // Blocks the file system could only find on the way to the disk fail here.
    if (::fdatasync(F->Plik.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return nieudany(Powod(nullptr, errno));
    errno = 0;
    if (!F->Plik.commit()) {
        // commit() has already given the temporary file up.
        F->Tryb = Stan::Etap::Nieudany;
        F->Powod = Powod(&F->Plik, errno);
        UstawPowod(blad, F->Powod);
        return false;
    }
    // Whole and on the disk under the program's own name: now it replaces
    // the file in one step, or goes.
    if (::rename(QFile::encodeName(F->Nowy).constData(), QFile::encodeName(F->Cel).constData()) != 0) {
        const int numer = errno;
        ::unlink(QFile::encodeName(F->Nowy).constData());
        F->Tryb = Stan::Etap::Nieudany;
        F->Powod = Powod(nullptr, numer);
        UstawPowod(blad, F->Powod);
        return false;
    }
    F->Tryb = Stan::Etap::Gotowy;
    return true;
}

bool ZapiszPlikAtomowo(const QString &sciezka, QIODevice &zrodlo, QString *blad)
{
    ZapisAtomowy zapis(sciezka);
    QByteArray kawalek;
    const qint64 rozmiarKawalka = qint64(1) << 20;
    while (!(kawalek = zrodlo.read(rozmiarKawalka)).isEmpty())
        if (!zapis.Dopisz(kawalek))
            break;
    const auto *plikZrodla = qobject_cast<const QFileDevice *>(&zrodlo);
    if (plikZrodla && plikZrodla->error() != QFileDevice::NoError)
        zapis.Anuluj(plikZrodla->errorString());
    return zapis.Zatwierdz(blad);
}

bool ZapiszPlikAtomowo(const QString &sciezka, const QByteArray &bajty, QString *blad)
{
    ZapisAtomowy zapis(sciezka);
    zapis.Dopisz(bajty);
    return zapis.Zatwierdz(blad);
}

void (*PrzedOtwarciemDoOdczytu)(const QString &sciezka) = nullptr;

namespace {

// openat() again after a signal.
int OtworzW(int katalog, const char *nazwa, int flagi)
{
    int fd;
    do
        fd = ::openat(katalog, nazwa, flagi);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The flags of a file opened for reading: without waiting for a writer or
// taking a terminal.
constexpr int kDoOdczytu = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens the file at `sciezka`, one of the folder `katalog`'s own, with no
// link followed below the folder: the folder is opened as it is named (it
// may be a link), each folder below it and the file itself only when no
// link stands there. The descriptor, or -1 with `powod` and `brak` set.
int OtworzWKatalogu(const QString &sciezka, const QString &katalog, QString *powod, bool *brak)
{
    QString folder;
    QStringList kroki;
    if (!KrokiWKatalogu(sciezka, katalog, &folder, &kroki)) {
        *powod = kPozaKatalogiem;
        return -1;
    }
    int fd = OtworzW(AT_FDCWD, QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QString droga = folder;
    for (qsizetype i = 0; fd >= 0 && i < kroki.size(); ++i) {
        const bool ostatni = i + 1 == kroki.size();
        const QByteArray krok = QFile::encodeName(kroki.at(i));
        droga += QLatin1Char('/') + kroki.at(i);
        const int nastepny =
            OtworzW(fd, krok.constData(), ostatni ? kDoOdczytu | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int numer = errno;
        if (nastepny < 0) {
            // What stands there, told as it is now: a link is named with
            // where it leads.
            struct stat opis;
            if (::fstatat(fd, krok.constData(), &opis, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(opis.st_mode))
                *powod = PowodLinku(droga, ostatni);
            else if (numer == ENOENT || numer == ENOTDIR)
                *brak = true;
            else
                *powod = Powod(nullptr, numer);
        }
        ::close(fd);
        fd = nastepny;
    }
    if (fd < 0 && powod->isEmpty() && !*brak) {
        const int numer = errno;
        if (numer == ENOENT || numer == ENOTDIR)
            *brak = true;
        else
            *powod = Powod(nullptr, numer);
    }
    return fd;
}

}  // namespace

QString OtworzDoOdczytu(QFile &plik, const QString &sciezka, const ZasadyOdczytu &zasady, bool *brak)
{
    if (brak)
        *brak = false;
    plik.close();
    plik.setFileName(sciezka);
    if (PrzedOtwarciemDoOdczytu)
        PrzedOtwarciemDoOdczytu(sciezka);
    QString powod;
    bool nieMa = false;
    int fd = -1;
    if (!zasady.Katalog.isEmpty()) {
        fd = OtworzWKatalogu(sciezka, zasady.Katalog, &powod, &nieMa);
    } else {
        fd = OtworzW(AT_FDCWD, QFile::encodeName(sciezka).constData(), kDoOdczytu);
        if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
            nieMa = true;
        else if (fd < 0)
            powod = Powod(nullptr, errno);
    }
    if (fd < 0) {
        if (brak)
            *brak = nieMa;
        return nieMa ? QStringLiteral("brak pliku") : powod;
    }
    // What was opened is what is judged: nothing can be swapped in between.
    struct stat opis;
    if (::fstat(fd, &opis) != 0)
        powod = Powod(nullptr, errno);
    else if (S_ISDIR(opis.st_mode))
        powod = QStringLiteral("to jest folder, nie plik");
    else if (!S_ISREG(opis.st_mode))
        powod = QStringLiteral("to nie jest zwykły plik");
    else if (zasady.Najwiecej >= 0 && qint64(opis.st_size) > zasady.Najwiecej)
        powod = QStringLiteral("plik jest za duży (ponad %1 MB)").arg(zasady.Najwiecej >> 20);
    else if (const int flagi = ::fcntl(fd, F_GETFL); flagi < 0 || ::fcntl(fd, F_SETFL, flagi & ~O_NONBLOCK) != 0)
        powod = Powod(nullptr, errno);
    if (!powod.isEmpty()) {
        ::close(fd);
        return powod;
    }
    // From here on the descriptor is the QFile's (closed with it).
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Powod(&plik, EIO);
    return QString();
}

bool WczytajCalyPlik(const QString &sciezka, QByteArray *bajty, const ZasadyOdczytu &zasady, QString *blad)
{
    bajty->clear();
    QFile plik;
    bool brak = false;
    const QString powod = OtworzDoOdczytu(plik, sciezka, zasady, &brak);
    if (brak)
        return true;
    if (!powod.isEmpty()) {
        UstawPowod(blad, powod);
        return false;
    }
    *bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        bajty->clear();
        UstawPowod(blad, plik.errorString());
        return false;
    }
    return true;
}

bool ZapiszTekstDoPliku(const QByteArray &tekst, const QString &sciezka, QString *blad)
{
    return ZapiszPlikAtomowo(sciezka, tekst, blad);
}

QString KodujHTML(const QString &tekst)
{
    QString wynik;
    DopiszKodujHTML(wynik, tekst);
    return wynik;
}

void DopiszKodujHTML(QString &cel, QStringView tekst)
{
    // One pass in place of four replacements ("<", ">", then CR LF, then
    // the remaining LFs): each character grows to four at most.
    const qsizetype n = tekst.size();
    char16_t *const start = reinterpret_cast<char16_t *>(MiejsceNaKoncu(cel, 4 * n));
    char16_t *w = start;
    const char16_t *z = tekst.utf16();
    const auto zwykly = [](char16_t c) { return c > u'>' || (c != u'<' && c != u'>' && c != u'\r' && c != u'\n'); };
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i;
        while (j < n && zwykly(z[j]))
            ++j;
        std::memcpy(w, z + i, size_t(j - i) * sizeof(char16_t));
        w += j - i;
        if (j == n)
            break;
        const char16_t c = z[j];
        i = j + 1;
        const char16_t *zastepstwo = nullptr;
        if (c == u'<')
            zastepstwo = u"&lt;";
        else if (c == u'>')
            zastepstwo = u"&gt;";
        else if (c == u'\n')
            zastepstwo = u"<BR>";
        else if (i < n && z[i] == u'\n') {
            zastepstwo = u"<BR>";
            ++i;
        }
        if (zastepstwo) {
            std::memcpy(w, zastepstwo, 4 * sizeof(char16_t));
            w += 4;
        } else {
            *w++ = c;  // a CR without its LF
        }
    }
    cel.resize(cel.size() - 4 * n + (w - start));
}

QString KodujAtrybut(const QString &tekst)
{
    if (!tekst.contains(QLatin1Char('&')) && !tekst.contains(QLatin1Char('"')))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size() + 16);
    for (const QChar z : tekst) {
        if (z == QLatin1Char('&'))
            wynik += QLatin1String("&amp;");
        else if (z == QLatin1Char('"'))
            wynik += QLatin1String("&quot;");
        else
            wynik += z;
    }
    return wynik;
}

QString KodujTekst(const QString &tekst)
{
    return KodujHTML(KodujAtrybut(tekst));
}

double RozmiarPlikuKB(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    // A path that names a folder (an empty file name) counts nothing.
    if (!info.isFile())
        return 0.0;
    return double(info.size()) * 0.0009765625;
}

QString FormatujLiczbe(double wartosc, int miejsca, const QString &separatorTysiecy)
{
    const QString tekst = QString::number(wartosc, 'f', qMax(0, miejsca));
    const qsizetype kropka = tekst.indexOf(QLatin1Char('.'));
    const qsizetype poczatek = tekst.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QString calosc = tekst.mid(poczatek, (kropka < 0 ? tekst.size() : kropka) - poczatek);
    QString wynik = tekst.left(poczatek);
    for (qsizetype i = 0; i < calosc.size(); ++i) {
        if (i > 0 && (calosc.size() - i) % 3 == 0)
            wynik += separatorTysiecy;
        wynik += calosc.at(i);
    }
    if (kropka >= 0)
        wynik += QLocale().decimalPoint() + tekst.mid(kropka + 1);
    return wynik;
}

QString SciezkaZdjecia(const QString &katalogDanych, const BX_PozycjaGalerii &zdjecie)
{
    QString sciezka = KatalogGalerii(katalogDanych) + zdjecie.Serwer;
    sciezka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return sciezka;
}

bool JestNazwaPliku(const QString &nazwa)
{
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return false;
    return !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QLatin1Char('\\'))
        && !nazwa.contains(QChar(0));
}

TWaitCursorKX::TWaitCursorKX()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        FZalozony = true;
    }
}

TWaitCursorKX::~TWaitCursorKX()
{
    if (FZalozony)
        QGuiApplication::restoreOverrideCursor();
}

bool TylkoDoOdczytu(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists()
        && (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

QString TekstWierszami(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16);
    const qsizetype n = tekst.size();
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = tekst.at(i);
        if (z != QLatin1Char('\r') && z != QLatin1Char('\n'))
            continue;
        wynik.append(QStringView(tekst).mid(poczatek, i - poczatek));
        wynik.append(QLatin1String("\r\n"));
        if (z == QLatin1Char('\r') && i + 1 < n && tekst.at(i + 1) == QLatin1Char('\n'))
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < n) {
        wynik.append(QStringView(tekst).mid(poczatek));
        wynik.append(QLatin1String("\r\n"));
    }
    return wynik;
}
