// Reading a DXF file as pairs of lines (group code, value), shared by the imports of both
// programs: the code is an integer that may carry leading (and trailing) blanks, the value is
// the line as it stands (CR and LF removed) and is compared exactly; texts stay windows-1250
// bytes for the caller to convert. The whole file is read at once; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dxf {

// The progress of a long reading: the bytes read so far and the file's size.
using PostepCzytania = std::function<void(size_t przeczytane, size_t wszystkie)>;

class CzytnikParDXF {
 public:
  // Reads the file; false (Blad says why) when it cannot be read.
  bool Otworz(const std::string& sciezka);
  // Takes the bytes of a file already read.
  void Ustaw(std::string bajty);
  // The next pair into Kod and Wartosc; false at the end of the file, or when the code line is
  // not an integer (Blad is then set and reading stops).
  bool Nastepna();
  // Reads pairs until one whose value is `wartosc` ("ENTITIES"); false when the file ends first.
  bool Szukaj(std::string_view wartosc);
  // Whether a pair 0 / "ENDSEC" (or 0 / "EOF") was read since the value Szukaj found last: the
  // section it began was closed, so a file that ends before has been cut short.
  bool SekcjaZamknieta() const { return sekcjaZamknieta_; }
  // Reported every few thousand pairs read (a form shows it and keeps its window answering).
  void UstawPostep(PostepCzytania postep) { postep_ = std::move(postep); }

  int32_t Kod = 0;
  std::string Wartosc;
  const std::string& Blad() const { return blad_; }
  // After a code line that is no integer: that line (windows-1250 bytes); Wiersz() is its number.
  const std::string& ZlyKod() const { return zlyKod_; }
  // 1-based number of the line of the current value.
  size_t Wiersz() const { return wiersz_; }
  // The reason of a code line that is no integer, as the readers word it for their messages
  // ("Plik <path>, linia <Wiersz()>: <reason>").
  std::string PowodZlegoKodu() const;

 private:
  bool Linia(std::string& linia);
  std::string bajty_;
  size_t poz_ = 0;
  size_t wiersz_ = 0;
  std::string blad_;
  std::string zlyKod_;
  bool sekcjaZamknieta_ = false;
  PostepCzytania postep_;
  uint32_t doPostepu_ = kParyPostepu;
  static constexpr uint32_t kParyPostepu = 8192;
};

// Whether a pair ends a section or the drawing (0 / "ENDSEC", 0 / "EOF"): after ENTITIES, a file
// that ends before such a pair has been cut short. (A code 0 begins every entity: the name's first
// letter settles most of them.)
inline bool KoniecSekcji(int32_t kod, std::string_view wartosc) {
  return kod == 0 && !wartosc.empty() && wartosc[0] == 'E' && (wartosc == "ENDSEC" || wartosc == "EOF");
}

// A value as a number, with '.' or ',' as the decimal point; false when it is none.
bool LiczbaDXF(std::string_view wartosc, double& v);

// A coordinate, radius, angle or bulge of a drawing that an import takes into the programs' data:
// the reason it is refused, empty when v holds it. A value that is no number is refused as such;
// one beyond files::MaksWartosc (or no finite number: "1E309") lies beyond what the programs'
// data files hold, so a project or model that took it could not be read back.
std::string PowodZlejLiczby(std::string_view wartosc, double& v);

// A line or arc of a drawing once moved into a program's coordinates (by its offsets) or made from
// a bulge: the reason it cannot be stored, a value beyond files::MaksWartosc that the program's
// file (`plik`: "pliku projektu", "pliku modelu") could not hold; empty when every value fits.
std::string PowodPozaZakresem(std::initializer_list<double> wartosci, std::string_view plik);

// The bytes of a file that is no DXF drawing to read (an empty, UTF-16 or binary file, bare CR
// line ends): the reason, empty when they may be read.
std::string PowodOdrzuceniaDXF(std::string_view bajty);
// The reason of a file that ends inside an entity: its pairs ran out before the code 0 that
// closes it (a file cut short).
inline constexpr const char* kKoniecWObiekcie = "plik kończy się wewnątrz obiektu (plik niekompletny).";
// The reason of a file whose ENTITIES section ends with neither ENDSEC nor EOF: it was cut short
// between entities.
inline constexpr const char* kKoniecWSekcji =
    "plik kończy się przed końcem sekcji ENTITIES (plik niekompletny).";

}  // namespace dxf
