// Point import into the active surface: text files of one point per line (columns split by a
// chosen separator) and the TEXT entities of a DXF drawing whose text is the level. A text file
// must pass the test, which lists every point as accepted or rejected; only accepted points are
// then added through the surface's point adder. The logic of the dialog TWczytanieDanych
// (ui/wczytanie_form.h); the buffer is PktPlik.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelago {

struct TUstawieniaWczytania {
  std::string Separator = "[spacja]";  // "[spacja]", "[tab]", ",", "."; other text: a blank
  int32_t KolY = 3;                    // column of the northing (CBY)
  int32_t KolX = 2;                    // column of the easting (CBX)
  int32_t KolZ = 4;
  int32_t KolOpis = 1;
  bool Dane4 = true;                   // "Opis, X, Y, Z;" else " X, Y, Z;"
  bool AutoXY = false, AutoZ = false;  // outlier tests in plan and in level
  bool ZZakresu = false;               // only levels within the range
  std::string RzednaOd = "0", RzednaDo = "1000";
  bool ZmienZ = false;                 // a repeated point takes the new level
  bool WTrojDodaj = false;             // a point in a triangle splits it
};

// What the dialog shows after an action. A dialog that shows only the first lines of a long
// listing sets Limit: the lines past it are counted in PodgladPoza and UwagiPoza, not made.
struct TWynikWczytania {
  std::vector<std::string> Podglad, Uwagi;
  size_t Limit = SIZE_MAX;
  size_t PodgladPoza = 0, UwagiPoza = 0;
  std::string Modalny;   // a modal message box, when not empty
  std::string Komunikat; // for the message pane
  bool PokazZmienZ = false, PokazWTrojDodaj = false;
  // "Wprowadź dane" copied the existing ground into the working set last: the two hold the same
  // records, and nothing needs copying back.
  bool RoboczyJakTeren = false;
};

class TWczytanieDanychLogika {
 public:
  // Resets for a new showing: empty buffer, no file.
  void Nowy();
  const std::string& Plik() const { return plik_; }
  void UstawPlik(const std::string& p) { plik_ = p; }
  // The lines of a text file as the preview shows them (each cut to 255 characters); false and
  // the remark in w.Uwagi when it cannot be read. With maks, only the first maks lines are made
  // and iloscLinii counts them all.
  bool CzytajPodglad(const std::string& plik, std::vector<std::string>& linie, TWynikWczytania& w);
  bool CzytajPodglad(const std::string& plik, std::vector<std::string>& linie, TWynikWczytania& w, size_t maks,
                     size_t& iloscLinii);
  // The separator the fourth line suggests ("[tab]" for a tab, then "[spacja]" for a blank).
  static std::string ZgadnijSeparator(const std::string& linia4, const std::string& biezacy);
  // Parses the file into the buffer; false (buffer empty, remark in Uwagi) when it cannot be read.
  bool WczytajPlikTXT(const std::string& plik, const TUstawieniaWczytania& u, TWynikWczytania& w);
  // The same, but the points parsed last are kept when the file (its size and time), the layout
  // settings and the model offset are as they were: only their marks are cleared.
  bool WczytajPlikTXTJesliZmiana(const std::string& plik, const TUstawieniaWczytania& u, TWynikWczytania& w);
  // The test against the active surface (surface 1 TEREN, 2 PROJ). A file that gives no point
  // is named in the modal message with the reason: bytes of no text file (empty, UTF-16, a zero
  // byte, bare CR line ends) or its first line that gives no point, quoted short. With a box
  // option ticked, a point at a surveyed place with another level (ZmienZ) or inside a triangle
  // (WTrojDodaj) passes the test, for the point adder to take it with that option.
  void TestujDane(int32_t teren, const TUstawieniaWczytania& u, bool lista, TWynikWczytania& w);
  // Adds the accepted points to the active surface; the message.
  void WprowadzDane(int32_t teren, const TUstawieniaWczytania& u, TWynikWczytania& w);
  void PokazWarstwyDXF(const std::string& plik, TWynikWczytania& w) const;
  void WczytajTekstyDXF(const std::string& plik, const std::string& warstwa, bool lista, TWynikWczytania& w);
  // The level range read from its fields (at least -1000; unreadable text keeps the value).
  double Od = 0, Do = 1000;
  // The lines of the file parsed last that give no point (a field that is no number, a value
  // past the model's range, bytes of no text), blank lines aside: their count, and the first
  // kMaksNieczytelnych of them with their line numbers (from 1) and texts.
  static constexpr size_t kMaksNieczytelnych = 1000;
  int32_t IloscNieczytelnych() const { return iloscNieczytelnych_; }
  const std::vector<std::pair<int32_t, std::string>>& Nieczytelne() const { return nieczytelne_; }

  // The file as read last (its bytes stay mapped while the dialog works with it).
  struct TPlikDanych;

 private:
  // Why the file parsed last gave no point: "Plik <path>[, linia n]: <reason>".
  std::string PowodBrakuDanych() const;
  // The file's bytes, read again only when its size or time changed.
  const TPlikDanych* Bajty(const std::string& plik);
  std::string plik_;
  std::shared_ptr<TPlikDanych> dane_;
  // What the buffer holds, when it holds the parsed points of dane_.
  struct TKlucz {
    std::string Separator;
    int32_t KolY = 0, KolX = 0, KolZ = 0, KolOpis = 0;
    bool Dane4 = false;
    double PrzesX = 0, PrzesY = 0;
    int32_t Ilosc = -1;
    bool operator==(const TKlucz&) const = default;
  };
  TKlucz klucz_;
  int32_t iloscNieczytelnych_ = 0;
  std::vector<std::pair<int32_t, std::string>> nieczytelne_;
};

// The info lines of the active surface shown when the dialog opens; with maks, the points' lines
// past the first maks are only counted in poza.
std::vector<std::string> InfoWczytanych(int32_t teren);
std::vector<std::string> InfoWczytanych(int32_t teren, size_t maks, size_t& poza);

}  // namespace pelago
