// The lists of line and arc bands: adding (with a unique name), adding from typed values,
// deleting, and the common edit interface of the plan.
#include <cmath>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_pasy.h"

namespace pelago {

namespace {

// Rounded up from 2π in the last digit. It serves both to raise an end angle by a turn and to
// count 15-degree divisions.
constexpr double k2Pi = 6.283185308;

// The date and time of the clock, made unique within the list by "_2", "_3" ... (copies made
// together, or bands added within one second, would otherwise share their PROJ points).
template <class T>
std::string NowaNazwa(const TLista<T>& lista) {
  const txt::TDateTime t = ZegarPasow()();
  // Names hold at most 20 characters, counted after the date and the time are joined; the suffixed
  // names below keep the same limit.
  const std::string baza = txt::Copy(Funkcje.DataNaTekstKrotki(t) + Funkcje.CzasNaTekstKrotki(t), 1, 20);
  auto zajeta = [&lista](const std::string& n) {
    for (const T& g : lista)
      if (g.Nazwa == n) return true;
    return false;
  };
  if (!zajeta(baza)) return baza;
  // Each k gives a different suffix and the list is finite, so the search ends at the first free
  // number.
  for (int32_t k = 2;; ++k) {
    const std::string przyrostek = "_" + txt::IntToStr(k);
    // The base gives up its tail so that the suffix always survives the limit: with a base of 20
    // characters, "_2" keeps 18 of them and "_10" keeps 17. Cutting after joining would drop the
    // suffix and repeat the same taken name forever.
    const std::string n = txt::Copy(baza, 1, static_cast<int32_t>(20 - przyrostek.size())) + przyrostek;
    if (!zajeta(n)) return n;
  }
}

// The window is not passed in: Funkcje holds it, so it has to be set before a selection, stretch
// or stretch preview runs.
bool WOknie(const TPunktXYZ& p) { return Funkcje.WspWOknie(p.X, p.Y); }

bool OdcinekPrzecina(const TPunktXYZ& a, const TPunktXYZ& b) {
  return Funkcje.OdcinekPrzecinaOkno(TOdcinek{a.X, a.Y, b.X, b.Y});
}

bool LukPrzecina(double cx, double cy, double r, double a1, double a2) {
  TLukOkregu l;
  l.XS = cx;
  l.YS = cy;
  l.R = r;
  l.KatPocz = a1;
  l.KatKon = a2;
  return Funkcje.LukPrzecinaOkno(l);
}

// A shift in plan only; the level stays as it was.
void Przesun(TPunktXYZ& p, double dx, double dy) {
  p.X += dx;
  p.Y += dy;
}

// The nearest-candidate search of the snaps: strictly nearer in squared pixels wins; found
// under 20 pixels both ways.
class Snap {
 public:
  // The caller's result is cleared here, before any candidate is seen. The snap methods therefore
  // build their Snap before they test visibility, and a hidden list still reports "not found"
  // instead of an earlier hit.
  Snap(int32_t x, int32_t y, TPunktWskazany& p, char rodzaj) : mx_(x), my_(y), p_(p) {
    p_ = TPunktWskazany{};
    p_.Rodzaj = rodzaj;
  }
  void Kandydat(double x, double y, double z) {
    // Distance is judged on screen pixels, not in model units, so the reach of a snap on the
    // ground changes with the zoom.
    const int32_t sx = EkranX(x), sy = EkranY(y);
    const double d = Kwadrat(sx, sy);
    // On a tie the earlier candidate stays, so list order and point order decide between
    // coinciding points.
    if (d < najlepsza_) {
      najlepsza_ = d;
      bx_ = sx;
      by_ = sy;
      p_.X = x;
      p_.Y = y;
      p_.Z = z;
    }
  }
  void Kandydat(const TPunktXYZ& p) { Kandydat(p.X, p.Y, p.Z); }
  // The distance and the found flag are written only when the Snap goes out of scope, at the
  // return of the snap method; until then the result holds just the best point. With no candidate
  // the cleared result is left alone.
  ~Snap() {
    if (najlepsza_ == kBrak) return;
    p_.Odleglosc = static_cast<int32_t>(txt::Trunc(Funkcje.Odleglosc(bx_, by_, mx_, my_)));
    // A square test, not a circle: a point 19 pixels off both ways is found, with distance 26
    // (26.87 cut), while one 20 off in x alone is not. The coordinates of the nearest point stay
    // filled in even when the flag is 0.
    p_.Znaleziony = std::fabs(bx_ - mx_) < 20.0 && std::fabs(by_ - my_) < 20.0 ? 1 : 0;
  }
  // Copying is barred because the destructor writes into the caller's result, and a copy would
  // write there a second time.
  Snap(const Snap&) = delete;
  Snap& operator=(const Snap&) = delete;

 private:
  static constexpr double kBrak = 1e300;
  double Kwadrat(double sx, double sy) const { return (sx - mx_) * (sx - mx_) + (sy - my_) * (sy - my_); }
  double mx_, my_;
  TPunktWskazany& p_;
  double najlepsza_ = kBrak;
  double bx_ = -1e10, by_ = -1e10;
};

// Line bands need both switches on, arc bands only their own; the snaps skip what is switched off.
bool PokazLinie() { return wlpro.rGeneratory && wlpro.rGenLinie; }
bool PokazLuki() { return wlpro.rGenLuki != 0; }

}  // namespace

// =============================================================================================
// Line bands
// =============================================================================================

void TGLinLogika::DodajGLin(const TGenLinia& g, TWynikWpisu& w) const {
  w = TWynikWpisu{};
  const TPunktXYZ& a = g.Punkty[1];
  const TPunktXYZ& b = g.Punkty[2];
  // The same limit as in triangle generation, which gives nothing for an axis this short. It is
  // measured in plan, so a difference of levels alone does not make a band. Ok stays 0.
  if (Funkcje.Odleglosc(a.X, a.Y, b.X, b.Y) <= 0.1) {
    w.Komunikat = "Anulowano dodawanie siatki os.";
    return;
  }
  // Corners passed in by the caller are overwritten here; only the axis points, widths and
  // cross-falls count.
  TGenLinia n = ObliczNarozniki(g);
  // what the model file does not carry is as its reader leaves it: the unused first point on
  // the start, the fifth width none
  n.Punkty[0] = n.Punkty[1];
  n.Szerokosci[4] = 0.0f;
  n.Nazwa = NowaNazwa(GenLinie);
  GenLinie.Dodaj(n);
  wlpro.rGenLinie = 1;
  w.Ok = 1;
  w.Komunikat = "Dodano siatkę os.";
  ZmienneProg.ZerowanieDanych("P", "TfGLin.DodajGLin");
}

void TGLinLogika::DodajGLinZWartosci(int32_t i1, int32_t i2, double x1, double y1, double z1, double x2,
                                     double y2, double z2, TWynikWpisu& w) const {
  // The shared edit record supplies everything not passed in, such as widths, cross-falls and
  // type. The values written here stay in it after the call, whether or not the band is accepted.
  TGenLinia& t = EdGenLinia;
  t.Punkty[1] = TPunktXYZ{x1, y1, z1};
  t.Punkty[2] = TPunktXYZ{x2, y2, z2};
  t.Rzedne[0].Indeks = i1;
  t.Rzedne[0].Wartosc = static_cast<float>(z1);
  t.Rzedne[1].Indeks = i2;
  t.Rzedne[1].Wartosc = static_cast<float>(z2);
  DodajGLin(t, w);
}

void TGLinLogika::UsunGLin(int32_t n, TWynikWpisu& w) const {
  w = TWynikWpisu{};
  // n counts from 0, the message from 1: a refused 5 is reported as 6. Widening before the
  // addition keeps the largest int32 from overflowing.
  if (n < 0 || n >= GenLinie.Ilosc) {
    w.Komunikat = " Nie ma linii o numerze " + txt::IntToStr(static_cast<int64_t>(n) + 1) + " !";
    return;
  }
  // Elements and count are separate members and have to change together, or loops bounded by Ilosc
  // would run past the end.
  GenLinie.Dane.erase(GenLinie.Dane.begin() + n);
  --GenLinie.Ilosc;
  w.Ok = 1;
}

int32_t TGLinLogika::ZaznaczOknem(int32_t n, bool wnetrze) const {
  for (TGenLinia& g : GenLinie) g.Zaznaczony = 0;
  for (TGenLinia& g : GenLinie) {
    const auto& P = g.Punkty;
    bool bierz = false;
    if (wnetrze) {
      // Full enclosure looks at the two axis ends alone; the corners may lie outside the window.
      bierz = WOknie(P[1]) && WOknie(P[2]);
    } else {
      bierz = WOknie(P[1]) || WOknie(P[2]) || OdcinekPrzecina(P[1], P[2]) || OdcinekPrzecina(P[3], P[4]) ||
              OdcinekPrzecina(P[4], P[5]) || OdcinekPrzecina(P[5], P[6]) || OdcinekPrzecina(P[6], P[3]);
    }
    if (bierz) {
      g.Zaznaczony = 1;
      ++n;
    }
  }
  return n;
}

int32_t TGLinLogika::PrzesunZaznaczone(int32_t n, double dx, double dy) const {
  for (int32_t i = GenLinie.Ilosc - 1; i >= 0; --i) {
    TGenLinia& g = GenLinie[i];
    if (!g.Zaznaczony) continue;
    // A shift keeps the shape, so the corners move along with the axis and need no new
    // computation.
    for (size_t k = 1; k <= 6; ++k) Przesun(g.Punkty[k], dx, dy);
    ++n;
  }
  return n;
}

int32_t TGLinLogika::KopiujZaznaczone(int32_t n, double dx, double dy) const {
  // The start index is taken once, before anything is appended. Copies inherit the selected flag,
  // so a forward loop up to the growing count would copy the copies without end.
  for (int32_t i = GenLinie.Ilosc - 1; i >= 0; --i) {
    if (!GenLinie[i].Zaznaczony) continue;
    // A copy by value, not a reference: adding to the same list may move its storage.
    TGenLinia g = GenLinie[i];
    for (size_t k = 1; k <= 6; ++k) Przesun(g.Punkty[k], dx, dy);
    TWynikWpisu w;
    DodajGLin(g, w);
    ++n;
  }
  return n;
}

int32_t TGLinLogika::UsunZaznaczone(int32_t n) const {
  // Backwards, because an erase shifts the later bands down by one; going forward would skip the
  // band after each deleted one.
  for (int32_t i = GenLinie.Ilosc - 1; i >= 0; --i) {
    if (!GenLinie[i].Zaznaczony) continue;
    TWynikWpisu w;
    UsunGLin(i, w);
    ++n;
  }
  return n;
}

// Every band, selected or not; the count grows by one per axis point examined, moved or not.
int32_t TGLinLogika::RozciagnijZaznaczone(int32_t n, double dx, double dy) const {
  for (int32_t i = GenLinie.Ilosc - 1; i >= 0; --i) {
    TGenLinia& g = GenLinie[i];
    for (size_t k : {1u, 2u}) {
      ++n;
      if (!WOknie(g.Punkty[k])) continue;
      Przesun(g.Punkty[k], dx, dy);
      // The corners depend on the direction and length of the axis, so they are rebuilt after each
      // moved end. The axis points pass through unchanged, which keeps the window test of the
      // second end valid.
      g = ObliczNarozniki(g);
    }
  }
  return n;
}

void TGLinLogika::RysujPodgladEdycji(const std::string& polecenie) const {
  if (polecenie == "COPY" || polecenie == "MOVE") {
    for (const TGenLinia& g : GenLinie)
      if (g.Zaznaczony) LiniaEkran(g.Punkty[1].X, g.Punkty[1].Y, g.Punkty[2].X, g.Punkty[2].Y);
  } else if (polecenie == "STRETCH") {
    const TPrzesuniecieEkranu o = PrzesuniecieEkranu();
    for (const TGenLinia& g : GenLinie) {
      if (!g.Zaznaczony) continue;
      const TPunktXYZ &a = g.Punkty[1], &b = g.Punkty[2];
      const bool wa = WOknie(a), wb = WOknie(b);
      if (!wa && !wb) continue;
      // Only an end inside the window takes the pixel offset; the other stays put, so the line is
      // seen to pivot and stretch about it.
      const int32_t ax = EkranX(a.X) + (wa ? o.dx : 0), ay = EkranY(a.Y) + (wa ? o.dy : 0);
      const int32_t bx = EkranX(b.X) + (wb ? o.dx : 0), by = EkranY(b.Y) + (wb ? o.dy : 0);
      LiniaEkranPx(ax, ay, bx, by);
    }
  }
}

void TGLinLogika::NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap s(x, y, p, 'K');
  if (!PokazLinie()) return;
  for (const TGenLinia& g : GenLinie)
    for (size_t k = 1; k <= 6; ++k) s.Kandydat(g.Punkty[k]);
}

void TGLinLogika::NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap s(x, y, p, 'S');
  if (!PokazLinie()) return;
  for (const TGenLinia& g : GenLinie) {
    const TPunktXYZ &a = g.Punkty[1], &b = g.Punkty[2];
    s.Kandydat((a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
  }
}

// =============================================================================================
// Arc bands
// =============================================================================================

void TGLukLogika::DodajGLuk(const TGenLuk& g, TWynikWpisu& w) const {
  w = TWynikWpisu{};
  TGenLuk n = g;
  // Comes first, so that the points computed below start from the rounded centre and levels.
  JakWPliku(n);
  const float a1 = static_cast<float>(n.ParaLuku[0]);
  float a2 = static_cast<float>(n.ParaLuku[1]);
  // Equal angles become a full circle here: 1.5 and 1.5 give 1.5 and 7.783. ObliczNarozniki raises
  // only an end angle below the start, so without this step such a band would have no length. More
  // turns, if needed, are added there.
  if (a2 <= a1) a2 = static_cast<float>(a2 + k2Pi);
  n.ParaLuku = {a1, a2};
  if (n.WartoscLuku < 0.1) n.WartoscLuku = 1.0f;
  // one division per 15 degrees, halves to even
  const int32_t podzial = static_cast<int32_t>(std::nearbyint((a2 - a1) * 24.0f / static_cast<float>(k2Pi)));
  // A quarter circle gives 6 divisions; an arc under 7.5 degrees rounds to 0 and is given 1.
  n.Ilosci[0] = podzial < 1 ? 1 : podzial;
  n = ObliczNarozniki(n);
  n.Nazwa = NowaNazwa(GenLuki);
  GenLuki.Dodaj(n);
  w.Ok = 1;
  w.Komunikat = "Dodano siatkę luk.";
  ZmienneProg.ZerowanieDanych("P", "TfGLuk.DodajGLuk");
}

void TGLukLogika::DodajGLukZWartosci(int32_t i1, int32_t i2, double x, double y, double z1, double z2, float r,
                                     float a1, float a2, TWynikWpisu& w) const {
  TGenLuk& t = EdGenLuk;
  t.Punkty[0].X = x;
  t.Punkty[0].Y = y;
  t.Punkty[1].Z = z1;
  t.Punkty[2].Z = z2;
  t.WartoscLuku = r;
  t.ParaLuku = {a1, a2};
  t.Rzedne[0].Indeks = i1;
  t.Rzedne[0].Wartosc = static_cast<float>(z1);
  t.Rzedne[1].Indeks = i2;
  t.Rzedne[1].Wartosc = static_cast<float>(z2);
  // A result of its own, from which only the message and the flag are passed on; whatever else the
  // caller's w holds is kept, since DodajGLuk clears the one it is given.
  TWynikWpisu wynik;
  DodajGLuk(t, wynik);
  w.Komunikat = wynik.Komunikat;
  w.Ok = wynik.Ok;
}

void TGLukLogika::UsunGLuk(int32_t n, TWynikWpisu& w) const {
  w = TWynikWpisu{};
  if (n < 0 || n >= GenLuki.Ilosc) {
    w.Komunikat = " Nie ma łuku o numerze " + txt::IntToStr(static_cast<int64_t>(n) + 1) + " !";
    return;
  }
  GenLuki.Dane.erase(GenLuki.Dane.begin() + n);
  --GenLuki.Ilosc;
  w.Ok = 1;
  ZmienneProg.ZerowanieDanych("P", "TfGLuk.UsunGLuk");
}

int32_t TGLukLogika::ZaznaczOknem(int32_t n, bool wnetrze) const {
  for (TGenLuk& g : GenLuki) g.Zaznaczony = 0;
  for (TGenLuk& g : GenLuki) {
    const auto& P = g.Punkty;
    bool bierz = false;
    if (wnetrze) {
      bierz = WOknie(P[1]) && WOknie(P[2]);
    } else {
      const double cx = P[0].X, cy = P[0].Y, R = g.WartoscLuku;
      const double a1 = g.ParaLuku[0], a2 = g.ParaLuku[1];
      const auto& s = g.Szerokosci;  // L1, L2, P1, P2
      // Each curved edge is tested as one arc at the mean of its two widths: with R = 50, L1 = 2
      // and L2 = 4 the inner edge is taken at radius 47, though it runs from 48 to 46. The last
      // two tests are the straight ends.
      bierz = WOknie(P[1]) || WOknie(P[2]) || LukPrzecina(cx, cy, R, a1, a2) ||
              LukPrzecina(cx, cy, R - (s[0] + s[1]) / 2.0, a1, a2) ||
              LukPrzecina(cx, cy, R + (s[2] + s[3]) / 2.0, a1, a2) || OdcinekPrzecina(P[3], P[4]) ||
              OdcinekPrzecina(P[5], P[6]);
    }
    if (bierz) {
      g.Zaznaczony = 1;
      ++n;
    }
  }
  return n;
}

int32_t TGLukLogika::PrzesunZaznaczone(int32_t n, double dx, double dy) const {
  for (int32_t i = GenLuki.Ilosc - 1; i >= 0; --i) {
    TGenLuk& g = GenLuki[i];
    if (!g.Zaznaczony) continue;
    // the centre moved as the file will hold it, the other points computed from it again
    Przesun(g.Punkty[0], dx, dy);
    JakWPliku(g);
    // Of the old axis points only the levels are read; their plan positions come from the centre,
    // radius and angles.
    g = ObliczNarozniki(g);
    ++n;
  }
  return n;
}

int32_t TGLukLogika::KopiujZaznaczone(int32_t n, double dx, double dy) const {
  for (int32_t i = GenLuki.Ilosc - 1; i >= 0; --i) {
    if (!GenLuki[i].Zaznaczony) continue;
    TGenLuk g = GenLuki[i];
    // Only the shifted centre matters for the plan position, since DodajGLuk computes points 1 to
    // 6 anew.
    for (size_t k = 0; k <= 6; ++k) Przesun(g.Punkty[k], dx, dy);
    TWynikWpisu w;
    DodajGLuk(g, w);
    ++n;
  }
  return n;
}

int32_t TGLukLogika::UsunZaznaczone(int32_t n) const {
  for (int32_t i = GenLuki.Ilosc - 1; i >= 0; --i) {
    if (!GenLuki[i].Zaznaczony) continue;
    TWynikWpisu w;
    UsunGLuk(i, w);
    ++n;
  }
  return n;
}

void TGLukLogika::RysujPodgladEdycji(const std::string& polecenie) const {
  if (polecenie != "COPY" && polecenie != "MOVE") return;
  // A band starting due north, at 1.5708 from +x, is thus passed with a start angle of about 0.
  constexpr double kPolPi = 1.570796327;  // the screen arcs count their angles from north
  for (const TGenLuk& g : GenLuki)
    if (g.Zaznaczony)
      LukEkran(72, static_cast<float>(g.Punkty[0].X), static_cast<float>(g.Punkty[0].Y),
               static_cast<float>(g.WartoscLuku), static_cast<float>(g.ParaLuku[0] - kPolPi),
               static_cast<float>(g.ParaLuku[1] - kPolPi));
}

void TGLukLogika::NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap s(x, y, p, 'K');
  if (!PokazLuki()) return;
  for (const TGenLuk& g : GenLuki)
    for (size_t k = 1; k <= 6; ++k) s.Kandydat(g.Punkty[k]);
}

void TGLukLogika::NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap s(x, y, p, 'S');
  if (!PokazLuki()) return;
  for (const TGenLuk& g : GenLuki) {
    const double cx = g.Punkty[0].X, cy = g.Punkty[0].Y;
    // The mean angle lies on the band only because the end angle is kept at or above the start:
    // 6.0 and 7.0 give 6.5, while the same end written as 0.717 would give 3.36, on the opposite
    // side of the circle.
    const TPunktXY m = Funkcje.ObrocPunkt(cx + g.WartoscLuku, cy, cx, cy, (g.ParaLuku[0] + g.ParaLuku[1]) / 2);
    s.Kandydat(m.X, m.Y, (g.Punkty[1].Z + g.Punkty[2].Z) / 2);
  }
}

void TGLukLogika::NajblizszySrodek(int32_t x, int32_t y, TPunktWskazany& p) const {
  Snap s(x, y, p, 'C');
  if (!PokazLuki()) return;
  for (const TGenLuk& g : GenLuki) s.Kandydat(g.Punkty[0]);
}

}  // namespace pelago
