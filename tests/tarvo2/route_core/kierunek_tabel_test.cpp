// The route's chainage tables turned for the route driven the other way: at the place that had
// chainage s, after the reversal at L - s, each side has the other side's old value (a
// cross-fall negated), before the first row, between the rows and after the last row; and a
// second reversal gives every row back. The expected values come from the tables' meaning,
// evaluated here on the original rows; the reversed tables are asked through the program's
// own lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tarvo2/core/trasa_kierunek.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {
namespace {

constexpr float L = 400.0f;  // the route runs from 0 to L

// Stations every 2.5 m off the rows (which lie on whole 5 m), and the route's two ends.
// Exactly at a row a step of a cross-fall or a design parameter has the value after it either
// way, so that a reversal cannot keep it there; those are asked a little off the row.
std::vector<double> Stacje() {
  std::vector<double> s = {0.0, L};
  for (double x = 1.25; x < L; x += 2.5) s.push_back(x);
  return s;
}

bool NaKoncu(double s) { return s == 0.0 || s == L; }

// ---- the tables' meaning ----------------------------------------------------------------

// Edge offset: the default before the first row, interpolated between rows, the last row's
// offset from the last row on.
double Szerokosc(const std::vector<TOdKrawWpis>& l, double domyslna, double s) {
  if (l.empty() || s < l.front().Pik) return domyslna;
  for (size_t i = 0; i + 1 < l.size(); ++i) {
    const TOdKrawWpis& a = l[i];
    const TOdKrawWpis& b = l[i + 1];
    if (a.Pik <= s && s < b.Pik)
      return a.Odleglosc + (b.Odleglosc - a.Odleglosc) * (s - a.Pik) / (b.Pik - a.Pik);
  }
  return l.back().Odleglosc;
}

struct Spadki {
  double L, P;
};

// Cross-fall: the defaults before the first row; from a row on its values up to the next row;
// toward a transition row, the side of the larger change (the right one when equal) straight
// from the one row's value to the other's, the other side at the same rate until it arrives.
Spadki Spadek(const std::vector<TSpadkiWiersz>& t, Spadki domyslne, double s) {
  if (t.empty() || s < t.front().Pik) return domyslne;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const TSpadkiWiersz& a = t[i];
    const TSpadkiWiersz& b = t[i + 1];
    if (!(a.Pik <= s && s < b.Pik)) continue;
    if (b.Przejscie == 0) return {a.SpadekL, a.SpadekP};
    const double dl = b.Pik - a.Pik, x = s - a.Pik;
    const double zL = b.SpadekL - a.SpadekL, zP = b.SpadekP - a.SpadekP;
    const bool lewaWieksza = std::fabs(zL) > std::fabs(zP);
    const double tempo = std::max(std::fabs(zL), std::fabs(zP)) / dl;
    auto idzie = [&](double z) { return std::copysign(std::min(std::fabs(z), tempo * x), z); };
    return lewaWieksza ? Spadki{a.SpadekL + zL * x / dl, a.SpadekP + idzie(zP)}
                       : Spadki{a.SpadekL + idzie(zL), a.SpadekP + zP * x / dl};
  }
  return {t.back().SpadekL, t.back().SpadekP};
}

// Design speed: the default row before the first row, then each row from its chainage on.
double Predkosc(const std::vector<TParametryProjWiersz>& t, double s) {
  double v = t[0].Vp;
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].Pik <= s) v = t[i].Vp;
  return v;
}

// ---- cases --------------------------------------------------------------------------------

TSpadkiWiersz Wiersz(float pik, float l, float p, bool przejscie = false) {
  TSpadkiWiersz w;
  w.Pik = pik;
  w.SpadekL = l;
  w.SpadekP = p;
  w.Przejscie = przejscie ? 1 : 0;
  w.L = w.LZadana = 0.0f;
  return w;
}

// A transition row: the length its rows span, asked for as such.
void Przejscia(std::vector<TSpadkiWiersz>& t) {
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].Przejscie != 0) {
      t[i].L = t[i].LZadana = t[i].Pik - t[i - 1].Pik;
      t[i].Lmax = t[i].L * 2;
      t[i].Lmin = t[i].L / 2;
    }
}

struct Przypadek {
  std::string nazwa;
  std::vector<TOdKrawWpis> lewa, prawa;
  float aL, aP;
  std::vector<TSpadkiWiersz> spadki;
  float SpL, SpP;
  std::vector<TParametryProjWiersz> parametry;
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

TParametryProjWiersz Parametry(float pik, float v) {
  TParametryProjWiersz w;
  w.Pik = pik;
  w.Vp = v;
  w.Hmax = v / 40;
  return w;
}

std::vector<Przypadek> Przypadki() {
  std::vector<Przypadek> p;
  // the widths of the report: left 3.0 from 0 and 4.0 from 200, right 3.5 from 0
  p.push_back({"szerokosci_zgloszenia", {{0, 3.0f, 0}, {200, 4.0f, 5}}, {{0, 3.5f, 0}}, 3.0f,
               3.0f, {}, 2, -2, {Parametry(0, 50)}});
  // rows that reach neither end, with steps from the defaults, and steps of cross-falls
  p.push_back({"wiersze_w_srodku",
               {{100, 3.5f, 0}, {150, 4.0f, 8}, {300, 3.25f, 0}},
               {{250, 2.75f, 0}},
               3.0f,
               3.5f,
               {Wiersz(100, 2.5f, -2.5f), Wiersz(200, 3, -2)},
               2,
               -2,
               {Parametry(0, 50), Parametry(100, 70), Parametry(300, 90)}});
  // single rows, one side without rows; a single cross-fall row; a single parameter row
  p.push_back({"pojedyncze", {{200, 4.0f, 0}}, {}, 3.0f, 3.25f, {Wiersz(200, -2.5f, -2.5f)}, 2,
               -2, {Parametry(0, 50), Parametry(200, 60)}});
  // rows on the route's ends
  p.push_back({"na_koncach", {{0, 3.0f, 0}, {400, 3.5f, 0}}, {{0, 2.5f, 0}, {400, 2.5f, 0}}, 3.0f,
               3.0f, {Wiersz(0, 2, -2), Wiersz(400, 3, -3)}, 2, -2,
               {Parametry(0, 50), Parametry(0, 60)}});
  // transitions: equal changes, unequal changes (the smaller side arrives early), a step just
  // before a transition, a transition followed by another and by a step
  p.push_back({"przejscia_rowne", {}, {}, 3, 3,
               {Wiersz(0, 2, -2), Wiersz(50, 2, -2), Wiersz(100, 3, -3, true),
                Wiersz(250, 3, -3), Wiersz(300, 2, 2, true)},
               2, -2, {Parametry(0, 50)}});
  p.push_back({"przejscie_nierowne", {}, {}, 3, 3,
               {Wiersz(100, 2, -2), Wiersz(160, 4, 4, true)}, 2, -2, {Parametry(0, 50)}});
  p.push_back({"skok_przed_przejsciem", {}, {}, 3, 3,
               {Wiersz(100, 2, -2), Wiersz(150, 2, 2, true), Wiersz(250, 1, -1),
                Wiersz(300, 3, -2, true)},
               2.5f, -2.5f, {Parametry(0, 50)}});
  p.push_back({"przejscie_za_przejsciem", {}, {}, 3, 3,
               {Wiersz(50, 2, -2), Wiersz(100, 3, -3, true), Wiersz(180, 2, 4, true),
                Wiersz(230, 2, -2)},
               2, -2, {Parametry(0, 50)}});
  p.push_back({"przejscie_od_poczatku", {}, {}, 3, 3,
               {Wiersz(0, 2, -2), Wiersz(40, -3, 1, true), Wiersz(395, -3, -1)}, 1, -1,
               {Parametry(0, 50)}});
  for (auto& c : p) Przejscia(c.spadki);
  return p;
}

class KierunekTabel : public ::testing::TestWithParam<Przypadek> {
 protected:
  void SetUp() override {
    ZmienneProg.NowyProjekt();
    const Przypadek& c = GetParam();
    KrawLT = c.lewa;
    KrawPT = c.prawa;
    auto& d = DaneUstawieniaTrasy;
    d.aL = c.aL;
    d.aP = c.aP;
    d.SpL = c.SpL;
    d.SpP = c.SpP;
    d.PikPoczatkowy = 0;
    d.PikKoncowy = L;
    d.OdsunP = 3.5f;
    d.RLp = 9;
    d.RPp = 6;
    d.OdsunK = 2;
    d.RLk = 4;
    d.RPk = 5;
    d.PoszerzenieLDomyslne = 0.5f;
    SpadT = c.spadki;
    TabPdk = c.parametry;
    // a slope found in the sections, its search starting 4 m right of the axis
    SkarpyT.assign(1, DefinicjaSkarpy{});
    SkarpyT[0].PikOd = 50;
    SkarpyT[0].PikDo = 150;
    SkarpyT[0].TrybPrzekrojow = true;
    SkarpyT[0].OdsuniecieStart = 4;
  }
};

TEST_P(KierunekTabel, ReversalMirrorsEveryTableAndTwiceGivesItBack) {
  const Przypadek& c = GetParam();
  const TUstawieniaTrasy u = DaneUstawieniaTrasy;
  // the program's lookups read the tables as their meaning says (the rows as entered)
  for (double s : Stacje()) {
    const auto f = static_cast<float>(s);
    ASSERT_NEAR(OblRAM.OdKrawLNaPik(f), Szerokosc(c.lewa, c.aL, s), 1e-5) << s;
    if (NaKoncu(s)) continue;
    const TSpadkiWiersz w = OblRAM.SpadekZeSpadkowNaPik(f);
    const Spadki e = Spadek(c.spadki, {c.SpL, c.SpP}, s);
    ASSERT_NEAR(w.SpadekL, e.L, 1e-5) << s;
    ASSERT_NEAR(w.SpadekP, e.P, 1e-5) << s;
  }

  OdwrocTabeleTrasy(L);
  for (double s : Stacje()) {
    SCOPED_TRACE("pik. " + std::to_string(s) + " -> " + std::to_string(L - s));
    const auto t = static_cast<float>(L - s);
    EXPECT_NEAR(OblRAM.OdKrawLNaPik(t), Szerokosc(c.prawa, c.aP, s), 1e-4);
    EXPECT_NEAR(OblRAM.OdKrawPNaPik(t), Szerokosc(c.lewa, c.aL, s), 1e-4);
    if (NaKoncu(s)) s = s == 0.0 ? 0.05 : L - 0.05;
    const auto t2 = static_cast<float>(L - s);
    const TSpadkiWiersz w = OblRAM.SpadekZeSpadkowNaPik(t2);
    const Spadki e = Spadek(c.spadki, {c.SpL, c.SpP}, s);
    EXPECT_NEAR(w.SpadekL, -e.P, 1e-4);
    EXPECT_NEAR(w.SpadekP, -e.L, 1e-4);
    TParametryProjWiersz pr;
    OblTrasa.ParametryProjNaPik(t2, pr);
    EXPECT_FLOAT_EQ(pr.Vp, Predkosc(c.parametry, s));
  }
  // every table stays in chainage order, its rows at least 0.01 m apart (the forms' order check)
  for (const auto* l : {&KrawLT, &KrawPT})
    for (size_t i = 1; i < l->size(); ++i) EXPECT_GE((*l)[i].Pik - (*l)[i - 1].Pik, 0.0099f);
  for (size_t i = 1; i < SpadT.size(); ++i) {
    EXPECT_GE(SpadT[i].Pik - SpadT[i - 1].Pik, 0.0099f);
    // a transition row spans the length it says (the grid shows it as "LR=" and its length)
    if (SpadT[i].Przejscie != 0) { EXPECT_NEAR(SpadT[i].L, SpadT[i].Pik - SpadT[i - 1].Pik, 1e-3); }
  }
  const auto& d = DaneUstawieniaTrasy;
  // the kerb returns of the start are those of the old end, the sides exchanged
  EXPECT_EQ(std::tie(d.OdsunP, d.RLp, d.RPp, d.OdsunK, d.RLk, d.RPk),
            std::tie(u.OdsunK, u.RPk, u.RLk, u.OdsunP, u.RPp, u.RLp));
  EXPECT_EQ(d.PoszerzeniePDomyslne, u.PoszerzenieLDomyslne);
  // the slope lies at the mirrored chainages, its search starting left of the axis
  EXPECT_EQ(std::tie(SkarpyT[0].PikOd, SkarpyT[0].PikDo, SkarpyT[0].OdsuniecieStart),
            std::tuple(L - 150, L - 50, -4.0f));

  OdwrocTabeleTrasy(L);
  EXPECT_EQ(DaneUstawieniaTrasy, u);
  EXPECT_EQ(std::tie(SkarpyT[0].PikOd, SkarpyT[0].PikDo, SkarpyT[0].OdsuniecieStart),
            std::tuple(50.0f, 150.0f, 4.0f));
  for (const auto& [l, przed] : {std::pair{&KrawLT, &c.lewa}, std::pair{&KrawPT, &c.prawa}}) {
    ASSERT_EQ(l->size(), przed->size());
    for (size_t i = 0; i < l->size(); ++i) {
      EXPECT_NEAR((*l)[i].Pik, (*przed)[i].Pik, 1e-3) << i;
      EXPECT_EQ((*l)[i].Odleglosc, (*przed)[i].Odleglosc) << i;
      EXPECT_EQ((*l)[i].Promien, (*przed)[i].Promien) << i;
    }
  }
  ASSERT_EQ(SpadT.size(), c.spadki.size());
  for (size_t i = 0; i < SpadT.size(); ++i) {
    const TSpadkiWiersz& a = SpadT[i];
    const TSpadkiWiersz& b = c.spadki[i];
    SCOPED_TRACE("wiersz " + std::to_string(i));
    EXPECT_NEAR(a.Pik, b.Pik, 1e-3);
    EXPECT_EQ(a.Przejscie, b.Przejscie);
    EXPECT_NEAR(a.SpadekL, b.SpadekL, 1e-5);
    EXPECT_NEAR(a.SpadekP, b.SpadekP, 1e-5);
    EXPECT_NEAR(a.L, b.L, 1e-3);
    EXPECT_NEAR(a.LZadana, b.LZadana, 1e-3);
    EXPECT_NEAR(a.Lmax, b.Lmax, 1e-3);
    EXPECT_NEAR(a.Lmin, b.Lmin, 1e-3);
  }
  ASSERT_EQ(TabPdk.size(), c.parametry.size());
  for (size_t i = 0; i < TabPdk.size(); ++i) {
    EXPECT_NEAR(TabPdk[i].Pik, c.parametry[i].Pik, 1e-3) << i;
    EXPECT_EQ(TabPdk[i].Vp, c.parametry[i].Vp) << i;
    EXPECT_EQ(TabPdk[i].Hmax, c.parametry[i].Hmax) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Tabele, KierunekTabel, ::testing::ValuesIn(Przypadki()),
                         [](const auto& i) { return i.param.nazwa; });

}  // namespace
}  // namespace tarvo2
