/*
 * Draws the normal method's basic shapes in section coordinates and sets pens and DXF layers for
 * them. A layer letter is turned into a style, which UstawStyl writes to the global DXF layer and
 * colour and to the pens of the active canvases; the lines drawn afterwards use that state until
 * it is changed again. The layer and kerb functions also return or record their geometry when
 * nothing is drawn, so the computation can call them with drawing off.
 */
#include "tarvo2/sections/makro_rysowanie.h"

#include <cmath>
#include <cstddef>

#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::makro {

namespace {

// Screen colour, DXF layer slot and the slot whose DXF colour the letter takes.
struct StylWarstwy {
  plat::TColor Kolor;
  int32_t Warstwa;
  // Differs from Warstwa for 'B' and 'K', which lie on their own layers but take the colour of the
  // asphalt slot.
  int32_t WarstwaKoloru;
};

StylWarstwy Styl(char litera) {
  switch (litera) {
    case 'N':
    case 'D': return {kPP.kPNaw, wppAsfBetProj, wppAsfBetProj};
    case 'B': return {kPP.kPBet, wppBetonProj, wppAsfBetProj};
    case 'C': return {WidokPP.kPCho, wppChodnikProj, wppChodnikProj};
    case 'K': return {kPP.kPKrw, wppKrawProj, wppAsfBetProj};
    case 'O': return {kPP.kPObz, wppObrzezeProj, wppObrzezeProj};
    case 'P': return {WidokPP.kPPob, wppPoboczeProj, wppPoboczeProj};
    case 'S': return {kPP.kPSek, wppSciekProj, wppSciekProj};
    default: return {kPP.kPHum, wppHumusProj, wppHumusProj};
  }
}

void UstawStyl(const StylWarstwy& s) {
  UzupelnijWarstwyPP();
  WarstwaDXF = NazwyWarstwyDXF_PP.Prefiks + NazwyWarstwyDXF_PP.Nazwy[static_cast<size_t>(s.Warstwa)];
  // A negative slot leaves KolorDXF at its previous value.
  const int32_t slot = SlotKoloruWarstwyPP(s.WarstwaKoloru);
  if (slot >= 0) KolorDXF = NazwyWarstwyDXF_PP.Kolory[static_cast<size_t>(slot)];
  UstawKolorPiora(s.Kolor);
}

// Null when the output is switched off, so every use has to test the pointer.
plat::Canvas* EkranPP() { return WidokPP.WyjscieEkranPP ? WyjsciaPP().Ekran : nullptr; }
plat::Canvas* DrukarkaPP() { return WidokPP.WyjscieDrukPP ? WyjsciaPP().Drukarka : nullptr; }

}  // namespace

void LiniaPrzekroju(double x1, double y1, double x2, double y2) {
  PPRysowanie.Linia(RysPrzekroje.OdcNaX(x1), RysPrzekroje.RzednaNaY(y1), RysPrzekroje.OdcNaX(x2),
                    RysPrzekroje.RzednaNaY(y2));
}

void LiniaPunktow(const PunktMakro& a, const PunktMakro& b) { LiniaPrzekroju(a.X, a.Y, b.X, b.Y); }

void UstawKolorPiora(plat::TColor kolor) {
  if (plat::Canvas* e = EkranPP()) e->pen.color = kolor;
  if (plat::Canvas* d = DrukarkaPP()) d->pen.color = kolor;
}

void UstawPioro(plat::TColor kolor, double grubosc) {
  UstawKolorPiora(kolor);
  if (plat::Canvas* e = EkranPP()) e->pen.width = PPRysowanie.GruboscEkran(static_cast<float>(grubosc));
  if (plat::Canvas* d = DrukarkaPP())
    d->pen.width = PPRysowanie.GruboscDrukarka(static_cast<float>(grubosc));
}

void UstawWarstwe(char litera) {
  // The humus style goes first as a fallback: a letter whose colour slot is missing then keeps the
  // humus DXF colour instead of one left by an earlier element.
  UstawStyl(Styl('H'));
  if (litera != 'H') UstawStyl(Styl(litera));
}

plat::TColor KolorWarstwy(char litera) { return Styl(litera).Kolor; }

// The thickness is measured vertically, not square to the slope, so the band's sides are upright.
void ObrysPasa(bool rysuj, plat::TColor kolor, double x1, double y1, double x2, double y2,
               double t) {
  if (!rysuj) return;
  UstawKolorPiora(kolor);
  LiniaPrzekroju(x1, y1, x2, y2);
  LiniaPrzekroju(x1, y1, x1, y1 - t);
  LiniaPrzekroju(x1, y1 - t, x2, y2 - t);
  LiniaPrzekroju(x2, y2, x2, y2 - t);
}

TOdcinek WarstwaProsta(bool rysuj, double x1, double y1, double x2, double y2, double t,
                       plat::TColor kolor, const TypNawierzchniKrawedzie& opis) {
  if (rysuj) {
    UstawWarstwe(opis.Litera);
    LiniaPrzekroju(x1, y1, x2, y2);
    // A band of 0.005 or less stays in the letter's own style. The pen is not restored afterwards.
    if (t > 0.005) UstawPioro(kolor, 0.02);
    LiniaPrzekroju(x1, y1, x1, y1 - t);
    LiniaPrzekroju(x1, y1 - t, x2, y2 - t);
    LiniaPrzekroju(x2, y2, x2, y2 - t);
  }
  // A top from (0, 100) to (2, 99.96) with t 0.10 returns (0, 99.90) to (2, 99.86).
  return {x1, y1 - t, x2, y2 - t};
}

double RzednaNaOdcinku(double x1, double y1, double x2, double y2, double x) {
  // Avoids dividing by a width close to zero on a vertical step.
  if (std::fabs(x2 - x1) < 0.001) return (y1 + y2) / 2.0;
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

WymiarKraweznika WstawKraweznikDomyslny(bool rysuj, const TypNawierzchniKrawedzie& opis, float x,
                                        float z, float strona) {
  const bool kraweznik = opis.Litera == 'K';
  const double w = kraweznik ? 0.25 : 0.20;
  const double hu = kraweznik ? 0.10 : 0.0;
  const double hd = 0.30;
  const double s = strona;
  const double x0 = x, z0 = z;
  const double xs = x0 + s * w;
  const bool stoi = opis.Wartosc > 0.0f;
  const double gora = stoi ? z0 + hu : z0;
  // A kerb at z 100 standing up spans 99.70 to 100.10; stepping down it spans 99.60 to 100. Both
  // are 0.40 high.
  const double dol = stoi ? z0 - hd : z0 - hd - hu;
  if (rysuj) {
    UstawWarstwe(opis.Litera);
    LiniaPrzekroju(x0, gora, xs, gora);
    LiniaPrzekroju(xs, gora, xs, dol);
    LiniaPrzekroju(x0, dol, xs, dol);
    LiniaPrzekroju(x0, dol, x0, gora);
  }
  WymiarKraweznika wynik;
  // The signs carry direction: a left-hand kerb gives -25, and one stepping down gives a height of
  // -10.
  wynik.Szerokosc = static_cast<int32_t>(std::trunc(s * w * 100.0));
  wynik.Wysokosc = static_cast<int32_t>(std::trunc((stoi ? hu : -hu) * 100.0));
  // Ends are ordered by offset on either side, because the sums take X2 - X1 as a positive width.
  const double xa = s > 0.0 ? x0 : xs;
  const double xb = s > 0.0 ? xs : x0;
  const TTypNawierzchni typ{opis.Wartosc, opis.Litera, opis.Numer};
  ElementyOpis2.push_back({xa, dol, xb, dol, typ});
  TrojkatOpis t{xa, gora, xb, gora, 0.0, 0.0, typ, false, false};
  // The third point is where the lower surface meets the kerb: at the start point when it stands
  // up, at the far face and hu lower when it steps down.
  if (stoi) {
    t.X3 = x0;
    t.Y3 = z0;
  } else {
    t.X3 = xs;
    t.Y3 = z0 - hu;
  }
  TrojkatyOpis.push_back(t);
  return wynik;
}

}  // namespace tarvo2::makro
