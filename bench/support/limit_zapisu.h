// The practical limit beside a writer: the bytes it wrote, written again in 1 MB writes into a
// copy; through the file cache (fwrite) or past it, as the program's writers write.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/files/linie_danych.h"
#include "common/files/plik_wyjsciowy.h"

namespace bench {

inline void ZapiszBajtyPonownie(benchmark::State& s, const std::string& plik, bool pozaPamiecia) {
  std::string b;
  files::CzytajBajtyPliku(plik, b);
  const std::string cel = plik + ".kopia";
  for (auto _ : s) {
    if (!pozaPamiecia) {
      std::FILE* f = std::fopen(cel.c_str(), "wb");
      for (size_t i = 0; i < b.size(); i += 1u << 20) std::fwrite(b.data() + i, 1, std::min<size_t>(1u << 20, b.size() - i), f);
      std::fclose(f);
    } else {
      std::fclose(std::fopen(cel.c_str(), "wb"));
      files::PlikWyjsciowy f;
      f.Otworz(cel);
      for (size_t i = 0; i < b.size(); i += 1u << 20) f.Dopisz(std::string_view(b).substr(i, 1u << 20));
      if (!f.Zamknij()) s.SkipWithError("zapis");
    }
  }
  std::filesystem::remove(cel);
}

}  // namespace bench
