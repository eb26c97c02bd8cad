/*
 * Starts Qt, creates the main window and the program's other windows, connects their ports and
 * runs the event loop, whose result becomes the exit code.
 */
#include <QApplication>
#include <QCoreApplication>

#include <string>

#include "common/platform/qt/pokaz_formy.h"
#include "common/platform/qt/tlumaczenie_qt.h"
#include "common/runtime/pamiec.h"
#include "pelago/app/formularze.h"

int main(int argc, char** argv)
{
    rt::UstawPamiecProcesu();
    QApplication app(argc, argv);
    plat::ZainstalujPolskieTekstyQt(app);
    plat::ZainstalujPoczatekPokazuForm(app);
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // The settings defaults need a trailing '/': "/opt/p" becomes "/opt/p/", a root "/" stays.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    // the windows of the program, created once in their order; the main window first
    auto* form1 = new pelago::app::TForm1(folder);
    pelago::app::Formularze f = pelago::app::UtworzFormularze(form1);
    pelago::app::ZainstalujPorty(f);
    form1->show();
    const int rc = app.exec();
    // Widgets must go before the QApplication that outlives them here.
    delete form1;
    return rc;
}
