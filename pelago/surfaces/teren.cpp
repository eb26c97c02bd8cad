/*
 * Edits the existing ground held in the global TEREN set and answers lookups on it. Points, lines
 * and triangles refer to each other by list index, so a deletion first drops whatever uses the
 * entry, then renumbers the higher references and brings the stored count back in line with the
 * list. Lines also carry a flag for each side, telling whether a triangle lies there; removing a
 * triangle clears its flags, and these decide which lines may go. Outcomes are reported through a
 * result with a flag and a message, and several edits end by calling ZerowanieDanychNMT or GenNMT.
 */
#include "pelago/surfaces/teren.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

// Holds no data of its own: its methods are const because what they change is the global TEREN.
TdTEREN dTEREN;

namespace {

// A negative index would turn into a huge one here, so callers check the range first.
size_t U(int32_t i) { return static_cast<size_t>(i); }

// Clears, on each side line of the triangle, the flag of the side the triangle lies on. Corner k
// is measured against line k, so line k must be the side opposite corner k; a corner lying on its
// line gives 0 and frees nothing. Must run while the triangle's line numbers still match
// TEREN.Linie.
void ZwolnijStrony(const TTrojkatNMT& t) {
  const int32_t lin[3] = {t.Linia1, t.Linia2, t.Linia3};
  const TRogiNMT r = TEREN.Rogi(t);
  const double xy[3][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}};
  for (int k = 0; k < 3; ++k) {
    if (lin[k] < 0 || lin[k] >= TEREN.IloscLinii) continue;
    TLiniaNMT& l = TEREN.Linie[U(lin[k])];
    const TKonceNMT e = TEREN.Konce(l);
    const double s = StronaPunktu(xy[k][0], xy[k][1], e.XA, e.YA, e.XB, e.YB);
    if (s > 0) l.StronaDodatnia = 0;
    if (s < 0) l.StronaUjemna = 0;
  }
}

std::string BezSpacji(const std::string& s) {
  std::string w;
  for (char c : s) {
    if (c != ' ') w += c;
  }
  return w;
}

// Cut to 20 characters without splitting a UTF-8 character.
std::string Utnij20(const std::string& s) {
  // The lead byte gives the length of each character: "ł" takes 2 bytes, so twenty of them keep 40
  // bytes.
  size_t znaki = 0, i = 0;
  while (i < s.size() && znaki < 20) {
    const auto c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++znaki;
  }
  // A sequence broken off at the end of the text can push i past it, hence the limit.
  return s.substr(0, std::min(i, s.size()));
}

}  // namespace

int32_t PunktTERENwXY(double x, double y) {
  int32_t w = -1;
  for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) {
    const TPunktNMT& p = TEREN.Punkty[U(i)];
    // Each axis is tested alone: offsets of 0.008 and 0.008 match, though the points lie about
    // 0.011 apart. The scan goes on after a match, so the highest index wins.
    if (std::fabs(p.X - x) < 0.009 && std::fabs(p.Y - y) < 0.009) w = i;
  }
  return w;
}

int32_t PunktTERENwXYZ(double x, double y, double z) {
  int32_t w = -1;
  for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) {
    const TPunktNMT& p = TEREN.Punkty[U(i)];
    if (std::fabs(p.X - x) < 0.009 && std::fabs(p.Y - y) < 0.009 && std::fabs(p.Z - z) < 0.009) {
      w = i;
    }
  }
  return w;
}

int32_t TrojkatTERENwXY(double x, double y) {
  int32_t w = -1;
  for (int32_t i = 0; i < TEREN.IloscTrojkatow; ++i) {
    const TRogiNMT r = TEREN.Rogi(i);
    // A point on an edge shared by two triangles gets the one with the higher index.
    if (nmtgeo::PunktWTrojkacieXY(x, y, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3)) w = i;
  }
  return w;
}

void RzednaTERENwXY(double x, double y, uint8_t& jest, double& z) {
  const int32_t t = TrojkatTERENwXY(x, y);
  if (t < 0) {
    jest = 0;
    // Callers must look at the flag before using this level.
    z = -1000000.0;
    return;
  }
  const TRogiNMT r = TEREN.Rogi(t);
  jest = 1;
  z = nmtgeo::RzednaPlaszczyzny({r.X1, r.Y1, r.Z1}, {r.X2, r.Y2, r.Z2}, {r.X3, r.Y3, r.Z3}, x, y);
}

// Rounds the input, rejects or updates a point already there, deals with the triangle the point
// falls in, and only then adds it. The rounding comes first so that the duplicate and triangle
// tests see the values that will be stored.
void TdTEREN::DodajPunktTEREN(const std::string& opis, bool dziel, double x, double y, double z,
                              bool zmianaZ, bool kopiuj, TWynikWpisu& wynik) const {
  // a typed, imported or generated point enters as the model file holds it
  x = WspolrzednaF3(x, DaneUstawieniaTrasy.PrzesX2);
  y = WspolrzednaF3(y, DaneUstawieniaTrasy.PrzesY2);
  z = WartoscF3(z);
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  if (zmianaZ) {
    // An empty message afterwards means no point was there, and the adding goes on.
    ZmianaZ(wynik, x, y, z);
  } else {
    const int32_t i = PunktTERENwXY(x, y);
    if (i >= 0) {
      wynik.Komunikat = "Powtarza się wpis " + txt::IntToStr(i + 1) + " " +
                        WspolrzedneNaTekst(x, y) + " Z = " + LiczbaNaTekstZwiezle(z);
      wynik.Ok = 0;
    }
  }
  if (!wynik.Komunikat.empty()) return;
  // ZmianaZ has set the flag to 0 when it found no point.
  wynik.Ok = 1;
  if (TEREN.IloscTrojkatow > 0) {
    const int32_t t = TrojkatTERENwXY(x, y);
    if (t >= 0) {
      if (dziel) {
        // The triangle goes before the point is added; it is looked up again from the same rounded
        // coordinates.
        UsunTrojT_Wsp(x, y);
      } else {
        wynik.Ok = 0;
        wynik.Komunikat = " Punkt w trojkącie nr " + txt::IntToStr(t + 1) + " pomijam.";
        return;
      }
    }
  }
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Ref = -1;
  // Spaces go before the cut, so the 20 characters kept are all non-spaces.
  p.Opis = Utnij20(BezSpacji(opis));
  TEREN.DodajPunkt(p);
  wynik.Komunikat = "Dodano punkt TEREN " + WspolrzedneNaTekst(x, y) + "  Rze =" +
                    LiczbaNaTekstZwiezle(z) + "  " + opis;
  if (kopiuj) GenNMT.ISTN_Do_NMT();
}

// Three outcomes: no point there (flag 0, empty message, which DodajPunktTEREN relies on), a level
// within 0.009 (flag 1, nothing changed), or a new level. From 12.345, a level of 12.350 is left
// alone and 12.360 is taken.
void TdTEREN::ZmianaZ(TWynikWpisu& wynik, double x, double y, double z) const {
  wynik.Ok = 0;
  wynik.Komunikat.clear();
  const int32_t i = PunktTERENwXY(x, y);
  if (i < 0) return;
  wynik.Ok = 1;
  TPunktNMT& p = TEREN.Punkty[U(i)];
  if (std::fabs(p.Z - z) <= 0.009) {
    wynik.Komunikat =
        "Istnieje pkt terenu " + WspolrzedneNaTekst(x, y) + "; Z = " + LiczbaNaTekstZwiezle(p.Z);
    return;
  }
  // The message is built before the assignment because it quotes the old level.
  wynik.Komunikat = "Zmieniono pkt terenu " + WspolrzedneNaTekst(x, y) + "  z " +
                    LiczbaNaTekstZwiezle(p.Z) + " na " + LiczbaNaTekstZwiezle(z);
  p.Z = z;
  ZerowanieDanychNMT('T', "TdTEREN.ZmianaZ");
}

// Adds the point as given, with no rounding, duplicate test or triangle test; those are up to the
// caller.
void TdTEREN::WstawPunktTEREN(const std::string& opis, double x, double y, double z) const {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Ref = -1;
  p.Opis = Utnij20(opis);
  TEREN.DodajPunkt(p);
}

void TdTEREN::ZmienPunktTEREN(int32_t i, const std::string& opis, double x, double y, double z,
                              TWynikWpisu& wynik) const {
  // A bad index leaves the result untouched, so the caller should set it beforehand.
  if (i < 0 || i >= TEREN.IloscPunktow) return;
  x = WspolrzednaF3(x, DaneUstawieniaTrasy.PrzesX2);
  y = WspolrzednaF3(y, DaneUstawieniaTrasy.PrzesY2);
  z = WartoscF3(z);
  TPunktNMT& p = TEREN.Punkty[U(i)];
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Ref = -1;
  p.Opis = Utnij20(opis);
  wynik.Ok = 1;
  wynik.Komunikat = "111Zmieniono punkt TEREN " + WspolrzedneNaTekst(x, y) + "  Rze =" +
                    LiczbaNaTekstZwiezle(z) + "  " + opis;
  ZerowanieDanychNMT('T', "dTEREN.ZmienPunktTEREN");
  // Line ends and triangle corners are set apart from the point record, so they have to be moved
  // too, before ISTN_Do_NMT is called.
  PrzeniesPunktWLiniachITrojkatach(TEREN, i, x, y, z);
  GenNMT.ISTN_Do_NMT();
}

void TdTEREN::UsunPunktTEREN(int32_t i, TWynikWpisu& wynik) const {
  if (i < 0 || i >= TEREN.IloscPunktow) return;
  wynik.Ok = 1;
  const TPunktNMT& p = TEREN.Punkty[U(i)];
  const int odp = plat::Questions().AskYesNo("Potwierdz usunięcie punktu terenu " +
                                                 WspolrzedneNaTekst(p.X, p.Y) + "  Rze " +
                                                 LiczbaNaTekstZwiezle(p.Z),
                                             "");
  if (plat::IsYes(odp)) {
    UsunWspT(i, wynik);
  } else {
    wynik.Komunikat = "ANULOWANO.";
  }
}

// Deletes without asking. The lines ending at the point go first, each taking its triangles with
// it, so that no reference to the point is left when the indices shift.
void TdTEREN::UsunWspT(int32_t a, TWynikWpisu& wynik) const {
  if (a < 0 || a >= TEREN.IloscPunktow) return;
  // Runs downwards because UsunLinieT erases entry l and shifts the later ones; going up would
  // skip the line after each deleted one.
  for (int32_t l = TEREN.IloscLinii - 1; l >= 0; --l) {
    if (l >= TEREN.IloscLinii) continue;
    if (TEREN.Linie[U(l)].PunktA == a || TEREN.Linie[U(l)].PunktB == a) {
      TWynikWpisu w;
      UsunLinieT(l, w);
    }
  }
  // No line refers to a itself any more, so only higher numbers move: with a = 4, 7 becomes 6 and
  // 3 stays.
  for (TLiniaNMT& l : TEREN.Linie) {
    if (l.PunktA > a) --l.PunktA;
    if (l.PunktB > a) --l.PunktB;
  }
  for (TTrojkatNMT& t : TEREN.Trojkaty) {
    if (t.Punkt1 > a) --t.Punkt1;
    if (t.Punkt2 > a) --t.Punkt2;
    if (t.Punkt3 > a) --t.Punkt3;
  }
  TEREN.Punkty.erase(TEREN.Punkty.begin() + a);
  TEREN.IloscPunktow = static_cast<int32_t>(TEREN.Punkty.size());
  GenNMT.AKTYWNY_Do_NMT();
  wynik.Ok = 1;
  wynik.Komunikat = "Usunięto współrzędną teren nr = " + txt::IntToStr(a + 1) +
                    ";  ilość wsp. = " + txt::IntToStr(TEREN.IloscPunktow);
  ZerowanieDanychNMT('T', "dTEREN.UsunWspT");
}

// Removes the line and every triangle using it. The other sides of those triangles stay in the
// list with their flags freed.
void TdTEREN::UsunLinieT(int32_t l, TWynikWpisu& wynik) const {
  if (l < 0 || l >= TEREN.IloscLinii) return;
  // Marking comes before the renumbering below, since ZwolnijStrony needs the old line numbers.
  for (TTrojkatNMT& t : TEREN.Trojkaty) {
    if (t.Linia1 == l || t.Linia2 == l || t.Linia3 == l) {
      ZwolnijStrony(t);
      t.DoUsuniecia = 1;
    }
  }
  // A reference equal to l is lowered as well, but only triangles already marked hold one, and
  // they are dropped next.
  for (TTrojkatNMT& t : TEREN.Trojkaty) {
    if (t.Linia1 >= l) --t.Linia1;
    if (t.Linia2 >= l) --t.Linia2;
    if (t.Linia3 >= l) --t.Linia3;
  }
  TListaTrojkatowNMT zostaja;
  for (const TTrojkatNMT& t : TEREN.Trojkaty) {
    if (t.DoUsuniecia) {
      for (int32_t p : {t.Punkt1, t.Punkt2, t.Punkt3}) {
        if (p >= 0 && p < TEREN.IloscPunktow) TEREN.Punkty[U(p)].Znacznik = 1;
      }
    } else {
      zostaja.push_back(t);
    }
  }
  TEREN.Trojkaty = std::move(zostaja);
  TEREN.IloscTrojkatow = static_cast<int32_t>(TEREN.Trojkaty.size());
  TEREN.Linie.erase(TEREN.Linie.begin() + l);
  TEREN.IloscLinii = static_cast<int32_t>(TEREN.Linie.size());
  wynik.Ok = 1;
  wynik.Komunikat = "Usunięto linieT nr = " + txt::IntToStr(l) + ";  ilość linii = " +
                    txt::IntToStr(TEREN.IloscLinii);
}

// Removes the triangle at the point together with the lines it leaves without a triangle on either
// side, except user lines.
void TdTEREN::UsunTrojT_Wsp(double x, double y) const {
  const int32_t t = TrojkatTERENwXY(x, y);
  if (t < 0) return;
  // The sides must be freed first: UsunLinieBezTrojT judges lines by these flags alone.
  ZwolnijStrony(TEREN.Trojkaty[U(t)]);
  TEREN.Trojkaty[U(t)].DoUsuniecia = 1;
  UsunLinieBezTrojT(true);
  // Backwards, so that an erase shifts only entries already checked. Any triangle marked earlier
  // goes too.
  for (int32_t i = TEREN.IloscTrojkatow - 1; i >= 0; --i) {
    if (TEREN.Trojkaty[U(i)].DoUsuniecia) TEREN.Trojkaty.erase(TEREN.Trojkaty.begin() + i);
  }
  TEREN.IloscTrojkatow = static_cast<int32_t>(TEREN.Trojkaty.size());
  ZerowanieDanychNMT('T', "TdTEREN.UsunTrojT_Wsp");
}

// Drops lines with both side flags clear and renumbers the triangles' references in one pass. With
// the argument false, user lines are dropped as well.
void TdTEREN::UsunLinieBezTrojT(bool zostawUzytkownika) const {
  std::vector<uint8_t> usuwane(TEREN.Linie.size(), 0);
  for (size_t i = 0; i < TEREN.Linie.size(); ++i) {
    const TLiniaNMT& l = TEREN.Linie[i];
    if (!l.StronaDodatnia && !l.StronaUjemna && !(zostawUzytkownika && l.Uzytkownika)) {
      usuwane[i] = 1;
    }
  }
  std::vector<int32_t> ile(usuwane.size() + 1, 0);
  for (size_t i = 0; i < usuwane.size(); ++i) ile[i + 1] = ile[i] + usuwane[i];
  // Negative references stay as they are. The number of a removed line maps to the survivor before
  // it, or to -1, which is meaningful only for a triangle about to be deleted.
  auto nowy = [&](int32_t l) {
    if (l < 0) return l;
    return l - ile[std::min(U(l) + 1, usuwane.size())];
  };
  for (TTrojkatNMT& t : TEREN.Trojkaty) {
    t.Linia1 = nowy(t.Linia1);
    t.Linia2 = nowy(t.Linia2);
    t.Linia3 = nowy(t.Linia3);
  }
  TListaLiniiNMT zostaja;
  for (size_t i = 0; i < TEREN.Linie.size(); ++i) {
    if (!usuwane[i]) {
      zostaja.push_back(TEREN.Linie[i]);
      zostaja.back().DoUsuniecia = 0;
    }
  }
  TEREN.Linie = std::move(zostaja);
  TEREN.IloscLinii = static_cast<int32_t>(TEREN.Linie.size());
}

void PrzeniesPunktWLiniachITrojkatach(TZbiorNMT& zbior, int32_t i, double x, double y, double z) {
  // Only the ends at point i move: the other end keeps what it holds.
  for (TLiniaNMT& l : zbior.Linie) {
    if (l.PunktA != i && l.PunktB != i) continue;
    // All ends are read, the matching ones replaced and the whole written back, as UstawKonce
    // takes both ends together.
    TKonceNMT k = zbior.Konce(l);
    if (l.PunktA == i) {
      k.XA = x;
      k.YA = y;
      k.ZA = z;
    }
    if (l.PunktB == i) {
      k.XB = x;
      k.YB = y;
      k.ZB = z;
    }
    zbior.UstawKonce(l, k);
  }
  for (TTrojkatNMT& t : zbior.Trojkaty) {
    if (t.Punkt1 != i && t.Punkt2 != i && t.Punkt3 != i) continue;
    TRogiNMT r = zbior.Rogi(t);
    if (t.Punkt1 == i) {
      r.X1 = x;
      r.Y1 = y;
      r.Z1 = z;
    }
    if (t.Punkt2 == i) {
      r.X2 = x;
      r.Y2 = y;
      r.Z2 = z;
    }
    if (t.Punkt3 == i) {
      r.X3 = x;
      r.Y3 = y;
      r.Z3 = z;
    }
    zbior.UstawRogi(t, r);
  }
}

}  // namespace pelago
