// Argument parsers of the typed commands: "word(a)", "word(a,b),text", "word(a,b),r,text",
// "word(a,-)" and "L(x1,y1),(x2,y2)". Failures end in the record's ok flag and error text.
#pragma once

#include <string>

#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

struct PktOpisRRealSpr {
  double x = 0.0;   // first value: chainage or the single number
  double y = 0.0;   // second value: level
  double r = 0.0;   // third value: radius
  std::string Opis; // up to 100 characters
  bool Ok = true;
  std::string Blad;
};

struct LiniaNSpr {
  float Grubosc = 0.0f;
  double Pik1 = 0.0;
  double Rze1 = 0.0;
  double Pik2 = 0.0;
  double Rze2 = 0.0;
  plat::TColor Kolor = 0;
  uint8_t Ok = 1;
  std::string Blad;  // up to 20 characters
};

// The parsers of the profile view (no state of their own).
class TEkranNParsery {
 public:
  static void TekstWNawiasach(const std::string& polecenie, std::string& tekst);
  static void CzytajLiczbe(const std::string& polecenie, PktOpisRRealSpr& w);
  static void CzytajPktOpis(const std::string& polecenie, PktOpisRRealSpr& w);
  static void CzytajPktROpis(const std::string& polecenie, PktOpisRRealSpr& w);
  static void CzytajPktPrzerwa(const std::string& polecenie, PktOpisRRealSpr& w);
  static void CzytajLinie(const std::string& polecenie, LiniaNSpr& w);
};

// Text helpers of the parsers.
std::string UsunSpacje(const std::string& s);
// Blanks before the first ")" removed, the rest unchanged; "" when there is no ")".
std::string UsunSpacjeDoNawiasu(const std::string& s);

}  // namespace tarvo2
