/*
 * Edits the objects, lines and texts drawn on the profile and builds the object tables. Each edit
 * changes one of the global lists ObiektyN, LinieN or OpisyN and hands NUndoRedo a step holding
 * the item before (PP) and after (NN). An addition fills only NN, a removal only PP, and a change
 * both. The variants taking separate values just build a record and pass it on. For tables,
 * ZbudujTabele has to run first, as RaportTabeli prints the selection it leaves in ObiektyTabeli.
 */
#include "tarvo2/profile/obiekty_n.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

TEdycjaObiektN EdycjaObiektN;

namespace {

// Starts from PustyKrok so that the image an edit does not fill, such as PP for an addition, stays
// blank. The name tells the kinds of step apart.
KrokCofki NowyKrok(const char* nazwa) {
  KrokCofki k = PustyKrok;
  k.nazwa = nazwa;
  return k;
}

// Copies the object into the general step element. The names cross over: Rodzaj goes to typ, while
// Typ goes to NrTypu. Zapas is not recorded.
void ObrazObiektuKroku(ElementKroku& e, const ObiektNiwelety& o, int32_t nr) {
  e.typ = o.Rodzaj;
  e.X = o.Pik;
  e.X2 = o.Pik2;
  e.Y = o.Rze;
  e.Y2 = o.Rze2;
  e.R = o.R;
  e.dx = o.dx;
  e.dy = o.dy;
  e.sx = o.sx;
  e.sy = o.sy;
  e.Opis = o.Opis;
  e.NrTypu = o.Typ;
  e.Odc = o.Odc;
  e.Nr = nr;
}

// Lines share the element type with objects, so fields are reused: R carries the thickness and dx
// the colour. Code reading the step back has to use the same mapping.
void ObrazLiniiKroku(ElementKroku& e, const LiniaNiwelety& l, int32_t nr) {
  e.X = l.Pik1;
  e.Y = l.Rze1;
  e.X2 = l.Pik2;
  e.Y2 = l.Rze2;
  e.R = l.Grubosc;
  // A float holds whole numbers exactly up to 16777216, so a 24-bit colour value survives the
  // conversion.
  e.dx = static_cast<float>(l.Kolor);
  e.Nr = nr;
}

// Uses another mapping again: R is the thickness, dy the angle, sx and sy the width and height,
// and dx the colour.
void ObrazOpisuKroku(ElementKroku& e, const OpisNiwelety& o, int32_t nr) {
  e.X = o.Pik;
  e.Y = o.Rze;
  e.R = o.Grubosc;
  e.dy = o.Kat;
  e.sx = o.Szerokosc;
  e.sy = o.Wysokosc;
  e.dx = static_cast<float>(o.Kolor);
  e.Opis = o.Tekst;
  e.Nr = nr;
}

template <typename T>
bool Poprawny(const std::vector<T>& l, int32_t nr) {
  // The change and remove methods test this first, so an index that is negative or past the end
  // changes nothing and leaves no undo step.
  return nr >= 0 && nr < static_cast<int32_t>(l.size());
}

std::string MaskaRzednych() {
  // Keeps between one and four decimals whatever the setting: 2 gives a mask ending in 0.00, 0
  // still gives one decimal, and 7 gives four.
  const int32_t d = std::clamp(wlNiw.Dokladnosc, 1, 4);
  return "#############0." + std::string(static_cast<size_t>(d), '0');
}

// Writes `tekst` into `wiersz` so that it ends at 1-based column `koniec`.
void WstawDoKolumny(std::string& wiersz, const std::string& tekst, int32_t koniec) {
  const int32_t dl = static_cast<int32_t>(txt::Length(tekst));
  // A text of 8 characters ending at column 14 starts at 14 - 8 + 1 = 7. A text too long for its
  // column starts at 1 and runs past it.
  int32_t poczatek = std::max(1, koniec - dl + 1);
  // The text is inserted, not written over, so whatever stood from that column on moves right.
  // Rows are therefore filled from left to right.
  wiersz = txt::Insert(tekst, wiersz, poczatek);
}

}  // namespace

void TEdycjaObiektN::DodajObiekt(const ObiektNiwelety& o) {
  ObiektyN.push_back(o);
  ObiektyN.back().Opis = txt::Cut(o.Opis, 100);
  ObiektyN.back().Zapas.clear();
  KrokCofki k = NowyKrok("ObiektNDodaj");
  // The image is taken from the stored object, after the description was cut, so the step matches
  // the list. Its index is the last one, where push_back placed it.
  ObrazObiektuKroku(k.NN, ObiektyN.back(), IloscObiektowN() - 1);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::ZmienObiekt(int32_t nr, const ObiektNiwelety& o) {
  if (!Poprawny(ObiektyN, nr)) return;
  // a change to what the object already is makes no undo step and leaves the project unchanged
  auto pola = [](const ObiektNiwelety& b, const std::string& opis) {
    return std::tie(b.Rodzaj, b.Pik, b.Pik2, b.Rze, b.Rze2, b.R, b.dx, b.dy, b.sx, b.sy, opis,
                    b.Typ, b.Odc);
  };
  const ObiektNiwelety& jest = ObiektyN[static_cast<size_t>(nr)];
  // Compares with the description as it would be stored, so a longer text whose first 100
  // characters match counts as unchanged. An object with a non-empty Zapas goes on, because the
  // change would clear it.
  if (jest.Zapas.empty() && pola(jest, jest.Opis) == pola(o, txt::Cut(o.Opis, 100))) return;
  KrokCofki k = NowyKrok("ObiektNZmien");
  // The old image has to be taken before the assignment below overwrites the object, and the new
  // one after the cut.
  ObrazObiektuKroku(k.PP, ObiektyN[static_cast<size_t>(nr)], nr);
  ObiektyN[static_cast<size_t>(nr)] = o;
  ObiektyN[static_cast<size_t>(nr)].Opis = txt::Cut(o.Opis, 100);
  ObiektyN[static_cast<size_t>(nr)].Zapas.clear();
  ObrazObiektuKroku(k.NN, ObiektyN[static_cast<size_t>(nr)], nr);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::UsunObiekt(int32_t nr) {
  if (!Poprawny(ObiektyN, nr)) return;
  KrokCofki k = NowyKrok("ObiektNUsun");
  // Recorded before the erase, while the index still points at this object; afterwards the later
  // objects move down by one.
  ObrazObiektuKroku(k.PP, ObiektyN[static_cast<size_t>(nr)], nr);
  ObiektyN.erase(ObiektyN.begin() + nr);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::DodajObiektPik(char litera, const std::string& opis, double pik, double rze) {
  DodajObiektPikNr(litera, 0, pik, rze, opis);
}

void TEdycjaObiektN::DodajObiektPikNr(char litera, int32_t typ, double pik, double rze,
                                      const std::string& opis) {
  ObiektNiwelety o;
  o.Rodzaj = litera;
  // L and R are not stored as kinds: both become Z, with the side kept as the sign of sx, -1 for L
  // and 1 for R.
  if (litera == 'L' || litera == 'R') {
    o.Rodzaj = 'Z';
    o.sx = litera == 'L' ? -1.0f : 1.0f;
  }
  o.Pik = static_cast<float>(pik);
  o.Rze = static_cast<float>(rze);
  o.Opis = txt::Cut(opis, 100);
  o.Typ = typ;
  DodajObiekt(o);
}

void TEdycjaObiektN::DodajLinia(const LiniaNiwelety& l) {
  LinieN.push_back(l);
  KrokCofki k = NowyKrok("LinNDodaj");
  ObrazLiniiKroku(k.NN, l, IloscLiniiN() - 1);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::DodajLiniaWsp(plat::TColor kolor, double pik1, double rze1, double pik2,
                                   double rze2, float grubosc) {
  // The record takes the thickness first and the colour last, unlike the parameters here, so the
  // order of the values matters.
  DodajLinia(LiniaNiwelety{grubosc, pik1, rze1, pik2, rze2, kolor});
}

void TEdycjaObiektN::DodajLiniaRek(const LiniaNSpr& l) {
  DodajLinia(LiniaNiwelety{l.Grubosc, l.Pik1, l.Rze1, l.Pik2, l.Rze2, l.Kolor});
}

void TEdycjaObiektN::ZmienLinia(int32_t nr, const LiniaNiwelety& l) {
  if (!Poprawny(LinieN, nr)) return;
  KrokCofki k = NowyKrok("LinNZmien");
  ObrazLiniiKroku(k.PP, LinieN[static_cast<size_t>(nr)], nr);
  LinieN[static_cast<size_t>(nr)] = l;
  ObrazLiniiKroku(k.NN, l, nr);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::ZmienLiniaWsp(int32_t nr, plat::TColor kolor, double pik1, double rze1,
                                   double pik2, double rze2, float grubosc) {
  ZmienLinia(nr, LiniaNiwelety{grubosc, pik1, rze1, pik2, rze2, kolor});
}

void TEdycjaObiektN::UsunLinia(int32_t nr) {
  if (!Poprawny(LinieN, nr)) return;
  KrokCofki k = NowyKrok("LinNUsun");
  ObrazLiniiKroku(k.PP, LinieN[static_cast<size_t>(nr)], nr);
  LinieN.erase(LinieN.begin() + nr);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::DodajOpis(const OpisNiwelety& o) {
  OpisyN.push_back(o);
  OpisyN.back().Tekst = txt::Cut(o.Tekst, 255);
  KrokCofki k = NowyKrok("OpisNDodaj");
  // Records the stored text, already cut to 255 characters, rather than the one passed in.
  ObrazOpisuKroku(k.NN, OpisyN.back(), IloscOpisowN() - 1);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::DodajOpisWsp(const std::string& tekst, plat::TColor kolor, double pik,
                                  double rze, float h, float w, float kat, float grubosc) {
  OpisNiwelety o;
  o.Grubosc = grubosc;
  o.Kat = kat;
  o.Szerokosc = w;
  o.Wysokosc = h;
  o.Pik = pik;
  o.Rze = rze;
  o.Kolor = kolor;
  // Passed on uncut, since DodajOpis limits the length.
  o.Tekst = tekst;
  DodajOpis(o);
}

void TEdycjaObiektN::ZmienOpis(int32_t nr, const OpisNiwelety& o) {
  if (!Poprawny(OpisyN, nr)) return;
  KrokCofki k = NowyKrok("OpisNZmien");
  ObrazOpisuKroku(k.PP, OpisyN[static_cast<size_t>(nr)], nr);
  OpisyN[static_cast<size_t>(nr)] = o;
  OpisyN[static_cast<size_t>(nr)].Tekst = txt::Cut(o.Tekst, 255);
  ObrazOpisuKroku(k.NN, OpisyN[static_cast<size_t>(nr)], nr);
  NUndoRedo.DodajKrok(k);
}

void TEdycjaObiektN::ZmienOpisWsp(int32_t nr, const std::string& tekst, double pik, double rze,
                                  float h, float w, float kat, float grubosc, plat::TColor kolor) {
  OpisNiwelety o;
  o.Grubosc = grubosc;
  o.Kat = kat;
  o.Szerokosc = w;
  o.Wysokosc = h;
  o.Pik = pik;
  o.Rze = rze;
  o.Kolor = kolor;
  o.Tekst = tekst;
  ZmienOpis(nr, o);
}

void TEdycjaObiektN::UsunOpis(int32_t nr) {
  if (!Poprawny(OpisyN, nr)) return;
  KrokCofki k = NowyKrok("OpisNUsun");
  ObrazOpisuKroku(k.PP, OpisyN[static_cast<size_t>(nr)], nr);
  OpisyN.erase(OpisyN.begin() + nr);
  NUndoRedo.DodajKrok(k);
}

std::string TEdycjaObiektN::ZbudujTabele(const std::string& rodzaje) {
  // Each build replaces the previous selection.
  ObiektyTabeli.clear();
  std::string tytul;
  if (rodzaje == "ALL") {
    tytul = "  TABELA WSZYSTKIE OBIEKTY";
    // Takes each object whatever its kind, including kinds that have no entry in the name table
    // below.
    for (int32_t i = 0; i < IloscObiektowN(); ++i)
      ObiektyTabeli.push_back({ObiektyN[static_cast<size_t>(i)], i});
  } else {
    tytul = "  TABELA";
    static const std::pair<char, const char*> kNazwy[] = {
        {'K', "KRATKI"}, {'Z', "ZJAZDY"},    {'S', "SKRZYZOWANIA"}, {'I', "INNE"},
        {'P', "PRZEPUSTY"}, {'M', "MOSTY"}, {'B', "BUDYNKI"}};
    // Groups follow the order of this table, not that of the letters passed in: both "ZK" and "KZ"
    // name KRATKI before ZJAZDY in the title.
    for (const auto& [litera, nazwa] : kNazwy) {
      if (rodzaje.find(litera) == std::string::npos) continue;
      tytul += (litera != 'K' && !ObiektyTabeli.empty()) ? ", " : " ";
      tytul += nazwa;
      for (int32_t i = 0; i < IloscObiektowN(); ++i)
        if (ObiektyN[static_cast<size_t>(i)].Rodzaj == litera)
          ObiektyTabeli.push_back({ObiektyN[static_cast<size_t>(i)], i});
    }
  }
  // Orders the rows by station. The sort is stable, so objects at the same station keep their
  // group order and, within a group, their list order. The index stored with each entry still
  // tells its place in ObiektyN.
  std::stable_sort(ObiektyTabeli.begin(), ObiektyTabeli.end(),
                   [](const WpisTabeliObiektow& a, const WpisTabeliObiektow& b) {
                     return a.Obiekt.Pik < b.Obiekt.Pik;
                   });
  return tytul;
}

// Lays out one row on blanks: number ending at column 3, station at 14, level at 22, and the
// description starting at 26. The blanks left over at the end are trimmed.
std::string TEdycjaObiektN::WierszTabeli(int32_t nr, const ObiektNiwelety& o) {
  std::string w(54, ' ');
  WstawDoKolumny(w, txt::IntToStr(nr), 3);
  std::string pik = Funkcje.PikietazNaTekst(o.Pik);
  WstawDoKolumny(w, pik, 14);
  std::string rze = txt::FormatFloat(MaskaRzednych(), o.Rze);
  WstawDoKolumny(w, rze, 22);
  w = txt::Insert(o.Opis, w, 26);
  return txt::TrimRight(w);
}

std::vector<std::string> TEdycjaObiektN::RaportTabeli(const std::string& tytul, int32_t start,
                                                      const std::string& projekt,
                                                      const std::string& plik,
                                                      const std::string& data,
                                                      const std::string& czas) const {
  const std::string kreski(95, '-');
  std::vector<std::string> l = {"", kreski, tytul, kreski, "", "Projekt  :" + projekt,
                                "Plik     :" + plik,
                                "Utworzony: dn." + data + "  godz." + czas, "", kreski,
                                "  Lp.    Pik.    Rze.   Opis", kreski, ""};
  // Numbering continues from start, so with start 20 the first row is number 21.
  for (size_t i = 0; i < ObiektyTabeli.size(); ++i)
    l.push_back(WierszTabeli(static_cast<int32_t>(i) + 1 + start, ObiektyTabeli[i].Obiekt));
  return l;
}

std::vector<std::string> TEdycjaObiektN::ListaObiektow() const {
  const std::string kreski(95, '-');
  std::vector<std::string> l = {kreski, "  Nr     Pik.    Rze.   Opis", kreski, ""};
  // Goes through ObiektyN directly in list order, so the number shown is the index plus one and no
  // table has to be built first.
  for (int32_t i = 0; i < IloscObiektowN(); ++i)
    l.push_back(WierszTabeli(i + 1, ObiektyN[static_cast<size_t>(i)]));
  return l;
}

// Only builds the question text; asking it and removing the object are left to the caller.
std::string PytanieUsunObiekt(const ObiektNiwelety& o) {
  const int32_t d = wlNiw.Dokladnosc;
  return "Potwierdz usuń obiekt  pik.=" + LiczbaNaTekstNiw(o.Pik, d) + "[m]; Rzed.=" +
         LiczbaNaTekstNiw(o.Rze, d) + "[m].";
}

}  // namespace tarvo2
