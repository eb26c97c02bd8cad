/*
 * Fills the prefix and the layer names of the three DXF name tables, with one function for each
 * kind of drawing. Each function writes straight into its global table, replaces what stood there
 * and leaves the colour slots alone, so it can run again without disturbing them. The functions do
 * not depend on each other and may run in any order, but the names of a table stay empty until its
 * own function has run.
 */
#include "tarvo2/core/dxf_warstwy.h"

#include "tarvo2/core/dxf_warstwy_stan.h"

namespace tarvo2 {

void DomyslneWarstwyDXF_N() {
  NazwyWarstwyDXF.Prefiks = "NN_";
  // A name is found by its position in the array, so inserting one shifts those behind it. More
  // names than the array holds do not compile, while fewer leave empty names at the end.
  NazwyWarstwyDXF.Nazwy = {
      "rRamkaGrubo", "rRamkaCienko", "TEREN",      "NIWELETA",    "nPomoc",       "nTabela",
      "nTabelaH",    "nTabliczki",   "nStyczne",   "nPoziomy",    "oKratki",      "oZjazdy",
      "oSkrzyżowania", "oBudynki",   "oMosty",     "oInne",       "oPrzepusty",   "oOpis",
      "nOpisLuki",   "nSchematPP",   "wTabela",    "wNasyp",      "wNasypDowoz",  "wWykop",
      "wBilans",     "wSchematPP",   "wWyrownawcza", "wFrezwania", "nLinie",      "nOpisy",
      "nBloki"};
}

void DomyslneWarstwyDXF_PP() {
  NazwyWarstwyDXF_PP.Prefiks = "PP_";
  NazwyWarstwyDXF_PP.Nazwy = {
      "_TEREN",         "_PROJEKT",       "rTabela",       "rTabRoznice",   "rMapa",
      "rPomoc",         "rBloki",         "rRamkaGrubo",   "rRamkaCienko",  "rSpadkiOpis",
      "rGranicePrzekroju", "iHumusIstn",  "iAsfBetIstn",   "iChodnikIstn",  "iKrawIstn",
      "iObrzezeIstn",   "iGruzIstn",      "iNieUlepszonaIstn", "iBetonIstn", "pHumusProj",
      "pAsfBetProj",    "pBetonProj",     "pChodnikProj",  "pKrawProj",     "pObrzezeProj",
      "pPoboczeProj",   "pSciekProj",     "wWykop",        "wNasyp",        "wNasypDowoz",
      "wWypelaniająca", "wFrezowania",    "wPodbudowa",    "Scieralna",     "Wiazaca",
      "wPoboczeProj",   "wHumusProj",     "wHumusIstn",    "wBetonProj",    "wAsfBetProj",
      "wChodnikProj",   "wSciekProj",     "wAsfBetIstn",   "wChodnikIstn",  "wBetonIstn",
      "wGruzIstn",      "wNawNieUlepszonaIstn", "sKraweznik", "sObrzeze",   "sPodsypka",
      "sLawaBet",       "sSciek"};
}

void DomyslneWarstwyDXF_TT() {
  NazwyWarstwyDXF_TT.Prefiks = "TT_";
  NazwyWarstwyDXF_TT.Nazwy = {
      "Krawezniki",  "Styczne",     "OsProste",     "OsKlotoidy",   "OsLuki",
      "Skarpy",      "Siatka",      "GranicaRobot", "SpadNiw",      "RzeNiw",
      "RzeTerPP",    "RzeProjPP",   "ZjazdKraw",    "ZjazdOpis",    "KratkiOpis",
      "Kratki",      "SchemPP",     "Spadki",       "SpadkiOpis",   "OpisHekto",
      "OpisHekto100", "OpisHekto10", "OpisLukiKlotki", "GranicaOpracowania", "OpisWierzcholki",
      "OpisPik",     "OpisSpadkiLukiNiwelety", "Podklad"};
}

}  // namespace tarvo2
