#include "tarvo2/route/trasa_tabela.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/trasa_kierunek.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

TPolaczeniaTabeliTrasy PolaczeniaTabeliTrasy;

namespace {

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

void PrzerysujZTabeli() {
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

trasa::TPolaUstawienTrasy PolaUstawienTrasyDomyslne() {
  trasa::TPolaUstawienTrasy p;
  p.E_PikPocz = "0,00";
  p.CB_aL = "3,0";
  p.CB_aP = "3,0";
  p.CB_SpL = "2";
  p.CB_SpP = "-2";
  p.E_SpDomysl = "4,0";
  p.E_PoL_Dsl = "0,0";
  p.E_PoP_Dsl = "0,0";
  p.VP_predkosc = "50";
  p.param_k = "0,5";
  p.delta_p = "0,009";
  p.param_b = "3,00";
  p.Param_i = "0,05";
  p.Odsun_Hmin = "0,5";
  p.Odsun_Hmax = "2,5";
  p.CB_W3 = true;
  p.CB_W4 = true;
  p.CB_W5 = false;
  p.CB_W6 = true;
  p.CB_W8 = false;
  return p;
}

namespace {

// The route-wide settings record's numbers and switches in the shared order.
auto UstawieniaTrasy() {
  auto& d = DaneUstawieniaTrasy;
  return std::tie(d.PikPoczatkowy, d.aL, d.aP, d.SpL, d.SpP, d.SpDomysl, d.PoszerzenieLDomyslne,
                  d.PoszerzeniePDomyslne);
}
auto PrzelacznikiTrasy() {
  auto& d = DaneUstawieniaTrasy;
  return std::tie(d.W3, d.W4, d.W5, d.W6, d.W8);
}

trasa::TCechyTabeliTrasy Cechy() {
  trasa::TCechyTabeliTrasy c;
  c.NajwiekszaLiczba = 1e8;  // no coordinate, radius or parameter of a road comes near it
  // A stored row is marked with its vertex number, so that a new row typed below it goes in
  // after that vertex (marked with the row number it went in after the next vertex), and
  // "Wstaw wiersz" refuses while the last row is in use instead of dropping that vertex.
  c.ZnacznikNumerZalomu = true;
  c.OdmowaPelnejTabeli = true;
  c.ZamianaZawszeGwiazdka = false;
  c.TytulPytania = "";
  return c;
}

trasa::TWierszTrasy Wiersz(const TZalomDane& z) {
  trasa::TWierszTrasy w;
  w.Opis = z.Opis;
  w.KolX = z.WspX;
  w.KolY = z.WspY;
  w.R = z.R;
  w.A1 = z.A1;
  w.A2 = z.A2;
  w.Spadek = z.SpadekLuk;
  w.PoszL = z.PoszerzenieL;
  w.PoszP = z.PoszerzenieP;
  return w;
}

}  // namespace

TTabelaTrasy::TTabelaTrasy() : trasa::TTabelaTrasyBaza(Cechy(), PolaUstawienTrasyDomyslne()) {}

void TTabelaTrasy::CzytajUstawienia() {
  trasa::TUstawieniaTrasyLiczby u = CzytajPolaUstawien();
  UstawieniaTrasy() = trasa::LiczbyUstawien(u);
  CzytajParametryDomyslne();
}

void TTabelaTrasy::CzytajParametryDomyslne() {
  // Tarvo2's fallbacks for unreadable Hmin and Hmax are 0.05 and 0.5.
  trasa::TParametryTrasyLiczby d;
  d.Hmin = 0.05f;
  d.Hmax = 0.5f;
  trasa::TParametryTrasyLiczby p = CzytajPolaParametrow(d);
  std::tie(Vp, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax) = trasa::LiczbyParametrow(p);
  if (TabPdk.empty()) TabPdk.emplace_back();
  TParametryProjWiersz& w = TabPdk[0];
  std::tie(w.Vp, w.ParamK, w.DeltaP, w.ParamB, w.ParamI, w.Hmin, w.Hmax) =
      trasa::LiczbyParametrow(p);
}

void TTabelaTrasy::ZapiszZalom(int32_t indeks, const trasa::TWierszTrasy& w, bool nowy) {
  auto zapisz = nowy ? WstawZalom : ZmienZalom;
  zapisz(indeks, w.Opis, w.KolY, w.KolX, w.R, w.A1, w.A2, w.Spadek, w.PoszL, w.PoszP);
}

void TTabelaTrasy::UsunZalomWiersza(int32_t indeks) { UsunZalom(indeks); }

bool TTabelaTrasy::TrasaPoprawna() const { return DaneUstawieniaTrasy.TrasaPoprawna != 0; }

void TTabelaTrasy::PrzeliczTrase() { OblTrasa.ObliczTrase(); }

void TTabelaTrasy::Przerysuj() { PrzerysujZTabeli(); }

void TTabelaTrasy::ZapiszTabele() {
  if (odwroconeCzeka_) {
    ZalomyDane = odwrocone_;
    PoZmianie();
    odwroconeCzeka_ = false;
  }
  ZapiszWiersze();
  WypelnijTabele();
}

void TTabelaTrasy::WypelnijTabele() {
  odwroconeCzeka_ = false;
  WyczyscWiersze();
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kWierszeTrasy - 1);
  for (int32_t i = 0; i < n; ++i)
    WpiszWiersz(i + 1, std::to_string(i + 1), Wiersz(ZalomyDane[i]), FormatRzednych);
  trasa::TUstawieniaTrasyLiczby u;
  trasa::LiczbyUstawien(u) = UstawieniaTrasy();
  trasa::PrzelacznikiUstawien(u) = PrzelacznikiTrasy();
  PokazUstawienia(u);
}

void TTabelaTrasy::WypelnijOdwrotnie() {
  WyczyscWiersze();
  // Driving the other way: whole records in reverse order, entry and exit values exchanged,
  // left and right exchanged.
  odwrocone_ = ZalomyDane;
  OdwrocZalomy(odwrocone_);
  odwroconeCzeka_ = true;
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(odwrocone_.size()), kWierszeTrasy - 1);
  for (int32_t i = 0; i < n; ++i)
    WpiszWiersz(i + 1, std::to_string(i + 1) + "*", Wiersz(odwrocone_[i]), FormatRzednych);
}

void TTabelaTrasy::SG_WspDblClick() {
  const int32_t r = SG_Wsp.Row();
  if (r < 1 || r > DaneUstawieniaTrasy.LiczbaZalomow || !PolaczeniaTabeliTrasy.PokazZalom) return;
  PolaczeniaTabeliTrasy.PokazZalom(r - 1);
  // the row shows what the dialog stored, so that the next store of the table keeps it (a
  // reversed table still waiting to be stored shows other vertices in its rows)
  if (!odwroconeCzeka_ && r <= static_cast<int32_t>(ZalomyDane.size()) && r < kWierszeTrasy)
    WpiszWiersz(r, std::to_string(r), Wiersz(ZalomyDane[static_cast<size_t>(r - 1)]),
                FormatRzednych);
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
    zamknij = Pytanie("Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?");
  }
  Przerysuj();
  return zamknij;
}

TKryteriaA TTabelaTrasy::ObliczKlotkiAClick() {
  TKryteriaA k;
  auto odmowa = [this, &k](const char* tekst) {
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
  // design parameters: V, k, p, b, i, Hmin, Hmax
  trasa::ObliczKryteriaA(OblKlotka, {Vp, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax}, R, gamma,
                         dl, k);
  return k;
}

}  // namespace tarvo2
