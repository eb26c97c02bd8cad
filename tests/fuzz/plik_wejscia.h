// The input of a fuzz target as a file of this process, for the readers that take a path.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace drogi_fuzz {

// The bytes written to a file of this process whose name ends with `koncowka`; removed again
// when the input is done.
class PlikWejscia {
 public:
  PlikWejscia(const uint8_t* dane, size_t rozmiar, const std::string& koncowka)
      : sciezka_((std::filesystem::temp_directory_path() /
                  ("fuzz_" + std::to_string(::getpid()) + koncowka)).string()) {
    std::ofstream f(sciezka_, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
  }
  ~PlikWejscia() { std::remove(sciezka_.c_str()); }
  PlikWejscia(const PlikWejscia&) = delete;
  PlikWejscia& operator=(const PlikWejscia&) = delete;
  const std::string& Sciezka() const { return sciezka_; }

 private:
  std::string sciezka_;
};

}  // namespace drogi_fuzz
