#include "tarvo2/profile/undo_redo.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"

namespace tarvo2 {

TNUndoRedo NUndoRedo;

std::string LiczbaNaTekstNiw(double v, int32_t dokladnosc) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, dokladnosc);
}

namespace {

template <typename T>
void Wstaw(std::vector<T>& l, int32_t i, const T& e) {
  i = std::clamp<int32_t>(i, 0, static_cast<int32_t>(l.size()));
  l.insert(l.begin() + i, e);
}
template <typename T>
void Usun(std::vector<T>& l, int32_t i) {
  if (i >= 0 && i < static_cast<int32_t>(l.size())) l.erase(l.begin() + i);
}
template <typename T>
T* Element(std::vector<T>& l, int32_t i) {
  return (i >= 0 && i < static_cast<int32_t>(l.size())) ? &l[i] : nullptr;
}

// Fixed-capacity tables of the additional profiles.
template <typename A>
void WstawStala(A& tab, int32_t& liczba, int32_t i, const typename A::value_type& e) {
  if (liczba >= MaxPunktowNiwDod) return;
  i = std::clamp(i, 0, liczba);
  for (int32_t k = liczba; k > i; --k) tab[k] = tab[k - 1];
  tab[i] = e;
  ++liczba;
}
template <typename A>
void UsunStala(A& tab, int32_t& liczba, int32_t i) {
  if (i < 0 || i >= liczba) return;
  for (int32_t k = i; k < liczba - 1; ++k) tab[k] = tab[k + 1];
  tab[liczba - 1] = typename A::value_type{};
  --liczba;
}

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

template <typename T, typename F>
void Sortuj(std::vector<T>& l, F pik) {
  std::stable_sort(l.begin(), l.end(), [&](const T& a, const T& b) { return pik(a) < pik(b); });
}
template <typename A, typename F>
void SortujStala(A& tab, int32_t liczba, F pik) {
  std::stable_sort(tab.begin(), tab.begin() + std::clamp(liczba, 0, MaxPunktowNiwDod),
                   [&](const auto& a, const auto& b) { return pik(a) < pik(b); });
}

double PikWiersza(const WierszNiwelety& w) { return TekstNaLiczbeNiw(w.Pik); }
double PikTerenu(const WierszTerenu& w) { return TekstNaLiczbeNiw(w.Pik); }

// Applies the step: undo writes PP, redo NN (positions as the journal defines them).
void Zastosuj(const KrokCofki& k, bool cofnij) {
  const std::string& n = k.nazwa;
  const ElementKroku& PP = k.PP;
  const ElementKroku& NN = k.NN;
  if (n == "GNiwDodaj") {
    if (cofnij) Usun(WierszeNiwelety, NN.Nr);
    else Wstaw(WierszeNiwelety, NN.Nr, WierszZKroku(NN));
  } else if (n == "GNiwUsun") {
    if (cofnij) Wstaw(WierszeNiwelety, PP.Nr, WierszZKroku(PP));
    else Usun(WierszeNiwelety, PP.Nr);
  } else if (n == "GNiwZmien") {
    if (auto* w = Element(WierszeNiwelety, cofnij ? NN.Nr : PP.Nr)) *w = WierszZKroku(cofnij ? PP : NN);
    Sortuj(WierszeNiwelety, PikWiersza);
  } else if (n == "GTerDodaj") {
    if (cofnij) Usun(WierszeTerenu, NN.Nr);
    else Wstaw(WierszeTerenu, NN.Nr, TerenZKroku(NN));
  } else if (n == "GTerUsun") {
    if (cofnij) Wstaw(WierszeTerenu, PP.Nr, TerenZKroku(PP));
    else Usun(WierszeTerenu, PP.Nr);
  } else if (n == "GTerZmien") {
    if (auto* w = Element(WierszeTerenu, cofnij ? NN.Nr : PP.Nr)) *w = TerenZKroku(cofnij ? PP : NN);
    Sortuj(WierszeTerenu, PikTerenu);
  } else if (n.rfind("DNiwXY", 0) == 0) {
    auto* p = Element(NiweletyXY, static_cast<int32_t>(txt::Trunc(NN.sx)));
    if (!p) return;
    auto pkt = [](const ElementKroku& e) { return PunktNiweletyXY{e.X, e.Y}; };
    if (n == "DNiwXYDodaj") {
      if (cofnij) UsunStala(p->Punkty, p->Liczba, NN.Nr);
      else WstawStala(p->Punkty, p->Liczba, NN.Nr, pkt(NN));
    } else if (n == "DNiwXYUsun") {
      if (cofnij) WstawStala(p->Punkty, p->Liczba, PP.Nr, pkt(PP));
      else UsunStala(p->Punkty, p->Liczba, PP.Nr);
    } else if (n == "DNiwXYZmien") {
      const int32_t i = cofnij ? NN.Nr : PP.Nr;
      if (i >= 0 && i < p->Liczba) p->Punkty[i] = pkt(cofnij ? PP : NN);
      SortujStala(p->Punkty, p->Liczba, [](const PunktNiweletyXY& a) { return a.Pik; });
    }
  } else if (n.rfind("DNiw", 0) == 0) {
    auto* p = Element(NiweletyXYRO, static_cast<int32_t>(txt::Trunc(NN.sx)));
    if (!p) return;
    if (n == "DNiwDodaj") {
      if (cofnij) UsunStala(p->Wierzcholki, p->Liczba, NN.Nr);
      else WstawStala(p->Wierzcholki, p->Liczba, NN.Nr, PunktZKroku(NN));
    } else if (n == "DNiwUsun") {
      if (cofnij) WstawStala(p->Wierzcholki, p->Liczba, PP.Nr, PunktZKroku(PP));
      else UsunStala(p->Wierzcholki, p->Liczba, PP.Nr);
    } else if (n == "DNiwZmien") {
      const int32_t i = cofnij ? NN.Nr : PP.Nr;
      if (i >= 0 && i < p->Liczba) p->Wierzcholki[i] = PunktZKroku(cofnij ? PP : NN);
      SortujStala(p->Wierzcholki, p->Liczba, [](const PunktNiwelety& a) { return a.Pik; });
    } else {
      return;
    }
    p->DoPrzeliczenia = true;
  } else if (n == "ObiektNDodaj") {
    if (cofnij) Usun(ObiektyN, NN.Nr);
    else Wstaw(ObiektyN, NN.Nr, ObiektZKroku(NN, NN.Odc));
  } else if (n == "ObiektNUsun") {
    if (cofnij) Wstaw(ObiektyN, PP.Nr, ObiektZKroku(PP, PP.Odc));
    else Usun(ObiektyN, PP.Nr);
  } else if (n == "ObiektNZmien") {
    const ElementKroku& e = cofnij ? PP : NN;
    if (auto* o = Element(ObiektyN, e.Nr)) *o = ObiektZKroku(e, e.Odc);
  } else if (n == "LinNDodaj") {
    if (cofnij) Usun(LinieN, NN.Nr);
    else Wstaw(LinieN, NN.Nr, LiniaZKroku(NN));
  } else if (n == "LinNUsun") {
    if (cofnij) Wstaw(LinieN, PP.Nr, LiniaZKroku(PP));
    else Usun(LinieN, PP.Nr);
  } else if (n == "LinNZmien") {
    const ElementKroku& e = cofnij ? PP : NN;
    if (auto* l = Element(LinieN, e.Nr)) *l = LiniaZKroku(e);
  } else if (n == "OpisNDodaj") {
    if (cofnij) Usun(OpisyN, NN.Nr);
    else Wstaw(OpisyN, NN.Nr, OpisZKroku(NN));
  } else if (n == "OpisNUsun") {
    if (cofnij) Wstaw(OpisyN, PP.Nr, OpisZKroku(PP));
    else Usun(OpisyN, PP.Nr);
  } else if (n == "OpisNZmien") {
    const ElementKroku& e = cofnij ? PP : NN;
    if (auto* o = Element(OpisyN, e.Nr)) *o = OpisZKroku(e);
  } else if (n == "BlokNDodaj" || n == "BlokNUsun" || n == "BlokNZmien") {
    Porty().CofkaBloku(k, cofnij);
  }
  wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
}

void Oznacz() {
  wlNiw.Zmieniona = true;
  wlTer.Zmieniona = true;
  Porty().ProjektZmieniony();
  Porty().PrzekrojeNieaktualne("Operacja UNDO/REDO!");
}

std::string L(double v) { return txt::FormatFloat("############0.##", v); }

std::string LiniaElementu(const char* poczatek, const ElementKroku& e, const char* maskaSx) {
  return std::string(poczatek) + std::to_string(e.Nr) + ";  Opis=" + e.Opis + ";  X=" + L(e.X) +
         ";   Y=" + L(e.Y) + ";  X2=" + L(e.X2) + ";   Y2=" + L(e.Y2) + ";   R=" + L(e.R) +
         ";  sx(nr)=" + txt::FormatFloat(maskaSx, e.sx) + ";   sy=" + L(e.sy) + ";  dx=" +
         L(e.dx) + ";  dy=" + L(e.dy) + ";  typ=" + std::string(1, e.typ);
}

}  // namespace

void TNUndoRedo::DodajKrok(const KrokCofki& krok) {
  CofkaIlosc = cofkaPoz + 1;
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
  Zastosuj(Cofka[cofkaPoz], true);
  Oznacz();
  --cofkaPoz;
  return true;
}

bool TNUndoRedo::Przywroc() {
  if (cofkaPoz >= CofkaIlosc - 1 || cofkaPoz + 1 >= static_cast<int32_t>(Cofka.size())) {
    Porty().Komunikat("Koniec Redo");
    return false;
  }
  ++cofkaPoz;
  Zastosuj(Cofka[cofkaPoz], false);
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
