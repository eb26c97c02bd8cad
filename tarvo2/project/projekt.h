// The project file of Tarvo2 (extension "tvr"): writer and reader of the whole project.
//
// Reading never touches the open project until the whole file has been read: the file is parsed
// into a staging model first; only then the new-project reset runs and the model is put in place,
// followed by the recomputation. A damaged file leaves the open project as it was and says why,
// with the file's name and line number. Writing goes to a temporary file beside the target that
// replaces it only when complete.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/project/linie.h"

namespace tarvo2::projekt {

struct WynikZapisu {
  bool Ok = false;
  std::vector<std::string> Komunikaty;  // "Zapisano: <file>" or the error
};

struct WynikOdczytu {
  bool Ok = false;       // the project was replaced by the file's contents
  bool Odczytano = false;  // false also when the extension is not a project's (nothing happened)
  std::vector<std::string> Komunikaty;  // progress messages, then "Gotowy." or the error
  std::string Blad;      // the reason of a failure (file name and line), empty on success
};

// Why the open project cannot be written so that it reopens: a count beyond what the project
// reader takes (the main grade line and its terrain line hold MaxPunktowNiw points). Empty when
// it can. A refused save writes nothing, so the file on disk stays as it was.
std::string PowodOdmowyZapisu(const std::string& sciezka);

// Writes the whole project. autosave: the unsaved-changes flag is left as it is (the caller
// handles the recent files and the caption after a successful non-autosave write).
WynikZapisu ZapiszProjekt(const std::string& sciezka, bool autosave);

// The project for the following design stage: each section's terrain becomes the terrain merged
// with its computed design line, without design points or half-sections; only the current route
// section; no title table, scans or kerb block. The unsaved-changes flag is not touched.
WynikZapisu ZapiszProjektIstn(const std::string& sciezka);
PisarzLinii ZbudujProjektIstn(PisarzLinii w = {});

// Opens a project by extension: "TVR" (any case) reads the current layout; any other extension
// reads nothing. On success the caller puts the file first in the recent files and sets the
// caption; the unsaved-changes flag is as the reset leaves it.
WynikOdczytu OdczytajProjekt(const std::string& sciezka);
WynikOdczytu OdczytajProjekt2000(const std::string& sciezka);
// The same from bytes already in memory (tests, the import from another program).
WynikOdczytu OdczytajProjektZTekstu(const std::string& bajty, const std::string& nazwa);

// Settings file ("ust"): the look of the profile and plan views and the precisions, carried from
// one project to another. The message says whether the file was there before.
WynikZapisu ZapiszUstawienia(const std::string& sciezka);
PisarzLinii ZbudujUstawienia(PisarzLinii w = {});
// Reads the chosen views' settings. The whole file is read first; on any failure nothing changes
// and the message is "Plik nie zawiera poprawnej informacji o ustawieniach.". On success the
// project counts as changed and the chosen views are recomputed through the hooks.
struct WynikUstawien {
  bool Ok = false;
  std::string Komunikat;  // "Odczyt ustawien z pliku: <file>    zakres: (niweleta) ..."
  std::string Blad;       // file and line of a failure
};
WynikUstawien OdczytajUstawienia(const std::string& sciezka, bool niweleta, bool przekroje,
                                 bool trasa);
WynikUstawien OdczytajUstawieniaZTekstu(const std::string& bajty, const std::string& nazwa,
                                        bool niweleta, bool przekroje, bool trasa);

// The whole text a write would put in the file (UTF-8, CR LF), in w (one that collects the
// markers it writes: PisarzLinii::ZbierajZnaczniki).
PisarzLinii ZbudujProjekt(PisarzLinii w = {});

// Recomputation after a successful read. Each hook may be empty: the default then calls the
// computation of the libraries directly (profiles, route, sections). The app may install its own
// to add redraws or progress.
struct HakiProjektu {
  std::function<void()> PrzeliczNiwelety;
  std::function<void(bool staraTrasa)> PrzeliczTrase;
  std::function<void()> PrzeliczPrzekroje;
  // The project comment memo of the project settings dialog (written under "__________Komentarz").
  std::function<std::vector<std::string>()> PobierzKomentarz;
  std::function<void(const std::vector<std::string>&)> UstawKomentarz;
  // The plan view's zoom and centre (scale, x, y), kept by the plan view: written into
  // "UstawT_2000" and handed back after a read. Empty: zeros written, nothing handed back.
  std::function<std::array<double, 3>()> PobierzWidokPlanu;
  std::function<void(const std::array<double, 3>&)> UstawWidokPlanu;
};
extern HakiProjektu Haki;

// The project comment when the app installs no hooks.
extern std::vector<std::string> KomentarzProjektu;

// One "__________PP" block of a section (0-based index) for the listing in the report window.
void ZapiszPrzekrojPP(PisarzLinii& w, int32_t nr);

}  // namespace tarvo2::projekt
