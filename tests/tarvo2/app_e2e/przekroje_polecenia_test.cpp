// The cross-section page driven as a user does: words typed into its command line, the display
// options dialog worked through its controls, the report window of a list.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/platform/qt/paint_box.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/ui/opcje_pp_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

// Two sections at chainages 0 and 20 are written straight into the global tables, so a test needs
// no route, profile or editor before it types its first command.
class StronaPrzekrojowE2E : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700, Pytania::Okna);
        for (double pik : {0.0, 20.0}) {
            DanePrzekroju p;
            p.Pikietaz = pik;
            // Points are stored from index 1 and slot 0 keeps its default, so Ilosc = 3 means that
            // Pkt[1] to Pkt[3] are in use.
            auto punkt = [](ListaPktPrzekroju& l, int k, float odc, float rze) {
                l.Pkt[static_cast<size_t>(k)].Odc = odc;
                l.Pkt[static_cast<size_t>(k)].Rze = rze;
            };
            punkt(p.Teren, 1, -10, 99);
            punkt(p.Teren, 2, 0, 99.5f);
            punkt(p.Teren, 3, 10, 99);
            p.Teren.Ilosc = 3;
            punkt(p.PktPowierzchniowe, 1, -5, 100);
            punkt(p.PktPowierzchniowe, 2, 5, 100);
            p.PktPowierzchniowe.Ilosc = 2;
            TabelaPP.push_back(p);
        }
        // The rows were pushed by hand, so the count and the current index have to be set to match
        // the table before the page lists it.
        IloscPP = 2;
        NrBiezacegoPP = 0;
        Master->PC_Glowny->setCurrentIndex(kStronaPrzekroje);
        QApplication::processEvents();
        Master->OdswiezListePrzekrojow();
    }
    void Wpisz(const QString& tekst) { WpiszPolecenie(Master->E_PoleceniePP, tekst); }
    std::string Linia(int n) const { return LiniaPola(Master->RE_PoleceniaPP, n); }
};

TEST_F(StronaPrzekrojowE2E, OptionsDialogLevelShiftAndSectionList)
{
    // A deep copy, so that later painting on the canvas cannot change the picture compared below.
    const QImage przed = Master->P_RysP->BitmapCanvas().Image().copy();
    bool dialog = false;
    // Queued before the command is typed, because the modal dialog holds up Wpisz until it closes;
    // the timer fires inside the dialog's own event loop. A failed ASSERT leaves only the lambda,
    // hence the flag checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TOpcjeWyswietlaniaPrzekrojow*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        dialog = true;
        f->SkalaPoziom->setEditText("50");
        f->SkalaPion->setEditText("50");
        qobject_cast<QPushButton*>(f->Kontrolka("B_Zamknij"))->click();
    });
    Wpisz("op");
    EXPECT_TRUE(dialog);
    EXPECT_EQ(Linia(0), "op");
    EXPECT_EQ(Linia(1), "Opcje wyświetlania");
    // The typed denominator 50 is held as a factor: 100 / 50 = 2.
    EXPECT_FLOAT_EQ(WidokPP.SkalaPoziom, 2.0f);
    EXPECT_FLOAT_EQ(WidokPP.SkalaPion, 2.0f);
    QApplication::processEvents();
    EXPECT_NE(Master->P_RysP->BitmapCanvas().Image(), przed);  // the view is drawn at 1:50

    Wpisz("zmdh(0.1)");
    EXPECT_EQ(Linia(1).rfind("Zmieniono rzędne projektowane met. powierzchniowa o ", 0), 0u) << Linia(1);
    // Only the current section, index 0, is shifted: 100 + 0.1 = 100.1, while the section at 20
    // keeps 100.
    EXPECT_FLOAT_EQ(TabelaPP[0].PktPowierzchniowe.Pkt[1].Rze, 100.1f);
    EXPECT_FLOAT_EQ(TabelaPP[1].PktPowierzchniowe.Pkt[1].Rze, 100.0f);

    std::vector<std::string> lista;
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<TOpis*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        const QStringList l = o->Tekst->toPlainText().split('\n');
        for (const QString& s : l)
            lista.push_back(s.toStdString());
        // Closing the report lets the typed command return.
        o->reject();
    });
    Wpisz("lpp");
    // Guards the indexing below, and also fails if the report never opened, since the list then
    // stays empty.
    ASSERT_GE(lista.size(), 3u);
    EXPECT_EQ(lista[1].substr(0, 3), " 1.");
    EXPECT_NE(lista[2].find("20"), std::string::npos);
}

}  // namespace
}  // namespace tarvo2::app
