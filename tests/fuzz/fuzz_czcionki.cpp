// The stroke-font file over any bytes: read or refused; a font read draws and measures a text of
// every character without overflow or a stroke past the glyph's capacity.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/fonts/stroke_font.h"
#include "common/fonts/stroke_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  static const std::string plik =
      (std::filesystem::temp_directory_path() / ("fuzz_czcionki_" + std::to_string(::getpid()) + ".Lzs")).string();
  {
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
  }
  auto t = std::make_unique<fonts::TabelaLiter>();
  std::string blad;
  const bool ok = fonts::WczytajCzcionke(plik, *t, blad);
  std::remove(plik.c_str());
  if (!ok) return 0;
  const double w = fonts::SumaSzerokosci(*t, "Łódź ąęśćżź 0123456789 ABC xyz");
  if (!std::isfinite(w)) std::abort();  // a font read measures every text finitely
  fonts::UlozenieTekstu u;
  fonts::KreskiTekstu(*t, "Łódź ąęśćżź 0123456789", u, [](const fonts::Odcinek&) {});
  return 0;
}
