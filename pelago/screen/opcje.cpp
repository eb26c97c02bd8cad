/*
 * Moves the drawing options between the global settings (wlT, wlP, kT, rT, wlNMT, wlpro, wlPP,
 * wldxf) and plain structs of control values, in both directions. PokazOpcje fills the struct and
 * PrzepiszOpcje reads it back. Numbers travel as text, so a caller that keeps the struct as it was
 * filled and passes it as the second argument protects the settings whose texts were not edited.
 * The remaining functions supply default colours and switches, the contour level list and the next
 * text size for the plus and minus buttons.
 */
#include "pelago/screen/opcje.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

std::string L2(double v) { return Funkcje.LiczbaNaTekst(v); }                 // "############0.00"
std::string Zw(double v) { return Funkcje.LiczbaNaTekstZwiezle(v); }          // "############0.##"

void Pokaz(const DaneUstawieniaWyswietlaniaNMT& d, TOpcjePowierzchni& k) {
  k.rRzedne = d.rRzedne;
  k.rNumery = d.rNumery;
  k.rOpisy = d.rOpisy;
  k.rLinie = d.rLinie;
  k.rTrojkaty = d.rTrojkaty;
  k.rGranice = d.rGranice;
  k.TrueType = d.rStalyTekst;
  k.rWar = d.rWarstwice;
  k.kPunktu = d.KolorPunktow;
  k.kNrPunktu = d.KolorNumerow;
  k.kOpisPunktu = d.KolorOpisow;
  k.kLinie = d.KolorLinii;
  k.kLinieUser = d.KolorLiniiUzytk;
  k.kGranica = d.KolorGranic;
  k.roz = L2(d.WysokoscTekstu);
  k.WrZMin = Zw(d.WarstwiceMin);
  k.WrZMax = Zw(d.WarstwiceMax);
  k.WrKrok = Zw(d.WarstwiceKrok);
  k.WrTyp = d.WarstwiceTypy;
}

// A text of the form read into its setting only when it is not the text the form was shown with
// (s, when given): the texts round the settings, and a form closed without an edit changes none.
bool Zmieniony(const std::string& tekst, const std::string* pokazany) {
  // Without a shown text there is nothing to compare with, so the field counts as edited and is
  // parsed. The comparison is on raw text: "0.3" typed over "0.30" is an edit.
  return pokazany == nullptr || tekst != *pokazany;
}

// Switches and the contour type are copied on each call; just the four number texts go through the
// edit test. The colours are not handled here, PrzepiszOpcje writes them later through Kolory.
void Przepisz(const TOpcjePowierzchni& k, const TOpcjePowierzchni* s, DaneUstawieniaWyswietlaniaNMT& d) {
  // The member pointer picks the same field in both structs, so a text is compared with its own
  // earlier state.
  auto z = [s](const std::string TOpcjePowierzchni::*pole, const TOpcjePowierzchni& k) {
    return Zmieniony(k.*pole, s ? &(s->*pole) : nullptr);
  };
  // Positions count from 1 here; a text longer than 25 is cut without notice.
  d.WarstwiceTypy = txt::Copy(k.WrTyp, 1, 25);
  d.rRzedne = k.rRzedne;
  d.rNumery = k.rNumery;
  d.rOpisy = k.rOpisy;
  d.rLinie = k.rLinie;
  d.rTrojkaty = k.rTrojkaty;
  d.rGranice = k.rGranice;
  d.rStalyTekst = k.TrueType;
  // The arguments after the text are the minimum and then the default: "0.005" becomes 0.01,
  // unreadable text becomes 0.4.
  if (z(&TOpcjePowierzchni::roz, k))
    d.WysokoscTekstu = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(k.roz), 0.01f, 0.4f);
  d.rWarstwice = k.rWar;
  if (z(&TOpcjePowierzchni::WrZMin, k))
    d.WarstwiceMin = Funkcje.TekstNaLiczbeS(Funkcje.PoprawSeparator(k.WrZMin), 0.0f);
  // The lower limit must already be stored at this point, because it is the default for an
  // unreadable upper limit.
  if (z(&TOpcjePowierzchni::WrZMax, k))
    d.WarstwiceMax = Funkcje.TekstNaLiczbeS(Funkcje.PoprawSeparator(k.WrZMax), d.WarstwiceMin);
  // The minimum of 0.01 keeps an edited step above zero; ListaPoziomowWarstwic returns no levels
  // for a step of zero.
  if (z(&TOpcjePowierzchni::WrKrok, k))
    d.WarstwiceKrok = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(k.WrKrok), 0.01f, 0.1f);
}

// All six colours have the same type, so arguments given in the wrong order still compile. The
// order is lines, borders, user lines, points, descriptions, numbers, with descriptions before
// numbers.
void Kolory(DaneUstawieniaWyswietlaniaNMT& d, plat::TColor linie, plat::TColor granica,
            plat::TColor user, plat::TColor punkt, plat::TColor opis, plat::TColor nr) {
  d.KolorLinii = linie;
  d.KolorGranic = granica;
  d.KolorLiniiUzytk = user;
  d.KolorPunktow = punkt;
  d.KolorOpisow = opis;
  d.KolorNumerow = nr;
}

}  // namespace

void PokazOpcje(TOpcjeRysunku& k) {
  Pokaz(wlT, k.T);
  Pokaz(wlP, k.P);
  TOpcjeTrasy& t = k.Trasa;
  // The indexes into K must stay the same as in PrzepiszOpcje; a difference would move a colour to
  // another item each time the form is shown and stored.
  const auto& K = kT.K;
  t.Podklad = K[22];
  t.Styczne = K[1];
  t.Proste = K[2];
  t.Luki = K[3];
  t.Klotoidy = K[4];
  t.WspZalomow = K[5];
  t.WspLukow = K[6];
  t.OpisyLukow = K[7];
  t.Pikietaze = K[8];
  t.Hektometraz = K[9];
  t.SchematPP = K[12];
  t.RzedneTEREN = K[17];
  t.RzednePROJ = K[18];
  t.rWspZalomow = rT.rWierzcholki;
  t.rWspLukow = rT.rLukiKonce;
  t.rOpisyLukow = rT.rLukiOpis;
  t.rPikietaze = rT.rPikCharakt;
  t.rHektometraz = rT.rHekto;
  t.rSchematPP = rT.rSchemPP;
  t.rKrawedzie = rT.rKrawezniki;
  t.rSpadkiRampy = rT.rSpadki;
  t.rOdnosnikiRamp = rT.rSpadkiOpis;
  t.rRzedneTEREN = rT.rRzeTerPP;
  t.rRzednePROJ = rT.rRzeProjPP;
  t.rTerenNiwelety = rT.rTerenNiw;
  t.NiwEliminacja = wlNMT.Eliminacja;
  // The first text keeps three decimals and the second two. UstawieniaDomyslne builds both with
  // the same formats.
  t.hdop = Funkcje.PoprawSeparator(txt::FormatFloat("####0.000", wlNMT.EliminacjaH));
  t.lmax = Funkcje.PoprawSeparator(txt::FormatFloat("####0.00", wlNMT.EliminacjaL));
  k.rBaza = wlpro.rBaza;
  TOpcjePrzekrojow& p = k.Przekroje;
  p.Font_hw = L2(wlPP.WartH);
  p.Font_ww = L2(wlPP.WartW);
  p.hw = L2(wlPP.Wspolczynnik);
  p.Font_ho = L2(wlPP.OpisH);
  p.Font_wo = L2(wlPP.OpisW);
  // Scales are shown as whole numbers, so 250.5 appears as 250. The fraction survives storing only
  // when PrzepiszOpcje gets the shown texts and finds this one unchanged.
  p.SkalaX = std::to_string(txt::Trunc(wlPP.SkalaH));
  p.SkalaY = std::to_string(txt::Trunc(wlPP.SkalaV));
  p.kPROJ = wlPP.KolorProj;
  p.kISTN = wlPP.KolorTeren;
  p.kPomoc = wlPP.KolorPomoc;
}

// No input is refused: a text that cannot be read ends as a default, so there is no failure
// result. The struct `s` guards number texts of the route, surface and cross-section pages; the
// preview group, the switches and the colours are written regardless of it.
void PrzepiszOpcje(const TOpcjeRysunku& k, const TOpcjeRysunku* s) {
  // 1. preview
  const TOpcjePodgladu& p = k.Podglad;
  wlpro.PoprzeczkiPo = p.PoprzeczkiZA;
  wlpro.PoprzeczkiPrzed = p.PoprzeczkiPRZED;
  // The call supplies the lower bound and std::min the upper one: "7" gives 3, "-2" gives 0 and
  // unreadable text gives 0.
  wlpro.IloscPoprzeczekPo = std::min(Funkcje.TekstNaCalkowitaMin(p.PPZa, 0, 0), 3);
  wlpro.IloscPoprzeczekPrzed = std::min(Funkcje.TekstNaCalkowitaMin(p.PPPrzed, 0, 0), 2);
  // The spacing stays within 1 to 100, and unreadable text gives 1.
  wlpro.RozstawPoprzeczek =
      static_cast<float>(std::min(Funkcje.TekstNaCalkowitaMin(p.PoprzeczWspOdl, 1, 1), 100));
  // 2. elimination of the terrain line
  const TOpcjeTrasy& t = k.Trasa;
  wlNMT.Eliminacja = t.NiwEliminacja;
  if (Zmieniony(t.hdop, s ? &s->Trasa.hdop : nullptr))
    wlNMT.EliminacjaH = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(t.hdop), 0.01f, 0.01f);
  if (Zmieniony(t.lmax, s ? &s->Trasa.lmax : nullptr))
    wlNMT.EliminacjaL = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(t.lmax), 0.01f, 5.0f);
  // 3 - 5. the surfaces
  rT.rTerenNiw = t.rTerenNiwelety;
  Przepisz(k.T, s ? &s->T : nullptr, wlT);
  Przepisz(k.P, s ? &s->P : nullptr, wlP);
  wlpro.rBaza = k.rBaza;
  // 6. the plan colours and switches (the half-section scheme is shown, not stored)
  auto& K = kT.K;
  K[22] = t.Podklad;
  K[1] = t.Styczne;
  K[2] = t.Proste;
  K[3] = t.Luki;
  K[4] = t.Klotoidy;
  K[5] = t.WspZalomow;
  K[6] = t.WspLukow;
  K[7] = t.OpisyLukow;
  K[8] = t.Pikietaze;
  K[9] = t.Hektometraz;
  K[12] = t.SchematPP;
  K[17] = t.RzedneTEREN;
  K[18] = t.RzednePROJ;
  rT.rWierzcholki = t.rWspZalomow;
  rT.rLukiKonce = t.rWspLukow;
  rT.rLukiOpis = t.rOpisyLukow;
  rT.rPikCharakt = t.rPikietaze;
  rT.rHekto = t.rHektometraz;
  rT.rSchemPP = t.rSchematPP;
  rT.rKrawezniki = t.rKrawedzie;
  rT.rSpadki = t.rSpadkiRampy;
  rT.rSpadkiOpis = t.rOdnosnikiRamp;
  rT.rRzeTerPP = t.rRzedneTEREN;
  rT.rRzeProjPP = t.rRzednePROJ;
  // 7. the surface colours
  for (auto [o, d] : {std::pair{&k.T, &wlT}, {&k.P, &wlP}})
    Kolory(*d, o->kLinie, o->kGranica, o->kLinieUser, o->kPunktu, o->kOpisPunktu, o->kNrPunktu);
  // 8. the cross-section sheet (rows Baza, row height Wspolczynnik, table height BazaRazy)
  const TOpcjePrzekrojow& pp = k.Przekroje;
  const TOpcjePrzekrojow* sp = s ? &s->Przekroje : nullptr;
  // a field still as shown keeps its setting
  auto liczba = [sp, &pp](const std::string TOpcjePrzekrojow::*pole, float& cel, float d) {
    if (Zmieniony(pp.*pole, sp ? &(sp->*pole) : nullptr))
      cel = Funkcje.TekstNaLiczbeS(Funkcje.PoprawSeparator(pp.*pole), d);
  };
  liczba(&TOpcjePrzekrojow::Font_ho, wlPP.OpisH, 0.48f);
  liczba(&TOpcjePrzekrojow::Font_wo, wlPP.OpisW, 0.37f);
  liczba(&TOpcjePrzekrojow::Font_hw, wlPP.WartH, 0.3f);
  liczba(&TOpcjePrzekrojow::Font_ww, wlPP.WartW, 0.25f);
  liczba(&TOpcjePrzekrojow::hw, wlPP.Wspolczynnik, 1.0f);
  // Has to follow the reading of Wspolczynnik. With Baza 6 and a factor of 1.5 the product is 9.
  wlPP.BazaRazy = wlPP.Baza * wlPP.Wspolczynnik;
  // a scale of 0 or below is read as unreadable: 100 (100 / scale would not be finite)
  auto skala = [&](const std::string TOpcjePrzekrojow::*pole, float& cel) {
    liczba(pole, cel, 100.0f);
    if (!(cel > 0.0f)) cel = 100.0f;
  };
  skala(&TOpcjePrzekrojow::SkalaX, wlPP.SkalaH);
  skala(&TOpcjePrzekrojow::SkalaY, wlPP.SkalaV);
  // Both inverses depend on the scales just checked and must be recomputed with them: a scale of
  // 200 gives 0.5.
  wlPP.OdwrH = 100.0f / wlPP.SkalaH;
  wlPP.OdwrV = 100.0f / wlPP.SkalaV;
  wlPP.KolorProj = pp.kPROJ;
  wlPP.KolorTeren = pp.kISTN;
  wlPP.KolorPomoc = pp.kPomoc;
}

// Works from the text in the list, not from a setting, so each press starts from a value already
// rounded to two decimals. "1.00" becomes 1.05 with plus and 0.95 with minus.
std::string RozmiarPrzekroju(const std::string& tekst, double domyslny, bool wiekszy) {
  double v = Funkcje.TekstNaLiczbe(Funkcje.PoprawSeparator(tekst), domyslny);
  v = wiekszy ? v * 1.05 : v / 1.05;
  return txt::FormatFloat("#######0.00", v);
}

// No number passes through text here, so no copy of the shown state is needed to keep the settings
// exact.
void PokazOpcjeDxf(TOpcjeDxf& k) {
  k.NazwaAuto = wldxf.NazwyDomyslne;
  k.dirAuto = wldxf.dirAuto;
  k.DirDxf = wldxf.DirDxf;
  k.NazP = wldxf.NazP;
  k.NazT = wldxf.NazT;
  k.NpT = wldxf.NpT;
  k.NpP = wldxf.NpP;
}

// The reverse of PokazOpcjeDxf, field by field; a new field has to be added to both.
void ZapiszOpcjeDxf(const TOpcjeDxf& k) {
  wldxf.NazwyDomyslne = k.NazwaAuto;
  wldxf.dirAuto = k.dirAuto;
  wldxf.DirDxf = k.DirDxf;
  wldxf.NazP = k.NazP;
  wldxf.NazT = k.NazT;
  wldxf.NpT = k.NpT;
  wldxf.NpP = k.NpP;
}

// Writes to two places: route colours go into `t` and reach kT only through PrzepiszOpcje, while
// surface colours go straight into wlT and wlP. PrzepiszOpcje later copies the swatches of k.T and
// k.P over those surface colours.
void KoloryDomyslne(TOpcjeTrasy& t) {
  t.Podklad = plat::RGB(220, 220, 220);
  t.Styczne = plat::RGB(255, 255, 0);
  t.Proste = plat::RGB(0, 0, 255);
  t.Luki = plat::RGB(0, 0, 255);
  t.Klotoidy = plat::RGB(255, 0, 0);
  t.WspZalomow = plat::RGB(0, 128, 0);
  t.WspLukow = 0;
  t.OpisyLukow = plat::RGB(50, 50, 50);
  t.Pikietaze = plat::RGB(255, 0, 0);
  t.Hektometraz = 0;
  t.SchematPP = 0;
  t.RzedneTEREN = plat::RGB(150, 150, 150);
  t.RzednePROJ = plat::RGB(0, 255, 255);
  Kolory(wlT, plat::RGB(120, 120, 120), 0, plat::RGB(100, 100, 160), plat::RGB(0, 128, 0),
         plat::RGB(0, 0, 128), plat::RGB(0, 0, 128));
  Kolory(wlP, plat::RGB(120, 120, 120), 0, plat::RGB(0, 0, 128), 0, 0, 0);
}

// Resets a chosen part of the form. The contour texts, the cross-section page, the offset base
// switch and the elimination switch keep their state, and the two elimination texts are refreshed
// from the current wlNMT values.
void UstawieniaDomyslne(TOpcjeRysunku& k) {
  TOpcjeTrasy& t = k.Trasa;
  t.rWspZalomow = true;
  t.rWspLukow = false;
  t.rOpisyLukow = t.rPikietaze = t.rHektometraz = true;
  t.rSchematPP = t.rRzedneTEREN = t.rRzednePROJ = false;
  t.rSpadkiRampy = t.rOdnosnikiRamp = t.rKrawedzie = true;
  for (TOpcjePowierzchni* s : {&k.T, &k.P}) {
    s->rRzedne = s->rLinie = s->rTrojkaty = s->rGranice = true;
    s->rNumery = s->rOpisy = s->rWar = s->TrueType = false;
    s->roz = "0.30";
  }
  // A fresh struct brings back the initial values of its declaration: both switches on, counts 2
  // and 1, spacing 5.
  k.Podglad = TOpcjePodgladu{};
  t.hdop = Funkcje.PoprawSeparator(txt::FormatFloat("####0.000", wlNMT.EliminacjaH));
  t.lmax = Funkcje.PoprawSeparator(txt::FormatFloat("####0.00", wlNMT.EliminacjaL));
  KoloryDomyslne(t);
}

// The first and last level come from PierwszyPoziom, and the list runs between them: 10 and 11
// with a step of 0.5 give 10, 10.5 and 11.
std::vector<std::string> ListaPoziomowWarstwic(double zmin, double zmax, double krok) {
  std::vector<std::string> w;
  // Rejects zero, negative and NaN steps before the division below.
  if (!(krok > 0.0)) return w;
  const double a = Funkcje.PierwszyPoziom(true, krok, zmin);
  const double b = Funkcje.PierwszyPoziom(false, krok, zmax);
  // Bounds the loop: levels 0 to 80 with a step of 1 make 80 steps and give an empty list, while 0
  // to 79 gives 80 entries.
  if (!(std::fabs(b - a) / krok < 80.0)) return w;
  for (int i = 0;; ++i) {
    // Multiplying by the index avoids the rounding error that repeated adding would build up.
    const double v = a + i * krok;
    // The tolerance of a billionth of a step keeps the last level when rounding puts it just above
    // `b`.
    if (v > b + krok * 1e-9) break;
    w.push_back(Zw(v));
  }
  return w;
}

// Unreadable text falls back to `biezacy`, and the minimum of 0.01 applies to the input, before
// the change. "0.30" becomes 0.33 with plus and 0.27 with minus.
std::string RozmiarOpisow(const std::string& tekst, double biezacy, bool wiekszy) {
  double v = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(tekst), 0.01f, static_cast<float>(biezacy));
  v = wiekszy ? v / 0.9 : v * 0.9;
  return L2(v);
}

}  // namespace pelago
