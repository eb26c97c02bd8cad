#include "tarvo2/core/folder_dialogu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tarvo2/core/ustawienia_stan.h"

namespace tarvo2 {

namespace {

// The folder a path names: the path itself when it ends with a separator or is a folder, else
// the folder part of a file's path (empty for a bare name).
std::string FolderSciezki(std::string sciezka) {
  std::replace(sciezka.begin(), sciezka.end(), '\\', '/');
  if (sciezka.empty() || sciezka.back() == '/') return sciezka;
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::path(sciezka), ec)) return sciezka + '/';
  return sciezka.substr(0, sciezka.find_last_of('/') + 1);
}

bool Istnieje(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_directory(std::filesystem::path(folder), ec);
}

}  // namespace

std::string FolderDialogu(const std::string& wlasne) {
  // a window without a file shows ".." or "\" for its file: no place of its own
  const std::string wlasny = wlasne.size() < 3 ? std::string() : FolderSciezki(wlasne);
  const std::string roboczy = FolderSciezki(az.Dir);
  if (Istnieje(wlasny)) return wlasny;
  if (Istnieje(roboczy)) return roboczy;
  return wlasny.empty() ? roboczy : wlasny;
}

}  // namespace tarvo2
