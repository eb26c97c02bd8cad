#include "tarvo2/route/zalom_edycja.h"

#include <algorithm>
#include <cmath>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

namespace {

std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }

int32_t Liczba() {
  return std::min<int32_t>(DaneUstawieniaTrasy.LiczbaZalomow,
                           static_cast<int32_t>(std::min(ZalomyDane.size(), ZalomyTrasy.size())));
}

// An optional value: shown when at least `od`, else an empty box.
std::string Opcjonalna(float v, float od) { return v >= od ? L(v) : std::string(); }

// A number box read back: left as shown keeps the stored value; a text that is no number too.
float Czytaj(const std::string& tekst, const std::string& pokazany, float zapisana) {
  if (tekst == pokazany) return zapisana;
  return Funkcje.TekstNaLiczbeS(tekst, zapisana);
}
// The same for an optional value: an empty box gives "not given".
float CzytajOpcjonalna(const std::string& tekst, const std::string& pokazany, float zapisana) {
  if (Funkcje.UsunSpacje(tekst).empty()) return NieZadano;
  return Czytaj(tekst, pokazany, zapisana);
}

bool Rozne(double a, double b, double tolerancja) { return std::fabs(a - b) > tolerancja; }

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);

}  // namespace

std::string TEdycjaZalomu::ZakresATekst(int32_t n) {
  const int32_t ile = Liczba();
  if (n == 0 || n == ile - 1) return "Nie określa się warunków dla pierwszego i ostatniego punktu.";
  if (n < 1 || n > ile - 2) return "Nieprawidłowy nr załomu trasy.";
  const TZalomTrasy& z = ZalomyTrasy[n];
  if (z.R <= 0.1f) return "Obliczenie tylko dla R>0.1m";
  const TZalomTrasy& a = ZalomyTrasy[n - 1];
  const TZalomTrasy& b = ZalomyTrasy[n + 1];
  TZalomTrasy luk;
  OblKlotka.LukZKlotoidami(luk, static_cast<float>(a.x), static_cast<float>(a.y),
                           static_cast<float>(z.x), static_cast<float>(z.y),
                           static_cast<float>(z.x), static_cast<float>(z.y),
                           static_cast<float>(b.x), static_cast<float>(b.y), z.R, 0.0f, 0.0f);
  OblTrasa.UstawParametryProjNaPik(z.PikSLK);
  const TZakresA r =
      OblKlotka.ZakresA(Vp, z.R, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax,
                        static_cast<float>(z.KatZwrotu), static_cast<float>(luk.DlugoscLuku));
  if (r.Amin > r.Amax) return L(r.Amin) + ">" + L(r.Amax) + "  Amin>AMax ";
  return L(r.Amin) + "<A<" + L(r.Amax);
}

void TEdycjaZalomu::PokazZalom(int32_t n) {
  const int32_t ile = Liczba();
  if (n < 0 || n >= ile) return;
  Nr = n;
  const TZalomDane& d = ZalomyDane[n];
  const TZalomTrasy& z = ZalomyTrasy[n];
  const TUstawieniaTrasy& u = DaneUstawieniaTrasy;
  TPolaZalomu p;
  p.L_nr_wid = std::to_string(n + 1);
  p.Tytul = "Załom " + d.Opis + "  " + Funkcje.WspolrzedneNaTekst(z.x, z.y);
  WspY = d.WspY;
  WspX = d.WspX;
  p.E_OpisZalom = d.Opis;
  p.L_X = L(WspX);
  p.L_Y = L(WspY);
  p.E_A1 = L(d.A1);
  p.E_A2 = L(d.A2);
  p.E_R = L(d.R);
  // a widening is a signed value: only the "not given" mark shows an empty box
  p.E_poL = Opcjonalna(d.PoszerzenieL, -999.0f);
  p.E_poP = Opcjonalna(d.PoszerzenieP, -999.0f);
  p.E_SpLuk = Opcjonalna(d.SpadekLuk, 0.0f);
  p.L_spL1 = L(d.SpadekNajazdL);
  p.L_spP1 = L(d.SpadekNajazdP);
  p.E_spL2 = p.L_spL2 = L(d.SpadekZjazdL);
  p.E_spP2 = p.L_SpP2 = L(d.SpadekZjazdP);
  p.E_LR1 = d.Rampa1 > -0.1f ? L(d.Rampa1) : std::string();
  p.E_LR2 = d.Rampa2 > -0.1f ? L(d.Rampa2) : std::string();
  p.CB_WydluzK1 = d.WydluzDoKlotoidy1 == 1;
  p.CB_WydluzK2 = d.WydluzDoKlotoidy2 == 1;
  p.CB_KopiujSp1DoSp2 = d.KopiujNajazd == 1;
  p.L_spLuk = "dśl=" + L(u.SpDomysl) + "%";
  p.L_poL = "dśl=" + L(u.PoszerzenieLDomyslne) + "m";
  p.L_poP = "dśl=" + L(u.PoszerzeniePDomyslne) + "m";
  p.WidocznyL_spLuk = p.E_SpLuk.empty();
  p.WidocznyL_poL = p.E_poL.empty();
  p.WidocznyL_poP = p.E_poP.empty();
  p.L_al = L(OblRAM.OdKrawLNaPik(static_cast<float>(z.PikPLK)));
  p.L_ap = L(OblRAM.OdKrawPNaPik(static_cast<float>(z.PikPLK)));
  if (n < static_cast<int32_t>(RampyT.size())) {
    const TRampa& r = RampyT[n];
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
  const TZalomDane& d = ZalomyDane[n];
  const TPolaZalomu& p = Pola;
  const TPolaZalomu& s = Pokazane;
  TZalomDane& e = ZalomEdytowany;
  e = d;
  e.Opis = txt::Cut(p.E_OpisZalom, 15);
  // the coordinates are kept as stored plus the nudges, never re-read from their labels
  e.WspY = WspY;
  e.WspX = WspX;
  e.A1 = Czytaj(p.E_A1, s.E_A1, d.A1);
  e.A2 = Czytaj(p.E_A2, s.E_A2, d.A2);
  e.R = Czytaj(p.E_R, s.E_R, d.R);
  e.PoszerzenieL = CzytajOpcjonalna(p.E_poL, s.E_poL, d.PoszerzenieL);
  e.PoszerzenieP = CzytajOpcjonalna(p.E_poP, s.E_poP, d.PoszerzenieP);
  e.SpadekLuk = CzytajOpcjonalna(p.E_SpLuk, s.E_SpLuk, d.SpadekLuk);
  e.SpadekNajazdL = d.SpadekNajazdL;
  e.SpadekNajazdP = d.SpadekNajazdP;
  if (p.CB_KopiujSp1DoSp2) {
    e.SpadekZjazdL = Czytaj(p.L_spL2, s.L_spL2, d.SpadekZjazdL);
    e.SpadekZjazdP = Czytaj(p.L_SpP2, s.L_SpP2, d.SpadekZjazdP);
  } else {
    e.SpadekZjazdL = Czytaj(p.E_spL2, s.E_spL2, d.SpadekZjazdL);
    e.SpadekZjazdP = Czytaj(p.E_spP2, s.E_spP2, d.SpadekZjazdP);
  }
  e.Rampa1 = CzytajOpcjonalna(p.E_LR1, s.E_LR1, d.Rampa1);
  e.Rampa2 = CzytajOpcjonalna(p.E_LR2, s.E_LR2, d.Rampa2);
  e.WydluzDoKlotoidy1 = p.CB_WydluzK1 ? 1 : 0;
  e.WydluzDoKlotoidy2 = p.CB_WydluzK2 ? 1 : 0;
  e.KopiujNajazd = p.CB_KopiujSp1DoSp2 ? 1 : 0;
}

bool TEdycjaZalomu::PorownajZalom(int32_t n) const {
  if (n < 0 || n >= static_cast<int32_t>(ZalomyDane.size())) return false;
  const TZalomDane& a = ZalomEdytowany;
  const TZalomDane& b = ZalomyDane[n];
  return a.Opis != b.Opis || Rozne(a.WspY, b.WspY, 0.001) || Rozne(a.WspX, b.WspX, 0.001) ||
         Rozne(a.A1, b.A1, 0.01) || Rozne(a.A2, b.A2, 0.01) || Rozne(a.R, b.R, 0.1) ||
         Rozne(a.PoszerzenieL, b.PoszerzenieL, 0.01) ||
         Rozne(a.PoszerzenieP, b.PoszerzenieP, 0.01) || Rozne(a.SpadekLuk, b.SpadekLuk, 0.01) ||
         Rozne(a.SpadekNajazdL, b.SpadekNajazdL, 0.001) ||
         Rozne(a.SpadekZjazdL, b.SpadekZjazdL, 0.001) ||
         Rozne(a.SpadekNajazdP, b.SpadekNajazdP, 0.001) ||
         Rozne(a.SpadekZjazdP, b.SpadekZjazdP, 0.001) || Rozne(a.Rampa1, b.Rampa1, 0.01) ||
         Rozne(a.Rampa2, b.Rampa2, 0.01) || a.WydluzDoKlotoidy1 != b.WydluzDoKlotoidy1 ||
         a.WydluzDoKlotoidy2 != b.WydluzDoKlotoidy2 || a.KopiujNajazd != b.KopiujNajazd;
}

void TEdycjaZalomu::RysujPodglad(int32_t n, bool opisy) {
  OdswiezPlan();
  const int32_t ile = Liczba();
  if (n < 0 || n >= ile) return;
  CzytajPola(n);
  const double ex = ZalomEdytowany.WspY - DaneUstawieniaTrasy.PrzesuniecieX;
  const double ey = ZalomEdytowany.WspX - DaneUstawieniaTrasy.PrzesuniecieY;
  const bool wewnetrzny = n > 0 && n < ile - 1;
  if (wewnetrzny) {
    TZalomDane lokalny = ZalomEdytowany;
    lokalny.WspY = ex;
    lokalny.WspX = ey;
    const TZalomTrasy& a = ZalomyTrasy[n - 1];
    const TZalomTrasy& b = ZalomyTrasy[n + 1];
    OblTrasa.ObliczZalomPodglad(lokalny, TPunktXY{a.x, a.y}, TPunktXY{b.x, b.y}, ZalomPodglad);
  }
  plat::Canvas* c = PlotnoEkranuT;
  if (c) {
    c->pen.color = kZolty;
    c->pen.width = 1;
  }
  if (n > 0) EkranT.LiniaEkranT(ZalomyTrasy[n - 1].x, ZalomyTrasy[n - 1].y, ex, ey);
  if (n < ile - 1) EkranT.LiniaEkranT(ex, ey, ZalomyTrasy[n + 1].x, ZalomyTrasy[n + 1].y);
  if (c) c->pen.color = kCzerwony;
  EkranT.LiniaEkranT(ex - 10, ey, ex + 10, ey);
  EkranT.LiniaEkranT(ex, ey - 10, ex, ey + 10);
  const TZalomTrasy& z = ZalomPodglad;
  if (wewnetrzny) {
    if (z.JestKlotoida) {
      if (z.Klotoida1Odwr)
        RysujKlotoideOdwrT(50, true, z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1, z.Klotoida1.R,
                           z.Klotoida1.A);
      else
        RysujKlotoideT(50, true, z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1, z.Klotoida1.R,
                       z.Klotoida1.A);
    }
    if (z.JestLuk) {
      if (z.ZakretWPrawo)
        RysujLukPrawyT(true, z.Srodek.x, z.Srodek.y, z.R, z.KatPoczatku, z.KatKonca);
      else
        RysujLukLewyT(true, z.Srodek.x, z.Srodek.y, z.R, z.KatPoczatku, z.KatKonca);
    }
    if (z.JestKlotoida) {
      if (z.Klotoida2Odwr)
        RysujKlotoideOdwrT(50, true, z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2, z.Klotoida2.R,
                           z.Klotoida2.A);
      else
        RysujKlotoideT(50, true, z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2, z.Klotoida2.R,
                       z.Klotoida2.A);
    }
    const TZalomTrasy& p = ZalomyTrasy[n - 1];
    TZalomTrasy zPik;
    OblTrasa.PikietazeZalomu(z, zPik, static_cast<float>(p.PikKK2), p.PunktKK2);
    ZalomPodglad = zPik;
  }
  if (opisy) {
    const TZalomTrasy& w = ZalomPodglad;
    auto tekst = [&](double x, double y, const std::string& t, int32_t dx, int32_t dy) {
      EkranT.TekstTloEkranT(EkranT.EkranXT(x) + dx, EkranT.EkranYT(y) + dy, kZolty, t);
    };
    tekst(ex, ey, Funkcje.WspolrzedneNaTekst(ex, ey), 50, 50);
    if (wewnetrzny && w.JestLuk) {
      tekst(w.PunktPLK.x, w.PunktPLK.y, " PLK = " + Funkcje.PikietazNaTekst(w.PikPLK), 0, 0);
      tekst(w.PunktSLK.x, w.PunktSLK.y, " SLK = " + Funkcje.PikietazNaTekst(w.PikSLK), 0, 0);
      tekst(w.PunktKLK.x, w.PunktKLK.y, " KLK = " + Funkcje.PikietazNaTekst(w.PikKLK), 0, 0);
    }
    if (wewnetrzny && w.JestKlotoida) {
      tekst(w.PunktPK1.x, w.PunktPK1.y, " PK1 = " + Funkcje.PikietazNaTekst(w.PikPK1), 0, 0);
      tekst(w.PunktKK2.x, w.PunktKK2.y, " KK2 = " + Funkcje.PikietazNaTekst(w.PikKK2), 0, 0);
    }
    if (c) c->brush.style = plat::BrushStyle::Clear;
  }
  const double dx = ex - ZalomyTrasy[n].x;
  const double dy = ey - ZalomyTrasy[n].y;
  Pola.WidoczneDxDy = dx != 0.0 || dy != 0.0;
  Pola.L_dx = Pola.WidoczneDxDy ? "dx = " + L(dx) : std::string();
  Pola.L_dy = Pola.WidoczneDxDy ? "dy = " + L(dy) : std::string();
}

void TEdycjaZalomu::Wprowadz() {
  const int32_t n = Nr;
  if (n < 0 || n >= Liczba()) return;
  CzytajPola(n);
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  if (PorownajZalom(n)) ProjektZmieniony = 1;
  ZalomyDane[n] = ZalomEdytowany;
  PrzerysujPlan();
  OblRAM.ObliczRampy();
  PrzerysujPlan();
  PokazZalom(n);
}

void TEdycjaZalomu::PrzesunY(int32_t znak) {
  WspY += znak * static_cast<double>(KrokPrzesuniecia);
  Pola.L_Y = L(WspY);
}

void TEdycjaZalomu::PrzesunX(int32_t znak) {
  WspX += znak * static_cast<double>(KrokPrzesuniecia);
  Pola.L_X = L(WspX);
}

void TEdycjaZalomu::UstawKrok(const std::string& tekst) {
  KrokPrzesuniecia = Funkcje.TekstNaLiczbeMin(tekst, 0.1f, 0.01f);
}

void TEdycjaZalomu::Przejdz(int32_t kierunek) {
  const int32_t n = Nr + kierunek;
  if (n >= 0 && n < Liczba())
    PokazZalom(n);
  else
    PokazZalom(Nr);
}

void TEdycjaZalomu::Wycentruj(int32_t n) {
  if (n < 0 || n >= static_cast<int32_t>(ZalomyTrasy.size())) return;
  SrodekEkranuXT = ZalomyTrasy[n].x;
  SrodekEkranuYT = ZalomyTrasy[n].y;
  PrzerysujPlan();
}

void TEdycjaZalomu::InfoRampa(int32_t n) {
  if (n < 0 || n >= static_cast<int32_t>(std::min(RampyT.size(), ZalomyTrasy.size()))) return;
  OblTrasa.UstawParametryProjNaPik(ZalomyTrasy[n].PikSLK);
  OblRAM.RaportRampy(RampyT[n], Vp);
}

void TEdycjaZalomu::InfoLukKlotka(int32_t n) {
  TOknoRaportu& o = OknoRaportu();
  trasa::NaglowekParametrowZalomu(o);
  OblTrasa.RaportParametryZalomu(n);
  o.Pokaz();
}

}  // namespace tarvo2
