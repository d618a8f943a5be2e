#pragma once
// A bound on the test process's memory, to show that something is refused
// before it is read whole.

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>
#include <unistd.h>

// While it lives, the process may take at most `mb` megabytes of address
// space more than it holds now: reading a file of gigabytes ends it.
class LimitPamieci
{
public:
    explicit LimitPamieci(qint64 mb)
    {
        ::getrlimit(RLIMIT_AS, &FPoprzedni);
        QFile statm(QStringLiteral("/proc/self/statm"));
        const qint64 strony = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
        struct rlimit nowy = FPoprzedni;
        nowy.rlim_cur = rlim_t(strony * ::sysconf(_SC_PAGESIZE) + (mb << 20));
        FUstawiony = strony > 0 && ::setrlimit(RLIMIT_AS, &nowy) == 0;
    }
    ~LimitPamieci() { ::setrlimit(RLIMIT_AS, &FPoprzedni); }
    bool Ustawiony() const { return FUstawiony; }
    LimitPamieci(const LimitPamieci &) = delete;
    LimitPamieci &operator=(const LimitPamieci &) = delete;

private:
    struct rlimit FPoprzedni;
    bool FUstawiony = false;
};
