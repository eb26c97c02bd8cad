/*
 * Reads the vertices of a route from DXF text, either from LWPOLYLINE entities on a given layer,
 * whose arcs are turned into a vertex with a radius, or from text labels that carry a vertex
 * number and radius. Both readers walk the code and value pairs through dxf::CzytnikParDXF and set
 * Ok only at the very end; a refusal returns a message and no points. WpiszPunktyDoTabeli then
 * writes the points to the route grid. Points keep the drawing's X and Y, while the logs and the
 * grid show the drawing's Y first, as the route's X.
 */
#include "pelago/road/trasa_import.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/alignment/zalomy_w_punkcie.h"
#include "common/dxf/czytnik_par.h"
#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/road/trasa_tabela.h"

namespace pelago {

namespace {

// Row 0 of the grid is not used for vertices, so they occupy rows 1 to kMaksWierszy.
constexpr int32_t kMaksWierszy = kWierszeTrasy - 1;

std::string F4(double v) { return txt::FormatFloat("0.0000", v); }

// A number of a value line; false (and the message) for a malformed one.
bool Liczba(const dxf::CzytnikParDXF& c, double& v, std::string& blad) {
  // beyond the data files' limit a number is as bad as a text: the route table refuses such a
  // vertex where it is typed
  if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(c.Wartosc)), v) && std::fabs(v) <= files::MaksWartosc)
    return true;
  // The reader holds the file's Windows-1250 bytes, so the value is converted before it joins the
  // UTF-8 message.
  blad = "Błędna liczba w linii " + std::to_string(c.Wiersz()) + ": " +
         txt::Cp1250ToUtf8(c.Wartosc);
  return false;
}

}  // namespace

// A DXF bulge b is the tangent of a quarter of the arc's angle, so the sagitta is |b| times half
// the chord. Chord 10 with b = 1 gives sagitta 5, a half circle of radius 5. The sign of b only
// tells the side of the arc and does not affect the radius.
double PromienZWybrzuszenia(const TOdcinek& o, double b) {
  // Such a flat arc counts as straight and gives 0; its three points would be almost in line and
  // the circle through them ill defined.
  if (std::fabs(b) <= 0.0001) return 0.0;
  const double c = Funkcje.Odleglosc(o.X1, o.Y1, o.X2, o.Y2);
  // the arc's middle lies on the chord's bisector, the sagitta away from the chord
  const TPunktXY s =
      Funkcje.PunktZDomiaru(o.X1, o.Y1, o.X2, o.Y2, c / 2.0, std::fabs(b) * c / 2.0);
  const TLukOkregu l = Funkcje.LukPrzez3Punkty(o.X1, o.Y1, s.X, s.Y, o.X2, o.Y2);
  return std::fabs(l.R);
}

// A path that does not exist counts as available, since nothing can be holding it. False means
// that the file is there but cannot be opened for reading.
bool PlikDostepny(const std::string& sciezka) {
  std::error_code e;
  if (!std::filesystem::exists(sciezka, e)) return true;
  std::ifstream f(sciezka, std::ios::binary);
  return f.is_open();
}

std::string KomunikatBlokady(const std::string& sciezka) {
  return " Plik " + sciezka + " zablokowany.\n        ZAMKNIJ PROGRAM EDYTUJĄCY !!!";
}

int32_t LiczPolilinie(const std::string& bajty, const std::string& warstwa) {
  dxf::CzytnikParDXF c;
  c.Ustaw(bajty);
  if (!c.Szukaj("ENTITIES")) return 0;
  // Layer names in the file are compared as Windows-1250 bytes, so the UTF-8 name is converted
  // once beforehand.
  const std::string nazwa = txt::Utf8ToCp1250(warstwa);
  int32_t n = 0;
  bool dalej = c.Nastepna();
  while (dalej) {
    if (c.Kod == 0 && c.Wartosc == "LWPOLYLINE") {
      while ((dalej = c.Nastepna()) && c.Kod != 0)
        if (c.Kod == 8 && c.Wartosc == nazwa) ++n;
      continue;  // the pair of code 0 starts the next entity
    }
    dalej = c.Nastepna();
  }
  return n;
}

// Each vertex is handled when its Y arrives, with b the bulge of the segment leading to it and r
// the radius of an arc that ended at the previous vertex. For (0,0), (10,0) with bulge 0.4142,
// (20,10), (20,20), the third vertex gets r = 10. At the fourth the lines y = 0 and x = 20 meet in
// (20,0), which replaces both arc ends, leaving (0,0), (20,0) with R 10, and (20,20).
TWynikImportuDXF WczytajPolilinieDXF(const std::string& bajty, const std::string& warstwa) {
  TWynikImportuDXF w;
  dxf::CzytnikParDXF c;
  c.Ustaw(bajty);
  if (!c.Szukaj("ENTITIES")) {
    w.Komunikat = "Brak sekcji ENTITIES.";
    return w;
  }
  const std::string nazwa = txt::Utf8ToCp1250(warstwa);
  std::vector<PunktPdxf>& pk = w.Punkty;
  std::string blad;
  double x = 0.0, y = 0.0;
  bool dalej = c.Nastepna();
  while (dalej && blad.empty()) {
    if (!(c.Kod == 0 && c.Wartosc == "LWPOLYLINE")) {
      dalej = c.Nastepna();
      continue;
    }
    bool naWarstwie = false;
    // Reset for each polyline so that an arc does not carry over into the next one. The list pk is
    // shared: vertices of all polylines on the layer are appended to it.
    double b = 0.0, r = 0.0;
    int32_t licznik = 0;
    while (blad.empty() && (dalej = c.Nastepna()) && c.Kod != 0) {
      if (c.Kod == 8) {
        naWarstwie = c.Wartosc == nazwa;
        w.Log.push_back("WARSTWA  = " + warstwa);
      } else if (c.Kod == 10) {
        Liczba(c, x, blad);
      } else if (c.Kod == 42) {
        // The bulge follows the coordinates of the vertex where its segment starts, so it is used
        // only when the next vertex arrives.
        Liczba(c, b, blad);
      } else if (c.Kod == 20) {
        // Y completes the vertex, as X came in the pair of code 10 before it. Vertices are dropped
        // until a matching layer has been read.
        if (!Liczba(c, y, blad) || !naWarstwie) continue;
        ++licznik;
        const std::string nr = std::to_string(licznik);
        const std::string ile = std::to_string(pk.size());
        if (std::fabs(b) < 0.000001 && std::fabs(r) < 0.0001) {
          w.Log.push_back(nr + " ipxdf = " + ile + "   POLY (wa = " + txt::Excerpt(warstwa) + " X= " + F4(y) +
                          " Y= " + F4(x));
          pk.push_back({x, y, 0.0, "parm =0; R = 0"});
        } else if (std::fabs(b) < 0.000001 && std::fabs(r) > 0.0001) {
          // Three points are needed: the start of the straight before the arc and the arc's two
          // ends. The current vertex gives the direction of the straight after it.
          if (pk.size() >= 3) {
            const PunktPdxf A = pk[pk.size() - 3], B = pk[pk.size() - 2], C = pk.back();
            const TWynikPrzeciecia I =
                Funkcje.PrzeciecieProstychPrzesun(A.X, A.Y, B.X, B.Y, C.X, C.Y, x, y);
            w.Log.push_back(nr + " Obliczam punkt załomu X= " + "   POLY (wa = " + txt::Excerpt(warstwa) +
                            "  " + F4(I.Y) + " Y= " + F4(I.X));
            pk.pop_back();
            pk.pop_back();
            pk.push_back({I.X, I.Y, r, " Wsp obliczone z przecięcia"});
          } else {
            // An arc opening the polyline has no straight before it: its ends stay plain points.
            if (!pk.empty()) pk.back().R = 0.0;
            w.Log.push_back(nr + " Łuk na początku polilinii: jego końce jako punkty proste.");
          }
          pk.push_back({x, y, 0.0, ""});
          r = 0.0;
        } else if (std::fabs(b) > 0.000001 && std::fabs(r) < 0.0001) {
          // The chord runs from the last stored point; without one there is nothing to measure and
          // the radius is 0.
          r = pk.empty() ? 0.0 : PromienZWybrzuszenia(TOdcinek{pk.back().X, pk.back().Y, x, y}, b);
          w.Log.push_back(nr + " ipxdf = " + ile + "   POLY (wa = " + txt::Excerpt(warstwa) +
                          " Obliczam R dla parm = " + txt::FormatFloat("0.000", b) + " X= " +
                          F4(y) + " Y= " + F4(x) + " R = " + Funkcje.LiczbaNaTekst(r));
          pk.push_back({x, y, r, " parm = " + Funkcje.LiczbaNaTekst(b)});
          // With b back at 0 and r set, the next vertex takes the branch that computes the
          // intersection.
          b = 0.0;
        }
      }
    }
  }
  // An earlier message is kept, so the first failure met is the one reported.
  if (blad.empty() && !c.Blad().empty()) blad = c.Blad();
  // the pairs ran out before the section's end: the rest of the polyline is missing
  if (blad.empty() && !c.SekcjaZamknieta()) blad = "Linia " + std::to_string(c.Wiersz()) + ": " + dxf::kKoniecWSekcji;
  if (!blad.empty()) {
    w.Komunikat = blad;
    w.Punkty.clear();
    return w;
  }
  // Checked after arcs have been reduced to single vertices, so the limit applies to the rows the
  // table would need.
  if (static_cast<int32_t>(pk.size()) > kMaksWierszy) {
    w.Komunikat = kTabelaPelna;
    w.Punkty.clear();
    return w;
  }
  const int32_t wJednymPunkcie = ZalomWPunkciePoprzedniego(
      static_cast<int32_t>(pk.size()), [&](int32_t i) { return pk[static_cast<size_t>(i)].X; },
      [&](int32_t i) { return pk[static_cast<size_t>(i)].Y; });
  if (wJednymPunkcie >= 0) {
    // The index counts from 0 and vertices in the message from 1.
    w.Komunikat = KomunikatTegoSamegoPunktu(wJednymPunkcie + 1);
    w.Punkty.clear();
    return w;
  }
  w.Log.push_back("");
  w.Log.push_back("warstwa  = " + warstwa);
  w.Log.push_back("----------  pdxf");
  w.Log.push_back("");
  for (size_t i = 0; i < pk.size(); ++i)
    w.Log.push_back(" i = " + std::to_string(i) + " Pdxf X= " + F4(pk[i].Y) + " Y= " +
                    F4(pk[i].X) + "   R= " + txt::FormatFloat("0.00", pk[i].R) + "   " +
                    pk[i].Opis);
  w.Ok = true;
  return w;
}

// Labels are found by the subclass marker AcDbText, not by the entity name. A TEXT entity can
// carry that marker twice; n starts at 0 for each block, so the second one, which holds no text,
// stores nothing.
TWynikImportuDXF WczytajOpisyDXF(const std::string& bajty, const std::string& plik) {
  TWynikImportuDXF w;
  // a file that is no drawing (or none with entities) is refused before the table is emptied
  auto odmowa = [&](size_t linia, const std::string& powod) {
    w.Komunikat = "Plik " + plik + ", linia " + std::to_string(linia) + ": " + powod;
    return w;
  };
  if (const std::string powod = dxf::PowodOdrzuceniaDXF(bajty); !powod.empty()) return odmowa(1, powod);
  dxf::CzytnikParDXF c;
  c.Ustaw(bajty);
  if (!c.Szukaj("ENTITIES")) {
    if (!c.Blad().empty()) return odmowa(c.Wiersz(), c.PowodZlegoKodu());
    return odmowa(1, files::PowodPlikuBezDanych("sekcji ENTITIES", "DXF"));
  }
  std::map<int32_t, PunktPdxf> wiersze;
  std::string blad;
  double x = 0.0, y = 0.0;
  bool dalej = c.Nastepna();
  while (dalej && blad.empty()) {
    if (c.Wartosc != "AcDbText") {
      dalej = c.Nastepna();
      continue;
    }
    int32_t n = 0;
    double R = 0.0;
    while (blad.empty() && (dalej = c.Nastepna()) && c.Kod != 100) {
      if (c.Kod == 10) {
        Liczba(c, x, blad);
      } else if (c.Kod == 20) {
        Liczba(c, y, blad);
      } else if (c.Kod == 1) {
        const std::string t = txt::Cp1250ToUtf8(c.Wartosc);
        // Each text starts without a number, so one that does not begin with "Z" or has no
        // readable number is not stored.
        n = 0;
        if (txt::UpperCase(txt::Copy(t, 1, 1)) == "Z") {
          double v = 0.0;
          if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Copy(t, 2, 4)), v) && std::isfinite(v)) {
            // below 1 the label is dropped; a row past the table ("Z9999", "Z5E78") refuses the
            // import, said with the label's line
            if (v >= kMaksWierszy + 1.0) {
              blad = std::string(kTabelaPelna) + " Opis wierzchołka w linii " + std::to_string(c.Wiersz()) +
                     ": " + txt::Excerpt(t);
              break;
            }
            // The upper limit has been tested above, so the conversion cannot overflow. A number
            // such as 7.9 is cut to 7.
            n = v < 1.0 ? 0 : static_cast<int32_t>(std::trunc(v));
          }
          R = 0.0;
          const int32_t poz = txt::Pos("R=", t);
          // Positions count from 1 and "R=" takes two characters: found at 6, the radius is read
          // from character 8. A missing or unreadable radius leaves 0.
          if (poz >= 3)
            R = Funkcje.TekstNaLiczbe(Funkcje.PoprawSeparator(txt::Copy(t, poz + 2, 1000)), 0.0);
        }
      }
      // Runs again for the later pairs of the block, so coordinates that follow the text still
      // reach the entry. A later label with the same number replaces the earlier one.
      if (n >= 1) wiersze[n] = PunktPdxf{x, y, R, ""};
    }
  }
  if (blad.empty() && !c.Blad().empty()) blad = c.Blad();
  if (!blad.empty()) {
    w.Komunikat = blad;
    return w;
  }
  // the pairs ran out before the section's end: the labels after the cut are missing
  if (!c.SekcjaZamknieta()) return odmowa(c.Wiersz(), dxf::kKoniecWSekcji);
  if (!wiersze.empty()) {
    // The map is ordered by number, so its last key is the highest row needed.
    if (wiersze.rbegin()->first > kMaksWierszy) {
      w.Komunikat = kTabelaPelna;
      return w;
    }
    // Numbers without a label keep R = -1, which WpiszPunktyDoTabeli skips. Labels 1 and 3 give
    // three points, the second being such a gap.
    w.Punkty.assign(static_cast<size_t>(wiersze.rbegin()->first), PunktPdxf{0.0, 0.0, -1.0, ""});
    for (const auto& [r, p] : wiersze) w.Punkty[static_cast<size_t>(r - 1)] = p;
  }
  w.Ok = true;
  return w;
}

void WpiszPunktyDoTabeli(plat::StringTable& sg, const std::vector<PunktPdxf>& punkty,
                         bool trzyMiejsca) {
  // Every vertex row is emptied first; otherwise a shorter route would leave rows of the previous
  // one behind it.
  for (int32_t r = 1; r <= kMaksWierszy; ++r)
    for (int32_t k = 0; k < kKolumnyTrasy; ++k) sg.SetCells(k, r, "");
  const char* maska = trzyMiejsca ? "0.000" : "0.00";
  for (size_t i = 0; i < punkty.size() && static_cast<int32_t>(i) < kMaksWierszy; ++i) {
    const PunktPdxf& p = punkty[i];
    // A negative radius marks a missing number; its row stays empty and the vertices after it keep
    // their own rows.
    if (p.R < 0.0) continue;
    const int32_t r = static_cast<int32_t>(i) + 1;
    sg.SetCells(0, r, "*");
    // Column 2 takes the drawing's Y and column 3 its X, the same exchange as in the logs.
    sg.SetCells(2, r, txt::FormatFloat(maska, p.Y));
    sg.SetCells(3, r, txt::FormatFloat(maska, p.X));
    sg.SetCells(4, r, txt::FormatFloat("0.00", p.R));
  }
}

}  // namespace pelago
