/*
 * Edits the cross-section records in TabelaPP and builds text reports from them. Copies and pastes
 * move input data between sections, the clipboard SchowekPP and the working section
 * PrzekrojRoboczy; bulk edits replace layers, shift levels or run an end slope to the terrain.
 * Copies, pastes, layer changes and level shifts do not recompute anything: they clear Obliczony
 * or wlPP.PrzekrojeObliczone and leave the results to the next computation. The reports print
 * areas, widths and the Proj profile as they are stored, so they are only as fresh as that
 * computation. Text goes out through an UjscieTekstu or is returned as lines.
 */
#include "tarvo2/sections/edycja_pp.h"

#include <cctype>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "common/platform/dialogs.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/pow_siatka.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::edycjapp {

namespace {

std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }
std::string Kreski(size_t n) { return std::string(n, '-'); }

bool PoprawnyNr(int32_t nr) { return nr >= 0 && static_cast<size_t>(nr) < TabelaPP.size(); }
// Does no range check of its own; callers test the number with PoprawnyNr first.
DanePrzekroju& Sekcja(int32_t nr) { return TabelaPP[static_cast<size_t>(nr)]; }

const PktPrzekroju& P(const ListaPktPrzekroju& l, int32_t k) {
  // Points are counted from 0 here but stored from slot 1, so point k is Pkt[k + 1] and the last
  // one is Pkt[Ilosc]. Going through P keeps that shift in one place.
  return l.Pkt[static_cast<size_t>(k + 1)];
}
PktPrzekroju& P(ListaPktPrzekroju& l, int32_t k) { return l.Pkt[static_cast<size_t>(k + 1)]; }

// Copies the points and their count but not the stored limits such as MinOdc, so the target's
// limits still describe its old terrain until the section is computed again. Both callers clear
// Obliczony for that reason.
void KopiujTeren(DanePrzekroju& cel, const DanePrzekroju& z) {
  cel.Teren.Pkt = z.Teren.Pkt;
  cel.Teren.Ilosc = z.Teren.Ilosc;
}

std::string LiniaPunktu(const PktPrzekroju& p) {
  return F(FormatRzednych.c_str(), p.Odc) + " ; " + F(FormatRzednych.c_str(), p.Rze) + " ; " +
         terenpp::TypNawierzchniNaTekst(p.Typ);
}

void DopiszPunkty(std::vector<std::string>& l, const ListaPktPrzekroju& lista) {
  for (int32_t k = 0; k < lista.Ilosc; ++k) l.push_back(LiniaPunktu(P(lista, k)));
}

void DopiszPolowke(std::vector<std::string>& l, bool lewa, const std::string& nazwa,
                   const WierszeParametrow& w, bool wiersze) {
  // The two cuts differ by one because the labels do: "LEWA : " has 7 characters and "PRAWA : "
  // has 8, which leaves 80 for the name on either side.
  l.push_back(lewa ? txt::Cut("LEWA : " + nazwa, 87) : txt::Cut("PRAWA : " + nazwa, 88));
  if (!wiersze) return;
  const int32_t n = WierszeWUzyciu(w);
  for (int32_t i = 0; i < n; ++i) {
    const auto& r = w[static_cast<size_t>(i)];
    l.push_back(r.Dlugosc + " ; " + r.Spadek + " ; " + r.Warstwa);
  }
}

void DopiszWartosc(std::vector<std::string>& l, const char* etykieta, double v) {
  // Values up to 0.01 in size are left out of the listing, negative ones included: 0.005 gives no
  // line, 0.02 does.
  if (std::fabs(v) > 0.01) l.push_back(etykieta + F("#######0.00", v));
}

void DopiszMaterial(std::vector<std::string>& l, const SumaMaterialu& m) {
  // A material is dropped only when both its width and its area are negligible; one with a width
  // of 3.00 and no area is still listed.
  if (std::fabs(m.Szerokosc) <= 0.01 && std::fabs(m.Pole) <= 0.01) return;
  l.push_back(m.Nazwa + " L = " + F("#######0.00", m.Szerokosc) + "mb;   A = " +
              F("#######0.00", m.Pole) + "m2");
}

// The design listing shared by the clipboard and working-buffer reports.
void DopiszProjektSchowka(std::vector<std::string>& l, const DanePrzekroju& p) {
  l.push_back("");
  l.push_back("Met. POWIERZCHNIOWA (odcięta ; rzędna ; warstwa)");
  l.push_back("");
  DopiszPunkty(l, p.PktPowierzchniowe);
  l.push_back("");
  l.push_back("Met. POŁÓWKOWA (odległość; spadek, warstwa)");
  l.push_back("");
  DopiszPolowke(l, true, p.NazwaPolowkiL, p.PolowkaL, true);
  l.push_back("");
  DopiszPolowke(l, false, p.NazwaPolowkiP, p.PolowkaP, true);
  if (p.OdcOsi != 0.0f) {
    l.push_back("");
    l.push_back("Przesunięcie połówki dx = " + F("#######0.00", p.OdcOsi));
  }
}

void Pokaz(const std::vector<std::string>& linie, const char* czcionka = nullptr) {
  UjscieTekstu* r = PortyPP().Raport;
  // Without a report window nothing is shown and no error is raised.
  if (!r) return;
  if (czcionka) r->UstawCzcionke(czcionka, -12);
  r->Wyczysc();
  for (const std::string& s : linie) r->Dodaj(s);
  r->Pokaz();
}

// One layer change of the command "XXX(old,new)": the two texts and their values.
struct ZmianaWarstwy {
  std::string stary, nowy;
  TTypNawierzchni tStary, tNowy;
};

bool CzytajZmiane(const std::string& polecenie, ZmianaWarstwy& z, std::string& kom, bool teren) {
  // The first "(", the first "," and the first ")" must stand in this order. In "X(ab,cd)" they
  // are at 1, 4 and 7, so the texts are "ab" and "cd". What stands before the bracket is not
  // checked, and spaces inside it are kept.
  const size_t a = polecenie.find('('), b = polecenie.find(','), c = polecenie.find(')');
  if (a == std::string::npos || b == std::string::npos || c == std::string::npos || !(a < b) ||
      !(b < c)) {
    kom = "Nieprawidłowy opis warstw do zmiany.";
    return false;
  }
  z.stary = polecenie.substr(a + 1, b - a - 1);
  z.nowy = polecenie.substr(b + 1, c - b - 1);
  bool ok = true;
  // Both texts are checked even if the first fails, so when both are wrong the message is about
  // the new layer. Terrain and design layers have separate checks.
  for (const std::string* t : {&z.stary, &z.nowy}) {
    const terenpp::TWynikTerenu w = teren ? terenpp::SprawdzWarstwe(*t) : powpp::SprawdzWarstwe(*t);
    if (!w.Ok) {
      kom = w.Komunikat;
      ok = false;
    }
  }
  if (!ok) return false;
  // The texts become values only after both passed the check; a failure here still stops the
  // change before any section is touched.
  if (!OblPP.TekstNaTypNawierzchni(z.stary, 'P', z.tStary) ||
      !OblPP.TekstNaTypNawierzchni(z.nowy, 'P', z.tNowy)) {
    kom = "Nieprawidłowy opis warstw do zmiany.";
    return false;
  }
  return true;
}

int32_t ZamienWarstweProj(int32_t nr, const TTypNawierzchni& stary, const TTypNawierzchni& nowy) {
  if (!PoprawnyNr(nr)) return 0;
  ListaPktPrzekroju& l = Sekcja(nr).PktPowierzchniowe;
  int32_t n = 0;
  for (int32_t k = 0; k < l.Ilosc; ++k) {
    TTypNawierzchni& t = P(l, k).Typ;
    // Value, letter and number must all be equal, and the value is compared exactly, without a
    // tolerance.
    if (t.Wartosc == stary.Wartosc && t.Litera == stary.Litera && t.Numer == stary.Numer) {
      t = nowy;
      // The replacement's thickness goes through GruboscTypuPliku at each point, so the table gets
      // the converted value and not the one read from the command.
      t.Wartosc = GruboscTypuPliku(t.Wartosc);
      ++n;
    }
  }
  // A section without the layer keeps its computed results.
  if (n > 0) Sekcja(nr).Obliczony = 0;
  return n;
}

int32_t ZamienWarstwe(bool teren, int32_t nr, const ZmianaWarstwy& z) {
  return teren ? terenpp::ZamienWarstwe(nr, z.tStary, z.tNowy)
               : ZamienWarstweProj(nr, z.tStary, z.tNowy);
}

// Bookkeeping common to the single and the all-sections change; it is reached only after at least
// one entry was replaced, so a command that finds nothing does not mark the project.
void ZaksiegujWarstwe(bool teren) {
  wlPP.PrzekrojeObliczone = 0;
  wlPP.OpisZmiany = teren ? "Zmieniono definicję terenu istniejącego!"
                          : txt::Cut("Zmieniono definicję terenu projektowanego (met. powierzchniowa)!",
                                     60);
  ProjektZmieniony = 1;
}

std::string ZmienWarstwe(bool teren, const std::string& polecenie) {
  std::string kom;
  ZmianaWarstwy z;
  if (!CzytajZmiane(polecenie, z, kom, teren)) return kom;
  const int32_t n = ZamienWarstwe(teren, NrBiezacegoPP, z);
  // A current section number outside the table ends here as well for the design, because
  // ZamienWarstweProj then reports 0 replacements.
  if (n < 1) {
    return teren ? "W terenie istniejącym nie występuje warstwa : " + z.stary
                 : "W przekroju nie występuje warstwa : " + z.stary;
  }
  ZaksiegujWarstwe(teren);
  const std::string ile = std::to_string(n);
  return teren ? "Zmieniono wpisy warstwy terenu istniejącego (" + ile + " szt.) w przekroju  z " +
                     z.stary + " na " + z.nowy + "."
               : "Zmieniono wpisy warstwy (" + ile + " szt.) w przekroju z " + z.stary + " na " +
                     z.nowy + ".";
}

std::string ZmienWarstweAll(bool teren, const std::string& polecenie, const OknoNotatek& notki) {
  std::string kom;
  ZmianaWarstwy z;
  if (!CzytajZmiane(polecenie, z, kom, teren)) return kom;
  std::vector<std::string> l{"",
                             teren ? "Zamiana warstwy teren istniejący z " + z.stary + " na " +
                                         z.nowy + "."
                                   : "Zamiana warstwy z " + z.stary + " na " + z.nowy + ".",
                             ""};
  // The first pass only counts, section by section, so that the user sees a summary before
  // anything changes; the replacement is a separate pass after the consent.
  int32_t razem = 0;
  for (const DanePrzekroju& p : TabelaPP) {
    const ListaPktPrzekroju& lista = teren ? p.Teren : p.PktPowierzchniowe;
    int32_t r = 0;
    for (int32_t k = 0; k < lista.Ilosc; ++k) {
      const TTypNawierzchni& t = P(lista, k).Typ;
      if (t.Wartosc == z.tStary.Wartosc && t.Litera == z.tStary.Litera) ++r;
    }
    l.push_back(Funkcje.PikietazNaTekst(p.Pikietaz) + "   " + std::to_string(r) + " szt.");
    razem += r;
  }
  // The total is known only after the loop, so it is inserted afterwards: index 2 puts it right
  // under the title and above the blank line.
  l.insert(l.begin() + 2, "Razem : " + std::to_string(razem) + " szt.");
  // A missing callback counts as a refusal, so a bulk change cannot run unconfirmed.
  if (!notki || !notki(l)) return "ANULOWANO zmianę z " + z.stary + " na " + z.nowy + ".";
  int32_t n = 0;
  for (size_t i = 0; i < TabelaPP.size(); ++i) n += ZamienWarstwe(teren, static_cast<int32_t>(i), z);
  if (n < 1) {
    return teren ? "W terenie istniejącym nie występuje warstwa : " + z.stary
                 : "W przekrojach nie występuje warstwa : " + z.stary;
  }
  ZaksiegujWarstwe(teren);
  const std::string ile = std::to_string(n), sekcje = std::to_string(TabelaPP.size());
  return teren ? "Zmieniono wpisy warstwy terenu istniejącego (" + ile + " szt.) w " + sekcje +
                     " przekrojach  z " + z.stary + " na " + z.nowy + "."
               : "Zmieniono wpisy warstwy (" + ile + " szt.) w " + sekcje + " przekrojach z " +
                     z.stary + " na " + z.nowy + ".";
}

std::string ZmienRzedne(bool teren, int32_t nr, double dh) {
  if (!PoprawnyNr(nr)) return "";
  DanePrzekroju& p = Sekcja(nr);
  // A shift of 0 changes no point and sets no flag, yet the message is still returned.
  if (dh != 0.0) {
    ListaPktPrzekroju& l = teren ? p.Teren : p.PktPowierzchniowe;
    // For the design only the points of the surface method move; the half rows hold lengths and
    // slopes and are left alone. The sum is taken in double and then narrowed to float.
    for (int32_t k = 0; k < l.Ilosc; ++k)
      P(l, k).Rze = LiczbaPunktuPliku(static_cast<float>(P(l, k).Rze + dh));
    ProjektZmieniony = 1;
    wlPP.PrzekrojeObliczone = 0;
    wlPP.OpisZmiany = "Zmieniono definicję przekroju";
    p.Obliczony = 0;
  }
  return (teren ? "Zmieniono rzędne terenu" : "Zmieniono rzędne projektowane met. powierzchniowa o ") +
         F("###0.00", dh) + " w przekroju :" + Funkcje.PikietazNaTekst(p.Pikietaz) + ".";
}

// The terrain crossing of the search segment (x1,y1)-(x2,y2): the one of the highest terrain
// segment going upwards, or of the lowest going downwards.
bool Przeciecie(const ListaPktPrzekroju& t, double x1, double y1, double x2, double y2, bool wGore,
                double& x, double& y) {
  bool jest = false;
  // Segment i joins points i - 1 and i. There is no early exit, so each hit overwrites the one
  // before and the last in loop order counts: with crossings in segments 2 and 5, going up gives 5
  // and going down gives 2.
  auto sprawdz = [&](int32_t i) {
    const TWynikPrzeciecia w = Funkcje.PrzeciecieOdcinkow(
        P(t, i - 1).Odc, P(t, i - 1).Rze, P(t, i).Odc, P(t, i).Rze, x1, y1, x2, y2);
    if (w.Znaleziono) {
      x = w.x;
      y = w.y;
      jest = true;
    }
  };
  if (wGore)
    for (int32_t i = 1; i < t.Ilosc; ++i) sprawdz(i);
  else
    for (int32_t i = t.Ilosc - 1; i >= 1; --i) sprawdz(i);
  return jest;
}

std::string KomorkaPunktu(double v) {
  const std::string t = txt::Cut(F(FormatRzednych.c_str(), v), 9);
  // Every cell is 9 wide: up to 6 characters are right-aligned in 6 and followed by 3 blanks,
  // longer texts are left-aligned. "12.34" becomes one blank, the text and 3 blanks; "-123.45"
  // gets 2 blanks after it.
  const size_t n = t.size();
  if (n <= 6) return std::string(6 - n, ' ') + t + "   ";
  return t + std::string(9 - n, ' ');
}

void NaglowekListy(UjscieTekstu& r) {
  // The time is taken once, so the date and the hour printed below belong to the same moment. A
  // clock given in the ports replaces the system one.
  const txt::TDateTime t = PortyPP().Teraz ? PortyPP().Teraz() : txt::Now();
  r.Dodaj("");
  r.Dodaj(Kreski(63));
  r.Dodaj("       Lista punktów przekroje");
  r.Dodaj(Kreski(63));
  r.Dodaj("");
  r.Dodaj("Projekt   :" + NazwaProjektu);
  r.Dodaj("Plik      :" + (PortyPP().TytulOknaGlownego ? PortyPP().TytulOknaGlownego() : ""));
  r.Dodaj("Utworzony : data: " + txt::DateToStr(t) + " godz. " + txt::TimeToStr(t));
  r.Dodaj("");
  r.Dodaj(Kreski(63));
}

struct Kolumny {
  // The three labels are equally long and Dodaj extends all three rows together; that is what
  // keeps offset, terrain and design of one point under each other.
  std::string odc = "Odcięta ", ter = "rze.TER ", prj = "rze.PRJ ";
  void Dodaj(double o, double t, double p) {
    odc += KomorkaPunktu(o);
    ter += KomorkaPunktu(t);
    prj += KomorkaPunktu(p);
  }
  void Zapisz(UjscieTekstu& r, const DanePrzekroju& s) const {
    r.Dodaj(Kreski(73));
    r.Dodaj(" PP PIK. = " + F("###########0.00", s.Pikietaz));
    r.Dodaj(odc);
    r.Dodaj(ter);
    r.Dodaj(prj);
  }
};

double RzednaTerenu(int32_t nr, double odc) {
  WynikRzednej w;
  OblPP.RzednaTerenuNaOdc(nr, w, static_cast<float>(odc));
  return w.Rzedna;
}

}  // namespace


int32_t WierszeWUzyciu(const WierszeParametrow& w) {
  // Rows in use run from the start to the first empty length, so anything after a gap is ignored:
  // lengths "2", "1", "", "3" give 2 rows.
  int32_t n = 0;
  while (n < MaxWierszyPolowki && !w[static_cast<size_t>(n)].Dlugosc.empty()) ++n;
  return n;
}

void KopiujProjekt(DanePrzekroju& cel, const DanePrzekroju& z) {
  // Copies what the user enters: surface points, the halves of both methods with their names, and
  // the axis offset. The computed profile Proj, the areas and the reference level are not
  // included, so a caller has to clear Obliczony and carry the level itself if wanted.
  cel.PktPowierzchniowe.Pkt = z.PktPowierzchniowe.Pkt;
  cel.PktPowierzchniowe.Ilosc = z.PktPowierzchniowe.Ilosc;
  cel.NazwaPolowkiL = txt::Cut(z.NazwaPolowkiL, MaxDlugoscNazwyPolowki);
  cel.NazwaPolowkiP = txt::Cut(z.NazwaPolowkiP, MaxDlugoscNazwyPolowki);
  cel.PolowkaL = z.PolowkaL;
  cel.PolowkaP = z.PolowkaP;
  cel.NazwaNormalnaL = z.NazwaNormalnaL;
  cel.NazwaNormalnaP = z.NazwaNormalnaP;
  cel.NormalnaL = z.NormalnaL;
  cel.NormalnaP = z.NormalnaP;
  cel.OdcOsi = z.OdcOsi;
}

// ---- copies and pastes ---------------------------------------------------------------------

std::string KopiujPrzekroj(int32_t zrodlo, int32_t cel) {
  if (!PoprawnyNr(zrodlo) || !PoprawnyNr(cel)) return "";
  // The source is held as a copy, so the call also works when both numbers name the same section.
  // The target keeps its own station.
  const DanePrzekroju z = Sekcja(zrodlo);
  DanePrzekroju& c = Sekcja(cel);
  KopiujTeren(c, z);
  KopiujProjekt(c, z);
  c.PoziomPorownawczy = z.PoziomPorownawczy;
  c.Obliczony = 0;
  ProjektZmieniony = 1;
  return "Skopiowano " + F("#######0.00", z.Pikietaz) + " do " + F("#######0.00", c.Pikietaz);
}

namespace {
void Wklej(const DanePrzekroju& z, bool zPoziomem, int32_t nr, bool teren, std::string& kom,
           bool proj) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& c = Sekcja(nr);
  // Terrain and design are independent switches, and the reference level travels only with the
  // design. With both switches off kom is left as the caller passed it and the project is not
  // marked.
  if (teren) KopiujTeren(c, z);
  if (proj) {
    KopiujProjekt(c, z);
    if (zPoziomem) c.PoziomPorownawczy = z.PoziomPorownawczy;
  }
  c.Obliczony = 0;
  if (teren || proj) ProjektZmieniony = 1;
  const std::string pik = F("#######0.00", c.Pikietaz);
  if (teren && proj)
    kom = "Skopiowano schowek do " + pik;
  else if (teren)
    kom = "Skopiowano teren do " + pik;
  else if (proj)
    kom = "Skopiowano dane o projektownym do " + pik;
}
}  // namespace

void WklejSchowek(int32_t nr, bool teren, std::string& kom, bool proj) {
  // The clipboard hands over its reference level, while the working section below does not.
  Wklej(SchowekPP, true, nr, teren, kom, proj);
}

void WklejPrzekrojRoboczy(int32_t nr, bool teren, std::string& kom, bool proj) {
  Wklej(PrzekrojRoboczy, false, nr, teren, kom, proj);
}

void WstawZeSchowka(bool teren, bool proj, std::string& kom, double pik) {
  auto znajdz = [pik] {
    int32_t nr = -1;
    for (size_t i = 0; i < TabelaPP.size(); ++i)
      if (std::fabs(TabelaPP[i].Pikietaz - pik) < listapp::kTolerancjaPik) nr = static_cast<int32_t>(i);
    return nr;
  };
  int32_t nr = znajdz();
  if (nr < 0) {
    // The paste takes PrzekrojRoboczy and not SchowekPP. If the station is not in the table yet,
    // an empty place is made for it first, and a refusal ends the call with its message and no
    // paste.
    const listapp::WynikPP w = listapp::DodajPrzekroj(pik);
    if (!w.Ok) {
      kom = w.Komunikat;
      return;
    }
    // The position is searched for again rather than assumed, because the result of DodajPrzekroj
    // is used only for its success and message.
    nr = znajdz();
  }
  WklejPrzekrojRoboczy(nr, teren, kom, proj);
}

std::string OpisSchowkaCzesci(bool teren, bool proj) {
  const DanePrzekroju& s = PrzekrojRoboczy;
  // JEST means that the table already has a section at the buffer's station, so a paste by station
  // would overwrite it; BRAK means that one would be added.
  bool jest = false;
  for (const DanePrzekroju& p : TabelaPP)
    if (std::fabs(p.Pikietaz - s.Pikietaz) < listapp::kTolerancjaPik) jest = true;
  std::string l = std::string(jest ? "JEST " : "BRAK ") + " Pik = " + F("###########0.00", s.Pikietaz);
  if (teren) l += "  Teren (" + std::to_string(s.Teren.Ilosc) + "pkt.)";
  if (proj)
    l += "  Powierz. (" + std::to_string(s.PktPowierzchniowe.Ilosc) + "pkt.)  pol LEWA (" +
         s.NazwaPolowkiL + ")  pol PRAWA (" + s.NazwaPolowkiP + ")";
  return l;
}

std::string OpisSchowka() { return OpisSchowkaCzesci(true, true); }

std::vector<std::string> SchowekNaEkran(bool teren, bool proj, std::string& kom) {
  const DanePrzekroju& s = PrzekrojRoboczy;
  std::vector<std::string> l{"", " Pik = " + F("###########0.00", s.Pikietaz), ""};
  if (teren) {
    l.push_back("TEREN istniejący  (odcięta ; rzędna ; warstwa)");
    l.push_back("");
    DopiszPunkty(l, s.Teren);
  }
  if (proj) DopiszProjektSchowka(l, s);
  // The lines are returned, not displayed; the caller shows them.
  kom = "Dane robocze przekroju na ekran.";
  return l;
}

std::vector<std::string> PokazKopieDoPrzywrocenia() {
  const DanePrzekroju& s = KopiaBiezacegoPP;
  std::vector<std::string> l{Kreski(73),
                             " Poniższa zawartość przekroju zostanie przywrócona, potwierdź.",
                             Kreski(73),
                             "",
                             " Pik = " + F("###########0.00", s.Pikietaz),
                             "",
                             "Teren istniejący  (odcięta ; rzędna ; warstwa)",
                             ""};
  DopiszPunkty(l, s.Teren);
  l.push_back("");
  l.push_back("Met. powierzchniowa (odcięta ; rzędna ; warstwa)");
  l.push_back("");
  DopiszPunkty(l, s.PktPowierzchniowe);
  l.push_back("");
  l.push_back("Met. połówkowa ");
  l.push_back("");
  // The halves appear by name only here; their rows are left out of this confirmation text.
  DopiszPolowke(l, true, s.NazwaPolowkiL, s.PolowkaL, false);
  DopiszPolowke(l, false, s.NazwaPolowkiP, s.PolowkaP, false);
  return l;
}

std::vector<std::string> DanePrzekrojuLinie(const DanePrzekroju& zrodlo, const std::string& tytul) {
  const DanePrzekroju p = zrodlo;
  std::vector<std::string> l{Kreski(63), "      " + tytul, Kreski(63), "",
                             " Pik = " + F("###########0.00", p.Pikietaz), "",
                             "TEREN istniejący  (odcięta ; rzędna ; warstwa)", ""};
  DopiszPunkty(l, p.Teren);
  l.push_back("");
  // Empty parts get no heading: the surface method needs at least 2 points, and each half at least
  // one row in use.
  if (p.PktPowierzchniowe.Ilosc >= 2) {
    l.push_back("Met. POWIERZCHNIOWA (odcięta ; rzędna ; warstwa)");
    l.push_back("");
    DopiszPunkty(l, p.PktPowierzchniowe);
  }
  const int32_t wl = WierszeWUzyciu(p.PolowkaL), wp = WierszeWUzyciu(p.PolowkaP);
  if (wl + wp > 0) {
    l.push_back("");
    l.push_back("Met. POŁÓWKOWA (odległość; spadek, warstwa)");
    if (wl > 0) {
      l.push_back("");
      DopiszPolowke(l, true, p.NazwaPolowkiL, p.PolowkaL, true);
    }
    if (wp > 0) {
      l.push_back("");
      DopiszPolowke(l, false, p.NazwaPolowkiP, p.PolowkaP, true);
    }
    l.push_back("");
    l.push_back("Opis przekroju projektowanego  (odcięta ; rzędna ; warstwa)");
    // The computed profile is listed only along with the halves it is shown for; a section without
    // half rows skips it.
    DopiszPunkty(l, p.Proj);
  }
  if (p.OdcOsi != 0.0f) {
    l.push_back("");
    l.push_back("Przesunięcie połówki dx = " + F("#######0.00", p.OdcOsi));
  }
  l.push_back("");
  l.push_back("POWIERZCHNIA w przekroju [m2] :");
  l.push_back("Nasyp        = " + F("#######0.00", p.PowNasyp));
  l.push_back("Wykop        = " + F("#######0.00", p.PowWykop));
  // Lines pushed directly appear even at zero, while those through DopiszWartosc appear only above
  // its limit, so the main earthwork figures are present in each report.
  DopiszWartosc(l, "Nasyp (dowóz)= ", p.PowNasypDowoz);
  l.push_back("Humus istn.  = " + F("#######0.00", p.PowHumusIstn));
  l.push_back("Humus proj.  = " + F("#######0.00", p.PowHumusProj));
  DopiszWartosc(l, "Ścieralna    = ", p.PowScieralna);
  DopiszWartosc(l, "Wiążąca      = ", p.PowWiazaca);
  DopiszWartosc(l, "Wyrównawcza  = ", p.PowWyrownawcza);
  DopiszWartosc(l, "Frezowanie   = ", p.PowFrez);
  DopiszWartosc(l, "Asf-beton    = ", p.PowNawAsfBet);
  DopiszWartosc(l, "Podbudowa    = ", p.PowPodbudowa);
  DopiszWartosc(l, "Beton        = ", p.PowNawBeton);
  DopiszWartosc(l, "Chodnik      = ", p.PowChodnik);
  DopiszWartosc(l, "Ściek        = ", p.PowSciek);
  DopiszWartosc(l, "Kraweznik    = ", p.PowKrawezniki);
  DopiszWartosc(l, "Obrzeze      = ", p.PowObrzeza);
  l.push_back("");
  l.push_back("SZEROKOŚĆ w przekroju [mb] :");
  l.push_back("Humus istn.  = " + F("#######0.00", p.SzerHumusIstn));
  l.push_back("Humus proj.  = " + F("#######0.00", p.SzerHumusProj));
  DopiszWartosc(l, "Ścieralna    = ", p.SzerScieralna);
  DopiszWartosc(l, "Wiążąca      = ", p.SzerWiazaca);
  DopiszWartosc(l, "Asf-beton    = ", p.SzerNawAsfBet);
  DopiszWartosc(l, "Podbudowa.   = ", p.SzerPodbudowa);
  DopiszWartosc(l, "Beton        = ", p.SzerNawBeton);
  DopiszWartosc(l, "Chodnik      = ", p.SzerChodnik);
  DopiszWartosc(l, "Ściek        = ", p.SzerSciek);
  DopiszWartosc(l, "Kraweznik    = ", p.SzerKrawezniki);
  DopiszWartosc(l, "Obrzeze      = ", p.SzerObrzeza);
  DopiszWartosc(l, "Gruz         = ", p.SzerGruz);
  DopiszWartosc(l, "Nieulepszona = ", p.SzerNieulepszona);
  if (wlPP.Makroniwelacja) {
    l.push_back("");
    l.push_back("MAKRONIWELACJA :");
    DopiszWartosc(l, "Nasyp         = ", p.PowNasypMakro);
    DopiszWartosc(l, "Wykop         = ", p.PowWykopMakro);
    DopiszWartosc(l, "Humus         = ", p.PowHumusMakro);
    DopiszWartosc(l, "Pozostałe     = ", p.PowWarstwMakro);
  }
  l.push_back("");
  l.push_back("MATERIAŁY warstwy:");
  // These sums come from the shared SumyMaterialow and not from zrodlo, so they match this section
  // only if they were last filled for it.
  for (const SumaMaterialu& m : SumyMaterialow) DopiszMaterial(l, m);
  l.push_back("");
  l.push_back("Zakres:");
  const char* f = "############0.00";
  // These limits are stored with the point lists, not worked out from the points here, and so
  // reflect the last computation.
  l.push_back("TEREN Odc.(" + F(f, p.Teren.MinOdc) + ";" + F(f, p.Teren.MaxOdc) + ")   Rzed.(" +
              F(f, p.Teren.MinRze) + ";" + F(f, p.Teren.MaxRze) + ")");
  l.push_back("PROJ  Odc.(" + F(f, p.Proj.MinOdc) + ";" + F(f, p.Proj.MaxOdc) + ")   Rzed.(" +
              F(f, p.Proj.MinRze) + ";" + F(f, p.Proj.MaxRze) + ")");
  return l;
}

void PokazDanePrzekroju(const DanePrzekroju& p, const std::string& tytul, std::string& kom) {
  Pokaz(DanePrzekrojuLinie(p, tytul));
  kom = "Dane przekroju na ekran.";
}

void PokazSchowek(std::string& kom) {
  // Cleared before the test, so an empty clipboard does not leave an older report in the window.
  if (UjscieTekstu* r = PortyPP().Raport) r->Wyczysc();
  if (BuforPusty(SchowekPP)) {
    kom = "Brak danych w schowku przekroju.";
    return;
  }
  const DanePrzekroju& s = SchowekPP;
  std::vector<std::string> l{Kreski(63), "       Schowek PP ", Kreski(63), "",
                             " Pik = " + F("###########0.00", s.Pikietaz), "",
                             "TEREN istniejący  (odcięta ; rzędna ; warstwa)", ""};
  DopiszPunkty(l, s.Teren);
  DopiszProjektSchowka(l, s);
  Pokaz(l);
  kom = "Dane schowka przekrojów na ekran.";
}

// ---- bulk edits ----------------------------------------------------------------------------

std::string WstawSchowek(int32_t nr, bool teren, bool proj) {
  if (!PoprawnyNr(nr)) return "";
  const DanePrzekroju& p = Sekcja(nr);
  const std::string pik = F("#######0.00", p.Pikietaz);
  // Halves count as present by name, even when their rows are empty.
  const bool polowki = !p.NazwaPolowkiL.empty() || !p.NazwaPolowkiP.empty();
  std::string pytanie;
  // The question is asked only when the part about to be overwritten holds data; an empty target
  // is filled without asking.
  if (teren && proj) {
    if (p.Teren.Ilosc > 0 || p.Proj.Ilosc > 0 || polowki)
      pytanie = "W przekroju pik. " + pik + " są dane o terenie i projektowane. Zmienić?";
  } else if (proj) {
    if (p.Proj.Ilosc > 0 || polowki)
      pytanie = "W przekroju pik. " + pik + " są dane projektowane. Zmienić?";
  } else if (teren) {
    if (p.Teren.Ilosc > 0)
      pytanie = "W przekroju pik. " + pik + " jest " + std::to_string(p.Teren.Ilosc) +
                " wpisów o terenie. Zmienić?";
  }
  // A refusal returns before the paste, so the section and the flags stay as they were.
  if (!pytanie.empty() && !plat::IsYes(plat::Questions().AskYesNo(pytanie, "")))
    return "Anulowano kopiowanie.";
  std::string kom;
  WklejSchowek(nr, teren, kom, proj);
  Sekcja(nr).Obliczony = 0;
  ProjektZmieniony = 1;
  return kom;
}

std::string ZmienRzedneProj(int32_t nr, double dh) { return ZmienRzedne(false, nr, dh); }
std::string ZmienRzedneTerenu(int32_t nr, double dh) { return ZmienRzedne(true, nr, dh); }
std::string ZmienWarstweTerenu(const std::string& polecenie) { return ZmienWarstwe(true, polecenie); }
std::string ZmienWarstweProj(const std::string& polecenie) { return ZmienWarstwe(false, polecenie); }
std::string ZmienWarstweTerenuAll(const std::string& polecenie, const OknoNotatek& notki) {
  return ZmienWarstweAll(true, polecenie, notki);
}
std::string ZmienWarstweProjAll(const std::string& polecenie, const OknoNotatek& notki) {
  return ZmienWarstweAll(false, polecenie, notki);
}

std::string SkarpaDoTerenu(int32_t nr, bool lewa, bool prawa, bool lustro, bool test) {
  if (!PoprawnyNr(nr)) return "";
  // The search reaches 10 m horizontally from the slope's inner point; terrain crossed further out
  // is not found.
  constexpr float L = 10.0f;
  DanePrzekroju& s = Sekcja(nr);
  ListaPktPrzekroju& d = s.PktPowierzchniowe;
  const ListaPktPrzekroju& t = s.Teren;
  if (t.Ilosc < 3) return "Brak danych o terenie istniejącym.";
  // Three points are the least allowed: the two end slopes then share the middle point, which
  // neither side moves.
  if (d.Ilosc < 3) return "Brak danych projektowanych w met. powierzchniowej.";
  std::string kom = "Zmiany POW;";
  // Takes a search result for either side. In test mode the crossing is only reported; otherwise
  // it replaces the slope's outer point, while the inner one stays and so the slope's direction is
  // kept.
  auto wynik = [&](bool jest, double x, double y, PktPrzekroju& cel) {
    if (!jest) {
      kom += " Nie znaleziono przecięcia z terenem.";
      return;
    }
    if (!test) {
      cel.Odc = LiczbaPunktuPliku(static_cast<float>(x));
      cel.Rze = LiczbaPunktuPliku(static_cast<float>(y));
    }
    kom += " odc = " + F("###########0.00", static_cast<float>(x)) + ";  rz = " +
           F("###########0.00", static_cast<float>(y));
  };
  if (lewa) {
    kom += " LEWA :";
    PktPrzekroju& p0 = P(d, 0);
    const PktPrzekroju& p1 = P(d, 1);
    // A vertical end segment is passed over, since the slope below would divide by zero.
    if (p0.Odc != p1.Odc) {
      // With p0 (-6, 98) and p1 (-4, 100) the slope is 1, and the search runs from (-14, 90) to
      // (-4, 100). Level terrain at 99 is met at (-5, 99), which becomes the new p0.
      float k = (p1.Rze - p0.Rze) / (p1.Odc - p0.Odc);
      double x = 0.0, y = 0.0;
      // Searching upwards keeps the hit with the highest terrain index, which is the one nearest
      // to p1 when the terrain runs from left to right.
      bool jest = Przeciecie(t, p1.Odc - L, p1.Rze - k * L, p1.Odc, p1.Rze, true, x, y);
      if (!jest && lustro) {
        // The mirrored slope turns a fill into a cut or back: the same p1 with slope -1 is
        // searched from (-14, 110). It is tried only after the original direction found nothing.
        k = -k;
        jest = Przeciecie(t, p1.Odc - L, p1.Rze - k * L, p1.Odc, p1.Rze, true, x, y);
      }
      wynik(jest, x, y, p0);
    }
  }
  if (prawa) {
    kom += " PRAWA :";
    const PktPrzekroju& q0 = P(d, d.Ilosc - 2);
    PktPrzekroju& q1 = P(d, d.Ilosc - 1);
    if (q0.Odc != q1.Odc) {
      // Here the inner point is q0, and the search runs outwards to the right: q0 (4, 100) and q1
      // (6, 99) give -0.5 and a segment from (4, 100) to (14, 95). Searching downwards keeps the
      // hit nearest to q0 on terrain running left to right.
      float k = (q1.Rze - q0.Rze) / (q1.Odc - q0.Odc);
      double x = 0.0, y = 0.0;
      bool jest = Przeciecie(t, q0.Odc, q0.Rze, q0.Odc + L, q0.Rze + k * L, false, x, y);
      if (!jest && lustro) {
        k = -k;
        jest = Przeciecie(t, q0.Odc, q0.Rze, q0.Odc + L, q0.Rze + k * L, false, x, y);
      }
      wynik(jest, x, y, q1);
    }
  }
  return kom;
}

// ---- reports over the section table --------------------------------------------------------

void ListaPrzekrojow(UjscieTekstu& r) {
  r.Wyczysc();
  r.Dodaj("");
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    std::string l(21, ' ');
    const std::string nr = std::to_string(i + 1) + ".";
    // The start is computed so that the text ends in a fixed column: "1." starts at 2 and ends at
    // 3, and below a six-character station starts at 9 and ends at 14. Longer texts start at 1
    // instead of at a negative position.
    l = txt::Insert(nr, l, std::max<int>(1, 3 - static_cast<int>(txt::Length(nr)) + 1));
    const std::string pik = F("###########0.00", TabelaPP[i].Pikietaz);
    l = txt::Insert(pik, l, std::max<int>(1, 14 - static_cast<int>(txt::Length(pik)) + 1));
    r.Dodaj(Funkcje.UsunSpacjeKoncowe(l));
  }
}

void ListaPunktowProj(UjscieTekstu& r) {
  r.Wyczysc();
  NaglowekListy(r);
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    const DanePrzekroju& s = TabelaPP[i];
    Kolumny k;
    for (int32_t j = 0; j < s.Proj.Ilosc; ++j) {
      const PktPrzekroju& p = P(s.Proj, j);
      // Columns stand at the design points, and the terrain level is queried for each of those
      // offsets.
      k.Dodaj(p.Odc, RzednaTerenu(static_cast<int32_t>(i), p.Odc), p.Rze);
    }
    k.Zapisz(r, s);
  }
}

void ListaPunktowTerenu(UjscieTekstu& r) {
  r.UstawCzcionke("Courier new", -12);
  r.Wyczysc();
  NaglowekListy(r);
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    const DanePrzekroju& s = TabelaPP[i];
    const auto nr = static_cast<int32_t>(i);
    Kolumny k;
    auto koniec = [&](const PktPrzekroju& p) {
      // With a single design point both ends would be the same column twice, so two points are
      // required.
      if (s.Proj.Ilosc < 2) return;
      for (int32_t j = 0; j < s.Teren.Ilosc; ++j)
        if (std::fabs(P(s.Teren, j).Odc - p.Odc) < 0.005) return;
      k.Dodaj(p.Odc, RzednaTerenu(nr, p.Odc), p.Rze);
    };
    if (s.Proj.Ilosc >= 1) koniec(P(s.Proj, 0));
    for (int32_t j = 0; j < s.Teren.Ilosc; ++j) {
      const PktPrzekroju& t = P(s.Teren, j);
      WynikRzednej w;
      OblPP.RzednaProjNaOdc(nr, w, t.Odc);
      // Terrain points that the design does not reach have no valid level and get no column. The
      // ends are added before and after this loop, so the columns keep their left to right order.
      if (w.Poprawna) k.Dodaj(t.Odc, t.Rze, w.Rzedna);
    }
    if (s.Proj.Ilosc >= 1) koniec(P(s.Proj, s.Proj.Ilosc - 1));
    k.Zapisz(r, s);
  }
}

void ListaPolowek(UjscieTekstu& r) {
  r.UstawCzcionke("Courier new", -12);
  r.Wyczysc();
  r.Dodaj("");
  auto pisz = [&r](const std::string& nazwa, const WierszeParametrow& w) {
    const int32_t n = WierszeWUzyciu(w);
    r.Dodaj("");
    r.Dodaj("Definicja połówki2");
    r.Dodaj(nazwa);
    // The row count precedes the rows, and each row takes three lines, so a reader knows how many
    // lines belong to the half.
    r.Dodaj(std::to_string(n));
    for (int32_t i = 0; i < n; ++i) {
      r.Dodaj(w[static_cast<size_t>(i)].Dlugosc);
      r.Dodaj(w[static_cast<size_t>(i)].Spadek);
      r.Dodaj(w[static_cast<size_t>(i)].Warstwa);
    }
  };
  // names of the halves of the sections before the one being written
  std::unordered_set<std::string> wczesniej;
  for (const DanePrzekroju& s : TabelaPP) {
    // A half is written once, at the first section using its name, and later sections with that
    // name are not compared row by row. The names are stored only after both sides are written,
    // which is why the right half is also compared with the left one of the same section.
    if (!wczesniej.contains(s.NazwaPolowkiL)) pisz(s.NazwaPolowkiL, s.PolowkaL);
    if (!wczesniej.contains(s.NazwaPolowkiP) && s.NazwaPolowkiP != s.NazwaPolowkiL)
      pisz(s.NazwaPolowkiP, s.PolowkaP);
    wczesniej.insert(s.NazwaPolowkiL);
    wczesniej.insert(s.NazwaPolowkiP);
  }
}

}  // namespace tarvo2::edycjapp
