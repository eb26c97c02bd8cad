/*
 * Builds the two halves of a cross-section from rows of text, walking outward from the axis offset
 * at the grade elevation. Strona turns each row's length and slope cells into two descriptors,
 * Element places the surface or kerb they describe, and the returned shift moves the pen to where
 * the next row starts. Surfaces are collected in the shared lists ElementyOpis2 and TrojkatyOpis,
 * from which the extent and the design points are later read. The left half has to run before the
 * right one, because it resets both ditch bottoms and reverses the whole lists. ZainstalujNormalna
 * makes the calculation available through the section ports.
 */
#include "tarvo2/sections/makro_normalna.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/dlugosc_wiersza.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_rysowanie.h"
#include "tarvo2/sections/makro_warstwy.h"
#include "tarvo2/sections/obrysy_kraw.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2::makro {

namespace {

// Marks a length or slope that could not be worked out; Wiersz drops a row in which either one
// still has it.
constexpr char kNieustalony = '?';
constexpr plat::TColor kKolorPasa = 8421504;

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

void Log(const DanePrzekroju& p, const std::string& tekst) {
  ZmienneProg.DodajBladPrzekroje(
      "PP " + txt::FormatFloat("###########0.00", p.Pikietaz) + " " + tekst, 1, 0.0f, 0.0f);
}

// Rows with these letters are placed as kerbs: the shift comes from the kerb's own size, not from
// the length cell.
bool KrawOrazObrz(char l) { return l == 'K' || l == 'O'; }

// The kerb parts go through the line primitive in their own colours.
LiniaElementu LiniaKraweznika() {
  return [](plat::TColor kolor, double x1, double y1, double x2, double y2) {
    UstawKolorPiora(kolor);
    LiniaPrzekroju(x1, y1, x2, y2);
  };
}

void RysujBufor(const std::vector<Punkt2D>& b, plat::TColor kolor) {
  UstawKolorPiora(kolor);
  for (size_t i = 0; i + 1 < b.size(); ++i) LiniaPrzekroju(b[i].x, b[i].y, b[i + 1].x, b[i + 1].y);
}

// The outline points are relative to (x, z), so that point is added back to each before drawing.
void RysujObrysNawierzchni(int32_t numer, double x, double z, double xl, double zl, double xr,
                           double zr, float strona) {
  const tablica2D o =
      ObrysNawierzchni(numer, static_cast<float>(xl), static_cast<float>(zl),
                       static_cast<float>(xr), static_cast<float>(zr), strona);
  UstawKolorPiora(255);
  for (size_t i = 0; i + 1 < o.Punkty.size(); ++i)
    LiniaPrzekroju(x + o.Punkty[i].x, z + o.Punkty[i].y, x + o.Punkty[i + 1].x,
                   z + o.Punkty[i + 1].y);
}

// One element; prawa: the right side (offsets growing outward), else the left.
Przesuniecie Element(bool prawa, TSpadekOpis poziomy, TSpadekOpis pionowy, double x, double z,
                     const TypNawierzchniKrawedzie& ten, const TypNawierzchniKrawedzie& poprzedni,
                     const TypNawierzchniKrawedzie& nastepny, bool rysuj, bool sumuj) {
  // The returned shift leads from the inner to the outer end of the element. It stays zero when
  // nothing is placed, so the next row starts from the same point.
  Przesuniecie w;
  const double sigma = prawa ? 1.0 : -1.0;
  double dl = poziomy.Wartosc;
  // The length is where the slope meets the terrain. The slope is then recomputed from the hit,
  // because SkarpaDoTerenu may have used the opposite sign: from (5, 100) to a hit at (8, 98) the
  // length is 3 and the slope -2/3. Without a hit the length stays 0 and a surface is dropped
  // below.
  if (poziomy.Rodzaj == 'T') {
    dl = 0.0;
    const WynikSkarpy c = SkarpaDoTerenu(prawa ? 1 : 0, x, z, pionowy.Wartosc);
    if (c.Znaleziono && std::fabs(c.x - x) > 0.0) {
      dl = std::fabs(c.x - x);
      pionowy.Wartosc = (c.z - z) / dl;
    }
  }
  const TTypNawierzchni typ{ten.Wartosc, ten.Litera, ten.Numer};
  if (KrawOrazObrz(ten.Litera)) {
    // The step raises the point at which the kerb is placed and also enters the shift, to which
    // the kerb's own height is added: a step of 0.12 and a height of 3 cm give 0.15.
    if (pionowy.Rodzaj == 'K') {
      z += pionowy.Wartosc;
      w.dz = pionowy.Wartosc;
    }
    const auto xs = static_cast<float>(x), zs = static_cast<float>(z);
    if (ten.Numer >= 0) {
      const PunktCm p =
          WstawKraweznik(ten.Numer, rysuj, xs, zs, static_cast<float>(sigma), typ, LiniaKraweznika());
      w.dx = sigma * p.x * 0.01;
      w.dz += p.y * 0.01;
    } else {
      const WymiarKraweznika d = WstawKraweznikDomyslny(rysuj, ten, xs, zs, static_cast<float>(sigma));
      w.dx = d.Szerokosc * 0.01;
      w.dz += d.Wysokosc * 0.01;
    }
    return w;
  }
  // An element of 5 mm or less leaves the pen where it is and adds nothing to the lists.
  if (static_cast<float>(dl) <= 0.005f) return w;
  // A step form over a length rises by its value over the element; any other form is a slope.
  const double dz = pionowy.Rodzaj == 'K' ? pionowy.Wartosc : dl * pionowy.Wartosc;
  const double xk = x + sigma * dl, zk = z + dz;
  // From here on the ends are ordered left to right whichever half is built. A left element 3.5
  // long starting at 0 runs from xl = -3.5 to xr = 0.
  const double xl = prawa ? x : xk, zl = prawa ? z : zk;
  const double xr = prawa ? xk : x, zr = prawa ? zk : z;
  // The inner edge is the left end on the right half and the right end on the left half, so the
  // edge flags change places with the side.
  const bool lewaKr = prawa ? ten.KrawedzWew != 0 : ten.KrawedzZew != 0;
  const bool prawaKr = prawa ? ten.KrawedzZew != 0 : ten.KrawedzWew != 0;
  TOdcinek spod;
  bool koniecL = false, koniecP = false;
  // Without a pavement number there is a single plain layer, and the edge flags stored in
  // TrojkatyOpis stay false.
  if (ten.Numer < 0) {
    spod = WarstwaProsta(rysuj, xl, zl, xr, zr, ten.Wartosc, kKolorPasa, ten);
  } else {
    koniecL = lewaKr;
    koniecP = prawaKr;
    // Both outline buffers are shared, so they are emptied first to keep the outline of an earlier
    // numbered element from carrying over.
    ObrysL.clear();
    ObrysP.clear();
    // Rows are counted outward, so the neighbour on the left is the previous row on the right half
    // but the next row on the left half.
    const TypNawierzchniKrawedzie& sasL = prawa ? poprzedni : nastepny;
    const TypNawierzchniKrawedzie& sasP = prawa ? nastepny : poprzedni;
    const auto fxl = static_cast<float>(xl), fzl = static_cast<float>(zl);
    const auto fxr = static_cast<float>(xr), fzr = static_cast<float>(zr);
    // Only a numbered kerb gives an outline, and the sign of its value picks the variant. A
    // positive value takes the Wstaw form at the left end and the plain form at the right, a
    // negative value the reverse, and zero the Wstaw form at both.
    if (KrawOrazObrz(sasL.Litera) && sasL.Numer >= 0) {
      if (sasL.Wartosc >= 0.0f)
        ObrysKrawWstawL(sasL.Numer, fxl, fzl, 1.0f);
      else
        ObrysKrawL(sasL.Numer, fxl, fzl, -1.0f);
    }
    if (KrawOrazObrz(sasP.Litera) && sasP.Numer >= 0) {
      if (sasP.Wartosc > 0.0f)
        ObrysKrawP(sasP.Numer, fxr, fzr, 1.0f);
      else
        ObrysKrawWstawP(sasP.Numer, fxr, fzr, -1.0f);
    }
    // Over existing pavement the first call does the summing and drawing. The second runs with
    // both switched off, just to obtain the underside segment, so the layers are not counted
    // twice.
    if (ten.Litera == 'N' && JestIstniejacaN(fxl, fxr)) {
      WarstwyNaIstniejacej(lewaKr, prawaKr, ten.Numer, sumuj, rysuj, fxl, fzl, fxr, fzr);
      spod = WarstwyElementu(lewaKr, prawaKr, ten.Numer, false, false, fxl, fzl, fxr, fzr);
    } else {
      spod = WarstwyElementu(lewaKr, prawaKr, ten.Numer, sumuj, rysuj, fxl, fzl, fxr, fzr);
    }
  }
  // One list takes the underside, the other the top line together with the inner start point.
  // Kerbs have returned earlier and appear in neither.
  ElementyOpis2.push_back({spod.x1, spod.y1, spod.x2, spod.y2, typ});
  TrojkatyOpis.push_back({xl, zl, xr, zr, x, z, typ, koniecL, koniecP});
  if (rysuj && wlPP.rCut) {
    RysujBufor(ObrysL, 255);
    RysujBufor(ObrysP, prawa ? 65535 : 32768);
  }
  if (rysuj && wlPP.rCutSch && ten.Numer >= 0) {
    const float f = prawa ? 1.0f : -1.0f;
    // The outline at the inner edge faces along the walk; at the outer edge the ends are exchanged
    // and the sign is reversed so that it faces back.
    if (ten.KrawedzWew) RysujObrysNawierzchni(ten.Numer, x, z, x, z, xk, zk, f);
    if (ten.KrawedzZew) RysujObrysNawierzchni(ten.Numer, xk, zk, xk, zk, x, z, -f);
  }
  w.dx = sigma * dl;
  w.dz = dz;
  return w;
}

// Builds one half of one section, with (x_, z_) as the pen. It holds a reference into TabelaPP, so
// the table must not be resized while the object lives, and the constructor does not check the
// index; the callers do that with PoprawnyNr.
class Strona {
 public:
  Strona(int32_t nr, bool prawa)
      : p_(TabelaPP[static_cast<size_t>(nr)]),
        nr_(nr),
        prawa_(prawa),
        sigma_(prawa ? 1.0f : -1.0f),
        strona_(prawa ? 'P' : 'L'),
        pik_(static_cast<float>(p_.Pikietaz)) {}

  void Buduj(bool rysuj, double z0, bool sumuj) {
    x_ = p_.OdcOsi;
    z_ = static_cast<float>(z0);
    const WierszeParametrow& w = prawa_ ? p_.NormalnaP : p_.NormalnaL;
    const int32_t n = MaxWierszyPolowki;
    for (int32_t i = 0; i < n; ++i) {
      // The first row with an empty length ends the half, so rows filled in below a gap are not
      // read. The message after the loop appears when no row was empty.
      if (w[static_cast<size_t>(i)].Dlugosc.empty()) return;
      Wiersz(w, i, rysuj, sumuj);
    }
    Log(p_, std::string("Szablon ") + strona_ + ": wypełnione wszystkie " + std::to_string(n) +
                " wiersze, odczyt zakończono na ostatnim.");
  }

 private:
  float Liczba(const std::string& s) const { return Funkcje.TekstNaLiczbeS(s, 0.0f); }

  // XYRO ('N') or XY profile k at the chainage.
  WynikRzednej Profil(char rodzaj, int32_t k) const {
    // Profiles are numbered from 1 in the cells and from 0 in the ports, hence k - 1. The caller
    // has to test Poprawna before using the elevation.
    WynikRzednej w;
    if (rodzaj == 'N')
      PortyPP().RzednaNiweletyNr(k - 1, w, p_.Pikietaz);
    else
      PortyPP().RzednaNiweletyXYNr(k - 1, w, p_.Pikietaz);
    return w;
  }
  // Profile 1 serves as the left ditch bottom and profile 2 as the right one.
  int32_t ProfilRowu() const { return prawa_ ? 2 : 1; }
  WynikRzednej& Dno() { return prawa_ ? p_.DnoRowuP : p_.DnoRowuL; }
  // The first bottom found on a side is kept and later rows cannot move it; NormalnaStronaL clears
  // the flags for the next run.
  void UstawDno(double odc, double rze) {
    WynikRzednej& d = Dno();
    if (d.Poprawna) return;
    d.Poprawna = true;
    d.Pik = odc;
    d.Rzedna = rze;
  }

  // Classifies the two cells, resolves them into a horizontal and a vertical descriptor, reads the
  // surface types of this row and its neighbours, then places the element and moves the pen. Which
  // branch applies depends on the length cell first and on the slope cell after that.
  void Wiersz(const WierszeParametrow& wiersze, int32_t i, bool rysuj, bool sumuj) {
    const WierszParametru& w = wiersze[static_cast<size_t>(i)];
    const std::string& d = w.Dlugosc;
    const std::string& s = w.Spadek;
    TSpadekOpis poz{0.0, kNieustalony}, pion{0.0, kNieustalony};
    // The length is about to be divided by this slope, so a zero slope is logged and the row is
    // skipped.
    auto pominZero = [&](double spadek) {
      if (spadek != 0.0) return false;
      Log(p_, "Spadek 0 w wierszu \"" + d + "\" szablonu " + std::string(1, strona_) +
                  " - wiersz pominięto.");
      return true;
    };
    const RodzajDlugosci rodzaj = RodzajKomorkiDlugosci(d, MetodaPolowki::Normalna);
    const RodzajSpadku spadek = RodzajKomorkiSpadku(s, rodzaj, MetodaPolowki::Normalna);
    // One route cell is enough to come here; the other cell is then read as plain text.
    if (rodzaj == RodzajDlugosci::Trasa || spadek == RodzajSpadku::Trasa) {
      if (rodzaj == RodzajDlugosci::Trasa) {
        const float kraw = prawa_ ? PortyPP().OdKrawP(pik_) : PortyPP().OdKrawL(pik_);
        const float posz = prawa_ ? PortyPP().PoszerzenieP(pik_) : PortyPP().PoszerzenieL(pik_);
        poz = {static_cast<double>(kraw) + std::fabs(posz), 'G'};
      } else {
        poz = {Liczba(d), 'G'};
      }
      if (spadek == RodzajSpadku::Trasa) {
        float lewy = 0.0f, prawy = 0.0f;
        PortyPP().SpadekPoprzeczny(pik_, lewy, prawy);
        // The crossfall is in percent and becomes a ratio. The left value changes sign because
        // slopes here are rises per metre going outward: a left value of 2 gives -0.02.
        pion = {prawa_ ? 0.01 * prawy : -0.01 * lewy, 'G'};
      } else {
        pion = {OblPP.SpadekZTekstu(s), 'G'};
      }
    } else if (rodzaj == RodzajDlugosci::Teren) {
      // The length is left at 0 and the kind 'T' makes Element look for the terrain.
      poz = {0.0, 'T'};
      pion = {OblPP.SpadekZTekstu(s), 'T'};
    } else if (rodzaj != RodzajDlugosci::Liczba) {
      const bool rowR = rodzaj == RodzajDlugosci::Rowu, rowN = rodzaj == RodzajDlugosci::ProfilN;
      const double sp = OblPP.SpadekZTekstu(s);
      // For a ditch the slope is entered as a positive fall, so its sign is turned here. With the
      // pen at 100, the ditch profile at 98.5 and a slope of 0.5, the length is 3 and the element
      // descends by 1.5 to the profile.
      pion = {rowR ? -sp : sp, rowN ? 'N' : 'R'};
      // If the profile has no elevation at this station, the length stays unresolved and the row
      // is dropped further down.
      const WynikRzednej zp = rowR ? Profil('D', ProfilRowu()) : Profil(rowN ? 'N' : 'D', NumerProfilu(d));
      if (zp.Poprawna) {
        if (pominZero(pion.Wartosc)) return;
        const double dl = std::fabs((zp.Rzedna - z_) / pion.Wartosc);
        poz = {dl, rowR ? 'R' : (rowN ? 'N' : 'D')};
        if (!rowN) UstawDno(x_ + sigma_ * dl, zp.Rzedna);
      }
    } else {
      const double dl = Liczba(d);
      poz = {dl, '_'};
      const double xk = x_ + sigma_ * dl;
      // Turns a target elevation into a slope over the given length: from 100 to 99.7 over 3 m
      // gives -0.1. Below a millimetre the difference becomes a step, which avoids dividing by
      // zero.
      auto doCelu = [&](double zc, char forma) {
        if (std::fabs(dl) < 0.001)
          pion = {zc - z_, 'K'};
        else
          pion = {(zc - z_) / dl, forma};
      };
      if (spadek == RodzajSpadku::Teren) {
        WynikRzednej zt;
        OblPP.RzednaTerenuNaOdc(nr_, zt, static_cast<float>(xk));
        if (zt.Poprawna) doCelu(zt.Rzedna, 'T');
      } else if (spadek == RodzajSpadku::Rowu) {
        const WynikRzednej zp = Profil('D', ProfilRowu());
        if (zp.Poprawna) doCelu(zp.Rzedna, 'R');
        UstawDno(xk, zp.Rzedna);
      } else if (spadek == RodzajSpadku::ProfilD) {
        const int32_t k = NumerProfilu(s);
        const WynikRzednej zp = Profil('D', k);
        if (zp.Poprawna) doCelu(zp.Rzedna, 'D');
        if (k == ProfilRowu()) UstawDno(xk, zp.Rzedna);
      } else if (spadek == RodzajSpadku::ProfilN) {
        const WynikRzednej zp = Profil('N', NumerProfilu(s));
        if (zp.Poprawna) doCelu(zp.Rzedna, 'N');
      } else {
        pion = Funkcje.TekstNaSpadek(s);  // a step, "a%", "a:b" or a number
      }
    }
    TypNawierzchniKrawedzie ten, poprz, nast;
    OblPP.TekstNaTypNawierzchniNormalna(w.Warstwa, 'P', ten);
    // A step in a short row; a kerb or edging row takes its step when it is placed.
    if (std::fabs(static_cast<float>(poz.Wartosc)) < 0.005f && pion.Rodzaj == 'K' &&
        !(poz.Rodzaj != kNieustalony && KrawOrazObrz(ten.Litera)))
      z_ = static_cast<float>(z_ + pion.Wartosc);
    // An unplaced row does not move the pen, so the next one continues from the same point.
    if (poz.Rodzaj == kNieustalony || pion.Rodzaj == kNieustalony) return;
    // The neighbours matter only for the kerb outlines at the element's ends. The first row has no
    // predecessor and the last no successor, and those types keep their defaults.
    if (i > 0 && !wiersze[static_cast<size_t>(i - 1)].Warstwa.empty())
      OblPP.TekstNaTypNawierzchniNormalna(wiersze[static_cast<size_t>(i - 1)].Warstwa, strona_,
                                          poprz);
    if (i + 1 < MaxWierszyPolowki && !wiersze[static_cast<size_t>(i + 1)].Warstwa.empty())
      OblPP.TekstNaTypNawierzchniNormalna(wiersze[static_cast<size_t>(i + 1)].Warstwa, strona_,
                                          nast);
    // For a short row whose step was applied above, this returns a zero shift, so the step is
    // counted once.
    const Przesuniecie p = prawa_ ? ElementNormalnejP(poz, pion, x_, z_, ten, poprz, nast, rysuj, sumuj)
                                  : ElementNormalnejL(poz, pion, x_, z_, ten, poprz, nast, rysuj, sumuj);
    // dx already carries the sign of the side. The pen is rounded to single precision after each
    // row, and the next row starts from the rounded point.
    x_ = static_cast<float>(x_ + p.dx);
    z_ = static_cast<float>(z_ + p.dz);
  }

  DanePrzekroju& p_;
  int32_t nr_;
  bool prawa_;
  float sigma_;
  char strona_;
  float pik_;
  float x_ = 0.0f;
  float z_ = 0.0f;
};

template <class T>
void Odwroc(std::vector<T>& v) {
  std::reverse(v.begin(), v.end());
}

}  // namespace

Przesuniecie ElementNormalnejL(TSpadekOpis poziomy, TSpadekOpis pionowy, double x, double z,
                               const TypNawierzchniKrawedzie& ten,
                               const TypNawierzchniKrawedzie& poprzedni,
                               const TypNawierzchniKrawedzie& nastepny, bool rysuj, bool sumuj) {
  return Element(false, poziomy, pionowy, x, z, ten, poprzedni, nastepny, rysuj, sumuj);
}

Przesuniecie ElementNormalnejP(TSpadekOpis poziomy, TSpadekOpis pionowy, double x, double z,
                               const TypNawierzchniKrawedzie& ten,
                               const TypNawierzchniKrawedzie& poprzedni,
                               const TypNawierzchniKrawedzie& nastepny, bool rysuj, bool sumuj) {
  return Element(true, poziomy, pionowy, x, z, ten, poprzedni, nastepny, rysuj, sumuj);
}

// Casts a line from (x, z) to one metre past the terrain's end on the chosen side and looks for a
// crossing. With x = 5, the last terrain point at 20 and a slope of 0.5, the line ends at offset
// 21, 8 m below or above z. Fewer than two terrain points give no result.
WynikSkarpy SkarpaDoTerenu(int32_t kierunek, double x, double z, double spadek) {
  WynikSkarpy w;
  const int32_t n = std::clamp(IloscTerenMakro, 0, MaxTerenMakro);
  if (n < 2) return w;
  const bool prawa = kierunek == 1;
  const double xd = prawa ? TerenMakro[static_cast<size_t>(n - 1)].Odc + 1.0
                          : TerenMakro[0].Odc - 1.0;
  const double d = std::fabs(xd - x);
  // Both signs are tried and a later hit overwrites an earlier one, so the slope as given wins
  // when both directions meet the terrain.
  for (const double znak : {-1.0, 1.0}) {
    const double zd = z + znak * spadek * d;
    for (int32_t j = 0; j + 1 < n; ++j) {
      // Segments are visited in the direction of the walk, so the first crossing found is the one
      // nearest to the start.
      const int32_t i = prawa ? j : n - 2 - j;
      const PktPrzekroju& a = TerenMakro[static_cast<size_t>(i)];
      const PktPrzekroju& b = TerenMakro[static_cast<size_t>(i + 1)];
      const TWynikPrzeciecia p = Funkcje.PrzeciecieOdcinkow(x, z, xd, zd, a.Odc, a.Rze, b.Odc, b.Rze);
      if (!p.Znaleziono) continue;
      w = {true, p.x, p.y};
      break;
    }
  }
  return w;
}

void NormalnaStronaL(int32_t nr, bool rysuj, double z0, bool sumuj) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  // Both sides are cleared here, the right one included, so running this after NormalnaStronaP
  // would lose the right ditch bottom.
  p.DnoRowuL.Poprawna = false;
  p.DnoRowuP.Poprawna = false;
  Strona(nr, false).Buduj(rysuj, z0, sumuj);
  // The walk went from the axis to the left; reversing gives left-to-right order, which the right
  // half then continues by appending. The whole lists are turned, so they should hold nothing else
  // beforehand.
  Odwroc(ElementyOpis2);
  Odwroc(TrojkatyOpis);
}

void NormalnaStronaP(int32_t nr, bool rysuj, double z0, bool sumuj) {
  if (!PoprawnyNr(nr)) return;
  Strona(nr, true).Buduj(rysuj, z0, sumuj);
}

void ObliczNormalnaPodstawowa(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  // The slopes search TerenMakro, so it is filled for this section before either half is built.
  // The element lists are not emptied by this function, unlike in ProjektNormalnejPodstawowy.
  TerenMakroZTerenu(nr);
  const double z0 = TabelaPP[static_cast<size_t>(nr)].RzednaNiwelety;
  NormalnaStronaL(nr, false, z0, true);
  NormalnaStronaP(nr, false, z0, true);
}

void ProjektNormalnejPodstawowy(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  // Starts from empty lists and builds with summing and drawing off, so only the geometry is
  // produced and no quantities are added.
  WyczyscElementyOpis();
  TerenMakroZTerenu(nr);
  const double z0 = TabelaPP[static_cast<size_t>(nr)].RzednaNiwelety;
  NormalnaStronaL(nr, false, z0, false);
  NormalnaStronaP(nr, false, z0, false);
}

bool ZakresElementowOpisu(double& maxOdc, double& maxRze, double& minOdc, double& minRze) {
  maxOdc = maxRze = minOdc = minRze = -999999.0;
  if (ElementyOpis2.empty() && TrojkatyOpis.empty()) return false;
  // The range starts from a real point, not from the sentinel; otherwise both minima would stay at
  // -999999. The sentinel is returned in all four values only together with false.
  const double x0 = ElementyOpis2.empty() ? TrojkatyOpis[0].X1 : ElementyOpis2[0].X1;
  const double y0 = ElementyOpis2.empty() ? TrojkatyOpis[0].Y1 : ElementyOpis2[0].Y1;
  maxOdc = minOdc = x0;
  maxRze = minRze = y0;
  auto dodaj = [&](double x, double y) {
    maxOdc = std::max(maxOdc, x);
    minOdc = std::min(minOdc, x);
    maxRze = std::max(maxRze, y);
    minRze = std::min(minRze, y);
  };
  for (const OdcinekOpis& o : ElementyOpis2) {
    dodaj(o.X1, o.Y1);
    dodaj(o.X2, o.Y2);
  }
  for (const TrojkatOpis& t : TrojkatyOpis) {
    dodaj(t.X1, t.Y1);
    dodaj(t.X2, t.Y2);
  }
  return true;
}

// A top line of the normal method that belongs to the design line.
bool GoraLiczona(char litera) {
  return litera == 'N' || litera == 'D' || litera == 'H' || litera == 'C' || litera == ' ';
}

// The design points of a normal-method section: both ends of every counting top line, ordered
// by offset, a point dropped when offset and elevation both lie within 0.01 of the point before.
void ProjektZElementow(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& s = TabelaPP[static_cast<size_t>(nr)];
  std::vector<PunktMakro> p;
  for (const TrojkatOpis& t : TrojkatyOpis) {
    if (!GoraLiczona(t.Typ.Litera)) continue;
    p.push_back({t.X1, t.Y1});
    p.push_back({t.X2, t.Y2});
  }
  // Points with equal offsets keep the order of the elements, so the two ends of a vertical step
  // are not exchanged.
  std::stable_sort(p.begin(), p.end(),
                   [](const PunktMakro& a, const PunktMakro& b) { return a.X < b.X; });
  // Adjoining elements both contribute their common point, and one copy is removed; two points at
  // offset 3.5 with elevations 100.00 and 100.12 both stay as a step. Running backwards keeps the
  // remaining indices valid, and the condition also ends at once for an empty list.
  for (size_t k = p.size(); k-- > 1;) {
    if (std::fabs(p[k].X - p[k - 1].X) < 0.01 && std::fabs(p[k].Y - p[k - 1].Y) < 0.01)
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (p.size() > static_cast<size_t>(MaxPktPrzekroju)) {
    ZmienneProg.DodajBladPrzekroje(
        "PP " + txt::FormatFloat("###########0.00", s.Pikietaz) + " Projekt ma " +
            txt::IntToStr(static_cast<int64_t>(p.size())) + " punktów, zapisano pierwsze " +
            txt::IntToStr(MaxPktPrzekroju) + ".",
        1, 0.0f, 0.0f);
    // Points are ordered by offset, so the ones cut off are those furthest to the right.
    p.resize(static_cast<size_t>(MaxPktPrzekroju));
  }
  for (size_t i = 0; i < p.size(); ++i) {
    // Design points are stored from index 1. Entries beyond Ilosc keep their old contents, so
    // readers have to respect the count.
    s.Proj.Pkt[i + 1].Odc = static_cast<float>(p[i].X);
    s.Proj.Pkt[i + 1].Rze = static_cast<float>(p[i].Y);
  }
  s.Proj.Ilosc = static_cast<int32_t>(p.size());
}

// Has to run before the ports are used for the normal method; it replaces whatever these four
// entries held.
void ZainstalujNormalna() {
  PortyPrzekrojow& p = PortyPP();
  p.ObliczNormalna = [](int32_t nr) { ObliczNormalnaPodstawowa(nr); };
  p.ProjektNormalnej = [](int32_t nr) { ProjektNormalnejPodstawowy(nr); };
  p.ZakresElementow = [](double& a, double& b, double& c, double& d) {
    return ZakresElementowOpisu(a, b, c, d);
  };
  p.WyczyscElementy = [] { WyczyscElementyOpis(); };
}

}  // namespace tarvo2::makro
