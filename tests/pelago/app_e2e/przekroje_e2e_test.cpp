// Pelago's cross-sections reached through the command line as a user reaches them: the
// computation, the sheet view with its layout dialog and the DXF of the sheets; the section list
// form's widths through a save and an open.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/road/arkusze_pp.h"
#include "pelago/road/przekroje.h"
#include "pelago/road/ui/przekroje_form.h"
#include "pelago/road/ui/ustawienie_przekroje.h"
#include "pelago/surfaces/gen_nmt.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

void Trojkat(TZbiorNMT& z, TPunktXYZ a, TPunktXYZ b, TPunktXYZ c) {
  TTrojkatNMT t;
  t.Punkt1 = z.DodajPunkt(TPunktNMT{a.X, a.Y, a.Z, 0, -1, {}});
  t.Punkt2 = z.DodajPunkt(TPunktNMT{b.X, b.Y, b.Z, 0, -1, {}});
  t.Punkt3 = z.DodajPunkt(TPunktNMT{c.X, c.Y, c.Z, 0, -1, {}});
  z.RogiZPunktow(t);
  z.DodajTrojkat(t);
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) {
    TLiniaNMT l;
    z.UstawKonce(l, {p.X, p.Y, p.Z, q.X, q.Y, q.Z});
    z.DodajLinie(l);
  }
}

// The main window over a program folder of its own (the stroke font in Dane, Pokaz for the sheet
// DXF of a model without a file), questions answered by the script; words typed into its
// command line.
class PrzekrojeSlowami : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("pelago_pp_" + std::to_string(rd()));
    fs::create_directories(folder_ / "Dane");
    fs::create_directories(folder_ / "Pokaz");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
    guard_.emplace(port_);
    form1_ = new TForm1(folder_.string() + "/");
    UtworzFormularze(form1_);
    form1_->resize(1000, 700);
    form1_->show();
    QApplication::processEvents();
    ZmienneProg.NowyModel();
  }
  void TearDown() override {
    delete form1_;
    guard_.reset();
    ZmienneProg.NowyModel();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The word typed and Enter; the newest line of the messages.
  std::string Wpisz(const char* t) {
    form1_->E_Polecenie->setText(QString::fromUtf8(t));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form1_->E_Polecenie, &k);
    return form1_->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
  }
  fs::path folder_;
  plat::ScriptedQuestionPort port_;
  std::optional<plat::QuestionPortGuard> guard_;
  TForm1* form1_ = nullptr;
};

TEST_F(PrzekrojeSlowami, ComputedSectionsGoOnSheetsAndIntoDxf) {
  TZalomDane a, b;
  b.X = 200;
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  OblTrasa.ObliczTrase();
  Trojkat(TEREN, {-50, -60, 100}, {250, -60, 100}, {250, 60, 103});
  Trojkat(TEREN, {-50, -60, 100}, {250, 60, 103}, {-50, 60, 103});
  for (const char* s : {"20", "60", "100"}) {
    TWynikWpisu w;
    DodajPrzekroj(s, w);
  }
  EXPECT_EQ(Wpisz("OBLPPT"), "Obliczono przekroje : TEREN  3 przekroje.");
  EXPECT_EQ(Przekroje[1].Teren.Jest, 1);
  // RYSPP: the layout dialog opens modally; "Zatwierdź" places the sections.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TUstawieniePrzekroje*>(QApplication::activeModalWidget())) d->Powrot->click();
  });
  Wpisz("RYSPP");
  EXPECT_TRUE(form1_->TrybArkuszy);
  EXPECT_GE(ArkuszOstatni, 0);
  EXPECT_EQ(form1_->CB_ArkuszeP->count(), ArkuszOstatni + 1);
  const std::string m = Wpisz("EKSP_PP");
  ASSERT_EQ(m.rfind("Eksport przekroje do : ", 0), 0u) << m;
  const std::string plik = m.substr(std::string("Eksport przekroje do : ").size());
  EXPECT_TRUE(fs::exists(plik)) << plik;
  EXPECT_GT(fs::file_size(plik), 1000u);
  std::error_code ec;
  fs::remove(plik, ec);
}

// The surveyed ground: a plane rising 1 % along the route and 0.5 % across it, a survey of points
// 50 m apart over 1000 x 800 m at survey coordinates, its grid turned 0.6 rad from east.
constexpr double kE0 = 7512345.0, kN0 = 5801234.0, kKat = 0.6;
double Plaszczyzna(double wzdluz, double wpoprzek) { return 200.0 + 0.01 * wzdluz + 0.005 * wpoprzek; }
void Punkt(double wzdluz, double wpoprzek, double& x, double& y) {
  x = kE0 + std::cos(kKat) * wzdluz - std::sin(kKat) * wpoprzek;
  y = kN0 + std::sin(kKat) * wzdluz + std::cos(kKat) * wpoprzek;
}

// The widths typed into the section list form come back with the model: sections made there at
// -300 / 300 m, the model saved ("Zapisz"), a new one ("Nowy"), the file opened again ("Odczyt"):
// OBLPPL gives the very sections it gave before, 600 m wide, their levels those of the surveyed
// plane.
TEST_F(PrzekrojeSlowami, TheListFormsWidthsComeBackWithTheModel) {
  // the survey, its TIN and an 800 m route along it, saved as a file to start from
  ZmienneProg.NowyModel();
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 16; ++j) {
      TPunktNMT p;
      Punkt(50.0 * i, 50.0 * j - 400.0, p.X, p.Y);
      p.Z = Plaszczyzna(50.0 * i, 50.0 * j - 400.0);
      TEREN.DodajPunkt(p);
    }
  GenNMT.GenerujAKTYWNY('T', TUstawieniaFormyNMT{});
  ASSERT_GT(TEREN.IloscTrojkatow, 500);
  TZalomDane a, b;
  Punkt(100.0, 0.0, a.X, a.Y);
  Punkt(900.0, 0.0, b.X, b.Y);
  a.Opis = "W1";
  b.Opis = "W2";
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  OblTrasa.ObliczTrase();
  const std::string plik = (folder_ / "model.mtp").string();
  std::string k;
  ASSERT_TRUE(pliki::ZapiszProjektNMT(plik, k)) << k;

  auto otworz = [&] {
    port_.AnswerFile(plik);
    form1_->Akcja("M_Open")->trigger();
  };
  // OBLPPL shows its report modally: closed as the user closes it
  auto oblicz = [&] {
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    const std::string m = Wpisz("OBLPPL");
    std::vector<TLiniaPP> linie;
    for (const PrzekrojPoprzeczny& p : Przekroje) linie.push_back(p.Teren);
    return std::pair{m, linie};
  };

  ZmienneProg.NowyModel();
  model::UstawZmieniony(false);
  otworz();
  ASSERT_EQ(DaneUstawieniaTrasy.IloscZalomow, 2) << form1_->RE_Polecenia->toPlainText().toStdString();
  // the widths typed into the form's boxes, the sections added at typed stations
  QTimer::singleShot(0, [] {
    TfPrzekroje* f = Przekrojowe().fPrzekroje;
    for (auto [pole, tekst] : {std::pair{f->CB_szerL, "-300"}, std::pair{f->CB_szerP, "300"}}) {
      pole->lineEdit()->selectAll();
      pole->lineEdit()->insert(tekst);
    }
    for (const char* s : {"100", "400", "700"}) {
      f->E_Pik->setText(s);
      f->B_DodajPrzekroj->click();
    }
    f->PowrotPrzekroj->click();
  });
  Wpisz("LPP");
  ASSERT_EQ(Przekroje.Ilosc, 3);
  EXPECT_EQ(wlPP.SzerL, -300.0f);
  EXPECT_EQ(wlPP.SzerP, 300.0f);
  for (const PrzekrojPoprzeczny& p : Przekroje) EXPECT_LT(p.SzerL, -99999.0f);  // the form's widths
  const auto [przed, liniePrzed] = oblicz();
  EXPECT_EQ(przed.rfind("Obliczono przekroje :", 0), 0u) << przed;

  // each section 600 m wide across the route, its levels on the plane (independently: the
  // station and the offset on the plane's two slopes, the side of the slope found from the data)
  for (size_t i = 0; i < liniePrzed.size(); ++i) {
    const TLiniaPP& l = liniePrzed[i];
    ASSERT_GT(l.Ilosc, 5) << i;
    EXPECT_FLOAT_EQ(l.P[0].Odl, -300.0f) << i;
    EXPECT_GT(l.P[static_cast<size_t>(l.Ilosc) - 1].Odl, 250.0f) << i;
    EXPECT_LE(l.P[static_cast<size_t>(l.Ilosc) - 1].Odl, 300.0f) << i;
    const double wzdluz = 100.0 + Przekroje[static_cast<int32_t>(i)].Pik;
    const double strona = l.P[0].Rze < Plaszczyzna(wzdluz, 0.0) ? 1.0 : -1.0;
    for (int32_t n = 0; n < l.Ilosc; ++n) {
      const TPunktPP& q = l.P[static_cast<size_t>(n)];
      EXPECT_NEAR(q.Rze, Plaszczyzna(wzdluz, strona * q.Odl), 0.002) << i << " " << q.Odl;
    }
  }

  // "Zapisz", "Nowy", "Odczyt", OBLPPL: the same sections
  form1_->Akcja("M_Save")->trigger();
  form1_->Akcja("M_New")->trigger();
  EXPECT_EQ(Przekroje.Ilosc, 0);
  EXPECT_EQ(wlPP.SzerL, -10.0f);
  otworz();
  ASSERT_EQ(Przekroje.Ilosc, 3) << form1_->RE_Polecenia->toPlainText().toStdString();
  EXPECT_EQ(wlPP.SzerL, -300.0f);
  EXPECT_EQ(wlPP.SzerP, 300.0f);
  const auto [po, liniePo] = oblicz();
  EXPECT_EQ(po, przed);
  EXPECT_TRUE(liniePo == liniePrzed);
  // the form shows the widths it had
  QTimer::singleShot(0, [] {
    TfPrzekroje* f = Przekrojowe().fPrzekroje;
    EXPECT_EQ(f->CB_szerL->currentText().toStdString(), "-300");
    EXPECT_EQ(f->CB_szerP->currentText().toStdString(), "300");
    f->PowrotPrzekroj->click();
  });
  Wpisz("LPP");
}

}  // namespace
}  // namespace pelago::app
