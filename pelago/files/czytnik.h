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

// What the first two lines of a record of the data files look like (a and b: the next two lines,
// "" past the end): how the checks of a list's count tell one more record from what follows the
// list (files::CzytnikLinii::PrzedRekordem, PoRekordach).
struct PoczatekRekordu {
  enum Rodzaj {
    Liczba,         // a number
    Punkt,          // numbers joined by ";" (also a number and a text)
    TekstIPunkt,    // a text, then numbers joined by ";"
    TekstILiczba,   // a text, then a number
    TekstIKolor,    // a text, then a colour
    TekstIData,     // a text, then a date (a half-section)
    KluczN,         // the key line of an XYRO profile
    KluczD,         // the key line of an XY profile
    WierszPolowki,  // a distance cell, then a slope cell
  };
  Rodzaj R;
  bool operator()(const std::string& a, const std::string& b) const;
  // The first line begins with a digit or a minus (the check lets such a line through unread).
  bool OdLiczby() const { return R == Liczba || R == Punkt; }
};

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

  // The n records of the list whose count was read last, each read by czytaj(i) and checked
  // against the count where the reader checks its lists (files::CzytnikLinii::Rekordy): r tells
  // a record's first lines, koniec the end of a nested list (where the parent's next record
  // begins); poRekordach false leaves the lines after the last record unchecked (a list of the
  // older layouts, whose followers no file of this program shows).
  template <class F, class K>
  void Rekordy(int32_t n, PoczatekRekordu r, F&& czytaj, bool poRekordach, K&& koniec) {
    files::LicznikListy l = OstatniLicznik();
    l.N = n;
    files::CzytnikLinii::Rekordy(l, r, czytaj, koniec, poRekordach,
                                 r.OdLiczby() ? files::PoczatekLiczby::Liczba : files::PoczatekLiczby::Nie);
  }
  template <class F>
  void Rekordy(int32_t n, PoczatekRekordu r, F&& czytaj, bool poRekordach = true) {
    Rekordy(n, r, czytaj, poRekordach, [](const std::string&, const std::string&) { return false; });
  }

  // The current line shared by the section readers and the tag loops.
  const std::string& BiezacaLinia() const { return Biezaca(); }
  // "T" or "TRUE" in any case.
  bool Logiczna() { return TekstNaLogiczna(CzytajSurowa()); }
  // A number with a default for a line that is none, and a lower limit.
  double LiczbaDomyslna(double domyslna, double min = -MaksWartosc);
  int32_t CalkowitaDomyslna(int32_t domyslna, int32_t min);
  // A count read with the default 0 for a line that is no number, then checked like Licznik (a
  // negative count is refused).
  int32_t LicznikDomyslny(int32_t max, std::string_view czego, int32_t liniNaWpis);
  // The numbers of a ";" line (what a bad number stops before keeps p's values); a number beyond
  // MaksWartosc is a damaged file, as in every other line of the data files.
  TPunktXYZ Punkt3D(TPunktXYZ p = {});
  // A ";" line whose first `ile` numbers are integers of the model (indices, counts): each must be
  // there and convert, as any integer line of the file must (the other numbers as Punkt3D).
  TPunktXYZ Calkowite(int ile);
  // A point line of the profiles, parsed as leniently, the same limit checked.
  void PktOpisR(PktOpisRRealSpr& p);
  // An elevation entry "i;a;b": a field that names no finite number, or a level beyond the limit,
  // stops the read; any other field that does not convert keeps its default.
  TRzednaWpis Rzedna();
  int32_t KolorPliku();

  static constexpr double MaksWartosc = files::MaksWartosc;
};

}  // namespace pelago::pliki
