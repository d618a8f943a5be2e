#pragma once
// What every dialog of the editor window shares: the "Tahoma" font, a form of
// labelled rows, and "OK" / "Anuluj" at the bottom.

#include <QColor>
#include <QDialog>
#include <QTextFormat>

#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QFormLayout;
class QSpinBox;
class QVBoxLayout;

class TDialogEdytora : public QDialog
{
    Q_OBJECT
public:
    TDialogEdytora(const QString &tytul, const QString &nazwa, QWidget *parent);

protected:
    // A labelled number field of the form, named `nazwa`, `jednostka` after the number.
    QSpinBox *PoleLiczby(const char *nazwa, const QString &napis, int od, int doWartosci, int wartosc,
                         const QString &jednostka);
    // A check box row of the form, named `nazwa`.
    QCheckBox *PoleWyboru(const char *nazwa, const QString &napis, bool stan);

    QVBoxLayout *Glowny = nullptr;
    QFormLayout *Formularz = nullptr;
    QDialogButtonBox *Przyciski = nullptr;
};

// The colour a format holds in the brush property `wlasciwosc`; invalid when
// it has none of its own (automatic colour, no background).
QColor KolorFormatu(const QTextFormat &format, int wlasciwosc);
// Gives the format that colour; an invalid colour clears the property.
void UstawKolorFormatu(QTextFormat &format, int wlasciwosc, const QColor &kolor);

// The edit that turns format `przed` into `po`, to repeat it on other formats:
// properties that changed are set, properties that went away are cleared, and
// everything the user left alone stays as each format has it (so a dialog
// opened on a mixed selection changes only what the user touched).
template <class Format>
std::function<void(Format &)> Zmiany(const Format &przed, const Format &po)
{
    Format ustaw;
    QList<int> usun;
    const QMap<int, QVariant> nowe = po.properties();
    for (auto it = nowe.cbegin(); it != nowe.cend(); ++it) {
        if (przed.property(it.key()) != it.value())
            ustaw.setProperty(it.key(), it.value());
    }
    const QMap<int, QVariant> stare = przed.properties();
    for (auto it = stare.cbegin(); it != stare.cend(); ++it) {
        if (!po.hasProperty(it.key()))
            usun.append(it.key());
    }
    return [ustaw, usun](Format &format) {
        format.merge(ustaw);
        for (int id : usun)
            format.clearProperty(id);
    };
}
