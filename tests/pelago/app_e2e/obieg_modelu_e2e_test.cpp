// One model built through the editors' own functions, with the main window's connections made
// (the loader recomputes through them) (survey import, TIN, route, profile,
// half-sections, every generator, circular roundabouts of 2 to 5 arms, the design surface from
// the route and from the generators, cut and fill), saved and reopened: every record comes back
// equal and cut and fill give the same volumes.
#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "tests/pelago/files/przyklad.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

class ObiegModelu : public ::testing::Test {
 protected:
  void SetUp() override {
    ZmienneProg.NowyModel();
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("pelago_obieg_" + std::to_string(rd()));
    fs::create_directories(dir_ / "Dane");
    std::error_code ec;
    fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", dir_ / "Dane/Litery.Lzs", ec);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    ZmienneProg.NowyModel();
  }
  fs::path dir_;
};

// Every generator kind and every roundabout added as their dialogs add them.
void DodajObiekty() {
  std::string k;
  TWynikWpisu w;
  // all over the surveyed ground, so that cut and fill meet each of them
  gsia::DodajGSiaZPunktow({TPunktXYZ{-20, -55, 100.2}, TPunktXYZ{5, -55, 100.5}, TPunktXYZ{5, -30, 100.9},
                           TPunktXYZ{-20, -30, 100.4}},
                          k);
  GLin.DodajGLinZWartosci(-1, -1, 10.0, -50.0, 100.1, 60.0, -35.0, 100.8, w);
  // an arc typed with more digits than the file holds, its end angle under its start (raised by
  // a turn) and its start angle small enough that eight decimals do not give its float back
  EdGenLuk.Szerokosci = {4.123457f, 3.3f, 5.987654f, 6.5f};
  EdGenLuk.Spadki = {0.0234567f, -0.02f, 0.031f, -0.0123456f};
  EdGenLuk.Para2[0] = 12.345678f;
  GLuk.DodajGLukZWartosci(-1, -1, 95.123456, -40.987654, 100.65432, 101.23456, 15.0f, 0.0512345f, -4.5f, w);
  gcen::DodajWezelLiniaZWartosci({-15, 20, 100.5}, {15, 22, 100.9}, {0, 40, 101.2},
                                 {TRzednaWpis{-1, 100.5f, 0}, TRzednaWpis{-1, 100.9f, 0}, TRzednaWpis{-1, 101.2f, 0}}, w);
  gcen::DodajWezelLukZWartosci({100, 20, 0}, 101.4, 101.7, 12.0, 0.2, 1.4, {102, 25, 102.0},
                               {TRzednaWpis{-1, 101.4f, 0}, TRzednaWpis{-1, 101.7f, 0}, TRzednaWpis{-1, 102.0f, 0}}, w);
  gtro::DodajGTro({30, 40, 101.3}, {50, 42, 101.6}, {40, 58, 101.9}, "0,25B");
  kszta::DodajKsztaCentralnaZWartosci(2, 'P', 0.35, 12.0, -20.0, 60.0, k);
  // circular roundabouts of two, three, four and five arms, spread along the east
  for (int32_t ramiona = 2; ramiona <= 5; ++ramiona) {
    TRondo& r = RondoEdytowane;
    GenRondo.UstawDomyslne(r);
    r.Ozn = "Rondo" + std::to_string(ramiona);
    r.SrodekX = 320.0 + 90.0 * (ramiona - 2);
    r.SrodekY = 40.0;
    r.iWW = ramiona;
    for (int32_t i = 0; i < ramiona; ++i)
      r.Kat[static_cast<size_t>(i)] = static_cast<float>((360.0 / ramiona * i + 10.0) * M_PI / 180.0);
    GenRondo.ObliczRondo(r, r);
    GenRondo.DodajRondo();
  }
}

// The records the file carries, to compare whole.
struct Rekordy {
  std::vector<TPunktNMT> punktyT, punktyP, punktyW;
  std::vector<TLiniaNMT> linieT, linieP, linieW;
  std::vector<TTrojkatNMT> trojT, trojP, trojW;
  std::vector<TZalomDane> zalomy;
  std::vector<NiweletaXYRO> niwelety;
  std::vector<NiweletaXY> niweletyXY;
  std::vector<DefinicjaPolowki> polowki, polowkiPROJ;
  std::vector<TPrzypisaniePolowki> przypL, przypP;
  std::vector<TGenSiatka> siatki;
  std::vector<TGenLinia> linie;
  std::vector<TGenLuk> luki;
  std::vector<TGenCentrum> centra;
  std::vector<TGenTrojkat> trojkaty;
  std::vector<TRondo> ronda;
  std::vector<TRondoW> rondaW;
  std::vector<TFunkcjaKsztaltuCentralna> funkcjeC;
  std::vector<TFunkcjaKsztaltuLiniowa> funkcjeL;
  std::vector<TPunktPROJ> pktWsp;
  std::vector<TPunktDomiar> pktDom;
};

Rekordy Teraz() {
  Rekordy r;
  r.punktyT = TEREN.Punkty;
  r.punktyP = WspP.Punkty;
  r.punktyW = WspW.Punkty;
  r.linieT = TEREN.Linie;
  r.linieP = WspP.Linie;
  r.linieW = WspW.Linie;
  r.trojT = TEREN.Trojkaty;
  r.trojP = WspP.Trojkaty;
  r.trojW = WspW.Trojkaty;
  r.zalomy = ZalomyDane;
  r.niwelety = NiweletyXYRO.Dane;
  // the editor's mark of a changed profile is no part of the model
  for (NiweletaXYRO& n : r.niwelety) n.Zmieniona = 0;
  r.niweletyXY = NiweletyXY.Dane;
  r.polowki = Polowki.Dane;
  r.polowkiPROJ = Pol_PROJ.Dane;
  r.przypL = PrzypisaniaL;
  r.przypP = PrzypisaniaP;
  r.siatki = GenSiatki.Dane;
  r.linie = GenLinie.Dane;
  r.luki = GenLuki.Dane;
  r.centra = GenCentra.Dane;
  // the form's caption label of a node is no part of the model
  for (TGenCentrum& g : r.centra) g.Grupa.clear();
  r.trojkaty = GenTrojkaty.Dane;
  r.ronda = Ronda.Dane;
  r.rondaW = RondaW.Dane;
  r.funkcjeC = FunkcjeCentralne.Dane;
  r.funkcjeL = FunkcjeLiniowe.Dane;
  r.pktWsp = PktWsp.Dane;
  r.pktDom = PktDom.Dane;
  return r;
}

// The first record of a list that differs, by its index (-1: equal, -2: the counts differ).
template <class T>
int Rozni(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return -2;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return static_cast<int>(i);
  return -1;
}

TEST_F(ObiegModelu, EveryRecordAndTheCutAndFillComeBackFromTheFile) {
  auto* form1 = new TForm1((dir_ / "").string());
  [[maybe_unused]] Formularze okna = UtworzFormularze(form1);
  ASSERT_EQ(testy::BudujPrzyklad(dir_), "");
  DodajObiekty();
  ASSERT_EQ(GenSiatki.Ilosc, 1);
  ASSERT_EQ(GenLinie.Ilosc, 1);
  ASSERT_EQ(GenLuki.Ilosc, 1);
  ASSERT_EQ(GenCentra.Ilosc, 2);
  ASSERT_EQ(GenTrojkaty.Ilosc, 1);
  ASSERT_EQ(Ronda.Ilosc, 4);
  ASSERT_EQ(FunkcjeCentralne.Ilosc, 1);
  // the generators' triangles join the design surface; cut and fill over all of it
  // "GL": the generators' triangles through the window's connection
  std::string k;
  dPROJ.DodajTrojkatyGeneratorow(k, 2.0f, 2.0f);
  ASSERT_GT(WspP.IloscTrojkatow, 0) << k;
  const testy::Objetosci v = testy::ObliczWykopNasyp();
  ASSERT_GT(v.trojkaty, 0);

  const Rekordy przed = Teraz();
  const std::string plik = (dir_ / "obieg.mtp").string();
  ASSERT_TRUE(pliki::ZapiszProjektNMT(plik, k)) << k;
  ZmienneProg.NowyModel();
  ASSERT_TRUE(pliki::WczytajProjektNMT(plik, k)) << k;
  const Rekordy po = Teraz();

#define POROWNAJ(pole) EXPECT_EQ(Rozni(przed.pole, po.pole), -1) << #pole
  POROWNAJ(punktyT);
  POROWNAJ(linieT);
  POROWNAJ(trojT);
  POROWNAJ(zalomy);
  POROWNAJ(niwelety);
  POROWNAJ(niweletyXY);
  POROWNAJ(polowki);
  POROWNAJ(polowkiPROJ);
  POROWNAJ(przypL);
  POROWNAJ(przypP);
  POROWNAJ(siatki);
  POROWNAJ(linie);
  POROWNAJ(ronda);
  POROWNAJ(rondaW);
  POROWNAJ(funkcjeC);
  POROWNAJ(funkcjeL);
  POROWNAJ(pktWsp);
  POROWNAJ(pktDom);
  // the generated design surface (PROJ and its copy) enters the model as the file holds it
  POROWNAJ(punktyP);
  POROWNAJ(linieP);
  POROWNAJ(trojP);
  POROWNAJ(punktyW);
  POROWNAJ(linieW);
  POROWNAJ(trojW);
  // the centre nodes, with their computed edge points and float32 angles
  POROWNAJ(centra);
#undef POROWNAJ
  // The arc band comes back whole: its angles, widths, falls and station are the float32 values
  // the file gives back, and its points are computed from them at the model's offset. Its
  // left-arc flag is the one field the file has no place for: the band was added with the
  // template's flag set and reopens with it clear (the designer sets it again in the form).
  ASSERT_EQ(przed.luki.size(), 1u);
  EXPECT_EQ(przed.luki[0].Lewy, 1);
  ASSERT_EQ(po.luki.size(), 1u);
  EXPECT_EQ(po.luki[0].Lewy, 0);
  {
    TGenLuk a = przed.luki[0], b = po.luki[0];
    b.Lewy = a.Lewy;
    EXPECT_EQ(b, a);
    for (size_t k = 0; k < a.Punkty.size(); ++k) {
      EXPECT_EQ(b.Punkty[k].X, a.Punkty[k].X) << k;
      EXPECT_EQ(b.Punkty[k].Y, a.Punkty[k].Y) << k;
      EXPECT_EQ(b.Punkty[k].Z, a.Punkty[k].Z) << k;
    }
    EXPECT_EQ(b.ParaLuku, a.ParaLuku);
    EXPECT_EQ(b.Para2, a.Para2);
  }
  ASSERT_EQ(po.centra.size(), 2u);
  EXPECT_NE(po.centra[1].Przelacznik, 0);  // the node on an arc
  // The single-triangle generators live for the session only: the file has no block for them,
  // and reading a model empties the list (the triangles they gave are in the design surface).
  EXPECT_EQ(przed.trojkaty.size(), 1u);
  EXPECT_TRUE(po.trojkaty.empty());

  const testy::Objetosci w = testy::ObliczWykopNasyp();
  EXPECT_EQ(w.trojkaty, v.trojkaty);
  EXPECT_EQ(w.wykop, v.wykop);
  EXPECT_EQ(w.nasyp, v.nasyp);
  ZmienneProg.NowyModel();
  delete form1;
}

}  // namespace
}  // namespace pelago::app
