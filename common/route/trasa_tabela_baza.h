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
#include <string>
#include <string_view>
#include <tuple>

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

// The eight criteria and the admissible range of A for an arc of radius R and length dl turning
// by gamma, with the design parameters p, through the program's clothoid routines.
template <typename TKlotka>
void ObliczKryteriaA(const TKlotka& klotka, const TParametryTrasyLiczby& p, float R, float gamma,
                     float dl, TKryteriaA& wynik) {
  const float W[8] = {klotka.AminDynamiki(p.V, p.k),       klotka.AminRampy(R, p.p, p.b, p.i),
                      klotka.AminEstetyki(R),              klotka.AminOdsuniecia(R, p.Hmin),
                      klotka.AminProporcji(R, dl),         klotka.AmaxOdsuniecia(R, p.Hmax),
                      klotka.AmaxGeometrii(R, gamma),      klotka.AmaxProporcji(R, dl)};
  const auto zakres = klotka.ZakresA(p.V, R, p.k, p.p, p.b, p.i, p.Hmin, p.Hmax, gamma, dl);
  KryteriaATeksty(wynik, W, zakres.Amin, zakres.Amax);
}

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

  // ---- what each program does on its own ----
  // Double click: the vertex dialog on the current row's vertex.
  virtual void SG_WspDblClick() = 0;
  // "Przerys(sprawdzenie)"; the close button (true when the form may close); the clothoid
  // criteria of the current row's vertex.
  virtual void B_PrzerysClick() = 0;
  virtual bool B_ZamknijClick() = 0;
  virtual TKryteriaA ObliczKlotkiAClick() = 0;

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
  TWierszTrasy CzytajWiersz(int32_t r) const;

  // The settings texts from numbers, and numbers from the texts (defaults where a text is no
  // number).
  void PokazUstawienia(const TUstawieniaTrasyLiczby& u);
  TUstawieniaTrasyLiczby CzytajPolaUstawien() const;
  TParametryTrasyLiczby CzytajPolaParametrow(const TParametryTrasyLiczby& domyslne) const;

  void Komunikat(const std::string& tekst) const;
  bool Pytanie(const std::string& tekst) const;

  TCechyTabeliTrasy cechy_;
};

}  // namespace trasa
