/*
 * Keeps the assignments of half-sections to the two road sides together with Pol_PROJ, and judges
 * whether the inputs for generating the design surface are complete. Adding or changing an entry
 * edits the list of its side, sorts where needed and refreshes the copy in Pol_PROJ; removing one
 * leaves Pol_PROJ alone until UsunNieuzywane runs. Lookups by chainage share Zakres. SprawdzDane
 * and RaportPolZ inspect the same inputs, and both reselect the current design profile by the name
 * in wlGen.Tekst, a change that other code sees as well.
 */
#include "pelago/surfaces/przypisania_polowek.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {

namespace {

// The last entry is set as a default, and a pair holding the chainage then overrides it. With A
// from 0, B from 100 and the route end at 300, chainage 50 gives A with 0 to 100, while 100 gives
// B with 100 to 300, and so does -5. Zeros and an empty name mean that nothing was found.
void Zakres(const std::vector<TPrzypisaniePolowki>& l, double pik, double& od, double& do_,
            std::string& nazwa) {
  od = do_ = 0;
  nazwa.clear();
  if (l.empty()) return;
  const TPrzypisaniePolowki& ost = l.back();
  if (ost.PikOd <= DaneUstawieniaTrasy.PikKon) {
    od = ost.PikOd;
    do_ = DaneUstawieniaTrasy.PikKon;
    nazwa = ost.Nazwa;
  }
  // Entry i holds [c(i), c(i+1)); every pair is tried, so a list read unsorted from a file
  // answers as the last pair holding the chainage says.
  for (size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i].PikOd <= pik && pik < l[i + 1].PikOd) {
      od = l[i].PikOd;
      do_ = l[i + 1].PikOd;
      nazwa = l[i].Nazwa;
    }
}

const char* Strona(char s) { return s == 'L' ? "lewej" : "prawej"; }

std::string Pik(float p) { return Funkcje.PikietazNaTekst(p); }

// An entry within 0.009 of the chainage is changed in place, otherwise a new one is added: next to
// 125.00, a call with 125.005 changes that entry and one with 125.01 adds another.
void DodajWpis(char strona, const std::string& nazwaPelna, float pik, std::string& kom) {
  const std::string nazwa = txt::Cut(nazwaPelna, MaksDlugoscNazwyPolowki);
  std::vector<TPrzypisaniePolowki>& l = ListaPolowek(strona);
  const std::string dodano = std::string("Dodano wpis ") + Strona(strona) + " połówki pik = " + Pik(pik) +
                             "  nazwa : " + nazwa;
  if (l.empty()) {
    l.push_back({pik, nazwa});
    kom = dodano;
  } else {
    bool zmiana = false;
    for (TPrzypisaniePolowki& a : l) {
      if (std::fabs(a.PikOd - pik) < 0.009) {
        // Built before the name is replaced below, while a.Nazwa still holds the old one.
        kom = std::string("Zmieniono wpis ") + Strona(strona) + " połówki pik = " + Pik(pik) + "  z " + a.Nazwa +
              "  na " + nazwa;
        // The order survives without sorting, since an entry lying between the old and the new
        // chainage is within the tolerance too and gets the same value.
        a.PikOd = pik;
        a.Nazwa = nazwa;
        zmiana = true;
      }
    }
    if (!zmiana) {
      l.push_back({pik, nazwa});
      // NaPik searches by halving and Zakres treats the last entry as the one furthest along, so
      // both depend on this order.
      SortujListy();
      kom = dodano;
    }
  }
  // The message about copying is dropped in favour of the one about the entry. If Polowki lacks
  // the name, the entry stays and Pol_PROJ remains unchanged.
  std::string k;
  Dodaj_POL_PROJ(nazwa, k);
}

// The last definition that is the name as a definition holds it (a longer typed name is held cut).
int32_t OstatniaONazwie(const TLista<DefinicjaPolowki>& l, const std::string& nazwa) {
  for (int32_t i = l.Ilosc - 1; i >= 0; --i)
    if (txt::TaSamaNazwaPoCieciu(l[i].Nazwa, nazwa, MaksDlugoscNazwyPolowki)) return i;
  return -1;
}

}  // namespace

// Returns the live list, so an edit that moves a chainage must be followed by SortujListy. A
// letter other than 'L' means the right side.
std::vector<TPrzypisaniePolowki>& ListaPolowek(char strona) { return strona == 'L' ? PrzypisaniaL : PrzypisaniaP; }

void ZakresPolowkiL(double pik, double& od, double& do_) {
  std::string n;
  Zakres(PrzypisaniaL, pik, od, do_, n);
}
void ZakresPolowkiP(double pik, double& od, double& do_) {
  std::string n;
  Zakres(PrzypisaniaP, pik, od, do_, n);
}
void NazwaPolowkiL(double pik, std::string& nazwa) {
  double a = 0, b = 0;
  Zakres(PrzypisaniaL, pik, a, b, nazwa);
}
void NazwaPolowkiP(double pik, std::string& nazwa) {
  double a = 0, b = 0;
  Zakres(PrzypisaniaP, pik, a, b, nazwa);
}

void DodajWpisL(const std::string& nazwa, float pik, std::string& komunikat) { DodajWpis('L', nazwa, pik, komunikat); }
void DodajWpisP(const std::string& nazwa, float pik, std::string& komunikat) { DodajWpis('P', nazwa, pik, komunikat); }

// Pol_PROJ receives the definition as it stands now, so later edits in Polowki reach it through
// another call for that name. An existing copy is overwritten in its place, which keeps repeated
// calls from piling up duplicates.
void Dodaj_POL_PROJ(const std::string& nazwa, std::string& komunikat) {
  const int32_t z = OstatniaONazwie(Polowki, nazwa);
  if (z < 0) {
    komunikat = "Brak połówki o nazwie " + nazwa + "  (fPolZ.Dodaj_POL_PROJ)";
    return;
  }
  const int32_t c = OstatniaONazwie(Pol_PROJ, nazwa);
  if (c >= 0) {
    Pol_PROJ[c] = Polowki[z];
    komunikat = "Zamiana połówkę " + nazwa + " do Pol_PROJ";
  } else {
    Pol_PROJ.Dodaj(Polowki[z]);
    komunikat = "Dodano połówkę " + nazwa + " do Pol_PROJ";
  }
}

void UsunNieuzywane(std::string& komunikat) {
  komunikat.clear();
  auto uzyta = [](const std::string& n) {
    for (const auto* l : {&PrzypisaniaL, &PrzypisaniaP})
      for (const TPrzypisaniePolowki& a : *l)
        if (a.Nazwa == n) return true;
    return false;
  };
  for (DefinicjaPolowki& d : Pol_PROJ)
    if (!uzyta(d.Nazwa)) d.Nazwa = "*usuń*";
  auto& v = Pol_PROJ.Dane;
  // The kept definitions move forward in their old order, which matters because lookups by name
  // run from the end and the last match wins.
  v.erase(std::remove_if(v.begin(), v.begin() + Pol_PROJ.Ilosc,
                         [](const DefinicjaPolowki& d) { return d.Nazwa == "*usuń*"; }),
          v.begin() + Pol_PROJ.Ilosc);
  Pol_PROJ.Ilosc = static_cast<int32_t>(v.size());
}

void SprawdzWpis(const std::string& pikTekst, const std::string& nazwa, std::string& komunikat) {
  komunikat.clear();
  double v = 0;
  if (!txt::TryStrToFloat(pikTekst, v)) komunikat = "Nieprawidłowy pikietaż.";
  // Tested last and overwriting the earlier text, so if both inputs are wrong the missing name is
  // reported.
  if (OstatniaONazwie(Polowki, nazwa) < 0) komunikat = "Nie ma połówki o podanej nazwie";
}

// Index and inputs are checked before the entry is touched, so an error leaves the list as it was.
// Unlike DodajWpis, it does not look for a neighbour within 0.009, so two entries may end up with
// the same chainage.
void ZmienWpis(char strona, int32_t nr, const std::string& pikTekst, const std::string& nazwa,
               std::string& blad, std::string& komunikat) {
  komunikat.clear();
  std::vector<TPrzypisaniePolowki>& l = ListaPolowek(strona);
  if (nr < 0 || nr >= static_cast<int32_t>(l.size())) {
    blad = "Nie wskazano wpisu do zmiany.";
    return;
  }
  SprawdzWpis(pikTekst, nazwa, blad);
  // The messages of SprawdzWpis are longer than one character, so either of them stops the change.
  if (blad.size() > 1) return;
  blad.clear();
  double v = 0;
  txt::TryStrToFloat(pikTekst, v);
  TPrzypisaniePolowki& a = l[static_cast<size_t>(nr)];
  a.PikOd = static_cast<float>(v);
  a.Nazwa = txt::Cut(nazwa, MaksDlugoscNazwyPolowki);
  komunikat = (strona == 'L' ? "Zmienionow wpis polówek (LEWA strona) pik = "
                             : "Zmieniono wpis polówek (PRAWA strona) pik = ") +
              Pik(a.PikOd) + " nazwa : " + a.Nazwa;
  // Taken before sorting, because the reference is tied to a position in the list and may show
  // another entry afterwards.
  const std::string n = a.Nazwa;
  SortujListy();
  std::string k;
  Dodaj_POL_PROJ(n, k);
}

// An index outside the list is ignored. Later entries move down by one, so numbers held by a
// caller go stale.
void UsunWpis(char strona, int32_t nr) {
  std::vector<TPrzypisaniePolowki>& l = ListaPolowek(strona);
  if (nr < 0 || nr >= static_cast<int32_t>(l.size())) return;
  l.erase(l.begin() + nr);
  if (strona == 'L') ZmienneProg.ZerowanieDanych("P", "TfPolZ.B_UsunPolLClick");
}

// Stable sorting keeps entries of equal chainage in their former order, which decides the one that
// counts: with B and then C both from 100, the range of B is empty and chainage 150 gives C.
void SortujListy() {
  for (auto* l : {&PrzypisaniaL, &PrzypisaniaP})
    std::stable_sort(l->begin(), l->end(),
                     [](const TPrzypisaniePolowki& a, const TPrzypisaniePolowki& b) { return a.PikOd < b.PikOd; });
}

void PokazListe(char strona, plat::StringTable& t) {
  const std::vector<TPrzypisaniePolowki>& l = ListaPolowek(strona);
  const int32_t n = static_cast<int32_t>(l.size());
  t.SetColCount(3);
  t.SetRowCount(std::max(16, n + 1));
  // Spare rows may still show an earlier, longer listing, so they are blanked: with 3 entries,
  // rows 4 to 15 stay empty. With 16 or more, the entries fill the rows below the heading.
  if (n < 16) {
    for (int32_t r = 0; r < t.RowCount(); ++r)
      for (int32_t c = 0; c < 3; ++c) t.SetCells(c, r, "");
  }
  t.SetCells(1, 0, " Pik. od");
  t.SetCells(2, 0, " Nazwa pol.");
  for (int32_t i = 0; i < n; ++i) {
    t.SetCells(0, i + 1, txt::IntToStr(i + 1));
    t.SetCells(1, i + 1, Pik(l[static_cast<size_t>(i)].PikOd));
    t.SetCells(2, i + 1, l[static_cast<size_t>(i)].Nazwa);
  }
}

// A clotoid is tested before an arc, so a vertex flagged with both gives five chainages; an arc
// alone gives three, neither gives one. The texts follow the order of the vertices, unsorted and
// with repeats kept.
std::vector<std::string> ListaPikCharakterystycznych() {
  std::vector<std::string> w;
  for (const TZalomTrasy& z : ZalomyTrasy) {
    std::vector<double> p;
    if (z.JestKlotoida)
      p = {z.PikPK1, z.PikKK1, z.PikSLK, z.PikPK2, z.PikKK2};
    else if (z.JestLuk)
      p = {z.PikPLK, z.PikSLK, z.PikKLK};
    else
      p = {z.PikKLK};
    for (double v : p) w.push_back(Funkcje.LiczbaNaTekstZwiezle(v));
  }
  return w;
}

std::vector<std::string> NazwyPolowek() {
  std::vector<std::string> w;
  for (const DefinicjaPolowki& d : Polowki) w.push_back(d.Nazwa);
  return w;
}

TStanDanychPolZ SprawdzDane() {
  TStanDanychPolZ s;
  if (TEREN.IloscTrojkatow == 0) {
    // Missing ground is flagged, yet the bands can still be generated: GenerujSkarpePasa returns
    // at once when there are no ground triangles.
    s.Teren = "BRAK trójkątów terenu (generowanie bez skarp)!";
    s.TerenBlad = true;
  } else {
    s.Teren = "Ok.";
  }
  if (DaneUstawieniaTrasy.TrasaPoprawna) {
    s.Trasa = "Ok.";
  } else {
    s.Trasa = "BRAK danych trasy lub definicja nieprawidłowa!!!";
    s.TrasaBlad = true;
  }
  // Presumed faulty until the branch for a valid profile clears it.
  s.NiweletaBlad = true;
  if (wlGen.Tekst.empty()) {
    s.Niweleta = "BRAK przypisania niwelety do trasy!!!";
  } else {
    WybierzNiweleteXYRO(wlGen.Tekst);
    // not found: the current copy keeps the name of the profile selected before
    if (NrNiweletyXYRO < 0) {
      s.Niweleta = "BRAK definicji niwelety o nazwie " + wlGen.Tekst + " .";
    } else if (NiweletaXYROBiezaca.Poprawna) {
      s.Niweleta = "Ok.";
      s.NiweletaBlad = false;
    } else {
      s.Niweleta = "Nieprawidłowa definicja niwelety o nazwie " + NiweletaXYROBiezaca.Nazwa + " .";
    }
  }
  if (PrzypisaniaL.empty() && PrzypisaniaP.empty()) {
    s.Polowki = " BRAK, wymagane jest przypisanie min. 1 defincji do jednej ze stron.";
    s.PolowkiBlad = true;
  } else {
    s.Polowki = "Ok.";
  }
  return s;
}

// The four inputs are reported one by one, and the comparisons follow only if all four are
// present, because they set the extents of ground, route and profile against each other.
std::vector<std::string> RaportPolZ() {
  std::vector<std::string> r;
  const std::string kreski(81, '-');
  auto z = [](double v) { return Funkcje.LiczbaNaTekstZwiezle(v); };
  // The shift is added for display alone; the comparisons below use the stored values, since the
  // same shift on both sides cancels out.
  auto wx = [](double v) { return Funkcje.LiczbaNaTekst(v + DaneUstawieniaTrasy.PrzesX2); };
  auto wy = [](double v) { return Funkcje.LiczbaNaTekst(v + DaneUstawieniaTrasy.PrzesY2); };
  r.insert(r.end(), {"", kreski, "Generowanie terenu PROJ z trasy, niwelety i połówek", kreski, ""});
  const bool teren = TEREN.IloscTrojkatow > 0;
  if (!teren) {
    r.push_back("Sprawdzenie terenu istniejącego. BRAK TROJKĄTÓW TERENU!");
    if (TEREN.IloscPunktow == 0) r.push_back("(BRAK punktów terenu istniejącego .)");
  } else {
    const TZakres& t = ZakresTerenu;
    r.push_back("Sprawdzenie terenu istniejącego. OK");
    r.push_back("X        (min,max)  = (" + wx(t.Xmin) + " ; " + wx(t.Xmax) + ")");
    r.push_back("Y        (min,max)  = (" + wy(t.Ymin) + " ; " + wy(t.Ymax) + ")");
    r.push_back("Z Rze    (min,max)  = (" + z(t.Zmin) + " ; " + z(t.Zmax) + ")");
  }
  r.push_back("");
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  const bool trasa = d.TrasaPoprawna != 0;
  if (trasa) {
    r.push_back("Sprawdzenie trasy. OK");
    r.push_back("X        (min,max)  = (" + wx(d.Xmin) + " ; " + wx(d.Xmax) + ")");
    r.push_back("Y        (min,max)  = (" + wy(d.Ymin) + " ; " + wy(d.Ymax) + ")");
    r.push_back("Pik.     (min,max)  = (" + z(d.PikPocz) + " ; " + z(d.PikKon) + ")");
  } else {
    r.push_back("Sprawdzenie trasy. BRAK danych trasy lub definicja nieprawidłowa!!!");
  }
  r.push_back("");
  bool niweleta = false;
  // Being a reference, it shows the profile that WybierzNiweleteXYRO selects further down,
  // although it is bound before that call.
  const NiweletaXYRO& n = NiweletaXYROBiezaca;
  if (wlGen.Tekst.empty()) {
    r.push_back("Sprawdzenie niwelety. BRAK przypisania niwelety do trasy!!!");
  } else {
    WybierzNiweleteXYRO(wlGen.Tekst);
    if (NrNiweletyXYRO < 0) {
      r.push_back("Sprawdzenie niwelety. BRAK definicji niwelety o nazwie " + wlGen.Tekst + " .");
    } else if (n.Poprawna) {
      niweleta = true;
      r.push_back("Sprawdzenie niwelety. OK");
      r.push_back("Nazwa : " + n.Nazwa);
      r.push_back("Pik.     (min,max)  = (" + z(n.PikPoczatkowy) + " ; " + z(n.PikKoncowy) + ")");
      r.push_back("Rze.     (min,max)  = (" + z(n.RzednaMin) + " ; " + z(n.RzednaMax) + ")");
    } else {
      r.push_back("Sprawdzenie niwelety. Nieprawidłowa definicja niwelety o nazwie " + wlGen.Tekst + " .");
    }
  }
  r.push_back("");
  const bool polowki = !(PrzypisaniaL.empty() && PrzypisaniaP.empty());
  if (!polowki) {
    r.push_back("Sprawdzenie połówek. BRAK, wymagane jest przypisanie min. 1 defincji do jednej ze stron.");
  } else {
    r.push_back("Sprawdzenie połówek. OK");
    r.push_back("LEWA strona : " + txt::IntToStr(static_cast<int64_t>(PrzypisaniaL.size())) + "szt.    PRAWA strona : " +
                txt::IntToStr(static_cast<int64_t>(PrzypisaniaP.size())) + "szt.");
  }
  if (teren && trasa && niweleta && polowki) {
    const TZakres& t = ZakresTerenu;
    auto ok = [](bool b) { return b ? std::string("   : OK") : std::string("   : -"); };
    r.insert(r.end(), {"", kreski, "SPRAWDZENIE ZAKRESÓW", "",
                       "Współrzędne trasy powinny zawierać się w terenie istniejącym czyli"});
    r.push_back("X min         " + wx(t.Xmin) + " < " + wx(d.Xmin) + ok(t.Xmin < d.Xmin));
    r.push_back("X max         " + wx(t.Xmax) + " > " + wx(d.Xmax) + ok(t.Xmax > d.Xmax));
    r.push_back("Y min         " + wy(t.Ymin) + " < " + wy(d.Ymin) + ok(t.Ymin < d.Ymin));
    r.push_back("Y max         " + wy(t.Ymax) + " > " + wy(d.Ymax) + ok(t.Ymax > d.Ymax));
    r.push_back("");
    r.push_back("Pik. trasy powinien zawierać się w pik. niwelety (optymalnie być zgodny, dokł. 0.01m). ");
    // Equal ends pass, unlike in the strict coordinate tests above: a profile from 0 to 500 suits
    // a route from 0 to 500, but a route ending at 500.02 gets the dash.
    r.push_back("Pik. min         " + z(n.PikPoczatkowy) + " <= " + z(d.PikPocz) + ok(!(n.PikPoczatkowy > d.PikPocz)));
    r.push_back("Pik. max         " + z(n.PikKoncowy) + " >= " + z(d.PikKon) + ok(!(n.PikKoncowy < d.PikKon)));
    r.push_back("");
    r.push_back("Rzedne niwelety i rzędne terenu. ");
    // A rough plausibility test of heights: minima of 112 and 100 differ by 12 and pass, while 118
    // and 100 differ by 18 and get the dash.
    r.push_back("Rze. min         " + z(n.RzednaMin) + "    " + z(t.Zmin) + ok(std::fabs(n.RzednaMin - t.Zmin) < 15));
    r.push_back("Rze. max         " + z(n.RzednaMax) + "    " + z(t.Zmax) + ok(std::fabs(n.RzednaMax - t.Zmax) < 15));
    r.push_back("");
    r.push_back("Lista przypisania połówek. ");
    for (char s : {'L', 'P'}) {
      const auto& l = ListaPolowek(s);
      const std::string nag = s == 'L' ? "LEWA strona :" : "PRAWA strona :";
      if (l.empty()) {
        r.push_back(nag + " BRAK");
        continue;
      }
      r.push_back(nag);
      for (size_t i = 0; i < l.size(); ++i)
        r.push_back(std::string(20, ' ') + txt::IntToStr(static_cast<int64_t>(i + 1)) + ". " + l[i].Nazwa +
                    "     od   " + z(l[i].PikOd));
    }
    r.push_back("");
    if (Pol_PROJ.Ilosc == 0) {
      r.push_back("Lista połówek : BRAK");
    } else {
      r.push_back("Lista połówek:");
      for (int32_t i = 0; i < Pol_PROJ.Ilosc; ++i)
        r.push_back(std::string(20, ' ') + txt::IntToStr(i + 1) + ". " + Pol_PROJ[i].Nazwa);
    }
    r.push_back(kreski);
  } else {
    r.insert(r.end(), {"", kreski,
                       "BŁĄD !   TEREN, TRASA, NIWELETA i min. 1 POŁÓWKA jest niezbędna do wygenerowania terenu PROJ."});
  }
  return r;
}

// A width of -2 is stored as 0. The profile name is stored unchecked; SprawdzDane and RaportPolZ
// tell later whether it exists, and GenerujPasyPolowek selects the profile by it.
void ZapiszUstawienia(const std::string& skarpy, const std::string& niweleta) {
  double v = 0;
  if (txt::TryStrToFloat(skarpy, v)) wlGen.Krok6 = static_cast<float>(std::max(v, 0.0));
  wlGen.Tekst = niweleta;
}

}  // namespace pelago
