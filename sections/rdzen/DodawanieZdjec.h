#pragma once
// Adding photos to a gallery: the chosen pictures are converted into stored
// photos with thumbnails (store/GaleriaZdjec.h) on all cores at once, while
// the window that started it stays responsive. Progress counts the photos
// finished, in whatever order they finish; the results are handed over in
// the order the photos were given, each as soon as it and all before it are
// done, so rows appear in the order the user chose. Start returns at once
// and nothing here waits: the results come from the event loop, and whoever
// started the batch finishes it in its slot of Koniec.
//
//     auto *dodawanie = new TDodawanieZdjec(KatalogGalerii(katalog), 0, this);
//     connect(dodawanie, &TDodawanieZdjec::Przygotowane, ...);   // in order
//     connect(dodawanie, &TDodawanieZdjec::Postep, ...);
//     connect(dodawanie, &TDodawanieZdjec::Koniec, ...);         // the batch is done
//     dodawanie->Start(zdjecia);

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>

// One photo of a batch: the picture chosen and the stored name it gets.
struct ZdjecieDoDodania
{
    QString Zrodlo;
    QString Serwer;
};

class TDodawanieZdjec : public QObject
{
    Q_OBJECT
public:
    // `katalogGalerii`: the data folder's "galerie/" (ends in "/").
    // `watki`: how many photos are converted at once; 0 is one per core.
    explicit TDodawanieZdjec(const QString &katalogGalerii, int watki = 0, QObject *parent = nullptr);
    // Waits for the conversions under way; nothing is reported after.
    ~TDodawanieZdjec() override;

    // Starts converting the batch and returns at once. Ignored while a batch
    // is under way.
    void Start(const QList<ZdjecieDoDodania> &zdjecia);
    bool Trwa() const { return FTrwa; }

    const QList<ZdjecieDoDodania> &Zdjecia() const { return FZdjecia; }
    int Gotowe() const { return FGotowe; }
    int Watki() const { return FPula.maxThreadCount(); }
    // Why photo `indeks` could not be converted (empty when it was, or
    // before it is done).
    QString Blad(int indeks) const { return FBledy.value(indeks); }

Q_SIGNALS:
    // After every photo finished: how many are, of how many.
    void Postep(int gotowe, int wszystkie);
    // Photo `indeks` of the batch is done; `udane` false when it could not
    // be converted (no file of it is left). In batch order.
    void Przygotowane(int indeks, bool udane);
    // The whole batch is done and every photo handed over (at once, from
    // Start, for a batch of none). A slot of it may delete this object only
    // with deleteLater().
    void Koniec();

private:
    void Skonczone(int indeks, bool udane, const QString &blad);

    QString FKatalog;
    QThreadPool FPula;
    QList<ZdjecieDoDodania> FZdjecia;
    QList<std::optional<bool>> FWyniki;
    QStringList FBledy;
    int FGotowe = 0;
    int FNastepny = 0;
    bool FTrwa = false;
};
