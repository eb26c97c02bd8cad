// The Qt application of a benchmark that drives forms on the offscreen platform, made at the
// first call and kept to the end of the process.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <string>

namespace bench {

inline void AplikacjaOffscreen(const char* nazwa) {
  static QApplication* app = nullptr;
  if (app != nullptr) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static std::string program = nazwa;
  static char* argv[] = {program.data(), nullptr};
  app = new QApplication(argc, argv);
}

}  // namespace bench
