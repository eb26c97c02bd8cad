// "Otwórz" in the window whatever the program held before (nothing, a model after "Nowy", a
// larger or a much larger model, a smaller one, the same file, a model with the design surface
// active): the working set is the opened active surface record for record, and what works on it
// next (a pick, a triangle deleted with the mouse, the switch of the active surface, the
// generation, the save) gives the same as after an open in a fresh program. "Nowy" leaves the
// empty model of a fresh program.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include "common/platform/dialogs.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/surfaces/gen_nmt.h"
#include "tests/pelago/files/przyklad.h"
#include "tests/pelago/surfaces/zestawy_pomiarowe.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

std::string Bajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The surfaces of a model as a fresh read of its file gives them.
struct Powierzchnie {
  TZbiorNMT teren, wspP, wspW;
  int32_t aktywny = 1;
};

bool Rowne(const TZbiorNMT& a, const TZbiorNMT& b) {
  return a.IloscPunktow == b.IloscPunktow && a.IloscLinii == b.IloscLinii && a.IloscTrojkatow == b.IloscTrojkatow &&
         a.Punkty == b.Punkty && a.Linie == b.Linie && a.Trojkaty == b.Trojkaty;
}

class OtwarcieModelu : public ::testing::Test {
 protected:
  // Three survey-string models of 480, 360 and 40 points generated and saved, and the
  // example model (a survey, its TIN, a route and the design surface, which is made active).
  static void SetUpTestSuite() {
    pliki::ZegarZapisu() = [] { return 46000.5; };
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_otwarcie_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    const struct {
      const char* nazwa;
      int32_t ciagi, naCiagu;
    } ciagi[] = {{"duzy", 12, 40}, {"sredni", 12, 30}, {"maly", 4, 10}};
    std::string k;
    for (const auto& c : ciagi) {
      PrzywrocDomyslnePortyZm();
      ZmienneProg.NowyModel();
      for (TPunktNMT& p : testy::Ciagi(c.ciagi, c.naCiagu, 0.02, 7)) TEREN.DodajPunkt(std::move(p));
      GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
      if (TEREN.IloscTrojkatow == 0 || !pliki::ZapiszProjektNMT(Plik(c.nazwa), k)) bledy_ += k + " ";
    }
    ZmienneProg.NowyModel();
    auto* f = new TForm1((folder_ / "").string());
    UtworzFormularze(f);
    bledy_ += testy::BudujPrzyklad(folder_);
    wlpro.AktywnyTeren = 2;
    if (WspP.IloscTrojkatow == 0 || !pliki::ZapiszProjektNMT(Plik("przyklad"), k)) bledy_ += k;
    ZmienneProg.NowyModel();
    delete f;
    // what each file holds, read into a fresh model without a window
    PrzywrocDomyslnePortyZm();
    for (const char* n : {"duzy", "sredni", "maly", "przyklad"}) {
      ZmienneProg.NowyModel();
      if (!pliki::WczytajProjektNMT(Plik(n), k)) bledy_ += k;
      wzory_[n] = {TEREN, WspP, WspW, wlpro.AktywnyTeren};
    }
    ZmienneProg.NowyModel();
  }
  static void TearDownTestSuite() {
    pliki::ZegarZapisu() = [] { return txt::Now(); };
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  static std::string Plik(const std::string& n) { return (folder_ / (n + ".mtp")).string(); }
  inline static fs::path folder_;
  inline static std::string bledy_;
  inline static std::map<std::string, Powierzchnie> wzory_;

  void SetUp() override {
    ASSERT_EQ(bledy_, "");
    ZmienneProg.NowyModel();
    guard_.emplace(port_);
    NowyProgram();
  }
  void TearDown() override {
    ZmienneProg.NowyModel();
    delete f_;
    guard_.reset();
  }
  // The window of a program just started (made once: the model as at the start).
  void NowyProgram() {
    for (TZbiorNMT* z : {&TEREN, &WspP, &WspW, &NMT}) *z = TZbiorNMT{};
    ZmienneProg.NowyModel();
    if (f_) return;
    f_ = new TForm1((folder_ / "").string());
    UtworzFormularze(f_);
    f_->show();
    QApplication::processEvents();
    f_->RysT->setFixedSize(400, 300);
    QApplication::processEvents();
  }
  // "Otwórz" of a copy of the file (the save in place then never changes the file itself).
  void Otworz(const std::string& n, const std::string& kopia) {
    fs::copy_file(Plik(n), folder_ / kopia, fs::copy_options::overwrite_existing);
    model::UstawZmieniony(false);
    port_.AnswerFile((folder_ / kopia).string());
    f_->Akcja("M_Open")->trigger();
  }
  void Wpisz(const char* tekst) {
    f_->E_Polecenie->setText(QString::fromUtf8(tekst));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f_->E_Polecenie, &k);
  }
  void Klik(double x, double y) {
    const QPointF p(EkranX(x), EkranY(y));
    for (auto [t, b] : {std::pair{QEvent::MouseMove, Qt::NoButton}, std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
      QMouseEvent e(t, p, f_->RysT->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b,
                    Qt::NoModifier);
      QApplication::sendEvent(f_->RysT, &e);
    }
  }
  // The designer's choice in the list of the active surface.
  void Wybierz(int i) {
    f_->CB_Aktualny->setCurrentIndex(i);
    emit f_->CB_Aktualny->activated(i);
  }
  std::string Log() const { return f_->RE_Polecenia->toPlainText().toStdString(); }

  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
  TForm1* f_ = nullptr;
};

// What the designer gets from the opened file through the working set, to compare between the
// ways the open was reached.
struct Wynik {
  int32_t wskazanyPunkt = -1;
  std::string zapisPoOtwarciu, zapisPoEdycji;
  int32_t trojkatyPoUsunieciu = 0, linie = 0, trojkaty = 0;
};

TEST_F(OtwarcieModelu, TheWorkingSetIsTheOpenedSurfaceWhateverTheProgramHeldBefore) {
  const struct {
    const char* opis;
    const char* poprzedni;  // the model open before, "" none
    bool nowy;              // "Nowy" after it
    const char* plik;
  } przypadki[] = {
      {"fresh program", "", false, "sredni"},
      {"the design surface active, fresh", "", false, "przyklad"},
      {"after Nowy", "duzy", true, "sredni"},
      {"over a larger model (its room fits)", "duzy", false, "sredni"},
      {"over a much larger model", "duzy", false, "maly"},
      {"over a smaller model", "maly", false, "duzy"},
      {"over the same file", "sredni", false, "sredni"},
      {"over the design surface active", "przyklad", false, "sredni"},
      {"the design surface active, over the ground", "duzy", false, "przyklad"},
  };
  std::map<std::string, std::string> zapisy;  // what the save wrote after the first open of each file
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NowyProgram();
    if (*p.poprzedni) {
      Otworz(p.poprzedni, "poprzedni.mtp");
      ASSERT_GT(TEREN.IloscPunktow, 0) << Log();
    }
    if (p.nowy) {
      f_->Akcja("M_New")->trigger();
      EXPECT_EQ(TEREN.IloscPunktow + NMT.IloscPunktow + NMT.IloscLinii + NMT.IloscTrojkatow, 0);
    }
    // the plan is drawn once, with the new model's view (not first with the old one)
    const int64_t rysunki = f_->RysunkiPlanu();
    Otworz(p.plik, "otwarty.mtp");
    EXPECT_EQ(f_->RysunkiPlanu() - rysunki, 1);
    const Powierzchnie& w = wzory_.at(p.plik);
    ASSERT_TRUE(Rowne(TEREN, w.teren)) << Log();
    EXPECT_TRUE(Rowne(WspP, w.wspP));
    EXPECT_TRUE(Rowne(WspW, w.wspW));
    EXPECT_EQ(wlpro.AktywnyTeren, w.aktywny);
    const TZbiorNMT& aktywny = w.aktywny == 2 ? (wlpro.genWSP ? WspW : WspP) : TEREN;
    EXPECT_TRUE(NMT.Spojny());
    EXPECT_TRUE(Rowne(NMT, aktywny)) << NMT.IloscTrojkatow << " " << aktywny.IloscTrojkatow;
    EXPECT_EQ(f_->CB_Aktualny->currentIndex(), w.aktywny - 1);
    // the file written again (the window's view goes with it) as after an open in a fresh
    // program
    f_->Akcja("M_Save")->trigger();
    const std::string zapis = Bajty(folder_ / "otwarty.mtp");
    EXPECT_GT(zapis.size(), Bajty(Plik(p.plik)).size() / 2);
    if (!zapisy.count(p.plik)) zapisy[p.plik] = zapis;
    EXPECT_TRUE(zapis == zapisy[p.plik]);
    // the switch of the active surface there and back
    Wybierz(2 - w.aktywny);
    EXPECT_TRUE(Rowne(NMT, w.aktywny == 2 ? TEREN : (wlpro.genWSP ? WspW : WspP)));
    Wybierz(w.aktywny - 1);
    EXPECT_TRUE(Rowne(NMT, aktywny));
    // a refused file leaves the open model and its working set as they are
    const TZbiorNMT teren = TEREN, nmt = NMT;
    std::ofstream(folder_ / "zly.mtp") << "to nie jest model\n";
    port_.AnswerFile((folder_ / "zly.mtp").string());
    const int64_t przedOdmowa = f_->RysunkiPlanu();
    f_->Akcja("M_Open")->trigger();
    EXPECT_EQ(f_->RysunkiPlanu() - przedOdmowa, 1);
    EXPECT_TRUE(Rowne(TEREN, teren));
    EXPECT_TRUE(Rowne(NMT, nmt));
  }
}

TEST_F(OtwarcieModelu, APickAnEditGenerationAndTheSaveGiveWhatAFreshProgramGives) {
  // each way to the opened model: the pick of a point, a triangle deleted with the mouse, the
  // file saved, "GENT", the file saved again
  auto przebieg = [&](const char* poprzedni, bool nowy) {
    NowyProgram();
    if (*poprzedni) Otworz(poprzedni, "poprzedni.mtp");
    if (nowy) f_->Akcja("M_New")->trigger();
    Otworz("sredni", "otwarty.mtp");
    Wynik r;
    EXPECT_TRUE(Rowne(NMT, TEREN));
    // the nearest point of the working set at the screen place of a point inside the model
    const TPunktNMT q = TEREN.Punkty[static_cast<size_t>(TEREN.IloscPunktow / 2 + 7)];
    TPunktWskazany w;
    EkranEdit.NajblizszyPunktNMT(EkranX(q.X), EkranY(q.Y), w);
    r.wskazanyPunkt = w.Znaleziony ? w.Indeks : -1;
    // a triangle deleted with the mouse: the tool, a click at its centre, "Tak"
    const TTrojkatNMT t = TEREN.Trojkaty[static_cast<size_t>(TEREN.IloscTrojkatow / 3)];
    f_->Akcja("TB_UsunTroj")->trigger();
    port_.AnswerYes();
    Klik(TEREN.Rogi(t).XS(), TEREN.Rogi(t).YS());
    r.trojkatyPoUsunieciu = TEREN.IloscTrojkatow;
    EXPECT_TRUE(Rowne(NMT, TEREN));
    f_->Akcja("M_Save")->trigger();
    r.zapisPoOtwarciu = Bajty(folder_ / "otwarty.mtp");
    f_->AnulujOperacje();
    Wpisz("GENT");
    r.linie = TEREN.IloscLinii;
    r.trojkaty = TEREN.IloscTrojkatow;
    EXPECT_TRUE(Rowne(NMT, TEREN));
    f_->Akcja("M_Save")->trigger();
    r.zapisPoEdycji = Bajty(folder_ / "otwarty.mtp");
    return r;
  };
  const Wynik wzor = przebieg("", false);
  ASSERT_GE(wzor.wskazanyPunkt, 0) << Log();
  EXPECT_EQ(wzor.trojkatyPoUsunieciu, wzory_.at("sredni").teren.IloscTrojkatow - 1) << Log();
  EXPECT_GT(wzor.trojkaty, wzor.trojkatyPoUsunieciu);
  EXPECT_TRUE(wzor.zapisPoOtwarciu != wzor.zapisPoEdycji);
  for (auto [poprzedni, nowy] : {std::pair{"duzy", false}, std::pair{"maly", false}, std::pair{"przyklad", true}}) {
    SCOPED_TRACE(std::string(poprzedni) + (nowy ? " + Nowy" : ""));
    const Wynik r = przebieg(poprzedni, nowy);
    EXPECT_EQ(r.wskazanyPunkt, wzor.wskazanyPunkt);
    EXPECT_EQ(r.trojkatyPoUsunieciu, wzor.trojkatyPoUsunieciu);
    EXPECT_EQ(r.linie, wzor.linie);
    EXPECT_EQ(r.trojkaty, wzor.trojkaty);
    EXPECT_TRUE(r.zapisPoOtwarciu == wzor.zapisPoOtwarciu);
    EXPECT_TRUE(r.zapisPoEdycji == wzor.zapisPoEdycji);
  }
}

bool Wspolne(const TZbiorNMT& a, const TZbiorNMT& b) {
  return a.Punkty.WspolnaZ(b.Punkty) && a.Linie.WspolnaZ(b.Linie) && a.Trojkaty.WspolnaZ(b.Trojkaty);
}

// After an open the working set holds the active surface's lists without a copy of its own, and
// what a designer does next without changing the model (zoom all, picks, the save, both DXF
// exports, the model's report) keeps it so; the first edit gives the working set its own lists
// and leaves the surface as the edit's copy back makes it.
TEST_F(OtwarcieModelu, TheWorkingSetSharesTheOpenedSurfaceUntilTheFirstEdit) {
  for (const char* plik : {"sredni", "przyklad"}) {
    SCOPED_TRACE(plik);
    NowyProgram();
    Otworz(plik, "otwarty.mtp");
    const TZbiorNMT& aktywny = wlpro.AktywnyTeren == 2 ? (wlpro.genWSP ? WspW : WspP) : TEREN;
    ASSERT_GT(aktywny.IloscTrojkatow, 0) << Log();
    EXPECT_TRUE(Wspolne(NMT, aktywny));
    f_->Akcja("BWszystko")->trigger();
    const TPunktNMT q = std::as_const(aktywny).Punkty[static_cast<size_t>(aktywny.IloscPunktow / 2)];
    TPunktWskazany w;
    EkranEdit.NajblizszyPunktNMT(EkranX(q.X), EkranY(q.Y), w);
    EXPECT_TRUE(w.Znaleziony);
    f_->Akcja("TB_PokazRzed")->trigger();
    Klik(q.X, q.Y);
    f_->AnulujOperacje();
    f_->Akcja("M_Save")->trigger();
    f_->Akcja("M_EksportPLANDoDxf")->trigger();
    EXPECT_TRUE(fs::exists(folder_ / "otwarty_PLAN.dxf")) << Log();
    fs::remove(folder_ / "testdxf.dxf");
    Wpisz("ZTDXF");
    EXPECT_TRUE(fs::exists(folder_ / "testdxf.dxf")) << Log();
    // the model's report, closed as soon as it shows
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    Wpisz("INFOT");
    EXPECT_TRUE(Wspolne(NMT, aktywny)) << Log();
    EXPECT_TRUE(Rowne(NMT, aktywny));
    // the first edit: a triangle deleted with the mouse
    const TZbiorNMT przed = aktywny;
    const TTrojkatNMT t = std::as_const(aktywny).Trojkaty[static_cast<size_t>(aktywny.IloscTrojkatow / 3)];
    f_->Akcja("TB_UsunTroj")->trigger();
    port_.AnswerYes();
    Klik(aktywny.Rogi(t).XS(), aktywny.Rogi(t).YS());
    f_->AnulujOperacje();
    EXPECT_EQ(aktywny.IloscTrojkatow, przed.IloscTrojkatow - 1) << Log();
    EXPECT_FALSE(NMT.Trojkaty.WspolnaZ(aktywny.Trojkaty));
    EXPECT_TRUE(Rowne(NMT, aktywny));
  }
}

TEST_F(OtwarcieModelu, NowyLeavesTheEmptyModelOfAFreshProgram) {
  const auto stan = [] {
    std::ostringstream s;
    s << TEREN.IloscPunktow << ' ' << TEREN.Punkty.capacity() << ' ' << NMT.IloscPunktow << ' '
      << NMT.Punkty.capacity() << ' ' << NMT.Linie.capacity() << ' ' << NMT.Trojkaty.capacity() << ' '
      << WspP.IloscTrojkatow << ' ' << WspW.IloscTrojkatow << ' ' << wlpro.AktywnyTeren << ' ' << wlpro.genWSP;
    return s.str();
  };
  f_->Akcja("M_New")->trigger();
  const std::string swiezy = stan();
  const std::string tytul = f_->windowTitle().toStdString();
  for (const char* n : {"duzy", "przyklad"}) {
    SCOPED_TRACE(n);
    Otworz(n, "otwarty.mtp");
    ASSERT_GT(TEREN.IloscPunktow, 0);
    f_->Akcja("M_New")->trigger();
    EXPECT_EQ(stan(), swiezy);
    EXPECT_EQ(f_->windowTitle().toStdString(), tytul);
    EXPECT_EQ(f_->CB_Aktualny->currentIndex(), 0);
  }
}

}  // namespace
}  // namespace pelago::app
