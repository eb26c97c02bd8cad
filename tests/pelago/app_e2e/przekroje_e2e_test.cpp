// Pelago's cross-sections reached through the command line as a user reaches them: the
// computation, the sheet view with its layout dialog and the DXF of the sheets.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "common/platform/dialogs.h"
#include "pelago/app/formularze.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/arkusze_pp.h"
#include "pelago/road/przekroje.h"
#include "pelago/road/ui/ustawienie_przekroje.h"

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

TEST(PrzekrojeSlowami, ComputedSectionsGoOnSheetsAndIntoDxf) {
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("pelago_pp_" + std::to_string(rd()));
  fs::create_directories(folder / "Dane");
  fs::create_directories(folder / "Pokaz");  // where the sheet DXF of a model without a file goes
  std::error_code ec;
  fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs", ec);
  plat::ScriptedQuestionPort port;
  plat::QuestionPortGuard guard(port);
  auto* form1 = new TForm1(folder.string() + "/");
  UtworzFormularze(form1);
  form1->resize(1000, 700);
  form1->show();
  QApplication::processEvents();
  ZmienneProg.NowyModel();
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
  auto wpisz = [&](const char* t) {
    form1->E_Polecenie->setText(QString::fromUtf8(t));
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form1->E_Polecenie, &k);
    return form1->RE_Polecenia->toPlainText().split(QLatin1Char('\n')).front().toStdString();
  };
  EXPECT_EQ(wpisz("OBLPPT"), "Obliczono przekroje : TEREN  3 przekroje.");
  EXPECT_EQ(Przekroje[1].Teren.Jest, 1);
  // RYSPP: the layout dialog opens modally; "Zatwierdź" places the sections.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TUstawieniePrzekroje*>(QApplication::activeModalWidget())) d->Powrot->click();
  });
  wpisz("RYSPP");
  EXPECT_TRUE(form1->TrybArkuszy);
  EXPECT_GE(ArkuszOstatni, 0);
  EXPECT_EQ(form1->CB_ArkuszeP->count(), ArkuszOstatni + 1);
  const std::string m = wpisz("EKSP_PP");
  ASSERT_EQ(m.rfind("Eksport przekroje do : ", 0), 0u) << m;
  const std::string plik = m.substr(std::string("Eksport przekroje do : ").size());
  EXPECT_TRUE(fs::exists(plik)) << plik;
  EXPECT_GT(fs::file_size(plik), 1000u);
  fs::remove(plik, ec);
  delete form1;
  ZmienneProg.NowyModel();
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace pelago::app
