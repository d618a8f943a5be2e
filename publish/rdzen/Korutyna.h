#pragma once
// Work over asynchronous requests written as plain sequential code. A step
// (TKrok) is a C++20 coroutine: it waits with co_await for a request's end
// (CzekajNa), for the event loop to handle what is pending (Oddaj), or for
// another step, whose true or false it gets. While it waits, nothing blocks
// and no nested event loop runs: control goes back to the caller, and the
// step goes on from the event loop when what it waits for has come.
//
//     TKrok Publikuj(QString plik)
//     {
//         const BX_WynikZadania w = co_await CzekajNa(klient->WyslijPlik(adres, plik), this);
//         if (!w.Wynik)
//             co_return false;
//         const bool dalej = co_await Nastepny();
//         if (!dalej)
//             co_return false;
//         co_return co_await Ostatni();
//     }
//
// Two rules the compiler in use needs:
// - co_await only as a whole initializer, right side of an assignment,
//   statement or co_return operand: never inside a condition or a larger
//   expression ("if (!co_await X())" compiles to a step that never runs).
// - A step keeps its parameters in its coroutine, so it takes texts and
//   lists by value: a reference would outlive what it names.
// scripts/sprawdz-korutyny checks both (the CTest test korutyny).
//
// A step starts only when awaited, or with Uruchom() for the outermost one.
// Destroying a TKrok destroys its coroutine wherever it waits, with every
// step it awaits; the waits are bound to a context object, so an owner that
// destroys its steps before itself is never called back. An exception that
// leaves a step reaches the step that awaits it, where co_await throws it;
// the outermost step keeps it (Wyjatek). It never leaves resume(), so never
// crosses the event loop.

#include "publish/rdzen/KlientSerwisu.h"

#include <QObject>
#include <QTimer>

#include <coroutine>
#include <exception>
#include <utility>

class [[nodiscard]] TKrok
{
public:
    struct promise_type
    {
        bool Wartosc = false;
        std::coroutine_handle<> Kontynuacja;  // the step that awaits this one
        std::exception_ptr Wyjatek;

        TKrok get_return_object() { return TKrok(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // At its end a step hands control straight to the one awaiting it.
        struct Koniec
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                const std::coroutine_handle<> dalej = h.promise().Kontynuacja;
                return dalej ? dalej : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Koniec final_suspend() noexcept { return {}; }
        void return_value(bool wartosc) { Wartosc = wartosc; }
        void unhandled_exception() { Wyjatek = std::current_exception(); }
    };

    TKrok() = default;
    TKrok(TKrok &&inny) noexcept : FUchwyt(std::exchange(inny.FUchwyt, {})) {}
    TKrok &operator=(TKrok &&inny) noexcept
    {
        if (this != &inny) {
            Zniszcz();
            FUchwyt = std::exchange(inny.FUchwyt, {});
        }
        return *this;
    }
    TKrok(const TKrok &) = delete;
    TKrok &operator=(const TKrok &) = delete;
    ~TKrok() { Zniszcz(); }

    // Awaited by another step: runs it and gives its result.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> kto) noexcept
    {
        FUchwyt.promise().Kontynuacja = kto;
        return FUchwyt;
    }
    bool await_resume()
    {
        if (FUchwyt.promise().Wyjatek)
            std::rethrow_exception(FUchwyt.promise().Wyjatek);
        return FUchwyt.promise().Wartosc;
    }

    // The outermost step: starts it; it runs until its first wait.
    void Uruchom()
    {
        if (FUchwyt && !FUchwyt.done())
            FUchwyt.resume();
    }
    bool Zakonczony() const { return FUchwyt && FUchwyt.done(); }
    bool Wynik() const { return Zakonczony() && FUchwyt.promise().Wartosc; }
    std::exception_ptr Wyjatek() const { return FUchwyt ? FUchwyt.promise().Wyjatek : nullptr; }

private:
    explicit TKrok(std::coroutine_handle<promise_type> uchwyt) : FUchwyt(uchwyt) {}
    void Zniszcz()
    {
        if (FUchwyt)
            FUchwyt.destroy();
        FUchwyt = {};
    }

    std::coroutine_handle<promise_type> FUchwyt;
};

// Waits for a request of the service and gives its result. `kontekst`: when
// it is gone before the answer, the step is not resumed.
class CzekajNa
{
public:
    CzekajNa(TZadanieSerwisu *zadanie, QObject *kontekst) : FZadanie(zadanie), FKontekst(kontekst) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> krok)
    {
        FZadanie->Potem(FKontekst, [this, krok](const BX_WynikZadania &wynik) {
            FWynik = wynik;
            krok.resume();
        });
    }
    BX_WynikZadania await_resume() { return std::move(FWynik); }

private:
    TZadanieSerwisu *FZadanie;
    QObject *FKontekst;
    BX_WynikZadania FWynik;
};

// Lets the event loop handle what is pending (a press of "Stop", a repaint)
// before the step goes on.
class Oddaj
{
public:
    explicit Oddaj(QObject *kontekst) : FKontekst(kontekst) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> krok)
    {
        QTimer::singleShot(0, FKontekst, [krok] { krok.resume(); });
    }
    void await_resume() const noexcept {}

private:
    QObject *FKontekst;
};
