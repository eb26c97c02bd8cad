/*
 * Draws the longitudinal profile sheet on the selected output: screen, printer or DXF.
 * RysujNiwelete fixes the order of the layers, and on a canvas what comes later covers what came
 * earlier. Chainage and level are turned into sheet coordinates by PikNaX and RzednaNaY and handed
 * to the line and text helpers, while direct canvas work converts further to pixels with EkranX
 * and EkranY. DXF layers are set ahead of the drawing calls they apply to. Parts supplied from
 * elsewhere are hooks in DodatkiRysunkuN, and an invalid grade line gets boxes with its vertex
 * data instead of the annotations.
 */
#include "tarvo2/profile/rysuj_n.h"

#include <algorithm>
#include <cmath>

#include "common/platform/canvas.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/niweleta_geom.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/opcje_n.h"

namespace tarvo2 {

TEkranN EkranN;

// Created on the first call, so hooks can be set from other static initialisers without depending
// on their order. Callers share and may change the one object.
TDodatkiRysunkuN& DodatkiRysunkuN() {
  static TDodatkiRysunkuN d;
  return d;
}

// The common precision from wlNiw wins over the caller's own `wlasna` when GlDokl is set.
int32_t DokladnoscN(int32_t wlasna) { return wlNiw.GlDokl ? wlNiw.Dokladnosc : wlasna; }

std::string LiczbaN(double v, int32_t precyzja, int32_t d) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, precyzja, d);
}

namespace {



// Calling an empty std::function throws, so a hook that is not set simply draws nothing.
void Wywolaj(const std::function<void()>& f) {
  if (f) f();
}

// Null whenever the screen is not the current output; callers use this as their test for
// screen-only work.
plat::Canvas* EkranC() { return WyjscieEkran() ? WyjsciaN().Ekran : nullptr; }

std::string Warstwa(const std::string& nazwa) { return NazwyWarstwyDXF.Prefiks + nazwa; }

}  // namespace

int32_t TEkranN::PikNaEkranX(double pik) { return EkranX(PikNaX(pik)); }
// Pixel row of a level, lowered by the variable reference level's shift at this chainage. With a
// variable level in use it also writes to status panel 1, so calling it has a visible side effect.
int32_t TEkranN::RzednaNaEkranY(double pik, double rze) {
  const double x = PikNaX(pik);
  if (PPZmienny() && ZnacznikiN().PasekStanu) {
    // which entry of the variable reference level lowers the point here, and by how much
    const int32_t k = IndeksZmiennyPP(static_cast<float>(x));
    const double wsp = WspPionowy();
    // The shift is in sheet units; dividing by the vertical factor turns it back into a level
    // difference, so 2 with a factor of 0.5 shows 4.00. No matching entry or a zero factor shows
    // 0.
    const double dy = k >= 0 && wsp != 0.0 ? PrzesuniecieZmiennyPP(x) / wsp : 0.0;
    ZnacznikiN().PasekStanu(1, "Pik = " + txt::FormatFloat("#####0.00", pik) + "   pozX=" +
                                   txt::IntToStr(k) + " dy= " + txt::FormatFloat("###0.00", dy));
  }
  return EkranY(RzednaNaY(rze) - PrzesuniecieZmiennyPP(x));
}

// ---- order of the sheet ---------------------------------------------------------------------

void TEkranN::RysujNiwelete() {
  UzupelnijWarstwyN();
  const TDodatkiRysunkuN& d = DodatkiRysunkuN();
  // Starts from a solid pen whatever style the canvas was left with; RysujStyczne changes it for
  // its own lines and puts it back.
  if (plat::Canvas* c = EkranC()) c->pen.style = plat::PenStyle::Solid;
  if (plat::Canvas* c = WyjscieDrukarka() ? WyjsciaN().Drukarka : nullptr)
    c->pen.style = plat::PenStyle::Solid;
  if (Pas(pRamka)) RysujRamki();
  if (WyjscieDXF()) NaglowekDXF();
  if (wlNiw.Poprawna && Pas(pPoziomy)) RysujPoziomy();
  if (Pas(pBloki)) Wywolaj(d.RysujBlokiN);
  // Ordinates go first, so the tangents, then the grade line and ground, lie over them. These four
  // calls also run for an invalid grade line, so each checks validity itself where it needs to.
  RysujRzedne();
  RysujStyczne();
  RysujNiweleteITeren();
  RysujTabele();
  if (wlNiw.Poprawna) {
    Wywolaj(d.RysujObiekty);
    if (Pas(pLinie)) Wywolaj(d.RysujLinie);
    if (Pas(pOpisy)) Wywolaj(d.RysujOpisy);
    if (Pas(pSchemPP)) Wywolaj(d.RysujSchematPP);
    // Vertex plates appear either through their own switch or while the TrybTabliczek hook reports
    // its mode as on.
    if (Pas(pTabWierzcholka) || (d.TrybTabliczek && d.TrybTabliczek()))
      TabliczkiWierzcholkow(kGNiw.hTabWierzcholek);
    if (Pas(pLukiPik)) PikietyLukow();
    if (wlMas.rMas) Wywolaj(d.RysujWykresMas);
    if (wlMas.rFrW) Wywolaj(d.RysujWykresFrW);
    if (Pas(pLukiKoleczka)) RysujKoleczkaLukow();
    if (Pas(pPoziomy)) OpisPoziomowEkran();
    if (Pas(pBloki)) Wywolaj(d.RysujBlokiN2);
    if (Pas(pZakresBlokow))
      ProstokatN(0x008000, 0x008000, WidokN.ZakresBlokowMaxX, WidokN.ZakresBlokowMaxY,
                 WidokN.ZakresBlokowMinX, WidokN.ZakresBlokowMinY, false, 0.1f);
  } else {
    // Error view: one box per vertex of the invalid grade line (screen only).
    for (size_t i = 0; i < ElementyNiwelety.size(); ++i) {
      // Goes through the whole list, not just the first Liczba elements, and numbers the boxes
      // from 1. A vertex with BladLuku gets a different background so that the faulty curve stands
      // out.
      const ElementNiwelety& e = ElementyNiwelety[i];
      RamkaNaBitmapie(EkranX(PikNaX(e.Pik) - 0.4), EkranY(RzednaNaY(e.Rzedna) + 3),
                      e.BladLuku ? 0x3232C8 : 0x00FFFF, "Poz. " + txt::IntToStr(int64_t(i) + 1),
                      "Pik=" + txt::FormatFloat("########0.00", e.Pik),
                      "Rze=" + txt::FormatFloat("########0.00", e.Rzedna),
                      "R=" + txt::FormatFloat("########0.00", e.R));
    }
  }
  // Drawn over the finished sheet. RysujStyczne leaves out the main tangents in this mode.
  if (WidokN.trybPrzesuwaniaN) Wywolaj(d.RysujPodglad);
  if (PPZmienny()) OpisZmiennyPP();
  if (wlNiw.rObliczeniaPP) PodsumowanieRobot();
  // Last, so nothing on the sheet covers the point's cross and its box.
  KrzyzykPunktu();
}

// The right edge follows the end chainage, so the frame grows with the grade line. DXF starts the
// frame at 0, the screen at PoczatekRysunkuX; with neither output nothing is drawn.
void TEkranN::RysujRamki() {
  const double xk = PikNaX(wlNiw.PikKoncowy);
  if (WyjscieDXF()) {
    UstawWarstweN(wRamkaGrubo, kRamkaGrubo);
    ProstokatN(0xFFFFFF, 0xFFFFFF, 0, 0, xk + 10, 29.2, false, 0.2f);
    UstawWarstweN(wRamkaCienko, kRamkaCienko);
    ProstokatN(0xFFFFFF, 0xFFFFFF, -1.2, -0.5, xk + 10.5, 29.7, false, 0.2f);
    return;
  }
  plat::Canvas* c = EkranC();
  if (!c) return;
  const double x0 = WidokN.PoczatekRysunkuX;
  // Rectangle also fills with the current brush; a clear one leaves the inside of the frame as it
  // was.
  c->brush.style = plat::BrushStyle::Clear;
  c->pen.color = kGNiw.kRaG;
  c->pen.width = GruboscPioraEkran(gRamkaGrubo());
  c->Rectangle(EkranX(x0 - 5), EkranY(0), EkranX(xk + 10), EkranY(29.2));
  c->pen.color = kGNiw.kRaC;
  c->pen.width = GruboscPioraEkran(gRamkaCienko());
  c->Rectangle(EkranX(x0 - 6.2), EkranY(-0.5), EkranX(xk + 10.5), EkranY(29.7));
}

void TEkranN::NaglowekDXF() {
  UstawWarstweN(wRamkaGrubo, kRamkaGrubo);
  // Places the texts to the right of the outer frame, which ends at 10.5 past the end chainage.
  const double x = PikNaX(wlNiw.PikKoncowy) + 12;
  const std::string tytul = DodatkiRysunkuN().TytulOkna ? DodatkiRysunkuN().TytulOkna() : "";
  const double teraz = txt::Now();
  TekstN("Projekt  : " + NazwaProjektu, 0, x, 29, 0.7, 0.5, 0, 0);
  TekstN("Plik     : " + tytul, 0, x, 28, 0.7, 0.5, 0, 0);
  TekstN("Utworzony: dn. " + txt::FormatDateTime("dd.mm.yyyy", teraz) + "  godz. " +
             txt::TimeToStr(teraz),
         0, x, 27, 0.7, 0.5, 0, 0);
}

// ---- lines of the profile -------------------------------------------------------------------

void TEkranN::LukKatowy(plat::TColor kolor, int32_t n, float grubosc, double a1, double a2,
                        double r, double pikS, double rzeS) {
  // Draws the arc as `n` chords. Angles are measured from the top of the circle towards growing
  // chainage: 0 is the highest point, pi the lowest. Points are computed in chainage and level and
  // only then converted, so different horizontal and vertical scales distort the arc correctly.
  // From -0.02 to 0.02 with n = 20 the angle step is 0.002.
  if (n <= 0) return;
  auto punkt = [&](int32_t k, double& x, double& y) {
    const double t = a1 + k * (a2 - a1) / n;
    x = PikNaX(pikS + r * std::sin(t));
    y = RzednaNaY(rzeS + r * std::cos(t));
  };
  double xa, ya;
  punkt(0, xa, ya);
  for (int32_t k = 1; k <= n; ++k) {
    double xb, yb;
    punkt(k, xb, yb);
    LiniaZmiennyPP(kolor, xa, ya, xb, yb, grubosc);
    xa = xb;
    ya = yb;
  }
}

void TEkranN::LukKatowyPrzez0(plat::TColor kolor, int32_t n, float grubosc, double a1, double a2,
                              double r, double pikS, double rzeS) {
  // An arc over the top of the circle may start just below a full turn and end just above 0. From
  // 6.26 to 0.02 the end becomes about 6.303, a sweep of 0.043 instead of -6.24 the long way
  // round.
  if (a2 < a1) a2 += 6.283185308;
  LukKatowy(kolor, n, grubosc, a1, a2, r, pikS, rzeS);
}

void TEkranN::RysujNiweleteITeren() {
  // The ground is drawn before the validity test, so it stays visible under an invalid grade line.
  UstawWarstweN(wTEREN, kTEREN);
  for (size_t i = 1; i < PunktyTerenuN.size(); ++i)
    LiniaZmiennyPP(kGNiw.kTer, PikNaX(PunktyTerenuN[i - 1].Pik), RzednaNaY(PunktyTerenuN[i - 1].Rze),
                   PikNaX(PunktyTerenuN[i].Pik), RzednaNaY(PunktyTerenuN[i].Rze), kGNiw.gTer);
  if (!wlNiw.Poprawna) return;
  // The XY lines go under the main grade line, the XYRO lines at the end go over it.
  if (Pas(pNiwD)) RysujNiweletyXY();
  const std::vector<ElementNiwelety>& el = ElementyNiwelety;
  // Bounds the loop by both the list size and Liczba, with a negative Liczba counted as 0.
  const size_t n = std::min<size_t>(el.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
  if (n >= 2) {
    UstawWarstweN(wNIWELETA, kNIWELETA);
    const plat::TColor k = kGNiw.kNiw;
    const float g = kGNiw.gNiw;
    LiniaZmiennyPP(k, PikNaX(el[0].Pik), RzednaNaY(el[0].Rzedna), PikNaX(el[1].PikPLK),
                   RzednaNaY(el[1].RzednaPLK), g);
    for (size_t i = 1; i < n; ++i) {
      const ElementNiwelety& e = el[i];
      if (e.JestLuk) {
        const std::string t = "<" + LiczbaN(e.Rzedna, 15, wlNiw.Dokladnosc) + ">";
        // A concave curve lies near pi, where the angle falls as chainage grows. It must not go
        // through LukKatowyPrzez0: 3.16 to 3.12 would become almost a full turn. Its level is
        // written below the vertex, a convex one's above.
        if (e.Wklesly) {
          LukKatowy(k, 20, g, e.AzymutPLK, e.AzymutKLK, e.R, e.PikSrodka, e.RzednaSrodka);
          TekstZmiennyPP(t, 0, PikNaX(e.Pik), RzednaNaY(e.Rzedna) - 0.6, wlOpisyTab.h,
                         wlOpisyTab.w, 0, 0.2f);
        } else {
          LukKatowyPrzez0(k, 20, g, e.AzymutPLK, e.AzymutKLK, e.R, e.PikSrodka, e.RzednaSrodka);
          TekstZmiennyPP(t, 0, PikNaX(e.Pik), RzednaNaY(e.Rzedna) + 0.3, wlOpisyTab.h,
                         wlOpisyTab.w, 0, 0.2f);
        }
      }
      // Straight part between curves: from the end of the previous vertex's curve to the start of
      // this one's.
      LiniaZmiennyPP(k, PikNaX(el[i - 1].PikKLK), RzednaNaY(el[i - 1].RzednaKLK),
                     PikNaX(e.PikPLK), RzednaNaY(e.RzednaPLK), g);
    }
  }
  if (Pas(pNiwD)) RysujNiweletyXYRO();
}

void TEkranN::RysujStyczne() {
  plat::Canvas* c = EkranC();
  plat::Canvas* d = WyjscieDrukarka() ? WyjsciaN().Drukarka : nullptr;
  // The style is set on the canvas itself and holds for later drawing too, so the method must
  // reach the lines at its end that restore the solid pen; an early return would leave the rest of
  // the sheet dotted.
  if (c) c->pen.style = plat::PenStyle::Dot;
  if (d) d->pen.style = plat::PenStyle::Dot;
  UstawWarstweN(wStyczne, kStyczne);
  const std::vector<ElementNiwelety>& el = ElementyNiwelety;
  const size_t n = std::min<size_t>(el.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
  // The polygon is drawn even for an invalid grade line, where it shows how the vertices lie; in
  // move mode it is left out. The additional lines below need a valid main line.
  if (!WidokN.trybPrzesuwaniaN)
    for (size_t i = 1; i < n; ++i)
      LiniaZmiennyPP(kGNiw.kSty, PikNaX(el[i - 1].Pik), RzednaNaY(el[i - 1].Rzedna),
                     PikNaX(el[i].Pik), RzednaNaY(el[i].Rzedna), kGNiw.gSty);
  if (wlNiw.Poprawna && Pas(pNiwD)) {
    for (size_t p = 0; p < NiweletyXYRO.size(); ++p) {
      const NiweletaXYRO& nn = NiweletyXYRO[p];
      if (!nn.Rysowana) continue;
      // Layers are numbered by position in the list, so hiding one line does not rename the
      // others: the second is "N2Styczne" after the prefix whether or not the first is drawn.
      WarstwaDXF = Warstwa("N" + txt::IntToStr(int64_t(p) + 1) + "Styczne");
      KolorDXF = nn.IndeksKoloru2;
      // Keeps the index within MaxPunktowNiwDod whatever Liczba holds.
      const int32_t m = std::clamp(nn.Liczba, 0, MaxPunktowNiwDod);
      for (int32_t i = 1; i < m; ++i)
        LiniaZmiennyPP(nn.Kolor2, PikNaX(nn.Elementy[i - 1].Pik), RzednaNaY(nn.Elementy[i - 1].Rzedna),
                       PikNaX(nn.Elementy[i].Pik), RzednaNaY(nn.Elementy[i].Rzedna), kGNiw.gSty);
    }
  }
  if (c) c->pen.style = plat::PenStyle::Solid;
  if (d) d->pen.style = plat::PenStyle::Solid;
}

void TEkranN::RysujRzedne() {
  UstawWarstweN(wPomoc, kPomoc);
  const double yPP = RzednaNaY(WidokN.PoziomPP);
  const plat::TColor k = kGNiw.kPom;
  const float g = kGNiw.gPom;
  // Drops a vertical from the given level to the reference level at the same chainage.
  auto rzedna = [&](double pik, double rze, plat::TColor kolor) {
    const double x = PikNaX(pik);
    Linia1ZmiennyPP(kolor, x, RzednaNaY(rze), x, yPP, g);
  };
  for (const PunktTerenuN& p : PunktyTerenuN) rzedna(p.Pik, p.Rze, k);
  const size_t n = std::min<size_t>(ElementyNiwelety.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
  for (size_t i = 0; i < n; ++i) {
    const ElementNiwelety& e = ElementyNiwelety[i];
    rzedna(e.Pik, e.Rzedna, k);
    // Vertices get an ordinate even in an invalid grade line, but the curve ends and the extremum
    // are used only when it is valid.
    if (e.JestLuk && wlNiw.Poprawna) {
      rzedna(e.PikKLK, e.RzednaKLK, k);
      rzedna(e.PikPLK, e.RzednaPLK, k);
      if (e.Ekstremum)
        rzedna(e.PikSrodka, e.Wypukly ? e.RzednaSrodka + e.R : e.RzednaSrodka - e.R, 0x808080);
    }
  }
  if (!Pas(pNiwD)) return;
  for (const NiweletaXY& nxy : NiweletyXY) {
    if (!nxy.Rysowana) continue;
    const int32_t m = std::clamp(nxy.Liczba, 0, MaxPunktowNiwDod);
    // A level at or below GranicaPrzerwyXY marks a break in the line, not a point, and gets no
    // ordinate.
    for (int32_t i = 0; i < m; ++i)
      if (nxy.Punkty[i].Rze > GranicaPrzerwyXY) rzedna(nxy.Punkty[i].Pik, nxy.Punkty[i].Rze, k);
  }
  for (const NiweletaXYRO& nn : NiweletyXYRO) {
    if (!nn.Rysowana) continue;
    const int32_t m = std::clamp(nn.Liczba, 0, MaxPunktowNiwDod);
    for (int32_t i = 0; i < m; ++i) {
      const ElementNiwelety& e = nn.Elementy[i];
      rzedna(e.Pik, e.Rzedna, k);
      // Tests the additional line's own validity, independent of the main one's; no extremum is
      // marked here.
      if (e.JestLuk && nn.Poprawna) {
        rzedna(e.PikKLK, e.RzednaKLK, k);
        rzedna(e.PikPLK, e.RzednaPLK, k);
      }
    }
  }
}

// ---- screen boxes and summary ---------------------------------------------------------------

void TEkranN::RamkaNaBitmapie(int32_t kolumna, int32_t wiersz, plat::TColor tlo,
                              const std::string& s1, const std::string& s2, const std::string& s3,
                              const std::string& s4) {
  plat::Canvas* c = EkranC();
  if (!c) return;
  c->pen.color = plat::clBlack;
  c->pen.width = 0;
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = tlo;
  const int32_t h = std::abs(c->font.height);
  // The first text stands one row above `wiersz`, the others at and below it. The box height
  // counts non-empty texts while each text keeps its fixed row, so they should be filled in order
  // without gaps. With a 12-pixel font and four texts the box runs from wiersz - 15 to wiersz +
  // 41.
  const int32_t n = (!s2.empty()) + (!s3.empty()) + (!s4.empty());
  const int32_t w = std::max({c->TextWidth(s1), c->TextWidth(s2), c->TextWidth(s3), c->TextWidth(s4)});
  c->Rectangle(kolumna - 5, wiersz - h - 3, kolumna + w + 3, wiersz + n * h + 5);
  c->TextOut(kolumna, wiersz - h, s1);
  if (!s2.empty()) c->TextOut(kolumna, wiersz, s2);
  if (!s3.empty()) c->TextOut(kolumna, wiersz + h, s3);
  if (!s4.empty()) c->TextOut(kolumna, wiersz + 2 * h, s4);
}

void TEkranN::TekstTloArkusz(int32_t kolumna, int32_t wiersz, const std::string& tekst) {
  TekstTloN(kolumna, wiersz, tekst);
}

void TEkranN::PodsumowanieRobot() {
  // Until the cross-sections are computed a single message replaces the totals, so no outdated
  // volumes are shown.
  if (!wlPP.PrzekrojeObliczone) {
    TekstTloN(20, 10, "Nieprawidłowa lub błędna definicja przekrojów.");
    return;
  }
  auto f = [](float v) { return txt::FormatFloat("############0.00", v); };
  TekstTloN(20, 10, "Aktualne wyniki obliczeń przekrojów.");
  TekstTloN(20, 30, "Roboty ziemne .......... BILANS [m3] =" + f(wlNiw.Bilans));
  std::string nasyp = std::string(32, ' ') + "Nasyp   [m3] =" + f(wlNiw.Nasyp);
  // The delivered fill is appended to the same row, so the rows below keep their places.
  if (wlPP.NasDow) nasyp += "    +  Nasyp (dowóz) [m3] =" + f(wlNiw.NasypDowoz);
  TekstTloN(20, 50, nasyp);
  TekstTloN(20, 70, std::string(32, ' ') + "Wykop  [m3] =" + f(wlNiw.Wykop));
  TekstTloN(20, 90, std::string(16, ' ') + "Zużycie na miejscu  [m3] =" + f(wlNiw.ZuzycieNaMiejscu));
  TekstTloN(20, 120, std::string(24, ' ') + "Wyrównania  [m3] =" + f(wlNiw.Wyrownania));
  TekstTloN(20, 140, std::string(24, ' ') + "Frezowania    [m3] =" + f(wlNiw.Frezowania));
}

void TEkranN::KrzyzykPunktu() {
  const TDodatkiRysunkuN& d = DodatkiRysunkuN();
  double pik = 0, rze = 0;
  // Nothing is drawn when the hook is not set or returns false; otherwise it fills in both values.
  if (!d.PunktPanelu || !d.PunktPanelu(pik, rze)) return;
  // The box needs pixels, so it is placed through RzednaNaEkranY, which already includes the
  // reference-level shift. The cross below passes plain sheet coordinates to LiniaZmiennyPP
  // instead.
  RamkaInfo(PikNaEkranX(pik) + 50, RzednaNaEkranY(pik, rze) - 20,
            "Pik. = " + LiczbaN(pik, 10, wlNiw.Dokladnosc),
            "Rze. = " + LiczbaN(rze, 10, wlNiw.Dokladnosc), "", "");
  const double x = PikNaX(pik), y = RzednaNaY(rze);
  // Each arm reaches one sheet unit from the point, so the cross scales with the drawing while the
  // box offset stays at 50 and 20 pixels.
  LiniaZmiennyPP(255, x - 1, y, x + 1, y, 0.1f);
  LiniaZmiennyPP(255, x, y - 1, x, y + 1, 0.1f);
}

}  // namespace tarvo2
