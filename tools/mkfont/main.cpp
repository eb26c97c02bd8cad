// mkfont <hershey folder> <output folder>
// Writes Romans100.Lzs and Litery.Lzs (the Roman simplex face, rowmans.jhf) and Greeks100.Lzs
// (the Greek simplex face, greeks.jhf).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/mkfont/mkfont.h"

namespace {

// Fills face before checking its size, so a face that is too short is still left in the vector
// when this returns false.
bool ReadFace(const std::filesystem::path& p, std::vector<mkfont::GlyfHershey>& face) {
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    std::cerr << "mkfont: cannot read " << p.string() << "\n";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string error;
  if (!mkfont::CzytajJhf(ss.str(), face, error)) {
    std::cerr << "mkfont: " << p.string() << ": " << error << "\n";
    return false;
  }
  // Later steps get a face only once it has at least this many glyphs.
  if (face.size() < 95) {
    std::cerr << "mkfont: " << p.string() << ": " << face.size() << " glyphs, expected at least 95\n";
    return false;
  }
  return true;
}

bool Write(const std::filesystem::path& p, const fonts::TabelaLiter& t) {
  std::string error;
  if (!fonts::ZapiszCzcionke(p.string(), t, error)) {
    std::cerr << "mkfont: " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Both faces are read, scaled and built before the output folder is touched, so bad input leaves
// existing files alone. Exit code 2 means wrong usage, 1 a failed step.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mkfont <hershey folder> <output folder>\n";
    return 2;
  }
  const std::filesystem::path src(argv[1]);
  const std::filesystem::path dst(argv[2]);
  std::vector<mkfont::GlyfHershey> roman, greek;
  if (!ReadFace(src / "rowmans.jhf", roman) || !ReadFace(src / "greeks.jhf", greek)) return 1;

  std::string error;
  mkfont::Skala skRoman, skGreek;
  // Each face is scaled from its own glyphs.
  if (!mkfont::SkalaZH(roman, skRoman, error) || !mkfont::SkalaZH(greek, skGreek, error)) {
    std::cerr << "mkfont: " << error << "\n";
    return 1;
  }
  std::vector<std::string> warnings;
  // The Greek face is passed to both builds, as it supplies the mu sign for the Roman table too.
  const fonts::TabelaLiter romans = mkfont::ZbudujCzcionke(roman, greek, skRoman, "Romans100", warnings);
  const fonts::TabelaLiter greeks = mkfont::ZbudujCzcionke(greek, greek, skGreek, "Greeks100", warnings);
  // Warnings are printed but do not change the exit code.
  for (const std::string& w : warnings) std::cerr << "mkfont: warning: " << w << "\n";

  std::error_code ec;
  // With an error_code, a filesystem failure here does not throw; the exit code depends on the
  // writes below.
  std::filesystem::create_directories(dst, ec);
  // Writing stops at the first failure, and files already written stay.
  if (!Write(dst / "Romans100.Lzs", romans) || !Write(dst / "Greeks100.Lzs", greeks) ||
      !Write(dst / "Litery.Lzs", romans)) {
    return 1;
  }
  return 0;
}
