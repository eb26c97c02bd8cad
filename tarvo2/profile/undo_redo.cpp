/*
 * Keeps and replays the journal of profile edits. The steps lie in the shared list Cofka: cofkaPoz
 * is the index of the last applied step, -1 when there is none, and CofkaIlosc counts the steps
 * including those open to redo. Cofnij and Przywroc pass a step to Zastosuj, which picks the list
 * by the step's name and writes the old or new values back. A step that no longer fits is dropped
 * by Porzuc; a successful one ends in Oznacz, which marks the project as changed.
 */
#include "tarvo2/profile/undo_redo.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"

namespace tarvo2 {

// The object has no data of its own; the journal is in shared variables, so a second instance
// would work on the same steps.
TNUndoRedo NUndoRedo;

const char* const kKrokCofkiPozaZakresem =
    "Krok cofki nie pasuje do aktualnych danych niwelety i został usunięty z listy, dane bez zmian.";

std::string LiczbaNaTekstNiw(double v, int32_t dokladnosc) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, dokladnosc);
}

namespace {

// Each list action reports false, changing nothing, when the stored position does not fit the
// list as it is now (the data changed without a journal step): such a step is never applied
// somewhere else.
template <typename T>
bool Wstaw(std::vector<T>& l, int32_t i, const T& e) {
  // A position equal to the size is allowed and appends: a list of 3 accepts 0 to 3, while Usun
  // and Element accept 0 to 2.
  if (i < 0 || i > static_cast<int32_t>(l.size())) return false;
  l.insert(l.begin() + i, e);
  return true;
}
template <typename T>
bool Usun(std::vector<T>& l, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(l.size())) return false;
  l.erase(l.begin() + i);
  return true;
}
template <typename T>
T* Element(std::vector<T>& l, int32_t i) {
  return (i >= 0 && i < static_cast<int32_t>(l.size())) ? &l[i] : nullptr;
}

// Fixed-capacity tables of the additional profiles.
template <typename A>
bool WstawStala(A& tab, int32_t& liczba, int32_t i, const typename A::value_type& e) {
  // A full table is refused too, since the shift below writes to slot liczba.
  if (liczba >= MaxPunktowNiwDod || i < 0 || i > liczba) return false;
  // Runs from the end down so that no entry is overwritten before it is copied. With 3 entries and
  // i = 1, slot 2 goes to 3, slot 1 to 2, and e lands in 1.
  for (int32_t k = liczba; k > i; --k) tab[k] = tab[k - 1];
  tab[i] = e;
  ++liczba;
  return true;
}
template <typename A>
bool UsunStala(A& tab, int32_t& liczba, int32_t i) {
  if (i < 0 || i >= liczba) return false;
  for (int32_t k = i; k < liczba - 1; ++k) tab[k] = tab[k + 1];
  // The freed last slot is reset, so no old point remains beyond the count.
  tab[liczba - 1] = typename A::value_type{};
  --liczba;
  return true;
}

// Rows hold texts, so the step's numbers are formatted again with the number of decimals in force
// now, which may differ from the one used when the edit was made.
WierszNiwelety WierszZKroku(const ElementKroku& e) {
  const int32_t d = wlNiw.Dokladnosc;
  return {txt::Cut(LiczbaNaTekstNiw(e.X, d), 100), txt::Cut(LiczbaNaTekstNiw(e.Y, d), 100),
          txt::Cut(e.Opis, 100), txt::Cut(LiczbaNaTekstNiw(e.R, d), 100)};
}
WierszTerenu TerenZKroku(const ElementKroku& e) {
  const int32_t d = wlTer.Dokladnosc;
  return {txt::Cut(LiczbaNaTekstNiw(e.X, d), 12), txt::Cut(LiczbaNaTekstNiw(e.Y, d), 12)};
}
PunktNiwelety PunktZKroku(const ElementKroku& e) {
  return {e.X, e.Y, e.R, txt::Cut(e.Opis, 100)};
}
// The step does not carry Odc, so the caller supplies it: a changed object keeps its present
// value, a reinserted one starts at 0.
ObiektNiwelety ObiektZKroku(const ElementKroku& e, float odc) {
  ObiektNiwelety o;
  o.Rodzaj = e.typ;
  o.Pik = static_cast<float>(e.X);
  o.Pik2 = static_cast<float>(e.X2);
  o.Rze = static_cast<float>(e.Y);
  o.Rze2 = static_cast<float>(e.Y2);
  o.R = static_cast<float>(e.R);
  o.dx = e.dx;
  o.dy = e.dy;
  o.sx = e.sx;
  o.sy = e.sy;
  o.Opis = txt::Cut(e.Opis, 100);
  o.Typ = e.NrTypu;
  o.Odc = odc;
  return o;
}
// All element kinds share one step record, so fields are reused: here R carries the thickness and
// dx the colour.
LiniaNiwelety LiniaZKroku(const ElementKroku& e) {
  LiniaNiwelety l;
  l.Grubosc = static_cast<float>(e.R);
  l.Pik1 = e.X;
  l.Rze1 = e.Y;
  l.Pik2 = e.X2;
  l.Rze2 = e.Y2;
  l.Kolor = static_cast<plat::TColor>(txt::Trunc(e.dx));
  return l;
}
// Here R is the thickness, dx the colour, dy the angle, and sx and sy the width and height. The
// text may have 255 characters, against 100 in the other kinds.
OpisNiwelety OpisZKroku(const ElementKroku& e) {
  OpisNiwelety o;
  o.Grubosc = static_cast<float>(e.R);
  o.Kat = e.dy;
  o.Szerokosc = e.sx;
  o.Wysokosc = e.sy;
  o.Pik = e.X;
  o.Rze = e.Y;
  o.Kolor = static_cast<plat::TColor>(txt::Trunc(e.dx));
  o.Tekst = txt::Cut(e.Opis, 255);
  return o;
}

// The sort is stable, so rows with equal stations keep their order and repeated undo and redo do
// not shuffle them.
template <typename T, typename F>
void Sortuj(std::vector<T>& l, F pik) {
  std::stable_sort(l.begin(), l.end(), [&](const T& a, const T& b) { return pik(a) < pik(b); });
}
template <typename A, typename F>
void SortujStala(A& tab, int32_t liczba, F pik) {
  // The clamp keeps the range inside the fixed table whatever the count holds.
  std::stable_sort(tab.begin(), tab.begin() + std::clamp(liczba, 0, MaxPunktowNiwDod),
                   [&](const auto& a, const auto& b) { return pik(a) < pik(b); });
}

double PikWiersza(const WierszNiwelety& w) { return TekstNaLiczbeNiw(w.Pik); }
double PikTerenu(const WierszTerenu& w) { return TekstNaLiczbeNiw(w.Pik); }

// Applies the step: undo writes PP, redo NN (positions as the journal defines them).
bool Zastosuj(const KrokCofki& k, bool cofnij) {
  // An added element is undone by removal at NN.Nr, a deleted one by insertion at PP.Nr, and redo
  // does the reverse. A name that matches no branch leaves ok true and the data as they are.
  bool ok = true;
  const std::string& n = k.nazwa;
  const ElementKroku& PP = k.PP;
  const ElementKroku& NN = k.NN;
  if (n == "GNiwDodaj") {
    if (cofnij) ok = Usun(WierszeNiwelety, NN.Nr);
    else ok = Wstaw(WierszeNiwelety, NN.Nr, WierszZKroku(NN));
  } else if (n == "GNiwUsun") {
    if (cofnij) ok = Wstaw(WierszeNiwelety, PP.Nr, WierszZKroku(PP));
    else ok = Usun(WierszeNiwelety, PP.Nr);
  } else if (n == "GNiwZmien") {
    // The sort after an edit can move the row, so undo looks for it at its position after the edit
    // (NN.Nr) and redo at the one before (PP.Nr). Stations 0, 100, 200 with 100 changed to 300
    // become 0, 200, 300; undo writes 100 into row 2 and the sort brings it back to row 1.
    auto* w = Element(WierszeNiwelety, cofnij ? NN.Nr : PP.Nr);
    if (!w) return false;
    *w = WierszZKroku(cofnij ? PP : NN);
    Sortuj(WierszeNiwelety, PikWiersza);
  } else if (n == "GTerDodaj") {
    if (cofnij) ok = Usun(WierszeTerenu, NN.Nr);
    else ok = Wstaw(WierszeTerenu, NN.Nr, TerenZKroku(NN));
  } else if (n == "GTerUsun") {
    if (cofnij) ok = Wstaw(WierszeTerenu, PP.Nr, TerenZKroku(PP));
    else ok = Usun(WierszeTerenu, PP.Nr);
  } else if (n == "GTerZmien") {
    auto* w = Element(WierszeTerenu, cofnij ? NN.Nr : PP.Nr);
    if (!w) return false;
    *w = TerenZKroku(cofnij ? PP : NN);
    Sortuj(WierszeTerenu, PikTerenu);
  } else if (n.rfind("DNiwXY", 0) == 0) {
    // The index of the additional profile is read from NN.sx in both directions, so a deletion
    // step must carry it in NN as well.
    auto* p = Element(NiweletyXY, static_cast<int32_t>(txt::Trunc(NN.sx)));
    if (!p) return false;
    auto pkt = [](const ElementKroku& e) { return PunktNiweletyXY{e.X, e.Y}; };
    if (n == "DNiwXYDodaj") {
      if (cofnij) ok = UsunStala(p->Punkty, p->Liczba, NN.Nr);
      else ok = WstawStala(p->Punkty, p->Liczba, NN.Nr, pkt(NN));
    } else if (n == "DNiwXYUsun") {
      if (cofnij) ok = WstawStala(p->Punkty, p->Liczba, PP.Nr, pkt(PP));
      else ok = UsunStala(p->Punkty, p->Liczba, PP.Nr);
    } else if (n == "DNiwXYZmien") {
      const int32_t i = cofnij ? NN.Nr : PP.Nr;
      // Checked against the count and not the capacity, because slots past Liczba hold no point.
      if (i < 0 || i >= p->Liczba) return false;
      p->Punkty[i] = pkt(cofnij ? PP : NN);
      SortujStala(p->Punkty, p->Liczba, [](const PunktNiweletyXY& a) { return a.Pik; });
    }
  } else if (n.rfind("DNiw", 0) == 0) {
    // Names starting with DNiwXY also match this prefix, so their branch has to stay ahead of this
    // one.
    auto* p = Element(NiweletyXYRO, static_cast<int32_t>(txt::Trunc(NN.sx)));
    if (!p) return false;
    if (n == "DNiwDodaj") {
      if (cofnij) ok = UsunStala(p->Wierzcholki, p->Liczba, NN.Nr);
      else ok = WstawStala(p->Wierzcholki, p->Liczba, NN.Nr, PunktZKroku(NN));
    } else if (n == "DNiwUsun") {
      if (cofnij) ok = WstawStala(p->Wierzcholki, p->Liczba, PP.Nr, PunktZKroku(PP));
      else ok = UsunStala(p->Wierzcholki, p->Liczba, PP.Nr);
    } else if (n == "DNiwZmien") {
      const int32_t i = cofnij ? NN.Nr : PP.Nr;
      if (i < 0 || i >= p->Liczba) return false;
      p->Wierzcholki[i] = PunktZKroku(cofnij ? PP : NN);
      SortujStala(p->Wierzcholki, p->Liczba, [](const PunktNiwelety& a) { return a.Pik; });
    } else {
      // Leaves before the flag below is set, since no vertex has changed.
      return true;
    }
    if (!ok) return false;
    // Set only once the vertices have really changed; the XY profiles above have no such step.
    p->DoPrzeliczenia = true;
  } else if (n == "ObiektNDodaj") {
    if (cofnij) ok = Usun(ObiektyN, NN.Nr);
    else ok = Wstaw(ObiektyN, NN.Nr, ObiektZKroku(NN, 0.0f));
  } else if (n == "ObiektNUsun") {
    if (cofnij) ok = Wstaw(ObiektyN, PP.Nr, ObiektZKroku(PP, 0.0f));
    else ok = Usun(ObiektyN, PP.Nr);
  } else if (n == "ObiektNZmien") {
    // Objects, lines and texts are not sorted here, so the position comes from the same record
    // whose values are written.
    const ElementKroku& e = cofnij ? PP : NN;
    auto* o = Element(ObiektyN, e.Nr);
    if (!o) return false;
    *o = ObiektZKroku(e, o->Odc);
  } else if (n == "LinNDodaj") {
    if (cofnij) ok = Usun(LinieN, NN.Nr);
    else ok = Wstaw(LinieN, NN.Nr, LiniaZKroku(NN));
  } else if (n == "LinNUsun") {
    if (cofnij) ok = Wstaw(LinieN, PP.Nr, LiniaZKroku(PP));
    else ok = Usun(LinieN, PP.Nr);
  } else if (n == "LinNZmien") {
    const ElementKroku& e = cofnij ? PP : NN;
    auto* l = Element(LinieN, e.Nr);
    if (!l) return false;
    *l = LiniaZKroku(e);
  } else if (n == "OpisNDodaj") {
    if (cofnij) ok = Usun(OpisyN, NN.Nr);
    else ok = Wstaw(OpisyN, NN.Nr, OpisZKroku(NN));
  } else if (n == "OpisNUsun") {
    if (cofnij) ok = Wstaw(OpisyN, PP.Nr, OpisZKroku(PP));
    else ok = Usun(OpisyN, PP.Nr);
  } else if (n == "OpisNZmien") {
    const ElementKroku& e = cofnij ? PP : NN;
    auto* o = Element(OpisyN, e.Nr);
    if (!o) return false;
    *o = OpisZKroku(e);
  } else if (n == "TabelaGNiw") {
    // Table steps replace the whole content, from LiniaPP on undo and LiniaNN on redo, so there is
    // no row position to check.
    WierszeNiwelety = (cofnij ? k.LiniaPP : k.LiniaNN).Niw;
  } else if (n == "TabelaGTer") {
    WierszeTerenu = (cofnij ? k.LiniaPP : k.LiniaNN).Ter;
  } else if (n == "TabelaNiwXYRO") {
    auto* p = Element(NiweletyXYRO, static_cast<int32_t>(txt::Trunc(NN.sx)));
    const auto& l = (cofnij ? k.LiniaPP : k.LiniaNN).XYRO;
    // The size is tested before anything is written, because the copy goes into a fixed-capacity
    // table.
    if (!p || static_cast<int32_t>(l.size()) > MaxPunktowNiwDod) return false;
    std::copy(l.begin(), l.end(), p->Wierzcholki.begin());
    // Clears the rest of the table, so a shorter version leaves no vertices of the longer one
    // behind.
    std::fill(p->Wierzcholki.begin() + static_cast<ptrdiff_t>(l.size()), p->Wierzcholki.end(),
              PunktNiwelety{});
    p->Liczba = static_cast<int32_t>(l.size());
    p->DoPrzeliczenia = true;
  } else if (n == "TabelaNiwXY") {
    auto* p = Element(NiweletyXY, static_cast<int32_t>(txt::Trunc(NN.sx)));
    const auto& l = (cofnij ? k.LiniaPP : k.LiniaNN).XY;
    if (!p || static_cast<int32_t>(l.size()) > MaxPunktowNiwDod) return false;
    std::copy(l.begin(), l.end(), p->Punkty.begin());
    std::fill(p->Punkty.begin() + static_cast<ptrdiff_t>(l.size()), p->Punkty.end(),
              PunktNiweletyXY{});
    p->Liczba = static_cast<int32_t>(l.size());
  } else if (n == "BlokNDodaj" || n == "BlokNUsun" || n == "BlokNZmien") {
    // Block steps are carried out behind the port and no result is taken back, so they count as
    // applied.
    Porty().CofkaBloku(k, cofnij);
  }
  // The counters must follow the list sizes after every insertion or removal. The early returns
  // above skip this only where neither row list has changed.
  wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
  return ok;
}

// A step that no longer fits its list is taken out of the journal with a message; the data stay
// as they are.
void Porzuc(int32_t i) {
  // Leaves cofkaPoz alone: Cofnij lowers it because the erased step was the current one, while in
  // Przywroc the erased step lies after it.
  Cofka.erase(Cofka.begin() + i);
  --CofkaIlosc;
  Porty().Komunikat(kKrokCofkiPozaZakresem);
}

// Marks both the profile and the terrain as changed, whichever of them the step touched.
void Oznacz() {
  wlNiw.Zmieniona = true;
  wlTer.Zmieniona = true;
  Porty().ProjektZmieniony();
  Porty().PrzekrojeNieaktualne("Operacja UNDO/REDO!");
}

std::string L(double v) { return txt::FormatFloat("############0.##", v); }

// The fields are printed raw under the same labels for every kind of step, so for a line element
// the value after dx= is its colour and the one after R= its thickness.
std::string LiniaElementu(const char* poczatek, const ElementKroku& e, const char* maskaSx) {
  return std::string(poczatek) + std::to_string(e.Nr) + ";  Opis=" + e.Opis + ";  X=" + L(e.X) +
         ";   Y=" + L(e.Y) + ";  X2=" + L(e.X2) + ";   Y2=" + L(e.Y2) + ";   R=" + L(e.R) +
         ";  sx(nr)=" + txt::FormatFloat(maskaSx, e.sx) + ";   sy=" + L(e.sy) + ";  dx=" +
         L(e.dx) + ";  dy=" + L(e.dy) + ";  typ=" + std::string(1, e.typ);
}

}  // namespace

// With 4 steps and 2 of them undone, cofkaPoz is 1: the count drops to 2, the list is cut to 3
// places, the new step goes to index 2, and the count ends at 3 with cofkaPoz at 2.
void TNUndoRedo::DodajKrok(const KrokCofki& krok) {
  CofkaIlosc = cofkaPoz + 1;
  // The resize both drops the redo steps and makes room for the new one. krok must not refer to an
  // element of Cofka, which could be moved or destroyed here before it is copied.
  Cofka.resize(static_cast<size_t>(CofkaIlosc) + 1);
  Cofka[CofkaIlosc] = krok;
  ++CofkaIlosc;
  ++cofkaPoz;
  wlNiw.Zmieniona = true;
  Porty().ProjektZmieniony();
}

bool TNUndoRedo::Cofnij() {
  if (cofkaPoz < 0 || cofkaPoz >= static_cast<int32_t>(Cofka.size())) {
    Porty().Komunikat("Koniec Undo");
    return false;
  }
  // After a refused step the position moves to the one before it, so the next undo continues from
  // there.
  if (!Zastosuj(Cofka[cofkaPoz], true)) {
    Porzuc(cofkaPoz);
    --cofkaPoz;
    return false;
  }
  Oznacz();
  --cofkaPoz;
  return true;
}

bool TNUndoRedo::Przywroc() {
  if (cofkaPoz >= CofkaIlosc - 1 || cofkaPoz + 1 >= static_cast<int32_t>(Cofka.size())) {
    Porty().Komunikat("Koniec Redo");
    return false;
  }
  if (!Zastosuj(Cofka[cofkaPoz + 1], false)) {
    // cofkaPoz stays, and the erase moves the following redo step into the place just tried.
    Porzuc(cofkaPoz + 1);
    return false;
  }
  ++cofkaPoz;
  Oznacz();
  return true;
}

std::vector<std::string> TNUndoRedo::Lista() const {
  std::vector<std::string> l;
  if (CofkaIlosc < 1) {
    l.push_back("");
    l.push_back("Brak pozycji cofki do wyświetlenia");
    return l;
  }
  // Starts from the top of the journal, so undone steps still open to redo are listed too.
  for (int32_t i = std::min<int32_t>(CofkaIlosc, static_cast<int32_t>(Cofka.size())) - 1; i >= 0; --i) {
    const KrokCofki& k = Cofka[i];
    l.push_back("");
    l.push_back("  Poz. =" + std::to_string(i) + "   " + k.nazwa);
    l.push_back(LiniaElementu("--PP--------  Nr = ", k.PP, "#######0.##"));
    l.push_back(LiniaElementu("--NN--------  Nr = ", k.NN, "########0.##"));
  }
  return l;
}

}  // namespace tarvo2
