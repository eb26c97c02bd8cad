#include "common/dxf/dxf_plik.h"

#include <cmath>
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
  if (!otwarty_) return;
  plik_.close();
  plik_.clear();
  otwarty_ = false;
  zapis_.Porzuc();
}

void DxfPlik::Wiersz(std::string_view bajty) {
  if (!otwarty_ || blad_zapisu_) return;
  plik_.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
  plik_.write("\r\n", 2);
  if (!plik_) blad_zapisu_ = true;
}

void DxfPlik::WierszTekstu(std::string_view utf8) { Wiersz(txt::Utf8ToCp1250(utf8)); }

void DxfPlik::WierszLiczby(double v) {
  if (!std::isfinite(v)) {
    // No reader takes "INF" or "NAN": the export stops and the target stays as it was.
    nieskonczona_ = blad_zapisu_ = true;
    return;
  }
  Wiersz(txt::FormatDxfNumber(v));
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
  Wiersz(DXFLiczba(x));
  Wiersz(" 20");
  Wiersz(DXFLiczba(y));
  Wiersz(" 30");
  Wiersz(DXFLiczba(z));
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
