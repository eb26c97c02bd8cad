/*
 * Carries out three commands on the whole project: correcting the terrain line from the
 * cross-sections, reversing the chainage and shifting it. The correction lists the differences,
 * asks through the hooks of PortyOperacji and then edits terrain points. Reversal and shift
 * rewrite the shared profile lists in place, raise the changed flags and empty the undo journal
 * before they turn to the sections and the route. After a reversal the grade line is computed
 * before the sections, since these are worked out against it.
 */
#include "tarvo2/profile/operacje_n.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_kierunek.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"

namespace tarvo2 {

PortyOperacjiN& PortyOperacji() {
  static PortyOperacjiN p;
  return p;
}
void PrzywrocDomyslnePortyOperacji() { PortyOperacji() = PortyOperacjiN{}; }

std::string FormatRzednychN() {
  // Between 1 and 4 decimals whatever the setting holds: 2 gives "#############0.00", and 0 still
  // gives one decimal.
  const int32_t d = std::clamp(wlNiw.Dokladnosc, 1, 4);
  return "#############0." + std::string(static_cast<size_t>(d), '0');
}

namespace {

// Less than one step of the second decimal, so stations 0.01 apart count as different points.
constexpr double kTolPik = 0.009;

// Inserts `tekst` into `w` so that its last character stands in 1-based column `koniec`.
void DoKolumny(std::string& w, const std::string& tekst, int32_t koniec) {
  const int32_t dl = static_cast<int32_t>(txt::Length(tekst));
  // A 6-character text that should end in column 10 starts in column 5. Inserting pushes the rest
  // of the line to the right, so columns have to be filled from left to right.
  w = txt::Insert(tekst, w, std::max(1, koniec - dl + 1));
}

std::string F2(double v) { return txt::FormatFloat("###########0.00", v); }

// Terrain points within the tolerance of a station.
std::vector<int32_t> PunktyTerenuPrzy(double pik) {
  std::vector<int32_t> r;
  for (size_t k = 0; k < WierszeTerenu.size(); ++k)
    if (std::fabs(TekstNaLiczbeNiw(WierszeTerenu[k].Pik) - pik) < kTolPik)
      r.push_back(static_cast<int32_t>(k));
  return r;
}

template <typename W>
void OdwrocWiersze(std::vector<W>& l, float L, size_t max) {
  // With L = 1000 and two decimals, "125.50" becomes "874.50". Stations that rose along the list
  // now fall, and reversing the rows makes them rise again.
  for (auto& w : l)
    w.Pik = txt::Cut(txt::FormatFloat(FormatRzednychN(), L - TekstNaLiczbeNiw(w.Pik)), max);
  std::reverse(l.begin(), l.end());
}
template <typename W>
void PrzesunWiersze(std::vector<W>& l, float d, size_t max) {
  for (auto& w : l)
    w.Pik = txt::Cut(txt::FormatFloat(FormatRzednychN(), TekstNaLiczbeNiw(w.Pik) + d), max);
}

// A section point list (slots 1..n) reversed with its offsets negated; the surface type of a
// segment stays with the point that now starts it. The last point starts no segment: the type
// the list's last point carried (often the type typed on every point) stays there, so that a
// second reversal gives the list back as it was.
void OdwrocPunkty(ListaPktPrzekroju& l) {
  const int32_t n = std::clamp(l.Ilosc, 0, MaxPktPrzekroju);
  if (n == 0) return;
  // The old points are copied first because the loop writes from one end while it reads from the
  // other.
  std::vector<PktPrzekroju> stare(l.Pkt.begin() + 1, l.Pkt.begin() + 1 + n);
  for (int32_t j = 1; j <= n; ++j) {
    PktPrzekroju& p = l.Pkt[static_cast<size_t>(j)];
    p.Odc = -stare[static_cast<size_t>(n - j)].Odc;
    p.Rze = stare[static_cast<size_t>(n - j)].Rze;
    // Types a, b, c on three points become b, a, c: new point 1 starts the old segment 2-3, new
    // point 2 the old segment 1-2, and point 3 keeps c.
    p.Typ = stare[static_cast<size_t>(j < n ? n - j - 1 : n - 1)].Typ;
  }
  const double maxOdc = l.MaxOdc;
  // The limits change places as well as sign: -5 to 3 becomes -3 to 5.
  l.MaxOdc = -l.MinOdc;
  l.MinOdc = -maxOdc;
}

}  // namespace

std::vector<std::string> LiniePoprawyTerenu(const std::vector<TerenPrzekroju>& pp, double d) {
  const std::string kreski = "-------------------------------------------------------------------";
  std::vector<std::string> l = {
      "Sprawdzenie rzędnych terenu niwelety i przekrojów. Dopuszczalna różnica [m]: " +
          txt::FormatFloat("###########0.00##", d),
      kreski, "   Pik.      Rze. Niw.    Rze. PP   różnica     opis", kreski};
  for (const auto& p : pp) {
    if (!p.Znaleziony) continue;
    WynikRzednej t;
    RzednaTerenuNiwelety(t, p.Pik);
    if (!t.Poprawna) continue;
    const double roznica = t.Rzedna - p.Rzedna;
    // A difference equal to d is still allowed. Terrain at 125.50 against a section at 125.30
    // gives 0.20, which is listed when d is 0.05.
    if (std::fabs(roznica) <= d) continue;
    std::string w(45, ' ');
    DoKolumny(w, F2(p.Pik), 10);
    DoKolumny(w, F2(t.Rzedna), 20);
    DoKolumny(w, F2(p.Rzedna), 32);
    DoKolumny(w, txt::FormatFloat("###########0.0000", roznica), 43);
    // The same lookup decides in PoprawTerenNiwelety between adding and changing, so the text
    // foretells what will be done.
    const std::string opis = PunktyTerenuPrzy(p.Pik).empty()
                                 ? "Dodaję pik. " + F2(p.Pik) + "  rze. " + F2(p.Rzedna)
                                 : "Zmiana " + F2(t.Rzedna) + " na " + F2(p.Rzedna);
    w = txt::Insert(opis, w, 46);
    l.push_back(txt::TrimRight(w));
  }
  return l;
}

void PoprawTerenNiwelety() {
  PortyOperacjiN& p = PortyOperacji();
  if (!p.TerenPrzekrojow) {
    Porty().Komunikat("POPTER - polecenie niedostępne w tej wersji programu.");
    return;
  }
  const double d = p.DopuszczalnaRoznica ? p.DopuszczalnaRoznica() : 0.0;
  const std::vector<TerenPrzekroju> pp = p.TerenPrzekrojow();
  // Differences stored in the sections (0 where a level is missing).
  std::vector<double> roznice(pp.size(), 0.0);
  std::vector<bool> zmien(pp.size(), false);
  for (size_t i = 0; i < pp.size(); ++i) {
    WynikRzednej t;
    RzednaTerenuNiwelety(t, pp[i].Pik);
    if (pp[i].Znaleziony && t.Poprawna) {
      roznice[i] = t.Rzedna - pp[i].Rzedna;
      zmien[i] = std::fabs(roznice[i]) > d;
    }
    // The differences are handed over before the question is asked, so this happens even when the
    // user declines.
    if (p.UstawRozniceTerenu) p.UstawRozniceTerenu(static_cast<int32_t>(i), roznice[i]);
  }
  std::vector<std::string> l = LiniePoprawyTerenu(pp, d);
  l.push_back("");
  l.push_back("Kontynuacja wprowadzi zmiany oraz doda punkty.");
  // Without a notes window there is no consent, and the terrain stays as it is.
  if (!p.Notki || !p.Notki(l)) return;
  for (size_t i = pp.size(); i-- > 0;) {
    if (!zmien[i]) continue;
    // Looked up afresh for each section, because a point added for another one may have moved the
    // row numbers.
    const std::vector<int32_t> punkty = PunktyTerenuPrzy(pp[i].Pik);
    if (punkty.empty()) {
      DodajPunktGTer(pp[i].Pik, pp[i].Rzedna);
    } else {
      for (int32_t k : punkty)
        ZmienPunktGTer(k, static_cast<float>(TekstNaLiczbeNiw(WierszeTerenu[static_cast<size_t>(k)].Pik)),
                       static_cast<float>(pp[i].Rzedna));
    }
  }
  wlTer.Zmieniona = true;
  wlNiw.Zmieniona = true;
  Porty().ProjektZmieniony();
  if (p.Przerysuj) p.Przerysuj();
}

void OdwrocPrzekroje(float L) {
  std::reverse(TabelaPP.begin(), TabelaPP.end());
  for (auto& p : TabelaPP) {
    p.Pikietaz = L - p.Pikietaz;
    std::swap(p.NazwaPolowkiL, p.NazwaPolowkiP);
    std::swap(p.PolowkaL, p.PolowkaP);
    OdwrocPunkty(p.Teren);
    OdwrocPunkty(p.PktPowierzchniowe);
    p.OdcOsi = -p.OdcOsi;
    p.Obliczony = 0;
  }
  // With five sections the current one at index 1 moves to 3; an index outside the table is left
  // alone.
  if (NrBiezacegoPP >= 0 && NrBiezacegoPP < static_cast<int32_t>(TabelaPP.size()))
    NrBiezacegoPP = static_cast<int32_t>(TabelaPP.size()) - 1 - NrBiezacegoPP;
}

namespace {

// Every section computed again, against the grade line and the route as they now run.
void ObliczOdwroconePrzekroje() {
  if (!PortyOperacji().ObliczPrzekroj) return;
  for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i)
    PortyOperacji().ObliczPrzekroj(i);
}

}  // namespace

void OdwrocTrase(float L) {
  // (a project without route vertices has no end to turn about: the start chainage it keeps for
  // the route to come stays)
  if (!ZalomyDane.empty()) DaneUstawieniaTrasy.PikPoczatkowy = L - DaneUstawieniaTrasy.PikKoncowy;
  OdwrocZalomy(ZalomyDane);
  OdwrocTabeleTrasy(L);
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  OblTrasa.ObliczTrase();
}

void PrzesunPrzekroje(float d) {
  for (auto& p : TabelaPP) p.Pikietaz += d;
}

void PrzesunTrase(float d) {
  const auto przesun = [d](float s) { return s + d; };
  DaneUstawieniaTrasy.PikPoczatkowy += d;
  ZmienPikietazeKrawedzi(przesun);
  OblTrasa.ObliczTrase();
  ZmienPikietazeTabel(przesun);
}

void OdwrocPikietaz(float L) {
  OdwrocWiersze(WierszeNiwelety, L, 100);
  OdwrocWiersze(WierszeTerenu, L, 12);
  for (auto& n : NiweletyXYRO) {
    const int32_t k = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
    for (int32_t i = 0; i < k; ++i) {
      auto& w = n.Wierzcholki[static_cast<size_t>(i)];
      w.Pik = L - w.Pik;
    }
    // Only the k used entries are turned round; the unused rest of the array stays behind them.
    std::reverse(n.Wierzcholki.begin(), n.Wierzcholki.begin() + k);
    n.DoPrzeliczenia = true;
  }
  for (auto& n : NiweletyXY) {
    const int32_t k = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
    for (int32_t i = 0; i < k; ++i) {
      auto& w = n.Punkty[static_cast<size_t>(i)];
      w.Pik = L - w.Pik;
    }
    std::reverse(n.Punkty.begin(), n.Punkty.begin() + k);
  }
  for (auto& o : ObiektyN) {
    o.Pik = L - o.Pik;
    o.Pik2 = L - o.Pik2;
    // Seen in the new direction the left side is the right one, and a driveway keeps its side as
    // the sign of sx.
    if (o.Rodzaj == 'Z') o.sx = -o.sx;
  }
  for (auto& l : LinieN) {
    l.Pik1 = L - l.Pik1;
    l.Pik2 = L - l.Pik2;
  }
  for (auto& o : OpisyN) o.Pik = L - o.Pik;
  for (auto& b : BlokiN) {
    b.Pik = L - b.Pik;
    b.sx = -b.sx;
  }
  wlNiw.Zmieniona = true;
  wlTer.Zmieniona = true;
  KasujCofke();
  OdwrocPrzekroje(L);
  OdwrocTrase(L);
  // the sections' areas come from the reversed grade line, not from the one before (its
  // elements now; the whole profile is recomputed as Zmieniona asks)
  ZakresNiweletyGlownej();
  ObliczNiweleteGlowna();
  ObliczOdwroconePrzekroje();
  Porty().ProjektZmieniony();
}

void Repikietaz(float d) {
  // A common shift keeps the order, so nothing is reversed here. The row texts are formatted again
  // even when d is 0, so they take on the current number of decimals.
  PrzesunWiersze(WierszeNiwelety, d, 100);
  PrzesunWiersze(WierszeTerenu, d, 12);
  for (auto& n : NiweletyXYRO) {
    const int32_t k = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
    for (int32_t i = 0; i < k; ++i) n.Wierzcholki[static_cast<size_t>(i)].Pik += d;
    n.DoPrzeliczenia = true;
  }
  for (auto& n : NiweletyXY) {
    const int32_t k = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
    for (int32_t i = 0; i < k; ++i) n.Punkty[static_cast<size_t>(i)].Pik += d;
  }
  for (auto& o : ObiektyN) {
    o.Pik += d;
    o.Pik2 += d;
  }
  for (auto& l : LinieN) {
    l.Pik1 += d;
    l.Pik2 += d;
  }
  for (auto& o : OpisyN) o.Pik += d;
  for (auto& b : BlokiN) b.Pik += d;
  for (auto& w : ListaZmiennyPP) w.Pik += d;
  wlNiw.Zmieniona = true;
  wlTer.Zmieniona = true;
  KasujCofke();
  PrzesunPrzekroje(d);
  PrzesunTrase(d);
  if (d != 0.0f) Porty().ProjektZmieniony();
}

}  // namespace tarvo2
