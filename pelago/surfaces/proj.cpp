/*
 * Edits the design points, kept in two lists, PktDom by chainage and offset and PktWsp by
 * coordinates, and carries them into the point, line and triangle model WspW. A new point enters
 * its list with Ref -1; the copy then gives it a model point and stores that point's index in Ref.
 * Later changes reach the model point through Ref, so removing a model point has to shift the
 * references, line ends and triangle corners above it. The methods work on these shared globals,
 * and DwieKopie hands the changed model on.
 */
#include "pelago/surfaces/proj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/teren.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/baza_domiarowa.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/rzedne_glowne.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

TdPROJ dPROJ;
// The delete methods for both lists find the model points to remove by this position, so it must
// hold the place of the deleted point before they are called.
TPunktWskazany WskazanyPunktPROJ;

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

TPortyGeneratorowPROJ DomyslneGeneratory() {
  TPortyGeneratorowPROJ p;
  // With no generator installed no triangles are added, and DodajTrojkatyGeneratorow reports 0.
  p.DodajTrojkaty = [](float, float) { return 0; };
  return p;
}

std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }

// Cut to 20 characters without splitting a UTF-8 character.
std::string Utnij20(const std::string& s) {
  // Counts characters, not bytes: the first byte of each gives its length, so twenty letters of
  // two bytes each keep all 40 bytes.
  size_t znaki = 0, i = 0;
  while (i < s.size() && znaki < 20) {
    const auto c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++znaki;
  }
  return s.substr(0, std::min(i, s.size()));
}

std::string BezSpacji(const std::string& s) {
  std::string w;
  for (char c : s) {
    if (c != ' ') w += c;
  }
  return w;
}

// The level text into a design point's level, its entry and its terrain flag.
template <class P>
void WpiszRzedna(P& p, const std::string& tekst) {
  // The upper-case copy serves the letter tests only. T is tested before P, so an entry holding
  // both counts as terrain. A T entry leaves Z and Rzedna as they were, and the other entries do
  // not clear Teren; ZmienPunktDOMIAR and ZmienPunktPROJ therefore zero it before they come here.
  const std::string t = txt::UpperCase(tekst);
  if (t.find('T') != std::string::npos) {
    p.Teren = 1;
    return;
  }
  if (t.find('P') != std::string::npos) {
    // An entry with P refers to a level by number: the number stays in Indeks and Z is looked up
    // from it. A plain number instead sets Indeks to -1 and becomes both Wartosc and Z.
    p.Rzedna.Indeks = NumerRzednej(tekst);
    p.Z = WartoscRzednej(p.Rzedna.Indeks);
    p.Rzedna.Wartosc = -2.22222f;
    return;
  }
  p.Rzedna.Indeks = -1;
  // The value passes through a float, so Z carries about seven significant digits although the
  // coordinates are doubles.
  const float v = Funkcje.TekstNaLiczbeS(tekst, -1.1111f);
  p.Rzedna.Wartosc = v;
  p.Z = v;
}

void DwieKopie() {
  GenNMT.PROJ_Do_NMT();
  GenNMT.WspW_Do_WspP();
}

// The copy of a design point in WspW, its lines and triangles follow the point.
void PrzeniesWspW(int32_t ref, double x, double y, double z) {
  // A Ref of -1 means the point has no copy in the model yet, and then there is nothing to move.
  if (ref < 0 || ref >= WspW.IloscPunktow) return;
  TPunktNMT& p = WspW.Punkty[U(ref)];
  p.X = x;
  p.Y = y;
  p.Z = z;
  PrzeniesPunktWLiniachITrojkatach(WspW, ref, x, y, z);
}

// The WspW points in cells of 1 m, for the duplicate test of the copy (within 0.01 m).
class SiatkaPunktowW {
 public:
  void Dodaj(int32_t i, double x, double y) { komorki_[Klucz(Kom(x), Kom(y))].push_back(i); }
  // Counts the model points near the place. The eight neighbouring cells are searched too, because
  // a close pair can straddle a cell edge: x = 4.999 lies in cell 4 and x = 5.001 in cell 5, only
  // 0.002 m apart. The tolerance is far below the cell size, so one ring of neighbours is enough.
  int32_t IleBlisko(double x, double y) const {
    int32_t w = 0;
    const int64_t cx = Kom(x), cy = Kom(y);
    for (int64_t dx = -1; dx <= 1; ++dx) {
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const auto k = komorki_.find(Klucz(cx + dx, cy + dy));
        if (k == komorki_.end()) continue;
        for (int32_t i : k->second) {
          const TPunktNMT& p = WspW.Punkty[U(i)];
          if (std::fabs(p.X - x) < 0.01 && std::fabs(p.Y - y) < 0.01) ++w;
        }
      }
    }
    return w;
  }

 private:
  static int64_t Kom(double v) {
    // The clamp keeps huge coordinates within the range of the integer cast, which would otherwise
    // be undefined. Rounding down puts -0.3 in cell -1, so cells keep the same width on both sides
    // of zero.
    return static_cast<int64_t>(std::floor(std::clamp(v, -1e12, 1e12)));
  }
  static int64_t Klucz(int64_t x, int64_t y) {
    // The low half holds x and the high half y. Cells 2^32 apart would share a key, which does no
    // harm because IleBlisko compares the real coordinates.
    return (x & 0xFFFFFFFF) | (static_cast<int64_t>(static_cast<uint64_t>(y) << 32));
  }
  // Holds indexes into WspW.Punkty, not coordinates, so the grid is valid only while no point is
  // moved or erased; adding points is fine if they are entered here too.
  std::unordered_map<int64_t, std::vector<int32_t>> komorki_;
};

// The copy of one list of design points into WspW (both lists share it).
template <class P>
void Przepisz(TLista<P>& lista, int32_t ref, const char* prefiks, bool pustaKoniec,
              TWynikWpisu& wynik, const std::string& zakonczenie1,
              const std::string& zakonczenie2) {
  // Ok drops to 0 as soon as one point is refused, but the loop goes on and still copies the
  // others. Komunikat then holds the last line written, while each line also goes to the
  // description pane.
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  if (pustaKoniec && lista.Ilosc == 0) return;
  const auto linia = [&](const std::string& t) {
    wynik.Komunikat = t;
    PortyZm().DodajOpis(t);
  };
  // Built once for the whole list, so each point is compared with nearby cells instead of the
  // whole model.
  SiatkaPunktowW punkty;
  for (int32_t i = 0; i < WspW.IloscPunktow; ++i) {
    punkty.Dodaj(i, WspW.Punkty[U(i)].X, WspW.Punkty[U(i)].Y);
  }
  // The triangle grid needs no update in the loop, since only points are added to WspW here.
  const TSiatkaTrojkatow trojkaty(WspW);
  const double px = DaneUstawieniaTrasy.PrzesX2, py = DaneUstawieniaTrasy.PrzesY2;
  int32_t dodano = 0;
  for (int32_t i = 0; i < lista.Ilosc; ++i) {
    P& p = lista[i];
    const int32_t n = i + 1;
    // A reference outside the model, for example after the model was emptied, is treated as not
    // copied. A valid one marks a point already in the model, so repeated calls add only the new
    // points.
    if (p.Ref < 0 || p.Ref >= WspW.IloscPunktow) p.Ref = -1;
    if (p.Ref != -1) continue;
    // The shifts PrzesX2 and PrzesY2 are added for the text only; the model gets the unshifted
    // coordinates. N is the stored Y and E the stored X.
    const std::string opis = ". X(N) = " + F("#############0.00", p.Y + py) +
                             " Y(E) = " + F("#############0.00", p.X + px) +
                             " rze = " + F("#############0.00", p.Z);
    const int32_t bliskie = punkty.IleBlisko(p.X, p.Y);
    for (int32_t k = 0; k < bliskie; ++k) {
      wynik.Ok = 0;
      linia("Istnieje już punkt NMT we wskazanych współrzędnych nr " + txt::IntToStr(n) + opis);
    }
    const int32_t wewnatrz = trojkaty.IleZawiera(p.X, p.Y);
    for (int32_t k = 0; k < wewnatrz; ++k) {
      wynik.Ok = 0;
      linia("Punkt nr " + txt::IntToStr(n) + opis + "  wewnątrz trojkata.");
    }
    if (bliskie > 0 || wewnatrz > 0) continue;
    TPunktNMT q;
    q.X = p.X;
    q.Y = p.Y;
    q.Z = p.Z;
    q.Znacznik = 0;
    q.Ref = ref;
    q.Opis = p.Opis.empty() ? prefiks + txt::IntToStr(n) : p.Opis;
    p.Ref = WspW.DodajPunkt(q);
    // Entered at once, so a later point of the same list at the same place is refused as a
    // duplicate.
    punkty.Dodaj(p.Ref, q.X, q.Y);
    ++dodano;
  }
  // The summary appears only when no point was refused. With five points in the list, two of them
  // copied earlier, it reports 3 of 5.
  if (wynik.Ok) {
    linia("Przepisano " + txt::IntToStr(dodano) + zakonczenie1 + txt::IntToStr(lista.Ilosc) +
          zakonczenie2);
  }
}

// After WspW point n is gone: the design points' references follow.
template <class P>
void PrzenumerujReferencje(TLista<P>& lista, int32_t n) {
  // With n = 4, a reference of 4 becomes -1, so the next copy takes the point again; 7 becomes 6
  // and 2 stays.
  for (P& p : lista) {
    if (p.Ref == n) {
      p.Ref = -1;
    } else if (p.Ref > n) {
      --p.Ref;
    }
  }
}

// Removes the marked WspW lines (DoUsuniecia), renumbering the triangles' line indexes.
void UsunOznaczoneLinieW() {
  std::vector<int32_t> ile(WspW.Linie.size() + 1, 0);
  for (size_t i = 0; i < WspW.Linie.size(); ++i) ile[i + 1] = ile[i] + (WspW.Linie[i].DoUsuniecia ? 1 : 0);
  // Negative indexes pass unchanged. A marked line must no longer belong to a triangle: its index
  // would come out as that of the surviving line before it.
  auto nowy = [&](int32_t l) {
    if (l < 0) return l;
    return l - ile[std::min(U(l) + 1, WspW.Linie.size())];
  };
  for (TTrojkatNMT& t : WspW.Trojkaty) {
    t.Linia1 = nowy(t.Linia1);
    t.Linia2 = nowy(t.Linia2);
    t.Linia3 = nowy(t.Linia3);
  }
  TListaLiniiNMT zostaja;
  zostaja.reserve(WspW.Linie.size());
  for (const TLiniaNMT& l : WspW.Linie) {
    if (!l.DoUsuniecia) zostaja.push_back(l);
  }
  for (TLiniaNMT& l : zostaja) l.DoUsuniecia = 0;
  WspW.Linie = std::move(zostaja);
  WspW.IloscLinii = static_cast<int32_t>(WspW.Linie.size());
}

// The WspW points within 0.009 m of the last pick, from the last one down.
void UsunWspWPodWskazanym() {
  // Going down keeps the indexes still to be visited valid, because UsunPunktWspW shifts only the
  // points above the one it removes.
  for (int32_t n = WspW.IloscPunktow - 1; n >= 0; --n) {
    if (n >= WspW.IloscPunktow) continue;
    const TPunktNMT& p = WspW.Punkty[U(n)];
    if (std::fabs(p.X - WskazanyPunktPROJ.X) < 0.009 &&
        std::fabs(p.Y - WskazanyPunktPROJ.Y) < 0.009) {
      TWynikWpisu w;
      dPROJ.UsunPunktWspW(n, w);
    }
  }
}

}  // namespace

TPortyGeneratorowPROJ& PortyGeneratorowPROJ() {
  static TPortyGeneratorowPROJ p = DomyslneGeneratory();
  return p;
}
void ResetujPortyGeneratorowPROJ() { PortyGeneratorowPROJ() = DomyslneGeneratory(); }

// ---- level entries ------------------------------------------------------------------------------

void TdPROJ::WpiszRzednaPROJ(int32_t i, const std::string& rzedna) const {
  if (i >= 0 && i < PktWsp.Ilosc) WpiszRzedna(PktWsp[i], rzedna);
}

void TdPROJ::WpiszRzednaDOMIAR(int32_t i, const std::string& rzedna) const {
  if (i >= 0 && i < PktDom.Ilosc) WpiszRzedna(PktDom[i], rzedna);
}

// ---- offset points ------------------------------------------------------------------------------

namespace {

// The offset point (other than `pomin`) at the same chainage and offset within 0.009 (Single),
// with its message; ok 1 when there is none.
void SprawdzDomiar(float s, float d, int32_t pomin, double pik, double domiar, TWynikWpisu& w) {
  // Ok is only ever lowered here, so callers set it to 1 first. An added point passes -1 for pomin
  // and is compared with the whole list; a changed one passes its own index so that it does not
  // clash with itself.
  for (int32_t i = 0; i < PktDom.Ilosc; ++i) {
    if (i == pomin) continue;
    const TPunktDomiar& p = PktDom[i];
    // With equal offsets, chainages 12.00 and 12.005 clash, while 12.00 and 12.01 are two points.
    if (std::fabs(p.Pik - s) < 0.009f && std::fabs(p.Domiar - d) < 0.009f) {
      w.Ok = 0;
      w.Komunikat = "Punkt o pik. = " + F("#######0.00", pik) + " odc. = " +
                    F("#######0.00", domiar) + " już istnieje!";
    }
  }
}

}  // namespace

void TdPROJ::DodajPunktDOMIAR(const std::string& rzedna, const std::string& opis, double pik,
                              double domiar, bool kopiuj, TWynikWpisu& wynik) const {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  const float s = static_cast<float>(pik), d = static_cast<float>(domiar);
  SprawdzDomiar(s, d, -1, pik, domiar, wynik);
  if (!wynik.Ok) return;
  TPunktDomiar p;
  p.Pik = s;
  p.Domiar = d;
  p.Opis = Utnij20(opis);
  p.Teren = 0;
  p.Ref = -1;
  const int32_t i = PktDom.Dodaj(p);
  // The level and position are written into the entry already in the list, so the message below
  // reads Z from there and not from the local p.
  WpiszRzednaDOMIAR(i, rzedna);
  PolozeniePunktuDomiaru(i);
  wynik.Komunikat = "Dodano punkt o pik. = " + F("#######0.00", pik) + " odc. = " +
                    F("#######0.00", domiar) + " rze. = " + F("#######0.00", PktDom[i].Z);
  if (kopiuj) {
    // The copy reports into its own result, so the caller still gets the message about the added
    // point.
    TWynikWpisu w;
    PrzepiszPktDomDoNMT(w);
    DwieKopie();
  }
}

void TdPROJ::ZmienPunktDOMIAR(int32_t i, const std::string& rzedna, const std::string& opis,
                              double pik, double domiar, bool aktualizuj,
                              TWynikWpisu& wynik) const {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  if (i < 0 || i >= PktDom.Ilosc) {
    wynik.Ok = 0;
    return;
  }
  const float s = static_cast<float>(pik), d = static_cast<float>(domiar);
  SprawdzDomiar(s, d, i, pik, domiar, wynik);
  if (!wynik.Ok) return;
  {
    // Teren and Indeks are cleared before the new entry is read, since a T entry would leave the
    // old Indeks in place. Ref is kept: it leads to the model point moved below.
    TPunktDomiar& p = PktDom[i];
    p.Pik = s;
    p.Domiar = d;
    p.Opis = Utnij20(opis);
    p.Teren = 0;
    p.Rzedna.Indeks = -1;
  }
  WpiszRzednaDOMIAR(i, rzedna);
  PolozeniePunktuDomiaru(i);
  const TPunktDomiar& p = PktDom[i];
  wynik.Komunikat = "Zmieniono punkt o pik. = " + F("#######0.00", pik) + " odc. = " +
                    F("#######0.00", domiar) + " rze. = " + F("#######0.00", p.Z);
  ZerowanieDanychNMT('P', "TdPROJ.ZmienPunktDOMIAR");
  if (aktualizuj) {
    PrzeniesWspW(p.Ref, p.X, p.Y, p.Z);
    DwieKopie();
  }
}

void TdPROJ::UsunPunktDOMIAR(int32_t i, TWynikWpisu& wynik) const {
  if (i < 0 || i >= PktDom.Ilosc) {
    wynik.Ok = 0;
    return;
  }
  // Removing the model points also resets or shifts the Ref values in both lists.
  UsunWspWPodWskazanym();
  const TPunktDomiar p = PktDom[i];
  wynik.Ok = 1;
  wynik.Komunikat = "Usunięto punkt DOMIAR. Pik = " + F("#############0.00", p.Pik) +
                    " odc = " + F("#############0.00", p.Domiar) +
                    " rze = " + F("#############0.00", p.Z);
  PktDom.Dane.erase(PktDom.Dane.begin() + i);
  PktDom.Ilosc = static_cast<int32_t>(PktDom.Dane.size());
  ZerowanieDanychNMT('P', "TdPROJ.UsunPunktDOMIAR");
  // Taking out the point's triangles can leave their far edges with no triangle on either side.
  // Those lines go too, except the ones the user drew.
  UsunLinieBezTrojW(true);
  PortyZm().KomunikatLog(" usuwam PktDom nr " + txt::IntToStr(i));
  DwieKopie();
}

// ---- coordinate points --------------------------------------------------------------------------

void TdPROJ::DodajPunktPROJ(const std::string& rzedna, const std::string& opis, double x,
                            double y, bool dziel, bool zastap, bool kopiuj,
                            TWynikWpisu& wynik) const {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  // A point already at this place ends the call either way: with zastap only its level is
  // rewritten and Ok stays 1, without it the entry is refused with Ok 0. The filled Komunikat is
  // what stops the method after this block.
  const int32_t j = ZnajdzPunktPROJXY(x, y);
  if (j >= 0) {
    if (zastap) {
      WpiszRzednaPROJ(j, rzedna);
      wynik.Komunikat = "Wprowadzono wpis " + txt::IntToStr(j + 1) + " " +
                        Funkcje.WspolrzedneNaTekst(x, y) + " Z = " + WyciagnijNumer(rzedna);
      ZerowanieDanychNMT('P', "TdPROJ.DodajPunktPROJ");
    } else {
      wynik.Komunikat = "Powtarza się wpis " + txt::IntToStr(j + 1) + " " +
                        Funkcje.WspolrzedneNaTekst(x, y) + " Z = " + WyciagnijNumer(rzedna);
      wynik.Ok = 0;
    }
  }
  if (!wynik.Komunikat.empty()) return;
  wynik.Ok = 1;
  int32_t usuniety = 0;
  // The copy into the model refuses a point that lies inside a triangle, so with dziel that
  // triangle is taken out of WspW first; without it the point is turned down. In the final message
  // usuniety gives the triangle's number counted from 1, and 0 means none was found.
  if (WspP.IloscTrojkatow > 0) {
    const int32_t t = TrojkatPROJwXY(x, y);
    if (t >= 0) {
      if (dziel) {
        UsunTrojWwXY(x, y);
        usuniety = t + 1;
      } else {
        wynik.Ok = 0;
        wynik.Komunikat = " Punkt w trojkącie nr " + txt::IntToStr(t + 1) + " pomijam.";
        return;
      }
    }
  }
  TPunktPROJ p;
  p.X = x;
  p.Y = y;
  p.Ref = -1;
  p.Teren = 0;
  // Spaces are dropped before the cut, so they do not use up any of the 20 characters.
  p.Opis = Utnij20(BezSpacji(opis));
  const int32_t i = PktWsp.Dodaj(p);
  WpiszRzednaPROJ(i, rzedna);
  const double z = PktWsp[i].Z;
  if (kopiuj) {
    TWynikWpisu w;
    PrzepiszPktWspDoNMT(w);
    DwieKopie();
  }
  wynik.Komunikat = "Dodano punkt PROJ. " + txt::IntToStr(usuniety) + " " +
                    Funkcje.WspolrzedneNaTekst(x, y) + " Z = " + F("############0.00", z);
}

void TdPROJ::WstawPunktPROJ(const std::string& rzedna, const std::string& opis, double x,
                            double y) const {
  // Adds without a duplicate or triangle test, a message, or a copy into the model. Ref -1 leaves
  // the point for the next PrzepiszPktWspDoNMT.
  TPunktPROJ p;
  p.Ref = -1;
  p.Teren = 0;
  p.Rzedna.Indeks = -1;
  p.Rzedna.Wartosc = -999999.0f;
  p.X = x;
  p.Y = y;
  p.Opis = Utnij20(BezSpacji(opis));
  const int32_t i = PktWsp.Dodaj(p);
  WpiszRzednaPROJ(i, rzedna);
}

void TdPROJ::ZmienPunktPROJ(int32_t i, const std::string& rzedna, const std::string& opis,
                            double x, double y, bool aktualizuj, TWynikWpisu& wynik) const {
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  if (i < 0 || i >= PktWsp.Ilosc) {
    wynik.Ok = 0;
    return;
  }
  // The new place must be free before anything is written, so a refused change leaves the point
  // untouched. With several clashes the message names the last one.
  for (int32_t k = 0; k < PktWsp.Ilosc; ++k) {
    if (k == i) continue;
    if (std::fabs(x - PktWsp[k].X) < 0.01 && std::fabs(y - PktWsp[k].Y) < 0.01) {
      wynik.Ok = 0;
      wynik.Komunikat =
          "Istnieje już punkt we wskazanych współrzędnych nr " + txt::IntToStr(k + 1) + ".";
    }
  }
  if (!wynik.Ok) return;
  PktWsp[i].Teren = 0;
  WpiszRzednaPROJ(i, rzedna);
  TPunktPROJ& p = PktWsp[i];
  p.X = x;
  p.Y = y;
  p.Opis = Utnij20(opis);
  p.Znacznik = 0;
  wynik.Komunikat = "Zmieniono punkt PROJ." + Funkcje.WspolrzedneNaTekst(x, y) + " rze = " +
                    F("#############0.00", p.Z);
  ZerowanieDanychNMT('P', "TdPROJ.ZmienPunktPROJ");
  if (aktualizuj) {
    // Does nothing for a point not yet copied; otherwise the model point follows with its lines
    // and triangles.
    PrzeniesWspW(p.Ref, p.X, p.Y, p.Z);
    DwieKopie();
  }
}

void TdPROJ::UsunPunktPROJ(int32_t i, TWynikWpisu& wynik) const {
  if (i < 0 || i >= PktWsp.Ilosc) {
    wynik.Ok = 0;
    return;
  }
  // The model goes first, then the list entry, then the lines left without triangles, and only
  // then is the finished model handed on by DwieKopie.
  UsunWspWPodWskazanym();
  const TPunktPROJ p = PktWsp[i];
  wynik.Ok = 1;
  wynik.Komunikat = "Usunięto punkt PROJ. " + Funkcje.WspolrzedneNaTekst(p.X, p.Y) +
                    " rze = " + F("#############0.00", p.Z);
  PktWsp.Dane.erase(PktWsp.Dane.begin() + i);
  PktWsp.Ilosc = static_cast<int32_t>(PktWsp.Dane.size());
  ZerowanieDanychNMT('P', "TdPROJ.UsunPunktPROJ");
  UsunLinieBezTrojW(true);
  PortyZm().KomunikatLog(" usuwam PktWsp nr " + txt::IntToStr(i));
  DwieKopie();
}

void TdPROJ::UsunPunktyPROJOpis(const std::string& opis, TWynikWpisu& wynik) const {
  wynik.Ok = 0;
  wynik.Komunikat.clear();
  std::vector<TPunktPROJ> zostaja;
  zostaja.reserve(PktWsp.Dane.size());
  for (const TPunktPROJ& p : PktWsp) {
    // The comparison is exact and against the stored text: a description added as "A 1" is kept as
    // "A1" and matches only in that form. Ok is 1 even when nothing matches.
    if (p.Opis != opis) zostaja.push_back(p);
  }
  PktWsp.Dane = std::move(zostaja);
  PktWsp.Ilosc = static_cast<int32_t>(PktWsp.Dane.size());
  wynik.Ok = 1;
  wynik.Komunikat = "Usunięto PktWsp";
}

// ---- the design-point model ---------------------------------------------------------------------

void TdPROJ::UsunPunktWspW(int32_t n, TWynikWpisu& wynik) const {
  if (n < 0 || n >= WspW.IloscPunktow) {
    wynik.Ok = 0;
    return;
  }
  // Each pass removes the last triangle touching the point and then scans again, as the removal
  // shifts the indexes above it. The triangles must go while the point and its lines still exist,
  // because UsunTrojW reads their coordinates to free the right side of each line.
  for (;;) {
    int32_t t = -1;
    for (int32_t k = 0; k < WspW.IloscTrojkatow; ++k) {
      const TTrojkatNMT& tr = WspW.Trojkaty[U(k)];
      if (tr.Punkt1 == n || tr.Punkt2 == n || tr.Punkt3 == n) t = k;
    }
    if (t < 0) break;
    UsunTrojW(t);
  }
  const TPunktNMT p = WspW.Punkty[U(n)];
  wynik.Ok = 1;
  wynik.Komunikat = "Usunięto punkt PROJ. " + Funkcje.WspolrzedneNaTekst(p.X, p.Y) + " rze = " +
                    F("#############0.00", p.Z);
  // the lines that end at the point go with it (their triangles are gone already)
  bool linie = false;
  for (TLiniaNMT& l : WspW.Linie) {
    if (l.PunktA == n || l.PunktB == n) {
      l.DoUsuniecia = 1;
      linie = true;
    }
  }
  if (linie) UsunOznaczoneLinieW();
  WspW.Punkty.erase(WspW.Punkty.begin() + n);
  WspW.IloscPunktow = static_cast<int32_t>(WspW.Punkty.size());
  // No line or triangle refers to n any more, so only higher indexes change: after removing point
  // 5, an end at 8 becomes 7. Without this they would point at the wrong neighbours.
  for (TLiniaNMT& l : WspW.Linie) {
    if (l.PunktA >= n) --l.PunktA;
    if (l.PunktB >= n) --l.PunktB;
  }
  for (TTrojkatNMT& t : WspW.Trojkaty) {
    if (t.Punkt1 >= n) --t.Punkt1;
    if (t.Punkt2 >= n) --t.Punkt2;
    if (t.Punkt3 >= n) --t.Punkt3;
  }
  PrzenumerujReferencje(PktWsp, n);
  PrzenumerujReferencje(PktDom, n);
  ZerowanieDanychNMT('P', "TdPROJ.UsunPunktWspW");
  PortyZm().KomunikatLog(" usuwam WspW nr " + txt::IntToStr(n));
}

void TdPROJ::UsunTrojW(int32_t t) const {
  if (t < 0 || t >= WspW.IloscTrojkatow) return;
  TTrojkatNMT& tr = WspW.Trojkaty[U(t)];
  const int32_t lin[3] = {tr.Linia1, tr.Linia2, tr.Linia3};
  const TRogiNMT r = WspW.Rogi(tr);
  const double xy[3][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}};
  // Corner k shows on which side of line k the triangle lay, and only that side is freed; a
  // triangle on the other side keeps its flag. This needs line k to be opposite corner k, since a
  // corner lying on the line gives 0 and frees nothing. The lines stay in the model until
  // UsunLinieBezTrojW.
  for (int k = 0; k < 3; ++k) {
    if (lin[k] < 0 || lin[k] >= WspW.IloscLinii) continue;
    TLiniaNMT& l = WspW.Linie[U(lin[k])];
    const TKonceNMT e = WspW.Konce(l);
    const double s = StronaPunktu(xy[k][0], xy[k][1], e.XA, e.YA, e.XB, e.YB);
    if (s > 0) l.StronaDodatnia = 0;
    if (s < 0) l.StronaUjemna = 0;
  }
  tr.DoUsuniecia = 1;
  WspW.Trojkaty.erase(WspW.Trojkaty.begin() + t);
  WspW.IloscTrojkatow = static_cast<int32_t>(WspW.Trojkaty.size());
  ZerowanieDanychNMT('P', "TdPROJ.UsunTrojW");
}

void TdPROJ::UsunTrojWwXY(double x, double y) const {
  // Where several triangles contain the point, on a shared edge for instance, only the last one
  // found is removed.
  int32_t t = -1;
  for (int32_t k = 0; k < WspW.IloscTrojkatow; ++k) {
    const TRogiNMT r = WspW.Rogi(k);
    if (nmtgeo::PunktWTrojkacieXY(x, y, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3)) t = k;
  }
  if (t >= 0) UsunTrojW(t);
}

void TdPROJ::UsunLinieBezTrojW(bool zostawUzytkownika) const {
  for (TLiniaNMT& l : WspW.Linie) {
    // Each mark is written anew, so marks left from before do not count. A line with a triangle on
    // at least one side stays; with zostawUzytkownika a user's line stays even with none.
    l.DoUsuniecia = !l.StronaDodatnia && !l.StronaUjemna && !(zostawUzytkownika && l.Uzytkownika)
                        ? 1
                        : 0;
  }
  UsunOznaczoneLinieW();
}

// ---- copies into the model ----------------------------------------------------------------------

void TdPROJ::PrzepiszPktWspDoNMT(TWynikWpisu& wynik) const {
  // The copies carry Ref -11 in the model and, when they have no description, a name from the list
  // position, such as PJ3 for the third point. An empty list ends without a message.
  Przepisz(PktWsp, -11, "PJ", true, wynik, " zmieniono 0(z ", ")  punktów projektowych do NMT.");
}

void TdPROJ::PrzepiszPktDomDoNMT(TWynikWpisu& wynik) const {
  // These copies carry Ref -12 and the prefix DM. Unlike the coordinate points, an empty list
  // still writes its summary, with 0 of 0.
  Przepisz(PktDom, -12, "DM", false, wynik, "  zmieniono 0 (z ",
           ") punktów domiarowych do NMT.");
}

void TdPROJ::DodajTrojkatyGeneratorow(std::string& komunikat, float a, float b) const {
  GenNMT.UstawAktywnyTeren("PROJ");
  PortyZm().UstawAktywnyTeren("PROJ");
  ZmienneProg.UsunDaneNMT();
  // Offset points are copied first, so where points of both lists share a place the offset point
  // enters the model and the coordinate point is reported as a duplicate. The results in w are
  // dropped, but the lines have already gone to the description pane.
  TWynikWpisu w;
  PrzepiszPktDomDoNMT(w);
  PrzepiszPktWspDoNMT(w);
  // The generators run after both copies, so the design points are already in WspW when triangles
  // are added.
  const int32_t suma = PortyGeneratorowPROJ().DodajTrojkaty(a, b);
  komunikat = "Dodano " + txt::IntToStr(suma) + " trójkątów.";
  NMTJakWPliku();
  GenNMT.NMT_Do_AKTYWNY();
  PortyNMT().Przerysuj();
}

}  // namespace pelago
