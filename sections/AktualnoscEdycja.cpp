#include "sections/AktualnoscEdycja.h"

#include "store/ListaSekcji.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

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

    QPalette paleta = palette();
    const QColor tlo = paleta.color(QPalette::ToolTipBase);

    AktTemat = new QLineEdit(this);
    AktTemat->setObjectName(QStringLiteral("AktTemat"));
    AktData = new QDateEdit(this);
    AktData->setObjectName(QStringLiteral("AktData"));
    AktData->setCalendarPopup(true);
    AktData->setDisplayFormat(FormatDaty());
    AktData->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    AktData->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    MemoTresc = new QPlainTextEdit(this);
    MemoTresc->setObjectName(QStringLiteral("MemoTresc"));
    MemoTresc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTresc->setTabChangesFocus(true);
    CheckBoxArchiwum = new QCheckBox(QStringLiteral("Przenieś do archiwum"), this);
    CheckBoxArchiwum->setObjectName(QStringLiteral("CheckBoxArchiwum"));
    for (QWidget *pole : {static_cast<QWidget *>(AktTemat), static_cast<QWidget *>(AktData),
                          static_cast<QWidget *>(MemoTresc)}) {
        QPalette p = pole->palette();
        p.setColor(QPalette::Base, tlo);
        pole->setPalette(p);
    }

    auto *formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Temat"), AktTemat);
    formularz->addRow(QStringLiteral("Data"), AktData);
    formularz->addRow(QStringLiteral("Treść"), MemoTresc);
    formularz->addRow(QString(), CheckBoxArchiwum);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz, 1);
    uklad->addLayout(UtworzPrzyciski());

    UstawPierwszePole(AktTemat, QStringLiteral("Temat"));
    setTabOrder(AktTemat, MemoTresc);
    setTabOrder(MemoTresc, CheckBoxArchiwum);
}

void TFormEdycjaAktualnosci::UstawDane(const QString &temat, const QString &data, const QString &tresc,
                                       const QString &archiwum)
{
    AktTemat->setText(temat);
    const QDate zapisana = CzytajDateAktualnosci(data);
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
    FArchiwum = CheckBoxArchiwum->isChecked() ? Tak() : QString();
}
