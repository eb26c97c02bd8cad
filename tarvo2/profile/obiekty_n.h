// Profile objects, user lines and descriptions: add, change and delete, one undo step each,
// and the object tables written as report lines. The manager form and the object panel call
// these; so do the profile command line and the mouse work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/parsery.h"

namespace tarvo2 {

// One entry of the object table: a copy of the object and its position in ObiektyN.
struct WpisTabeliObiektow {
  ObiektNiwelety Obiekt;
  int32_t NrObiektu = 0;
};

class TEdycjaObiektN {
 public:
  void DodajObiekt(const ObiektNiwelety& o);
  void ZmienObiekt(int32_t nr, const ObiektNiwelety& o);
  void UsunObiekt(int32_t nr);
  // Letters K Z S M B P I; L and R store a driveway (Z) on the left (sx -1) or the right (+1).
  void DodajObiektPik(char litera, const std::string& opis, double pik, double rze);
  void DodajObiektPikNr(char litera, int32_t typ, double pik, double rze, const std::string& opis);

  void DodajLinia(const LiniaNiwelety& l);
  void DodajLiniaWsp(plat::TColor kolor, double pik1, double rze1, double pik2, double rze2,
                     float grubosc);
  void DodajLiniaRek(const LiniaNSpr& l);
  void ZmienLinia(int32_t nr, const LiniaNiwelety& l);
  void ZmienLiniaWsp(int32_t nr, plat::TColor kolor, double pik1, double rze1, double pik2,
                     double rze2, float grubosc);
  void UsunLinia(int32_t nr);

  void DodajOpis(const OpisNiwelety& o);
  void DodajOpisWsp(const std::string& tekst, plat::TColor kolor, double pik, double rze, float h,
                    float w, float kat, float grubosc);
  void ZmienOpis(int32_t nr, const OpisNiwelety& o);
  void ZmienOpisWsp(int32_t nr, const std::string& tekst, double pik, double rze, float h, float w,
                    float kat, float grubosc, plat::TColor kolor);
  void UsunOpis(int32_t nr);

  // The object table for `rodzaje` ("ALL" or type letters), sorted by station (stable). Fills
  // ObiektyTabeli and returns the title.
  std::string ZbudujTabele(const std::string& rodzaje);
  // Report lines of the table (start is added to the running numbers); the header names the
  // project, the file and the time given.
  std::vector<std::string> RaportTabeli(const std::string& tytul, int32_t start,
                                        const std::string& projekt, const std::string& plik,
                                        const std::string& data, const std::string& czas) const;
  // The unsorted numbered list of all objects.
  std::vector<std::string> ListaObiektow() const;
  // One row of the tables: number ending at column 3, station at 14, level at 22, description
  // from column 26.
  static std::string WierszTabeli(int32_t nr, const ObiektNiwelety& o);

  std::vector<WpisTabeliObiektow> ObiektyTabeli;
};
extern TEdycjaObiektN EdycjaObiektN;

// The confirmation text of an object deletion.
std::string PytanieUsunObiekt(const ObiektNiwelety& o);

}  // namespace tarvo2
