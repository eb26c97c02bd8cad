/*
 * Writes the route's element report as text rows passed one at a time to the caller's dodaj.
 * RaportElementow walks the vertices in order, writing the straight that leads to each one, then
 * its curve in short or full form, then its coordinates through a callback. Rows are built at
 * fixed columns, mostly by Wiersz, with chainages formatted by the caller's Pik. The header is a
 * separate call, so it has to be made before the elements.
 */
#include "common/alignment/raport_elementow.h"

#include <string_view>

#include "common/text/numbers.h"
#include "common/text/raport.h"
#include "common/text/strings.h"

namespace tras {

namespace {

// Grads per radian, with the rounded pi of both programs.
constexpr double kGrady = 200.0 / 3.141592654;

// Length, radius, clothoid element: fixed, 2 decimals, at most 12 significant digits.
std::string M(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2) + "m"; }
// Angle: fixed, 4 decimals.
std::string Kat(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 4); }
// Coordinate: fixed, 3 decimals, at most 13 significant digits.
std::string W3(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 13, 3); }

// A row: label at column 2, chainages ending at 24 and 37, values ending at 49, 64 and 79 (90
// characters).
std::string Wiersz(const TCechyRaportu& c, std::string_view etykieta, double od, double do_,
                   std::string_view k49, std::string_view k64 = {}, std::string_view k79 = {}) {
  txt::TLiniaRaportu l(90);
  // An empty label marks a continuation row: the chainages are left out as well, which is why
  // callers pass 0, 0 for them. Empty values likewise leave their column blank.
  if (!etykieta.empty()) {
    l.OdKolumny(etykieta, 2);
    l.DoKolumny(c.Pik(od), 24);
    l.DoKolumny(c.Pik(do_), 37);
  }
  if (!k49.empty()) l.DoKolumny(k49, 49);
  if (!k64.empty()) l.DoKolumny(k64, 64);
  if (!k79.empty()) l.DoKolumny(k79, 79);
  return l.Tekst();
}

void BlokKlotoidy(const TCechyRaportu& c, const char* etykieta, double od, double do_,
                  const KlotoidaRaportu& k, const std::string& z, const Linia& dodaj) {
  dodaj(Wiersz(c, etykieta, od, do_, "R=" + M(k.R), "A=" + M(k.A)));
  // The angle comes in radians and is printed in grads: pi/2 gives 100.0000g.
  dodaj(Wiersz(c, {}, 0, 0, "L=" + M(k.L), "t=" + Kat(k.tau * kGrady) + "g"));
  dodaj(Wiersz(c, {}, 0, 0, "Xs=" + M(k.Xs), "Ys=" + M(k.Ys)));
  dodaj(Wiersz(c, {}, 0, 0, "T=" + M(k.T), z));
  dodaj(Wiersz(c, {}, 0, 0, "Tk=" + M(k.Tk), "Td=" + M(k.Td)));
  dodaj(Wiersz(c, {}, 0, 0, "N=" + M(k.N), "U=" + M(k.U)));
  dodaj(Wiersz(c, {}, 0, 0, "V=" + M(k.V), "H=" + M(k.H)));
}

}  // namespace

void NaglowekRaportu(const std::string& tytul, const std::vector<std::string>& opis,
                     const std::string& kolumny, const Linia& dodaj) {
  const std::string kreska(75, '-');
  dodaj(kreska);
  dodaj(tytul);
  dodaj(kreska);
  dodaj("");
  for (const std::string& l : opis) dodaj(l);
  dodaj("");
  dodaj("");
  dodaj(kolumny);
  dodaj("");
}

void WierszProstej(const TCechyRaportu& c, const ZalomRaportu& a, const ZalomRaportu& b,
                   const Linia& dodaj) {
  // The straight runs from the end of one vertex's curve to the start of the next: KK2 = 135 and
  // PK1 = 200.5 give L=65.50m. The row is written even when the curves touch and the length is 0.
  // Single rounding is applied to the difference, not to the two chainages.
  double L = b.PK1 - a.KK2;
  if (c.DlugoscProstejPojedyncza) L = static_cast<double>(static_cast<float>(L));
  // Wiersz is not used here because its label starts at column 2, while this one starts at column
  // 6.
  txt::TLiniaRaportu l(90);
  l.OdKolumny("Prosta", 6);
  l.DoKolumny(c.Pik(a.KK2), 24);
  l.DoKolumny(c.Pik(b.PK1), 37);
  l.DoKolumny("L=" + M(L), 49);
  dodaj(l.Tekst());
}

void WierszeSkrocone(const TCechyRaportu& c, const ZalomRaportu& z, const Linia& dodaj) {
  if (z.Klotoida) {
    dodaj(Wiersz(c, "Klotoida 1", z.PK1, z.KK1, "L=" + M(z.K1.L), "A=" + M(z.K1.A),
                 "R=" + M(z.K1.R)));
    dodaj(Wiersz(c, "Łuk kołowy", z.KK1, z.PK2, "L=" + M(z.DlugoscLuku), "R=" + M(z.R)));
    dodaj(Wiersz(c, "Klotoida 2", z.PK2, z.KK2, "L=" + M(z.K2.L), "A=" + M(z.K2.A),
                 "R=" + M(z.K2.R)));
  } else if (z.Luk) {
    // A plain arc is also bounded by KK1 and PK2, so these must be filled in without clothoids
    // too; PikietazeZalomu sets them to the arc's start and end.
    dodaj(Wiersz(c, "Łuk kołowy", z.KK1, z.PK2, "L=" + M(z.DlugoscLuku), "R=" + M(z.R)));
  }
}

void ParametryZalomu(const TCechyRaportu& c, const ZalomRaportu& z, const Linia& dodaj) {
  if (z.Klotoida) {
    BlokKlotoidy(c, "Klotoida 1", z.PK1, z.KK1, z.K1, "Z=" + M(z.Z), dodaj);
    dodaj(Wiersz(c, "Łuk kołowy", z.KK1, z.PK2, "R=" + M(z.R), "L=" + M(z.DlugoscLuku)));
    // An empty string keeps the T row and leaves only its column 64 blank, so both clothoid blocks
    // have the same number of rows.
    BlokKlotoidy(c, "Klotoida 2", z.PK2, z.KK2, z.K2,
                 c.ZWKlotoidzie2 ? "Z=" + M(z.Z) : std::string(), dodaj);
  } else if (z.Luk) {
    dodaj(Wiersz(c, "Łuk kołowy", z.KK1, z.PK2, "R=" + M(z.R), "T=" + M(z.T), "B=" + M(z.B)));
    // The deflection angle appears twice, in radians and in grads: a right angle reads 1.5708rd
    // and 100.0000g.
    dodaj(Wiersz(c, {}, 0, 0, "L=" + M(z.DlugoscLuku), "g=" + Kat(z.Gamma) + "rd",
                 "g=" + Kat(z.Gamma * kGrady) + "g"));
  }
}

std::string WierszWspolrzednych(const std::string& opis, double polnoc, double wschod) {
  const std::string linia = std::string(16, ' ') + opis + "  (X = " + W3(polnoc) + ";" +
                            "Y = " + W3(wschod) + ")";
  // The cut comes before the trim so that spaces left at the end by the cut go too. A long
  // description pushes the coordinates past 90 and they are cut off.
  return txt::TrimRight(txt::Cut(linia, 90));
}

void RaportElementow(const TCechyRaportu& c, bool skrocony, std::size_t n,
                     const std::function<ZalomRaportu(std::size_t)>& zalom,
                     const std::function<void(std::size_t)>& wspolrzedne, const Linia& dodaj) {
  // The first vertex gets coordinates only; its record just supplies the start of the first
  // straight. With n = 1 nothing else is written, and with n = 0 zalom is not called at all.
  if (n > 0 && wspolrzedne) wspolrzedne(0);
  ZalomRaportu poprz = n > 0 ? zalom(0) : ZalomRaportu{};
  for (std::size_t i = 1; i < n; ++i) {
    const ZalomRaportu z = zalom(i);
    WierszProstej(c, poprz, z, dodaj);
    if (skrocony) {
      WierszeSkrocone(c, z, dodaj);
    } else {
      ParametryZalomu(c, z, dodaj);
    }
    if (wspolrzedne) wspolrzedne(i);
    // Keeping the record means zalom is asked once for each vertex, in ascending order.
    poprz = z;
  }
}

}  // namespace tras
