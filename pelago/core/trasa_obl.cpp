/*
 * Turns the input vertices into a chained route of straights and curves and answers questions
 * about it at a chainage. ObliczTrase copies ZalomyDane, shifted, into ZalomyTrasy, checks it,
 * builds the elements, chains them and looks for overlaps; each step reads what the one before it
 * left, so the order is fixed. The queries then read ZalomyTrasy through a chainage index and
 * remember their last answers. Both memories hold only while pokolenieTrasy is unchanged, so code
 * that alters the computed table has to raise it. Heights, cross-falls and widths come through
 * replaceable ports.
 */
#include "pelago/core/trasa_obl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstddef>
#include <vector>

#include "common/alignment/zalomy_w_punkcie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {

TOblTrasa OblTrasa;

namespace {

PortyTrasy Domyslne() {
  PortyTrasy p;
  // The carriageway and the profile of this library answer by default.
  p.KrawedzieIRampy = [] { OblRAM.KrawedzieIRampy(); };
  p.RzednaNiwelety = [](float pik) {
    // The profile is looked up by the name in wlGen.Tekst at the time of the call, so a change of
    // that name takes effect at the next query.
    WynikRzednej w;
    RzednaNiweletyNazwa(wlGen.Tekst, w, pik);
    return static_cast<float>(w.Rzedna);
  };
  p.SpadekPoprzeczny = [](float pik, float& l, float& r) {
    const WynikSpadku w = OblRAM.SpadekPoprzeczny(pik);
    l = w.SpL;
    r = w.SpP;
  };
  p.SzerokoscJezdniL = [](float pik) { return OblRAM.SzerokoscJezdniL(pik); };
  p.SzerokoscJezdniP = [](float pik) { return OblRAM.SzerokoscJezdniP(pik); };
  p.PoszerzenieLNaPik = [](float pik) { return OblRAM.PoszerzenieLNaPik(pik); };
  p.PoszerzeniePNaPik = [](float pik) { return OblRAM.PoszerzeniePNaPik(pik); };
  // The description ports do nothing by default, so ObliczTrase and InfoNaPik can run with no
  // window behind them.
  p.WyczyscOpis = [] {};
  p.PokazOpis = [] {};
  return p;
}

PortyTrasy& Porty() {
  // Built on first use, so it does not depend on the order in which global objects of different
  // source files are constructed.
  static PortyTrasy p = Domyslne();
  return p;
}

// The station queries find elements by binary search on the chainages, kept in a compact copy;
// the index says whether the computed table's chainages run in order (else every element is
// visited).
struct IndeksPikietazu {
  // Kept for comparison only and not read through, so it may outlive the table's old storage.
  const TZalomTrasy* dane = nullptr;
  // No table has -1 elements, so the first call of Indeks builds the index.
  int32_t ilosc = -1;
  uint64_t pokolenie = 0;
  bool uporzadkowany = false;
  uint64_t wersja = 0;  // grows with every rebuild
  std::vector<double> pk1, kk2;
};
// Starts above the 0 held by the empty memories, so the first query cannot match them.
// ObliczTrase, BudujElementy and PikietazeElementow raise it; PikietazElementu called on its own
// does not.
uint64_t pokolenieTrasy = 1;
IndeksPikietazu indeks;

const IndeksPikietazu& Indeks() {
  const TZalomTrasy* dane = ZalomyTrasy.Dane.data();
  // The address and the count notice a replaced or resized table; the generation notices new
  // values written into the same storage.
  if (indeks.dane != dane || indeks.ilosc != ZalomyTrasy.Ilosc ||
      indeks.pokolenie != pokolenieTrasy) {
    indeks.dane = dane;
    indeks.ilosc = ZalomyTrasy.Ilosc;
    indeks.pokolenie = pokolenieTrasy;
    ++indeks.wersja;
    indeks.uporzadkowany = ZalomyTrasy.Spojna();
    indeks.pk1.clear();
    indeks.kk2.clear();
    // The loop ends at the first disorder and leaves the lists incomplete, so they may be used
    // only while uporzadkowany is true.
    for (int32_t k = 0; k < ZalomyTrasy.Ilosc && indeks.uporzadkowany; ++k) {
      const TZalomTrasy& z = ZalomyTrasy[k];
      // Equal neighbours are allowed. Each list has to be non-decreasing by itself, because
      // Zakresy runs a binary search on both.
      if (k > 0 && !(indeks.pk1.back() <= z.PikPK1 && indeks.kk2.back() <= z.PikKK2))
        indeks.uporzadkowany = false;
      indeks.pk1.push_back(z.PikPK1);
      indeks.kk2.push_back(z.PikKK2);
    }
  }
  return indeks;
}

// Chainages of the element from the base where the tangent polygon passes the previous vertex
// (the shared pass).
void Pikietaz(TZalomTrasy& z, double baza, double d) {
  z.PikW = baza + d;
  const tras::PikietazeGlowne p =
      tras::PikietazeZalomu(CechyPrzebiegu(), z.JestLuk != 0, z.JestKlotoida != 0, z.PikW, z.T,
                            z.T1, z.Klotoida1.L, z.L, z.Klotoida2.L);
  z.PikPLK = p.PLK;
  z.PikSLK = p.SLK;
  z.PikKLK = p.KLK;
  z.PikPK1 = p.PK1;
  z.PikKK1 = p.KK1;
  z.PikPK2 = p.PK2;
  z.PikKK2 = p.KK2;
}

double Baza(const TZalomTrasy& poprz) {
  // Both possible ends of the previous element are handed over with the flag that tells whether it
  // has clothoids.
  return tras::PikBazowy(poprz.JestKlotoida != 0, poprz.PikKK2, poprz.T2, poprz.PikKLK, poprz.T);
}

void WszystkiePunkty(TZalomTrasy& z, double x, double y) {
  z.X = x;
  z.Y = y;
  // With no curve, every characteristic point falls on the vertex, so code that reads PunktKK2 of
  // the previous element needs no special case.
  z.PunktPLK = z.PunktKLK = z.PunktSLK = z.PunktPK1 = z.PunktKK2 = TPunktXY{x, y};
}

// Steps 4 to 7 of a vertex with a curve: the label anchors, the bare arc's clothoid ends and the
// widenings.
void Dokoncz(TZalomTrasy& z, const TZalomDane& dane, double xp, double yp, double xn,
             double yn) {
  const double dl = Funkcje.Odleglosc(z.PunktSLK.X, z.PunktSLK.Y, z.XS, z.YS);
  // The label sits 35 from the arc's middle, away from the centre: a middle at X = 100 and a
  // centre at X = 300 give 65. When the two points coincide there is no direction and the anchor
  // keeps its value.
  if (dl > 0.0) {
    z.OpisX = z.PunktSLK.X - 35.0 * (z.XS - z.PunktSLK.X) / dl;
    z.OpisY = z.PunktSLK.Y - 35.0 * (z.YS - z.PunktSLK.Y) / dl;
  }
  // This has to come before the anchors below, which are measured from PunktPK1 and PunktKK2.
  if (z.JestLuk != 0 && z.JestKlotoida == 0) {
    z.PunktPK1 = z.PunktPLK;
    z.PunktKK2 = z.PunktKLK;
  }
  const double a1 = Funkcje.Azymut(xp, yp, z.X, z.Y) - kPI2;
  const double a2 = Funkcje.Azymut(z.X, z.Y, xn, yn) - kPI2;
  z.OpisK1X = z.PunktPK1.X + 35.0 * std::cos(a1);
  z.OpisK1Y = z.PunktPK1.Y + 35.0 * std::sin(a1);
  z.OpisK2X = z.PunktKK2.X + 35.0 * std::cos(a2);
  z.OpisK2Y = z.PunktKK2.Y + 35.0 * std::sin(a2);
  // A value below -999 means that the vertex has no widening of its own and the route's is taken.
  // Zero is a real value: 0 stays 0, while -1000 gives the route's default.
  z.PoszL = dane.PoszL >= -999.0f ? dane.PoszL : DaneUstawieniaTrasy.PoszL;
  z.PoszP = dane.PoszP >= -999.0f ? dane.PoszP : DaneUstawieniaTrasy.PoszP;
}

// The layout variant at 0.001.
void Uloz(TZalomTrasy& z, double xp, double yp, double xw, double yw, double xn, double yn,
          double r, double a1, double a2) {
  // The tests look at the X difference of each tangent. If both are below 0.001 the first branch
  // wins, though SprawdzTrase has already refused a curve there with its wider 0.011.
  if (std::fabs(xp - xw) < 0.001)
    OblKlotka.LukZKlotoidami1Pion(z, xp, yp, xw, yw, xn, yn, r, a1, a2);
  else if (std::fabs(xw - xn) < 0.001)
    OblKlotka.LukZKlotoidami2Pion(z, xp, yp, xw, yw, xn, yn, r, a1, a2);
  else
    OblKlotka.LukZKlotoidamiOgolny(z, xp, yp, xw, yw, xn, yn, r, a1, a2);
}

// Pelago's vertex record as the shared queries read it (common/alignment/przebieg.h).
struct PolaZalomu {
  using Z = TZalomTrasy;
  static bool Luk(const Z& z) { return z.JestLuk != 0; }
  static bool Klotoida(const Z& z) { return z.JestKlotoida != 0; }
  static bool Prawy(const Z& z) { return z.ZwrotPrawy != 0; }
  static bool Odwr1(const Z& z) { return z.ZwrotK1 != 0; }
  static bool Odwr2(const Z& z) { return z.ZwrotK2 != 0; }
  static double PK1(const Z& z) { return z.PikPK1; }
  static double KK1(const Z& z) { return z.PikKK1; }
  static double PK2(const Z& z) { return z.PikPK2; }
  static double KK2(const Z& z) { return z.PikKK2; }
  static geo::Punkt PunktPK1(const Z& z) { return {z.PunktPK1.X, z.PunktPK1.Y}; }
  static geo::Punkt PunktKK2(const Z& z) { return {z.PunktKK2.X, z.PunktKK2.Y}; }
  static geo::Punkt Srodek(const Z& z) { return {z.XS, z.YS}; }
  static double R(const Z& z) { return z.R; }
  static double KatPoczatku(const Z& z) { return z.KatPoczatkowy; }
  static double KatKonca(const Z& z) { return z.KatKoncowy; }
  static double Kierunek1(const Z& z) { return z.AzymutK1; }
  static double Kierunek2(const Z& z) { return z.AzymutK2; }
  static double A1(const Z& z) { return z.Klotoida1.A; }
  static double A2(const Z& z) { return z.Klotoida2.A; }
  static double L2(const Z& z) { return z.Klotoida2.L; }
};

}  // namespace

const tras::TCechyPrzebiegu& CechyPrzebiegu() {
  // Pelago: the chainages are Doubles; a query keeps a millimetre inside the route; the direction
  // is the chord between points 0.03 before and after the chainage.
  static constexpr tras::TCechyPrzebiegu c{.PikietazePojedyncze = false,
                                           .MarginesKonca = 0.001,
                                           .Kierunek = tras::MetodaKierunku::Sondy,
                                           .SondaKierunku = 0.03};
  return c;
}

// The reference is mutable, so a caller can replace a single port. PrzywrocDomyslnePortyTr assigns
// into the same object, so references already taken stay valid.
PortyTrasy& PortyTr() { return Porty(); }
void PrzywrocDomyslnePortyTr() { Porty() = Domyslne(); }

// ---- the computation ------------------------------------------------------------------------------

void TOblTrasa::ObliczTrase() const {
  PortyTr().WyczyscOpis();
  Komunikaty.Oproznij();
  // Raised before any early return, so that answers remembered from the previous route are dropped
  // even when this computation fails.
  ++pokolenieTrasy;
  TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  // This says only that the computation was run on the present data; whether it succeeded is told
  // by TrasaPoprawna.
  d.TrasaAktualna = 1;
  // The stated count is held within the vertices that exist: a count of 12 with 10 entries gives
  // 10, and a negative one gives 0.
  const int32_t n = std::clamp<int32_t>(d.IloscZalomow, 0, static_cast<int32_t>(ZalomyDane.size()));
  if (n == 0) {
    d.TrasaPoprawna = 0;
    return;
  }
  // Entries that survive the resize still hold the previous results in the fields not assigned
  // below, until BudujElementy rewrites them.
  ZalomyTrasy.Dane.resize(static_cast<std::size_t>(n));
  ZalomyTrasy.Ilosc = n;
  for (int32_t i = 0; i < n; ++i) {
    const TZalomDane& z = ZalomyDane[static_cast<std::size_t>(i)];
    TZalomTrasy& t = ZalomyTrasy[i];
    // All later geometry works in these shifted coordinates. Messages to the user take the place
    // from ZalomyDane instead, and the reports add the shift back.
    t.X = z.X - d.PrzesX1;
    t.Y = z.Y - d.PrzesY1;
    t.R = z.R;
    t.Klotoida1.A = z.A1;
    t.Klotoida2.A = z.A2;
    t.Opis = z.Opis;
  }
  UstawParametryProjNaPik(0.0);
  ZakresTrasy();
  // The check also repairs some radii in ZalomyTrasy, so it has to run before the elements are
  // built from them.
  if (SprawdzTrase().Ok == 0) {
    d.TrasaPoprawna = 0;
    return;
  }
  BudujElementy();
  // BudujElementy has chained the inner vertices already, because each curve's project parameters
  // depend on its chainage. This second pass gives the final values and is the only one that
  // chains the last vertex.
  PikietazeElementow();
  if (SprawdzNakladanie().Ok == 0) {
    d.TrasaPoprawna = 0;
    return;
  }
  // The port runs after the overlap check has passed, with final chainages to read, and the route
  // is marked correct only once it has returned.
  PortyTr().KrawedzieIRampy();
  d.TrasaPoprawna = 1;
}

TWynikSprawdzenia TOblTrasa::SprawdzTrase() const {
  TWynikSprawdzenia w;
  const int32_t n = ZalomyTrasy.Ilosc;
  // Gives the vertex in its input coordinates, as the computed table holds shifted ones.
  const auto miejsce = [](int32_t i, float& x, float& y) {
    x = static_cast<float>(ZalomyDane[static_cast<std::size_t>(i)].X);
    y = static_cast<float>(ZalomyDane[static_cast<std::size_t>(i)].Y);
  };
  // Each message goes to the program's list, while the result keeps only the text of the last one.
  const auto zglos = [&w](const std::string& tekst, float x, float y) {
    w.Komunikat = tekst;
    ZmienneProg.DodajKomunikat(tekst, 1, x, y);
  };
  if (n < 2) {
    w.Ok = 0;
    zglos("Definicja trasy musi składać się z min 2 punktów!", 0.0f, 0.0f);
    return w;
  }
  float x = 0.0f, y = 0.0f;
  // A radius at either end of the route is dropped with a message but does not set Ok to 0, so the
  // computation goes on without it.
  if (std::fabs(ZalomyTrasy[0].R) > 0.011) {
    ZalomyTrasy[0].R = 0.0;
    miejsce(0, x, y);
    zglos("Nie można wpisywać łuku na początku trasy! Zmieniam R=0!", x, y);
  }
  if (std::fabs(ZalomyTrasy[n - 1].R) > 0.011) {
    ZalomyTrasy[n - 1].R = 0.0;
    miejsce(n - 1, x, y);
    zglos("Nie można wpisywać łuku na końcu trasy! Zmieniam R=0! Załom " + std::to_string(n - 1) +
              ".",
          x, y);
  }
  for (int32_t i = 1; i <= n - 2; ++i) {
    TZalomTrasy& z = ZalomyTrasy[i];
    const TZalomTrasy& p = ZalomyTrasy[i - 1];
    const TZalomTrasy& nx = ZalomyTrasy[i + 1];
    // Written as a negation so that a NaN radius is skipped together with zero and negative ones.
    if (!(z.R > 0.0)) continue;
    // Three vertices with nearly the same X are recognised here first, and the lines through them
    // are then not computed at all.
    bool prosta = std::fabs(z.X - p.X) < 0.011 && std::fabs(z.X - nx.X) < 0.011;
    if (!prosta) {
      const double k1 = OblKlotka.ProstaPrzezPunkty(p.X, p.Y, z.X, z.Y).k;
      const double k2 = OblKlotka.ProstaPrzezPunkty(z.X, z.Y, nx.X, nx.Y).k;
      // For example, values of 0.1000 and 0.1005 differ by 0.0005 and count as one straight line.
      prosta = std::fabs(k1 - k2) < 0.001;
    }
    if (prosta) {
      w.Ok = 0;
      // Only the computed copy is changed. ZalomyDane keeps its radius, so the next computation
      // copies it again and stops here again.
      z.R = 0.0;
      miejsce(i, x, y);
      zglos("Nie można wpisywać łuku pomiędzy 3 punkty znajdujęce się na jednej prostej! "
            "Zmieniam R=0! Załom " +
                std::to_string(i) + ".",
            x, y);
    }
  }
  // two vertices in a row at one place (a file written before the editors refused them)
  for (int32_t i = 1; i < n; ++i) {
    // The input coordinates are compared and the loop runs on, so every such pair is reported.
    const TZalomDane& a = ZalomyDane[static_cast<std::size_t>(i - 1)];
    const TZalomDane& b = ZalomyDane[static_cast<std::size_t>(i)];
    if (!TenSamPunkt(a.X, a.Y, b.X, b.Y)) continue;
    w.Ok = 0;
    zglos(KomunikatParyWJednymPunkcie(a.Opis, b.Opis, i), static_cast<float>(a.X),
          static_cast<float>(a.Y));
  }
  return w;
}

void TOblTrasa::BudujElementy() const {
  ++pokolenieTrasy;
  const int32_t n = ZalomyTrasy.Ilosc;
  if (n == 0) return;
  const double start = DaneUstawieniaTrasy.PikPocz;
  {
    TZalomTrasy& z = ZalomyTrasy[0];
    z.JestLuk = z.JestKlotoida = 0;
    WszystkiePunkty(z, z.X, z.Y);
    z.PoszL = z.PoszP = 0.0f;
    z.PikW = z.PikPLK = z.PikSLK = z.PikKLK = z.PikPK1 = z.PikKK1 = z.PikPK2 = z.PikKK2 = start;
    z.T2 = z.T = 0.0;
  }
  // The vertices must be taken in order: each one reads the end point, the end chainage and the
  // tangent data of the element before it.
  for (int32_t i = 1; i <= n - 2; ++i) {
    TZalomTrasy& z = ZalomyTrasy[i];
    const TZalomTrasy& p = ZalomyTrasy[i - 1];
    const TZalomTrasy& nx = ZalomyTrasy[i + 1];
    const TZalomDane& dane = ZalomyDane[static_cast<std::size_t>(i)];
    z.JestLuk = z.JestKlotoida = 0;
    z.T = 0.0;
    const float r = static_cast<float>(z.R);
    // A radius up to 0.01 counts as no curve, and the element shrinks to its vertex.
    if (!(r > 0.01f)) {
      WszystkiePunkty(z, z.X, z.Y);
      z.PoszL = z.PoszP = 0.0f;
      z.OpisX = z.X + 10.0;
      z.OpisY = z.Y - 10.0;
      z.Gamma = Funkcje.Azymut(z.X, z.Y, p.X, p.Y) - Funkcje.Azymut(nx.X, nx.Y, z.X, z.Y);
      z.Etykieta = " R=0";
    } else {
      // The start of the curve is not known yet, so the parameters are taken at the vertex as
      // reached along a straight from the previous element's end. An end at 250 and a distance of
      // 120 select the row for 370.
      UstawParametryProjNaPik(p.PikKK2 + Funkcje.Odleglosc(p.PunktKK2.X, p.PunktKK2.Y, z.X, z.Y));
      // A fresh record keeps values of an earlier computation out of the new curve. The
      // description has to be carried over by hand, and the old record is still needed for the
      // arguments of Uloz, so it is replaced only afterwards.
      TZalomTrasy nowy;
      nowy.Opis = z.Opis;
      Uloz(nowy, p.X, p.Y, z.X, z.Y, nx.X, nx.Y, r, z.Klotoida1.A, z.Klotoida2.A);
      z = nowy;
      Dokoncz(z, dane, p.X, p.Y, nx.X, nx.Y);
    }
    // This comes after the layout because the chainages are formed from the tangent and curve
    // lengths that it fills in.
    PikietazElementu(i, Funkcje.Odleglosc(p.X, p.Y, z.X, z.Y));
  }
  {
    // The last vertex gets its points here but no chainages; PikietazeElementow supplies those and
    // then sets PikKon anew.
    TZalomTrasy& z = ZalomyTrasy[n - 1];
    z.JestLuk = z.JestKlotoida = 0;
    z.T = 0.0;
    WszystkiePunkty(z, z.X, z.Y);
    z.PoszL = z.PoszP = 0.0f;
  }
  DaneUstawieniaTrasy.PikKon = static_cast<float>(ZalomyTrasy[n - 1].PikKK2);
}

void TOblTrasa::PikietazElementu(int32_t i, double d) const {
  // Needs i of at least 1, because the base comes from the element before, whose own chainages
  // must already be final.
  Pikietaz(ZalomyTrasy[i], Baza(ZalomyTrasy[i - 1]), d);
}

void TOblTrasa::PikietazeElementow() const {
  ++pokolenieTrasy;
  const int32_t n = ZalomyTrasy.Ilosc;
  if (n == 0) return;
  const double start = DaneUstawieniaTrasy.PikPocz;
  TZalomTrasy& z0 = ZalomyTrasy[0];
  z0.PikW = z0.PikPLK = z0.PikSLK = z0.PikKLK = z0.PikPK1 = z0.PikKK1 = z0.PikPK2 = z0.PikKK2 =
      start;
  z0.T2 = 0.0;
  for (int32_t i = 1; i < n; ++i) {
    const TZalomTrasy& p = ZalomyTrasy[i - 1];
    const TZalomTrasy& z = ZalomyTrasy[i];
    // The distance is rounded to a Single here, while BudujElementy passes the full Double, so the
    // two passes can differ in the last digits. The values of this pass are the ones that stay.
    const float d = static_cast<float>(Funkcje.Odleglosc(p.X, p.Y, z.X, z.Y));
    PikietazElementu(i, d);
  }
  DaneUstawieniaTrasy.PikKon = static_cast<float>(ZalomyTrasy[n - 1].PikKK2);
}

TWynikSprawdzenia TOblTrasa::SprawdzNakladanie() const {
  TWynikSprawdzenia w;
  for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i) {
    // Neighbouring elements need a gap of at least 0.001. An end at 200 with the next start at
    // 200.0005 is an overlap; a start at 200.002 is not.
    if (ZalomyTrasy[i - 1].PikKK2 + 0.001 > ZalomyTrasy[i].PikPK1) {
      w.Ok = 0;
      const TZalomDane& a = ZalomyDane[static_cast<std::size_t>(i - 1)];
      const TZalomDane& b = ZalomyDane[static_cast<std::size_t>(i)];
      w.Komunikat = " Załom " + a.Opis + " poz. " + std::to_string(i) + " oraz  załom " + b.Opis +
                    " poz. " + std::to_string(i + 1) + " Zachodzą na siebie";
      ZmienneProg.DodajKomunikat(w.Komunikat, 1, static_cast<float>(a.X),
                                 static_cast<float>(a.Y));
    }
  }
  return w;
}

void TOblTrasa::ZakresTrasy() const {
  if (ZalomyTrasy.Ilosc < 1) return;
  TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  // The range starts from the first vertex and not from zero, so it is also right when all
  // coordinates are negative. Only vertices are counted, not the points of the curves.
  d.Xmax = d.Xmin = ZalomyTrasy[0].X;
  d.Ymax = d.Ymin = ZalomyTrasy[0].Y;
  for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    if (z.X > d.Xmax) d.Xmax = z.X;
    if (z.Y > d.Ymax) d.Ymax = z.Y;
    if (z.X < d.Xmin) d.Xmin = z.X;
    if (z.Y < d.Ymin) d.Ymin = z.Y;
  }
}

TParametryProjWiersz TOblTrasa::ParametryProjNaPik(float pik) const {
  // A file can leave the table empty: the new-model row answers.
  TParametryProjWiersz w = TabPdk.Pusta() ? TParametryProjWiersz{} : TabPdk[0];
  // Only the first row gets the asked chainage; a later row that is chosen below brings its own
  // Pik.
  w.Pik = pik;
  for (int32_t i = 1; i < TabPdk.Ilosc; ++i) {
    // The last row in table order that does not start beyond pik wins. With rows at 0, 500 and
    // 1200, pik = 800 gives the row of 500, and a pik before the first row still gets that first
    // row.
    if (!(TabPdk[i].Pik > pik)) w = TabPdk[i];
  }
  return w;
}

void TOblTrasa::UstawParametryProjNaPik(double pik) const {
  // The globals keep the row of the latest call, so BudujElementy renews them before laying out
  // each curve.
  const TParametryProjWiersz w = ParametryProjNaPik(static_cast<float>(pik));
  VProj = w.V;
  ParamK = w.k;
  ParamP = w.p;
  ParamB = w.b;
  ParamI = w.i;
  OdsunHmin = w.Hmin;
  OdsunHmax = w.Hmax;
}

void TOblTrasa::ObliczZalomPodglad(const TZalomDane& zal, TZalomTrasy& z, double xp, double yp,
                                   double xn, double yn) const {
  // The preview writes its result only into z and leaves ZalomyTrasy and the remembered answers
  // alone. It applies no coordinate shift, so the vertex and both neighbours must be given in the
  // same system, and it does not renew the project parameters.
  z.JestLuk = z.JestKlotoida = 0;
  z.T = 0.0;
  z.R = zal.R;
  if (!(z.R > 0.01)) {
    WszystkiePunkty(z, zal.X, zal.Y);
    z.PoszL = z.PoszP = 0.0f;
    z.OpisX = z.X + 10.0;
    z.OpisY = z.Y - 10.0;
    z.Etykieta = " BRAK KŁ";
    z.Gamma = Funkcje.Azymut(xp, yp, z.X, z.Y) - Funkcje.Azymut(z.X, z.Y, xn, yn);
    return;
  }
  Uloz(z, xp, yp, zal.X, zal.Y, xn, yn, zal.R, zal.A1, zal.A2);
  Dokoncz(z, zal, xp, yp, xn, yn);
}

void TOblTrasa::PikietazeZalomu(const TZalomTrasy& zrodlo, TZalomTrasy& wynik, float pikBazy,
                                double xp, double yp) const {
  wynik = zrodlo;
  const float d = static_cast<float>(Funkcje.Odleglosc(zrodlo.X, zrodlo.Y, xp, yp));
  // Works on the copy, so the source element keeps its chainages. The distance is measured from
  // the vertex before, whose base chainage the caller supplies.
  Pikietaz(wynik, pikBazy, d);
}

// ---- geometry at a chainage ---------------------------------------------------------------------

namespace {

// The answer of the last query of a kind, kept while the computed route is the same: the station
// builders ask the point, the direction and the station record of one chainage in turn.
template <class T>
struct OstatnieZapytanie {
  const TZalomTrasy* dane = nullptr;
  int32_t ilosc = -1;
  uint64_t pokolenie = 0;
  double start = 0.0, koniec = 0.0, s = 0.0;
  T wynik{};

  bool Trafione(double pik) const {
    // The chainage must match exactly, since the memory serves repeated questions about one
    // station. The route's start and end are compared too, because queries are limited by them and
    // the generation does not follow their changes.
    return dane == ZalomyTrasy.Dane.data() && ilosc == ZalomyTrasy.Ilosc &&
           pokolenie == pokolenieTrasy && start == DaneUstawieniaTrasy.PikPocz &&
           koniec == DaneUstawieniaTrasy.PikKon && s == pik;
  }
  void Zapamietaj(double pik, const T& w) {
    dane = ZalomyTrasy.Dane.data();
    ilosc = ZalomyTrasy.Ilosc;
    pokolenie = pokolenieTrasy;
    start = DaneUstawieniaTrasy.PikPocz;
    koniec = DaneUstawieniaTrasy.PikKon;
    s = pik;
    wynik = w;
  }
};
OstatnieZapytanie<TPunktXY> ostatniPunkt;
OstatnieZapytanie<double> ostatniAzymut;

// The element ranges of the last search and the open chainage interval in which they stay the
// same (the direction probes and the station record ask near the last chainage).
struct OstatnieZakresy {
  // The index has version 1 or higher once it is built, so this 0 forces a search the first time.
  uint64_t wersja = 0;
  double od = 0.0, do_ = 0.0;
  int32_t k0 = 0, k1 = 0, p0 = 0, p1 = 0;
};
OstatnieZakresy ostatnieZakresy;

// The ranges of curves (k0..k1, PikPK1 <= s <= PikKK2) and straights (p0..p1) that may hold s.
void Zakresy(const IndeksPikietazu& ix, double s, int32_t& k0, int32_t& k1, int32_t& p0,
             int32_t& p1) {
  OstatnieZakresy& o = ostatnieZakresy;
  // The interval is open because the counts change exactly at its ends; a chainage equal to an end
  // is searched anew.
  if (o.wersja == ix.wersja && o.od < s && s < o.do_) {
    k0 = o.k0;
    k1 = o.k1;
    p0 = o.p0;
    p1 = o.p1;
    return;
  }
  const auto pb = ix.pk1.begin(), pe = ix.pk1.end();
  const auto kb = ix.kk2.begin(), ke = ix.kk2.end();
  const int32_t n = static_cast<int32_t>(ix.pk1.size());
  // One search of each list gives both counts (they part only at chainages equal to s).
  const auto kz = std::equal_range(kb, ke, s);
  const auto pz = std::equal_range(pb, pe, s);
  const int32_t kMniej = static_cast<int32_t>(kz.first - kb);        // KK2 < s
  const int32_t pNieWiecej = static_cast<int32_t>(pz.second - pb);   // PK1 <= s
  const int32_t pMniej = static_cast<int32_t>(pz.first - pb);        // PK1 < s
  const int32_t kNieWiecej = static_cast<int32_t>(kz.second - kb);   // KK2 <= s
  k0 = kMniej;
  k1 = pNieWiecej - 1;
  // Straight k runs from the end of element k-1, so there is no straight 0 and the range starts at
  // 1.
  p0 = std::max<int32_t>(1, pMniej);
  p1 = std::min<int32_t>(n - 1, kNieWiecej);
  // each count stays while s stays strictly between its neighbouring chainages
  const double inf = std::numeric_limits<double>::infinity();
  const auto przed = [&](const std::vector<double>& v, int32_t i) { return i > 0 ? v[static_cast<size_t>(i - 1)] : -inf; };
  const auto za = [&](const std::vector<double>& v, int32_t i) { return i < n ? v[static_cast<size_t>(i)] : inf; };
  o.wersja = ix.wersja;
  // The narrowest neighbours bound the reuse: for s = 250 in the lists above the lower ones are
  // 180 and 100 and the upper ones 360 and 300, which leaves 180 to 300.
  o.od = std::max({przed(ix.kk2, kMniej), przed(ix.pk1, pNieWiecej), przed(ix.pk1, pMniej),
                   przed(ix.kk2, kNieWiecej)});
  o.do_ = std::min({za(ix.kk2, kMniej), za(ix.pk1, pNieWiecej), za(ix.pk1, pMniej),
                    za(ix.kk2, kNieWiecej)});
  o.k0 = k0;
  o.k1 = k1;
  o.p0 = p0;
  o.p1 = p1;
}

// The axis point at s (no memory of the last answer).
TPunktXY PunktNaPik(double s) {
  s = tras::PikWTrasie(CechyPrzebiegu(), s, DaneUstawieniaTrasy.PikPocz, DaneUstawieniaTrasy.PikKon);
  const int32_t n = ZalomyTrasy.Ilosc;
  if (n == 0) return TPunktXY{};
  // These full ranges stay in force when the chainages are not in order, and every element is then
  // tried.
  int32_t k0 = 0, k1 = n - 1, p0 = 1, p1 = n - 1;
  const IndeksPikietazu& ix = Indeks();
  // Curves need PikPK1 <= s <= PikKK2; straights PikKK2 of k-1 <= s <= PikPK1 of k.
  if (ix.uporzadkowany) Zakresy(ix, s, k0, k1, p0, p1);
  // Turns an inclusive range into one whose end is excluded: 1..1 becomes 1..2, and an empty range
  // such as 2..1 becomes 2..2.
  const auto polowa = [](int32_t od, int32_t do_) {
    return do_ >= od ? static_cast<std::size_t>(do_) + 1 : static_cast<std::size_t>(od);
  };
  const tras::MiejsceNaPik m = tras::MiejsceNaPikTrasy<PolaZalomu>(
      ZalomyTrasy.Dane, s, static_cast<std::size_t>(k0), polowa(k0, k1),
      static_cast<std::size_t>(p0), polowa(p0, p1));
  const geo::Punkt p = tras::PunktMiejsca<PolaZalomu>(ZalomyTrasy.Dane, m, s, geo::Punkt{});
  return TPunktXY{p.x, p.y};
}

}  // namespace

TPunktXY TOblTrasa::PunktTrasyNaPik(double s) const {
  if (ostatniPunkt.Trafione(s)) return ostatniPunkt.wynik;
  const TPunktXY p = PunktNaPik(s);
  ostatniPunkt.Zapamietaj(s, p);
  return p;
}

double TOblTrasa::AzymutTrasyNaPik(double s) const {
  if (ostatniAzymut.Trafione(s)) return ostatniAzymut.wynik;
  const auto punkt = [](double p) {
    // The probes use PunktNaPik and not PunktTrasyNaPik, so that they do not push out the
    // remembered point of the station itself.
    const TPunktXY q = PunktNaPik(p);
    return geo::Punkt{q.X, q.Y};
  };
  // Left empty because the direction chosen in CechyPrzebiegu is the chord of two probe points.
  const auto element = [](double, double&, double&) {};
  const double t = tras::KierunekOsi(CechyPrzebiegu(), s, DaneUstawieniaTrasy.PikPocz,
                                     DaneUstawieniaTrasy.PikKon, punkt, element);
  ostatniAzymut.Zapamietaj(s, t);
  return t;
}

TPunktXY TOblTrasa::PunktOdsunietyNaPik(double pik, double d) const {
  const TPunktIOdsuniecie w = PunktIOdsuniecieNaPik(pik, d);
  return TPunktXY{w.XO, w.YO};
}

TPunktIOdsuniecie TOblTrasa::PunktIOdsuniecieNaPik(double pik, double d) const {
  const TPunktXY p = PunktTrasyNaPik(pik);
  // A positive d goes to the side of the right edge in DaneNaPik, because turning a quarter back
  // equals the negated quarter forward used there. A negative d goes to the left.
  const double a = AzymutTrasyNaPik(pik) - kPI2;
  return TPunktIOdsuniecie{p.X, p.Y, p.X + d * std::cos(a), p.Y + d * std::sin(a)};
}

TDanePikiety TOblTrasa::DaneNaPik(float s) const {
  TDanePikiety w;
  w.Pik = s;
  // The point is asked for at the same chainage as the direction, and each is remembered apart, so
  // a following offset query at this station costs no new search.
  const TPunktXY p = PunktTrasyNaPik(s);
  w.X = p.X;
  w.Y = p.Y;
  w.Azymut = static_cast<float>(AzymutTrasyNaPik(s));
  const PortyTrasy& porty = PortyTr();
  w.H = porty.RzednaNiwelety(s);
  porty.SpadekPoprzeczny(s, w.SpL, w.SpP);
  // The widening counts by its size here, so a negative one also makes the carriageway wider.
  w.SzerL = porty.SzerokoscJezdniL(s) + std::fabs(porty.PoszerzenieLNaPik(s));
  w.SzerP = porty.SzerokoscJezdniP(s) + std::fabs(porty.PoszerzeniePNaPik(s));
  const double c = std::cos(w.Azymut + kPI2), n = std::sin(w.Azymut + kPI2);
  w.XP = w.X - w.SzerP * c;
  w.YP = w.Y - w.SzerP * n;
  // The two sides use opposite signs. With H = 100 and widths of 3.5, falls of 2 and -2 put both
  // edges at 99.93, while 2 and 2 put the left edge at 99.93 and the right one at 100.07.
  w.HP = w.H + w.SzerP * w.SpP * 0.01f;
  w.XL = w.X + w.SzerL * c;
  w.YL = w.Y + w.SzerL * n;
  w.HL = w.H - w.SzerL * w.SpL * 0.01f;
  return w;
}

void TOblTrasa::InfoNaPik(const TDanePikiety& d) const {
  const TFunkcje& f = Funkcje;
  // The lines go through PortyZm while clearing and showing go through PortyTr, so both sets of
  // ports have to lead to the same place.
  const auto linia = [](const std::string& t) { PortyZm().DodajOpis(t); };
  PortyTr().WyczyscOpis();
  linia("Pik = " + f.PikietazNaTekstZnak(d.Pik));
  linia(f.WspolrzedneNaTekst(d.X, d.Y));
  linia(" rzedna niw.   h = " + f.LiczbaNaTekst(d.H));
  linia(" szerokości   al = " + f.LiczbaNaTekst(d.SzerL) + "[m]  ap = " +
        f.LiczbaNaTekst(d.SzerP) + "[m]");
  linia(" spadki      spl = " + f.LiczbaNaTekst(d.SpL) + "%     spp = " + f.LiczbaNaTekst(d.SpP) +
        "%");
  linia("");
  linia("Lewa krawędź :");
  linia(f.WspolrzedneNaTekst(d.XL, d.YL) + "   odl = " +
        f.LiczbaNaTekst(f.Odleglosc(d.XL, d.YL, d.X, d.Y)) + "[m]");
  linia(" rzedna    h = " + f.LiczbaNaTekst(d.HL));
  linia("");
  linia("Prawa krawędź :");
  linia(f.WspolrzedneNaTekst(d.XP, d.YP) + "   odl = " +
        f.LiczbaNaTekst(f.Odleglosc(d.XP, d.YP, d.X, d.Y)) + "[m]");
  linia(" rzedna    h = " + f.LiczbaNaTekst(d.HP));
  PortyTr().PokazOpis();
}

TPunktNaLuku TOblTrasa::PikPunktuNaLuku(TZalomTrasy z, double px, double py) const {
  TPunktNaLuku w;
  w.Punkt = TPunktXY{-1.0, -1.0};
  // A point lying 100 or more off the circle is refused: with a radius of 300, one at 420 from the
  // centre is off by 120. Punkt is then left at (-1, -1) as the sign of no answer.
  if (std::fabs(Funkcje.Odleglosc(px, py, z.XS, z.YS) - z.R) >= 100.0) return w;
  // For a left curve the angle is taken mirrored, and the minus before the sine in the point
  // formula below turns it back. This lets one set of range tests serve both directions.
  double r = z.ZwrotPrawy != 0 ? Funkcje.KatProstej(z.XS, z.YS, px, py)
                               : Funkcje.KatProstejEkran(z.XS, z.YS, px, py);
  const double s = z.KatPoczatkowy, e = z.KatKoncowy;
  if (s >= 0.0 && e >= 0.0) {
    w.Wewnatrz = (s <= r && r <= e) ? 1 : 0;
  } else if (s < 0.0 && e > 0.0) {
    if (r <= kPI) {
      w.Wewnatrz = r <= e ? 1 : 0;
    } else {
      // The arc crosses the zero direction, so angles past half a turn are moved below zero. With
      // s = -0.2 and e = 0.3, r = 6.2 becomes -0.083 and lies inside; a radius of 300 then gives a
      // length of about 35.
      r -= k2PI;
      w.Wewnatrz = r > s ? 1 : 0;
    }
  } else {
    // Here the start and end angles lie on the negative side, so the measured angle is moved by a
    // full turn before it is compared.
    r -= k2PI;
    w.Wewnatrz = (s <= r && r <= e) ? 1 : 0;
  }
  // The length is also given for a point outside the arc, where it can be negative or exceed the
  // arc, so Wewnatrz has to be read with it. It uses the angle as adjusted above.
  w.Dlugosc = (r - s) * z.R;
  w.Punkt = z.ZwrotPrawy != 0 ? TPunktXY{z.XS + z.R * std::sin(r), z.YS + z.R * std::cos(r)}
                              : TPunktXY{z.XS - z.R * std::sin(r), z.YS + z.R * std::cos(r)};
  w.Odleglosc = Funkcje.Odleglosc(w.Punkt.X, w.Punkt.Y, px, py);
  return w;
}

}  // namespace pelago
