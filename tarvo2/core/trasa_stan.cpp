/*
 * Holds the route state as plain globals: the entered vertex table, the vertices computed from it,
 * the design parameters and the derived lines, slopes and contours. The lists start empty, except
 * for the design-parameter table. The one function here moves a fillet result into a computed
 * vertex.
 */
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

TUstawieniaTrasy DaneUstawieniaTrasy;
std::vector<TZalomDane> ZalomyDane;
std::vector<TZalomTrasy> ZalomyTrasy;
uint8_t WyjscieDXF_T = 0;

// Starts with one default-built row because row 0 is the default row. The current parameters below
// repeat that row's defaults, so change both together.
std::vector<TParametryProjWiersz> TabPdk(1);
float Vp = 50.0f;
float ParamK = 0.5f;
float DeltaP = 0.009f;
float ParamB = 3.0f;
float ParamI = 0.05f;
float Hmin = 0.5f;
float Hmax = 2.5f;
uint8_t RampyPoprawne = 0;

std::vector<TOdKrawWpis> KrawLT;
std::vector<TOdKrawWpis> KrawPT;
std::vector<TSpadkiWiersz> SpadT;
std::vector<TRampa> RampyT;
std::vector<TPunktSpadku> WykresSpadkowL;
std::vector<TPunktSpadku> WykresSpadkowP;

std::vector<TKrawedzZalomu> KrawedzieL;
std::vector<TKrawedzZalomu> KrawedzieP;
std::vector<TPunktXY> PunktyKrawedziL;
std::vector<TPunktXY> PunktyKrawedziP;
std::vector<TElementTrasyPom> LiniaGornaSkarpy;
std::vector<TElementTrasyPom> LiniaDolnaSkarpy;
std::vector<PunktSkarpy> PunktySkarpy;
std::vector<KreskaSkarpy> KreskiSkarpy;
std::vector<KreskaSkarpy> KreskiSkarp;
std::vector<KreskaSkarpy> KreskiPodgladu;
std::vector<DefinicjaSkarpy> SkarpyT;
std::vector<TOdcinek> GranicaRobot;

std::vector<TTrojkatTrasy> TrojkatyTrasy;
std::vector<OdcinekWarstwicy> OdcinkiWarstwic;
std::vector<PoziomWarstwicy> PoziomyWarstwic;
std::vector<OpisWarstwicy> OpisyWarstwic;

// Writes the arc part alone: position, chainages, JestLuk and the clothoid fields keep what z held
// before.
void PrzepiszLuk(TZalomTrasy& z, const TLukZalomu& l) {
  z.Etykieta = l.Etykieta;
  z.PunktPLK = l.PunktPLK;
  z.PunktKLK = l.PunktKLK;
  z.PunktSLK = l.PunktSLK;
  z.Kwadrant = l.Kwadrant;
  z.Srodek = l.Srodek;
  z.B = l.B;
  z.T = l.T;
  z.DlugoscLuku = l.DlugoscLuku;
  z.KatZwrotu = l.KatZwrotu;
  z.KatPoczatku = l.KatPoczatku;
  z.KatKonca = l.KatKonca;
  z.R = l.R;
  z.ZakretWPrawo = l.ZakretWPrawo;
}

}  // namespace tarvo2
