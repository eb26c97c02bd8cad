#include "common/dxf/dxf_plik.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "common/text/cp1250.h"
#include "common/text/fixed_decimals.h"
#include "common/text/numbers.h"

namespace dxf {

DxfPlik::~DxfPlik() { Porzuc(); }

bool DxfPlik::Otworz(const std::string& cel) {
  Porzuc();
  cel_ = std::filesystem::path(cel);
  blad_zapisu_ = false;
  if (!zapis_.Otworz(cel, blad_)) return false;
  if (!plik_.Otworz(zapis_.Tymczasowy())) {
    zapis_.Porzuc();
    blad_ = "Nie można utworzyć pliku " + cel;
    return false;
  }
  otwarty_ = true;
  nieskonczona_ = false;
  blad_.clear();
  // The code page first, so that other readers show the Polish letters of the windows-1250 texts.
  for (const char* w : {"0", "SECTION", "2", "HEADER", "9", "$DWGCODEPAGE", "3", "ANSI_1250", "0",
                        "ENDSEC", "0", "SECTION", "2", "ENTITIES"})
    Wiersz(w);
  return true;
}

bool DxfPlik::Zamknij() {
  if (!otwarty_) {
    if (blad_.empty()) blad_ = "Brak otwartego pliku DXF.";
    return false;
  }
  Wiersz("0");
  Wiersz("ENDSEC");
  Wiersz("0");
  Wiersz("EOF");
  if (!plik_.Zamknij()) blad_zapisu_ = true;
  otwarty_ = false;
  const std::string nazwa = cel_.string();
  if (blad_zapisu_) {
    zapis_.Porzuc();
    blad_ = nieskonczona_ ? "Eksport do pliku " + nazwa +
                                " przerwany: skala lub współrzędna nie jest liczbą skończoną."
                          : "Błąd zapisu pliku " + nazwa;
    return false;
  }
  if (!zapis_.Zatwierdz(blad_)) return false;
  blad_.clear();
  return true;
}

void DxfPlik::Porzuc() {
  if (!otwarty_) return;
  plik_.Porzuc();
  otwarty_ = false;
  zapis_.Porzuc();
}

void DxfPlik::Wiersz(std::string_view bajty) {
  if (!otwarty_ || blad_zapisu_) return;
  plik_.Dopisz(bajty);
  plik_.Dopisz("\r\n");
}

namespace {

bool Ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The shortest digits of a finite non-zero |v| and its decimal exponent (v = 0.d1d2.. * 10^e10);
// more than 15 are rounded to 15 with zaokraglij, else false.
bool CyfryKrotkie(double v, char* cyfry, int& ile, int& e10, bool zaokraglij) {
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  const char* const e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(r.ptr - buf)));
  if (e == nullptr) return false;
  ile = 0;
  for (const char* p = buf; p < e; ++p)
    if (*p != '.') cyfry[ile++] = *p;
  while (ile > 1 && cyfry[ile - 1] == '0') --ile;
  int w = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, w);
  e10 = w + 1;
  if (ile <= 15) return true;
  if (!zaokraglij) return false;
  // as the general formatter rounds the shortest digits: half up at the sixteenth
  const bool wGore = cyfry[15] >= '5';
  ile = 15;
  if (wGore) {
    int i = ile - 1;
    while (i >= 0 && cyfry[i] == '9') cyfry[i--] = '0';
    if (i >= 0) {
      ++cyfry[i];
    } else {
      cyfry[0] = '1';
      ile = 1;
      ++e10;
    }
  }
  while (ile > 1 && cyfry[ile - 1] == '0') --ile;
  return true;
}

// The fifteen digits of a finite |v| > 0 rounded as FormatDxfNumber rounds its shortest digits,
// and its decimal exponent (v = 0.d1d2.. * 10^e10), from the value scaled to fifteen integer
// digits where that decides them: the scaled value lies within half its ulp of a * 10^k (an exact
// power of ten), the shortest digits within half an ulp of a, so together within 0.18 of the
// scaled shortest digits; away from a tie of the sixteenth digit by more than that both round to
// the same integer. False near such a tie and beyond the exact powers of ten. (The digits need no
// shortest form: most numbers of a drawing are decided so.)
bool CyfryPietnastu(double a, char* cyfry, int& e10) {
  static constexpr double kPotegi[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // the decimal exponent from the binary one: floor(b log10 2), the true one or one less
  // the binary exponent as frexp gives it (a = m 2^b, 0.5 <= m < 1), read from the bits
  uint64_t bity = 0;
  std::memcpy(&bity, &a, sizeof bity);
  const int wykladnik = static_cast<int>((bity >> 52) & 0x7ff);
  if (wykladnik == 0) return false;  // subnormal: the shortest digits
  const int b = wykladnik - 1022;
  int e = ((b - 1) * 78913) >> 18;
  for (int proba = 0; proba < 3; ++proba) {
    const int p = 14 - e;
    if (p > 22 || p < -22) return false;
    const double s = p >= 0 ? a * kPotegi[p] : a / kPotegi[-p];
    if (s >= 1e15) {
      ++e;
      continue;
    }
    if (s < 1e14) {
      --e;
      continue;
    }
    const double calosc = std::floor(s);  // exact: s < 2^50
    const double reszta = s - calosc;
    if (std::fabs(reszta - 0.5) <= 0.25) return false;
    uint64_t k = static_cast<uint64_t>(calosc) + (reszta > 0.5 ? 1u : 0u);
    if (k == 1000000000000000ull) {
      k = 100000000000000ull;
      ++e;
    }
    // seven digits and eight, each by 32-bit steps
    uint32_t gora = static_cast<uint32_t>(k / 100000000u), dol = static_cast<uint32_t>(k % 100000000u);
    for (int i = 14; i >= 7; --i, dol /= 10) cyfry[i] = static_cast<char>('0' + dol % 10);
    for (int i = 6; i >= 0; --i, gora /= 10) cyfry[i] = static_cast<char>('0' + gora % 10);
    e10 = e + 1;
    return true;
  }
  return false;
}

// FormatDxfNumber: the shortest digits rounded to 15 as the general formatter rounds them, padded
// with zeros. False for zero and for what is no number.
bool LiczbaNaukowa(double v, char* out, size_t& n) {
  char c[24];
  int ile = 0, e10 = 0;
  if (!std::isfinite(v) || v == 0.0) return false;
  if (CyfryPietnastu(std::fabs(v), c, e10)) ile = 15;
  else if (!CyfryKrotkie(v, c, ile, e10, true)) return false;
  int e = e10 - 1;
  if (e > 9999 || e < -9999) return false;
  n = 0;
  out[n++] = v < 0 ? '-' : ' ';
  out[n++] = c[0];
  out[n++] = '.';
  if (ile == 15) {
    std::memcpy(out + n, c + 1, 14);
    n += 14;
  } else {
    for (int i = 1; i < 15; ++i) out[n++] = i < ile ? c[i] : '0';
  }
  out[n++] = 'E';
  out[n++] = e < 0 ? '-' : '+';
  if (e < 0) e = -e;
  for (int d = 1000; d > 0; d /= 10) out[n++] = static_cast<char>('0' + (e / d) % 10);
  return true;
}

// DXFLiczba ("#####################0.00##") written into out (room for 64 characters): the value
// with four decimals (txt::FormatFixedDecimalsFast) and its zeros after the second dropped, or
// the general way for what that does not decide. Its length.
size_t LiczbaStala(double v, char* out) {
  size_t n = txt::FormatFixedDecimalsFast(v, 4, out);
  if (n == 0) {
    const std::string s = DXFLiczba(v);
    n = std::min<size_t>(s.size(), 64);
    std::memcpy(out, s.data(), n);
    return n;
  }
  const size_t minimum = n - 2;  // the separator and two decimals stay
  while (n > minimum && out[n - 1] == '0') --n;
  return n;
}

}  // namespace

// One entity made in place, straight in the file's buffer, and taken at once: the same lines as
// a Wiersz each. A number that is not finite stops the export (the entity and everything after
// it is dropped).
class DxfPlik::Encja {
 public:
  explicit Encja(DxfPlik& d) : d_(d), b_(d.plik_.Miejsce(kRozmiar)) {}
  Encja(const Encja&) = delete;
  Encja& operator=(const Encja&) = delete;
  ~Encja() {
    if (d_.blad_zapisu_) return;
    d_.plik_.Dodano(n_);
  }
  // Lines as they are, each with its CR LF.
  void Surowe(std::string_view t) {
    if (Miejsce(t.size())) Dodaj(t);
    else Obok(t);
  }
  void Wiersz(std::string_view t) {
    if (Miejsce(t.size() + 2)) {
      Dodaj(t);
      Dodaj("\r\n");
    } else {
      Obok(t);
      Obok("\r\n");
    }
  }
  // UTF-8 text as windows-1250.
  void Tekst(std::string_view utf8) {
    if (Ascii(utf8)) Wiersz(utf8);
    else Wiersz(txt::Utf8ToCp1250(utf8));
  }
  void Calkowita(int32_t v) {
    Miejsce(16);
    n_ = static_cast<size_t>(std::to_chars(b_ + n_, b_ + kRozmiar, v).ptr - b_);
    Dodaj("\r\n");
  }
  // The 23-character scientific form (FormatDxfNumber).
  void Naukowa(double v) {
    Miejsce(66);
    // a value met lately (a shared end of two lines, a text's height, angle and width factor)
    // takes its form from the small table of the last forms
    uint64_t bity = 0;
    std::memcpy(&bity, &v, sizeof bity);
    FormaNaukowa& z = d_.naukowe_[static_cast<size_t>((bity * 0x9E3779B97F4A7C15ull) >> 56)];
    if (z.n > 0 && z.bity == bity) {
      // the whole slot at once (a fixed size: a few moves, where a copy of z.n bytes is a slow
      // string instruction); what lies past the form is overwritten next
      std::memcpy(b_ + n_, z.t, sizeof z.t);
      n_ += z.n;
      Dodaj("\r\n");
      return;
    }
    size_t k = 0;
    if (!LiczbaNaukowa(v, b_ + n_, k)) {
      const std::string t = txt::FormatDxfNumber(v);
      k = std::min<size_t>(t.size(), 64);
      std::memcpy(b_ + n_, t.data(), k);
    }
    if (k <= sizeof z.t) {
      z.bity = bity;
      z.n = static_cast<uint8_t>(k);
      std::memcpy(z.t, b_ + n_, sizeof z.t);  // the room holds 66 bytes
    }
    n_ += k;
    Dodaj("\r\n");
  }
  // A 3D-polyline coordinate (DXFLiczba).
  void Stala(double v) {
    Miejsce(66);
    n_ += LiczbaStala(v, b_ + n_);
    Dodaj("\r\n");
  }
  // Group codes, each followed by its number in the scientific form; false (the export stopped)
  // when one is not finite.
  bool Liczby(std::initializer_list<std::pair<std::string_view, double>> pary) {
    for (const auto& [kod, v] : pary)
      if (!Skonczona(v)) return false;
    for (const auto& [kod, v] : pary) {
      Wiersz(kod);
      Naukowa(v);
    }
    return true;
  }
  bool Skonczona(double v) {
    if (std::isfinite(v)) return true;
    // No reader takes "INF" or "NAN": the export stops and the target stays as it was.
    d_.nieskonczona_ = d_.blad_zapisu_ = true;
    return false;
  }
  void Poczatek(std::string_view typ, std::string_view warstwa, int32_t kolor, std::string_view podklasa) {
    Glowa& g = d_.glowa_;
    if (g.bajty.empty() || g.kolor != kolor || g.warstwa != warstwa || g.typ != typ || g.podklasa != podklasa) {
      g.typ = typ;
      g.warstwa = warstwa;
      g.podklasa = podklasa;
      g.kolor = kolor;
      char liczba[16];
      const auto r = std::to_chars(liczba, liczba + sizeof liczba, kolor);
      const std::string w1250 = Ascii(warstwa) ? std::string() : txt::Utf8ToCp1250(warstwa);
      const std::string_view czesci[] = {"0\r\n", typ, "\r\n100\r\nAcDbEntity\r\n8\r\n",
                                         w1250.empty() ? warstwa : std::string_view(w1250), "\r\n62\r\n",
                                         std::string_view(liczba, static_cast<size_t>(r.ptr - liczba)),
                                         "\r\n100\r\n", podklasa, "\r\n"};
      size_t n = 0;
      for (std::string_view c : czesci) n += c.size();
      g.bajty.resize(n);
      n = 0;
      for (std::string_view c : czesci) {
        std::memcpy(g.bajty.data() + n, c.data(), c.size());
        n += c.size();
      }
    }
    Surowe(g.bajty);
  }
  // Head of a part of a 3D polyline (padded group codes): type, entity marker, layer.
  void Czesc3D(std::string_view typ, std::string_view warstwa) {
    Surowe("  0\r\n");
    Wiersz(typ);
    Surowe("100\r\nAcDbEntity\r\n  8\r\n");
    Tekst(warstwa);
  }

 private:
  // Room for k more bytes: the bytes made so far go to the buffer when there is none; false when
  // k does not fit at all.
  bool Miejsce(size_t k) {
    if (n_ + k <= kRozmiar) return true;
    d_.plik_.Dodano(n_);
    n_ = 0;
    const bool miesci = k <= kRozmiar;
    if (miesci) b_ = d_.plik_.Miejsce(kRozmiar);
    return miesci;
  }
  // Bytes too long for the room, after those taken (Miejsce took them): straight into the file,
  // and new room after them.
  void Obok(std::string_view t) {
    d_.plik_.Dopisz(t);
    b_ = d_.plik_.Miejsce(kRozmiar);
  }
  void Dodaj(std::string_view t) {
    std::memcpy(b_ + n_, t.data(), t.size());
    n_ += t.size();
  }
  static constexpr size_t kRozmiar = 2048;
  DxfPlik& d_;
  char* b_;  // room for kRozmiar bytes in the file's buffer
  size_t n_ = 0;
};

void DxfPlik::Linia(std::string_view warstwa, int32_t kolor, double x1, double y1, double x2,
                    double y2) {
  if (!otwarty_ || blad_zapisu_) return;
  Encja e(*this);
  if (!e.Skonczona(x1) || !e.Skonczona(y1) || !e.Skonczona(x2) || !e.Skonczona(y2)) return;
  e.Poczatek("LINE", warstwa, kolor, "AcDbLine");
  e.Liczby({{"10", x1}, {"20", y1}, {"11", x2}, {"21", y2}});
}

void DxfPlik::Tekst(std::string_view warstwa, int32_t kolor, std::string_view tekst, double x,
                    double y, double kat, double wspSzerokosci, double wysokosc) {
  if (!otwarty_ || blad_zapisu_) return;
  Encja e(*this);
  for (double v : {x, y, wysokosc, kat, wspSzerokosci})
    if (!e.Skonczona(v)) return;
  e.Poczatek("TEXT", warstwa, kolor, "AcDbText");
  e.Liczby({{"10", x}, {"20", y}, {"40", wysokosc}});
  e.Wiersz("1");
  e.Tekst(tekst);
  e.Liczby({{"50", kat}, {"41", wspSzerokosci}});
}

void DxfPlik::Luk(std::string_view warstwa, int32_t kolor, double xs, double ys, double r,
                  double katPocz, double katKon) {
  if (!otwarty_ || blad_zapisu_) return;
  Encja e(*this);
  for (double v : {xs, ys, r, katPocz, katKon})
    if (!e.Skonczona(v)) return;
  e.Poczatek("ARC", warstwa, kolor, "AcDbCircle");
  e.Liczby({{"10", xs}, {"20", ys}, {"40", r}, {"50", katPocz}, {"51", katKon}});
}

void DxfPlik::Okrag(std::string_view warstwa, int32_t kolor, double xs, double ys, double r) {
  if (!otwarty_ || blad_zapisu_) return;
  Encja e(*this);
  for (double v : {xs, ys, r})
    if (!e.Skonczona(v)) return;
  e.Poczatek("CIRCLE", warstwa, kolor, "AcDbCircle");
  e.Liczby({{"10", xs}, {"20", ys}, {"40", r}});
}

void DxfPlik::Polilinia3D(std::string_view warstwa, double x1, double y1, double z1, double x2,
                          double y2, double z2, double x3, double y3, double z3) {
  if (!otwarty_ || blad_zapisu_) return;
  Encja e(*this);
  const double v[9] = {x1, y1, z1, x2, y2, z2, x3, y3, z3};
  for (double x : v)
    if (!e.Skonczona(x)) return;
  e.Czesc3D("POLYLINE", warstwa);
  e.Surowe("100\r\nAcDb3dPolyline\r\n 66\r\n     1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n 70\r\n     9\r\n");
  for (int k = 0; k < 3; ++k) {
    e.Czesc3D("VERTEX", warstwa);
    e.Surowe("100\r\nAcDbVertex\r\n100\r\nAcDb3dPolylineVertex\r\n 10\r\n");
    e.Stala(v[3 * k]);
    e.Surowe(" 20\r\n");
    e.Stala(v[3 * k + 1]);
    e.Surowe(" 30\r\n");
    e.Stala(v[3 * k + 2]);
    e.Surowe(" 70\r\n    32\r\n");
  }
  e.Czesc3D("SEQEND", warstwa);
}

std::string DXFLiczba(double v) { return txt::FormatFloat("#####################0.00##", v); }

}  // namespace dxf
