// The band forms driven through their controls.
#include "pelago/surfaces/ui/pas_form.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/platform/dialogs.h"
#include "common/platform/recording_canvas.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_pasy.h"
#include "tests/support/klik_listy.h"

namespace pelago {
namespace {

constexpr double kPi = 3.14159265358979;

class PasFormy : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    OknoGlowne().AnulujOperacje = [this] { ++anulowane_; };
  }
  void TearDown() override { OknoGlowne().AnulujOperacje = nullptr; }
  int anulowane_ = 0;
};

TGenLinia Pas() {
  TGenLinia g = EdGenLinia;
  g.Punkty[1] = {10, 20, 100};
  g.Punkty[2] = {40, 20, 101};
  g.Rzedne[0].Wartosc = g.Rzedne[0].Wartosc2 = 100;
  g.Rzedne[1].Wartosc = g.Rzedne[1].Wartosc2 = 101;
  g.Szerokosci = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};  // L1, L2, P1, P2
  g.Spadki = {0.01f, 0.02f, 0.03f, 0.04f};
  return GLin.ObliczNarozniki(g);
}

TEST_F(PasFormy, SwapReversesTheBandAndMovesEachSideWithItsWidths) {
  TfGLin f;
  f.PokazDane(Pas());
  f.B_Zmien->click();
  const TGenLinia g = f.CzytajDane(f.Rob);
  EXPECT_NEAR(g.Punkty[1].X, 40, 1e-9);
  EXPECT_NEAR(g.Punkty[2].X, 10, 1e-9);
  EXPECT_NEAR(g.Punkty[1].Z, 101, 1e-6);
  // L1 <- P2, P1 <- L2, L2 <- P1, P2 <- L1, each with its cross-fall
  EXPECT_FLOAT_EQ(g.Szerokosci[0], 4.0f);
  EXPECT_FLOAT_EQ(g.Szerokosci[2], 2.0f);
  EXPECT_FLOAT_EQ(g.Szerokosci[1], 3.0f);
  EXPECT_FLOAT_EQ(g.Szerokosci[3], 1.0f);
  EXPECT_FLOAT_EQ(g.Spadki[0], 0.04f);
  EXPECT_FLOAT_EQ(g.Spadki[3], 0.01f);
  // the band covers the same ground: the left corner at the new start is the old right end one
  const TGenLinia p = Pas();
  EXPECT_NEAR(g.Punkty[3].X, p.Punkty[5].X, 1e-6);
  EXPECT_NEAR(g.Punkty[3].Y, p.Punkty[5].Y, 1e-6);
}

TEST_F(PasFormy, ReadingKeepsModesAndRefusesNegativeWidths) {
  TfGLin f;
  TGenLinia g = Pas();
  g.ZFunkcji = 1;
  f.PokazDane(g);
  EXPECT_TRUE(f.RB_rzeFK->isChecked());
  EXPECT_FALSE(f.SG_Z->isVisibleTo(&f));
  f.SG_LSp->EditorTextChanged(1, 1, "-2");
  f.SG_LSp->EditorTextChanged(2, 2, "x");  // unreadable: P1's cross-fall kept
  TGenLinia w = f.CzytajDane(g);
  EXPECT_EQ(w.ZFunkcji, 1);
  EXPECT_FLOAT_EQ(w.Szerokosci[0], 0.0f);
  EXPECT_FLOAT_EQ(w.Spadki[2], 0.03f);
  // profile mode shows the profile controls and hides the levels
  f.RB_RzeNiw->setChecked(true);
  EXPECT_TRUE(f.E_PikP->isVisibleTo(&f));
  EXPECT_FALSE(f.ST_Start->isVisibleTo(&f));
  f.E_PikP->setText("12,5");
  w = f.CzytajDane(g);
  EXPECT_EQ(w.ZNiwelety, 1);
  EXPECT_EQ(w.ZFunkcji, 0);
  EXPECT_DOUBLE_EQ(w.PikP, 12.5);
}

TEST_F(PasFormy, EditOfBandNStoresOrCancels) {
  TWynikWpisu w;
  GLin.DodajGLin(Pas(), w);
  ASSERT_EQ(GenLinie.Ilosc, 1);
  TfGLin f;
  f.PokazModalnie = [&f] {
    f.SG_Wsp->EditorTextChanged(2, 2, Funkcje.YNaTekstDokl(70));
    return 1;
  };
  std::string k;
  f.ZmianaDanych(GenLinie[0], 0, k);
  EXPECT_EQ(k, "Wprawdzono zmiany");
  EXPECT_NEAR(GenLinie[0].Punkty[2].X, 70, 1e-6);
  EXPECT_NEAR(GenLinie[0].Punkty[5].X, 70, 1e-6);  // the corners follow
  const TGenLinia przed = GenLinie[0];
  f.PokazModalnie = [&f] {
    f.SG_Wsp->EditorTextChanged(2, 2, Funkcje.YNaTekstDokl(90));
    return 7;
  };
  f.ZmianaDanych(GenLinie[0], 0, k);
  EXPECT_EQ(k, "Anulowano.");
  EXPECT_EQ(GenLinie[0], przed);
  EXPECT_EQ(anulowane_, 1);
}

TEST_F(PasFormy, PopupCommandsWorkOnTheFormsBand) {
  TfGLin f;
  TGenLinia g = Pas();
  g.Nazwa = "P1";
  g.Punkty[2] = {22, 20, 101};
  g.Szerokosci = {3.5f, 3.5f, 3.5f, 3.5f, 5.0f};
  f.PokazDane(g);
  f.M_DodajPunkty->trigger();
  EXPECT_EQ(PktWsp.Ilosc, 20);  // 12 m at step 5 and 3: 4 stations of 5 points
  f.M_UsunPunkty->trigger();
  EXPECT_EQ(PktWsp.Ilosc, 0);
  // the triangles replace the design surface
  f.M_GenTrojkaty->trigger();
  EXPECT_EQ(WspP.IloscTrojkatow, 3 * 2 * (2 + 2));
  f.M_GenTrojkaty->trigger();
  EXPECT_EQ(WspP.IloscTrojkatow, 24);
}

TEST_F(PasFormy, ArcFormReadsAnglesRadiusAndSwap) {
  struct P {
    const char* a1;
    const char* a2;
    const char* R;
    double a1Form, a2Form, RForm;  // the working record (degrees)
    double a2Lista, RLista;        // once added
    int32_t podzialy;
  };
  const P przypadki[] = {
      {"30", "30", "20", 30, 30, 20, 390, 20, 24},  {"0", "90", "20", 0, 90, 20, 90, 20, 6},
      {"0", "5", "20", 0, 5, 20, 5, 20, 1},         {"0", "90", "0,05", 0, 90, 0.05, 90, 1, 6},
      {"-10", "90", "20", 0, 90, 20, 90, 20, 6},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(std::string(p.a1) + " " + p.a2 + " " + p.R);
    TfGLuk f;
    f.PokazDane(EdGenLuk);
    f.E_alfa1->setText(p.a1);
    f.E_alfa2->setText(p.a2);
    f.E_R->setText(p.R);
    const TGenLuk g = f.CzytajDane(f.Rob);
    EXPECT_NEAR(g.ParaLuku[0] * 180 / kPi, p.a1Form, 1e-4);
    EXPECT_NEAR(g.ParaLuku[1] * 180 / kPi, p.a2Form, 1e-4);
    EXPECT_NEAR(g.WartoscLuku, p.RForm, 1e-6);
    TWynikWpisu w;
    GLuk.DodajGLuk(g, w);
    const TGenLuk& d = GenLuki[GenLuki.Ilosc - 1];
    EXPECT_NEAR(d.ParaLuku[1] * 180 / kPi, p.a2Lista, 1e-3);
    EXPECT_NEAR(d.WartoscLuku, p.RLista, 1e-6);
    EXPECT_EQ(d.Ilosci[0], p.podzialy);
  }
  // "Zamień" on 0 - 90 gives the arc from 90 to 360
  TfGLuk f;
  f.PokazDane(EdGenLuk);
  f.E_alfa1->setText("0");
  f.E_alfa2->setText("90");
  f.E_R->setText("20");
  f.B_Zmien->click();
  const TGenLuk g = f.Rob;
  EXPECT_NEAR(g.ParaLuku[0] * 180 / kPi, 90, 1e-4);
  EXPECT_NEAR(g.ParaLuku[1] * 180 / kPi, 360, 1e-4);
  EXPECT_EQ(f.L_Odl->text().toStdString(), "L = 0[m]");  // shown is the band as it came
  // the left flag and the arc's popup points
  f.CB_lewy->setChecked(false);
  EXPECT_EQ(f.CzytajDane(f.Rob).Lewy, 0);
  EXPECT_EQ(f.DodajPunktyClick(), "Dodano punkty");
  EXPECT_GT(PktWsp.Ilosc, 0);
}

TEST_F(PasFormy, GridCellsHintOnThePlanAndThePreviewIsYellow) {
  plat::RecordingCanvas bitmapa(1000, 1000), podglad(1000, 1000);
  Ekran().bitmapa = &bitmapa;
  Ekran().podglad = &podglad;
  SrodekWidokuX = SrodekWidokuY = 0;
  SkalaWidoku = 1000;
  PolSzerokosci = PolWysokosci = 500;
  TfGLin f;
  f.PokazDane(Pas());
  // row 3 (L2): the segment from the axis end to the left end corner, labelled with L2
  f.SG_LSpKlik(3);
  const auto linie = podglad.CallsOf(plat::CallKind::LineTo);
  ASSERT_FALSE(linie.empty());
  EXPECT_EQ(linie.back().points[0], EkranXY(40, 20));
  EXPECT_EQ(linie.back().points[1], EkranXY(40, 22));
  const auto teksty = podglad.CallsOf(plat::CallKind::TextOut);
  ASSERT_FALSE(teksty.empty());
  EXPECT_EQ(teksty.back().text, "l=2m; sp=2%");
  // the preview: every line of the band yellow
  bitmapa.ClearCalls();
  f.B_Podglad->click();
  const auto rysunek = bitmapa.CallsOf(plat::CallKind::LineTo);
  ASSERT_FALSE(rysunek.empty());
  for (const auto& c : rysunek) EXPECT_EQ(c.pen.color, plat::RGB(255, 255, 0));
  Ekran().bitmapa = nullptr;
  Ekran().podglad = nullptr;
}

// A band's half-section whose name the loaded half-sections lack (a model's band, whose half was
// renamed or came from another file) stays the band's through its form: opened and closed with
// "Wprowadź" untouched it is kept; only a choice in the list or "Usuń" answered "Tak" replaces it.
// Both band forms, opened as the plan's double click opens them, the form run modally.
TEST_F(PasFormy, AHalfSectionNameTheListLacksIsKeptThroughTheForm) {
  plat::ScriptedQuestionPort pytania;
  plat::QuestionPortGuard straz(pytania);
  for (const char* n : {"Chodnik", "Jezdnia"}) {
    DefinicjaPolowki d;
    d.Nazwa = n;
    Polowki.Dodaj(d);
  }
  const std::string stara = "Zjazd łukowy 2";  // not among the loaded ones
  const struct {
    const char* co;
    std::function<void(TfPasBaza&)> akcja;  // in the open form, before "Wprowadź"
    int odpowiedz;                          // to "Potwierdź usuwanie ...", 0: none asked
    std::string lewa, prawa;                // the band's names after "Wprowadź"
  } przypadki[] = {
      {"untouched", nullptr, 0, stara, "Jezdnia"},
      {"another chosen", [](TfPasBaza& f) { drogi_test::KliknijWLiscie(f.L_LewaPOL, "Chodnik"); }, 0, "Chodnik",
       "Jezdnia"},
      {"removed", [](TfPasBaza& f) { f.B_UsunLewa->click(); }, plat::mrYes, "", "Jezdnia"},
      {"removal declined", [](TfPasBaza& f) { f.B_UsunLewa->click(); }, plat::mrNo, stara, "Jezdnia"},
  };
  auto sprawdz = [&](auto& f, auto& lista, auto pas) {
    pas.PolowkaL = stara;
    pas.PolowkaP = "Jezdnia";
    for (const auto& p : przypadki) {
      SCOPED_TRACE(p.co);
      lista[0] = pas;
      std::string etykieta;
      f.PokazModalnie = [&f, &p, &etykieta] {
        QTimer::singleShot(0, &f, [&f, &p, &etykieta] {
          etykieta = f.L_LewaNazwa->text().toStdString();
          if (p.akcja) p.akcja(f);
          f.B_Wprowadz->click();
        });
        return f.exec();
      };
      if (p.odpowiedz) pytania.AnswerModal(p.odpowiedz);
      const size_t pytan = pytania.Asked().size();
      std::string k;
      f.ZmianaDanych(lista[0], 0, k);
      EXPECT_EQ(k, "Wprawdzono zmiany");
      EXPECT_EQ(etykieta, "Lewa : " + stara);
      EXPECT_EQ(lista[0].PolowkaL, p.lewa);
      EXPECT_EQ(lista[0].PolowkaP, p.prawa);
      ASSERT_EQ(pytania.Asked().size(), pytan + (p.odpowiedz ? 1 : 0));
      if (p.odpowiedz) {
        EXPECT_EQ(pytania.Asked().back().text, "Potwierdź usuwanie LEWEJ połówki : " + stara);
      }
    }
  };
  TWynikWpisu w;
  TGenLinia linia = Pas();
  linia.ZPolowek = 1;
  GLin.DodajGLin(linia, w);
  ASSERT_EQ(GenLinie.Ilosc, 1);
  TfGLin fLin;
  sprawdz(fLin, GenLinie, GenLinie[0]);
  TGenLuk luk = EdGenLuk;
  luk.Punkty[0] = {7500000, 5800000, 0};
  luk.WartoscLuku = 20;
  luk.ParaLuku = {0, kPi / 2};
  luk.Przelaczniki[1] = 1;
  GLuk.DodajGLuk(luk, w);
  ASSERT_EQ(GenLuki.Ilosc, 1);
  TfGLuk fLuk;
  sprawdz(fLuk, GenLuki, GenLuki[0]);
  EXPECT_EQ(pytania.Unanswered(), 0);
}

}  // namespace
}  // namespace pelago
