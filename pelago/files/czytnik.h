// The reader of Pelago's data files: the shared line reader (file and line in every message,
// counts checked against the lines left) with Pelago's own field forms.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/files/linie_danych.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/files/pola.h"

namespace pelago::pliki {

using files::BladPliku;

class CzytnikNMT : public files::CzytnikLinii {
 public:
  // Counts are checked against the lines up to the next section marker of the route, profile
  // and cross-section blocks (30 underscores and the name), otherwise against the file's end.
  CzytnikNMT(std::string_view bajty, std::string nazwaPliku)
      : files::CzytnikLinii(bajty, std::move(nazwaPliku), LiniaSekcji) {}
  CzytnikNMT(std::string&& bajty, std::string nazwaPliku)
      : files::CzytnikLinii(std::move(bajty), std::move(nazwaPliku), LiniaSekcji) {}
  CzytnikNMT(std::shared_ptr<const files::BajtyPliku> plik, std::string nazwaPliku)
      : files::CzytnikLinii(std::move(plik), std::move(nazwaPliku), LiniaSekcji) {}
  CzytnikNMT(std::shared_ptr<const files::PlikDoOdczytu> plik, std::string nazwaPliku,
             size_t okno = size_t{1} << 20)
      : files::CzytnikLinii(std::move(plik), std::move(nazwaPliku), LiniaSekcji, okno) {}
  static bool LiniaSekcji(const std::string& linia);

  // The current line shared by the section readers and the tag loops.
  const std::string& BiezacaLinia() const { return Biezaca(); }
  // "T" or "TRUE" in any case.
  bool Logiczna() { return TekstNaLogiczna(CzytajSurowa()); }
  // A number with a default for a line that is none, and a lower limit.
  double LiczbaDomyslna(double domyslna, double min = -MaksWartosc);
  int32_t CalkowitaDomyslna(int32_t domyslna, int32_t min);
  // A count read with the default 0 and the lower limit 0, then checked like Licznik.
  int32_t LicznikDomyslny(int32_t max, std::string_view czego, int32_t liniNaWpis);
  // The numbers of a ";" line (what a bad number stops before keeps p's values); a number beyond
  // MaksWartosc is a damaged file, as in every other line of the data files.
  TPunktXYZ Punkt3D(TPunktXYZ p = {});
  // A point line of the profiles, parsed as leniently, the same limit checked.
  void PktOpisR(PktOpisRRealSpr& p);
  TRzednaWpis Rzedna() { return TekstNaCalkowitaIDwieLiczby(Czytaj()); }
  int32_t KolorPliku();

  static constexpr double MaksWartosc = files::MaksWartosc;
};

}  // namespace pelago::pliki
