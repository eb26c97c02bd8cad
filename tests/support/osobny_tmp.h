#pragma once
// CTest runs the test programs (and the parts of a long one) many at once. Tests put their
// scratch files under the temporary folder by fixed names, so each test process gets a temporary
// folder of its own (TMPDIR, which std::filesystem and Qt both follow), removed when the process ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace drogi_test {

class OsobnyTmp {
 public:
  OsobnyTmp() {
    std::error_code ec;
    const std::filesystem::path baza = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    folder_ = baza / ("drogi-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
      folder_.clear();
      return;
    }
    ::setenv("TMPDIR", folder_.c_str(), 1);
  }
  ~OsobnyTmp() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  OsobnyTmp(const OsobnyTmp&) = delete;
  OsobnyTmp& operator=(const OsobnyTmp&) = delete;

 private:
  std::filesystem::path folder_;
};

}  // namespace drogi_test
