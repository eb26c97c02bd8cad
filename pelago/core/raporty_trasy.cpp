// The route element reports: short and full element lists, the curve table of one vertex and
// the coordinate line of a vertex.
#include "pelago/core/raporty_trasy.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

txt::TOknoRaportu*& Zainstalowane() {
  static txt::TOknoRaportu* okno = nullptr;
  return okno;
}

constexpr double kGrady = 200.0 / 3.141592654;

std::string M(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2) + "m"; }
std::string Kat(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 4); }
std::string W3(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 13, 3); }
std::string Pik(double v) { return Funkcje.PikietazNaTekstZnak(static_cast<float>(v)); }

void Dodaj(const std::string& s) { OknoRaportu().Dodaj(s); }

// Label at column 2, chainages ending at 24 and 37, values ending at 49, 64 and 79.
std::string Wiersz(std::string_view etykieta, double od, double do_, std::string_view k49,
                   std::string_view k64 = {}, std::string_view k79 = {}) {
  txt::TLiniaRaportu l(90);
  if (!etykieta.empty()) {
    l.OdKolumny(etykieta, 2);
    l.DoKolumny(Pik(od), 24);
    l.DoKolumny(Pik(do_), 37);
  }
  if (!k49.empty()) l.DoKolumny(k49, 49);
  if (!k64.empty()) l.DoKolumny(k64, 64);
  if (!k79.empty()) l.DoKolumny(k79, 79);
  return l.Tekst();
}

int32_t LiczbaZalomow() {
  return std::min(ZalomyTrasy.Ilosc, static_cast<int32_t>(ZalomyDane.size()));
}

void WierszProstej(int32_t i) {
  const TZalomTrasy& a = ZalomyTrasy[i - 1];
  const TZalomTrasy& b = ZalomyTrasy[i];
  txt::TLiniaRaportu l(90);
  l.OdKolumny("Prosta", 6);
  l.DoKolumny(Pik(a.PikKK2), 24);
  l.DoKolumny(Pik(b.PikPK1), 37);
  l.DoKolumny("L=" + M(static_cast<float>(b.PikPK1 - a.PikKK2)), 49);
  Dodaj(l.Tekst());
}

void WierszeSkrocone(int32_t i) {
  const TZalomTrasy& z = ZalomyTrasy[i];
  if (z.JestKlotoida != 0) {
    Dodaj(Wiersz("Klotoida 1", z.PikPK1, z.PikKK1, "L=" + M(z.Klotoida1.L),
                 "A=" + M(z.Klotoida1.A), "R=" + M(z.Klotoida1.R)));
    Dodaj(Wiersz("Łuk kołowy", z.PikKK1, z.PikPK2, "L=" + M(z.L), "R=" + M(z.R)));
    Dodaj(Wiersz("Klotoida 2", z.PikPK2, z.PikKK2, "L=" + M(z.Klotoida2.L),
                 "A=" + M(z.Klotoida2.A), "R=" + M(z.Klotoida2.R)));
  } else if (z.JestLuk != 0) {
    Dodaj(Wiersz("Łuk kołowy", z.PikKK1, z.PikPK2, "L=" + M(z.L), "R=" + M(z.R)));
  }
}

void TablicaKlotoidy(const TParametryKlotoidy& k, double Z) {
  Dodaj(Wiersz({}, 0, 0, "L=" + M(k.L), "t=" + Kat(k.Tau * kGrady) + "g"));
  Dodaj(Wiersz({}, 0, 0, "Xs=" + M(k.Xs), "Ys=" + M(k.Ys)));
  Dodaj(Wiersz({}, 0, 0, "T=" + M(k.T), "Z=" + M(Z)));
  Dodaj(Wiersz({}, 0, 0, "Tk=" + M(k.Tk), "Td=" + M(k.Td)));
  Dodaj(Wiersz({}, 0, 0, "N=" + M(k.N), "U=" + M(k.U)));
  Dodaj(Wiersz({}, 0, 0, "V=" + M(k.V), "H=" + M(k.H)));
}

void Naglowek(const std::string& tytul) {
  const std::string kreska(75, '-');
  Dodaj(kreska);
  Dodaj(tytul);
  Dodaj(kreska);
  Dodaj("");
  Dodaj("");
  Dodaj("");
  Dodaj(" ELEMENT             OD         DO");
  Dodaj("");
}

std::string Raport(bool skrocony, uint8_t zWspolrzednymi) {
  OknoRaportu().Wyczysc();
  Naglowek(skrocony ? "   Elementy trasy (wersja skrócona) " : "   Elementy trasy ");
  const int32_t n = LiczbaZalomow();
  if (n > 0 && zWspolrzednymi != 0) OblTrasa.WierszZalomu(0);
  for (int32_t i = 1; i < n; ++i) {
    WierszProstej(i);
    if (skrocony)
      WierszeSkrocone(i);
    else
      OblTrasa.RaportParametryZalomu(i);
    if (zWspolrzednymi != 0) OblTrasa.WierszZalomu(i);
  }
  OknoRaportu().Pokaz();
  if (DaneUstawieniaTrasy.TrasaPoprawna == 0)
    return "Brak danych trasy lub definicja nieprawidłowa.";
  return skrocony ? "Elementy trasy, wersja skrócona" : "Elementy trasy.";
}

}  // namespace

txt::TOknoRaportu* UstawOknoRaportu(txt::TOknoRaportu* okno) {
  txt::TOknoRaportu* poprz = Zainstalowane();
  Zainstalowane() = okno;
  return poprz;
}

txt::TRaportWLiniach& RaportDomyslny() {
  static txt::TRaportWLiniach r;
  return r;
}

txt::TOknoRaportu& OknoRaportu() {
  return Zainstalowane() != nullptr ? *Zainstalowane() : RaportDomyslny();
}

std::string TOblTrasa::RaportElementyTrasySkrocony(uint8_t zWspolrzednymi) const {
  return Raport(true, zWspolrzednymi);
}

std::string TOblTrasa::RaportElementyTrasy(uint8_t zWspolrzednymi) const {
  return Raport(false, zWspolrzednymi);
}

void TOblTrasa::RaportParametryZalomu(int32_t i) const {
  if (i < 0 || i >= ZalomyTrasy.Ilosc) return;
  const TZalomTrasy& z = ZalomyTrasy[i];
  if (z.JestKlotoida != 0) {
    Dodaj(Wiersz("Klotoida 1", z.PikPK1, z.PikKK1, "R=" + M(z.Klotoida1.R),
                 "A=" + M(z.Klotoida1.A)));
    TablicaKlotoidy(z.Klotoida1, z.Klotoida1.Z);
    Dodaj(Wiersz("Łuk kołowy", z.PikKK1, z.PikPK2, "R=" + M(z.R), "L=" + M(z.L)));
    Dodaj(Wiersz("Klotoida 2", z.PikPK2, z.PikKK2, "R=" + M(z.Klotoida2.R),
                 "A=" + M(z.Klotoida2.A)));
    // Z belongs to the whole curve and is held in the entry clothoid's record only.
    TablicaKlotoidy(z.Klotoida2, z.Klotoida1.Z);
  } else if (z.JestLuk != 0) {
    Dodaj(Wiersz("Łuk kołowy", z.PikKK1, z.PikPK2, "R=" + M(z.R), "T=" + M(z.T),
                 "B=" + M(z.B)));
    Dodaj(Wiersz({}, 0, 0, "L=" + M(z.L), "g=" + Kat(z.Gamma) + "rd",
                 "g=" + Kat(z.Gamma * kGrady) + "g"));
  }
}

void TOblTrasa::WierszZalomu(int32_t i) const {
  if (DaneUstawieniaTrasy.IloscZalomow == 0) return;
  if (i < 0 || i >= ZalomyTrasy.Ilosc || i >= static_cast<int32_t>(ZalomyDane.size())) return;
  const TZalomTrasy& z = ZalomyTrasy[i];
  const std::string linia = std::string(16, ' ') + ZalomyDane[static_cast<std::size_t>(i)].Opis +
                            "  (X = " + W3(z.Y + DaneUstawieniaTrasy.PrzesY1) + ";" + "Y = " +
                            W3(z.X + DaneUstawieniaTrasy.PrzesX1) + ")";
  Dodaj(txt::TrimRight(txt::Copy(linia, 1, 90)));
}

}  // namespace pelago
