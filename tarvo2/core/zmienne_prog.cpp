#include "tarvo2/core/zmienne_prog.h"

#include "common/text/datetime.h"
#include "common/text/strings.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"

namespace tarvo2 {

TZmienneProg ZmienneProg;

std::vector<TKomunikat> KomunikatyNiwelety;
std::vector<TKomunikat> KomunikatyPrzekroje;
std::vector<TKomunikat> KomunikatyTrasy;

std::string NazwaProjektu;
std::string FormatRzednych = "############0.00";
uint8_t ProjektZmieniony = 0;
bool ZapisDrogowyN = true;
int32_t ZapisDrogowyUklad = 1;
std::string NazwaPlikuDxfN, NazwaPlikuDxfPP, NazwaPlikuDxfT;
int32_t FlagaStronyGlownej = 0;
uint64_t NumerProjektu = 0;

TTrybyT TrybyT;
TTrybyN TrybyN;
TTrybyPP TrybyPP;
bool PrzesuwanieWidoku = false;

namespace {
void Dodaj(std::vector<TKomunikat>& lista, std::string_view tekst, uint8_t flaga, float p1,
           float p2) {
  TKomunikat k;
  k.Pozycja1 = p1;
  k.Pozycja2 = p2;
  k.Tekst = txt::Cut(tekst, 255);
  k.Flaga = flaga;
  lista.push_back(std::move(k));
}
}  // namespace

void TZmienneProg::DodajBladNiwelety(std::string_view tekst, uint8_t flaga, float pozycja1,
                                     float pozycja2) {
  Dodaj(KomunikatyNiwelety, tekst, flaga, pozycja1, pozycja2);
}

void TZmienneProg::DodajBladPrzekroje(std::string_view tekst, uint8_t flaga, float pozycja1,
                                      float pozycja2) {
  Dodaj(KomunikatyPrzekroje, tekst, flaga, pozycja1, pozycja2);
}

void TZmienneProg::DodajBladTrasy(std::string_view tekst, uint8_t flaga, float pozycja1,
                                  float pozycja2) {
  Dodaj(KomunikatyTrasy, tekst, flaga, pozycja1, pozycja2);
}

// ---- mode and selection resets ---------------------------------------------------------

void TZmienneProg::KasujTrybyT() {
  TrybyT = TTrybyT{};
  PrzesuwanieWidoku = false;
}

void TZmienneProg::KasujTrybyN() {
  TrybyN = TTrybyN{};
  PrzesuwanieWidoku = false;
}

void TZmienneProg::KasujTrybyPP() {
  TrybyPP = TTrybyPP{};
  PrzesuwanieWidoku = false;
}

void TZmienneProg::KasujZaznaczenieN() {
  KasujZaznaczenieNiwelety();  // selection cleared and copied into the saved selection
  KasujCofke();              // journal empty, cursor -1
}

void TZmienneProg::DomyslneNiweletyXY() { UstawDomyslneNiweletyXY(); }

// ---- terrain model ----------------------------------------------------------------------

void TZmienneProg::KasujDaneNMT() {
  WlasnosciNMT = TWlasnosciNMT{};
  // the lists' room goes too: a model of a million points left behind is 0.7 GB
  std::vector<TPunktModelu>().swap(PunktyNMT);
  std::vector<TLiniaModelu>().swap(LinieNMT);
  std::vector<TTrojkatModelu>().swap(TrojkatyNMT);
  std::vector<TKonceLinii>().swap(KonceLiniiNMT);
  PunktyOdczytuNMT.clear();
  LiczbaWszystkichNMT = 0;
  PunktyNiwNMT.clear();
  PunktyUsunieteNMT.clear();
  LiczbaNiwNMT = LiczbaUsunietychNMT = PominieteOdczytuNMT = 0;
  HdopLimituNMT = 0.0;
  ZmienionoNMT();
}

// ---- route and plan ---------------------------------------------------------------------

void TZmienneProg::DomyslneTabele() {
  KasujTrybyT();

  // Route: the computed flag and end chainage stay as they are.
  const uint8_t aktualna = DaneUstawieniaTrasy.TrasaAktualna;
  const float pikKoncowy = DaneUstawieniaTrasy.PikKoncowy;
  DaneUstawieniaTrasy = TUstawieniaTrasy{};
  DaneUstawieniaTrasy.TrasaAktualna = aktualna;
  DaneUstawieniaTrasy.PikKoncowy = pikKoncowy;
  ZalomyDane.clear();
  ZalomyTrasy.clear();
  WyjscieDXF_T = 0;

  // Plan settings (the vertex label prefix is not part of the defaults).
  const std::string prefiks = kTrasa.wspOznUSER;
  kTrasa = KoloryTrasa{};
  kTrasa.wspOznUSER = prefiks;
  wlTGNiw = WlasnosciTGNiw{};

  // Design parameters: one row at chainage 0.
  TabPdk.assign(1, TParametryProjWiersz{});

  // Everything laid along the route.
  SpadT.clear();
  RampyT.clear();
  WykresSpadkowL.clear();
  WykresSpadkowP.clear();
  KrawLT.clear();
  KrawPT.clear();
  KrawedzieL.clear();
  KrawedzieP.clear();
  PunktyKrawedziL.clear();
  PunktyKrawedziP.clear();
  ResetujKrawezniki();
  LiniaGornaSkarpy.clear();
  LiniaDolnaSkarpy.clear();
  PunktySkarpy.clear();
  KreskiSkarpy.clear();
  KreskiSkarp.clear();
  KreskiPodgladu.clear();
  SkarpyT.clear();
  GranicaRobot.clear();
  TrojkatyTrasy.clear();
  OdcinkiWarstwic.clear();
  PoziomyWarstwic.clear();
  OpisyWarstwic.clear();

  // Contour settings (the DXF colour index is recomputed by the options).
  const int32_t kolorDxf = wlWAR.WARKolorDXF;
  wlWAR = WlasnosciWAR{};
  wlWAR.WARKolorDXF = kolorDxf;

  // Raster scans.
  wlSkan = WlasnosciSkanTrasa{};
  SzerokoscBitmapySkanu = 0;
  WysokoscBitmapySkanu = 0;
  Skany.clear();
}

// ---- the whole project ------------------------------------------------------------------

void TZmienneProg::NowyProjekt() {
  // 1. Project name, page flag, profile view state.
  NazwaProjektu.clear();
  FlagaStronyGlownej = 0;
  ++NumerProjektu;
  StanWidokuN = TStanWidokuN{};

  // 2. Profile modes and selection.
  KasujTrybyN();
  KasujZaznaczenieN();

  // 3. Creation time and date.
  az.CzasUtworzenia = txt::Time();
  az.DataUtworzenia = txt::Date();

  // 4-5. Main profile, terrain line, profile tables and objects; the sheet view of the profile.
  ResetujStanNiwelety();
  ResetujWidokNiwelety();

  // 6. Profile table text sizes and the two default XY profiles.
  wlOpisyTab = TOpisyTabN{};
  DomyslneNiweletyXY();

  // 7. Profile drawing settings; one band switch is not part of the defaults.
  const uint8_t pasNiezmieniany = kGNiw.rPasy[19];
  kGNiw = TUstawieniaRysNiw{};
  kGNiw.rPasy[19] = pasNiezmieniany;
  RampyPoprawne = 0;

  // 8. Mass diagram and earthwork blocks.
  wlMas = TUstawieniaMas{};

  // 9. Chainage notation, number format, profile messages, cross-section table.
  ZapisDrogowyN = true;
  ZapisDrogowyUklad = 1;
  NazwaPlikuDxfN.clear();
  NazwaPlikuDxfPP.clear();
  NazwaPlikuDxfT.clear();
  FormatRzednych = "############0.00";
  KomunikatyNiwelety.clear();
  // The section colours first: the standard fill materials take the fill colours from them, so
  // that a project read twice gets the same library.
  kPP = TKoloryPrzekrojow{};
  // Section table, current section, wlPP, repair table, the emptied pavement library with its
  // standard kinds and materials.
  ResetujStanPrzekrojow();

  // 10-12. Cross-section view settings and colours; section messages.
  wlPPWidok = TUstawieniaWidokuPP{};
  ResetujWidokPrzekrojow();
  ResetujTabelkeArkusza();
  KomunikatyPrzekroje.clear();

  // 13. Route, plan and terrain model.
  DomyslneTabele();
  KasujDaneNMT();

  // 14. Underlay map, blocks, templates, macro-levelling, pavement library records.
  LiniePodkladu.clear();
  LukiPodkladu.clear();
  WarstwyPodkladu.clear();
  BlokiN.clear();
  BlokiPP.clear();
  DefinicjeBlokowN.clear();
  DefinicjeBlokowPP.clear();
  NazwyBlokowN.clear();
  NazwyBlokowPP.clear();
  SzablonyPolowek.clear();
  SzablonyPlikow.clear();
  for (auto& t : TabeleMakro) t.clear();
  RekordyBibliotekiNaw = {};

  // 16. Not modified.
  ProjektZmieniony = 0;
}

void TZmienneProg::KasujCofke() { tarvo2::KasujCofke(); }

}  // namespace tarvo2
