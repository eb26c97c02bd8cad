// Shared set-up of the cross-section view tests: a fresh state, a view frame, a tiny stroke font
// and a section builder.
#pragma once

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/fonts/stroke_font.h"
#include "common/fonts/stroke_text.h"
#include "common/platform/recording_canvas.h"
#include "tarvo2/core/dxf_warstwy.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::test {

// One glyph 'A': a single stroke from (0, base) to (10, base + 50), advance 20.
inline const fonts::TabelaLiter& MalaCzcionka() {
  static const fonts::TabelaLiter t = [] {
    fonts::TabelaLiter l{};
    fonts::LiteraWektorowa& a = l[static_cast<size_t>('A')];
    a.count = 1;
    a.width = 20.0f;
    a.x1[0] = 0;
    a.y1[0] = static_cast<uint8_t>(fonts::kLiniaBazowa);
    a.x2[0] = 10;
    a.y2[0] = static_cast<uint8_t>(fonts::kLiniaBazowa + 50);
    return l;
  }();
  return t;
}

// The view state of the tests: 1:100 both ways, zoom 10 (100 pixels per cm), centre (10, 10),
// an 800 x 600 paint box, a 600 DPI printer, screen only.
inline void NowyWidok(plat::RecordingCanvas* ekran, plat::RecordingCanvas* drukarka = nullptr) {
  ResetujStanPrzekrojow();
  ResetujWidokPrzekrojow();
  PrzywrocDomyslnePortyPP();
  DomyslneWarstwyDXF_PP();
  DodatkiRysunkuPP() = TDodatkiRysunkuPP{};
  WidokPP.SkalaPP = 10.0;
  WidokPP.SrodekXPP = 10.0;
  WidokPP.SrodekYPP = 10.0;
  WidokPP.PolSzerokoscEkranu = 400.0;
  WidokPP.PolWysokoscEkranu = 300.0;
  WidokPP.SzerokoscPodgladuPP = 800;
  WidokPP.DpiDrukarkiX = 600;
  WidokPP.DpiDrukarkiY = 600;
  WidokPP.PikseleNaCmDrukarkiX = 600 * 0.3937007874015748;
  WidokPP.PikseleNaCmDrukarkiY = 600 * 0.3937007874015748;
  WyjsciaPP() = TWyjsciaPP{ekran, drukarka, &MalaCzcionka()};
  ZainstalujPortyWidokuPP();
}

// Independent screen transform of the tests: sheet cm to pixels, truncating toward zero.
inline int32_t EkX(double x) {
  return static_cast<int32_t>(std::trunc((x - WidokPP.SrodekXPP) * 1000.0 / WidokPP.SkalaPP +
                                         WidokPP.PolSzerokoscEkranu));
}
inline int32_t EkY(double y) {
  return static_cast<int32_t>(std::trunc(WidokPP.PolWysokoscEkranu -
                                         (y - WidokPP.SrodekYPP) * 1000.0 / WidokPP.SkalaPP));
}

struct P {
  float odc;
  float rze;
  float wartosc = 0.0f;
};

inline void Lista(ListaPktPrzekroju& l, std::initializer_list<P> pkt) {
  l = ListaPktPrzekroju{};
  int32_t i = 0;
  for (const P& p : pkt) {
    ++i;
    l.Pkt[static_cast<size_t>(i)].Odc = p.odc;
    l.Pkt[static_cast<size_t>(i)].Rze = p.rze;
    l.Pkt[static_cast<size_t>(i)].Typ.Wartosc = p.wartosc;
  }
  l.Ilosc = i;
}

// A computed section (Obliczony set) placed at (x, y) on its sheet.
inline int32_t DodajSekcje(double pik, float x, float y, std::initializer_list<P> teren,
                           std::initializer_list<P> proj, int32_t arkusz = 0) {
  DanePrzekroju s;
  s.Pikietaz = pik;
  s.ArkuszX = x;
  s.ArkuszY = y;
  s.NrArkusza = arkusz;
  s.Obliczony = 1;
  Lista(s.Teren, teren);
  Lista(s.Proj, proj);
  TabelaPP.push_back(s);
  IloscPP = static_cast<int32_t>(TabelaPP.size());
  NrBiezacegoPP = 0;
  return IloscPP - 1;
}

inline std::string TymczasowyPlik(const std::string& nazwa) {
  return (std::filesystem::temp_directory_path() / nazwa).string();
}

}  // namespace tarvo2::test
