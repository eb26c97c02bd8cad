#include "pelago/surfaces/wczytanie_danych.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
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
std::vector<std::string> Pola(const std::string& linia, char sep, int n) {
  std::vector<std::string> w;
  size_t i = 0;
  for (int k = 0; k < n; ++k) {
    while (i < linia.size() && linia[i] == sep) ++i;
    const size_t j = linia.find(sep, i);
    const size_t e = j == std::string::npos ? linia.size() : j;
    w.push_back(linia.substr(i, e - i));
    i = e;
  }
  return w;
}

// A number of a survey; beyond the data files' limit it is no coordinate or level of a road.
bool Liczba(const std::string& s, double& v) {
  return txt::TryStrToFloat(Funkcje.PoprawSeparator(s), v) && std::fabs(v) <= files::MaksWartosc;
}

double CzytajRzedna(const std::string& t, double stara) {
  double v = 0;
  if (!txt::TryStrToFloat(t, v)) return stara;
  return std::max(v, -1000.0);
}

// The existing points of a surface on a hash of 1 m cells: the last one within 0.009 m.
class TPunktySiatka {
 public:
  void Dodaj(int32_t i, double x, double y) { mapa_[Klucz(x, y)].push_back(i); }
  template <class Pkt>
  int32_t Ostatni(double x, double y, const Pkt& pkt, double z, bool zZ) const {
    int32_t w = -1;
    const int64_t cx = Komorka(x), cy = Komorka(y);
    for (int64_t a = cx - 1; a <= cx + 1; ++a) {
      for (int64_t b = cy - 1; b <= cy + 1; ++b) {
        auto it = mapa_.find(K(a, b));
        if (it == mapa_.end()) continue;
        for (int32_t i : it->second) {
          double px = 0, py = 0, pz = 0;
          pkt(i, px, py, pz);
          if (std::fabs(px - x) < 0.009 && std::fabs(py - y) < 0.009 && (!zZ || std::fabs(pz - z) < 0.009))
            w = std::max(w, i);
        }
      }
    }
    return w;
  }

 private:
  // The cell of a coordinate; a far or non-finite one goes into the edge cell (the exact test
  // above decides), so the key never overflows.
  static int64_t Komorka(double v) {
    constexpr double kMaks = 1.0e12;
    const double f = std::floor(v);
    if (!(f > -kMaks)) return static_cast<int64_t>(-kMaks);
    if (!(f < kMaks)) return static_cast<int64_t>(kMaks);
    return static_cast<int64_t>(f);
  }
  static int64_t K(int64_t a, int64_t b) { return a * 1000003LL ^ (b + 0x5bd1e995LL); }
  static int64_t Klucz(double x, double y) { return K(Komorka(x), Komorka(y)); }
  std::unordered_map<int64_t, std::vector<int32_t>> mapa_;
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
std::string Zw(double v) { return Funkcje.LiczbaNaTekstZwiezle(v); }

// Pairs (group code, value) of a DXF file from the line "ENTITIES" on; false without it.
bool ParyDXF(const std::vector<std::string>& l, std::vector<std::pair<int32_t, std::string>>& pary) {
  size_t i = 0;
  while (i < l.size() && txt::Trim(l[i]) != "ENTITIES") ++i;
  if (i == l.size()) return false;
  for (++i; i + 1 < l.size(); i += 2) {
    int32_t k = 0;
    if (!txt::TryStrToInt(txt::Trim(l[i]), k)) k = -1;
    pary.push_back({k, txt::Trim(l[i + 1])});
  }
  return true;
}

}  // namespace

void TWczytanieDanychLogika::Nowy() {
  PktPlik.Oproznij();
  plik_.clear();
}

bool TWczytanieDanychLogika::CzytajPodglad(const std::string& plik, std::vector<std::string>& linie,
                                          TWynikWczytania& w) const {
  linie.clear();
  if (!files::CzytajLinie(plik, linie)) {
    w.Uwagi.push_back(kBladPliku);
    return false;
  }
  for (std::string& s : linie) s = txt::Cut(s, 255);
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
  std::vector<std::string> linie;
  if (!CzytajPodglad(plik, linie, w)) return false;
  const char sep = ZnakSeparatora(u.Separator);
  const int n = u.Dane4 ? 4 : 3;
  const std::string nazwa = txt::Cut(files::NazwaPliku(plik), 10);
  int32_t nr = 0;
  for (const std::string& l : linie) {
    ++nr;
    const std::vector<std::string> p = Pola(l, sep, n);
    auto pole = [&](int32_t k) { return k >= 1 && k <= n ? p[static_cast<size_t>(k - 1)] : std::string(); };
    double e = 0, pn = 0, z = 0;
    if (!Liczba(pole(u.KolX), e) || !Liczba(pole(u.KolY), pn) || !Liczba(pole(u.KolZ), z)) continue;
    TPunktNMT q;
    // as the model file will hold them (three decimals): a save and reopen change nothing
    q.X = WartoscF3(e) - DaneUstawieniaTrasy.PrzesX2;
    q.Y = WartoscF3(pn) - DaneUstawieniaTrasy.PrzesY2;
    q.Z = WartoscF3(z);
    q.Znacznik = 0;
    q.Ref = nr;
    const std::string opis = u.Dane4 ? txt::Cut(pole(u.KolOpis), 25) : std::string("none");
    q.Opis = txt::Cut(Funkcje.UsunSpacje(opis) + "_" + nazwa, 20);
    PktPlik.Dodaj(q);
  }
  return true;
}

void TWczytanieDanychLogika::TestujDane(int32_t teren, const TUstawieniaWczytania& u, bool lista,
                                        TWynikWczytania& w) {
  if (plik_.size() <= 1) {
    w.Komunikat = "Wskaż plik danych!";
    return;
  }
  if (!WczytajPlikTXT(plik_, u, w)) return;
  Od = CzytajRzedna(u.RzednaOd, Od);
  Do = CzytajRzedna(u.RzednaDo, Do);
  const int32_t n = PktPlik.Ilosc;
  if (n == 0) {
    w.Modalny = "Brak danych (nie wskazano źródła lub nie ma prawidłowo opisanych wsp.)!";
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
    const std::string nr = txt::IntToStr(i + 1);
    const int32_t tenSam = istn.Ostatni(p.X, p.Y, pkt, p.Z, true);
    const int32_t miejsce = istn.Ostatni(p.X, p.Y, pkt, 0, false);
    const int32_t troj = trojkaty.OstatniTrojkat(p.X, p.Y);
    if (TEREN.IloscPunktow > 1) {
      w.PokazZmienZ = miejsce >= 0;
      w.PokazWTrojDodaj = troj >= 0;
    }
    p.Znacznik = 1;
    if (!lista) continue;
    const std::string wsp = Wsp(p.X, p.Y);
    const bool planPoza = u.AutoXY && blisko[static_cast<size_t>(i)] < 0.1 * n;
    int32_t ileZ = 0;
    if (u.AutoZ)
      ileZ = static_cast<int32_t>(std::upper_bound(zs.begin(), zs.end(), p.Z + tolZ) -
                                  std::lower_bound(zs.begin(), zs.end(), p.Z - tolZ));
    const bool zPoza = u.AutoZ && ileZ < 0.1 * n;
    const bool zakres = u.ZZakresu && (p.Z < Od - 0.009 || p.Z > Do + 0.009);
    if (planPoza) {
      w.Uwagi.push_back("Współrzędna poza zakresem XY " + nr + "   " + wsp);
    } else if (zPoza) {
      w.Uwagi.push_back("Rzędna poza zakresem Z " + nr + "   " + wsp + " Z = " + Zw(p.Z));
    } else if (zakres) {
      w.Uwagi.push_back("Rzędna poza zakresem " + nr + "   " + wsp + " Z = " + Zw(p.Z));
    } else if (tenSam >= 0) {
      w.Uwagi.push_back("Powtarza się wpis " + nr + "   " + wsp + " Z = " + Zw(p.Z));
    } else if (miejsce >= 0) {
      double x = 0, y = 0, z = 0;
      pkt(miejsce, x, y, z);
      w.Podglad.push_back("Wartość Z (rzedna różna od wprowadzonej) " + nr + "   " + wsp + " nowa Z = " + Zw(p.Z) +
                          " jest Z = " + Zw(z));
    } else if (troj >= 0) {
      w.Podglad.push_back("Wsp. w trojkącie " + nr + "   " + wsp + " Z = " + Zw(p.Z));
    } else {
      const std::string opis = p.Opis.substr(0, p.Opis.rfind('_') == std::string::npos ? p.Opis.size() : p.Opis.rfind('_'));
      w.Podglad.push_back("OK |" + nr + " |" + " " + Funkcje.UsunSpacje(opis) + "  " + wsp + " Z = " + Zw(p.Z));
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
  std::unique_ptr<TSiatkaTrojkatow> trojkaty;
  if (szybko) {
    for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) istn.Dodaj(i, TEREN.Punkty[static_cast<size_t>(i)].X, TEREN.Punkty[static_cast<size_t>(i)].Y);
    trojkaty = std::make_unique<TSiatkaTrojkatow>(TEREN);
  }
  for (int32_t i = 0; i < PktPlik.Ilosc; ++i) {
    const TPunktNMT p = PktPlik[i];
    if (p.Znacznik) {
      ++odfiltrowane;
      continue;
    }
    TWynikWpisu wy;
    if (szybko) {
      if (istn.Ostatni(p.X, p.Y, pkt, 0, false) >= 0 || (TEREN.IloscTrojkatow > 0 && trojkaty->OstatniTrojkat(p.X, p.Y) >= 0)) {
        ++pominiete;
        continue;
      }
      TPunktNMT q;
      q.X = p.X;
      q.Y = p.Y;
      q.Z = p.Z;
      q.Ref = -1;
      q.Opis = txt::Cut(Funkcje.UsunSpacje(p.Opis), 20);
      istn.Dodaj(TEREN.DodajPunkt(q), q.X, q.Y);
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
  PortyNMT().Przerysuj();
  w.Komunikat = std::string(proj ? "Wczytano do teren PROJEKTOWANY " : "Wczytano do teren ISTNIEJĄCY ") +
                txt::IntToStr(dodane) + " punktów, pominięto (powtórki) " + txt::IntToStr(pominiete) +
                " odfiltrowano " + txt::IntToStr(odfiltrowane) + " szt.";
  if (!proj) {
    wlT.PlikZrodlowy = plik_;
    wlT.DataPliku = txt::Now();
    GenNMT.ISTN_Do_NMT();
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
  w.Podglad.clear();
  w.Uwagi.clear();
  std::vector<std::string> l;
  if (!files::CzytajLinie(plik, l)) {
    // The file cannot be read: said in the remarks, nothing loaded.
    w.Uwagi.push_back(kBladPliku);
    return;
  }
  std::vector<std::pair<int32_t, std::string>> pary;
  if (!ParyDXF(l, pary)) return;
  const std::string szukana = txt::UpperCase(warstwa);
  for (size_t i = 0; i < pary.size(); ++i) {
    if (!(pary[i].first == 0 && pary[i].second == "TEXT")) continue;
    std::string nazwa;
    bool pasuje = false, jestZ = false, zle = false;
    double x = 0, y = 0, z = 0;
    size_t j = i + 1;
    for (; j < pary.size() && pary[j].first != 0; ++j) {
      const auto& [k, v] = pary[j];
      if (k == 8) {
        nazwa = v;
        pasuje = txt::UpperCase(v).find(szukana) != std::string::npos;
      } else if (k == 10) {
        Liczba(v, x);
      } else if (k == 20) {
        Liczba(v, y);
      } else if (k == 1 && pasuje) {
        if (Liczba(v, z)) jestZ = true; else zle = true;
      }
    }
    i = j - 1;
    if (!pasuje || !jestZ || zle) continue;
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
  std::vector<std::string> r;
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
