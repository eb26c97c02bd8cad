#include "pelago/surfaces/wczytanie_danych.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "common/dxf/czytnik_par.h"
#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
#include "common/files/sekcje_tin.h"
#include "common/runtime/pamiec.h"
#include "common/text/cp1250.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/teren.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

constexpr const char* kBladPliku = "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.";

char ZnakSeparatora(const std::string& s) {
  if (s == "[tab]") return '\t';
  if (s == ",") return ',';
  if (s == ".") return '.';
  return ' ';
}

// Splits into `n` fields: separators before a field are skipped (a run counts as one), a field
// runs to the next separator or to the end; the rest of the line is ignored.
// (Fields are a few characters: a plain loop finds their ends sooner than a call for each.)
void Pola(std::string_view linia, char sep, int n, std::string_view* w) {
  size_t i = 0;
  for (int k = 0; k < n; ++k) {
    while (i < linia.size() && linia[i] == sep) ++i;
    size_t e = i;
    while (e < linia.size() && linia[e] != sep) ++e;
    w[k] = linia.substr(i, e - i);
    i = e;
  }
}

// A number of a survey; beyond the data files' limit it is no coordinate or level of a road.
// (Both decimal separators are read as one.)
bool Liczba(std::string_view s, double& v) {
  return txt::TryStrToFloat(s, v) && std::fabs(v) <= files::MaksWartosc;
}

// The number as the model file will hold it (three decimals). A text of at most three decimals
// and fifteen digits reads as the double that the three-decimal form gives back, so it is kept
// without the round trip through that form.
double WartoscPomiaru(std::string_view t, double v) {
  if (v == 0.0 || t.size() > 24) return WartoscF3(v);
  int cyfry = 0, poKropce = -1;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      ++cyfry;
      if (poKropce >= 0) ++poKropce;
    } else if (c == '.' || c == ',') {
      poKropce = 0;
    } else if (c != '-' && c != '+') {
      return WartoscF3(v);  // an exponent or blanks: the general way
    }
  }
  return cyfry <= 15 && poKropce <= 3 ? v : WartoscF3(v);
}

// A survey's common number, "-123.456" (at most three decimals, fifteen digits, not zero): the
// value Liczba and WartoscPomiaru give it, without the general reader's call and the check's
// second pass. False for any other text, which goes their way.
bool ProstyPomiar(std::string_view t, double& v) {
  const char* const e = t.data() + t.size();
  if (txt::ParseSimpleDecimal(t.data(), e, v) != e || v == 0.0 || !(std::fabs(v) <= files::MaksWartosc)) return false;
  const size_t kropka = t.find_last_of(".,");
  return kropka == std::string_view::npos || t.size() - kropka <= 4;
}

// Each line of the bytes (CR LF or LF; a last line without its end counts, a last line end
// starts no further line) as its raw bytes, the CR dropped; f returns false to stop.
template <class F>
void KazdaLinia(std::string_view dane, F f) {
  size_t start = 0;
  while (start < dane.size()) {
    const void* k = std::memchr(dane.data() + start, '\n', dane.size() - start);
    const size_t end = k != nullptr ? static_cast<size_t>(static_cast<const char*>(k) - dane.data()) : dane.size();
    size_t stop = end;
    if (stop > start && dane[stop - 1] == '\r') --stop;
    if (!f(dane.substr(start, stop - start))) return;
    start = end + 1;
  }
}

bool Ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A line with nothing but blanks, tabs and separators: no data, and no fault of the file.
bool PustaLinia(std::string_view l, char sep) {
  for (char c : l)
    if (c != ' ' && c != '\t' && c != sep) return false;
  return true;
}

// An unreadable line as the remarks and messages quote it: a short excerpt (one byte is one
// character), control bytes as "?".
std::string TekstNieczytelnej(std::string_view l) {
  std::string t(l.substr(0, 61));
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return txt::Excerpt(txt::Cp1250ToUtf8(t));
}

double CzytajRzedna(const std::string& t, double stara) {
  double v = 0;
  if (!txt::TryStrToFloat(t, v)) return stara;
  return std::max(v, -1000.0);
}

// The existing points of a surface on 1 m cells: the last one within 0.009 m. The cells are
// grouped in blocks of 4 x 4, each block a record of the newest point of each of its cells, the
// older points of a cell chained behind it (one number a point, no list a cell). An
// open-addressing table finds a block's record; the records are numbered as the blocks are first
// met. A survey string walks from a cell to its neighbour: it reads the next head of the same
// record or of the record made just before, the block asked last is kept, and the table keeps
// the blocks of a square of 4 x 4 blocks in neighbouring slots, so that the string's next look-up
// is in the cache line of its last one. Points are added in the order of their numbers.
class TPunktySiatka {
 public:
  // Room for n points without growing. (The tables of a large import are fresh memory in a
  // freshly started program: they ask for large pages, as the import's point lists do.)
  void Rezerwuj(size_t n) {
    rt::Zarezerwuj(nast_, n);
    // Room for a block a point (only the records made are ever touched), a table for a block
    // every four points, as a survey's strings meet them; scattered points grow the table.
    rt::Zarezerwuj(bloki_, n);
    size_t k = 64;
    while (k < n / 2) k *= 2;
    if (k > tablica_.size()) Przebuduj(k);
  }
  void Dodaj(int32_t i, double x, double y) {
    const int64_t a = Komorka(x), b = Komorka(y);
    int32_t& g = Blok(a, b, true)->Glowy[Pole(a, b)];
    if (static_cast<size_t>(i) == nast_.size()) nast_.push_back(g);
    else {
      if (static_cast<size_t>(i) > nast_.size()) nast_.resize(static_cast<size_t>(i) + 1, -1);
      nast_[static_cast<size_t>(i)] = g;
    }
    g = i;
  }
  template <class Pkt>
  int32_t Ostatni(double x, double y, const Pkt& pkt, double z, bool zZ) {
    int32_t w = -1;
    if (bloki_.empty()) return w;
    const int64_t cx = Komorka(x), cy = Komorka(y);
    // a neighbouring cell can hold a point within 0.009 only when the point is that near its side
    const auto od = [](double v, int64_t c) { return Blisko(v - Bok(c)) ? c - 1 : c; };
    const auto doo = [](double v, int64_t c) { return Blisko(Bok(c + 1) - v) ? c + 1 : c; };
    for (int64_t a = od(x, cx); a <= doo(x, cx); ++a) {
      for (int64_t b = od(y, cy); b <= doo(y, cy); ++b) {
        const TBlok* r = Blok(a, b, false);
        if (r == nullptr) continue;
        for (int32_t i = r->Glowy[Pole(a, b)]; i >= 0; i = nast_[static_cast<size_t>(i)]) {
          if (i <= w) break;  // the chain runs from the newest point down
          double px = 0, py = 0, pz = 0;
          pkt(i, px, py, pz);
          if (std::fabs(px - x) < 0.009 && std::fabs(py - y) < 0.009 && (!zZ || std::fabs(pz - z) < 0.009)) {
            w = i;
            break;
          }
        }
      }
    }
    return w;
  }

 private:
  struct TBlok {
    int32_t Glowy[16];  // the newest point of each cell, -1 for none
  };
  struct TMiejsce {
    uint64_t Klucz = 0;  // the block's two numbers
    int32_t Blok = -1;   // the record's number, -1 for an empty slot
  };
  // The cells' sides lie off the whole and half metres, where the points of grids and of many
  // surveys lie: such a point is then inside its cell, looked for in that cell alone instead of
  // in the four that meet at it.
  static constexpr double kPrzesuniecie = 0.2371;
  static double Bok(int64_t c) { return static_cast<double>(c) + kPrzesuniecie; }
  // The cell of a coordinate; one beyond a thousand kilometres (no survey's, only a model's far
  // point) or one that is no number goes into the edge cell (the exact test above decides), so
  // that a block's two numbers fit a key.
  static int64_t Komorka(double v) {
    constexpr double kMaks = 1 << 30;
    const double f = std::floor(v - kPrzesuniecie);
    if (!(f > -kMaks)) return static_cast<int64_t>(-kMaks);
    if (!(f < kMaks)) return static_cast<int64_t>(kMaks);
    return static_cast<int64_t>(f);
  }
  // The cell's place in its block.
  static size_t Pole(int64_t a, int64_t b) { return static_cast<size_t>((a & 3) | ((b & 3) << 2)); }
  static uint64_t Klucz(int64_t p, int64_t q) {
    return static_cast<uint64_t>(p) << 32 | static_cast<uint32_t>(static_cast<int32_t>(q));
  }
  // The distance to a cell's side that may leave a point of the next cell within 0.009 (with a
  // margin for the rounding; a far coordinate in an edge cell or one that is no number: always).
  static bool Blisko(double d) { return !(d >= 0.01 && d <= 1.0); }
  // The first slot of block (p, q): the square of 4 x 4 blocks hashed to a run of 16 slots, the
  // block's place in the square the slot in the run.
  size_t Pierwsze(int64_t p, int64_t q) const {
    const uint64_t h = (Klucz(p >> 2, q >> 2) * 0x9E3779B97F4A7C15ull) >> przesuniecie_;
    return static_cast<size_t>(h * 16 + static_cast<uint64_t>((p & 3) | ((q & 3) << 2)));
  }
  // The slot of a block: its own, or the empty one where it would go.
  size_t Miejsce(int64_t p, int64_t q) const {
    const uint64_t k = Klucz(p, q);
    const size_t maska = tablica_.size() - 1;
    size_t m = Pierwsze(p, q);  // (the runs of 16 tile the table)
    while (tablica_[m].Blok >= 0 && tablica_[m].Klucz != k) m = (m + 1) & maska;
    return m;
  }
  // The record of the cell's block; with nowy a missing one is made, else it is nullptr.
  TBlok* Blok(int64_t a, int64_t b, bool nowy) {
    const int64_t p = a >> 2, q = b >> 2;
    const uint64_t k = Klucz(p, q);
    if (ostatni_ >= 0 && k == ostatniKlucz_) return &bloki_[static_cast<size_t>(ostatni_)];
    if (tablica_.empty()) {
      if (!nowy) return nullptr;
      Przebuduj(64);
    }
    size_t m = Miejsce(p, q);
    if (tablica_[m].Blok < 0) {
      if (!nowy) return nullptr;
      if (2 * (bloki_.size() + 1) > tablica_.size()) {
        Przebuduj(2 * tablica_.size());
        m = Miejsce(p, q);
      }
      TBlok r;
      std::fill(std::begin(r.Glowy), std::end(r.Glowy), -1);
      bloki_.push_back(r);
      tablica_[m] = {k, static_cast<int32_t>(bloki_.size() - 1)};
    }
    ostatniKlucz_ = k;
    ostatni_ = tablica_[m].Blok;
    return &bloki_[static_cast<size_t>(ostatni_)];
  }
  void Przebuduj(size_t n) {
    std::vector<TMiejsce> t;
    rt::NaRozmiar(t, n);
    t.swap(tablica_);
    // the hash's top bits number the runs of 16 slots
    przesuniecie_ = 64;
    for (size_t r = n / 16; r > 1; r /= 2) --przesuniecie_;
    for (const TMiejsce& s : t)
      if (s.Blok >= 0) {
        const auto p = static_cast<int64_t>(static_cast<int32_t>(s.Klucz >> 32));
        const auto q = static_cast<int64_t>(static_cast<int32_t>(s.Klucz & 0xffffffffu));
        tablica_[Miejsce(p, q)] = s;
      }
  }
  std::vector<TMiejsce> tablica_;
  std::vector<TBlok> bloki_;
  std::vector<int32_t> nast_;  // the next older point of the same cell
  uint64_t ostatniKlucz_ = 0;  // the block asked last
  int32_t ostatni_ = -1;
  int przesuniecie_ = 62;
};

// For every point the number of points (itself included) within `tol` in both coordinates:
// the rectangle counts from a sweep over the first coordinate with a Fenwick tree of the second.
std::vector<int32_t> Sasiedzi(const std::vector<double>& x, const std::vector<double>& y, double tol) {
  const size_t n = x.size();
  std::vector<double> ys(y);
  std::sort(ys.begin(), ys.end());
  std::vector<int32_t> drzewo(n + 1, 0);
  auto dodaj = [&](size_t r) {
    for (++r; r <= n; r += r & (~r + 1)) ++drzewo[r];
  };
  auto suma = [&](size_t r) {  // ranks 0 .. r-1
    int32_t s = 0;
    for (; r > 0; r -= r & (~r + 1)) s += drzewo[r];
    return s;
  };
  struct Q {
    double a;
    bool scisle;  // points with x < a, else x <= a
    double b1, b2;
    size_t i;
    int znak;
  };
  std::vector<Q> q;
  q.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    q.push_back({x[i] + tol, false, y[i] - tol, y[i] + tol, i, 1});
    q.push_back({x[i] - tol, true, y[i] - tol, y[i] + tol, i, -1});
  }
  std::sort(q.begin(), q.end(), [](const Q& a, const Q& b) {
    return a.a < b.a || (a.a == b.a && a.scisle && !b.scisle);
  });
  std::vector<size_t> kol(n);
  for (size_t i = 0; i < n; ++i) kol[i] = i;
  std::sort(kol.begin(), kol.end(), [&](size_t a, size_t b) { return x[a] < x[b]; });
  std::vector<int32_t> w(n, 0);
  size_t p = 0;
  for (const Q& e : q) {
    while (p < n && (x[kol[p]] < e.a || (!e.scisle && x[kol[p]] == e.a))) {
      dodaj(static_cast<size_t>(std::lower_bound(ys.begin(), ys.end(), y[kol[p]]) - ys.begin()));
      ++p;
    }
    const size_t r2 = static_cast<size_t>(std::upper_bound(ys.begin(), ys.end(), e.b2) - ys.begin());
    const size_t r1 = static_cast<size_t>(std::lower_bound(ys.begin(), ys.end(), e.b1) - ys.begin());
    w[e.i] += e.znak * (suma(r2) - suma(r1));
  }
  return w;
}

std::string Wsp(double x, double y) { return Funkcje.WspolrzedneNaTekst(x, y); }

// The description a point takes into the surface: without spaces, at most 20 characters. One that
// is so already goes over as it is, its heap block with it (true); z may be cel.
bool PrzejmijOpis(TOpisPunktu& z, TOpisPunktu& cel) {
  if (z.size() <= 20 && z.find(' ') == TOpisPunktu::npos) {
    if (&z != &cel) cel = std::move(z);
    return true;
  }
  cel = txt::Cut(Funkcje.UsunSpacje(z), 20);
  return false;
}
std::string Zw(double v) { return Funkcje.LiczbaNaTekstZwiezle(v); }

// Pairs (group code, value) of a DXF file from the line "ENTITIES" on; false without it. The
// value of pair j stands on line pierwsza + 2 j of the file (from 1).
bool ParyDXF(const std::vector<std::string>& l, std::vector<std::pair<int32_t, std::string>>& pary,
             size_t* pierwsza = nullptr) {
  size_t i = 0;
  while (i < l.size() && txt::Trim(l[i]) != "ENTITIES") ++i;
  if (i == l.size()) return false;
  if (pierwsza) *pierwsza = i + 3;
  for (++i; i + 1 < l.size(); i += 2) {
    int32_t k = 0;
    if (!txt::TryStrToInt(txt::Trim(l[i]), k)) k = -1;
    pary.push_back({k, txt::Trim(l[i + 1])});
  }
  return true;
}

}  // namespace

struct TWczytanieDanychLogika::TPlikDanych {
  std::string Sciezka;
  std::uintmax_t Rozmiar = 0;
  std::filesystem::file_time_type Czas;
  files::BajtyPliku Bajty;
  size_t Linie = 0;  // counted as KazdaLinia meets them
};

namespace {

bool StanPliku(const std::string& plik, std::uintmax_t& rozmiar, std::filesystem::file_time_type& czas) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(plik, ec)) return false;
  rozmiar = std::filesystem::file_size(plik, ec);
  if (ec) return false;
  czas = std::filesystem::last_write_time(plik, ec);
  return !ec;
}

}  // namespace

const TWczytanieDanychLogika::TPlikDanych* TWczytanieDanychLogika::Bajty(const std::string& plik) {
  std::uintmax_t rozmiar = 0;
  std::filesystem::file_time_type czas;
  if (!StanPliku(plik, rozmiar, czas)) {
    dane_.reset();
    return nullptr;
  }
  if (dane_ && dane_->Sciezka == plik && dane_->Rozmiar == rozmiar && dane_->Czas == czas) return dane_.get();
  klucz_ = {};
  auto d = std::make_shared<TPlikDanych>();
  d->Sciezka = plik;
  d->Rozmiar = rozmiar;
  d->Czas = czas;
  // an empty file is read as no lines
  if (rozmiar > 0 && !d->Bajty.Otworz(plik)) {
    dane_.reset();
    return nullptr;
  }
  // a last line without its end counts, a last line end starts no further line
  const std::string_view b = d->Bajty.Dane();
  d->Linie = static_cast<size_t>(std::count(b.begin(), b.end(), '\n')) + (!b.empty() && b.back() != '\n' ? 1 : 0);
  dane_ = std::move(d);
  return dane_.get();
}

void TWczytanieDanychLogika::Nowy() {
  PktPlik.Oproznij();
  plik_.clear();
  dane_.reset();
  klucz_ = {};
}

bool TWczytanieDanychLogika::CzytajPodglad(const std::string& plik, std::vector<std::string>& linie,
                                          TWynikWczytania& w) {
  size_t n = 0;
  return CzytajPodglad(plik, linie, w, SIZE_MAX, n);
}

bool TWczytanieDanychLogika::CzytajPodglad(const std::string& plik, std::vector<std::string>& linie,
                                          TWynikWczytania& w, size_t maks, size_t& iloscLinii) {
  linie.clear();
  iloscLinii = 0;
  const TPlikDanych* d = Bajty(plik);
  if (d == nullptr) {
    w.Uwagi.push_back(kBladPliku);
    return false;
  }
  iloscLinii = d->Linie;
  if (maks == 0) return true;
  KazdaLinia(d->Bajty.Dane(), [&](std::string_view l) {
    // one byte is one character: the cut to 255 characters is one on the bytes
    linie.push_back(txt::Cp1250ToUtf8(l.substr(0, 255)));
    return linie.size() < maks;
  });
  return true;
}

std::string TWczytanieDanychLogika::ZgadnijSeparator(const std::string& linia4, const std::string& biezacy) {
  std::string s = biezacy;
  if (linia4.find('\t') != std::string::npos) s = "[tab]";
  if (linia4.find(' ') != std::string::npos) s = "[spacja]";
  return s;
}

bool TWczytanieDanychLogika::WczytajPlikTXT(const std::string& plik, const TUstawieniaWczytania& u,
                                            TWynikWczytania& w) {
  PktPlik.Oproznij();
  klucz_ = {};
  iloscNieczytelnych_ = 0;
  nieczytelne_.clear();
  const TPlikDanych* d = Bajty(plik);
  if (d == nullptr) {
    w.Uwagi.push_back(kBladPliku);
    return false;
  }
  const char sep = ZnakSeparatora(u.Separator);
  const int n = u.Dane4 ? 4 : 3;
  const std::string nazwa = txt::Cut(files::NazwaPliku(plik), 10);
  const bool nazwaAscii = Ascii(nazwa);
  const double przesX = DaneUstawieniaTrasy.PrzesX2, przesY = DaneUstawieniaTrasy.PrzesY2;
  std::string opis;
  int32_t nr = 0;
  std::string_view p[4];
  rt::Zarezerwuj(PktPlik.Dane, d->Linie);
  KazdaLinia(d->Bajty.Dane(), [&](std::string_view l) {
    ++nr;
    l = l.substr(0, 255);  // as the preview shows it
    Pola(l, sep, n, p);
    auto pole = [&](int32_t k) { return k >= 1 && k <= n ? p[k - 1] : std::string_view(); };
    // as the model file will hold them (three decimals): a save and reopen change nothing
    const auto wartosc = [](std::string_view t, double& v) {
      if (ProstyPomiar(t, v)) return true;
      if (!Liczba(t, v)) return false;
      v = WartoscPomiaru(t, v);
      return true;
    };
    double e = 0, pn = 0, z = 0;
    if (!wartosc(pole(u.KolX), e) || !wartosc(pole(u.KolY), pn) || !wartosc(pole(u.KolZ), z)) {
      if (!PustaLinia(l, sep)) {
        ++iloscNieczytelnych_;
        if (nieczytelne_.size() < kMaksNieczytelnych) nieczytelne_.emplace_back(nr, TekstNieczytelnej(l));
      }
      return true;
    }
    TPunktNMT& q = PktPlik.Dane.emplace_back();
    ++PktPlik.Ilosc;
    q.X = e - przesX;
    q.Y = pn - przesY;
    q.Z = z;
    q.Znacznik = 0;
    q.Ref = nr;
    if (u.Dane4) {
      const std::string_view t = pole(u.KolOpis).substr(0, 25);
      if (nazwaAscii && Ascii(t)) {
        // the common case made in place: the field without blanks, "_" and the name, 20 bytes
        char b[20];
        size_t k = 0;
        for (char c : t)
          if (c != ' ' && k < sizeof b) b[k++] = c;
        if (k < sizeof b) b[k++] = '_';
        for (size_t j = 0; j < nazwa.size() && k < sizeof b; ++j) b[k++] = nazwa[j];
        q.Opis.assign(b, k);
        return true;
      }
      opis.clear();
      if (Ascii(t)) {
        for (char c : t)
          if (c != ' ') opis += c;
      } else {
        opis = Funkcje.UsunSpacje(txt::Cp1250ToUtf8(t));
      }
    } else {
      opis = "none";
    }
    opis += '_';
    opis += nazwa;
    if (Ascii(opis)) q.Opis.assign(opis, 0, 20);
    else q.Opis = txt::Cut(opis, 20);
    return true;
  });
  klucz_ = {u.Separator, u.KolY, u.KolX, u.KolZ, u.KolOpis, u.Dane4, przesX, przesY, PktPlik.Ilosc};
  return true;
}

bool TWczytanieDanychLogika::WczytajPlikTXTJesliZmiana(const std::string& plik, const TUstawieniaWczytania& u,
                                                       TWynikWczytania& w) {
  const TKlucz k{u.Separator, u.KolY, u.KolX, u.KolZ, u.KolOpis, u.Dane4,
                 DaneUstawieniaTrasy.PrzesX2, DaneUstawieniaTrasy.PrzesY2, PktPlik.Ilosc};
  const std::shared_ptr<TPlikDanych> byly = dane_;
  if (klucz_.Ilosc >= 0 && k == klucz_ && Bajty(plik) != nullptr && dane_ == byly) {
    for (TPunktNMT& p : PktPlik) p.Znacznik = 0;
    return true;
  }
  return WczytajPlikTXT(plik, u, w);
}

std::string TWczytanieDanychLogika::PowodBrakuDanych() const {
  if (!dane_) return "Plik " + plik_ + ": " + kBladPliku;
  // bytes that are no text file at all: said as the model file's reader says it
  const std::string powod =
      files::PowodOdrzuceniaPliku(dane_->Bajty.Dane(), "danych", [](std::string_view) { return true; });
  if (!powod.empty()) return "Plik " + plik_ + ", linia 1: " + powod;
  if (nieczytelne_.empty()) return "Plik " + plik_ + ": brak wierszy z danymi (same puste wiersze).";
  const auto& [nr, tekst] = nieczytelne_.front();
  return "Plik " + plik_ + ", linia " + txt::IntToStr(nr) + ": nieprawidłowo opisane współrzędne \"" + tekst +
         "\" (żaden wiersz nie daje punktu przy wybranym znaku rozdzielającym i kolejności danych).";
}

void TWczytanieDanychLogika::TestujDane(int32_t teren, const TUstawieniaWczytania& u, bool lista,
                                        TWynikWczytania& w) {
  if (plik_.size() <= 1) {
    w.Komunikat = "Wskaż plik danych!";
    return;
  }
  if (!WczytajPlikTXTJesliZmiana(plik_, u, w)) return;
  Od = CzytajRzedna(u.RzednaOd, Od);
  Do = CzytajRzedna(u.RzednaDo, Do);
  const int32_t n = PktPlik.Ilosc;
  if (n == 0) {
    w.Modalny = "Brak danych (nie wskazano źródła lub nie ma prawidłowo opisanych wsp.)!\n" + PowodBrakuDanych();
    return;
  }
  const double px = DaneUstawieniaTrasy.PrzesX2, py = DaneUstawieniaTrasy.PrzesY2;
  double xmin = PktPlik[0].X, xmax = xmin, ymin = PktPlik[0].Y, ymax = ymin, zmin = PktPlik[0].Z, zmax = zmin;
  for (const TPunktNMT& p : PktPlik) {
    xmin = std::min(xmin, p.X);
    xmax = std::max(xmax, p.X);
    ymin = std::min(ymin, p.Y);
    ymax = std::max(ymax, p.Y);
    zmin = std::min(zmin, p.Z);
    zmax = std::max(zmax, p.Z);
  }
  const double tolXY = wlNMT.Import1, tolZ = wlNMT.Import2;
  if (lista) {
    w.Podglad.clear();
    w.Uwagi.clear();
    const bool poza = (xmax - xmin) > tolXY || (ymax - ymin) > tolXY;
    const std::string ogon = poza ? ")            <- różnica   " : ")";
    std::vector<std::string>& cel = poza ? w.Uwagi : w.Podglad;
    cel.push_back("ZAKRES");
    cel.push_back("");
    cel.push_back("X  (min,max)  = (" + Funkcje.LiczbaNaTekst(ymin + py) + " ; " + Funkcje.LiczbaNaTekst(ymax + py) +
                  ogon + (poza ? Funkcje.LiczbaNaTekst(ymax - ymin) : ""));
    cel.push_back("Y  (min,max)  = (" + Funkcje.LiczbaNaTekst(xmin + px) + " ; " + Funkcje.LiczbaNaTekst(xmax + px) +
                  ogon + (poza ? Funkcje.LiczbaNaTekst(xmax - xmin) : ""));
    cel.push_back("Z  (min,max)  = (" + Zw(zmin) + " ; " + Zw(zmax) + ")");
    cel.push_back("");
    // the lines that gave no point, by their numbers in the file
    if (iloscNieczytelnych_ > 0) {
      w.Uwagi.push_back("Wiersze pominięte (nieczytelne współrzędne): " + txt::IntToStr(iloscNieczytelnych_) + " szt.");
      for (const auto& [nr, tekst] : nieczytelne_) {
        if (w.Uwagi.size() < w.Limit) w.Uwagi.push_back("Nieczytelny wiersz " + txt::IntToStr(nr) + "   " + tekst);
        else ++w.UwagiPoza;
      }
      w.UwagiPoza += static_cast<size_t>(iloscNieczytelnych_) - nieczytelne_.size();
      w.Uwagi.push_back("");
    }
  }
  // The existing points and triangles of the active surface.
  const bool proj = teren == 2;
  TPunktySiatka istn;
  auto pkt = [&](int32_t i, double& x, double& y, double& z) {
    if (proj) {
      x = PktWsp[i].X;
      y = PktWsp[i].Y;
      z = PktWsp[i].Z;
    } else {
      const TPunktNMT& p = TEREN.Punkty[static_cast<size_t>(i)];
      x = p.X;
      y = p.Y;
      z = p.Z;
    }
  };
  const int32_t ileIstn = proj ? PktWsp.Ilosc : TEREN.IloscPunktow;
  istn.Rezerwuj(static_cast<size_t>(ileIstn));
  for (int32_t i = 0; i < ileIstn; ++i) {
    double x = 0, y = 0, z = 0;
    pkt(i, x, y, z);
    istn.Dodaj(i, x, y);
  }
  const TSiatkaTrojkatow trojkaty(proj ? WspP : TEREN);
  std::vector<int32_t> blisko;
  if (u.AutoXY) {
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
      xs[static_cast<size_t>(i)] = PktPlik[i].X;
      ys[static_cast<size_t>(i)] = PktPlik[i].Y;
    }
    blisko = Sasiedzi(xs, ys, tolXY);
  }
  std::vector<double> zs;
  if (u.AutoZ) {
    for (const TPunktNMT& p : PktPlik) zs.push_back(p.Z);
    std::sort(zs.begin(), zs.end());
  }
  w.PokazZmienZ = w.PokazWTrojDodaj = false;
  for (int32_t i = 0; i < n; ++i) {
    TPunktNMT& p = PktPlik[i];
    const int32_t tenSam = istn.Ostatni(p.X, p.Y, pkt, p.Z, true);
    const int32_t miejsce = istn.Ostatni(p.X, p.Y, pkt, 0, false);
    const int32_t troj = trojkaty.OstatniTrojkat(p.X, p.Y);
    // a box is shown while any point of the file needs it, not only the last one
    if (TEREN.IloscPunktow > 1) {
      w.PokazZmienZ = w.PokazZmienZ || miejsce >= 0;
      w.PokazWTrojDodaj = w.PokazWTrojDodaj || troj >= 0;
    }
    p.Znacznik = 1;
    if (!lista) continue;
    // the point's number, made only for a line the list shows
    auto nr = [i] { return txt::IntToStr(i + 1); };
    const bool planPoza = u.AutoXY && blisko[static_cast<size_t>(i)] < 0.1 * n;
    int32_t ileZ = 0;
    if (u.AutoZ)
      ileZ = static_cast<int32_t>(std::upper_bound(zs.begin(), zs.end(), p.Z + tolZ) -
                                  std::lower_bound(zs.begin(), zs.end(), p.Z - tolZ));
    const bool zPoza = u.AutoZ && ileZ < 0.1 * n;
    const bool zakres = u.ZZakresu && (p.Z < Od - 0.009 || p.Z > Do + 0.009);
    // a line past the dialog's limit is counted, not made
    auto dopisz = [&w](std::vector<std::string>& cel, size_t& poza, auto tekst) {
      if (cel.size() < w.Limit) cel.push_back(tekst());
      else ++poza;
    };
    auto wsp = [&] { return Wsp(p.X, p.Y); };
    if (planPoza) {
      dopisz(w.Uwagi, w.UwagiPoza, [&] { return "Współrzędna poza zakresem XY " + nr() + "   " + wsp(); });
    } else if (zPoza) {
      dopisz(w.Uwagi, w.UwagiPoza, [&] { return "Rzędna poza zakresem Z " + nr() + "   " + wsp() + " Z = " + Zw(p.Z); });
    } else if (zakres) {
      dopisz(w.Uwagi, w.UwagiPoza, [&] { return "Rzędna poza zakresem " + nr() + "   " + wsp() + " Z = " + Zw(p.Z); });
    } else if (tenSam >= 0) {
      dopisz(w.Uwagi, w.UwagiPoza, [&] { return "Powtarza się wpis " + nr() + "   " + wsp() + " Z = " + Zw(p.Z); });
    } else if (miejsce >= 0) {
      double x = 0, y = 0, z = 0;
      pkt(miejsce, x, y, z);
      dopisz(w.Podglad, w.PodgladPoza, [&] {
        return "Wartość Z (rzedna różna od wprowadzonej) " + nr() + "   " + wsp() + " nowa Z = " + Zw(p.Z) +
               " jest Z = " + Zw(z);
      });
      // "W przypadku powtórki wprowadź nowe Z": the point adder gives the surveyed place the new level
      if (u.ZmienZ) p.Znacznik = 0;
    } else if (troj >= 0) {
      dopisz(w.Podglad, w.PodgladPoza, [&] { return "Wsp. w trojkącie " + nr() + "   " + wsp() + " Z = " + Zw(p.Z); });
      // "Jeśli w trójkącie to usuń i dodaj współrzędną": the point adder removes the triangle
      if (u.WTrojDodaj) p.Znacznik = 0;
    } else {
      // the description as the point keeps it: its field, "_" and the file's name
      dopisz(w.Podglad, w.PodgladPoza, [&] {
        return "OK |" + nr() + " |" + " " + Funkcje.UsunSpacje(p.Opis) + "  " + wsp() + " Z = " + Zw(p.Z);
      });
      p.Znacznik = 0;
    }
  }
}

void TWczytanieDanychLogika::WprowadzDane(int32_t teren, const TUstawieniaWczytania& u, TWynikWczytania& w) {
  if (plik_.size() <= 1) {
    w.Modalny = "Wskaż plik danych wejściowych *.txt !";
    w.Komunikat = "Wskaż plik danych!";
    return;
  }
  w.Podglad.clear();
  w.Uwagi.clear();
  Od = CzytajRzedna(u.RzednaOd, Od);
  Do = CzytajRzedna(u.RzednaDo, Do);
  int32_t dodane = 0, pominiete = 0, odfiltrowane = 0;
  const bool proj = teren == 2;
  // Without the two options a point is refused when a TEREN point lies within 0.009 m or a
  // triangle holds it: the same rules as the point adder's, on a grid instead of a scan.
  const bool szybko = !proj && !u.ZmienZ && !u.WTrojDodaj;
  TPunktySiatka istn;
  auto pkt = [](int32_t i, double& x, double& y, double& z) {
    const TPunktNMT& p = TEREN.Punkty[static_cast<size_t>(i)];
    x = p.X;
    y = p.Y;
    z = p.Z;
  };
  // Into a surface without points the accepted points go where the buffer holds them: moved
  // down over the refused ones, the buffer's list becomes the surface's, so that a large import
  // fills no second list of fresh memory. The buffer is then empty: the dialog reads the file
  // again at its next showing, and a further test reads it again as well.
  const bool wBuforze = szybko && TEREN.IloscPunktow == 0 && TEREN.Punkty.empty();
  auto pktBufora = [](int32_t i, double& x, double& y, double& z) {
    const TPunktNMT& p = PktPlik[i];
    x = p.X;
    y = p.Y;
    z = p.Z;
  };
  std::unique_ptr<TSiatkaTrojkatow> trojkaty;
  // a TEREN point within 0.009 m (wsp: the coordinates of the points laid so far) or a triangle
  auto powtorka = [&](const TPunktNMT& p, const auto& wsp) {
    return istn.Ostatni(p.X, p.Y, wsp, 0, false) >= 0 ||
           (TEREN.IloscTrojkatow > 0 && trojkaty->OstatniTrojkat(p.X, p.Y) >= 0);
  };
  if (szybko) {
    istn.Rezerwuj(static_cast<size_t>(TEREN.IloscPunktow) + static_cast<size_t>(PktPlik.Ilosc));
    const size_t n = static_cast<size_t>(TEREN.IloscPunktow) + static_cast<size_t>(PktPlik.Ilosc);
    if (!wBuforze) rt::Zarezerwuj(TEREN.Punkty, n);
    for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) istn.Dodaj(i, TEREN.Punkty[static_cast<size_t>(i)].X, TEREN.Punkty[static_cast<size_t>(i)].Y);
    trojkaty = std::make_unique<TSiatkaTrojkatow>(TEREN);
  }
  bool przeniesione = false;
  for (int32_t i = 0; i < PktPlik.Ilosc; ++i) {
    TPunktNMT& p = PktPlik[i];
    if (p.Znacznik) {
      ++odfiltrowane;
      continue;
    }
    TWynikWpisu wy;
    if (wBuforze) {
      if (powtorka(p, pktBufora)) {
        ++pominiete;
        continue;
      }
      if (dodane != i) PktPlik[dodane] = std::move(p);
      TPunktNMT& q = PktPlik[dodane];
      q.Znacznik = 0;
      q.Ref = -1;
      PrzejmijOpis(q.Opis, q.Opis);
      istn.Dodaj(dodane, q.X, q.Y);
      ++dodane;
      continue;
    }
    if (szybko) {
      if (powtorka(p, pkt)) {
        ++pominiete;
        continue;
      }
      TPunktNMT q;
      q.X = p.X;
      q.Y = p.Y;
      q.Z = p.Z;
      q.Ref = -1;
      if (PrzejmijOpis(p.Opis, q.Opis)) przeniesione = true;
      const double x = q.X, y = q.Y;
      istn.Dodaj(TEREN.DodajPunkt(std::move(q)), x, y);
      ++dodane;
      continue;
    }
    if (proj)
      dPROJ.DodajPunktPROJ(txt::FormatFloat("#################0.0000", p.Z), p.Opis, p.X, p.Y, u.WTrojDodaj,
                           u.ZmienZ, false, wy);
    else
      dTEREN.DodajPunktTEREN(p.Opis, u.WTrojDodaj, p.X, p.Y, p.Z, u.ZmienZ, false, wy);
    if (wy.Ok) ++dodane; else ++pominiete;
  }
  if (wBuforze) {
    PktPlik.Dane.resize(static_cast<size_t>(dodane));
    TEREN.Punkty.swap(PktPlik.Dane);
    TEREN.IloscPunktow = dodane;
    PktPlik.Oproznij();
    przeniesione = true;
  }
  // the buffer gave its descriptions away: a further test parses the file again
  if (przeniesione) klucz_ = {};
  PortyNMT().Przerysuj();
  w.Komunikat = std::string(proj ? "Wczytano do teren PROJEKTOWANY " : "Wczytano do teren ISTNIEJĄCY ") +
                txt::IntToStr(dodane) + " punktów, pominięto (powtórki) " + txt::IntToStr(pominiete) +
                " odfiltrowano " + txt::IntToStr(odfiltrowane) + " szt.";
  if (iloscNieczytelnych_ > 0)
    w.Komunikat += " Nieczytelne wiersze pliku (pominięte): " + txt::IntToStr(iloscNieczytelnych_) +
                   " szt. (lista w teście).";
  if (!proj) {
    wlT.PlikZrodlowy = plik_;
    wlT.DataPliku = txt::Now();
    GenNMT.ISTN_Do_NMT_Po_Imporcie();
    w.RoboczyJakTeren = true;
  } else {
    wlpro.genWSP = 1;
    wlpro.genOBIEKT = 0;
    wlpro.genTRASAPOL = 0;
    PortyNMT().PrzepiszPunktyProjektowe();
    GenNMT.AKTYWNY_Do_NMT();
    wlP.PlikZrodlowy = plik_;
    wlP.DataPliku = txt::Now();
  }
}

void TWczytanieDanychLogika::PokazWarstwyDXF(const std::string& plik, TWynikWczytania& w) const {
  w.Podglad.clear();
  std::vector<std::string> l;
  if (!files::CzytajLinie(plik, l)) {
    if (files::PlikIstnieje(plik)) {
      w.Modalny = " Plik " + plik + " zablokowany.\n        ZAMKNIJ PROGRAM EDYTUJĄCY !!!";
    } else {
      w.Podglad.push_back(kBladPliku);
    }
    return;
  }
  std::vector<std::pair<int32_t, std::string>> pary;
  if (!ParyDXF(l, pary)) {
    w.Uwagi.push_back("Brak sekcji ENTITIES (nieprawidłowa wersja pliku dxf  - tylko r2000).");
    return;
  }
  for (size_t i = 0; i + 1 < pary.size(); ++i) {
    if (pary[i].first == 100 && pary[i].second == "AcDbEntity" && pary[i + 1].first == 8) {
      const std::string& n = pary[i + 1].second;
      if (std::find(w.Podglad.begin(), w.Podglad.end(), n) == w.Podglad.end()) w.Podglad.push_back(n);
      ++i;
    }
  }
}

void TWczytanieDanychLogika::WczytajTekstyDXF(const std::string& plik, const std::string& warstwa, bool lista,
                                              TWynikWczytania& w) {
  if (plik.size() < 3) {
    w.Modalny = "Nie wskazano pliku dxf.";
    return;
  }
  if (txt::Length(warstwa) < 2) {
    w.Modalny = "Wymagana nazwa warstwy min. 2 znaki.";
    return;
  }
  PktPlik.Oproznij();
  klucz_ = {};
  w.Podglad.clear();
  w.Uwagi.clear();
  std::vector<std::string> l;
  if (!files::CzytajLinie(plik, l)) {
    // The file cannot be read: said in the remarks, nothing loaded.
    w.Uwagi.push_back(kBladPliku);
    return;
  }
  std::vector<std::pair<int32_t, std::string>> pary;
  size_t pierwsza = 0;
  if (!ParyDXF(l, pary, &pierwsza)) return;
  // a drawing cut short before its section's end: the points after the cut are missing
  if (std::none_of(pary.begin(), pary.end(),
                   [](const auto& p) { return dxf::KoniecSekcji(p.first, p.second); })) {
    w.Modalny = "Plik " + plik + ", linia " + std::to_string(l.size()) + ": " + dxf::kKoniecWSekcji;
    return;
  }
  const std::string szukana = txt::UpperCase(warstwa);
  for (size_t i = 0; i < pary.size(); ++i) {
    if (!(pary[i].first == 0 && pary[i].second == "TEXT")) continue;
    std::string nazwa;
    bool pasuje = false, jestZ = false, zle = false;
    double x = 0, y = 0, z = 0;
    size_t zlaWsp = 0;  // the pair of a coordinate that is no number (0: none)
    size_t j = i + 1;
    for (; j < pary.size() && pary[j].first != 0; ++j) {
      const auto& [k, v] = pary[j];
      if (k == 8) {
        nazwa = v;
        pasuje = txt::UpperCase(v).find(szukana) != std::string::npos;
      } else if (k == 10 || k == 20) {
        if (!Liczba(v, k == 10 ? x : y) && zlaWsp == 0) zlaWsp = j;
      } else if (k == 1 && pasuje) {
        if (Liczba(v, z)) jestZ = true; else zle = true;
      }
    }
    i = j - 1;
    if (!pasuje || !jestZ || zle) continue;
    if (zlaWsp != 0) {
      // a level that would be taken at a place the file does not give: the file is refused,
      // nothing of it is kept for "Wprowadź dane"
      PktPlik.Oproznij();
      w.Podglad.clear();
      w.Modalny = "Plik " + plik + ", linia " + std::to_string(pierwsza + 2 * zlaWsp) + ": \"" +
                  txt::Excerpt(pary[zlaWsp].second) + "\" nie jest prawidłową współrzędną.";
      return;
    }
    if (lista)
      w.Podglad.push_back("PUNKT (" + nazwa + ") X= " + txt::FloatToStrF(y, txt::FloatFormat::Fixed, 15, 3) +
                          " Y= " + txt::FloatToStrF(x, txt::FloatFormat::Fixed, 15, 3) +
                          " Z= " + txt::FloatToStrF(z, txt::FloatFormat::Fixed, 15, 3));
    TPunktNMT q;
    q.X = WartoscF3(x) - DaneUstawieniaTrasy.PrzesX2;
    q.Y = WartoscF3(y) - DaneUstawieniaTrasy.PrzesY2;
    q.Z = WartoscF3(z);
    q.Znacznik = 0;
    q.Ref = -1001;
    PktPlik.Dodaj(q);
  }
}

std::vector<std::string> InfoWczytanych(int32_t teren) {
  size_t poza = 0;
  return InfoWczytanych(teren, SIZE_MAX, poza);
}

std::vector<std::string> InfoWczytanych(int32_t teren, size_t maks, size_t& poza) {
  std::vector<std::string> r;
  poza = 0;
  const bool proj = teren == 2;
  const DaneUstawieniaWyswietlaniaNMT& u = proj ? wlP : wlT;
  const int32_t n = proj ? PktWsp.Ilosc : TEREN.IloscPunktow;
  r.push_back(std::string(proj ? "Info _aktualnie wczytane_ PROJ.    Ilość punktów   -  "
                               : "Info _aktualnie wczytane_ TEREN ISTN.    Ilość punktów   -  ") +
              txt::IntToStr(n) + " szt.");
  if (txt::Length(u.PlikZrodlowy) > 1) r.push_back("Plik :" + u.PlikZrodlowy);
  if (u.DataPliku > 0.01)
    r.push_back("Data :" + txt::FormatDateTime("yyyy-mm-dd", u.DataPliku) + "; godz:" +
                txt::FormatDateTime("hh:nn:ss", u.DataPliku));
  r.push_back("Lp.               X              Y              Z");
  const double px = DaneUstawieniaTrasy.PrzesX2, py = DaneUstawieniaTrasy.PrzesY2;
  auto f = [](double v) { return txt::FormatFloat("##################0.00", v); };
  for (int32_t i = 0; i < n; ++i) {
    if (static_cast<size_t>(i) >= maks) {
      poza = static_cast<size_t>(n - i);
      break;
    }
    double x = 0, y = 0, z = 0;
    if (proj) {
      x = PktWsp[i].X;
      y = PktWsp[i].Y;
      z = PktWsp[i].Z;
    } else {
      x = TEREN.Punkty[static_cast<size_t>(i)].X;
      y = TEREN.Punkty[static_cast<size_t>(i)].Y;
      z = TEREN.Punkty[static_cast<size_t>(i)].Z;
    }
    std::string s(53, ' ');
    auto wstaw = [&](size_t poz, const std::string& t) {
      s = txt::Insert(t, s, static_cast<int>(poz));
    };
    // Left to right, so that each value starts at its own column under the header.
    wstaw(6, txt::IntToStr(i + 1) + ".");
    wstaw(20, f(y + py));
    wstaw(35, f(x + px));
    wstaw(50, f(z));
    r.push_back(Funkcje.UsunSpacjeKoncowe(s));
  }
  return r;
}

}  // namespace pelago
