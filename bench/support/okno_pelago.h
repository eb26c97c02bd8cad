// Pelago's main window with its forms on the offscreen platform, the drawing area of a
// full-screen window (1600 x 1000 pixels), for the benchmarks that run a command from the window;
// made at the first call and kept to the end of the process.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "common/platform/canvas.h"

namespace bench {

struct OknoPelago {
  pelago::app::TForm1* form1 = nullptr;
  pelago::app::Formularze formy;
};

// `nazwa`: the benchmark's name, also the name of its folder in the temporary folder.
inline OknoPelago& OknoGlowne(const char* nazwa) {
  static OknoPelago o;
  if (o.form1) return o;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static std::string program = nazwa;
  static char* argv[] = {program.data(), nullptr};
  new QApplication(argc, argv);
  const auto folder = std::filesystem::temp_directory_path() / nazwa;
  std::filesystem::create_directories(folder / "Dane");
  std::error_code ec;
  std::filesystem::copy_file(std::filesystem::path(DROGI_DANE) / "Litery.Lzs", folder / "Dane/Litery.Lzs",
                             std::filesystem::copy_options::overwrite_existing, ec);
  o.form1 = new pelago::app::TForm1(folder.string() + "/");
  o.formy = pelago::app::UtworzFormularze(o.form1);
  o.form1->show();
  // the drawing area of a full-screen window and its bitmap as large as a screen of 1600 x 1000
  // (the offscreen platform's screen is smaller, and the bitmap follows the screen)
  o.form1->RysT->setFixedSize(1600, 1000);
  QApplication::processEvents();
  o.form1->BitmapaRysunku().SetSize(1600, 1000, plat::clWhite);
  return o;
}

}  // namespace bench
