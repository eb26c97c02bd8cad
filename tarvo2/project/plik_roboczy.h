// The working file of copied cross-sections: a scratch store outside the project, nothing but the
// "__________PP" blocks of the project file, one per section written, with no header and no
// count. The designer writes the current section or all sections into it and later takes the
// terrain part, the design part or both back into this or another project, for the current
// section or for a station range, each time after confirming what will be taken; or puts one
// stored section into the section clipboard.
//
// The command words of the cross-section view reach these functions: "ZAPP" and "ZAPPALL" write,
// "LOIN"/"LOINFO" list, "LOAA"/"LOTT"/"LOPP" take the current section, "LOAA(a;b" and the others
// a range, "LOSS(s" fills the clipboard. Each returns the one-line reply of the command.
//
// Every write replaces the whole file through a temporary file, so a failed write keeps the
// previous one. Reading goes over the bytes read once; a damaged block (a number that does not
// convert, more than 100 points or 51 half-section rows, a count running past the block) ends
// the read with the read-failure reply, and the reason with file and line in Blad.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/project/linie.h"

namespace tarvo2::projekt {

// Name of the working file in the working folder.
inline constexpr const char* kNazwaPlikuRoboczego = "schowekPP.ppr";

// The file the writers always create: the working folder of the program settings (az.Dir) +
// "schowekPP.ppr".
std::string PlikRoboczyZapisu();
// The file the readers use: az.PlikRoboczy (set to the writing file at program start; the
// command line may point it at any file holding section blocks).
std::string PlikRoboczyOdczytu();
// Points the readers at another file; an empty name resets it to the writing file.
void UstawPlikRoboczyOdczytu(const std::string& plik);

// What a taking command takes, from characters 3 and 4 of its word, upper-cased: "AA" both parts,
// "TT" the terrain, "PP" the design, anything else nothing.
struct TrybRoboczy {
  bool Teren = false;
  bool Proj = false;
  std::string Slowa;  // " TEREN", " PROJ.", " TEREN PROJ." or empty
};
TrybRoboczy TrybZSlowa(std::string_view slowo);

// The services the working file uses of the section clipboard and the two text windows. An empty
// hook takes the built-in behaviour written beside it, which works without windows.
struct PortyPlikuRoboczego {
  // The buffer every reader reads one block into (PrzekrojRoboczy). Built-in: a record of this
  // module, marked empty by StanPoczatkowyBufora().
  std::function<DanePrzekroju&()> Bufor;
  // The section clipboard (SchowekPP) takes a copy of the buffer. Built-in: nothing.
  std::function<void(const DanePrzekroju&)> DoSchowka;
  // Summary line of the buffer for the chosen parts (both for the listing). Built-in:
  // OpisBuforu below.
  std::function<std::string(const DanePrzekroju&, bool teren, bool proj)> Opis;
  // The buffer written out for the chosen parts (for the confirmation). Built-in: BuforNaEkran.
  std::function<std::vector<std::string>(const DanePrzekroju&, bool teren, bool proj)> NaEkran;
  // The chosen parts of the buffer into the project's section at the station, a section added
  // there first when none lies within 0.009 m. Built-in: WstawBufor.
  std::function<void(const DanePrzekroju&, bool teren, bool proj, double pik)> Wstaw;
  // The report window shown modally with the lines. Built-in: nothing shown.
  std::function<void(const std::vector<std::string>&)> Raport;
  // The notes window shown modally with the lines; true when the user confirmed (results 1 and
  // 6). Built-in: yes.
  std::function<bool(const std::vector<std::string>&)> Potwierdz;
  // The open dialog of working files; false when cancelled. Built-in: cancelled.
  std::function<bool(std::string& plik)> WybierzPlik;
};
PortyPlikuRoboczego& PortyRobocze();

// The reply of a working-file command.
struct WynikRoboczy {
  bool Ok = false;
  std::string Komunikat;  // the reply of the command line
  std::string Blad;       // a read failure: file, line and reason (empty otherwise)
  int32_t Ilosc = 0;      // blocks written, listed or taken
};

WynikRoboczy ZapiszPrzekrojRoboczy(const std::string& plik);   // ZAPP: the current section
WynikRoboczy ZapiszPrzekrojeRobocze(const std::string& plik);  // ZAPPALL: every section
WynikRoboczy ListaPrzekrojowRoboczych(const std::string& plik);  // LOIN, LOINFO
// LOAA(, LOTT(, LOPP(: every stored section with a - 0.009 < station < b + 0.009.
WynikRoboczy WczytajPrzekrojeRobocze(const std::string& plik, std::string_view slowo, double a,
                                     double b);
// LOAA, LOTT, LOPP: the stored section at the current section's station.
WynikRoboczy WczytajPrzekrojRoboczy(const std::string& plik, std::string_view slowo);
// LOSS(: the stored section at the station into the clipboard (the last match of the file).
WynikRoboczy WczytajPrzekrojDoSchowka(const std::string& plik, double pik);

// The command words of the working file on the cross-section command line: "ZAPP", "ZAPPALL",
// "LOAA", "LOPP", "LOTT", "LOAA(a,b", "LOPP(a,b", "LOTT(a,b", "LOSS(s", "LOIN", "LOINFO", "LOFI",
// "LOFILE", "LORE", "LORESET" (any letter case). False when the line is none of them; else the
// work is done and odpowiedz holds the reply (with the reason of a read failure appended).
bool PolecenieRobocze(const std::string& linia, std::string& odpowiedz);

// Reads the block after the current "__________PP" line into p: station, dxPol, terrain points,
// design points, left name, all 51 rows of both halves emptied, left rows, right name, right
// rows. Other fields keep what they held. A damaged block stops with BladPliku.
void WczytajBlokPP(CzytnikLinii& c, DanePrzekroju& p);
// A line that starts a block (its first twelve characters are "__________PP").
bool LiniaBlokuPP(std::string_view linia);

// The buffer of the working file as the new-project reset leaves it (station -100001).
void StanPoczatkowyBufora();
DanePrzekroju& BuforRoboczy();

// The built-in services: the clipboard texts and paste of the section list.
// "JEST "/"BRAK " + " Pik = " + station + the chosen parts' counts and names.
std::string OpisBuforu(const DanePrzekroju& p, bool teren, bool proj);
std::vector<std::string> BuforNaEkran(const DanePrzekroju& p, bool teren, bool proj);
void WstawBufor(const DanePrzekroju& p, bool teren, bool proj, double pik);

}  // namespace tarvo2::projekt
