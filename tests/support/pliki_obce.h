// Files that hold nothing a reader of the programs' imports and libraries takes, as a user picks
// them by mistake in an open dialog: an empty file, a binary one, a UTF-16 text, a text of one
// line of a MB (no reader takes a line so long; one of 10 MB reads the same, only slower) and a
// text of another kind. Each reader refuses them with the file and the reason and changes nothing.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testy {

struct PlikObcy {
  const char* nazwa;
  std::string bajty;
  // The reason's beginning; "%" stands for the reader's kind of file ("plik binarny, a nie plik
  // %."). Empty: the reader's own reason of a file that holds nothing of its kind.
  std::string powod;
};

inline std::vector<PlikObcy> PlikiObce() {
  return {
      {"pusty", "", "plik jest pusty."},
      {"binarny", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20), "plik binarny, a nie plik %."},
      {"utf16", std::string("\xFF\xFE" "Z\0" "1\0\r\0\n\0", 10), "plik zapisany w UTF-16, a nie jako plik %."},
      {"linia_1mb", std::string(1u << 20, 'x') + "\r\n", ""},
      {"tekst", "Lista zakupów\r\nchleb\r\nmleko\r\n", ""},
  };
}

// The reason with the reader's kind of file in place of "%".
inline std::string PowodPlikuObcego(const PlikObcy& p, const std::string& rodzaj) {
  std::string s = p.powod;
  if (const size_t i = s.find('%'); i != std::string::npos) s.replace(i, 1, rodzaj);
  return s;
}

// The file written into the folder with the extension.
inline std::string ZapiszPlikObcy(const std::filesystem::path& folder, const PlikObcy& p, const std::string& rozszerzenie) {
  const std::filesystem::path sciezka = folder / (std::string(p.nazwa) + rozszerzenie);
  std::ofstream(sciezka, std::ios::binary) << p.bajty;
  return sciezka.string();
}

}  // namespace testy
