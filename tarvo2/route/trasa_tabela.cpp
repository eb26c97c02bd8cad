#include "tarvo2/route/trasa_tabela.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

TPolaczeniaTabeliTrasy PolaczeniaTabeliTrasy;

namespace {

constexpr int32_t kOstatni = kWierszeTrasy - 1;  // 200
enum Kol { kLp = 0, kOpis, kX, kY, kR, kA1, kA2, kSp, kPoL, kPoP };

void PoZmianie() {
  DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
  ProjektZmieniony = 1;
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
}

void UstawPola(TZalomDane& z, std::string_view opis, double wspY, double wspX, float R, float A1,
               float A2, float sp, float poL, float poP) {
  z.Opis = txt::Cut(opis, 15);
  z.WspY = wspY;
  z.WspX = wspX;
  z.R = R;
  z.A1 = A1;
  z.A2 = A2;
  z.SpadekLuk = sp;
  z.PoszerzenieL = poL;
  z.PoszerzenieP = poP;
}

std::string BezGwiazdek(const std::string& s) {
  std::string w;
  for (char c : s)
    if (c != '*') w += c;
  return w;
}

// A number of the table; beyond 1e8 (no coordinate, radius or parameter of a road comes near
// it) it is refused like a bad number.
bool Liczba(const std::string& s) {
  double v = 0.0;
  return txt::TryStrToFloat(s, v) && std::fabs(v) <= 1e8;
}

double Wartosc(const std::string& s, double domyslna) { return txt::StrToFloatDef(s, domyslna); }

std::string Opcjonalna(float v) { return v >= 0 ? txt::FormatFloat("##0.0#", v) : std::string(); }

void Komunikat(const std::string& tekst) { plat::Questions().ShowMessage(tekst); }

void Przerysuj() {
  if (PolaczeniaTabeliTrasy.PrzerysujPlan)
    PolaczeniaTabeliTrasy.PrzerysujPlan();
  else
    PrzerysujPlan();
}

}  // namespace

void WstawZalom(int32_t indeks, std::string_view opis, double wspY, double wspX, float R, float A1,
                float A2, float spadekLuk, float poszerzenieL, float poszerzenieP) {
  indeks = std::clamp<int32_t>(indeks, 0, static_cast<int32_t>(ZalomyDane.size()));
  TZalomDane z;
  UstawPola(z, opis, wspY, wspX, R, A1, A2, spadekLuk, poszerzenieL, poszerzenieP);
  z.SpadekNajazdL = z.SpadekZjazdL = z.SpadekNajazdP = z.SpadekZjazdP = -999.0f;
  z.Rampa1 = z.Rampa2 = -999.0f;
  z.WydluzDoKlotoidy1 = z.WydluzDoKlotoidy2 = z.KopiujNajazd = 1;
  ZalomyDane.insert(ZalomyDane.begin() + indeks, z);
  PoZmianie();
}

void ZmienZalom(int32_t indeks, std::string_view opis, double wspY, double wspX, float R, float A1,
                float A2, float spadekLuk, float poszerzenieL, float poszerzenieP) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(ZalomyDane.size())) return;
  UstawPola(ZalomyDane[indeks], opis, wspY, wspX, R, A1, A2, spadekLuk, poszerzenieL,
            poszerzenieP);
  PoZmianie();
}

void UsunZalom(int32_t indeks) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(ZalomyDane.size())) return;
  ZalomyDane.erase(ZalomyDane.begin() + indeks);
  PoZmianie();
}

// ---- the table ---------------------------------------------------------------------------

TTabelaTrasy::TTabelaTrasy() : SG_Wsp(kKolumnyTrasy, kWierszeTrasy, 1, 1) {
  const char* naglowki[kKolumnyTrasy] = {"Lp.",   "   OPIS", "    X",  "    Y",  "    R",
                                          "     A1", "     A2", " sp[%]", " poL.", " poP."};
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, 0, naglowki[k]);
}

void TTabelaTrasy::CzytajUstawienia() {
  auto& d = DaneUstawieniaTrasy;
  d.PikPoczatkowy = Funkcje.TekstNaLiczbeS(Pola.E_PikPocz, 0.0f);
  d.aL = Funkcje.TekstNaLiczbeS(Pola.CB_aL, 3.0f);
  d.aP = Funkcje.TekstNaLiczbeS(Pola.CB_aP, 3.0f);
  d.SpL = Funkcje.TekstNaLiczbeS(Pola.CB_SpL, 2.0f);
  d.SpP = Funkcje.TekstNaLiczbeS(Pola.CB_SpP, -2.0f);
  d.SpDomysl = Funkcje.TekstNaLiczbeS(Pola.E_SpDomysl, 4.0f);
  d.PoszerzenieLDomyslne = Funkcje.TekstNaLiczbeS(Pola.E_PoL_Dsl, 0.0f);
  d.PoszerzeniePDomyslne = Funkcje.TekstNaLiczbeS(Pola.E_PoP_Dsl, 0.0f);
  CzytajParametryDomyslne();
}

void TTabelaTrasy::CzytajParametryDomyslne() {
  Vp = Funkcje.TekstNaLiczbeS(Pola.VP_predkosc, 50.0f);
  ParamK = Funkcje.TekstNaLiczbeS(Pola.param_k, 0.5f);
  DeltaP = Funkcje.TekstNaLiczbeS(Pola.delta_p, 0.009f);
  ParamB = Funkcje.TekstNaLiczbeS(Pola.param_b, 3.0f);
  ParamI = Funkcje.TekstNaLiczbeS(Pola.Param_i, 0.05f);
  Hmin = Funkcje.TekstNaLiczbeS(Pola.Odsun_Hmin, 0.05f);
  Hmax = Funkcje.TekstNaLiczbeS(Pola.Odsun_Hmax, 0.5f);
  if (TabPdk.empty()) TabPdk.emplace_back();
  TParametryProjWiersz& w = TabPdk[0];
  w.Vp = Vp;
  w.ParamK = ParamK;
  w.DeltaP = DeltaP;
  w.ParamB = ParamB;
  w.ParamI = ParamI;
  w.Hmin = Hmin;
  w.Hmax = Hmax;
}

TWynikWpisu TTabelaTrasy::SprawdzTabele() {
  TWynikWpisu w;
  w.Ok = 1;
  auto uzyty = [this](int32_t r) { return !SG_Wsp.Cells(kX, r).empty() || !SG_Wsp.Cells(kY, r).empty(); };
  auto blad = [&w](const std::string& tekst, int32_t r) {
    w.Ok = 0;
    w.Komunikat = tekst + ", pozycja " + std::to_string(r) + "!";
  };
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (!uzyty(r)) continue;
    SG_Wsp.SetCells(kX, r, Funkcje.UsunSpacje(SG_Wsp.Cells(kX, r)));
    SG_Wsp.SetCells(kY, r, Funkcje.UsunSpacje(SG_Wsp.Cells(kY, r)));
  }
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (!uzyty(r)) continue;
    for (int32_t k = kX; k <= kPoP; ++k)
      SG_Wsp.SetCells(k, r, Funkcje.PoprawSeparator(SG_Wsp.Cells(k, r)));
    if (!Liczba(SG_Wsp.Cells(kX, r))) blad("Błędna wsp. X", r);
    if (!Liczba(SG_Wsp.Cells(kY, r))) blad("Błędna wsp. Y", r);
    const std::pair<int32_t, const char*> wymagane[] = {
        {kR, "Błędny promień"}, {kA1, "Błędny parametr A1"}, {kA2, "Błędny parametr A2"}};
    for (const auto& [k, tekst] : wymagane) {
      if (SG_Wsp.Cells(k, r).empty())
        SG_Wsp.SetCells(k, r, "0");
      else if (!Liczba(SG_Wsp.Cells(k, r)))
        blad(tekst, r);
    }
    const std::pair<int32_t, const char*> opcjonalne[] = {{kSp, "Błędny spadek"},
                                                          {kPoL, "Błędne poszerzenie L"},
                                                          {kPoP, "Błędne poszerzenie P"}};
    for (const auto& [k, tekst] : opcjonalne)
      if (!SG_Wsp.Cells(k, r).empty() && !Liczba(SG_Wsp.Cells(k, r))) blad(tekst, r);
  }
  return w;
}

void TTabelaTrasy::ZapiszTabele() {
  if (odwroconeCzeka_) {
    ZalomyDane = odwrocone_;
    PoZmianie();
    odwroconeCzeka_ = false;
  }
  auto wartosci = [this](int32_t r, auto zapis) {
    const std::string sp = SG_Wsp.Cells(kSp, r), poL = SG_Wsp.Cells(kPoL, r),
                      poP = SG_Wsp.Cells(kPoP, r);
    zapis(SG_Wsp.Cells(kOpis, r), Wartosc(SG_Wsp.Cells(kY, r), 0.0),
          Wartosc(SG_Wsp.Cells(kX, r), 0.0), static_cast<float>(Wartosc(SG_Wsp.Cells(kR, r), 0.0)),
          static_cast<float>(Wartosc(SG_Wsp.Cells(kA1, r), 0.0)),
          static_cast<float>(Wartosc(SG_Wsp.Cells(kA2, r), 0.0)),
          sp.empty() ? -1.0f : static_cast<float>(Wartosc(sp, -1.0)),
          poL.empty() ? NieZadano : static_cast<float>(Wartosc(poL, NieZadano)),
          poP.empty() ? NieZadano : static_cast<float>(Wartosc(poP, NieZadano)));
  };
  auto pelny = [this](int32_t r) {
    return !SG_Wsp.Cells(kX, r).empty() && !SG_Wsp.Cells(kY, r).empty();
  };
  // 1. changed rows, top to bottom
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string m = SG_Wsp.Cells(kLp, r);
    if (m.find('*') == std::string::npos) continue;
    const std::string reszta = BezGwiazdek(m);
    const int32_t n = reszta.empty() ? -1 : txt::StrToIntDef(reszta, 0) - 1;
    if (n >= 0 && pelny(r)) {
      wartosci(r, [n](const std::string& o, double y, double x, float R, float a1, float a2,
                      float sp, float pl, float pp) { ZmienZalom(n, o, y, x, R, a1, a2, sp, pl, pp); });
      SG_Wsp.SetCells(kLp, r, std::to_string(r));
    }
  }
  // 2. new rows, bottom to top
  for (int32_t r = kOstatni; r >= 1; --r) {
    if (SG_Wsp.Cells(kLp, r) != "*" || !pelny(r)) continue;
    int32_t indeks = 0;
    for (int32_t k = r - 1; k >= 1; --k) {
      const std::string m = BezGwiazdek(SG_Wsp.Cells(kLp, k));
      if (!m.empty()) {
        indeks = txt::StrToIntDef(m, 0);
        break;
      }
    }
    wartosci(r, [indeks](const std::string& o, double y, double x, float R, float a1, float a2,
                         float sp, float pl, float pp) {
      WstawZalom(indeks, o, y, x, R, a1, a2, sp, pl, pp);
    });
  }
  WypelnijTabele();
}

void TTabelaTrasy::WypelnijTabele() {
  odwroconeCzeka_ = false;
  for (int32_t r = 1; r <= kOstatni; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, "");
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni);
  for (int32_t i = 0; i < n; ++i) {
    const TZalomDane& z = ZalomyDane[i];
    const int32_t r = i + 1;
    SG_Wsp.SetCells(kLp, r, std::to_string(r));
    SG_Wsp.SetCells(kOpis, r, z.Opis);
    SG_Wsp.SetCells(kX, r, txt::FormatFloat(FormatLiczb, z.WspX));
    SG_Wsp.SetCells(kY, r, txt::FormatFloat(FormatLiczb, z.WspY));
    SG_Wsp.SetCells(kR, r, txt::FormatFloat(FormatLiczb, z.R));
    SG_Wsp.SetCells(kA1, r, txt::FormatFloat(FormatLiczb, z.A1));
    SG_Wsp.SetCells(kA2, r, txt::FormatFloat(FormatLiczb, z.A2));
    SG_Wsp.SetCells(kSp, r, Opcjonalna(z.SpadekLuk));
    SG_Wsp.SetCells(kPoL, r, Opcjonalna(z.PoszerzenieL));
    SG_Wsp.SetCells(kPoP, r, Opcjonalna(z.PoszerzenieP));
  }
  const auto& d = DaneUstawieniaTrasy;
  const char* f = "############0.00";
  Pola.E_PikPocz = txt::FormatFloat(f, d.PikPoczatkowy);
  Pola.CB_aL = txt::FormatFloat(f, d.aL);
  Pola.CB_aP = txt::FormatFloat(f, d.aP);
  Pola.CB_SpL = txt::FormatFloat(f, d.SpL);
  Pola.CB_SpP = txt::FormatFloat(f, d.SpP);
  Pola.E_SpDomysl = txt::FormatFloat(f, d.SpDomysl);
  Pola.E_PoL_Dsl = txt::FormatFloat(f, d.PoszerzenieLDomyslne);
  Pola.E_PoP_Dsl = txt::FormatFloat(f, d.PoszerzeniePDomyslne);
  Pola.CB_W3 = d.W3;
  Pola.CB_W4 = d.W4;
  Pola.CB_W5 = d.W5;
  Pola.CB_W6 = d.W6;
  Pola.CB_W8 = d.W8;
}

void TTabelaTrasy::WypelnijOdwrotnie() {
  for (int32_t r = 1; r <= kOstatni; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, "");
  // Driving the other way: whole records in reverse order, entry and exit values exchanged,
  // left and right widenings exchanged.
  odwrocone_.assign(ZalomyDane.rbegin(), ZalomyDane.rend());
  for (TZalomDane& z : odwrocone_) {
    std::swap(z.A1, z.A2);
    std::swap(z.PoszerzenieL, z.PoszerzenieP);
    std::swap(z.SpadekNajazdL, z.SpadekZjazdL);
    std::swap(z.SpadekNajazdP, z.SpadekZjazdP);
    std::swap(z.Rampa1, z.Rampa2);
    std::swap(z.WydluzDoKlotoidy1, z.WydluzDoKlotoidy2);
  }
  odwroconeCzeka_ = true;
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(odwrocone_.size()), kOstatni);
  for (int32_t i = 0; i < n; ++i) {
    const TZalomDane& z = odwrocone_[i];
    const int32_t r = i + 1;
    SG_Wsp.SetCells(kLp, r, std::to_string(r) + "*");
    SG_Wsp.SetCells(kOpis, r, z.Opis);
    SG_Wsp.SetCells(kX, r, txt::FormatFloat(FormatLiczb, z.WspX));
    SG_Wsp.SetCells(kY, r, txt::FormatFloat(FormatLiczb, z.WspY));
    SG_Wsp.SetCells(kR, r, txt::FormatFloat(FormatLiczb, z.R));
    SG_Wsp.SetCells(kA1, r, txt::FormatFloat(FormatLiczb, z.A1));
    SG_Wsp.SetCells(kA2, r, txt::FormatFloat(FormatLiczb, z.A2));
    SG_Wsp.SetCells(kSp, r, Opcjonalna(z.SpadekLuk));
    SG_Wsp.SetCells(kPoL, r, Opcjonalna(z.PoszerzenieL));
    SG_Wsp.SetCells(kPoP, r, Opcjonalna(z.PoszerzenieP));
  }
}

int32_t TTabelaTrasy::UstawRozmiarCzcionki(int32_t s, int32_t margines) {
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

// ---- grid events -------------------------------------------------------------------------

void TTabelaTrasy::OznaczWiersz(int32_t r) {
  if (r < 1 || r > kOstatni) return;
  const std::string m = SG_Wsp.Cells(kLp, r);
  if (m.find('*') == std::string::npos) SG_Wsp.SetCells(kLp, r, m + "*");
}

bool TTabelaTrasy::CzySaZmiany() const {
  for (int32_t r = 1; r <= kOstatni; ++r)
    if (SG_Wsp.Cells(kLp, r).find('*') != std::string::npos) return true;
  return false;
}

void TTabelaTrasy::SG_WspEnter() {
  EdytowanyWiersz = -1;
  WierszZmieniony = false;
}

void TTabelaTrasy::SG_WspKeyPress() {
  OznaczWiersz(SG_Wsp.Row());
  WierszZmieniony = true;
}

void TTabelaTrasy::SG_WspSelectCell(int32_t /*kolumna*/, int32_t wiersz) {
  if (EdytowanyWiersz >= 0 && WierszZmieniony && wiersz != EdytowanyWiersz) {
    if (SprawdzTabele().Ok) ZapiszTabele();
    EdytowanyWiersz = -1;
    WierszZmieniony = false;
  } else {
    EdytowanyWiersz = wiersz;
  }
}

void TTabelaTrasy::SG_WspExit() {
  if (SprawdzTabele().Ok) ZapiszTabele();
}

bool TTabelaTrasy::SG_WspKeyUpEnter() {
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

void TTabelaTrasy::SG_WspDblClick() {
  const int32_t r = SG_Wsp.Row();
  if (r >= 1 && r <= DaneUstawieniaTrasy.LiczbaZalomow && PolaczeniaTabeliTrasy.PokazZalom)
    PolaczeniaTabeliTrasy.PokazZalom(r - 1);
}

// ---- pop-up commands ---------------------------------------------------------------------

void TTabelaTrasy::PrzesunWierszeWGore(int32_t od) {
  for (int32_t r = od; r < kOstatni; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, SG_Wsp.Cells(k, r + 1));
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, kOstatni, "");
}

void TTabelaTrasy::WstawWierszTrasaClick() {
  const int32_t biezacy = SG_Wsp.Row();
  if (biezacy < 1) return;
  for (int32_t r = kOstatni; r > biezacy; --r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, r, SG_Wsp.Cells(k, r - 1));
  for (int32_t k = 0; k < kKolumnyTrasy; ++k) SG_Wsp.SetCells(k, biezacy, "");
}

void TTabelaTrasy::UsunWierszTrasaClick() {
  const int32_t biezacy = SG_Wsp.Row();
  if (biezacy < 1) return;
  const std::string m = BezGwiazdek(SG_Wsp.Cells(kLp, biezacy));
  const int32_t n = m.empty() ? -1 : txt::StrToIntDef(m, 0) - 1;
  if (n < 0) {
    PrzesunWierszeWGore(biezacy);
    return;
  }
  if (!SprawdzTabele().Ok) {
    Komunikat("Aby usunąć punkt wpisy w tabeli muszą być prawidłowe");
    return;
  }
  ZapiszTabele();
  const std::string pytanie = "Potwierdź usunięcie  X=" + SG_Wsp.Cells(kX, biezacy) +
                              " Y=" + SG_Wsp.Cells(kY, biezacy);
  if (plat::IsYes(plat::Questions().AskYesNo(pytanie, ""))) {
    UsunZalom(biezacy - 1);
    WypelnijTabele();
  }
}

void TTabelaTrasy::pm_OdwrocWpisyClick() {
  if (!DaneUstawieniaTrasy.TrasaPoprawna) {
    Komunikat("Dane trasy powinny być prawidłowe (min 2 szt, przeliczone tzn. brak błędów).");
    return;
  }
  if (CzySaZmiany()) {
    Komunikat("Dane trasy powinny zostać wprowadzone przed odwróceniem (naciśnij Przerys).");
    return;
  }
  WypelnijOdwrotnie();
}

void TTabelaTrasy::ZamieXY1Click() {
  for (int32_t r = 1; r <= kOstatni; ++r) {
    const std::string x = SG_Wsp.Cells(kX, r), y = SG_Wsp.Cells(kY, r);
    if (txt::Length(x) >= 2 || txt::Length(y) >= 2) {
      SG_Wsp.SetCells(kX, r, y);
      SG_Wsp.SetCells(kY, r, x);
      OznaczWiersz(r);
    }
  }
  WierszZmieniony = true;
}

std::string TTabelaTrasy::PytanieNumeracji() const {
  for (int32_t r = 1; r <= kOstatni; ++r)
    if (!SG_Wsp.Cells(kOpis, r).empty()) return "Wprowadz ... (aktualne wpisy zostaną usunięte).";
  return "Wprowadz ...";
}

void TTabelaTrasy::NumerujZPrefiksem(std::string_view prefiks, std::string_view numerOd) {
  const std::string p = prefiks.empty() ? std::string("Z") : std::string(prefiks);
  int32_t n = Funkcje.TekstNaCalkowita(numerOd, 1);
  for (int32_t r = 1; r <= kOstatni; ++r) {
    if (SG_Wsp.Cells(kX, r).empty()) continue;
    OznaczWiersz(r);
    SG_Wsp.SetCells(kOpis, r, p + std::to_string(n));
    ++n;
  }
}

void TTabelaTrasy::WstawXYZCada(std::string_view schowek) {
  const int32_t r = SG_Wsp.Row();
  if (r < 1) {
    Komunikat("Wskaż wiersz do wstawienia danych!");
    return;
  }
  const std::string x = SG_Wsp.Cells(kX, r), y = SG_Wsp.Cells(kY, r);
  if (txt::Length(x) >= 2 || txt::Length(y) >= 2) {
    if (!plat::IsYes(
            plat::Questions().AskYesNo("Potwierdź usunięcie  X=" + x + " Y=" + y, "")))
      return;
  }
  std::string linia(schowek.substr(0, schowek.find_first_of("\r\n")));
  linia = Funkcje.UsunSpacje(linia);
  SG_Wsp.SetCells(kX, r, Funkcje.LiczbaPoSlowie(linia, "Y="));
  SG_Wsp.SetCells(kY, r, Funkcje.LiczbaPoSlowie(linia, "X="));
  OznaczWiersz(r);
  WierszZmieniony = true;
}

// ---- buttons -----------------------------------------------------------------------------

void TTabelaTrasy::B_PrzerysClick() {
  CzytajUstawienia();
  const TWynikWpisu w = SprawdzTabele();
  if (w.Ok) {
    ZapiszTabele();
    OblTrasa.ObliczTrase();
  } else {
    Komunikat(w.Komunikat);
  }
  if (DaneUstawieniaTrasy.LiczbaZalomow > 1 && !DaneUstawieniaTrasy.TrasaPoprawna &&
      PolaczeniaTabeliTrasy.PokazBledyTrasy)
    PolaczeniaTabeliTrasy.PokazBledyTrasy();
  Przerysuj();
  if (PolaczeniaTabeliTrasy.UstawDostepnosc) PolaczeniaTabeliTrasy.UstawDostepnosc();
}

bool TTabelaTrasy::B_ZamknijClick() {
  CzytajUstawienia();
  bool zamknij = true;
  if (SprawdzTabele().Ok) {
    ZapiszTabele();
    OblTrasa.ObliczTrase();
  } else {
    zamknij = plat::IsYes(plat::Questions().AskYesNo(
        "Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?", ""));
  }
  Przerysuj();
  return zamknij;
}

TKryteriaA TTabelaTrasy::ObliczKlotkiAClick() {
  TKryteriaA k;
  auto odmowa = [&k](const char* tekst) {
    k.Komunikat = tekst;
    Komunikat(tekst);
    return k;
  };
  B_PrzerysClick();
  if (!DaneUstawieniaTrasy.TrasaPoprawna)
    return odmowa("Obliczenia warunków tylko dla obliczonej trasy(prawidłowe dane)!");
  const int32_t r = SG_Wsp.Row();
  const int32_t n = std::min<int32_t>(DaneUstawieniaTrasy.LiczbaZalomow,
                                      static_cast<int32_t>(ZalomyTrasy.size()));
  if (r < 1 || r > n) return odmowa("Wskaż załom.");
  if (r == 1 || r == n) return odmowa("Nie określa się warunków dla pierwszego i ostatniego punktu.");
  const int32_t v = r - 1;
  const TZalomTrasy& z = ZalomyTrasy[v];
  OblTrasa.UstawParametryProjNaPik(z.PikSLK);
  const float R = z.R;
  if (R <= 0.01f) return odmowa("Nie można obliczyć warunków dla R=0");
  const TZalomTrasy& a = ZalomyTrasy[v - 1];
  const TZalomTrasy& b = ZalomyTrasy[v + 1];
  TZalomTrasy luk;
  OblKlotka.LukZKlotoidami(luk, static_cast<float>(a.x), static_cast<float>(a.y),
                           static_cast<float>(z.x), static_cast<float>(z.y),
                           static_cast<float>(z.x), static_cast<float>(z.y),
                           static_cast<float>(b.x), static_cast<float>(b.y), R, 0.0f, 0.0f);
  const float dl = static_cast<float>(luk.DlugoscLuku);
  const float gamma = static_cast<float>(z.KatZwrotu);
  k.W[0] = OblKlotka.AminDynamiki(Vp, ParamK);
  k.W[1] = OblKlotka.AminRampy(R, DeltaP, ParamB, ParamI);
  k.W[2] = OblKlotka.AminEstetyki(R);
  k.W[3] = OblKlotka.AminOdsuniecia(R, Hmin);
  k.W[4] = OblKlotka.AminProporcji(R, dl);
  k.W[5] = OblKlotka.AmaxOdsuniecia(R, Hmax);
  k.W[6] = OblKlotka.AmaxGeometrii(R, gamma);
  k.W[7] = OblKlotka.AmaxProporcji(R, dl);
  for (int32_t i = 0; i < 8; ++i) k.KlotkaW[i] = txt::FormatFloat("######0.00", k.W[i]);
  const TZakresA zakres =
      OblKlotka.ZakresA(Vp, R, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax, gamma, dl);
  k.Amin = zakres.Amin;
  k.Amax = zakres.Amax;
  k.AminAmax = txt::FormatFloat("######0.00", k.Amin) + "<A<" + txt::FormatFloat("######0.00", k.Amax);
  k.Czerwony = k.Amin >= k.Amax;
  k.Ok = true;
  return k;
}

}  // namespace tarvo2
