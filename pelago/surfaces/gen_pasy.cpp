// Band geometry and generation: corners, points at a station and offset, PROJ triangles and
// PROJ points of the line and arc bands.
#include "pelago/surfaces/gen_pasy.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/nawierzchnie_tekst.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/proj.h"

namespace pelago {

TGLinLogika GLin;
TGLukLogika GLuk;

namespace {

constexpr double k2Pi = 6.283185308;
// Shorter bands give nothing: a line band of 0.1 m or less, an arc of 0.01 m or less or with a
// radius below 0.1 m (a zero length would divide by zero and never advance a station).
constexpr double kMinLinia = 0.1;
constexpr double kMinLuk = 0.01;
constexpr double kMinPromien = 0.1;

double Interpoluj(double x1, double w1, double x2, double w2, double x) {
  return Funkcje.InterpolujLiniowo(x1, w1, x2, w2, x);
}

// Makes the named XYRO profile current; true when it exists and its elements are valid.
bool ProfilGotowy(const std::string& nazwa) {
  WybierzNiweleteXYRO(nazwa);
  bool jest = false;
  for (const NiweletaXYRO& n : NiweletyXYRO) jest = jest || n.Nazwa == nazwa;
  return jest && NiweletaXYROBiezaca.Poprawna;
}

// The level of the current profile at a distance along the band whose station 0 has the
// profile station s0.
double RzednaProfilu(double s0, double s) {
  WynikRzednej w;
  RzednaNiweletyBiezacej(w, s0 + s);
  return w.Rzedna;
}

// The stations 0, L/n, ..., L with n = trunc(L / t) + 1, in float.
void StacjeRowne(double L, float t) {
  PikiPodzialu.Oproznij();
  const int64_t n = txt::Trunc(L / t) + 1;
  const double delta = L / static_cast<double>(n);
  for (int64_t i = 0; i <= n; ++i) PikiPodzialu.Dodaj(static_cast<float>(static_cast<double>(i) * delta));
}

// The profile stations from s0 to s0 + L turned into distances along the band.
void StacjeProfilu(float s0, double L, float t) {
  PikiPodzialu.Oproznij();
  GenerujPikietyNiwelety(s0, static_cast<float>(s0 + L), t);
  for (float& p : PikiPodzialu) p -= s0;
}

int32_t Podzialy(float w1, float w2, float krok) {
  return static_cast<int32_t>(txt::Trunc(std::max(w1, w2) / krok)) + 1;
}

std::string Rzedna(double z) { return txt::FormatFloat("#######0.00", z); }

}  // namespace

std::function<txt::TDateTime()>& ZegarPasow() {
  static std::function<txt::TDateTime()> z = [] { return txt::Now(); };
  return z;
}

// =============================================================================================
// Line bands
// =============================================================================================

TGenLinia TGLinLogika::ObliczNarozniki(const TGenLinia& g) const {
  TGenLinia w = g;
  const TPunktXYZ& A = g.Punkty[1];
  const TPunktXYZ& B = g.Punkty[2];
  const TOdcinek o{A.X, A.Y, B.X, B.Y};
  const double L = Funkcje.Odleglosc(A.X, A.Y, B.X, B.Y);
  const auto& s = g.Szerokosci;  // L1, L2, P1, P2
  const auto& c = g.Spadki;
  auto rog = [&](double st, double d, double z) {
    TPunktXYZ p = Funkcje.PunktNaOdcinkuR(o, st, d);
    p.Z = z;
    return p;
  };
  w.Punkty[3] = rog(0.0, -s[0], A.Z + static_cast<double>(s[0]) * c[0]);
  w.Punkty[4] = rog(0.0, s[2], A.Z + static_cast<double>(s[2]) * c[2]);
  w.Punkty[5] = rog(L, s[3], B.Z + static_cast<double>(s[3]) * c[3]);
  w.Punkty[6] = rog(L, -s[1], B.Z + static_cast<double>(s[1]) * c[1]);
  return w;
}

TPunktXYZ TGLinLogika::PunktPasa(double s, double d) const {
  const TPunktXYZ& A = Pas.Punkty[1];
  const TPunktXYZ& B = Pas.Punkty[2];
  const double L = Dlugosc;
  const TPunktXY p = Funkcje.PunktNaOdcinkuXY(A.X, A.Y, B.X, B.Y, s, d);
  TPunktXYZ w{p.X, p.Y, 0.0};
  if (Pas.ZFunkcji) {
    w.Z = Funkcje.RzednaFunkcjiKsztaltu('P', p.X, p.Y);
    return w;
  }
  double c = 0.0;
  if (d < 0)
    c = Interpoluj(0.0, Pas.Spadki[0], L, Pas.Spadki[1], s);
  else if (d > 0)
    c = Interpoluj(0.0, Pas.Spadki[2], L, Pas.Spadki[3], s);
  const double baza = Pas.ZNiwelety ? RzednaProfilu(Pas.PikP, s) : Interpoluj(0.0, A.Z, L, B.Z, s);
  w.Z = baza + std::fabs(d) * c;
  return w;
}

int32_t TGLinLogika::GenerujTrojkaty(const TGenLinia& g, float t, float u) {
  Pas = g;
  const TPunktXYZ& A = g.Punkty[1];
  const TPunktXYZ& B = g.Punkty[2];
  Dlugosc = Funkcje.Odleglosc(A.X, A.Y, B.X, B.Y);
  PikiPodzialu.Oproznij();
  if (Dlugosc <= kMinLinia || !(t > 0.0f) || !(u > 0.0f)) return 0;
  if (g.ZNiwelety) {
    if (ProfilGotowy(g.Tekst)) StacjeProfilu(static_cast<float>(g.PikP), Dlugosc, t);
  } else {
    StacjeRowne(Dlugosc, t);
  }
  if (PikiPodzialu.Ilosc < 2) return 0;
  const auto& sz = g.Szerokosci;  // L1, L2, P1, P2
  const int32_t nL = Podzialy(sz[0], sz[1], u);
  const int32_t nP = Podzialy(sz[2], sz[3], u);
  const int32_t kolor = KolorTypuNawierzchni(g.Typ);
  const std::string typ = WartoscZnakNaTekst(g.Typ);
  const std::vector<float> stacje(PikiPodzialu.begin(), PikiPodzialu.end());
  int32_t wynik = 0;
  auto polowa = [&](double a, double b, float w1, float w2, int32_t n, double znak) {
    const double da = Interpoluj(0.0, w1, Dlugosc, w2, a) / n;
    const double db = Interpoluj(0.0, w1, Dlugosc, w2, b) / n;
    TPunktXYZ PA = PunktPasa(a, 0.0), PB = PunktPasa(b, 0.0);
    for (int32_t k = 1; k <= n; ++k) {
      const TPunktXYZ C = PunktPasa(a, znak * k * da), D = PunktPasa(b, znak * k * db);
      wynik += OblNMT.DodajTrojkatNMT(PA, PB, D, kolor, typ);
      wynik += OblNMT.DodajTrojkatNMT(PA, C, D, kolor, typ);
      PA = C;
      PB = D;
    }
  };
  for (size_t i = 0; i + 1 < stacje.size(); ++i) {
    const double a = stacje[i], b = stacje[i + 1];
    polowa(a, b, sz[0], sz[1], nL, -1.0);
    polowa(a, b, sz[2], sz[3], nP, 1.0);
  }
  return wynik;
}

std::string TGLinLogika::DodajPunktyPROJ(const TGenLinia& g, float t, float u) {
  Pas = g;
  const TPunktXYZ& A = g.Punkty[1];
  const TPunktXYZ& B = g.Punkty[2];
  Dlugosc = Funkcje.Odleglosc(A.X, A.Y, B.X, B.Y);
  int32_t ile = 0;
  PikiPodzialu.Oproznij();
  if (Dlugosc > kMinLinia && t > 0.0f && u > 0.0f) {
    if (g.ZNiwelety) ProfilGotowy(g.Tekst);
    StacjeRowne(Dlugosc, t);
    const auto& sz = g.Szerokosci;
    const int32_t nL = Podzialy(sz[0], sz[1], u);
    const int32_t nP = Podzialy(sz[2], sz[3], u);
    const std::vector<float> stacje(PikiPodzialu.begin(), PikiPodzialu.end());
    auto dodaj = [&](double s, double d) {
      const TPunktXYZ p = PunktPasa(s, d);
      TWynikWpisu w;
      dPROJ.DodajPunktPROJ(Rzedna(p.Z), g.Nazwa, p.X, p.Y, false, false, false, w);
      if (w.Ok) ++ile;
    };
    for (float st : stacje) {
      const double s = st;
      const double dP = Interpoluj(0.0, sz[2], Dlugosc, sz[3], s) / nP;
      for (int32_t k = 0; k <= nP; ++k) dodaj(s, k * dP);
      const double dL = Interpoluj(0.0, sz[0], Dlugosc, sz[1], s) / nL;
      for (int32_t k = 1; k <= nL; ++k) dodaj(s, -k * dL);
    }
  }
  return "Dodano " + txt::IntToStr(ile) + " punktów projektowanych.";
}

// =============================================================================================
// Arc bands
// =============================================================================================

TGenLuk TGLukLogika::ObliczNarozniki(const TGenLuk& g) const {
  TGenLuk w = g;
  const double cx = g.Punkty[0].X, cy = g.Punkty[0].Y;
  // the radius (two decimals), the angles, widths, cross-falls, profile station and stored
  // value (float32 values of eight decimals) as the model file holds them, so that a band drawn
  // or typed has the corners and triangles it has again after a save and a reopen
  w.WartoscLuku = WartoscR2(g.WartoscLuku);
  for (double& a : w.ParaLuku) a = KatFloatPliku(a);
  for (double& v : w.Para2) v = KatFloatPliku(v);  // the profile station and the stored value
  for (float& v : w.Szerokosci) v = static_cast<float>(KatFloatPliku(v));
  for (float& v : w.Spadki) v = static_cast<float>(KatFloatPliku(v));
  if (w.ParaLuku[1] < w.ParaLuku[0]) {
    // as many turns as bring the end angle to the start or past it: one turn only left an end
    // angle of 2,5 under a start of 51 (a file may hold any angle), raised by a turn at every
    // reopen
    const double a1 = w.ParaLuku[0], a2 = w.ParaLuku[1];
    const double obroty = std::ceil((a1 - a2) / k2Pi);
    float a = static_cast<float>(a2 + obroty * k2Pi);
    if (a < a1) a = static_cast<float>(a2 + (obroty + 1) * k2Pi);
    // rounding to the file's form never takes it under the start, which is in that form
    w.ParaLuku[1] = KatFloatPliku(a);
  }
  // the points from the angles the record keeps, the end one raised or not
  const double R = w.WartoscLuku;
  const double a1 = w.ParaLuku[0], a2 = w.ParaLuku[1];
  const auto& s = w.Szerokosci;  // L1, L2, P1, P2
  const auto& c = w.Spadki;
  auto punkt = [&](double r, double a, double z) {
    const TPunktXY p = Funkcje.ObrocPunkt(cx + r, cy, cx, cy, a);
    return TPunktXYZ{p.X, p.Y, z};
  };
  const double z1 = g.Punkty[1].Z, z2 = g.Punkty[2].Z;
  w.Punkty[1] = punkt(R, a1, z1);
  w.Punkty[2] = punkt(R, a2, z2);
  w.Punkty[3] = punkt(R - s[0], a1, z1 + static_cast<double>(s[0]) * c[0]);
  w.Punkty[4] = punkt(R + s[2], a1, z1 + static_cast<double>(s[2]) * c[2]);
  w.Punkty[5] = punkt(R + s[3], a2, z2 + static_cast<double>(s[3]) * c[3]);
  w.Punkty[6] = punkt(R - s[1], a2, z2 + static_cast<double>(s[1]) * c[1]);
  return w;
}

void TGLukLogika::JakWPliku(TGenLuk& g) {
  const double ox = DaneUstawieniaTrasy.PrzesX2, oy = DaneUstawieniaTrasy.PrzesY2;
  constexpr const char* kMaska = "############0.00##";
  TPunktXYZ& c = g.Punkty[0];
  c.X = WartoscMaski(kMaska, c.X + ox) - ox;
  c.Y = WartoscMaski(kMaska, c.Y + oy) - oy;
  c.Z = WartoscMaski(kMaska, c.Z);
  for (size_t k : {1u, 2u}) g.Punkty[k].Z = WartoscMaski(kMaska, g.Punkty[k].Z);
  for (TRzednaWpis& r : g.Rzedne) {
    r.Wartosc = static_cast<float>(WartoscMaski("############0.00", r.Wartosc));
    r.Wartosc2 = static_cast<float>(WartoscMaski("############0.00", r.Wartosc2));
  }
}

TPunktXYZ TGLukLogika::PunktPasa(double s, double d) const {
  const double cx = Pas.Punkty[0].X, cy = Pas.Punkty[0].Y;
  const double R = Pas.WartoscLuku;
  const double a1 = Pas.ParaLuku[0], a2 = Pas.ParaLuku[1];
  const bool lewy = Pas.Lewy != 0;
  const double kat = lewy ? a1 + s / R : a2 - s / R;
  const double r = lewy ? R + d : R - d;
  const TPunktXY p = Funkcje.ObrocPunkt(cx + r, cy, cx, cy, kat);
  TPunktXYZ w{p.X, p.Y, 0.0};
  if (Pas.Przelaczniki[2]) {
    w.Z = Funkcje.RzednaFunkcjiKsztaltu('P', p.X, p.Y);
    return w;
  }
  const auto& c = Pas.Spadki;  // L1, L2, P1, P2
  const double L = Dlugosc;
  double sp = 0.0;
  if (lewy)
    sp = d > 0 ? Interpoluj(0.0, c[2], L, c[3], s) : Interpoluj(0.0, c[0], L, c[1], s);
  else
    sp = d > 0 ? Interpoluj(0.0, c[1], L, c[0], s) : Interpoluj(0.0, c[3], L, c[2], s);
  const double z1 = Pas.Punkty[1].Z, z2 = Pas.Punkty[2].Z;
  double baza = 0.0;
  if (Pas.Przelaczniki[0])
    baza = RzednaProfilu(Pas.Para2[0], s);
  else
    baza = lewy ? Interpoluj(0.0, z1, L, z2, s) : Interpoluj(0.0, z2, L, z1, s);
  w.Z = baza + std::fabs(d) * sp;
  return w;
}

float TGLukLogika::SzerokoscUjemna(float s) const {
  const auto& w = Pas.Szerokosci;  // L1, L2, P1, P2
  const double v = Pas.Lewy ? Interpoluj(0.0, w[0], Dlugosc, w[1], s) : Interpoluj(0.0, w[3], Dlugosc, w[2], s);
  return static_cast<float>(-v);
}

float TGLukLogika::SzerokoscDodatnia(float s) const {
  const auto& w = Pas.Szerokosci;
  const double v = Pas.Lewy ? Interpoluj(0.0, w[2], Dlugosc, w[3], s) : Interpoluj(0.0, w[1], Dlugosc, w[0], s);
  return static_cast<float>(v);
}

namespace {

// The division counts of the negative and the positive side of an arc band.
void PodzialyLuku(const TGenLuk& g, float u, int32_t& nU, int32_t& nD) {
  const auto& w = g.Szerokosci;
  const int32_t nWew = Podzialy(w[0], w[1], u), nZew = Podzialy(w[2], w[3], u);
  nU = g.Lewy ? nWew : nZew;
  nD = g.Lewy ? nZew : nWew;
}

bool LukZaKrotki(const TGenLuk& g, double L) {
  return !(g.WartoscLuku >= kMinPromien) || !(L > kMinLuk);
}

}  // namespace

int32_t TGLukLogika::GenerujTrojkaty(const TGenLuk& g, float t, float u) {
  Pas = g;
  Dlugosc = (g.ParaLuku[1] - g.ParaLuku[0]) * g.WartoscLuku;
  PikiPodzialu.Oproznij();
  if (LukZaKrotki(g, Dlugosc) || !(t > 0.0f) || !(u > 0.0f)) return 0;
  if (g.Przelaczniki[0]) {
    if (ProfilGotowy(g.Tekst)) StacjeProfilu(static_cast<float>(g.Para2[0]), Dlugosc, t);
  } else {
    StacjeRowne(Dlugosc, t);
  }
  if (PikiPodzialu.Ilosc < 2) return 0;
  int32_t nU = 1, nD = 1;
  PodzialyLuku(g, u, nU, nD);
  const int32_t kolor = KolorTypuNawierzchni(g.Typ);
  const std::string typ = WartoscZnakNaTekst(g.Typ);
  const std::vector<float> stacje(PikiPodzialu.begin(), PikiPodzialu.end());
  int32_t wynik = 0;
  auto strona = [&](float a, float b, float wa, float wb, int32_t n) {
    const double da = static_cast<double>(wa) / n, db = static_cast<double>(wb) / n;
    TPunktXYZ PA = PunktPasa(a, 0.0), PB = PunktPasa(b, 0.0);
    for (int32_t k = 1; k <= n; ++k) {
      const TPunktXYZ C = PunktPasa(a, k * da), D = PunktPasa(b, k * db);
      wynik += OblNMT.DodajTrojkatNMT(PA, PB, D, kolor, typ);
      wynik += OblNMT.DodajTrojkatNMT(PA, C, D, kolor, typ);
      PA = C;
      PB = D;
    }
  };
  for (size_t i = 0; i + 1 < stacje.size(); ++i) {
    const float a = stacje[i], b = stacje[i + 1];
    strona(a, b, SzerokoscUjemna(a), SzerokoscUjemna(b), nU);
    strona(a, b, SzerokoscDodatnia(a), SzerokoscDodatnia(b), nD);
  }
  return wynik;
}

std::string TGLukLogika::DodajPunktyPROJ(const TGenLuk& g) {
  constexpr float t = 5.0f, u = 3.0f;
  Pas = g;
  Dlugosc = (g.ParaLuku[1] - g.ParaLuku[0]) * g.WartoscLuku;
  PikiPodzialu.Oproznij();
  if (LukZaKrotki(g, Dlugosc)) return "Dodano punkty";
  if (g.Przelaczniki[0]) {
    if (ProfilGotowy(g.Tekst)) StacjeProfilu(static_cast<float>(g.Para2[0]), Dlugosc, t);
  } else {
    const int64_t n = txt::Trunc(Dlugosc / t) + 1;
    const double delta = Dlugosc / static_cast<double>(n);
    for (int64_t i = 0; static_cast<double>(i) * delta < Dlugosc + 0.01; ++i)
      PikiPodzialu.Dodaj(static_cast<float>(static_cast<double>(i) * delta));
  }
  int32_t nU = 1, nD = 1;
  PodzialyLuku(g, u, nU, nD);
  if (PikiPodzialu.Ilosc < 2) return "Dodano punkty";
  const std::vector<float> stacje(PikiPodzialu.begin(), PikiPodzialu.end());
  auto dodaj = [&](double s, double d) {
    const TPunktXYZ p = PunktPasa(s, d);
    TWynikWpisu w;
    dPROJ.DodajPunktPROJ(Rzedna(p.Z), g.Nazwa, p.X, p.Y, false, true, false, w);
  };
  for (float s : stacje) {
    const double dU = SzerokoscUjemna(s) / static_cast<double>(nU);
    for (int32_t k = 0; k <= nU; ++k) dodaj(s, k * dU);
    const double dD = SzerokoscDodatnia(s) / static_cast<double>(nD);
    for (int32_t k = 1; k <= nD; ++k) dodaj(s, k * dD);
  }
  return "Dodano punkty";
}

// =============================================================================================
// All bands into the NMT working set
// =============================================================================================

int32_t GenerujTrojkatyLinii(std::string& komunikat) {
  int32_t n = 0;
  for (int32_t i = 0; i < GenLinie.Ilosc; ++i) n += GLin.GenerujTrojkaty(GenLinie[i], 2.0f, 2.0f);
  komunikat = "Dodano " + txt::IntToStr(n) + " trójkątów.";
  return n;
}

int32_t GenerujTrojkatyLukow(std::string& komunikat) {
  int32_t n = 0;
  for (int32_t i = 0; i < GenLuki.Ilosc; ++i) n += GLuk.GenerujTrojkaty(GenLuki[i], 2.0f, 2.0f);
  komunikat = "Dodano " + txt::IntToStr(n) + " trójkątów.";
  return n;
}

}  // namespace pelago
