#include "pelago/road/trasa_tabela.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

constexpr int32_t kOstatni = kWierszeTrasy - 1;  // 200
enum Kol { kLp = 0, kOpis, kX, kY, kR, kA1, kA2, kSp, kPoL, kPoP };

void PoZmianie() {
  DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(ZalomyDane.size());
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
}

void UstawPola(TZalomDane& z, std::string_view opis, double x, double y, float R, float A1,
               float A2, float sp, float poL, float poP) {
  z.Opis = txt::Cut(opis, 15);
  z.X = x;
  z.Y = y;
  z.R = R;
  z.A1 = A1;
  z.A2 = A2;
  z.SpLuk = sp;
  z.PoszL = poL;
  z.PoszP = poP;
}

std::string BezGwiazdek(const std::string& s) {
  std::string w;
  for (char c : s)
    if (c != '*') w += c;
  return w;
}

// A finite number in either decimal separator.
bool Liczba(const std::string& s) {
  double v = 0.0;
  return txt::TryStrToFloat(s, v) && std::isfinite(v);
}

double Wartosc(const std::string& s, double domyslna) { return txt::StrToFloatDef(s, domyslna); }

std::string Opcjonalna(float v) { return v >= 0 ? txt::FormatFloat("##0.0#", v) : std::string(); }

std::string Wsp(double v) { return txt::FormatFloat(MaskaRzednych, v); }

// One vertex into row r of the table; for the reversed route its sides swap (driving the other
// way, the right side becomes the left).
void WierszZalomu(plat::StringTable& g, int32_t r, const std::string& lp, const TZalomDane& z,
                  bool odwrocony) {
  g.SetCells(kLp, r, lp);
  g.SetCells(kOpis, r, z.Opis);
  g.SetCells(kX, r, Wsp(z.Y));
  g.SetCells(kY, r, Wsp(z.X));
  g.SetCells(kR, r, Wsp(z.R));
  g.SetCells(kA1, r, Wsp(z.A1));
  g.SetCells(kA2, r, Wsp(z.A2));
  g.SetCells(kSp, r, Opcjonalna(z.SpLuk));
  g.SetCells(kPoL, r, Opcjonalna(odwrocony ? z.PoszP : z.PoszL));
  g.SetCells(kPoP, r, Opcjonalna(odwrocony ? z.PoszL : z.PoszP));
}

void Komunikat(const std::string& tekst) { plat::Questions().ShowMessage(tekst); }

bool Pytanie(const std::string& tekst) {
  return plat::IsYes(plat::Questions().AskYesNo(tekst, "Tarvo. Pytanie?"));
}

void Przerysuj() {
  if (PolaczeniaTfTrasa().Przerysuj) {
    PolaczeniaTfTrasa().Przerysuj();
  } else {
    std::string k;
    RysujTrase(k);
  }
}

}  // namespace

TPolaczeniaTfTrasa& PolaczeniaTfTrasa() {
  static TPolaczeniaTfTrasa p;
  return p;
}

// ---- the vertex list ---------------------------------------------------------------------------

void ZmienWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(ZalomyDane.size())) return;
  UstawPola(ZalomyDane[static_cast<size_t>(indeks)], opis, x, y, R, A1, A2, spadek, poszL, poszP);
  PoZmianie();
}

void WstawWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP) {
  indeks = std::clamp<int32_t>(indeks, 0, static_cast<int32_t>(ZalomyDane.size()));
  TZalomDane z;
  UstawPola(z, opis, x, y, R, A1, A2, spadek, poszL, poszP);
  ZalomyDane.insert(ZalomyDane.begin() + indeks, z);
  PoZmianie();
}

void UsunWierzcholek(int32_t indeks) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(ZalomyDane.size())) return;
  ZalomyDane.erase(ZalomyDane.begin() + indeks);
  PoZmianie();
}

void DodajWierzcholek(std::string_view opis, double x, double y, float R, float A1, float A2,
                      float spadek, float poszL, float poszP) {
  TZalomDane z;
  UstawPola(z, opis, x, y, R, A1, A2, spadek, poszL, poszP);
  z.Zaznaczony = 0;
  z.LR1 = z.LR2 = -1000.0f;
  ZalomyDane.push_back(z);
  PoZmianie();
}

void PrzeliczTrase() { OblTrasa.ObliczTrase(); }

int32_t ZaznaczWOknie(int32_t licznik) {
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), ZalomyTrasy.Ilosc);
  for (int32_t i = 0; i < n; ++i) {
    if (Funkcje.WspWOknie(ZalomyTrasy[i].X, ZalomyTrasy[i].Y)) {
      ZalomyDane[static_cast<size_t>(i)].Zaznaczony = 1;
      ++licznik;
    }
  }
  return licznik;
}

int32_t PrzesunZaznaczone(int32_t licznik, double dx, double dy) {
  for (TZalomDane& z : ZalomyDane) {
    if (!z.Zaznaczony) continue;
    z.X += dx;
    z.Y += dy;
    ++licznik;
  }
  PoZmianie();
  PrzeliczTrase();
  if (PolaczeniaTfTrasa().UsunZaznaczenie)
    PolaczeniaTfTrasa().UsunZaznaczenie();
  else
    for (TZalomDane& z : ZalomyDane) z.Zaznaczony = 0;
  return licznik;
}

void RysujZaznaczone() {
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), ZalomyTrasy.Ilosc);
  for (int32_t i = 0; i < n; ++i) {
    if (!ZalomyDane[static_cast<size_t>(i)].Zaznaczony) continue;
    const double x = ZalomyTrasy[i].X, y = ZalomyTrasy[i].Y;
    Linia(x - 5.0, y, x + 5.0, y);
    Linia(x, y - 5.0, x, y + 5.0);
  }
}

// ---- the table ---------------------------------------------------------------------------------

TTabelaTfTrasa::TTabelaTfTrasa() : SG_Wsp(kKolumnyTrasy, kWierszeTrasy, 1, 1) {
  const char* naglowki[kKolumnyTrasy] = {"Lp.",     "   OPIS", "    X",  "    Y",  "    R",
                                         "     A1", "     A2", " sp[%]", " poL.", " poP."};
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, 0, naglowki[k]);
  UstawRozmiarCzcionki(12);
}

void TTabelaTfTrasa::WyczyscWiersze() {
  for (int32_t r = 1; r <= kOstatni; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, "");
}

void TTabelaTfTrasa::WypelnijWiersz(int32_t i) {
  if (i < 0 || i >= std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni)) return;
  WierszZalomu(SG_Wsp, i + 1, std::to_string(i + 1), ZalomyDane[static_cast<size_t>(i)], false);
}

void TTabelaTfTrasa::WypelnijTabele() {
  WyczyscWiersze();
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni);
  for (int32_t i = 0; i < n; ++i) WypelnijWiersz(i);
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  const char* f = "############0.00";
  Pola.E_PikPocz = txt::FormatFloat(f, d.PikPocz);
  Pola.CB_aL = txt::FormatFloat(f, d.SzerL);
  Pola.CB_aP = txt::FormatFloat(f, d.SzerP);
  Pola.CB_SpL = txt::FormatFloat(f, d.SpadL);
  Pola.CB_SpP = txt::FormatFloat(f, d.SpadP);
  Pola.E_SpDomysl = txt::FormatFloat(f, d.Spad);
  Pola.E_PoL_Dsl = txt::FormatFloat(f, d.PoszL);
  Pola.E_PoP_Dsl = txt::FormatFloat(f, d.PoszP);
  Pola.CB_W3 = d.WarunekW3 != 0;
  Pola.CB_W4 = d.WarunekW4 != 0;
  Pola.CB_W5 = d.WarunekW5 != 0;
  Pola.CB_W6 = d.WarunekW6 != 0;
  Pola.CB_W8 = d.WarunekW8 != 0;
}

void TTabelaTfTrasa::PobierzUstawienia() {
  TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  d.PikPocz = Funkcje.TekstNaLiczbeS(Pola.E_PikPocz, 0.0f);
  d.SzerL = Funkcje.TekstNaLiczbeS(Pola.CB_aL, 3.0f);
  d.SzerP = Funkcje.TekstNaLiczbeS(Pola.CB_aP, 3.0f);
  d.SpadL = Funkcje.TekstNaLiczbeS(Pola.CB_SpL, 2.0f);
  d.SpadP = Funkcje.TekstNaLiczbeS(Pola.CB_SpP, -2.0f);
  d.Spad = Funkcje.TekstNaLiczbeS(Pola.E_SpDomysl, 4.0f);
  d.PoszL = Funkcje.TekstNaLiczbeS(Pola.E_PoL_Dsl, 0.0f);
  d.PoszP = Funkcje.TekstNaLiczbeS(Pola.E_PoP_Dsl, 0.0f);
  PobierzParametryProjektowe();
}

void TTabelaTfTrasa::PobierzParametryProjektowe() {
  VProj = Funkcje.TekstNaLiczbeS(Pola.VP_predkosc, 50.0f);
  ParamK = Funkcje.TekstNaLiczbeS(Pola.param_k, 0.5f);
  ParamP = Funkcje.TekstNaLiczbeS(Pola.delta_p, 0.009f);
  ParamB = Funkcje.TekstNaLiczbeS(Pola.param_b, 3.0f);
  ParamI = Funkcje.TekstNaLiczbeS(Pola.Param_i, 0.05f);
  OdsunHmin = Funkcje.TekstNaLiczbeS(Pola.Odsun_Hmin, 0.5f);
  OdsunHmax = Funkcje.TekstNaLiczbeS(Pola.Odsun_Hmax, 2.5f);
  if (TabPdk.Pusta()) TabPdk.Dodaj(TParametryProjWiersz{});
  TParametryProjWiersz& w = TabPdk[0];
  w.V = VProj;
  w.p = ParamP;
  w.k = ParamK;
  w.b = ParamB;
  w.i = ParamI;
  w.Hmax = OdsunHmax;
  w.Hmin = OdsunHmin;
}

TWynikWpisu TTabelaTfTrasa::SprawdzTabele() {
  TWynikWpisu w;
  w.Ok = 1;
  auto uzyty = [this](int32_t r) {
    return !SG_Wsp.Cells(kX, r).empty() || !SG_Wsp.Cells(kY, r).empty();
  };
  auto blad = [&w](const char* tekst, int32_t r) {
    w.Ok = 0;
    w.Komunikat = std::string(tekst) + std::to_string(r) + "!";
  };
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (!uzyty(r)) continue;
    SG_Wsp.SetCells(kX, r, Funkcje.UsunSpacje(SG_Wsp.Cells(kX, r)));
    SG_Wsp.SetCells(kY, r, Funkcje.UsunSpacje(SG_Wsp.Cells(kY, r)));
  }
  static const std::pair<int32_t, const char*> kolumny[] = {
      {kX, "Błędna wsp. X, pozycja "},         {kY, "Błędna wsp. Y, pozycja "},
      {kR, "Błędny promień, pozycja "},        {kA1, "Błędny parametr A1, pozycja "},
      {kA2, "Błędny parametr A2, pozycja "},   {kSp, "Błędny spadek, pozycja "},
      {kPoL, "Błędne poszerzenie L, pozycja "}, {kPoP, "Błędne poszerzenie P, pozycja "}};
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (!uzyty(r)) continue;
    for (int32_t k = kX; k <= kPoP; ++k)
      SG_Wsp.SetCells(k, r, Funkcje.PoprawSeparator(SG_Wsp.Cells(k, r)));
    for (const auto& [k, tekst] : kolumny) {
      const std::string c = SG_Wsp.Cells(k, r);
      if (c.empty()) {
        if (k == kR || k == kA1 || k == kA2) {
          SG_Wsp.SetCells(k, r, "0");
          continue;
        }
        if (k >= kSp) continue;
      }
      if (!Liczba(c)) blad(tekst, r);
    }
  }
  return w;
}

void TTabelaTfTrasa::ZapiszTabele() {
  auto pelny = [this](int32_t r) {
    return !SG_Wsp.Cells(kX, r).empty() && !SG_Wsp.Cells(kY, r).empty();
  };
  struct Wiersz {
    std::string opis;
    double x, y;
    float R, A1, A2, sp, poL, poP;
  };
  auto czytaj = [this](int32_t r) {
    const std::string sp = SG_Wsp.Cells(kSp, r), poL = SG_Wsp.Cells(kPoL, r),
                      poP = SG_Wsp.Cells(kPoP, r);
    Wiersz w;
    w.opis = SG_Wsp.Cells(kOpis, r);
    w.y = Wartosc(SG_Wsp.Cells(kX, r), 0.0);
    w.x = Wartosc(SG_Wsp.Cells(kY, r), 0.0);
    w.R = static_cast<float>(Wartosc(SG_Wsp.Cells(kR, r), 0.0));
    w.A1 = static_cast<float>(Wartosc(SG_Wsp.Cells(kA1, r), 0.0));
    w.A2 = static_cast<float>(Wartosc(SG_Wsp.Cells(kA2, r), 0.0));
    w.sp = sp.empty() ? -1.0f : static_cast<float>(Wartosc(sp, -1.0));
    w.poL = poL.empty() ? -1000.0f : static_cast<float>(Wartosc(poL, -1000.0));
    w.poP = poP.empty() ? -1000.0f : static_cast<float>(Wartosc(poP, -1000.0));
    return w;
  };
  // 1. rows of existing vertices, top to bottom
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string m = SG_Wsp.Cells(kLp, r);
    if (m.find('*') == std::string::npos) continue;
    const std::string reszta = BezGwiazdek(m);
    const int32_t n = reszta.empty() ? 0 : txt::StrToIntDef(reszta, 0);
    if (n - 1 >= 0 && pelny(r)) {
      const Wiersz w = czytaj(r);
      ZmienWierzcholek(n - 1, w.opis, w.x, w.y, w.R, w.A1, w.A2, w.sp, w.poL, w.poP);
      SG_Wsp.SetCells(kLp, r, std::to_string(n));
    }
  }
  // 2. new rows, bottom to top: each follows the nearest numbered row above it
  for (int32_t r = kOstatni; r >= 1; --r) {
    if (SG_Wsp.Cells(kLp, r) != "*" || !pelny(r)) continue;
    int32_t k = 0;
    for (int32_t g = r - 1; g >= 1; --g) {
      const std::string m = BezGwiazdek(SG_Wsp.Cells(kLp, g));
      if (!m.empty()) {
        k = txt::StrToIntDef(m, 0);
        break;
      }
    }
    const Wiersz w = czytaj(r);
    WstawWierzcholek(k, w.opis, w.x, w.y, w.R, w.A1, w.A2, w.sp, w.poL, w.poP);
  }
  DaneUstawieniaTrasy.PikPocz = Funkcje.TekstNaLiczbeS(Pola.E_PikPocz, 0.0f);
  WypelnijTabele();
}

int32_t TTabelaTfTrasa::UstawRozmiarCzcionki(int32_t s) {
  const int32_t h = s + 8;
  SG_Wsp.SetDefaultRowHeight(h);
  const int32_t szer[kKolumnyTrasy] = {static_cast<int32_t>(txt::Trunc(1.5 * h)),
                                       3 * h, 6 * h, 6 * h, 3 * h, 3 * h, 3 * h, 2 * h, 2 * h, 2 * h};
  int32_t suma = 0;
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) {
    SG_Wsp.SetColWidths(k, szer[k]);
    suma += szer[k];
  }
  return suma + 32;
}

void TTabelaTfTrasa::OznaczWiersz(int32_t r) {
  if (r < 1 || r > kOstatni) return;
  const std::string m = SG_Wsp.Cells(kLp, r);
  if (m.find('*') == std::string::npos) SG_Wsp.SetCells(kLp, r, m + "*");
}

// ---- grid events -------------------------------------------------------------------------------

void TTabelaTfTrasa::SG_WspEnter() {
  OstatniWiersz = -1;
  Zmieniona = false;
}

void TTabelaTfTrasa::SG_WspKeyPress() {
  OznaczWiersz(SG_Wsp.Row());
  Zmieniona = true;
}

void TTabelaTfTrasa::SG_WspSelectCell(int32_t /*kolumna*/, int32_t wiersz) {
  if (OstatniWiersz >= 0 && Zmieniona && wiersz != OstatniWiersz) {
    if (SprawdzTabele().Ok) ZapiszTabele();
    OstatniWiersz = -1;
    Zmieniona = false;
  } else {
    OstatniWiersz = wiersz;
  }
}

void TTabelaTfTrasa::SG_WspExit() {
  if (SprawdzTabele().Ok) ZapiszTabele();
}

bool TTabelaTfTrasa::SG_WspKeyUpEnter() {
  const TWynikWpisu w = SprawdzTabele();
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    return false;
  }
  ZapiszTabele();
  OblTrasa.ObliczTrase();
  Przerysuj();
  return true;
}

void TTabelaTfTrasa::SG_WspDblClick() {
  const int32_t r = SG_Wsp.Row();
  if (r >= 1 && r <= static_cast<int32_t>(ZalomyDane.size()) && PolaczeniaTfTrasa().PokazZalom) {
    PolaczeniaTfTrasa().PokazZalom(r - 1);
    // the row shows what the dialog stored, so that the next store of the table keeps it
    WypelnijWiersz(r - 1);
  }
}

// ---- pop-up commands ---------------------------------------------------------------------------

void TTabelaTfTrasa::WstawWierszTrasaClick() {
  const int32_t biezacy = SG_Wsp.Row();
  if (biezacy < 1 || biezacy > kOstatni) return;
  // The last row would fall off the table: refused while it is in use.
  if (!SG_Wsp.Cells(kX, kOstatni).empty() || !SG_Wsp.Cells(kY, kOstatni).empty() ||
      !SG_Wsp.Cells(kLp, kOstatni).empty()) {
    Komunikat(kTabelaPelna);
    return;
  }
  for (int32_t r = kOstatni; r > biezacy; --r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, SG_Wsp.Cells(k, r - 1));
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, biezacy, "");
}

void TTabelaTfTrasa::UsunWierszTrasaClick() {
  const int32_t biezacy = SG_Wsp.Row();
  if (biezacy < 1 || biezacy > kOstatni) return;
  const std::string m = BezGwiazdek(SG_Wsp.Cells(kLp, biezacy));
  if (m.empty()) {
    for (int32_t r = biezacy; r < kOstatni; ++r)
      for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, SG_Wsp.Cells(k, r + 1));
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, kOstatni, "");
    return;
  }
  if (!SprawdzTabele().Ok) {
    Komunikat("Aby usunąć punkt wpisy w tabeli muszą być prawidłowe");
    return;
  }
  ZapiszTabele();
  if (Pytanie("Potwierdź usunięcie  X=" + SG_Wsp.Cells(kX, biezacy) +
              " Y=" + SG_Wsp.Cells(kY, biezacy))) {
    UsunWierzcholek(biezacy - 1);
    WypelnijTabele();
  }
}

std::string TTabelaTfTrasa::PytanieNumeracji() const {
  for (int32_t r = 1; r <= kOstatni; ++r)
    if (!SG_Wsp.Cells(kOpis, r).empty()) return "Wprowadz ... (aktualne wpisy zostaną usunięte).";
  return "Wprowadz ...";
}

void TTabelaTfTrasa::NumerujZPrefiksem(std::string_view prefiks, std::string_view numerOd) {
  const std::string p = prefiks.empty() ? std::string("Z") : std::string(prefiks);
  int32_t n = Funkcje.TekstNaCalkowita(numerOd, 1);
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (SG_Wsp.Cells(kX, r).empty()) continue;
    SG_Wsp.SetCells(kOpis, r, p + std::to_string(n));
    ++n;
    OznaczWiersz(r);
  }
}

void TTabelaTfTrasa::WstawXYZCada(std::string_view schowek) {
  const int32_t r = SG_Wsp.Row();
  if (r < 1 || r > kOstatni) {
    Komunikat("Wskaż wiersz do wstawienia danych!");
    return;
  }
  const std::string x = SG_Wsp.Cells(kX, r), y = SG_Wsp.Cells(kY, r);
  if (txt::Length(x) >= 2 || txt::Length(y) >= 2) {
    if (!Pytanie("Potwierdź usunięcie  X=" + x + " Y=" + y)) return;
  }
  std::string linia(schowek.substr(0, schowek.find_first_of("\r\n")));
  linia = Funkcje.UsunSpacje(linia);
  // The drawing program's x is the easting.
  SG_Wsp.SetCells(kX, r, Funkcje.LiczbaPoSlowie(linia, "Y="));
  SG_Wsp.SetCells(kY, r, Funkcje.LiczbaPoSlowie(linia, "X="));
  OznaczWiersz(r);
  Zmieniona = true;
}

void TTabelaTfTrasa::ZamieXY1Click() {
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string x = SG_Wsp.Cells(kX, r), y = SG_Wsp.Cells(kY, r);
    if (txt::Length(x) >= 2 || txt::Length(y) >= 2) {
      SG_Wsp.SetCells(kX, r, y);
      SG_Wsp.SetCells(kY, r, x);
      SG_Wsp.SetCells(kLp, r, SG_Wsp.Cells(kLp, r) + "*");
    }
  }
  Zmieniona = true;
}

void TTabelaTfTrasa::pm_OdwrocWpisyClick() {
  if (!DaneUstawieniaTrasy.TrasaPoprawna) {
    Komunikat("Dane trasy powinny być prawidłowe (min 2 szt, przeliczone tzn. brak błędów).");
    return;
  }
  for (int32_t r = 1; r <= kOstatni; ++r)
    if (SG_Wsp.Cells(kLp, r).find('*') != std::string::npos) {
      Komunikat("Dane trasy powinny zostać wprowadzone przed odwróceniem (naciśnij Przerys).");
      return;
    }
  WyczyscWiersze();
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni);
  for (int32_t r = 1; r <= n; ++r) {
    WierszZalomu(SG_Wsp, r, std::to_string(r) + "*", ZalomyDane[static_cast<size_t>(n - r)], true);
  }
}

// ---- buttons -----------------------------------------------------------------------------------

void TTabelaTfTrasa::B_PrzerysClick() {
  PobierzUstawienia();
  const TWynikWpisu w = SprawdzTabele();
  if (w.Ok) {
    ZapiszTabele();
    OblTrasa.ObliczTrase();
  } else {
    Komunikat(w.Komunikat);
  }
  Przerysuj();
  if (ZalomyDane.size() > 1 && !DaneUstawieniaTrasy.TrasaPoprawna && PortyTr().PokazOpis)
    PortyTr().PokazOpis();
}

bool TTabelaTfTrasa::B_ZamknijClick() {
  PobierzUstawienia();
  if (SprawdzTabele().Ok) {
    ZapiszTabele();
    OblTrasa.ObliczTrase();
    Przerysuj();
    return true;
  }
  return Pytanie("Dane trasy błędne. Wyjście z pominięciem wprowadzonych zmian?");
}

TWarunkiA TTabelaTfTrasa::ObliczKlotkiAClick() {
  TWarunkiA k;
  auto odmowa = [&k](const char* tekst) {
    k.Komunikat = tekst;
    Komunikat(tekst);
    return k;
  };
  if (!DaneUstawieniaTrasy.TrasaPoprawna)
    return odmowa("Obliczenia warunków tylko dla obliczonej trasy(prawidłowe dane)!");
  PobierzUstawienia();
  const int32_t m = SG_Wsp.Row();
  const int32_t n = std::min<int32_t>(DaneUstawieniaTrasy.IloscZalomow, ZalomyTrasy.Ilosc);
  if (m < 1 || m > n) return odmowa("Wskaż załom.");
  if (m == 1 || m == n)
    return odmowa("Nie określa się warunków dla pierwszego i ostatniego punktu.");
  const TZalomTrasy& z = ZalomyTrasy[m - 1];
  OblTrasa.UstawParametryProjNaPik(z.PikSLK);
  const float R = static_cast<float>(z.R);
  if (R <= 0.01f) return odmowa("Nie można obliczyć warunków dla R=0");
  const TZalomTrasy& a = ZalomyTrasy[m - 2];
  const TZalomTrasy& b = ZalomyTrasy[m];
  TZalomTrasy luk;
  OblKlotka.LukZKlotoidami(luk, static_cast<float>(a.X), static_cast<float>(a.Y),
                           static_cast<float>(z.X), static_cast<float>(z.Y),
                           static_cast<float>(z.X), static_cast<float>(z.Y),
                           static_cast<float>(b.X), static_cast<float>(b.Y), R, 0.0f, 0.0f);
  const float dl = static_cast<float>(luk.L);
  const float gamma = static_cast<float>(z.Gamma);
  k.W[0] = OblKlotka.AminDynamiki(VProj, ParamK);
  k.W[1] = OblKlotka.AminRampy(R, ParamP, ParamB, ParamI);
  k.W[2] = OblKlotka.AminEstetyki(R);
  k.W[3] = OblKlotka.AminOdsuniecia(R, OdsunHmin);
  k.W[4] = OblKlotka.AminProporcji(R, dl);
  k.W[5] = OblKlotka.AmaxOdsuniecia(R, OdsunHmax);
  k.W[6] = OblKlotka.AmaxGeometrii(R, gamma);
  k.W[7] = OblKlotka.AmaxProporcji(R, dl);
  for (int32_t i = 0; i < 8; ++i) k.KlotkaW[i] = txt::FormatFloat("######0.00", k.W[i]);
  const TZakresA zakres = OblKlotka.ZakresA(VProj, R, ParamK, ParamP, ParamB, ParamI, OdsunHmin,
                                            OdsunHmax, gamma, dl);
  k.AminAmax = txt::FormatFloat("######0.00", zakres.Amin) + "<A<" +
               txt::FormatFloat("######0.00", zakres.Amax);
  k.Czerwony = zakres.Amin >= zakres.Amax;
  k.Ok = true;
  return k;
}

}  // namespace pelago
