#include <algorithm>
#include <cmath>
#include <limits>

#include "common/fonts/stroke_text.h"
#include "tools/mkfont/mkfont.h"

namespace mkfont {

namespace {

// windows-1250 codes of the composed characters.
constexpr int kSpacjaTwarda = 0xA0;   // no-break space
constexpr int kStopien = 0xB0;        // °
constexpr int kPlusMinus = 0xB1;      // ±
constexpr int kMikro = 0xB5;          // µ
constexpr int kPolpauza = 0x96;       // – (en dash)
constexpr int kPauza = 0x97;          // — (em dash)
constexpr int kRazy = 0xD7;           // ×

// Index of a code in a face: the .jhf files list the glyphs of codes 32, 33, ... in order.
const GlyfHershey* WTwarzy(const std::vector<GlyfHershey>& twarz, int code) {
  const int i = code - 32;
  if (i < 0 || i >= static_cast<int>(twarz.size())) return nullptr;
  return &twarz[static_cast<std::size_t>(i)];
}

struct Ramka {
  double minx = std::numeric_limits<double>::max();
  double maxx = std::numeric_limits<double>::lowest();
  double miny = std::numeric_limits<double>::max();
  double maxy = std::numeric_limits<double>::lowest();
};

Ramka RamkaGlifu(const Glyf& g) {
  Ramka r;
  for (const auto& l : g.linie) {
    for (const Punkt& p : l) {
      r.minx = std::min(r.minx, p.x);
      r.maxx = std::max(r.maxx, p.x);
      r.miny = std::min(r.miny, p.y);
      r.maxy = std::max(r.maxy, p.y);
    }
  }
  return r;
}

enum class Akcent { Kreska, Ogonek, Kropka, Przekreslenie };

// Accents, in font units (cap height 50, base line 0), placed from the base glyph's extents.
void DodajAkcent(Glyf& g, Akcent a) {
  const Ramka r = RamkaGlifu(g);
  const double cx = (r.minx + r.maxx) / 2.0;
  switch (a) {
    case Akcent::Kreska: {  // acute: a short rising stroke above the letter
      const double y0 = r.maxy + 4.0;
      g.linie.push_back({{cx - 2.0, y0}, {cx + 4.0, y0 + 8.0}});
      break;
    }
    case Akcent::Kropka: {  // dot above: a small diamond, as the font's own full stop
      const double yc = r.maxy + 6.5;
      const double d = 2.4;
      g.linie.push_back({{cx, yc - d}, {cx + d, yc}, {cx, yc + d}, {cx - d, yc}, {cx, yc - d}});
      break;
    }
    case Akcent::Ogonek: {  // a hook under the right-most point of the letter's foot
      double ax = r.minx;
      for (const auto& l : g.linie) {
        for (const Punkt& p : l) {
          if (p.y <= r.miny + 1.5) ax = std::max(ax, p.x);
        }
      }
      const double ay = r.miny;
      g.linie.push_back({{ax, ay},
                         {ax - 2.5, ay - 2.5},
                         {ax - 3.8, ay - 5.0},
                         {ax - 3.8, ay - 7.0},
                         {ax - 2.5, ay - 8.5},
                         {ax, ay - 8.5},
                         {ax + 1.5, ay - 7.5}});
      break;
    }
    case Akcent::Przekreslenie: {  // slanted stroke through the stem of l / L
      const double sx = std::max(r.minx, 5.0);  // the stroke may not reach left of the origin
      const double h = r.maxy - r.miny;
      const double y0 = r.miny + 0.36 * h;
      g.linie.push_back({{sx - 5.0, y0}, {sx + 5.0, y0 + 11.0}});
      break;
    }
  }
}

struct Zlozenie {
  int code;
  char base;
  Akcent akcent;
};

constexpr Zlozenie kPolskie[] = {
    {0xA5, 'A', Akcent::Ogonek},        {0xB9, 'a', Akcent::Ogonek},        // Ą ą
    {0xC6, 'C', Akcent::Kreska},        {0xE6, 'c', Akcent::Kreska},        // Ć ć
    {0xCA, 'E', Akcent::Ogonek},        {0xEA, 'e', Akcent::Ogonek},        // Ę ę
    {0xA3, 'L', Akcent::Przekreslenie}, {0xB3, 'l', Akcent::Przekreslenie}, // Ł ł
    {0xD1, 'N', Akcent::Kreska},        {0xF1, 'n', Akcent::Kreska},        // Ń ń
    {0xD3, 'O', Akcent::Kreska},        {0xF3, 'o', Akcent::Kreska},        // Ó ó
    {0x8C, 'S', Akcent::Kreska},        {0x9C, 's', Akcent::Kreska},        // Ś ś
    {0x8F, 'Z', Akcent::Kreska},        {0x9F, 'z', Akcent::Kreska},        // Ź ź
    {0xAF, 'Z', Akcent::Kropka},        {0xBF, 'z', Akcent::Kropka},        // Ż ż
};

}  // namespace

bool SkalaZH(const std::vector<GlyfHershey>& twarz, Skala& sk, std::string& error) {
  const GlyfHershey* h = WTwarzy(twarz, 'H');
  if (h == nullptr || h->linie.empty()) {
    error = "the face has no glyph at 'H'";
    return false;
  }
  int top = std::numeric_limits<int>::max();
  int foot = std::numeric_limits<int>::lowest();
  for (const auto& l : h->linie) {
    for (const PunktH& p : l) {
      top = std::min(top, p.y);
      foot = std::max(foot, p.y);
    }
  }
  if (foot <= top) {
    error = "the glyph at 'H' has no height";
    return false;
  }
  sk.s = fonts::kWysokoscNominalna / (foot - top);
  sk.bazaH = foot;
  return true;
}

Glyf ZHersheya(const GlyfHershey& g, const Skala& sk) {
  Glyf r;
  for (const auto& l : g.linie) {
    std::vector<Punkt> pl;
    for (const PunktH& p : l) pl.push_back({(p.x - g.lewy) * sk.s, (sk.bazaH - p.y) * sk.s});
    r.linie.push_back(std::move(pl));
  }
  r.szerokosc = (g.prawy - g.lewy) * sk.s;
  return r;
}

fonts::LiteraWektorowa DoRekordu(const Glyf& g, const std::string& nazwa, std::vector<std::string>& ostrzezenia) {
  fonts::LiteraWektorowa rec;
  rec.width = static_cast<float>(g.szerokosc);
  bool clipped = false;
  auto bajt = [&clipped](double v) {
    const long r = std::lround(v);
    if (r < 0 || r > 255) clipped = true;
    return static_cast<uint8_t>(std::clamp<long>(r, 0, 255));
  };
  int dropped = 0;
  for (const auto& l : g.linie) {
    for (std::size_t k = 0; k + 1 < l.size(); ++k) {
      const uint8_t x1 = bajt(l[k].x);
      const uint8_t y1 = bajt(l[k].y + fonts::kLiniaBazowa);
      const uint8_t x2 = bajt(l[k + 1].x);
      const uint8_t y2 = bajt(l[k + 1].y + fonts::kLiniaBazowa);
      if (x1 == x2 && y1 == y2 && l.size() > 2) continue;  // collapsed by rounding
      if (rec.count >= fonts::kMaksKresek) {
        ++dropped;
        continue;
      }
      const auto n = static_cast<std::size_t>(rec.count++);
      rec.x1[n] = x1;
      rec.y1[n] = y1;
      rec.x2[n] = x2;
      rec.y2[n] = y2;
    }
  }
  if (dropped > 0) {
    ostrzezenia.push_back(nazwa + ": " + std::to_string(dropped) + " strokes over " +
                          std::to_string(fonts::kMaksKresek) + " dropped");
  }
  if (clipped) ostrzezenia.push_back(nazwa + ": points outside 0..255 clipped");
  return rec;
}

fonts::TabelaLiter ZbudujCzcionke(const std::vector<GlyfHershey>& twarz, const std::vector<GlyfHershey>& grecki,
                                 const Skala& sk, const std::string& nazwa, std::vector<std::string>& ostrzezenia) {
  std::vector<Glyf> glify(fonts::kLiczbaLiter);
  std::vector<bool> jest(fonts::kLiczbaLiter, false);
  auto z = [&](int code) -> const GlyfHershey* { return WTwarzy(twarz, code); };

  // Codes 32..126 in the order of the file.
  for (int code = 32; code <= 126; ++code) {
    if (const GlyfHershey* h = z(code)) {
      glify[code] = ZHersheya(*h, sk);
      jest[code] = true;
    }
  }
  const double spacja = jest[' '] ? glify[' '].szerokosc : fonts::kWysokoscNominalna * 16.0 / 21.0;
  for (std::size_t code = 0; code < fonts::kLiczbaLiter; ++code) {
    if (!jest[code]) glify[code].szerokosc = spacja;
  }

  // Polish letters from their base letters and accents.
  for (const Zlozenie& p : kPolskie) {
    if (!jest[static_cast<unsigned char>(p.base)] || glify[static_cast<unsigned char>(p.base)].Pusty()) continue;
    Glyf g = glify[static_cast<unsigned char>(p.base)];
    DodajAkcent(g, p.akcent);
    glify[p.code] = g;
    jest[p.code] = true;
  }

  // Signs.
  glify[kSpacjaTwarda] = Glyf{{}, spacja};
  if (const GlyfHershey* h = z(127); h != nullptr && !h->linie.empty()) {  // the small ring after '~'
    glify[kStopien] = ZHersheya(*h, sk);
  }
  const double szerPlus = jest['+'] ? glify['+'].szerokosc : 62.0;
  {
    const double cx = szerPlus / 2.0;
    Glyf g;
    g.szerokosc = szerPlus;
    g.linie.push_back({{cx, 16.0}, {cx, 44.0}});
    g.linie.push_back({{cx - 14.0, 30.0}, {cx + 14.0, 30.0}});
    g.linie.push_back({{cx - 14.0, 8.0}, {cx + 14.0, 8.0}});
    glify[kPlusMinus] = g;
  }
  {
    const double cx = szerPlus / 2.0;
    const double cy = 21.4;
    const double d = 11.0;
    Glyf g;
    g.szerokosc = szerPlus;
    g.linie.push_back({{cx - d, cy - d}, {cx + d, cy + d}});
    g.linie.push_back({{cx - d, cy + d}, {cx + d, cy - d}});
    glify[kRazy] = g;
  }
  {
    // Dashes at the height of the minus sign: en dash half the text height long, em dash the
    // whole height.
    const double y = (jest['-'] && !glify['-'].Pusty()) ? RamkaGlifu(glify['-']).miny : 21.4;
    glify[kPolpauza] = Glyf{{{{4.0, y}, {29.0, y}}}, 33.0};
    glify[kPauza] = Glyf{{{{4.0, y}, {54.0, y}}}, 58.0};
  }
  if (const GlyfHershey* mu = WTwarzy(grecki, 'l'); mu != nullptr && !mu->linie.empty()) {
    glify[kMikro] = ZHersheya(*mu, sk);
  }

  fonts::TabelaLiter t{};
  double najnizej = 0.0;
  for (std::size_t code = 0; code < fonts::kLiczbaLiter; ++code) {
    if (!glify[code].Pusty()) najnizej = std::min(najnizej, RamkaGlifu(glify[code]).miny);
    t[code] = DoRekordu(glify[code], nazwa + " code " + std::to_string(code), ostrzezenia);
  }
  // Every glyph is lifted by the same base line; it must hold the deepest descender.
  if (std::lround(najnizej) + fonts::kLiniaBazowa != 0) {
    ostrzezenia.push_back(nazwa + ": deepest stroke at " + std::to_string(najnizej) +
                          " font units does not match the base line " + std::to_string(fonts::kLiniaBazowa));
  }
  return t;
}

}  // namespace mkfont
