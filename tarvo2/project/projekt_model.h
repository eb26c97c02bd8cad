// Staging model of one project file: what a read has taken from the file, before it replaces the
// open project. Every section and key keeps a flag "present"; what the file lacks keeps the value
// of the new-project reset when the model is put in place.
#pragma once

#include <functional>

#include <set>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/linie.h"
#include "tarvo2/sections/dlugosc_wiersza.h"

namespace tarvo2::projekt {

struct ModelProjektu {
  std::string Nazwa;
  std::vector<std::string> Komentarz;
  std::vector<std::string> Komunikaty;

  // Profile.
  bool JestGNiw = false, JestZmPP = false, JestGTer = false, JestNNiw = false, JestDNiw = false,
       JestObiekty = false;
  std::vector<WierszNiwelety> WierszeNiw;
  std::vector<WpisZmiennyPP> ZmPP;
  bool PPZmienny = false;
  std::vector<WierszTerenu> WierszeTer;
  std::vector<NiweletaXYRO> XYRO;
  std::vector<NiweletaXY> XY;
  std::vector<ObiektNiwelety> Obiekty;

  // Cross-sections.
  bool JestPP = false;
  std::vector<DanePrzekroju> PP;

  // Route.
  bool JestTrasa = false, StaraTrasa = false, JestTabPdk = false;
  std::vector<TZalomDane> Zalomy;
  std::vector<TOdKrawWpis> KrawL, KrawP;
  std::vector<TSpadkiWiersz> Spadki;
  std::vector<DefinicjaSkarpy> Skarpy;
  std::vector<TParametryProjWiersz> Pdk;

  // Descriptions, lines, blocks.
  bool JestOpisy = false;
  std::vector<OpisNiwelety> Opisy;
  std::vector<LiniaNiwelety> Linie;
  std::vector<std::string> TekstBlokowN, TekstBlokowPP;
  std::vector<BlokN> BlokiNiw;
  std::vector<BlokPP> BlokiPrz;

  // Underlay map.
  bool JestWarstwy = false, JestLiniePodk = false, JestLukiPodk = false, JestOpcjePodk = false,
       JestPodkladT = false;
  std::vector<WarstwaPodkladu> Warstwy;
  std::vector<LiniaPodkladu> LiniePodk;
  std::vector<LukPodkladu> LukiPodk;

  // Pavement library blocks.
  BlokiBiblioteki Biblioteka;

  // Settings records taken by the single keys (only the fields of the keys present are put in
  // place); the set names the keys read.
  std::set<std::string> Klucze;
  WlasnosciPrzekroje wlPP;
  TUstawieniaWidokuPP wlPPWidok;
  TKoloryPrzekrojow kPP;
  TUstawieniaRysNiw kGNiw;
  TUstawieniaMas wlMas;
  WlasnosciWAR wlWAR;
  KoloryTrasa kTrasa;
  WlasnosciSkanTrasa wlSkan;
  std::vector<WlasnosciSkany> Skany;
  WlasnosciNiwelety wlNiw;  // precision only ("UstawNPPDokl")
  WlasnosciTGNiw wlTGNiw;
  TOpisyTabN wlOpisyTab;
  TWidokNiwelety WidokN;
  std::array<float, 6> sxyObiektN{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  std::string FormatRzednych;
  std::array<double, 3> WidokPlanu{};
  TUstawieniaTrasy Trasa;  // route defaults of "UstawT_2000"
  TWlasnosciNMT NMT;
  bool ZapisDrogowyN = true;
  int32_t ZapisDrogowyUklad = 1;
  std::string NazwaPlikuDxfN, NazwaPlikuDxfPP;
  TTabelkaArkusz Tabelka;
  TWidokPrzekrojow WidokPP;
  std::vector<WpisRemontu> Remonty;
};

// The route block of the TRASA_2020 layout (after its section line) into the staging model:
// vertices, the two kerb tables, cross-falls and slopes. Also used for the route of a terrain
// model file, which carries the block in the same layout.
void WczytajBlokTrasy2020(CzytnikLinii& c, ModelProjektu& m);

// The rows of a half-section as a section block holds them: the count, then three cells a row,
// each as a section takes it in the rows of method m (polowki::KomorkaZPliku: cut to its size), or
// the file is refused on the cell's line. koniec(0): the next line ends the rows (a key that begins
// what follows them). Returns the count read.
int32_t WczytajWierszePolowki(CzytnikLinii& c, WierszeParametrow& w, MetodaPolowki m,
                              const std::function<bool(size_t)>& koniec);

}  // namespace tarvo2::projekt
