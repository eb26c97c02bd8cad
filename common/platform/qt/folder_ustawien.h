// Where a program writes its settings and recent-file list: Dane/ beside the program, or the
// user's configuration folder when Dane/ is not writable.
#pragma once

#include <string>

namespace plat {

// Whether files can be created in the folder: a probe file is created and removed.
bool FolderZapisywalny(const std::string& folder);

// The user's configuration folder of the running program (created when missing), with a
// trailing '/'; ~/.config/<nazwa> when the system names none.
std::string FolderKonfiguracjiUzytkownika(const std::string& nazwa);

// The folder for the settings of a program whose Dane/ folder is `dane` (ending with '/'):
// `dane` when writable, else the user's configuration folder (then `przeniesiony` is set).
std::string FolderUstawien(const std::string& dane, const std::string& nazwa, bool& przeniesiony);

// The file to read at start: the copy in the settings folder when the settings moved there and
// it exists, else the one in Dane/.
std::string PlikDoOdczytu(const std::string& dane, const std::string& folderUstawien,
                          const std::string& plik);

}  // namespace plat
