// The model state of the terrain editor: every list, settings record and scalar that the units
// of Pelago read and write directly. Defined in zmienne.cpp; the new-model reset
// (TZmienneProg::DaneDomyslne) gives them their defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/color.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/punkty_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

using plat::TColor;

// ---- model switches, offset base, active surface, change flag ------------------------------
struct TWlPro {
  uint8_t ZapisacDoPliku = 0;  // changes not yet saved
  TPunktXY BazaA{0.0, 0.0};    // offset base
  TPunktXY BazaB{0.0, 100.0};
  TProstaKierunkowa BazaProsta{0, 1000000.0, 0.0};
  // Calculation flags: results still current.
  uint8_t ObliczoneTroj2Z = 0;
  uint8_t ObliczonaLiniaNiw = 0;
  uint8_t ObliczonePPTeren = 0;
  uint8_t ObliczonePPProj = 0;
  int32_t AktywnyTeren = 1;  // 1 existing ground, 2 design surface
  uint8_t rBaza = 0;
  uint8_t rTEREN = 1;
  uint8_t rPROJ = 1;
  uint8_t rTrasa = 1;
  uint8_t rObliczenia = 1;
  uint8_t rGeneratory = 1;
  uint8_t rMapa = 1;
  uint8_t rInfo = 0;
  uint8_t DomiarTrasa = 1;
  uint8_t genWSP = 0;
  uint8_t genOBIEKT = 0;
  uint8_t genTRASAPOL = 0;
  uint8_t rGenTrojkaty = 1;
  uint8_t rGenCentra = 1;
  uint8_t rGenLinie = 1;
  uint8_t rGenLuki = 1;
  uint8_t rGenSiatki = 1;
  uint8_t rFunkcjeKsztaltu = 1;
  uint8_t rRonda = 1;
  uint8_t rRondoWEdycja = 1;
  uint8_t rRondaW = 1;
  double MinPoleTrojkata = 0.01;
  double PoleOdrzucone = 0.0;
  double SiatkaWartosc1 = 40.0;
  double SiatkaWartosc2 = 0.0;
  float CzasTroj2Z = 0.0f;
  float CzasObliczen = 0.0f;
  uint8_t PoprzeczkiPo = 0;
  uint8_t PoprzeczkiPrzed = 0;
  int32_t IloscPoprzeczekPo = 2;     // at most 3
  int32_t IloscPoprzeczekPrzed = 1;  // at most 2
  float RozstawPoprzeczek = 5.0f;    // 1 .. 100

  bool operator==(const TWlPro&) const = default;
};
extern TWlPro wlpro;

// ---- route settings and the coordinate shift ------------------------------------------------
struct TDaneUstawieniaTrasy {
  uint8_t TrasaPoprawna = 0;  // route computed and valid
  uint8_t TrasaAktualna = 0;  // computed route is current
  double Xmax = 0.0, Ymax = 0.0, Xmin = 0.0, Ymin = 0.0;  // route extents
  int32_t IloscZalomow = 0;
  std::string Tekst;
  float PikPocz = 0.0f;
  float PikKon = 0.0f;
  uint8_t StaryBlok = 1;
  uint8_t BrakRampy = 0;  // "TrasaWlasciwosci_1281_ZezwalajNaBrakRampy"
  float SzerL = 3.0f, SzerP = 3.0f;
  float SpadL = 2.0f, SpadP = -2.0f;
  float Spad = 4.0f;
  float PoszL = 0.0f, PoszP = 0.0f;
  // Coordinate shift, held three times with equal values: global = internal + shift. The route
  // computation reads the first pair, texts, files and imports the second, the statistics the
  // third.
  double PrzesX1 = 0.0, PrzesY1 = 0.0;
  double PrzesX2 = 0.0, PrzesY2 = 0.0;
  double PrzesX3 = 0.0, PrzesY3 = 0.0;
  std::array<float, 6> Krawezniki{};  // kerb-edge settings
  uint8_t WarunekW3 = 1, WarunekW4 = 1, WarunekW5 = 1, WarunekW6 = 1, WarunekW8 = 1;

  bool operator==(const TDaneUstawieniaTrasy&) const = default;
};
extern TDaneUstawieniaTrasy DaneUstawieniaTrasy;

// ---- plan drawing: colours (kT), switches and sizes (rT) -----------------------------------
struct TKoloryTrasy {
  // In order: background, tangents, straights, arcs, clothoids, vertex coordinates, arc-point
  // coordinates, arc descriptions, characteristic chainages, hectometre labels, (11), (12),
  // cross-section scheme, half-section scheme, (15), (16), (17), existing levels, design
  // levels, (20), (21), (22), underlay map.
  std::array<TColor, 23> K{};

  bool operator==(const TKoloryTrasy&) const = default;
};
extern TKoloryTrasy kT;

struct TRysowanieTrasy {
  uint8_t rWierzcholki = 1;   // vertex coordinates
  uint8_t rLukiKonce = 1;     // arc start and end coordinates
  uint8_t rLukiOpis = 1;      // arc descriptions
  uint8_t rPikCharakt = 1;    // characteristic chainages
  uint8_t rHekto = 1;         // hectometre labels
  uint8_t rKrawezniki = 0;
  uint8_t rSchemPP = 0;
  uint8_t rRzeTerPP = 0;
  uint8_t rRzeProjPP = 0;
  uint8_t rSpadki = 0;
  uint8_t rSpadkiOpis = 0;
  uint8_t rTerenNiw = 0;
  uint8_t rOpisyPikiet = 0;
  uint8_t rPolowki = 0;
  uint8_t rSzerokosci = 0;
  uint8_t rGranicaRobot = 0;
  uint8_t rSkarpy = 0;
  uint8_t rSiatka = 0;
  std::array<float, 18> Wielkosci{};  // label sizes
  float Wielkosc19 = 10.0f;
  float Wielkosc20 = 2.0f;
  float Wielkosc21 = 20.0f;
  uint8_t Przelacznik1 = 1;
  std::array<uint8_t, 4> Przelaczniki{1, 1, 1, 0};
  float Ostatnia = 1.0f;

  bool operator==(const TRysowanieTrasy&) const = default;
};
extern TRysowanieTrasy rT;

// ---- display of a surface (wlT existing ground, wlP design surface) -------------------------
struct DaneUstawieniaWyswietlaniaNMT {
  TColor Kolor1 = 0;  // wlP: fill colour of the cut-and-fill drawing
  TColor Kolor2 = 0;  // wlP: cut colour
  TColor KolorLinii = 0;
  TColor KolorGranic = 0;
  TColor KolorLiniiUzytk = 0;
  TColor KolorPunktow = 0;
  TColor KolorOpisow = 0;
  TColor KolorNumerow = 0;
  std::array<TColor, 6> KoloryPowierzchni{};
  uint8_t rRzedne = 1;
  uint8_t rOpisy = 0;
  uint8_t rNumery = 0;
  uint8_t rLinie = 1;
  uint8_t rTrojkaty = 1;
  uint8_t rGranice = 1;
  uint8_t rWarstwice = 0;
  uint8_t rStalyTekst = 0;
  // wlP: three switches of the design-point drawing, then show fill and show cut.
  std::array<uint8_t, 5> Przelaczniki{};
  float WarstwiceMin = 0.0f;
  float WarstwiceMax = 0.0f;
  float WarstwiceKrok = 0.5f;
  std::string WarstwiceTypy;  // at most 25 characters; empty: all types
  double WysokoscTekstu = 0.3;
  std::string TypDomyslny;    // at most 25 characters
  std::string PlikZrodlowy;
  double DataPliku = 0.0;
  std::array<TColor, 8> KoloryTypow{};  // surface-type letters H N G B O E C K

  bool operator==(const DaneUstawieniaWyswietlaniaNMT&) const = default;
};
extern DaneUstawieniaWyswietlaniaNMT wlT;
extern DaneUstawieniaWyswietlaniaNMT wlP;

// ---- cross-section display -------------------------------------------------------------------
struct TUstawieniaPP {
  std::array<uint8_t, 3> Przelaczniki{1, 1, 1};
  TColor KolorTeren = 0;
  TColor KolorProj = 0;
  TColor KolorPomoc = 0;
  float SzerL = -10.0f;
  float SzerP = 10.0f;
  float Baza = 4.0f;
  float Wspolczynnik = 1.0f;
  float BazaRazy = 4.0f;
  float Wartosc31 = 3.1f;
  float SkalaH = 100.0f;
  float SkalaV = 100.0f;
  float OdwrH = 1.0f;
  float OdwrV = 1.0f;
  float Wartosc40 = 4.0f;
  float OpisH = 0.48f;
  float OpisW = 0.37f;
  float WartH = 0.3f;
  float WartW = 0.25f;

  bool operator==(const TUstawieniaPP&) const = default;
};
extern TUstawieniaPP wlPP;
extern uint8_t WidokArkuszyPP;  // cross-section sheet view

// ---- TIN generation and terrain-line sampling -----------------------------------------------
struct TUstawieniaNMT {
  float Odleglosc = 80.0f;  // search distance
  std::array<float, 4> L{0.1f, 0.25f, 0.5f, 0.75f};
  std::array<float, 4> KatySektorow{};
  float Import1 = 10000.0f;  // read by the point import
  float Import2 = 50.0f;
  std::array<uint8_t, 4> Przejscia{1, 1, 1, 1};
  uint8_t Przelacznik = 1;   // read by the main window
  uint8_t Eliminacja = 0;
  float EliminacjaH = 0.02f;
  float EliminacjaL = 1.0f;
  float Mapa = 0.1f;         // read by the map import

  bool operator==(const TUstawieniaNMT&) const = default;
};
extern TUstawieniaNMT wlNMT;

// ---- maximum subdivision steps (m) and the design profile's name ----------------------------
struct wlGenerowanie {
  float KrokProste = 50.0f;
  float KrokLuki = 6.0f;
  float KrokKlotoidy = 10.0f;
  float KrokStyczne = 50.0f;
  float KrokLukiPionowe = 6.0f;
  float Krok6 = 12.0f;
  std::string Tekst;  // name of the design profile

  bool operator==(const wlGenerowanie&) const = default;
};
extern wlGenerowanie wlGen;

// ---- DXF layer names -------------------------------------------------------------------------
struct TWarstwaDXF {
  std::string Nazwa;
  int32_t Kolor = 0;

  bool operator==(const TWarstwaDXF&) const = default;
};
struct NazwyWarstwyDXF_TT {
  std::string Prefiks = "TT_";
  std::vector<TWarstwaDXF> W;
};
struct NazwyWarstwDXF_TERENY {
  std::string PrefiksISTN = "NMT_ISTN_";
  std::string PrefiksPROJ = "NMT_PROJ_";
  std::string PrefiksOBL = "NMT_OBL_";
  // Kolor of "linie" .. "nrpkt" is the existing ground's colour index; the design surface's
  // six (linie, granice, linieuser, pkt, pktopis, nrpkt) are KoloryPROJ.
  std::vector<TWarstwaDXF> W;
  std::array<int32_t, 6> KoloryPROJ{};
};
struct NazwyWarstwDXF_PRZEKROJE {
  std::string Prefiks = "PP_";
  std::vector<TWarstwaDXF> W;
};
extern NazwyWarstwyDXF_TT WarstwyTT;
extern NazwyWarstwDXF_TERENY WarstwyTERENY;
extern NazwyWarstwDXF_PRZEKROJE WarstwyPRZEKROJE;

struct WlasciwosciDXF {
  uint8_t NazwyDomyslne = 0;
  uint8_t dirAuto = 0;
  std::string NazN, NazP, NazT;
  uint8_t NpN = 0, NpP = 0, NpT = 0;
  std::string DirDxf;

  bool operator==(const WlasciwosciDXF&) const = default;
};
extern WlasciwosciDXF wldxf;

// ---- design parameters in force at the vertex being laid -------------------------------------
extern float VProj, ParamK, ParamP, ParamB, ParamI, OdsunHmin, OdsunHmax;

extern uint8_t PikietazWKm;        // chainages in kilometre notation
extern std::string MaskaRzednych;  // levels in tables and exports

// ---- extents -------------------------------------------------------------------------------
extern TZakres ZakresTerenu;   // TEREN points
extern TZakres ZakresProj;     // design objects
extern TZakres ZakresRysunku;  // the drawing
extern TZakres ZakresMapyR;    // underlay map (no levels)
struct TZakresTroj2Z {
  double Xmin = 0.0, Xmax = 0.0, Ymin = 0.0, Ymax = 0.0;
  double ZTmin = 0.0, ZTmax = 0.0, ZPmin = 0.0, ZPmax = 0.0;

  bool operator==(const TZakresTroj2Z&) const = default;
};
extern TZakresTroj2Z ZakresTroj2Z;

// ---- view and drawing aids -------------------------------------------------------------------
extern double WidokX0, WidokY0, WidokSkala;
struct TPomoceRysowania {
  uint8_t Odczyt = 0;       // hover readout
  uint8_t Snapy = 0;        // M_Snapy
  uint8_t Orto = 0;         // m_Orto
  uint8_t Siatka = 0;       // m_Siatka
  uint8_t SnapKoniec = 1;   // mSNAPKoniec
  uint8_t SnapSrodek = 1;   // mSNAPSrodek
  uint8_t SnapCentrum = 1;  // mSNAPCentrum
  uint8_t SnapPktWspP = 1;  // m_SNAPpktwspP
  uint8_t SnapPktDom = 1;   // m_SNAPpktdom
  uint8_t SnapWspP = 1;     // m_SNAPwspP
  uint8_t SnapPktWspT = 1;  // m_SNAPpktwspT
  float KrokSiatki = 5.0f;

  bool operator==(const TPomoceRysowania&) const = default;
};
extern TPomoceRysowania Pomoce;

struct TOkno {
  TPunktXYZ Min;
  TPunktXYZ Max;
};
extern TOkno OknoZaznaczenia;
extern TPunktJest KlikEdit;

// ---- stroke fonts: read from the font file, and the copy scaled by SkalujLitery ----------------
extern std::array<fonts::LiteraWektorowa, 256> Litery;
extern std::array<fonts::LiteraWektorowa, 256> LiteryS;

// ---- DXF writer state -----------------------------------------------------------------------
extern uint8_t DXFWlaczony;
extern std::string DXFWarstwa;
extern int32_t DXFKolor;

// ---- one cross-section -------------------------------------------------------------------------
struct TPunktPP {
  float Odl = 0.0f;
  float Rze = 0.0f;
  TTypNawierzchni Typ;

  bool operator==(const TPunktPP&) const = default;
};
struct TLiniaPP {
  std::array<TPunktPP, 201> P{};
  int32_t Ilosc = 0;
  std::array<float, 202> Opisy{};
  uint8_t Jest = 0;

  bool operator==(const TLiniaPP&) const = default;
};
struct PrzekrojPoprzeczny {
  float Pik = 0.0f;
  TLiniaPP Teren;
  TLiniaPP Proj;
  float SzerL = -100000.0f;  // below -99999: the default width
  float SzerP = -100000.0f;
  float OdlMin = 0.0f, OdlMax = 0.0f, RzeMin = 0.0f, RzeMax = 0.0f;
  float Lewa = 0.0f, Prawa = 0.0f, Gora = 0.0f, Dol = 0.0f;
  int32_t Arkusz = 0;
  float PolX = 0.0f, PolY = 0.0f;
  float Wysokosc = 0.0f, Szerokosc = 0.0f;
  int32_t Poziom = 0;
  // When the last computation found more ground than `Teren` holds: that whole ground
  // (ascending offsets, surface types) and the tolerance of `Teren` against it; else empty
  // and 0. The export thins the whole ground, not the cut one. Not stored in files.
  std::vector<TPunktPP> TerenPelny;
  float TerenHdop = 0.0f;
  // When the last computation's design line from the triangles left out points of its whole
  // line (points on straight stretches, or thinned to fit `Proj`): that whole line (ascending
  // offsets, each point with the surface type 0.01 m beyond it); else empty. The export thins
  // the whole line. Not stored in files.
  std::vector<TPunktPP> ProjPelny;

  bool operator==(const PrzekrojPoprzeczny&) const = default;
};

// ---- underlay map ------------------------------------------------------------------------------
struct TMapaWarstwa {
  std::string Nazwa;
  int32_t Kolor = 0;
  uint8_t Widoczna = 1;
};
struct TMapaLinia {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
  int32_t Warstwa = 0;
};
struct TMapaLuk {
  double XS = 0.0, YS = 0.0, R = 0.0, KatPocz = 0.0, KatKon = 0.0;
  int32_t Warstwa = 0;
};
extern std::vector<TMapaWarstwa> MapaWarstwy;
extern std::vector<TMapaLinia> MapaLinie;
extern std::vector<TMapaLuk> MapaLuki;

// ---- main reference levels ---------------------------------------------------------------------
struct TRzednaGlowna {
  std::string Nazwa;
  double Rzedna = 0.0;
};

// ---- generator node grid -----------------------------------------------------------------------
struct TSiatkaWezlow {
  int32_t Wiersze = 0;
  int32_t Kolumny = 0;
  std::vector<std::vector<TPunktXYZ>> W;
};
extern TSiatkaWezlow SiatkaWezlow;

// ---- model data lists (each with its count) --------------------------------------------------
extern TLista<TPunktDomiar> PktDom;        // design points by chainage and offset
extern TLista<TPunktPROJ> PktWsp;          // design points by coordinates
extern TLista<TPunktNMT> PktPlik;          // points read from a text file before adding
extern TLista<TRzednaGlowna> RzedneGlowne; // main reference levels
// calculation triangles (millions on a large model)
extern TLista<TTroj2Z, TBezZerowania<TTroj2Z>> Troj2Z;
extern TLista<TOdcinek3D> LinieWykopu;     // cut lines of the calculation
extern TLista<TOdcinek3D> LinieNasypu;     // fill lines

extern std::vector<TZalomDane> ZalomyDane;  // route vertices as typed (DaneUstawieniaTrasy.IloscZalomow)
extern TLista<TZalomTrasy> ZalomyTrasy;     // computed route vertices
extern TLista<TParametryProjWiersz> TabPdk; // design parameters by chainage
extern std::vector<TOdKrawWpis> OdKrawL, OdKrawP;
extern std::vector<TSpadkiWiersz> Spadki;
extern std::vector<TRampa> Rampy;
extern std::vector<TKrawedzZalomu> KrawedzL, KrawedzP;
extern std::vector<TOdcinekKrawedzi> OdcinkiKrawedzi;
extern std::vector<TLukKrawedzi> LukiKrawedzi;
extern TLista<TElementTrasyPom> TrasaPom;   // auxiliary route
extern TLista<TPikTrasy> PikiTrasy;         // route stations
extern TLista<TPikTrasy> PikiTrasyRob;      // their work copy
extern TLista<TOdcinek3D> GranicaRobot;     // works boundary of the design surface
extern TLista<TPasSkarpy> PasySkarp;        // slope strips of the design surface
extern TLista<DefinicjaPolowki> Polowki;    // half-section definitions
extern TLista<DefinicjaPolowki> Pol_PROJ;   // their copies for the design surface
extern std::vector<TPrzypisaniePolowki> PrzypisaniaL, PrzypisaniaP;
extern TLista<NiweletaXYRO> NiweletyXYRO;
extern NiweletaXYRO NiweletaXYROBiezaca;
extern int32_t NrNiweletyXYRO;  // -1 none
extern TLista<NiweletaXY> NiweletyXY;
extern NiweletaXY NiweletaXYBiezaca;
extern int32_t NrNiweletyXY;
extern TLista<float> PikiPodzialu;          // stations of the current profile subdivision
extern std::vector<TEtykietaPodgladu> EtykietyPodgladu1, EtykietyPodgladu2;  // stations, levels
extern TLista<TPunktPikRze> LiniaTerenuNiw; // terrain line sampled along a profile
extern TLista<TPunktTerenuNiwelety> TerenNiwelety;       // terrain line along an axis
extern TLista<TPunktTerenuNiwelety> TerenNiweletyElim;   // its eliminated points
extern TLista<TPunktPikRze> LiniaProjNiw;   // design line sampled along a profile
extern TLista<PrzekrojPoprzeczny> Przekroje;
extern TLista<TOdcinekWarstwicy> Warstwice;       // contour pieces
extern TLista<TPoziomWarstwicy> PoziomyWarstwic;  // contour levels and labels
extern uint8_t WarstwiceAktualne;

extern TLista<TGenLinia> GenLinie;
extern TLista<TGenLuk> GenLuki;
extern TLista<TGenSiatka> GenSiatki;
extern TLista<TGenCentrum> GenCentra;
extern TLista<TGenTrojkat> GenTrojkaty;
extern TLista<TRondo> Ronda;
extern TLista<TRondoW> RondaW;
extern TLista<TOdcinek3D> RondaWKrawedzie;   // edge segments of the second-kind roundabouts
extern TLista<TOpisRzednej> RondaWOpisy;     // their elevation labels
extern TLista<TFunkcjaKsztaltuCentralna> FunkcjeCentralne;
extern TLista<TFunkcjaKsztaltuLiniowa> FunkcjeLiniowe;
extern TLista<TKomunikat> Komunikaty;        // route-check messages

// ---- edit records -------------------------------------------------------------------------------
extern TGenLinia EdGenLinia;
extern TGenLuk EdGenLuk;
extern TGenCentrum EdGenCentrum;
extern TGenSiatka EdGenSiatka;
extern TRondo EdRondo;
extern TRondoW EdRondoW;
extern TFunkcjaKsztaltuCentralna EdFunkcjaCentralna;
extern TFunkcjaKsztaltuLiniowa EdFunkcjaLiniowa;

// ---- redraw counters of the main window ----------------------------------------------------------
extern int32_t LicznikPrzerysowan1, LicznikPrzerysowan2;

}  // namespace pelago
