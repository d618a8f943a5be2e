#include "sections/AktualnoscEdycja.h"

#include "store/ListaSekcji.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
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

// The date picker. Tab passes it by, so it is reached by a click alone; a
// click into the date selects the whole part under it (day, month or year),
// as a date picker does, so that digits typed replace that part. (Qt's date
// edit would leave a caret between the digits and refuse every digit typed
// there: "14" with a "2" put in is no day.) A part typed full moves the
// picker on to the next one by itself; a separator typed just then ("05"
// then ".") is passed over rather than moving on once more. And a day typed
// stays what it was typed while the rest of the date is typed: Qt's edit
// cuts 29 down to 28 when February comes while the old year is still shown;
// the day typed comes back as soon as the month and year typed hold it. It
// is kept against that alone: a step (arrow keys, Page Up/Down, the wheel),
// a day picked in the calendar, an edit of the day other than its digits
// and the day part left other than by typing end it, and a day typed anew
// takes its place.
class TPoleDaty final : public QDateEdit
{
public:
    explicit TPoleDaty(QWidget *parent) : QDateEdit(parent)
    {
        setCalendarPopup(true);
        lineEdit()->installEventFilter(this);
        const auto wybrany = [this] { FDzien = 0; };
        connect(calendarWidget(), &QCalendarWidget::clicked, this, wybrany);
        connect(calendarWidget(), &QCalendarWidget::activated, this, wybrany);
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (obiekt == lineEdit()
            && (zdarzenie->type() == QEvent::MouseButtonPress || zdarzenie->type() == QEvent::MouseButtonDblClick)) {
            const auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
            if (mysz->button() == Qt::LeftButton && mysz->modifiers() == Qt::NoModifier) {
                const Section przed = currentSection();
                lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(mysz->position().toPoint()));
                setSelectedSection(currentSection());
                if (przed == DaySection && currentSection() != DaySection)
                    FDzien = 0;
                FPrzeszla = false;
                return true;
            }
        }
        return QDateEdit::eventFilter(obiekt, zdarzenie);
    }

    void focusInEvent(QFocusEvent *zdarzenie) override
    {
        FDzien = 0;
        FPrzeszla = false;
        QDateEdit::focusInEvent(zdarzenie);
    }

    void focusOutEvent(QFocusEvent *zdarzenie) override
    {
        QDateEdit::focusOutEvent(zdarzenie);
        PrzywrocDzien();
    }

    void keyPressEvent(QKeyEvent *zdarzenie) override
    {
        const QString tekst = zdarzenie->text();
        const QChar znak = tekst.size() == 1 ? tekst.at(0) : QChar();
        const bool separator = znak.isPrint() && !znak.isLetterOrNumber();
        if (FPrzeszla && separator) {
            FPrzeszla = false;
            zdarzenie->accept();
            return;
        }
        const Section przed = currentSection();
        // In the day a key that is neither a digit nor a separator
        // (Backspace, Delete, an arrow, Enter) edits the day or leaves it.
        if (przed == DaySection && !znak.isDigit() && !separator)
            FDzien = 0;
        QDateEdit::keyPressEvent(zdarzenie);
        if (przed == DaySection && znak.isDigit())
            FDzien = sectionText(DaySection).toInt();
        FPrzeszla = znak.isDigit() && currentSection() != przed;
        PrzywrocDzien();
    }

    // Every step: the arrow keys, Page Up/Down, the wheel.
    void stepBy(int kroki) override
    {
        FDzien = 0;
        QDateEdit::stepBy(kroki);
    }

private:
    // Puts the day typed back once no part is half typed.
    void PrzywrocDzien()
    {
        const QDate teraz = date();
        if (FDzien > 0 && teraz.day() != FDzien && QDate::isValid(teraz.year(), teraz.month(), FDzien)
            && lineEdit()->text() == textFromDateTime(dateTime()))
            setDate(QDate(teraz.year(), teraz.month(), FDzien));
    }

    int FDzien = 0;          // the day typed since the picker got the focus, while it stands (else 0)
    bool FPrzeszla = false;  // the last digit typed completed a part and moved on
};

}  // namespace

TFormEdycjaAktualnosci::TFormEdycjaAktualnosci(QWidget *parent)
    : TFormEdycjaWpisu(SekcjaAktualnosci(), QStringLiteral("Aktualności"), parent)
{
    setObjectName(QStringLiteral("FormEdycjaAktualnosci"));
    setFixedSize(435, 286);

    using namespace KolumnyAktualnosci;
    AktTemat = NowePole(QStringLiteral("AktTemat"), KolTemat);
    AktData = new TPoleDaty(this);
    AktData->setObjectName(QStringLiteral("AktData"));
    AktData->setDisplayFormat(FormatDaty());
    AktData->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    AktData->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    UstawTloPola(AktData);
    MemoTresc = NowyOpis(QStringLiteral("MemoTresc"), KolTresc);
    CheckBoxArchiwum =
        NowyZnak(QStringLiteral("CheckBoxArchiwum"), QStringLiteral("Przenieś do archiwum"), KolArchiwum);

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

void TFormEdycjaAktualnosci::Wypelnij(const QStringList &wiersz)
{
    const QDate zapisana = CzytajDateAktualnosci(wiersz.at(KolumnyAktualnosci::KolData));
    AktData->setDate(zapisana.isValid() ? zapisana : QDate::currentDate());
}

void TFormEdycjaAktualnosci::Zachowaj(QStringList &wiersz)
{
    wiersz[KolumnyAktualnosci::KolData] = TekstDatyAktualnosci(AktData->date());
}
