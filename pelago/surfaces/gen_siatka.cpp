// Grids on inclined planes (TfGSia): the list operations, the node layout and its triangles,
// and the grid's part of the common edit interface.
#include <cmath>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_pomoc.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago::gsia {

namespace {

// Keeps the list of sloping four-cornered grids and turns a grid into terrain triangles. New
// grids, whether from points, from sizes or from copying, go through DodajGSia, which checks the
// corners and assigns a name. For triangles, GenerujTrojkaty asks Wezel for each node, Wezel takes
// its height from RzednaSiatki, and the nodes reach the triangle builder through the shared
// SiatkaWezlow. The edit functions take a running count n and return it increased; move, copy and
// delete act on the flags that ZaznaczOknem sets.
constexpr double kPi = 3.141592654;

// Holds the node lines of the latest generation; GenerujTrojkaty clears and refills it, so a
// reference from RaportWezlow sees its content change.
std::vector<std::string>& Raport() {
  static std::vector<std::string> r;
  return r;
}

bool Pokazane() { return wlpro.rGeneratory != 0 && wlpro.rGenSiatki != 0; }

bool NazwaZajeta(const std::string& n) {
  for (const TGenSiatka& g : GenSiatki)
    if (g.Nazwa == n) return true;
  return false;
}

// The intersection of the lines a-b and c-d; a when they are parallel.
TPunktXY PrzeciecieProstych(const TPunktXY& a, const TPunktXY& b, const TPunktXY& c,
                            const TPunktXY& d) {
  // Solved with cross products. For a = (0,0), b = (10,0), c = (4,-1), d = (4,1): m = 20, t = 8 /
  // 20 = 0.4, giving (4,0). t is not limited to 0..1, so the lines extend past their end points.
  const double r1x = b.X - a.X, r1y = b.Y - a.Y, r2x = d.X - c.X, r2y = d.Y - c.Y;
  const double m = r1x * r2y - r1y * r2x;
  if (std::fabs(m) < 1e-12) return a;
  const double t = ((c.X - a.X) * r2y - (c.Y - a.Y) * r2x) / m;
  return {a.X + t * r1x, a.Y + t * r1y};
}

TPunktXY Podzial(int32_t i, int32_t n, const TPunktXYZ& p, const TPunktXYZ& q) {
  return Funkcje.PunktPodzialuOdcinka(i, n, TOdcinek{p.X, p.Y, q.X, q.Y});
}

// The indexes of the selected records, last first: every add and delete invalidates the
// derived results, and the window's cancel clears the flags the loop still has to read.
std::vector<int32_t> Zaznaczone() {
  std::vector<int32_t> w;
  for (int32_t i = GenSiatki.Ilosc - 1; i >= 0; --i)
    if (GenSiatki[i].Zaznaczony) w.push_back(i);
  return w;
}

}  // namespace

// One shared working record: move and copy overwrite it, and it keeps the last grid they handled.
TGenSiatka& Edytowana() {
  static TGenSiatka g;
  return g;
}

const std::vector<std::string>& RaportWezlow() { return Raport(); }

// The height plane hangs on corner 0 plus the Przes0 offset; the Z of the corners plays no part.
// With a base of 100 and SpadekX 0.02, a point 10 further along X gets 100.2.
double RzednaSiatki(const TGenSiatka& g, double x, double y) {
  const TPunktXYZ& p1 = g.Narozniki[0];
  return WartoscWpisuRzednej(g.Rzedna) + g.SpadekX * (x - p1.X - g.Przes0X) +
         g.SpadekY * (y - p1.Y - g.Przes0Y);
}

// Splits the slope into its X and Y parts; a direction of 90 degrees puts practically all of it in
// SpadekY. Run it again after changing Spadek or KierunekSpadku, because RzednaSiatki reads only
// the parts.
void ObliczSpadki(TGenSiatka& g) {
  const double a = static_cast<float>(g.KierunekSpadku) * kPi / 180.0;
  g.SpadekX = static_cast<float>(std::cos(a) * g.Spadek);
  g.SpadekY = static_cast<float>(std::sin(a) * g.Spadek);
}

void DodajGSia(const TGenSiatka& g, std::string& komunikat) {
  const auto& p = g.Narozniki;
  // One triangle with a positive area is enough, so a grid with two corners in one place can still
  // pass.
  const bool dobra = Funkcje.PoleTrojkata(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y) > 0 ||
                     Funkcje.PoleTrojkata(p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y) > 0;
  if (dobra) {
    TGenSiatka n = g;
    // The copy gets a fresh name, which lets KopiujZaznaczone pass a record that still bears the
    // name of its source.
    n.Nazwa = NazwaUnikalna(NazwaZCzasu(), NazwaZajeta);
    GenSiatki.Dodaj(n);
    komunikat = " Dodano siatkę";
  } else {
    komunikat = "Nieprawidłowe dane siatki!";
  }
  ZerowanieDanychNMT('P', "TfGSia.DodajGSia");
}

void DodajGSiaZPunktow(const std::array<TPunktXYZ, 4>& p, std::string& komunikat) {
  TGenSiatka& s = EdGenSiatka;
  s.Narozniki[0] = p[0];
  s.Narozniki[1] = p[1];
  // Sides 1-2 and 0-3 cross when the last two points were given in the wrong order. For (0,0),
  // (10,0), (0,5), (10,5) they cross at (5,2.5), so the last two are swapped and the outline
  // becomes a plain rectangle. The corners are written into EdGenSiatka itself, whose other
  // settings go to the new grid.
  if (Funkcje.OdcinkiPrzecinajaSie(p[1].X, p[1].Y, p[2].X, p[2].Y, p[0].X, p[0].Y, p[3].X, p[3].Y)) {
    s.Narozniki[2] = p[3];
    s.Narozniki[3] = p[2];
  } else {
    s.Narozniki[2] = p[2];
    s.Narozniki[3] = p[3];
  }
  DodajGSia(s, komunikat);
}

// Corner 0 stays fixed and the others are built from it: lx = 30 and ly = 20 give offsets (30,0),
// (30,20), (0,20), then turned by alfa degrees. Only X and Y are set; Z stays as in g.
void NaroznikiZRozmiaru(const TGenSiatka& g, TGenSiatka& wynik, double lx, double ly, double alfa) {
  wynik = g;
  wynik.Para = {static_cast<float>(lx), static_cast<float>(ly)};
  wynik.Wartosc = static_cast<float>(alfa);
  auto& p = wynik.Narozniki;
  const double x1 = p[0].X, y1 = p[0].Y;
  p[1].X = x1 + lx;
  p[1].Y = y1;
  p[2].X = x1 + lx;
  p[2].Y = y1 + ly;
  p[3].X = x1;
  p[3].Y = y1 + ly;
  if (alfa != 0) {
    for (size_t k = 1; k < 4; ++k) {
      const TPunktXY q = Funkcje.ObrocPunkt(p[k].X, p[k].Y, x1, y1, alfa * kPi / 180.0);
      p[k].X = q.X;
      p[k].Y = q.Y;
    }
  }
}

void DodajGSiaZWartosci(double x, double y, double z, int32_t indeks, double lx, double ly,
                        double alfaStopnie, TWynikWpisu& w) {
  TGenSiatka g = EdGenSiatka;
  g.Narozniki[0] = {x, y, z};
  g.Rzedna = {indeks, static_cast<float>(z), static_cast<float>(z)};
  TGenSiatka n;
  NaroznikiZRozmiaru(g, n, lx, ly, alfaStopnie);
  w = TWynikWpisu{};
  DodajGSia(n, w.Komunikat);
  // Success is read from the message, so this text must match the one in DodajGSia to the letter,
  // leading space included.
  w.Ok = w.Komunikat == " Dodano siatkę" ? 1 : 0;
}

void UsunGSia(int32_t i, TWynikWpisu& w) {
  w = TWynikWpisu{};
  if (i < 0 || i >= GenSiatki.Ilosc) {
    // Indexes count from 0, but the user sees numbers from 1.
    w.Komunikat = " Nie ma siatki o numerze " + txt::IntToStr(i + 1) + " !";
    return;
  }
  GenSiatki.Dane.erase(GenSiatki.Dane.begin() + i);
  // Ilosc is kept apart from the data and must follow each erase, since the index loops here run
  // by it.
  --GenSiatki.Ilosc;
  w.Ok = 1;
}

// Crosses the line joining the i-th division points of sides 0-1 and 3-2 with the one joining the
// j-th points of sides 1-2 and 0-3. A 40 by 20 rectangle with 4 and 2 equal intervals has node
// (1,1) at (10,10).
TPunktXYZ Wezel(const TGenSiatka& g, int32_t i, int32_t j) {
  const auto& c = g.Narozniki;
  const TPunktXY a = Podzial(i, g.IloscN, c[0], c[1]);
  const TPunktXY b = Podzial(i, g.IloscN, c[3], c[2]);
  const TPunktXY cc = Podzial(j, g.IloscM, c[1], c[2]);
  const TPunktXY d = Podzial(j, g.IloscM, c[0], c[3]);
  const TPunktXY p = PrzeciecieProstych(a, b, cc, d);
  return {p.X, p.Y, RzednaSiatki(g, p.X, p.Y)};
}

int32_t GenerujTrojkaty(const TGenSiatka& g, char) {
  Raport().clear();
  // a grid without an interval in either direction (only from a file) gives nothing
  if (g.IloscN < 1 || g.IloscM < 1) return 0;
  // Nodes outnumber intervals by one each way: 4 by 2 intervals make 5 by 3 nodes. The table must
  // be complete before DodajTrojkatySiatki, which is not handed any nodes.
  SiatkaWezlow.Wiersze = g.IloscN + 1;
  SiatkaWezlow.Kolumny = g.IloscM + 1;
  SiatkaWezlow.W.assign(static_cast<size_t>(g.IloscN + 1),
                        std::vector<TPunktXYZ>(static_cast<size_t>(g.IloscM + 1)));
  for (int32_t i = 0; i <= g.IloscN; ++i) {
    for (int32_t j = 0; j <= g.IloscM; ++j) {
      const TPunktXYZ p = Wezel(g, i, j);
      SiatkaWezlow.W[static_cast<size_t>(i)][static_cast<size_t>(j)] = p;
      Raport().push_back("X = " + txt::FormatFloat("##########.00", p.X) + ";  Y = " +
                         txt::FormatFloat("##########.00", p.Y) + "; Z = " +
                         txt::FormatFloat("##########.00", p.Z));
    }
  }
  return OblNMT.DodajTrojkatySiatki("0" + std::string(1, txt::DecimalSeparator()) + "00",
                                    KolorTypuNawierzchni(g.Typ));
}

// ---- the common edit interface --------------------------------------------------------------

int32_t ZaznaczOknem(int32_t n, bool wnetrze) {
  // While grids are hidden, the flags stay as they were.
  if (!Pokazane()) return n;
  for (TGenSiatka& g : GenSiatki) g.Zaznaczony = 0;
  for (TGenSiatka& g : GenSiatki) {
    const auto& p = g.Narozniki;
    bool jest = false;
    if (wnetrze) {
      jest = gen::WOknie(p[0]) && gen::WOknie(p[1]) && gen::WOknie(p[2]) && gen::WOknie(p[3]);
    } else {
      // A corner inside the window or a side crossing it selects the grid; a window lying wholly
      // within the grid does not.
      for (size_t k = 0; k < 4 && !jest; ++k)
        jest = gen::WOknie(p[k]) || gen::OdcinekPrzecina(p[k], p[(k + 1) % 4]);
    }
    if (jest) {
      g.Zaznaczony = 1;
      ++n;
    }
  }
  return n;
}

int32_t PrzesunZaznaczone(int32_t n, double dx, double dy) {
  for (int32_t i = GenSiatki.Ilosc - 1; i >= 0; --i) {
    if (!GenSiatki[i].Zaznaczony) continue;
    TGenSiatka& s = Edytowana();
    s = GenSiatki[i];
    // Since heights are measured from corner 0, the slope plane travels with the grid.
    for (TPunktXYZ& p : s.Narozniki) gen::Przesun(p, dx, dy);
    GenSiatki[i] = s;
    ++n;
  }
  return n;
}

int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy) {
  // counted: every corner examined, moved or not
  for (int32_t i = GenSiatki.Ilosc - 1; i >= 0; --i) {
    // Works on corners in the window whatever the selection flag says; two grids add 8 to the
    // count.
    for (TPunktXYZ& p : GenSiatki[i].Narozniki) {
      if (gen::WOknie(p)) gen::Przesun(p, dx, dy);
      ++n;
    }
  }
  return n;
}

int32_t KopiujZaznaczone(int32_t n, double dx, double dy) {
  for (int32_t i : Zaznaczone()) {
    TGenSiatka& s = Edytowana();
    s = GenSiatki[i];
    for (TPunktXYZ& p : s.Narozniki) gen::Przesun(p, dx, dy);
    std::string k;
    DodajGSia(s, k);
    ++n;
  }
  return n;
}

int32_t UsunZaznaczone(int32_t n) {
  // Descending order keeps the remaining indexes valid: with 1 and 4 selected, erasing 4 first
  // does not shift 1.
  for (int32_t i : Zaznaczone()) {
    TWynikWpisu w;
    UsunGSia(i, w);
    ++n;
  }
  return n;
}

void RysujPodgladEdycji(const std::string& polecenie) {
  if (polecenie == "COPY" || polecenie == "MOVE") {
    for (const TGenSiatka& g : GenSiatki) {
      if (!g.Zaznaczony) continue;
      for (size_t k = 0; k < 4; ++k) gen::LiniaPodgladu(g.Narozniki[k], g.Narozniki[(k + 1) % 4]);
    }
  } else if (polecenie == "STRETCH") {
    plat::Canvas* c = Ekran().podglad;
    if (!c) return;
    for (const TGenSiatka& g : GenSiatki) {
      if (!g.Zaznaczony) continue;
      std::vector<plat::Point> w;
      for (const TPunktXYZ& p : g.Narozniki) {
        const gen::Px q = gen::PunktRozciagany(p);
        w.push_back({q.x, q.y});
      }
      // The brush belongs to the shared preview canvas, so its style is put back after the hollow
      // outline.
      const plat::BrushStyle b = c->brush.style;
      c->brush.style = plat::BrushStyle::Clear;
      c->Polygon(w);
      c->brush.style = b;
    }
  }
}

void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) {
  // The reset comes before the visibility test, so hidden grids still leave a preset result
  // instead of the previous one.
  gen::ResetSnapu(p, 'K');
  if (!Pokazane()) return;
  gen::SzukanieSnapu s(x, y);
  for (const TGenSiatka& g : GenSiatki)
    for (const TPunktXYZ& q : g.Narozniki) s.Kandydat(q.X, q.Y, q.Z);
  s.Zakoncz(p);
}

void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) {
  gen::ResetSnapu(p, 'S');
  if (!Pokazane()) return;
  gen::SzukanieSnapu s(x, y);
  for (const TGenSiatka& g : GenSiatki) {
    const auto& c = g.Narozniki;
    // Corners compete as well, and being offered before the side middles of the same grid they win
    // a tie. A middle's Z is the mean of its two corners, not the height of the slope plane.
    for (const TPunktXYZ& q : c) s.Kandydat(q.X, q.Y, q.Z);
    for (size_t k = 0; k < 4; ++k) {
      const TPunktXYZ& a = c[k];
      const TPunktXYZ& b = c[(k + 1) % 4];
      s.Kandydat((a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
    }
  }
  s.Zakoncz(p);
}

}  // namespace pelago::gsia
