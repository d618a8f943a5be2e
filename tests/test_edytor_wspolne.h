#pragma once
// Helpers of the editor tests: a watchdog against endless loops.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

// Ends the test process with a message when it is not destroyed within
// `sekundy` seconds. It watches from a thread of its own, so it also stops a
// loop that never returns to the event loop (a timer of the test's own thread
// would never fire then).
class Straznik
{
public:
    Straznik(const char *co, int sekundy) : FCo(co)
    {
        FWatek = std::thread([this, sekundy] {
            std::unique_lock<std::mutex> zamek(FZamek);
            if (!FKoniec.wait_for(zamek, std::chrono::seconds(sekundy), [this] { return FGotowe; }))
                qFatal("Watchdog: \"%s\" did not finish within %d s (an endless loop?)", FCo.c_str(), sekundy);
        });
    }
    ~Straznik()
    {
        {
            std::lock_guard<std::mutex> zamek(FZamek);
            FGotowe = true;
        }
        FKoniec.notify_one();
        FWatek.join();
    }
    Straznik(const Straznik &) = delete;
    Straznik &operator=(const Straznik &) = delete;

private:
    std::string FCo;
    std::mutex FZamek;
    std::condition_variable FKoniec;
    bool FGotowe = false;
    std::thread FWatek;
};
