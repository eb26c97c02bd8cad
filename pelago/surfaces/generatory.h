// The design-surface generators of grids (TfGSia), centre nodes (TfGCen) and single triangles
// (TfGTro), and the shape-function lists (TfKszta), without windows: their lists live in the
// model state (GenSiatki, GenCentra, GenTrojkaty, FunkcjeCentralne, FunkcjeLiniowe); here are the
// adders, the deletions, the node layouts and triangles, the common edit interface the drawing
// area chains over all generator lists (window selection, MOVE, COPY, STRETCH, DEL, previews,
// snaps), and the whole-model point grids and route generators of the grid unit (WPRO, WTER,
// DPF, FKT). The forms in ui/ are shells over these.
//
// Every chained operation takes the running count and returns it increased by what it did. The
// window selection reads OknoZaznaczenia; its mode (inside when dragged to the right) and the
// current edit command word come as arguments from the drawing area.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/text/datetime.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/surfaces/gen_nmt.h"

namespace pelago {

// The auxiliary points of the grid's point export.
extern TLista<TPunktNMT> WspPom;

// ---- clock, random numbers and names --------------------------------------------------------------
struct TZegarGeneratorow {
  std::function<txt::TDateTime()> Teraz;  // the current date and time
  std::function<void(uint32_t)> Zasiej;   // seeds the random generator
  std::function<double()> Losuj;          // a random number in [0, 1)
};
TZegarGeneratorow& ZegarGeneratorow();
void ResetujZegarGeneratorow();

// The creation name: two digits each of year-2000, month, day, hours, minutes, seconds.
std::string NazwaZCzasu();
// The name made unique in its list: a taken name gets "_2", "_3" ... within 20 characters.
std::string NazwaUnikalna(const std::string& nazwa,
                          const std::function<bool(const std::string&)>& zajeta);

// The current value of a level entry: the main level it refers to, or the typed value.
double WartoscWpisuRzednej(const TRzednaWpis& r);

// ---- grids (TfGSia) ---------------------------------------------------------------------------------
namespace gsia {

// The form's work record (the grid shown in TfGSia; MOVE and COPY use it as scratch). The
// template of new grids is EdGenSiatka of the model state.
TGenSiatka& Edytowana();

double RzednaSiatki(const TGenSiatka& g, double x, double y);
// The fall components from the fall and its direction.
void ObliczSpadki(TGenSiatka& g);
void DodajGSia(const TGenSiatka& g, std::string& komunikat);
void DodajGSiaZPunktow(const std::array<TPunktXYZ, 4>& p, std::string& komunikat);
void DodajGSiaZWartosci(double x, double y, double z, int32_t indeks, double lx, double ly,
                        double alfaStopnie, TWynikWpisu& w);
void NaroznikiZRozmiaru(const TGenSiatka& g, TGenSiatka& wynik, double lx, double ly, double alfa);
void UsunGSia(int32_t i, TWynikWpisu& w);
// The node (i, j) of the grid's division (rows along 1-2, columns along 2-3), z on the plane.
TPunktXYZ Wezel(const TGenSiatka& g, int32_t i, int32_t j);
int32_t GenerujTrojkaty(const TGenSiatka& g, char litera);

int32_t ZaznaczOknem(int32_t n, bool wnetrze);
int32_t PrzesunZaznaczone(int32_t n, double dx, double dy);
int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy);
int32_t KopiujZaznaczone(int32_t n, double dx, double dy);
int32_t UsunZaznaczone(int32_t n);
void RysujPodgladEdycji(const std::string& polecenie);
void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p);
void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p);

// The whole-model generators: a point grid of PROJ over the terrain extent (level below -10000:
// asked with the step), of TEREN over the design extent; terrain points along the route at a
// height offset; random shape functions along the route.
void GenerujPROJ(std::string& komunikat, double poziom);
void GenerujTEREN(std::string& komunikat, double poziom);
void GenerujTerenTrasy(std::string& komunikat, double h);
void FunkcjeKsztaltuTrasy(std::string& komunikat);
// The generation settings the point grids build their surface with (the window installs its
// generation form's; empty: the defaults).
std::function<TUstawieniaFormyNMT()>& UstawieniaGenerowania();

// The point exports: one point to 'P' (PROJ), 'T' (TEREN) or any other letter (the auxiliary
// list WspPom, refusing a point within 0.01 of one there); the grid's nodes (inner ones shifted
// at random by the grid's percentages); a spaced outline and a jittered raster inside. The
// numbers of points added.
void DodajPunktDo(const std::string& opis, TWynikWpisu& w, char cel, double z, double x, double y);
int32_t PunktySiatkiDo(const TGenSiatka& g, char cel);
int32_t PunktyAREA(const TGenSiatka& g, double krok, char cel);

// The report lines "X = ...;  Y = ...; Z = ..." of the last triangle generation.
const std::vector<std::string>& RaportWezlow();

}  // namespace gsia

// ---- centre nodes (TfGCen) ------------------------------------------------------------------------------
namespace gcen {

TGenCentrum& Edytowana();

void ObliczGeometrie(TGenCentrum& g);
void DodajGCen(const TGenCentrum& g, TWynikWpisu& w);
void UsunGCen(int32_t i, TWynikWpisu& w);
// The property-grid adds: a straight edge P1-P2 with node P3, or an arc about P0 of radius R
// from kat to kat2 (radians) with node P3; each z with its level entry.
void DodajWezelLiniaZWartosci(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                              const std::array<TRzednaWpis, 3>& rzedne, TWynikWpisu& w);
void DodajWezelLukZWartosci(const TPunktXYZ& p0, double z1, double z2, double r, double kat,
                            double kat2, const TPunktXYZ& p3,
                            const std::array<TRzednaWpis, 3>& rzedne, TWynikWpisu& w);
// The node layout: rows 0..ile along the edge, columns 0..ile2 towards P3 (the last one P3);
// with the shape-function levels P3 takes them too when `p3zFunkcji`.
std::vector<std::vector<TPunktXYZ>> Wezly(const TGenCentrum& g, bool p3zFunkcji);
int32_t GenerujTrojkaty(const TGenCentrum& g);
void DodajPunktyPROJ(const TGenCentrum& g, std::string& komunikat);

int32_t ZaznaczOknem(int32_t n, bool wnetrze);
int32_t PrzesunZaznaczone(int32_t n, double dx, double dy);
int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy);
int32_t KopiujZaznaczone(int32_t n, double dx, double dy);
int32_t UsunZaznaczone(int32_t n);
void RysujPodgladEdycji(const std::string& polecenie);
void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p);
void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p);
void NajblizszySrodek(int32_t x, int32_t y, TPunktWskazany& p);

// The centre on the plan bitmap: the edge in red, the spokes to the node dotted in the surface
// type's colour, the levels of P1, P2 and P3; every centre of the list.
void RysujGCen(const TGenCentrum& g);
void RysujCentra();

}  // namespace gcen

// ---- single triangles (TfGTro) ---------------------------------------------------------------------------
namespace gtro {

TGenTrojkat& Edytowany();

void DodajGTro(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
               const std::string& typ);
void DodajKopieGTro(const TGenTrojkat& t);
void UsunGTro(int32_t i, TWynikWpisu& w);
int32_t GenerujTrojkaty(const TGenTrojkat& t);

int32_t ZaznaczOknem(int32_t n, bool wnetrze);
int32_t PrzesunZaznaczone(int32_t n, double dx, double dy);
int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy);
int32_t KopiujZaznaczone(int32_t n, double dx, double dy);
int32_t UsunZaznaczone(int32_t n);
void RysujPodgladEdycji(const std::string& polecenie);
void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p);

}  // namespace gtro

// ---- shape functions (TfKszta) ---------------------------------------------------------------------
// The work records are EdFunkcjaCentralna and EdFunkcjaLiniowa of the model state. Indexes are
// 0-based, the numbers in the messages index + 1. None of these invalidates derived results.
namespace kszta {

void DodajKsztaCentralna(const TFunkcjaKsztaltuCentralna& f, std::string& komunikat);
void DodajKsztaCentralnaZWartosci(int32_t typ, char rodzaj, double h, double r, double y,
                                  double x, std::string& komunikat);
void ZmienKsztaCentralna(int32_t i, std::string& komunikat);
void UsunKsztaCentralna(int32_t i, std::string& komunikat);
void UsunWszystkieKsztaCentralne(std::string& komunikat);
void DodajKsztaLiniowa(const TFunkcjaKsztaltuLiniowa& f, std::string& komunikat);
void ZmienKsztaLiniowa(int32_t i, std::string& komunikat);
void UsunKsztaLiniowa(int32_t i, std::string& komunikat);

}  // namespace kszta

}  // namespace pelago
