// The folder a file dialog of Tarvo2 opens in.
#pragma once

#include <string>

namespace tarvo2 {

// A dialog with a place of its own passes it as wlasne: a folder, or a file whose folder is
// meant (the file last worked on, a path kept in the settings). That folder is used when it
// exists. Otherwise, and for a dialog without a place of its own, the designer's working folder
// (az.Dir) when it exists. When neither exists, the dialog's own folder as named, else the working
// folder as named (the platform's dialog then opens where it can). The result ends with "/" unless
// it is empty; backslashes of older paths are read as "/". A place shorter than three characters
// (the ".." a window without a file shows) is none.
std::string FolderDialogu(const std::string& wlasne = {});

}  // namespace tarvo2
