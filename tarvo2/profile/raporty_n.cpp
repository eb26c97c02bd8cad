/*
 * Builds the text reports of the main grade line row by row in the shared report window. Each
 * report first calls Naglowek, which refuses an invalid grade line and otherwise clears the window
 * and writes the headings. The report then walks the vertices from index 1, because a row joins a
 * vertex with the one before it, and composes the row by column in a Linia. The window is shown
 * only after the last row has been added.
 */
#include "tarvo2/profile/raporty_n.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_obl.h"

namespace tarvo2 {

namespace {

// Rulers of 63 and 83 characters; a report picks the one matching the width of its title block or
// column headings.
const char* const kKreski63 = "---------------------------------------------------------------";
const char* const kKreski83 =
    "-----------------------------------------------------------------------------------";

// A report line: a line of blanks into which texts are inserted (the text after them moving
// right), a value so that its last character stands in column `koniec`.
class Linia {
 public:
  // Texts have to be put in from left to right: an insertion moves everything to its right, so a
  // later text placed further left would push finished columns out of line. The line also grows by
  // the length of each insertion, so `n` is only the starting width.
  explicit Linia(size_t n) : t_(n, ' ') {}
  Linia& Od(const std::string& s, int32_t kol) {
    t_ = txt::Insert(s, t_, kol);
    return *this;
  }
  Linia& Do(const std::string& s, int32_t koniec) {
    const int32_t dl = static_cast<int32_t>(txt::Length(s));
    // A text longer than `koniec` starts in column 1 and so ends past its column: 13 characters
    // with `koniec` 11 end in column 13. A 6-character one with `koniec` 24 starts in column 19.
    return Od(s, std::max(1, koniec - dl + 1));
  }
  const std::string& Tekst() const { return t_; }
  std::string BezSpacji() const { return txt::TrimRight(t_); }

 private:
  std::string t_;
};

std::string Pik(double v) { return Funkcje.PikietazNaTekst(v); }
std::string F2(double v) { return txt::FormatFloat("######0.00", v); }
std::string F3(double v) { return txt::FormatFloat("######0.000", v); }

// The common header; false (and the error text shown) for an invalid grade line.
bool Naglowek(txt::TOknoRaportu& o, std::initializer_list<const char*> tytul,
              std::initializer_list<const char*> kolumny) {
  // The check comes before Wyczysc, so a refused report leaves the window's previous contents
  // untouched.
  if (!wlNiw.Poprawna) {
    PokazWiadomosc(wlNiw.OpisBledu);
    return false;
  }
  // The clock is read once, so the date and the time printed below belong to the same moment; a
  // set Czas hook replaces the system clock.
  const txt::TDateTime teraz = NaglowekRaportu.Czas ? NaglowekRaportu.Czas() : txt::Now();
  o.Wyczysc();
  for (const char* l : tytul) o.Dodaj(l);
  o.Dodaj("");
  o.Dodaj("Projekt   :" + NazwaProjektu);
  o.Dodaj("Plik      :" + (NaglowekRaportu.TytulOkna ? NaglowekRaportu.TytulOkna() : std::string()));
  o.Dodaj("Utworzony : data: " + txt::DateToStr(teraz) + " godz. " + txt::TimeToStr(teraz));
  o.Dodaj("");
  for (const char* l : kolumny) o.Dodaj(l);
  return true;
}

const std::vector<ElementNiwelety>& E() { return ElementyNiwelety; }
// Number of vertices usable by the loops: the smaller of the list size and Liczba, with a negative
// Liczba taken as 0. With 0 or 1 no row is written and the report holds just its headings.
size_t Ile() {
  return std::min(ElementyNiwelety.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
}

// Straight part before vertex `d`: from the end of the previous vertex's curve to the start of
// this one's. It needs d >= 1, since d - 1 is unsigned and would wrap at 0.
Linia Prosta(size_t d) {
  Linia l(106);
  l.Od("prosta", 2).Do(Pik(E()[d - 1].PikKLK), 24).Do(Pik(E()[d].PikPLK), 36);
  return l;
}
// Meant for vertices with JestLuk set, which both callers test first.
Linia Luk(size_t d) {
  Linia l(113);
  l.Od(E()[d].Wypukly ? "łuk wypukły" : "łuk wklęsły", 2)
      .Do(Pik(E()[d].PikPLK), 24)
      .Do(Pik(E()[d].PikKLK), 36);
  return l;
}

// The distance reports: L of every tangent and curve, with the tangent's grade when `spadki`.
void Odleglosci(bool spadki) {
  txt::TOknoRaportu& o = OknoRaportu();
  const bool ok =
      spadki ? Naglowek(o, {kKreski63, "       ODLEGŁOŚCI, SPADKI NIWELETY", kKreski63},
                        {kKreski63, " ELEMENT          OD           DO             L         Spadek",
                         "                                             [m]          [%] ", kKreski63})
             : Naglowek(o, {kKreski83, "       ODLEGŁOŚCI NIWELETY", kKreski83},
                        {kKreski63, " ELEMENT          OD           DO             L ",
                         "                                             [m]", kKreski63});
  if (!ok) return;
  for (size_t d = 1; d < Ile(); ++d) {
    Linia p = Prosta(d);
    // Column 49 is free because Prosta filled the line only up to 36. A previous curve ending at
    // 120 and the next starting at 200 give 80.00.
    p.Do(F2(E()[d].PikPLK - E()[d - 1].PikKLK), 49);
    if (spadki) p.Do(F3(E()[d].Spadek), 61);
    // Trailing blanks stay in the plain distance report and are cut in the one with grades.
    o.Dodaj(spadki ? p.BezSpacji() : p.Tekst());
    if (!E()[d].JestLuk) continue;
    Linia l = Luk(d);
    l.Do(F2(E()[d].PikKLK - E()[d].PikPLK), 49);
    o.Dodaj(spadki ? l.BezSpacji() : l.Tekst());
  }
  o.Pokaz();
}

}  // namespace

void RaportOdleglosciNiwelety() { Odleglosci(false); }
void RaportOdleglosciSpadkiNiwelety() { Odleglosci(true); }

// Works on the vertices themselves and ignores the curves, so the lengths run from break to break
// and add up to the whole chainage between the first and last vertex.
void RaportZalomyNiwelety() {
  const char* const k73 =
      "-------------------------------------------------------------------------";
  txt::TOknoRaportu& o = OknoRaportu();
  if (!Naglowek(o, {kKreski63, "       ODLEGŁOŚCI, SPADKI NIWELETY  (ZAŁOMY)", kKreski63},
                {k73, " ELEMENT          OD           DO             L         Spadek     Spadki",
                 "                                             [m]          [%]     różnica", k73}))
    return;
  for (size_t d = 1; d < Ile(); ++d) {
    Linia l(106);
    l.Od("prosta", 2).Do(Pik(E()[d - 1].Pik), 24).Do(Pik(E()[d].Pik), 36);
    l.Do(F2(E()[d].Pik - E()[d - 1].Pik), 49).Do(F3(E()[d].Spadek), 61);
    // A grade belongs to the tangent ending at its vertex, so a difference needs two tangents and
    // starts at d = 2. Grades 2.000 and -1.500 give 3.500; the sign is dropped.
    if (d >= 2) l.Do(F3(std::fabs(E()[d - 1].Spadek - E()[d].Spadek)), 73);
    o.Dodaj(l.BezSpacji());
  }
  o.Pokaz();
}

void RaportElementyNiwelety() {
  const char* const k84 =
      "------------------------------------------------------------------------------------";
  txt::TOknoRaportu& o = OknoRaportu();
  if (!Naglowek(o, {kKreski83, "       ELEMENTY NIWELETY", kKreski83},
                {k84,
                 " ELEMENT          OD           DO           SPADEK         L/T        R       B    ",
                 "                                             [%]           [m]       [m]     [m]   ",
                 k84}))
    return;
  for (size_t d = 1; d < Ile(); ++d) {
    const ElementNiwelety& e = E()[d];
    Linia p = Prosta(d);
    p.Do(F3(e.Spadek), 49).Do(F2(e.PikPLK - E()[d - 1].PikKLK), 63);
    o.Dodaj(p.Tekst());
    if (!e.JestLuk) continue;
    Linia l = Luk(d);
    l.Do(F2(e.T), 63).Do(F2(e.R), 72).Do(F2(e.B), 80);
    if (e.Ekstremum) {
      // Highest point of a convex curve lies R above its centre, the lowest of a concave one R
      // below: centre level -900 with R 1000 gives 100.
      const double rz = e.Wypukly ? e.RzednaSrodka + e.R : e.RzednaSrodka - e.R;
      Linia b(38);
      b.Od(e.Wypukly ? "max." : "min.", 2).Do("pik. " + F3(e.PikSrodka), 20).Do("rzęd. " + F3(rz), 34);
      // Inserted last and beyond the B column, so the columns already set do not move.
      l.Od(b.Tekst(), 85);
    }
    o.Dodaj(l.BezSpacji());
  }
  o.Pokaz();
}

void RaportRzedneNiwelety(bool wielobok, float od, float doPik, float krok) {
  // A zero or negative step would never bring x past `doPik` and the loop below would not end.
  if (krok < 0.001f) krok = 1.0f;
  txt::TOknoRaportu& o = OknoRaportu();
  const bool ok =
      wielobok ? Naglowek(o, {kKreski63, "       RZEDNE NIWELETY", kKreski63},
                          {kKreski63, "     Pik.        Rze.       Rze.s.     dh",
                           "                 [m]        [m]        [m]", kKreski63})
               : Naglowek(o, {kKreski63, "       RZEDNE NIWELETY", kKreski63},
                          {kKreski63, "     Pik.        Rze. ", "                 [m]", kKreski63});
  if (!ok) return;
  // x = od + k * krok (no running sum, so that the end station is not lost to rounding)
  for (int64_t k = 0;; ++k) {
    const double x = static_cast<double>(od) + static_cast<double>(k) * krok;
    // From 0 to 10 by 2.5 gives five rows, by 3 it stops at 9. With `doPik` below `od` no row is
    // written.
    if (x > static_cast<double>(doPik) + 1e-9) break;
    Linia l(44);
    l.Do(Pik(x), 11);
    WynikRzednej w;
    RzednaNiweletyGlownej(w, x);
    if (w.Poprawna) {
      l.Do(txt::FormatFloat(FormatRzednych, w.Rzedna), 21);
      if (wielobok) {
        WynikRzednej s;
        RzednaWielobokuNiwelety(s, x);
        const float dh = static_cast<float>(w.Rzedna - s.Rzedna);
        // Polygon level and difference appear only where the curve departs from the tangents; on a
        // straight both columns stay blank. The difference is positive on a concave curve, which
        // runs above its tangents.
        if (std::fabs(dh) > 9e-8f)
          l.Do(txt::FormatFloat(FormatRzednych, s.Rzedna), 31)
              .Do(txt::FormatFloat(FormatRzednych, dh), 41);
      }
    } else {
      // A station without a valid level keeps its row, with a dash in place of the level.
      l.Od("-", 19);
    }
    o.Dodaj(l.BezSpacji());
  }
  o.Pokaz();
}

}  // namespace tarvo2
