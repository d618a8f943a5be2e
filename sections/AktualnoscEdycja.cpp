#include "sections/AktualnoscEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>

TFormEdycjaAktualnosci *FormEdycjaAktualnosci = nullptr;

namespace {

// The user's short date format, with a four-digit year so that no century
// is ever guessed.
QString FormatDaty()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression dwucyfrowy(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(dwucyfrowy, QStringLiteral("yyyy"));
    return format;
}

}  // namespace

TFormEdycjaAktualnosci::TFormEdycjaAktualnosci(QWidget *parent)
    : TFormEdycjaWpisu(QStringLiteral("Aktualności"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaAktualnosci"));
    setFixedSize(435, 286);

    AktTemat = NowePole(QStringLiteral("AktTemat"));
    AktData = new QDateEdit(this);
    AktData->setObjectName(QStringLiteral("AktData"));
    AktData->setCalendarPopup(true);
    AktData->setDisplayFormat(FormatDaty());
    AktData->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    AktData->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    UstawTloPola(AktData);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"));
    CheckBoxArchiwum = NowyZnak(QStringLiteral("CheckBoxArchiwum"), QStringLiteral("Przenieś do archiwum"));

    auto *formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Temat"), AktTemat);
    formularz->addRow(QStringLiteral("Data"), AktData);
    formularz->addRow(QStringLiteral("Treść"), MemoTresc);
    formularz->addRow(QString(), CheckBoxArchiwum);
    UlozOkno(formularz);

    UstawPierwszePole(AktTemat, QStringLiteral("Temat"));
    setTabOrder(AktTemat, MemoTresc);
    setTabOrder(MemoTresc, CheckBoxArchiwum);
}

void TFormEdycjaAktualnosci::UstawDane(const QString &temat, const QString &tekstDaty, const QString &tresc,
                                       const QString &archiwum)
{
    AktTemat->setText(temat);
    const QDate zapisana = CzytajDateAktualnosci(tekstDaty);
    AktData->setDate(zapisana.isValid() ? zapisana : QDate::currentDate());
    MemoTresc->setPlainText(TekstDoPola(tresc));
    CheckBoxArchiwum->setChecked(archiwum == Tak());
    UstawTytulDla(temat);
}

void TFormEdycjaAktualnosci::Zachowaj()
{
    FTemat = AktTemat->text();
    FData = TekstDatyAktualnosci(AktData->date());
    FTresc = TekstZPola(MemoTresc);
    FArchiwum = Znak(CheckBoxArchiwum);
}
