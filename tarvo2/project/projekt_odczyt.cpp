// Reader of the project file: the whole file is parsed into a staging model; the open project
// is replaced only when the parse succeeded.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <new>
#include <set>
#include <span>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/skala_widoku.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/project/pola_ustawien.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/project/projekt_niw.h"
#include "tarvo2/project/projekt_model.h"
#include "tarvo2/project/sekcje.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/makro_szablony.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/polowki_szablon.h"

namespace tarvo2::projekt {

std::vector<std::string> KomentarzProjektu;

namespace {

// A switch of the staged profile settings.
void ZapamietajPas(TUstawieniaRysNiw& k, PasN p, bool v) { k.rPasy[static_cast<size_t>(p)] = v; }

std::string Tx(double v) { return txt::FormatFloat("###############.00##", v); }

// The shapes of the records' first two lines (a, b), for the checks of the lists' counts.
using C = files::CzytnikLinii;
bool Punkt(const std::string& a, const std::string&) { return C::JestPunkt(a); }
bool Liczba(const std::string& a, const std::string&) { return C::JestLiczba(a); }
bool TekstIPunkt(const std::string&, const std::string& b) { return C::JestPunkt(b); }
bool KolorILiczba(const std::string& a, const std::string& b) { return C::JestKolor(a) && C::JestLiczba(b); }
constexpr files::PoczatekLiczby kPunkt = files::PoczatekLiczby::Punkt;
constexpr files::PoczatekLiczby kLiczba = files::PoczatekLiczby::Liczba;

// A value of the file beyond the range its editor keeps: the file is refused on its line.
[[noreturn]] void PozaZakresem(CzytnikLinii& c, std::string_view czego, double min, double max) {
  auto g = [](double v) { return txt::FormatFloat("0.####", v); };
  c.Blad(std::string(czego) + " \"" + txt::Excerpt(c.Biezaca()) + "\" poza zakresem " + g(min) + ".." +
         g(max) + " (plik uszkodzony).");
}

// A number its editors keep within [min, max].
float LiczbaWZakresie(CzytnikLinii& c, std::string_view czego, double min, double max) {
  const double v = c.Liczba();
  if (!(v >= min && v <= max)) PozaZakresem(c, czego, min, max);
  return static_cast<float>(v);
}

// A whole number kept in a real field (the writer rounds the field to an integer): within what
// its editors keep.
float CalkowitaWZakresie(CzytnikLinii& c, std::string_view czego, double min, double max) {
  const int32_t v = c.Calkowita();
  if (!(v >= min && v <= max)) PozaZakresem(c, czego, min, max);
  return static_cast<float>(v);
}

// The zoom of a view: a zoom that is no positive number (written too short by older versions)
// keeps the default; a positive one is one the zoom commands keep.
void SkalaWidoku(CzytnikLinii& c, double& skala) {
  const double s = c.Liczba();
  if (!(s > 0.0)) return;
  if (s < kMinSkalaWidoku || s > kMaksSkalaWidoku)
    PozaZakresem(c, "skala widoku", kMinSkalaWidoku, kMaksSkalaWidoku);
  skala = s;
}

// One point line into two float fields (its first two columns), or three (with the third).
void PktF(CzytnikLinii& c, PktOpisRRealSpr& p, float& a, float& b) {
  c.Pkt(p);
  a = static_cast<float>(p.Pik);
  b = static_cast<float>(p.Rze);
}

void PktF(CzytnikLinii& c, PktOpisRRealSpr& p, float& a, float& b, float& r) {
  PktF(c, p, a, b);
  r = static_cast<float>(p.R);
}

// ---- profile ----------------------------------------------------------------------------

void WczytajGNiw(CzytnikLinii& c, ModelProjektu& m) {
  const int32_t n = c.Licznik(MaxPunktowNiw, "wierzchołków niwelety");
  m.WierszeNiw.assign(static_cast<size_t>(n), {});
  PktOpisRRealSpr p;
  c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t i) {
    auto& w = m.WierszeNiw[static_cast<size_t>(i)];
    c.Pkt(p);
    w.Pik = Tx(p.Pik);
    w.Rze = Tx(p.Rze);
    w.R = Tx(p.R);
    w.Opis = p.Opis;
  }, true, kPunkt);
  m.JestGNiw = true;
}

void WczytajZmPP(CzytnikLinii& c, ModelProjektu& m) {
  const int32_t n = c.Licznik("wierszy zmiennego poziomu");
  const files::LicznikListy l = c.OstatniLicznik();
  m.PPZmienny = c.TN();
  m.ZmPP.assign(static_cast<size_t>(n), {});
  PktOpisRRealSpr p;
  c.Rekordy(l, Punkt, [&](int32_t i) {
    auto& w = m.ZmPP[static_cast<size_t>(i)];
    PktF(c, p, w.Pik, w.Rzedna);
  }, true, kPunkt);
  m.JestZmPP = true;
}

void WczytajGTer(CzytnikLinii& c, ModelProjektu& m) {
  const int32_t n = c.Licznik(MaxPunktowNiw, "punktów terenu");
  m.WierszeTer.assign(static_cast<size_t>(n), {});
  PktOpisRRealSpr p;
  c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t i) {
    auto& w = m.WierszeTer[static_cast<size_t>(i)];
    c.Pkt(p);
    w.Pik = txt::Cut(Tx(p.Pik), 12);
    w.Rze = txt::Cut(Tx(p.Rze), 12);
  }, true, kPunkt);
  m.JestGTer = true;
}

// The head of an additional profile, alike for both kinds: key line, name, colour (and the
// tangent colour of a profile with curves), drawing switches, line width.
template <typename Niweleta>
void WczytajNaglowekNiwDod(CzytnikLinii& c, Niweleta& x) {
  c.Czytaj();
  x.Nazwa = c.Tekst(kMaksNazwa);
  x.Kolor = c.Kolor();
  if constexpr (requires { x.Kolor2; }) x.Kolor2 = c.Kolor();
  x.Rysowana = c.TN();
  x.PiszSpadki = c.TN();
  x.PiszRzedne = c.TN();
  x.PiszPik = c.TN();
  x.Grubosc = c.LiczbaF();
}

// The key line that begins an additional profile: "N" or "D" and its number.
bool KluczNiwelety(const std::string& a, const std::string&) { return C::JestKlucz(a, "N") || C::JestKlucz(a, "D"); }

// The additional profiles of one section (NNiw, DNiw): their count, then each profile's header
// and its points, each point given to `punkt` with its index.
template <typename Niweleta, typename Wpisz>
void WczytajNiweletyDodatkowe(CzytnikLinii& c, std::vector<Niweleta>& lista, const char* coNiwelet,
                              const char* coPunktow, Wpisz punkt) {
  const int32_t n = c.Licznik(coNiwelet, 9);
  lista.clear();
  lista.resize(static_cast<size_t>(n));
  PktOpisRRealSpr p;
  c.Rekordy(c.OstatniLicznik(), KluczNiwelety, [&](int32_t i) {
    auto& x = lista[static_cast<size_t>(i)];
    WczytajNaglowekNiwDod(c, x);
    x.Liczba = c.Licznik(MaxPunktowNiwDod, coPunktow);
    // (the points end where the next profile's key line stands)
    c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t k) {
      c.Pkt(p);
      punkt(x, static_cast<size_t>(k), p);
    }, KluczNiwelety, true, kPunkt);
  });
}

void WczytajNNiw(CzytnikLinii& c, ModelProjektu& m) {
  WczytajNiweletyDodatkowe(c, m.XYRO, "niwelet dodatkowych", "wierzchołków niwelety dodatkowej",
                           [](auto& x, size_t k, const PktOpisRRealSpr& p) {
                             auto& w = x.Wierzcholki[k];
                             w.Pik = p.Pik;
                             w.Rze = p.Rze;
                             w.R = p.R;
                             w.Opis = p.Opis;
                           });
  for (auto& x : m.XYRO) x.DoPrzeliczenia = true;
  m.JestNNiw = true;
}

void WczytajDNiw(CzytnikLinii& c, ModelProjektu& m) {
  WczytajNiweletyDodatkowe(c, m.XY, "niwelet dodatkowych XY", "punktów niwelety XY",
                           [](auto& x, size_t k, const PktOpisRRealSpr& p) {
                             x.Punkty[k] = {p.Pik, p.Rze};
                           });
  m.JestDNiw = true;
}

void WczytajObiektyN(CzytnikLinii& c, ModelProjektu& m) {
  const int32_t n = c.Licznik("obiektów niwelety", 11);
  m.Obiekty.assign(static_cast<size_t>(n), {});
  PktOpisRRealSpr p;
  auto klucz = [](const std::string& a, const std::string&) { return C::JestKlucz(a, "ObN"); };
  c.Rekordy(c.OstatniLicznik(), klucz, [&](int32_t i) {
    auto& o = m.Obiekty[static_cast<size_t>(i)];
    c.Czytaj();
    o.Rodzaj = c.Znak();
    o.Opis = c.Tekst(kMaksOpisObiektu);
    c.Czytaj();
    o.Zapas.clear();
    o.Typ = c.Calkowita();
    PktF(c, p, o.Pik, o.Rze);
    PktF(c, p, o.Pik2, o.Rze2);
    o.R = c.LiczbaF();
    o.Odc = c.LiczbaF();
    PktF(c, p, o.dx, o.dy);
    PktF(c, p, o.sx, o.sy);
  });
  m.JestObiekty = true;
}

// ---- cross-sections ---------------------------------------------------------------------

// A line that parses as a point line "a;b...".
bool LiniaPunktu(std::string_view l) {
  if (l.find(';') == std::string_view::npos) return false;
  PktOpisRRealSpr p;
  TekstNaPktOpisR(l, p);
  // (a field that names no finite number: a point line its reader refuses on its line)
  return p.Ok || !p.ZlePole.empty();
}

// A section's points (a point line and its surface type, never a whole number): the terrain's are
// followed by the count of the design points, the design points by the name of the left half and
// the count of its rows (a name that reads as a point line is followed by a whole number).
void WczytajPunkty(CzytnikLinii& c, ListaPktPrzekroju& l, PktOpisRRealSpr& p, bool teren) {
  l.Ilosc = c.Licznik(MaxPktPrzekroju, "punktów przekroju", 2);
  auto punkt = [teren](const std::string& a, const std::string& b) {
    return LiniaPunktu(a) && (teren || !C::JestCalkowita(b));
  };
  c.Rekordy(c.OstatniLicznik(), punkt, [&](int32_t i) {
    auto& pk = l.Pkt[static_cast<size_t>(i + 1)];
    c.Pkt(p);
    if (!(std::fabs(p.Pik) <= static_cast<double>(MaksOdcietaPrzekroju)))
      c.Blad("odcięta punktu przekroju " + txt::FormatFloat("0.00", p.Pik) + " poza zakresem -" +
             txt::FormatFloat("0", MaksOdcietaPrzekroju) + ".." +
             txt::FormatFloat("0", MaksOdcietaPrzekroju) + " m (plik uszkodzony).");
    pk.Odc = static_cast<float>(p.Pik);
    pk.Rze = static_cast<float>(p.Rze);
    TTypNawierzchni t;
    OblPP.TekstNaTypNawierzchni(c.Czytaj(), 'P', t);
    pk.Typ = t;
  }, [teren](const std::string& a, const std::string& b) {
    return teren ? C::JestCalkowita(a) : !LiniaPunktu(a) && C::JestCalkowita(b);
  }, true, kPunkt);
}

// A row of a half: its length cell (never empty in a row the writer writes) and its slope cell
// as the computation of method m takes them (a length that begins with a digit or a minus is let
// through at once: no marker begins so).
bool WierszPolowki(const std::string& a, const std::string& b, MetodaPolowki m) {
  return !a.empty() && a[0] != '_' && a[0] != '#' &&
         polowki::BladKomorki(a, polowki::kWierszDlugosc, m, a).empty() &&
         polowki::BladKomorki(b, polowki::kWierszSpadek, m, a).empty();
}

}  // namespace

int32_t WczytajWierszePolowki(CzytnikLinii& c, WierszeParametrow& w, MetodaPolowki m,
                              const std::function<bool(size_t)>& koniec) {
  const char* czego = "wierszy połówki";
  const int32_t n = c.Licznik(MaxWierszyPolowki, czego, 3);
  w = {};
  auto komorka = [&c, m](int32_t rodzaj, std::string_view dlugosc) {
    std::string t;
    if (const std::string b = polowki::KomorkaZPliku(c.Czytaj(), rodzaj, m, dlugosc, t); !b.empty())
      c.Blad("komórka połówki \"" + txt::Excerpt(c.Biezaca()) + "\": " + b + " (plik uszkodzony).");
    return t;
  };
  auto wiersz = [m](const std::string& a, const std::string& b) { return WierszPolowki(a, b, m); };
  c.Rekordy(c.OstatniLicznik(), wiersz, [&](int32_t k) {
    auto& r = w[static_cast<size_t>(k)];
    r.Dlugosc = komorka(polowki::kWierszDlugosc, {});
    r.Spadek = komorka(polowki::kWierszSpadek, r.Dlugosc);
    r.Warstwa = komorka(polowki::kWierszWarstwa, r.Dlugosc);
  }, [&](const std::string&, const std::string&) { return koniec(0); }, false, kLiczba);
  return n;
}

namespace {

// The two halves of a section: the left one's rows are followed by the right one's name and the
// count of its rows, the right one's rows by what begins the next section (poczatek) or the end of
// the list. Their cells are those the computation of method m takes.
void WczytajPolowki(CzytnikLinii& c, std::string& nazwaL, WierszeParametrow& l, std::string& nazwaP,
                    WierszeParametrow& p, MetodaPolowki m, bool (*poczatek)(const std::string&, const std::string&)) {
  nazwaL = c.Tekst(MaxDlugoscNazwyPolowki);
  WczytajWierszePolowki(c, l, m, [](size_t) { return false; });
  if (!c.LiniaLiczby(1)) c.BladNiezgodnyLicznik(c.OstatniLicznik());
  nazwaP = c.Tekst(MaxDlugoscNazwyPolowki);
  WczytajWierszePolowki(c, p, m, [&](size_t ktora) {
    std::string a, b;
    return c.Zajrzyj(ktora, a) && poczatek(a, b);
  });
  c.PoRekordach(c.OstatniLicznik(), [m](const std::string& a, const std::string& b) { return WierszPolowki(a, b, m); });
}

// The key line that begins a section's record: "PP" and its number.
bool KluczPrzekroju(const std::string& a, const std::string&) { return C::JestKlucz(a, "PP"); }

// The key line that begins a section's record of the normal method.
bool KluczPrzekrojuNormalna(const std::string& a, const std::string&) {
  return a.rfind(kKlucz + "PP_NORMALNA ", 0) == 0;
}

void WczytajPrzekroje(CzytnikLinii& c, ModelProjektu& m) {
  const int32_t n = c.Licznik("przekrojów", 9);
  m.PP.clear();
  m.PP.resize(static_cast<size_t>(n));
  PktOpisRRealSpr p;
  c.Rekordy(c.OstatniLicznik(), KluczPrzekroju, [&](int32_t i) {
    auto& pp = m.PP[static_cast<size_t>(i)];
    c.Czytaj();
    pp.Pikietaz = c.Liczba();
    pp.OdcOsi = c.LiczbaF();
    WczytajPunkty(c, pp.Teren, p, true);
    WczytajPunkty(c, pp.PktPowierzchniowe, p, false);  // Proj is the computed line
    WczytajPolowki(c, pp.NazwaPolowkiL, pp.PolowkaL, pp.NazwaPolowkiP, pp.PolowkaP, MetodaPolowki::Polowkowa,
                   KluczPrzekroju);
    pp.Obliczony = 0;
  });
  m.JestPP = true;
}

void WczytajPrzekrojeNormalna(CzytnikLinii& c, ModelProjektu& m) {
  // the count repeats the table's (without the table the section is its count line only)
  const int32_t n = c.Calkowita();
  const size_t linia = c.NrLinii();
  if (!m.JestPP) return;
  const auto ile = static_cast<int32_t>(m.PP.size());
  if (n != ile)
    c.Blad("liczba przekrojów " + std::to_string(n) + " różna od liczby przekrojów " + std::to_string(ile) +
           " w sekcji \"PPALL_2000\" (plik uszkodzony).");
  c.Rekordy(files::LicznikListy{linia, "przekrojów", n}, KluczPrzekrojuNormalna, [&](int32_t i) {
    auto& pp = m.PP[static_cast<size_t>(i)];
    c.Czytaj();
    WczytajPolowki(c, pp.NazwaNormalnaL, pp.NormalnaL, pp.NazwaNormalnaP, pp.NormalnaP, MetodaPolowki::Normalna,
                   KluczPrzekrojuNormalna);
  });
}

// ---- route ------------------------------------------------------------------------------

void WczytajListyTrasy(CzytnikLinii& c, ModelProjektu& m) {
  PktOpisRRealSpr p1, p2, p3;
  for (auto* lista : {&m.KrawL, &m.KrawP}) {
    c.Pomin(2);
    lista->assign(static_cast<size_t>(c.Licznik("odsunięć krawędzi")), {});
    c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t i) {
      c.Pkt(p1);
      (*lista)[static_cast<size_t>(i)] = {static_cast<float>(p1.Pik), static_cast<float>(p1.Rze),
                                          static_cast<float>(p1.R)};
    }, true, kPunkt);
  }
  c.Pomin(2);
  m.Spadki.assign(static_cast<size_t>(c.Licznik("wierszy spadków", 4)), {});
  c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t i) {
    auto& s = m.Spadki[static_cast<size_t>(i)];
    PktF(c, p1, s.Pik, s.SpadekL, s.SpadekP);
    PktF(c, p2, s.Lmax, s.Lmin);
    PktF(c, p3, s.L, s.LZadana);
    s.Przejscie = c.TN() ? 1 : 0;
  }, true, kPunkt);
  c.Pomin(2);
  m.Skarpy.assign(static_cast<size_t>(c.Licznik("definicji skarp", 20)), {});
  PktOpisRRealSpr q[7];
  c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t i) {
    auto& s = m.Skarpy[static_cast<size_t>(i)];
    PktF(c, q[0], s.PikOd, s.PikDo);
    s.Nazwa = c.Tekst(MaxDlugoscNazwySkarpy);
    s.TrybOdleglosci = c.TN();
    s.TrybTabeli = c.TN();
    s.TrybPrzekrojow = c.TN();
    PktF(c, q[1], s.SzerPocz, s.SzerKon);
    PktF(c, q[2], s.OdlPocz, s.OdlKon);
    PktF(c, q[3], s.MinSzer, s.MinSpadek);
    PktF(c, q[4], s.OdsuniecieStart, s.DopPrzesuniecie);
    PktF(c, q[5], s.LskPocz, s.LskKon);
    PktF(c, q[6], s.RozstawKresek, s.WspKresek);
    s.ZmiennyRozstaw = c.TN();
    for (bool* b : {&s.WydluzGoraPocz, &s.WydluzDolPocz, &s.WydluzGoraKon, &s.WydluzDolKon,
                    &s.SkrocGoraPocz, &s.SkrocDolPocz, &s.SkrocGoraKon, &s.SkrocDolKon})
      *b = c.TN();
    s.IloscWierszy = c.Licznik(31, "wierszy tabeli skarpy");
    // the rows that follow: always the whole table
    if (const int32_t w = c.Calkowita(); w != static_cast<int32_t>(s.Tabela.size()))
      c.Blad("liczba wierszy tabeli skarpy " + std::to_string(w) + " różna od " +
             std::to_string(s.Tabela.size()) + " (plik uszkodzony).");
    PktOpisRRealSpr t;
    for (auto& r : s.Tabela) {
      c.Pkt(t);
      r = {static_cast<float>(t.Pik), static_cast<float>(t.Rze), static_cast<float>(t.R)};
    }
  }, true, kPunkt);
}

// The lines both route sections start a break point with: description, coordinates, A1;A2;R
// and the widenings with the curve's cross-fall (p: three parsed lines, p[0]..p[2]).
void WczytajZalom(CzytnikLinii& c, TZalomDane& z, PktOpisRRealSpr* p) {
  z.Opis = c.Tekst(kMaksOpisZalomu);
  c.Pkt(p[0]);
  z.WspY = p[0].Pik;
  z.WspX = p[0].Rze;
  PktF(c, p[1], z.A1, z.A2, z.R);  // A1;A2;R in record order, as Pelago writes it
  PktF(c, p[2], z.PoszerzenieL, z.PoszerzenieP, z.SpadekLuk);
}

void WczytajTrase2020(CzytnikLinii& c, ModelProjektu& m) {
  m.StaraTrasa = false;
  m.Zalomy.assign(static_cast<size_t>(c.Licznik("załomów trasy", 9)), {});
  PktOpisRRealSpr p[5];
  c.Rekordy(c.OstatniLicznik(), TekstIPunkt, [&](int32_t i) {
    auto& z = m.Zalomy[static_cast<size_t>(i)];
    WczytajZalom(c, z, p);
    PktF(c, p[3], z.SpadekNajazdL, z.SpadekNajazdP, z.Rampa1);
    PktF(c, p[4], z.SpadekZjazdL, z.SpadekZjazdP, z.Rampa2);
    z.WydluzDoKlotoidy1 = c.TN();
    z.WydluzDoKlotoidy2 = c.TN();
    z.KopiujNajazd = c.TN();
  });
  WczytajListyTrasy(c, m);
  m.JestTrasa = true;
}

void WczytajTrase2000(CzytnikLinii& c, ModelProjektu& m) {
  m.StaraTrasa = true;
  TZalomDane zero;
  zero.PoszerzenieL = zero.PoszerzenieP = zero.SpadekLuk = 0.0f;
  zero.SpadekNajazdL = zero.SpadekNajazdP = zero.SpadekZjazdL = zero.SpadekZjazdP = 0.0f;
  zero.Rampa1 = zero.Rampa2 = 0.0f;
  m.Zalomy.assign(static_cast<size_t>(c.Licznik("załomów trasy", 4)), zero);
  PktOpisRRealSpr p[3];
  c.Rekordy(c.OstatniLicznik(), TekstIPunkt, [&](int32_t i) { WczytajZalom(c, m.Zalomy[static_cast<size_t>(i)], p); });
  c.Pomin(2);
  c.Licznik(static_cast<int32_t>(m.Zalomy.size()), "ramp załomów");
  PktOpisRRealSpr r;
  c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t k) {
    auto& z = m.Zalomy[static_cast<size_t>(k)];
    PktF(c, r, z.Rampa1, z.Rampa2);
  }, true, kPunkt);
  WczytajListyTrasy(c, m);
  m.JestTrasa = true;
}

void WczytajTabPdk(CzytnikLinii& c, ModelProjektu& m) {
  m.Pdk.assign(static_cast<size_t>(c.Licznik("wierszy parametrów projektowych", 8)), {});
  c.Rekordy(c.OstatniLicznik(), Liczba, [&](int32_t i) {
    auto& r = m.Pdk[static_cast<size_t>(i)];
    r.Pik = c.LiczbaF();
    r.Vp = c.LiczbaF();
    r.DeltaP = c.LiczbaF();
    r.ParamK = c.LiczbaF();
    r.ParamB = c.LiczbaF();
    r.ParamI = c.LiczbaF();
    r.Hmin = c.LiczbaF();
    r.Hmax = c.LiczbaF();
  }, true, kLiczba);
  if (m.Pdk.size() == 2 && m.Pdk[1].Vp < 1.0f) m.Pdk.resize(1);
  m.JestTabPdk = true;
}

// ---- descriptions, lines, blocks --------------------------------------------------------

// A block library as the project keeps it: section line, then its text lines under a count,
// followed by the count of the blocks placed (within the section: a block library holds no
// section line).
void WczytajTekstBlokow(CzytnikLinii& c, std::vector<std::string>& tekst) {
  c.Pomin(2);
  const char* czego = "linii biblioteki bloków";
  tekst.assign(static_cast<size_t>(c.Licznik(czego)), {});
  const files::LicznikListy licznik = c.OstatniLicznik();
  for (auto& l : tekst) l = c.Czytaj();
  if (!c.LiniaLiczby(0)) c.BladNiezgodnyLicznik(licznik);
}

// The scales and the reach left, right, down, up of an inserted block, alike for profile and
// cross-section blocks.
template <typename Blok>
void WczytajSkaleIZasieg(CzytnikLinii& c, Blok& b) {
  b.sx = c.LiczbaF();
  b.sy = c.LiczbaF();
  b.ZasiegL = c.Liczba();
  b.ZasiegP = c.Liczba();
  b.ZasiegD = c.Liczba();
  b.ZasiegG = c.Liczba();
}

void WczytajOpisyN(CzytnikLinii& c, ModelProjektu& m) {
  m.Opisy.assign(static_cast<size_t>(c.Licznik("opisów niwelety", 8)), {});
  c.Rekordy(c.OstatniLicznik(), TekstILiczba, [&](int32_t i) {
    auto& o = m.Opisy[static_cast<size_t>(i)];
    o.Tekst = c.Tekst(kMaksNazwa);
    o.Grubosc = c.LiczbaF();
    o.Wysokosc = c.LiczbaF();
    o.Szerokosc = c.LiczbaF();
    o.Kolor = c.Kolor();
    o.Pik = c.Liczba();
    o.Rze = c.Liczba();
    o.Kat = c.LiczbaF();
  });
  c.Pomin(2);
  m.Linie.assign(static_cast<size_t>(c.Licznik("linii niwelety", 6)), {});
  c.Rekordy(c.OstatniLicznik(), KolorILiczba, [&](int32_t i) {
    auto& l = m.Linie[static_cast<size_t>(i)];
    l.Kolor = c.Kolor();
    l.Pik1 = c.Liczba();
    l.Rze1 = c.Liczba();
    l.Pik2 = c.Liczba();
    l.Rze2 = c.Liczba();
    l.Grubosc = c.LiczbaF();
  });
  WczytajTekstBlokow(c, m.TekstBlokowN);
  m.BlokiNiw.assign(static_cast<size_t>(c.Licznik("bloków niwelety", 11)), {});
  c.Rekordy(c.OstatniLicznik(), TekstIZnak, [&](int32_t i) {
    auto& b = m.BlokiNiw[static_cast<size_t>(i)];
    b.Nazwa = c.Tekst(kMaksNazwa);
    b.Rodzaj = c.Znak();
    b.Pik = c.LiczbaF();
    b.Rzedna = c.LiczbaF();
    WczytajSkaleIZasieg(c, b);
    b.Przebieg = c.TN();
  });
  WczytajTekstBlokow(c, m.TekstBlokowPP);
  m.BlokiPrz.assign(static_cast<size_t>(c.Licznik("bloków przekrojów", 13)), {});
  c.Rekordy(c.OstatniLicznik(), TekstILiczba, [&](int32_t i) {
    auto& b = m.BlokiPrz[static_cast<size_t>(i)];
    b.Nazwa = c.Tekst(kMaksNazwa);
    b.NrPrzekroju = c.Calkowita();
    b.Pik = c.LiczbaF();
    b.Rodzaj = c.Znak();
    b.Odcieta = c.LiczbaF();
    b.Rzedna = c.LiczbaF();
    WczytajSkaleIZasieg(c, b);
    b.NaRysunku = c.TN();
  });
  m.JestOpisy = true;
}

// ---- underlay map -----------------------------------------------------------------------

void WczytajPodkladT(CzytnikLinii& c, ModelProjektu& m) {
  if (std::none_of(m.Warstwy.begin(), m.Warstwy.end(),
                   [](const WarstwaPodkladu& w) { return w.Nazwa == "mapa TARVO 2XXX"; }))
    m.Warstwy.push_back({"mapa TARVO 2XXX", plat::RGB(128, 128, 128), true});
  m.JestWarstwy = true;
  c.Czytaj();
  m.kTrasa.rPodklad = c.TN();
  m.kTrasa.kPodklad = c.Kolor();
  m.Klucze.insert("PodkladT_2000");
  c.Czytaj();
  m.LiniePodk.assign(static_cast<size_t>(c.Licznik("linii podkładu", 4)), {});
  c.Rekordy(c.OstatniLicznik(), Liczba, [&](int32_t i) {
    auto& l = m.LiniePodk[static_cast<size_t>(i)];
    l.x1 = c.Liczba();
    l.y1 = c.Liczba();
    l.x2 = c.Liczba();
    l.y2 = c.Liczba();
    l.Warstwa = 0;
  }, true, kLiczba);
  c.Czytaj();
  m.LukiPodk.assign(static_cast<size_t>(c.Licznik("łuków podkładu", 5)), {});
  c.Rekordy(c.OstatniLicznik(), Liczba, [&](int32_t i) {
    auto& l = m.LukiPodk[static_cast<size_t>(i)];
    l.x = c.Liczba();
    l.y = c.Liczba();
    l.R = c.Liczba();
    l.KatPoczatku = c.Liczba();
    l.KatKonca = c.Liczba();
    l.Warstwa = 0;
  }, true, kLiczba);
  m.JestLiniePodk = m.JestLukiPodk = true;
}

// ---- single keys ------------------------------------------------------------------------

bool WczytajKlucz(const std::string& k, CzytnikLinii& c, ModelProjektu& m) {
  auto& p = m.wlPP;
  auto& w = m.wlPPWidok;
  if (k == "kGNiw.dDowol") {
    ZapamietajPas(m.kGNiw, pdDowol, c.TN());
    m.kGNiw.Indeks1 = c.Calkowita();
    m.kGNiw.Indeks2 = c.Calkowita();
    m.kGNiw.RodzajTekstu1 = c.Znak();
    m.kGNiw.RodzajTekstu2 = c.Znak();
    m.kGNiw.Wartosc1 = c.Calkowita();
    m.kGNiw.kDowol = c.Kolor();
  } else if (k == "wlPP.NasDow") {
    p.NasDow = c.TN();
    p.NasDowLitery = c.Czytaj();
    m.kPP.wNasDow = c.Kolor();
  } else if (k == "kGNiw.rRzednePP") {
    ZapamietajPas(m.kGNiw, pRzednePP, c.TN());
  } else if (k == "wlPP.rPoziomyDN_Lewa") {
    m.WidokPP.rPoziomyDN_Lewa = c.TN();
  } else if (k == "wlPP_rWyniesGrFrez") {
    m.WidokPP.rWyniesGrFrez = c.TN();
  } else if (k == "wlPP.rBloki") {
    p.rBloki = c.TN();
  } else if (k == "wlPP.RoznicaWykNas") {
    p.RoznicaWykNas = c.TN();
  } else if (k == "wlPP.rTabRzePodb") {
    p.rTabWiersze[2] = c.TN();
  } else if (k == "wlPP.dxTabL") {
    w.dxTabL = c.LiczbaF();
    w.dxTabP = c.LiczbaF();
  } else if (k == "wlPP.rRoznicaTeren0") {
    m.WidokPP.rRoznicaTeren0 = c.TN();
    w.DopRoznica0 = std::max(c.LiczbaF(), kMinDopRoznica0);
  } else if (k == "wlPP.PrzecieciaMapa2000") {
    m.WidokPP.rPrMapa = c.TN();
    m.WidokPP.rPrOdcieta = c.TN();
    m.WidokPP.PrOpis = c.Czytaj();
    w.PrZakresMin = c.LiczbaF();
    w.PrZakresMax = c.LiczbaF();
  } else if (k == "wlPP.rRzedneRowy") {
    m.WidokPP.rLPomocSPOD = c.TN();
    m.WidokPP.rRzedneRowy = c.TN();
  } else if (k == "wlPP.RemontGlob") {
    p.RemontGlob = c.TN();
  } else if (k == "wlPP.rPodb") {
    m.WidokPP.rPodb = c.TN();
    m.WidokPP.rSpodNawProj = c.TN();
    m.kPP.wPodb = c.Kolor();
  } else if (k == "wlPP.RoznicaNawPROJ") {
    p.RoznicaNawPROJ = c.TN();
  } else if (k == "wlPP.Marginesy") {
    for (float* v : {&w.MTop, &w.MBot, &w.MLef, &w.MRht, &w.dx, &w.dy}) *v = c.LiczbaF();
  } else if (k == "wlPP_rSpadkiSkarpy") {
    m.WidokPP.rSpadkiSkarpy = c.TN();
    w.minLSpSkarpa = c.LiczbaF();
    w.minPrSpSkarpa = c.LiczbaF();
  } else if (k == "wlFrW2000") {
    m.wlMas.rFrW = c.TN();
    for (float* v : {&m.wlMas.FrW_xo, &m.wlMas.FrW_yo, &m.wlMas.FrWhmax_Slupki,
                     &m.wlMas.FrWhmax_Bilans})
      *v = c.LiczbaF();
  } else if (k == "wlSpW2020") {
    m.kGNiw.rTabSpadkiGTrasa = c.TN();
    m.kGNiw.razemTabSpadkiGTrasa = c.TN();
    m.kTrasa.rRampPrz = c.TN();
  } else if (k == "wlWAR2000v1") {
    auto& r = m.wlWAR;
    r.AutoAktualizacja = c.TN();
    for (float* v : {&r.hmin, &r.hmax, &r.dh, &r.dPikLuki, &r.dPikStart, &r.dPikKoniec})
      *v = c.LiczbaF();
    r.rTroWAR = c.TN();
    r.rWAR = c.TN();
    r.KolorLegenda = c.TN();
    r.WARKolor = c.Kolor();
  } else if (k == "wlWAR2000v1_2018_09_21") {
    m.wlWAR.dPikProste = c.LiczbaF();
  } else if (k == "kTrasa.rSiatka") {
    m.kTrasa.rSiatka = c.TN();
    m.kTrasa.krokSiatka = c.LiczbaF();
  } else if (k == "wlSkan2000v1") {
    auto& s = m.wlSkan;
    s.Plik = c.Czytaj();
    s.Wczytany = c.TN();
    s.Pokaz = c.TN();
    s.rPktWstaw = c.TN();
    for (double* v : {&s.x1, &s.y2, &s.x2, &s.y1, &s.xb, &s.yb}) *v = c.Liczba();
    m.Skany.assign(1, {s.Plik, s.x1, s.y2, s.x2, s.y1, s.xb, s.yb});
  } else if (k == "Skany2000v1") {
    m.wlSkan.rRamki = c.TN();
    m.wlSkan.NrSkanu = c.Calkowita();
    m.Skany.assign(static_cast<size_t>(c.Licznik("skanów", 7)), {});
    // (the writer follows the scans with the key of the symbol sizes and their six numbers, a
    // record's shape: a path that reads as that key begins a scan where its seven lines are
    // followed by that key or by another scan)
    auto skan = [&c](const std::string& a, const std::string& b) {
      if (!C::JestLiczba(b)) return false;
      if (a != kKlucz + "sxyObiektN") return true;
      std::string dalej, liczba;
      return c.Zajrzyj(7, dalej) &&
             (dalej == kKlucz + "sxyObiektN" || (c.Zajrzyj(8, liczba) && C::JestLiczba(liczba)));
    };
    c.Rekordy(c.OstatniLicznik(), skan, [&](int32_t i) {
      auto& s = m.Skany[static_cast<size_t>(i)];
      s.Plik = c.Czytaj();
      for (double* v : {&s.x1, &s.y2, &s.x2, &s.y1, &s.xb, &s.yb}) *v = c.Liczba();
    });
    if (m.wlSkan.NrSkanu < -1 || m.wlSkan.NrSkanu >= static_cast<int32_t>(m.Skany.size()))
      m.wlSkan.NrSkanu = -1;
  } else if (k == "__________wlPP.rArkusz") {
    m.WidokPP.rArkusz = c.TN();
  } else if (k == "sxyObiektN") {
    // symbol size factors; one outside the range the commands allow is taken as 1
    for (float& v : m.sxyObiektN) {
      v = c.LiczbaF();
      if (!(v >= 0.1f && v <= 5.0f)) v = 1.0f;
    }
  } else {
    return false;
  }
  m.Klucze.insert(k);
  return true;
}

// ---- display-settings sections that the program keeps ----------------------------------

// A path read from the file: backslashes become '/'.
std::string Sciezka(std::string s) {
  for (char& ch : s)
    if (ch == '\\') ch = '/';
  return s;
}

int32_t Dokladnosc(CzytnikLinii& c) {
  int32_t v = 0;
  if (!c.PoleCalkowite(c.Czytaj(), v)) v = 2;
  return std::max(v, 0);
}

// plik: the settings file's variant (see the writer).
void WczytajUstawN(CzytnikLinii& c, ModelProjektu& m, bool plik = false) {
  auto& k = m.kGNiw;
  if (!plik) {
    SkalaWidoku(c, m.WidokN.SkalaWidokuN);
    m.WidokN.SrodekWidokuXN = c.Liczba();
    m.WidokN.SrodekWidokuYN = c.Liczba();
  }
  k.Wartosc2 = c.LiczbaF();  // horizontal and vertical scale factors
  k.Wartosc3 = c.LiczbaF();
  k.kGNiw_xo = c.LiczbaF();
  k.kGNiw_yo = c.LiczbaF();
  if (!plik) m.NazwaPlikuDxfN = Sciezka(c.Czytaj());  // profile DXF file (empty: the default name)
  m.wlNiw.Dokladnosc = c.Calkowita();
  if (!plik)
    k.PPRecznie = CalkowitaWZakresie(c, "poziom porównawczy", -kMaksLiczbaUstawien, kMaksLiczbaUstawien);
  k.Przelacznik2 = c.TN();
  ZapamietajPas(k, pRamka, c.TN());
  ZapamietajPas(k, pArkusz, c.TN());
  ZapamietajPas(k, pArkuszUser, c.TN());
  // the user's sheet of at least 10 x 10 cm and a margin of at least 0, as the dialogs keep them
  k.ArkuszX_User = LiczbaWZakresie(c, "szerokość arkusza", kMinArkuszN, MaksWartosc);
  k.ArkuszY_User = LiczbaWZakresie(c, "wysokość arkusza", kMinArkuszN, MaksWartosc);
  m.wlNiw.MarginesArkusza = LiczbaWZakresie(c, "margines arkusza", 0.0, MaksWartosc);
  m.wlNiw.DrukZaklad = c.TN();
  m.ZapisDrogowyN = c.TN();
  m.FormatRzednych = c.FormatRzednych();
  m.ZapisDrogowyUklad = c.Calkowita();
  c.Czytaj();  // "__________otRysN"
  if (!plik) {
    k.Przelacznik1 = c.TN();
    k.kGNiw_hYPP = CalkowitaWZakresie(c, "wysokość linii pomocniczych", -kMaksLiczbaUstawien, kMaksLiczbaUstawien);
  }
  k.LTab = c.LiczbaF();
  auto& o = m.wlOpisyTab;
  for (float* v : {&o.h, &o.w, &o.hw, &o.he, &o.we, &o.hwe, &o.ht, &o.wt, &o.hz, &o.wz, &o.ho, &o.wo})
    *v = c.LiczbaF();
  c.Czytaj();  // "__________rtRysN"
  for (PasN p : {pTabRzePROJ, pTabRzeTERE, pTabElemGNiw, pTabElemTRAS, pTabOdleg, pTabKiloHekto,
                 pTabElemNiwD, pTabNiwD_POD})
    ZapamietajPas(k, p, c.TN());
  k.hTabWierzcholek = c.LiczbaF();
  c.Czytaj();  // "__________kRysN"
  auto& d = k.KoloryDodatkowe;  // object colours as the profile options name them
  for (plat::TColor* v : {&k.kTlo, &k.kNiw, &k.kTer, &k.kSty, &k.kPom, &d[1], &d[2], &d[3], &d[7],
                          &d[6], &d[5], &d[4], &d[0], &k.kRaG, &k.kRaC, &k.kMasBilans,
                          &k.kMasBilansPom})
    *v = c.Kolor();
  c.Czytaj();  // "__________rRysN"
  for (PasN p : {pKrat, pSkrz, pBudn, pZjaz, pMost, pInne, pPrze, pNiwD, pRoznicaNT, pLinie, pOpisy,
                 pTabWierzcholka, pLukiPik, pLukiKoleczka, pHektoRzedne, pSchemPP, pPoziomy,
                 pPoziomyEkran, pBloki})
    ZapamietajPas(k, p, c.TN());
  c.Czytaj();  // "__________gRysN"
  for (float* v : {&k.gNiw, &k.gTer, &k.gSty, &k.gPom, &k.gTra, &k.gKra, &k.gZja, &k.gSkr, &k.gBud,
                   &k.gMos, &k.gIne, &k.gPrz, &k.gPoP})
    *v = c.LiczbaF();
  c.Czytaj();  // "__________gMasN"
  m.wlMas.rMas = c.TN();
  m.wlMas.Mas_yo = c.LiczbaF();
  m.wlMas.Mas_xo = c.LiczbaF();
  m.wlMas.hmax_Slupki = c.LiczbaF();
  m.wlMas.hmax_Bilans = c.LiczbaF();
  if (plik) {
    for (const char* klucz : {"wlFrW2000", "sxyObiektN"}) {
      c.Czytaj();  // the key line
      WczytajKlucz(klucz, c, m);
    }
    return;
  }
  m.Klucze.insert("UstawN_2000");
  m.Komunikaty.push_back("Wczytano ustawienia niwelety.");
}

// "UstawPP_2000": every value line into its field, the spare ones included, so that the writer
// gives back what was read. Only the printer's sheet switch is derived (the opposite of the user's).
void WczytajUstawPP(CzytnikLinii& c, ModelProjektu& m, bool plik = false) {
  auto& v = m.WidokPP;
  auto& u = m.wlPPWidok;
  auto& k = m.kPP;
  auto tn = [&](uint8_t& b) { b = c.TN(); };
  if (!plik) {
    SkalaWidoku(c, v.SkalaPP);
    v.SrodekXPP = c.Liczba();
    v.SrodekYPP = c.Liczba();
  }
  v.SkalaPoziom = c.LiczbaF();
  v.SkalaPion = c.LiczbaF();
  if (!plik) {
    m.wlPP.NazwaPlikuPolowek = c.Czytaj();
    m.NazwaPlikuDxfPP = Sciezka(c.Czytaj());  // cross-section DXF file (empty: the default)
  }
  tn(m.wlPP.Polowkowa);
  tn(v.BezGrubosciEKRAN);
  c.TN();  // the printer's sheet: the opposite of the user's
  tn(v.rArkuszUser);
  v.BArkusz = c.LiczbaF();
  v.HArkusz = c.LiczbaF();
  tn(v.rSkale);
  tn(v.rPik);
  tn(v.rNr);
  tn(m.wlPP.HumusM2);
  c.Czytaj();  // "__________otRysPP"
  for (float* x : {&u.LTab, &u.hYPP, &u.kPP_h, &u.kPP_w, &u.kPP_hw, &u.kPP_ht, &u.kPP_wt})
    *x = c.LiczbaF();
  c.Czytaj();  // "__________rtRysPP"
  auto& r = m.wlPP.rTabWiersze;
  for (uint8_t* b : {&r[0], &r[3], &r[1], &r[4], &r[5], &v.rWyniesProj, &v.rWyniesKons,
                     &v.rWyniesFrez})
    tn(*b);
  c.Czytaj();  // "__________rnRysPP"
  for (uint8_t* b : {&v.WykopNasyp, &v.HumusIstn, &v.HumusProj, &v.Gruz, &v.INaw, &v.rNPrj,
                     &v.Frez, &m.wlPP.Nakladki, &v.rBet, &v.rSek, &v.rCho, &v.rKrw, &v.rObz,
                     &v.rRezerwa, &v.IBet, &v.INeU, &v.ICho, &v.IKrw, &v.IObz})
    tn(*b);
  c.Czytaj();  // "__________wRysPP"
  for (plat::TColor* x : {&k.wWyk, &k.wNap, &k.wScie, &k.wWiaz, &k.wWyrn, &k.wINaw, &v.wGruz,
                          &k.wFrez, &k.wHIst, &k.wHPrj, &k.wPNaw, &k.wRezerwa})
    *x = c.Kolor();
  c.Czytaj();  // "__________kRysPP"
  for (plat::TColor* x : {&k.kTlo, &v.kPrj, &k.kPom, &k.kTer, &k.PRze, &k.kRaC, &k.kRaG, &k.kIHum,
                          &k.kINaw, &v.kIGru, &k.kIKrw, &k.kIObz, &k.kINeU, &k.kICho, &k.kIBet,
                          &k.kPHum, &k.kPNaw, &v.kPCho, &k.kPBet, &k.kPKrw, &k.kPObz, &k.kPSek,
                          &v.kPPob})
    *x = c.Kolor();
  c.Czytaj();  // "__________rRysPP"
  for (uint8_t* b : {&v.RysujTeren, &v.RysujProj, &v.Tab, &v.Grafiki, &v.Poprzed, &v.Nastep,
                     &v.Nastep2})
    tn(*b);
  v.WspAkso = c.LiczbaF();
  for (uint8_t* b : {&v.LegendaArk, &v.RysujGranice, &v.RoznicePT, &v.PoziomyDN, &v.Spadki,
                     &v.LPomoc, &v.rRzednaGNiw, &v.TrasaSpadSzer, &v.TrasaElement})
    tn(*b);
  u.minLSp = c.LiczbaF();
  c.Czytaj();  // "__________gRysPP"
  for (float* x : {&k.gPrj, &v.gTer, &k.gPom, &k.gRaC, &k.gRaG, &k.gPNaw, &k.gPBet, &k.gPCho,
                   &k.gPSek, &k.gPKrw, &k.gPObz, &k.gPHum, &k.gRezerwa, &k.gINaw, &k.gIBet,
                   &k.gICho, &k.gIGru, &k.gIKrw, &k.gIObz, &k.gIHum, &k.gINeU})
    *x = c.LiczbaF();
  if (plik) {
    c.Pomin(2);  // empty line, "__________wlPP.2014_12v2"
    for (const char* klucz : kKluczeBlokuPP) WczytajKlucz(klucz, c, m);
    return;
  }
  c.Czytaj();  // "__________tRemPP"
  m.Remonty.assign(static_cast<size_t>(c.Licznik("wierszy tabeli remontów", 2)), {});
  PktOpisRRealSpr p1, p2;
  c.Rekordy(c.OstatniLicznik(), Punkt, [&](int32_t i) {
    c.Pkt(p1);
    c.Pkt(p2);
    m.Remonty[static_cast<size_t>(i)] = {static_cast<float>(p1.Pik), static_cast<float>(p1.Rze),
                                         static_cast<float>(p2.Pik), static_cast<float>(p2.Rze)};
  }, true, kPunkt);
  c.Czytaj();  // "__________wydPP"
  u.PoprawkaNR = CalkowitaWZakresie(c, "numer pierwszego arkusza", -kMaksLiczbaUstawien, kMaksLiczbaUstawien);
  tn(v.DoJedenPlik);
  for (auto& t : v.Nagl) t = c.Czytaj();
  for (auto& t : v.Stop) t = c.Czytaj();
  v.NazwaFontNagl = c.Czytaj();
  v.HFontNagl = c.Calkowita();
  v.WyrownanieNagl = c.Calkowita();
  v.NazwaFontStop = c.Czytaj();
  v.HFontStop = c.Calkowita();
  v.WyrownanieStop = c.Calkowita();
  for (int32_t* x : {&v.WyrownanieNagl, &v.WyrownanieStop})
    if (*x < 1 || *x > 3) *x = 2;  // other values read as centre
  m.Klucze.insert("UstawPP_2000");
  m.Komunikaty.push_back("Wczytano ustawienia przekroje.");
}

void WczytajUstawT(CzytnikLinii& c, ModelProjektu& m, bool plik = false) {
  auto& t = m.kTrasa;
  auto& u = m.Trasa;
  if (!plik) {
    for (double& v : m.WidokPlanu) v = c.Liczba();
    c.Czytaj();  // the cross-section DXF name: built from the project name
    u.PikPoczatkowy = c.LiczbaF();
    u.PikKoncowy = c.LiczbaF();
  }
  for (float* v : {&u.aL, &u.aP, &u.SpL, &u.SpP, &u.SpDomysl, &u.PoszerzenieLDomyslne,
                   &u.PoszerzeniePDomyslne})
    *v = c.LiczbaF();
  c.Pomin(2);  // two lines "T"
  if (!plik) {
    c.Czytaj();  // "__________WarKT"
    for (uint8_t* b : {&u.W3, &u.W4, &u.W5, &u.W6, &u.W8}) *b = c.TN();
    c.Czytaj();  // "__________KKrwT"
    for (float* v : {&u.OdsunP, &u.RLp, &u.RPp, &u.OdsunK, &u.RLk, &u.RPk}) *v = c.LiczbaF();
  }
  c.Czytaj();  // "__________kT"
  for (auto p : kKoloryT) t.*p = c.Kolor();
  c.Czytaj();  // "__________rT"
  for (auto p : kPrzelacznikiT) t.*p = c.TN();
  c.Czytaj();  // "__________otT"
  for (auto p : kOpisyT1) t.*p = c.LiczbaF();
  t.rOdnosnikPik = c.TN();
  for (auto p : kOpisyT2) t.*p = c.LiczbaF();
  c.Czytaj();  // "__________rtT"
  for (auto p : kTabelaT) t.*p = c.TN();
  t.wspr_hk = c.LiczbaF();
  t.rNMT = c.TN();
  c.Czytaj();  // "__________oNMT"
  auto& n = m.NMT;
  n.PlikNMT = c.Czytaj();
  for (uint8_t* b : {&n.rRze, &n.rROp, &n.rRNr, &n.rLin, &n.rTro}) *b = c.TN();
  n.hpkt = c.Calkowita();
  n.TrueType = c.TN();
  if (plik) return;
  m.Klucze.insert("UstawT_2000");
  m.Komunikaty.push_back("Wczytano ustawienia trasa.");
}

void WczytajUstaw2010_05(CzytnikLinii& c, ModelProjektu& m) {
  auto& t = m.kTrasa;
  for (auto p : kOpracowanie) t.*p = c.TN();
  t.PoczOpraTEXT = c.Tekst(kMaksTekstUstawien);
  t.koncOpraTEXT = c.Tekst(kMaksTekstUstawien);
  t.PikPoczOpra = c.LiczbaF();
  t.PikKoncOpra = c.LiczbaF();
  for (auto p : kMetraz) t.*p = c.TN();
  t.metrazlOdnosnik10 = c.LiczbaF();
  t.metrazlOdnosnik100 = c.LiczbaF();
  m.Klucze.insert("Ustaw_2010_2018_05");
}

void WczytajUstaw2010_06(CzytnikLinii& c, ModelProjektu& m) {
  auto& t = m.kTrasa;
  t.wspZalomKM = c.TN();
  t.wspOpisZTabeli = c.TN();
  t.wspNrOd = c.Calkowita();
  t.wspOznUSER = c.Tekst(10);
  m.Klucze.insert("Ustaw_2010_2018_06");
}

// A section read whole by one reader (which notes its key and message itself, where it has any).
struct SekcjaCala {
  const char* nazwa;
  void (*czytaj)(CzytnikLinii&, ModelProjektu&);
  const char* komunikat = nullptr;  // added to the messages after the read
};

const SekcjaCala* SzukajSekcji(std::span<const SekcjaCala> sekcje, const std::string& s) {
  const auto i = std::find_if(sekcje.begin(), sekcje.end(),
                              [&](const SekcjaCala& x) { return s == x.nazwa; });
  return i == sekcje.end() ? nullptr : &*i;
}

constexpr SekcjaCala kSekcjeUstawien[] = {
    {"UstawPP_2000", [](CzytnikLinii& c, ModelProjektu& m) { WczytajUstawPP(c, m); }},
    {"UstawT_2000", [](CzytnikLinii& c, ModelProjektu& m) { WczytajUstawT(c, m); }},
    {"Ustaw_2010_2018_05", WczytajUstaw2010_05},
    {"Ustaw_2010_2018_06", WczytajUstaw2010_06},
    {"UstawN_2000", [](CzytnikLinii& c, ModelProjektu& m) { WczytajUstawN(c, m); }},
};

bool WczytajSekcjeUstawien(const std::string& s, CzytnikLinii& c, ModelProjektu& m) {
  if (const SekcjaCala* x = SzukajSekcji(kSekcjeUstawien, s)) {
    x->czytaj(c, m);
    return true;
  }
  if (s == "NawierzchniePP_2000") {
    m.wlPP.rWarstwyNaw = c.TN();
    m.wlPP.rWarstwyWart = c.TN();
    m.wlPP.rKodyNaw = c.TN();
  } else if (s == "UstawPP_2200_NORMALNA1") {
    m.wlPP.Normalna = c.TN();
    m.wlPP.rMakroNaw = c.TN();
    c.TN();  // the pavement-layer switch of the normal method: kept with rWarstwyNaw
    m.wlPP.rMakroOds = c.TN();
    m.Komunikaty.push_back("Wczytano ustawienia NORMALNA1.");
  } else if (s == "UstawPP_2200_MAKRO") {
    m.wlPP.MakroLewa = c.Czytaj();
    m.wlPP.MakroPrawa = c.Czytaj();
    // a dh that is no number is not set (-999); a number is one the macro form keeps; a text that
    // names no finite number ("NaN") stops the read
    double dh = 0.0;
    if (!c.Pole(c.Czytaj(), dh, HUGE_VAL)) dh = -999.0;
    else if (!(std::fabs(dh) <= makro::kMaksDh)) PozaZakresem(c, "dh makroniwelacji", -makro::kMaksDh, makro::kMaksDh);
    m.wlPP.DhMakro = static_cast<float>(dh);
    m.Komunikaty.push_back("Wczytano ustawienia makroniwelacja.");
  } else if (s == "UstawNPPDokl") {
    m.wlNiw.GlDokl = c.TN();
    for (int32_t* v : {&m.wlNiw.dGNiw, &m.wlNiw.dTer, &m.wlNiw.dEle, &m.wlNiw.dNiw,
                       &m.wlNiw.dEleD, &m.wlNiw.dKilo, &m.wlPPWidok.PPdRze, &m.wlPPWidok.PPdTer,
                       &m.wlPPWidok.PPdOdc})
      *v = Dokladnosc(c);
  } else if (s == "TabelkaArkuszPP_2000") {
    auto& t = m.Tabelka;
    m.WidokPP.RysujTab = c.TN();
    m.WidokPP.NazwaTab = c.Czytaj();
    t.Wstawiona = c.TN();
    for (float* v : {&t.Odcieta, &t.Rzedna, &t.SkalaX, &t.SkalaY}) *v = c.LiczbaF();
    t.KotwicaPoziom = c.Znak();
    t.KotwicaPion = c.Znak();
    for (double* v : {&t.ZasiegL, &t.ZasiegP, &t.ZasiegD, &t.ZasiegG}) *v = c.Liczba();
    m.Komunikaty.push_back("Wczytano tabela arkusz PP.");
  } else if (s == "Zapis2_Ustawy_wlTGNiw") {
    auto& t = m.wlTGNiw;
    for (bool* b : {&t.rZjaz, &t.rZjazPik, &t.rZjazRze, &t.rZjazPrzed, &t.rZjazOpis}) *b = c.TN();
    for (float* v : {&t.Zjaz_dsl_L, &t.Zjaz_dsl_szer, &t.Zjaz_Od, &t.Zjaz_Do}) *v = c.LiczbaF();
    t.ZjazPrzed = c.Tekst(kMaksTekstUstawien);
    t.kZjaz = c.Kolor();
    t.kZjazOpis = c.Kolor();
    for (bool* b : {&t.rKrat, &t.rKratPik, &t.rKratRze, &t.rKratPrzed, &t.rKratOpis}) *b = c.TN();
    t.KratPrzed = c.Tekst(kMaksTekstUstawien);
    t.kKrat = c.Kolor();
    t.kKratOpis = c.Kolor();
    m.Komunikaty.push_back("Wczytano ustawienia rysowania obiektów na trasie.");
  } else {
    return false;
  }
  m.Klucze.insert(s);
  return true;
}

// ---- the dispatch loop ------------------------------------------------------------------

constexpr SekcjaCala kSekcjeDanych[] = {
    {"GNiw_2000", WczytajGNiw, "Wczytano niweletę główną."},
    {"zmPP_2000", WczytajZmPP, "Wczytano tabelę zmienny poziom."},
    {"GTer_2000", WczytajGTer, "Wczytano teren."},
    {"NNiw_2000", WczytajNNiw, "Wczytano niwelety dodatkowe typ N."},
    {"DNiw_2000", WczytajDNiw, "Wczytano niwelety dodatkowe typ D."},
    {"ObiektyN_2000", WczytajObiektyN, "Wczytano obiekty niwelety."},
    {"PPALL_2000", WczytajPrzekroje, "Wczytano przekroje."},
    {"PPALL_2200_NORMALNA", WczytajPrzekrojeNormalna, "Wczytano przekroje(met. normalna)"},
    {"TRASA_2000", WczytajTrase2000, "Wczytano trasę i elementy trasy v2000 lub v2010."},
    {"TRASA_2020", WczytajTrase2020, "Wczytano trasę i elementy trasy v2020."},
    {"TRASA_2000_TabPdk", WczytajTabPdk, "Wczytano parametry projektowe trasa."},
    {"OpisyN_2000", WczytajOpisyN, "Wczytano linie, opisy oraz bloki."},
    {"PodkladT_2000", WczytajPodkladT, "Wczytano podklad trasa."},
};

// A project file ends with what its writer always writes last. A file that holds the beginning
// of a writer's run of sections but not its end was cut short (a copy or a save broken off at a
// line boundary), and reading it would give a partial project without a word. Each rule: the
// section or key that shows the writer, and what that writer always writes after it.
//  - the main grade line: Tarvo2 writes the display settings of the profile after the profile
//    sections, the terrain-model editor its plan settings after the route;
//  - the profile's display settings: both project writers of Tarvo2 (the whole project and the
//    next design stage) follow with the section settings and end with the precisions (the plan
//    settings between them are not required: files of older versions may lack them);
//  - the key of the route cross-fall table: only the whole-project writer, which ends with the
//    settings of the objects drawn along the route.
void SprawdzKompletnosc(const CzytnikLinii& c, const std::set<std::string>& z) {
  auto brak = [&](const char* nazwa) {
    c.Blad(std::string("plik kończy się przed sekcją \"") + nazwa +
           "\" (plik niekompletny, ucięty).");
  };
  if (z.count("GNiw_2000")) {
    if (!z.count("GTer_2000")) brak("GTer_2000");
    if (!z.count("UstawN_2000") && !z.count("UstawT_VID2000")) brak("UstawN_2000");
  }
  if (z.count("UstawN_2000"))
    for (const char* n : {"UstawPP_2000", "UstawNPPDokl"})
      if (!z.count(n)) brak(n);
  if (z.count("wlSpW2020") && !z.count("Zapis2_Ustawy_wlTGNiw")) brak("Zapis2_Ustawy_wlTGNiw");
}

// The comment's lines under their count: the header goes on with the version key after them.
void WczytajKomentarz(CzytnikLinii& c, ModelProjektu& m) {
  const char* czego = "linii komentarza";
  const int32_t n = c.LicznikTekstu(czego);
  const files::LicznikListy licznik = c.OstatniLicznik();
  const std::string wersja = kKlucz + "Ver.";
  bool jestWersja = false;  // the version key read as a line of the comment
  for (int32_t i = 0; i < n; ++i) {
    m.Komentarz.push_back(c.Czytaj());
    jestWersja = jestWersja || m.Komentarz.back() == wersja;
  }
  std::string dalej;
  if (c.Zajrzyj(0, dalej) && dalej == wersja) return;
  if (jestWersja) c.BladWiekszyLicznik(licznik, n);
  c.BladMniejszyLicznik(licznik);
}

void Czytaj(CzytnikLinii& c, ModelProjektu& m) {
  auto kom = [&](std::string s) { m.Komunikaty.push_back(std::move(s)); };
  std::set<std::string> znaczniki;  // the sections and keys met, for the completeness test
  while (c.CzytajJesliJest()) {
    const std::string l = c.Biezaca();
    if (l.size() > kSekcja.size() && l.compare(0, kSekcja.size(), kSekcja) == 0) {
      const std::string s = l.substr(kSekcja.size());
      znaczniki.insert(s);
      if (const SekcjaCala* x = SzukajSekcji(kSekcjeDanych, s)) {
        x->czytaj(c, m);
        kom(x->komunikat);
      } else if (s == "hwPP_2000") {
        auto& t = m.kTrasa;
        for (float* v : {&t.h_PPt, &t.w_PPt, &t.h_PPp, &t.w_PPp, &t.h_Niw, &t.w_Niw})
          *v = c.LiczbaF();
        m.Klucze.insert(s);
      } else {
        WczytajSekcjeUstawien(s, c, m);
      }
      // Other sections (display settings, libraries) are skipped line by line.
      continue;
    }
    if (l.size() > kKlucz.size() && l.compare(0, kKlucz.size(), kKlucz) == 0) {
      const std::string k = l.substr(kKlucz.size());
      znaczniki.insert(k);
      if (k == "NazwaProjektu") {
        m.Nazwa = c.Czytaj();
        if (!m.Nazwa.empty()) kom("Nazwa projektu : " + m.Nazwa);
      } else if (k == "Ver.") {
        const int32_t nr = c.Calkowita();
        kom("Zapis z wersji nr " + std::to_string(nr) + " ; oznaczenie : " + txt::Excerpt(c.Czytaj()));
      } else if (k == "Komentarz") {
        WczytajKomentarz(c, m);
      } else {
        WczytajKlucz(k, c, m);
      }
      continue;
    }
    if (l == "#DxfWa200PODKLAD#") {
      m.Warstwy.assign(static_cast<size_t>(c.Licznik("warstw podkładu", 3)), {});
      c.Rekordy(c.OstatniLicznik(), TekstIKolor, [&](int32_t i) {
        auto& w = m.Warstwy[static_cast<size_t>(i)];
        w.Nazwa = c.Tekst(kMaksNazwa);
        w.Kolor = c.Kolor();
        w.Widoczna = c.TN();
      });
      m.JestWarstwy = true;
    } else if (l == "#Linie200PODKLAD#") {
      m.LiniePodk.assign(static_cast<size_t>(c.Licznik("linii podkładu", 3)), {});
      c.Rekordy(c.OstatniLicznik(), Liczba, [&](int32_t i) {
        auto& x = m.LiniePodk[static_cast<size_t>(i)];
        x.Warstwa = c.Calkowita();
        PktOpisRRealSpr a, b;
        c.Pkt(a);
        c.Pkt(b);
        x.x1 = a.Pik, x.y1 = a.Rze, x.x2 = b.Pik, x.y2 = b.Rze;
      }, true, kLiczba);
      m.JestLiniePodk = true;
    } else if (l == "#Luki200PODKLAD#") {
      m.LukiPodk.assign(static_cast<size_t>(c.Licznik("łuków podkładu", 3)), {});
      c.Rekordy(c.OstatniLicznik(), Liczba, [&](int32_t i) {
        auto& x = m.LukiPodk[static_cast<size_t>(i)];
        x.Warstwa = c.Calkowita();
        PktOpisRRealSpr s, k;
        c.Pkt(s);
        c.Pkt(k);
        x.x = s.Pik, x.y = s.Rze;
        x.KatPoczatku = k.Pik, x.KatKonca = k.Rze, x.R = k.R;
      }, true, kLiczba);
      m.JestLukiPodk = true;
    } else if (l.rfind("###___", 0) == 0) {
      if (WczytajBlokBiblioteki(c, m.Biblioteka)) {
        if (l == "###___Naw_v1") m.Komunikaty.push_back("Wczytano nawierzchnie.");
        if (l == "###___Kra_v1")
          m.Komunikaty.push_back("Wczytano krawężniki(obrzeża), met. normalna.");
      }
    } else if (l == "#Opcje200PODKLAD#") {
      m.kTrasa.PlikPodkladu = c.Czytaj();
      m.kTrasa.rPodklad = c.TN();
      m.JestOpcjePodk = true;
    }
  }
  SprawdzKompletnosc(c, znaczniki);
}

// ---- putting the model in place ---------------------------------------------------------

// The profile section's table texts, precision, sheet margin and number notation: the project
// file and the settings file put them in place alike.
void PrzyjmijOpisyN(const ModelProjektu& m) {
  wlOpisyTab = m.wlOpisyTab;
  wlNiw.Dokladnosc = m.wlNiw.Dokladnosc;
  wlNiw.MarginesArkusza = m.wlNiw.MarginesArkusza;
  wlNiw.DrukZaklad = m.wlNiw.DrukZaklad;
  ZapisDrogowyN = m.ZapisDrogowyN;
  FormatRzednych = m.FormatRzednych;
  ZapisDrogowyUklad = m.ZapisDrogowyUklad;
}

// The fields of one key (or small section) that the project file and the settings file both
// carry; nothing when the key was not read.
void PrzyjmijKlucz(const std::string& k, const ModelProjektu& m) {
  if (m.Klucze.count(k) == 0) return;
  if (k == "kGNiw.rRzednePP") {
    kGNiw.rPasy[pRzednePP] = m.kGNiw.rPasy[pRzednePP];
  } else if (k == "wlPP.Marginesy") {
    wlPPWidok.MTop = m.wlPPWidok.MTop, wlPPWidok.MBot = m.wlPPWidok.MBot;
    wlPPWidok.MLef = m.wlPPWidok.MLef, wlPPWidok.MRht = m.wlPPWidok.MRht;
    wlPPWidok.dx = m.wlPPWidok.dx, wlPPWidok.dy = m.wlPPWidok.dy;
  } else if (k == "wlPP_rWyniesGrFrez") {
    WidokPP.rWyniesGrFrez = m.WidokPP.rWyniesGrFrez;
  } else if (k == "wlPP_rSpadkiSkarpy") {
    WidokPP.rSpadkiSkarpy = m.WidokPP.rSpadkiSkarpy;
    wlPPWidok.minLSpSkarpa = m.wlPPWidok.minLSpSkarpa;
    wlPPWidok.minPrSpSkarpa = m.wlPPWidok.minPrSpSkarpa;
  } else if (k == "wlPP.NasDow") {
    wlPP.NasDow = m.wlPP.NasDow;
    wlPP.NasDowLitery = m.wlPP.NasDowLitery;
    kPP.wNasDow = m.kPP.wNasDow;
  } else if (k == "UstawNPPDokl") {
    wlNiw.GlDokl = m.wlNiw.GlDokl;
    wlNiw.dGNiw = m.wlNiw.dGNiw, wlNiw.dTer = m.wlNiw.dTer, wlNiw.dEle = m.wlNiw.dEle;
    wlNiw.dNiw = m.wlNiw.dNiw, wlNiw.dEleD = m.wlNiw.dEleD, wlNiw.dKilo = m.wlNiw.dKilo;
    wlPPWidok.PPdRze = m.wlPPWidok.PPdRze;
    wlPPWidok.PPdTer = m.wlPPWidok.PPdTer;
    wlPPWidok.PPdOdc = m.wlPPWidok.PPdOdc;
  }
}

void Zastosuj(ModelProjektu& m) {
  ZmienneProg.NowyProjekt();
  NazwaProjektu = m.Nazwa;
  NazwaPlikuDxfN = m.NazwaPlikuDxfN;
  NazwaPlikuDxfPP = m.NazwaPlikuDxfPP;
  auto jest = [&](const char* k) { return m.Klucze.count(k) != 0; };
  if (jest("UstawN_2000")) {
    const uint8_t dDowol = kGNiw.rPasy[pdDowol];
    const uint8_t rzednePP = kGNiw.rPasy[pRzednePP];
    const float sx = kGNiw.rTabSpadkiGTrasa, razem = kGNiw.razemTabSpadkiGTrasa;
    kGNiw = m.kGNiw;
    // Fields of single keys keep the reset's values unless their key was read.
    if (!jest("kGNiw.dDowol")) kGNiw.rPasy[pdDowol] = dDowol;
    if (!jest("kGNiw.rRzednePP")) kGNiw.rPasy[pRzednePP] = rzednePP;
    if (!jest("wlSpW2020")) {
      kGNiw.rTabSpadkiGTrasa = static_cast<uint8_t>(sx);
      kGNiw.razemTabSpadkiGTrasa = static_cast<uint8_t>(razem);
    }
    PrzyjmijOpisyN(m);
    WidokN.SkalaWidokuN = m.WidokN.SkalaWidokuN;
    WidokN.SrodekWidokuXN = m.WidokN.SrodekWidokuXN;
    WidokN.SrodekWidokuYN = m.WidokN.SrodekWidokuYN;
    wlMas.rMas = m.wlMas.rMas;
    wlMas.Mas_yo = m.wlMas.Mas_yo;
    wlMas.Mas_xo = m.wlMas.Mas_xo;
    wlMas.hmax_Slupki = m.wlMas.hmax_Slupki;
    wlMas.hmax_Bilans = m.wlMas.hmax_Bilans;
  }
  if (jest("UstawT_2000")) {
    const KoloryTrasa& t = m.kTrasa;
    Przepisz(kTrasa, t, kKoloryT);
    Przepisz(kTrasa, t, kPrzelacznikiT);
    Przepisz(kTrasa, t, kOpisyT1);
    Przepisz(kTrasa, t, kOpisyT2);
    Przepisz(kTrasa, t, kTabelaT);
    kTrasa.rOdnosnikPik = t.rOdnosnikPik;
    kTrasa.wspr_hk = t.wspr_hk;
    kTrasa.rNMT = t.rNMT;
    auto& u = DaneUstawieniaTrasy;
    const auto& r = m.Trasa;
    u.PikPoczatkowy = r.PikPoczatkowy, u.PikKoncowy = r.PikKoncowy;
    u.aL = r.aL, u.aP = r.aP, u.SpL = r.SpL, u.SpP = r.SpP, u.SpDomysl = r.SpDomysl;
    u.PoszerzenieLDomyslne = r.PoszerzenieLDomyslne;
    u.PoszerzeniePDomyslne = r.PoszerzeniePDomyslne;
    u.W3 = r.W3, u.W4 = r.W4, u.W5 = r.W5, u.W6 = r.W6, u.W8 = r.W8;
    u.OdsunP = r.OdsunP, u.RLp = r.RLp, u.RPp = r.RPp;
    u.OdsunK = r.OdsunK, u.RLk = r.RLk, u.RPk = r.RPk;
    WlasnosciNMT.PlikNMT = m.NMT.PlikNMT;
    WlasnosciNMT.rRze = m.NMT.rRze, WlasnosciNMT.rROp = m.NMT.rROp;
    WlasnosciNMT.rRNr = m.NMT.rRNr, WlasnosciNMT.rLin = m.NMT.rLin, WlasnosciNMT.rTro = m.NMT.rTro;
    WlasnosciNMT.hpkt = m.NMT.hpkt, WlasnosciNMT.TrueType = m.NMT.TrueType;
    if (Haki.UstawWidokPlanu) Haki.UstawWidokPlanu(m.WidokPlanu);
  }
  if (jest("Ustaw_2010_2018_05")) {
    const KoloryTrasa& t = m.kTrasa;
    Przepisz(kTrasa, t, kOpracowanie);
    Przepisz(kTrasa, t, kMetraz);
    kTrasa.PoczOpraTEXT = t.PoczOpraTEXT, kTrasa.koncOpraTEXT = t.koncOpraTEXT;
    kTrasa.PikPoczOpra = t.PikPoczOpra, kTrasa.PikKoncOpra = t.PikKoncOpra;
    kTrasa.metrazlOdnosnik10 = t.metrazlOdnosnik10;
    kTrasa.metrazlOdnosnik100 = t.metrazlOdnosnik100;
  }
  if (jest("Ustaw_2010_2018_06")) {
    kTrasa.wspZalomKM = m.kTrasa.wspZalomKM, kTrasa.wspOpisZTabeli = m.kTrasa.wspOpisZTabeli;
    kTrasa.wspNrOd = m.kTrasa.wspNrOd, kTrasa.wspOznUSER = m.kTrasa.wspOznUSER;
  }
  if (jest("UstawPP_2000")) {
    auto& v = WidokPP;
    const auto& w = m.WidokPP;
    v.SkalaPP = w.SkalaPP, v.SrodekXPP = w.SrodekXPP, v.SrodekYPP = w.SrodekYPP;
    v.SkalaPoziom = w.SkalaPoziom, v.SkalaPion = w.SkalaPion;
    v.BezGrubosciEKRAN = w.BezGrubosciEKRAN, v.rArkuszUser = w.rArkuszUser;
    v.BArkusz = w.BArkusz, v.HArkusz = w.HArkusz;
    v.rSkale = w.rSkale, v.rPik = w.rPik, v.rNr = w.rNr;
    v.rWyniesProj = w.rWyniesProj, v.rWyniesKons = w.rWyniesKons, v.rWyniesFrez = w.rWyniesFrez;
    v.WykopNasyp = w.WykopNasyp, v.HumusIstn = w.HumusIstn, v.HumusProj = w.HumusProj;
    v.Gruz = w.Gruz, v.INaw = w.INaw, v.rNPrj = w.rNPrj, v.Frez = w.Frez, v.rBet = w.rBet;
    v.rSek = w.rSek, v.rCho = w.rCho, v.rKrw = w.rKrw, v.rObz = w.rObz, v.IBet = w.IBet;
    v.INeU = w.INeU, v.ICho = w.ICho, v.IKrw = w.IKrw, v.IObz = w.IObz;
    v.rRezerwa = w.rRezerwa;
    v.wGruz = w.wGruz, v.kPrj = w.kPrj, v.kIGru = w.kIGru, v.gTer = w.gTer;
    v.kPCho = w.kPCho, v.kPPob = w.kPPob;
    v.RysujTeren = w.RysujTeren, v.RysujProj = w.RysujProj, v.Tab = w.Tab, v.Grafiki = w.Grafiki;
    v.Poprzed = w.Poprzed, v.Nastep = w.Nastep, v.Nastep2 = w.Nastep2, v.WspAkso = w.WspAkso;
    v.LegendaArk = w.LegendaArk, v.RysujGranice = w.RysujGranice, v.RoznicePT = w.RoznicePT;
    v.PoziomyDN = w.PoziomyDN, v.Spadki = w.Spadki, v.LPomoc = w.LPomoc;
    v.rRzednaGNiw = w.rRzednaGNiw, v.TrasaSpadSzer = w.TrasaSpadSzer;
    v.TrasaElement = w.TrasaElement, v.DoJedenPlik = w.DoJedenPlik;
    v.Nagl = w.Nagl, v.Stop = w.Stop;
    v.NazwaFontNagl = w.NazwaFontNagl, v.HFontNagl = w.HFontNagl;
    v.WyrownanieNagl = w.WyrownanieNagl, v.NazwaFontStop = w.NazwaFontStop;
    v.HFontStop = w.HFontStop, v.WyrownanieStop = w.WyrownanieStop;
    wlPP.NazwaPlikuPolowek = m.wlPP.NazwaPlikuPolowek;
    wlPP.Polowkowa = m.wlPP.Polowkowa, wlPP.HumusM2 = m.wlPP.HumusM2;
    wlPP.rTabWiersze = m.wlPP.rTabWiersze, wlPP.Nakladki = m.wlPP.Nakladki;
    const auto& u = m.wlPPWidok;
    wlPPWidok.LTab = u.LTab, wlPPWidok.hYPP = u.hYPP, wlPPWidok.kPP_h = u.kPP_h;
    wlPPWidok.kPP_w = u.kPP_w, wlPPWidok.kPP_hw = u.kPP_hw, wlPPWidok.kPP_ht = u.kPP_ht;
    wlPPWidok.kPP_wt = u.kPP_wt, wlPPWidok.minLSp = u.minLSp, wlPPWidok.PoprawkaNR = u.PoprawkaNR;
    // Colours and widths: the record as read (it started from the new-project values).
    const plat::TColor wNasDow = kPP.wNasDow, wPodb = kPP.wPodb;
    kPP = m.kPP;
    kPP.wNasDow = wNasDow, kPP.wPodb = wPodb;  // their keys below decide
    if (!m.Remonty.empty()) {
      tRemPP = m.Remonty;
      IloscRemPP = static_cast<int32_t>(tRemPP.size());
    }
  }
  if (jest("__________wlPP.rArkusz")) WidokPP.rArkusz = m.WidokPP.rArkusz;
  // The sheet's working start is the stored horizontal shift.
  WidokN.PoczatekRysunkuX = kGNiw.kGNiw_xo;
  if (Haki.UstawKomentarz) Haki.UstawKomentarz(m.Komentarz);
  KomentarzProjektu = m.Komentarz;

  if (m.JestGNiw) {
    WierszeNiwelety = std::move(m.WierszeNiw);
    wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  }
  if (m.JestZmPP) {
    ListaZmiennyPP = std::move(m.ZmPP);
    kGNiw.PPZmienny = m.PPZmienny;
  }
  if (m.JestGTer) {
    WierszeTerenu = std::move(m.WierszeTer);
    wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
  }
  if (m.JestNNiw) NiweletyXYRO = std::move(m.XYRO);
  if (m.JestDNiw) NiweletyXY = std::move(m.XY);
  if (m.JestObiekty) ObiektyN = std::move(m.Obiekty);
  wlNiw.Zmieniona = true;

  if (m.JestPP) {
    TabelaPP = std::move(m.PP);
    IloscPP = static_cast<int32_t>(TabelaPP.size());
  }
  NrBiezacegoPP = TabelaPP.empty() ? -1 : 0;
  KopiaBiezacegoPP = TabelaPP.empty() ? DanePrzekroju{} : TabelaPP[0];
  for (auto& p : TabelaPP) p.Obliczony = 0;

  if (m.JestTrasa) {
    ZalomyDane = std::move(m.Zalomy);
    DaneUstawieniaTrasy.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
    ZalomyTrasy.assign(ZalomyDane.size(), {});
    KrawLT = std::move(m.KrawL);
    KrawPT = std::move(m.KrawP);
    SpadT = std::move(m.Spadki);
    SkarpyT = std::move(m.Skarpy);
  }
  if (m.JestTabPdk) TabPdk = std::move(m.Pdk);

  if (m.JestOpisy) {
    OpisyN = std::move(m.Opisy);
    LinieN = std::move(m.Linie);
    DefinicjeBlokowN = std::move(m.TekstBlokowN);
    DefinicjeBlokowPP = std::move(m.TekstBlokowPP);
    BlokiN = std::move(m.BlokiNiw);
    BlokiPP = std::move(m.BlokiPrz);
  }
  if (m.JestWarstwy) WarstwyPodkladu = std::move(m.Warstwy);
  if (m.JestLiniePodk) LiniePodkladu = std::move(m.LiniePodk);
  if (m.JestLukiPodk) LukiPodkladu = std::move(m.LukiPodk);

  // Keys: only the fields of the keys read.
  if (jest("kGNiw.dDowol")) {
    kGNiw.rPasy[pdDowol] = m.kGNiw.rPasy[pdDowol];
    kGNiw.Indeks1 = m.kGNiw.Indeks1;
    kGNiw.Indeks2 = m.kGNiw.Indeks2;
    kGNiw.RodzajTekstu1 = m.kGNiw.RodzajTekstu1;
    kGNiw.RodzajTekstu2 = m.kGNiw.RodzajTekstu2;
    kGNiw.Wartosc1 = m.kGNiw.Wartosc1;
    kGNiw.kDowol = m.kGNiw.kDowol;
  }
  PrzyjmijKlucz("kGNiw.rRzednePP", m);
  if (jest("wlSpW2020")) {
    kGNiw.rTabSpadkiGTrasa = m.kGNiw.rTabSpadkiGTrasa;
    kGNiw.razemTabSpadkiGTrasa = m.kGNiw.razemTabSpadkiGTrasa;
  }
  PrzyjmijKlucz("wlPP.NasDow", m);
  if (jest("wlPP.rBloki")) wlPP.rBloki = m.wlPP.rBloki;
  if (jest("wlPP.RoznicaWykNas")) wlPP.RoznicaWykNas = m.wlPP.RoznicaWykNas;
  if (jest("wlPP.rTabRzePodb")) wlPP.rTabWiersze[2] = m.wlPP.rTabWiersze[2];
  if (jest("wlPP.dxTabL")) {
    wlPPWidok.dxTabL = m.wlPPWidok.dxTabL;
    wlPPWidok.dxTabP = m.wlPPWidok.dxTabP;
  }
  if (jest("wlPP.rRoznicaTeren0")) {
    WidokPP.rRoznicaTeren0 = m.WidokPP.rRoznicaTeren0;
    wlPPWidok.DopRoznica0 = m.wlPPWidok.DopRoznica0;
  }
  if (jest("wlPP.rRzedneRowy")) {
    WidokPP.rLPomocSPOD = m.WidokPP.rLPomocSPOD;
    WidokPP.rRzedneRowy = m.WidokPP.rRzedneRowy;
  }
  PrzyjmijKlucz("wlPP_rWyniesGrFrez", m);
  if (jest("wlPP.PrzecieciaMapa2000")) {
    WidokPP.rPrMapa = m.WidokPP.rPrMapa;
    WidokPP.rPrOdcieta = m.WidokPP.rPrOdcieta;
    WidokPP.PrOpis = m.WidokPP.PrOpis;
    wlPPWidok.PrZakresMin = m.wlPPWidok.PrZakresMin;
    wlPPWidok.PrZakresMax = m.wlPPWidok.PrZakresMax;
  }
  if (jest("wlPP.RemontGlob")) wlPP.RemontGlob = m.wlPP.RemontGlob;
  if (jest("wlPP.rPoziomyDN_Lewa")) WidokPP.rPoziomyDN_Lewa = m.WidokPP.rPoziomyDN_Lewa;
  if (jest("wlPP.rPodb")) {
    WidokPP.rPodb = m.WidokPP.rPodb;
    WidokPP.rSpodNawProj = m.WidokPP.rSpodNawProj;
    kPP.wPodb = m.kPP.wPodb;
  }
  if (jest("wlPP.RoznicaNawPROJ")) wlPP.RoznicaNawPROJ = m.wlPP.RoznicaNawPROJ;
  PrzyjmijKlucz("wlPP.Marginesy", m);
  PrzyjmijKlucz("wlPP_rSpadkiSkarpy", m);
  if (jest("wlFrW2000")) {
    wlMas.rFrW = m.wlMas.rFrW;
    wlMas.FrW_xo = m.wlMas.FrW_xo;
    wlMas.FrW_yo = m.wlMas.FrW_yo;
    wlMas.FrWhmax_Slupki = m.wlMas.FrWhmax_Slupki;
    wlMas.FrWhmax_Bilans = m.wlMas.FrWhmax_Bilans;
  }
  if (jest("wlSpW2020")) kTrasa.rRampPrz = m.kTrasa.rRampPrz;
  if (jest("sxyObiektN")) sxyObiektN = m.sxyObiektN;
  if (jest("wlWAR2000v1")) {
    const float dPikProste = wlWAR.dPikProste;
    wlWAR = m.wlWAR;
    wlWAR.dPikProste = dPikProste;
  }
  if (jest("wlWAR2000v1_2018_09_21")) wlWAR.dPikProste = m.wlWAR.dPikProste;
  if (jest("kTrasa.rSiatka")) {
    kTrasa.rSiatka = m.kTrasa.rSiatka;
    kTrasa.krokSiatka = m.kTrasa.krokSiatka;
  }
  if (jest("wlSkan2000v1")) {
    wlSkan.Plik = m.wlSkan.Plik;
    wlSkan.Wczytany = m.wlSkan.Wczytany;
    wlSkan.Pokaz = m.wlSkan.Pokaz;
    wlSkan.rPktWstaw = m.wlSkan.rPktWstaw;
    wlSkan.x1 = m.wlSkan.x1, wlSkan.y2 = m.wlSkan.y2, wlSkan.x2 = m.wlSkan.x2;
    wlSkan.y1 = m.wlSkan.y1, wlSkan.xb = m.wlSkan.xb, wlSkan.yb = m.wlSkan.yb;
  }
  if (jest("Skany2000v1")) {
    wlSkan.rRamki = m.wlSkan.rRamki;
    wlSkan.NrSkanu = m.wlSkan.NrSkanu;
  }
  if (jest("wlSkan2000v1") || jest("Skany2000v1")) Skany = m.Skany;
  if (jest("hwPP_2000")) {
    kTrasa.h_PPt = m.kTrasa.h_PPt, kTrasa.w_PPt = m.kTrasa.w_PPt;
    kTrasa.h_PPp = m.kTrasa.h_PPp, kTrasa.w_PPp = m.kTrasa.w_PPp;
    kTrasa.h_Niw = m.kTrasa.h_Niw, kTrasa.w_Niw = m.kTrasa.w_Niw;
  }
  if (jest("PodkladT_2000")) {
    kTrasa.rPodklad = m.kTrasa.rPodklad;
    kTrasa.kPodklad = m.kTrasa.kPodklad;
  }
  if (jest("NawierzchniePP_2000")) {
    wlPP.rWarstwyNaw = m.wlPP.rWarstwyNaw;
    wlPP.rWarstwyWart = m.wlPP.rWarstwyWart;
    wlPP.rKodyNaw = m.wlPP.rKodyNaw;
  }
  if (jest("UstawPP_2200_NORMALNA1")) {
    wlPP.Normalna = m.wlPP.Normalna;
    wlPP.rMakroNaw = m.wlPP.rMakroNaw;
    wlPP.rMakroOds = m.wlPP.rMakroOds;
  }
  if (jest("UstawPP_2200_MAKRO")) {
    wlPP.MakroLewa = m.wlPP.MakroLewa;
    wlPP.MakroPrawa = m.wlPP.MakroPrawa;
    wlPP.DhMakro = m.wlPP.DhMakro;
  }
  PrzyjmijKlucz("UstawNPPDokl", m);
  if (jest("Zapis2_Ustawy_wlTGNiw")) wlTGNiw = m.wlTGNiw;
  ResetujTabelkeArkusza();
  if (jest("TabelkaArkuszPP_2000")) {
    TabelkaArkusz = m.Tabelka;
    WidokPP.RysujTab = m.WidokPP.RysujTab;
    WidokPP.NazwaTab = m.WidokPP.NazwaTab;
  }
  // The catalogue starts from the reset (standard kinds and materials) and takes the project's
  // blocks: pavements and kerbs added, renumbered on a clash.
  for (auto& odmowa : DodajDoKatalogu(m.Biblioteka, false)) m.Komunikaty.push_back(odmowa);
  if (m.JestOpcjePodk) {
    kTrasa.PlikPodkladu = m.kTrasa.PlikPodkladu;
    kTrasa.rPodklad = m.kTrasa.rPodklad;
  }
}

void PrzeliczPoOdczycie(bool staraTrasa) {
  if (Haki.PrzeliczNiwelety) Haki.PrzeliczNiwelety();
  if (Haki.PrzeliczTrase) Haki.PrzeliczTrase(staraTrasa);
  if (Haki.PrzeliczPrzekroje) Haki.PrzeliczPrzekroje();
  // the slope hatch of the project read (its cross-section slopes need the computed sections)
  if (PolaczeniaTrasy.PrzeliczKreskiSkarp) PolaczeniaTrasy.PrzeliczKreskiSkarp();
}

std::string NazwaPliku(const std::string& sciezka) {
  return std::filesystem::path(sciezka).filename().string();
}

}  // namespace

void WczytajBlokTrasy2020(CzytnikLinii& c, ModelProjektu& m) { WczytajTrase2020(c, m); }

WynikOdczytu OdczytajProjektZTekstu(const std::string& bajty, const std::string& nazwa) {
  WynikOdczytu wynik;
  wynik.Odczytano = true;
  auto odmowa = [&](std::string blad) {
    wynik.Blad = std::move(blad);
    wynik.Komunikaty.push_back(wynik.Blad);
    wynik.Komunikaty.push_back("Projekt nie został wczytany; otwarty projekt pozostaje bez zmian.");
    return wynik;
  };
  if (const std::string powod = PowodOdrzuceniaPliku(bajty); !powod.empty())
    return odmowa("Plik " + nazwa + ", linia 1: " + powod);
  ModelProjektu m;
  try {
    CzytnikLinii c(bajty, nazwa);
    Czytaj(c, m);
  } catch (const BladPliku& b) {
    wynik.Komunikaty = std::move(m.Komunikaty);
    return odmowa(b.Komunikat);
  } catch (const std::bad_alloc&) {
    return odmowa("Za mało pamięci do odczytu pliku " + nazwa + ".");
  } catch (const std::exception&) {
    return odmowa("Plik " + nazwa + ": odczyt nie powiódł się (plik uszkodzony).");
  }
  // The open project as its file would hold it: put back when the recomputation of the read
  // one fails, so that opening is all or nothing.
  const std::string otwarty = txt::Utf8ToCp1250(ZbudujProjekt().Tekst());
  const uint8_t zmienionyOtwarty = ProjektZmieniony;
  const bool stara = m.StaraTrasa && m.JestTrasa;
  wynik.Komunikaty = m.Komunikaty;
  std::string blad;
  try {
    Zastosuj(m);
    wynik.Komunikaty.insert(wynik.Komunikaty.end(), m.Komunikaty.begin() + static_cast<std::ptrdiff_t>(wynik.Komunikaty.size()), m.Komunikaty.end());
    wynik.Komunikaty.push_back("Obliczenia.");
    PrzeliczPoOdczycie(stara);
  } catch (const std::bad_alloc&) {
    blad = "Za mało pamięci do obliczenia projektu z pliku " + nazwa + ".";
  } catch (const std::exception&) {
    blad = "Plik " + nazwa + ": obliczenia projektu nie powiodły się.";
  }
  if (!blad.empty()) {
    try {
      ModelProjektu poprzedni;
      CzytnikLinii c(otwarty, nazwa);
      Czytaj(c, poprzedni);
      Zastosuj(poprzedni);
      PrzeliczPoOdczycie(poprzedni.StaraTrasa && poprzedni.JestTrasa);
    } catch (...) {
      // The open project was computed before; its data are back even if its drawing is not.
    }
    ProjektZmieniony = zmienionyOtwarty;
    return odmowa(blad);
  }
  ProjektZmieniony = 0;  // a project just read counts as saved
  // The normal method computes its sections when they are drawn.
  if (wlPP.Normalna)
    for (auto& p : TabelaPP) p.Obliczony = 0;
  wynik.Komunikaty.push_back("Gotowy.");
  wynik.Ok = true;
  return wynik;
}

WynikUstawien OdczytajUstawieniaZTekstu(const std::string& bajty, const std::string& nazwa,
                                        bool niweleta, bool przekroje, bool trasa) {
  WynikUstawien wynik;
  wynik.Komunikat = "Odczyt ustawien z pliku: " + nazwa + "    zakres:";
  // The staged records start from the open project: what the file does not carry stays.
  ModelProjektu m;
  m.kGNiw = kGNiw;
  m.wlOpisyTab = wlOpisyTab;
  m.wlNiw = wlNiw;
  m.wlMas = wlMas;
  m.FormatRzednych = FormatRzednych;
  m.ZapisDrogowyN = ZapisDrogowyN;
  m.ZapisDrogowyUklad = ZapisDrogowyUklad;
  m.kTrasa = kTrasa;
  m.Trasa = DaneUstawieniaTrasy;
  m.NMT = WlasnosciNMT;
  m.wlPP = wlPP;
  m.wlPPWidok = wlPPWidok;
  m.kPP = kPP;
  m.WidokPP = WidokPP;
  bool jestN = false, jestT = false, jestDokl = false, jestPP = false;
  bool plikUstawien = false;  // one of the settings file's sections was found
  try {
    if (const std::string powod = PowodOdrzuceniaPliku(bajty); !powod.empty())
      throw BladPliku{"Plik " + nazwa + ", linia 1: " + powod};
    CzytnikLinii c(bajty, nazwa);
    while (c.CzytajJesliJest()) {
      const std::string l = c.Biezaca();
      for (const char* s : {"UstawPP_2000_2014_12", "UstawN_2000_2014_12", "UstawT_2000_2014_12",
                            "UstawNPPDokl"})
        if (l == kSekcja + s) plikUstawien = true;
      if (l == kSekcja + "UstawPP_2000_2014_12") {
        if (przekroje) {
          WczytajUstawPP(c, m, true);
          jestPP = true;
          wynik.Komunikat += " (przekroje)";
        }
      } else if (przekroje && (l == kKlucz + "wlPP.Marginesy" ||
                               l == kKlucz + "wlPP_rWyniesGrFrez" ||
                               l == kKlucz + "wlPP_rSpadkiSkarpy" || l == kKlucz + "wlPP.NasDow")) {
        WczytajKlucz(l.substr(kKlucz.size()), c, m);
      } else if (l == kSekcja + "UstawN_2000_2014_12") {
        if (niweleta) {
          WczytajUstawN(c, m, true);
          jestN = true;
          wynik.Komunikat += " (niweleta)";
        }
      } else if (l == kKlucz + "kGNiw.rRzednePP") {
        WczytajKlucz(l.substr(kKlucz.size()), c, m);
      } else if (l == kSekcja + "UstawT_2000_2014_12") {
        if (trasa) {
          WczytajUstawT(c, m, true);
          c.Czytaj();  // "hwPP_2000"
          for (auto p : kHwPP) m.kTrasa.*p = c.LiczbaF();
          c.Czytaj();
          WczytajUstaw2010_05(c, m);
          c.Czytaj();
          WczytajUstaw2010_06(c, m);
          jestT = true;
          wynik.Komunikat += " (trasa)";
        }
      } else if (l == kSekcja + "UstawNPPDokl") {
        if (niweleta || przekroje) jestDokl = WczytajSekcjeUstawien("UstawNPPDokl", c, m);
      }
    }
  } catch (const BladPliku& b) {
    wynik.Komunikat = "Plik nie zawiera poprawnej informacji o ustawieniach.";
    wynik.Blad = b.Komunikat;
    return wynik;
  } catch (const std::bad_alloc&) {
    wynik.Komunikat = "Plik nie zawiera poprawnej informacji o ustawieniach.";
    wynik.Blad = "Za mało pamięci do odczytu pliku " + nazwa + ".";
    return wynik;
  }
  if (!plikUstawien) {
    wynik.Komunikat = "Plik nie zawiera poprawnej informacji o ustawieniach.";
    wynik.Blad = "Plik " + nazwa + ": brak sekcji ustawień, plik nie jest plikiem ustawień.";
    return wynik;
  }
  // The views chosen whose sections the file lacks (a file cut short after a section): they keep
  // their settings, and the message says so.
  // (The keys the writer puts after a view's section are named by their keys.)
  std::string brak;
  if (niweleta && !jestN) brak += " (niweleta)";
  if (niweleta && jestN && m.Klucze.count("kGNiw.rRzednePP") == 0) brak += " (kGNiw.rRzednePP)";
  if (przekroje && !jestPP) brak += " (przekroje)";
  if (przekroje && jestPP)
    for (const char* k : {"wlPP.Marginesy", "wlPP_rWyniesGrFrez", "wlPP_rSpadkiSkarpy", "wlPP.NasDow"})
      if (m.Klucze.count(k) == 0) brak += std::string(" (") + k + ")";
  if (trasa && !jestT) brak += " (trasa)";
  if ((niweleta || przekroje) && !jestDokl) brak += " (dokładności)";
  if (!brak.empty()) wynik.Komunikat += "    nie wczytano, brak w pliku:" + brak;
  // Put in place.
  if (jestN) {
    const uint8_t dDowol = kGNiw.rPasy[pdDowol];
    kGNiw = m.kGNiw;
    kGNiw.rPasy[pdDowol] = dDowol;
    PrzyjmijOpisyN(m);
    wlMas = m.wlMas;
  }
  PrzyjmijKlucz("kGNiw.rRzednePP", m);
  if (jestPP) {
    // The records as staged: they started from the open project, so what the file does not
    // carry stays.
    WidokPP = m.WidokPP;
    wlPPWidok = m.wlPPWidok;
    kPP = m.kPP;
    wlPP.Polowkowa = m.wlPP.Polowkowa, wlPP.HumusM2 = m.wlPP.HumusM2;
    wlPP.rTabWiersze = m.wlPP.rTabWiersze, wlPP.Nakladki = m.wlPP.Nakladki;
    wlPP.rBloki = m.wlPP.rBloki, wlPP.RoznicaWykNas = m.wlPP.RoznicaWykNas;
    wlPP.RemontGlob = m.wlPP.RemontGlob;
  }
  if (przekroje)
    for (const char* k : {"wlPP.Marginesy", "wlPP_rWyniesGrFrez", "wlPP_rSpadkiSkarpy", "wlPP.NasDow"})
      PrzyjmijKlucz(k, m);
  if (jestT) {
    kTrasa = m.kTrasa;
    DaneUstawieniaTrasy = m.Trasa;
    WlasnosciNMT = m.NMT;
  }
  if (jestDokl) PrzyjmijKlucz("UstawNPPDokl", m);
  ProjektZmieniony = 1;
  if (niweleta) {
    wlNiw.Zmieniona = true;
    if (Haki.PrzeliczNiwelety) Haki.PrzeliczNiwelety();
  }
  if (przekroje && Haki.PrzeliczPrzekroje) Haki.PrzeliczPrzekroje();
  if (trasa && Haki.PrzeliczTrase) Haki.PrzeliczTrase(false);
  wynik.Ok = true;
  return wynik;
}

WynikUstawien OdczytajUstawienia(const std::string& sciezka, bool niweleta, bool przekroje,
                                 bool trasa) {
  std::string bajty;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sciezka, ec) || !CzytajBajtyPliku(sciezka, bajty)) {
    WynikUstawien w;
    w.Komunikat = "Plik nie zawiera poprawnej informacji o ustawieniach.";
    w.Blad = "Nie można otworzyć pliku " + sciezka;
    return w;
  }
  return OdczytajUstawieniaZTekstu(bajty, sciezka, niweleta, przekroje, trasa);
}

WynikOdczytu OdczytajProjekt2000(const std::string& sciezka) {
  WynikOdczytu wynik;
  wynik.Odczytano = true;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sciezka, ec)) {
    wynik.Blad = "Nie istnieje " + sciezka;
    wynik.Komunikaty = {"Nie istnieje " + sciezka, "Plik :" + NazwaPliku(sciezka),
                        "path :" + std::filesystem::path(sciezka).parent_path().string()};
    return wynik;
  }
  std::string bajty;
  if (!CzytajBajtyPliku(sciezka, bajty)) {
    wynik.Blad = "Nie można odczytać pliku " + sciezka;
    wynik.Komunikaty.push_back(wynik.Blad);
    return wynik;
  }
  WynikOdczytu w = OdczytajProjektZTekstu(bajty, NazwaPliku(sciezka));
  // A half file named without a folder (a project handed on with its half file beside it) is
  // the one beside the project.
  std::string& polowki = wlPP.NazwaPlikuPolowek;
  if (w.Ok && !polowki.empty() && polowki.find_first_of("/\\") == std::string::npos) {
    const std::filesystem::path obok = std::filesystem::path(sciezka).parent_path() / polowki;
    if (std::filesystem::is_regular_file(obok, ec)) polowki = obok.string();
  }
  w.Komunikaty.insert(w.Komunikaty.begin(), "Odczyt danych z pliku: " + sciezka);
  return w;
}

WynikOdczytu OdczytajProjekt(const std::string& sciezka) {
  std::string rozsz = sciezka.size() >= 3 ? sciezka.substr(sciezka.size() - 3) : sciezka;
  std::transform(rozsz.begin(), rozsz.end(), rozsz.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  if (rozsz == "TVR") return OdczytajProjekt2000(sciezka);
  if (rozsz == "NIW") return OdczytajProjekt1XXX(sciezka);
  WynikOdczytu w;
  w.Blad = "Nieznany rodzaj pliku: " + sciezka;
  w.Komunikaty.push_back(w.Blad);
  return w;
}

}  // namespace tarvo2::projekt
