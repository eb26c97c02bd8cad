#include "common/dxf/nazwa_pliku.h"

#include "common/text/strings.h"

namespace dxf {

std::string NazwaPlikuDXF(const RegulaNazwyDXF& r, const std::string& tytul) {
  const bool zPliku = txt::Length(tytul) >= 3 && tytul != "..";
  const size_t ukosnik = tytul.find_last_of("/\\");
  std::string folder;
  if (r.dirAuto)
    folder = zPliku && ukosnik != std::string::npos ? tytul.substr(0, ukosnik + 1) : std::string();
  else
    folder = r.dirDxf;
  if (txt::Length(folder) < 3) folder = r.folderZastepczy;
  std::string projekt;
  if (zPliku) {
    const std::string plik = ukosnik == std::string::npos ? tytul : tytul.substr(ukosnik + 1);
    const size_t n = txt::Length(plik);
    projekt = n > 4 ? txt::Copy(plik, 1, static_cast<int>(n - 4)) : std::string();
  }
  std::string nazwa;
  if (r.nazwaAuto) {
    if (!zPliku) return folder + "Test.dxf";
    nazwa = projekt + r.koncowka;
  } else {
    nazwa = r.zNazwaProjektu ? projekt + r.czescNazwy : r.czescNazwy;
    if (txt::Length(nazwa) < 3) nazwa = "Test";
  }
  return folder + nazwa + ".dxf";
}

}  // namespace dxf
