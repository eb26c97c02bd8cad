/*
 * Holds the single definition of each global that zmienne.h declares extern, so the rest of the
 * program shares one model state. A new global needs both its declaration there and its definition
 * here. Records written without an initialiser start with the defaults of their own types. Static
 * initialisers in other source files should not read these objects, since the order of
 * initialisation between source files is not fixed.
 */
#include "pelago/core/zmienne.h"

namespace pelago {

TZbiorNMT TEREN;
TZbiorNMT WspP;
TZbiorNMT WspW;
TZbiorNMT NMT;

TWlPro wlpro;
TDaneUstawieniaTrasy DaneUstawieniaTrasy;
TKoloryTrasy kT;
TRysowanieTrasy rT;
DaneUstawieniaWyswietlaniaNMT wlT;
DaneUstawieniaWyswietlaniaNMT wlP;
TUstawieniaPP wlPP;
uint8_t WidokArkuszyPP = 0;
TUstawieniaNMT wlNMT;
wlGenerowanie wlGen;
NazwyWarstwyDXF_TT WarstwyTT;
NazwyWarstwDXF_TERENY WarstwyTERENY;
NazwyWarstwDXF_PRZEKROJE WarstwyPRZEKROJE;
WlasciwosciDXF wldxf;

// These start at 0, not at the defaults of a TParametryProjWiersz row such as V = 50, so they mean
// nothing until set.
float VProj = 0.0f, ParamK = 0.0f, ParamP = 0.0f, ParamB = 0.0f, ParamI = 0.0f,
      OdsunHmin = 0.0f, OdsunHmax = 0.0f;
uint8_t PikietazWKm = 1;
std::string MaskaRzednych = "##############0.000";

// The extent functions leave a box unchanged when its data is absent, so check the lists, not the
// box, to learn whether there is data.
TZakres ZakresTerenu;
TZakres ZakresProj;
TZakres ZakresRysunku;
TZakres ZakresMapyR;
TZakresTroj2Z ZakresTroj2Z;

double WidokX0 = 0.0, WidokY0 = 0.0, WidokSkala = 0.0;
TPomoceRysowania Pomoce;
TOkno OknoZaznaczenia;
TPunktJest KlikEdit{0, -1.0, -1.0, -1.0};

// One entry for each byte value: index with an unsigned char, since a signed char above 127 would
// turn negative.
std::array<fonts::LiteraWektorowa, 256> Litery{};
std::array<fonts::LiteraWektorowa, 256> LiteryS{};

uint8_t DXFWlaczony = 0;
std::string DXFWarstwa;
int32_t DXFKolor = 0;

std::vector<TMapaWarstwa> MapaWarstwy;
std::vector<TMapaLinia> MapaLinie;
std::vector<TMapaLuk> MapaLuki;

TSiatkaWezlow SiatkaWezlow;

TLista<TPunktDomiar> PktDom;
TLista<TPunktPROJ> PktWsp;
TLista<TPunktNMT> PktPlik;
TLista<TRzednaGlowna> RzedneGlowne;
TLista<TTroj2Z, TBezZerowania<TTroj2Z>> Troj2Z;
TLista<TOdcinek3D> LinieWykopu;
TLista<TOdcinek3D> LinieNasypu;

// These are global coordinates, so PrzesunDane leaves them alone and changes the shift;
// ZalomyTrasy below is internal and moves.
std::vector<TZalomDane> ZalomyDane;
TLista<TZalomTrasy> ZalomyTrasy;
TLista<TParametryProjWiersz> TabPdk;
std::vector<TOdKrawWpis> OdKrawL, OdKrawP;
std::vector<TSpadkiWiersz> Spadki;
std::vector<TRampa> Rampy;
std::vector<TKrawedzZalomu> KrawedzL, KrawedzP;
std::vector<TOdcinekKrawedzi> OdcinkiKrawedzi;
std::vector<TLukKrawedzi> LukiKrawedzi;
TLista<TElementTrasyPom> TrasaPom;
TLista<TPikTrasy> PikiTrasy;
TLista<TPikTrasy> PikiTrasyRob;
TLista<TOdcinek3D> GranicaRobot;
TLista<TPasSkarpy> PasySkarp;
TLista<DefinicjaPolowki> Polowki;
TLista<DefinicjaPolowki> Pol_PROJ;
std::vector<TPrzypisaniePolowki> PrzypisaniaL, PrzypisaniaP;
TLista<NiweletaXYRO> NiweletyXYRO;
NiweletaXYRO NiweletaXYROBiezaca;
int32_t NrNiweletyXYRO = -1;
TLista<NiweletaXY> NiweletyXY;
NiweletaXY NiweletaXYBiezaca;
int32_t NrNiweletyXY = -1;
TLista<float> PikiPodzialu;
std::vector<TEtykietaPodgladu> EtykietyPodgladu1, EtykietyPodgladu2;
TLista<TPunktPikRze> LiniaTerenuNiw;
TLista<TPunktTerenuNiwelety> TerenNiwelety;
TLista<TPunktTerenuNiwelety> TerenNiweletyElim;
TLista<TPunktPikRze> LiniaProjNiw;
TLista<PrzekrojPoprzeczny> Przekroje;
TLista<TOdcinekWarstwicy> Warstwice;
TLista<TPoziomWarstwicy> PoziomyWarstwic;
// PrzesunPochodne moves the Warstwice pieces without touching this flag.
uint8_t WarstwiceAktualne = 0;

TLista<TGenLinia> GenLinie;
TLista<TGenLuk> GenLuki;
TLista<TGenSiatka> GenSiatki;
TLista<TGenCentrum> GenCentra;
TLista<TGenTrojkat> GenTrojkaty;
TLista<TRondo> Ronda;
TLista<TRondoW> RondaW;
TLista<TOdcinek3D> RondaWKrawedzie;
TLista<TOpisRzednej> RondaWOpisy;
TLista<TFunkcjaKsztaltuCentralna> FunkcjeCentralne;
TLista<TFunkcjaKsztaltuLiniowa> FunkcjeLiniowe;
TLista<TKomunikat> Komunikaty;

// The edit records are objects apart from the lists, so changing one leaves the list entry as it
// was until code copies it over.
TGenLinia EdGenLinia;
TGenLuk EdGenLuk;
TGenCentrum EdGenCentrum;
TGenSiatka EdGenSiatka;
TRondo EdRondo;
TRondoW EdRondoW;
TFunkcjaKsztaltuCentralna EdFunkcjaCentralna;
TFunkcjaKsztaltuLiniowa EdFunkcjaLiniowa;

int32_t LicznikPrzerysowan1 = 0, LicznikPrzerysowan2 = 0;

}  // namespace pelago
