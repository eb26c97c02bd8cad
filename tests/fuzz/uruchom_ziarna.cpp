// Runs a fuzz target over its seed files, as an ordinary test: every file of the folders (and
// every file) named on the command line, in name order, once. A crash or a sanitizer report
// fails the test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> pliki;
  for (int i = 1; i < argc; ++i) {
    const fs::path p(argv[i]);
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      for (const auto& e : fs::directory_iterator(p, ec))
        if (e.is_regular_file()) pliki.push_back(e.path());
    } else if (fs::is_regular_file(p, ec)) {
      pliki.push_back(p);
    } else {
      std::fprintf(stderr, "brak ziaren: %s\n", argv[i]);
      return 1;
    }
  }
  std::sort(pliki.begin(), pliki.end());
  if (pliki.empty()) {
    std::fprintf(stderr, "brak ziaren\n");
    return 1;
  }
  for (const fs::path& p : pliki) {
    std::ifstream f(p, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.data()), b.size());
  }
  std::printf("%zu ziaren bez błędu\n", pliki.size());
  return 0;
}
