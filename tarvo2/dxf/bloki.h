// Blocks: small drawings (title tables, symbols, notes) kept as command lines in block library
// files ("blk", windows-1250 text edited outside the program, only read here) and copied into
// the project's library texts (DefinicjeBlokowN for the profile, DefinicjeBlokowPP for the
// cross-sections) when a block is placed, so that a project draws its blocks without the file.
//
// A block in a file or a library text:
//   line 1   the marker "____________________v1.0"
//   line 2   not read (the project's copy holds "Nazwa")
//   line 3   the block name (compared case-sensitively)
//   line 4   date yyyy-mm-dd, line 5 time hh:nn[:ss]
//   line 7   group name
//   line 12  onwards: command lines, up to the end marker "$______________________________KONIEC"
//
// Command language (block units, y up; blanks ignored except inside a text):
//   L(x1,y1),(x2,y2)   P(x1,y1),(x2,y2)   O(x,y,r)   LUK(x,y,r,start,end)   T(x,y,'text',h,w,angle)
// each optionally followed by ,K(r,g,b) and ,GR(width) (an empty colour field before a width).
// Drawing maps a block point (x, y) to (base x + sx * x, base y + sy * y) through a target that
// the profile sheet and the cross-section sheet implement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/color.h"
#include "common/text/datetime.h"

namespace tarvo2::bloki {

inline constexpr const char* kZnacznikBloku = "____________________v1.0";
inline constexpr const char* kKoniecBloku = "$______________________________KONIEC";
inline constexpr const char* kNazwaTabelki = "###TabelkaArkusz###";
// Longest line read from a block file, in characters.
inline constexpr size_t kDlugoscLinii = 255;

// ---- extents ----------------------------------------------------------------------------------

struct ZakresBloku {
  double MaxX = -100000.0, MaxY = -100000.0, MinX = 100000.0, MinY = 100000.0;
};
// The empty extent as the start of a merge.
inline ZakresBloku ZakresPusty() { return {}; }
// An extent nothing can be drawn or measured with (empty or never set).
bool ZakresNieuzywalny(const ZakresBloku& z);
// Min of the mins and max of the maxes.
void PolaczZakres(ZakresBloku& z, const ZakresBloku& dodaj);
// A placed block keeps its extent in the project file, which holds no number beyond
// files::MaksWartosc: the refusal of a block of the file that reaches further ("Blok <name> w
// pliku <path> sięga poza zakres ±100000000."), empty when it fits.
std::string PowodZakresuBloku(const ZakresBloku& z, const std::string& nazwa, const std::string& sciezka);

// ---- library texts and files ------------------------------------------------------------------

// A block found in a library text.
struct DaneBlokWpis {
  std::string Nazwa;
  bool Znaleziony = false;
  txt::TDateTime Data = 0.0;
  txt::TDateTime Czas = 0.0;
  int32_t PierwszyWiersz = -1;  // the marker line (0-based)
  int32_t OstatniWiersz = -1;   // the end marker (the last line when it is missing)
};

// A block read from a library file (the older project layout also fills the placement fields).
struct DaneBlok {
  bool Znaleziony = false;
  txt::TDateTime Data = 0.0;
  txt::TDateTime Czas = 0.0;
  char Rodzaj = ' ';
  float Pik = 0.0f, Rzedna = 0.0f, Sx = 1.0f, Sy = 1.0f;
  std::string Nazwa;
  // Starts at zero, so the extent read from a file always holds the block's origin.
  ZakresBloku Zakres{0.0, 0.0, 0.0, 0.0};
  bool NadRysunkiem = false;
};

// Finds the block in the library text; when a name occurs twice the later block wins. A marker
// too near the end to hold a name ends the search. Returns "" or the message of a date or time
// line that cannot be read (w.Znaleziony is then false).
std::string ZnajdzBlok(const std::vector<std::string>& tekst, std::string_view nazwa,
                       DaneBlokWpis& w);
// The command lines of a found block: PierwszyWiersz + 11 .. OstatniWiersz - 1 (within the text).
std::vector<std::string> KomendyBloku(const std::vector<std::string>& tekst, const DaneBlokWpis& w);

// Reads a block file's lines (windows-1250, each cut at 255 characters). False when the file
// cannot be opened, or holds no block (empty, UTF-16, binary, a file of another kind); blad then
// names it and says why.
bool CzytajPlikBlokow(const std::string& sciezka, std::vector<std::string>& linie,
                      std::string& blad);
// Date, time and extent of the named block of a file (every block of that name adds to the
// extent). Returns "" or the message naming the file (cannot be opened, date or time unreadable).
std::string CzytajBlokZPliku(const std::string& sciezka, std::string_view nazwa, DaneBlok& d,
                             const fonts::TabelaLiter* litery);
std::string CzytajBlokZLinii(const std::vector<std::string>& plik, std::string_view nazwa,
                             DaneBlok& d, const fonts::TabelaLiter* litery);
// Appends every block of that name from the file lines to the library text in the project's
// layout (marker, "Nazwa", lines 3 to 10, an empty line, the commands, the end marker); with
// nazwaWpisu not empty that name replaces the block's name line. Returns the number of blocks
// appended.
int32_t KopiujBlokZLinii(const std::vector<std::string>& plik, std::string_view nazwa,
                         std::vector<std::string>& tekst, std::string_view nazwaWpisu = {});
// The same from a file; "" or the message naming the file. Nothing is appended on a failure.
std::string KopiujBlokZPliku(const std::string& sciezka, std::string_view nazwa,
                             std::vector<std::string>& tekst, std::string_view nazwaWpisu = {});
// Removes lines pierwszy..ostatni (clamped to the text).
void UsunWierszeBloku(std::vector<std::string>& tekst, int32_t pierwszy, int32_t ostatni);
void DodajWierszBloku(std::vector<std::string>& tekst, const std::string& linia);

// Brings the project's copy of a block up to date with the library file before the block is
// placed: copied when missing, copied again (moving to the end) when the file's date and time
// are later, left where it is otherwise. The file is read before anything changes: on a failure
// (file unreadable, block neither in the text nor in the file, date unreadable) the text is left
// as it was and the message is returned. zPliku gets the block as read from the file.
std::string OdswiezDefinicje(std::vector<std::string>& tekst, const std::string& sciezka,
                             const std::string& nazwa, DaneBlok& zPliku,
                             const fonts::TabelaLiter* litery);

// Name (line 3) and group (line 7) of every block of a file, in file order.
struct WpisPlikuBlokow {
  std::string Nazwa;
  std::string Grupa;
};
std::vector<WpisPlikuBlokow> BlokiPliku(const std::vector<std::string>& plik);
// The group filter of the block lists: " Wszystkie" lists everything.
inline constexpr const char* kWszystkieGrupy = " Wszystkie";
// The names of the blocks in the given group (or all), in file order.
std::vector<std::string> NazwyBlokowGrupy(const std::vector<WpisPlikuBlokow>& bloki,
                                          std::string_view grupa);
// Name lines (marker + 2) of every block in a library text.
std::vector<std::string> NazwyBlokowTekstu(const std::vector<std::string>& tekst);

// ---- commands -----------------------------------------------------------------------------------

struct KomendaLinia {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool ok = false;
  plat::TColor Kolor = 0;
  float Grubosc = 0.0f;
};
struct KomendaOkrag {
  double x = 0.0, y = 0.0, r = 0.0;
  bool ok = false;
  plat::TColor Kolor = 0;
  float Grubosc = 0.0f;
};
struct KomendaLuk {
  double x = 0.0, y = 0.0, r = 0.0, KatPocz = 0.0, KatKon = 0.0;  // radians
  bool ok = false;
  plat::TColor Kolor = 0;
  float Grubosc = 0.0f;
};
struct KomendaTekst {
  double x = 0.0, y = 0.0;
  std::string Tekst;  // up to 255 characters
  float Wysokosc = 0.0f, Szerokosc = 0.0f, Kat = 0.0f;  // angle in degrees
  bool ok = false;
  plat::TColor Kolor = 0;
  float Grubosc = 0.0f;
};

enum class RodzajKomendy { Brak, Linia, Okrag, Prostokat, Tekst, Luk };
// The command a line holds: its first letter in upper case with "(" second for L, O, P and T;
// "LUK" in any case for an arc. Anything else is no command.
RodzajKomendy RozpoznajKomende(std::string_view linia);

KomendaLinia CzytajKomendeLinia(std::string_view linia);  // L and P
KomendaOkrag CzytajKomendeOkrag(std::string_view linia);
KomendaLuk CzytajKomendeLuk(std::string_view linia);
KomendaTekst CzytajKomendeTekst(std::string_view linia);

// Estimated length of a block text: the sum of its glyph widths in the first stroke font times
// szerokosc times 0.0118 (0 without a font).
double SzerokoscTekstuBloku(std::string_view tekst, double szerokosc,
                            const fonts::TabelaLiter* litery);
// Extent of one command in block units (empty for no command or one that did not parse).
ZakresBloku ZakresKomendy(std::string_view linia, const fonts::TabelaLiter* litery);
// Extent of the named block of a library text, skipping unusable command extents (empty when
// the block is missing).
ZakresBloku ZakresBlokuWTekscie(const std::vector<std::string>& tekst, std::string_view nazwa,
                                const fonts::TabelaLiter* litery);

// Replaces the first occurrence of a placeholder (searched in an upper-case copy) by a value; the
// text stays within 255 characters.
std::string ZastapPole(std::string_view tekst, std::string_view pole, std::string_view wartosc);
// The block number form of a station, offset or level: fixed, 12 significant digits.
std::string LiczbaPola(double v, int32_t miejsca);

// Where the commands of a block are drawn: the profile sheet, the cross-section sheet or a
// cross-section. X and Y give the base point of an insertion point; the primitives draw to
// every output of the target; Pola replaces the target's placeholders in a text.
class CelBloku {
 public:
  virtual ~CelBloku() = default;
  virtual double X(double px) const = 0;
  virtual double Y(double py) const = 0;
  virtual void Linia(plat::TColor kolor, double x1, double y1, double x2, double y2,
                     float grubosc) = 0;
  // Arc of a block circle or arc: the point at angle t is (xs + sx r cos t, ys + sy r sin t).
  virtual void Luk(plat::TColor kolor, double xs, double ys, double r, float sx, float sy,
                   double katPocz, double katKon, float grubosc) = 0;
  virtual void Tekst(const std::string& tekst, plat::TColor kolor, double x, double y,
                     double wysokosc, double szerokosc, double kat, float grubosc) = 0;
  virtual std::string Pola(std::string_view tekst, double px, double py) const = 0;
};

// "#DATA#" and "#CZAS#" (today's date and the time now), the placeholders of every target.
std::string PolaWspolne(std::string_view tekst);

// Draws one command line at the insertion point px, py with the scale factors; sets the DXF
// colour index from the command's colour first.
void RysujKomende(std::string_view linia, CelBloku& cel, double px, double py, float sx, float sy);
// Draws every command of the named block of a library text; false when the block is missing.
bool RysujBlok(const std::vector<std::string>& tekst, std::string_view nazwa, CelBloku& cel,
               double px, double py, float sx, float sy);

}  // namespace tarvo2::bloki
