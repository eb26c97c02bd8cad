// Whole-program flows driven through the main window's commands and the forms' controls, with
// every form made at start and every subsystem wired as the program does it.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/route/ui/trasa_forma.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("tarvo2_e2e_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        fs::create_directories(folder_ / "Przyklady");
        for (const char* f : {"Romans100.Lzs", "Greeks100.Lzs"}) {
            std::error_code ec;
            fs::copy_file(fs::path(DROGI_DANE) / f, folder_ / "Dane" / f, ec);
        }
        UtworzFormularze(folder_.string() + "/", {});
        PolaczPodsystemy(*Master);
        poprzedni_ = plat::SetQuestionPort(&port_);
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        Master->resize(1000, 700);
        Master->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        plat::SetQuestionPort(poprzedni_);
        ZwolnijFormularze();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst)
    {
        g->SetCol(kol);
        g->SetRow(wiersz);
        g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
    }
    // Types the three vertices into the route table opened by the plan's button, applies them
    // and closes the form.
    void WpiszTrase()
    {
        Master->PC_Glowny->setCurrentIndex(kStronaPlan);
        bool wypelniono = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            Wpisz(f->SG_Wsp, 2, 1, "5000");
            Wpisz(f->SG_Wsp, 3, 1, "3000");
            Wpisz(f->SG_Wsp, 2, 2, "5000");
            Wpisz(f->SG_Wsp, 3, 2, "3300");
            Wpisz(f->SG_Wsp, 4, 2, "150");
            Wpisz(f->SG_Wsp, 5, 2, "80");
            Wpisz(f->SG_Wsp, 6, 2, "80");
            Wpisz(f->SG_Wsp, 2, 3, "5300");
            Wpisz(f->SG_Wsp, 3, 3, "3300");
            f->B_Przerys->click();
            wypelniono = true;
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_TrasaWsp")->trigger();
        ASSERT_TRUE(wypelniono);
    }
    // Route length of a 90 degree turn of two 300 m tangents with a symmetric clothoid-arc-
    // clothoid curve (R, A), from the clothoid series.
    static double DlugoscTrasy(double R, double A)
    {
        const double L = A * A / R;
        const double tau = L / (2 * R);
        const double xs = L - std::pow(L, 5) / (40 * std::pow(A, 4)) + std::pow(L, 9) / (3456 * std::pow(A, 8));
        const double ys = std::pow(L, 3) / (6 * A * A) - std::pow(L, 7) / (336 * std::pow(A, 6));
        const double dR = ys - R * (1 - std::cos(tau));
        const double xm = xs - R * std::sin(tau);
        const double alfa = std::numbers::pi / 2;
        const double T = (R + dR) * std::tan(alfa / 2) + xm;
        return 2 * (300 - T) + 2 * L + R * (alfa - 2 * tau);
    }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    plat::QuestionPort* poprzedni_ = nullptr;
};

TEST_F(Program, RouteTypedInTheTableIsComputedDrawnAndExported)
{
    WpiszTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_EQ(ZalomyTrasy.size(), 3u);
    EXPECT_NEAR(ZalomyTrasy[0].PikZalomu, 0.0, 1e-9);
    // the route's end chainage (a Single) agrees with the series to about a centimetre
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, DlugoscTrasy(150, 80), 0.02);

    // zoom all on the plan draws the route into the page's bitmap
    Master->ZoomWszystko();
    int trasa = 0;
    const plat::Bitmap b = Master->BitmapaT().ToBitmap();
    for (plat::TColor c : b.Pixels())
        if (c == kTrasa.kKlotki || c == kTrasa.kLuki)
            ++trasa;
    EXPECT_GT(trasa, 20);

    // the plan's DXF export from the File menu
    Master->Akcja("M_EkspT")->trigger();
    const QTextBlock b0 = Master->RE_PoleceniaT->document()->firstBlock();
    ASSERT_EQ(b0.text().toStdString(), "Eksport TRASA");
    const std::string path = b0.next().text().toStdString();
    std::ifstream f(path);
    ASSERT_TRUE(f.good()) << path;
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("\nLINE"), std::string::npos);
    EXPECT_NE(s.str().find("\nARC"), std::string::npos);
    EXPECT_TRUE(Master->isVisible());
}

TEST_F(Program, ProjectSavedThroughTheFileCommandOpensAgainWithItsRoute)
{
    WpiszTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    const double koniec = DaneUstawieniaTrasy.PikKoncowy;
    const std::string plik = (folder_ / "projekt.tvr").string();
    port_.AnswerFile(plik);
    Master->Akcja("M_ZapiszAS")->trigger();
    ASSERT_TRUE(fs::exists(plik));
    EXPECT_EQ(Master->windowTitle().toStdString(), plik);

    // a new project forgets the route (the saved project needs no question)
    Master->Akcja("TB_Nowy")->trigger();
    EXPECT_EQ(Master->windowTitle().toStdString(), "..");
    EXPECT_TRUE(ZalomyDane.size() < 3u);

    port_.AnswerFile(plik);
    Master->Akcja("TB_Otworz")->trigger();
    EXPECT_EQ(Master->windowTitle().toStdString(), plik);
    ASSERT_EQ(ZalomyDane.size(), 3u);
    EXPECT_DOUBLE_EQ(ZalomyDane[1].WspY, 3300);
    EXPECT_FLOAT_EQ(ZalomyDane[1].R, 150);
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    EXPECT_NEAR(DaneUstawieniaTrasy.PikKoncowy, koniec, 1e-3);
}

}  // namespace
}  // namespace tarvo2::app
