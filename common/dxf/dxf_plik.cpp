#include "common/dxf/dxf_plik.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"

namespace dxf {

DxfPlik::~DxfPlik() { Porzuc(); }

bool DxfPlik::Otworz(const std::string& cel) {
  Porzuc();
  cel_ = std::filesystem::path(cel);
  blad_zapisu_ = false;
  if (!zapis_.Otworz(cel, blad_)) return false;
  plik_.clear();
  plik_.open(zapis_.Tymczasowy(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!plik_.is_open()) {
    plik_.clear();
    zapis_.Porzuc();
    blad_ = "Nie można utworzyć pliku " + cel;
    return false;
  }
  otwarty_ = true;
  nieskonczona_ = false;
  blad_.clear();
  bufor_.clear();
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
  Oproznij();
  plik_.flush();
  if (!plik_) blad_zapisu_ = true;
  plik_.close();
  if (plik_.fail()) blad_zapisu_ = true;
  plik_.clear();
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
  bufor_.clear();
  if (!otwarty_) return;
  plik_.close();
  plik_.clear();
  otwarty_ = false;
  zapis_.Porzuc();
}

void DxfPlik::Wiersz(std::string_view bajty) {
  if (!otwarty_ || blad_zapisu_) return;
  bufor_.append(bajty);
  bufor_.append("\r\n", 2);
  if (bufor_.size() >= (1u << 20)) Oproznij();
}

void DxfPlik::Oproznij() {
  if (!bufor_.empty() && !blad_zapisu_) {
    plik_.write(bufor_.data(), static_cast<std::streamsize>(bufor_.size()));
    if (!plik_) blad_zapisu_ = true;
  }
  bufor_.clear();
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

// FormatDxfNumber: the shortest digits rounded to 15 as the general formatter rounds them, padded
// with zeros. False for zero and for what is no number.
bool LiczbaNaukowa(double v, char* out, size_t& n) {
  char c[24];
  int ile = 0, e10 = 0;
  if (!std::isfinite(v) || v == 0.0 || !CyfryKrotkie(v, c, ile, e10, true)) return false;
  int e = e10 - 1;
  if (e > 9999 || e < -9999) return false;
  n = 0;
  out[n++] = v < 0 ? '-' : ' ';
  out[n++] = c[0];
  out[n++] = '.';
  for (int i = 1; i < 15; ++i) out[n++] = i < ile ? c[i] : '0';
  out[n++] = 'E';
  out[n++] = e < 0 ? '-' : '+';
  if (e < 0) e = -e;
  for (int d = 1000; d > 0; d /= 10) out[n++] = static_cast<char>('0' + (e / d) % 10);
  return true;
}

// DXFLiczba ("#####################0.00##") for a value whose shortest form has at most 15 digits
// and at most four decimals: its digits, at least two decimals. False for the other values.
bool LiczbaStala(double v, char* out, size_t& n) {
  char c[24];
  int ile = 0, e10 = 0;
  if (!std::isfinite(v) || v == 0.0 || !CyfryKrotkie(v, c, ile, e10, false)) return false;
  const int dziesietne = std::max(ile - e10, 0);
  if (dziesietne > 4 || e10 > 15) return false;
  n = 0;
  if (v < 0) out[n++] = '-';
  if (e10 <= 0) {
    out[n++] = '0';
  } else {
    for (int i = 0; i < e10; ++i) out[n++] = i < ile ? c[i] : '0';
  }
  out[n++] = txt::DecimalSeparator();
  const int pokaz = std::max(dziesietne, 2);
  for (int k = 0; k < pokaz; ++k) {
    const int i = e10 + k;  // index of the k-th decimal among the digits
    out[n++] = i >= 0 && i < ile ? c[i] : '0';
  }
  return true;
}

}  // namespace

void DxfPlik::WierszTekstu(std::string_view utf8) {
  if (Ascii(utf8)) Wiersz(utf8);
  else Wiersz(txt::Utf8ToCp1250(utf8));
}

void DxfPlik::WierszLiczby(double v) {
  if (!std::isfinite(v)) {
    // No reader takes "INF" or "NAN": the export stops and the target stays as it was.
    nieskonczona_ = blad_zapisu_ = true;
    return;
  }
  char b[32];
  size_t n = 0;
  if (LiczbaNaukowa(v, b, n)) Wiersz(std::string_view(b, n));
  else Wiersz(txt::FormatDxfNumber(v));
}

void DxfPlik::WierszLiczbyStalej(double v) {
  char b[32];
  size_t n = 0;
  if (LiczbaStala(v, b, n)) Wiersz(std::string_view(b, n));
  else Wiersz(DXFLiczba(v));
}

void DxfPlik::Liczby(std::initializer_list<std::pair<std::string_view, double>> pary) {
  for (const auto& [kod, v] : pary) {
    Wiersz(kod);
    WierszLiczby(v);
  }
}

void DxfPlik::PoczatekEncji(std::string_view typ, std::string_view warstwa, int32_t kolor,
                            std::string_view podklasa) {
  Wiersz("0");
  Wiersz(typ);
  Wiersz("100");
  Wiersz("AcDbEntity");
  Wiersz("8");
  WierszTekstu(warstwa);
  Wiersz("62");
  Wiersz(txt::IntToStr(kolor));
  Wiersz("100");
  Wiersz(podklasa);
}

void DxfPlik::Linia(std::string_view warstwa, int32_t kolor, double x1, double y1, double x2,
                    double y2) {
  if (!otwarty_) return;
  PoczatekEncji("LINE", warstwa, kolor, "AcDbLine");
  Liczby({{"10", x1}, {"20", y1}, {"11", x2}, {"21", y2}});
}

void DxfPlik::Tekst(std::string_view warstwa, int32_t kolor, std::string_view tekst, double x,
                    double y, double kat, double wspSzerokosci, double wysokosc) {
  if (!otwarty_) return;
  PoczatekEncji("TEXT", warstwa, kolor, "AcDbText");
  Liczby({{"10", x}, {"20", y}, {"40", wysokosc}});
  Wiersz("1");
  WierszTekstu(tekst);
  Liczby({{"50", kat}, {"41", wspSzerokosci}});
}

void DxfPlik::Luk(std::string_view warstwa, int32_t kolor, double xs, double ys, double r,
                  double katPocz, double katKon) {
  if (!otwarty_) return;
  PoczatekEncji("ARC", warstwa, kolor, "AcDbCircle");
  Liczby({{"10", xs}, {"20", ys}, {"40", r}, {"50", katPocz}, {"51", katKon}});
}

void DxfPlik::Okrag(std::string_view warstwa, int32_t kolor, double xs, double ys, double r) {
  if (!otwarty_) return;
  PoczatekEncji("CIRCLE", warstwa, kolor, "AcDbCircle");
  Liczby({{"10", xs}, {"20", ys}, {"40", r}});
}

void DxfPlik::PoczatekCzesci3D(std::string_view typ, std::string_view warstwa) {
  Wiersz("  0");
  Wiersz(typ);
  Wiersz("100");
  Wiersz("AcDbEntity");
  Wiersz("  8");
  WierszTekstu(warstwa);
}

void DxfPlik::Wierzcholek3D(std::string_view warstwa, double x, double y, double z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) nieskonczona_ = blad_zapisu_ = true;
  PoczatekCzesci3D("VERTEX", warstwa);
  Wiersz("100");
  Wiersz("AcDbVertex");
  Wiersz("100");
  Wiersz("AcDb3dPolylineVertex");
  Wiersz(" 10");
  WierszLiczbyStalej(x);
  Wiersz(" 20");
  WierszLiczbyStalej(y);
  Wiersz(" 30");
  WierszLiczbyStalej(z);
  Wiersz(" 70");
  Wiersz("    32");
}

void DxfPlik::Polilinia3D(std::string_view warstwa, double x1, double y1, double z1, double x2,
                          double y2, double z2, double x3, double y3, double z3) {
  if (!otwarty_) return;
  PoczatekCzesci3D("POLYLINE", warstwa);
  Wiersz("100");
  Wiersz("AcDb3dPolyline");
  Wiersz(" 66");
  Wiersz("     1");
  Wiersz(" 10");
  Wiersz("0.0");
  Wiersz(" 20");
  Wiersz("0.0");
  Wiersz(" 30");
  Wiersz("0.0");
  Wiersz(" 70");
  Wiersz("     9");  // closed, 3D
  Wierzcholek3D(warstwa, x1, y1, z1);
  Wierzcholek3D(warstwa, x2, y2, z2);
  Wierzcholek3D(warstwa, x3, y3, z3);
  PoczatekCzesci3D("SEQEND", warstwa);
}

std::string DXFLiczba(double v) { return txt::FormatFloat("#####################0.00##", v); }

}  // namespace dxf
