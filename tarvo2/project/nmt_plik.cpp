/*
 * Reads a terrain model or a route from either file layout into local data and puts it into the
 * program's global tables only once the whole file has gone through. For terrain, the section loop
 * fills a Model, Uzupelnij checks what needs the finished lists, and PrzyjmijModel moves the
 * result over and shifts it to the route's offset. A route is taken over and computed, and then
 * the terrain is shifted to the offset in force. Read errors travel as BladPliku exceptions and
 * end as the text in Wynik. PokazDaneNMT turns the same tables into the dialog's texts.
 */
#include "tarvo2/project/nmt_plik.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/files/linie_danych.h"
#include "common/files/sekcje_tin.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/linie.h"
#include "tarvo2/project/projekt_model.h"

namespace tarvo2::nmtplik {

namespace {

using projekt::CzytnikLinii;

struct Model {
  std::vector<TPunktModelu> Punkty;
  std::vector<TLiniaModelu> Linie;
  std::vector<TTrojkatModelu> Trojkaty;
  std::vector<TKonceLinii> Konce;  // the ends of the lines that are not their points'
  size_t LiniaLinii = 0, LiniaTrojkatow = 0;  // the file line of each list's count
  std::vector<TTekstNaw> TekstyTarvo2;
  size_t LiniaTekstow = 0;
  OpcjeNMT Opcje;
  bool JestPunkty = false;  // the points' section was read
};

std::string NazwaPliku(const std::string& sciezka) {
  const size_t k = sciezka.find_last_of("/\\");
  return k == std::string::npos ? sciezka : sciezka.substr(k + 1);
}

void PominNaglowek(CzytnikLinii& c) {
  for (int i = 0; i < 8 && !c.Koniec(); ++i) c.Czytaj();
}

// Bits are compared because == would take 0.0 and -0.0 for the same value, and a line's own end
// would then come back with the other sign.
bool TeSame(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// The existing ground's records as Tarvo2 reads them (the shared layout: common/files/
// sekcje_tin.h): flags only "T", a point's reference and description passed over unread, a
// line's ends kept only where they are not its points' values (to the bit), a triangle's
// surface type kept as its first 7 characters, the point indices checked when the model is
// complete.
struct TerenTarvo2 {
  Model* m = nullptr;
  using Punkt = TPunktModelu;
  using Linia = TLiniaModelu;
  using Trojkat = TTrojkatModelu;
  static constexpr int32_t Maks = INT32_MAX;
  static constexpr const char* SlowoLinii = "linii nieciągłości";
  static bool Logiczna(files::CzytnikLinii& c) { return c.TN(); }
  static void Wpisz(TPunktModelu& p, double x, double y, double z, bool f) {
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.wLinii = f;
  }
  static void ResztaPunktu(files::CzytnikLinii& c, TPunktModelu&) {
    c.CzytajSurowa();  // the editor's reference
    c.CzytajSurowa();  // and description
  }
  void Wpisz(TLiniaModelu& r, const files::tin::LiniaTIN& l) {
    r.Pkt1 = l.A;
    r.Pkt2 = l.B;
    // The end points can be compared only when both numbers lie in the table read so far. With
    // lines ahead of the points n is 0, so the line keeps its own ends; a bad number is left for
    // Uzupelnij to refuse.
    const auto n = static_cast<int64_t>(m->Punkty.size());
    bool punkty = l.A >= 0 && l.A < n && l.B >= 0 && l.B < n;
    if (punkty) {
      const TPunktModelu& a = m->Punkty[static_cast<size_t>(l.A)];
      const TPunktModelu& b = m->Punkty[static_cast<size_t>(l.B)];
      punkty = TeSame(a.X, l.XA) && TeSame(a.Y, l.YA) && TeSame(a.Z, l.ZA) && TeSame(b.X, l.XB) &&
               TeSame(b.Y, l.YB) && TeSame(b.Z, l.ZB);
    }
    // -1 means that the ends are those of Pkt1 and Pkt2; otherwise Konce is the position in
    // m->Konce, taken before the push so that it names the new entry.
    r.Konce = -1;
    if (!punkty) {
      r.Konce = static_cast<int32_t>(m->Konce.size());
      m->Konce.push_back({l.XA, l.YA, l.ZA, l.XB, l.YB, l.ZB});
    }
    r.Wartosc = l.Wartosc;
    r.Uzytkownika = l.Flagi[0];
    for (size_t k = 0; k < r.Flagi.size(); ++k) r.Flagi[k] = l.Flagi[k + 1];
  }
  // Numbers pass unchanged, since a range test here could meet a point table that has not been
  // read yet; Uzupelnij tests the points at the end.
  static int32_t IndeksLinii(int32_t v) { return v; }
  static int32_t IndeksPunktu(int32_t v) { return v; }
  static TTekstNaw CzytajTyp(files::CzytnikLinii& c) { return TTekstNaw(c.Czytaj()); }
  static void Wpisz(TTrojkatModelu& r, const files::tin::TrojkatTIN<TTekstNaw>& t) {
    r.Lin1 = t.Linie[0]; r.Lin2 = t.Linie[1]; r.Lin3 = t.Linie[2];
    r.Pkt1 = t.Punkty[0]; r.Pkt2 = t.Punkty[1]; r.Pkt3 = t.Punkty[2];
    r.XS = t.XS;
    r.YS = t.YS;
    r.Naw = t.Nawierzchnia;
    r.Flaga = t.Flaga;
    r.Kolor = t.Kolor;
  }
};

// Points read again after the lines: the ends the lines took from the points read before become
// their own.
void Punkty(CzytnikLinii& c, Model& m, bool starszy) {
  for (TLiniaModelu& l : m.Linie) {
    // Konce is -1 only where both point numbers were inside the table, so indexing it here needs
    // no further test. The loop must run before the table is read anew, while the old coordinates
    // are still there.
    if (l.Konce >= 0) continue;
    const TPunktModelu& a = m.Punkty[static_cast<size_t>(l.Pkt1)];
    const TPunktModelu& b = m.Punkty[static_cast<size_t>(l.Pkt2)];
    l.Konce = static_cast<int32_t>(m.Konce.size());
    m.Konce.push_back({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
  }
  TerenTarvo2 cel{&m};
  files::tin::Punkty(c, cel, m.Punkty, starszy);
}

// odejmij is 0 for the current layout and 1 for the older one, whose numbering starts at 1: its
// point 1 becomes index 0. The ends are cleared with the list they belong to, so positions start
// again from 0.
void CzytajLinie(CzytnikLinii& c, Model& m, int32_t odejmij) {
  TerenTarvo2 cel{&m};
  m.Konce.clear();
  m.LiniaLinii = c.NrLinii() + 1;
  files::tin::Linie(c, cel, m.Linie, odejmij);
}

void CzytajTrojkaty(CzytnikLinii& c, Model& m, int32_t odejmij) {
  TerenTarvo2 cel{&m};
  m.LiniaTrojkatow = c.NrLinii() + 1;
  files::tin::Trojkaty(c, cel, m.Trojkaty, odejmij);
}

[[noreturn]] void BladRekordu(const std::string& plik, size_t linia, const std::string& opis) {
  throw files::BladPliku{"Plik " + plik + ", linia " + std::to_string(linia) + ": " + opis};
}

// Point numbers against the point table, the texts of the older layout.
void Uzupelnij(Model& m, const std::string& plik, int32_t pierwszy) {
  const auto n = static_cast<int64_t>(m.Punkty.size());
  auto zly = [n](int32_t p) { return p < 0 || p >= n; };
  auto opis = [&](int32_t p) {
    // The first number of the layout is added back so that the message shows what the file says:
    // index -1 of the older layout is reported as 0. The sum is made in 64 bits, as INT32_MAX plus
    // 1 would overflow.
    return "numer punktu " + std::to_string(static_cast<int64_t>(p) + pierwszy) +
           " poza tabelą punktów (" + std::to_string(n) + " punktów, plik uszkodzony).";
  };
  for (size_t i = 0; i < m.Linie.size(); ++i) {
    const TLiniaModelu& l = m.Linie[i];
    for (int32_t p : {l.Pkt1, l.Pkt2})
      if (zly(p)) BladRekordu(plik, m.LiniaLinii + 1 + i * 15, "linia nieciągłości: " + opis(p));
  }
  for (size_t i = 0; i < m.Trojkaty.size(); ++i) {
    const TTrojkatModelu& t = m.Trojkaty[i];
    for (int32_t p : {t.Pkt1, t.Pkt2, t.Pkt3})
      if (zly(p)) BladRekordu(plik, m.LiniaTrojkatow + 1 + i * 11, "trójkąt: " + opis(p));
  }
  if (m.TekstyTarvo2.size() > m.Trojkaty.size())
    BladRekordu(plik, m.LiniaTekstow,
                "liczba opisów trójkątów " + std::to_string(m.TekstyTarvo2.size()) +
                    " większa niż liczba trójkątów " + std::to_string(m.Trojkaty.size()) +
                    " (plik uszkodzony).");
  // Fewer texts than triangles is allowed: the triangles past the last text keep the surface they
  // were read with.
  for (size_t i = 0; i < m.TekstyTarvo2.size(); ++i) m.Trojkaty[i].Naw = m.TekstyTarvo2[i];
}

void CzytajMTP(CzytnikLinii& c, Model& m) {
  PominNaglowek(c);
  while (c.CzytajJesliJest()) {
    const std::string l = c.Biezaca();
    if (l == "#Wspolrzedne200TEREN#") {
      Punkty(c, m, false);
      m.JestPunkty = true;
    } else if (l == "#Linie200TEREN#") {
      CzytajLinie(c, m, 0);
    } else if (l == "#Trojkaty200TEREN#") {
      CzytajTrojkaty(c, m, 0);
    } else if (l == "#wlVID200#r1") {
      m.Opcje.Jest = true;
      m.Opcje.Eliminacja = c.TN();
      // a text that is no number reads as 0; one that names no finite number ("NaN"), or a number
      // beyond the file's limit, refuses the file
      auto wartosc = [&c] {
        double v = 0.0;
        if (!c.Pole(c.Czytaj(), v)) v = 0.0;
        return std::max(static_cast<float>(v), 0.0f);
      };
      m.Opcje.hdop = wartosc();
      m.Opcje.lmax = wartosc();
    }
  }
}

void CzytajNMT(CzytnikLinii& c, Model& m) {
  PominNaglowek(c);
  while (c.CzytajJesliJest()) {
    const std::string l = c.Biezaca();
    if (l == "#Wspolrzedne#") {
      Punkty(c, m, true);
      m.JestPunkty = true;
    } else if (l == "#Linie#") {
      CzytajLinie(c, m, 1);
    } else if (l == "#Trojkaty#") {
      CzytajTrojkaty(c, m, 1);
    } else if (l == "#TrojkatyTarvo2#") {
      // The texts wait in their own list because the triangles may follow later; Uzupelnij joins
      // them by position, first text to first triangle.
      m.LiniaTekstow = c.NrLinii() + 1;
      const int32_t n = c.Licznik("opisów trójkątów", 1);
      m.TekstyTarvo2.clear();
      for (int32_t i = 0; i < n; ++i) m.TekstyTarvo2.emplace_back(c.Czytaj());
    } else if (l == "OpcjeWyswietlania_NMT111") {
      c.Pomin(43);
      m.Opcje.Jest = true;
      m.Opcje.Eliminacja = c.Czytaj() == "TRUE";
      m.Opcje.hdop = c.LiczbaF();
      m.Opcje.lmax = c.LiczbaF();
    }
  }
}

// The points, the lines' own ends and the triangles' XS, YS share one origin, so they have to be
// shifted together; heights are not touched.
void Przesun(double dx, double dy) {
  for (auto& p : PunktyNMT) p.X += dx, p.Y += dy;
  for (auto& k : KonceLiniiNMT) k.X1 += dx, k.X2 += dx, k.Y1 += dy, k.Y2 += dy;
  for (auto& t : TrojkatyNMT) t.XS += dx, t.YS += dy;
}

void PrzyjmijModel(Model&& m, const std::string& nazwa) {
  // The reset comes first, because the lists and options set below would be lost to it. A file
  // without options leaves the settings as the reset left them.
  ZmienneProg.KasujDaneNMT();
  PunktyNMT = std::move(m.Punkty);
  LinieNMT = std::move(m.Linie);
  TrojkatyNMT = std::move(m.Trojkaty);
  KonceLiniiNMT = std::move(m.Konce);
  auto& w = WlasnosciNMT;
  if (m.Opcje.Jest) {
    w.Eliminacja = m.Opcje.Eliminacja;
    w.hdop = m.Opcje.hdop;
    w.lmax = m.Opcje.lmax;
  }
  w.JestNMT = PunktyNMT.size() >= 5;
  w.PlikNMT = nazwa;
  const auto& d = DaneUstawieniaTrasy;
  // The file's full coordinates become distances from the route's offset, and X0, Y0 record the
  // amount: with an offset of 5000, 5120 is stored as 120, and 120 + X0 gives 5120 again.
  Przesun(-d.PrzesuniecieX, -d.PrzesuniecieY);
  w.X0 = d.PrzesuniecieX;
  w.Y0 = d.PrzesuniecieY;
  ZmienionoNMT();
}

bool CzytajBajty(const std::string& sciezka, std::string& bajty, Wynik& w) {
  if (files::CzytajBajtyPliku(sciezka, bajty)) return true;
  w.Blad = "Nie można otworzyć pliku " + sciezka + ".";
  return false;
}

// ---- route ----

void CzytajTrasaNMT(CzytnikLinii& c, projekt::ModelProjektu& m, float& pikPocz) {
  // The 10 is the number of lines of one bend: its text, two coordinates, R, A1, A2 and the four
  // skipped below.
  const int32_t n = c.Licznik("załomów trasy", 10);
  m.Zalomy.assign(static_cast<size_t>(n), {});
  // "Puste1" and "Puste2" mark an unset value and read as 0; any other text that is no number
  // stops the read.
  auto a = [&c](const char* puste) {
    const std::string& s = c.Czytaj();
    if (s == puste) return 0.0f;
    double v = 0.0;
    if (!c.Pole(s, v))
      c.Blad("\"" + txt::Excerpt(s) + "\" nie jest prawidłową liczbą.");
    return static_cast<float>(v);
  };
  for (auto& z : m.Zalomy) {
    z.Opis = c.Tekst(15);
    z.WspX = c.Liczba();
    z.WspY = c.Liczba();
    z.R = c.LiczbaF();
    z.A1 = a("Puste1");
    z.A2 = a("Puste2");
    c.Pomin(4);
  }
  pikPocz = c.LiczbaF();
  m.KrawL.clear();
  m.KrawP.clear();
  m.Spadki.clear();
  m.JestTrasa = true;
}

}  // namespace

std::string RodzajPliku(const std::string& sciezka) {
  if (sciezka.size() < 3) return "";
  std::string k = sciezka.substr(sciezka.size() - 3);
  for (char& ch : k)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return k == "MTP" || k == "NMT" ? k : "";
}

namespace {

constexpr const char* kRodzaj = "modelu terenu";

// The first line of a model file: the current layout opens with the box of asterisks Pelago
// writes; the older one with a header of its own, which is not looked at.
bool Naglowek(std::string_view linia, bool starszy) { return starszy || files::tin::NaglowekModelu(linia); }

// The terrain from the reader over the file's bytes (whose first line was looked at): a zero
// byte anywhere, or no points' section of the layout, refuses the file.
Wynik WczytajTeren(CzytnikLinii& c, const std::string& nazwa, bool starszy) {
  Wynik w;
  Model m;
  // (the ground's lists hold numbers only: their counts are checked against the lines left)
  c.SprawdzajKonceList(nullptr);
  try {
    // The first-line check leaves the zero bytes to this test, which must be set before the
    // sections are read.
    c.OdrzucZera(files::PowodPlikuBinarnego(kRodzaj));
    if (starszy) CzytajNMT(c, m);
    else CzytajMTP(c, m);
    if (!m.JestPunkty)
      BladRekordu(NazwaPliku(nazwa), 1,
                  std::string("brak sekcji \"") + (starszy ? "#Wspolrzedne#" : "#Wspolrzedne200TEREN#") +
                      "\", plik nie zawiera modelu terenu.");
    Uzupelnij(m, NazwaPliku(nazwa), starszy ? 1 : 0);
  } catch (const files::BladPliku& b) {
    w.Blad = b.Komunikat;
    return w;
  }
  // Up to here the file has filled only m, so a return from the catch above leaves the loaded
  // model in place. The options are copied before m is given away.
  w.Opcje = m.Opcje;
  PrzyjmijModel(std::move(m), nazwa);
  w.Ok = true;
  return w;
}

// The file read through a window refilled from it (a model of hundreds of MB is neither mapped
// nor held whole).
Wynik WczytajTerenPliku(const std::string& sciezka, bool starszy) {
  auto bajty = std::make_shared<files::PlikDoOdczytu>();
  if (!bajty->Otworz(sciezka)) {
    Wynik w;
    w.Blad = "Nie można otworzyć pliku " + sciezka + ".";
    return w;
  }
  // (the zero bytes of a binary file are looked for as the file is read)
  const std::string powod = files::PowodOdrzuceniaPliku(
      *bajty, kRodzaj, [starszy](std::string_view l) { return Naglowek(l, starszy); }, false);
  if (!powod.empty()) {
    Wynik w;
    w.Blad = "Plik " + NazwaPliku(sciezka) + ", linia 1: " + powod;
    return w;
  }
  CzytnikLinii c(std::move(bajty), NazwaPliku(sciezka));
  return WczytajTeren(c, sciezka, starszy);
}

// The reason why the bytes are no model file, empty when they may be read.
std::string PowodOdrzucenia(std::string_view bajty, const std::string& nazwa, bool starszy, bool zera) {
  // zera asks for the search for zero bytes at once: routes pass true, as their reading sets no
  // such test, while terrain passes false and tests as it reads.
  const std::string powod = files::PowodOdrzuceniaPliku(
      bajty, kRodzaj, [starszy](std::string_view l) { return Naglowek(l, starszy); }, zera);
  return powod.empty() ? powod : "Plik " + NazwaPliku(nazwa) + ", linia 1: " + powod;
}

}  // namespace

Wynik WczytajTerenZTekstu(const std::string& bajty, const std::string& nazwa, bool starszy) {
  if (std::string powod = PowodOdrzucenia(bajty, nazwa, starszy, false); !powod.empty()) {
    Wynik w;
    w.Blad = std::move(powod);
    return w;
  }
  CzytnikLinii c(std::string_view(bajty), NazwaPliku(nazwa));
  return WczytajTeren(c, nazwa, starszy);
}

Wynik WczytajTerenMTP(const std::string& sciezka) { return WczytajTerenPliku(sciezka, false); }

Wynik WczytajTerenNMT(const std::string& sciezka) { return WczytajTerenPliku(sciezka, true); }

Wynik WczytajTraseZTekstu(const std::string& bajty, const std::string& nazwa, bool starszy) {
  Wynik w;
  if (std::string powod = PowodOdrzucenia(bajty, nazwa, starszy, true); !powod.empty()) {
    w.Blad = std::move(powod);
    return w;
  }
  projekt::ModelProjektu m;
  float pikPocz = 0.0f;
  bool jestPik = false;
  try {
    CzytnikLinii c(bajty, NazwaPliku(nazwa));
    PominNaglowek(c);
    while (c.CzytajJesliJest()) {
      const std::string l = c.Biezaca();
      if (!starszy && l == "______________________________TRASA_2020") {
        projekt::WczytajBlokTrasy2020(c, m);
      } else if (starszy && l == "TrasaWspolrzedne") {
        CzytajTrasaNMT(c, m, pikPocz);
        jestPik = true;
      }
    }
  } catch (const files::BladPliku& b) {
    w.Blad = b.Komunikat;
    return w;
  }
  if (!m.JestTrasa) {
    w.Blad = "Plik " + NazwaPliku(nazwa) + ", linia 1: plik nie zawiera danych trasy.";
    return w;
  }
  // Until here only local data was filled. The defaults come first because the file's lists
  // replace them afterwards; with the older layout KrawLT, KrawPT and SpadT are not assigned and
  // stay as this call left them.
  ZmienneProg.DomyslneTabele();
  ZalomyDane = std::move(m.Zalomy);
  DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
  ZalomyTrasy.assign(ZalomyDane.size(), {});
  if (!starszy) {
    KrawLT = std::move(m.KrawL);
    KrawPT = std::move(m.KrawP);
    SpadT = std::move(m.Spadki);
  }
  if (jestPik) DaneUstawieniaTrasy.PikPoczatkowy = pikPocz;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  ProjektZmieniony = 1;
  // The computation has to follow the new tables, and the terrain has to follow the computation,
  // because PrzeliczWspolrzedneNMT reads the route offsets in force at that moment.
  OblTrasa.ObliczTrase();
  PrzeliczWspolrzedneNMT();
  w.Ok = true;
  return w;
}

Wynik WczytajTraseMTP(const std::string& sciezka) {
  Wynik w;
  std::string b;
  if (!CzytajBajty(sciezka, b, w)) return w;
  return WczytajTraseZTekstu(b, sciezka, false);
}

Wynik WczytajTraseNMT(const std::string& sciezka) {
  Wynik w;
  std::string b;
  if (!CzytajBajty(sciezka, b, w)) return w;
  return WczytajTraseZTekstu(b, sciezka, true);
}

void PrzeliczWspolrzedneNMT() {
  auto& w = WlasnosciNMT;
  const auto& d = DaneUstawieniaTrasy;
  // Stored values move by the old offset minus the new one. With X0 = 1000, a new offset of 1200
  // and a stored 350, dx is -200 and 150 is kept; both stand for 1350. Equal offsets leave the
  // tables alone and report no change.
  const double dx = w.X0 - d.PrzesuniecieX, dy = w.Y0 - d.PrzesuniecieY;
  if (dx != 0.0 || dy != 0.0) {
    Przesun(dx, dy);
    ZmienionoNMT();
  }
  w.X0 = d.PrzesuniecieX;
  w.Y0 = d.PrzesuniecieY;
}

namespace {

// The text put into the line so that it ends in the given 1-based column.
void WKolumnie(std::string& linia, const std::string& t, size_t kolumna) {
  // For "12" in column 3 the start is 3 - 2 = 1, so it fills columns 2 and 3. A text longer than
  // its column starts at 0 and runs past it: "12345" fills columns 1 to 5.
  const size_t start = t.size() >= kolumna ? 0 : kolumna - t.size();
  if (linia.size() < start + t.size()) linia.resize(start + t.size(), ' ');
  linia.replace(start, t.size(), t);
}

std::string F12(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2); }

}  // namespace

DaneNMT PokazDaneNMT() {
  DaneNMT d;
  auto& w = WlasnosciNMT;
  const char* f = "###########0.00";
  const size_t n = PunktyNMT.size();
  if (n >= 2) {
    const size_t lista = std::min(n, txt::kWierszeListy);
    d.Punkty.reserve(lista);
    d.PunktyPominiete = n - lista;
    for (size_t i = 0; i < lista; ++i) {
      const TPunktModelu& p = PunktyNMT[i];
      std::string l(46, ' ');
      WKolumnie(l, std::to_string(i + 1), 3);
      WKolumnie(l, F12(p.Y + w.Y0), 19);
      WKolumnie(l, F12(p.X + w.X0), 34);
      WKolumnie(l, F12(p.Z), 44);
      d.Punkty.push_back(std::move(l));
    }
    w.XMax = w.XMin = PunktyNMT[0].X;
    w.YMax = w.YMin = PunktyNMT[0].Y;
    w.ZMax = w.ZMin = PunktyNMT[0].Z;
    for (const auto& p : PunktyNMT) {
      w.XMax = std::max(w.XMax, p.X), w.XMin = std::min(w.XMin, p.X);
      w.YMax = std::max(w.YMax, p.Y), w.YMin = std::min(w.YMin, p.Y);
      w.ZMax = std::max(w.ZMax, p.Z), w.ZMin = std::min(w.ZMin, p.Z);
    }
    // The axes change names on the way to the labels: the first stored coordinate, the easting, is
    // shown as Y and the second as X. X0 and Y0 are added to give back full coordinates.
    d.LabMaxY = txt::FormatFloat(f, w.XMax + w.X0);
    d.LabMinY = txt::FormatFloat(f, w.XMin + w.X0);
    d.LabMaxX = txt::FormatFloat(f, w.YMax + w.Y0);
    d.LabMinX = txt::FormatFloat(f, w.YMin + w.Y0);
    d.LabMaxZ = txt::FormatFloat(f, w.ZMax);
    d.LabMinZ = txt::FormatFloat(f, w.ZMin);
    size_t uz = 0;
    for (const auto& l : LinieNMT) uz += l.Uzytkownika ? 1 : 0;
    d.IloscPunktow = std::to_string(n) + " punktów";
    d.IloscLinii = std::to_string(LinieNMT.size()) + "  (w tym użytkownika - " + std::to_string(uz) +
                   ") linii nieciągłości";
    d.IloscTrojkatow = std::to_string(TrojkatyNMT.size()) + " trójkątów";
  }
  const auto& t = DaneUstawieniaTrasy;
  if (t.TrasaPoprawna) {
    d.TMaxY = txt::FormatFloat(f, t.MaxX + t.PrzesuniecieX);
    d.TMinY = txt::FormatFloat(f, t.MinX + t.PrzesuniecieX);
    d.TMaxX = txt::FormatFloat(f, t.MaxY + t.PrzesuniecieY);
    d.TMinX = txt::FormatFloat(f, t.MinY + t.PrzesuniecieY);
    // The comparison needs route and model on the same offset, which PrzeliczWspolrzedneNMT sees
    // to. It is strict, so a route that touches the model's edge is not inside: 100 to 200 lies
    // within 50 to 300 but not within 100 to 300.
    const bool wx = t.MinX > w.XMin && t.MaxX < w.XMax;
    const bool wy = t.MinY > w.YMin && t.MaxY < w.YMax;
    if (wx && wy) {
      d.OpisWspol = "Wsp. trasy zawierają się w obszarze współrzędnych NMT";
      d.KolorOpisu = 0x000000;
    } else if (wx || wy) {
      d.OpisWspol = "Wsp. trasy zawierają CZĘSCIOWO się w obszarze wsp. NMT";
      d.KolorOpisu = 0x008000;
    } else {
      d.OpisWspol = "Wsp. trasy NIE ZAWIERAJĄ się w obszarze wsp. NMT";
      d.KolorOpisu = 0x0000FF;
    }
    for (size_t i = 0; i < ZalomyDane.size(); ++i) {
      std::string l(36, ' ');
      WKolumnie(l, std::to_string(i + 1), 3);
      // The bends' coordinates are printed as they are held, with no offset added, unlike those of
      // the points above.
      WKolumnie(l, txt::FormatFloat("#############0.00", ZalomyDane[i].WspX), 19);
      WKolumnie(l, txt::FormatFloat("#############0.00", ZalomyDane[i].WspY), 34);
      d.Trasa.push_back(std::move(l));
    }
  } else {
    d.OpisWspol = "Brak danych o trasie!";
    d.KolorOpisu = 0x0000FF;
  }
  d.Sciezka = w.PlikNMT;
  return d;
}

}  // namespace tarvo2::nmtplik
