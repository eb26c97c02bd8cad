// Pelago started as the program starts (its windows in order, the hooks connected), driven
// through the command line, the tool buttons and the close box.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/app/warstwy_planu.h"
#include "pelago/files/mapa.h"
#include "pelago/files/ui/wczytanie_map.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

class Pelago : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("pelago_e2e_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        std::error_code ec;
        fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
        guard_.emplace(port_);
    }
    void TearDown() override
    {
        guard_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Wpisz(TForm1& f, const char* tekst)
    {
        f.E_Polecenie->setText(QString::fromUtf8(tekst));
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.E_Polecenie, &k);
    }
    std::string Gora(TForm1& f) const
    {
        return f.RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
    }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    std::optional<plat::QuestionPortGuard> guard_;
};

TEST_F(Pelago, HelpUnknownWordZoomAndCloseOfAModifiedModel)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    Formularze okna = UtworzFormularze(form1);
    form1->show();
    QApplication::processEvents();
    EXPECT_TRUE(form1->isMaximized() || form1->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Ekran().bitmapa, &form1->BitmapaRysunku());

    // "?" shows the help list in the report window
    std::vector<std::string> pomoc;
    QTimer::singleShot(0, [&] {
        pomoc = okna.Opis->Linie();
        okna.Opis->B_Powrot->click();
    });
    Wpisz(*form1, "?");
    ASSERT_GT(pomoc.size(), 100u);
    EXPECT_EQ(pomoc[1], "Lista polecen programu ver.  2.0.0");
    EXPECT_EQ(Gora(*form1), "Pomoc, lista polecen.");

    Wpisz(*form1, "xyz");
    EXPECT_EQ(Gora(*form1), "XYZ         <- nieznane polecenie.");

    // a blank repeats the last recognised line
    QTimer::singleShot(0, [&] { okna.Opis->B_Powrot->click(); });
    Wpisz(*form1, " ");
    EXPECT_EQ(Gora(*form1), "Pomoc, lista polecen.");

    // menu items of words that no group knows yet are disabled, the view commands are not
    EXPECT_FALSE(form1->Akcja("m_lxyzT")->isEnabled());
    EXPECT_TRUE(form1->Akcja("BPowieksz")->isEnabled());

    const double s = SkalaWidoku;
    form1->Akcja("BPowieksz")->trigger();
    EXPECT_NEAR(SkalaWidoku, s * 0.7, 1e-9);

    // close a modified model: the save question answered "Nie"
    model::UstawZmieniony(true);
    port_.AnswerNo();
    EXPECT_TRUE(form1->close());
    ASSERT_EQ(port_.Asked().size(), 1u);
    EXPECT_EQ(port_.Asked()[0].text, kPytanieZapisu);
    delete form1;
    EXPECT_TRUE(files::PlikIstnieje((folder_ / "Dane/NMT.Kat").string()));
    EXPECT_TRUE(files::PlikIstnieje((folder_ / "Dane/PlikiMenu.Lpk").string()));
    EXPECT_EQ(Ekran().bitmapa, nullptr);
}

TEST_F(Pelago, EveryHookOfTheMainWindowIsInstalled)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    const TOknoGlowne& o = OknoGlowne();
    EXPECT_TRUE(o.Komunikat && o.KomunikatLog && o.Przerysuj && o.PokazBitmape && o.PiszNaRysunku &&
                o.PiszInfo && o.PiszLegende && o.UstawAktywnyTeren && o.UstawDostepnosc &&
                o.AnulujOperacje && o.PokazWszystko && o.RysujWarstwice && o.RysujTrojkatyPostep &&
                o.UstawTytul && o.Tytul &&
                o.UstawPrzyciskiWarstw && o.DodajOstatniPlik);
    const TPolecenia& p = Polecenia();
    EXPECT_TRUE(p.WstawDoHistorii && p.PokazListe && p.PoPoleceniu);
    EXPECT_TRUE(Ekran().bitmapa && Ekran().podglad && Ekran().litery && Ekran().literySkalowane);
    EXPECT_TRUE(DXFEkranu().ZapisDXF && DXFEkranu().DXFLiniaGlob && DXFEkranu().DXFTekstGlob);
    for (const char* w : {"EKSP", "ZPDXF", "ZTDXF", "LMAPA", "MAPA", "UMTOL", "MTOL", "MAPTOLNC", "OP"})
        EXPECT_TRUE(Polecenia().ZnaneSlowo(w)) << w;
    const TWarstwyPlanu& L = WarstwyPlanu();
    EXPECT_TRUE(L.TEREN && L.Mapa && L.TerenNiwelety && L.RysujLegende && L.PROJ && L.TrojkatyPROJ &&
                L.Statystyki);
    // shape functions, grids and triangles are drawn; line and arc bands, centres and
    // roundabouts have no owner yet: their generators' issue installs them
    const TRysunkiGeneratorow& g = RysunkiGeneratorow();
    EXPECT_TRUE(g.FunkcjeKsztaltu && g.Siatki && g.Trojkaty);
    EXPECT_FALSE(g.Centra || g.Linie || g.Luki || g.Ronda);
    EXPECT_TRUE(FormaMapy() && FormaOpcji());
    const PortyZmiennych& z = PortyZm();
    EXPECT_TRUE(z.UstawTytul && z.UstawAktywnyTeren && z.UstawPomoceRysowania && z.AnulujOperacje &&
                z.KomunikatLog && z.DodajOpis && z.PytanieTakNie);
    // the new-model reset reaches the window
    ZmienneProg.NowyModel();
    EXPECT_EQ(form1->windowTitle(), "..");
    o.UstawTytul("/d/x.mtp");
    EXPECT_EQ(form1->windowTitle(), "/d/x.mtp");
    o.Komunikat("z biblioteki");
    EXPECT_EQ(Gora(*form1), "z biblioteki");
    delete form1;
}


TEST_F(Pelago, PlanAndTrianglesExportedToDxfByCommandWords)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    form1->show();
    QApplication::processEvents();
    const std::string model = (folder_ / "Droga.mtp").string();
    OknoGlowne().UstawTytul(model);
    // the existing ground: two break lines and a labelled point
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}}) {
        TPunktNMT p;
        p.X = x;
        p.Y = y;
        p.Z = 100.5;
        TEREN.DodajPunkt(p);
    }
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}}) {
        TLiniaNMT l;
        l.XA = TEREN.Punkty[a].X;
        l.YA = TEREN.Punkty[a].Y;
        l.XB = TEREN.Punkty[b].X;
        l.YB = TEREN.Punkty[b].Y;
        TEREN.DodajLinie(l);
    }
    EXPECT_TRUE(form1->Akcja("M_EksportPLANDoDxf")->isEnabled());
    form1->Akcja("M_EksportPLANDoDxf")->trigger();
    const fs::path plan = folder_ / "Droga_PLAN.dxf";
    EXPECT_EQ(Gora(*form1), "Eksport przekroje do : " + plan.string());
    std::string dxf;
    ASSERT_TRUE(files::PlikIstnieje(plan.string()));
    {
        std::ifstream f(plan, std::ios::binary);
        dxf.assign(std::istreambuf_iterator<char>(f), {});
    }
    EXPECT_NE(dxf.find("LINE\r\n100\r\nAcDbEntity\r\n8\r\nNMT_ISTN_linie"), std::string::npos);
    EXPECT_NE(dxf.find("TEXT\r\n100\r\nAcDbEntity\r\n8\r\nNMT_ISTN_pkt\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("\r\n1\r\n100,50\r\n"), std::string::npos);
    EXPECT_EQ(ZapisDXF, 0);

    // the design triangles through the save dialog
    Wpisz(*form1, "zpdxf");
    EXPECT_EQ(Gora(*form1), "Brak wygenerowanych trojkątów.");
    TTrojkatNMT t;
    t.X2 = 1.0;
    t.Y3 = 1.0;
    WspP.DodajTrojkat(t);
    const fs::path troj = folder_ / "t.dxf";
    port_.AnswerFile(troj.string());
    Wpisz(*form1, "zpdxf");
    EXPECT_EQ(Gora(*form1), "Zapis  troj do pliku " + troj.string());
    EXPECT_TRUE(files::PlikIstnieje(troj.string()));
    EXPECT_EQ(port_.Asked().back().kind, plat::ScriptedQuestionPort::Kind::SaveFile);
    Wpisz(*form1, "ztdxf");
    EXPECT_EQ(Gora(*form1), "Brak wygenerowanych trojkątów. ");

    // the options: a label height typed and "Powrót"
    QTimer::singleShot(0, [] {
        FormaOpcji()->ISTN.CB_roz->setCurrentText("0,5");
        FormaOpcji()->Powrot->click();
    });
    Wpisz(*form1, "op");
    EXPECT_EQ(Gora(*form1), "Opcje wyświetlania.");
    EXPECT_NEAR(wlT.WysokoscTekstu, 0.5, 1e-6);
    // the map form: a DXF laid under the model
    {
        std::ofstream f(folder_ / "mapa.dxf", std::ios::binary);
        for (const char* w : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "100", "AcDbEntity", "8",
                              "Rowy", "10", "0.05", "20", "0", "11", "10", "21", "0.05", "0", "ENDSEC",
                              "0", "EOF"})
            f << w << "\r\n";
    }
    QTimer::singleShot(0, [this] {
        TWczytanieMap* m = FormaMapy();
        m->setWindowTitle(QString::fromStdString((folder_ / "mapa.dxf").string()));
        m->E_Warstwa->setText("ro");
        m->B_Wprowadz->click();
        m->B_Powrot->click();
    });
    Wpisz(*form1, "lmapa");
    ASSERT_EQ(LiniaPodkladu.size(), 1u);
    Wpisz(*form1, "mtol");
    EXPECT_EQ(Gora(*form1),
              "Znaleziono 1 (z 1) linii mapy możliwych do dodania jako linie NC, tolerancja 0,10 .");
    delete form1;
}

}  // namespace
}  // namespace pelago::app
