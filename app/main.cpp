// Entry point: creates every window once, in the program's fixed order
// (UtworzOkna, app/OknaProgramu.h), and runs the event loop. An exception never crosses the event loop: it is shown
// as a message, the way the application's exception display did.

#include "app/OknaProgramu.h"
#include "app/StartUnit.h"
#include "shared_ui/Daneogolne.h"
#include "shared_ui/KomunikatyOkienne.h"
#include "store/Komunikaty.h"
#include "store/XMLModule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWhatsThis>

#include <exception>
#include <memory>

namespace {

// An exception that carries no text of its own.
QString NieznanyBlad()
{
    return QStringLiteral("Wystąpił nieoczekiwany błąd programu.");
}

class TAplikacja final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *odbiorca, QEvent *zdarzenie) override
    {
        try {
            return QApplication::notify(odbiorca, zdarzenie);
        } catch (const std::exception &e) {
            PokazKomunikat(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            PokazKomunikat(NieznanyBlad());
        }
        return false;
    }
};

// F1 in any window opens the help file, whatever window asks.
class PomocF1 final : public QObject
{
public:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_F1
            && obiekt->isWidgetType() && FormMainStart && static_cast<QWidget *>(obiekt)->window() != FormMainStart) {
            FormMainStart->Pomocdoprogramu1Click();
            return true;
        }
        // The title bar's help button: the whole help file, not "What's this?".
        if (zdarzenie->type() == QEvent::EnterWhatsThisMode && FormMainStart) {
            QWhatsThis::leaveWhatsThisMode();
            QMetaObject::invokeMethod(FormMainStart, &TFormMainStart::Pomocdoprogramu1Click, Qt::QueuedConnection);
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    TAplikacja app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brovex"));
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_WERSJA));

    // Qt's own dialogs (colours, files, edit menus) speak Polish like the rest.
    QTranslator tlumaczenieQt;
    if (tlumaczenieQt.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&tlumaczenieQt);

    KomunikatyOkienne okienne;
    UstawKomunikaty(&okienne);
    PomocF1 pomoc;
    app.installEventFilter(&pomoc);

    int wynik = 1;
    try {
        // The windows, each once, in their fixed order; the main window first.
        auto glowne = UtworzOkna(app.arguments().mid(1));
        FormMainStart->show();
        wynik = app.exec();

        glowne.reset();
        FormMainStart = nullptr;
        delete FormXML;
        FormXML = nullptr;
    } catch (const std::exception &e) {
        PokazKomunikat(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PokazKomunikat(NieznanyBlad());
    }
    UstawKomunikaty(nullptr);
    return wynik;
}
