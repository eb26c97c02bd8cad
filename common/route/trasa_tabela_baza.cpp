/*
 * Runs the table in which the vertices of a route are edited as texts, together with the boxes for
 * its settings and parameters. The "Lp." column carries each row's state: a number names a stored
 * vertex, a "*" after it marks the row as changed, and a lone "*" marks a new row. ZapiszTabele is
 * called only after SprawdzWiersze has reported Ok, because CzytajWiersz replaces unreadable
 * numbers by defaults without a word. The boxes are compared with the texts they were filled with,
 * so an untouched box gives back its full number and not the rounded one on show.
 */
#include "common/route/trasa_tabela_baza.h"

#include <cmath>
#include <utility>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"

namespace trasa {

namespace {

constexpr int32_t kOstatni = kWierszeTrasy - 1;  // 200

double Wartosc(const std::string& s, double domyslna) { return txt::StrToFloatDef(s, domyslna); }

// A negative value stands for "not given" and shows as an empty cell, which is how the -1 and
// -1000 of CzytajWiersz get back into the table.
std::string Opcjonalna(float v) { return v >= 0 ? txt::FormatFloat("##0.0#", v) : std::string(); }

// The vertex number a marker names ("*" removed); -1 for none.
int32_t NumerZalomu(const std::string& znacznik) {
  const std::string reszta = txt::UsunGwiazdki(znacznik);
  // Markers count from 1 and vertices from 0, so "12*" gives 11. Text that is no number falls back
  // to 0 and so gives -1 as well.
  return reszta.empty() ? -1 : txt::StrToIntDef(reszta, 0) - 1;
}

}  // namespace

void KryteriaATeksty(TKryteriaA& k, const float W[8], float Amin, float Amax) {
  for (int32_t i = 0; i < 8; ++i) {
    k.W[i] = W[i];
    k.KlotkaW[i] = txt::FormatFloat("######0.00", W[i]);
  }
  k.Amin = Amin;
  k.Amax = Amax;
  k.AminAmax = txt::FormatFloat("######0.00", Amin) + "<A<" + txt::FormatFloat("######0.00", Amax);
  // With Amin = 80 and Amax = 60 no A lies between the limits, so the range is flagged.
  k.Czerwony = Amin >= Amax;
  k.Ok = true;
}

// The row is taken as the vertex number counted from 1, so row 3 asks for vertex 2. The range and
// end tests come first, so the radius is read only for an inner vertex. A refusal sets just the
// message; Ok is set by KryteriaATeksty.
TKryteriaA KryteriaWiersza(const TTrasaKryteriowA& trasa, int32_t wiersz) {
  TKryteriaA k;
  const int32_t n = trasa.LiczbaZalomow();
  if (wiersz < 1 || wiersz > n) {
    k.Komunikat = "Wskaż załom.";
  } else if (wiersz == 1 || wiersz == n) {
    k.Komunikat = "Nie określa się warunków dla pierwszego i ostatniego punktu.";
  } else if (trasa.Promien(wiersz - 1) <= 0.01f) {
    k.Komunikat = "Nie można obliczyć warunków dla R=0";
  } else {
    const TWynikKryteriowA w = KryteriaZalomu(trasa, wiersz - 1);
    KryteriaATeksty(k, w.W, w.Amin, w.Amax);
  }
  return k;
}

TTabelaTrasyBaza::TTabelaTrasyBaza(TCechyTabeliTrasy cechy, TPolaUstawienTrasy pola)
    : SG_Wsp(kKolumnyTrasy, kWierszeTrasy, 1, 1), Pola(std::move(pola)), cechy_(std::move(cechy)) {
  const char* naglowki[kKolumnyTrasy] = {"Lp.",     "   OPIS", "    X",  "    Y",  "    R",
                                         "     A1", "     A2", " sp[%]", " poL.", " poP."};
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, 0, naglowki[k]);
}

void TTabelaTrasyBaza::Komunikat(const std::string& tekst) const {
  // The hook is optional and runs before the message opens; Pytanie does the same before its
  // question.
  if (PrzedKomunikatem) PrzedKomunikatem();
  plat::Questions().ShowMessage(tekst);
}

bool TTabelaTrasyBaza::Pytanie(const std::string& tekst) const {
  if (PrzedKomunikatem) PrzedKomunikatem();
  return plat::IsYes(plat::Questions().AskYesNo(tekst, cechy_.TytulPytania));
}

// ---- check and store ---------------------------------------------------------------------

TWynikTabeliTrasy TTabelaTrasyBaza::SprawdzWiersze() {
  // Checks and also rewrites the cells: spaces, decimal separators and some empty numbers are put
  // in order on the way. A row is in use as soon as X or Y holds a text; other rows are passed
  // over whatever their remaining columns hold. Each error replaces the message before it, so the
  // caller gets the last one found, and one from the comparison of neighbouring vertices replaces
  // one about a number.
  TWynikTabeliTrasy w;
  auto uzyty = [this](int32_t r) {
    return !SG_Wsp.Cells(kX, r).empty() || !SG_Wsp.Cells(kY, r).empty();
  };
  auto liczba = [this](const std::string& s) {
    double v = 0.0;
    return txt::TryStrToFloat(s, v) && std::isfinite(v) && std::fabs(v) <= cechy_.NajwiekszaLiczba;
  };
  auto blad = [&w](const char* tekst, int32_t r) {
    w.Ok = false;
    w.Komunikat = std::string(tekst) + ", pozycja " + std::to_string(r) + "!";
  };
  // This is a pass of its own so that the next one asks uzyty about the cleaned texts.
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (!uzyty(r)) continue;
    SG_Wsp.SetCells(kX, r, txt::UsunSpacje(SG_Wsp.Cells(kX, r)));
    SG_Wsp.SetCells(kY, r, txt::UsunSpacje(SG_Wsp.Cells(kY, r)));
  }
  static const std::pair<int32_t, const char*> kolumny[] = {
      {kX, "Błędna wsp. X"},          {kY, "Błędna wsp. Y"},
      {kR, "Błędny promień"},         {kA1, "Błędny parametr A1"},
      {kA2, "Błędny parametr A2"},    {kSp, "Błędny spadek"},
      {kPoL, "Błędne poszerzenie L"}, {kPoP, "Błędne poszerzenie P"}};
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (!uzyty(r)) continue;
    for (int32_t k = kX; k <= kPoP; ++k)
      SG_Wsp.SetCells(k, r, txt::PoprawSeparator(SG_Wsp.Cells(k, r)));
    for (const auto& [k, tekst] : kolumny) {
      const std::string c = SG_Wsp.Cells(k, r);
      if (c.empty()) {
        // An empty radius or parameter becomes "0", while an empty slope or widening stays empty
        // because that means "not given". An empty X or Y goes on to the number test, since the
        // other coordinate is filled and the row is in use.
        if (k == kR || k == kA1 || k == kA2) {
          SG_Wsp.SetCells(k, r, "0");
          continue;
        }
        if (k >= kSp) continue;
      }
      if (!liczba(c)) blad(tekst, r);
    }
  }
  // a vertex at the place of the vertex in the row above it
  int32_t poprzedni = -1;
  double px = 0.0, py = 0.0;
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string cx = SG_Wsp.Cells(kX, r), cy = SG_Wsp.Cells(kY, r);
    if (cx.empty() || cy.empty()) continue;
    double x = 0.0, y = 0.0;
    if (!liczba(cx) || !liczba(cy) || !txt::TryStrToFloat(cx, x) || !txt::TryStrToFloat(cy, y)) {
      poprzedni = -1;
      continue;
    }
    if (poprzedni >= 0 && TenSamPunkt(x, y, px, py)) {
      w.Ok = false;
      w.Komunikat = KomunikatTegoSamegoPunktu(r);
    }
    poprzedni = r;
    px = x;
    py = y;
  }
  return w;
}

TWierszTrasy TTabelaTrasyBaza::CzytajWiersz(int32_t r) const {
  const std::string sp = SG_Wsp.Cells(kSp, r), poL = SG_Wsp.Cells(kPoL, r),
                    poP = SG_Wsp.Cells(kPoP, r);
  TWierszTrasy w;
  w.Opis = SG_Wsp.Cells(kOpis, r);
  w.KolX = Wartosc(SG_Wsp.Cells(kX, r), 0.0);
  w.KolY = Wartosc(SG_Wsp.Cells(kY, r), 0.0);
  w.R = static_cast<float>(Wartosc(SG_Wsp.Cells(kR, r), 0.0));
  w.A1 = static_cast<float>(Wartosc(SG_Wsp.Cells(kA1, r), 0.0));
  w.A2 = static_cast<float>(Wartosc(SG_Wsp.Cells(kA2, r), 0.0));
  // An empty cell must stay distinct from a typed 0, so a missing slope is read as -1 and a
  // missing widening as -1000.
  w.Spadek = sp.empty() ? -1.0f : static_cast<float>(Wartosc(sp, -1.0));
  w.PoszL = poL.empty() ? -1000.0f : static_cast<float>(Wartosc(poL, -1000.0));
  w.PoszP = poP.empty() ? -1000.0f : static_cast<float>(Wartosc(poP, -1000.0));
  return w;
}

// Stores the marked rows that have both X and Y. The changed rows must go first: they address
// vertices by the numbers shown in the table, and the insertions of the second step shift those
// numbers.
void TTabelaTrasyBaza::ZapiszWiersze() {
  auto pelny = [this](int32_t r) {
    return !SG_Wsp.Cells(kX, r).empty() && !SG_Wsp.Cells(kY, r).empty();
  };
  // 1. changed rows, top to bottom
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string m = SG_Wsp.Cells(kLp, r);
    if (m.find('*') == std::string::npos) continue;
    const int32_t n = NumerZalomu(m);
    // A lone "*" gives -1 here and is left for the second step.
    if (n >= 0 && pelny(r)) {
      ZapiszZalom(n, CzytajWiersz(r), false);
      // Writing the plain number removes the "*", so the row no longer counts as changed. The
      // option decides whether the vertex number or the table row is shown.
      SG_Wsp.SetCells(kLp, r, std::to_string(cechy_.ZnacznikNumerZalomu ? n + 1 : r));
    }
  }
  // 2. new rows, bottom to top: each follows the nearest numbered row above it, so a block of
  // new rows keeps its order
  for (int32_t r = kOstatni; r >= 1; --r) {
    if (SG_Wsp.Cells(kLp, r) != "*" || !pelny(r)) continue;
    // The index stays 0, in front of the first vertex, when no row above has a number. Example:
    // with new rows 4 and 5 below vertex 3, row 5 goes in at index 3, then row 4 at index 3 pushes
    // it down, and the order 4, 5 is kept.
    int32_t indeks = 0;
    for (int32_t g = r - 1; g >= 1; --g) {
      const std::string m = txt::UsunGwiazdki(SG_Wsp.Cells(kLp, g));
      // Another new row has nothing left once its "*" is removed, so the search passes over it.
      if (!m.empty()) {
        indeks = txt::StrToIntDef(m, 0);
        break;
      }
    }
    ZapiszZalom(indeks, CzytajWiersz(r), true);
  }
}

void TTabelaTrasyBaza::WpiszWiersz(int32_t r, const std::string& lp, const TWierszTrasy& w,
                                   const std::string& maska) {
  SG_Wsp.SetCells(kLp, r, lp);
  SG_Wsp.SetCells(kOpis, r, w.Opis);
  SG_Wsp.SetCells(kX, r, txt::FormatFloat(maska, w.KolX));
  SG_Wsp.SetCells(kY, r, txt::FormatFloat(maska, w.KolY));
  SG_Wsp.SetCells(kR, r, txt::FormatFloat(maska, w.R));
  SG_Wsp.SetCells(kA1, r, txt::FormatFloat(maska, w.A1));
  SG_Wsp.SetCells(kA2, r, txt::FormatFloat(maska, w.A2));
  // The slope and the widenings go through Opcjonalna and may show empty, while the numbers above
  // are written even when they are 0.
  SG_Wsp.SetCells(kSp, r, Opcjonalna(w.Spadek));
  SG_Wsp.SetCells(kPoL, r, Opcjonalna(w.PoszL));
  SG_Wsp.SetCells(kPoP, r, Opcjonalna(w.PoszP));
}

void TTabelaTrasyBaza::WyczyscWiersze() {
  // Starts at row 1 to keep the headings in row 0.
  for (int32_t r = 1; r <= kOstatni; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, "");
}

void TTabelaTrasyBaza::PokazUstawienia(const TUstawieniaTrasyLiczby& u) {
  const char* f = "############0.00";
  Pola.E_PikPocz = txt::FormatFloat(f, u.PikPocz);
  Pola.CB_aL = txt::FormatFloat(f, u.aL);
  Pola.CB_aP = txt::FormatFloat(f, u.aP);
  Pola.CB_SpL = txt::FormatFloat(f, u.SpL);
  Pola.CB_SpP = txt::FormatFloat(f, u.SpP);
  Pola.E_SpDomysl = txt::FormatFloat(f, u.Sp);
  Pola.E_PoL_Dsl = txt::FormatFloat(f, u.PoL);
  Pola.E_PoP_Dsl = txt::FormatFloat(f, u.PoP);
  Pola.CB_W3 = u.W3;
  Pola.CB_W4 = u.W4;
  Pola.CB_W5 = u.W5;
  Pola.CB_W6 = u.W6;
  Pola.CB_W8 = u.W8;
  // The copy is taken after the boxes are filled, as CzytajPolaUstawien compares against exactly
  // these texts. The parameters have a copy of their own, so filling one group does not disturb
  // the comparison for the other.
  pokazaneU_ = Pola;
  pokazaneUstawienia_ = u;
  saUstawienia_ = true;
}

void TTabelaTrasyBaza::PokazParametry(const TParametryTrasyLiczby& p) {
  Pola.VP_predkosc = txt::FormatFloat("0.##", p.V);
  Pola.param_k = txt::FormatFloat("0.0##", p.k);
  Pola.delta_p = txt::FormatFloat("0.000#", p.p);
  Pola.param_b = txt::FormatFloat("0.00", p.b);
  Pola.Param_i = txt::FormatFloat("0.00#", p.i);
  Pola.Odsun_Hmin = txt::FormatFloat("0.0#", p.Hmin);
  Pola.Odsun_Hmax = txt::FormatFloat("0.0#", p.Hmax);
  pokazaneP_ = Pola;
  pokazaneParametry_ = p;
  saParametry_ = true;
}

namespace {

// A box's number: the one it was filled from while it holds the text it was filled with, else
// its text's (the default where that is no number).
float LiczbaPola(const std::string& tekst, bool pokazano, const std::string& pokazany,
                 float zapisana, float domyslna) {
  // A slope of 2.345678 may show as "2.35"; while that text stands the full 2.345678 is returned,
  // so showing and reading again loses no digits. Typing a different text makes the text count.
  if (pokazano && tekst == pokazany) return zapisana;
  return txt::TekstNaLiczbeS(tekst, domyslna);
}

}  // namespace

// The last argument of each call is the value used when an edited box holds no number, for
// instance 3 for aL and -2 for SpP.
TUstawieniaTrasyLiczby TTabelaTrasyBaza::CzytajPolaUstawien() const {
  const TPolaUstawienTrasy& s = pokazaneU_;
  const TUstawieniaTrasyLiczby& z = pokazaneUstawienia_;
  const bool b = saUstawienia_;
  TUstawieniaTrasyLiczby u;
  u.PikPocz = LiczbaPola(Pola.E_PikPocz, b, s.E_PikPocz, z.PikPocz, 0.0f);
  u.aL = LiczbaPola(Pola.CB_aL, b, s.CB_aL, z.aL, 3.0f);
  u.aP = LiczbaPola(Pola.CB_aP, b, s.CB_aP, z.aP, 3.0f);
  u.SpL = LiczbaPola(Pola.CB_SpL, b, s.CB_SpL, z.SpL, 2.0f);
  u.SpP = LiczbaPola(Pola.CB_SpP, b, s.CB_SpP, z.SpP, -2.0f);
  u.Sp = LiczbaPola(Pola.E_SpDomysl, b, s.E_SpDomysl, z.Sp, 4.0f);
  u.PoL = LiczbaPola(Pola.E_PoL_Dsl, b, s.E_PoL_Dsl, z.PoL, 0.0f);
  u.PoP = LiczbaPola(Pola.E_PoP_Dsl, b, s.E_PoP_Dsl, z.PoP, 0.0f);
  u.W3 = Pola.CB_W3;
  u.W4 = Pola.CB_W4;
  u.W5 = Pola.CB_W5;
  u.W6 = Pola.CB_W6;
  u.W8 = Pola.CB_W8;
  return u;
}

// d supplies the fallback for each box that was edited to something that is no number; the values
// last shown are not used for that.
TParametryTrasyLiczby TTabelaTrasyBaza::CzytajPolaParametrow(
    const TParametryTrasyLiczby& d) const {
  const TPolaUstawienTrasy& s = pokazaneP_;
  const TParametryTrasyLiczby& z = pokazaneParametry_;
  const bool b = saParametry_;
  TParametryTrasyLiczby p;
  p.V = LiczbaPola(Pola.VP_predkosc, b, s.VP_predkosc, z.V, d.V);
  p.k = LiczbaPola(Pola.param_k, b, s.param_k, z.k, d.k);
  p.p = LiczbaPola(Pola.delta_p, b, s.delta_p, z.p, d.p);
  p.b = LiczbaPola(Pola.param_b, b, s.param_b, z.b, d.b);
  p.i = LiczbaPola(Pola.Param_i, b, s.Param_i, z.i, d.i);
  p.Hmin = LiczbaPola(Pola.Odsun_Hmin, b, s.Odsun_Hmin, z.Hmin, d.Hmin);
  p.Hmax = LiczbaPola(Pola.Odsun_Hmax, b, s.Odsun_Hmax, z.Hmax, d.Hmax);
  return p;
}

// Sets the row height and the column widths from the font size and returns the width needed for
// the whole table. With s = 10 the height is 18, the first column 27, the columns add up to 567,
// and the result is 599 plus margines.
int32_t TTabelaTrasyBaza::UstawRozmiarCzcionki(int32_t s, int32_t margines) {
  const int32_t h = s + 8;
  SG_Wsp.SetDefaultRowHeight(h);
  const int32_t szer[kKolumnyTrasy] = {static_cast<int32_t>(txt::Trunc(1.5 * h)),
                                       3 * h, 6 * h, 6 * h, 3 * h, 3 * h, 3 * h, 2 * h, 2 * h, 2 * h};
  int32_t suma = 0;
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) {
    SG_Wsp.SetColWidths(k, szer[k]);
    suma += szer[k];
  }
  return suma + 32 + margines;
}

void TTabelaTrasyBaza::CzytajUstawieniaIParametry() {
  UstawUstawienia(CzytajPolaUstawien());
  CzytajParametry();
}

void TTabelaTrasyBaza::CzytajParametry() {
  UstawParametry(CzytajPolaParametrow(cechy_.ParametryZastepcze));
}

// ---- buttons -----------------------------------------------------------------------------

void TTabelaTrasyBaza::B_PrzerysClick() {
  // The settings are handed over before the rows are checked, so a refused table does not hold
  // them back.
  CzytajUstawieniaIParametry();
  const TWynikTabeliTrasy w = SprawdzWiersze();
  if (w.Ok) {
    ZapiszTabele();
    PrzeliczTrase();
  } else {
    Komunikat(w.Komunikat);
  }
  // Determined once, after any recalculation, and used on either side of the redraw depending on
  // the option. With fewer than two vertices there is no route to complain about.
  const bool bledy = LiczbaZalomowDanych() > 1 && !TrasaPoprawna();
  if (bledy && cechy_.BledyPrzedPrzerysowaniem) PokazBledyTrasy();
  Przerysuj();
  if (bledy && !cechy_.BledyPrzedPrzerysowaniem) PokazBledyTrasy();
  PoPrzerysowaniu();
}

// True means that the window may close. With bad rows nothing from the table is stored, and the
// answer to the question decides.
bool TTabelaTrasyBaza::B_ZamknijClick() {
  CzytajUstawieniaIParametry();
  if (SprawdzWiersze().Ok) {
    ZapiszTabele();
    PrzeliczTrase();
    Przerysuj();
    return true;
  }
  const bool zamknij = Pytanie(cechy_.PytanieWyjscia);
  if (cechy_.PrzerysujPoOdmowie) Przerysuj();
  return zamknij;
}

TKryteriaA TTabelaTrasyBaza::ObliczKlotkiAClick() {
  TKryteriaA k;
  // Either the full redraw runs first and reads the settings itself, or they are read below once
  // the route is known to be correct, so the boxes are read once at most.
  if (cechy_.KryteriaPoPrzeliczeniu) B_PrzerysClick();
  if (!TrasaPoprawna()) {
    k.Komunikat = kKryteriaTylkoDlaTrasy;
  } else {
    if (!cechy_.KryteriaPoPrzeliczeniu) CzytajUstawieniaIParametry();
    // The current grid row serves as the vertex number.
    k = KryteriaWiersza(TrasaKryteriow(), SG_Wsp.Row());
  }
  if (!k.Ok) Komunikat(k.Komunikat);
  return k;
}

// ---- grid events -------------------------------------------------------------------------

void TTabelaTrasyBaza::OznaczWiersz(int32_t r) {
  // The heading row is never marked. Otherwise "7" becomes "7*" and an empty marker becomes "*",
  // which ZapiszWiersze takes for a new row; a row already marked stays as it is.
  if (r < 1 || r > kOstatni) return;
  const std::string m = SG_Wsp.Cells(kLp, r);
  if (m.find('*') == std::string::npos) SG_Wsp.SetCells(kLp, r, m + "*");
}

bool TTabelaTrasyBaza::CzySaZmiany() const {
  for (int32_t r = 1; r <= kOstatni; ++r)
    if (SG_Wsp.Cells(kLp, r).find('*') != std::string::npos) return true;
  return false;
}

// Entering the grid forgets the row edited before, so the first selection only notes its row.
void TTabelaTrasyBaza::SG_WspEnter() {
  EdytowanyWiersz = -1;
  WierszZmieniony = false;
}

void TTabelaTrasyBaza::SG_WspKeyPress() {
  OznaczWiersz(SG_Wsp.Row());
  WierszZmieniony = true;
}

void TTabelaTrasyBaza::SG_WspSelectCell(int32_t /*kolumna*/, int32_t wiersz) {
  // Stores when the selection leaves a changed row; moving within that row does not. A failed
  // check shows no message here, and the "*" marks stay in place for a later store.
  if (EdytowanyWiersz >= 0 && WierszZmieniony && wiersz != EdytowanyWiersz) {
    if (SprawdzWiersze().Ok) ZapiszTabele();
    EdytowanyWiersz = -1;
    WierszZmieniony = false;
  } else {
    EdytowanyWiersz = wiersz;
  }
}

void TTabelaTrasyBaza::SG_WspExit() {
  if (SprawdzWiersze().Ok) ZapiszTabele();
}

// Unlike SG_WspExit this reports a bad row and also recalculates and redraws. False means that
// nothing was stored.
bool TTabelaTrasyBaza::SG_WspKeyUpEnter() {
  const TWynikTabeliTrasy w = SprawdzWiersze();
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    return false;
  }
  ZapiszTabele();
  PrzeliczTrase();
  Przerysuj();
  return true;
}

// ---- pop-up commands ---------------------------------------------------------------------

void TTabelaTrasyBaza::PrzesunWierszeWGore(int32_t od) {
  // Going down, each row is read before it is overwritten. The last row has nothing below it to
  // copy and is emptied afterwards.
  for (int32_t r = od; r < kOstatni; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, SG_Wsp.Cells(k, r + 1));
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, kOstatni, "");
}

void TTabelaTrasyBaza::WstawWierszTrasaClick() {
  const int32_t biezacy = SG_Wsp.Row();
  if (biezacy < 1 || biezacy > kOstatni) return;
  // The shift below pushes the last row out of the table, so with this option set a last row
  // holding X, Y or a marker stops the insertion.
  if (cechy_.OdmowaPelnejTabeli &&
      (!SG_Wsp.Cells(kX, kOstatni).empty() || !SG_Wsp.Cells(kY, kOstatni).empty() ||
       !SG_Wsp.Cells(kLp, kOstatni).empty())) {
    Komunikat(kTabelaTrasyPelna);
    return;
  }
  // Runs from the bottom up, or the current row would be copied into every row below it.
  for (int32_t r = kOstatni; r > biezacy; --r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, SG_Wsp.Cells(k, r - 1));
  // The empty marker makes this a new row once OznaczWiersz adds a "*".
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, biezacy, "");
}

bool TTabelaTrasyBaza::SasiedziWJednymPunkcie(int32_t wiersz) const {
  // the nearest rows in use above and below the row (the rows hold numbers: they passed the check)
  const auto punkt = [this](int32_t r, double& x, double& y) {
    const std::string cx = SG_Wsp.Cells(kX, r), cy = SG_Wsp.Cells(kY, r);
    return !cx.empty() && !cy.empty() && txt::TryStrToFloat(cx, x) && txt::TryStrToFloat(cy, y);
  };
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  int32_t r1 = wiersz - 1;
  while (r1 >= 1 && !punkt(r1, x1, y1)) --r1;
  int32_t r2 = wiersz + 1;
  while (r2 <= kOstatni && !punkt(r2, x2, y2)) ++r2;
  // If the search ran out of rows, r1 is 0 or r2 is 201: the row has a vertex on one side at most,
  // and removing it brings no two vertices together.
  return r1 >= 1 && r2 <= kOstatni && TenSamPunkt(x1, y1, x2, y2);
}

void TTabelaTrasyBaza::UsunWierszTrasaClick() {
  const int32_t biezacy = SG_Wsp.Row();
  if (biezacy < 1 || biezacy > kOstatni) return;
  // A row that names no stored vertex exists only in the table, so it is removed without a check
  // or a question.
  if (NumerZalomu(SG_Wsp.Cells(kLp, biezacy)) < 0) {
    PrzesunWierszeWGore(biezacy);
    return;
  }
  if (!SprawdzWiersze().Ok) {
    Komunikat("Aby usunąć punkt wpisy w tabeli muszą być prawidłowe");
    return;
  }
  // Removing the row would make its two neighbours consecutive, and SprawdzWiersze refuses
  // consecutive vertices at one place.
  if (SasiedziWJednymPunkcie(biezacy)) {
    Komunikat(KomunikatTegoSamegoPunktu(biezacy));
    return;
  }
  // The edits are stored before the question because the table is filled anew after the removal,
  // which would otherwise drop them. They stay stored even if the answer is no.
  ZapiszTabele();
  if (Pytanie("Potwierdź usunięcie  X=" + SG_Wsp.Cells(kX, biezacy) +
              " Y=" + SG_Wsp.Cells(kY, biezacy))) {
    UsunZalomWiersza(biezacy - 1);
    WypelnijTabele();
  }
}

void TTabelaTrasyBaza::pm_OdwrocWpisyClick() {
  if (!TrasaPoprawna()) {
    Komunikat("Dane trasy powinny być prawidłowe (min 2 szt, przeliczone tzn. brak błędów).");
    return;
  }
  // A "*" in any row counts as a change not yet stored, and it stops the reversal.
  if (CzySaZmiany()) {
    Komunikat("Dane trasy powinny zostać wprowadzone przed odwróceniem (naciśnij Przerys).");
    return;
  }
  WypelnijOdwrotnie();
}

void TTabelaTrasyBaza::ZamieXY1Click() {
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string x = SG_Wsp.Cells(kX, r), y = SG_Wsp.Cells(kY, r);
    // One text of two or more characters is enough: "5" and "12" change places, while a row with
    // "0" and "0" is neither swapped nor marked.
    if (txt::Length(x) >= 2 || txt::Length(y) >= 2) {
      SG_Wsp.SetCells(kX, r, y);
      SG_Wsp.SetCells(kY, r, x);
      if (cechy_.ZamianaZawszeGwiazdka)
        SG_Wsp.SetCells(kLp, r, SG_Wsp.Cells(kLp, r) + "*");
      else
        OznaczWiersz(r);
    }
  }
  WierszZmieniony = true;
}

std::string TTabelaTrasyBaza::PytanieNumeracji() const {
  for (int32_t r = 1; r <= kOstatni; ++r)
    if (!SG_Wsp.Cells(kOpis, r).empty()) return "Wprowadz ... (aktualne wpisy zostaną usunięte).";
  return "Wprowadz ...";
}

void TTabelaTrasyBaza::NumerujZPrefiksem(std::string_view prefiks, std::string_view numerOd) {
  const std::string p = prefiks.empty() ? std::string("Z") : std::string(prefiks);
  int32_t n = txt::TekstNaCalkowita(numerOd, 1);
  for (int32_t r = 1; r <= kOstatni; ++r) {
    // Rows without X use up no number: with an empty prefix and a start of 7, filled rows 1, 2 and
    // 4 become Z7, Z8 and Z9. The rows named are marked as changed so that the new descriptions
    // get stored.
    if (SG_Wsp.Cells(kX, r).empty()) continue;
    OznaczWiersz(r);
    SG_Wsp.SetCells(kOpis, r, p + std::to_string(n));
    ++n;
  }
}

void TTabelaTrasyBaza::WstawXYZCada(std::string_view schowek) {
  const int32_t r = SG_Wsp.Row();
  if (r < 1 || r > kOstatni) {
    Komunikat("Wskaż wiersz do wstawienia danych!");
    return;
  }
  const std::string x = SG_Wsp.Cells(kX, r), y = SG_Wsp.Cells(kY, r);
  // Asks only when the row seems to hold coordinates already; a no leaves it untouched.
  if (txt::Length(x) >= 2 || txt::Length(y) >= 2) {
    if (!Pytanie("Potwierdź usunięcie  X=" + x + " Y=" + y)) return;
  }
  // Only the first line of the clipboard text counts; without a line break the whole text is
  // taken.
  std::string linia(schowek.substr(0, schowek.find_first_of("\r\n")));
  linia = txt::UsunSpacje(linia);
  // The drawing program's x is the easting: it goes to the column "Y".
  SG_Wsp.SetCells(kX, r, txt::LiczbaPoSlowie(linia, "Y="));
  SG_Wsp.SetCells(kY, r, txt::LiczbaPoSlowie(linia, "X="));
  OznaczWiersz(r);
  WierszZmieniony = true;
}

}  // namespace trasa
