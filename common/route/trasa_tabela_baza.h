// The route vertex table as text, shared by both programs: the grid of the route form (10 columns,
// a header and 200 vertex rows), its check, the two-pass store of the rows into the vertex list,
// the row commands of the pop-up menu and the grid events. Each program derives its table over its
// own vertex list and settings (the refill, the store's surroundings, the reversal, the buttons)
// and names where its behaviour differs in TCechyTabeliTrasy.
//
// Column 0 holds the row marker: the vertex number after a refill, "n*" once typed into, "*"
// alone for a new row. A row is in use when its X or its Y cell is not empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "common/alignment/zalomy_w_punkcie.h"
#include "common/platform/string_table.h"

namespace trasa {

constexpr int32_t kKolumnyTrasy = 10;
constexpr int32_t kWierszeTrasy = 201;  // header and 200 vertex rows

// The columns of the grid.
enum KolumnaTrasy : int32_t { kLp = 0, kOpis, kX, kY, kR, kA1, kA2, kSp, kPoL, kPoP };

// One row's values: the coordinates as the columns "X" and "Y" hold them.
struct TWierszTrasy {
  std::string Opis;
  double KolX = 0.0, KolY = 0.0;
  float R = 0.0f, A1 = 0.0f, A2 = 0.0f;
  float Spadek = -1.0f;       // arc cross-fall; -1: the default
  float PoszL = -1000.0f;     // widenings; -1000: not given
  float PoszP = -1000.0f;
};

// The row's values in order (Opis, KolX, KolY, R, A1, A2, Spadek, PoszL, PoszP), for assigning
// to and from a program's vertex record through std::tie.
inline auto PolaWiersza(TWierszTrasy& w) {
  return std::tie(w.Opis, w.KolX, w.KolY, w.R, w.A1, w.A2, w.Spadek, w.PoszL, w.PoszP);
}

// The texts of the route-wide defaults and of the default design parameters around the grid.
// Each program gives its own initial texts.
struct TPolaUstawienTrasy {
  std::string E_PikPocz, CB_aL, CB_aP, CB_SpL, CB_SpP, E_SpDomysl, E_PoL_Dsl, E_PoP_Dsl;
  std::string VP_predkosc, param_k, delta_p, param_b, Param_i, Odsun_Hmin, Odsun_Hmax;
  bool CB_W3 = true, CB_W4 = true, CB_W5 = true, CB_W6 = true, CB_W8 = true;
};

// The route-wide defaults as numbers.
struct TUstawieniaTrasyLiczby {
  float PikPocz = 0.0f, aL = 3.0f, aP = 3.0f, SpL = 2.0f, SpP = -2.0f, Sp = 4.0f, PoL = 0.0f,
        PoP = 0.0f;
  bool W3 = true, W4 = true, W5 = true, W6 = true, W8 = true;
};

// The default design parameters as numbers (V, k, p, b, i, Hmin, Hmax).
struct TParametryTrasyLiczby {
  float V = 50.0f, k = 0.5f, p = 0.009f, b = 3.0f, i = 0.05f, Hmin = 0.5f, Hmax = 2.5f;
};

// The fields in order, for assigning to and from a program's own records through std::tie:
// the eight numbers (PikPocz, aL, aP, SpL, SpP, Sp, PoL, PoP), the five switches (W3, W4, W5, W6,
// W8) and the seven parameters (V, k, p, b, i, Hmin, Hmax).
inline auto LiczbyUstawien(TUstawieniaTrasyLiczby& u) {
  return std::tie(u.PikPocz, u.aL, u.aP, u.SpL, u.SpP, u.Sp, u.PoL, u.PoP);
}
inline auto PrzelacznikiUstawien(TUstawieniaTrasyLiczby& u) {
  return std::tie(u.W3, u.W4, u.W5, u.W6, u.W8);
}
inline auto LiczbyParametrow(TParametryTrasyLiczby& p) {
  return std::tie(p.V, p.k, p.p, p.b, p.i, p.Hmin, p.Hmax);
}

// Result of the clothoid criteria panel.
struct TKryteriaA {
  bool Ok = false;
  std::string Komunikat;  // why nothing was computed
  float W[8] = {};        // W1..W8
  float Amin = 0.0f, Amax = 0.0f;
  std::string KlotkaW[8];  // the label texts
  std::string AminAmax;
  bool Czerwony = false;   // Amin >= Amax
};
// The panel's texts from the eight criteria and the admissible range.
void KryteriaATeksty(TKryteriaA& k, const float W[8], float Amin, float Amax);

// A middle vertex of the computed route as the clothoid criteria see it.
struct TZalomKryteriowA {
  float R = 0.0f;            // radius
  float Gamma = 0.0f;        // angle of turn
  float DlugoscLuku = 0.0f;  // the plain arc laid between its neighbours (no clothoids)
  TParametryTrasyLiczby P;   // the design parameters in force at its arc's middle
};

// The eight criteria W1..W8 and the admissible range of the clothoid parameter.
struct TWynikKryteriowA {
  float W[8] = {};
  float Amin = 0.0f, Amax = 0.0f;
};

// What the clothoid criteria ask of a program's computed route. Each program has one, over its
// computed vertices and its clothoid routines (with its own settings); the route table's panel
// and the vertex dialog both read it.
class TTrasaKryteriowA {
 public:
  virtual ~TTrasaKryteriowA() = default;
  // The vertices computed.
  virtual int32_t LiczbaZalomow() const = 0;
  virtual float Promien(int32_t v) const = 0;
  // Puts in force the design parameters at vertex v's arc middle and gives the vertex's figures.
  virtual TZalomKryteriowA Zalom(int32_t v) const = 0;
  // The criteria by the program's clothoid routines.
  virtual TWynikKryteriowA Kryteria(const TZalomKryteriowA& z) const = 0;
};

// The criteria of middle vertex v, its design parameters put in force.
inline TWynikKryteriowA KryteriaZalomu(const TTrasaKryteriowA& trasa, int32_t v) {
  return trasa.Kryteria(trasa.Zalom(v));
}

// The criteria through a program's clothoid object (its AminDynamiki ... ZakresA).
template <typename TKlotka>
TWynikKryteriowA KryteriaKlotki(const TKlotka& klotka, const TZalomKryteriowA& z) {
  const TParametryTrasyLiczby& p = z.P;
  const float R = z.R, dl = z.DlugoscLuku;
  TWynikKryteriowA w;
  w.W[0] = klotka.AminDynamiki(p.V, p.k);
  w.W[1] = klotka.AminRampy(R, p.p, p.b, p.i);
  w.W[2] = klotka.AminEstetyki(R);
  w.W[3] = klotka.AminOdsuniecia(R, p.Hmin);
  w.W[4] = klotka.AminProporcji(R, dl);
  w.W[5] = klotka.AmaxOdsuniecia(R, p.Hmax);
  w.W[6] = klotka.AmaxGeometrii(R, z.Gamma);
  w.W[7] = klotka.AmaxProporcji(R, dl);
  const auto zakres = klotka.ZakresA(p.V, R, p.k, p.p, p.b, p.i, p.Hmin, p.Hmax, z.Gamma, dl);
  w.Amin = zakres.Amin;
  w.Amax = zakres.Amax;
  return w;
}

// A program's computed route whose criteria come from its clothoid object; the program adds its
// vertex count, radius and vertex figures.
template <typename TKlotka>
class TTrasaKryteriowKlotki : public TTrasaKryteriowA {
 public:
  explicit TTrasaKryteriowKlotki(const TKlotka& klotka) : klotka_(klotka) {}
  TWynikKryteriowA Kryteria(const TZalomKryteriowA& z) const override {
    return KryteriaKlotki(klotka_, z);
  }

 private:
  const TKlotka& klotka_;
};

// The criteria panel of grid row `wiersz` (vertex wiersz - 1) over a computed route: the ends,
// a row beyond the computed vertices and a radius up to 0.01 m are refused with their messages.
TKryteriaA KryteriaWiersza(const TTrasaKryteriowA& trasa, int32_t wiersz);

inline constexpr const char* kKryteriaTylkoDlaTrasy =
    "Obliczenia warunków tylko dla obliczonej trasy(prawidłowe dane)!";

// Where the tables of the two programs differ.
struct TCechyTabeliTrasy {
  // Largest magnitude a cell may hold (beyond it the cell is refused like a bad number).
  double NajwiekszaLiczba = 1e308;
  // After a changed row is stored its marker becomes the vertex number (true) or the row
  // number (false); the insertion index of a new row below is taken from it.
  bool ZnacznikNumerZalomu = true;
  // "Wstaw wiersz" refuses, with a message, while the last row is in use (else that row is lost).
  bool OdmowaPelnejTabeli = false;
  // "Zamień X z Y" appends "*" to the marker even when one is there (else only once).
  bool ZamianaZawszeGwiazdka = false;
  // Caption of the yes/no questions.
  std::string TytulPytania;
  // "Przerys(sprawdzenie)": the route's message list is shown before the plan is redrawn (else
  // after it).
  bool BledyPrzedPrzerysowaniem = true;
  // The close button on a table that fails its check: the question, and whether the plan is
  // redrawn whatever the answer (else only a stored table redraws it).
  std::string PytanieWyjscia;
  bool PrzerysujPoOdmowie = true;
  // "Oblicz A dla załomu" first stores the table and computes the route as "Przerys" does (else
  // it works on the route as last computed and reads only the settings and parameters).
  bool KryteriaPoPrzeliczeniu = true;
  // The design parameters taken where their boxes hold no number.
  TParametryTrasyLiczby ParametryZastepcze;
};

inline constexpr const char* kTabelaTrasyPelna = "Tabela trasy ma tylko 200 wierszy.";

struct TWynikTabeliTrasy {
  bool Ok = true;
  std::string Komunikat;  // the last bad cell's message
};

class TTabelaTrasyBaza {
 public:
  TTabelaTrasyBaza(TCechyTabeliTrasy cechy, TPolaUstawienTrasy pola);
  virtual ~TTabelaTrasyBaza() = default;
  TTabelaTrasyBaza(const TTabelaTrasyBaza&) = delete;
  TTabelaTrasyBaza& operator=(const TTabelaTrasyBaza&) = delete;

  plat::StringTable SG_Wsp;
  TPolaUstawienTrasy Pola;
  int32_t EdytowanyWiersz = -1;
  bool WierszZmieniony = false;
  // Runs before each message and question of the table: the form shows the grid as the table
  // holds it at that moment (a store has refilled it) before the box takes the focus.
  std::function<void()> PrzedKomunikatem;

  // Blanks out of X and Y, separators fixed, empty R, A1, A2 set to "0"; the message of the last
  // bad cell.
  TWynikTabeliTrasy SprawdzWiersze();
  // The same as the program's result record (Ok 1 or 0, Komunikat).
  template <typename TWynik>
  TWynik SprawdzTabeleJako() {
    const TWynikTabeliTrasy s = SprawdzWiersze();
    TWynik w;
    w.Ok = s.Ok ? 1 : 0;
    w.Komunikat = s.Komunikat;
    return w;
  }
  // The grid into the vertex list (after a successful check), then the refill.
  virtual void ZapiszTabele() = 0;
  virtual void WypelnijTabele() = 0;
  // Column widths and row height for a font size; returns the grid width (margin added).
  int32_t UstawRozmiarCzcionki(int32_t rozmiar, int32_t margines = 0);

  // ---- grid events ----
  void SG_WspEnter();
  void SG_WspKeyPress();  // a character typed in the current row
  void SG_WspSelectCell(int32_t kolumna, int32_t wiersz);
  void SG_WspExit();
  // Enter key: true when stored (route recomputed and plan redrawn); else shows the message.
  bool SG_WspKeyUpEnter();

  // ---- pop-up commands (the current row is SG_Wsp.Row()) ----
  void WstawWierszTrasaClick();
  void UsunWierszTrasaClick();
  void pm_OdwrocWpisyClick();
  void ZamieXY1Click();
  // Question text of the numbering dialog, and the numbering with the dialog's answers.
  std::string PytanieNumeracji() const;
  void NumerujZPrefiksem(std::string_view prefiks, std::string_view numerOd);
  // "Wstaw XY z cada" with the clipboard text.
  void WstawXYZCada(std::string_view schowek);

  // ---- buttons ----
  // "Przerys(sprawdzenie)": settings read, the table checked, stored and the route computed (or
  // the bad cell's message), the route's messages where it is not valid, the plan redrawn.
  void B_PrzerysClick();
  // The close button: true when the form may close (a table that fails its check asks).
  bool B_ZamknijClick();
  // "Oblicz A dla załomu": the clothoid criteria of the current row's vertex.
  TKryteriaA ObliczKlotkiAClick();
  // The settings and the design parameters from their boxes into the program's records.
  void CzytajUstawieniaIParametry();
  void CzytajParametry();

  // ---- what each program does on its own ----
  // Double click: the vertex dialog on the current row's vertex.
  virtual void SG_WspDblClick() = 0;

 protected:
  // ---- what each program does over its own vertex list ----
  // A row into the vertex list: over vertex `indeks`, or (nowy) inserted as vertex `indeks`.
  virtual void ZapiszZalom(int32_t indeks, const TWierszTrasy& w, bool nowy) = 0;
  virtual void UsunZalomWiersza(int32_t indeks) = 0;
  virtual bool TrasaPoprawna() const = 0;
  // The grid filled with the vertices in reverse order, every row marked changed.
  virtual void WypelnijOdwrotnie() = 0;
  virtual void PrzeliczTrase() = 0;
  virtual void Przerysuj() = 0;
  // The vertices typed (the vertex list's length).
  virtual int32_t LiczbaZalomowDanych() const = 0;
  // The route's message list (for a route that is not valid).
  virtual void PokazBledyTrasy() = 0;
  // What the main window does after "Przerys" (its command states).
  virtual void PoPrzerysowaniu() {}
  // The numbers of the settings boxes and of the design parameters into the program's records.
  virtual void UstawUstawienia(const TUstawieniaTrasyLiczby& u) = 0;
  virtual void UstawParametry(const TParametryTrasyLiczby& p) = 0;
  // The program's computed route for the clothoid criteria.
  virtual const TTrasaKryteriowA& TrasaKryteriow() const = 0;

  // The two passes of the store: changed rows top to bottom, new rows bottom to top.
  void ZapiszWiersze();
  // Row r from a vertex: the coordinates, R, A1 and A2 with the number mask, the optional
  // values when not negative.
  void WpiszWiersz(int32_t r, const std::string& lp, const TWierszTrasy& w,
                   const std::string& maska);
  void WyczyscWiersze();
  // Marks a row as changed ("*" appended once).
  void OznaczWiersz(int32_t wiersz);
  bool CzySaZmiany() const;
  void PrzesunWierszeWGore(int32_t odWiersza);
  // The rows in use next above and next below row `wiersz` hold one place (TenSamPunkt): the
  // row's vertex may not be deleted.
  bool SasiedziWJednymPunkcie(int32_t wiersz) const;
  TWierszTrasy CzytajWiersz(int32_t r) const;

  // The settings texts from numbers, and numbers from the texts (defaults where a text is no
  // number). A box still holding the text it was filled with gives back the number it was filled
  // from, so that a store with no edit leaves the project's values as they were (digits beyond
  // what a box shows included).
  void PokazUstawienia(const TUstawieniaTrasyLiczby& u);
  // The design parameters' texts from numbers (a program's current default row).
  void PokazParametry(const TParametryTrasyLiczby& p);
  TUstawieniaTrasyLiczby CzytajPolaUstawien() const;
  TParametryTrasyLiczby CzytajPolaParametrow(const TParametryTrasyLiczby& domyslne) const;

  void Komunikat(const std::string& tekst) const;
  bool Pytanie(const std::string& tekst) const;

  TCechyTabeliTrasy cechy_;

 private:
  // What the boxes were last filled with, as texts (the settings' fill and the parameters' fill)
  // and as the numbers behind them.
  TPolaUstawienTrasy pokazaneU_, pokazaneP_;
  TUstawieniaTrasyLiczby pokazaneUstawienia_;
  TParametryTrasyLiczby pokazaneParametry_;
  bool saUstawienia_ = false, saParametry_ = false;
};

}  // namespace trasa
