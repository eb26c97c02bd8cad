#include "tarvo2/dxf/podklad_dxf.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "common/dxf/czytnik_par.h"
#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

namespace {

// The repeat tolerance: the single-precision 0.01, compared strictly.
const double kTolerancja = static_cast<double>(0.01f);
// Cells of the repeat index: ten times the tolerance, so that a question mostly looks into one.
constexpr double kKomorka = 0.1;

bool Blisko(double a, double b) { return std::fabs(a - b) < kTolerancja; }

TWynikWpisu Powtorka() {
  TWynikWpisu w;
  w.Ok = 0;
  w.Komunikat = "Powtórka";
  return w;
}

TWynikWpisu Zapisano() {
  TWynikWpisu w;
  w.Ok = 1;
  return w;
}

}  // namespace

int32_t IndeksWarstwyPodkladu(std::vector<WarstwaPodkladu>& warstwy, const std::string& nazwa,
                              plat::TColor kolor) {
  for (size_t i = warstwy.size(); i-- > 0;)
    if (warstwy[i].Nazwa == nazwa) return static_cast<int32_t>(i);
  WarstwaPodkladu w;
  w.Nazwa = txt::Cut(nazwa, 255);
  w.Kolor = kolor;
  w.Widoczna = true;
  warstwy.push_back(w);
  return static_cast<int32_t>(warstwy.size()) - 1;
}

// ---- staging underlay --------------------------------------------------------------------

TImportPodkladu::TImportPodkladu(std::vector<LiniaPodkladu> linie, std::vector<LukPodkladu> luki,
                                 std::vector<WarstwaPodkladu> warstwy, double przesX, double przesY)
    : Linie(std::move(linie)), Luki(std::move(luki)), Warstwy(std::move(warstwy)), przesX_(przesX),
      przesY_(przesY), poczatkiLinii_(kKomorka), srodkiLukow_(kKomorka) {
  poczatkiLinii_.Rezerwuj(Linie.size());
  for (const LiniaPodkladu& l : Linie) poczatkiLinii_.Dodaj(l.x1, l.y1);
  for (const LukPodkladu& l : Luki) srodkiLukow_.Dodaj(l.x, l.y);
  for (size_t i = 0; i < Warstwy.size(); ++i) nazwy_[Warstwy[i].Nazwa] = static_cast<int32_t>(i);
}

int32_t TImportPodkladu::IndeksWarstwy(const std::string& nazwa, plat::TColor kolor) {
  const auto it = nazwy_.find(nazwa);
  if (it != nazwy_.end()) return it->second;
  const int32_t i = IndeksWarstwyPodkladu(Warstwy, nazwa, kolor);
  nazwy_[nazwa] = i;
  return i;
}

bool TImportPodkladu::WZakresie(std::initializer_list<double> wartosci) {
  pozaZakresem_ = dxf::PowodPozaZakresem(wartosci, "pliku projektu");
  return pozaZakresem_.empty();
}

TWynikWpisu TImportPodkladu::DodajLinieMapy(double x1, double y1, double x2, double y2,
                                            int32_t warstwa) {
  x1 -= przesX_;
  x2 -= przesX_;
  y1 -= przesY_;
  y2 -= przesY_;
  if (!WZakresie({x1, y1, x2, y2})) return TWynikWpisu{0, pozaZakresem_};
  const auto& L = Linie;
  const bool wprost = poczatkiLinii_.Sasiedzi(x1, y1, kTolerancja, [&](int32_t i) {
    const LiniaPodkladu& s = L[static_cast<size_t>(i)];
    return Blisko(x1, s.x1) && Blisko(y1, s.y1) && Blisko(x2, s.x2) && Blisko(y2, s.y2);
  });
  if (wprost) return Powtorka();
  const bool odwrotnie = poczatkiLinii_.Sasiedzi(x2, y2, kTolerancja, [&](int32_t i) {
    const LiniaPodkladu& s = L[static_cast<size_t>(i)];
    return Blisko(x1, s.x2) && Blisko(y1, s.y2) && Blisko(x2, s.x1) && Blisko(y2, s.y1);
  });
  if (odwrotnie) return Powtorka();
  Linie.push_back({x1, y1, x2, y2, warstwa});
  poczatkiLinii_.Dodaj(x1, y1);
  return Zapisano();
}

TWynikWpisu TImportPodkladu::DodajLukMapy(double x, double y, double r, double katPocz,
                                          double katKon, int32_t warstwa) {
  x -= przesX_;
  y -= przesY_;
  if (!WZakresie({x, y, r, katPocz, katKon})) return TWynikWpisu{0, pozaZakresem_};
  const auto& L = Luki;
  const bool jest = srodkiLukow_.Sasiedzi(x, y, kTolerancja, [&](int32_t i) {
    const LukPodkladu& s = L[static_cast<size_t>(i)];
    return Blisko(x, s.x) && Blisko(y, s.y) && Blisko(r, s.R);
  });
  if (jest) return Powtorka();
  Luki.push_back({x, y, r, katPocz, katKon, warstwa});
  srodkiLukow_.Dodaj(x, y);
  return Zapisano();
}

TWynikWpisu TImportPodkladu::DodajLukZWybrzuszenia(double x1, double y1, double x2, double y2,
                                                   int32_t warstwa, double b) {
  pozaZakresem_.clear();
  const double c = Funkcje.Odleglosc(x1, y1, x2, y2);
  // a bulge too small to bend the segment: the segment is a line
  if (std::fabs(b) <= 0.0001) return DodajLinieMapy(x1, y1, x2, y2, warstwa);
  TWynikWpisu w;
  w.Ok = 0;
  // no circle passes through a segment of zero length
  if (!(c > 0.0)) return w;
  const TPunktXY M = Funkcje.PunktZDomiaru(c / 2, b * c / 2, x1, y1, x2, y2);
  const TLukOkregu l = b > 0 ? Funkcje.LukPrzez3Punkty(x1, y1, M.x, M.y, x2, y2)
                             : Funkcje.LukPrzez3Punkty(x2, y2, M.x, M.y, x1, y1);
  if (l.Promien < 0) return w;
  return DodajLukMapy(l.SrodekX, l.SrodekY, l.Promien, l.KatPoczatku + 1.570796327,
                      l.KatKonca + 1.570796327, warstwa);
}

// ---- reading -----------------------------------------------------------------------------

std::string DuzeLiteryASCII(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

namespace {

std::string F3(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3); }

// The reading of one file: the pair reader, the error and the result. The reason of a refused
// file names it and its line, as the programs' other readers word theirs.
struct Czytanie {
  dxf::CzytnikParDXF c;
  TWynikCzytaniaPodkladu& w;
  std::string plik;

  // Opens the file and skips to ENTITIES; false when nothing is to be read (an error, or, with
  // w.Ok still set, a file without ENTITIES, which only an import refuses).
  bool Otworz(const std::string& sciezka, const dxf::PostepCzytania& postep) {
    plik = sciezka;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(plik), ec)) {
      Blad("Plik " + plik + " nie istnieje.");
      return false;
    }
    // read whole in one piece (a survey map can be hundreds of megabytes)
    std::ifstream f(plik, std::ios::binary | std::ios::ate);
    std::string bajty;
    const std::streamoff rozmiar = f ? static_cast<std::streamoff>(f.tellg()) : -1;
    if (rozmiar >= 0) {
      bajty.resize(static_cast<size_t>(rozmiar));
      f.seekg(0);
      f.read(bajty.data(), rozmiar);
    }
    if (!f || rozmiar < 0) {
      w.Zablokowany = true;
      Blad("Nie można otworzyć pliku " + plik);
      return false;
    }
    if (const std::string powod = dxf::PowodOdrzuceniaDXF(bajty); !powod.empty()) {
      BladLinii(1, powod);
      return false;
    }
    c.Ustaw(std::move(bajty));
    c.UstawPostep(postep);
    if (!c.Szukaj("ENTITIES")) {
      ZlyKod();
      return false;
    }
    return true;
  }
  void Blad(const std::string& przyczyna) {
    if (!w.Ok) return;
    w.Ok = false;
    w.Blad = BladCzytaniaPodkladu;
    w.Przyczyna = przyczyna;
  }
  void BladLinii(size_t linia, const std::string& powod) {
    Blad("Plik " + plik + ", linia " + std::to_string(linia) + ": " + powod);
  }
  // After the pairs ran out: a code line that was no integer stops the reading.
  void ZlyKod() {
    if (!c.Blad().empty()) BladLinii(c.Wiersz(), c.PowodZlegoKodu());
  }
  // The next pair; at the end of the file inside an entity (or a bad code line) an error.
  bool NastepnaWEncji() {
    if (c.Nastepna()) return true;
    if (c.Blad().empty()) BladLinii(c.Wiersz(), dxf::kKoniecWObiekcie);
    ZlyKod();
    return false;
  }
  bool Liczba(double& v) {
    const std::string powod = dxf::PowodZlejLiczby(c.Wartosc, v);
    if (powod.empty()) return true;
    BladLinii(c.Wiersz(), powod);
    return false;
  }
  // After a line or arc was offered to the import: one the project file could not hold refuses
  // the file, at the line given.
  void Zakres(const TImportPodkladu* import, size_t linia) {
    if (import && !import->PozaZakresem().empty()) BladLinii(linia, import->PozaZakresem());
  }
};

}  // namespace

TWynikCzytaniaPodkladu CzytajWarstwyDXF(const std::string& plik, const dxf::PostepCzytania& postep) {
  TWynikCzytaniaPodkladu w;
  Czytanie cz{{}, w, {}};
  if (!cz.Otworz(plik, postep)) return w;
  std::unordered_set<std::string> znane;
  while (cz.c.Nastepna()) {
    if (cz.c.Kod == 100 && cz.c.Wartosc == "AcDbEntity") {
      if (!cz.c.Nastepna()) break;
      if (cz.c.Kod == 8) {
        std::string n = txt::Cp1250ToUtf8(cz.c.Wartosc);
        if (znane.insert(n).second) w.Lista.push_back(std::move(n));
      }
    }
  }
  cz.ZlyKod();
  if (!w.Ok) w.Lista.clear();
  return w;
}

TWynikCzytaniaPodkladu CzytajMapeDXF(const std::string& plik, const std::string& filtr,
                                     TImportPodkladu* import, bool lista, const dxf::PostepCzytania& postep) {
  TWynikCzytaniaPodkladu w;
  Czytanie cz{{}, w, {}};
  const std::string wzor = DuzeLiteryASCII(filtr);
  // Layer names as the file spells them (windows-1250), converted, matched and indexed once each:
  // a survey map names the same few layers in every entity.
  struct Warstwa {
    std::string nazwa;
    bool pasuje = false;
    int32_t indeks = -1;
  };
  std::unordered_map<std::string, Warstwa> warstwy;
  std::string ostatniaSurowa;
  Warstwa* ostatnia = nullptr;
  auto opis = [&](const std::string& surowa) -> Warstwa& {
    if (ostatnia && surowa == ostatniaSurowa) return *ostatnia;
    auto [it, nowa] = warstwy.try_emplace(surowa);
    if (nowa) {
      it->second.nazwa = txt::Cp1250ToUtf8(surowa);
      it->second.pasuje = DuzeLiteryASCII(it->second.nazwa).find(wzor) != std::string::npos;
    }
    ostatniaSurowa = surowa;
    ostatnia = &it->second;
    return it->second;
  };
  auto warstwa = [&](Warstwa& w) {
    if (w.indeks < 0) w.indeks = import->IndeksWarstwy(w.nazwa, KolorNowejWarstwyPodkladu);
    return w.indeks;
  };
  auto dopisz = [&](std::string s) { w.Lista.push_back(std::move(s)); };
  // a preview line: its head, then the ends' coordinates, made in one string
  auto wsp = [](std::string&& poczatek, double x1, double y1, double x2, double y2) {
    std::string s = std::move(poczatek);
    s.reserve(s.size() + 80);
    s += " X1= ";
    s += F3(y1);
    s += " Y1= ";
    s += F3(x1);
    s += " X2= ";
    s += F3(y2);
    s += " Y2= ";
    s += F3(x2);
    return s;
  };
  if (!cz.Otworz(plik, postep)) {
    // a file without the section holds no drawing: the preview counts nothing, and an import
    // that would put nothing in place of the underlay is refused
    if (w.Ok && import) cz.BladLinii(1, files::PowodPlikuBezDanych("sekcji ENTITIES", "DXF"));
    return w;
  }
  dxf::CzytnikParDXF& c = cz.c;
  bool jest = c.Nastepna();
  constexpr double kBrak = -999999999.0;
  while (jest && w.Ok) {
    if (c.Kod != 0) {
      jest = c.Nastepna();
      continue;
    }
    const std::string typ = c.Wartosc;
    // an object the project file cannot hold is told at the line of its name
    const size_t liniaObiektu = c.Wiersz();
    if (typ == "LINE" || typ == "ARC") {
      const bool luk = typ == "ARC";
      std::string surowa;
      double v10 = 0, v20 = 0, v11 = 0, v21 = 0, v40 = 0, v50 = 0, v51 = 0;
      for (;;) {
        if (!cz.NastepnaWEncji()) break;
        if (c.Kod == 0) break;
        double* cel = nullptr;
        switch (c.Kod) {
          case 8: surowa = c.Wartosc; break;
          case 10: cel = &v10; break;
          case 20: cel = &v20; break;
          case 11: cel = luk ? nullptr : &v11; break;
          case 21: cel = luk ? nullptr : &v21; break;
          case 40: cel = luk ? &v40 : nullptr; break;
          case 50: cel = luk ? &v50 : nullptr; break;
          case 51: cel = luk ? &v51 : nullptr; break;
          default: break;
        }
        if (cel && !cz.Liczba(*cel)) break;
      }
      if (!w.Ok) break;
      Warstwa& wl = opis(surowa);
      if (wl.pasuje) {
        const std::string& nazwa = wl.nazwa;
        if (luk) {
          const double a0 = v50 * 3.141592654 / 180, a1 = v51 * 3.141592654 / 180;
          if (lista) dopisz("ŁUK   (" + nazwa + ") X= " + F3(v20) + " Y= " + F3(v10) + " R= " + F3(v40) +
                 " Ap= " + F3(a0) + " Ak= " + F3(a1));
          ++w.Liczniki.Luki;
          if (import) {
            import->DodajLukMapy(v10, v20, v40, a0, a1, warstwa(wl));
            cz.Zakres(import, liniaObiektu);
          }
        } else {
          if (lista) dopisz(wsp("LINIA (" + nazwa + ")", v10, v20, v11, v21));
          ++w.Liczniki.Linie;
          if (import) {
            import->DodajLinieMapy(v10, v20, v11, v21, warstwa(wl));
            cz.Zakres(import, liniaObiektu);
          }
        }
      }
      continue;  // the current pair is the next entity's code 0
    }
    if (typ == "LWPOLYLINE" || typ == "POLYLINE") {
      const bool lw = typ == "LWPOLYLINE";
      bool dopasowana = false, zamknieta = false, wWierzcholkach = false;
      Warstwa* wl = nullptr;
      std::string nazwa;
      double px = kBrak, py = kBrak, x = kBrak, y = kBrak, b = 0.0;
      double x0 = 0, y0 = 0;  // first vertex
      int32_t i = -1;
      for (;;) {
        if (!cz.NastepnaWEncji()) break;
        if (c.Kod == 0) {
          if (!lw && c.Wartosc == "VERTEX") {
            wWierzcholkach = true;
            continue;
          }
          break;
        }
        double v = 0;
        switch (c.Kod) {
          case 8:
            // A VERTEX names its layer too; the polyline's own layer decides.
            if (!wWierzcholkach) {
              wl = &opis(c.Wartosc);
              nazwa = wl->nazwa;
              if (wl->pasuje) {
                dopasowana = true;
                if (lw) ++w.Liczniki.LWPolilinie;
              }
            }
            break;
          case 10:
            if (!cz.Liczba(v)) break;
            px = x;
            x = v;
            break;
          case 20: {
            if (!cz.Liczba(v)) break;
            py = y;
            y = v;
            if (lw) {
              ++i;
              if (i == 0) x0 = x, y0 = y;
            } else {
              ++i;
              if (i == 1) x0 = x, y0 = y;
            }
            if (px <= -999999998 || py <= -999999998 || !dopasowana) break;
            const int32_t idx = import ? warstwa(*wl) : 0;
            // The segment from a POLYLINE's own point to its first vertex is listed, never stored.
            const bool zapis = import && (lw || i > 1);
            if (std::fabs(b) < 0.000001) {
              if (lista) dopisz(wsp((lw ? std::string() : std::to_string(i) + ".  ") + "POLY (" + nazwa + ")", px, py, x, y));
              if (zapis) import->DodajLinieMapy(px, py, x, y, idx);
            } else {
              if (lista) dopisz(wsp("POLYARC (" + nazwa + " parm = " + F3(b) + ")", px, py, x, y));
              if (zapis) import->DodajLukZWybrzuszenia(px, py, x, y, idx, b);
              b = 0.0;
            }
            if (zapis) cz.Zakres(import, c.Wiersz());
            if (lw)
              ++w.Liczniki.SegmentyLWPolilinii;
            else
              ++w.Liczniki.SegmentyPolilinii;
            break;
          }
          case 42:
            if (!cz.Liczba(v)) break;
            b = v;
            break;
          case 70:
            // closed exactly when bit 1 of the polyline's own flags is set
            if (!wWierzcholkach) {
              if (!cz.Liczba(v)) break;
              zamknieta = (static_cast<int64_t>(v) & 1) != 0;
            }
            break;
          default: break;
        }
        if (!w.Ok) break;
      }
      if (!w.Ok) break;
      if (!lw && dopasowana) ++w.Liczniki.Polilinie;
      const int32_t wierzcholki = lw ? i + 1 : i;
      if (zamknieta && dopasowana && wierzcholki >= 2) {
        // the closing segment: last vertex back to the first, with the last vertex's bulge; an
        // LWPOLYLINE's is listed and counted as its other segments are, so that the preview
        // tells what the import stores (a POLYLINE's is only stored)
        const bool prosty = std::fabs(b) < 0.000001;
        if (lw) {
          if (lista)
            dopisz(wsp(prosty ? "POLY (" + nazwa + ")" : "POLYARC (" + nazwa + " parm = " + F3(b) + ")", x, y, x0, y0));
          ++w.Liczniki.SegmentyLWPolilinii;
        }
        if (import) {
          const int32_t idx = warstwa(*wl);
          if (prosty)
            import->DodajLinieMapy(x0, y0, x, y, idx);
          else
            import->DodajLukZWybrzuszenia(x, y, x0, y0, idx, b);
          cz.Zakres(import, liniaObiektu);
        }
      }
      continue;
    }
    jest = c.Nastepna();
  }
  cz.ZlyKod();
  // the pairs ran out between entities before the section's end: the rest of the drawing is missing
  if (w.Ok && !c.SekcjaZamknieta()) cz.BladLinii(c.Wiersz(), dxf::kKoniecWSekcji);
  return w;
}

std::vector<std::string> PodsumowaniePodgladu(const TLicznikiPodkladu& l) {
  const auto n = [](int32_t v) { return std::to_string(v); };
  return {"",
          "Odnaleziono obiekty (spełniające kryteria warstwy):",
          "Linii  ....................... " + n(l.Linie) + " szt. ",
          "Łuków  ....................... " + n(l.Luki) + " szt. ",
          "PoliLinie .................... " + n(l.LWPolilinie) + " szt. (segmentów " +
              n(l.SegmentyLWPolilinii) + " szt.)",
          "PoliLinie (2D i3D)............ " + n(l.Polilinie) + " szt. (segmentów " +
              n(l.SegmentyPolilinii) + " szt.)",
          ""};
}

TWynikCzytaniaPodkladu WczytajPodkladDXF(const std::string& plik, const std::string& filtr,
                                         bool usunAktualny, const dxf::PostepCzytania& postep) {
  TImportPodkladu import(usunAktualny ? std::vector<LiniaPodkladu>{} : LiniePodkladu,
                         usunAktualny ? std::vector<LukPodkladu>{} : LukiPodkladu, WarstwyPodkladu,
                         DaneUstawieniaTrasy.PrzesuniecieX, DaneUstawieniaTrasy.PrzesuniecieY);
  TWynikCzytaniaPodkladu w = CzytajMapeDXF(plik, filtr, &import, false, postep);
  if (!w.Ok) return w;
  LiniePodkladu = std::move(import.Linie);
  LukiPodkladu = std::move(import.Luki);
  WarstwyPodkladu = std::move(import.Warstwy);
  return w;
}

}  // namespace tarvo2
