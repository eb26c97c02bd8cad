/*
 * Computes the cross-sections held in the global list Przekroje and edits that list.
 * ObliczPrzekroje turns each station and its two limits into end points a and b, cuts the ground
 * and design surfaces between them or joins the half-sections, and adds a report line for the
 * section. The extent functions read the resulting lines, and ObliczRamkePrzekroju builds from
 * them the drawing frame and the shared sheet transform PrzekrojX0, PrzekrojY0, PrzekrojOdc0 and
 * PrzekrojRzOdn. Adding a section uses binary search, so the list has to stay ascending by Pik:
 * insertion keeps that order and ZmienPrzekroj sorts again after a change.
 */
#include "pelago/road/przekroje.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/road/linie_przekroju.h"
#include "pelago/road/polowki.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

uint8_t PrzekrojePROJzPolowek = 0;
std::vector<std::string> RaportPrzekrojow;
float PrzekrojX0 = 0.0f, PrzekrojY0 = 0.0f, PrzekrojOdc0 = 0.0f, PrzekrojRzOdn = 0.0f;

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

std::string Liczba(double v) { return Funkcje.LiczbaNaTekst(v); }

// The cut lines measure Odl from the left end point a. Adding o, the offset of a, turns that into
// an offset from the axis: with o = -10 a point 12 m from a gets offset 2.
void PrzesunOdl(ListaPktPrzekroju& l, double o) {
  for (int32_t k = 0; k < l.Ilosc; ++k) l.P[U(k)].Odl = static_cast<float>(l.P[U(k)].Odl + o);
}

// The report note of a section line thinned to fit its list: how it was thinned and the
// tolerance against the whole line of the surface; nothing when it was not thinned.
std::string NotaPrzerzedzenia(const TPrzerzedzenie& t, size_t wszystkie, TPrzerzedzoneLinie& pow) {
  if (t.Hdop <= 0.0) return {};
  // Counted per surface here, so that ObliczPrzekroje can sum up the thinned sections in its
  // closing message.
  pow.Dodaj(t.Hdop);
  return " Przerzedzony " + OpisPrzerzedzenia(t, wszystkie) + "; rzędne różnią się od pełnego " +
         pow.Dopelniacz + " mniej niż " + TekstTolerancji(t.Hdop) + " m.";
}

// The section's ground; when it had to be thinned to fit, the whole ground stays beside it
// and the report line says so with the tolerance.
void Teren(PrzekrojPoprzeczny& p, const TPunktXY& a, const TPunktXY& b, double L,
           std::string& linia, TPrzerzedzoneLinie& pow) {
  p.Teren.Ilosc = 0;
  ListaPktPrzekroju l;
  std::vector<PktPrzekroju> pelny;
  const TPrzerzedzenie t = PrzekrojTEREN(l, 0.0, a, b, &pelny);
  p.Teren = l;
  PrzesunOdl(p.Teren, L);
  // Cleared before the early return below, so a section that no longer needs thinning does not
  // keep the whole ground of an earlier computation.
  p.TerenPelny.clear();
  p.TerenHdop = 0.0f;
  linia += "   TEREN : " + std::to_string(p.Teren.Ilosc) + " pkt.";
  linia += NotaPrzerzedzenia(t, pelny.size(), pow);
  if (t.Hdop <= 0.0) return;
  // The whole line is still measured from a. It needs the same shift as the stored line, or the
  // two would not lie over each other.
  for (PktPrzekroju& q : pelny) q.Odl = static_cast<float>(q.Odl + L);
  p.TerenPelny = std::move(pelny);
  p.TerenHdop = static_cast<float>(t.Hdop);
}

// The section's design line from the triangles; the report line (its count under `opis`) says
// when it had to be thinned to fit, with the tolerance. When it leaves out points of the whole
// line (on straight stretches, or thinned), the whole line stays beside it.
void ProjTrojkaty(PrzekrojPoprzeczny& p, const TPunktXY& a, const TPunktXY& b, double L,
                  std::string& linia, const char* opis, TPrzerzedzoneLinie& pow) {
  p.Proj.Ilosc = 0;
  ListaPktPrzekroju l;
  std::vector<PktPrzekroju> pelny;
  const TPrzerzedzenie t = PrzekrojPROJ(l, a, b, &pelny);
  p.Proj = l;
  PrzesunOdl(p.Proj, L);
  linia += "   PROJ : " + std::to_string(p.Proj.Ilosc) + opis;
  linia += NotaPrzerzedzenia(t, pelny.size(), pow);
  p.ProjPelny.clear();
  // Point counts are compared here, not Hdop as in Teren, because a line can lose points on
  // straight stretches without any tolerance to report.
  if (t.Zostaja.size() >= pelny.size()) return;
  for (PktPrzekroju& q : pelny) q.Odl = static_cast<float>(q.Odl + L);
  p.ProjPelny = std::move(pelny);
}

// The two halves joined into one line in ascending offset, the axis once.
void ProjPolowki(PrzekrojPoprzeczny& p, double s) {
  p.Proj.Ilosc = 0;
  p.ProjPelny.clear();
  // Has to run first: the loops below read the two global half lists for this station.
  PolowkiNaPik(s);
  int32_t n = 0;
  // The left half is stored from the axis outwards, so it is walked backwards to put its farthest
  // point first and the axis last.
  for (int32_t k = PunktyPolowkiL.Ilosc - 1; k >= 0; --k) {
    p.Proj.P[U(n)] = PunktyPolowkiL.P[U(k)];
    // Typ belongs to the stretch from a point to the next one in its list. Walking backwards swaps
    // the ends of each stretch, so the type moves to the point written before. Left points 0, 1, 2
    // with types t0, t1, t2 come out as 2, 1, 0, where point 2 carries t1 and point 1 carries t0.
    if (n > 0) p.Proj.P[U(n - 1)].Typ = PunktyPolowkiL.P[U(k)].Typ;
    ++n;
  }
  // Both halves contain the axis. Stepping back lets the first right point overwrite the last left
  // one: 3 left and 4 right points give 6. An empty left half has nothing to step back over.
  if (n > 0) --n;
  for (int32_t k = 0; k < PunktyPolowkiP.Ilosc; ++k) p.Proj.P[U(n++)] = PunktyPolowkiP.P[U(k)];
  p.Proj.Ilosc = n;
  p.Proj.Jest = n > 0 ? 1 : 0;
}

// Shared reading of a station or step text; pik is written only on success, so a caller's value
// survives a text that is no number.
bool Stacja(const std::string& tekst, float& pik) {
  double v = 0.0;
  if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(tekst), v)) return false;
  pik = static_cast<float>(v);
  return true;
}

// Checks only the number in front of the first matching letter but stores the whole upper-cased
// text: "3n" is tested as "3" and kept as "3N". Both refusals return before the assignment, so the
// previous TypDomyslny stays in force.
void ZmienTyp(const std::string& tekst, TWynikWpisu& wynik, bool proj) {
  wynik = TWynikWpisu{1, {}};
  const std::string t = txt::UpperCase(tekst);
  if (t.empty()) {
    wynik = TWynikWpisu{0, "Brak definicji WARSTWY!"};
    return;
  }
  std::string liczba = t;
  // The letters are tried in the order of this list, not in the order they stand in the text, and
  // the first one found decides where the number ends.
  for (char c : std::string_view(proj ? "HNDBCSKOP" : "HNCKOG")) {
    const size_t p = t.find(c);
    if (p == std::string::npos) continue;
    liczba = t.substr(0, p);
    break;
  }
  double v = 0.0;
  if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(liczba), v)) {
    wynik = TWynikWpisu{0, "Nieprawidłowa definicja WARSTWY!"};
    return;
  }
  (proj ? wlP : wlT).TypDomyslny = txt::Cut(t, 25);
  wynik.Komunikat = std::string(proj ? "Zmiana typu nawierzchni PROJ : "
                                     : "Zmiana typu nawierzchni TEREN : ") + t;
}

}  // namespace

void ObliczPrzekroje(std::string& komunikat, bool teren, bool proj, bool pokazRaport) {
  RaportPrzekrojow.clear();
  const std::string kreski(81, '-');
  const bool naTrasie = wlpro.DomiarTrasa != 0;
  const bool trasaOk = DaneUstawieniaTrasy.TrasaPoprawna != 0;
  std::string tytul = "Obliczenie przekroje poprzeczne.";
  tytul += naTrasie ? " Przekroje TRASA." : " Przekroje BAZA DOMIAROWA.";
  if (trasaOk) tytul += " Trasa ok.";
  RaportPrzekrojow = {"", kreski, tytul, kreski, ""};
  const float pikPocz = DaneUstawieniaTrasy.PikPocz, pikKon = DaneUstawieniaTrasy.PikKon;
  // Many sections: each looks only at the triangles and lines near it.
  std::optional<UzyjIndeksowPrzekrojow> indeksy;
  // The object lives until the function returns, so the indexes cover every cut made in the loop
  // below.
  if (Przekroje.Ilosc > 1) indeksy.emplace();
  TPrzerzedzoneLinie terenPrzekrojow{"Teren", "terenu"}, projPrzekrojow{"Projekt", "projektu"};
  for (PrzekrojPoprzeczny& p : Przekroje) {
    // New and cleared sections carry -100000 here, which fails the test and selects the default
    // width. Real limits may be negative, so 0 could not serve as that mark.
    const double L = p.SzerL >= -99999.0f ? p.SzerL : wlPP.SzerL;
    const double R = p.SzerP >= -99999.0f ? p.SzerP : wlPP.SzerP;
    std::string linia = "PIK : " + Liczba(p.Pik) + "    odc.  <" + Liczba(L) + ";" + Liczba(R) + ")";
    // The cut is made 9 mm before the station. The two tests below then move a cut at either end
    // of the route inside it: with the start at 0, station 0 gives -0.009 and becomes 0.01; with
    // the end at 500, station 500 gives 499.991 and becomes 499.99.
    float s = p.Pik - 0.009f;
    if (naTrasie && trasaOk) {
      if (std::fabs(s - pikPocz) < 0.01f) s = pikPocz + 0.01f;
      if (std::fabs(s - pikKon) < 0.01f) s = pikKon - 0.01f;
      // The negated comparison also sends a station that is not a number to the report instead of
      // to the route computation.
      if (!(s > pikPocz) || s >= pikKon) {
        linia += " Pik. poza definicją trasy (lub defnicja trasy nieprawidłowa).";
      } else {
        // a lies at the left limit and b at the right one, so offsets grow along the line.
        // MinOdcPrzekroju and MaxOdcPrzekroju rely on that when they take the first and last
        // points.
        const TPunktXY a = OblTrasa.PunktOdsunietyNaPik(s, L);
        const TPunktXY b = OblTrasa.PunktOdsunietyNaPik(s, R);
        if (teren) Teren(p, a, b, L, linia, terenPrzekrojow);
        if (proj) {
          // The choice of half-sections exists only on this branch; sections along the base line
          // are cut from the triangles whatever the flag says.
          if (PrzekrojePROJzPolowek) {
            ProjPolowki(p, s);
            linia += "   PROJ : " + std::to_string(p.Proj.Ilosc) + " pkt. (połówki)";
          } else {
            ProjTrojkaty(p, a, b, L, linia, " pkt. (trójkaty)", projPrzekrojow);
          }
        }
      }
    } else {
      // Here s runs along the line from A to B, and L and R are offsets across it. This branch
      // also serves route mode while TrasaPoprawna is 0.
      const TPunktXY& A = wlpro.BazaA;
      const TPunktXY& B = wlpro.BazaB;
      const TPunktXY a = Funkcje.PunktZDomiaru(A.X, A.Y, B.X, B.Y, s, L);
      const TPunktXY b = Funkcje.PunktZDomiaru(A.X, A.Y, B.X, B.Y, s, R);
      if (teren) Teren(p, a, b, L, linia, terenPrzekrojow);
      if (proj) ProjTrojkaty(p, a, b, L, linia, " pkt.", projPrzekrojow);
    }
    RaportPrzekrojow.push_back(linia);
  }
  // The hook may be unset; the report then stays available in RaportPrzekrojow.
  if (pokazRaport && PortyNMT().PokazRaport) PortyNMT().PokazRaport(RaportPrzekrojow);
  komunikat = "Obliczono przekroje :";
  if (teren) {
    komunikat += " TEREN";
    wlpro.ObliczonePPTeren = 1;
  }
  if (proj) {
    komunikat += " PROJ";
    wlpro.ObliczonePPProj = 1;
    komunikat += ".";
  }
  komunikat += "  " + std::to_string(Przekroje.Ilosc) + " przekroje.";
  for (const TPrzerzedzoneLinie* pow : {&terenPrzekrojow, &projPrzekrojow})
    if (pow->Ile > 0) komunikat += " " + NotaPrzerzedzonychLinii(*pow, MaxPunktowLiniiPrzekroju);
}

// Offsets ascend along both lines, so the first point of each is its smallest. A section with no
// line gives 0.
float MinOdcPrzekroju(int32_t i) {
  const PrzekrojPoprzeczny& p = Przekroje[i];
  const bool t = p.Teren.Jest, j = p.Proj.Jest;
  if (t && j) return std::min(p.Teren.P[0].Odl, p.Proj.P[0].Odl);
  if (t) return p.Teren.P[0].Odl;
  if (j) return p.Proj.P[0].Odl;
  return 0.0f;
}

// The last point of each line is its largest offset. The test of Ilosc keeps an empty line from
// being indexed at -1, which U would turn into a huge index.
float MaxOdcPrzekroju(int32_t i) {
  const PrzekrojPoprzeczny& p = Przekroje[i];
  const bool t = p.Teren.Jest && p.Teren.Ilosc > 0, j = p.Proj.Jest && p.Proj.Ilosc > 0;
  const float ot = t ? p.Teren.P[U(p.Teren.Ilosc - 1)].Odl : 0.0f;
  const float oj = j ? p.Proj.P[U(p.Proj.Ilosc - 1)].Odl : 0.0f;
  if (t && j) return std::max(ot, oj);
  if (t) return ot;
  if (j) return oj;
  return 0.0f;
}

namespace {

// Elevations have no order along a line, so every point of both lines is visited; lepsza picks the
// minimum or the maximum.
template <class F>
float SkrajnaRzedna(int32_t i, F lepsza) {
  const PrzekrojPoprzeczny& p = Przekroje[i];
  const bool t = p.Teren.Jest, j = p.Proj.Jest;
  // Starts from a real elevation, because a start of 0 would win every minimum over ground that
  // lies above 0. The 0 remains only for a section without lines.
  float w = t ? p.Teren.P[0].Rze : (j ? p.Proj.P[0].Rze : 0.0f);
  if (t)
    for (int32_t k = 0; k < p.Teren.Ilosc; ++k) w = lepsza(w, p.Teren.P[U(k)].Rze);
  if (j)
    for (int32_t k = 0; k < p.Proj.Ilosc; ++k) w = lepsza(w, p.Proj.P[U(k)].Rze);
  return w;
}

}  // namespace

float MinRzednaPrzekroju(int32_t i) {
  return SkrajnaRzedna(i, [](float a, float b) { return std::min(a, b); });
}
float MaxRzednaPrzekroju(int32_t i) {
  return SkrajnaRzedna(i, [](float a, float b) { return std::max(a, b); });
}

void ObliczRamkePrzekroju(int32_t i) {
  PrzekrojPoprzeczny& p = Przekroje[i];
  p.OdlMin = MinOdcPrzekroju(i);
  p.OdlMax = MaxOdcPrzekroju(i);
  p.RzeMin = MinRzednaPrzekroju(i);
  p.RzeMax = MaxRzednaPrzekroju(i);
  // Wartosc40 is in cm on the sheet, so dividing by OdwrV gives metres. With RzeMin 101.7,
  // Wartosc40 2 and OdwrV 1 the level is 99.7, cut to 99.
  p.Poziom = static_cast<int32_t>(txt::Trunc(p.RzeMin - wlPP.Wartosc40 / wlPP.OdwrV));
  // The transform has to be set before X and Y are called, as both read these globals. Since
  // PrzekrojOdc0 is OdlMin and PrzekrojRzOdn is Poziom, X(OdlMin) equals PolX and Y(Poziom) equals
  // PolY.
  PrzekrojX0 = p.PolX;
  PrzekrojY0 = p.PolY;
  PrzekrojOdc0 = p.OdlMin;
  PrzekrojRzOdn = static_cast<float>(p.Poziom);
  auto X = [](double o) { return (o - PrzekrojOdc0) * wlPP.OdwrH + PrzekrojX0; };
  auto Y = [](double z) { return (z - PrzekrojRzOdn) * wlPP.OdwrV + PrzekrojY0; };
  p.Lewa = static_cast<float>(X(p.OdlMin) - wlPP.Wartosc31);
  p.Prawa = static_cast<float>(X(p.OdlMax) + 0.35);
  p.Dol = static_cast<float>(Y(p.Poziom) - wlPP.BazaRazy);
  p.Gora = static_cast<float>(Y(p.RzeMax) + 0.35);
  p.Wysokosc = p.Gora - p.Dol;
  p.Szerokosc = p.Prawa - p.Lewa;
}

// ---- the list ------------------------------------------------------------------------------

void DodajPrzekroj(const std::string& tekst, TWynikWpisu& wynik) {
  wynik = TWynikWpisu{1, {}};
  float pik = 0.0f;
  if (!Stacja(tekst, pik)) {
    wynik = TWynikWpisu{0, "Nieprawidłowa wartość pikietaża!"};
    return;
  }
  // Stations are ascending: only the neighbours can lie within 0.01.
  const auto od = std::lower_bound(Przekroje.begin(), Przekroje.end(), pik - 0.02f,
                                   [](const PrzekrojPoprzeczny& p, float v) { return p.Pik < v; });
  // The window of 0.02 on each side is wider than the limit of 0.01, so rounding at its edges
  // cannot hide a neighbour; the exact test decides. Beside a section at 100.00, station 100.005
  // is refused and 100.015 is added.
  int32_t bliski = -1;
  for (auto q = od; q != Przekroje.end() && q->Pik <= pik + 0.02f; ++q)
    if (std::fabs(q->Pik - pik) < 0.01f) bliski = static_cast<int32_t>(q - Przekroje.begin());
  if (bliski >= 0) {
    wynik = TWynikWpisu{0, "Przekroj o pik. =" +
                               txt::FormatFloat("#############0.00", Przekroje[bliski].Pik) +
                               " już istnieje!"};
    return;
  }
  // Stations are ascending: the insertion point by binary search.
  const auto it = std::lower_bound(Przekroje.begin(), Przekroje.end(), pik,
                                   [](const PrzekrojPoprzeczny& p, float v) { return p.Pik < v; });
  PrzekrojPoprzeczny nowy;
  nowy.Pik = pik;
  // Marks both widths as not set, so the defaults of wlPP apply when the section is computed.
  nowy.SzerL = nowy.SzerP = -100000.0f;
  Przekroje.Dane.insert(Przekroje.Dane.begin() + (it - Przekroje.begin()), nowy);
  // Ilosc is kept by hand beside Dane; the two must change together here and in UsunPrzekroj.
  ++Przekroje.Ilosc;
}

bool DodajPrzekrojeKrok(const std::string& od, const std::string& do_, const std::string& krok,
                        std::string& blad) {
  float a = 0, b = 0, k = 0;
  if (!Stacja(od, a)) {
    blad = "Nieprawidłowa wartość pikietaża początkowego!";
    return false;
  }
  if (!Stacja(do_, b)) {
    blad = "Nieprawidłowa wartość pikietaża końcowego!";
    return false;
  }
  if (!Stacja(krok, k)) {
    blad = "Nieprawidłowa wartość kroku pikietaża!";
    return false;
  }
  // A zero or negative step would never pass the end station, and the loop would not stop.
  const double d = std::max(static_cast<double>(k), 0.01);
  // Each station from the start and its index: a running Single sum stops growing on long
  // routes with small steps.
  TWynikWpisu w;
  for (int64_t n = 0;; ++n) {
    const double x = a + static_cast<double>(n) * d;
    // From 0 to 1 by 0.1 the Single step is slightly above 0.1, so the tenth multiple lands just
    // past 1; the 0.005 keeps that last station. The negated form also ends the loop when x is not
    // a number.
    if (!(b + 0.005 >= x)) break;
    DodajPrzekroj(txt::FloatToStr(static_cast<float>(x)), w);
  }
  return true;
}

void DodajPrzekrojeTrasa(const TPunktyGlowne& p) {
  TWynikWpisu w;
  // The result in w is not looked at: where two main points share a station, DodajPrzekroj refuses
  // the second and one section remains.
  auto dodaj = [&w](double pik) { DodajPrzekroj(txt::FloatToStr(static_cast<float>(pik)), w); };
  if (p.Pocz) dodaj(DaneUstawieniaTrasy.PikPocz);
  // The first and last vertices are left out, because the route's ends are added from PikPocz and
  // PikKon. Clothoid and arc points are taken only where the vertex has them.
  for (int32_t i = 1; i + 1 < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    if (z.JestKlotoida) {
      if (p.PK1) dodaj(z.PikPK1);
      if (p.KK2) dodaj(z.PikKK2);
    }
    if (z.JestLuk) {
      if (p.PLK) dodaj(z.PikPLK);
      if (p.KLK) dodaj(z.PikKLK);
    }
    if (p.SLK) dodaj(z.PikSLK);
  }
  if (p.Kon) dodaj(DaneUstawieniaTrasy.PikKon);
}

int32_t UsunPrzekroj(int32_t i) {
  if (i < 0 || i >= Przekroje.Ilosc) return -1;
  Przekroje.Dane.erase(Przekroje.Dane.begin() + i);
  --Przekroje.Ilosc;
  if (Przekroje.Ilosc == 0) return -1;
  // The next section has moved into index i, or the new last one is chosen: deleting index 2 of
  // three sections selects 1.
  return std::min(i, Przekroje.Ilosc - 1);
}

void ZmienPrzekroj(int32_t i, const std::string& tekst) {
  float pik = 0.0f;
  if (i < 0 || i >= Przekroje.Ilosc || !Stacja(tekst, pik)) return;
  // The loop does not leave out section i itself, so typing its present station again changes
  // nothing.
  bool zajety = false;
  for (const PrzekrojPoprzeczny& p : Przekroje)
    if (std::fabs(p.Pik - pik) < 0.001f) zajety = true;
  if (!zajety) Przekroje[i].Pik = pik;
  // Sorting can move the changed section, so i may name a different one afterwards.
  SortujPrzekroje();
}

// Restores the order DodajPrzekroj searches by; sections with equal stations keep their relative
// order.
void SortujPrzekroje() {
  std::stable_sort(Przekroje.begin(), Przekroje.end(),
                   [](const PrzekrojPoprzeczny& a, const PrzekrojPoprzeczny& b) {
                     return a.Pik < b.Pik;
                   });
}

void WyczyscSzerokosciPrzekrojow() {
  for (PrzekrojPoprzeczny& p : Przekroje) p.SzerL = p.SzerP = -100000.0f;
}

float SzerokoscDomyslnaZTekstu(std::string_view tekst) {
  const float v = std::fabs(Funkcje.TekstNaLiczbeS(tekst, 10.0f));
  // The comparison is false for a value that is not a number as well, so that also gives 10.
  return v <= files::MaksWartosc ? v : 10.0f;
}

std::vector<std::string> LiniePrzekrojow() {
  std::vector<std::string> l;
  for (const PrzekrojPoprzeczny& p : Przekroje)
    l.push_back(txt::FormatFloat("###############0.00", p.Pik));
  return l;
}

void ZmienTypNawierzchniPROJ(const std::string& tekst, TWynikWpisu& wynik) {
  ZmienTyp(tekst, wynik, true);
}
void ZmienTypNawierzchniTEREN(const std::string& tekst, TWynikWpisu& wynik) {
  ZmienTyp(tekst, wynik, false);
}

}  // namespace pelago
