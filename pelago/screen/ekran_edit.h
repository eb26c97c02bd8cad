// The mouse work of the terrain editor's drawing area, without windows: picking of design
// objects, route vertices, points, lines and triangles under the cursor; snapping and the
// world point of a click; the point sequences that build design objects from clicks; the
// screen edit commands (COPY, MOVE, MOVETRASA, STRETCH, DEL) with their typed points; the
// mouse-move and click handlers with the table of modes; the readouts; the edit panel over a
// table of strings. The mode flags are those of the main window (tryby.h); what the
// generators, roundabouts, route table and other windows do is reached through
// PortyEkranu(), whose empty members answer "nothing there".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/platform/canvas.h"
#include "common/platform/string_table.h"
#include "pelago/screen/tryby.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// Result of the design-object and route-vertex picks.
struct TObiektWskazany {
  int32_t Indeks = -1;
  char Rodzaj = ' ';
  int32_t Odleglosc = 10000;
};

// Result of the break-line pick.
struct TLiniaWskazana {
  uint8_t Znaleziony = 0;
  double XA = 0, YA = 0, XB = 0, YB = 0, ZA = 0, ZB = 0;
  float Wartosc = 0.0f;
  uint8_t Uzytkownika = 0, StronaUjemna = 0, StronaDodatnia = 0;
  int32_t Indeks = -1;
  int32_t PunktA = -1, PunktB = -1;
};

// Result of the triangle pick.
struct TTrojkatWskazany {
  uint8_t Znaleziony = 0;
  int32_t Linia1 = 0, Linia2 = 0, Linia3 = 0;
  int32_t Punkt1 = 0, Punkt2 = 0, Punkt3 = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, Z1 = 0, Z2 = 0, Z3 = 0;
  double XS = 0, YS = 0;
  int32_t Indeks = -1;
};

// The route element under the cursor.
struct TElementTrasyWskazany {
  bool Jest = false;
  double Pik = 0, Odleglosc = 0;
  char Rodzaj = ' ';
  int32_t Indeks = -1;
  double Dlugosc = 0, Pozycja = 0;
};

// The five generator lists in the order of the edit commands: line bands, grids, arc bands,
// centre nodes, triangles.
enum class ListaGen { Linie = 0, Siatki, Luki, Centra, Trojkaty };
inline constexpr size_t kListyGen = 5;

// The common edit interface of one generator list (the running count goes in and comes out).
struct TListaGeneratora {
  std::function<int32_t(int32_t)> ZaznaczOknem;
  std::function<int32_t(int32_t, double, double)> PrzesunZaznaczone;
  std::function<int32_t(int32_t, double, double)> RozciagnijZaznaczone;
  std::function<int32_t(int32_t, double, double)> KopiujZaznaczone;
  std::function<int32_t(int32_t)> UsunZaznaczone;
  std::function<void()> RysujPodgladEdycji;
  std::function<void(int32_t, int32_t, TPunktWskazany&)> NajblizszyWierzcholek;
  std::function<void(int32_t, int32_t, TPunktWskazany&)> NajblizszySrodekBoku;
  std::function<void(int32_t, int32_t, TPunktWskazany&)> NajblizszySrodek;
};

// What the mouse work asks of the other subsystems and windows. Empty: nothing happens (a
// pick finds nothing, a count stays, an adder stores nothing).
struct TPortyEkranu {
  std::array<TListaGeneratora, kListyGen> Listy;
  // adders of the point sequences
  std::function<void(const std::array<TPunktXYZ, 4>&, TWynikWpisu&)> DodajGSiaZPunktow;
  std::function<void(const TPunktXYZ&, const TPunktXYZ&, const TPunktXYZ&, const std::string&,
                     TWynikWpisu&)> DodajGTro;
  // the arc work record and its orientation (1: from the first angle counter-clockwise)
  std::function<void(const TGenLuk&, uint8_t, TWynikWpisu&)> DodajGLuk;
  std::function<void(const TGenLinia&, TWynikWpisu&)> DodajGLin;
  std::function<void(const TGenCentrum&, TWynikWpisu&)> DodajGCen;
  // adders of the edit panel (the record holds the typed values)
  std::function<void(char, TWynikWpisu&)> DodajZWartosci;
  // the editor of one object by its kind letter and index; the message comes back
  std::function<void(char, int32_t, std::string&)> EdytujObiekt;
  // roundabouts ('R' first kind, 'W' polygon ones)
  std::function<void(int32_t, int32_t, TPunktWskazany&)> NajblizszySrodekRonda;
  std::function<void(double, double)> NoweRondo;
  std::function<int32_t(char, int32_t, int32_t)> WskazRondo;
  std::function<void(char, int32_t)> EdytujRondo;
  std::function<void(char, int32_t)> UsunRondo;
  std::function<void()> NoweRondoW;  // after the last vertex (EdRondoW filled)
  // the route table
  std::function<int32_t(int32_t)> ZaznaczZalomyWOknie;
  std::function<int32_t(int32_t, double, double)> PrzesunZalomy;
  std::function<void()> RysujZaznaczoneZalomy;
  // appends a vertex (description, global X, Y) and recomputes; sets the arc radius of a vertex
  std::function<void(const std::string&, double, double)> DodajWierzcholek;
  std::function<void(int32_t, float)> UstawPromienWierzcholka;
  std::function<void()> PrzeliczTrase;
  // the vertex dialog on a double click (index of the computed vertex)
  std::function<void(int32_t)> EdytujWierzcholekTrasy;
  // the route element under a world point (its station, distance, kind letter 'A' arc, 'K'
  // clothoid before, 'L' clothoid after, 'P' straight, index, length and the position of the
  // station along it); half-sections at a station
  std::function<TElementTrasyWskazany(double, double)> WskazElementTrasy;
  std::function<void(double)> PokazPolowkiNaPik;
  // shape functions: the form for a central (true) or linear function at the work record
  std::function<void(bool)> PokazFormeKsztaltu;
  std::function<void(const TFunkcjaKsztaltuCentralna&)> DodajKsztaCentralna;
  // the base-line dialog with its two points
  std::function<void(const TPunktXYZ&, const TPunktXYZ&)> PokazBazeDomiarowa;
  // the cross-section preview of the line (PROJ when true), shown modally
  std::function<void(double, double, double, double, bool)> PokazPrzekroj;
  // the triangle number chosen by "?SZTT" (TEREN) or "?SZTP" (PROJ) for the triangle words
  std::function<void(bool, int32_t)> WybranoTrojkat;
};
TPortyEkranu& PortyEkranu();
void ResetujPortyEkranu();

// The window's mode flags and edit-command state (the main window's own records).
TTrybyOperacji& TrybyEkranu();
TStanEdycjiEkranu& StanEdycjiEkranu();

// The values of the running point input and the pick records of the last mouse move.
struct TStanMyszy {
  std::array<TPunktXYZ, 4> PunktySekwencji{};
  TPunktXYZ Wezel;
  double KatPoczatkowy = 0, KatKoncowy = 0, Promien = 0;
  uint8_t KatyWpisane = 0;  // the end angle was typed
  double KatBiezacy = 0, R = 0, l = 0, Ly = 0;
  TPunktWskazany PunktWskazanyBiezacy;  // the snap of the last move
  TPunktWskazany Punkt;                 // point pick
  TLiniaWskazana Linia;                 // line pick
  TTrojkatWskazany Trojkat;             // triangle pick
  int32_t LiniaPunkt1 = -1, LiniaPunkt2 = -1;  // user break line
  double PrzekrojX1 = 0, PrzekrojY1 = 0, PrzekrojX2 = 0, PrzekrojY2 = 0, DlugoscOstatnia = 0;
  double PikKursora = -1000000.0;
  int32_t IndeksWiersza = -1;
  int32_t Troj2ZWskazany = -1;
  int32_t TrojkatTEREN = -1, TrojkatPROJ = -1;  // chosen by ?SZTT and ?SZTP
  bool OknoNawierzchni = false;
  double NawX = 0, NawY = 0;
};
TStanMyszy& StanMyszy();
// Cancels what the mouse work keeps of a running operation (with the window's cancel).
void AnulujStanMyszy();

// ---- snapping and the point of a click -------------------------------------------------------
void SzukajSnapu(int32_t x, int32_t y);
TPunktXYZ PunktKlikniecia(int32_t x, int32_t y, const TPunktJest& ref);
TPunktXY PunktOrto(int32_t x, int32_t y, double refX, double refY);
TPunktXY PunktSiatki(int32_t x, int32_t y);

// ---- sequences ---------------------------------------------------------------------------------
void KlikLinia(int32_t x, int32_t y);
void KlikLuk(int32_t x, int32_t y);
void KlikTrasa(int32_t x, int32_t y);
void KlikSiatka(int32_t x, int32_t y);
void KlikTrojkatGen(int32_t x, int32_t y);
void KlikLuk3(int32_t x, int32_t y);
void KlikRondoW(int32_t x, int32_t y);
void ZakonczLinie(std::string& komunikat);
void ZakonczLukCentrum(std::string& komunikat);
void DodajLukZPunktow(TWynikWpisu& w);
void DodajLuk3Punkty(TWynikWpisu& w);
void DodajCentrumZPunktow(TWynikWpisu& w);

class TEkranEdit {
 public:
  // ---- picking
  int32_t Wyszukaj(int32_t x, int32_t y) const;
  void UporzadkujOkno() const;
  void ZaznaczObiekt(int32_t x, int32_t y, TObiektWskazany& w) const;
  void ZaznaczZalomTrasy(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscGLin(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscGLuk(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscGSia(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscGTro(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscGCen(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscKsztaC(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscKsztaL(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscRondo(int32_t x, int32_t y, TObiektWskazany& w) const;
  void OdlegloscRondoW(int32_t x, int32_t y, TObiektWskazany& w) const;
  void NajblizszyZalomTrasy(int32_t x, int32_t y, TObiektWskazany& w) const;
  // point searches: hint 'Y' edit readout, 'R' delete readout, ' ' silent
  void NajblizszyPunktTEREN(int32_t x, int32_t y, TPunktWskazany& p, char podpowiedz) const;
  void NajblizszyPunktPROJ(int32_t x, int32_t y, TPunktWskazany& p, char podpowiedz) const;
  void NajblizszyPunktWsp(int32_t x, int32_t y, TPunktWskazany& p, char podpowiedz) const;
  void NajblizszyPunktDomiar(int32_t x, int32_t y, TPunktWskazany& p, char podpowiedz) const;
  void SnapPunktWsp(int32_t x, int32_t y, TPunktWskazany& p) const;
  void SnapPunktPROJ(int32_t x, int32_t y, TPunktWskazany& p) const;
  void SnapPunktTEREN(int32_t x, int32_t y, TPunktWskazany& p) const;
  void SnapPunktDomiar(int32_t x, int32_t y, TPunktWskazany& p) const;
  void NajblizszyPunktNMT(int32_t x, int32_t y, TPunktWskazany& p) const;
  void NajblizszaLiniaNMT(int32_t x, int32_t y, TLiniaWskazana& l) const;
  void NajblizszaLiniaNMTBezPunktow(int32_t x, int32_t y, TLiniaWskazana& l) const;
  void TrojkatNMTPodKursorem(int32_t x, int32_t y, TTrojkatWskazany& t) const;

  // ---- edit commands and typed points
  int32_t WykonajPolecenie() const;
  void RysujPodgladPolecenia(int32_t x, int32_t y) const;
  bool WprowadzWspolrzedne(const std::string& tekst) const;

  // ---- the edit panel over its grid (rows: labels in column 0, values in column 1)
  void WybierzPunktTEREN(int32_t i) const;
  void WybierzPunktWsp(int32_t i) const;
  void WybierzPunktDomiar(int32_t i) const;
  void OtworzPanelEdycji(const std::string& typ, int32_t numer, std::string& komunikatWy,
                         const std::string& komunikat) const;
  void WyczyscPanel() const;
  void WypelnijPanel() const;
  void ZapiszPanelEdycji(TWynikWpisu& w) const;
};
extern TEkranEdit EkranEdit;

// ---- the edit panel's state -----------------------------------------------------------------
struct TObiektEdytowany {
  char Rodzaj = ' ';
  int32_t Numer = -1;
  TPunktXYZ P1, P2, P3;
  std::string Opis;
  float R = 0, Kat = 0, Kat2 = 0, PikLH = 0, OdcLV = 0;
  std::string TekstRzednej;
  std::array<TRzednaWpis, 3> Rzedne{};
};
extern TObiektEdytowany ObiektEdytowany;

// The panel's controls as the logic sees them; the window mirrors them into its widgets.
struct TPanelEdycji {
  plat::StringTable Dane{2, 0, 0, 0};
  std::string Typ;           // CB_Typ's text
  bool TypWlaczony = true;   // CB_Typ enabled
  std::string Nr = "-1";     // L_Nr
  std::string Operacja;      // L_Operacja: "Dodaj" or "Edycja"
  std::string NapisWstaw;    // the text on I_Wstaw: "Wstaw   " or "Zmień   "
  bool Widoczny = false;     // P_Edit shown
  bool Pisz2 = false, Pisz3 = false;
  uint8_t Domiar1 = 0, Domiar2 = 0;  // points given by chainage and offset
  std::function<void()> Odswiez;     // the window refreshes its widgets from this record
};
TPanelEdycji& PanelEdycji();
// The object types of CB_Typ, in order.
const std::vector<std::string>& TypyPanelu();
// The readout of the current point: L_X, L_Y, L_Z.
void OdczytPunktuBiezacego(std::string& lx, std::string& ly, std::string& lz);
// The arrow buttons: which coordinate (0 X, 1 Y, 2 Z), the step sign, Shift and Ctrl.
void KrokPunktuBiezacego(int32_t os, int32_t znak, bool shift, bool ctrl);
// "<-" buttons: copies the readout into the rows of point 1, 2 or 3.
void PiszDoPanelu(int32_t punkt);
// The plan's mark of the panel's current point (the repaint draws it while the panel shows):
// a box with its coordinates and a cross, or for a point given by chainage and offset the line
// from its foot on the offset base with both values.
void RysujZnacznikPunktu();

// The arrow of a panel button as 7 corners in drawing order for an image w x h: 'L' left
// (I_Prev), 'P' right (I_Next), 'D' down (I_Dol, I_ZDol), 'G' up (I_Gora, I_ZGora).
std::array<plat::Point, 7> StrzalkaPrzycisku(char kierunek, int32_t w, int32_t h);

// ---- handlers ---------------------------------------------------------------------------------
// Mouse move (no Shift) and left click on the drawing area; double click edit; the Shift
// variants; the mouse-up of the edit-command window and of the surface-type rectangle.
void RuchMyszyRysT(int32_t x, int32_t y);
void KlikniecieRysT(int32_t x, int32_t y);
void DwuklikRysT(int32_t x, int32_t y);
// Edits the design object (generator, shape function, roundabout) under the screen point, as
// the double click does; false when none lies within reach.
bool EdytujObiektPodKursorem(int32_t x, int32_t y);
void RuchMyszyShiftRysT(int32_t x, int32_t y);
void KlikniecieShiftRysT(int32_t x, int32_t y);
// The mouse-up of an edit-command window: true when the selection found something.
bool KoniecOknaZaznaczenia(int32_t x, int32_t y);
double PikietazKursora(int32_t x, int32_t y);
void KlikWskazPunktPanel(int32_t x, int32_t y);
void DialogFunkcjaKsztaltu();

// What the handlers need of the window beyond OknoGlowne().
struct TOknoMyszy {
  std::function<void()> PoZaznaczeniuOknem;
  std::function<void()> PokazPunktBiezacy;  // refreshes L_X, L_Y, L_Z
  std::function<int32_t()> WysokoscObszaru;
  std::function<bool()> PanelWidoczny;
};
TOknoMyszy& OknoMyszy();

}  // namespace pelago
