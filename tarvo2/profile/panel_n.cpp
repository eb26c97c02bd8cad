/*
 * Translates between elements of the profile and the caption-and-text rows of the object panel.
 * ElementDoPanelu fills the rows from a picked element; ZastosujPanel checks them through
 * SprawdzPanel and then adds a new element or changes an existing one, passing the work to the
 * editing functions for points, lines, descriptions, blocks and objects. The letter of the kind
 * steers the work, and the captions serve as keys by which values are found. A change compares the
 * texts with what ElementDoPanelu would show now, so that untouched numbers keep their full
 * precision.
 */
#include "tarvo2/profile/panel_n.h"

#include "tarvo2/profile/bloki_n.h"

#include <algorithm>
#include <cmath>

#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

namespace {

// Read both ways: LiteraRodzaju goes from name to letter, RodzajLitery from letter to name. A new
// kind needs an entry here and its captions in Podpisy, or its panel has no rows.
const std::pair<const char*, char> kRodzaje[] = {
    {"Niweleta punkt", 'N'}, {"Teren punkt", 'T'}, {"Kratka", 'K'},   {"Zjazd", 'Z'},
    {"Skrzyżowanie", 'S'},   {"Inny", 'I'},        {"Przepust", 'P'}, {"Budynek", 'B'},
    {"Most", 'M'},           {"Linia", 'A'},       {"Opis", 'O'},     {"Blok", 'X'}};

// The captions are also the keys used by Domyslna, SprawdzPanel, UstawPole and ElementDoPanelu.
// Apart from a few substring tests in SprawdzPanel they are compared as exact text, dot included,
// so a caption renamed here must be renamed there too.
std::vector<std::string> Podpisy(char l) {
  switch (l) {
    case 'N': return {"Pik.", "Rze.", "Opis", "R"};
    case 'T': return {"Pik.", "Rze."};
    case 'K': return {"Pik.", "Rze.", "Opis", "Odc.", "dx", "dy"};
    case 'Z': return {"Pik.", "Rze.", "Opis", "L/P", "Typ", "Szer.", "Odl.", "dx", "dy"};
    case 'S':
    case 'I': return {"Pik.", "Rze.", "Opis", "Typ", "dx", "dy"};
    case 'P': return {"Pik.", "Rze.", "Rze2.", "Opis", "D", "dx", "dy"};
    case 'B': return {"Pik.", "Rze.", "Pik2.", "Opis", "dx", "dy"};
    case 'M': return {"Pik.", "Rze.", "Pik2.", "Rze2.", "Opis", "dx", "dy"};
    case 'A': return {"Pik.", "Rze.", "Pik2.", "Rze2.", "gr."};
    case 'O': return {"Pik.", "Rze.", "Opis", "alfa", "h", "w", "gr."};
    case 'X': return {"Pik.", "Rze.", "sx", "sy", "N/P"};
    default: return {};
  }
}

std::string Z(const char* calosc, const char* ulamek) {
  // Defaults use the separator in force, so that the number check can read them back: "0" and "20"
  // give "0,20" where it is a comma.
  return std::string(calosc) + txt::DecimalSeparator() + ulamek;
}

std::string Domyslna(const std::string& p) {
  if (p == "Odc." || p == "dx" || p == "dy" || p == "R") return Z("0", "00");
  if (p == "sx" || p == "sy") return Z("1", "00");
  if (p == "Typ") return "1";
  if (p == "L/P") return "L";
  if (p == "N/P") return "P";
  if (p == "alfa") return Z("0", "0");
  if (p == "h") return Z("0", "5");
  if (p == "w") return Z("0", "4");
  if (p == "gr.") return Z("0", "20");
  return "";
}

bool Zawiera(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

bool Liczba(const std::string& t, double& v) { return txt::TryStrToFloat(t, v); }

// Takes the first row with the caption. A missing row and unreadable text both give the default,
// so a caller cannot tell them from a real value.
double Wartosc(const std::vector<WierszPanelu>& w, const char* podpis, double domyslna = 0.0) {
  for (const auto& [p, t] : w)
    if (p == podpis) {
      double v = 0.0;
      return Liczba(t, v) ? v : domyslna;
    }
  return domyslna;
}
std::string Tekst(const std::vector<WierszPanelu>& w, const char* podpis) {
  for (const auto& [p, t] : w)
    if (p == podpis) return t;
  return "";
}

// The panel and the comparison in ZastosujPanel must format alike, or an untouched field would
// look edited.
std::string D(double v) { return LiczbaNaTekstNiw(v, wlNiw.Dokladnosc); }

void Ustaw(std::vector<WierszPanelu>& w, const char* podpis, const std::string& t) {
  // A caption without a row is passed over, which lets ElementDoPanelu set the captions of several
  // object kinds in one go.
  for (auto& r : w)
    if (r.first == podpis) r.second = t;
}

// One row's value into its field of an object of kind l (a driveway keeps its width and distance
// in Rze2 and Pik2).
void UstawPole(ObiektNiwelety& o, char l, const WierszPanelu& r) {
  // The row is wrapped in a list of one so that Wartosc can read it; unreadable text becomes 0.
  const std::vector<WierszPanelu> w = {r};
  const std::string& p = r.first;
  auto v = [&](const char* podpis) { return static_cast<float>(Wartosc(w, podpis)); };
  if (p == "Pik.") o.Pik = v("Pik.");
  if (p == "Rze.") o.Rze = v("Rze.");
  if (p == "Pik2.") o.Pik2 = v("Pik2.");
  if (p == "Rze2.") o.Rze2 = v("Rze2.");
  if (p == "Odc.") o.Odc = v("Odc.");
  if (p == "dx") o.dx = v("dx");
  if (p == "dy") o.dy = v("dy");
  if (p == "Opis") o.Opis = txt::Cut(r.second, kMaksOpisObiektu);
  if (p == "Typ") o.Typ = static_cast<int32_t>(Wartosc(w, "Typ"));
  // The captions D and R share one field, which works because no kind in Podpisy has both.
  if (p == "D" || p == "R") o.R = v(p.c_str());
  if (l == 'Z') {
    // An L anywhere in the text, in either case, means left (-1); anything else, empty text
    // included, means right (+1).
    if (p == "L/P") o.sx = Zawiera(txt::UpperCase(r.second), "L") ? -1.0f : 1.0f;
    if (p == "Szer.") o.Rze2 = v("Szer.");
    if (p == "Odl.") o.Pik2 = v("Odl.");
  }
}

ObiektNiwelety Obiekt(char l, const std::vector<WierszPanelu>& w) {
  ObiektNiwelety o;
  o.Rodzaj = l;
  for (const WierszPanelu& r : w) UstawPole(o, l, r);
  return o;
}

}  // namespace

char LiteraRodzaju(const std::string& typ) {
  for (const auto& [n, l] : kRodzaje)
    if (typ == n) return l;
  return ' ';
}

std::string RodzajLitery(char litera) {
  for (const auto& [n, l] : kRodzaje)
    if (l == litera) return n;
  return "";
}

std::vector<WierszPanelu> WierszePanelu(const std::string& typ) {
  std::vector<WierszPanelu> w;
  for (const std::string& p : Podpisy(LiteraRodzaju(typ))) w.push_back({p, Domyslna(p)});
  return w;
}

std::string SprawdzPanel(const std::string& typ, std::vector<WierszPanelu>& wiersze) {
  const char l = LiteraRodzaju(typ);
  std::string blad;
  // Separators are corrected in the caller's own rows, so later reading works on the corrected
  // texts. The check runs through all rows, and with several faults the last one is named.
  for (auto& [p, t] : wiersze) {
    t = Funkcje.PoprawSeparator(t);
    double v = 0.0;
    bool ok = true;
    if (Zawiera(p, "Rze")) {
      const std::string g = txt::UpperCase(Funkcje.UsunSpacje(t));
      // For a block P or T may stand in place of a level.
      ok = (l == 'X' && (g == "P" || g == "T")) || Liczba(t, v);
    } else if (Zawiera(p, "Pik") || Zawiera(p, "sx") || Zawiera(p, "dx") || Zawiera(p, "dy") ||
               p == "h" || p == "s" || p == "Gr." || p == "sy" || p == "w" || p == "alfa" ||
               p == "gr." || p == "Odc.") {
      ok = Liczba(t, v);
    } else if (p == "R" || p == "D" || p == "Szer." || p == "Odl.") {
      // These may stay empty and then read as 0; the group above has no such exception.
      ok = t.empty() || Liczba(t, v);
    } else if (p == "Typ") {
      int32_t n = 0;
      ok = t.empty() || txt::TryStrToInt(t, n);
    }
    if (!ok) blad = "Wymagana dana liczbowa poz. " + p + "!";
  }
  return blad;
}

std::string ObetnijOpisPanelu(char litera, std::vector<WierszPanelu>& wiersze) {
  // The limit depends on the kind: grade line points, descriptions and objects each have their
  // own. The text is replaced in the caller's rows, and the note that TekstPola is given to fill
  // goes back as the result.
  const size_t n = litera == 'N' ? files::kMaksOpisPunktu : litera == 'O' ? kMaksNazwa : kMaksOpisObiektu;
  std::string uwaga;
  for (auto& [p, t] : wiersze)
    if (p == "Opis") t = TekstPola(t, n, "Opis", uwaga);
  return uwaga;
}

// A negative nr adds an element, otherwise the one at that index is changed. An empty result means
// no error, which includes the cases where nothing was done.
std::string ZastosujPanel(const std::string& typ, std::vector<WierszPanelu>& w, int32_t nr,
                          plat::TColor kolor, const std::string& nazwaBloku) {
  std::string blad = SprawdzPanel(typ, w);
  const char l = LiteraRodzaju(typ);
  if (l == 'X' && nazwaBloku.empty()) blad = "Brak nazwy bloku!";
  if (!blad.empty()) return blad;
  if (l == ' ') return "";
  if (l == 'X' && nr < 0) {
    // P and T are turned into the marker levels kRzednaNiweleta and kRzednaTeren, and other text
    // is read as a number. Spaces and case do not matter, so " p " counts as P.
    const std::string g = txt::UpperCase(Funkcje.UsunSpacje(Tekst(w, "Rze.")));
    const double rze = g == "P"   ? blokin::kRzednaNiweleta
                       : g == "T" ? blokin::kRzednaTeren
                                  : Wartosc(w, "Rze.");
    // Text containing P gives -1, anything else 1; the same test sets Przebieg when a block is
    // changed.
    const double tryb = Zawiera(txt::UpperCase(Tekst(w, "N/P")), "P") ? -1.0 : 1.0;
    return blokin::DodajBlokN(nazwaBloku, Wartosc(w, "Pik."), rze, Wartosc(w, "sx"),
                              Wartosc(w, "sy"), tryb);
  }
  const double pik = Wartosc(w, "Pik."), rze = Wartosc(w, "Rze.");
  if (nr < 0) {
    switch (l) {
      case 'N': DodajPunktGNiw(txt::Cut(Tekst(w, "Opis"), files::kMaksOpisPunktu), pik, rze, Wartosc(w, "R")); break;
      case 'T': DodajPunktGTer(pik, rze); break;
      case 'A':
        EdycjaObiektN.DodajLiniaWsp(kolor, pik, rze, Wartosc(w, "Pik2."), Wartosc(w, "Rze2."),
                                    static_cast<float>(Wartosc(w, "gr.")));
        break;
      case 'O':
        EdycjaObiektN.DodajOpisWsp(Tekst(w, "Opis"), kolor, pik, rze,
                                   static_cast<float>(Wartosc(w, "h")),
                                   static_cast<float>(Wartosc(w, "w")),
                                   static_cast<float>(Wartosc(w, "alfa")),
                                   static_cast<float>(Wartosc(w, "gr.")));
        break;
      default: EdycjaObiektN.DodajObiekt(Obiekt(l, w)); break;
    }
    return "";
  }
  // a change needs an element that is still there
  const int32_t ile = l == 'N'   ? static_cast<int32_t>(WierszeNiwelety.size())
                      : l == 'T' ? static_cast<int32_t>(WierszeTerenu.size())
                      : l == 'A' ? IloscLiniiN()
                      : l == 'O' ? IloscOpisowN()
                      : l == 'X' ? static_cast<int32_t>(BlokiN.size())
                                 : IloscObiektowN();
  if (nr >= ile) {
    if (l == 'X') return "Nie ma bloku o numerze " + txt::IntToStr(nr) + ".";
    return "Nie ma wskazanego elementu - nic nie zmieniono.";
  }
  // The element as it is, with only the rows that no longer show what they showed of it: fields
  // without a row (a driveway's radius, an arc's second point) and digits beyond the profile's
  // precision are kept. A point's rows are filled from its picked point ("<-"), which showed the
  // point itself.
  const ElementPanelu e = ElementDoPanelu(l, nr);
  std::vector<WierszPanelu> pokazane = e.Wiersze;
  if (l == 'N' || l == 'T') {
    Ustaw(pokazane, "Pik.", D(e.Pik));
    Ustaw(pokazane, "Rze.", D(e.Rze));
  }
  // Compares texts, not numbers: 125.1234 shown as "125.12" and left alone counts as unedited, and
  // the stored value stays. A caption that was not shown counts as edited.
  auto edytowany = [&](const std::string& podpis) {
    for (const auto& [p, t] : pokazane)
      if (p == podpis) return Tekst(w, podpis.c_str()) != t;
    return true;
  };
  bool zmiana = (l == 'A' || l == 'O') && kolor != e.Kolor;
  if (l == 'X' && nazwaBloku != e.NazwaBloku) zmiana = true;
  for (const WierszPanelu& r : w)
    if (edytowany(r.first)) zmiana = true;
  if (!zmiana) return "";  // nothing edited: the element stays as it is, no undo step
  // Yields the typed value for an edited row and the stored one otherwise, so the calls below can
  // pass complete elements.
  auto pole = [&](const char* podpis, double jest) {
    return edytowany(podpis) ? Wartosc(w, podpis) : jest;
  };
  const size_t i = static_cast<size_t>(nr);
  switch (l) {
    case 'N': {
      // the row's texts as they were read where not edited
      WierszNiwelety p = WierszeNiwelety[i];
      const int32_t d = wlNiw.Dokladnosc;
      // Grade line points are kept as text, so an edited number is written at the profile's
      // precision and cut to 100 characters, the limit OdwrocPikietaz keeps too.
      if (edytowany("Pik.")) p.Pik = txt::Cut(LiczbaNaTekstNiw(pik, d), 100);
      if (edytowany("Rze.")) p.Rze = txt::Cut(LiczbaNaTekstNiw(rze, d), 100);
      if (edytowany("R")) p.R = txt::Cut(LiczbaNaTekstNiw(Wartosc(w, "R"), d), 100);
      p.Opis = txt::Cut(Tekst(w, "Opis"), files::kMaksOpisPunktu);
      ZmienWierszGNiw(nr, p);
      break;
    }
    case 'T': {
      WierszTerenu p = WierszeTerenu[i];
      // Terrain has its own precision and texts of at most 12 characters.
      const int32_t d = wlTer.Dokladnosc;
      if (edytowany("Pik.")) p.Pik = txt::Cut(LiczbaNaTekstNiw(static_cast<float>(pik), d), 12);
      if (edytowany("Rze.")) p.Rze = txt::Cut(LiczbaNaTekstNiw(static_cast<float>(rze), d), 12);
      ZmienWierszGTer(nr, p);
      break;
    }
    case 'A': {
      const LiniaNiwelety& jest = LinieN[i];
      EdycjaObiektN.ZmienLiniaWsp(nr, kolor, pole("Pik.", jest.Pik1), pole("Rze.", jest.Rze1),
                                  pole("Pik2.", jest.Pik2), pole("Rze2.", jest.Rze2),
                                  static_cast<float>(pole("gr.", jest.Grubosc)));
      break;
    }
    case 'O': {
      const OpisNiwelety& jest = OpisyN[i];
      EdycjaObiektN.ZmienOpisWsp(nr, Tekst(w, "Opis"), pole("Pik.", jest.Pik),
                                 pole("Rze.", jest.Rze),
                                 static_cast<float>(pole("h", jest.Wysokosc)),
                                 static_cast<float>(pole("w", jest.Szerokosc)),
                                 static_cast<float>(pole("alfa", jest.Kat)),
                                 static_cast<float>(pole("gr.", jest.Grubosc)), kolor);
      break;
    }
    case 'X': {
      BlokN b = BlokiN[i];
      if (nazwaBloku != b.Nazwa) b.Nazwa = txt::Cut(nazwaBloku, 255);
      b.Pik = pole("Pik.", b.Pik);
      if (edytowany("Rze.")) {
        const std::string g = txt::UpperCase(Funkcje.UsunSpacje(Tekst(w, "Rze.")));
        b.Rzedna = g == "P"   ? blokin::kRzednaNiweleta
                   : g == "T" ? blokin::kRzednaTeren
                              : Wartosc(w, "Rze.");
        // Rodzaj follows from the level: T or P for the marker levels, blank for a plain number.
        // ElementDoPanelu picks the letter or the number to show by it, so the two fields have to
        // change together.
        b.Rodzaj = b.Rzedna == blokin::kRzednaTeren      ? 'T'
                   : b.Rzedna == blokin::kRzednaNiweleta ? 'P'
                                                         : ' ';
      }
      b.sx = static_cast<float>(pole("sx", b.sx));
      b.sy = static_cast<float>(pole("sy", b.sy));
      if (edytowany("N/P")) b.Przebieg = !Zawiera(txt::UpperCase(Tekst(w, "N/P")), "P");
      blokin::ZmienBlokNRek(nr, b);
      break;
    }
    default: {
      // The object kinds share the list ObiektyN and the letter comes from the panel, so an object
      // edited under another kind's panel takes on that kind.
      ObiektNiwelety o = ObiektyN[i];
      o.Rodzaj = l;
      for (const WierszPanelu& r : w)
        if (edytowany(r.first)) UstawPole(o, l, r);
      EdycjaObiektN.ZmienObiekt(nr, o);
      break;
    }
  }
  return "";
}

void WyczyscPoDodaniu(std::vector<WierszPanelu>& w) {
  // What differs from one element to the next is emptied and the offsets go back to zero; other
  // rows, such as Typ, h, w or gr., stay for the next similar element.
  for (auto& [p, t] : w) {
    if (p == "Rze." || p == "Pik." || p == "Rze2." || p == "Pik2." || p == "Opis") t.clear();
    if (p == "dx" || p == "dy") t = Z("0", "00");
  }
}

ElementPanelu ElementDoPanelu(char l, int32_t nr) {
  ElementPanelu e;
  // The rows start with the defaults, so an early return below still gives a usable panel, without
  // Znaleziony being set.
  e.Wiersze = WierszePanelu(RodzajLitery(l));
  auto &w = e.Wiersze;
  if (nr < 0) return e;
  switch (l) {
    case 'N': {
      if (nr >= static_cast<int32_t>(ElementyNiwelety.size())) return e;
      const ElementNiwelety& el = ElementyNiwelety[static_cast<size_t>(nr)];
      // The rows of a picked point stay blank while its place goes into e.Pik and e.Rze;
      // ZastosujPanel formats these two to find out what was edited.
      Ustaw(w, "Pik.", "");
      Ustaw(w, "Rze.", "");
      Ustaw(w, "R", D(el.R));
      if (nr < static_cast<int32_t>(WierszeNiwelety.size()))
        Ustaw(w, "Opis", WierszeNiwelety[static_cast<size_t>(nr)].Opis);
      e.Pik = el.Pik;
      e.Rze = el.Rzedna;
      break;
    }
    case 'T': {
      if (nr >= static_cast<int32_t>(PunktyTerenuN.size())) return e;
      Ustaw(w, "Pik.", "");
      Ustaw(w, "Rze.", "");
      e.Pik = PunktyTerenuN[static_cast<size_t>(nr)].Pik;
      e.Rze = PunktyTerenuN[static_cast<size_t>(nr)].Rze;
      break;
    }
    case 'A': {
      if (nr >= IloscLiniiN()) return e;
      const LiniaNiwelety& li = LinieN[static_cast<size_t>(nr)];
      Ustaw(w, "Pik.", D(li.Pik1));
      Ustaw(w, "Rze.", D(li.Rze1));
      Ustaw(w, "Pik2.", D(li.Pik2));
      Ustaw(w, "Rze2.", D(li.Rze2));
      Ustaw(w, "gr.", D(li.Grubosc));
      e.Pik = li.Pik1;
      e.Rze = li.Rze1;
      e.Kolor = li.Kolor;
      break;
    }
    case 'X': {
      if (nr >= static_cast<int32_t>(BlokiN.size())) return e;
      const BlokN& b = BlokiN[static_cast<size_t>(nr)];
      Ustaw(w, "Pik.", D(b.Pik));
      Ustaw(w, "Rze.", b.Rodzaj == 'T' || b.Rodzaj == 'P' ? std::string(1, b.Rodzaj) : D(b.Rzedna));
      Ustaw(w, "sx", D(b.sx));
      Ustaw(w, "sy", D(b.sy));
      Ustaw(w, "N/P", b.Przebieg ? "N" : "P");
      e.NazwaBloku = b.Nazwa;
      e.Pik = b.Pik;
      e.Rze = b.Rzedna;
      break;
    }
    case 'O': {
      if (nr >= IloscOpisowN()) return e;
      const OpisNiwelety& o = OpisyN[static_cast<size_t>(nr)];
      Ustaw(w, "Pik.", D(o.Pik));
      Ustaw(w, "Rze.", D(o.Rze));
      Ustaw(w, "w", D(o.Szerokosc));
      Ustaw(w, "h", D(o.Wysokosc));
      Ustaw(w, "gr.", D(o.Grubosc));
      Ustaw(w, "alfa", D(o.Kat));
      Ustaw(w, "Opis", o.Tekst);
      e.Pik = o.Pik;
      e.Rze = o.Rze;
      e.Kolor = o.Kolor;
      break;
    }
    default: {
      if (nr >= IloscObiektowN()) return e;
      const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(nr)];
      // The captions of the different object kinds are set together, and Ustaw skips those this
      // kind lacks. The field R fills both R and D, and a driveway's Rze2 and Pik2 show up as
      // Szer. and Odl.
      Ustaw(w, "Pik.", D(o.Pik));
      Ustaw(w, "Rze.", D(o.Rze));
      Ustaw(w, "Pik2.", D(o.Pik2));
      Ustaw(w, "Rze2.", D(o.Rze2));
      Ustaw(w, "Odc.", D(o.Odc));
      Ustaw(w, "dx", D(o.dx));
      Ustaw(w, "dy", D(o.dy));
      Ustaw(w, "R", D(o.R));
      Ustaw(w, "D", D(o.R));
      Ustaw(w, "Opis", o.Opis);
      Ustaw(w, "Typ", txt::IntToStr(o.Typ));
      Ustaw(w, "L/P", o.sx >= 0 ? "P" : "L");
      // A width or distance of at most 0.001 counts as not given and shows blank, which
      // SprawdzPanel accepts for both.
      Ustaw(w, "Szer.", o.Rze2 <= 0.001f ? std::string() : D(o.Rze2));
      Ustaw(w, "Odl.", o.Pik2 <= 0.001f ? std::string() : D(o.Pik2));
      e.Pik = o.Pik;
      e.Rze = o.Rze;
      break;
    }
  }
  e.Znaleziony = true;
  return e;
}

int32_t PodtypZeSzkicu(const std::string& typ, int32_t x, int32_t y) {
  // The sketch is a grid of cells 50 wide in two rows, split after y = 40. A click at x = 120, y =
  // 60 gives 4 + 2 + 1 = 7, which is type 7 for a driveway.
  const int32_t v = (y <= 40 ? 0 : 4) + x / 50 + 1;
  const char l = LiteraRodzaju(typ);
  if (l == 'I') return v;
  if (l == 'Z') return v <= 7 ? v : 0;
  // The third and fourth columns give 2 and the first two give 1, in either row: cell 7 is type 2,
  // cell 5 type 1.
  if (l == 'S') return (v == 3 || v == 4 || v == 7 || v == 8) ? 2 : 1;
  return 0;
}

double KrokStrzalki(bool shift, bool ctrl) {
  // Ctrl matters only together with Shift; alone it leaves the finest step.
  if (shift && ctrl) return 1.0;
  if (shift) return 0.1;
  return 0.01;
}

}  // namespace tarvo2
