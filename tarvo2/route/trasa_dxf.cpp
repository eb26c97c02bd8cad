#include "tarvo2/route/trasa_dxf.h"

#include <cmath>
#include <map>

#include "common/alignment/zalomy_w_punkcie.h"
#include "common/dxf/czytnik_par.h"
#include "common/files/linie_danych.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"

namespace tarvo2::dxftrasa {

namespace {

// The pairs of a DXF file: group code and value.
class Pary {
 public:
  explicit Pary(const std::vector<std::string>& linie) : linie_(linie) {}
  // The next pair; false at the end of the file or on a group code that is no number.
  bool Nastepna() {
    if (!blad.empty() || i_ + 1 >= linie_.size()) return false;
    const std::string kod = txt::Trim(linie_[i_]);
    wartosc = linie_[i_ + 1];
    if (!wartosc.empty() && wartosc.back() == '\r') wartosc.pop_back();
    surowyKod = kod;
    i_ += 2;
    int32_t k = 0;
    if (!txt::TryStrToInt(kod, k)) {
      blad = "Nieprawidłowy kod grupy w linii " + std::to_string(i_ - 1) + ".";
      return false;
    }
    this->kod = k;
    if (dxf::KoniecSekcji(k, wartosc)) zamknieta_ = true;
    return true;
  }
  // Skips to the value "ENTITIES"; false when there is none.
  bool DoEncji() {
    while (Nastepna())
      if (wartosc == "ENTITIES") {
        zamknieta_ = false;
        return true;
      }
    if (blad.empty()) blad = "Brak sekcji ENTITIES.";
    return false;
  }
  // At the end of the reading: a section that neither ENDSEC nor EOF closed was cut short, and
  // what followed the cut is missing.
  void SprawdzKoniec() {
    // (the lines are the file's as files::CzytajLinie gives them: the last is the file's last)
    if (blad.empty() && !zamknieta_) blad = "Linia " + std::to_string(linie_.size()) + ": " + dxf::kKoniecWSekcji;
  }
  // The value as a coordinate or a bulge: a number within the data files' limit (the route table
  // refuses another where it is typed); otherwise the reading stops with its line and value.
  double Liczba() {
    double v = 0.0;
    if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(wartosc)), v) && std::fabs(v) <= files::MaksWartosc)
      return v;
    if (blad.empty()) blad = "Błędna liczba w linii " + std::to_string(i_) + ": " + txt::Excerpt(wartosc);
    return 0.0;
  }
  // A number of the current value's text (a radius in a vertex's label) beyond the limit.
  void ZlaLiczba(const std::string& tekst) {
    if (blad.empty()) blad = "Błędna liczba w linii " + std::to_string(i_) + ": " + txt::Excerpt(tekst);
  }
  int32_t kod = 0;
  std::string surowyKod;
  std::string wartosc;
  std::string blad;

 private:
  const std::vector<std::string>& linie_;
  size_t i_ = 0;
  bool zamknieta_ = false;
};

std::string F4(double v) { return txt::FormatFloat("0.0000", v); }

// A vertex the route table could not take (the table and the project file hold no number beyond
// files::MaksWartosc): a point computed from the drawing, an intersection of two nearly parallel
// sides or the radius of a nearly straight bulge, may lie beyond though every number read was
// within. The reason, empty when every vertex fits.
std::string PozaZakresem(const std::vector<TPunktDXF>& punkty) {
  for (size_t i = 0; i < punkty.size(); ++i)
    if (std::string powod = dxf::PowodPozaZakresem({punkty[i].X, punkty[i].Y, punkty[i].R}, "tabeli trasy");
        !powod.empty())
      return "załom " + std::to_string(i + 1) + ": " + powod;
  return {};
}

}  // namespace

double PromienLuku(const TOdcinek& o, double b) {
  if (std::fabs(b) <= 0.0001) return 0.0;
  double x1 = o.x1, y1 = o.y1, x2 = o.x2, y2 = o.y2;
  if (b < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double c = std::hypot(x2 - x1, y2 - y1);
  const TPunktXY s = Funkcje.PunktZDomiaru(c / 2, std::fabs(b) * c / 2, x1, y1, x2, y2);
  return Funkcje.LukPrzez3Punkty(x1, y1, s.x, s.y, x2, y2).Promien;
}

int32_t LiczPolilinie(const std::vector<std::string>& linie, const std::string& warstwa) {
  Pary p(linie);
  if (!p.DoEncji()) return 0;
  int32_t n = 0;
  bool dalej = p.Nastepna();
  while (dalej) {
    if (p.kod == 0 && p.wartosc == "LWPOLYLINE") {
      while ((dalej = p.Nastepna()) && p.kod != 0)
        if (p.kod == 8 && p.wartosc == warstwa) ++n;
      continue;  // the pair with code 0 may start the next entity
    }
    dalej = p.Nastepna();
  }
  return n;
}

TWynikDXF CzytajPolilinie(const std::vector<std::string>& linie, const std::string& warstwa) {
  TWynikDXF w;
  Pary p(linie);
  if (!p.DoEncji()) {
    w.Blad = p.blad;
    return w;
  }
  std::vector<TPunktDXF>& pk = w.Punkty;
  TPunktDXF P;
  bool dalej = p.Nastepna();
  while (dalej) {
    if (!(p.kod == 0 && p.wartosc == "LWPOLYLINE")) {
      dalej = p.Nastepna();
      continue;
    }
    bool naWarstwie = false;
    double b = 0.0, Rp = 0.0;
    int32_t c = 0;
    while ((dalej = p.Nastepna()) && p.kod != 0) {
      if (p.kod == 8) {
        naWarstwie = p.wartosc == warstwa;
        w.Slad.push_back("WARSTWA  = " + warstwa);
      } else if (p.kod == 10) {
        P.X = p.Liczba();
      } else if (p.kod == 42) {
        b = p.Liczba();
      } else if (p.kod == 20) {
        P.Y = p.Liczba();
        if (!p.blad.empty()) break;
        if (!naWarstwie) continue;
        ++c;
        const std::string nr = std::to_string(c);
        const std::string ile = std::to_string(pk.size());
        if (std::fabs(b) < 0.000001 && std::fabs(Rp) < 0.0001) {
          w.Slad.push_back(nr + " ipxdf = " + ile + "   POLY (wa = " + txt::Excerpt(warstwa) + " X= " + F4(P.Y) +
                           " Y= " + F4(P.X));
          P.R = 0.0;
          P.Opis = "parm =0; R = 0";
          pk.push_back(P);
        } else if (std::fabs(b) < 0.000001 && std::fabs(Rp) > 0.0001) {
          if (pk.size() >= 3) {
            const TPunktDXF A = pk[pk.size() - 3], B = pk[pk.size() - 2], C = pk.back();
            const TWynikPrzeciecia I =
                Funkcje.PrzeciecieProstychPrzesun(A.X, A.Y, B.X, B.Y, C.X, C.Y, P.X, P.Y);
            w.Slad.push_back(nr + " Obliczam punkt załomu X= " + "   POLY (wa = " + txt::Excerpt(warstwa) +
                             "  " + F4(I.y) + " Y= " + F4(I.x));
            pk.pop_back();
            pk.pop_back();
            TPunktDXF z;
            z.X = I.x;
            z.Y = I.y;
            z.R = Rp;
            z.Opis = " Wsp obliczone z przecięcia";
            pk.push_back(z);
          } else {
            // an arc at the very start has no tangent before it: its ends stay plain vertices
            pk.back().R = 0.0;
          }
          P.R = 0.0;
          P.Opis.clear();
          pk.push_back(P);
          Rp = 0.0;
        } else if (std::fabs(b) > 0.000001 && std::fabs(Rp) < 0.0001) {
          Rp = pk.empty() ? 0.0 : PromienLuku(TOdcinek{pk.back().X, pk.back().Y, P.X, P.Y}, b);
          w.Slad.push_back(nr + " ipxdf = " + ile + "   POLY (wa = " + txt::Excerpt(warstwa) +
                           " Obliczam R dla parm = " + txt::FormatFloat("0.000", b) + " X= " +
                           F4(P.Y) + " Y= " + F4(P.X) + " R = " + Funkcje.LiczbaNaTekst(Rp));
          P.R = Rp;
          P.Opis = " parm = " + Funkcje.LiczbaNaTekst(b);
          pk.push_back(P);
          b = 0.0;
        }
      }
    }
  }
  p.SprawdzKoniec();
  if (p.blad.empty()) p.blad = PozaZakresem(pk);
  if (!p.blad.empty()) {
    w.Blad = p.blad;
    return w;
  }
  w.Slad.push_back("");
  w.Slad.push_back("warstwa  = " + warstwa);
  w.Slad.push_back("----------  pdxf");
  w.Slad.push_back("");
  for (size_t i = 0; i < pk.size(); ++i)
    w.Slad.push_back(" i = " + std::to_string(i) + " Pdxf X= " + F4(pk[i].Y) + " Y= " +
                     F4(pk[i].X) + "   R= " + txt::FormatFloat("0.00", pk[i].R) + "   " +
                     pk[i].Opis);
  w.Ok = true;
  return w;
}

TWynikDXF CzytajZalomy(const std::vector<std::string>& linie) {
  TWynikDXF w;
  Pary p(linie);
  if (!p.DoEncji()) {
    w.Blad = p.blad;
    return w;
  }
  std::map<int32_t, TPunktDXF> wiersze;
  double x = 0.0, y = 0.0;
  bool dalej = p.Nastepna();
  while (dalej) {
    if (p.wartosc != "AcDbText") {
      dalej = p.Nastepna();
      continue;
    }
    bool znaleziony = false;
    int32_t wiersz = 0;
    double R = 0.0;
    while ((dalej = p.Nastepna()) && p.surowyKod != "100") {
      if (p.kod == 10) {
        x = p.Liczba();
      } else if (p.kod == 20) {
        y = p.Liczba();
      } else if (p.kod == 1) {
        const std::string t = p.wartosc;
        znaleziony = txt::UpperCase(txt::Copy(t, 1, 1)) == "Z";
        if (znaleziony) {
          double n = 0.0;
          if (txt::TryStrToFloat(txt::Copy(t, 2, 4), n) && n >= 1.0) {
            wiersz = static_cast<int32_t>(std::trunc(n));
          } else {
            znaleziony = false;
          }
          R = 0.0;
          const int32_t poz = txt::Pos("R=", t);
          if (poz >= 3)
            R = Funkcje.TekstNaLiczbe(Funkcje.PoprawSeparator(txt::Copy(t, poz + 2, 1000)), 0.0);
          if (!(std::fabs(R) <= files::MaksWartosc)) p.ZlaLiczba(t);
          if (znaleziony && wiersz > kMaksWierszy) {
            w.Blad = "Trasa może mieć najwyżej " + std::to_string(kMaksWierszy) +
                     " załomów (tekst " + txt::Excerpt(t) + ").";
            return w;
          }
        }
      }
      if (znaleziony) {
        TPunktDXF& z = wiersze[wiersz];
        z.X = x;
        z.Y = y;
        z.R = R;
      }
    }
  }
  p.SprawdzKoniec();
  if (!p.blad.empty()) {
    w.Blad = p.blad;
    return w;
  }
  if (!wiersze.empty()) {
    w.Punkty.resize(static_cast<size_t>(wiersze.rbegin()->first));
    for (auto& z : w.Punkty) z.R = 0.0;
    for (const auto& [r, z] : wiersze) w.Punkty[static_cast<size_t>(r - 1)] = z;
  }
  w.Ok = true;
  return w;
}

int32_t WierszWPunkciePoprzedniego(const std::vector<TPunktDXF>& punkty) {
  const TPunktDXF* poprzedni = nullptr;
  for (size_t i = 0; i < punkty.size(); ++i) {
    const TPunktDXF& z = punkty[i];
    if (z.X == -99999.0 && z.Y == -99999.0) continue;
    if (poprzedni && TenSamPunkt(z.X, z.Y, poprzedni->X, poprzedni->Y))
      return static_cast<int32_t>(i) + 1;
    poprzedni = &z;
  }
  return 0;
}

void WpiszDoTabeli(plat::StringTable& sg, const std::vector<TPunktDXF>& punkty, bool trzyMiejsca) {
  for (int32_t r = 1; r <= kMaksWierszy; ++r)
    for (int32_t c = 0; c < sg.ColCount(); ++c) sg.SetCells(c, r, "");
  const char* maska = trzyMiejsca ? "0.000" : "0.00";
  for (size_t i = 0; i < punkty.size() && static_cast<int32_t>(i) < kMaksWierszy; ++i) {
    const TPunktDXF& z = punkty[i];
    if (z.X == -99999.0 && z.Y == -99999.0) continue;
    const int32_t r = static_cast<int32_t>(i) + 1;
    sg.SetCells(0, r, "*");
    sg.SetCells(2, r, txt::FormatFloat(maska, z.Y));
    sg.SetCells(3, r, txt::FormatFloat(maska, z.X));
    sg.SetCells(4, r, txt::FormatFloat("0.00", z.R));
  }
}

}  // namespace tarvo2::dxftrasa
