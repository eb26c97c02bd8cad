// Program state of the cross-sections: the section record and its table, the cross-section
// settings wlPP, the repair table, the pavement and kerb catalogue, the materials and their
// kinds, and the per-material sums of the section computation.
//
// Point lists keep 1-based slots: Pkt[1] .. Pkt[Ilosc] are in use, Pkt[0] is never used by a
// section list (the half-section chains of the computation use slot 0 as their start point).
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

inline constexpr int32_t MaxPktPrzekroju = 100;    // point slots of one list
// The widest a section reaches from the axis [m], either side: entries and files beyond it are
// refused (a single-precision offset far out cannot be stepped through by centimetres).
inline constexpr float MaksOdcietaPrzekroju = 10000.0f;
inline constexpr int32_t MaxWierszyPolowki = 51;   // row slots of one template (50 filled)
inline constexpr int32_t MaxWierszyWypelnionych = 50;
inline constexpr int32_t MaxDlugoscNazwyPolowki = 80;
inline constexpr int32_t MaxDlugoscKomorki = 10;

// One point of a section list; Typ is the surface type of the segment to the next point.
struct PktPrzekroju {
  float Odc = 0.0f;
  float Rze = 0.0f;
  TTypNawierzchni Typ;
};

// A point list of a section: slots 1..100, Ilosc in use, and its extents.
struct ListaPktPrzekroju {
  std::array<PktPrzekroju, MaxPktPrzekroju + 1> Pkt{};
  int32_t Ilosc = 0;
  double MaxOdc = 0.0;
  double MaxRze = 0.0;
  double MinOdc = 0.0;
  double MinRze = 0.0;
};

// One template row: distance, slope and layer texts (at most 10 characters each).
struct WierszParametru {
  std::string Dlugosc;
  std::string Spadek;
  std::string Warstwa;
  bool operator==(const WierszParametru&) const = default;
};

// The rows of a template: MaxWierszyPolowki rows, used as an array of that size. Rows are kept
// only up to the last one written, so that a section whose templates fill a few rows takes a
// few rows of memory (thousands of sections are read and moved at once); a row never written
// reads as empty. Once a row is written the room for all rows is reserved, so a reference to a
// row stays valid while others are written.
class WierszeParametrow {
 public:
  using value_type = WierszParametru;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = WierszParametru&;
  using const_reference = const WierszParametru&;
  using iterator = WierszParametru*;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = WierszParametru;
    using difference_type = std::ptrdiff_t;
    using pointer = const WierszParametru*;
    using reference = const WierszParametru&;
    const_iterator() = default;
    const_iterator(const WierszeParametrow* w, size_t i) : w_(w), i_(i) {}
    reference operator*() const { return (*w_)[i_]; }
    pointer operator->() const { return &(*w_)[i_]; }
    reference operator[](difference_type n) const { return (*w_)[i_ + static_cast<size_t>(n)]; }
    const_iterator& operator++() { ++i_; return *this; }
    const_iterator operator++(int) { const_iterator t = *this; ++i_; return t; }
    const_iterator& operator--() { --i_; return *this; }
    const_iterator operator--(int) { const_iterator t = *this; --i_; return t; }
    const_iterator& operator+=(difference_type n) { i_ += static_cast<size_t>(n); return *this; }
    const_iterator& operator-=(difference_type n) { i_ -= static_cast<size_t>(n); return *this; }
    friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
    friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
    friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

   private:
    const WierszeParametrow* w_ = nullptr;
    size_t i_ = 0;
  };

  WierszeParametrow() = default;
  WierszeParametrow(const WierszeParametrow& o) { Kopiuj(o); }
  WierszeParametrow(WierszeParametrow&&) noexcept = default;
  WierszeParametrow& operator=(const WierszeParametrow& o) {
    if (this != &o) Kopiuj(o);
    return *this;
  }
  WierszeParametrow& operator=(WierszeParametrow&&) noexcept = default;

  static constexpr size_type size() noexcept { return MaxWierszyPolowki; }
  static constexpr size_type max_size() noexcept { return MaxWierszyPolowki; }
  static constexpr bool empty() noexcept { return false; }

  const_reference operator[](size_type i) const { return i < w_.size() ? w_[i] : Pusty(); }
  reference operator[](size_type i) {
    Rosnij(i + 1);
    return w_[i];
  }
  const_reference at(size_type i) const {
    if (i >= size()) throw std::out_of_range("WierszeParametrow");
    return (*this)[i];
  }
  reference at(size_type i) {
    if (i >= size()) throw std::out_of_range("WierszeParametrow");
    return (*this)[i];
  }
  const_reference front() const { return (*this)[0]; }
  reference front() { return (*this)[0]; }
  const_reference back() const { return (*this)[size() - 1]; }
  reference back() { return (*this)[size() - 1]; }

  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  WierszParametru* data() {
    Rosnij(size());
    return w_.data();
  }
  void fill(const WierszParametru& v) {
    Rosnij(size());
    for (auto& w : w_) w = v;
  }

  friend bool operator==(const WierszeParametrow& a, const WierszeParametrow& b) {
    for (size_t i = 0; i < size(); ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  }

 private:
  static const WierszParametru& Pusty() {
    static const WierszParametru pusty;
    return pusty;
  }
  void Rosnij(size_t n) {
    if (w_.size() >= n) return;
    if (w_.capacity() < size()) w_.reserve(size());
    w_.resize(n);
  }
  void Kopiuj(const WierszeParametrow& o) {
    w_.clear();
    if (o.w_.empty()) return;
    if (w_.capacity() < size()) w_.reserve(size());
    w_.assign(o.w_.begin(), o.w_.end());
  }
  std::vector<WierszParametru> w_;
};

// Extents of a section's normal-method elements at its last computation (not stored): whether
// it was computed by that method, whether it had any elements, and the largest offset, highest,
// smallest offset and lowest point of them.
struct ZakresElementowPP {
  bool Obliczony = false;
  bool Jest = false;
  double MaxOdc = 0.0;
  double MaxRze = 0.0;
  double MinOdc = 0.0;
  double MinRze = 0.0;
};

// The cross-section record; fields in the order of the project's record.
struct DanePrzekroju {
  double Pikietaz = 0.0;
  double RzednaNiwelety = 0.0;
  int32_t PoziomPorownawczy = 0;
  double ZakresMaxOdc = 0.0;
  double ZakresMaxRze = 0.0;
  double ZakresMinOdc = 0.0;
  double ZakresMinRze = 0.0;
  uint8_t Obliczony = 0;
  ListaPktPrzekroju Teren;
  ListaPktPrzekroju Proj;
  ListaPktPrzekroju PktPowierzchniowe;
  float PowNasyp = 0.0f;
  float PowNasypDowoz = 0.0f;
  float PowWykop = 0.0f;
  float PowHumusIstn = 0.0f;
  float PowHumusProj = 0.0f;
  float PowWyrownawcza = 0.0f;
  float PowWiazaca = 0.0f;
  float PowScieralna = 0.0f;
  float PowFrez = 0.0f;
  float PowPodbudowa = 0.0f;
  float PowNawAsfBet = 0.0f;
  float PowNawBeton = 0.0f;
  float PowKrawezniki = 0.0f;
  float PowObrzeza = 0.0f;
  float PowChodnik = 0.0f;
  float PowSciek = 0.0f;
  float PowGruz = 0.0f;
  float PowNieulepszona = 0.0f;
  float PowWykopMakro = 0.0f;
  float PowNasypMakro = 0.0f;
  float PowHumusMakro = 0.0f;
  float SzerHumusMakro = 0.0f;
  float PowWarstwMakro = 0.0f;
  float SzerNawAsfBet = 0.0f;
  float SzerNawBeton = 0.0f;
  float SzerKrawezniki = 0.0f;
  float SzerObrzeza = 0.0f;
  float SzerChodnik = 0.0f;
  float SzerSciek = 0.0f;
  float SzerGruz = 0.0f;
  float SzerNieulepszona = 0.0f;
  float SzerWiazaca = 0.0f;
  float SzerScieralna = 0.0f;
  float SzerPodbudowa = 0.0f;
  float SzerHumusIstn = 0.0f;
  float SzerHumusProj = 0.0f;
  std::string NazwaPolowkiL;  // at most 80 characters
  std::string NazwaPolowkiP;
  WierszeParametrow PolowkaL{};
  WierszeParametrow PolowkaP{};
  std::string NazwaNormalnaL;
  std::string NazwaNormalnaP;
  std::string NazwaMakroL;
  std::string NazwaMakroP;
  WierszeParametrow NormalnaL{};
  WierszeParametrow NormalnaP{};
  float OdcOsi = 0.0f;
  float MakroDhPrzekroju = -999.0f;  // not above -900: the global value applies
  WynikRzednej DnoRowuL;             // Pik holds the offset, Rzedna the elevation
  WynikRzednej DnoRowuP;
  float RoznicaTerenuOs = 0.0f;
  double ArkuszMaxX = 0.0;
  double ArkuszMaxY = 0.0;
  double ArkuszMinX = 0.0;
  double ArkuszMinY = 0.0;
  int32_t NrArkusza = -1;
  float ArkuszX = 5.0f;
  float ArkuszY = 5.0f;
  float WysokoscRysunku = 0.0f;
  float SzerokoscRysunku = 0.0f;
  std::array<WynikRzednej, 7> PrzecieciaMapy{};  // entries 1..3 left, 4..6 right (0 unused)
  int32_t WierszeLegendy = 0;  // rows of the sheet legend at the last drawing (not stored)
  ZakresElementowPP ZakresElementow;  // its own design extents by the normal method
};

// Per-material sums of the section computed last.
struct SumaMaterialu {
  std::string Nazwa;  // at most 25 characters
  double Szerokosc = 0.0;
  double Pole = 0.0;
};

// The cross-section settings (wlPP). Further settings are appended by the parts that own them.
struct WlasnosciPrzekroje {
  uint8_t Polowkowa = 1;
  uint8_t Normalna = 0;
  uint8_t Makroniwelacja = 0;
  std::string MakroLewa;
  std::string MakroPrawa;
  float DhMakro = 0.0f;
  std::string NazwaPlikuPolowek;
  uint8_t PrzekrojeObliczone = 0;
  std::string OpisZmiany;  // at most 60 characters
  // Ordinate table rows: design levels, milling, base-course levels, construction, terrain
  // levels, distances; the three combined-row switches pair with the first three rows.
  std::array<uint8_t, 6> rTabWiersze{1, 0, 0, 1, 1, 1};  // PROJ, FREZ, PODB, KONS, TEREN, ODL.
  std::array<uint8_t, 3> rTabPolaczone{0, 0, 0};
  float hWierszaTabeli = 1.0f;
  int32_t IloscWierszyTabeli = 0;
  float WysTabeli = 0.0f;
  float hOpisowTabeli = 0.35f;
  uint8_t NasDow = 0;
  std::string NasDowLitery = "NSBK";  // surface-type letters of imported fill (a new project: "NSBK")
  uint8_t rBloki = 1;  // placed blocks drawn (a new project: on)
  uint8_t RemontGlob = 1;
  float DopRoznicaTerenu = 0.1f;
  float PrzecieciaMapaL = 0.0f;
  float PrzecieciaMapaP = 0.0f;
  uint8_t HumusM2 = 0;
  uint8_t RoznicaWykNas = 0;
  uint8_t RoznicaNawPROJ = 0;
  uint8_t rRozniceDodatkowe = 0;
  uint8_t rMakroWyNa = 0;
  uint8_t rMakroNaw = 0;
  uint8_t rMakroOds = 0;
  uint8_t rCut = 0;
  uint8_t rCutSch = 0;
  uint8_t rNawGora = 0;
  uint8_t rNawSpod = 0;
  uint8_t rNasypSch = 0;
  uint8_t rNasypWykopSpag = 0;
  uint8_t rNormalnaPowNawierzchni = 0;
  uint8_t Nakladki = 0;
  uint8_t rKodyNaw = 0;
  uint8_t rWarstwyWart = 0;
  uint8_t rWarstwyNaw = 0;
  // Terrain generation of a section ("GDO(", "GDH("): offset step and height tolerance, metres.
  // Not stored in files; a new project starts from these values.
  float GenerujDOdc = 0.05f;
  float GenerujDWys = 0.08f;
  // One-step terrain edits (not stored in files): rubble strip widths left and right, narrowing
  // limits left and right, and the elimination distance and height, metres.
  float GruzOdlL = 0.5f;
  float GruzOdlP = 0.5f;
  float ZwezOdlL = -10.0f;
  float ZwezOdlP = 10.0f;
  float EliminacjaDx = 0.3f;
  float EliminacjaDh = 0.02f;
};

// One entry of the repair table (entry 0: the global values).
struct WpisRemontu {
  float Pikietaz = 0.0f;
  float MinFrez = 0.0f;
  float GrScieralna = 0.04f;
  float GrWiazaca = 0.04f;
};

// ---- pavement and kerb catalogue (lengths in cm) -----------------------------------------

// The characters of the catalogue's texts.
inline constexpr size_t MaxDlugoscOpisuNawierzchni = 100;  // a pavement's or a kerb's description
inline constexpr size_t MaxDlugoscNazwyMaterialu = 25;     // a material's name (a layer's material)
inline constexpr size_t MaxDlugoscOpisuMaterialu = 255;    // a material's descriptions and remarks

struct WarstwaNawierzchni {
  float Grubosc = -1.0f;
  std::string Material;  // at most 25 characters; empty = entry not in use
};

struct DaneNawierzchni {
  std::array<WarstwaNawierzchni, 10> Warstwy{};
  std::array<float, 10> Odsadzki{};
  std::array<TSpadekOpis, 10> Skosy{};
  std::array<WarstwaNawierzchni, 10> WarstwyOds{};
  float H = 0.0f;
  float onaw = 0.0f;
  float hods = 0.0f;
  float Rezerwa = -1.0f;
  int32_t IloscWarstw = 0;
  int32_t IloscWarstwOds = 0;
  bool Schodkowanie = false;
  std::string Opis;  // at most 100 characters
  char Typ = ' ';
  int32_t Numer = -1;
};

struct DaneKraweznika {
  int32_t ks1 = 0, ks2 = 0, kh1 = 0, kh2 = 0;
  int32_t ls1 = 0, ls2 = 0, lh11 = 0, lh12 = 0, lh2 = 0;
  int32_t SzerokoscLawa = 0;
  int32_t PodsypkaLawa = 0;
  int32_t ss1 = 0, sh1 = 0, sph1 = 0;
  int32_t SzerokoscPods = 0;
  int32_t ph1 = 0;
  std::string Opis;  // at most 100 characters
  bool NaPlask = false;
  bool ZeSciekiem = false;
  char Typ = 'K';
  int32_t Numer = 0;
  int32_t dy = 0;
};

// ---- materials ---------------------------------------------------------------------------

struct DaneMaterialu {
  std::string Kod;    // 2 characters: the kind's code
  std::string Nazwa;  // 25 characters: the key
  float GruboscDomyslna = 0.0f;  // cm
  plat::TColor Kolor = 0;
  std::string Opis1;  // 255 characters each
  std::string Opis2;
  std::string Uwagi1;
  std::string Uwagi2;
};

struct RodzajMaterialu {
  std::string Kod;    // 2 characters
  std::string Nazwa;  // 100 characters
  plat::TColor Kolor = 0;
};

// ---- globals -----------------------------------------------------------------------------

extern std::vector<DanePrzekroju> TabelaPP;
extern int32_t IloscPP;          // always TabelaPP.size()
extern int32_t NrBiezacegoPP;    // -1 when there is no section
extern DanePrzekroju KopiaBiezacegoPP;  // the current section as it was when it became current
// Whole-section buffers: the section clipboard and the section last read from the working file.
// A buffer whose station is not above -100000 is empty; a new project sets -100001.
extern DanePrzekroju SchowekPP;
extern DanePrzekroju PrzekrojRoboczy;
inline constexpr double kPikPustegoBufora = -100001.0;
inline bool BuforPusty(const DanePrzekroju& p) { return !(p.Pikietaz > -100000.0); }
extern std::vector<SumaMaterialu> SumyMaterialow;
extern std::vector<std::vector<float>> SzerokosciMatPP;  // [section][material]
extern std::vector<std::vector<float>> PolaMatPP;
extern WlasnosciPrzekroje wlPP;

extern std::vector<WpisRemontu> tRemPP;
extern int32_t IloscRemPP;
extern float RemontMinFrez;      // values in force for the section being computed
extern float RemontGrScieralna;
extern float RemontGrWiazaca;

extern std::vector<DaneNawierzchni> KatalogNawierzchni;
extern int32_t IloscNawierzchni;
extern std::vector<DaneKraweznika> KatalogKraweznikow;
extern int32_t IloscKraweznikow;
extern DaneNawierzchni NawierzchniaRobocza;
extern DaneKraweznika KraweznikRoboczy;
extern std::string PlikNawierzchni;
extern std::string PlikKraweznikow;

extern std::vector<DaneMaterialu> Materialy;
extern int32_t IloscMaterialow;
extern std::vector<RodzajMaterialu> RodzajeMaterialow;
extern int32_t IloscRodzajow;

// The fill and imported-fill colours of the cross-section display settings, read when the
// standard kinds and materials are added. The default reads kPP.wNap and kPP.wNasDow.
extern std::function<std::pair<plat::TColor, plat::TColor>()> KoloryNasypuPP;

// New-project values of everything above: no sections, default settings, repair table with
// entry 0 only, empty catalogue, the standard kinds and materials.
void ResetujStanPrzekrojow();

// ---- values as the project file holds them ----------------------------------------------------
// A section keeps nothing finer than its file: an offset or level of its point lists enters it as
// the project file gives it back (written in the project's number format FormatRzednych, read as
// a Single), a surface type's thickness with the file's two decimals, the halves' axis shift with
// its two decimals. Every entry that fills a section (typed, pasted, sampled, surveyed, moved,
// copied) passes its values through these, so that the quantities of the session are those of
// the project saved and reopened. A value that is not finite is left as it is.
inline constexpr std::string_view kMaskaTypuPliku = "###0.00";
inline constexpr std::string_view kMaskaOdcOsiPliku = "###########0.00";
float LiczbaPunktuPliku(float v);
float GruboscTypuPliku(float v);
float OdcOsiPliku(float v);
PktPrzekroju PunktPliku(PktPrzekroju p);
// Every point of the list (slots 1..Ilosc) as the file gives it back.
void PunktyJakWPliku(ListaPktPrzekroju& l);

// ---- material tables (methods of the material window that touch no control) ----------------
namespace nawmat {

void DodajRodzaj(std::string_view kod, std::string_view nazwa, plat::TColor kolor);
void RodzajeStandardowe();
std::string NazwaRodzaju(std::string_view kod);   // "?" when none
std::string KodRodzaju(std::string_view nazwa);   // "?" when none
// Adds the material or changes the one of that name; returns the message.
std::string DodajZmienMaterial(std::string_view kod, std::string_view nazwa,
                               std::string_view opis1, std::string_view opis2,
                               std::string_view uwagi1, std::string_view uwagi2, float grubosc,
                               plat::TColor kolor);
void MaterialyStandardowe();
int32_t ZnajdzMaterial(std::string_view nazwa);   // last match, -1 when none
std::string Opis1Materialu(std::string_view nazwa);  // "???" when none
std::string Opis2Materialu(std::string_view nazwa);
std::string UsunMaterial(int32_t indeks);         // returns the message
void SortujMaterialy();
// Deletes every material that no pavement uses; returns how many were deleted.
int32_t UsunNieuzywane();
// One list line of the material window: name, two blanks, Opis1, "  gr.=", thickness, "cm".
std::string LiniaListy(const DaneMaterialu& m);
// The label beside the kind caption: "(" + (kinds - 1) + ")".
std::string OpisIlosciRodzajow();

}  // namespace nawmat

}  // namespace tarvo2
