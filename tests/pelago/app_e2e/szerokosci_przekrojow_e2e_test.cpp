// The widths typed into the cross-section list form come back with the model: sections made
// there at -300 / 300 m, the model saved ("Zapisz"), a new one ("Nowy"), the file opened again
// ("Odczyt"): OBLPPL gives the very sections it gave before, 600 m wide, their levels those of
// the surveyed plane.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/road/ui/przekroje_form.h"
#include "pelago/surfaces/gen_nmt.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

// The surveyed ground: a plane rising 1 % along the route and 0.5 % across it, a survey of points
// 50 m apart over 1000 x 800 m at survey coordinates, its grid turned 0.6 rad from east.
constexpr double kE0 = 7512345.0, kN0 = 5801234.0, kKat = 0.6;
double Plaszczyzna(double wzdluz, double wpoprzek) { return 200.0 + 0.01 * wzdluz + 0.005 * wpoprzek; }
void Punkt(double wzdluz, double wpoprzek, double& x, double& y) {
  x = kE0 + std::cos(kKat) * wzdluz - std::sin(kKat) * wpoprzek;
  y = kN0 + std::sin(kKat) * wzdluz + std::cos(kKat) * wpoprzek;
}

TEST(SzerokosciPrzekrojow, TheFormsWidthsComeBackWithTheModel) {
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("pelago_szer_pp_" + std::to_string(rd()));
  fs::create_directories(folder / "Dane");
  std::error_code ec;
  fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs", ec);
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard guard(port);
  auto* form1 = new TForm1(folder.string() + "/");
  UtworzFormularze(form1);
  form1->resize(1000, 700);
  form1->show();
  QApplication::processEvents();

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
  const std::string plik = (folder / "model.mtp").string();
  std::string k;
  ASSERT_TRUE(pliki::ZapiszProjektNMT(plik, k)) << k;

  auto wpisz = [&](const char* t) {
    form1->E_Polecenie->setText(QString::fromUtf8(t));
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form1->E_Polecenie, &e);
    return form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
  };
  auto otworz = [&] {
    port.AnswerFile(plik);
    form1->Akcja("M_Open")->trigger();
  };
  // OBLPPL shows its report modally: closed as the user closes it
  auto oblicz = [&] {
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    const std::string m = wpisz("OBLPPL");
    std::vector<TLiniaPP> linie;
    for (const PrzekrojPoprzeczny& p : Przekroje) linie.push_back(p.Teren);
    return std::pair{m, linie};
  };

  ZmienneProg.NowyModel();
  model::UstawZmieniony(false);
  otworz();
  ASSERT_EQ(DaneUstawieniaTrasy.IloscZalomow, 2) << form1->RE_Polecenia->toPlainText().toStdString();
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
  wpisz("LPP");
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
    for (int32_t k = 0; k < l.Ilosc; ++k) {
      const TPunktPP& q = l.P[static_cast<size_t>(k)];
      EXPECT_NEAR(q.Rze, Plaszczyzna(wzdluz, strona * q.Odl), 0.002) << i << " " << q.Odl;
    }
  }

  // "Zapisz", "Nowy", "Odczyt", OBLPPL: the same sections
  form1->Akcja("M_Save")->trigger();
  form1->Akcja("M_New")->trigger();
  EXPECT_EQ(Przekroje.Ilosc, 0);
  EXPECT_EQ(wlPP.SzerL, -10.0f);
  otworz();
  ASSERT_EQ(Przekroje.Ilosc, 3) << form1->RE_Polecenia->toPlainText().toStdString();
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
  wpisz("LPP");

  delete form1;
  ZmienneProg.NowyModel();
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace pelago::app
