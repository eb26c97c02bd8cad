// Records of the triangulated terrain models (TIN): points, lines (triangle edges and break
// lines), triangles, the surface type they carry, and the small records the model operations
// exchange with their callers. Coordinates are internal metres: X the easting, Y the northing,
// Z the level.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pelago/core/lista_wspolna.h"
#include "pelago/core/opis_punktu.h"

namespace pelago {

// Surface type: a number (such as a layer thickness) followed by a letter H G N D B C S K O P E;
// letter ' ' means no type, Indeks -1 no catalogue index. 9 bytes in the model files.
struct TTypNawierzchni {
  float Wartosc = 0.0f;
  char Litera = ' ';
  int32_t Indeks = -1;

  bool operator==(const TTypNawierzchni&) const = default;
};

// A model point. Ref is -1 for a point entered, imported or made by an operation (inside the
// generator's work copies the index of the point in the NMT working set); Opis holds at most 20
// characters, in the record itself up to 31 bytes of UTF-8. 64 bytes.
struct TPunktNMT {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  uint8_t Znacznik = 0;  // 1: marked for local retriangulation
  int32_t Ref = -1;
  TOpisPunktu Opis;

  bool operator==(const TPunktNMT&) const = default;
};
static_assert(sizeof(TPunktNMT) <= 64);

// A model line: a triangle edge or a break line between two points of its set. Its ends are
// its points' coordinates unless it was given others (TZbiorNMT::Konce).
struct TLiniaNMT {
  int32_t Numer = 0;  // own index when inserted as a break line; 0 for generated lines
  int32_t PunktA = 0;
  int32_t PunktB = 0;
  int32_t Wlasne = -1;        // its own ends in the set's KonceWlasne; -1: its points'
  float Wartosc = 0.0f;       // carried by the model file
  uint8_t Uzytkownika = 0;    // 1: a break line given by the user
  uint8_t StronaUjemna = 0;   // a triangle lies on the negative side ("LEWA")
  uint8_t StronaDodatnia = 0; // a triangle lies on the positive side ("PRAWA")
  uint8_t Flaga3 = 0;         // carried by the model file
  uint8_t Flaga4 = 0;
  uint8_t DoUsuniecia = 0;    // set only while a deletion pass runs

  bool operator==(const TLiniaNMT&) const = default;
};
static_assert(sizeof(TLiniaNMT) <= 28);

// Light grey of generated triangles: red, green and blue 210 (0x00BBGGRR).
constexpr int32_t kKolorTrojkataGenerowanego = 210 | (210 << 8) | (210 << 16);

// A model triangle. Linia k is the line opposite corner k. Its corners are its points'
// coordinates unless it was given others (TZbiorNMT::Rogi).
struct TTrojkatNMT {
  int32_t Linia1 = 0, Linia2 = 0, Linia3 = 0;
  int32_t Punkt1 = 0, Punkt2 = 0, Punkt3 = 0;
  int32_t Wlasne = -1;  // its own corners in the set's RogiWlasne; -1: its points'
  TTypNawierzchni Typ{0.0f, ' ', -1};
  uint8_t DoUsuniecia = 0;
  int32_t Kolor = kKolorTrojkataGenerowanego;

  bool operator==(const TTrojkatNMT&) const = default;
};
static_assert(sizeof(TTrojkatNMT) <= 48);

// Result of an entry operation: Ok 1 when done, and a message for the message pane (at most
// 255 characters).
struct TWynikWpisu {
  uint8_t Ok = 0;
  std::string Komunikat;

  bool operator==(const TWynikWpisu&) const = default;
};

// A snap result. Empty: Znaleziony 0, X and Y minus ten million, Indeks -1.
struct TPunktWskazany {
  uint8_t Znaleziony = 0;
  double X = -10000000.0;
  double Y = -10000000.0;
  double Z = 0.0;
  int32_t Indeks = -1;
  int32_t Odleglosc = 0;  // pixels to the cursor, truncated
  char Rodzaj = ' ';      // 'K' end point, 'S' midpoint, 'C' arc centre, ...
};

// The snap result with the strictly smaller distance wins; on equal distance `a` stays.
inline const TPunktWskazany& BlizszyWskazany(const TPunktWskazany& a, const TPunktWskazany& b) {
  if (!b.Znaleziony) return a;
  if (!a.Znaleziony) return b;
  return b.Odleglosc < a.Odleglosc ? b : a;
}

struct TPunktXYZ {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  bool operator==(const TPunktXYZ&) const = default;
};

// A flagged 3-D point (KlikEdit, search results): Jest 0 none, otherwise the kind of click.
struct TPunktJest {
  uint8_t Jest = 0;
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  bool operator==(const TPunktJest&) const = default;
};

// The ends of a line: its points' coordinates, unless the line carries ends of its own (a set
// read from a file whose lines were written with other values).
struct TKonceNMT {
  double XA = 0.0, YA = 0.0, ZA = 0.0;
  double XB = 0.0, YB = 0.0, ZB = 0.0;

  bool operator==(const TKonceNMT&) const = default;
};

// The corners of a triangle, as TKonceNMT for a line; the centre is the corners' mean.
struct TRogiNMT {
  double X1 = 0.0, Y1 = 0.0, Z1 = 0.0;
  double X2 = 0.0, Y2 = 0.0, Z2 = 0.0;
  double X3 = 0.0, Y3 = 0.0, Z3 = 0.0;

  double XS() const { return (X1 + X2 + X3) / 3; }
  double YS() const { return (Y1 + Y2 + Y3) / 3; }
  bool operator==(const TRogiNMT&) const = default;
};

// The points, lines and triangles of a model set (lists of millions of records for large
// surveys): the working set shares a surface's lists until either changes them.
using TListaPunktowNMT = TListaWspolna<TPunktNMT>;
using TListaLiniiNMT = TListaWspolna<TLiniaNMT>;
using TListaTrojkatowNMT = TListaWspolna<TTrojkatNMT>;

namespace nmt_detal {
inline bool TeSame(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
template <class T>
bool TeSame(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace nmt_detal

// One model set: three lists with their counts. The counts always equal the lengths; append
// through the Dodaj* helpers (length count + 1, then count + 1) and never hold a reference
// into a list across an append.
struct TZbiorNMT {
  TListaPunktowNMT Punkty;
  TListaLiniiNMT Linie;
  TListaTrojkatowNMT Trojkaty;
  int32_t IloscPunktow = 0;
  int32_t IloscLinii = 0;
  int32_t IloscTrojkatow = 0;
  // The ends and corners that records were given apart from their points' (TLiniaNMT::Wlasne,
  // TTrojkatNMT::Wlasne); few, and never changed in place.
  TListaWspolna<TKonceNMT> KonceWlasne;
  TListaWspolna<TRogiNMT> RogiWlasne;

  int32_t DodajPunkt(const TPunktNMT& p) {
    Punkty.resize(static_cast<std::size_t>(IloscPunktow) + 1);
    Punkty[static_cast<std::size_t>(IloscPunktow)] = p;
    return IloscPunktow++;
  }
  int32_t DodajPunkt(TPunktNMT&& p) {
    Punkty.resize(static_cast<std::size_t>(IloscPunktow) + 1);
    Punkty[static_cast<std::size_t>(IloscPunktow)] = std::move(p);
    return IloscPunktow++;
  }
  int32_t DodajLinie(const TLiniaNMT& l) {
    Linie.resize(static_cast<std::size_t>(IloscLinii) + 1);
    Linie[static_cast<std::size_t>(IloscLinii)] = l;
    return IloscLinii++;
  }
  int32_t DodajTrojkat(const TTrojkatNMT& t) {
    Trojkaty.resize(static_cast<std::size_t>(IloscTrojkatow) + 1);
    Trojkaty[static_cast<std::size_t>(IloscTrojkatow)] = t;
    return IloscTrojkatow++;
  }

  // A line's ends and a triangle's corners are read and written only through these: a record
  // holds its points' numbers, and its coordinates are the points' unless it was given others,
  // which the set keeps apart (a set read from a file that gave other values, a level the model
  // check finds off). Set PunktA and PunktB (Punkt1 - Punkt3) before the ends (corners); the
  // record need not be in the list yet. Kept values are never changed in place: records copied
  // within the set may share them.
  TKonceNMT Konce(const TLiniaNMT& l) const {
    if (l.Wlasne >= 0) return KonceWlasne[static_cast<std::size_t>(l.Wlasne)];
    const TPunktNMT& a = Punkt(l.PunktA);
    const TPunktNMT& b = Punkt(l.PunktB);
    return {a.X, a.Y, a.Z, b.X, b.Y, b.Z};
  }
  TKonceNMT Konce(int32_t i) const { return Konce(Linie[static_cast<std::size_t>(i)]); }
  // Ends given by the caller: kept apart where they differ (bit for bit) from the points'.
  void UstawKonce(TLiniaNMT& l, const TKonceNMT& k) {
    ZapiszWlasne(l.Wlasne, k,
                 TenPunkt(l.PunktA, k.XA, k.YA, k.ZA) && TenPunkt(l.PunktB, k.XB, k.YB, k.ZB),
                 KonceWlasne);
  }
  // The ends become the points' coordinates, as they are now (and follow them from then on).
  void KonceZPunktow(TLiniaNMT& l) const { l.Wlasne = -1; }
  TRogiNMT Rogi(const TTrojkatNMT& t) const {
    if (t.Wlasne >= 0) return RogiWlasne[static_cast<std::size_t>(t.Wlasne)];
    const TPunktNMT& a = Punkt(t.Punkt1);
    const TPunktNMT& b = Punkt(t.Punkt2);
    const TPunktNMT& c = Punkt(t.Punkt3);
    return {a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z};
  }
  TRogiNMT Rogi(int32_t i) const { return Rogi(Trojkaty[static_cast<std::size_t>(i)]); }
  // Corners given by the caller: kept apart where they differ (bit for bit) from the points'.
  void UstawRogi(TTrojkatNMT& t, const TRogiNMT& r) {
    ZapiszWlasne(t.Wlasne,
                 r, TenPunkt(t.Punkt1, r.X1, r.Y1, r.Z1) && TenPunkt(t.Punkt2, r.X2, r.Y2, r.Z2) &&
                        TenPunkt(t.Punkt3, r.X3, r.Y3, r.Z3),
                 RogiWlasne);
  }
  // The corners become the points' coordinates, as they are now (and follow them from then on).
  void RogiZPunktow(TTrojkatNMT& t) const { t.Wlasne = -1; }
  // A record's own values w: none where they are its points' (wPunktach), the entry it holds
  // where that holds them already, else a new entry (entries are never changed: records copied
  // within the set may share one).
  template <class W>
  static void ZapiszWlasne(int32_t& indeks, const W& w, bool wPunktach, TListaWspolna<W>& lista) {
    if (wPunktach) {
      indeks = -1;
      return;
    }
    if (indeks >= 0 && static_cast<std::size_t>(indeks) < lista.size() &&
        nmt_detal::TeSame(std::as_const(lista)[static_cast<std::size_t>(indeks)], w))
      return;
    indeks = static_cast<int32_t>(lista.size());
    lista.push_back(w);
  }
  // Point i of the list; a number outside it (a record not joined to points) reads as the origin.
  const TPunktNMT& Punkt(int32_t i) const {
    if (static_cast<std::size_t>(static_cast<uint32_t>(i)) < Punkty.size())
      return Punkty[static_cast<std::size_t>(i)];
    static const TPunktNMT zero;
    return zero;
  }
  // Asks the memory early for the coordinates of point i (a corner read a few items ahead: the
  // points of consecutive items lie anywhere in the list).
  void PunktWczesniej(int32_t i) const {
    if (static_cast<std::size_t>(static_cast<uint32_t>(i)) < Punkty.size())
      __builtin_prefetch(Punkty.data() + i);
  }
  // Point i is at x, y, z, bit for bit.
  bool TenPunkt(int32_t i, double x, double y, double z) const {
    if (i < 0 || i >= static_cast<int32_t>(Punkty.size())) return false;
    const TPunktNMT& p = Punkty[static_cast<std::size_t>(i)];
    return nmt_detal::TeSame(p.X, x) && nmt_detal::TeSame(p.Y, y) && nmt_detal::TeSame(p.Z, z);
  }

  void UsunPunkty() { Punkty.clear(); IloscPunktow = 0; }
  void UsunLinie() { Linie.clear(); KonceWlasne.clear(); IloscLinii = 0; }
  void UsunTrojkaty() { Trojkaty.clear(); RogiWlasne.clear(); IloscTrojkatow = 0; }
  void Oproznij() { UsunPunkty(); UsunLinie(); UsunTrojkaty(); }
  bool Spojny() const {
    return IloscPunktow == static_cast<int32_t>(Punkty.size()) &&
           IloscLinii == static_cast<int32_t>(Linie.size()) &&
           IloscTrojkatow == static_cast<int32_t>(Trojkaty.size());
  }
};

// The four model sets: TEREN the existing ground, WspP the design surface as shown and
// computed with, WspW the model of the typed design points, NMT the working set that every
// TIN operation edits.
extern TZbiorNMT TEREN;
extern TZbiorNMT WspP;
extern TZbiorNMT WspW;
extern TZbiorNMT NMT;

// Side of point P against the line through A and B: when YB != YA
// s = (PX - XA) - (PY - YA) * (XB - XA) / (YB - YA), else s = PY - YA. Positive towards growing
// X (growing Y for a line parallel to the X axis), whatever the direction A-B.
inline double StronaPunktu(double px, double py, double xa, double ya, double xb, double yb) {
  if (yb != ya) return (px - xa) - (py - ya) * (xb - xa) / (yb - ya);
  return py - ya;
}

}  // namespace pelago
