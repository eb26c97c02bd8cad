/*
 * Converts the text fields and table of a slope into a DefinicjaSkarpy and back, and computes edge
 * lines and hatch strokes from that definition. CzytajSkarpe checks the input for one of three
 * modes before filling the definition, PokazSkarpe goes the other way, and ObliczSkarpe picks the
 * builder from the mode flags. The builders work through shared globals: edge points in
 * PunktySkarpy, edge lines in LiniaGornaSkarpy and LiniaDolnaSkarpy, strokes in KreskiSkarpy. One
 * computation replaces the results of the one before, so strokes must be copied out first, as
 * UstawPodglad and PrzeliczKreskiSkarp do.
 */
#include "tarvo2/route/skarpy_edycja.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/skarpy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/route/plan_ekran.h"

namespace tarvo2::skarpy {

namespace {

// The separators of the text made the system's, written back; true when it is a number that the
// project file holds (beyond the file's limit it is none: the project saved would not open).
bool Liczba(std::string& tekst, double* v = nullptr) {
  tekst = txt::NormalizeSeparators(tekst);
  double x = 0.0;
  // The limit test refuses text that parses well but lies outside the range of the settings file.
  const bool ok = txt::TryStrToFloat(tekst, x) && WZakresieUstawien(x);
  if (ok && v) *v = x;
  return ok;
}

double Wartosc(const std::string& tekst) {
  double v = 0.0;
  // The parse result is ignored, so the checks below compare ranges only after SprawdzLiczby has
  // accepted the fields.
  txt::TryStrToFloat(txt::NormalizeSeparators(tekst), v);
  return v;
}

std::string F(double v) { return txt::FormatFloat("0.00", v); }

// One numeric field and the message it gives when it is not a number.
struct TestPola {
  // A pointer to the caller's text, because Liczba rewrites its separators in place.
  std::string* pole;
  const char* komunikat;
};

// Every field is tested in order; each failing one writes its message (the last one stays).
void SprawdzLiczby(std::initializer_list<TestPola> testy, std::string& blad, bool& liczby) {
  for (const TestPola& t : testy)
    if (!Liczba(*t.pole)) {
      blad = t.komunikat;
      // The flag is only ever cleared here, so the caller starts it at true and can pass it
      // through several lists.
      liczby = false;
    }
}

// The four end-piece and hatch combos.
void SprawdzKonce(TPolaSkarpy& p, std::string& blad, bool& liczby) {
  SprawdzLiczby({{&p.LsPocz, "Wymagana wartość liczbowa dlugość końcówki początek!"},
                 {&p.LsKonc, "Wymagana wartość liczbowa dlugość końcówki koniec!"},
                 {&p.WspKresk, "Wymagana wartość liczbowa współczynnika kreskowania!"},
                 {&p.OdlKresk, "Wymagana wartość liczbowa odleglości kreskowania!"}},
                blad, liczby);
}

// Tests run in order and a later failure overwrites an earlier message, so the last failing field
// is the one reported. The fields must already be known to be numbers.
void ZakresyKoncow(const TPolaSkarpy& p, std::string& blad) {
  if (Wartosc(p.LsPocz) < 0.1) blad = "Wymagana wartość dodatnia dlugość końcówki początek!";
  if (Wartosc(p.LsKonc) < 0.1) blad = "Wymagana wartość dodatnia dlugość końcówki koniec!";
  if (Wartosc(p.WspKresk) < 0.1) blad = "Wymagana wartość dodatnia współczynnik kreskowania!";
  if (Wartosc(p.OdlKresk) < 0.1) blad = "Wymagana wartość dodatnia odległość kresowania!";
}

TWynikWpisu Wynik(const std::string& blad) {
  TWynikWpisu w;
  // An empty message is what marks success, so a check fails simply by writing its text.
  w.Ok = blad.empty() ? 1 : 0;
  w.Komunikat = blad;
  return w;
}

// Unpacks an end option into four flags, at most one of them true; a code outside 1 to 4 clears
// them all, which means a plain end.
void Koniec(int32_t k, bool& wydluzGora, bool& wydluzDol, bool& skrocGora, bool& skrocDol) {
  wydluzGora = k == 1;
  wydluzDol = k == 2;
  skrocGora = k == 3;
  skrocDol = k == 4;
}

// The inverse of the overload above: codes 0 to 4 survive the round trip. If a definition has
// several flags set, the first in this order wins.
int32_t Koniec(bool wydluzGora, bool wydluzDol, bool skrocGora, bool skrocDol) {
  if (wydluzGora) return 1;
  if (wydluzDol) return 2;
  if (skrocGora) return 3;
  if (skrocDol) return 4;
  return 0;
}

TKonceSkarpy Konce(const DefinicjaSkarpy& d) {
  TKonceSkarpy k;
  k.WydluzGoraPocz = d.WydluzGoraPocz;
  k.WydluzGoraKon = d.WydluzGoraKon;
  k.WydluzDolPocz = d.WydluzDolPocz;
  k.WydluzDolKon = d.WydluzDolKon;
  k.SkrocGoraPocz = d.SkrocGoraPocz;
  k.SkrocGoraKon = d.SkrocGoraKon;
  k.SkrocDolPocz = d.SkrocDolPocz;
  k.SkrocDolKon = d.SkrocDolKon;
  return k;
}

// The builders call this first, or the new lines and strokes would be mixed with those of the
// slope computed before.
void WyczyscLinie() {
  LiniaGornaSkarpy.clear();
  LiniaDolnaSkarpy.clear();
  KreskiSkarpy.clear();
}

// The lines closed at their ends, measured and hatched; with edges also as strokes.
void Wykoncz(const DefinicjaSkarpy& d, bool krawedzie) {
  // The ends are closed before the lengths are recomputed, so that the lengths and the hatching
  // belong to the finished lines.
  OblSkarpy.DomknijKonceLinii(Konce(d), d.LskPocz, d.LskKon);
  OblSkarpy.PrzeliczDlugosciLinii();
  OblSkarpy.KreskujSkarpe(d.ZmiennyRozstaw, d.RozstawKresek, d.WspKresek);
  if (krawedzie) {
    OblSkarpy.DodajOdcinkiSkarpy(LiniaGornaSkarpy);
    OblSkarpy.DodajOdcinkiSkarpy(LiniaDolnaSkarpy);
  }
}

}  // namespace

plat::StringTable NowaTabela() {
  // One row more than the data needs, for the headings. Data sit in rows 1 to WierszeTabeliSkarpy
  // and columns 1 to 3, so table row r corresponds to d.Tabela[r - 1].
  plat::StringTable t(4, WierszeTabeliSkarpy + 1, 1, 1);
  t.SetCells(0, 0, "Lp");
  t.SetCells(1, 0, "   PIK.");
  t.SetCells(2, 0, " odl.[m]=");
  t.SetCells(3, 0, " szer.[m]=");
  for (int32_t r = 1; r <= WierszeTabeliSkarpy; ++r) t.SetCells(0, r, std::to_string(r));
  return t;
}

TWynikWpisu SprawdzOdleglosci(TPolaSkarpy& p) {
  std::string blad;
  bool liczby = true;
  SprawdzLiczby({{&p.PikStart, "Wymagana wartość liczbowa pikietaż początkowy skarpy!"},
                 {&p.PikKoniec, "Wymagana wartość liczbowa pikietaż końcowy skarpy!"},
                 {&p.OdlP, "Wymagana wartość liczbowa odleglość poczatkowa!"},
                 {&p.OdlK, "Wymagana wartość liczbowa odleglość końcowa!"},
                 {&p.SzerK, "Wymagana wartość liczbowa szerokość końcowa!"},
                 {&p.SzerP, "Wymagana wartość liczbowa szerokość poczatkowa!"}},
                blad, liczby);
  SprawdzKonce(p, blad, liczby);
  // Ranges are compared only when every field is a number, so a range message never hides the one
  // about an unreadable field.
  if (liczby) {
    // The difference also refuses a reversed range. From 100, an end of 104 is too short and 105
    // is accepted.
    if (Wartosc(p.PikKoniec) - Wartosc(p.PikStart) < 5.0)
      blad = "Wymagana minimalna długość skarpy to 5m!";
    ZakresyKoncow(p, blad);
  }
  return Wynik(blad);
}

TWynikWpisu SprawdzPrzekroje(TPolaSkarpy& p) {
  std::string blad;
  bool liczby = true;
  SprawdzLiczby({{&p.PikStart, "Wymagana wartość liczbowa pikietaż początkowy skarpy!"},
                 {&p.PikKoniec, "Wymagana wartość liczbowa pikietaż końcowy skarpy!"},
                 {&p.MinSpad, "Wymagana wartość liczbowa minimalny spadek skarpy!"},
                 {&p.MinSzer, "Wymagana wartość liczbowa minimalna szerokość skarpy!"},
                 {&p.DopPrzes, "Wymagana wartość liczbowa dopuszczalne przesunięcie skarpy!"},
                 {&p.OdcPocz, "Wymagana wartość liczbowa odcięta początkowa skarpy!"}},
                blad, liczby);
  SprawdzKonce(p, blad, liczby);
  if (liczby) {
    if (Wartosc(p.PikKoniec) - Wartosc(p.PikStart) < 5.0)
      blad = "Wymagana minimalna długość skarpy to 5m!";
    // The field is a percentage, so the limit is 1 %; CzytajSkarpe later stores it as the fraction
    // 0.01.
    if (Wartosc(p.MinSpad) < 1.0) blad = "Wymagana wartość dodatnia minimalny spadek skarpy!";
    // The limit lies just below 5 cm, so that a typed 0.05 passes in spite of rounding.
    if (Wartosc(p.MinSzer) < 0.0499)
      blad = "Wymagana wartość dodatnia minimalna szerokość skarpy (min. 5 cm)!";
    if (Wartosc(p.DopPrzes) < 0.1)
      blad = "Wymagana wartość dodatnia dopuszczalne przesunięcie skarpy!";
    ZakresyKoncow(p, blad);
  }
  return Wynik(blad);
}

TWynikWpisu SprawdzTabele(plat::StringTable& t) {
  std::string blad;
  bool ok = true;
  // Two chainages are the least that can span a slope; the other columns are tested below.
  if (t.Cells(1, 1).empty() || t.Cells(1, 2).empty()) {
    blad = "Wymagane min. 2 punkty skarpy!";
    ok = false;
  }
  // Separators are unified over the whole table even when points are missing, and before the
  // tests, so that the later parsing works on the normalised text.
  for (int32_t r = 1; r <= WierszeTabeliSkarpy; ++r)
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, r, txt::NormalizeSeparators(t.Cells(c, r)));
  if (ok) {
    // The first empty chainage ends the table: with rows 1, 2 and 4 filled, only rows 1 and 2 are
    // tested. CzytajTabele stops at the same place.
    for (int32_t r = 1; r <= WierszeTabeliSkarpy && !t.Cells(1, r).empty(); ++r)
      for (int32_t c = 1; c <= 3; ++c) {
        std::string s = t.Cells(c, r);
        // The test works on a copy, which loses nothing because the cells were normalised above.
        if (!Liczba(s)) {
          blad = "Wymagana wartość liczbowa (wiersz " + std::to_string(r) + "; kolumna " +
                 std::to_string(c) + ") !";
          ok = false;
        }
      }
  }
  if (ok) {
    for (int32_t r = 1; r <= WierszeTabeliSkarpy; ++r)
      for (int32_t c = 1; c <= 3; ++c) {
        double v = 0.0;
        const std::string s = t.Cells(c, r);
        // Accepted cells are rewritten with two decimals, and CzytajTabele reads that text
        // afterwards: a typed 12.346 is stored as 12.35. Empty cells stay empty.
        if (!s.empty() && txt::TryStrToFloat(s, v))
          t.SetCells(c, r, txt::FormatFloat("#############0.00", v));
      }
  }
  TWynikWpisu w = Wynik(blad);
  w.Ok = ok ? 1 : 0;
  return w;
}

// Reads rows up to the first empty chainage. Entries of d.Tabela past the last row read keep their
// old contents, so IloscWierszy decides which ones count.
void CzytajTabele(const plat::StringTable& t, DefinicjaSkarpy& d) {
  int32_t n = 0;
  for (int32_t r = 1; r <= WierszeTabeliSkarpy && r < t.RowCount() && !t.Cells(1, r).empty();
       ++r) {
    auto& w = d.Tabela[static_cast<size_t>(n)];
    w.Pik = static_cast<float>(Wartosc(t.Cells(1, r)));
    w.Odl = static_cast<float>(Wartosc(t.Cells(2, r)));
    w.Szer = static_cast<float>(Wartosc(t.Cells(3, r)));
    ++n;
  }
  d.IloscWierszy = n;
}

// Nothing is written to d until the checks have passed, so a refused input leaves the definition
// as it was. When pokazana is given, it holds the texts as they were displayed and the definition
// behind them, which lets unedited fields keep their full precision.
TWynikWpisu CzytajSkarpe(Tryb tryb, TPolaSkarpy& p, plat::StringTable& t, const TOpcjeSkarpy& o,
                         DefinicjaSkarpy& d, const TPokazanaSkarpa* pokazana) {
  TWynikWpisu w;
  switch (tryb) {
    case Tryb::Odleglosci: w = SprawdzOdleglosci(p); break;
    case Tryb::Tabela: {
      // the end-piece and hatch combos hold numbers here too: a spacing of 0 would never end
      w = SprawdzTabele(t);
      std::string blad;
      bool liczby = true;
      SprawdzKonce(p, blad, liczby);
      if (liczby) ZakresyKoncow(p, blad);
      // A table error takes precedence; trouble with the end pieces or hatching is reported only
      // once the table itself is accepted.
      if (w.Ok && !blad.empty()) w = Wynik(blad);
      break;
    }
    case Tryb::Przekroje: w = SprawdzPrzekroje(p); break;
  }
  if (!w.Ok) return w;
  // Without pokazana these references fall back to p and d merely to have something to bind to; v
  // then ignores them and parses the text.
  const TPolaSkarpy& sp = pokazana ? pokazana->Pola : p;
  const DefinicjaSkarpy& z = pokazana ? pokazana->Skarpa : d;
  // the text's value, or the definition's where the field shows what it was filled with
  auto v = [&](const std::string& s, const std::string& pokazany, float zrodlo) {
    // Displayed texts are rounded, so parsing them again would shift untouched values. A PikOd of
    // 100.126 is shown as 100.13, and while that text is unchanged the stored 100.126 is kept.
    return pokazana && s == pokazany ? zrodlo : static_cast<float>(Wartosc(s));
  };
  d.LskPocz = v(p.LsPocz, sp.LsPocz, z.LskPocz);
  d.LskKon = v(p.LsKonc, sp.LsKonc, z.LskKon);
  d.WspKresek = v(p.WspKresk, sp.WspKresk, z.WspKresek);
  d.RozstawKresek = v(p.OdlKresk, sp.OdlKresk, z.RozstawKresek);
  d.ZmiennyRozstaw = o.ZmiennaOdleglosc;
  Koniec(o.KoniecPocz, d.WydluzGoraPocz, d.WydluzDolPocz, d.SkrocGoraPocz, d.SkrocDolPocz);
  Koniec(o.KoniecKon, d.WydluzGoraKon, d.WydluzDolKon, d.SkrocGoraKon, d.SkrocDolKon);
  // Exactly one of the three flags ends up true, and TrybDefinicji relies on them to find the mode
  // again.
  d.TrybOdleglosci = tryb == Tryb::Odleglosci;
  d.TrybTabeli = tryb == Tryb::Tabela;
  d.TrybPrzekrojow = tryb == Tryb::Przekroje;
  if (tryb == Tryb::Tabela) {
    CzytajTabele(t, d);
    if (pokazana)
      for (int32_t r = 1; r <= d.IloscWierszy && r <= z.IloscWierszy; ++r) {
        // Stored values are taken back a whole row at a time, only if all three cells equal the
        // displayed text; one edited cell makes the row use its parsed values.
        bool jakPokazany = r < pokazana->Tabela.RowCount();
        for (int32_t c = 1; c <= 3 && jakPokazany; ++c)
          jakPokazany = t.Cells(c, r) == pokazana->Tabela.Cells(c, r);
        if (jakPokazany) d.Tabela[static_cast<size_t>(r - 1)] = z.Tabela[static_cast<size_t>(r - 1)];
      }
  } else {
    // Only the fields of the chosen mode are written, so d keeps what it held for the other modes.
    // In table mode PikOd and PikDo are left alone as well.
    d.PikOd = v(p.PikStart, sp.PikStart, z.PikOd);
    d.PikDo = v(p.PikKoniec, sp.PikKoniec, z.PikDo);
    if (tryb == Tryb::Przekroje) {
      // Handled apart from v because the field is in percent and the definition holds a fraction:
      // 10 becomes 0.1.
      d.MinSpadek = pokazana && p.MinSpad == sp.MinSpad
                        ? z.MinSpadek
                        : static_cast<float>(Wartosc(p.MinSpad) * 0.01);
      d.DopPrzesuniecie = v(p.DopPrzes, sp.DopPrzes, z.DopPrzesuniecie);
      d.OdsuniecieStart = v(p.OdcPocz, sp.OdcPocz, z.OdsuniecieStart);
      d.MinSzer = v(p.MinSzer, sp.MinSzer, z.MinSzer);
    } else {
      d.OdlPocz = v(p.OdlP, sp.OdlP, z.OdlPocz);
      d.OdlKon = v(p.OdlK, sp.OdlK, z.OdlKon);
      d.SzerPocz = v(p.SzerP, sp.SzerP, z.SzerPocz);
      d.SzerKon = v(p.SzerK, sp.SzerK, z.SzerKon);
    }
  }
  return w;
}

// The table flag is tested first, and a definition with no flag set counts as Odleglosci.
Tryb TrybDefinicji(const DefinicjaSkarpy& d) {
  if (d.TrybTabeli) return Tryb::Tabela;
  if (d.TrybPrzekrojow) return Tryb::Przekroje;
  return Tryb::Odleglosci;
}

TOpcjeSkarpy OpcjeDefinicji(const DefinicjaSkarpy& d) {
  TOpcjeSkarpy o;
  o.ZmiennaOdleglosc = d.ZmiennyRozstaw;
  o.KoniecPocz = Koniec(d.WydluzGoraPocz, d.WydluzDolPocz, d.SkrocGoraPocz, d.SkrocDolPocz);
  o.KoniecKon = Koniec(d.WydluzGoraKon, d.WydluzDolKon, d.SkrocGoraKon, d.SkrocDolKon);
  return o;
}

void ZakresPrzekrojow(double& od, double& doPik) {
  if (!TabelaPP.empty()) {
    // First and last entries are taken as the limits, which relies on TabelaPP being sorted by
    // chainage.
    od = TabelaPP.front().Pikietaz;
    doPik = TabelaPP.back().Pikietaz;
  } else {
    od = DaneUstawieniaTrasy.PikPoczatkowy;
    doPik = DaneUstawieniaTrasy.PikKoncowy;
  }
}

void NowaSkarpa(DefinicjaSkarpy& d) {
  // Saved before the reset below replaces the whole structure; the starting offset is the one
  // value that carries over to the new slope.
  const float odcieta = d.OdsuniecieStart;
  d = DefinicjaSkarpy{};
  double od = 0.0, doPik = 0.0;
  ZakresPrzekrojow(od, doPik);
  d.PikOd = static_cast<float>(od);
  d.PikDo = static_cast<float>(doPik);
  d.TrybOdleglosci = true;
  d.OdlPocz = d.OdlKon = 5.0f;
  d.SzerPocz = d.SzerKon = 2.0f;
  d.MinSzer = 0.05f;
  // A fraction, which PokazSkarpe displays as 10 %.
  d.MinSpadek = 0.1f;
  d.DopPrzesuniecie = 2.0f;
  d.RozstawKresek = 2.0f;
  d.WspKresek = 0.8f;
  d.LskPocz = d.LskKon = 3.0f;
  d.WydluzGoraPocz = d.WydluzGoraKon = true;
  d.OdsuniecieStart = odcieta;
}

void PokazSkarpe(const DefinicjaSkarpy& d, TPolaSkarpy& p, plat::StringTable& t) {
  const auto f = [](const char* maska, double v) { return txt::FormatFloat(maska, v); };
  p.LsPocz = f("######0.0#", d.LskPocz);
  p.LsKonc = f("######0.0#", d.LskKon);
  // The inverse of the percentage conversion in CzytajSkarpe; multiplying as a double avoids a
  // further float rounding.
  p.MinSpad = f("######0.0#", static_cast<double>(d.MinSpadek) * 100.0);
  p.PikStart = f("######0.00", d.PikOd);
  p.PikKoniec = f("######0.00", d.PikDo);
  p.OdcPocz = f("######0.##", d.OdsuniecieStart);
  p.WspKresk = f("######0.0#", d.WspKresek);
  p.OdlKresk = f("######0.0#", d.RozstawKresek);
  p.DopPrzes = f("######0.0#", d.DopPrzesuniecie);
  p.MinSzer = f("######0.0#", d.MinSzer);
  p.OdlP = f("######0.0#", d.OdlPocz);
  p.OdlK = f("######0.0#", d.OdlKon);
  p.SzerP = f("######0.0#", d.SzerPocz);
  p.SzerK = f("######0.0#", d.SzerKon);
  // Every data row is blanked first, since the previous slope may have had more rows than this
  // one.
  for (int32_t r = 1; r <= WierszeTabeliSkarpy; ++r)
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, r, "");
  // The count is limited to the table, so a bad IloscWierszy cannot lead to reading or writing
  // beyond its rows.
  const int32_t n = std::clamp(d.IloscWierszy, 0, WierszeTabeliSkarpy);
  for (int32_t i = 0; i < n; ++i) {
    const auto& w = d.Tabela[static_cast<size_t>(i)];
    t.SetCells(1, i + 1, f("######0.##", w.Pik));
    t.SetCells(2, i + 1, f("######0.##", w.Odl));
    t.SetCells(3, i + 1, f("######0.##", w.Szer));
  }
}

std::string OpisNazwy(Tryb tryb, const TPolaSkarpy& p, const plat::StringTable& t) {
  switch (tryb) {
    case Tryb::Odleglosci:
      return "Odleg.  " + p.PikStart + " - " + p.PikKoniec + ";   odl. (" + p.OdlP + ";" + p.OdlK +
             ") szer. (" + p.SzerP + ";" + p.SzerK + ")";
    case Tryb::Przekroje:
      return "Przek.  " + p.PikStart + " - " + p.PikKoniec + ";  odcięta pocz. = " + p.OdcPocz;
    case Tryb::Tabela: {
      // Starting at 1 means that a table with no chainages still reads valid cells, both empty.
      int32_t ostatni = 1;
      for (int32_t r = 1; r <= WierszeTabeliSkarpy; ++r)
        if (!t.Cells(1, r).empty()) ostatni = r;
      return "Tabel.  " + t.Cells(1, 1) + " - " + t.Cells(1, ostatni);
    }
  }
  return {};
}

void WstawWiersz(plat::StringTable& t, int32_t r) {
  if (r < 1 || r > WierszeTabeliSkarpy) return;
  // Rows are shifted from the bottom up, so each is copied before it is overwritten. The contents
  // of the last row drop out: inserting at 2 moves row 2 to 3, row 3 to 4 and so on.
  for (int32_t i = WierszeTabeliSkarpy; i > r; --i)
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, i, t.Cells(c, i - 1));
  for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, r, "");
}

void UsunWiersz(plat::StringTable& t, int32_t r) {
  if (r < 1 || r > WierszeTabeliSkarpy) return;
  // Here the order is top down, for the same reason; the last row has no successor and is emptied
  // separately.
  for (int32_t i = r; i < WierszeTabeliSkarpy; ++i)
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, i, t.Cells(c, i + 1));
  for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, WierszeTabeliSkarpy, "");
}

// Fills the table from PunktySkarpy, so it shows the points of whichever search or table build ran
// last. Points beyond the last table row are left out.
void WpiszOstatniOpis(plat::StringTable& t) {
  for (int32_t r = 1; r <= WierszeTabeliSkarpy; ++r)
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, r, "");
  const int32_t n =
      std::min<int32_t>(static_cast<int32_t>(PunktySkarpy.size()), WierszeTabeliSkarpy);
  for (int32_t i = 0; i < n; ++i) {
    const PunktSkarpy& w = PunktySkarpy[static_cast<size_t>(i)];
    t.SetCells(1, i + 1, txt::FormatFloat("######0.0#", w.Pik));
    t.SetCells(2, i + 1, txt::FormatFloat("######0.0#", w.Odsuniecie));
    t.SetCells(3, i + 1, txt::FormatFloat("######0.0#", w.Strona));
  }
}

void SkarpaZOdleglosci(const DefinicjaSkarpy& d) {
  WyczyscLinie();
  const double p0 = DaneUstawieniaTrasy.PikPoczatkowy;
  const double p1 = DaneUstawieniaTrasy.PikKoncowy;
  // The chainages are held within the route: on a route from 0 to 1000, a PikOd of 1200 becomes
  // 1000. The std::max keeps the upper bound from falling below the lower one, for which
  // std::clamp is undefined.
  const double s = std::clamp<double>(d.PikOd, p0, std::max(p0, p1));
  const double e = std::clamp<double>(d.PikDo, p0, std::max(p0, p1));
  // The starting point is added on its own before the run from s to e in steps of 10.
  OblSkarpy.LiniaKrawedzi(s, d.OdlPocz, d.SzerPocz);
  OblSkarpy.LiniaKrawedziKrok(s, e, 10.0, d.OdlPocz, d.OdlKon, d.SzerPocz, d.SzerKon);
  Wykoncz(d, true);
}

void SkarpaZTabeli(const DefinicjaSkarpy& d) {
  WyczyscLinie();
  PunktySkarpy.clear();
  const int32_t n = std::clamp(d.IloscWierszy, 0, static_cast<int32_t>(d.Tabela.size()));
  for (int32_t i = 0; i < n; ++i) {
    const auto& w = d.Tabela[static_cast<size_t>(i)];
    // The members follow the order chainage, offset, width, the same order in which
    // SzukajKrawedziSkarpy fills its points.
    PunktySkarpy.push_back({w.Pik, w.Odl, w.Szer});
  }
  OblSkarpy.BudujLinieKrawedzi();
  // Unlike the other two modes, the table mode does not add its edge lines to the strokes.
  Wykoncz(d, false);
}

void SkarpaZPrzekrojow(const DefinicjaSkarpy& d) {
  WyczyscLinie();
  // The returned log is dropped; what matters here is that the search leaves its points in
  // PunktySkarpy.
  SzukajKrawedziSkarpy(d.PikOd, d.PikDo, d.MinSzer, d.MinSpadek, d.OdsuniecieStart,
                       d.DopPrzesuniecie, F(d.DopPrzesuniecie));
  // One point cannot make an edge. As WyczyscLinie has already run, the slope then has no lines
  // and no strokes.
  if (PunktySkarpy.size() < 2) return;
  OblSkarpy.BudujLinieKrawedzi();
  Wykoncz(d, true);
}

void ObliczSkarpe(const DefinicjaSkarpy& d) {
  switch (TrybDefinicji(d)) {
    case Tryb::Tabela: SkarpaZTabeli(d); break;
    case Tryb::Przekroje: SkarpaZPrzekrojow(d); break;
    case Tryb::Odleglosci: SkarpaZOdleglosci(d); break;
  }
}

// Follows one slope from section to section. Within each section it takes the segment wider than w
// and steeper than g whose middle lies nearest the middle chosen in the section before, beginning
// from c0. The edge points go to PunktySkarpy and the returned lines are a log of the search. g is
// a fraction, and dTekst is only the text of d for the log.
std::vector<std::string> SzukajKrawedziSkarpy(double start, double koniec, double w, double g,
                                              double c0, double d, const std::string& dTekst,
                                              double* startowy, bool pikTekst) {
  std::vector<std::string> l;
  PunktySkarpy.clear();
  if (wlPP.PrzekrojeObliczone == 0) return l;
  double srodek = c0;
  double poprzedni = 0.0;
  bool pierwszy = true;
  bool zatrzymany = false;
  for (const DanePrzekroju& s : TabelaPP) {
    const double ch = s.Pikietaz;
    // The half-centimetre tolerance keeps sections lying exactly on the limits, which float
    // rounding could otherwise push outside.
    if (!(ch > start - 0.005 && ch < koniec + 0.005)) continue;
    l.push_back(" Pik. " + (pikTekst ? Funkcje.PikietazNaTekst(ch) : F(ch)));
    double najblizej = 1000000.0;
    // These values stay when no segment qualifies. After a section with a real segment, the
    // resulting middle of -10000 is further away than any ordinary d, so tracking ends there.
    double bx1 = -10000.0, bx2 = -10000.0, bq = 0.0;
    const ListaPktPrzekroju& p = s.Proj;
    // Points are numbered from 1, so the last segment joins Ilosc - 1 and Ilosc.
    for (int32_t i = 1; i < p.Ilosc; ++i) {
      const double x1 = p.Pkt[static_cast<size_t>(i)].Odc, y1 = p.Pkt[static_cast<size_t>(i)].Rze;
      const double x2 = p.Pkt[static_cast<size_t>(i) + 1].Odc;
      const double y2 = p.Pkt[static_cast<size_t>(i) + 1].Rze;
      // With w of zero or more this also drops vertical segments, which would otherwise divide by
      // zero in the next step.
      if (!(x2 - x1 > w)) continue;
      const double q = (y2 - y1) / (x2 - x1);
      if (!(std::fabs(q) > g)) continue;
      l.push_back(" odc(" + F(x1) + "," + F(x2) + ")  " + F(q * 100.0) + "%");
      // In the first section either direction will do; afterwards the segment must rise or fall
      // like the previous one, so an embankment side does not jump to the opposite one. Segments
      // of the wrong direction are still logged above.
      const bool kandydat = poprzedni == 0.0 || (poprzedni > 0.0) == (q > 0.0);
      const double sr = (x1 + x2) / 2.0;
      // The strict comparison keeps the first of two equally near segments.
      if (kandydat && std::fabs(sr - srodek) < najblizej) {
        najblizej = std::fabs(sr - srodek);
        bx1 = x1;
        bx2 = x2;
        bq = q;
      }
    }
    l.emplace_back();
    const double sr = (bx1 + bx2) / 2.0;
    // The first section is never tested against d; its middle just becomes the reference, however
    // far from c0 it lies.
    if (pierwszy) {
      l.push_back("Start odc. pocz.=" + F(sr));
      if (startowy) *startowy = sr;
      pierwszy = false;
    } else if (!zatrzymany) {
      const double przes = std::fabs(srodek - sr);
      // The shift is measured from the previous section, not from the start, so a slope may drift
      // gradually. With d = 2, middles of 6 and 7.5 pass, while a following 9.6 is 2.1 away and
      // stops the search. A shift of exactly d stops it too.
      if (przes >= d) {
        l.push_back("POZA KONIEC                     dop. ods. = " + dTekst + " < " + F(przes) +
                    "  odl");
        zatrzymany = true;
      } else {
        l.emplace_back("ok");
      }
    }
    if (zatrzymany) {
      l.emplace_back("Zakończono wyszukiwanie skarpy");
      // Later sections are still listed in the log but add no more points.
      continue;
    }
    srodek = sr;
    poprzedni = bq;
    // lg is the offset of the higher edge and z the signed distance from it to the lower one. A
    // segment from (4, 100) to (7, 102) rises, so lg = 7 and z = -3; with the heights swapped, lg
    // = 4 and z = 3.
    const double lg = bq > 0.0 ? bx2 : bx1;
    const double z = (bq > 0.0 ? bx1 : bx2) - lg;
    PunktySkarpy.push_back(
        {static_cast<float>(ch), static_cast<float>(lg), static_cast<float>(z)});
    l.push_back("Pik. " + F(ch) + "  l=" + F(lg) + "  szer=" + F(z) + "    Najbliższa odc.(" +
                F(bx1) + "," + F(bx2) + ")  " + F(bq * 100.0) + "%");
    l.emplace_back();
  }
  return l;
}

// Runs the search for the report and leaves its points in PunktySkarpy, where WpiszOstatniOpis can
// pick them up. The fields are parsed without checking, so SprawdzPrzekroje belongs before it.
std::vector<std::string> OpisSkarpy(const TPolaSkarpy& p, double* startowy) {
  const double start = Wartosc(p.PikStart), koniec = Wartosc(p.PikKoniec);
  std::vector<std::string> l;
  const std::string kreski(75, '-');
  l.push_back(kreski);
  l.push_back("   Skarpa od " + Funkcje.PikietazNaTekst(start) + ";  do " +
              Funkcje.PikietazNaTekst(koniec));
  l.push_back(kreski);
  l.emplace_back();
  if (wlPP.PrzekrojeObliczone == 0) {
    // Emptied so that points of an earlier search are not taken for the result of this one.
    PunktySkarpy.clear();
    l.emplace_back("Do obliczenia skarpy potrzebne są prawidłowo definiowane przekroje!");
    return l;
  }
  l.push_back("Odcięta początkowa               -  " + p.OdcPocz + "[m]");
  l.push_back("Minimalny spadek                 -  " + p.MinSpad + "[%]");
  l.push_back("Dop. odl. między przekrojami     -  " + p.DopPrzes + "[m]");
  l.emplace_back();
  const auto s = SzukajKrawedziSkarpy(start, koniec, Wartosc(p.MinSzer),
                                      Wartosc(p.MinSpad) * 0.01, Wartosc(p.OdcPocz),
                                      Wartosc(p.DopPrzes), p.DopPrzes, startowy, true);
  l.insert(l.end(), s.begin(), s.end());
  if (PunktySkarpy.size() < 2) {
    l.emplace_back("Nie można stworzyć skarpy, zmień warunki początkowe!");
  } else {
    l.emplace_back();
    l.push_back("Opis skarpy( " + std::to_string(PunktySkarpy.size()) +
                " - punktów węzłowych):");
    for (const PunktSkarpy& w : PunktySkarpy)
      l.push_back("Pik. " + F(w.Pik) + "  l=" + F(w.Odsuniecie) + "  szer=" + F(w.Strona));
  }
  return l;
}

int32_t PrzeliczKreskiSkarp() {
  KreskiSkarp.clear();
  for (const DefinicjaSkarpy& d : SkarpyT) {
    try {
      ObliczSkarpe(d);
    } catch (const std::exception&) {
      // Skipping the insert also discards strokes that were already made before the exception.
      continue;  // a definition that cannot be computed gives no strokes
    }
    // Copied at once, because the next ObliczSkarpe clears KreskiSkarpy.
    KreskiSkarp.insert(KreskiSkarp.end(), KreskiSkarpy.begin(), KreskiSkarpy.end());
  }
  // The working buffer ends up empty, so a preview needs a fresh ObliczSkarpe before UstawPodglad.
  KreskiSkarpy.clear();
  return static_cast<int32_t>(KreskiSkarp.size());
}

bool UstawPodglad(bool zoom, int32_t w, int32_t h) {
  // The preview is replaced even when the function then returns false for having fewer than three
  // strokes.
  KreskiPodgladu = KreskiSkarpy;
  if (KreskiPodgladu.size() < 3) return false;
  kTrasa.PodgladSkarp = true;
  if (zoom) {
    const auto& u = DaneUstawieniaTrasy;
    // The limits start crossed over, minimum at the route's maximum and the reverse, so strokes
    // inside the route's extent yield their own box. Strokes lying wholly beyond it stretch the
    // view back to the route's edge.
    double minX = u.MaxX, minY = u.MaxY, maxX = u.MinX, maxY = u.MinY;
    for (const KreskaSkarpy& k : KreskiPodgladu) {
      minX = std::min({minX, k.x1, k.x2});
      minY = std::min({minY, k.y1, k.y2});
      maxX = std::max({maxX, k.x1, k.x2});
      maxY = std::max({maxY, k.y1, k.y2});
    }
    SrodekEkranuXT = (minX + maxX) / 2.0;
    SrodekEkranuYT = (minY + maxY) / 2.0;
    // Ten pixels are left as a margin, and std::max prevents a zero or negative divisor in a tiny
    // window. A box 200 wide in a window of 810 pixels gives 200 * 1000 / 800 = 250.
    const double sx = (maxX - minX) * 1000.0 / std::max(1, w - 10);
    const double sy = (maxY - minY) * 1000.0 / std::max(1, h - 10);
    // The larger scale makes both directions fit, and the factor 1.5 leaves space around the
    // slope: 250 becomes 375.
    SkalaEkranuT = 1.5 * std::max(sx, sy);
  }
  return true;
}

}  // namespace tarvo2::skarpy
