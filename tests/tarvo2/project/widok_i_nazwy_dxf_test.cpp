// The views' zoom and the project's DXF file names through a project round trip.
#include <gtest/gtest.h>

#include <string>

#include "common/text/cp1250.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/projekt.h"

namespace tarvo2::projekt {
namespace {

// The reader takes CP1250 bytes, so the built UTF-8 text is converted as for a file on disk.
std::string Bajty() { return txt::Utf8ToCp1250(ZbudujProjekt().Tekst()); }

TEST(WidokProjektu, SmallZoomComesBackAndAZeroZoomKeepsTheDefault) {
  ZmienneProg.NowyProjekt();
  WidokN.SkalaWidokuN = 0.0035;
  WidokPP.SkalaPP = 0.0012;
  const std::string b = Bajty();
  // The reset wipes both zooms, so the values checked below can only come from the text.
  ZmienneProg.NowyProjekt();
  ASSERT_TRUE(OdczytajProjektZTekstu(b, "a.tvr").Ok);
  EXPECT_NEAR(WidokN.SkalaWidokuN, 0.0035, 1e-12);
  EXPECT_NEAR(WidokPP.SkalaPP, 0.0012, 1e-12);

  // an older file with the zoom written with two decimals
  std::string t = txt::Cp1250ToUtf8(b);
  // The project text uses a decimal comma, so 0.0035 is searched for as "0,0035".
  const std::string szukane = "0,0035";
  const size_t p = t.find(szukane);
  ASSERT_NE(p, std::string::npos);
  t.replace(p, szukane.size(), "0,00");
  ZmienneProg.NowyProjekt();
  const double domyslna = WidokN.SkalaWidokuN;
  // 7.0 differs from the default, so a reader that merely skipped the zero would leave 7.0 and
  // fail the check.
  WidokN.SkalaWidokuN = 7.0;
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "a.tvr").Ok);
  EXPECT_DOUBLE_EQ(WidokN.SkalaWidokuN, domyslna);
}

TEST(WidokProjektu, DxfNamesOfProfileAndSectionsAreSavedTheRouteOneIsNot) {
  ZmienneProg.NowyProjekt();
  NazwaPlikuDxfN = "/rysunki/niweleta.dxf";
  NazwaPlikuDxfPP = "/rysunki/przekroje.dxf";
  NazwaPlikuDxfT = "/rysunki/trasa.dxf";
  const std::string b = Bajty();
  ZmienneProg.NowyProjekt();
  EXPECT_TRUE(NazwaPlikuDxfT.empty());
  // A non-empty name is set first, so the empty result shows that reading clears the route's name
  // rather than leaving it alone.
  NazwaPlikuDxfT = "/inna.dxf";
  ASSERT_TRUE(OdczytajProjektZTekstu(b, "a.tvr").Ok);
  EXPECT_EQ(NazwaPlikuDxfN, "/rysunki/niweleta.dxf");
  EXPECT_EQ(NazwaPlikuDxfPP, "/rysunki/przekroje.dxf");
  EXPECT_TRUE(NazwaPlikuDxfT.empty());
  // written on Windows
  std::string t = txt::Cp1250ToUtf8(b);
  // 21 is the length of the replaced path; the backslashes put in its place must come back as
  // forward slashes.
  t.replace(t.find("/rysunki/niweleta.dxf"), 21, "C:\\rys\\n.dxf");
  ASSERT_TRUE(OdczytajProjektZTekstu(txt::Utf8ToCp1250(t), "a.tvr").Ok);
  EXPECT_EQ(NazwaPlikuDxfN, "C:/rys/n.dxf");
}

}  // namespace
}  // namespace tarvo2::projekt
