#include "tarvo2/route/trasa_tabela.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/teksty_pliku.h"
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

// The vertex record's fields in the order of the table's row.
template <typename TZalom>
auto PolaWiersza(TZalom& z) {
  return std::tie(z.Opis, z.WspX, z.WspY, z.R, z.A1, z.A2, z.SpadekLuk, z.PoszerzenieL,
                  z.PoszerzenieP);
}

void UstawPola(TZalomDane& z, std::string_view opis, double wspY, double wspX, float R, float A1,
               float A2, float sp, float poL, float poP) {
  PolaWiersza(z) = std::make_tuple(txt::Cut(opis, kMaksOpisZalomu), wspX, wspY, R, A1, A2, sp, poL, poP);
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

// ---- the computed route for the clothoid criteria -----------------------------------------

namespace {

class TTrasaKryteriow : public trasa::TTrasaKryteriowKlotki<TOblKlotka> {
 public:
  using TTrasaKryteriowKlotki::TTrasaKryteriowKlotki;
  int32_t LiczbaZalomow() const override {
    return std::min<int32_t>(
        DaneUstawieniaTrasy.LiczbaZalomow,
        static_cast<int32_t>(std::min(ZalomyDane.size(), ZalomyTrasy.size())));
  }
  float Promien(int32_t v) const override { return ZalomyTrasy[v].R; }
  trasa::TZalomKryteriowA Zalom(int32_t v) const override {
    const TZalomTrasy& z = ZalomyTrasy[v];
    const TZalomTrasy& a = ZalomyTrasy[v - 1];
    const TZalomTrasy& b = ZalomyTrasy[v + 1];
    OblTrasa.UstawParametryProjNaPik(z.PikSLK);
    TZalomTrasy luk;
    OblKlotka.LukZKlotoidami(luk, static_cast<float>(a.x), static_cast<float>(a.y),
                             static_cast<float>(z.x), static_cast<float>(z.y),
                             static_cast<float>(z.x), static_cast<float>(z.y),
                             static_cast<float>(b.x), static_cast<float>(b.y), z.R, 0.0f, 0.0f);
    return {z.R, static_cast<float>(z.KatZwrotu), static_cast<float>(luk.DlugoscLuku),
            {Vp, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax}};
  }
};

}  // namespace

const trasa::TTrasaKryteriowA& TrasaKryteriowA() {
  static const TTrasaKryteriow t(OblKlotka);
  return t;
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
  c.BledyPrzedPrzerysowaniem = true;
  c.PytanieWyjscia = "Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?";
  c.PrzerysujPoOdmowie = true;
  c.KryteriaPoPrzeliczeniu = true;
  // Hmin and Hmax that are no number are taken as 0.05 and 0.5
  c.ParametryZastepcze.Hmin = 0.05f;
  c.ParametryZastepcze.Hmax = 0.5f;
  return c;
}

trasa::TWierszTrasy Wiersz(const TZalomDane& z) {
  trasa::TWierszTrasy w;
  trasa::PolaWiersza(w) = PolaWiersza(z);
  return w;
}

}  // namespace

TTabelaTrasy::TTabelaTrasy() : trasa::TTabelaTrasyBaza(Cechy(), PolaUstawienTrasyDomyslne()) {}

void TTabelaTrasy::CzytajUstawienia() { CzytajUstawieniaIParametry(); }

void TTabelaTrasy::CzytajParametryDomyslne() { CzytajParametry(); }

void TTabelaTrasy::UstawUstawienia(const trasa::TUstawieniaTrasyLiczby& u) {
  trasa::TUstawieniaTrasyLiczby k = u;
  UstawieniaTrasy() = trasa::LiczbyUstawien(k);
}

void TTabelaTrasy::UstawParametry(const trasa::TParametryTrasyLiczby& p) {
  trasa::TParametryTrasyLiczby k = p;
  std::tie(Vp, ParamK, DeltaP, ParamB, ParamI, Hmin, Hmax) = trasa::LiczbyParametrow(k);
  if (TabPdk.empty()) TabPdk.emplace_back();
  TParametryProjWiersz& w = TabPdk[0];
  std::tie(w.Vp, w.ParamK, w.DeltaP, w.ParamB, w.ParamI, w.Hmin, w.Hmax) =
      trasa::LiczbyParametrow(k);
  projektParametrow_ = NumerProjektu;
  wierszParametrow_ = w;
}

void TTabelaTrasy::ZapiszZalom(int32_t indeks, const trasa::TWierszTrasy& w, bool nowy) {
  auto zapisz = nowy ? WstawZalom : ZmienZalom;
  zapisz(indeks, w.Opis, w.KolY, w.KolX, w.R, w.A1, w.A2, w.Spadek, w.PoszL, w.PoszP);
}

void TTabelaTrasy::UsunZalomWiersza(int32_t indeks) { UsunZalom(indeks); }

bool TTabelaTrasy::TrasaPoprawna() const { return DaneUstawieniaTrasy.TrasaPoprawna != 0; }

int32_t TTabelaTrasy::LiczbaZalomowDanych() const { return DaneUstawieniaTrasy.LiczbaZalomow; }

void TTabelaTrasy::PokazBledyTrasy() {
  if (PolaczeniaTabeliTrasy.PokazBledyTrasy) PolaczeniaTabeliTrasy.PokazBledyTrasy();
}

void TTabelaTrasy::PoPrzerysowaniu() {
  if (PolaczeniaTabeliTrasy.UstawDostepnosc) PolaczeniaTabeliTrasy.UstawDostepnosc();
}

const trasa::TTrasaKryteriowA& TTabelaTrasy::TrasaKryteriow() const { return TrasaKryteriowA(); }

void TTabelaTrasy::PrzeliczTrase() {
  OblTrasa.ObliczTrase();
  kadruj_ = !bylaTrasa_ && TrasaPoprawna();
  bylaTrasa_ = true;
}

void TTabelaTrasy::Przerysuj() {
  const bool kadruj = kadruj_;
  kadruj_ = false;
  if (kadruj && PolaczeniaTabeliTrasy.PokazWszystko)
    PolaczeniaTabeliTrasy.PokazWszystko();
  else
    PrzerysujZTabeli();
}

void TTabelaTrasy::ZapiszTabele() {
  bylaTrasa_ = DaneUstawieniaTrasy.TrasaPoprawna != 0;
  if (odwroconeCzeka_) {
    ZalomyDane = odwrocone_;
    PoZmianie();
    odwroconeCzeka_ = false;
  }
  // a description longer than a vertex keeps is cut in the grid before the store, and said
  const std::string uwaga = ObetnijKolumne(SG_Wsp, trasa::kOpis, kMaksOpisZalomu, "Opis");
  ZapiszWiersze();
  WypelnijTabele();
  if (!uwaga.empty()) Komunikat(uwaga);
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
  // The default design parameters come from the project's default row whenever another project
  // came in or the row was changed elsewhere; within one project the boxes keep what was typed.
  const TParametryProjWiersz w = TabPdk.empty() ? TParametryProjWiersz{} : TabPdk[0];
  if (projektParametrow_ != NumerProjektu || !(w == wierszParametrow_)) {
    trasa::TParametryTrasyLiczby p;
    trasa::LiczbyParametrow(p) = std::tie(w.Vp, w.ParamK, w.DeltaP, w.ParamB, w.ParamI, w.Hmin,
                                          w.Hmax);
    PokazParametry(p);
    projektParametrow_ = NumerProjektu;
    wierszParametrow_ = w;
  }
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

}  // namespace tarvo2
