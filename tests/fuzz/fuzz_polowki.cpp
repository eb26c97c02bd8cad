// The half-section file over any bytes: its lines, a named block removed (the rest kept) and the
// block read as the editor reads it; the check the forms make before a file becomes the current one;
// the block copied into a section's rows of either method, each cell taken one the project reader
// takes in those rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/text/cp1250.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/polowki_szablon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2::polowki;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  std::vector<std::string> linie;
  size_t p = 0;
  while (p < bajty.size()) {
    size_t k = bajty.find('\n', p);
    if (k == std::string::npos) k = bajty.size();
    std::string l = bajty.substr(p, k - p);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linie.push_back(txt::Cp1250ToUtf8(l));
    p = k + 1;
  }
  std::vector<std::string> reszta;
  for (const char* nazwa : {"A", "B", ""}) BezPolowki(linie, nazwa, reszta);
  // The file reader, once per input, through a file of this process's own.
  static const std::string plik =
      (std::filesystem::temp_directory_path() / ("fuzz_polowki_" + std::to_string(::getpid()) + ".pol")).string();
  {
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
  }
  PolowkaPliku w;
  WczytajPolowke(plik, "A", w);
  // a file the forms take as the half-section file lists the names the lists show
  std::vector<std::string> nazwy, lista;
  if (SprawdzPlikPolowek(plik, &nazwy).Ok) {
    NazwyPolowek(plik, lista);
    if (nazwy != lista) std::abort();
  }
  for (const tarvo2::MetodaPolowki m : {tarvo2::MetodaPolowki::Polowkowa, tarvo2::MetodaPolowki::Normalna}) {
    tarvo2::WierszeParametrow r{};
    if (!KopiujPolowkeDoWierszy(plik, "A", m, r).Ok) continue;
    for (const tarvo2::WierszParametru& k : r) {
      const std::string* komorki[] = {&k.Dlugosc, &k.Spadek, &k.Warstwa};
      for (int32_t c = 0; c < 3; ++c)
        if (!BladKomorki(*komorki[c], c, m, k.Dlugosc).empty()) std::abort();
    }
  }
  std::remove(plik.c_str());
  return 0;
}
