// Golden outputs of both programs' route geometry on the same routes: the computed vertex table
// with its clothoid tables, the axis point and direction every 0.7 m (2.1 m on the long routes), the cross-falls and edge
// points there, the ramps, the kerb lines and the element report. They pin what each program
// computes, so that moving the geometry into shared code changes none of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/text/numbers.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "wzorzec.h"

namespace {

using wzorzec::Trasa;
using wzorzec::Trasy;
using wzorzec::Zapis;

// ---- Tarvo2 ------------------------------------------------------------------------------------

void KlotoidaT(Zapis& z, const std::string& k, const tarvo2::TElementyKlotoidy& e) {
  // The row holds bare numbers without field names, so their order is what identifies them.
  // KlotoidaP writes its sixteen values in the same sequence; moving or inserting a field here
  // shifts the row against the stored one.
  z.Wiersz(k, {e.R, e.A, e.L, e.tau, e.xk, e.yk, e.H, e.Xs, e.Ys, e.T, e.Td, e.Tk, e.N, e.U, e.V,
               e.Z});
}

// Loads the route into Tarvo2's global state, computes it once and writes the results to z in a
// fixed order: vertices, ramps, edges, kerbs, samples along the axis, then the two reports. The
// optional ustaw changes the input after the reset and the vertex load but before ObliczTrase, so
// its settings take part in the calculation.
void ZapiszTarvo2(const Trasa& t, Zapis& z, const std::function<void()>& ustaw = {}) {
  using namespace tarvo2;
  // The program keeps its data in globals shared by the tests in this process, so the run begins
  // with a reset instead of whatever an earlier test left.
  ZmienneProg.NowyProjekt();
  PolaczeniaTrasy = TPolaczeniaTrasy{};
  // The clock and window title are fixed, so a report header that uses them reads the same on each
  // run and machine.
  NaglowekRaportu.Czas = [] { return 46000.5; };
  NaglowekRaportu.TytulOkna = [] { return std::string("Wzorzec"); };
  // Entry 0 must exist before it is written; further entries, if there are some, stay as they are.
  if (TabPdk.empty()) TabPdk.emplace_back();
  TabPdk[0].Vp = t.V;
  ZalomyDane.clear();
  for (size_t i = 0; i < t.w.size(); ++i) {
    TZalomDane d;
    d.Opis = "W" + std::to_string(i + 1);
    // The route's x goes to WspY and its y to WspX, the reverse of what the letters suggest.
    // Pelago's record takes x as X and y as Y, so don't copy the assignments from one function to
    // the other.
    d.WspY = t.w[i].x;
    d.WspX = t.w[i].y;
    d.R = t.w[i].R;
    d.A1 = t.w[i].A1;
    d.A2 = t.w[i].A2;
    d.KopiujNajazd = 1;
    ZalomyDane.push_back(d);
  }
  // The count is kept apart from the vector and has to be set after the vertices are loaded.
  DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
  DaneUstawieniaTrasy.PikPoczatkowy = 0.0f;
  // An empty std::function tests false, so the plain route tests, which pass no hook, skip this
  // step.
  if (ustaw) ustaw();
  OblTrasa.ObliczTrase();
  // The flags are cast because a braced list of doubles rejects an implicit conversion from a bool
  // variable as narrowing. The other rows do the same with their flags.
  z.Wiersz("poprawna", {double(DaneUstawieniaTrasy.TrasaPoprawna),
                        double(DaneUstawieniaTrasy.PikKoncowy)});
  // Messages raised by the calculation are part of the record, so a message added, lost or
  // reworded shows up as a difference too.
  for (const auto& m : KomunikatyTrasy) z.Tekst(m.Tekst);
  for (size_t i = 0; i < ZalomyTrasy.size(); ++i) {
    // The loop runs over the computed vertices, not the input ones, and the index in each row name
    // (W0, L0, K0, K1_0, K2_0) tells one vertex's rows from the next.
    const TZalomTrasy& w = ZalomyTrasy[i];
    const std::string n = std::to_string(i);
    z.Tekst(n + " " + w.Etykieta + " " + std::string(1, w.Kwadrant));
    z.Wiersz("W" + n, {w.x, w.y, w.PikZalomu, w.KierunekProstej, double(w.JestLuk),
                       double(w.JestKlotoida), double(w.ZakretWPrawo), w.R});
    z.Wiersz("L" + n, {w.PikPLK, w.PikSLK, w.PikKLK, w.PunktPLK.x, w.PunktPLK.y, w.PunktSLK.x,
                       w.PunktSLK.y, w.PunktKLK.x, w.PunktKLK.y, w.Srodek.x, w.Srodek.y, w.B,
                       w.T, w.DlugoscLuku, w.KatZwrotu, w.KatPoczatku, w.KatKonca});
    z.Wiersz("K" + n, {w.Amin, w.Amax, w.PikPK1, w.PikKK1, w.PikPK2, w.PikKK2, w.PunktPK1.x,
                       w.PunktPK1.y, w.PunktKK1.x, w.PunktKK1.y, w.PunktPK2.x, w.PunktPK2.y,
                       w.PunktKK2.x, w.PunktKK2.y, double(w.Klotoida1Odwr),
                       double(w.Klotoida2Odwr), w.KierunekPK1, w.StycznaPK1, w.KierunekKK2,
                       w.StycznaKK2});
    KlotoidaT(z, "K1_" + n, w.Klotoida1);
    KlotoidaT(z, "K2_" + n, w.Klotoida2);
  }
  for (size_t i = 0; i < RampyT.size(); ++i) {
    const TRampa& r = RampyT[i];
    z.Wiersz("R" + std::to_string(i),
             {double(r.Ok), r.SzerL, r.SzerP, r.SpadekNajazdL, r.SpadekNajazdP, r.SpadekLuk,
              r.SpadekZjazdL, r.SpadekZjazdP, r.LminP1, r.LmaxP1, r.LminP2, r.LmaxP2, r.hP1,
              r.hP2, r.LminL1, r.LmaxL1, r.LminL2, r.LmaxL2, r.hL1, r.hL2, r.iDop, r.iMinL,
              r.iMinP, r.L1, r.L2, r.iR11, r.iR12, r.iR21, r.iR22, double(r.OkNajazd),
              double(r.OkZjazd), r.RS1, r.RR1, r.RK1, r.RS2, r.RR2, r.RK2});
  }
  // Comparing the pointer with &KrawedzieL tells which side is being written, giving KL0, KL1 and
  // so on for one and KP0, KP1 for the other.
  for (const auto* strona : {&KrawedzieL, &KrawedzieP}) {
    for (size_t i = 0; i < strona->size(); ++i) {
      const TKrawedzZalomu& k = (*strona)[i];
      z.Wiersz(std::string(strona == &KrawedzieL ? "KL" : "KP") + std::to_string(i),
               {k.x, k.y, double(k.JestLuk), double(k.JestKlotoida), k.Luk.R, k.Luk.Srodek.x,
                k.Luk.Srodek.y, k.Luk.KatPoczatku, k.Luk.KatKonca, k.Luk.PunktPLK.x,
                k.Luk.PunktPLK.y, k.Luk.PunktKLK.x, k.Luk.PunktKLK.y, k.PunktPoczatku.x,
                k.PunktPoczatku.y, k.PunktKonca.x, k.PunktKonca.y, k.PrzesuniecieDX1,
                k.PrzesuniecieDY1, k.PrzesuniecieDX2, k.PrzesuniecieDY2});
    }
  }
  // These rows carry no index: segments all read KO and arcs KLuk, so only their order tells them
  // apart. Building the same pieces in another order therefore changes the output.
  for (const TOdcinek& o : KraweznikOdcinki) z.Wiersz("KO", {o.x1, o.y1, o.x2, o.y2});
  for (const TLukOkregu& l : KraweznikLuki)
    z.Wiersz("KLuk", {l.SrodekX, l.SrodekY, l.Promien, l.KatPoczatku, l.KatKonca});
  const double koniec = DaneUstawieniaTrasy.PikKoncowy;
  // The position is i * krok and not a running sum, so rounding errors don't pile up along a long
  // route. With a step of 0.7 and an end at 2.0 the samples are 0, 0.7 and 1.4; 2.1 is past the
  // end, so the end itself is sampled only when a step lands on it. krok must be positive or the
  // loop would not advance.
  for (int i = 0; i * t.krok <= koniec; ++i) {
    const double s = i * t.krok;
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
    // The cross-fall is asked for at a Single chainage while the axis point above uses the Double,
    // so the two may differ in the last digits of s.
    const TSpadkiWiersz sp = OblRAM.SpadekPoprzeczny(static_cast<float>(s));
    z.Wiersz("P", {s, p.x, p.y, OblTrasa.KierunekTrasyNaPik(s), OblTrasa.AzymutTrasyNaPik(s),
                   sp.SpadekL, sp.SpadekP, double(sp.Przejscie)});
  }
  // The default report is shared, so it is cleared before each of the two reports; otherwise the
  // second block would repeat the lines of the first.
  RaportDomyslny().Wyczysc();
  OblTrasa.RaportElementyTrasy(1);
  for (const auto& l : RaportDomyslny().Linie) z.Tekst(l);
  RaportDomyslny().Wyczysc();
  OblTrasa.RaportElementyTrasySkrocony(1);
  for (const auto& l : RaportDomyslny().Linie) z.Tekst(l);
  // The fixed clock and title are global as well and would reach later tests if the header were
  // not put back.
  NaglowekRaportu = TNaglowekRaportu{};
  ZmienneProg.NowyProjekt();
}

// ---- Pelago ------------------------------------------------------------------------------------

void KlotoidaP(Zapis& z, const std::string& k, const pelago::TParametryKlotoidy& e) {
  // Same sequence as KlotoidaT, with this program's field names.
  z.Wiersz(k, {e.R, e.A, e.L, e.Tau, e.X, e.Y, e.H, e.Xs, e.Ys, e.T, e.Td, e.Tk, e.N, e.U, e.V,
               e.Z});
}

// The Pelago counterpart of ZapiszTarvo2, with the same stages in the same order. Some rows differ
// in content: W has no direction of the straight, and P adds the edge points and widths. The two
// programs' outputs therefore can't be compared line by line; each has a record of its own.
void ZapiszPelago(const Trasa& t, Zapis& z, const std::function<void()>& ustaw = {}) {
  using namespace pelago;
  PrzywrocDomyslnePortyZm();
  PrzywrocDomyslnePortyTr();
  ZmienneProg.NowyModel();
  std::vector<std::string> opis;
  // The handler holds a reference to the local opis, so it must not outlive this function; the
  // default ports are restored at the end for that reason. It is installed after NowyModel, so
  // only texts sent from here on are collected.
  PortyZm().DodajOpis = [&opis](const std::string& s) { opis.push_back(s); };
  // Unlike the Tarvo2 setup, the table is emptied first, leaving the row with the route's V as its
  // only one.
  TabPdk.Oproznij();
  TParametryProjWiersz wiersz;
  wiersz.V = t.V;
  TabPdk.Dodaj(wiersz);
  ZalomyDane.clear();
  for (size_t i = 0; i < t.w.size(); ++i) {
    TZalomDane d;
    d.Opis = "W" + std::to_string(i + 1);
    d.X = t.w[i].x;
    d.Y = t.w[i].y;
    d.R = t.w[i].R;
    d.A1 = t.w[i].A1;
    d.A2 = t.w[i].A2;
    ZalomyDane.push_back(d);
  }
  DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(ZalomyDane.size());
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  if (ustaw) ustaw();
  OblTrasa.ObliczTrase();
  z.Wiersz("poprawna", {double(DaneUstawieniaTrasy.TrasaPoprawna),
                        double(DaneUstawieniaTrasy.PikKon)});
  for (const auto& m : opis) z.Tekst(m);
  // The table carries its own count, Ilosc, and the loop is bounded by that, not by the size of
  // Dane.
  for (int32_t i = 0; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& w = ZalomyTrasy.Dane[static_cast<size_t>(i)];
    const std::string n = std::to_string(i);
    z.Tekst(n + " " + w.Etykieta + " " + std::string(1, w.Cwiartka));
    z.Wiersz("W" + n, {w.X, w.Y, w.PikW, double(w.JestLuk), double(w.JestKlotoida),
                       double(w.ZwrotPrawy), w.R});
    z.Wiersz("L" + n, {w.PikPLK, w.PikSLK, w.PikKLK, w.PunktPLK.X, w.PunktPLK.Y, w.PunktSLK.X,
                       w.PunktSLK.Y, w.PunktKLK.X, w.PunktKLK.Y, w.XS, w.YS, w.B, w.T, w.L,
                       w.Gamma, w.KatPoczatkowy, w.KatKoncowy});
    z.Wiersz("K" + n, {w.Amin, w.Amax, w.PikPK1, w.PikKK1, w.PikPK2, w.PikKK2, w.PunktPK1.X,
                       w.PunktPK1.Y, w.PunktKK1.X, w.PunktKK1.Y, w.PunktPK2.X, w.PunktPK2.Y,
                       w.PunktKK2.X, w.PunktKK2.Y, double(w.ZwrotK1), double(w.ZwrotK2),
                       w.AzymutK1, w.T1, w.AzymutK2, w.T2});
    KlotoidaP(z, "K1_" + n, w.Klotoida1);
    KlotoidaP(z, "K2_" + n, w.Klotoida2);
  }
  for (size_t i = 0; i < Rampy.size(); ++i) {
    const TRampa& r = Rampy[i];
    z.Wiersz("R" + std::to_string(i),
             {double(r.JestRampa), r.SzerL, r.SzerP, r.SpL1, r.SpP1, r.SpLuk, r.SpL2, r.SpP2,
              r.LminP1, r.LmaxP1, r.LminP2, r.LmaxP2, r.PrzyrostP1, r.PrzyrostP2, r.LminL1,
              r.LmaxL1, r.LminL2, r.LmaxL2, r.PrzyrostL1, r.PrzyrostL2, r.iDop, r.iMinL,
              r.iMinP, r.L1, r.L2, r.iR11, r.iR12, r.iR21, r.iR22, double(r.Ok1),
              double(r.Ok2), r.RS1, r.RR1, r.RK1, r.RS2, r.RR2, r.RK2});
  }
  for (const auto* strona : {&KrawedzL, &KrawedzP}) {
    for (size_t i = 0; i < strona->size(); ++i) {
      const TKrawedzZalomu& k = (*strona)[i];
      z.Wiersz(std::string(strona == &KrawedzL ? "KL" : "KP") + std::to_string(i),
               {k.X, k.Y, double(k.JestLuk), double(k.JestKlotoida), k.Luk.R, k.Luk.XS,
                k.Luk.YS, k.Luk.KatPoczatkowy, k.Luk.KatKoncowy, k.Luk.PunktPLK.X,
                k.Luk.PunktPLK.Y, k.Luk.PunktKLK.X, k.Luk.PunktKLK.Y, k.PunktWej.X,
                k.PunktWej.Y, k.PunktWyj.X, k.PunktWyj.Y, k.PrzesWejX, k.PrzesWejY,
                k.PrzesWyjX, k.PrzesWyjY});
    }
  }
  for (const TOdcinekKrawedzi& o : OdcinkiKrawedzi) z.Wiersz("KO", {o.X1, o.Y1, o.X2, o.Y2});
  for (const TLukKrawedzi& l : LukiKrawedzi)
    z.Wiersz("KLuk", {l.XS, l.YS, l.R, l.KatPocz, l.KatKon});
  const double koniec = DaneUstawieniaTrasy.PikKon;
  for (int i = 0; i * t.krok <= koniec; ++i) {
    const double s = i * t.krok;
    // DaneNaPik and SpadekPoprzeczny get the chainage as a Single, PunktTrasyNaPik and
    // AzymutTrasyNaPik as a Double. Using one type for all four could change the last digits of
    // the stored values.
    const TDanePikiety d = OblTrasa.DaneNaPik(static_cast<float>(s));
    const TPunktXY p = OblTrasa.PunktTrasyNaPik(s);
    const WynikSpadku sp = OblRAM.SpadekPoprzeczny(static_cast<float>(s));
    z.Wiersz("P", {s, p.X, p.Y, OblTrasa.AzymutTrasyNaPik(s), d.XL, d.YL, d.XP, d.YP, d.SpL,
                   d.SpP, d.SzerL, d.SzerP, sp.Znacznik, sp.Odl});
  }
  RaportDomyslny().Wyczysc();
  OblTrasa.RaportElementyTrasy(1);
  for (const auto& l : RaportDomyslny().Linie) z.Tekst(l);
  RaportDomyslny().Wyczysc();
  OblTrasa.RaportElementyTrasySkrocony(1);
  for (const auto& l : RaportDomyslny().Linie) z.Tekst(l);
  // Must run before opis goes out of scope, or the global port would keep a dangling reference to
  // it.
  PrzywrocDomyslnePortyZm();
  PrzywrocDomyslnePortyTr();
  ZmienneProg.NowyModel();
}

// The parameter is an index into Trasy(). The decimal separator is process-wide and goes into the
// number texts of the reports, so it is set to a point for the test and put back afterwards.
class WzorceTrasy : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    separator_ = txt::DecimalSeparator();
    txt::SetDecimalSeparator('.');
  }
  void TearDown() override { txt::SetDecimalSeparator(separator_); }
  char separator_ = ',';
};

TEST_P(WzorceTrasy, Tarvo2) {
  const Trasa& t = Trasy()[GetParam()];
  // Program and route name together form the record's name, so each pair is checked on its own.
  Zapis z(std::string("tarvo2_") + t.nazwa);
  ZapiszTarvo2(t, z);
  z.Sprawdz();
}

TEST_P(WzorceTrasy, Pelago) {
  const Trasa& t = Trasy()[GetParam()];
  Zapis z(std::string("pelago_") + t.nazwa);
  ZapiszPelago(t, z);
  z.Sprawdz();
}

// The kerb lines in full: kerb returns at both route ends (rounded, and square where the radius
// is 0), edge offsets that change along the straights with rounded corners, a corner too sharp
// for its radius, one whose radius is below a metre and one on a straight line, on the ordinary
// route. The same settings in both programs.
struct Uskok {
  // The field order matters: both kerb tests pass the three values by position into their
  // program's own record.
  float pik, odsun, R;
};
// Entries go by rising chainage. Those at 120 and 180 share the offset 3.2, and the 0.5 at 120 is
// the radius below a metre.
const std::vector<Uskok> kUskokiL = {{60, 4.5f, 15}, {120, 3.2f, 0.5f}, {180, 3.2f, 30},
                                     {1500, 5.0f, 10}, {1560, 4.0f, 200}};
const std::vector<Uskok> kUskokiP = {{80, 5.0f, 25}, {900, 4.0f, 12}};
// Indices 0 to 2 belong to the route's start and 3 to 5 to its end, each as offset, left radius,
// right radius. The last 0 gives the square corner, at the right of the end. Pelago copies the
// array by index, so the order must not change.
const float kKoncowki[6] = {5, 6, 8, 3, 4, 0};  // start offset, left/right radius, end ...

// TEST_F and not TEST_P: the route is fixed at index 0 and the test runs once. GetParam() must not
// be called here, as no parameter is set.
TEST_F(WzorceTrasy, KraweznikiTarvo2) {
  Zapis z("tarvo2_krawezniki");
  ZapiszTarvo2(Trasy()[0], z, [] {
    using namespace tarvo2;
    auto& d = DaneUstawieniaTrasy;
    d.OdsunP = kKoncowki[0];
    d.RLp = kKoncowki[1];
    d.RPp = kKoncowki[2];
    d.OdsunK = kKoncowki[3];
    d.RLk = kKoncowki[4];
    d.RPk = kKoncowki[5];
    KrawLT.clear();
    KrawPT.clear();
    for (const Uskok& u : kUskokiL) KrawLT.push_back({u.pik, u.odsun, u.R});
    for (const Uskok& u : kUskokiP) KrawPT.push_back({u.pik, u.odsun, u.R});
  });
  z.Sprawdz();
}

TEST_F(WzorceTrasy, KraweznikiPelago) {
  Zapis z("pelago_krawezniki");
  ZapiszPelago(Trasy()[0], z, [] {
    using namespace pelago;
    for (int i = 0; i < 6; ++i) DaneUstawieniaTrasy.Krawezniki[static_cast<size_t>(i)] = kKoncowki[i];
    OdKrawL.clear();
    OdKrawP.clear();
    for (const Uskok& u : kUskokiL) OdKrawL.push_back({u.pik, u.odsun, u.R});
    for (const Uskok& u : kUskokiP) OdKrawP.push_back({u.pik, u.odsun, u.R});
  });
  // The kerb settings outlive a new model: the next test must not inherit them.
  pelago::DaneUstawieniaTrasy.Krawezniki = {};
  pelago::OdKrawL.clear();
  pelago::OdKrawP.clear();
  // The results are already held in z, so clearing the settings first doesn't affect the check,
  // and nothing that happens in it can leave them behind.
  z.Sprawdz();
}

// The indices are listed by hand: a route added to Trasy() is not run until its index is added
// here. The route's nazwa becomes part of the test name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Trasy, WzorceTrasy, ::testing::Values(0u, 1u, 2u),
                         [](const auto& info) { return std::string(Trasy()[info.param].nazwa); });

}  // namespace
