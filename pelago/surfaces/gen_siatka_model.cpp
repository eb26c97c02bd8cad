// The whole-model generators of the grid unit: regular point grids of the design surface over
// the existing terrain (WPRO) and of the existing terrain over the design data (WTER), terrain
// points along the route (DPF) and random shape functions along the route (FKT).
#include <cmath>
#include <unordered_map>

#include "common/text/numbers.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zakresy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/teren.h"

namespace pelago::gsia {

namespace {

// Points bucketed by cells of the node spacing, so that each node looks at a few cells only.
class Kubelki {
 public:
  // Both cell sizes must be above zero, because Kx and Ky divide by them; the callers here pass at
  // least 1.
  Kubelki(double x0, double y0, double dx, double dy) : x0_(x0), y0_(y0), dx_(dx), dy_(dy) {}
  void Dodaj(double x, double y) { m_[Klucz(Kx(x), Ky(y))].push_back({x, y}); }
  // any point with |x - cx| <= rx and |y - cy| <= ry
  bool WOknie(double cx, double cy, double rx, double ry) const {
    // Visits the cells the window touches, then tests each point exactly. With cells of 10 from
    // origin 0, a window of 20 ± 15 covers 5 to 35, thus cells 0 to 3.
    for (int64_t i = Kx(cx - rx); i <= Kx(cx + rx); ++i) {
      for (int64_t j = Ky(cy - ry); j <= Ky(cy + ry); ++j) {
        const auto it = m_.find(Klucz(i, j));
        if (it == m_.end()) continue;
        for (const TPunktXY& p : it->second)
          if (cx - rx <= p.X && p.X <= cx + rx && cy - ry <= p.Y && p.Y <= cy + ry) return true;
      }
    }
    return false;
  }

 private:
  // Rounding down matters left of the origin, where the node walk begins: -0.5 falls in cell -1,
  // while a plain cast would put it in cell 0.
  int64_t Kx(double x) const { return static_cast<int64_t>(std::floor((x - x0_) / dx_)); }
  int64_t Ky(double y) const { return static_cast<int64_t>(std::floor((y - y0_) / dy_)); }
  // Packs both cell numbers into one key: (2,5) gives 8000079. Cells that happened to share a key
  // would only share a bucket, and the exact test in WOknie still decides.
  static int64_t Klucz(int64_t i, int64_t j) { return i * 4000037 + j; }
  double x0_, y0_, dx_, dy_;
  std::unordered_map<int64_t, std::vector<TPunktXY>> m_;
};

// The texts that differ between the two surfaces, so that Wezly can serve both.
struct Siatka {
  const char* pytanie;
  const char* etykieta;
  const char* anulowano;
  const char* zaMalo;
};

// Steps 2 to 4 common to both surfaces: the dialog, the extent test and the node walk; the nodes
// kept go to `wstaw`. False with the message when stopped.
bool Wezly(const Siatka& s, double& poziom, const TZakres& z, const Kubelki& pkt,
           const std::function<void(double, double, double)>& wstaw, std::string& komunikat) {
  double krok = wlpro.SiatkaWartosc1;
  // A level below -10000 means that none was given, so the user is asked. The answers are stored
  // in wlpro and offered as defaults next time; the level also returns to the caller through the
  // reference.
  if (poziom < -10000) {
    ZapytanieWartosci q;
    q.pytanie = s.pytanie;
    q.etykiety = {s.etykieta, "Krok generowania siatki <5-40>."};
    q.wartosci = {Funkcje.LiczbaNaTekst(wlpro.SiatkaWartosc2), Funkcje.LiczbaNaTekst(krok)};
    if (!Wartosci().Wprowadz(q)) {
      komunikat = s.anulowano;
      return false;
    }
    // Guarantees that both entries exist before they are indexed.
    q.wartosci.resize(2);
    krok = Funkcje.TekstNaLiczbeZakres(q.wartosci[1], 40.0f, 5.0f, static_cast<float>(krok));
    wlpro.SiatkaWartosc1 = krok;
    poziom = Funkcje.TekstNaLiczbe(q.wartosci[0], wlpro.SiatkaWartosc2);
    wlpro.SiatkaWartosc2 = poziom;
  }
  const double sx = z.Xmax - z.Xmin, sy = z.Ymax - z.Ymin;
  // Both extents must be larger than the step. This also keeps nx and ny at 1 or more, so the
  // divisions below never meet a zero.
  if (!(sx > krok && krok < sy)) {
    komunikat = s.zaMalo;
    return false;
  }
  // Stretches the step so that whole intervals fill the extent: 103 with a step of 10 gives 10
  // intervals of 10.3.
  const double nx = std::trunc(sx / krok), ny = std::trunc(sy / krok);
  const double dx = sx / nx, dy = sy / ny;
  TOkno okno = OknoZaznaczenia;
  // The walk adds a ring one step outside the extent. The limit of 1.1 steps admits the node at
  // Xmax + dx in spite of the rounding gathered by repeated adding; 10 intervals give 13 columns.
  for (double x = z.Xmin - dx; x < z.Xmax + 1.1 * dx; x += dx) {
    for (double y = z.Ymin - dy; y < z.Ymax + 1.1 * dy; y += dy) {
      okno.Min = {x - 1.5 * dx, y - 1.5 * dy, 0.0};
      okno.Max = {x + 1.5 * dx, y + 1.5 * dy, 0.0};
      // A node is kept only with a source point within one and a half steps in both directions, so
      // the grid follows the outline of the data and leaves its empty areas bare.
      if (pkt.WOknie(x, y, 1.5 * dx, 1.5 * dy)) wstaw(x, y, poziom);
    }
  }
  // A finished walk replaces the global selection window with the one around the last node; a walk
  // stopped earlier leaves it alone.
  OknoZaznaczenia = okno;
  return true;
}

bool TrasaJest() { return DaneUstawieniaTrasy.TrasaPoprawna != 0; }

TUstawieniaFormyNMT UstawieniaGenerowaniaSiatki() {
  // The first pair of parentheses fetches the stored function, the second runs it. If none is set,
  // default settings are used.
  return UstawieniaGenerowania() ? UstawieniaGenerowania()() : TUstawieniaFormyNMT{};
}

}  // namespace

// The provider is set by assigning through the returned reference.
std::function<TUstawieniaFormyNMT()>& UstawieniaGenerowania() {
  static std::function<TUstawieniaFormyNMT()> f;
  return f;
}

void GenerujPROJ(std::string& komunikat, double poziom) {
  komunikat.clear();
  if (PktWsp.Ilosc > 0 || PktDom.Ilosc > 0 || WspP.IloscPunktow > 0) {
    std::string k;
    ZmienneProg.UsunDaneTerenPROJ(true, true, k);
    // Whether the old surface is gone is judged by the points still there, not by the returned
    // text; if some remain, nothing is generated.
    if (WspP.IloscPunktow > 0) {
      komunikat = "Anulowano generownie terenu PROJ. (nie usunięto poprzedniej definicji)";
      return;
    }
  }
  ZakresTEREN();
  // A copy, so the walk keeps fixed limits while points are being added.
  const TZakres z = ZakresTerenu;
  // Only the bucket size depends on this step. The user may still pick another one in Wezly, and
  // the answers stay right because WOknie works out its cells from the window it is given.
  const double krok = std::max(1.0, static_cast<double>(wlpro.SiatkaWartosc1));
  Kubelki pkt(z.Xmin, z.Ymin, krok, krok);
  for (int32_t i = 0; i < TEREN.IloscPunktow; ++i)
    pkt.Dodaj(TEREN.Punkty[static_cast<size_t>(i)].X, TEREN.Punkty[static_cast<size_t>(i)].Y);
  const Siatka s{"Wprowadź parametry generowania terenu PROJ.", "Rzedna bazowa siatki PROJ.",
                 "Anulowano generownie terenu PROJ.",
                 "Do wygenerowania terenu projektowanego potrzebne są min. 3 punkty istniejącego."};
  const bool ok = Wezly(s, poziom, z, pkt, [](double x, double y, double p) {
    dPROJ.WstawPunktPROJ(Funkcje.LiczbaNaTekst(p), "genPROJ", x, y);
  }, komunikat);
  if (!ok) return;
  // The surface is built once, after all nodes are in.
  GenNMT.GenerujAKTYWNY('P', UstawieniaGenerowaniaSiatki());
  komunikat = "Wygenerowano " + txt::IntToStr(PktWsp.Ilosc) + " punktów terenu PROJ.";
}

// Mirrors GenerujPROJ with the surfaces exchanged: the design data gives the extent and decides
// which nodes are kept, and the nodes become existing terrain.
void GenerujTEREN(std::string& komunikat, double poziom) {
  komunikat.clear();
  if (TEREN.IloscPunktow > 0) {
    std::string k;
    ZmienneProg.UsunDaneTerenTEREN(true, true, k);
    if (TEREN.IloscPunktow > 0) {
      komunikat = "Anulowano generowanie terenu ISTNIEJĄCEGO (nie usunięto poprzedniej definicji).";
      return;
    }
  }
  ZakresPROJ();
  const TZakres z = ZakresProj;
  const double krok = std::max(1.0, static_cast<double>(wlpro.SiatkaWartosc1));
  Kubelki pkt(z.Xmin, z.Ymin, krok, krok);
  for (int32_t i = 0; i < WspP.IloscPunktow; ++i)
    pkt.Dodaj(WspP.Punkty[static_cast<size_t>(i)].X, WspP.Punkty[static_cast<size_t>(i)].Y);
  // Design points are held in two lists, and a node near a point of either one is kept.
  for (const TPunktPROJ& p : PktWsp) pkt.Dodaj(p.X, p.Y);
  const Siatka s{"Wprowadź parametry generowania terenu ISTN.", "Rzedna bazowa siatki ISTN.",
                 "Anulowano generowanie terenu ISTNIEJĄCEGO.",
                 "Do wygenerowania terenu projektowanego potrzebne są min. 3 punkty projektowanego."};
  const bool ok = Wezly(s, poziom, z, pkt, [](double x, double y, double p) {
    dTEREN.WstawPunktTEREN("genTEREN", x, y, p);
  }, komunikat);
  if (!ok) return;
  GenNMT.GenerujAKTYWNY('T', UstawieniaGenerowaniaSiatki());
  komunikat = "Wygenerowano " + txt::IntToStr(TEREN.IloscPunktow) + " punktów terenu ISTNIEJACEGO.";
}

void GenerujTerenTrasy(std::string& komunikat, double h) {
  if (!TrasaJest()) {
    komunikat = "Brak trasy lub definicja nieprawidłowa.";
    return;
  }
  const double p0 = DaneUstawieniaTrasy.PikPocz, p1 = DaneUstawieniaTrasy.PikKon;
  // Each point takes the height of the 'T' shape functions at its place, raised by h.
  auto dodaj = [h](const TPunktXY& p) {
    TWynikWpisu w;
    dTEREN.DodajPunktTEREN("GEN", true, p.X, p.Y, Funkcje.RzednaFunkcjiKsztaltu('T', p.X, p.Y) + h,
                           true, false, w);
  };
  // The axis is sampled every 20 and the cross rows every 40. The rows leave out offset 0, which
  // the axis pass has already added. A route from 0 to 100 gives 5 axis points and 3 rows of 10.
  for (double s = p0; s < p1; s += 20) dodaj(OblTrasa.PunktOdsunietyNaPik(s, 0.0));
  for (double s = p0; s < p1; s += 40)
    for (double d : {-50.0, -40.0, -30.0, -20.0, -10.0, 10.0, 20.0, 30.0, 40.0, 50.0})
      dodaj(OblTrasa.PunktOdsunietyNaPik(s, d));
  // Both segments run from 10 inside the route towards its end, so they point outwards at either
  // end; stopping 0.01 short keeps the position within the route. Each end adds seven points.
  for (const auto& [a, b] : {std::pair{p0 + 10, p0 + 0.01}, std::pair{p1 - 10, p1 - 0.01}}) {
    const TPunktXY pa = OblTrasa.PunktTrasyNaPik(a), pb = OblTrasa.PunktTrasyNaPik(b);
    const TOdcinek o{pa.X, pa.Y, pb.X, pb.Y};
    for (double d = -30; d <= 30; d += 10) dodaj(Funkcje.PunktNaOdcinku(o, 40.0, d));
  }
  GenNMT.ISTN_Do_NMT();
  komunikat = "Aktualna ilosc punktów terenu = " + txt::IntToStr(TEREN.IloscPunktow) + ".";
}

void FunkcjeKsztaltuTrasy(std::string& komunikat) {
  TZegarGeneratorow& z = ZegarGeneratorow();
  // The remainder keeps the seed within 32 bits, as converting a larger double to uint32_t is
  // undefined.
  z.Zasiej(static_cast<uint32_t>(std::fmod(std::fabs(z.Teraz()) * 86400000.0, 4294967296.0)));
  double rMin = 50, dR = 200, h = 0.3, wsp = 0;
  if (!TrasaJest()) {
    komunikat = "Brak trasy lub definicja nieprawidłowa.";
    return;
  }
  ZapytanieWartosci q;
  q.pytanie = " Funkcje kształtu TRASA.";
  q.etykiety = {" RMin [m]", " dR [m] = ", " wsp. h  = ", " wsp. odcięta = "};
  for (double v : {rMin, dR, h, wsp}) q.wartosci.push_back(txt::FormatFloat("##########0.00", v));
  // Declining the dialog does not stop the run; the preset values are used.
  if (Wartosci().Wprowadz(q)) {
    q.wartosci.resize(4);
    rMin = Funkcje.TekstNaLiczbeMin(q.wartosci[0], 1.0f, static_cast<float>(rMin));
    dR = Funkcje.TekstNaLiczbeMin(q.wartosci[1], 1.0f, static_cast<float>(dR));
    h = Funkcje.TekstNaLiczbeMin(q.wartosci[2], 0.01f, 0.1f);
    wsp = Funkcje.TekstNaLiczbe(q.wartosci[3], 0.0);
  }
  const double koniec = DaneUstawieniaTrasy.PikKon;
  // The first centre may lie before the route begins: with the presets, a start of 0 and a draw of
  // 0.5, s = 0 - 100 + 50 = -50.
  double s = DaneUstawieniaTrasy.PikPocz - z.Losuj() * dR + rMin;
  while (s < koniec) {
    // The draws come from one seeded sequence, so reordering these lines changes the result for a
    // given seed. With the presets a draw of 0.5 gives r = 150, then 0.75 gives a height of 0.25 *
    // 45 = 11.25; draws below one half give hollows.
    const double r = z.Losuj() * dR + rMin;
    const double wys = (z.Losuj() - 0.5) * (h * r);
    const int32_t typ = static_cast<int32_t>(std::trunc(z.Losuj() * 2)) + 1;
    // With wsp at 0 the centres stay on the axis; with 10, a draw of 0.75 gives an offset of 12.5.
    const double odc = wsp + (z.Losuj() - 0.5) * wsp;
    const TPunktXY p = OblTrasa.PunktOdsunietyNaPik(s, odc);
    std::string k;
    kszta::DodajKsztaCentralnaZWartosci(typ, 'T', wys, r, p.Y, p.X, k);
    // The spacing grows with the radius just used: r = 150 moves the next centre 225 further on.
    s += 1.5 * r;
  }
  komunikat = "Aktualna ilość funkcji kształtu = " + txt::IntToStr(FunkcjeCentralne.Ilosc) + ".";
}

}  // namespace pelago::gsia
