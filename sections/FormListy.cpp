/*
 * A generic section list window: the layout (UkladListy) gives the section, the visible columns
 * with their sort keys and the options, FLista holds the rows and FModel shows them in
 * TabelaWpisow. UstawPartnerow and UstawKatalog must come before the window is shown; the first
 * showing after UstawKatalog or after a close reads the file, and done() saves it and may refuse
 * to close. Add and edit go through EdytujWpis and the one shared dialog, with the PrzygotujDialog
 * and PrzyjmijWpis hooks around it. Subclasses adjust the window through the virtual hooks for
 * captions, sort values, files of deleted rows, Enter and double click.
 */
#include "sections/FormListy.h"

#include "sections/EdycjaWpisu.h"
#include "sections/PasekSekcji.h"
#include "sections/WidokListy.h"
#include "store/Funkcjegeo.h"
#include "store/Komunikaty.h"
#include "store/XMLModule.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A small triangle for the sort marks of the header.
QIcon Trojkat(bool wGore)
{
    // A transparent 16×16 pixmap; the triangle spans x 4–12 and y 5–11, pointing up or down.
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    const QPolygonF trojkat = wGore ? QPolygonF({QPointF(4, 11), QPointF(12, 11), QPointF(8, 5)})
                                    : QPolygonF({QPointF(4, 5), QPointF(12, 5), QPointF(8, 11)});
    p.drawPolygon(trojkat);
    return QIcon(obraz);
}

}  // namespace

TFormListy::TFormListy(const UkladListy &uklad, QWidget *parent)
    : QDialog(parent), ListaKolumn(uklad.Sekcja->Kolumny), FUklad(uklad), FLista(uklad.Sekcja->Kolumny)
{
    setWindowTitle(QStringLiteral("Velmora [ ") + uklad.Tytul + QStringLiteral(" ]"));
    resize(uklad.Rozmiar);
    setSizeGripEnabled(false);

    auto *uklGlowny = new QVBoxLayout(this);
    uklGlowny->setContentsMargins(0, 0, 0, 0);
    uklGlowny->setSpacing(0);

    auto *pasek = new TPasekSekcji(uklad.Tytul, this);
    pasek->setObjectName(QStringLiteral("PanelNaglowek"));
    uklGlowny->addWidget(pasek);

    auto *panelPrzyciskow = new QWidget(this);
    FPrzyciski = new QHBoxLayout(panelPrzyciskow);
    FPrzyciski->setContentsMargins(4, 2, 4, 2);
    FPrzyciski->setSpacing(2);
    uklGlowny->addWidget(panelPrzyciskow);

    SpeedButton1 = PrzyciskListy(this, QStringLiteral("SpeedButton1"), QStringLiteral("&Nowy"));
    SpeedButtonEdytuj = PrzyciskListy(this, QStringLiteral("SpeedButtonEdytuj"), QStringLiteral("&Edytuj"));
    SpeedButtonUsun = PrzyciskListy(this, QStringLiteral("SpeedButtonUsun"), QStringLiteral("&Usuń"));
    FPrzyciski->addWidget(SpeedButton1);
    FPrzyciski->addWidget(SpeedButtonEdytuj);
    FPrzyciski->addWidget(SpeedButtonUsun);
    // Buttons added later with DodajPrzycisk go in from this index, after "Usuń" and before the
    // move buttons and the stretch.
    FMiejsceDodatkowych = FPrzyciski->count();
    // Without Przesuwanie both move buttons stay null, which OdswiezMenu checks.
    if (uklad.Przesuwanie) {
        DodajPrzyciskiPrzesuwania(this, FPrzyciski, &SpeedButtonGora, &SpeedButtonDol);
        connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormListy::SpeedButtonGoraClick);
        connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormListy::SpeedButtonDolClick);
    }
    FPrzyciski->addStretch();
    PrzyciskZamknij = PrzyciskListy(this, QStringLiteral("PrzyciskZamknij"), QStringLiteral("&Zamknij (F10)"));
    FPrzyciski->addWidget(PrzyciskZamknij);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { MDodajClick(); });
    connect(SpeedButtonEdytuj, &QToolButton::clicked, this, [this] { MEdytujClick(); });
    connect(SpeedButtonUsun, &QToolButton::clicked, this, [this] { MUsunClick(); });
    connect(PrzyciskZamknij, &QToolButton::clicked, this, &TFormListy::PrzyciskZamknijClick);

    // The list view.
    FModel = new TModelListy(FLista, uklad.Kolumny, this);
    QHash<int, QIcon> obrazki;
    obrazki.insert(12, Trojkat(false));
    obrazki.insert(13, Trojkat(true));
    obrazki.insert(IkonaSzczegoly, style()->standardIcon(QStyle::SP_FileIcon));
    FModel->UstawObrazki(obrazki);

    TabelaWpisow = UtworzTabeleWpisow(this, FModel, uklad.WieleZaznaczen);
    uklGlowny->addWidget(TabelaWpisow, 1);
    // Dates and numbers (the right-aligned columns) are read whole: the
    // table widens their columns to what they hold (DopasujKolumnyLiczb).

    connect(TabelaWpisow->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFormListy::TabelaWpisowColumnClick);
    connect(TabelaWpisow->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { OdswiezMenu(); });
    connect(TabelaWpisow, &QTableView::doubleClicked, this, [this](const QModelIndex &indeks) {
        // A double click where there is no row does nothing.
        if (indeks.isValid())
            KomendaPodwojna();
    });
    connect(TabelaWpisow, &QTableView::customContextMenuRequested, this, &TFormListy::PopupMenu1Popup);
    // The table's keys go through eventFilter before the table handles them.
    TabelaWpisow->installEventFilter(this);

    // The pop-up menu; each window orders it with UlozMenu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto akcja = [this](const char *nazwa, const QString &podpis) {
        auto *a = new QAction(podpis, this);
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };
    MDodaj = akcja("MDodaj", uklad.PodpisDodaj);
    MEdytuj = akcja("MEdytuj", QStringLiteral("Edytuj ..."));
    MUsun = akcja("MUsun", QStringLiteral("Usuń"));
    MPrzelacznik = akcja("", uklad.PodpisPrzelacznika);
    // The toggle's object name comes from the layout, so subclasses can find it under their own
    // name.
    MPrzelacznik->setObjectName(uklad.NazwaPrzelacznika);
    connect(MDodaj, &QAction::triggered, this, [this] { MDodajClick(); });
    connect(MEdytuj, &QAction::triggered, this, [this] { MEdytujClick(); });
    connect(MUsun, &QAction::triggered, this, [this] { MUsunClick(); });
    connect(MPrzelacznik, &QAction::triggered, this, [this] { PrzelaczPublikacje(); });
    // The default pop-up order; a window may lay it out again with UlozMenu.
    UlozMenu({MDodaj, MEdytuj, nullptr, MPrzelacznik, nullptr, MUsun});

    OdswiezMenu();
}

TFormListy::~TFormListy() = default;

void TFormListy::UstawPartnerow(TFormXML &modul, TFormEdycjaWpisu *dialog)
{
    FModul = &modul;
    // Only a dialog of this window's section edits its entries.
    FDialog = dialog && &dialog->Sekcja() == FUklad.Sekcja ? dialog : nullptr;
}

WynikListy TFormListy::BezModulu(StanListy stan) const
{
    // The result carries the state asked for, the list file and the reason shown to the user.
    WynikListy wynik;
    wynik.Stan = stan;
    wynik.Plik = PlikListy;
    wynik.Powod = QStringLiteral("okno listy nie zostało połączone z modułem danych");
    return wynik;
}

void TFormListy::DopasujKolumny()
{
    DopasujKolumnyLiczb(TabelaWpisow);
}

QToolButton *TFormListy::DodajPrzycisk(const QString &nazwa, const QString &podpis, int szerokosc)
{
    QToolButton *b = PrzyciskListy(this, nazwa, podpis);
    // At least that wide, wider when its text needs it.
    if (szerokosc > 0)
        b->setMinimumWidth(szerokosc);
    // The post-increment keeps extra buttons in the order they were added.
    FPrzyciski->insertWidget(FMiejsceDodatkowych++, b);
    return b;
}

void TFormListy::UlozMenu(const QList<QAction *> &pozycje)
{
    // clear() removes the entries from the menu; the actions belong to the window, so they survive
    // and can be laid out again.
    PopupMenu1->clear();
    for (QAction *a : pozycje) {
        if (a)
            PopupMenu1->addAction(a);
        else
            PopupMenu1->addSeparator();
    }
}

void TFormListy::UstawKatalog(const QString &katalog)
{
    Katalog = katalog;
    // The folder is joined directly to the section's file name, so it must end with a separator.
    PlikListy = katalog + FUklad.Sekcja->NazwaPliku;
    // The file is read at the next showing, not now.
    DoWczytania = true;
}

// --- Loading and saving ---

void TFormListy::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (DoWczytania)
        FormActivate();
}

void TFormListy::FormActivate()
{
    // Cleared first, so showing the window again does not read the file a second time.
    DoWczytania = false;
    WynikListy wynik;
    FModel->Zmien([this, &wynik](ListaSekcji &lista) {
        // The list is emptied and refilled inside FModel->Zmien; with no file path it stays empty
        // and the result stays at its default.
        lista.Wyczysc();
        if (FModul && !PlikListy.isEmpty()) {
            wynik = FModul->WczytajListe(FUklad.Sekcja->Rodzaj, PlikListy, lista, ListaKolumn);
        } else if (!PlikListy.isEmpty()) {
            // Nothing read: nothing is written over the file either.
            wynik = BezModulu(StanListy::Nieczytelny);
            // The list notes the unread file, so FormClose does not write over it.
            lista.UstawNieczytelnyPlik(PlikListy);
        }
        if (FUklad.NumerujPoWczytaniu)
            TFormXML::NumerujPozycje(lista, KolLP);
    });
    // A missing file that cannot be created is told. So is one that exists
    // but cannot be read: its list shows empty, and what the user adds is
    // saved beside the damaged file, never over it unkept.
    // A list file that is a link is never written through, nor one that is
    // no regular file (a named pipe, a device) replaced or kept, so nothing
    // added now can be saved until it gives way to a plain file.
    // A window shown before it got its data module says so.
    if (!wynik && !FModul) {
        // Without a data module the reason from BezModulu is shown alone.
        PokazKomunikat(wynik.Komunikat());
    } else if (wynik.Stan == StanListy::Nieczytelny) {
        const QString poczatek = QStringLiteral("\n\nLista jest pusta. ");
        QString dalej;
        // Three cases: a link at the file's place, something that is no regular file, or a damaged
        // file that will be kept beside a new one.
        if (!PowodDowiazaniaPliku(PlikListy).isEmpty())
            dalej = QStringLiteral("Wpisów dodanych teraz nie można zapisać, dopóki w miejscu pliku listy jest "
                                   "dowiązanie.");
        else if (const QFileInfo plik(PlikListy); plik.exists() && !plik.isFile())
            dalej = QStringLiteral("Wpisów dodanych teraz nie można zapisać, dopóki w miejscu pliku listy nie ma "
                                   "zwykłego pliku.");
        else
            dalej = QStringLiteral("Wpisy dodane teraz zostaną zapisane przy zamknięciu okna, a uszkodzony plik "
                                   "zostanie zachowany obok pod nową nazwą.");
        PokazKomunikat(wynik.Komunikat() + poczatek + dalej);
    } else if (!wynik.Komunikat().isEmpty()) {
        PokazKomunikat(wynik.Komunikat());
    }
    // The table gets the focus so the keys work at once.
    TabelaWpisow->setFocus();
    OdswiezMenu();
}

bool TFormListy::FormClose()
{
    // A window with no file path closes without saving.
    if (PlikListy.isEmpty())
        return true;
    // Nothing added to a list that could not be read: its file stays as it
    // is, for the user to mend or to keep.
    if (!FLista.NieczytelnyPlik().isEmpty() && FLista.Pusta())
        return true;
    WynikListy wynik;
    if (!FModul) {
        wynik = BezModulu(StanListy::NieZapisano);
    } else if (FLista.NieczytelnyPlik().isEmpty()) {
        // A list read normally is written over its file.
        wynik = FModul->ZapiszListe(FUklad.Sekcja->Rodzaj, PlikListy, FLista, ListaKolumn);
    } else {
        QString zachowany;
        // For a list whose file could not be read, the save keeps the old file under a new name,
        // reported in zachowany.
        wynik = FModul->ZapiszZachowujacNieczytelny(FUklad.Sekcja->Rodzaj, PlikListy, FLista, ListaKolumn, &zachowany);
        if (wynik && !zachowany.isEmpty())
            PokazKomunikat(QStringLiteral("Lista została zapisana od nowa w pliku: ") + PlikListy
                           + QStringLiteral("\nUszkodzony plik zachowano jako: ") + zachowany);
    }
    if (wynik)
        return true;
    PokazKomunikat(wynik.Komunikat());
    // The user is asked; the default answer "Nie" keeps the window open with its data.
    return komunikaty().Pytanie(QStringLiteral("Uwaga"),
                                QStringLiteral("Dane nie zostały zapisane. Czy zamknąć formularz?"), true,
                                Odpowiedz::Nie)
        == Odpowiedz::Tak;
}

void TFormListy::done(int wynik)
{
    // Every way of closing (OK, cancel, the close box, Escape) reaches done(), so an unsaved list
    // can keep the window open.
    if (!FormClose())
        return;
    // Whatever happens next, a later showing starts from the file.
    DoWczytania = true;
    // Reached only after saving succeeded or the user chose to close anyway.
    QDialog::done(wynik);
}

void TFormListy::PrzyciskZamknijClick()
{
    // close() goes through the dialog's reject and so through done() and FormClose.
    close();
}

// --- Keys ---

bool TFormListy::ObsluzKlawisz(QKeyEvent *event)
{
    // The shared key handler gets the add, delete and close commands to run for its keys.
    return ObsluzKlawiszListy(event, {[this] { MDodajClick(); }, [this] { MUsunClick(); },
                                      [this] { PrzyciskZamknijClick(); }});
}

void TFormListy::keyPressEvent(QKeyEvent *event)
{
    if (ObsluzKlawisz(event))
        return;
    QDialog::keyPressEvent(event);
}

bool TFormListy::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == TabelaWpisow && event->type() == QEvent::KeyPress) {
        auto *klawisz = static_cast<QKeyEvent *>(event);
        if (ObsluzKlawisz(klawisz))
            return true;
        // Enter on the table runs the window's Enter command and is consumed there, so the dialog
        // does not act on it.
        if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) {
            KomendaEnter();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, event);
}

void TFormListy::KomendaEnter()
{
    // By default Enter edits the selected row; a subclass may open something else.
    MEdytujClick();
}

void TFormListy::KomendaPodwojna()
{
    MEdytujClick();
}

// --- Selection ---

QList<int> TFormListy::ZaznaczoneWiersze() const
{
    return ::ZaznaczoneWiersze(TabelaWpisow);
}

int TFormListy::ZaznaczonyWiersz() const
{
    return ::ZaznaczonyWiersz(TabelaWpisow);
}

void TFormListy::ZaznaczWiersz(int wiersz)
{
    ::ZaznaczWiersz(TabelaWpisow, wiersz);
}

// --- Commands ---

void TFormListy::DodajWiersz(int pozycja, const WierszListy &wiersz)
{
    // After the insert, all position numbers are rewritten to follow the rows.
    FModel->WstawWiersz(pozycja, wiersz);
    ZaznaczWiersz(pozycja);
    FModel->Numeruj(KolLP);
}

QStringList TFormListy::NowyWiersz() const
{
    // One empty text per section column, the row handed to the dialog for a new entry.
    return QStringList(ListaKolumn.size());
}

void TFormListy::PrzygotujDialog(TFormEdycjaWpisu &, int)
{
}

bool TFormListy::PrzyjmijWpis(const TFormEdycjaWpisu &dialog, QStringList &teksty, bool zapisano, bool)
{
    // A cancelled dialog leaves teksty untouched, and false tells the caller not to use it.
    if (zapisano)
        teksty = dialog.Wiersz();
    return zapisano;
}

bool TFormListy::EdytujWpis(int wiersz, QStringList &teksty)
{
    TFormEdycjaWpisu *dialog = FDialog;
    if (!dialog) {
        PokazKomunikat(
            QStringLiteral("Nie można edytować wpisu: okno listy nie zostało połączone z oknem edycji wpisu."));
        return false;
    }
    // The hook runs before UstawWiersz, so a dialog's Wypelnij and its next showing already see
    // what the hook set.
    PrzygotujDialog(*dialog, wiersz);
    dialog->UstawWiersz(teksty);
    const bool zapisano = dialog->exec() == QDialog::Accepted;
    // wiersz < 0 marks a new entry, which is how PrzyjmijWpis tells adding from editing.
    return PrzyjmijWpis(*dialog, teksty, zapisano, wiersz < 0);
}

void TFormListy::MDodajClick()
{
    QStringList wartosci = NowyWiersz();
    if (!EdytujWpis(-1, wartosci))
        return;
    const int zaznaczony = ZaznaczonyWiersz();
    // E.g. with row 2 of 5 selected the entry goes to position 2 and the old row 2 moves to 3;
    // with none selected it is appended as row 5.
    const int pozycja = zaznaczony >= 0 ? zaznaczony : FLista.LiczbaWierszy();
    WierszListy wiersz;
    // The number given here is replaced at once by the renumbering in DodajWiersz.
    wartosci[KolLP] = QString::number(FLista.LiczbaWierszy() + 1);
    wiersz.Teksty = wartosci;
    DodajWiersz(pozycja, wiersz);
}

void TFormListy::MEdytujClick()
{
    const int w = ZaznaczonyWiersz();
    if (w < 0)
        return;
    QStringList wartosci;
    // The dialog gets every column of the row, including those it does not edit, so they come back
    // unchanged.
    for (int k = 0; k < ListaKolumn.size(); ++k)
        wartosci.append(FLista.Tekst(w, k));
    if (!EdytujWpis(w, wartosci))
        return;
    FModel->UstawTeksty(w, wartosci, KolLP + 1);
}

void TFormListy::UsunPlikiWpisu(int)
{
}

void TFormListy::MUsunClick()
{
    const int w = ZaznaczonyWiersz();
    if (w < 0)
        return;
    // The question names the entry by its name column in square brackets.
    if (!Pytanie(QStringLiteral("Czy usunąć?"),
                 QLatin1Char('[') + FLista.Tekst(w, FUklad.Sekcja->KolumnaNazwy) + QLatin1Char(']')))
        return;
    // Files go first, while the row still holds the names of its files.
    UsunPlikiWpisu(w);
    FModel->UsunWiersz(w);
    FModel->Numeruj(KolLP);
    ZaznaczWiersz(TFormXML::ZaznaczPozycje(FLista, w));
    OdswiezMenu();
}

QString TFormListy::PodpisPrzelacznikaDla(bool zaznaczony) const
{
    return zaznaczony ? QStringLiteral("Usuń z publikacji") : QStringLiteral("Dodaj do publikacji");
}

void TFormListy::PrzelaczPublikacje()
{
    const int w = ZaznaczonyWiersz();
    const int k = FUklad.Sekcja->KolumnaPublikacji;
    // A section without a publication column has no toggle to flip.
    if (w < 0 || k < 0)
        return;
    // "Tak" becomes empty and any other text, empty or not, becomes "Tak".
    FModel->UstawTekst(w, k, FLista.Tekst(w, k) == Tak() ? QString() : Tak());
    OdswiezMenu();
}

void TFormListy::SpeedButtonGoraClick()
{
    PrzesunZaznaczony(-1);
}

void TFormListy::SpeedButtonDolClick()
{
    PrzesunZaznaczony(1);
}

void TFormListy::PrzesunZaznaczony(int oIle)
{
    if (PrzesunZaznaczonyWiersz(TabelaWpisow, FModel, oIle) >= 0)
        OdswiezMenu();
}

void TFormListy::OdswiezMenu()
{
    const QList<int> zaznaczone = ZaznaczoneWiersze();
    // With nothing selected, edit, delete and the toggle are disabled and the toggle keeps its
    // last caption.
    const bool s = !zaznaczone.isEmpty();
    SpeedButtonEdytuj->setEnabled(s);
    MEdytuj->setEnabled(s);
    SpeedButtonUsun->setEnabled(s);
    MUsun->setEnabled(s);
    MPrzelacznik->setEnabled(s);
    if (s) {
        // With several rows selected, the first one's mark decides the caption.
        const QString znak = FLista.Tekst(zaznaczone.first(), FUklad.Sekcja->KolumnaPublikacji);
        MPrzelacznik->setText(PodpisPrzelacznikaDla(znak == Tak()));
    }
    if (SpeedButtonGora) {
        const bool jeden = zaznaczone.size() == 1;
        // E.g. in 5 rows, "up" is off for row 0 and "down" for row 4; both are off with more or
        // fewer than one row selected.
        SpeedButtonGora->setEnabled(jeden && zaznaczone.first() > 0);
        SpeedButtonDol->setEnabled(jeden && zaznaczone.first() < FLista.LiczbaWierszy() - 1);
    }
}

void TFormListy::PopupMenu1Popup(const QPoint &miejsce)
{
    // The menu entries are refreshed for the current selection before the menu appears.
    OdswiezMenu();
    PopupMenu1->popup(TabelaWpisow->viewport()->mapToGlobal(miejsce));
}

// --- Column sort ---

QVariant TFormListy::WartoscSortowania(int klucz, int wiersz) const
{
    // The first visible column with this key gives the raw text; an unknown key sorts every row as
    // an empty text.
    for (const KolumnaWidoku &k : FUklad.Kolumny)
        if (k.KluczSortowania == klucz)
            return FLista.Tekst(wiersz, k.Kolumna);
    return QString();
}

void TFormListy::TabelaWpisowColumnClick(int kolumnaWidoku)
{
    // Clicks are ignored unless the layout allows sorting.
    if (!FUklad.Sortowanie || kolumnaWidoku < 0 || kolumnaWidoku >= FUklad.Kolumny.size())
        return;
    const int klucz = FUklad.Kolumny.at(kolumnaWidoku).KluczSortowania;
    const int oznaczona = FModel->KolumnaZnaku();
    // Clicking the column that already bears the mark (a data column, index 2 or more) reverses
    // the order; any other column starts ascending, e.g. Data, Data gives descending, then Temat
    // gives ascending.
    const bool powtorka = klucz != 0 && oznaczona >= 2 && FUklad.Kolumny.at(oznaczona).KluczSortowania == klucz;
    FModel->UstawZnakSortowania(-1, true);
    SortRosnaco = powtorka ? !SortRosnaco : true;
    // A column with key 0 only clears the mark and leaves the rows as they are.
    if (klucz == 0)
        return;

    const int n = FLista.LiczbaWierszy();
    QList<QVariant> wartosci;
    wartosci.reserve(n);
    for (int w = 0; w < n; ++w)
        wartosci.append(WartoscSortowania(klucz, w));
    const QList<int> kolejnosc = KolejnoscSortowania(wartosci, SortRosnaco);

    // The selected rows stay selected where they land.
    const QList<int> zaznaczone = ZaznaczoneWiersze();
    const int biezacy = TabelaWpisow->currentIndex().row();
    QList<int> nowaPozycja(n);
    // kolejnosc lists old rows by new place; this inverts it, e.g. kolejnosc {2, 0, 1} gives
    // nowaPozycja {1, 2, 0}.
    for (int i = 0; i < n; ++i)
        nowaPozycja[kolejnosc.at(i)] = i;
    FModel->Zmien([&](ListaSekcji &lista) {
        lista.UlozWgKolejnosci(kolejnosc);
        // Position numbers are rewritten to follow the new order.
        TFormXML::NumerujPozycje(lista, KolLP);
    });
    QItemSelection nowe;
    for (int w : zaznaczone)
        nowe.select(FModel->index(nowaPozycja.at(w), 0), FModel->index(nowaPozycja.at(w), FModel->columnCount() - 1));
    // The current row moves with its entry; NoUpdate leaves the selection to the next call.
    if (biezacy >= 0 && biezacy < n)
        TabelaWpisow->selectionModel()->setCurrentIndex(FModel->index(nowaPozycja.at(biezacy), 1),
                                                               QItemSelectionModel::NoUpdate);
    TabelaWpisow->selectionModel()->select(nowe, QItemSelectionModel::ClearAndSelect);
    // The mark goes on only after reordering, since it was cleared at the start.
    FModel->UstawZnakSortowania(kolumnaWidoku, SortRosnaco);
    OdswiezMenu();
}
