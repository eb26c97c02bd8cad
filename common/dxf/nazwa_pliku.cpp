/*
 * Composes an export path from strings alone, without touching the disk, and separately decides
 * whether a file belongs to a folder by resolving both paths and looking at the first step from
 * one to the other.
 */
#include "common/dxf/nazwa_pliku.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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
  // Also catches the empty folder left by a caption without a project or without a separator.
  if (txt::Length(folder) < 3) folder = r.folderZastepczy;
  std::string projekt;
  if (zPliku) {
    const std::string plik = ukosnik == std::string::npos ? tytul : tytul.substr(ukosnik + 1);
    const size_t n = txt::Length(plik);
    // "rzeka.abc" has 9 characters, so the first 5 remain: "rzeka". A name of four characters or
    // fewer gives an empty project name.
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

namespace {
std::filesystem::path Rozwiazana(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(s, ec), ec);
  // When links cannot be resolved, the plain absolute path is compared instead.
  if (ec) p = std::filesystem::absolute(s, ec);
  return p.lexically_normal();
}
}  // namespace

bool PlikWFolderze(const std::string& sciezka, const std::string& folder) {
  if (folder.empty() || sciezka.empty()) return false;
  const std::filesystem::path wzgledna = Rozwiazana(sciezka).lexically_relative(Rozwiazana(folder));
  if (wzgledna.empty() || wzgledna == ".") return false;
  // Whole path steps are compared, so a folder named "..a" is not taken for a step up.
  const std::filesystem::path pierwszy = *wzgledna.begin();
  return pierwszy != ".." && pierwszy != ".";
}

}  // namespace dxf
