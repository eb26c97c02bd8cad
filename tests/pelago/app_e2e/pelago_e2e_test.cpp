// Pelago started as the program starts (its windows in order, the hooks connected), driven
// through the command line, the tool buttons and the close box.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/porty_plikow.h"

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
    EXPECT_TRUE(DXFEkranu().ZapisDXF);
    const PortyZmiennych& z = PortyZm();
    EXPECT_TRUE(z.UstawTytul && z.UstawAktywnyTeren && z.UstawPomoceRysowania && z.AnulujOperacje &&
                z.KomunikatLog && z.DodajOpis && z.PytanieTakNie);
    // the model file: save and load installed, the load words known; the computations the
    // model file asks for have no owner yet (the generators, profiles, cross-sections and
    // half-sections install them), and a hook added later fails here until it is listed
    EXPECT_TRUE(form1->ZapiszProjektNMT && form1->WczytajProjektNMT && form1->EksportPolowekTVR);
    for (const char* w : {"LOAD", "LMTP", "LOADNMT", "LNMT", "SAVETVR", "LOADTRASA", "LTRASA"})
        EXPECT_TRUE(p.ZnaneSlowo(w)) << w;
    const pliki::PortyPlikow& pp = pliki::Porty();
    EXPECT_FALSE(pp.PrzeliczGenLinia || pp.PrzeliczGenLuk || pp.ObliczRondo || pp.ObliczRondoW ||
                 pp.ObliczRonda || pp.ObliczElementyXYRO || pp.ObliczPrzekroje || pp.PrzygotujNiwelete ||
                 pp.InterpolujPolowke || pp.WybierzZListy);
    static_assert(sizeof(pliki::PortyPlikow) == 10 * sizeof(std::function<void()>));
    // the new-model reset reaches the window
    ZmienneProg.NowyModel();
    EXPECT_EQ(form1->windowTitle(), "..");
    o.UstawTytul("/d/x.mtp");
    EXPECT_EQ(form1->windowTitle(), "/d/x.mtp");
    o.Komunikat("z biblioteki");
    EXPECT_EQ(Gora(*form1), "z biblioteki");
    delete form1;
}

TEST_F(Pelago, SaveAsThenOpenGivesTheSameModel)
{
    auto* form1 = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1);
    pliki::ZegarZapisu() = [] { return 46000.5; };
    TEREN.DodajPunkt({5600001.0, 6010002.0, 100.5, 0, -1, "p1"});
    TEREN.DodajPunkt({5600021.0, 6010002.0, 101.5, 0, -1, "p2"});
    TEREN.DodajPunkt({5600001.0, 6010032.0, 102.5, 0, -1, "p3"});
    const std::string plik = (folder_ / "model.mtp").string();
    port_.AnswerFile(plik);
    form1->Akcja("M_SaveAs")->trigger();
    EXPECT_EQ(Gora(*form1), "Zapisano dane do pliku : " + plik);
    EXPECT_EQ(form1->windowTitle().toStdString(), plik);
    ZmienneProg.NowyModel();
    EXPECT_EQ(TEREN.IloscPunktow, 0);
    port_.AnswerFile(plik);
    Wpisz(*form1, "load");
    EXPECT_EQ(TEREN.IloscPunktow, 3);
    EXPECT_DOUBLE_EQ(TEREN.Punkty[2].Y + DaneUstawieniaTrasy.PrzesY1, 6010032.0);
    EXPECT_EQ(TEREN.Punkty[1].Opis, "p2");
    EXPECT_EQ(form1->windowTitle().toStdString(), plik);
    EXPECT_FALSE(model::Zmieniony());
    // the route goes to Tarvo2 only with a route and its profile
    Wpisz(*form1, "savetvr");
    EXPECT_EQ(Gora(*form1),
              "Żeby zapisać plik do formatu *.tvr niezbędna jest zdefiniowana trasa i niweleta(2 punkty)");
    // and a route comes back from a project file
    const std::string tvr = (folder_ / "trasa.tvr").string();
    files::ZapiszLinie(tvr, {"______________________________TRASA_2020", "2", "A", "5600000;6010000", "0;0;0",
                             "-1000;-1000;-1", "0;0;-1000", "0;0;-1000", "N", "N", "N", "B", "5600100;6010000",
                             "0;0;0", "-1000;-1000;-1", "0;0;-1000", "0;0;-1000", "N", "N", "N", "",
                             "__________KrawLT", "0", "", "__________KrawPT", "0", "", "__________SpadT", "0"});
    port_.AnswerFile(tvr);
    Wpisz(*form1, "loadtrasa");
    EXPECT_EQ(Gora(*form1), "Wczytano dane trasy z pliku : " + tvr);
    EXPECT_EQ(DaneUstawieniaTrasy.IloscZalomow, 2);
    delete form1;
    ZmienneProg.NowyModel();
}

}  // namespace
}  // namespace pelago::app
