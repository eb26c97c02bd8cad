// The route element reports: short and full element lists, the curve table of one vertex and
// the coordinate line of a vertex.
#include "pelago/core/raporty_trasy.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/alignment/raport_elementow.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// Returns a reference to the pointer, so UstawOknoRaportu can assign through it; nullptr stands
// for the built-in collector.
txt::TOknoRaportu*& Zainstalowane() {
  static txt::TOknoRaportu* okno = nullptr;
  return okno;
}

void Dodaj(const std::string& s) { OknoRaportu().Dodaj(s); }


// ObliczTrase returns before resizing ZalomyTrasy when there are no vertices, so the computed
// table can be longer than the input one. The report reads both and has to stop at the shorter.
int32_t LiczbaZalomow() {
  return std::min(ZalomyTrasy.Ilosc, static_cast<int32_t>(ZalomyDane.size()));
}

tras::KlotoidaRaportu KlotoidaR(const TParametryKlotoidy& k) {
  // Values are matched by position, so their order must follow the fields of KlotoidaRaportu.
  return {k.R, k.A, k.L, k.Tau, k.Xs, k.Ys, k.T, k.Tk, k.Td, k.N, k.U, k.V, k.H};
}

tras::ZalomRaportu ZalomR(const TZalomTrasy& z) {
  tras::ZalomRaportu r;
  r.Luk = z.JestLuk != 0;
  r.Klotoida = z.JestKlotoida != 0;
  r.PK1 = z.PikPK1;
  r.KK1 = z.PikKK1;
  r.PK2 = z.PikPK2;
  r.KK2 = z.PikKK2;
  r.R = z.R;
  r.T = z.T;
  r.B = z.B;
  r.DlugoscLuku = z.L;
  r.Gamma = z.Gamma;
  r.K1 = KlotoidaR(z.Klotoida1);
  r.K2 = KlotoidaR(z.Klotoida2);
  // Z belongs to the whole curve and is held in the entry clothoid's record only.
  r.Z = z.Klotoida1.Z;
  return r;
}

std::string Raport(bool skrocony, uint8_t zWspolrzednymi) {
  // The window is cleared first and shown last. The element list is requested whatever
  // TrasaPoprawna says; only the returned text depends on it.
  OknoRaportu().Wyczysc();
  tras::NaglowekRaportu(skrocony ? "   Elementy trasy (wersja skrócona) " : "   Elementy trasy ",
                        {}, tras::kKolumnyElementow, Dodaj);
  // Stays empty when no coordinates are wanted; otherwise it writes a vertex's line straight to
  // the window through WierszZalomu.
  std::function<void(std::size_t)> wspolrzedne;
  if (zWspolrzednymi != 0) {
    wspolrzedne = [](std::size_t i) { OblTrasa.WierszZalomu(static_cast<int32_t>(i)); };
  }
  tras::RaportElementow(
      CechyRaportu(), skrocony, static_cast<std::size_t>(std::max(LiczbaZalomow(), 0)),
      [](std::size_t i) { return ZalomR(ZalomyTrasy[static_cast<int32_t>(i)]); }, wspolrzedne,
      Dodaj);
  OknoRaportu().Pokaz();
  if (DaneUstawieniaTrasy.TrasaPoprawna == 0)
    return "Brak danych trasy lub definicja nieprawidłowa.";
  return skrocony ? "Elementy trasy, wersja skrócona" : "Elementy trasy.";
}

}  // namespace

// Pelago's element reports: its signed chainage text of a Single, a straight's length rounded
// to a Single, the curve's shift Z in both clothoid tables.
const tras::TCechyRaportu& CechyRaportu() {
  static const tras::TCechyRaportu c{
      .Pik = [](double v) { return Funkcje.PikietazNaTekstZnak(static_cast<float>(v)); },
      .DlugoscProstejPojedyncza = true,
      .ZWKlotoidzie2 = true};
  return c;
}

txt::TOknoRaportu* UstawOknoRaportu(txt::TOknoRaportu* okno) {
  txt::TOknoRaportu* poprz = Zainstalowane();
  // Only the pointer is stored, so the caller keeps the window alive while it is installed and can
  // later put the returned one back.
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
  // Adds to the window without clearing or showing it, which is left to the caller.
  tras::ParametryZalomu(CechyRaportu(), ZalomR(ZalomyTrasy[i]), Dodaj);
}

void TOblTrasa::WierszZalomu(int32_t i) const {
  if (DaneUstawieniaTrasy.IloscZalomow == 0) return;
  if (i < 0 || i >= ZalomyTrasy.Ilosc || i >= static_cast<int32_t>(ZalomyDane.size())) return;
  const TZalomTrasy& z = ZalomyTrasy[i];
  // ObliczTrase subtracted the shifts, so they are added back: an input X of 5600100 with PrzesX1
  // = 5600000 is held as 100 and passed on as 5600100.
  Dodaj(tras::WierszWspolrzednych(ZalomyDane[static_cast<std::size_t>(i)].Opis,
                                  z.Y + DaneUstawieniaTrasy.PrzesY1,
                                  z.X + DaneUstawieniaTrasy.PrzesX1));
}

}  // namespace pelago
