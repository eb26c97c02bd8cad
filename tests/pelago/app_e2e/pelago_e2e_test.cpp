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
#include "pelago/core/zmienne.h"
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
    EXPECT_TRUE(DXFEkranu().ZapisDXF);
    EXPECT_TRUE(WarstwyPlanu().Trasa);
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
    // the route layer answers the info line: no route, then a route that fails its checks
    EXPECT_EQ(WarstwyPlanu().Trasa(), "TRASA : Brak danych trasy.");
    ZalomyDane.assign(1, TZalomDane{});
    DaneUstawieniaTrasy.IloscZalomow = 1;
    EXPECT_EQ(WarstwyPlanu().Trasa(), "TRASA : Dane trasy błędne.");
    ZmienneProg.NowyModel();
    delete form1;
}

}  // namespace
}  // namespace pelago::app
