#include "pelago/files/mapa.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "common/dxf/czytnik_par.h"
#include "common/files/linie_danych.h"
#include "common/geometry/indeks_punktow.h"
#include "common/text/cp1250.h"
#include "common/text/fixed_decimals.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"

namespace pelago {

double MapaPrzesX = 0.0;
double MapaPrzesY = 0.0;

namespace {

constexpr double kTolerancja = 0.01;
bool Blisko(double a, double b) { return std::fabs(a - b) <= kTolerancja; }

// ASCII capitals (Polish letters stay as they are).
std::string Duze(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// FormatFloat("0.000"), most values without building their digits.
std::string F3(double v) {
  char b[32];
  if (const size_t n = txt::FormatFixedDecimalsFast(v, 3, b)) return std::string(b, n);
  return txt::FormatFloat("0.000", v);
}

// The reading of one DXF file: its pairs and the reason a reading stops, worded as the other
// readers of the program word theirs ("Plik <path>, linia <n>: <reason>").
struct CzytanieDXF {
  dxf::CzytnikParDXF c;
  std::string sciezka;
  std::string blad;

  // The file's bytes, or the reason they are no DXF to read (a path that is no readable file
  // keeps the form's message).
  bool Otworz(const std::string& p) {
    sciezka = p;
    std::string bajty;
    if (!files::CzytajBajtyPliku(p, bajty)) {
      blad = kBladSciezkiMapy;
      return false;
    }
    const std::string powod = dxf::PowodOdrzuceniaDXF(bajty);
    if (!powod.empty()) return Blad(1, powod);
    c.Ustaw(std::move(bajty));
    return true;
  }
  bool Blad(size_t linia, const std::string& powod) {
    blad = "Plik " + sciezka + ", linia " + std::to_string(linia) + ": " + powod;
    return false;
  }
  // After the pairs ran out: a code line that was no integer stops the reading.
  bool Koniec() {
    if (c.Blad().empty()) return true;
    return Blad(c.Wiersz(), c.PowodZlegoKodu());
  }
  // The value of the pair read last as a number: beyond the data files' limit no coordinate,
  // radius or angle of a map is sound (and its cell in the grids of the map would have no integer).
  bool Liczba(double& v) {
    const std::string powod = dxf::PowodZlejLiczby(c.Wartosc, v);
    return powod.empty() || Blad(c.Wiersz(), powod);
  }
};

// One entity: the pairs up to the next code 0 (left current for the caller).
struct Encja {
  std::string warstwa;  // as the file spells it (windows-1250)
  double v[6] = {0, 0, 0, 0, 0, 0};  // 10, 20, 11|40, 21|50, 51
  bool ok = true;
};

bool CzytajEncje(CzytanieDXF& cz, bool luk, Encja& e, bool& koniec) {
  dxf::CzytnikParDXF& c = cz.c;
  koniec = false;
  for (;;) {
    if (!c.Nastepna()) {
      // no code 0 closes the entity: the file is cut short, and what it holds of the entity is
      // no line or arc the drawing gave
      koniec = true;
      if (!cz.Koniec()) return false;
      return cz.Blad(c.Wiersz(), dxf::kKoniecWObiekcie);
    }
    if (c.Kod == 0) return true;
    int i = -1;
    switch (c.Kod) {
      case 8: e.warstwa = c.Wartosc; break;
      case 10: i = 0; break;
      case 20: i = 1; break;
      case 11: i = luk ? -1 : 2; break;
      case 21: i = luk ? -1 : 3; break;
      case 40: i = luk ? 2 : -1; break;
      case 50: i = luk ? 3 : -1; break;
      case 51: i = luk ? 4 : -1; break;
      default: break;
    }
    if (i >= 0 && !cz.Liczba(e.v[i])) return false;
  }
}

// A line or arc in DXF coordinates moved into the model's; whether a stored one repeats it.
TMapaLinia LiniaModelu(double x1, double y1, double x2, double y2, int32_t warstwa) {
  const double dx = DaneUstawieniaTrasy.PrzesX2, dy = DaneUstawieniaTrasy.PrzesY2;
  return TMapaLinia{x1 - dx, y1 - dy, x2 - dx, y2 - dy, warstwa};
}
TMapaLuk LukModelu(double xs, double ys, double r, double katPocz, double katKon, int32_t warstwa) {
  return TMapaLuk{xs - DaneUstawieniaTrasy.PrzesX2, ys - DaneUstawieniaTrasy.PrzesY2, r, katPocz, katKon, warstwa};
}
bool Powtarza(const TMapaLinia& m, const TMapaLinia& l) {
  const bool tak = Blisko(m.X1, l.X1) && Blisko(m.Y1, l.Y1) && Blisko(m.X2, l.X2) && Blisko(m.Y2, l.Y2);
  const bool odwr = Blisko(m.X1, l.X2) && Blisko(m.Y1, l.Y2) && Blisko(m.X2, l.X1) && Blisko(m.Y2, l.Y1);
  return tak || odwr;
}
bool Powtarza(const TMapaLuk& m, const TMapaLuk& l) {
  return Blisko(m.XS, l.XS) && Blisko(m.YS, l.YS) && Blisko(m.R, l.R);
}
void Wpis(TWynikWpisu& w, bool dodany) {
  w.Ok = dodany ? 1 : 0;
  w.Komunikat = dodany ? "" : "Powtórka";
}

// The repeat check of a reading that adds: the map's lines by their starts and its arcs by their
// centres in cells ten times the tolerance wide, so that a new line or arc is compared with the
// few stored near it, not with the whole map; it finds the repeats a comparison with every one
// does (a repeat's start lies near the new line's start, or, reversed, near its end).
class PowtorkiMapy {
 public:
  PowtorkiMapy() {
    poczatki_.Rezerwuj(LiniaPodkladu.size());
    for (const TMapaLinia& l : LiniaPodkladu) poczatki_.Dodaj(l.X1, l.Y1);
    for (const TMapaLuk& l : LukPodkladu) srodki_.Dodaj(l.XS, l.YS);
  }
  bool DodajLinie(const TMapaLinia& l) {
    const auto powtarza = [&](int32_t i) { return Powtarza(LiniaPodkladu[static_cast<size_t>(i)], l); };
    if (poczatki_.Sasiedzi(l.X1, l.Y1, kTolerancja, powtarza) || poczatki_.Sasiedzi(l.X2, l.Y2, kTolerancja, powtarza))
      return false;
    LiniaPodkladu.push_back(l);
    poczatki_.Dodaj(l.X1, l.Y1);
    return true;
  }
  bool DodajLuk(const TMapaLuk& l) {
    if (srodki_.Sasiedzi(l.XS, l.YS, kTolerancja, [&](int32_t i) { return Powtarza(LukPodkladu[static_cast<size_t>(i)], l); }))
      return false;
    LukPodkladu.push_back(l);
    srodki_.Dodaj(l.XS, l.YS);
    return true;
  }

 private:
  geo::TIndeksPunktow poczatki_{10 * kTolerancja}, srodki_{10 * kTolerancja};
};

// The layers a reading meets, each worked out once: a survey map names the same few layers in
// thousands of entities.
class WarstwyCzytania {
 public:
  struct Opis {
    std::string nazwa;   // UTF-8
    std::string wPodgladzie;
    bool pasuje = false;
    int32_t indeks = -1;  // in the map's layer table, once an entity of it was added
  };
  explicit WarstwyCzytania(const std::string& filtr) : filtr_(Duze(filtr)) {}
  Opis& operator[](const std::string& surowa) {
    if (ostatnia_ && surowa == ostatniaSurowa_) return *ostatnia_;
    auto [it, nowa] = znane_.try_emplace(surowa);
    Opis& o = it->second;
    if (nowa) {
      o.nazwa = txt::Cp1250ToUtf8(surowa);
      o.wPodgladzie = txt::Excerpt(o.nazwa);
      o.pasuje = Duze(o.nazwa).find(filtr_) != std::string::npos;
    }
    ostatniaSurowa_ = surowa;
    ostatnia_ = &o;
    return o;
  }
  static int32_t Indeks(Opis& o) {
    if (o.indeks < 0) o.indeks = IndeksWarstwy(o.nazwa, 0x808080);
    return o.indeks;
  }

 private:
  std::string filtr_;
  std::unordered_map<std::string, Opis> znane_;
  std::string ostatniaSurowa_;
  Opis* ostatnia_ = nullptr;
};

// The map as it stands, put back when a reading that adds to it is refused.
struct KopiaMapy {
  std::vector<TMapaWarstwa> warstwy = WarstwaPodkladu;
  std::vector<TMapaLinia> linie = LiniaPodkladu;
  std::vector<TMapaLuk> luki = LukPodkladu;
  void Przywroc() {
    WarstwaPodkladu = std::move(warstwy);
    LiniaPodkladu = std::move(linie);
    LukPodkladu = std::move(luki);
  }
};

// The reading of CzytajObiektyDXF, without putting the map back.
bool CzytajObiekty(const std::string& sciezka, const std::string& filtr, bool dodaj, TLicznikiMapy& n,
                   std::vector<std::string>& podglad, std::string& blad, const dxf::PostepCzytania& postep) {
  CzytanieDXF cz;
  auto wynik = [&](bool ok) {
    blad = cz.blad;
    return ok;
  };
  if (!cz.Otworz(sciezka)) return wynik(false);
  dxf::CzytnikParDXF& c = cz.c;
  c.UstawPostep(postep);
  if (!c.Szukaj("ENTITIES")) {
    if (!cz.Koniec()) return wynik(false);
    // a file without the section holds no drawing: the preview counts nothing, and an import
    // that would put nothing in place of the map is refused
    return wynik(!dodaj || cz.Blad(1, files::PowodPlikuBezDanych("sekcji ENTITIES", "DXF")));
  }
  WarstwyCzytania warstwy(filtr);
  std::optional<PowtorkiMapy> powtorki;
  if (dodaj) powtorki.emplace();
  bool koniec = !c.Nastepna();
  while (!koniec) {
    if (c.Kod != 0 || (c.Wartosc != "LINE" && c.Wartosc != "ARC")) {
      koniec = !c.Nastepna();
      continue;
    }
    const bool luk = c.Wartosc == "ARC";
    // a line or arc the model file could not hold once moved by the model's offsets is told at
    // the line of its name
    const size_t liniaEncji = c.Wiersz();
    Encja e;
    if (!CzytajEncje(cz, luk, e, koniec)) return wynik(false);
    WarstwyCzytania::Opis& w = warstwy[e.warstwa];
    if (!w.pasuje) continue;
    if (!luk) {
      podglad.push_back("LINIA (" + w.wPodgladzie + ") X1= " + F3(e.v[0]) + " Y1= " + F3(e.v[1]) +
                        " X2= " + F3(e.v[2]) + " Y2= " + F3(e.v[3]));
      ++n.LinieListowane;
      if (dodaj) {
        const TMapaLinia l = LiniaModelu(e.v[0], e.v[1], e.v[2], e.v[3], WarstwyCzytania::Indeks(w));
        if (const std::string powod = dxf::PowodPozaZakresem({l.X1, l.Y1, l.X2, l.Y2}, "pliku modelu"); !powod.empty())
          return wynik(cz.Blad(liniaEncji, powod));
        if (powtorki->DodajLinie(l)) ++n.LinieDodane;
      }
    } else {
      const double ap = e.v[3] * 3.141592654 / 180.0, ak = e.v[4] * 3.141592654 / 180.0;
      podglad.push_back("ŁUK   (" + w.wPodgladzie + ") X= " + F3(e.v[0]) + " Y= " + F3(e.v[1]) +
                        " R= " + F3(e.v[2]) + " Ap= " + F3(ap) + " Ak= " + F3(ak));
      ++n.LukiListowane;
      if (dodaj) {
        const TMapaLuk l = LukModelu(e.v[0], e.v[1], e.v[2], ap, ak, WarstwyCzytania::Indeks(w));
        if (const std::string powod = dxf::PowodPozaZakresem({l.XS, l.YS, l.R}, "pliku modelu"); !powod.empty())
          return wynik(cz.Blad(liniaEncji, powod));
        if (powtorki->DodajLuk(l)) ++n.LukiDodane;
      }
    }
  }
  if (!cz.Koniec()) return wynik(false);
  // the pairs ran out between entities before the section's end: the rest of the map is missing
  if (!c.SekcjaZamknieta()) return wynik(cz.Blad(c.Wiersz(), dxf::kKoniecWSekcji));
  return wynik(true);
}

}  // namespace
int32_t IndeksWarstwy(const std::string& nazwa, plat::TColor kolor) {
  for (size_t i = 0; i < WarstwaPodkladu.size(); ++i)
    if (WarstwaPodkladu[i].Nazwa == nazwa) return static_cast<int32_t>(i);
  WarstwaPodkladu.push_back(TMapaWarstwa{nazwa, kolor, 1});
  return static_cast<int32_t>(WarstwaPodkladu.size()) - 1;
}

void DodajLinieMapy(double x1, double y1, double x2, double y2, int32_t warstwa, TWynikWpisu& w) {
  const TMapaLinia l = LiniaModelu(x1, y1, x2, y2, warstwa);
  const bool powtorka =
      std::any_of(LiniaPodkladu.begin(), LiniaPodkladu.end(), [&](const TMapaLinia& m) { return Powtarza(m, l); });
  if (!powtorka) LiniaPodkladu.push_back(l);
  Wpis(w, !powtorka);
}

void DodajLukMapy(double xs, double ys, double r, double katPocz, double katKon, int32_t warstwa,
                  TWynikWpisu& w) {
  const TMapaLuk l = LukModelu(xs, ys, r, katPocz, katKon, warstwa);
  const bool powtorka =
      std::any_of(LukPodkladu.begin(), LukPodkladu.end(), [&](const TMapaLuk& m) { return Powtarza(m, l); });
  if (!powtorka) LukPodkladu.push_back(l);
  Wpis(w, !powtorka);
}

bool CzytajObiektyDXF(const std::string& sciezka, const std::string& filtr, bool dodaj,
                      TLicznikiMapy& n, std::vector<std::string>& podglad, std::string& blad,
                      const dxf::PostepCzytania& postep) {
  if (!dodaj) return CzytajObiekty(sciezka, filtr, false, n, podglad, blad, postep);
  KopiaMapy kopia;
  if (CzytajObiekty(sciezka, filtr, true, n, podglad, blad, postep)) return true;
  kopia.Przywroc();
  n.LinieDodane = n.LukiDodane = 0;
  return false;
}

bool WprowadzMapeDXF(const std::string& sciezka, const std::string& filtr, bool usunAktualny,
                     TLicznikiMapy& n, std::vector<std::string>& podglad, std::string& blad,
                     const dxf::PostepCzytania& postep) {
  KopiaMapy kopia;
  if (usunAktualny) {
    LiniaPodkladu.clear();
    LukPodkladu.clear();
  }
  if (CzytajObiekty(sciezka, filtr, true, n, podglad, blad, postep)) return true;
  kopia.Przywroc();
  n.LinieDodane = n.LukiDodane = 0;
  return false;
}

bool ListaWarstwDXF(const std::string& sciezka, std::vector<std::string>& podglad, std::string& blad,
                    const dxf::PostepCzytania& postep) {
  podglad.clear();
  CzytanieDXF cz;
  auto wynik = [&](bool ok) {
    blad = cz.blad;
    if (!ok) podglad.clear();
    return ok;
  };
  if (!cz.Otworz(sciezka)) return wynik(false);
  dxf::CzytnikParDXF& c = cz.c;
  c.UstawPostep(postep);
  if (!c.Szukaj("ENTITIES")) return wynik(cz.Koniec());
  while (c.Nastepna()) {
    if (c.Kod != 100 || c.Wartosc != "AcDbEntity") continue;
    if (!c.Nastepna()) break;
    if (c.Kod != 8) continue;
    const std::string w = txt::Cp1250ToUtf8(c.Wartosc);
    if (std::find(podglad.begin(), podglad.end(), w) == podglad.end()) podglad.push_back(w);
  }
  return wynik(cz.Koniec());
}

namespace {

// The NMT points in square cells of the tolerance, for the nearest point within it.
class SiatkaPunktow {
 public:
  explicit SiatkaPunktow(double bok) : bok_(bok) {
    for (int32_t i = 0; i < NMT.IloscPunktow && i < static_cast<int32_t>(NMT.Punkty.size()); ++i)
      komorki_[Klucz(Kx(NMT.Punkty[static_cast<size_t>(i)].X), Kx(NMT.Punkty[static_cast<size_t>(i)].Y))]
          .push_back(i);
  }
  // The point strictly nearer than the tolerance; of equally near ones the first; -1 for none.
  int32_t Najblizszy(double x, double y) const {
    int32_t wynik = -1;
    double dmin = bok_;
    const int64_t cx = Kx(x), cy = Kx(y);
    for (int64_t i = cx - 1; i <= cx + 1; ++i)
      for (int64_t j = cy - 1; j <= cy + 1; ++j) {
        const auto it = komorki_.find(Klucz(i, j));
        if (it == komorki_.end()) continue;
        for (int32_t k : it->second) {
          const TPunktNMT& p = NMT.Punkty[static_cast<size_t>(k)];
          const double d = std::hypot(p.X - x, p.Y - y);
          if (d < dmin || (d == dmin && wynik >= 0 && k < wynik)) {
            dmin = d;
            wynik = k;
          }
        }
      }
    return wynik;
  }

 private:
  // The cell of a coordinate, its range checked before the conversion (no coordinate of a model
  // comes near the bounds; one that did would share the outermost cell).
  int64_t Kx(double v) const {
    const double k = std::floor(v / bok_);
    constexpr double kGranica = 4.0e18;
    if (!(k > -kGranica)) return -static_cast<int64_t>(kGranica);
    if (!(k < kGranica)) return static_cast<int64_t>(kGranica);
    return static_cast<int64_t>(k);
  }
  static uint64_t Klucz(int64_t i, int64_t j) {
    return (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(j);
  }
  double bok_;
  std::unordered_map<uint64_t, std::vector<int32_t>> komorki_;
};

}  // namespace

void MapaNaLinieNC(bool dodaj, std::string& komunikat) {
  if (Ekran().podglad) Ekran().podglad->pen.color = 255;
  const double tol = std::clamp(static_cast<double>(wlNMT.Mapa), 0.01, 2.0);
  const SiatkaPunktow s(tol);
  int32_t znalezione = 0, dodane = 0;
  for (const TMapaLinia& l : LiniaPodkladu) {
    const int32_t a = s.Najblizszy(l.X1, l.Y1);
    const int32_t b = s.Najblizszy(l.X2, l.Y2);
    if (a < 0 || b < 0 || a == b) continue;
    ++znalezione;
    if (dodaj) {
      if (OblNMT.DodajLinieNMT(a, b, false, false) == 1) ++dodane;
    } else {
      const TPunktNMT& p = NMT.Punkty[static_cast<size_t>(a)];
      const TPunktNMT& q = NMT.Punkty[static_cast<size_t>(b)];
      LiniaPodglad(p.X, p.Y, q.X, q.Y);
    }
  }
  if (dodaj) {
    komunikat = "Znaleziono " + std::to_string(znalezione) + " linii mapy, dodano " +
                std::to_string(dodane) + " linii NC.";
    GenNMT.NMT_Do_AKTYWNY();
  } else {
    komunikat = "Znaleziono " + std::to_string(znalezione) + " (z " +
                std::to_string(LiniaPodkladu.size()) +
                ") linii mapy możliwych do dodania jako linie NC, tolerancja " +
                txt::FormatFloat("############0.00", wlNMT.Mapa) + " .";
  }
}

void UstawTolerancje(std::string& komunikat) {
  std::string t = txt::FormatFloat("############0.00", wlNMT.Mapa);
  if (!Wartosci().ZapytajTekst(" Wprowadź wartość dopuszczalnej tolerancji.", t)) {
    komunikat = "Anulowano zmianę tolerancji.";
    return;
  }
  double v = 0.0;
  if (txt::TryStrToFloat(t, v)) wlNMT.Mapa = static_cast<float>(std::clamp(v, 0.01, 2.0));
  komunikat = "Ustawiono tolerancję wyszukiwania na : " + txt::FormatFloat("############0.00", wlNMT.Mapa);
}

void PrzesunMape(std::string& komunikat, double dx, double dy) {
  for (TMapaLinia& l : LiniaPodkladu) {
    l.X1 -= dx;
    l.X2 -= dx;
    l.Y1 -= dy;
    l.Y2 -= dy;
  }
  for (TMapaLuk& l : LukPodkladu) {
    l.XS -= dx;
    l.YS -= dy;
  }
  MapaPrzesX = dx;
  MapaPrzesY = dy;
  komunikat = "Mapa przesunięta dx = " + txt::FormatFloat("############0.00", -dx) +
              "  dy = " + txt::FormatFloat("############0.00", -dy);
}

namespace {

bool Widoczna(int32_t w) {
  return w >= 0 && w < static_cast<int32_t>(WarstwaPodkladu.size()) &&
         WarstwaPodkladu[static_cast<size_t>(w)].Widoczna;
}

// The nearest candidate on the screen, strictly; found within 20 pixels in x and in y.
class Szukanie {
 public:
  Szukanie(int32_t x, int32_t y, TPunktWskazany& p, char rodzaj) : x_(x), y_(y), p_(p) {
    p_ = TPunktWskazany{};
    p_.Rodzaj = rodzaj;
  }
  void Kandydat(double x, double y, int32_t indeks) {
    const int64_t sx = EkranX(x), sy = EkranY(y);
    const int64_t d = (sx - x_) * (sx - x_) + (sy - y_) * (sy - y_);
    const int64_t dn = (bx_ - x_) * (bx_ - x_) + (by_ - y_) * (by_ - y_);
    if (d < dn) {
      bx_ = sx;
      by_ = sy;
      p_.X = x;
      p_.Y = y;
      p_.Indeks = indeks;
    }
  }
  ~Szukanie() {
    const double dx = static_cast<double>(bx_ - x_), dy = static_cast<double>(by_ - y_);
    p_.Odleglosc = txt::ClampTruncToInt(std::sqrt(dx * dx + dy * dy));
    p_.Znaleziony = std::llabs(bx_ - x_) < 20 && std::llabs(by_ - y_) < 20;
  }

 private:
  int64_t x_, y_;
  TPunktWskazany& p_;
  int64_t bx_ = -1000000000, by_ = -1000000000;
};

}  // namespace

void NajblizszySrodekLuku(int32_t x, int32_t y, TPunktWskazany& p) {
  Szukanie s(x, y, p, 'C');
  for (size_t i = 0; i < LukPodkladu.size(); ++i)
    s.Kandydat(LukPodkladu[i].XS, LukPodkladu[i].YS, static_cast<int32_t>(i));
}

void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) {
  Szukanie s(x, y, p, 'S');
  for (size_t i = 0; i < LukPodkladu.size(); ++i) {
    const TMapaLuk& l = LukPodkladu[i];
    if (!Widoczna(l.Warstwa)) continue;
    const double a = (l.KatPocz + l.KatKon) / 2;
    s.Kandydat(l.XS + l.R * std::cos(a), l.YS + l.R * std::sin(a), static_cast<int32_t>(i));
  }
  for (size_t i = 0; i < LiniaPodkladu.size(); ++i) {
    const TMapaLinia& l = LiniaPodkladu[i];
    if (Widoczna(l.Warstwa))
      s.Kandydat((l.X1 + l.X2) / 2, (l.Y1 + l.Y2) / 2, static_cast<int32_t>(i));
  }
}

void NajblizszyKoniec(int32_t x, int32_t y, TPunktWskazany& p) {
  Szukanie s(x, y, p, 'K');
  for (size_t i = 0; i < LiniaPodkladu.size(); ++i) {
    const TMapaLinia& l = LiniaPodkladu[i];
    if (!Widoczna(l.Warstwa)) continue;
    s.Kandydat(l.X1, l.Y1, static_cast<int32_t>(i));
    s.Kandydat(l.X2, l.Y2, static_cast<int32_t>(i));
  }
  for (size_t i = 0; i < LukPodkladu.size(); ++i) {
    const TMapaLuk& l = LukPodkladu[i];
    if (!Widoczna(l.Warstwa)) continue;
    s.Kandydat(l.XS + l.R * std::cos(l.KatPocz), l.YS + l.R * std::sin(l.KatPocz), static_cast<int32_t>(i));
    s.Kandydat(l.XS + l.R * std::cos(l.KatKon), l.YS + l.R * std::sin(l.KatKon), static_cast<int32_t>(i));
  }
}

std::string RysujMape() {
  plat::Canvas* c = Ekran().bitmapa;
  if (c) c->pen.color = plat::RGB(128, 128, 128);
  for (const TMapaLuk& l : LukPodkladu) {
    if (!Widoczna(l.Warstwa)) continue;
    if (c) c->pen.color = WarstwaPodkladu[static_cast<size_t>(l.Warstwa)].Kolor;
    double a1 = l.KatPocz;
    if (a1 >= l.KatKon) a1 -= 2 * 3.141592654;
    LukAzymut(72, static_cast<float>(l.XS), static_cast<float>(l.YS), static_cast<float>(l.R),
              static_cast<float>(a1), static_cast<float>(l.KatKon));
  }
  for (const TMapaLinia& l : LiniaPodkladu) {
    if (!Widoczna(l.Warstwa)) continue;
    if (c) c->pen.color = WarstwaPodkladu[static_cast<size_t>(l.Warstwa)].Kolor;
    Linia(l.X1, l.Y1, l.X2, l.Y2);
  }
  return LukPodkladu.empty() && LiniaPodkladu.empty() ? "MAPA : Brak " : "";
}

}  // namespace pelago
