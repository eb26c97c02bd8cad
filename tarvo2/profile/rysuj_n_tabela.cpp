// Band table under the profile and its element rows.
#include <algorithm>
#include <cmath>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

void StacjeZalomu(const TZalomTrasy& z, double s[4]);
double KoniecWyjscia(const TZalomTrasy& z);

namespace {

// Zoomed out past 200 the numbers of the value rows are dropped, while their frames and titles
// stay. With DXF output on, the far higher limit applies to the whole pass, so the other outputs
// of that pass get the numbers as well.
bool WartosciWidoczne() {
  return WidokN.SkalaWidokuN < (WyjscieDXF() ? 2000000.0 : 200.0);
}

// Fills one row with upright numbers. A number stands at Pozycja and its tick at x, so a number
// can be moved aside from its neighbours while the tick keeps the true place.
template <class Etykieta>
void WierszWartosci(const std::vector<Etykieta>& lista, int32_t d, double wys, double gora,
                    bool wyrozniaj) {
  const TOpisyTabN& o = wlOpisyTab;
  for (const Etykieta& e : lista) {
    plat::TColor kolor = o.KolorOpisow;
    bool glowny = false;
    // Label types without a Glowny field still compile and count as ordinary; the check is made at
    // compile time for each type.
    if constexpr (requires { e.Glowny; }) glowny = wyrozniaj && e.Glowny;
    if (glowny) {
      kolor = o.KolorWyroznienia;
      KolorDXF = NazwyWarstwyDXF.Kolory[kRzedneWyroznione];
    }
    TekstN(LiczbaN(e.Wartosc, 12, d), kolor, e.Pozycja, gora - wys + 0.15, o.h, o.w, 90,
           gOpisy());
    // KolorDXF is shared by the drawing primitives, so it goes back to the table colour before the
    // tick and the next label are drawn.
    if (glowny) KolorDXF = NazwyWarstwyDXF.Kolory[kTabela];
    LiniaN(o.KolorOpisow, e.x, gora, e.x, gora - 0.1, gOpisy());
  }
}

}  // namespace

void TEkranN::RzedneNiweletyWTabeli(double wys, double gora) {
  WierszWartosci(EtykietyRzednychN, DokladnoscN(wlNiw.dGNiw), wys, gora, true);
}
void TEkranN::RzedneTerenuWTabeli(double wys, double gora) {
  WierszWartosci(EtykietyTerenuN, DokladnoscN(wlNiw.dTer), wys, gora, false);
}
void TEkranN::OdleglosciWTabeli(double wys, double gora) {
  WierszWartosci(EtykietyPikietazyN, DokladnoscN(wlNiw.dKilo), wys, gora, false);
}

// Stacks the rows downwards from the reference line, with f as the top edge of the next row.
// DolTabeliN repeats the same conditions and heights to find the bottom without drawing, so a row
// added, removed or resized here must be changed there too.
void TEkranN::RysujTabele() {
  const TOpisyTabN& o = wlOpisyTab;
  UstawWarstweN(wTabela, kTabela);
  const double top = RzednaNaY(WidokN.PoziomPP);
  const double xStart = PikNaX(ZakresRysunku.PikPoczatkowy) - DxTabela();
  const double xEnd = PikNaX(ZakresRysunku.PikKoncowy) + DxTabela();
  // The heading column of width LTab lies left of the value area, which itself reaches DxTabela
  // beyond both ends of the drawn range.
  const double xHead = xStart - kGNiw.LTab;
  double f = top;
  const bool ok = wlNiw.Poprawna;
  const std::string sep(1, txt::DecimalSeparator());
  TekstZmiennyPP("P.P.  =  " + txt::IntToStr(WidokN.PoziomPP) + sep + "00", 0, xHead + 0.5,
                 top + 0.15, o.ht, o.wt, 0, gtOpisy());
  TekstZmiennyPP("Skala pozioma  1:" + WspNaSkala(WspPoziomy()), 0, xHead + 0.5, top + 2.15, o.ht,
                 o.wt, 0, gtOpisy());
  TekstZmiennyPP("Skala pionowa  1:" + WspNaSkala(WspPionowy()), 0, xHead + 0.5, top + 3.15,
                 o.ht, o.wt, 0, gtOpisy());
  if (ok && Pas(pRoznicaNT))
    for (const EtykietaWysokosci& e : EtykietyRoznicN)
      TekstZmiennyPP(LiczbaN(e.Wartosc, 12, wlNiw.Dokladnosc), o.KolorOpisow, e.Pozycja,
                     e.PozycjaRzednej, o.h, o.w, 90, gOpisy());
  LiniaN(0, xStart, f, xEnd, f, 0.2f);
  LiniaN(0, xHead, f, xStart, f, 0.2f);

  const bool wartosci = WartosciWidoczne();
  // The content is drawn before f moves on, because the row lambdas capture f by reference and
  // take it as the top of their own row. Lowering f first would put the contents one row too low.
  auto wiersz = [&](const std::string& tytul, double wys, const std::function<void()>& tresc) {
    KlamraN(0, xStart, f, xEnd, f - wys, 0.2f);
    KlamraN(0, xHead, f, xStart, f - wys, 0.2f);
    TekstN(tytul, 0, xHead + 0.2, f - wys + 0.15, o.ht, o.wt, 0, gtOpisy());
    if (tresc) tresc();
    f -= wys;
  };
  // Serves both places of an additional profile's row: inside the table and below it. The flag
  // wTabeli only selects the message for an invalid profile, a general one with its name or its
  // own OpisBledu.
  auto wierszElementowXYRO = [&](const NiweletaXYRO& nn, double gora, bool wTabeli) {
    if (nn.Poprawna) {
      const int32_t m = std::clamp(nn.Liczba, 0, MaxPunktowNiwDod);
      if (m >= 1) {
        const double x0 = PikNaX(nn.Elementy[0].Pik);
        // Elements draw the vertical lines at their own ends and the loop starts at 1, so the line
        // at the first point is drawn separately.
        LiniaN(0, x0, gora, x0, gora - o.hwe, 0.2f);
      }
      for (int32_t i = 1; i < m; ++i)
        ElementNiweletyWTabeli(nn.Elementy[i], nn.Kolor, DokladnoscN(wlNiw.dEleD), nn.IndeksKoloru,
                               nn.Grubosc, nn.Elementy[i - 1].PikKLK, o.hwe, gora);
    } else if (wTabeli) {
      TekstZmiennyPP("Dane niwelety " + nn.Nazwa + " nieprawidłowe!", 0, xStart + 0.2,
                     gora - o.hwe + 0.15, o.ht, o.wt, 0, gtOpisy());
    } else {
      TekstZmiennyPP(nn.OpisBledu, 0, xStart + 0.2, gora - o.hwe + 0.15, o.ht, o.wt, 0,
                     gtOpisy());
    }
  };

  if (Pas(pTabRzePROJ))
    wiersz("RZĘDNE NIWELETY", o.hw, [&] { if (wartosci) RzedneNiweletyWTabeli(o.hw, f); });
  if (Pas(pTabElemGNiw))
    wiersz("ELEMENTY NIWELETY", o.hwe, [&] {
      // With an invalid grade line the row keeps its frame and title but stays empty, so the rows
      // below do not move.
      if (!ok || ElementyNiwelety.empty()) return;
      const double x0 = PikNaX(ElementyNiwelety[0].Pik);
      LiniaN(0, x0, f, x0, f - o.hwe, 0.2f);
      const size_t n = std::min<size_t>(ElementyNiwelety.size(),
                                        static_cast<size_t>(std::max(wlNiw.Liczba, 0)));
      for (size_t i = 1; i < n; ++i)
        ElementNiweletyWTabeli(ElementyNiwelety[i], kGNiw.kNiw, DokladnoscN(wlNiw.dEle),
                               NazwyWarstwyDXF.Kolory[kNIWELETA], kGNiw.gNiw,
                               ElementyNiwelety[i - 1].PikKLK, o.hwe, f);
    });
  // Additional profiles get rows here or in the block under the table, as pTabNiwD_POD selects,
  // not in both.
  if (ok && Pas(pTabElemNiwD) && !Pas(pTabNiwD_POD))
    for (const NiweletaXYRO& nn : NiweletyXYRO)
      if (nn.Rysowana)
        wiersz("E. NIW. " + nn.Nazwa, o.hwe, [&] { wierszElementowXYRO(nn, f, true); });
  if (Pas(pTabRzeTERE))
    wiersz("RZĘDNE TERENU", o.hw, [&] { if (wartosci) RzedneTerenuWTabeli(o.hw, f); });
  const bool trasa = DaneUstawieniaTrasy.TrasaPoprawna != 0;
  if (ok && Pas(pTabElemTRAS))
    wiersz("ELEMENTY TRASY", o.hwe, [&] {
      if (!trasa) return;
      if (!ElementyNiwelety.empty()) {
        const double x0 = PikNaX(ElementyNiwelety[0].Pik);
        LiniaZmiennyPP(0, x0, f, x0, f - o.hwe, 0.2f);
      }
      // Names come from the input list and geometry from the computed one, matched by index, so
      // the loop stops at the shorter.
      const size_t n = std::min(ZalomyTrasy.size(), ZalomyDane.size());
      for (size_t i = 1; i < n; ++i)
        ElementTrasyWTabeli(ZalomyDane[i].Opis, ZalomyTrasy[i], kTrasa.kProste,
                            KoniecWyjscia(ZalomyTrasy[i - 1]), o.hwe, f);
    });
  if (ok && kGNiw.rTabSpadkiGTrasa) {
    // The route check decides whether the ramps, and so the cross-fall diagrams, are sound.
    const bool spadkiOK = trasa && RampyPoprawne != 0;
    // Three layouts are possible: both edges over one axis in a single row, a row for each edge,
    // or one row with a message when the route or its ramps failed the check. The axis is the
    // middle of the row, which leaves equal room for positive and negative values.
    if (spadkiOK && kGNiw.razemTabSpadkiGTrasa) {
      wiersz("KRAWĘDZIE", o.hw, [&] {
        SpadkiKrawedzi(true, 255, f - o.hw / 2);
        SpadkiKrawedzi(false, 0x008000, f - o.hw / 2);
      });
    } else if (spadkiOK) {
      wiersz("KRAWĘDŹ LEWA", o.hw, [&] { SpadkiKrawedzi(true, 255, f - o.hw / 2); });
      wiersz("KRAWĘDŹ PRAWA", o.hw, [&] { SpadkiKrawedzi(false, 0x008000, f - o.hw / 2); });
    } else {
      wiersz("KRAWĘDZIE", o.hw, [&] {
        TekstN("Spadki niepawidłowe ( sprawdz: menu Projekt/Lista komunikatów (błędów)  F12.) ", 0,
               xStart + 0.5, f - o.hw + 0.15, o.ht, o.wt, 0, gtOpisy());
      });
    }
  }
  if (ok && Pas(pTabOdleg))
    wiersz("ODLEGŁOŚCI", o.hw, [&] { if (wartosci) OdleglosciWTabeli(o.hw, f); });
  // The marks hang below the rows and do not lower f, so hTabela, set next, covers the rows alone.
  if (ok && Pas(pTabKiloHekto)) KilometrazTabeli(f);
  kGNiw.hTabela = static_cast<float>(top - f);
  // The gap leaves room for the kilometre marks. With hwe = 1 and the table ending at f, the first
  // profile below takes f - 3 to f - 4 and the second f - 4 to f - 5, which DolTabeliN gets as f -
  // 2 - (2 + 1).
  f -= 2 * o.hwe;
  if (ok && Pas(pTabElemNiwD) && Pas(pNiwD) && Pas(pTabNiwD_POD)) {
    bool pierwszy = true;
    for (const NiweletaXYRO& nn : NiweletyXYRO) {
      if (!nn.Rysowana) continue;
      f -= o.hwe;
      // The line above the block is drawn with the first visible profile, so nothing appears when
      // all are hidden.
      if (pierwszy) LiniaN(0, xHead, f, xEnd, f, 0.2f);
      pierwszy = false;
      KlamraN(0, xStart, f, xEnd, f - o.hwe, 0.2f);
      KlamraN(0, xHead, f, xStart, f - o.hwe, 0.2f);
      TekstN("E. NIW. " + nn.Nazwa, 0, xHead + 0.2, f - o.hwe + 0.15, o.ht, o.wt, 0, gtOpisy());
      wierszElementowXYRO(nn, f, false);
    }
  }
  UstawWarstweN(wTabelaH, kTabelaH);
  if (ok && Pas(pdDowol))
    for (const EtykietaWysokosci& e : EtykietyDowolN)
      TekstZmiennyPP(LiczbaN(e.Wartosc, 12, wlNiw.Dokladnosc), kGNiw.kDowol, e.Pozycja,
                     e.PozycjaRzednej, o.h, o.w, 90, gOpisy());
}

// Draws one edge's cross-fall diagram around the axis y. A value is scaled by SkalaSpadkow and
// positive ones go up: at a scale of 0.1 a value of 2.5 lies 0.25 above the axis. The grey ticks
// reach the height of values +1 and -1 at each point of the diagram.
void TEkranN::SpadkiKrawedzi(bool lewa, plat::TColor kolor, double y) {
  const float g = gOpisy();
  const double s = kGNiw.SkalaSpadkow;
  LiniaN(0x808080, PikNaX(DaneUstawieniaTrasy.PikPoczatkowy), y,
         PikNaX(DaneUstawieniaTrasy.PikKoncowy), y, g);
  const std::vector<TPunktSpadku>& pkt = lewa ? WykresSpadkowL : WykresSpadkowP;
  for (const TPunktSpadku& p : pkt) LiniaN(0x808080, PikNaX(p.Pik), y + s, PikNaX(p.Pik), y - s, g);
  for (size_t i = 1; i < pkt.size(); ++i)
    LiniaN(kolor, PikNaX(pkt[i - 1].Pik), y + s * pkt[i - 1].Spadek, PikNaX(pkt[i].Pik),
           y + s * pkt[i].Spadek, g);
}

// Characteristic stations of a computed route vertex: start of the entry transition, start and
// end of the arc, end of the exit transition (all at the vertex without arc and transitions).
void StacjeZalomu(const TZalomTrasy& z, double s[4]) {
  // Transitions are tested first, so a vertex with transitions and an arc takes its four separate
  // stations. With an arc alone the outer pairs coincide, which gives transitions of zero length,
  // and callers need no special case.
  if (z.JestKlotoida) {
    s[0] = z.PikPK1;
    s[1] = z.PikKK1;
    s[2] = z.PikPK2;
    s[3] = z.PikKK2;
  } else if (z.JestLuk) {
    s[0] = s[1] = z.PikPLK;
    s[2] = s[3] = z.PikKLK;
  } else {
    s[0] = s[1] = s[2] = s[3] = z.PikZalomu;
  }
}
double KoniecWyjscia(const TZalomTrasy& z) {
  double s[4];
  StacjeZalomu(z, s);
  return s[3];
}

// Draws one vertex of the route as a diagram: a straight on the middle line, then the curve raised
// for a right turn or lowered for a left one. Heights are fractions of the row height H measured
// down from its top y0, so the picture scales with the row.
void TEkranN::ElementTrasyWTabeli(const std::string& nazwa, const TZalomTrasy& z,
                                  plat::TColor kolor, double poprzedniKoniec, double H,
                                  double y0) {
  const TOpisyTabN& o = wlOpisyTab;
  const float g = gOpisy();
  double s[4];
  StacjeZalomu(z, s);
  const double xP = PikNaX(poprzedniKoniec);
  const double x1 = PikNaX(s[0]), x2 = PikNaX(s[1]), x3 = PikNaX(s[2]), x4 = PikNaX(s[3]);
  const double xM = (x2 + x3) / 2;
  const double yMid = y0 - 0.5 * H, yUp = y0 - 0.1 * H, yDown = y0 - 0.9 * H;
  const double t = y0 - 0.45 * H, w = y0 - 0.75 * H, a = y0 - 0.65 * H;
  const int32_t d = wlNiw.Dokladnosc;
  const double waski = 0.75 * o.we;
  const int32_t kolorTT = NazwyWarstwyDXF_TT.Kolory[kSlotTrasyTT];
  // Lines take the route's colour in the DXF while texts take 0, so KolorDXF is switched at each
  // change between the two.
  KolorDXF = kolorTT;
  LiniaN(kolor, xP, yMid, x1, yMid, g);
  KolorDXF = 0;
  // A straight of 0.01 or shorter gets no length text, which covers curves that follow each other
  // directly.
  if (std::abs(s[0] - poprzedniKoniec) > 0.01)
    TekstN("L=" + LiczbaN(s[0] - poprzedniKoniec, 12, d), 0, (xP + x1) / 2 - 0.5, yMid, o.he, waski,
           0, 0.2f);
  const bool wznoszacy = z.ZakretWPrawo != 0;
  const double yS = wznoszacy ? yUp : yDown;
  KolorDXF = kolorTT;
  // The transitions become the sloping sides of a trapezoid and the arc its flat part. An arc
  // alone draws only the flat part, without sides.
  if (z.JestKlotoida) {
    LiniaN(kolor, x1, yMid, x2, yS, g);
    LiniaN(kolor, x2, yS, x3, yS, g);
    LiniaN(kolor, x3, yS, x4, yMid, g);
    KolorDXF = 0;
    const double yA = wznoszacy ? a : t, yL = wznoszacy ? y0 - 0.95 * H : w;
    TekstN("A=" + LiczbaN(z.Klotoida1.A, 12, d), 0, x2 - 1.5, yA, o.he, waski, 0, 0.2f);
    TekstN("L=" + LiczbaN(z.Klotoida1.L, 12, d), 0, x2 - 1.5, yL, o.he, waski, 0, 0.2f);
    TekstN("A=" + LiczbaN(z.Klotoida2.A, 12, d), 0, x3 + 0.3, yA, o.he, waski, 0, 0.2f);
    TekstN("L=" + LiczbaN(z.Klotoida2.L, 12, d), 0, x3 + 0.3, yL, o.he, waski, 0, 0.2f);
  } else if (z.JestLuk) {
    LiniaN(kolor, x2, yS, x3, yS, g);
  }
  KolorDXF = 0;
  if (z.JestKlotoida || z.JestLuk) {
    // The factor is 200 divided by pi and turns radians into gons: 0.5 rad is written as 31.83.
    const std::string t1 = "g[g]=" + LiczbaN(z.KatZwrotu * 63.661977228445607385, 12, d) +
                           "; R=" + LiczbaN(z.R, 12, d);
    const std::string t2 = "T=" + LiczbaN(z.T, 12, d) + "; B=" + LiczbaN(z.B, 12, d) +
                           " L=" + LiczbaN(z.DlugoscLuku, 12, d);
    // The texts go to the side the curve leaves free, lower when it is raised at 0.1 H and higher
    // when it is lowered to 0.9 H.
    if (wznoszacy) {
      TekstN(t1, 0, xM - 1.0, t, o.he, o.we, 0, 0.2f);
      TekstN(t2, 0, xM - 1.2, w, o.he, o.we, 0, 0.2f);
    } else {
      TekstN(t1, 0, xM - 1.0, y0 - 0.35 * H, o.he, o.we, 0, 0.2f);
      TekstN(t2, 0, xM - 1.2, a, o.he, o.we, 0, 0.2f);
    }
  }
  for (double x : {x1, x2, x3, x4}) LiniaN(o.KolorOpisow, x, y0 - H, x, y0, g);
  // Near the end of the route the name moves left so that it does not run out of the table. With
  // PikKoncowy = 1000, a vertex ending at 990 has its name on the right and one ending at 997 on
  // the left.
  if (DaneUstawieniaTrasy.PikKoncowy - 5 > s[3]) {
    TekstN(nazwa, 0, x2 + 0.3, t, o.he, o.we, 0, 0.2f);
    // A vertex without an arc radius shows its turn angle instead. The sign of KatZwrotu picks the
    // letter, so the number is written without a sign.
    if (kGNiw.rOpisZalomowR0 && z.R < 0.01f) {
      const double grady = std::abs(z.KatZwrotu) * 63.661977228445607385;
      TekstN((z.KatZwrotu > 0 ? "P g[g]=" : "L g[g]=") + txt::FormatFloat("##0.0000", grady), 0,
             x2 + 0.01, yDown, o.he, o.we, 0, 0.2f);
    }
  } else {
    TekstN(nazwa, 0, x2 - 0.75, t, o.he, o.we, 0, 0.2f);
  }
}

namespace {
// First and last whole multiple of `krok` inside [s0, s1] by the table's rule.
void ZakresZnakow(double s0, double s1, double krok, int64_t& k0, int64_t& k1) {
  // Trunc cuts towards zero, so each sign needs its own formula. For a step of 100, s0 = 250 gives
  // 3 and s0 = -250 gives -2. The 0.001 keeps a start lying exactly on a multiple: 100 gives 1,
  // not 2.
  k0 = s0 > 0 ? txt::Trunc((s0 - 0.001) / krok) + 1 : txt::Trunc(s0 / krok);
  // For a step of 100, s1 = 250 gives 2 and s1 = -250 gives -3. When no multiple fits, as between
  // 110 and 190, k0 = 2 exceeds k1 = 1 and the caller's loop does not run.
  k1 = s1 > 0 ? txt::Trunc(s1 / krok) : txt::Trunc(s1 / krok) - 1;
}
}  // namespace

void TEkranN::KilometrazTabeli(double f) {
  const double s0 = ZakresRysunku.PikPoczatkowy, s1 = ZakresRysunku.PikKoncowy;
  const double yK = f - 1.75;
  int64_t k0, k1;
  ZakresZnakow(s0, s1, 1000.0, k0, k1);
  for (int64_t k = k0; k <= k1; ++k) {
    const double x = PikNaX(1000.0 * k);
    ZnakKilometra(x, yK);
    TekstN(txt::IntToStr(k), 0, x - 1.0, yK - 0.3, 0.6, 0.5, 0, 0.1f);
  }
  // Whole kilometres are passed again here, and this pass draws the line joining the symbol to the
  // table for them as well.
  ZakresZnakow(s0, s1, 100.0, k0, k1);
  for (int64_t n = k0; n <= k1; ++n) {
    const double x = PikNaX(100.0 * n);
    ZnakHektometra(x, yK);
    LiniaN(0, x, yK, x, f, 0.15f);
    // The digit is the hectometre within its kilometre, so 23 is written as 3. Negative numbers
    // are written whole, -3 as -3.
    TekstN(txt::IntToStr(n >= 0 ? n % 10 : n), 0, x + 0.5, yK - 0.3, 0.35, 0.2, 0, 0.1f);
  }
}

namespace {
// Draws a circle with one half black on the screen and printer; the DXF gets just the outline. The
// white ellipse must come first, since the black half is laid over it.
void Znak(double x, double y, double r) {
  auto rysuj = [&](plat::Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xa,
                   int32_t ya, int32_t xb, int32_t yb) {
    c.pen.color = plat::clBlack;
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = plat::clWhite;
    c.Ellipse(x1, y1, x2, y2);
    c.brush.color = plat::clBlack;
    c.Pie(x1, y1, x2, y2, xa, ya, xb, yb);
  };
  if (plat::Canvas* c = WyjscieEkran() ? WyjsciaN().Ekran : nullptr)
    rysuj(*c, EkranX(x - r), EkranY(y + r), EkranX(x + r), EkranY(y - r), EkranX(x), EkranY(y - r),
          EkranX(x), EkranY(y + r));
  if (plat::Canvas* c = WyjscieDrukarka() ? WyjsciaN().Drukarka : nullptr) {
    auto X = [](double v) { return DrukarkaX(static_cast<float>(v)); };
    auto Y = [](double v) { return DrukarkaY(static_cast<float>(v)); };
    rysuj(*c, X(x - r), Y(y + r), X(x + r), Y(y - r), X(x), Y(y - r), X(x), Y(y + r));
  }
  if (WyjscieDXF()) DXFOkrag(x, y, r);
}
}  // namespace

void TEkranN::ZnakKilometra(double x, double y) { Znak(x, y, 0.3); }
void TEkranN::ZnakHektometra(double x, double y) { Znak(x, y, 0.15); }

double DolTabeliN() {
  const TOpisyTabN& o = wlOpisyTab;
  const bool ok = wlNiw.Poprawna;
  // The placement flag is common to all additional profiles, so one of the two counters stays 0.
  int32_t podTabela = 0, wTabeli = 0;
  for (const NiweletaXYRO& nn : NiweletyXYRO)
    if (nn.Rysowana) ++(Pas(pTabNiwD_POD) ? podTabela : wTabeli);
  double h = 0.0;
  if (Pas(pTabRzePROJ)) h += o.hw;
  if (Pas(pTabElemGNiw)) h += o.hwe;
  if (ok && Pas(pTabElemNiwD)) h += wTabeli * o.hwe;
  if (Pas(pTabRzeTERE)) h += o.hw;
  if (ok && Pas(pTabElemTRAS)) h += o.hwe;
  if (ok && kGNiw.rTabSpadkiGTrasa) {
    const bool spadkiOK = DaneUstawieniaTrasy.TrasaPoprawna != 0 && RampyPoprawne != 0;
    // Separate edges take two rows when the cross-falls are sound. The joined diagram and the
    // error message take one each.
    h += spadkiOK && !kGNiw.razemTabSpadkiGTrasa ? 2 * o.hw : o.hw;
  }
  if (ok && Pas(pTabOdleg)) h += o.hw;
  const double f = RzednaNaY(WidokN.PoziomPP) - h;
  double dol = f;
  if (ok && Pas(pTabKiloHekto)) {
    int64_t n0, n1;
    ZakresZnakow(ZakresRysunku.PikPoczatkowy, ZakresRysunku.PikKoncowy, 100.0, n0, n1);
    // the symbols hang 1.75 under the rows, the kilometre's 0.3 in radius, and the numbers
    // stand on their lowest point
    if (n0 <= n1) dol = f - 1.75 - 0.3;
  }
  if (ok && Pas(pTabElemNiwD) && Pas(pNiwD) && podTabela > 0)
    dol = std::min(dol, f - 2 * o.hwe - (podTabela + 1) * o.hwe);
  return dol;
}

// A table bottom at 0.3 gives -0.2, while one at 2 leaves the edge at 0.
double DolArkuszaN() { return std::min(0.0, DolTabeliN() - 0.5); }

// Draws the tangent that leads to a vertex and, if there is one, its vertical curve. The picture
// is schematic: the tangent crosses the row from 0.2 H to 0.8 H whatever its grade, and the
// numbers carry the real values. A grade of 0 takes the falling form.
void TEkranN::ElementNiweletyWTabeli(const ElementNiwelety& e, plat::TColor kolor, int32_t d,
                                     int32_t indeksKoloru, float grubosc, double poprzedniKLK,
                                     double H, double y0) {
  const TOpisyTabN& o = wlOpisyTab;
  const int32_t kolorTabeli = NazwyWarstwyDXF.Kolory[kTabela];
  const double xP = PikNaX(poprzedniKLK), xS = PikNaX(e.PikPLK), xE = PikNaX(e.PikKLK);
  const double xM = (xS + xE) / 2;
  const double yHi = y0 - 0.2 * H, yLo = y0 - 0.8 * H, yL = y0 - 0.98 * H, yI = y0 - 0.45 * H;
  const bool rosnaca = e.Spadek > 0;
  KolorDXF = indeksKoloru;
  if (rosnaca)
    LiniaN(kolor, xP, yLo, xS, yHi, grubosc);
  else
    LiniaN(kolor, xP, yHi, xS, yLo, grubosc);
  KolorDXF = kolorTabeli;
  // The length is the difference of stations between the previous curve's end and this curve's
  // start, so it is horizontal and not measured along the slope.
  const std::string tL = "L=" + LiczbaN(e.PikPLK - poprzedniKLK, 12, d);
  const std::string tI = "i=" + LiczbaN(e.Spadek, 12, d + 1) + "%";
  const double w = xS - xP;
  // Narrow tangents get texts closer to the ends and with narrower letters. A width of 2 gives
  // offsets 1.0 and 0.1 with full letters; a width of 1 gives 0.75 and 0.1 with letters at three
  // quarters.
  const double odS = w > 3 ? 1.5 : (w > 1.5 ? 1.0 : 0.75);
  const double odP = w > 3 ? 0.5 : 0.1;
  const double szer = w > 1.5 ? o.we : 0.75 * o.we;
  // The texts fill the two corners the slanted line leaves free: upper left and lower right when
  // rising, upper right and lower left when falling.
  if (rosnaca) {
    TekstN(tL, 0, xS - odS, yL, o.he, szer, 0, 0.2f);
    TekstN(tI, 0, xP + odP, yI, o.he, szer, 0, 0.2f);
  } else {
    TekstN(tI, 0, xS - odS, yI, o.he, szer, 0, 0.2f);
    TekstN(tL, 0, xP + odP, yL, o.he, szer, 0, 0.2f);
  }
  if (!e.JestLuk) {
    LiniaN(o.KolorOpisow, xS, y0 - H, xS, y0, gOpisy());
    return;
  }
  LiniaN(o.KolorOpisow, xS, y0 - H, xS, y0, gOpisy());
  LiniaN(o.KolorOpisow, xE, y0 - H, xE, y0, gOpisy());
  const bool szeroki = xE - xS > 1.5;
  const double sz = szeroki ? o.we : 0.75 * o.we;
  const double dR = szeroki ? 0.5 : 0.4, dT = szeroki ? 0.4 : 0.35, dB = szeroki ? 0.35 : 0.3;
  // Under a convex curve the three texts use the lower part of the row; for a concave one they
  // move up by 0.1 H, away from the curve at the bottom.
  const double przes = e.Wypukly ? 0.0 : 0.1;
  TekstN("R=" + LiczbaN(e.R, 12, d), 0, xM - dR, y0 - (0.4 - przes) * H, o.he, sz, 0, 0.2f);
  TekstN("T=" + LiczbaN(e.T, 12, d), 0, xM - dT, y0 - (0.7 - przes) * H, o.he, sz, 0, 0.2f);
  TekstN("B=" + LiczbaN(e.B, 12, d), 0, xM - dB, y0 - (1.0 - przes) * H, o.he, sz, 0, 0.2f);
  KolorDXF = indeksKoloru;
  const double delta = xE - xS;
  const double yb = e.Wypukly ? y0 - 0.3 * H : y0 - 0.7 * H;
  // The curve is drawn as half a sine wave. With H = 1 a convex one starts 0.3 below the row top
  // and peaks at 0.05 below it at k = 5; a concave one starts at 0.7 and dips to 0.95.
  const double a = e.Wypukly ? 0.25 * H : -0.25 * H;
  double xa = xS + 0.05 * delta, ya = yb;
  for (int32_t k = 1; k <= 10; ++k) {
    // Ten steps of 0.09 from 0.05 end at 0.95 of the width, which keeps the curve clear of the
    // vertical lines at both ends.
    const double xb = xS + 0.05 * delta + 0.09 * delta * k;
    const double ybk = yb + a * std::sin(0.3141592654 * k);
    LiniaN(kolor, xa, ya, xb, ybk, grubosc);
    xa = xb;
    ya = ybk;
  }
  // The shared DXF colour returns to that of the table, because the next row's frame and title do
  // not set one themselves.
  KolorDXF = kolorTabeli;
}

}  // namespace tarvo2
