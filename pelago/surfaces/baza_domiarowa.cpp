/*
 * Places design offset points in the plan and edits the straight base they fall back on. The
 * settings dialog's grid passes through PokazBaze, SprawdzBaze and WprowadzBaze, which share the
 * stored base in wlpro; the last of these ends by re-entering the whole point list. Route
 * geometry, point editing and redrawing are reached through the replaceable functions of
 * PortyBazy, so those must be installed before points are placed along a route.
 */
#include "pelago/surfaces/baza_domiarowa.h"

#include <cmath>
#include <numbers>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {

namespace {

TPortyBazy Domyslne() {
  TPortyBazy p;
  p.PunktOsi = [](double, double& x, double& y, double& k) { x = y = k = 0.0; };
  p.ZmienPunktDomiaru = [](int32_t i) {
    if (i < 0 || i >= PktDom.Ilosc) return;
    const TPunktDomiar q = PktDom[i];
    TWynikWpisu w;
    dPROJ.ZmienPunktDOMIAR(i, RzednaNaTekst(q.Rzedna), q.Opis, q.Pik, q.Domiar, false, w);
  };
  p.Przerysuj = [] {};
  return p;
}

}  // namespace

TPortyBazy& PortyBazy() {
  static TPortyBazy p = Domyslne();
  return p;
}
// Assigns into the same static object, so references obtained earlier from PortyBazy stay valid
// and see the defaults.
void ResetujPortyBazy() { PortyBazy() = Domyslne(); }

void PolozeniePunktuDomiaru(int32_t i) {
  if (i < 0 || i >= PktDom.Ilosc) return;
  TPunktDomiar& p = PktDom[i];
  const double s = p.Pik, d = p.Domiar;
  if (DaneUstawieniaTrasy.TrasaPoprawna) {
    double x = 0, y = 0, a = 0;
    PortyBazy().PunktOsi(s, x, y, a);
    // a + pi/2 points left of the axis, and subtracting puts a positive offset on the right: with
    // a = 0 and d = 5 the point lies at (x, y - 5).
    p.X = x - d * std::cos(a + std::numbers::pi / 2);
    p.Y = y - d * std::sin(a + std::numbers::pi / 2);
    return;
  }
  const TPunktXY w =
      Funkcje.PunktNaOdcinkuXY(wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X, wlpro.BazaB.Y, s, d);
  p.X = w.X;
  p.Y = w.Y;
}

void PrzeliczPunktyDomiaru() {
  for (int32_t i = 0; i < PktDom.Ilosc; ++i) PortyBazy().ZmienPunktDomiaru(i);
  PortyBazy().Przerysuj();
}

void PokazBaze(plat::StringTable& sg) {
  sg.SetColCount(3);
  sg.SetRowCount(3);
  sg.SetCells(1, 0, "    X (N)");
  sg.SetCells(2, 0, "    Y (E)");
  sg.SetCells(0, 1, "Start");
  sg.SetCells(0, 2, "Koniec");
  // The axes are swapped for display: the northing column shows the stored Y and the easting
  // column the stored X. WprowadzBaze swaps them back.
  sg.SetCells(1, 1, Funkcje.XNaTekstDokl(wlpro.BazaA.Y));
  sg.SetCells(2, 1, Funkcje.YNaTekstDokl(wlpro.BazaA.X));
  sg.SetCells(1, 2, Funkcje.XNaTekstDokl(wlpro.BazaB.Y));
  sg.SetCells(2, 2, Funkcje.YNaTekstDokl(wlpro.BazaB.X));
}

bool SprawdzBaze(plat::StringTable& sg, std::string& komunikat) {
  bool ok = true;
  for (int32_t r = 1; r <= 2; ++r) {
    for (int32_t c = 1; c <= 2; ++c) {
      const std::string t = txt::NormalizeSeparators(sg.Cells(c, r));
      // The normalised text is written back even when the cell is then refused; WprowadzBaze
      // relies on this form when it compares cells.
      sg.SetCells(c, r, t);
      double v = 0;
      if (!txt::TryStrToFloat(t, v)) {
        ok = false;
        komunikat = "Nieprawidłowa współrzędna (poz. " + txt::IntToStr(c) + ";" +
                    txt::IntToStr(r) + ")";
      }
    }
  }
  if (ok) komunikat.clear();
  return ok;
}

bool WprowadzBaze(plat::StringTable& sg, bool trasy, bool bazy, std::string& komunikat,
                  const plat::StringTable* pokazana) {
  const bool ok = SprawdzBaze(sg, komunikat);
  if (ok) {
    // a cell still holding the text shown keeps the base's coordinate (the text rounds it to
    // the centimetre)
    auto v = [&](int32_t c, int32_t r, double zapisana, double przesuniecie) {
      if (pokazana && sg.Cells(c, r) == txt::NormalizeSeparators(pokazana->Cells(c, r))) return zapisana;
      double w = 0;
      txt::TryStrToFloat(sg.Cells(c, r), w);
      // Typed values are global, while the base is stored without the PrzesX2 and PrzesY2 shift.
      return w - przesuniecie;
    };
    const double px = DaneUstawieniaTrasy.PrzesX2, py = DaneUstawieniaTrasy.PrzesY2;
    const auto a = wlpro.BazaA, b = wlpro.BazaB;
    wlpro.BazaA = {v(2, 1, a.X, px), v(1, 1, a.Y, py)};
    wlpro.BazaB = {v(2, 2, b.X, px), v(1, 2, b.Y, py)};
    wlpro.BazaProsta =
        Funkcje.ProstaKierunkowa(wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X, wlpro.BazaB.Y);
  }
  // Runs after a refused grid too, then on the base already stored. Coinciding ends at (10, 20)
  // give an end at (11, 21), about 1.41 away.
  if (Funkcje.Odleglosc(wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X, wlpro.BazaB.Y) < 1.0) {
    wlpro.BazaB.X += 1.0;
    wlpro.BazaB.Y += 1.0;
  }
  wlpro.DomiarTrasa = trasy ? 1 : 0;
  wlpro.rBaza = bazy ? 1 : 0;
  PrzeliczPunktyDomiaru();
  return ok;
}

}  // namespace pelago
