// Prints as a newcomer makes them: the profile and the cross-section sheets of a new project
// and of the example, with the program's defaults, on a machine without a printer (the print
// dialog's PDF file), and on a sheet of the user's size. Each page must hold its whole sheet.
#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <functional>
#include <map>
#include <regex>
#include <vector>
#include <filesystem>
#include <string>

#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/ui/ustaw_n.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/pproj_polowki.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "../app/folder_programu.h"
#include "pdf_zakres.h"

namespace tarvo2::app {
namespace {

class Wydruki : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        fs::create_directories(folder_ / "Przyklady");
        Uruchom(1000, 700);
    }
    // A 7 m road: a 600 m straight, a grade line over a terrain line, sections every 100 m with
    // terrain surveyed `teren` m (12 m unless told) to either side and a 3.5 m lane with a 1:1.5
    // slope on each side.
    void DrogaSiedmioMetrowa(double teren = 12.0)
    {
        WstawZalom(0, "P", 5000.0, 3000.0, 0, 0, 0, 0, 0, 0);
        WstawZalom(1, "K", 5600.0, 3000.0, 0, 0, 0, 0, 0, 0);
        OblTrasa.ObliczTrase();
        ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
        ASSERT_TRUE(DodajPunktGNiw("p", 0.0, 101.0, 0.0));
        ASSERT_TRUE(DodajPunktGNiw("w", 300.0, 103.0, 5000.0));
        ASSERT_TRUE(DodajPunktGNiw("k", 600.0, 101.5, 0.0));
        for (double pik : {0.0, 150.0, 300.0, 450.0, 600.0})
            ASSERT_TRUE(DodajPunktGTer(pik, 100.0 + pik * 0.002));
        PrzeliczNiwelety();
        const std::string pol = Folder() + "Przyklady/droga.pol";
        ASSERT_TRUE(polowki::NowyPlikPolowek(pol).Ok);
        ASSERT_TRUE(polowki::DodajPolowkeDoPliku(
                        pol, {"jezdnia", {{"3.5", "-2%", "0"}, {"T", "1:1.5", "0"}}})
                        .Ok);
        wlPP.NazwaPlikuPolowek = pol;
        ASSERT_TRUE(listapp::DodajPrzekrojeKrokiem("0", "600", "100", false).Ok);
        for (int32_t nr = 0; nr < static_cast<int32_t>(TabelaPP.size()); ++nr) {
            const double z = 100.0 + TabelaPP[static_cast<size_t>(nr)].Pikietaz * 0.002;
            for (double odc : {-teren, -5.0, 0.0, 6.0, teren}) {
                terenpp::TWynikTerenu w;
                terenpp::DodajPunkt(nr, "0", false, w, static_cast<float>(z - 0.02 * odc),
                                    static_cast<float>(odc));
                ASSERT_TRUE(w.Ok) << w.Komunikat;
            }
            ASSERT_TRUE(pproj::WstawLewaPolowke(nr, "jezdnia", "0").Zmieniono);
            ASSERT_TRUE(pproj::WstawPrawaPolowke(nr, "jezdnia", "0").Zmieniono);
        }
        NrBiezacegoPP = 0;
    }
    // No printer: the print dialog is answered with the PDF file it proposes; what it proposed
    // is kept in `proponowany`.
    void DrukujDoPdf()
    {
        Master->DialogDrukowania = [this](QPrinter& p) {
            proponowany_ = p.outputFileName().toStdString();
            p.setOutputFormat(QPrinter::PdfFormat);
            return !proponowany_.empty();
        };
    }
    // A sheet settings dialog D, opened on page `strona` by the action `akcja` and closed with
    // "Zatwierdź" after `ustaw` (the label of the sheet the printer gives is kept in `etykieta_`).
    template <class D>
    void Arkusze(int strona, const char* akcja, const std::function<void(D&)>& ustaw)
    {
        bool zamknieto = false;
        QTimer::singleShot(0, [&] {
            auto* u = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(u, nullptr);
            if (ustaw)
                ustaw(*u);
            etykieta_ = u->L_OpisArkuszAUTO->text().toStdString();
            zamknieto = true;
            u->Powrot->click();
        });
        Master->PC_Glowny->setCurrentIndex(strona);
        Master->Akcja(akcja)->trigger();
        ASSERT_TRUE(zamknieto);
    }
    // The sheet settings of the sections and of the profile.
    void ArkuszePrzekrojow(const std::function<void(TfUstawPP&)>& ustaw = {})
    {
        Arkusze<TfUstawPP>(kStronaPrzekroje, "M_DrukujPrzekroje", ustaw);
        ASSERT_TRUE(Master->TrybArkuszaPP);
    }
    void ArkuszeNiwelety(const std::function<void(TUstawN&)>& ustaw = {})
    {
        Arkusze<TUstawN>(kStronaNiweleta, "M_EkspN", ustaw);
    }
    // Every page of the file is a sheet of W x H cm and holds everything drawn on it; returns
    // the pages.
    static std::vector<pdf::Strona> StronyArkuszy(const std::string& plik, double W, double H)
    {
        const std::vector<pdf::Strona> strony = pdf::Strony(plik);
        constexpr double kPunkt = 1.0;  // page sizes are whole points
        for (size_t k = 0; k < strony.size(); ++k) {
            const pdf::Strona& s = strony[k];
            EXPECT_NEAR(s.Szerokosc, W * pdf::kPunktyNaCm, kPunkt) << plik << " page " << k;
            EXPECT_NEAR(s.Wysokosc, H * pdf::kPunktyNaCm, kPunkt) << plik << " page " << k;
            EXPECT_GT(s.Elementy, 100u) << plik << " page " << k;
        }
        return strony;
    }
    // The sections' pages: everything drawn lies on the page, and each section's drawing box
    // as the layout placed it is drawn there (its left and right edge, to a millimetre).
    static void PrzekrojeCale(const std::string& plik, double W, double H)
    {
        const std::vector<pdf::Strona> strony = StronyArkuszy(plik, W, H);
        ASSERT_EQ(strony.size(), static_cast<size_t>(WidokPP.LiczbaArkuszyPP)) << plik;
        for (size_t k = 0; k < strony.size(); ++k) {
            const pdf::Prostokat& r = strony[k].Rysunek;
            EXPECT_GE(r.x1, -0.5) << plik << " page " << k;
            EXPECT_GE(r.y1, -0.5) << plik << " page " << k;
            EXPECT_LE(r.x2, strony[k].Szerokosc + 0.5) << plik << " page " << k;
            EXPECT_LE(r.y2, strony[k].Wysokosc + 0.5) << plik << " page " << k;
            for (const DanePrzekroju& s : TabelaPP) {
                if (s.NrArkusza != static_cast<int32_t>(k))
                    continue;
                EXPECT_NEAR(r.x1 / pdf::kPunktyNaCm, std::min(s.ArkuszMinX, W), 0.1) << plik << " page " << k;
                EXPECT_GE(r.x2 / pdf::kPunktyNaCm, std::min(s.ArkuszMaxX, W) - 0.6) << plik << " page " << k;
            }
        }
    }
    // The profile's pages: the sheets of the drawing side by side, each page one sheet; the
    // first holds the band table's captions from its left edge on, and nothing lies above or
    // below a page. (The drawing runs on past each sheet's sides into the next sheet.) The
    // lowest figures are the kilometre marks under the band table: the table's rows reach
    // `hTabela` under the reference line "Pionowo" above the sheet's zero, the marks' symbols
    // and numbers 1.75 + 0.3 cm further. Where that is below the zero, the page's bottom edge
    // lies 0.5 cm under them; otherwise the page's bottom is the zero.
    static void NiweletaCala(const std::string& plik, double W, double H, size_t arkusze)
    {
        const std::vector<pdf::Strona> strony = StronyArkuszy(plik, W, H);
        ASSERT_EQ(strony.size(), arkusze) << plik;
        EXPECT_GE(strony[0].Rysunek.x1, -0.5) << plik;
        const double znaki = kGNiw.kGNiw_yo - kGNiw.hTabela - 1.75 - 0.3;
        const double dol = std::min(0.0, znaki - 0.5);
        for (size_t k = 0; k < strony.size(); ++k) {
            const pdf::Strona& s = strony[k];
            EXPECT_LE(s.Rysunek.y2, s.Wysokosc + 0.5) << plik << " page " << k;
            EXPECT_GE(s.Rysunek.y1, 0.0) << plik << " page " << k;
            EXPECT_NEAR(s.Rysunek.y1 / pdf::kPunktyNaCm, znaki - dol, 0.05)
                << plik << " page " << k;
        }
    }

    std::string proponowany_, etykieta_;
};

// The new project: its sections are 29 cm wide with their table (24 m of terrain at 1:100), an
// upright A4 page holds 21 cm. Without a printer the sheet "of the printer" is the PDF file's
// A4 page, turned across for them; the print dialog proposes the file in the working folder.
TEST_F(Wydruki, NewProjectPrintsItsSheetsWholeOnPdfPagesOfTheirSize)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    az.Dir = Folder() + "Przyklady/";
    DrogaSiedmioMetrowa();
    DrukujDoPdf();
    ArkuszePrzekrojow();
    EXPECT_EQ(etykieta_, "Brak drukarki, przyjmuję A4 poziomo: h = 21,00; b = 29,70");
    EXPECT_NEAR(WidokPP.SzerokoscArkusza, 29.7, 0.01);
    EXPECT_NEAR(WidokPP.WysokoscArkusza, 21.0, 0.01);
    for (const DanePrzekroju& s : TabelaPP)
        EXPECT_NEAR(s.ArkuszMaxX - s.ArkuszMinX, 24.0 + 4.0 + 0.5 + 0.5, 0.01) << s.Pikietaz;
    Master->Akcja("DrukWszystkoP")->trigger();
    ASSERT_EQ(fs::path(proponowany_).parent_path(), fs::path(Folder() + "Przyklady"));
    EXPECT_EQ(fs::path(proponowany_).filename(), "NOWY PROJEKT Arkusz ALL.pdf");
    PrzekrojeCale(proponowany_, 29.7, 21.0);

    // the profile: 600 m at 1:500 and 5 cm before it on sheets 21 cm wide
    const std::string profil = Folder() + "Przyklady/profil.pdf";
    ArkuszeNiwelety();
    EXPECT_EQ(etykieta_, "Rozmiar h=29,7; b=21,0[cm]");
    port_->AnswerFile(profil);
    Master->Akcja("B_DrukWszystkoN")->trigger();
    NiweletaCala(profil, 21.0, 29.7, static_cast<size_t>(125.0 / 21.0) + 1);
}

// A print to a PDF file is proposed beside the project, wherever the project lies: the print
// dialog's file of the first print, then the save dialog of every further print (sections and
// profile, one sheet and all), also after another project is opened elsewhere; a project without
// a file proposes the working folder.
TEST_F(Wydruki, PdfFileIsProposedBesideTheProject)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    az.Dir = Folder() + "Przyklady/";
    for (const char* f : {"projekty", "inne"})
        fs::create_directories(folder_ / f);
    DrogaSiedmioMetrowa();
    Master->setWindowTitle(QString::fromStdString(Folder() + "projekty/droga.tvr"));
    DrukujDoPdf();
    ArkuszePrzekrojow();
    Master->Akcja("DrukWszystkoP")->trigger();
    EXPECT_EQ(fs::path(proponowany_).parent_path(), fs::path(Folder() + "projekty"));
    ASSERT_TRUE(fs::exists(proponowany_));
    // the folder of the save dialog of the next print (cancelled)
    auto folderZapisu = [this](const char* akcja) {
        const size_t przed = port_->Asked().size();
        port_->AnswerCancel();
        Master->Akcja(akcja)->trigger();
        for (size_t i = przed; i < port_->Asked().size(); ++i)
            if (port_->Asked()[i].kind == plat::ScriptedQuestionPort::Kind::SaveFile)
                return port_->Asked()[i].request.initialDir;
        ADD_FAILURE() << akcja << ": no save dialog";
        return std::string("?");
    };
    EXPECT_EQ(folderZapisu("DrukWszystkoP"), Folder() + "projekty/");
    EXPECT_EQ(folderZapisu("DrukArkuszP"), Folder() + "projekty/");
    ArkuszeNiwelety();
    EXPECT_EQ(folderZapisu("B_DrukWszystkoN"), Folder() + "projekty/");
    Master->setWindowTitle(QString::fromStdString(Folder() + "inne/obwodnica.tvr"));
    EXPECT_EQ(folderZapisu("B_DrukArkuszN"), Folder() + "inne/");
    Master->setWindowTitle(QStringLiteral(".."));
    EXPECT_EQ(folderZapisu("B_DrukWszystkoN"), Folder() + "Przyklady/");
    EXPECT_EQ(port_->Pending(), 0u);
}

// A new road whose sections take 30 m of terrain to either side: at 1:100 each is 65 cm wide with
// its table, more than any page of A4. Without a printer the sheet is the smallest A size that
// holds them, A1 across; the label and the pane say so, the pane names no section, and every
// section prints whole on the PDF file's pages of that size.
TEST_F(Wydruki, WideSectionsPrintWholeOnTheSmallestASheetThatHoldsThem)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    az.Dir = Folder() + "Przyklady/";
    DrogaSiedmioMetrowa(30.0);
    DrukujDoPdf();
    ArkuszePrzekrojow();
    EXPECT_EQ(etykieta_, "Brak drukarki, przyjmuję A1 poziomo: h = 59,40; b = 84,10");
    for (const DanePrzekroju& s : TabelaPP)
        EXPECT_NEAR(s.ArkuszMaxX - s.ArkuszMinX, 60.0 + 4.0 + 0.5 + 0.5, 0.01) << s.Pikietaz;
    EXPECT_NEAR(WidokPP.SzerokoscArkusza, 84.1, 1e-4);
    EXPECT_NEAR(WidokPP.WysokoscArkusza, 59.4, 1e-4);
    const QString pane = Master->PanelKomunikatow(kStronaPrzekroje)->toPlainText();
    EXPECT_TRUE(pane.contains(QString::fromUtf8("Brak drukarki: arkusz przekrojów A1 poziomo, b = 84,10; h = 59,40 "
                                                "[cm], najmniejszy arkusz A, który mieści najszerszy przekrój.")))
        << pane.toStdString();
    EXPECT_FALSE(pane.contains("wychodzi poza arkusz")) << pane.toStdString();
    Master->Akcja("DrukWszystkoP")->trigger();
    ASSERT_FALSE(proponowany_.empty());
    PrzekrojeCale(proponowany_, 84.1, 59.4);
}

// A sheet of the user's size, 42 x 29.7 cm, prints on a page of its own size (A3 across), for
// the sections and for the profile.
TEST_F(Wydruki, UserSheetPrintsOnAPageOfItsOwnSize)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    DrogaSiedmioMetrowa();
    DrukujDoPdf();
    ArkuszePrzekrojow([](TfUstawPP& u) {
        u.E_BArkusz->setText("42");
        u.E_HArkusz->setText("29,7");
        u.RB_RecznieArkusz->setChecked(true);
    });
    Master->Akcja("DrukWszystkoP")->trigger();
    ASSERT_FALSE(proponowany_.empty());
    PrzekrojeCale(proponowany_, 42.0, 29.7);

    const std::string profil = Folder() + "Przyklady/profil.pdf";
    ArkuszeNiwelety([](TUstawN& u) {
        u.E_ArkuszX_User->setText("42");
        u.E_ArkuszY_User->setText("29,7");
        u.RB_ArkuszUser->setChecked(true);
    });
    port_->AnswerFile(profil);
    Master->Akcja("B_DrukWszystkoN")->trigger();
    NiweletaCala(profil, 42.0, 29.7, static_cast<size_t>(125.0 / 42.0) + 1);
}

// A paper chosen in the printer set-up (A3 across; without a printer, the PDF file's) is the
// page both sheet dialogs show and the sheets take.
TEST_F(Wydruki, PaperOfThePrinterSetUpIsThePageTheSheetDialogsShowAndUse)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    DrogaSiedmioMetrowa();
    Master->DialogUstawienDrukarki = [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A3));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    ArkuszeNiwelety([](TUstawN& u) { u.Ustawienia->click(); });
    EXPECT_EQ(etykieta_, "Rozmiar h=29,7; b=42,0[cm]");
    EXPECT_NEAR(WidokN.ArkuszSzerokosc, 42.0, 0.01);
    EXPECT_EQ(WidokN.LiczbaArkuszyN, static_cast<int32_t>(125.0 / 42.0) + 1);
    ArkuszePrzekrojow();
    EXPECT_EQ(etykieta_, "Brak drukarki, przyjmuję A3 poziomo: h = 29,70; b = 42,00");
    EXPECT_NEAR(WidokPP.SzerokoscArkusza, 42.0, 0.01);
}

// The example of Przyklady opened as a user opens it: its sections on their A2 sheet, its
// profile on the A4 page, each page holding its sheet.
TEST_F(Wydruki, ExamplePrintsItsSheetsWhole)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    for (const auto& e : fs::directory_iterator(fs::path(DROGI_FIXTURES) / "../../data/Przyklady"))
        fs::copy_file(e.path(), folder_ / "Przyklady" / e.path().filename());
    az.Dir = Folder() + "Przyklady/";
    ASSERT_TRUE(Master->OdczytajProjekt);
    Master->OdczytajProjekt(Folder() + "Przyklady/Droga_gminna.tvr");
    ASSERT_GT(TabelaPP.size(), 10u);
    ASSERT_TRUE(WidokPP.rArkuszUser);
    DrukujDoPdf();
    ArkuszePrzekrojow();
    Master->Akcja("DrukWszystkoP")->trigger();
    ASSERT_FALSE(proponowany_.empty());
    PrzekrojeCale(proponowany_, WidokPP.BArkusz, WidokPP.HArkusz);

    const std::string profil = Folder() + "Przyklady/profil.pdf";
    ArkuszeNiwelety();
    port_->AnswerFile(profil);
    Master->Akcja("B_DrukWszystkoN")->trigger();
    NiweletaCala(profil, 21.0, 29.7, static_cast<size_t>(WidokN.LiczbaArkuszyN));

    // and on the page across, the printer's A4 turned: every page holds its drawing, and the
    // pane names no sheet
    Master->DialogUstawienDrukarki = [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    // (the print mode is on: its own button opens the sheet settings)
    Arkusze<TUstawN>(kStronaNiweleta, "B_UstawieniaDrukN", [](TUstawN& u) { u.Ustawienia->click(); });
    const std::string poprzek = Folder() + "Przyklady/profil_poprzek.pdf";
    port_->AnswerFile(poprzek);
    Master->Akcja("B_DrukWszystkoN")->trigger();
    const std::vector<pdf::Strona> strony = StronyArkuszy(poprzek, 29.7, 21.0);
    ASSERT_EQ(strony.size(), static_cast<size_t>(WidokN.LiczbaArkuszyN));
    for (size_t k = 0; k < strony.size(); ++k) {
        EXPECT_GE(strony[k].NaStronie.y1, -0.5) << "page " << k + 1;
        EXPECT_LE(strony[k].NaStronie.y2, strony[k].Wysokosc + 0.5) << "page " << k + 1;
    }
    EXPECT_EQ(Master->PanelKomunikatow(kStronaNiweleta)->toPlainText().indexOf("wychodzi poza arkusz"), -1);
}

// A road of 3 km at grades between 150 and 156 m with the new project's profile settings (P.P.
// 147 by the automatic rule, 1:500 and 1:50, vertex tables 6 cm over the grade line), printed
// with "Drukuj wszystko" on the printer's A4 page across: each page holds its vertex tables and
// its band table, read back from the PDF file between the page's left and right edge, but for
// the sheet whose climb from 150 to 156 is taller than the page, which the profile page's pane
// names with how far its drawing reaches over the page's top, to the millimetre.
TEST_F(Wydruki, HighGradeLinePrintsItsVertexTablesOnItsPages)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    az.Dir = Folder() + "Przyklady/";
    const struct {
        const char* opis;
        double pik, rze, r;
    } wierzcholki[] = {{"p", 0, 150.0, 0},        {"N1", 400, 151.0, 10000}, {"N2", 900, 155.6, 6000},
                       {"N3", 1200, 153.0, 8000}, {"N4", 1500, 156.0, 3000}, {"N5", 1650, 150.2, 3000},
                       {"N6", 2300, 152.5, 10000}, {"k", 3000, 151.0, 0}};
    for (const auto& w : wierzcholki)
        ASSERT_TRUE(DodajPunktGNiw(w.opis, w.pik, w.rze, w.r));
    PrzeliczNiwelety();
    ASSERT_TRUE(wlNiw.Poprawna);
    for (int pik = 0; pik <= 3000; pik += 100) {
        WynikRzednej w;
        RzednaNiweletyGlownej(w, pik);
        ASSERT_TRUE(DodajPunktGTer(pik, w.Rzedna - 0.5));
    }
    PrzeliczNiwelety();
    ASSERT_EQ(WidokN.PoziomPP, 147);
    DrukujDoPdf();
    Master->DialogUstawienDrukarki = [](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    ArkuszeNiwelety([](TUstawN& u) { u.Ustawienia->click(); });
    EXPECT_EQ(etykieta_, "Rozmiar h=21,0; b=29,7[cm]");
    Master->Akcja("B_DrukWszystkoN")->trigger();  // to the file the print dialog proposes
    ASSERT_FALSE(proponowany_.empty());
    const std::vector<pdf::Strona> strony = StronyArkuszy(proponowany_, 29.7, 21.0);
    ASSERT_EQ(strony.size(), static_cast<size_t>(WidokN.LiczbaArkuszyN));
    EXPECT_EQ(WidokN.PoziomPP, 147);  // the view keeps its reference level
    // the pane's lines, "Niweleta na arkuszu n wychodzi poza arkusz o m mm", by sheet
    std::map<size_t, int> poza;
    const std::regex linia("Niweleta na arkuszu (\\d+) wychodzi poza arkusz o (\\d+) mm");
    const QStringList tekst = Master->PanelKomunikatow(kStronaNiweleta)->toPlainText().split('\n');
    for (const QString& t : tekst) {
        std::smatch m;
        const std::string l = t.toStdString();
        if (std::regex_match(l, m, linia))
            poza[std::stoul(m[1].str()) - 1] = std::stoi(m[2].str());
    }
    ASSERT_FALSE(poza.empty());
    EXPECT_LT(poza.size(), 3u);
    for (size_t k = 0; k < strony.size(); ++k) {
        const pdf::Prostokat& r = strony[k].NaStronie;
        ASSERT_FALSE(r.Pusty()) << k;
        EXPECT_GE(r.y1, -0.5) << "page " << k + 1;
        const double nadGora = (r.y2 - strony[k].Wysokosc) / pdf::kPunktyNaCm * 10.0;  // mm
        if (poza.count(k))
            EXPECT_NEAR(nadGora, poza[k], 1.0) << "page " << k + 1;
        else
            EXPECT_LE(nadGora, 0.1) << "page " << k + 1;
    }
}

}  // namespace
}  // namespace tarvo2::app
