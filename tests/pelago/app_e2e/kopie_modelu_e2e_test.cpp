// Forms made once at start outlive every model: what they show or hold of one model never reaches
// the next. The half-section editor, driven as a user drives it: a half typed over the columns
// of another, cancelled, the model replaced ("Odczyt" of another file, "Nowy"); the editor then
// shows the new model's halves and an empty half, and nothing typed before reaches the new model
// or its file. The question before the replacement: "Nie" drops the typed half, "Tak" enters it
// (a failed check stops the command), Esc keeps the model. The other forms that keep a copy of a
// model between showings: the TIN generation settings the words read unshown, the slope width of
// "Gen.T", the profile editors' terrain line and picks, the sections list's buttons.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "common/platform/dialogs.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/trasa_polaczenia.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/road/niw_xyro.h"
#include "pelago/road/polowki.h"
#include "pelago/road/przekroje.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "pelago/road/ui/polowki_form.h"
#include "pelago/road/ui/przekroje_form.h"
#include "pelago/surfaces/ui/gen_nmt_form.h"
#include "pelago/surfaces/ui/polz_form.h"
#include "tests/pelago/app_e2e/program_e2e.h"
#include "tests/support/klik_listy.h"
#include "tests/support/siatka_klawisze.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

using drogi_test::KliknijWLiscie;
using testy::Zawartosc;

// Text typed into a line edit, key by key (selected text replaced).
void Pisz(QLineEdit* e, const std::string& t) {
  e->setFocus();
  e->selectAll();
  for (QChar c : QString::fromStdString(t)) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &k);
    QKeyEvent p(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &p);
  }
}

std::vector<std::string> Nazwy(const QListWidget* l) {
  std::vector<std::string> n;
  for (int i = 0; i < l->count(); ++i) n.push_back(l->item(i)->text().toStdString());
  return n;
}

std::vector<std::string> NazwyPolowek() {
  std::vector<std::string> n;
  for (const DefinicjaPolowki& d : Polowki) n.push_back(d.Nazwa);
  return n;
}

const char* kPytaniePolowki = "Połówka - STALE1 - nie została wprowadzona! WPROWADZIĆ?";

class KopieModelu : public testy::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    a_ = model_;  // the example model: halves "Jezdnia" (3 segments) and "Poszerzenie"
    b_ = folder_ / "b.mtp";
    // the second model, written by the program's writer: a route of 200 m with two sections, the
    // half "B1", a profile not yet the design one, its own TIN search distance and slope width
    ZmienneProg.NowyModel();
    TZalomDane z1, z2;
    z1.X = 7500000.0;
    z1.Y = 5800000.0;
    z2.X = z1.X + 200.0;
    z2.Y = z1.Y + 10.0;
    ZalomyDane = {z1, z2};
    DaneUstawieniaTrasy.IloscZalomow = 2;
    OblTrasa.ObliczTrase();
    for (const char* s : {"20", "60"}) {
      TWynikWpisu w;
      DodajPrzekroj(s, w);
      ASSERT_TRUE(w.Ok) << w.Komunikat;
    }
    DefinicjaPolowki b1;
    b1.Nazwa = "B1";
    b1.IloscWierszy = 1;
    b1.Wiersze[0].OdlPocz = b1.Wiersze[0].OdlKon = {2.5f, ' '};
    b1.Wiersze[0].SpadPocz = b1.Wiersze[0].SpadKon = {-0.02f, '%'};
    b1.Wiersze[0].Warstwa = {0.3f, 'H', -1};
    Polowki.Dodaj(b1);
    ASSERT_TRUE(EdytorNiwNN().DodajNiweleteXYRO("PRB", -1).Ok);
    wlGen.Tekst.clear();
    wlGen.Krok6 = 9.0f;
    wlNMT.Odleglosc = 60.0f;
    std::string k;
    ASSERT_TRUE(pliki::ZapiszProjektNMT(b_.string(), k)) << k;
    ZmienneProg.NowyModel();
    Uruchom();
    pol_ = Przekrojowe().fPol2;
    pol_->PokazRaport = [this](const std::vector<std::string>& l) { raport_ = l; };
  }
  // "Odczyt" of a model file, chosen in the file dialog.
  std::string Odczyt(const fs::path& p) {
    port_.AnswerFile(p.string());
    return Wpisz("load");
  }
  // "Połówki" (POL): `w` runs in the editor while it is open; then it is closed by "Rezygnuj"
  // unless `w` closed it.
  void Edytor(const std::function<void(TfPol2&)>& w) {
    bool otwarty = false;
    QTimer::singleShot(0, [&] {
      otwarty = pol_->isVisible();
      w(*pol_);
      if (pol_->isVisible()) pol_->B_Rezygnuj->click();
    });
    Wpisz("POL");
    EXPECT_TRUE(otwarty);
  }
  // The half "STALE1" (2,0 / -3% / 0,2N) typed over the first column of "Jezdnia", whose other
  // two columns stay in the grid; not entered.
  static void WpiszStala(TfPol2& f) {
    KliknijWLiscie(f.L_Polowki, "Jezdnia");
    ASSERT_EQ(f.E_Nazwa->text().toStdString(), "Jezdnia");
    ASSERT_EQ(f.SG_Pol->Cells(2, 0), "T");
    Pisz(f.E_Nazwa, "STALE1");
    const char* t[3] = {"2,0", "-3%", "0,2N"};
    for (int r = 0; r < 3; ++r) {
      drogi_test::KliknijKomorke(f.SG_Pol, 0, r);
      drogi_test::PiszWSiatce(f.SG_Pol, t[r]);
      drogi_test::KlawiszWSiatce(f.SG_Pol, Qt::Key_Return);
    }
    ASSERT_EQ(f.SG_Pol->Cells(0, 1), "-3%");
    ASSERT_TRUE(f.L_Status->text().endsWith(QStringLiteral("  NIEZAPISANA")));
  }
  // The editor shows the model in memory: its halves, an empty half, no file.
  static void PokazujeModel(TfPol2& f, const std::vector<std::string>& nazwy) {
    EXPECT_EQ(Nazwy(f.L_Polowki), nazwy);
    EXPECT_EQ(f.E_Nazwa->text().toStdString(), "");
    for (int r = 0; r < f.SG_Pol->RowCount(); ++r)
      for (int c = 0; c < f.SG_Pol->ColCount(); ++c) EXPECT_EQ(f.SG_Pol->Cells(c, r), "") << c << " " << r;
    EXPECT_EQ(f.L_Status->text().toStdString(), "..");
    EXPECT_EQ(f.windowTitle().toStdString(), "..");
  }

  fs::path a_, b_;
  TfPol2* pol_ = nullptr;
  std::vector<std::string> raport_;
};

// A half typed and cancelled, the model replaced with "Nie" to the question: the editor shows the
// new model's halves and an empty half; "Powrót i wprowadz" enters nothing (nothing is there),
// and the new model saved holds none of it.
TEST_F(KopieModelu, ACancelledHalfNeverReachesAnotherModel) {
  struct Zastapienie {
    const char* nazwa;
    std::function<void()> polecenie;
    std::vector<std::string> polowki;  // the new model's
  };
  const Zastapienie zastapienia[] = {
      {"Odczyt", [this] { Odczyt(b_); }, {"B1"}},
      {"Nowy", [this] { form1_->Akcja("M_New")->trigger(); }, {}},
  };
  for (const Zastapienie& z : zastapienia) {
    SCOPED_TRACE(z.nazwa);
    ASSERT_EQ(Odczyt(a_), "Wczytano dane z pliku : " + a_.string());
    Edytor([](TfPol2& f) { WpiszStala(f); });
    const size_t pytania = port_.Asked().size();
    port_.AnswerNo();
    z.polecenie();
    ASSERT_EQ(port_.Asked().size(), pytania + (std::string(z.nazwa) == "Odczyt" ? 2u : 1u));
    EXPECT_EQ(port_.Asked()[pytania].text, kPytaniePolowki);
    EXPECT_EQ(NazwyPolowek(), z.polowki);
    Edytor([&](TfPol2& f) {
      PokazujeModel(f, z.polowki);
      raport_.clear();
      f.B_Zamknij->click();  // "Powrót i wprowadz": the empty half fails its check
      EXPECT_FALSE(raport_.empty());
    });
    EXPECT_EQ(NazwyPolowek(), z.polowki);
    const fs::path c = folder_ / ("c_" + std::string(z.nazwa) + ".mtp");
    port_.AnswerFile(c.string());
    form1_->Akcja("M_SaveAs")->trigger();
    const std::string plik = Zawartosc(c);
    ASSERT_FALSE(plik.empty());
    EXPECT_EQ(plik.find("STALE1"), std::string::npos);
    EXPECT_EQ(plik.find("Jezdnia"), std::string::npos);
    EXPECT_EQ(port_.Unanswered(), 0);
  }
}

// The question before the replacement: "Tak" enters the typed half into the model being left
// (whose save question then follows and saves it there); "Tak" with a half that fails its check
// shows the report and keeps the model and the typed half; Esc (in the program's own question
// window) keeps them too, before "Odczyt" and "Koniec" alike.
TEST_F(KopieModelu, TheQuestionEntersDropsOrKeeps) {
  Odczyt(a_);
  Edytor([](TfPol2& f) { WpiszStala(f); });
  port_.AnswerYes();  // the half entered
  port_.AnswerYes();  // the model it changed saved in its file
  const size_t pytania0 = port_.Asked().size();
  EXPECT_EQ(Odczyt(b_), "Wczytano dane z pliku : " + b_.string());
  ASSERT_EQ(port_.Asked().size(), pytania0 + 3);  // and the file to read
  EXPECT_EQ(port_.Asked()[pytania0].text, kPytaniePolowki);
  EXPECT_EQ(port_.Asked()[pytania0 + 1].text, kPytanieZapisu);
  EXPECT_EQ(NazwyPolowek(), std::vector<std::string>{"B1"});
  Edytor([](TfPol2& f) { PokazujeModel(f, {"B1"}); });
  // the model left holds the half as typed over "Jezdnia": its typed column and the two after
  Odczyt(a_);
  EXPECT_EQ(NazwyPolowek(), (std::vector<std::string>{"Jezdnia", "Poszerzenie", "STALE1"}));
  const DefinicjaPolowki& s = Polowki[2];
  ASSERT_EQ(s.IloscWierszy, 3);
  EXPECT_FLOAT_EQ(s.Wiersze[0].OdlPocz.Wartosc, 2.0f);
  EXPECT_FLOAT_EQ(s.Wiersze[0].SpadPocz.Wartosc, -0.03f);
  EXPECT_EQ(s.Wiersze[0].Warstwa.Litera, 'N');
  EXPECT_EQ(s.Wiersze[2].OdlPocz.Rodzaj, 'T');
  EXPECT_FALSE(model::Zmieniony());

  // "Tak" to a half that fails its check: its report, and nothing replaced
  Edytor([](TfPol2& f) {
    WpiszStala(f);
    Pisz(f.E_Nazwa, "S");
  });
  port_.AnswerYes();
  const size_t pytania = port_.Asked().size();
  EXPECT_EQ(Wpisz("load"), "Anulowano odczyt.");
  EXPECT_EQ(port_.Asked().size(), pytania + 1);  // no file asked for
  ASSERT_FALSE(raport_.empty());
  EXPECT_EQ(raport_.front(), "BRAK NAZWY połówki (min. 2 znaki).");
  EXPECT_EQ(form1_->windowTitle().toStdString(), a_.string());
  EXPECT_EQ(NazwyPolowek().size(), 3u);
  EXPECT_EQ(pol_->E_Nazwa->text().toStdString(), "S");
  EXPECT_EQ(pol_->SG_Pol->Cells(0, 1), "-3%");

  // Esc in the program's own question window, before "Odczyt" and before "Koniec"
  Edytor([](TfPol2& f) { Pisz(f.E_Nazwa, "STALE1"); });
  PortPytanPelago wlasne(okna_.PytanieTakNie, okna_.PytanieTakNieKasuj);
  TPytanieTakNieKasuj& q = *okna_.PytanieTakNieKasuj;
  const std::function<void()> polecenia[] = {[&] { Wpisz("load"); }, [&] { form1_->close(); }};
  for (const auto& polecenie : polecenia) {
    std::string pytanie;
    QTimer::singleShot(0, [&] {
      pytanie = q.Pytanie->text().toStdString();
      QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(q.focusWidget() ? q.focusWidget() : &q, &k);
      if (q.isVisible()) q.done(99);
    });
    plat::SetQuestionPort(&wlasne);
    polecenie();
    plat::SetQuestionPort(&port_);
    EXPECT_EQ(pytanie, kPytaniePolowki);
    EXPECT_TRUE(form1_->isVisible());
    EXPECT_EQ(form1_->windowTitle().toStdString(), a_.string());
    EXPECT_EQ(NazwyPolowek().size(), 3u);
    EXPECT_EQ(pol_->E_Nazwa->text().toStdString(), "STALE1");
  }
}

// The other forms that keep something of a model between showings show the new model's.
TEST_F(KopieModelu, OtherFormsShowTheNewModel) {
  Odczyt(a_);
  const float odlegloscA = wlNMT.Odleglosc;
  ASSERT_NE(odlegloscA, 60.0f);
  // the TIN generation form shown once for the first model; its settings, which the words GENT
  // and GENP read without showing it, are the second model's after "Odczyt"
  TGenNMT* gen = okna_.GenNMTOkno;
  QTimer::singleShot(0, [gen] { gen->B_Powrot->click(); });
  form1_->Akcja("TB_GenWSP")->trigger();
  EXPECT_EQ(gen->OdlegloscPrzeszukiwania->text().toStdString(), txt::FormatFloat("####0.##", odlegloscA));
  // "Gen.T" shown for the first model (its slope width 12 m)
  TfPolZ* polZ = form1_->findChild<TfPolZ*>();
  ASSERT_NE(polZ, nullptr);
  ASSERT_FLOAT_EQ(wlGen.Krok6, 12.0f);
  QTimer::singleShot(0, [polZ] { polZ->B_Zamknij->click(); });
  Wpisz("gt");
  // the profile editor's preview with the first model's terrain line and a pick mode on
  TENiwNN* nn = OknoNiwelety();
  ASSERT_NE(nn, nullptr);
  EdytorNiwNN().TerenNN.Dodaj({0.0, 101.0});
  EdytorNiwNN().TerenNN.Dodaj({80.0, 103.0});
  EdytorNiwNN().TrybWskazania = TEdytorNiwelety::Tryb::Edytuj;
  EdytorNiwNN().Edytowany = 1;
  nn->P_Klik->setVisible(true);

  Odczyt(b_);
  EXPECT_EQ(gen->Ustawienia().Odleglosc, "60");
  EXPECT_EQ(EdytorNiwNN().TerenNN.Ilosc, 0);
  EXPECT_EQ(EdytorNiwNN().TrybWskazania, TEdytorNiwelety::Tryb::Brak);
  EXPECT_EQ(EdytorNiwNN().Edytowany, -1);
  EXPECT_FALSE(nn->P_Klik->isVisibleTo(nn));
  // "Gen.T" for the second model keeps its slope width (9 m) while it takes its only profile
  std::string skarpa;
  QTimer::singleShot(0, [&] {
    skarpa = polZ->E_lSkarpy->text().toStdString();
    polZ->B_Zamknij->click();
  });
  Wpisz("gt");
  EXPECT_EQ(skarpa, "9");
  EXPECT_FLOAT_EQ(wlGen.Krok6, 9.0f);
  EXPECT_EQ(wlGen.Tekst, "PRB");

  // the sections list: a section chosen names the buttons; shown again (after "Nowy"), they
  // name none
  TfPrzekroje* lista = Przekrojowe().fPrzekroje;
  QTimer::singleShot(0, [lista] {
    KliknijWLiscie(lista->ListaPP, lista->ListaPP->item(1)->text().toStdString());
    EXPECT_NE(lista->B_ZmienPrzekroj->text(), QStringLiteral("Zmień"));
    lista->PowrotPrzekroj->click();
  });
  Wpisz("LPP");
  port_.AnswerNo();  // the model changed (its profile named): not saved
  form1_->Akcja("M_New")->trigger();
  std::string zmien, usun;
  QTimer::singleShot(0, [&] {
    zmien = lista->B_ZmienPrzekroj->text().toStdString();
    usun = lista->B_UsunPrzekroj->text().toStdString();
    lista->PowrotPrzekroj->click();
  });
  Wpisz("LPP");
  EXPECT_EQ(zmien, "Zmień");
  EXPECT_EQ(usun, "Usuń");
  EXPECT_EQ(port_.Unanswered(), 0);
}

}  // namespace
}  // namespace pelago::app
