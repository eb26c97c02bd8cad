#include "pelago/road/zalom_edycja.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/platform/canvas.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }

int32_t Liczba() {
  return std::min<int32_t>(DaneUstawieniaTrasy.IloscZalomow,
                           std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), ZalomyTrasy.Ilosc));
}

const TZalomDane& Dane(int32_t n) { return ZalomyDane[static_cast<size_t>(n)]; }

// An optional value: shown when above `od`, else an empty box.
std::string Opcjonalna(float v, float od) { return v > od ? L(v) : std::string(); }

// A number box read back: left as shown keeps the stored value; a text that is no number too.
float Czytaj(const std::string& tekst, const std::string& pokazany, float zapisana) {
  if (tekst == pokazany) return zapisana;
  return Funkcje.TekstNaLiczbeS(tekst, zapisana);
}
// The same for an optional value: an empty box gives "not given" (`brak`).
float CzytajOpcjonalna(const std::string& tekst, const std::string& pokazany, float zapisana,
                       float brak) {
  if (txt::Trim(tekst).empty()) return brak;
  return Czytaj(tekst, pokazany, zapisana);
}

bool Rozne(double a, double b, double tolerancja) { return std::fabs(a - b) > tolerancja; }

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);

void Pioro(plat::TColor k) {
  if (plat::Canvas* c = Ekran().podglad) {
    c->pen.color = k;
    c->pen.width = 1;
    c->pen.style = plat::PenStyle::Solid;
  }
}

// The arc of a computed vertex in chords of at most 2 degrees (ZwrotPrawy 1: a point at t is
// (XS + R sin t, YS + R cos t); 0: at 2pi - t).
void LukPodgladu(const TZalomTrasy& z) {
  if (!(z.R > 0.0)) return;
  double a0 = z.KatPoczatkowy, a1 = z.KatKoncowy;
  if (a1 < a0) a1 += 2 * std::numbers::pi;
  const int32_t n = std::clamp(static_cast<int32_t>((a1 - a0) / (std::numbers::pi / 90)) + 1, 1, 720);
  auto punkt = [&z](double t) {
    if (!z.ZwrotPrawy) t = 2 * std::numbers::pi - t;
    return TPunktXY{z.XS + z.R * std::sin(t), z.YS + z.R * std::cos(t)};
  };
  TPunktXY p = punkt(a0);
  for (int32_t i = 1; i <= n; ++i) {
    const TPunktXY q = punkt(a0 + (a1 - a0) * i / n);
    RysujLinieEkranT(p.X, p.Y, q.X, q.Y);
    p = q;
  }
}

}  // namespace

std::string TEdycjaZalomu::ZakresATekst(int32_t n) {
  const int32_t ile = Liczba();
  if (n == 0 || n == ile - 1) return "Nie określa się warunków dla pierwszego i ostatniego punktu.";
  if (n < 1 || n > ile - 2) return "Nieprawidłowy nr załomu trasy.";
  const TZalomTrasy& z = ZalomyTrasy[n];
  if (z.R <= 0.1) return "Obliczenie tylko dla R>0.1m";
  const TZalomTrasy& a = ZalomyTrasy[n - 1];
  const TZalomTrasy& b = ZalomyTrasy[n + 1];
  TZalomTrasy luk;
  OblKlotka.LukZKlotoidami(luk, static_cast<float>(a.X), static_cast<float>(a.Y),
                           static_cast<float>(z.X), static_cast<float>(z.Y),
                           static_cast<float>(z.X), static_cast<float>(z.Y),
                           static_cast<float>(b.X), static_cast<float>(b.Y),
                           static_cast<float>(z.R), 0.0f, 0.0f);
  OblTrasa.UstawParametryProjNaPik(z.PikSLK);
  const TZakresA r = OblKlotka.ZakresA(VProj, static_cast<float>(z.R), ParamK, ParamP, ParamB, ParamI,
                                       OdsunHmin, OdsunHmax, static_cast<float>(z.Gamma),
                                       static_cast<float>(luk.L));
  if (r.Amin > r.Amax) return L(r.Amin) + ">" + L(r.Amax) + "  Amin>AMax ";
  return L(r.Amin) + "<A<" + L(r.Amax);
}

void TEdycjaZalomu::PokazZalom(int32_t n) {
  const int32_t ile = Liczba();
  if (n < 0 || n >= ile) return;
  Nr = n;
  const TZalomDane& d = Dane(n);
  const TZalomTrasy& z = ZalomyTrasy[n];
  const TDaneUstawieniaTrasy& u = DaneUstawieniaTrasy;
  trasa::TPolaZalomu p;
  p.L_nr_wid = std::to_string(n + 1);
  p.Tytul = "Załom " + txt::Cut(d.Opis, 21) + "  " + Funkcje.WspolrzedneNaTekst(z.X, z.Y);
  X = d.X;
  Y = d.Y;
  p.E_OpisZalom = d.Opis;
  p.L_X = L(Y);
  p.L_Y = L(X);
  p.E_A1 = L(d.A1);
  p.E_A2 = L(d.A2);
  p.E_R = L(d.R);
  // a widening below -999 is the default; a negative fall too
  p.E_poL = Opcjonalna(d.PoszL, -0.001f);
  p.E_poP = Opcjonalna(d.PoszP, -0.001f);
  p.E_SpLuk = Opcjonalna(d.SpLuk, -0.0001f);
  p.L_spL1 = L(d.SpL1);
  p.L_spP1 = L(d.SpP1);
  p.E_spL2 = p.L_spL2 = L(d.SpL2);
  p.E_spP2 = p.L_SpP2 = L(d.SpP2);
  p.E_LR1 = Opcjonalna(d.LR1, -0.0001f);
  p.E_LR2 = Opcjonalna(d.LR2, -0.0001f);
  p.CB_WydluzK1 = d.WydluzK1 == 1;
  p.CB_WydluzK2 = d.WydluzK2 == 1;
  p.CB_KopiujSp1DoSp2 = d.KopiujSp1DoSp2 == 1;
  p.L_spLuk = "dśl=" + L(u.Spad) + "%";
  p.L_poL = "dśl=" + L(u.PoszL) + "m";
  p.L_poP = "dśl=" + L(u.PoszP) + "m";
  p.WidocznyL_spLuk = p.E_SpLuk.empty();
  p.WidocznyL_poL = p.E_poL.empty();
  p.WidocznyL_poP = p.E_poP.empty();
  p.L_al = L(OblRAM.SzerokoscCalkowitaL(static_cast<float>(z.PikPLK)));
  p.L_ap = L(OblRAM.SzerokoscCalkowitaP(static_cast<float>(z.PikPLK)));
  if (n < static_cast<int32_t>(Rampy.size())) {
    const TRampa& r = Rampy[static_cast<size_t>(n)];
    p.L_infoLR1 = L(r.L1) + " (" + L(std::max(r.LminL1, r.LminP1)) + " - " +
                  L(std::max(r.LmaxL1, r.LmaxP1)) + ")m.";
    p.L_infoLR2 = L(r.L2) + " (" + L(std::max(r.LminL2, r.LminP2)) + " - " +
                  L(std::max(r.LmaxL2, r.LmaxP2)) + ")m.";
  }
  p.WidoczneWydluz = z.JestKlotoida != 0;
  p.WidoczneR = n > 0 && n < ile - 1;
  p.WidoczneGrupy = Funkcje.TekstNaLiczbe(p.E_R, 0.0) > 1.0;
  p.Wysokosc = p.WidoczneGrupy ? 272 : 142;
  p.L_InfoA = ZakresATekst(n);
  p.WidoczneDxDy = false;
  Pola = p;
  Pokazane = p;
  ZalomEdytowany = d;
}

void TEdycjaZalomu::CzytajPola(int32_t n) {
  if (n < 0 || n >= Liczba()) return;
  const TZalomDane& d = Dane(n);
  const trasa::TPolaZalomu& p = Pola;
  const trasa::TPolaZalomu& s = Pokazane;
  TZalomDane& e = ZalomEdytowany;
  e = d;
  e.Opis = txt::Cut(p.E_OpisZalom, 15);
  // the coordinates are kept as stored plus the nudges, never re-read from their labels
  e.X = X;
  e.Y = Y;
  e.A1 = Czytaj(p.E_A1, s.E_A1, d.A1);
  e.A2 = Czytaj(p.E_A2, s.E_A2, d.A2);
  e.R = Czytaj(p.E_R, s.E_R, d.R);
  e.PoszL = CzytajOpcjonalna(p.E_poL, s.E_poL, d.PoszL, -1000.0f);
  e.PoszP = CzytajOpcjonalna(p.E_poP, s.E_poP, d.PoszP, -1000.0f);
  e.SpLuk = CzytajOpcjonalna(p.E_SpLuk, s.E_SpLuk, d.SpLuk, -1.0f);
  if (p.CB_KopiujSp1DoSp2) {
    e.SpL2 = Czytaj(p.L_spL2, s.L_spL2, d.SpL2);
    e.SpP2 = Czytaj(p.L_SpP2, s.L_SpP2, d.SpP2);
  } else {
    e.SpL2 = Czytaj(p.E_spL2, s.E_spL2, d.SpL2);
    e.SpP2 = Czytaj(p.E_spP2, s.E_spP2, d.SpP2);
  }
  e.LR1 = CzytajOpcjonalna(p.E_LR1, s.E_LR1, d.LR1, -1000.0f);
  e.LR2 = CzytajOpcjonalna(p.E_LR2, s.E_LR2, d.LR2, -1000.0f);
  e.WydluzK1 = p.CB_WydluzK1 ? 1 : 0;
  e.WydluzK2 = p.CB_WydluzK2 ? 1 : 0;
  e.KopiujSp1DoSp2 = p.CB_KopiujSp1DoSp2 ? 1 : 0;
}

bool TEdycjaZalomu::PorownajZalom(int32_t n) const {
  if (n < 0 || n >= static_cast<int32_t>(ZalomyDane.size())) return false;
  const TZalomDane& a = ZalomEdytowany;
  const TZalomDane& b = Dane(n);
  return a.Opis != b.Opis || Rozne(a.X, b.X, 0.001) || Rozne(a.Y, b.Y, 0.001) ||
         Rozne(a.A1, b.A1, 0.01) || Rozne(a.A2, b.A2, 0.01) || Rozne(a.R, b.R, 0.1) ||
         Rozne(a.PoszL, b.PoszL, 0.01) || Rozne(a.PoszP, b.PoszP, 0.01) ||
         Rozne(a.SpLuk, b.SpLuk, 0.01) || Rozne(a.SpL1, b.SpL1, 0.001) ||
         Rozne(a.SpL2, b.SpL2, 0.001) || Rozne(a.SpP1, b.SpP1, 0.001) ||
         Rozne(a.SpP2, b.SpP2, 0.001) || Rozne(a.LR1, b.LR1, 0.01) || Rozne(a.LR2, b.LR2, 0.01) ||
         a.WydluzK1 != b.WydluzK1 || a.WydluzK2 != b.WydluzK2 ||
         a.KopiujSp1DoSp2 != b.KopiujSp1DoSp2;
}

void TEdycjaZalomu::RysujPodglad(int32_t n, bool opisy) {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
  const int32_t ile = Liczba();
  if (n < 0 || n >= ile) return;
  CzytajPola(n);
  const double ex = ZalomEdytowany.X - DaneUstawieniaTrasy.PrzesX1;
  const double ey = ZalomEdytowany.Y - DaneUstawieniaTrasy.PrzesY1;
  const bool wewnetrzny = n > 0 && n < ile - 1;
  if (wewnetrzny) {
    TZalomDane lokalny = ZalomEdytowany;
    lokalny.X = ex;
    lokalny.Y = ey;
    const TZalomTrasy& a = ZalomyTrasy[n - 1];
    const TZalomTrasy& b = ZalomyTrasy[n + 1];
    OblTrasa.ObliczZalomPodglad(lokalny, ZalomPodglad, a.X, a.Y, b.X, b.Y);
  }
  Pioro(kZolty);
  if (n > 0) RysujLinieEkranT(ZalomyTrasy[n - 1].X, ZalomyTrasy[n - 1].Y, ex, ey);
  if (n < ile - 1) RysujLinieEkranT(ex, ey, ZalomyTrasy[n + 1].X, ZalomyTrasy[n + 1].Y);
  Pioro(kCzerwony);
  RysujLinieEkranT(ex - 10, ey, ex + 10, ey);
  RysujLinieEkranT(ex, ey - 10, ex, ey + 10);
  const TZalomTrasy& z = ZalomPodglad;
  if (wewnetrzny) {
    // the clothoids as chords of their ends, the arc in short chords
    if (z.JestKlotoida) RysujLinieEkranT(z.PunktPK1.X, z.PunktPK1.Y, z.PunktKK1.X, z.PunktKK1.Y);
    if (z.JestLuk) LukPodgladu(z);
    if (z.JestKlotoida) RysujLinieEkranT(z.PunktPK2.X, z.PunktPK2.Y, z.PunktKK2.X, z.PunktKK2.Y);
    const TZalomTrasy& p = ZalomyTrasy[n - 1];
    TZalomTrasy zPik;
    OblTrasa.PikietazeZalomu(z, zPik, static_cast<float>(p.PikKK2), p.PunktKK2.X, p.PunktKK2.Y);
    ZalomPodglad = zPik;
  }
  if (opisy) {
    const TZalomTrasy& w = ZalomPodglad;
    auto tekst = [](double x, double y, const std::string& t, int32_t dx, int32_t dy) {
      RysujTekstEkranT(EkranXT(x) + dx, EkranYT(y) + dy, t, kZolty);
    };
    tekst(ex, ey, Funkcje.WspolrzedneNaTekst(ex, ey), 50, 50);
    if (wewnetrzny && w.JestLuk) {
      tekst(w.PunktPLK.X, w.PunktPLK.Y, " PLK = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikPLK)), 0, 0);
      tekst(w.PunktSLK.X, w.PunktSLK.Y, " SLK = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikSLK)), 0, 0);
      tekst(w.PunktKLK.X, w.PunktKLK.Y, " KLK = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikKLK)), 0, 0);
    }
    if (wewnetrzny && w.JestKlotoida) {
      tekst(w.PunktPK1.X, w.PunktPK1.Y, " PK1 = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikPK1)), 0, 0);
      tekst(w.PunktKK2.X, w.PunktKK2.Y, " KK2 = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikKK2)), 0, 0);
    }
  }
  const double dx = ex - ZalomyTrasy[n].X;
  const double dy = ey - ZalomyTrasy[n].Y;
  Pola.WidoczneDxDy = dx != 0.0 || dy != 0.0;
  Pola.L_dx = Pola.WidoczneDxDy ? "dx = " + L(dx) : std::string();
  Pola.L_dy = Pola.WidoczneDxDy ? "dy = " + L(dy) : std::string();
}

void TEdycjaZalomu::Wprowadz() {
  const int32_t n = Nr;
  if (n < 0 || n >= Liczba()) return;
  CzytajPola(n);
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  if (PorownajZalom(n)) wlpro.ZapisacDoPliku = 1;
  ZalomyDane[static_cast<size_t>(n)] = ZalomEdytowany;
  // the route with its kerbs and ramps, then the plan
  OblTrasa.ObliczTrase();
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
  PokazZalom(n);
}

void TEdycjaZalomu::PrzesunY(int32_t znak) {
  X += znak * static_cast<double>(KrokPrzesuniecia);
  Pola.L_Y = L(X);
}

void TEdycjaZalomu::PrzesunX(int32_t znak) {
  Y += znak * static_cast<double>(KrokPrzesuniecia);
  Pola.L_X = L(Y);
}

void TEdycjaZalomu::UstawKrok(const std::string& tekst) {
  KrokPrzesuniecia = Funkcje.TekstNaLiczbeMin(tekst, 0.01f, 0.1f);
}

void TEdycjaZalomu::Przejdz(int32_t kierunek) {
  const int32_t n = Nr + kierunek;
  PokazZalom(n >= 0 && n < Liczba() ? n : Nr);
}

void TEdycjaZalomu::Wycentruj(int32_t n) {
  if (n < 0 || n >= ZalomyTrasy.Ilosc) return;
  SrodekWidokuX = ZalomyTrasy[n].X;
  SrodekWidokuY = ZalomyTrasy[n].Y;
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

void TEdycjaZalomu::InfoRampa(int32_t n) {
  if (n < 0 || n >= std::min<int32_t>(static_cast<int32_t>(Rampy.size()), ZalomyTrasy.Ilosc)) return;
  OblTrasa.UstawParametryProjNaPik(ZalomyTrasy[n].PikSLK);
  OblRAM.RaportRampy(Rampy[static_cast<size_t>(n)], VProj);
}

void TEdycjaZalomu::InfoLukKlotka(int32_t n) {
  txt::TOknoRaportu& o = OknoRaportu();
  trasa::NaglowekParametrowZalomu(o);
  OblTrasa.RaportParametryZalomu(n);
  o.Pokaz();
}

}  // namespace pelago
