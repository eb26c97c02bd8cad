// The circular roundabouts on the plan (and in the plan DXF), the preview of the one in the
// form and the marks of its cells, both on the drawing area's overlay.
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/rondo_kolowe.h"

namespace pelago {

namespace {

constexpr int32_t kCieciwy = 72;  // chords of 5 degrees per full circle

size_t U(int32_t i) { return static_cast<size_t>(i); }

// Sets the shared DXF layer and colour, so it has to run before the lines and texts meant for that
// layer. A name absent from the table leaves the previous colour in force.
void Warstwa(const char* nazwa) {
  WarstwaDXF = WarstwyTERENY.PrefiksPROJ + nazwa;
  for (const TWarstwaDXF& w : WarstwyTERENY.W)
    if (w.Nazwa == nazwa) KolorDXF = w.Kolor;
}

void Pioro(plat::Canvas* c, plat::TColor k) {
  if (c) c->pen.color = k;
}

// The angle counts from the X axis towards Y, the same sense as the entry directions: 90 degrees
// gives the point Rz above the centre in Y.
TPunktXY2 NaObwodzie(const TRondo& r, double katStopnie) {
  const double k = katStopnie * kPI / 180.0;
  return {r.SrodekX + r.Rz * std::cos(k), r.SrodekY + r.Rz * std::sin(k)};
}

std::string Z(double z) { return "Z=" + Funkcje.LiczbaNaTekst(z); }

// The outlines of step 2 of the plan drawing through a line and an arc routine.
template <class FLinia, class FLuk>
void Krawedzie(const TRondo& r, FLinia linia, FLuk luk) {
  const auto cx = static_cast<float>(r.SrodekX), cy = static_cast<float>(r.SrodekY);
  const float pelny = static_cast<float>(2.0 * kPI);
  if (r.Opaska == 1) luk(cx, cy, r.Ro, 0.0f, pelny);
  luk(cx, cy, r.Rw, 0.0f, pelny);
  // There are five entry slots, so the clamp keeps an out-of-range iWW from indexing past them.
  const int32_t n = std::clamp(r.iWW, 1, 5);
  // The ring's outer edge is drawn only between entries, leaving each mouth open. With four
  // entries the loop draws 0 to 1, 1 to 2 and 2 to 3, and the line after it closes 3 to 0, relying
  // on KatL[0] having been raised by ObliczRondo. With one entry only that closing arc is drawn.
  for (int32_t i = 1; i < n; ++i) luk(cx, cy, r.Rz, r.KatP[U(i - 1)], r.KatL[U(i)]);
  luk(cx, cy, r.Rz, r.KatP[U(n - 1)], r.KatL[0]);
  for (int32_t i = 0; i < n; ++i) {
    const size_t j = U(i);
    // Radius 0 marks a corner where no arc fitted; the straight edges below are still drawn from
    // its substitute edge point.
    for (const TLukWlotu* l : {&r.LukP[j], &r.LukL[j]})
      if (l->R > 0)
        luk(static_cast<float>(l->Sx), static_cast<float>(l->Sy), static_cast<float>(l->R),
            static_cast<float>(l->A0), static_cast<float>(l->A1));
    linia(r.KrawP[j].X, r.KrawP[j].Y, r.KoniecP[j].X, r.KoniecP[j].Y);
    linia(r.KrawL[j].X, r.KrawL[j].Y, r.KoniecL[j].X, r.KoniecL[j].Y);
  }
}

// A yellow text on the overlay at a world point.
void TekstZnaku(const std::string& t, double x, double y) {
  TekstPodglad(t, EkranX(x), EkranY(y));
}

// The colours stay set on the overlay for what is drawn next; without an overlay canvas nothing is
// set.
void UstawZnak() {
  if (plat::Canvas* c = Ekran().podglad) {
    c->pen.color = plat::RGB(255, 255, 0);
    c->brush.color = plat::RGB(255, 255, 0);
    c->brush.style = plat::BrushStyle::Solid;
  }
}

// The arm length is in world units, so the cross grows and shrinks with the zoom; pol 1.0 spans 2
// units.
void Krzyz(double x, double y, double pol) {
  LiniaPodglad(x - pol, y, x + pol, y);
  LiniaPodglad(x, y - pol, x, y + pol);
}

}  // namespace

// Draws from the stored derived fields without recomputing them, so a record in the list must have
// passed through ObliczRondo, as DodajRondo and ZmienRondo see to. Each group first sets layer and
// pen, then draws.
void TGenRondo::RysujRonda() const {
  plat::Canvas* c = Ekran().bitmapa;
  const plat::TColor czerwony = plat::RGB(255, 0, 0);
  for (const TRondo& r : ListaRond) {
    const int32_t n = std::clamp(r.iWW, 1, 5);
    const auto cx = static_cast<float>(r.SrodekX), cy = static_cast<float>(r.SrodekY);
    Warstwa("Rondo_Osie");
    Pioro(c, czerwony);
    LukAzymut(kCieciwy, cx, cy, r.Rs, 0.0f, static_cast<float>(2.0 * kPI));
    for (int32_t i = 0; i < n; ++i)
      Linia(r.OsPierscien[U(i)].X, r.OsPierscien[U(i)].Y, r.OsKoniec[U(i)].X, r.OsKoniec[U(i)].Y);
    Warstwa("Rondo_Kraw");
    Pioro(c, plat::RGB(0, 0, 128));
    Krawedzie(
        r, [](double a, double b, double d, double e) { Linia(a, b, d, e); },
        [](float x, float y, float rr, float b1, float b2) { LukAzymut(kCieciwy, x, y, rr, b1, b2); });
    // Leaves out the levels of this roundabout only; the loop goes on with the next.
    if (r.PokazRzedne != 1) continue;
    Warstwa("Rondo_Rzedne");
    auto opis = [&](const std::string& t, double x, double y) {
      ZnakTrojkat(3, 5, x, y, czerwony);
      TekstSkala(t, czerwony, x, y, 0.7);
      if (ZapisDXFWlaczony()) Tekst(t, x, y, 0.2, 0.2, 0.0);
    };
    // Walks the rows as entered, not the sorted RzedneObwodu, so the printed number is the row
    // number in the form even when rows before it are empty.
    for (int32_t k = 0; k < 15; ++k) {
      const TRzednaObwodu& p = r.Rzedne[U(k)];
      // Levels at or below -999 mean an empty row; the negated test also drops a NaN.
      if (!(p.Z > -999.0)) continue;
      const TPunktXY2 q = NaObwodzie(r, p.Kat);
      opis(txt::IntToStr(k + 1) + ". " + Z(p.Z), q.X, q.Y);
    }
    for (int32_t i = 0; i < n; ++i) {
      const size_t j = U(i);
      const TRzedneWlotu& z = r.ZWlotu[j];
      if (z.ZP > -999.0f) opis(Z(z.ZP), r.KrawP[j].X, r.KrawP[j].Y);
      // The axis level has no point of its own and is written halfway between the two edge points.
      if (z.Zos > -999.0f)
        opis(Z(z.Zos), (r.KrawL[j].X + r.KrawP[j].X) / 2.0, (r.KrawL[j].Y + r.KrawP[j].Y) / 2.0);
      if (z.ZL > -999.0f) opis(Z(z.ZL), r.KrawL[j].X, r.KrawL[j].Y);
    }
  }
}

// Shares Krawedzie with the plan, so both show the same outlines; only the line and arc routines
// differ, here those of the overlay.
void TGenRondo::RysujPodglad(const TRondo& r, plat::TColor kolor) const {
  plat::Canvas* c = Ekran().podglad;
  if (c) {
    c->pen.color = kolor;
    c->brush.color = plat::RGB(160, 160, 160);
  }
  Krawedzie(
      r, [](double a, double b, double d, double e) { LiniaPodglad(a, b, d, e); },
      [](float x, float y, float rr, float b1, float b2) { LukAzymutPodglad(kCieciwy, x, y, rr, b1, b2); });
  const int32_t n = std::clamp(r.iWW, 1, 5);
  for (int32_t i = 0; i < n; ++i) Krzyz(r.SrodekX, r.SrodekY, 1.0);
  if (r.PokazRzedne != 1) return;
  for (int32_t k = 0; k < 15; ++k) {
    const TRzednaObwodu& p = r.Rzedne[U(k)];
    // Unlike the plan, the preview also requires an angle, as a row may hold a level before its
    // angle is entered.
    if (!(p.Z > -999.0 && p.Kat > -999.0)) continue;
    const TPunktXY2 q = NaObwodzie(r, p.Kat);
    Krzyz(q.X, q.Y, 0.2);
    TekstZnaku(txt::IntToStr(k + 1) + ". " + Z(p.Z), q.X + 0.3, q.Y + 1.0);
  }
  for (int32_t i = 0; i < n; ++i) {
    const size_t j = U(i);
    const TRzedneWlotu& z = r.ZWlotu[j];
    if (z.ZP > -999.0f) TekstZnaku(Z(z.ZP), r.KrawP[j].X, r.KrawP[j].Y);
    if (z.Zos > -999.0f)
      TekstZnaku(Z(z.Zos), (r.KrawL[j].X + r.KrawP[j].X) / 2.0, (r.KrawL[j].Y + r.KrawP[j].Y) / 2.0);
    if (z.ZL > -999.0f) TekstZnaku(Z(z.ZL), r.KrawL[j].X, r.KrawL[j].Y);
  }
}

void TGenRondo::ZnakDanychWlotu(const TRondo& r, int32_t wiersz, int32_t kolumna,
                                const std::string& tekst) const {
  // Rows count from 1, and rows past the entries in use get no mark.
  if (wiersz < 1 || wiersz > std::clamp(r.iWW, 1, 5)) return;
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
  UstawZnak();
  const size_t j = U(wiersz - 1);
  const TPunktXY2 o = r.OsPierscien[j];
  auto odcinek = [](const TPunktXY2& a, const TPunktXY2& b, const std::string& t) {
    LiniaPodglad(a.X, a.Y, b.X, b.Y);
    TekstZnaku(t, (a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0);
  };
  auto wKierunku = [&](double d) {
    return TPunktXY2{r.SrodekX + d * std::cos(r.Kat[j]), r.SrodekY + d * std::sin(r.Kat[j])};
  };
  switch (kolumna) {
    case 1:
      odcinek({r.SrodekX, r.SrodekY}, o, "kat=" + tekst);
      break;
    case 2: {
      // The skew comes from the cell's text, not from the record, so the mark follows what is
      // typed before any recomputation. The line reaches Szer beyond the ring and is turned about
      // the ring point, the same pivot ObliczRondo uses.
      const double kat = Funkcje.TekstNaKat(tekst, 0.0);
      const TPunktXY2 k = wKierunku(static_cast<double>(r.Rz) + r.Szer[j]);
      const TPunktXY p = Funkcje.ObrocPunkt(k.X, k.Y, o.X, o.Y, kat);
      odcinek(o, {p.X, p.Y}, "ob[st]=" + Funkcje.LiczbaNaTekst(kat * 180.0 / kPI));
      break;
    }
    case 3:
      odcinek(o, wKierunku(static_cast<double>(r.Rz) + r.L[j]), "l=" + tekst);
      break;
    case 4:
    case 5: {
      // Shows the radius as two lines from the arc's centre to its ends, with the text at the
      // centre.
      const TLukWlotu& l = kolumna == 4 ? r.LukL[j] : r.LukP[j];
      LiniaPodglad(l.Sx, l.Sy, l.P0.X, l.P0.Y);
      LiniaPodglad(l.Sx, l.Sy, l.P1.X, l.P1.Y);
      TekstZnaku((kolumna == 4 ? "Rl=" : "Rp=") + tekst, l.Sx, l.Sy);
      break;
    }
    case 6:
      LiniaPodglad(r.KrawP[j].X, r.KrawP[j].Y, r.KrawL[j].X, r.KrawL[j].Y);
      TekstZnaku("szer=" + tekst, r.KrawP[j].X, r.KrawP[j].Y);
      break;
    default:
      break;
  }
}

void TGenRondo::ZnakRzednejWlotu(const TRondo& r, int32_t wiersz, int32_t kolumna,
                                 const std::string& tekst) const {
  // Accepts all five slots whatever iWW is, since ObliczRondo fills the edge points of each.
  if (wiersz < 1 || wiersz > 5) return;
  UstawZnak();
  const size_t j = U(wiersz - 1);
  if (kolumna == 3) TekstZnaku("Z=" + tekst, r.KrawP[j].X, r.KrawP[j].Y);
  if (kolumna == 1) TekstZnaku("Z=" + tekst, r.KrawL[j].X, r.KrawL[j].Y);
  if (kolumna == 2)
    TekstZnaku("Z=" + tekst, (r.KrawL[j].X + r.KrawP[j].X) / 2.0, (r.KrawL[j].Y + r.KrawP[j].Y) / 2.0);
}

void TGenRondo::ZnakRzednejObwodu(const TRondo& r, int32_t wiersz) const {
  if (wiersz < 1 || wiersz > 15) return;
  // The form row indexes the unsorted table directly, so the mark belongs to the row being edited;
  // a row lacking level or angle is left unmarked.
  const TRzednaObwodu& p = r.Rzedne[U(wiersz - 1)];
  if (!(p.Z > -999.0 && p.Kat > -999.0)) return;
  UstawZnak();
  const TPunktXY2 q = NaObwodzie(r, p.Kat);
  TekstZnaku("Pik. =" + Funkcje.LiczbaNaTekst(p.Kat) + ". " + Z(p.Z), q.X + 0.3, q.Y + 1.0);
  Krzyz(q.X + 0.3, q.Y + 1.0, 0.2);
}

}  // namespace pelago
