// Program state of the imported terrain model (the existing ground of a Pelago model read for the
// profile and the cross-sections): its settings WlasnosciNMT, its point, break-line and triangle
// arrays, and the samples the last sampling run left along a section line or the route axis.
//
// Plan coordinates of the model are stored relative to the route's coordinate offset (X0, Y0 are
// the offsets they were re-based to); elevations are absolute. The first coordinate is the
// easting (screen-horizontal), the second the northing.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

struct TWlasnosciNMT {
  bool JestNMT = false;   // a model of at least 5 points is loaded
  double X0 = 0.0;        // the route offsets the stored coordinates are relative to
  double Y0 = 0.0;
  std::string PlikNMT;    // path of the model file last chosen
  double XMax = 0.0, YMax = 0.0, ZMax = 0.0, XMin = 0.0, YMin = 0.0, ZMin = 0.0;
  // Profile thinning.
  float hdop = 0.01f;
  float lmax = 1.0f;
  bool Eliminacja = true;
  // Section thinning.
  bool EliminacjaPP = false;
  float hdopPP = 0.01f;
  float lmaxPP = 1.0f;
  bool PodgladNiw = false;  // the plan marks the profile's sampled points
  // Display switches of the plan (stored with the plan settings).
  uint8_t rRze = 1;   // point levels
  uint8_t rROp = 0;   // point descriptions
  uint8_t rRNr = 0;   // point numbers
  uint8_t rLin = 1;   // break lines
  uint8_t rTro = 1;   // triangles
  // Section sampling: offsets of the automatic mode, the listed offsets, the two modes.
  float odcMin = -10.0f;
  float odcMax = 10.0f;
  std::array<float, 31> ListaOdc{};
  int32_t iListaOdc = 0;
  bool TrybAUTO = true;
  bool TrybWSKAZ = false;
  int32_t hpkt = 50;      // plan: height of point labels
  uint8_t TrueType = 0;   // plan: labels of constant size
  // Plan fill of the triangles by the surface letter of their text.
  plat::TColor KolorN = 0xC8AAAA;
  plat::TColor KolorG = 0xAAAAC8;
  plat::TColor KolorK = 0xDCAAAA;
  plat::TColor KolorO = 0xDC96B4;
  plat::TColor KolorB = 0xBEB4B4;
  plat::TColor KolorE = 0xB4B4B4;
  plat::TColor KolorC = 0xC8B4B4;
  plat::TColor KolorH = 0x96C896;

  bool operator==(const TWlasnosciNMT&) const = default;
};
extern TWlasnosciNMT WlasnosciNMT;

struct TPunktModelu {
  double X = 0.0, Y = 0.0, Z = 0.0;
  bool wLinii = false;  // an end of a break line, as the editor wrote it
};
// The ends of a break line whose file gave values other than those of its points (or of a line
// put together by hand); every other line's ends are its points Pkt1, Pkt2 (KonceLinii).
struct TKonceLinii {
  double X1 = 0.0, Y1 = 0.0, Z1 = 0.0, X2 = 0.0, Y2 = 0.0, Z2 = 0.0;
};
struct TLiniaModelu {
  int32_t Pkt1 = 0, Pkt2 = 0;  // 0-based into PunktyNMT
  int32_t Konce = -1;          // its own ends in KonceLiniiNMT, or -1: the ends are its points
  float Wartosc = 0.0f;
  bool Uzytkownika = false;
  std::array<bool, 5> Flagi{};  // Flagi2 .. Flagi6, kept
};

// A triangle's surface text (a short string of 7 characters), kept inside the record: the UTF-8
// of at most 7 windows-1250 characters, which is at most 21 bytes. A longer text is cut at its
// 7th character, and a text of characters beyond windows-1250 at its last whole character
// within the 21 bytes.
class TTekstNaw {
 public:
  static constexpr size_t kZnaki = 7;
  static constexpr size_t kBajty = 21;
  TTekstNaw() = default;
  TTekstNaw(std::string_view s) { Ustaw(s); }  // NOLINT: assigned from texts like a string
  TTekstNaw& operator=(std::string_view s) {
    Ustaw(s);
    return *this;
  }
  std::string_view Widok() const { return {b_.data(), n_}; }
  operator std::string_view() const { return Widok(); }  // NOLINT
  std::string Tekst() const { return std::string(Widok()); }
  bool empty() const { return n_ == 0; }
  size_t size() const { return n_; }
  friend bool operator==(const TTekstNaw& a, std::string_view b) { return a.Widok() == b; }
  friend bool operator==(const TTekstNaw& a, const TTekstNaw& b) { return a.Widok() == b.Widok(); }
  friend std::ostream& operator<<(std::ostream& o, const TTekstNaw& t) { return o << t.Widok(); }

 private:
  void Ustaw(std::string_view s);
  std::array<char, kBajty> b_{};
  uint8_t n_ = 0;
};

// The vertices' coordinates are those of the points Pkt1 .. Pkt3 (WierzcholekNMT): every triangle
// of the model names points of PunktyNMT (the reader refuses a file that does not).
struct TTrojkatModelu {
  double XS = 0.0, YS = 0.0;  // reference point (relative)
  int32_t Lin1 = 0, Lin2 = 0, Lin3 = 0;
  int32_t Pkt1 = 0, Pkt2 = 0, Pkt3 = 0;  // 0-based into PunktyNMT
  plat::TColor Kolor = 0;
  TTekstNaw Naw;  // surface text
  bool Flaga = false;
};

extern std::vector<TPunktModelu> PunktyNMT;
extern std::vector<TLiniaModelu> LinieNMT;
extern std::vector<TTrojkatModelu> TrojkatyNMT;
extern std::vector<TKonceLinii> KonceLiniiNMT;

// The two ends of a break line (first and second coordinate, level).
inline TKonceLinii KonceLinii(const TLiniaModelu& l) {
  if (l.Konce >= 0) return KonceLiniiNMT[static_cast<size_t>(l.Konce)];
  const TPunktModelu& a = PunktyNMT[static_cast<size_t>(l.Pkt1)];
  const TPunktModelu& b = PunktyNMT[static_cast<size_t>(l.Pkt2)];
  return {a.X, a.Y, a.Z, b.X, b.Y, b.Z};
}
// Gives the line ends of its own (a line put together by hand): a new entry of KonceLiniiNMT.
void UstawKonceLinii(TLiniaModelu& l, const TKonceLinii& k);

// Vertex k (0, 1, 2: Pkt1, Pkt2, Pkt3) of a triangle of the model.
inline const TPunktModelu& WierzcholekNMT(const TTrojkatModelu& t, int k) {
  return PunktyNMT[static_cast<size_t>(k == 0 ? t.Pkt1 : k == 1 ? t.Pkt2 : t.Pkt3)];
}

// Bumped whenever the model's geometry changes (a read, a re-base, the reset): indexes built over
// the model compare it.
uint64_t WersjaNMT();
void ZmienionoNMT();

// One sample of the last sampling run: offset from the axis (section) or chainage (route axis),
// elevation, plan position and the surface text of the model (at most 10 characters).
struct TPunktOdczytuNMT {
  float Odl = 0.0f;
  float Rz = 0.0f;
  float X = 0.0f;
  float Y = 0.0f;
  std::string Naw;
};
struct TPunktNiwNMT {
  float Odl = 0.0f, Rz = 0.0f, X = 0.0f, Y = 0.0f;
};
// The samples (their size is LiczbaOdczytuNMT), the route-axis count before sorting, the
// profile's kept and removed samples and the counts of the last thinning.
extern std::vector<TPunktOdczytuNMT> PunktyOdczytuNMT;
extern int32_t LiczbaWszystkichNMT;
extern std::vector<TPunktNiwNMT> PunktyNiwNMT;
extern std::vector<TPunktNiwNMT> PunktyUsunieteNMT;
extern int32_t LiczbaNiwNMT;
extern int32_t LiczbaUsunietychNMT;
// Samples left out by the last write into a section (beyond its 100 points).
extern int32_t PominieteOdczytuNMT;
// The tolerance (m) with which the last thinning fitted its samples to what their line holds
// (the profile's terrain line, a section's terrain): every sample lies less than it from the
// line kept. 0 when they fitted after the thinning the settings ask for.
extern double HdopLimituNMT;

}  // namespace tarvo2
