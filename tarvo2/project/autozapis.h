// Timed backup of the whole project into the working folder. There is no timer: the test runs at
// the end of every redraw of the plan, profile and cross-section views, so a backup is written
// only while the user works. The backup goes through the project writer's temporary file and
// never replaces the project file: a backup path equal to the open project's is refused, and a
// failed write keeps the previous backup. The unsaved-changes flag stays as it was.
#pragma once

#include <functional>
#include <string>

#include "common/text/datetime.h"
#include "tarvo2/project/projekt.h"

namespace tarvo2::projekt {

// What the backup needs of the program. Empty hooks take the built-in behaviour.
struct TPortyAutoZapisu {
  // The current date and time (TDateTime). Built-in: the system clock.
  std::function<txt::TDateTime()> Teraz;
  // The path of the open project file; empty (or shorter than four characters) for a new project
  // never saved. Built-in: empty.
  std::function<std::string()> SciezkaProjektu;
  // One line into the message pane. Built-in: nothing.
  std::function<void(const std::string&)> Komunikat;
  // Writes the backup. Built-in: ZapiszProjekt(path, autosave = true).
  std::function<WynikZapisu(const std::string&)> Zapisz;
};
TPortyAutoZapisu& PortyAutoZapisu();

inline constexpr const char* kBladAutoZapisu =
    "Wystąpił problem z dostępem do pliku. Sprawdź czy ścieżka do katalogu roboczego jest "
    "prawidłowa(istnieje)!";

// The backup file: the working folder (a separator added when missing), the project's file name
// without its extension ("Nowy" for a new project), "_backup.tvr".
std::string PlikAutoZapisu(const std::string& folder, const std::string& sciezkaProjektu);

// The interval starts now (program start, new settings).
void StartAutoZapisu();

// The backup test, called at the end of every view redraw. Returns true when a backup was
// written. Within one day a backup follows the previous one (or the start) after the interval; on
// a new day the first comes once the interval has passed since midnight. The time of the last
// backup is set before the write, so a failure is tried again one interval later.
bool AutoZapis();

}  // namespace tarvo2::projekt
