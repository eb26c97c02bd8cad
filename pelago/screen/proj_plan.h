// The design surface PROJ on the plan: break lines, boundary, filled triangles, coordinate and
// offset points with labels, the generator objects and roundabouts (drawn by their own code
// through TRysunkiGeneratorow), the offset base and the cross-section scheme; the diagnostic
// lines of the repaint; the export of the PROJ triangles is ZapiszTrojkatyDXF (dxf_pelago.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pelago/screen/teren_plan.h"

namespace pelago {

extern TKoloryRysowania KoloryRysPROJ;

// The drawings of the generator objects and roundabouts, in the order the plan draws them;
// their owners install them (empty: nothing drawn).
struct TRysunkiGeneratorow {
  std::function<void()> FunkcjeKsztaltu;  // central, then linear shape functions
  std::function<void()> Centra;           // RysujGCen of every centre
  std::function<void()> Linie;            // RysujGLin of every line band
  std::function<void()> Luki;             // RysujGLuk of every arc band
  std::function<void()> Siatki;           // RysujSiatke of every grid
  std::function<void()> Trojkaty;         // RysujGTro of every triangle
  std::function<void()> Ronda;            // roundabouts, edited roundabout W, roundabouts W
};
TRysunkiGeneratorow& RysunkiGeneratorow();

// The states of the mouse operations that the state listing names (filled by the mouse code).
struct TStanTrybow {
  bool NMTNaw = false, SzukajTroj2Z = false, NMTSzukajPunktu = false, pktTeren = false,
       NMTSzukajRzednej = false, NMTTroj = false, NMTLiniaUsun = false, NMTTrojUsun = false,
       NMTLinie = false, LiniaUser1 = false, LiniaUser2 = false;
  int32_t KlikLuk = -1, KlikLinia = -1;
  bool Domiar = false, DomiarSzukaj = false, KlikEdit = false, PEdit = false;
  bool WProst[4] = {false, false, false, false};
  bool NMTTrojSchowek = false, FunkXY = false, FunkR = false, FunkH = false;
  int32_t Wskaz4 = -1;
  std::string RodzajSekwencji;
};
TStanTrybow& StanTrybow();

void UstawKoloryPROJ();
void RysujLiniePROJ();
void RysujTrojkatyPROJ();
void RysujPunktyDomiar();
void RysujPunktyWsp();
void RysujOpisyPunktowPROJEkran();
void RysujOpisyPunktowPROJ();
void RysujBazeDomiarowa();
void RysujPrzekrojeBaza();
// The PROJ layers and design objects; "PROJ : Brak" when PROJ has no points, else `komunikat`
// as passed.
void RysujObiektyPROJ(std::string& komunikat);

std::string StatystykaTEREN();
std::string StatystykaPROJP();
std::string StatystykaPROJW();
std::string StatystykaNMT();
std::string OpisAktywnychTrybow();

// Installs the PROJ layers, its triangles and the diagnostic lines in WarstwyPlanu().
void PodlaczWarstwyPROJ();

}  // namespace pelago
