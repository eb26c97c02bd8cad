/*
 * Starts the program: creates the Qt application, builds the forms, connects the subsystems, shows
 * the main window and runs the event loop. The order matters, since widgets need an existing
 * QApplication and PolaczPodsystemy needs the main window that UtworzFormularze makes.
 */
#include <QApplication>

#include <exception>
#include <string>
#include <vector>

#include "common/platform/qt/pokaz_formy.h"
#include "common/platform/qt/tlumaczenie_qt.h"
#include "common/runtime/pamiec.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"

namespace {

// Every event handler of the program runs under this guard: an exception that leaves one (a
// dialog of a subsystem included) is written to the main window's message pane.
class TAplikacja : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override
    {
        // Stays false when a handler throws, so the event is reported to Qt as not handled.
        bool wynik = false;
        auto zglos = [](const std::string& w) {
            // Events can arrive while there is no main window; the error is then dropped.
            if (tarvo2::app::Master)
                tarvo2::app::Master->ZglosBlad(w);
        };
        try {
            wynik = QApplication::notify(o, e);
        } catch (const std::exception& ex) {
            zglos(ex.what());
        } catch (...) {
            zglos("");
        }
        return wynik;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    rt::UstawPamiecProcesu();
    TAplikacja app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo2"));
    plat::ZainstalujPolskieTekstyQt(app);
    plat::ZainstalujPoczatekPokazuForm(app);
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i)
        params.emplace_back(QString::fromLocal8Bit(argv[i]).toStdString());
    tarvo2::app::UtworzFormularze(tarvo2::app::FolderProgramuZUruchomienia(), params);
    tarvo2::app::PolaczPodsystemy(*tarvo2::app::Master);
    tarvo2::app::Master->show();
    const int rc = app.exec();
    // The forms are released while app still exists, because widgets must not outlive it.
    tarvo2::app::ZwolnijFormularze();
    return rc;
}
