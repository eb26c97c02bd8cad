/*
 * Carries a half-section definition between its editing grid, its stored form, a text report and a
 * drawing. SprawdzTabele normalises the grid in place and checks it, and has to run before
 * TabelaNaPolowke, which converts cells without reporting errors; PokazPolowke goes the other way.
 * Renaming and deleting work directly on the shared list Polowki, locating entries through
 * IndeksPolowki. RysujSchemat draws the start and end versions of a definition from its stored
 * cells, without reading the route or the ground.
 */
#include "pelago/road/polowki_edytor.h"

#include <cmath>
#include <stdexcept>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/surfaces/nawierzchnie.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// A number as a cell stores it: within a Single's range.
bool Liczba(const std::string& t, double& v) {
  return !t.empty() && LiczbaKomorki(Funkcje.PoprawSeparator(t), v);
}
bool Zawiera(const std::string& t, char c) { return t.find(c) != std::string::npos; }
// Just one letter is removed, so "K0.5" and "0.5K" both read as 0.5, while a second K stays in the
// text and fails the number check.
std::string BezPierwszego(std::string t, char c) {
  const size_t p = t.find(c);
  if (p != std::string::npos) t.erase(p, 1);
  return t;
}

// Differences within 0.009 in distance and 0.00009 in slope count as equal. PokazPolowke then
// leaves the end rows empty, and copying the grid back makes the end cells exact copies of the
// start cells: 3.000 and 3.005 become one distance.
bool KomorkiRowne(const SegmentPolowki& s) {
  return s.OdlKon.Rodzaj == s.OdlPocz.Rodzaj && s.SpadKon.Rodzaj == s.SpadPocz.Rodzaj &&
         std::fabs(s.OdlKon.Wartosc - s.OdlPocz.Wartosc) <= 0.009 &&
         std::fabs(s.SpadKon.Wartosc - s.SpadPocz.Wartosc) <= 0.00009;
}

}  // namespace

void UstawSiatkePolowki(plat::StringTable& sg) {
  sg.SetFixedCols(0);
  sg.SetFixedRows(0);
  sg.SetColCount(KolumnySiatkiPolowki);
  sg.SetRowCount(WierszeSiatkiPolowki);
  sg.Clear();
}

std::string SprawdzOdl(const std::string& k) {
  if (k.empty()) return "Brak wpisu odległości.";
  // Text with a capital R or T passes without a number check; the normalised "odlTG" gets through
  // by its T.
  if (k == "ODLTG" || Zawiera(k, 'R') || Zawiera(k, 'T')) return {};
  double v = 0;
  if (!Liczba(k, v)) return "Nieprawidłowa odleglość.";
  if (v < 0) return "Odległość nie może być mniejsza od zera.";
  return {};
}

std::string SprawdzSpadek(const std::string& k) {
  double v = 0;
  if (k.empty()) return "Brak wpisu spadku.";
  // The letter forms are tested before the plain number, which would refuse them.
  if (k == "spTG" || Zawiera(k, 'R')) return {};
  if (Zawiera(k, 'K'))
    return Liczba(BezPierwszego(k, 'K'), v) ? "" : "Nieprawidłowy spadek (skok) wysokości.";
  for (char c : {'N', 'D'}) {
    if (!Zawiera(k, c)) continue;
    int32_t n = 0;
    // The number is read from the second character on, so the letter must come first: "N12" gives
    // 12, "12N" is refused. The limit holds for negative numbers too.
    if (!txt::TryStrToInt(k.substr(1), n) || n > MaksNumeruNiwelety || n < -MaksNumeruNiwelety)
      return std::string("Błędny opis numeru niwelety dodatkowej ") + c + ".";
    return {};
  }
  if (Zawiera(k, '%'))
    return Liczba(k.substr(0, k.find('%')), v) ? "" : "Nieprawidłowy spadek [%].";
  // Only the text before the first percent sign is checked, so "2%" is tested as 2.
  if (Zawiera(k, ':')) {
    // The check of the readers: "a:0" and "0:b" have no ratio.
    float r = 0.0f;
    return StosunekSpadku(Funkcje.PoprawSeparator(k), r) ? "" : "Nieprawidłowy spadek [:].";
  }
  return Liczba(k, v) ? "" : "Nieprawidłowy spadek.";
}

bool SprawdzTabele(plat::StringTable& sg, const std::string& nazwa,
                   std::vector<std::string>& raport) {
  raport.clear();
  if (txt::Length(nazwa) < 2) raport.emplace_back("BRAK NAZWY połówki (min. 2 znaki).");
  for (int32_t c = 0; c < sg.ColCount(); ++c)
    for (int32_t r = 0; r < sg.RowCount(); ++r) {
      // Every cell is rewritten, also when the check later fails, so the grid keeps the normalised
      // text.
      std::string t = Funkcje.PoprawSeparator(Funkcje.UsunSpacje(txt::UpperCase(sg.Cells(c, r))));
      if ((r == 0 || r == 3) && t == "ODLTG") t = "odlTG";
      // Upper-casing has to be undone here because SprawdzSpadek compares with "spTG" exactly;
      // "SPTG" would end up in the number check and fail. The end rows 3 and 4 are treated like
      // rows 0 and 1.
      if ((r == 1 || r == 4) && t == "SPTG") t = "spTG";
      sg.SetCells(c, r, t);
    }
  auto linia = [](const std::string& k, const std::string& m, int32_t n) {
    return "\"" + txt::Excerpt(k) + "\"  " + m + " Kolumna " + std::to_string(n) + ".";
  };
  for (int32_t c = 0; c < sg.ColCount(); ++c) {
    bool jest = false;
    // A wholly empty column is allowed anywhere, but one filled cell makes the column count, and
    // its missing distance, slope or surface is then reported.
    for (int32_t r = 0; r < WierszeSiatkiPolowki; ++r) jest = jest || !sg.Cells(c, r).empty();
    if (!jest) continue;
    const int32_t n = c + 1;
    if (std::string m = SprawdzOdl(sg.Cells(c, 0)); !m.empty()) raport.push_back(linia(sg.Cells(c, 0), m, n));
    if (std::string m = SprawdzSpadek(sg.Cells(c, 1)); !m.empty()) raport.push_back(linia(sg.Cells(c, 1), m, n));
    // TekstNaKod signals unreadable text by the letter '.', so that letter is tested instead of a
    // return flag.
    if (TekstNaKod(sg.Cells(c, 2)).Litera == '.')
      raport.push_back(linia(sg.Cells(c, 2), "Nieprawidłowy (brak) wpis nawierzchni.", n));
    if (!sg.Cells(c, 3).empty())
      if (std::string m = SprawdzOdl(sg.Cells(c, 3)); !m.empty()) raport.push_back(linia(sg.Cells(c, 3), m, n));
    if (!sg.Cells(c, 4).empty())
      if (std::string m = SprawdzSpadek(sg.Cells(c, 4)); !m.empty()) raport.push_back(linia(sg.Cells(c, 4), m, n));
  }
  return raport.empty();
}

DefinicjaPolowki TabelaNaPolowke(const plat::StringTable& sg, const std::string& nazwa,
                                 txt::TDateTime teraz) {
  DefinicjaPolowki d;
  d.Nazwa = txt::Cut(nazwa, MaksDlugoscNazwyPolowki);
  d.Data = teraz;
  int32_t n = 0;
  // n advances only for complete columns, so gaps close up: filled columns 0 and 2 become rows 0
  // and 1.
  for (int32_t c = 0; c < sg.ColCount() && n < MaxSegmentowPolowki; ++c) {
    const std::string o = sg.Cells(c, 0), s = sg.Cells(c, 1), w = sg.Cells(c, 2);
    if (o.empty() || s.empty() || w.empty()) continue;
    SegmentPolowki& seg = d.Wiersze[U(n)];
    seg.OdlPocz = TekstNaOdl(o);
    seg.SpadPocz = TekstNaSpadek(s);
    seg.Warstwa = TekstNaKod(w);
    seg.OdlKon = sg.Cells(c, 3).empty() ? seg.OdlPocz : TekstNaOdl(sg.Cells(c, 3));
    seg.SpadKon = sg.Cells(c, 4).empty() ? seg.SpadPocz : TekstNaSpadek(sg.Cells(c, 4));
    ++n;
  }
  d.IloscWierszy = n;
  return d;
}

void PokazPolowke(const DefinicjaPolowki& d, plat::StringTable& sg) {
  // Clearing first keeps columns of a longer, previously shown definition from remaining behind
  // the new ones.
  UstawSiatkePolowki(sg);
  for (int32_t k = 0; k < d.IloscWierszy && k < KolumnySiatkiPolowki; ++k) {
    const SegmentPolowki& s = d.Wiersze[U(k)];
    sg.SetCells(k, 0, OdlNaTekst(s.OdlPocz));
    sg.SetCells(k, 1, SpadekNaTekst(s.SpadPocz));
    sg.SetCells(k, 2, WartoscZnakNaTekst(s.Warstwa));
    // Both end rows are written even if just one of the two cells differs.
    if (!KomorkiRowne(s)) {
      sg.SetCells(k, 3, OdlNaTekst(s.OdlKon));
      sg.SetCells(k, 4, SpadekNaTekst(s.SpadKon));
    }
  }
}

std::vector<std::string> PolowkaDoTekstu(const DefinicjaPolowki& d) {
  std::vector<std::string> l{" Nazwa   : " + d.Nazwa, " Ile     = " + std::to_string(d.IloscWierszy)};
  for (int32_t k = 0; k < d.IloscWierszy && k < MaxSegmentowPolowki; ++k) {
    const SegmentPolowki& s = d.Wiersze[U(k)];
    std::string w = std::to_string(k + 1) + "     " + OdlNaTekst(s.OdlPocz) + " " +
                    SpadekNaTekst(s.SpadPocz) + "     " +
                    txt::FormatFloat("######0.00", s.Warstwa.Wartosc);
    // A blank letter means the surface has none, so nothing follows its number.
    if (s.Warstwa.Litera != ' ') w += s.Warstwa.Litera;
    w += "     " + OdlNaTekst(s.OdlKon) + " " + SpadekNaTekst(s.SpadKon);
    l.push_back(w);
  }
  return l;
}

bool SprawdzNazwe(const std::string& nazwa) {
  return txt::Length(nazwa) >= 2 && IndeksPolowki(nazwa) < 0;
}

bool ZmienNazwePolowki(const std::string& stara, const std::string& nowa) {
  const int32_t i = IndeksPolowki(stara);
  // The new name must be free, which also refuses renaming a definition to its present name.
  // IndeksPolowki compares names in cut form, so the check covers the name as it is stored below.
  if (i < 0 || !SprawdzNazwe(nowa)) return false;
  Polowki[i].Nazwa = txt::Cut(nowa, MaksDlugoscNazwyPolowki);
  return true;
}

bool UsunPolowke(const std::string& nazwa) {
  const int32_t i = IndeksPolowki(nazwa);
  if (i < 0) return false;
  // The count is kept apart from the data, so both must change together. Later entries move down
  // by one, and indices held from before no longer fit them.
  Polowki.Dane.erase(Polowki.Dane.begin() + i);
  --Polowki.Ilosc;
  return true;
}

void WstawKolumne(plat::StringTable& sg, int32_t kol) {
  if (kol < 0 || kol >= sg.ColCount()) return;
  // Copying runs from the right so that no column is overwritten before it has been moved: a b c d
  // with kol = 1 becomes a, empty, b, c.
  for (int32_t c = sg.ColCount() - 1; c > kol; --c)
    for (int32_t r = 0; r < sg.RowCount(); ++r) sg.SetCells(c, r, sg.Cells(c - 1, r));
  for (int32_t r = 0; r < sg.RowCount(); ++r) sg.SetCells(kol, r, "");
}

void UsunKolumne(plat::StringTable& sg, int32_t kol) {
  if (kol < 0 || kol >= sg.ColCount()) return;
  // Here copying runs from the left, for the same reason: a b c d with kol = 1 becomes a c d, and
  // the last column, still holding d, is emptied afterwards.
  for (int32_t c = kol; c + 1 < sg.ColCount(); ++c)
    for (int32_t r = 0; r < sg.RowCount(); ++r) sg.SetCells(c, r, sg.Cells(c + 1, r));
  for (int32_t r = 0; r < sg.RowCount(); ++r) sg.SetCells(sg.ColCount() - 1, r, "");
}

// ---- the scheme ----------------------------------------------------------------------------

namespace {

// Maps metres to pixels, with a 10 pixel left margin and height 0 at mid-canvas, y growing
// downwards. At skala 50 and wys 200, x = 2 falls on pixel 50 and z = 1 on pixel 80. skala must
// not be zero.
struct Schemat {
  plat::Canvas& c;
  int32_t wys;
  double skala;
  int32_t X(double x) const { return static_cast<int32_t>(txt::Trunc(x * 1000 / skala + 10)); }
  int32_t Y(double z) const { return static_cast<int32_t>(txt::Trunc(wys / 2.0 - z * 1000 / skala)); }
  void Linia(double x1, double z1, double x2, double z2) {
    c.MoveTo(X(x1), Y(z1));
    c.LineTo(X(x2), Y(z2));
  }
};

// The end of a segment drawn from (x, z) with its stored cells.
void Koniec(const TKomorkaPolowki& odl, const TKomorkaPolowki& sp, double x, double z, double& x2,
            double& z2) {
  const double d = odl.Wartosc, g = sp.Wartosc;
  x2 = x + d;
  // 'D' and 'N' cells hold a profile number, which would make no sense as a slope, so a fixed drop
  // of 0.5 is drawn.
  if (sp.Rodzaj == 'D' || sp.Rodzaj == 'N')
    z2 = z - 0.5;
  else if (sp.Rodzaj == 'K')
    z2 = z + g;
  else
    z2 = z + g * d;
}

void Pasmo(Schemat& s, double x, double z, double x2, double z2, double t) {
  // Segments of 0.01 or less, such as pure height steps, have no band. The upper edge is left open
  // because the second pass of RysujSchemat draws it.
  if (!(x2 - x > 0.01)) return;
  s.Linia(x, z, x, z - t);
  s.Linia(x, z - t, x2, z2 - t);
  s.Linia(x2, z2 - t, x2, z2);
}

}  // namespace

void RysujSchemat(plat::Canvas& c, int32_t szerokosc, int32_t wysokosc, double skala,
                  const DefinicjaPolowki& d, int32_t kolPocz, int32_t kolKon) {
  Schemat s{c, wysokosc, skala};
  c.pen.color = plat::RGB(0, 0, 0);
  c.brush.color = plat::clBtnFace;
  c.brush.style = plat::BrushStyle::Solid;
  c.FillRect(plat::Rect{0, 0, szerokosc, wysokosc});
  const int32_t n = std::min(d.IloscWierszy, MaxSegmentowPolowki);
  // The first pass draws the bands and the second the surface lines, so the lines lie on top of
  // all the bands. Each pass starts again from the same two origins.
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    double x[2] = {2, 5}, z[2] = {-1, 2};
    for (int32_t k = 0; k < n; ++k) {
      const SegmentPolowki& seg = d.Wiersze[U(k)];
      if (przebieg == 0) {
        c.pen.color = plat::RGB(150, 150, 150);
        // A grey line joins the start and end versions at the inner end of each segment; the
        // outermost end gets none.
        s.Linia(x[0], z[0], x[1], z[1]);
      }
      for (int w = 0; w < 2; ++w) {
        const TKomorkaPolowki& o = w == 0 ? seg.OdlPocz : seg.OdlKon;
        const TKomorkaPolowki& g = w == 0 ? seg.SpadPocz : seg.SpadKon;
        double x2 = 0, z2 = 0;
        // How far such a segment runs depends on the ground, which is not known here, so it takes
        // a fixed 1.5 by 0.5.
        if (o.Rodzaj == 'T') {
          x2 = x[w] + 1.5;
          z2 = z[w] + 0.5;
        } else {
          Koniec(o, g, x[w], z[w], x2, z2);
        }
        const bool wyrozniony = (w == 0 && k == kolPocz) || (w == 1 && k == kolKon);
        if (przebieg == 0) {
          c.pen.color = wyrozniony ? plat::RGB(255, 0, 0) : KolorTypuNawierzchni(seg.Warstwa);
          Pasmo(s, x[w], z[w], x2, z2, seg.Warstwa.Wartosc);
        } else {
          c.pen.color = plat::RGB(0, 0, 128);
          if (o.Rodzaj == 'T') {
            // The terrain-meeting symbol: a rising and a falling line with the ground.
            s.Linia(x[w], z[w], x2, z2);
            s.Linia(x[w], z[w], x2, z[w] - 0.5);
            c.pen.color = plat::RGB(128, 128, 128);
            s.Linia(x2 - 1.5, z2, x2 + 1.5, z2);
            s.Linia(x2 - 1.5, z[w] - 0.5, x2 + 1.5, z[w] - 0.5);
          } else {
            s.Linia(x[w], z[w], x2, z2);
            if (g.Rodzaj == 'D' || g.Rodzaj == 'N') {
              // The red dot marks an end whose height comes from a profile. The brush is set back
              // because later fills share it.
              c.brush.color = plat::RGB(255, 0, 0);
              c.Ellipse(s.X(x2) - 4, s.Y(z2) - 4, s.X(x2) + 4, s.Y(z2) + 4);
              c.brush.color = plat::clBtnFace;
            }
          }
        }
        // Both passes must advance the position, or the lines would part from their bands.
        x[w] = x2;
        z[w] = z2;
      }
    }
  }
  // Scale bar: 0 .. 10 m along the bottom.
  c.pen.color = plat::RGB(50, 50, 50);
  const int32_t y9 = wysokosc - 9, y4 = wysokosc - 4;
  c.MoveTo(s.X(0), y9);
  c.LineTo(s.X(10), y9);
  c.MoveTo(s.X(0), y4);
  c.LineTo(s.X(10), y4);
  c.brush.color = plat::RGB(50, 50, 50);
  // Every second metre is filled, 1 to 2, 3 to 4 and so on up to 9 to 10, between the two lines of
  // the bar.
  for (int m = 1; m < 10; m += 2) c.FillRect(plat::Rect{s.X(m), y9, s.X(m + 1), y4});
  c.brush.color = plat::clBtnFace;
  // The labels are written with a clear brush so that they do not paint over the drawing; the
  // solid style is restored at the end for later fills.
  c.brush.style = plat::BrushStyle::Clear;
  for (int m = 0; m < 10; ++m) c.TextOut(s.X(m + 0.1), wysokosc - 25, std::to_string(m));
  c.TextOut(s.X(10.1), wysokosc - 25, "10.0m");
  c.brush.style = plat::BrushStyle::Solid;
}

}  // namespace pelago
