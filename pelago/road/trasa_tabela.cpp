/*
 * Edits the route's vertex list and keeps the vertex table in step with it. The four edit
 * functions work on ZalomyDane and, once a change is made, end in PoZmianie, which marks the
 * computed route stale; ZalomyTrasy then holds old positions until PrzeliczTrase runs. The table
 * class fills its rows from ZalomyDane, and its overrides carry stored rows back through those
 * edit functions. The route-wide settings and design parameters travel as tuples of references, so
 * their field order has to agree on both sides. What needs the main window goes through the hooks
 * in PolaczeniaTfTrasa.
 */
#include "pelago/road/trasa_tabela.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "common/alignment/zalomy_w_punkcie.h"
#include "common/files/linie_danych.h"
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

// Has to follow every change of ZalomyDane: the count is copied into the settings record, where
// LiczbaZalomow of the criteria reads it, and the cleared flags say that the computed route no
// longer matches the data.
void PoZmianie() {
  DaneUstawieniaTrasy.IloscZalomow = static_cast<int32_t>(ZalomyDane.size());
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
}

// The vertex record's fields in the order of the table's row (column "X" the northing Y).
template <typename TZalom>
auto PolaWiersza(TZalom& z) {
  // std::tie gives references, so one list of fields serves for reading and for writing. Tuples
  // are matched by position alone: a field moved here without the same move in UstawPola and in
  // the row's tuple would land in the wrong column.
  return std::tie(z.Opis, z.Y, z.X, z.R, z.A1, z.A2, z.SpLuk, z.PoszL, z.PoszP);
}

// Takes x as easting and y as northing, hence y before x in the tuple. The text is cut to 15, and
// the selection flag and LR1, LR2 are left as they were.
void UstawPola(TZalomDane& z, std::string_view opis, double x, double y, float R, float A1,
               float A2, float sp, float poL, float poP) {
  PolaWiersza(z) = std::make_tuple(txt::Cut(opis, 15), y, x, R, A1, A2, sp, poL, poP);
}

void KomunikatTrasy(const std::string& tekst) { plat::Questions().ShowMessage(tekst); }

void PrzerysujZTabeli() {
  if (PolaczeniaTfTrasa().Przerysuj) {
    PolaczeniaTfTrasa().Przerysuj();
  } else {
    std::string k;
    RysujTrase(k);
  }
}

}  // namespace

TPolaczeniaTfTrasa& PolaczeniaTfTrasa() {
  // One shared instance, made at the first call. Hooks that are not set stay empty, so callers
  // test them before calling.
  static TPolaczeniaTfTrasa p;
  return p;
}

// ---- the vertex list ---------------------------------------------------------------------------

void ZmienWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP) {
  // An index outside the list is ignored and the route flags keep their state, since nothing
  // changed.
  if (indeks < 0 || indeks >= static_cast<int32_t>(ZalomyDane.size())) return;
  UstawPola(ZalomyDane[static_cast<size_t>(indeks)], opis, x, y, R, A1, A2, spadek, poszL, poszP);
  PoZmianie();
}

void WstawWierzcholek(int32_t indeks, std::string_view opis, double x, double y, float R, float A1,
                      float A2, float spadek, float poszL, float poszP) {
  // Unlike the change and the removal, an index out of range is pulled in, not refused: with 5
  // vertices, 9 becomes 5 and appends, and -1 becomes 0 and inserts at the front.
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
  // Only the last vertex is compared, as it is the new one's sole neighbour. The message gets the
  // number the new vertex would have had, 4 when the list holds 3, and the list and flags stay
  // untouched.
  if (!ZalomyDane.empty() && TenSamPunkt(x, y, ZalomyDane.back().X, ZalomyDane.back().Y)) {
    KomunikatTrasy(KomunikatTegoSamegoPunktu(static_cast<int32_t>(ZalomyDane.size()) + 1));
    return;
  }
  TZalomDane z;
  UstawPola(z, opis, x, y, R, A1, A2, spadek, poszL, poszP);
  z.Zaznaczony = 0;
  z.LR1 = z.LR2 = -1000.0f;
  ZalomyDane.push_back(z);
  PoZmianie();
}

void PrzeliczTrase() { OblTrasa.ObliczTrase(); }

int32_t ZaznaczWOknie(int32_t licznik) {
  // The data list and the computed list can differ in length between an edit and the next
  // computation, so just their common part is walked. The position tested is the computed one,
  // while the flag is set in the data. Earlier selections stay, and a vertex already selected is
  // counted again.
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
  // the move is refused whole when it brings a vertex to the place of its neighbour
  const auto x = [&](int32_t i) {
    // These two lambdas give each vertex's position as it would be after the move, so the check
    // runs before anything is written.
    const TZalomDane& z = ZalomyDane[static_cast<size_t>(i)];
    return z.Zaznaczony ? z.X + dx : z.X;
  };
  const auto y = [&](int32_t i) {
    const TZalomDane& z = ZalomyDane[static_cast<size_t>(i)];
    return z.Zaznaczony ? z.Y + dy : z.Y;
  };
  const int32_t wJednymPunkcie =
      ZalomWPunkciePoprzedniego(static_cast<int32_t>(ZalomyDane.size()), x, y);
  // A negative result means no clash. Otherwise the index is turned into the 1-based number for
  // the message, and licznik comes back unchanged.
  if (wJednymPunkcie >= 0) {
    KomunikatTrasy(KomunikatTegoSamegoPunktu(wJednymPunkcie + 1));
    return licznik;
  }
  for (TZalomDane& z : ZalomyDane) {
    if (!z.Zaznaczony) continue;
    z.X += dx;
    z.Y += dy;
    ++licznik;
  }
  // The flags are cleared before the computation, which may then set them anew. The selection is
  // dropped last, through the main window's hook when there is one, otherwise in this list alone.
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

// ---- the computed route for the clothoid criteria ---------------------------------------------

namespace {

class TTrasaKryteriow : public trasa::TTrasaKryteriowKlotki<TOblKlotka> {
 public:
  using TTrasaKryteriowKlotki::TTrasaKryteriowKlotki;
  int32_t LiczbaZalomow() const override {
    return std::min<int32_t>(
        DaneUstawieniaTrasy.IloscZalomow,
        std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), ZalomyTrasy.Ilosc));
  }
  float Promien(int32_t v) const override { return static_cast<float>(ZalomyTrasy[v].R); }
  trasa::TZalomKryteriowA Zalom(int32_t v) const override {
    // Reads the neighbours on both sides, so v must be an inner vertex, from 1 to LiczbaZalomow()
    // - 2.
    const TZalomTrasy& z = ZalomyTrasy[v];
    const TZalomTrasy& a = ZalomyTrasy[v - 1];
    const TZalomTrasy& b = ZalomyTrasy[v + 1];
    // Comes before the return, which reads the design parameters from the globals VProj to
    // OdsunHmax; the station passed is that of this vertex's PikSLK.
    OblTrasa.UstawParametryProjNaPik(z.PikSLK);
    const float R = static_cast<float>(z.R);
    // The curve is worked out into a local record, so the vertex in ZalomyTrasy is not
    // overwritten. The vertex is passed twice, as the end of the first tangent and the start of
    // the second.
    TZalomTrasy luk;
    OblKlotka.LukZKlotoidami(luk, static_cast<float>(a.X), static_cast<float>(a.Y),
                             static_cast<float>(z.X), static_cast<float>(z.Y),
                             static_cast<float>(z.X), static_cast<float>(z.Y),
                             static_cast<float>(b.X), static_cast<float>(b.Y), R, 0.0f, 0.0f);
    return {R, static_cast<float>(z.Gamma), static_cast<float>(luk.L),
            {VProj, ParamK, ParamP, ParamB, ParamI, OdsunHmin, OdsunHmax}};
  }
};

}  // namespace

const trasa::TTrasaKryteriowA& TrasaKryteriowA() {
  static const TTrasaKryteriow t(OblKlotka);
  return t;
}

// ---- the table ---------------------------------------------------------------------------------

trasa::TPolaUstawienTrasy PolaTfTrasaDomyslne() {
  trasa::TPolaUstawienTrasy p;
  p.E_PikPocz = "0,00";
  p.CB_aL = "3,00";
  p.CB_aP = "3,00";
  p.CB_SpL = "2,00";
  p.CB_SpP = "-2,00";
  p.E_SpDomysl = "4,00";
  p.E_PoL_Dsl = "0,00";
  p.E_PoP_Dsl = "0,00";
  p.VP_predkosc = "50";
  p.param_k = "0,5";
  p.delta_p = "0,009";
  p.param_b = "3,00";
  p.Param_i = "0,05";
  p.Odsun_Hmin = "0,5";
  p.Odsun_Hmax = "2,5";
  p.CB_W3 = p.CB_W4 = p.CB_W5 = p.CB_W6 = p.CB_W8 = true;
  return p;
}

namespace {

// The route-wide settings record's numbers and switches in the shared order.
auto UstawieniaTrasy() {
  auto& d = DaneUstawieniaTrasy;
  return std::tie(d.PikPocz, d.SzerL, d.SzerP, d.SpadL, d.SpadP, d.Spad, d.PoszL, d.PoszP);
}
// Same five switches, in the same order, as PrzelacznikiUstawien gives for the form's record.
auto PrzelacznikiTrasy() {
  auto& d = DaneUstawieniaTrasy;
  return std::tie(d.WarunekW3, d.WarunekW4, d.WarunekW5, d.WarunekW6, d.WarunekW8);
}

trasa::TCechyTabeliTrasy Cechy() {
  trasa::TCechyTabeliTrasy c;
  // the limit of every data file (as in Tarvo2): a vertex the file could not hold is not typed
  c.NajwiekszaLiczba = files::MaksWartosc;
  c.ZnacznikNumerZalomu = true;
  c.OdmowaPelnejTabeli = true;
  // "Zamień X z Y" marks a row once: a second "*" made the next store drop the row.
  c.ZamianaZawszeGwiazdka = false;
  c.TytulPytania = "Tarvo. Pytanie?";
  c.BledyPrzedPrzerysowaniem = false;
  c.PytanieWyjscia = "Dane trasy błędne. Wyjście z pominięciem wprowadzonych zmian?";
  c.PrzerysujPoOdmowie = false;
  c.KryteriaPoPrzeliczeniu = false;
  c.ParametryZastepcze = trasa::TParametryTrasyLiczby{};
  return c;
}

// A vertex as a row; for the reversed route its sides swap (driving the other way, the right
// side becomes the left).
trasa::TWierszTrasy Wiersz(const TZalomDane& z, bool odwrocony) {
  trasa::TWierszTrasy w;
  trasa::PolaWiersza(w) = PolaWiersza(z);
  if (odwrocony) std::swap(w.PoszL, w.PoszP);
  return w;
}

}  // namespace

TTabelaTfTrasa::TTabelaTfTrasa() : trasa::TTabelaTrasyBaza(Cechy(), PolaTfTrasaDomyslne()) {
  UstawRozmiarCzcionki(12);
}

void TTabelaTfTrasa::WypelnijWiersz(int32_t i) {
  // Vertices from index 200 on have no row. Index 0 goes to row 1, and the marker is the bare
  // number, without the star of a changed row.
  if (i < 0 || i >= std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni)) return;
  WpiszWiersz(i + 1, std::to_string(i + 1), Wiersz(ZalomyDane[static_cast<size_t>(i)], false),
              MaskaRzednych);
}

void TTabelaTfTrasa::WypelnijTabele() {
  // Needed because the loop writes only as many rows as there are vertices; after a removal the
  // old last row would otherwise stay.
  WyczyscWiersze();
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni);
  for (int32_t i = 0; i < n; ++i) WypelnijWiersz(i);
  trasa::TUstawieniaTrasyLiczby u;
  trasa::LiczbyUstawien(u) = UstawieniaTrasy();
  trasa::PrzelacznikiUstawien(u) = PrzelacznikiTrasy();
  PokazUstawienia(u);
  // the default design parameters are those of the table's first row: the group shows the
  // model's own, and a store without an edit writes them back unchanged
  trasa::TParametryTrasyLiczby p;
  if (!TabPdk.Pusta()) {
    const TParametryProjWiersz& w = TabPdk[0];
    trasa::LiczbyParametrow(p) = std::tie(w.V, w.k, w.p, w.b, w.i, w.Hmin, w.Hmax);
  }
  PokazParametry(p);
}

void TTabelaTfTrasa::PobierzUstawienia() { CzytajUstawieniaIParametry(); }

void TTabelaTfTrasa::PobierzParametryProjektowe() { CzytajParametry(); }

void TTabelaTfTrasa::UstawUstawienia(const trasa::TUstawieniaTrasyLiczby& u) {
  // The parameter is const, so a copy is made for the tuple of references. Assigning to the tuple
  // from UstawieniaTrasy() writes through it into the settings record.
  trasa::TUstawieniaTrasyLiczby k = u;
  UstawieniaTrasy() = trasa::LiczbyUstawien(k);
}

void TTabelaTfTrasa::UstawParametry(const trasa::TParametryTrasyLiczby& p) {
  trasa::TParametryTrasyLiczby k = p;
  // The parameters are kept twice, in the globals and in the table's first row, and both are
  // written here. An empty table gets a row first so that index 0 exists; further rows are not
  // touched.
  std::tie(VProj, ParamK, ParamP, ParamB, ParamI, OdsunHmin, OdsunHmax) =
      trasa::LiczbyParametrow(k);
  if (TabPdk.Pusta()) TabPdk.Dodaj(TParametryProjWiersz{});
  TParametryProjWiersz& w = TabPdk[0];
  std::tie(w.V, w.k, w.p, w.b, w.i, w.Hmin, w.Hmax) = trasa::LiczbyParametrow(k);
}

void TTabelaTfTrasa::ZapiszZalom(int32_t indeks, const trasa::TWierszTrasy& w, bool nowy) {
  auto zapisz = nowy ? WstawWierzcholek : ZmienWierzcholek;
  // Column Y is the easting, so KolY goes in as x and KolX as y. Both functions have one
  // signature, which lets a single pointer choose between insert and change.
  zapisz(indeks, w.Opis, w.KolY, w.KolX, w.R, w.A1, w.A2, w.Spadek, w.PoszL, w.PoszP);
}

void TTabelaTfTrasa::UsunZalomWiersza(int32_t indeks) { UsunWierzcholek(indeks); }

bool TTabelaTfTrasa::TrasaPoprawna() const { return DaneUstawieniaTrasy.TrasaPoprawna != 0; }

int32_t TTabelaTfTrasa::LiczbaZalomowDanych() const {
  return static_cast<int32_t>(ZalomyDane.size());
}

void TTabelaTfTrasa::PokazBledyTrasy() {
  if (PortyTr().PokazOpis) PortyTr().PokazOpis();
}

const trasa::TTrasaKryteriowA& TTabelaTfTrasa::TrasaKryteriow() const { return TrasaKryteriowA(); }

void TTabelaTfTrasa::PrzeliczTrase() { OblTrasa.ObliczTrase(); }

void TTabelaTfTrasa::Przerysuj() { PrzerysujZTabeli(); }

void TTabelaTfTrasa::ZapiszTabele() {
  ZapiszWiersze();
  // The start station must be stored before the refill, because WypelnijTabele rewrites the
  // settings fields from the record and would replace what was typed.
  DaneUstawieniaTrasy.PikPocz = CzytajPolaUstawien().PikPocz;
  WypelnijTabele();
}

void TTabelaTfTrasa::WypelnijOdwrotnie() {
  WyczyscWiersze();
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), kOstatni);
  // Row r takes vertex n - r: with 3 vertices, row 1 shows index 2 and row 3 index 0. The star
  // marks the row as changed, and ZalomyDane itself is not altered until a store.
  for (int32_t r = 1; r <= n; ++r)
    WpiszWiersz(r, std::to_string(r) + "*", Wiersz(ZalomyDane[static_cast<size_t>(n - r)], true),
                MaskaRzednych);
}

void TTabelaTfTrasa::SG_WspDblClick() {
  const int32_t r = SG_Wsp.Row();
  if (r >= 1 && r <= static_cast<int32_t>(ZalomyDane.size()) && PolaczeniaTfTrasa().PokazZalom) {
    PolaczeniaTfTrasa().PokazZalom(r - 1);
    // the row shows what the dialog stored, so that the next store of the table keeps it
    WypelnijWiersz(r - 1);
  }
}

}  // namespace pelago
