/*
 * Builds the font form from the caret's format, keeps a live preview in LabelProbka and turns the
 * controls back into a character format. Format starts from a copy of the input format and
 * overwrites only what the dialog shows, so other properties pass through unchanged. FPoczatek
 * records Format() right after the controls are filled, and Zmiana compares against it. The
 * advanced widgets exist only when `zaawansowana` is set, and Format tests CheckNadkreslenie to
 * know which form it is in.
 */
#include "editor/DialogCzcionka.h"

#include "editor/PaletaKolorow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>

TDialogCzcionka::TDialogCzcionka(bool zaawansowana, const QTextCharFormat &format, const QFont &domyslna,
                                 QWidget *parent)
    : TDialogEdytora(QStringLiteral("Czcionka"),
                     zaawansowana ? QStringLiteral("DialogCzcionkaZaawansowana") : QStringLiteral("DialogCzcionka"),
                     parent),
      FWejscie(format)
{
    // resolve fills every attribute the format leaves unset from the document's default font, so
    // the controls show the font the text is actually drawn in.
    const QFont czcionka = format.font().resolve(domyslna);
    ComboNazwa = new QFontComboBox(this);
    ComboNazwa->setObjectName(QStringLiteral("ComboNazwa"));
    ComboNazwa->setCurrentFont(czcionka);
    Formularz->addRow(QStringLiteral("&Czcionka:"), ComboNazwa);

    ComboStyl = new QComboBox(this);
    ComboStyl->setObjectName(QStringLiteral("ComboStyl"));
    ComboStyl->addItems({QStringLiteral("Zwykły"), QStringLiteral("Kursywa"), QStringLiteral("Pogrubiony"),
                         QStringLiteral("Pogrubiona kursywa")});
    // The index is bold times 2 plus italic: bold without italic gives 2, bold italic gives 3.
    // Format reads it back with % 2 and >= 2, so the item order must not change.
    ComboStyl->setCurrentIndex((czcionka.bold() ? 2 : 0) + (czcionka.italic() ? 1 : 0));
    Formularz->addRow(QStringLiteral("&Styl:"), ComboStyl);

    ComboRozmiar = new QComboBox(this);
    ComboRozmiar->setObjectName(QStringLiteral("ComboRozmiar"));
    ComboRozmiar->setEditable(true);
    for (int rozmiar : QFontDatabase::standardSizes())
        ComboRozmiar->addItem(QString::number(rozmiar));
    ComboRozmiar->setCurrentText(QString::number(czcionka.pointSizeF()));
    Formularz->addRow(QStringLiteral("&Rozmiar:"), ComboRozmiar);

    auto pole = [this](const QString &napis, const char *nazwa, bool stan) {
        QCheckBox *p = PoleWyboru(nazwa, napis, stan);
        // PoleWyboru has already set each check box before this connect, so filling it does not
        // trigger a preview.
        connect(p, &QCheckBox::toggled, this, &TDialogCzcionka::Probka);
        return p;
    };
    CheckPodkreslenie = pole(QStringLiteral("&Podkreślenie"), "CheckPodkreslenie", czcionka.underline());
    CheckPrzekreslenie = pole(QStringLiteral("Prz&ekreślenie"), "CheckPrzekreslenie", czcionka.strikeOut());

    PrzyciskKolor = new TPrzyciskKoloru(QStringLiteral("PrzyciskKolor"), QStringLiteral("Automatyczny"), this);
    PrzyciskKolor->UstawKolor(KolorFormatu(format, QTextFormat::ForegroundBrush));
    Formularz->addRow(QStringLiteral("&Kolor:"), PrzyciskKolor);

    if (zaawansowana) {
        CheckNadkreslenie = pole(QStringLiteral("&Nadkreślenie"), "CheckNadkreslenie", czcionka.overline());
        CheckWersaliki = pole(QStringLiteral("&Wersaliki"), "CheckWersaliki",
                              czcionka.capitalization() == QFont::AllUppercase);
        PrzyciskTlo = new TPrzyciskKoloru(QStringLiteral("PrzyciskTlo"), QStringLiteral("Brak"), this);
        PrzyciskTlo->UstawKolor(KolorFormatu(format, QTextFormat::BackgroundBrush));
        Formularz->addRow(QStringLiteral("Kolor &tła:"), PrzyciskTlo);
        ComboPolozenie = new QComboBox(this);
        ComboPolozenie->setObjectName(QStringLiteral("ComboPolozenie"));
        ComboPolozenie->addItems(
            {QStringLiteral("Normalne"), QStringLiteral("Indeks górny"), QStringLiteral("Indeks dolny")});
        // Any other vertical alignment shows as "Normalne".
        ComboPolozenie->setCurrentIndex(format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                                        : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                                       : 0);
        Formularz->addRow(QStringLiteral("P&ołożenie:"), ComboPolozenie);
        connect(PrzyciskTlo, &TPrzyciskKoloru::Zmieniono, this, &TDialogCzcionka::Probka);
        connect(ComboPolozenie, &QComboBox::currentIndexChanged, this, &TDialogCzcionka::Probka);
    }

    LabelProbka = new QLabel(QStringLiteral("AaBbĄąĘęŁłŻż"), this);
    LabelProbka->setObjectName(QStringLiteral("LabelProbka"));
    LabelProbka->setAlignment(Qt::AlignCenter);
    LabelProbka->setMinimumHeight(48);
    LabelProbka->setFrameShape(QFrame::StyledPanel);
    Formularz->addRow(LabelProbka);
    // Connected only after every control that Format reads has been created and filled, since
    // Probka calls Format.
    connect(ComboNazwa, &QFontComboBox::currentFontChanged, this, &TDialogCzcionka::Probka);
    connect(ComboStyl, &QComboBox::currentIndexChanged, this, &TDialogCzcionka::Probka);
    connect(ComboRozmiar, &QComboBox::currentTextChanged, this, &TDialogCzcionka::Probka);
    connect(PrzyciskKolor, &TPrzyciskKoloru::Zmieniono, this, &TDialogCzcionka::Probka);

    // Taken from the controls rather than from FWejscie, so anything the dialog normalises when it
    // reads the format (the family list, the weight) does not count as a user change.
    FPoczatek = Format();
    Probka();
}

QTextCharFormat TDialogCzcionka::Format() const
{
    QTextCharFormat format = FWejscie;
    format.setFontFamilies(QStringList{ComboNazwa->currentFont().family()});
    format.setFontItalic(ComboStyl->currentIndex() % 2 == 1);
    format.setFontWeight(ComboStyl->currentIndex() >= 2 ? QFont::Bold : QFont::Normal);
    bool liczba = false;
    // A comma is accepted as the decimal mark, so "10,5" becomes 10.5. Text that is not a number,
    // or lies outside (0, 1638], leaves the input format's size untouched.
    const double rozmiar = ComboRozmiar->currentText().replace(u',', u'.').toDouble(&liczba);
    if (liczba && rozmiar > 0 && rozmiar <= 1638)
        format.setFontPointSize(rozmiar);
    format.setFontUnderline(CheckPodkreslenie->isChecked());
    format.setFontStrikeOut(CheckPrzekreslenie->isChecked());
    UstawKolorFormatu(format, QTextFormat::ForegroundBrush, PrzyciskKolor->Kolor());
    // CheckNadkreslenie is non-null only in the advanced form, where all four advanced controls
    // exist.
    if (CheckNadkreslenie) {
        format.setFontOverline(CheckNadkreslenie->isChecked());
        format.setFontCapitalization(CheckWersaliki->isChecked() ? QFont::AllUppercase : QFont::MixedCase);
        UstawKolorFormatu(format, QTextFormat::BackgroundBrush, PrzyciskTlo->Kolor());
        const QTextCharFormat::VerticalAlignment polozenia[] = {
            QTextCharFormat::AlignNormal, QTextCharFormat::AlignSuperScript, QTextCharFormat::AlignSubScript};
        // The array order matches the ComboPolozenie items.
        format.setVerticalAlignment(polozenia[ComboPolozenie->currentIndex()]);
    }
    return format;
}

void TDialogCzcionka::Probka()
{
    const QTextCharFormat format = Format();
    QFont czcionka = format.font();
    // The preview uses the format's size capped at 28 pt, or 10 pt when none is set; for example,
    // 72 pt previews at 28.
    czcionka.setPointSizeF(std::min(format.fontPointSize() > 0 ? format.fontPointSize() : 10.0, 28.0));
    LabelProbka->setFont(czcionka);
    QPalette paleta = LabelProbka->palette();
    // When the text has no colour of its own (automatic), the preview uses the dialog's text
    // colour.
    paleta.setColor(QPalette::WindowText, format.hasProperty(QTextFormat::ForegroundBrush)
                                              ? format.foreground().color()
                                              : palette().color(QPalette::WindowText));
    LabelProbka->setPalette(paleta);
}
