// The rule by which both programs name a DXF export: the folder (the project's, or the chosen
// one, or the program's fallback folder when shorter than 3 characters) and the file name (the
// project's name with the view's ending, or the manual name part, optionally after the
// project's name). Each program passes its own fallback folder and endings.
#pragma once

#include <string>

namespace dxf {

struct RegulaNazwyDXF {
  bool nazwaAuto = true;        // automatic names
  bool dirAuto = true;          // the folder of the project file
  std::string dirDxf;           // the chosen folder
  std::string czescNazwy;       // the view's manual name part
  bool zNazwaProjektu = false;  // the project's name before the manual part
  std::string koncowka;         // the view's automatic ending ("_PLAN")
  std::string folderZastepczy;  // program folder + its examples folder, ending with '/'
};

// The full path for the window caption `tytul` (the project file's path, or ".." / "" without
// one). The project's name is the caption's file name less its last four characters.
std::string NazwaPlikuDXF(const RegulaNazwyDXF& r, const std::string& tytul);

// Whether the file `sciezka` lies in `folder` or in a folder below it. Both are taken absolute,
// with "." and ".." steps and the symbolic links of their existing part resolved, so that
// "/p/../q/a.dxf" is not in "/p/". Either separator is accepted; an empty folder holds nothing.
bool PlikWFolderze(const std::string& sciezka, const std::string& folder);

}  // namespace dxf
