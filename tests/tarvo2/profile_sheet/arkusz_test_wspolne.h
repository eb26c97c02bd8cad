#pragma once

#include <algorithm>
#include <gtest/gtest.h>

#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/recording_canvas.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/opcje_n.h"

// Every test starts from a new project, with a recording screen canvas, no printer and a small
// stroke font: 'A' is one stroke from (0, 17) to (10, 67) with width 20, 'B' has no strokes and
// width 5 (base line at 17).
class ArkuszTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo2::ZmienneProg.NowyProjekt();
    tarvo2::ResetujWidokNiwelety();
    tarvo2::PrzywrocDomyslnePorty();
    litery = {};
    auto& a = litery[static_cast<unsigned char>('A')];
    a.count = 1;
    a.width = 20;
    a.x1[0] = 0;
    a.y1[0] = 17;
    a.x2[0] = 10;
    a.y2[0] = 67;
    litery[static_cast<unsigned char>('B')].width = 5;
    tarvo2::WyjsciaN() = {&ekran, nullptr, &litery};
    // 1 sheet cm = 100 px; sheet (0, 0) at pixel (0, 500).
    tarvo2::WidokN.SkalaWidokuN = 10.0;
    tarvo2::WidokN.PolSzerokosciEkranu = 0.0;
    tarvo2::WidokN.PolWysokosciEkranu = 500.0;
    tarvo2::WidokN.SzerokoscPodgladu = 0;
    tarvo2::StanWidokuN.WyjscieEkran = 1;
    tarvo2::StanWidokuN.WyjscieDrukarka = 0;
    tarvo2::StanWidokuN.WyjscieDXF = 0;
  }
  void TearDown() override {
    tarvo2::WyjsciaN() = {};
    tarvo2::DXFPorzuc();
    tarvo2::PrzywrocDomyslnePorty();
  }
  // LineTo segments of the recording, as {x1, y1, x2, y2}.
  static std::vector<std::array<int32_t, 4>> Odcinki(const plat::RecordingCanvas& c) {
    std::vector<std::array<int32_t, 4>> w;
    for (const auto& k : c.CallsOf(plat::CallKind::LineTo))
      w.push_back({k.points[0].x, k.points[0].y, k.points[1].x, k.points[1].y});
    return w;
  }
  plat::RecordingCanvas ekran{2000, 1000};
  fonts::TabelaLiter litery{};
};

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/text/cp1250.h"

// A DXF entity read back: its type and its group values (code -> values in order).
struct EncjaDxf {
  std::string typ;
  std::multimap<int, std::string> grupy;
  std::string Tekst(int kod) const {
    auto it = grupy.find(kod);
    return it == grupy.end() ? std::string() : it->second;
  }
  double Liczba(int kod) const { return std::strtod(Tekst(kod).c_str(), nullptr); }
};

// Strict reading of the written file: pairs of lines (code, value), CR LF endings, one
// ENTITIES section closed by ENDSEC and EOF. Fails the test on any fault.
inline std::vector<EncjaDxf> CzytajDxf(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string s = ss.str();
  std::vector<std::string> linie;
  size_t p = 0;
  while (p < s.size()) {
    size_t q = s.find("\r\n", p);
    EXPECT_NE(q, std::string::npos) << "line without CR LF";
    if (q == std::string::npos) break;
    linie.push_back(txt::Cp1250ToUtf8(s.substr(p, q - p)));  // files are windows-1250
    p = q + 2;
  }
  std::vector<EncjaDxf> w;
  // The HEADER section with the code page comes first.
  const std::vector<std::string> naglowek = {"0", "SECTION", "2", "HEADER", "9", "$DWGCODEPAGE",
                                             "3", "ANSI_1250", "0", "ENDSEC"};
  EXPECT_GE(linie.size(), naglowek.size());
  if (linie.size() < naglowek.size()) return w;
  EXPECT_TRUE(std::equal(naglowek.begin(), naglowek.end(), linie.begin()));
  linie.erase(linie.begin(), linie.begin() + static_cast<std::ptrdiff_t>(naglowek.size()));
  EXPECT_EQ(linie.size() % 2, 0u);
  EXPECT_GE(linie.size(), 8u);
  if (linie.size() < 8) return w;
  EXPECT_EQ(linie[1], "SECTION");
  EXPECT_EQ(linie[3], "ENTITIES");
  EXPECT_EQ(linie[linie.size() - 3], "ENDSEC");
  EXPECT_EQ(linie.back(), "EOF");
  for (size_t i = 4; i + 4 < linie.size(); i += 2) {
    char* end = nullptr;
    const long kod = std::strtol(linie[i].c_str(), &end, 10);
    EXPECT_TRUE(end && *end == '\0' && !linie[i].empty()) << "bad group code " << linie[i];
    if (kod == 0) {
      w.push_back({linie[i + 1], {}});
    } else {
      EXPECT_FALSE(w.empty());
      if (!w.empty()) w.back().grupy.emplace(static_cast<int>(kod), linie[i + 1]);
    }
  }
  return w;
}

inline std::string PlikTymczasowy(const std::string& nazwa) {
  auto d = std::filesystem::temp_directory_path() / "drogi_psheet";
  std::filesystem::create_directories(d);
  return (d / nazwa).string();
}
