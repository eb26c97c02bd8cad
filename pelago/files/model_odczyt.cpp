#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "common/files/sekcje_tin.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zakresy.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/kopia_zbioru.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/przypisania_polowek.h"

namespace pelago::pliki {

namespace {

// The letters of the surface types (H G N D B C S K O P E).
bool LiteraTypu(char z) {
  switch (z) {
    case 'H': case 'N': case 'G': case 'D': case 'B': case 'C': case 'S': case 'K': case 'O': case 'P': case 'E':
      return true;
    default:
      return false;
  }
}

// The whole model state a load replaces, set aside until the new model is complete.
#define STAN_MODELU(X)                                                                            \
  X(TEREN) X(WspP) X(WspW) X(NMT) X(wlpro) X(DaneUstawieniaTrasy) X(kT) X(rT) X(wlT) X(wlP)          \
  X(wlPP) X(WidokArkuszyPP) X(wlNMT) X(wlGen) X(VProj) X(ParamK) X(ParamP) X(ParamB) X(ParamI)       \
  X(OdsunHmin) X(OdsunHmax) X(PikietazWKm) X(MaskaRzednych) X(ZakresTerenu) X(ZakresProj)            \
  X(ZakresRysunku) X(ZakresMapyR) X(ZakresTroj2Z) X(WidokX0) X(WidokY0) X(WidokSkala) X(Pomoce)     \
  X(OknoZaznaczenia) X(KlikEdit) X(MapaWarstwy) X(MapaLinie) X(MapaLuki) X(SiatkaWezlow) X(PktDom)  \
  X(PktWsp) X(PktPlik) X(RzedneGlowne) X(Troj2Z) X(LinieWykopu) X(LinieNasypu) X(ZalomyDane)        \
  X(ZalomyTrasy) X(TabPdk) X(OdKrawL) X(OdKrawP) X(Spadki) X(Rampy) X(KrawedzL) X(KrawedzP)         \
  X(OdcinkiKrawedzi) X(LukiKrawedzi) X(TrasaPom) X(PikiTrasy) X(PikiTrasyRob) X(GranicaRobot)       \
  X(PasySkarp) X(Polowki) X(Pol_PROJ) X(PrzypisaniaL) X(PrzypisaniaP) X(NiweletyXYRO)               \
  X(NiweletaXYROBiezaca) X(NrNiweletyXYRO) X(NiweletyXY) X(NiweletaXYBiezaca) X(NrNiweletyXY)        \
  X(PikiPodzialu) X(EtykietyPodgladu1) X(EtykietyPodgladu2) X(LiniaTerenuNiw) X(TerenNiwelety)       \
  X(TerenNiweletyElim) X(LiniaProjNiw) X(Przekroje) X(Warstwice) X(PoziomyWarstwic)                 \
  X(WarstwiceAktualne) X(GenLinie) X(GenLuki) X(GenSiatki) X(GenCentra) X(GenTrojkaty) X(Ronda)      \
  X(RondaW) X(RondaWKrawedzie) X(RondaWOpisy) X(FunkcjeCentralne) X(FunkcjeLiniowe) X(Komunikaty)   \
  X(EdGenLinia) X(EdGenLuk) X(EdGenCentrum) X(EdGenSiatka) X(EdRondo) X(EdRondoW)                   \
  X(EdFunkcjaCentralna) X(EdFunkcjaLiniowa) X(SrodekWidokuX) X(SrodekWidokuY) X(SkalaWidoku)        \
  X(OstatniaTrasa2000)

// Moved aside, not copied: the reset that follows gives every global its default anyway, and a
// model of a million points is not copied twice per load.
struct StanModelu {
#define POLE(n) decltype(n) n##_ = std::move(n);
  STAN_MODELU(POLE)
#undef POLE
  void Przywroc() {
#define WROC(n) n = std::move(n##_);
    STAN_MODELU(WROC)
#undef WROC
  }
};

// The window hooks of the reset, quiet while the new model is read (the reset's caption and
// active surface reach the window only when the load went through).
struct CichePorty {
  PortyZmiennych stare = PortyZm();
  CichePorty() {
    PortyZmiennych& p = PortyZm();
    p.UstawTytul = [](const std::string&) {};
    p.UstawAktywnyTeren = [](const std::string& n) {
      wlpro.AktywnyTeren = (n == "PROJ" || n == "proj") ? 2 : 1;
    };
    p.UstawPomoceRysowania = [](const TPomoceRysowania&) {};
    p.AnulujOperacje = [] {};
  }
  ~CichePorty() { PortyZm() = stare; }
};

constexpr int32_t kMaks = 50000000;

// The map as the file holds it, put into the model after the re-centring.
struct MapaPliku {
  bool jest = false;
  std::vector<TMapaWarstwa> warstwy;
  std::vector<TMapaLinia> linie;
  std::vector<TMapaLuk> luki;
  bool jest111 = false;
  std::vector<TMapaLinia> linie111;
  std::vector<TMapaLuk> luki111;
};

class Loader {
 public:
  Loader(CzytnikNMT& c) : c_(c) {}

  void CzytajWszystko();
  MapaPliku mapa;
  bool wlPror1 = false;

 private:
  CzytnikNMT& c_;

  int32_t Indeks(int32_t v, int32_t ile, const char* czego) {
    if (v < 0 || v >= ile)
      c_.Blad("indeks " + std::string(czego) + " " + std::to_string(v) + " poza zakresem 0.." +
              std::to_string(ile - 1) + " (plik uszkodzony).");
    return v;
  }
  // An index that the file holds as a number of a ";" list: truncated, and checked while it is
  // still a double (a number past the int range has no int to check).
  int32_t Indeks(double v, int32_t ile, const char* czego) {
    const double t = std::trunc(v);
    if (!(t >= 0.0 && t < static_cast<double>(ile)))
      c_.Blad("indeks " + std::string(czego) + " " + txt::FloatToStr(t) + " poza zakresem 0.." +
              std::to_string(ile - 1) + " (plik uszkodzony).");
    return static_cast<int32_t>(t);
  }
  TTypNawierzchni Typ() {
    // Most triangles carry no type ("0,00 "): a text without any type letter is no type,
    // whatever its number, found in one pass over its bytes (the letters are ASCII in either
    // encoding), the line converted only for a type.
    const std::string_view b = c_.CzytajSurowa();
    if (std::none_of(b.begin(), b.end(), [](char z) { return LiteraTypu(z); })) return TTypNawierzchni{};
    const std::string& s = c_.Biezaca();
    try {
      return TekstNaTypNawierzchni(s);
    } catch (const std::exception&) {
      c_.Blad("\"" + txt::Excerpt(s) + "\" nie jest prawidłowym typem nawierzchni.");
    }
  }
  // A surface cell: a number beyond a Single (which the writer could only write as "INF") is a
  // damaged file; the editors refuse it too. So is a cell that names no finite number ("NaN").
  // A cell whose number converts within a Single is taken at once; the rest is looked at.
  TTypNawierzchni Kod() {
    const std::string& s = c_.Czytaj();
    bool poza = false;
    const TTypNawierzchni t = TekstNaKod(s, poza);
    if (t.Litera != '.') return t;
    if (KodNieskonczony(s)) c_.Blad("\"" + txt::Excerpt(s) + "\" nie jest prawidłową liczbą.");
    if (poza) c_.Blad("\"" + txt::Excerpt(s) + "\": liczba poza zakresem (plik uszkodzony).");
    return t;
  }
  uint8_t L() { return c_.Logiczna() ? 1 : 0; }

  // n records of a list (the count read last, checked against them: CzytnikNMT::Rekordy), each
  // read by czytaj into a fresh record, the list emptied first.
  template <class T, class F>
  void Rekordy(TLista<T>& l, int32_t n, PoczatekRekordu::Rodzaj r, F czytaj, bool poRekordach = true) {
    l.Oproznij();
    c_.Rekordy(n, {r}, [&](int32_t) {
      T t;
      czytaj(t);
      l.Dodaj(t);
    }, poRekordach);
  }
  // n records read in place into an array of fresh records.
  template <class T, class A, class F>
  void Rekordy(std::vector<T, A>& v, int32_t n, PoczatekRekordu::Rodzaj r, F czytaj, bool poRekordach = true) {
    v.assign(static_cast<size_t>(n), {});
    c_.Rekordy(n, {r}, [&](int32_t i) { czytaj(v[static_cast<size_t>(i)]); }, poRekordach);
  }
  // Two coordinates of a point line (its third value is not used).
  void Para(double& x, double& y) {
    const TPunktXYZ p = c_.Punkt3D();
    x = p.X;
    y = p.Y;
  }

  // The existing ground's records as Pelago reads them (the shared layout: common/files/
  // sekcje_tin.h): flags "T" or "TRUE" in any case, a point's reference and description (cut to
  // 20 characters), every index checked against its list as it is read.
  struct TerenPelago {
    using Punkt = TPunktNMT;
    using Linia = TLiniaNMT;
    using Trojkat = TTrojkatNMT;
    static constexpr int32_t Maks = kMaks;
    static constexpr const char* SlowoLinii = "linii";
    Loader& ld;
    bool Logiczna(files::CzytnikLinii&) { return ld.c_.Logiczna(); }
    void Wpisz(TPunktNMT& p, double x, double y, double z, bool f) {
      p.X = x;
      p.Y = y;
      p.Z = z;
      p.Znacznik = f ? 1 : 0;
      p.Ref = 0;
    }
    void ResztaPunktu(files::CzytnikLinii&, TPunktNMT& p) {
      p.Ref = ld.c_.Calkowita();
      p.Opis = txt::Cut(ld.c_.Czytaj(), 20);
    }
    void Wpisz(TLiniaNMT& r, const files::tin::LiniaTIN& l) {
      r.PunktA = ld.Indeks(l.A, TEREN.IloscPunktow, "punktu linii");
      r.PunktB = ld.Indeks(l.B, TEREN.IloscPunktow, "punktu linii");
      // the ends as the file gives them (they may differ from the points)
      TEREN.UstawKonce(r, {l.XA, l.YA, l.ZA, l.XB, l.YB, l.ZB});
      r.Wartosc = l.Wartosc;
      uint8_t* const f[] = {&r.Uzytkownika, &r.StronaUjemna, &r.StronaDodatnia, &r.Flaga3, &r.Flaga4, &r.DoUsuniecia};
      for (size_t k = 0; k < 6; ++k) *f[k] = l.Flagi[k] ? 1 : 0;
    }
    int32_t IndeksLinii(int32_t v) { return ld.Indeks(v, TEREN.IloscLinii, "linii trójkąta"); }
    int32_t IndeksPunktu(int32_t v) { return ld.Indeks(v, TEREN.IloscPunktow, "punktu trójkąta"); }
    TTypNawierzchni CzytajTyp(files::CzytnikLinii&) { return ld.Typ(); }
    void Wpisz(TTrojkatNMT& r, files::tin::TrojkatTIN<TTypNawierzchni>&& t) {
      r.Linia1 = t.Linie[0]; r.Linia2 = t.Linie[1]; r.Linia3 = t.Linie[2];
      r.Punkt1 = t.Punkty[0]; r.Punkt2 = t.Punkty[1]; r.Punkt3 = t.Punkty[2];
      // the corners are the points' (the file gives no others), also points read again after
      // the triangles
      TEREN.RogiZPunktow(r);
      r.Typ = t.Nawierzchnia;
      r.DoUsuniecia = t.Flaga ? 1 : 0;
      r.Kolor = t.Kolor;
    }
  };

  void Punkty(TZbiorNMT& z) {
    const size_t tag = c_.NrLinii();
    TerenPelago cel{*this};
    z.UsunPunkty();
    files::tin::Punkty(c_, cel, z.Punkty.Wlasny(), false);
    z.IloscPunktow = static_cast<int32_t>(z.Punkty.size());
    SprawdzOdwolania(z, tag, true);
  }
  // A section read again replaces its list; the lines and triangles read before it must still
  // find their points and lines, or the model could not be written so that it reopens.
  [[noreturn]] void BladSekcji(size_t tag, const std::string& opis) const {
    throw BladPliku{"Plik " + c_.NazwaPliku() + ", linia " + std::to_string(tag) + ": " + opis};
  }
  // linie false: the lines were just read, each index checked against the same points.
  void SprawdzOdwolania(const TZbiorNMT& z, size_t tag, bool linie) const {
    auto sprawdz = [&](int32_t v, int32_t ile, const char* czego) {
      if (v < 0 || v >= ile)
        BladSekcji(tag, "sekcja powtórzona z mniejszą liczbą: indeks " + std::string(czego) + " " +
                            std::to_string(v) + " poza zakresem 0.." + std::to_string(ile - 1) +
                            " (plik uszkodzony).");
    };
    if (linie)
      for (const TLiniaNMT& l : z.Linie) {
        sprawdz(l.PunktA, z.IloscPunktow, "punktu linii");
        sprawdz(l.PunktB, z.IloscPunktow, "punktu linii");
      }
    for (const TTrojkatNMT& t : z.Trojkaty) {
      for (int32_t v : {t.Linia1, t.Linia2, t.Linia3}) sprawdz(v, z.IloscLinii, "linii trójkąta");
      for (int32_t v : {t.Punkt1, t.Punkt2, t.Punkt3}) sprawdz(v, z.IloscPunktow, "punktu trójkąta");
    }
  }
  void LinieTEREN(int32_t baza) {
    const size_t tag = c_.NrLinii();
    TerenPelago cel{*this};
    TEREN.UsunLinie();
    files::tin::Linie(c_, cel, TEREN.Linie.Wlasny(), baza);
    TEREN.IloscLinii = static_cast<int32_t>(TEREN.Linie.size());
    SprawdzOdwolania(TEREN, tag, false);
  }
  void TrojkatyTEREN(int32_t baza) {
    TerenPelago cel{*this};
    TEREN.UsunTrojkaty();
    files::tin::Trojkaty(c_, cel, TEREN.Trojkaty.Wlasny(), baza);
    TEREN.IloscTrojkatow = static_cast<int32_t>(TEREN.Trojkaty.size());
  }

 private:
  void LinieP3D(TZbiorNMT& z) {
    const size_t tag = c_.NrLinii();
    const int32_t n = c_.Licznik(kMaks, "linii", 9);
    z.UsunLinie();
    z.IloscLinii = n;
    Rekordy(z.Linie.Wlasny(), n, PoczatekRekordu::Punkt, [&](TLiniaNMT& l) {
      const TPunktXYZ a = c_.Punkt3D();
      const TPunktXYZ b = c_.Punkt3D();
      const TPunktXYZ p = c_.Calkowite(2);
      l.PunktA = Indeks(p.X, z.IloscPunktow, "punktu linii");
      l.PunktB = Indeks(p.Y, z.IloscPunktow, "punktu linii");
      // the ends as the file gives them (they may differ from the points)
      z.UstawKonce(l, {a.X, a.Y, a.Z, b.X, b.Y, b.Z});
      l.Wartosc = c_.LiczbaF();
      for (uint8_t* b : {&l.Uzytkownika, &l.StronaUjemna, &l.StronaDodatnia, &l.Flaga3, &l.Flaga4}) *b = L();
    });
    SprawdzOdwolania(z, tag, false);
  }
  void TrojkatyP3D(TZbiorNMT& z) {
    const int32_t n = c_.Licznik(kMaks, "trójkątów", 8);
    z.UsunTrojkaty();
    z.IloscTrojkatow = n;
    Rekordy(z.Trojkaty.Wlasny(), n, PoczatekRekordu::Punkt, [&](TTrojkatNMT& t) {
      TPunktXYZ p = c_.Calkowite(3);
      t.Linia1 = Indeks(p.X, z.IloscLinii, "linii trójkąta");
      t.Linia2 = Indeks(p.Y, z.IloscLinii, "linii trójkąta");
      t.Linia3 = Indeks(p.Z, z.IloscLinii, "linii trójkąta");
      p = c_.Calkowite(3);
      t.Punkt1 = Indeks(p.X, z.IloscPunktow, "punktu trójkąta");
      t.Punkt2 = Indeks(p.Y, z.IloscPunktow, "punktu trójkąta");
      t.Punkt3 = Indeks(p.Z, z.IloscPunktow, "punktu trójkąta");
      const TPunktXYZ a = c_.Punkt3D();
      const TPunktXYZ b = c_.Punkt3D();
      const TPunktXYZ d = c_.Punkt3D();
      // the file's centre is read past: the centre is the corners' mean
      double xs = 0.0, ys = 0.0;
      Para(xs, ys);
      // the corners as the file gives them (they may differ from the points)
      z.UstawRogi(t, {a.X, a.Y, a.Z, b.X, b.Y, b.Z, d.X, d.Y, d.Z});
      t.Typ = Typ();
      t.Kolor = c_.KolorPliku();
    });
  }

  void Ustawienia(DaneUstawieniaWyswietlaniaNMT& u, bool proj) {
    for (int32_t* k : {&u.KolorLinii, &u.KolorGranic, &u.KolorLiniiUzytk, &u.KolorPunktow, &u.KolorOpisow,
                       &u.KolorNumerow})
      *k = c_.KolorPliku();
    for (uint8_t* b : {&u.rRzedne, &u.rOpisy, &u.rNumery, &u.rTrojkaty, &u.rLinie, &u.rGranice, &u.rStalyTekst})
      *b = L();
    u.WysokoscTekstu = c_.LiczbaDomyslna(0.3, 0.001);
    u.rWarstwice = L();
    u.WarstwiceTypy = txt::Cut(c_.Czytaj(), 25);
    u.WarstwiceMin = static_cast<float>(c_.LiczbaDomyslna(0.0));
    u.WarstwiceMax = static_cast<float>(c_.LiczbaDomyslna(0.0));
    u.WarstwiceKrok = static_cast<float>(c_.LiczbaDomyslna(0.0));
    u.TypDomyslny = txt::Cut(c_.Czytaj(), 25);
    u.PlikZrodlowy = c_.Czytaj();
    const std::string d = c_.Czytaj();
    const std::string g = c_.Czytaj();
    auto liczba = [](const std::string& s, size_t od, size_t ile) {
      return txt::StrToIntDef(s.size() >= od + ile ? s.substr(od, ile) : std::string(), 0);
    };
    txt::TDateTime data = 0.0, czas = 0.0;
    txt::TryEncodeDate(liczba(d, 0, 4), liczba(d, 5, 2), liczba(d, 8, 2), data);
    txt::TryEncodeTime(liczba(g, 0, 2), liczba(g, 3, 2), liczba(g, 6, 2), 0, czas);
    u.DataPliku = txt::ComposeDateTime(data, czas);
    for (int32_t& k : u.KoloryTypow) k = c_.KolorPliku();
    if (!proj) return;
    for (uint8_t* b : {&wlpro.rGenTrojkaty, &wlpro.rGenCentra, &wlpro.rGenLinie, &wlpro.rGenLuki,
                       &wlpro.rGenSiatki, &wlpro.rFunkcjeKsztaltu})
      *b = L();
    c_.Czytaj();
    u.Kolor1 = c_.KolorPliku();
    u.Kolor2 = c_.KolorPliku();
    for (uint8_t* b : {&u.Przelaczniki[3], &u.Przelaczniki[4], &u.Przelaczniki[0], &u.Przelaczniki[1]}) *b = L();
  }

  void AktywnyTeren(int32_t v) { wlpro.AktywnyTeren = v == 2 ? 2 : 1; }

  void WlPro() {
    AktywnyTeren(c_.Calkowita());
    for (uint8_t* b : {&wlpro.rMapa, &wlpro.rTEREN, &wlpro.rPROJ, &wlpro.rTrasa, &wlpro.rObliczenia, &wlpro.rInfo,
                       &wlpro.genWSP, &wlpro.genOBIEKT, &wlpro.genTRASAPOL})
      *b = L();
  }

  // A list of profiles: key line, name, the colours (kolory), switches, thickness, then the
  // points; an XY profile keeps neither radii nor descriptions (zR false).
  template <class N, class K>
  void Niwelety(TLista<N>& lista, int32_t maks, const char* czego, bool zR, K kolory) {
    const int32_t n = c_.Licznik(100000, "niwelet", 8);
    Rekordy(lista, n, zR ? PoczatekRekordu::KluczN : PoczatekRekordu::KluczD, [&](N& v) {
      c_.Czytaj();  // key line
      v.Nazwa = c_.Czytaj();
      kolory(v);
      for (int i : {3, 0, 1, 2}) v.Przelaczniki[static_cast<size_t>(i)] = L();
      v.Grubosc = c_.Liczba();
      v.IloscPunktow = c_.Licznik(maks, czego);
      v.Punkty.resize(static_cast<size_t>(v.IloscPunktow));
      PktOpisRRealSpr p;
      // the points end where the next profile's key line stands
      c_.Rekordy(v.IloscPunktow, {PoczatekRekordu::Punkt}, [&](int32_t i) {
        c_.PktOpisR(p);
        v.Punkty[static_cast<size_t>(i)] =
            zR ? TWierzcholekXYRO{p.Pik, p.Rze, p.R, p.Opis} : TWierzcholekXYRO{p.Pik, p.Rze, 0.0, {}};
      }, true, PoczatekRekordu{zR ? PoczatekRekordu::KluczN : PoczatekRekordu::KluczD});
    });
  }
  void NiweletyXYROPliku() {
    Niwelety(NiweletyXYRO, 301, "wierzchołków niwelety", true, [this](NiweletaXYRO& v) {
      v.Kolor1 = c_.KolorPliku();
      v.Kolor2 = c_.KolorPliku();
    });
  }
  void NiweletyXYPliku() {
    Niwelety(NiweletyXY, 300, "punktów niwelety", false, [this](NiweletaXY& v) { v.Kolor = c_.KolorPliku(); });
  }

  DefinicjaPolowki Polowka(bool v2) {
    DefinicjaPolowki d;
    try {
      const SegmentPolowki zero{TekstNaOdl("0"), TekstNaOdl("0"), TekstNaSpadek("0"), TekstNaSpadek("0"),
                                TekstNaKod("0")};
      d.Wiersze.fill(zero);
      d.Nazwa = txt::Cut(c_.Czytaj(), MaksDlugoscNazwyPolowki);
      const std::string data = c_.Czytaj();
      txt::TDateTime dd = 0.0, tt = 0.0;
      if (data.size() >= 10 && txt::TryStrToDate(data.substr(0, 10), dd)) {
        if (data.size() > 11) txt::TryStrToTime(data.substr(11), tt);
      }
      d.Data = txt::ComposeDateTime(dd, tt);
      if (!v2) c_.Czytaj();
      d.IloscWierszy = c_.Licznik(51, "wierszy połówki", 5);
      // the rows end where the next half-section (its name and date) begins
      c_.Rekordy(d.IloscWierszy, {PoczatekRekordu::WierszPolowki}, [&](int32_t i) {
        SegmentPolowki& s = d.Wiersze[static_cast<size_t>(i)];
        s.OdlPocz = TekstNaOdl(c_.Czytaj());
        s.SpadPocz = TekstNaSpadek(c_.Czytaj());
        s.Warstwa = Kod();
        s.OdlKon = TekstNaOdl(c_.Czytaj());
        s.SpadKon = TekstNaSpadek(c_.Czytaj());
      }, v2, PoczatekRekordu{PoczatekRekordu::TekstIData});
    } catch (const std::invalid_argument&) {
      c_.Blad("\"" + txt::Excerpt(c_.BiezacaLinia()) + "\" nie jest prawidłową komórką połówki.");
    }
    return d;
  }
  void Polowki(TLista<DefinicjaPolowki>& l, bool v2) {
    const int32_t n = c_.LicznikDomyslny(100000, "połówek", 4);
    Rekordy(l, n, PoczatekRekordu::TekstIData, [&](DefinicjaPolowki& d) { d = Polowka(v2); }, v2);
  }
  void Przypisania(std::vector<TPrzypisaniePolowki>& l) {
    const int32_t n = c_.LicznikDomyslny(kMaks, "przypisań połówek", 1);
    Rekordy(l, n, PoczatekRekordu::Punkt, [&](TPrzypisaniePolowki& p) {
      TLiczbaIOpis r;
      if (!TekstNaLiczbaIOpis(c_.Czytaj(), r)) c_.Blad("\"" + txt::Excerpt(c_.BiezacaLinia()) + "\" nie jest prawidłową liczbą.");
      p.PikOd = r.Liczba;
      p.Nazwa = r.Opis;
    });
  }

  // What both kinds of design point hold: the level (its source index and value), the terrain
  // switch and the description.
  template <class P>
  void RzednaTerenOpis(P& p) {
    const TPunktXYZ a = c_.Calkowite(1);
    p.Rzedna.Indeks = static_cast<int32_t>(txt::Trunc(a.X));
    p.Rzedna.Wartosc = static_cast<float>(a.Y);
    p.Teren = L();
    p.Opis = txt::Cut(c_.Czytaj(), 20);
  }
  template <class P>
  void XYZ(P& p) {
    const TPunktXYZ a = c_.Punkt3D();
    p.X = a.X; p.Y = a.Y; p.Z = a.Z;
  }
  // The point's reference: its own line from v2 on, before it a line passed over (none).
  template <class P>
  void Ref(P& p, bool v2) {
    if (v2) p.Ref = c_.Calkowita();
    else { c_.Czytaj(); p.Ref = -1; }
    p.Znacznik = 0;
  }
  void PktDomiar(bool v2) {
    const int32_t n = c_.Licznik(kMaks, "punktów", 6);
    Rekordy(PktDom, n, PoczatekRekordu::Punkt, [&](TPunktDomiar& p) {
      const TPunktXYZ a = c_.Punkt3D();
      p.Pik = static_cast<float>(a.X);
      p.Domiar = static_cast<float>(a.Y);
      RzednaTerenOpis(p);
      XYZ(p);
      Ref(p, v2);
    }, v2);
  }
  void PktWspol(bool v2) {
    const int32_t n = c_.Licznik(kMaks, "punktów", 5);
    Rekordy(PktWsp, n, PoczatekRekordu::Punkt, [&](TPunktPROJ& p) {
      XYZ(p);
      RzednaTerenOpis(p);
      Ref(p, v2);
    }, v2);
  }

  void FunkcjeCentr(bool stare) {
    const int32_t n = c_.LicznikDomyslny(kMaks, "funkcji kształtu", 4);
    Rekordy(FunkcjeCentralne, n, PoczatekRekordu::Punkt, [&](TFunkcjaKsztaltuCentralna& f) {
      Para(f.X, f.Y);
      const TPunktXYZ p = c_.Punkt3D();
      f.r = static_cast<float>(p.X);
      if (stare) {
        f.h = static_cast<float>(p.Y);
        f.sp = f.r != 0.0f ? f.h / f.r : 0.0f;
      } else {
        f.sp = static_cast<float>(p.Y);
        f.h = f.r * f.sp;
      }
      f.Typ = c_.Calkowita();
      const std::string& z = c_.Czytaj();
      f.Rodzaj = z.empty() ? ' ' : z[0];
    }, !stare);
  }
  void FunkcjeLin() {
    const int32_t n = c_.LicznikDomyslny(kMaks, "funkcji kształtu", 4);
    Rekordy(FunkcjeLiniowe, n, PoczatekRekordu::Punkt, [&](TFunkcjaKsztaltuLiniowa& f) {
      Para(f.X, f.Y);
      Para(f.Zasieg, f.alfa);
      Para(f.spP, f.spL);
      Para(f.dx, f.dy);
    });
  }

  // The band of a line or arc generator: the counts, four widths with their falls, two levels.
  template <class G>
  void PasGeneratora(G& g) {
    TPunktXYZ p = c_.Calkowite(3);
    g.Ilosci = {static_cast<int32_t>(txt::Trunc(p.X)), static_cast<int32_t>(txt::Trunc(p.Y)),
                static_cast<int32_t>(txt::Trunc(p.Z))};
    for (size_t k = 0; k < 4; ++k) {
      p = c_.Punkt3D();
      g.Szerokosci[k] = static_cast<float>(p.X);
      g.Spadki[k] = static_cast<float>(p.Y);
    }
    g.Rzedne[0] = c_.Rzedna();
    g.Rzedne[1] = c_.Rzedna();
  }
  // The half-sections, surface type and profile name of a line or arc generator.
  template <class G>
  void PolowkiGeneratora(G& g) {
    g.PolowkaL = txt::Cut(c_.Czytaj(), 80);
    g.PolowkaP = txt::Cut(c_.Czytaj(), 80);
    g.Typ = Kod();
    g.Tekst = c_.Czytaj();
  }
  // What both kinds of roundabout hold after their inlets: carriageway type, the level switch,
  // the ring levels and the inlets' levels, the second text, the falls and step, the apron and
  // its type, the triangle size.
  template <class R>
  void OgonRonda(R& r) {
    r.Naw = Kod();
    r.PokazRzedne = c_.Logiczna() ? 1 : 0;
    for (auto& q : r.Rzedne) {
      const TPunktXYZ a = c_.Punkt3D();
      q = {a.X, a.Y};
    }
    for (auto& z : r.ZWlotu) {
      const TPunktXYZ a = c_.Punkt3D();
      z = {static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(a.Z)};
    }
    r.Opis = txt::Cut(c_.Czytaj(), 20);
    const TPunktXYZ a = c_.Punkt3D();
    r.Sp = static_cast<float>(a.X);
    r.Spo = static_cast<float>(a.Y);
    r.Sko = static_cast<float>(a.Z);
    r.Opaska = c_.Logiczna() ? 1 : 0;
    r.NawOpaski = Kod();
    r.dp = static_cast<float>(c_.LiczbaDomyslna(1.5, 0.5));
  }

  void Siatki();
  void GLinie();
  void GLuki();
  void GCentra();
  void Ronda1(int wersja);
  void RondaW2(int wersja);
  void WlGen();
  void WlVid();
  void StarePunkty();
  void StareUzup();
  void StarePikietaze();
  void StareDomiary();
  void OpcjeNMT111();
  void Podklad(int sekcja);
  void Podklad111(bool linie);
  // The route block carries no slopes: its count (any rows after it are passed over by the loop)
  // must not promise rows where the block goes on.
  void Skarpy() {
    const int32_t n = c_.LicznikDomyslny(kMaks, "skarp", 1);
    if (n > 0) c_.PrzedRekordem(c_.OstatniLicznik(), 0, [](const std::string&, const std::string&) { return false; },
                                [](const std::string&, const std::string&) { return false; });
  }
};

void Loader::Siatki() {
  const int32_t n = c_.LicznikDomyslny(kMaks, "siatek", 14);
  Rekordy(GenSiatki, n, PoczatekRekordu::TekstIPunkt, [&](TGenSiatka& g) {
    g.Nazwa = txt::Cut(c_.Czytaj(), 20);
    for (auto& p : g.Narozniki) p = c_.Punkt3D();
    TPunktXYZ p = c_.Calkowite(2);
    g.IloscN = static_cast<int32_t>(txt::Trunc(p.X));
    g.IloscM = static_cast<int32_t>(txt::Trunc(p.Y));
    Para(g.Rozmiar1, g.Rozmiar2);
    Para(g.Przes0X, g.Przes0Y);
    g.Rzedna = c_.Rzedna();
    g.Flaga = L();
    Para(g.Para[0], g.Para[1]);
    Para(g.KierunekSpadku, g.Spadek);
    g.Wartosc = WartoscR2(c_.LiczbaDomyslna(0.0));  // as the file writes it
    g.Typ = Kod();
    const double kat = g.KierunekSpadku * M_PI / 180.0;
    g.SpadekX = g.Spadek * std::cos(kat);
    g.SpadekY = g.Spadek * std::sin(kat);
    g.Zaznaczony = 0;
  });
}

void Loader::GLinie() {
  const int32_t n = c_.LicznikDomyslny(kMaks, "generatorów liniowych", 18);
  Rekordy(GenLinie, n, PoczatekRekordu::TekstIPunkt, [&](TGenLinia& g) {
    g.Nazwa = txt::Cut(c_.Czytaj(), 20);
    g.Punkty[1] = c_.Punkt3D();
    g.Punkty[2] = c_.Punkt3D();
    PasGeneratora(g);
    Para(g.PikP, g.Wartosc);
    PolowkiGeneratora(g);
    g.ZNiwelety = L();
    g.ZFunkcji = L();
    g.ZPolowek = L();
    // the corner points are the generator's: until it computes them they lie on the start
    for (size_t k : {0u, 3u, 4u, 5u, 6u}) g.Punkty[k] = g.Punkty[1];
    if (Porty().PrzeliczGenLinia) Porty().PrzeliczGenLinia(g);
  });
}

void Loader::GLuki() {
  const int32_t n = c_.LicznikDomyslny(kMaks, "generatorów łuków", 21);
  Rekordy(GenLuki, n, PoczatekRekordu::TekstIPunkt, [&](TGenLuk& g) {
    g.Nazwa = txt::Cut(c_.Czytaj(), 20);
    // the centre, radius and angles as the file writes them: the corners computed from them are
    // the ones the next save writes
    for (size_t k = 0; k < 3; ++k) {
      const TPunktXYZ p = c_.Punkt3D();
      g.Punkty[k] = {WartoscMaski(kR0004, p.X), WartoscMaski(kR0004, p.Y), WartoscMaski(kR0004, p.Z)};
    }
    PasGeneratora(g);
    Para(g.ParaLuku[0], g.ParaLuku[1]);
    g.WartoscLuku = WartoscR2(c_.LiczbaDomyslna(0.0));
    Para(g.Para2[0], g.Para2[1]);
    // float32 values (the angles, the profile station and the stored value), as entry holds them
    for (double& a : g.ParaLuku) a = KatFloatPliku(a);
    for (double& a : g.Para2) a = KatFloatPliku(a);
    PolowkiGeneratora(g);
    for (auto& b : g.Przelaczniki) b = L();
    // the left-arc flag has no field: a loaded arc runs from its end angle clockwise
    g.Lewy = 0;
    // the corner points are the generator's (for the extents that place the model; computed
    // again once the model is moved to its offset)
    for (size_t k : {3u, 4u, 5u, 6u}) g.Punkty[k] = g.Punkty[0];
    if (Porty().PrzeliczGenLuk) Porty().PrzeliczGenLuk(g);
  });
}

void Loader::GCentra() {
  const int32_t n = c_.LicznikDomyslny(kMaks, "generatorów centralnych", 17);
  Rekordy(GenCentra, n, PoczatekRekordu::TekstIPunkt, [&](TGenCentrum& g) {
    g.Nazwa = txt::Cut(c_.Czytaj(), 20);
    for (auto& p : g.Punkty) p = c_.Punkt3D();
    const TPunktXYZ p = c_.Calkowite(2);
    g.Ilosci = {static_cast<int32_t>(txt::Trunc(p.X)), static_cast<int32_t>(txt::Trunc(p.Y))};
    for (auto& r : g.Rzedne) r = c_.Rzedna();
    g.Przelacznik = L();
    g.Wartosc = static_cast<float>(WartoscR2(c_.LiczbaDomyslna(0.0)));  // both as the file writes them
    g.Wartosc2 = WartoscR2(c_.LiczbaDomyslna(0.0));
    Para(g.Para[0], g.Para[1]);
    for (double& a : g.Para) a = KatFloatPliku(a);  // float32 angles, as entry holds them
    g.Przelacznik2 = L();
    g.Typ = Kod();
  });
}

void Loader::Ronda1(int wersja) {
  const int linii = wersja == 6 ? 64 : wersja == 5 ? 59 : 54;
  const int32_t n = c_.LicznikDomyslny(kMaks, "rond", linii);
  TLista<TRondo> l;
  Rekordy(l, n, PoczatekRekordu::TekstIPunkt, [&](TRondo& r) {
    r.Ozn = txt::Cut(c_.Czytaj(), 20);
    const TPunktXYZ s = c_.Punkt3D();
    r.SrodekX = s.X;
    r.SrodekY = s.Y;
    r.iWW = std::min(c_.CalkowitaDomyslna(2, 2), 5);
    const double dom[4] = {9.0, 10.5, 12.0, 7.5}, min[4] = {4.0, 3.0, 2.0, 1.0};
    float* poz[4] = {&r.Rw, &r.Rs, &r.Rz, &r.Ro};
    for (int k = 0; k < 4; ++k) *poz[k] = static_cast<float>(c_.LiczbaDomyslna(dom[k], min[k]));
    std::array<float, 5>* tab[6] = {&r.Kat, &r.Ob, &r.L, &r.Rp, &r.Rl, &r.Szer};
    std::vector<int> tabele = wersja == 6 ? std::vector<int>{0, 1, 2, 4, 3, 5}
                              : wersja == 5 ? std::vector<int>{0, 2, 4, 3, 5}
                                            : std::vector<int>{0, 2, 4, 5};
    for (int t : tabele)
      for (float& v : *tab[t]) {
        // a skew keeps its sign: a lower limit of 0 would turn every skew to the right into none
        v = static_cast<float>(t == 1 ? c_.LiczbaDomyslna(0.0) : c_.LiczbaDomyslna(0.0, 0.0));
      }
    if (wersja == 4) r.Rp = r.Rl;
    OgonRonda(r);
  });
  if (wersja != 5) Ronda = l;  // r5 is read past: r6 follows it
}

void Loader::RondaW2(int wersja) {
  const int32_t n = c_.LicznikDomyslny(kMaks, "rond", wersja == 1 ? 69 : 64);
  Rekordy(RondaW, n, PoczatekRekordu::TekstILiczba, [&](TRondoW& r) {
    r.Ozn = txt::Cut(c_.Czytaj(), 20);
    r.iZ = std::min(c_.CalkowitaDomyslna(2, 2), 8);
    for (TZalomRondaW& v : r.Zalomy) {
      const TPunktXYZ p = c_.Punkt3D();
      v.PlanX = p.X;
      v.PlanY = p.Y;
      v.R = p.Z;
    }
    for (size_t v = static_cast<size_t>(r.iZ); v < r.Zalomy.size(); ++v) r.Zalomy[v] = TZalomRondaW{};
    // 2 to 5 arms; the older layout knew no roundabout of fewer than 4
    const int32_t minWlotow = wersja == 0 ? 4 : 2;
    r.iWW = std::min(c_.CalkowitaDomyslna(4, minWlotow), 5);
    const TPunktXYZ p = c_.Punkt3D();
    r.SzerJezdni = static_cast<float>(p.X);
    r.SzerOpaski = static_cast<float>(p.Y);
    const std::array<std::array<float, 5>*, 6> tabele{&r.PikWlotu, &r.Ob, &r.L, &r.Rl, &r.Rp, &r.Szer};
    for (size_t t = 0; t < tabele.size(); ++t) {
      if (t == 1 && wersja == 0) continue;
      // the skews keep their sign (within the form's +-30 degrees)
      const double min = t == 1 ? -0.5235988 : 0.0;
      for (float& v : *tabele[t]) v = static_cast<float>(c_.LiczbaDomyslna(0.0, min));
    }
    if (wersja == 0) r.Ob = r.PikWlotu;
    OgonRonda(r);
  });
}

void Loader::WlGen() {
  for (float* k : {&wlGen.KrokProste, &wlGen.KrokLuki, &wlGen.KrokKlotoidy, &wlGen.KrokStyczne,
                   &wlGen.KrokLukiPionowe, &wlGen.Krok6})
    *k = static_cast<float>(c_.LiczbaDomyslna(*k, 1.0));
  wlGen.Tekst = c_.Czytaj();
}

void Loader::WlVid() {
  wlNMT.Eliminacja = L();
  wlNMT.EliminacjaH = static_cast<float>(c_.LiczbaDomyslna(0.0, 0.0));
  wlNMT.EliminacjaL = static_cast<float>(c_.LiczbaDomyslna(0.0, 0.0));
  wlNMT.Odleglosc = static_cast<float>(c_.LiczbaDomyslna(0.0, 0.0));
  for (auto& b : wlNMT.Przejscia) b = L();
  for (auto& v : wlNMT.L) v = static_cast<float>(c_.LiczbaDomyslna(0.0, 0.0));
  for (auto& v : wlNMT.KatySektorow) v = static_cast<float>(c_.LiczbaDomyslna(0.0, 0.0));
}

void Loader::StarePunkty() {
  const size_t tag = c_.NrLinii();
  TerenPelago cel{*this};
  TEREN.UsunPunkty();
  files::tin::Punkty(c_, cel, TEREN.Punkty.Wlasny(), true);
  TEREN.IloscPunktow = static_cast<int32_t>(TEREN.Punkty.size());
  SprawdzOdwolania(TEREN, tag, true);
}

void Loader::StareUzup() {
  const int32_t n = c_.Licznik(kMaks, "punktów", 2);
  if (n != TEREN.IloscPunktow)
    c_.Blad("liczba punktów " + std::to_string(n) + " różna od liczby punktów terenu " +
            std::to_string(TEREN.IloscPunktow) + " (plik uszkodzony).");
  for (auto& p : TEREN.Punkty) {
    p.Ref = c_.Calkowita();
    p.Opis = txt::Cut(c_.Czytaj(), 20);
  }
}

void Loader::StarePikietaze() {
  int32_t n = c_.Calkowita();
  if (n < 0) n = 0;
  if (static_cast<size_t>(n) * 3 > c_.LiniiDoKonca(static_cast<size_t>(n) * 3))
    c_.Blad("liczba przekrojów " + std::to_string(n) + " większa niż liczba linii pliku (plik uszkodzony).");
  c_.ZapamietajLicznik("przekrojów", n);
  Rekordy(Przekroje, n, PoczatekRekordu::Liczba, [&](PrzekrojPoprzeczny& p) {
    p.Pik = c_.LiczbaF();
    p.SzerL = c_.LiczbaF();
    p.SzerP = c_.LiczbaF();
    p.Teren.Jest = 0;
    p.Proj.Jest = 0;
    p.Lewa = 5.0f;
    p.Prawa = 10.0f;
  }, false);
}

void Loader::StareDomiary() {
  const int32_t n = c_.Licznik(kMaks, "punktów", 10);
  Rekordy(PktDom, n, PoczatekRekordu::Liczba, [&](TPunktDomiar& p) {
    p.Pik = c_.LiczbaF();
    p.Domiar = c_.LiczbaF();
    p.Rzedna.Indeks = c_.Calkowita();
    p.Rzedna.Wartosc = -99999.0f;
    p.Teren = L();
    p.Opis = txt::Cut(c_.Czytaj(), 20);
    p.X = c_.Liczba();
    p.Y = c_.Liczba();
    p.Z = c_.Liczba();
    p.Ref = c_.Calkowita();
    c_.Czytaj();
  }, false);
}

void Loader::OpcjeNMT111() {
  auto prawda = [this] { return c_.Czytaj() == "TRUE" ? uint8_t{1} : uint8_t{0}; };
  c_.Czytaj();
  for (uint8_t* b : {&rT.rWierzcholki, &rT.rLukiKonce, &rT.rLukiOpis, &rT.rPikCharakt, &rT.rHekto, &rT.rSchemPP})
    *b = prawda();
  c_.Pomin(7);
  kT.K[22] = c_.Calkowita();
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 17, 11}) kT.K[static_cast<size_t>(k)] = c_.Calkowita();
  for (uint8_t* b : {&wlT.rRzedne, &wlT.rNumery, &wlT.rOpisy, &wlT.rLinie, &wlT.rTrojkaty, &wlT.rWarstwice,
                     &wlT.rGranice})
    *b = prawda();
  wlT.WysokoscTekstu = c_.Calkowita() / 100.0;
  c_.Pomin(4);
  wlpro.PoprzeczkiPrzed = prawda();
  wlpro.PoprzeczkiPo = prawda();
  wlpro.IloscPoprzeczekPo = c_.Calkowita();
  wlpro.IloscPoprzeczekPrzed = c_.Calkowita();
  wlpro.RozstawPoprzeczek = static_cast<float>(c_.Calkowita());
  wlNMT.Eliminacja = prawda();
  wlNMT.EliminacjaH = c_.LiczbaF();
  wlNMT.EliminacjaL = c_.LiczbaF();
  c_.Czytaj();  // the road-notation switch: no record of this model holds it
}

void Loader::Podklad(int sekcja) {
  mapa.jest = true;
  if (sekcja == 0) {
    Rekordy(mapa.warstwy, c_.Licznik(kMaks, "warstw mapy", 3), PoczatekRekordu::TekstIKolor, [&](TMapaWarstwa& w) {
      w.Nazwa = c_.Czytaj();
      w.Kolor = c_.KolorPliku();
      w.Widoczna = L();
    });
  } else if (sekcja == 1) {
    Rekordy(mapa.linie, c_.Licznik(kMaks, "linii mapy", 3), PoczatekRekordu::Liczba, [&](TMapaLinia& l) {
      l.Warstwa = c_.Calkowita();
      Para(l.X1, l.Y1);
      Para(l.X2, l.Y2);
    });
  } else {
    Rekordy(mapa.luki, c_.Licznik(kMaks, "łuków mapy", 3), PoczatekRekordu::Liczba, [&](TMapaLuk& l) {
      l.Warstwa = c_.Calkowita();
      Para(l.XS, l.YS);
      const TPunktXYZ p = c_.Punkt3D();
      l.KatPocz = p.X; l.KatKon = p.Y; l.R = p.Z;
    });
  }
}

void Loader::Podklad111(bool linie) {
  mapa.jest111 = true;
  const int32_t n = c_.Licznik(kMaks - 1, "elementów mapy", 4);
  if (linie) {
    mapa.linie111.assign(static_cast<size_t>(n) + 1, {});
    for (auto& l : mapa.linie111) {
      l.X1 = c_.Liczba(); l.Y1 = c_.Liczba(); l.X2 = c_.Liczba(); l.Y2 = c_.Liczba();
    }
  } else {
    mapa.luki111.assign(static_cast<size_t>(n) + 1, {});
    for (auto& l : mapa.luki111) {
      l.XS = c_.Liczba(); l.YS = c_.Liczba(); l.R = c_.Liczba(); l.KatPocz = c_.Liczba(); l.KatKon = c_.Liczba();
    }
  }
}

void Loader::CzytajWszystko() {
  c_.Pomin(8);
  while (c_.CzytajJesliJest()) {
    const std::string& l = c_.BiezacaLinia();
    if (l.empty()) continue;
    // The tags one after another, as the file's layout orders them; each reader reads its
    // section by its layout, so a text inside a section is never taken for a tag.
    if (l == "#ParamWyswietlania#") {
      SrodekWidokuX = c_.Liczba();
      SrodekWidokuY = c_.Liczba();
      SkalaWidoku = c_.Liczba();
    } else if (l == "#Wspolrzedne#") StarePunkty();
    else if (l == "#WspolrzedneUzup1#") StareUzup();
    else if (l == "#Linie#") LinieTEREN(1);
    else if (l == "#Trojkaty#") TrojkatyTEREN(1);
    else if (l == "#Wspolrzedne200TEREN#") Punkty(TEREN);
    else if (l == "#Linie200TEREN#") LinieTEREN(0);
    else if (l == "#Trojkaty200TEREN#") TrojkatyTEREN(0);
    else if (l == "#Wspolrzedne200PROJ#") Punkty(WspP);
    else if (l == "#Linie200PROJ#P3D") LinieP3D(WspP);
    else if (l == "#Trojkaty200PROJ#P3D") TrojkatyP3D(WspP);
    else if (l == "#Wspolrzedne200PROJ_W#") Punkty(WspW);
    else if (l == "#Linie200PROJ_W#P3D") LinieP3D(WspW);
    else if (l == "#Trojkaty200PROJ_W#P3D") TrojkatyP3D(WspW);
    else if (l == "______________________________NNiw_2000") NiweletyXYROPliku();
    else if (l == "______________________________DNiw_2000") NiweletyXYPliku();
    else if (l == "#Pikietaże#") StarePikietaze();
    else if (CzytajSekcjeTrasy1XXX(c_, true)) {}
    else if (l == "OpcjeWyswietlania_NMT111") OpcjeNMT111();
    else if (l == "______________________________TRASA_2000") WczytajTrasa2000(c_, false);
    else if (l == "______________________________TRASA_2020") WczytajTrasa2020(c_);
    else if (l == "______________________________TRASA_2000_TabPdk") WczytajTabPdk(c_);
    else if (l == "______________________________UstawT_VID2000") WczytajUstawT(c_);
    else if (l == "__________kT") WczytajKoloryTrasy(c_);
    else if (l == "__________rT") WczytajPrzelacznikiTrasy(c_);
    else if (l == "__________SkarpyT") Skarpy();
    else if (l == "#wlT200#r1") Ustawienia(wlT, false);
    else if (l == "#wlP200#r1") Ustawienia(wlP, true);
    else if (l == "#BazaDom200#v1") {
      wlpro.rBaza = L();
      TPunktXYZ p = c_.Punkt3D({wlpro.BazaA.X, wlpro.BazaA.Y, 0.0});
      wlpro.BazaA = {p.X, p.Y};
      p = c_.Punkt3D({wlpro.BazaB.X, wlpro.BazaB.Y, 0.0});
      wlpro.BazaB = {p.X, p.Y};
    } else if (l == "#RzedneGlowne200#") {
      Rekordy(RzedneGlowne, c_.Licznik(kMaks, "rzędnych", 2), PoczatekRekordu::TekstILiczba, [&](TRzednaGlowna& r) {
        r.Nazwa = c_.Czytaj();
        r.Rzedna = c_.LiczbaF();
      });
    } else if (l == "#PunktyProjektowaneDOMIAR200#") StareDomiary();
    else if (l == "#PktDom#v1") PktDomiar(false);
    else if (l == "#PktDom#v2") PktDomiar(true);
    else if (l == "#PktWsp#v1") PktWspol(false);
    else if (l == "#PktWsp#v2") PktWspol(true);
    else if (l == "#AktywnyTeren200#") AktywnyTeren(c_.Calkowita());
    else if (l == "#wlPro200#r1") { WlPro(); wlPror1 = true; }
    else if (l == "#wlPro200#r2") WlPro();
    else if (l == "#wlVID200#r1") WlVid();
    else if (l == "#FunkcjeKształtu200#P3D") FunkcjeCentr(true);
    else if (l == "#Funkk200#r1") FunkcjeCentr(false);
    else if (l == "#Funks200#r1") FunkcjeLin();
    else if (l == "#PP200#r1") {
      Rekordy(Przekroje, c_.LicznikDomyslny(kMaks, "przekrojów", 3), PoczatekRekordu::Liczba, [&](PrzekrojPoprzeczny& p) {
        p.Pik = static_cast<float>(c_.LiczbaDomyslna(0.0));
        p.SzerL = static_cast<float>(c_.LiczbaDomyslna(0.0));
        p.SzerP = static_cast<float>(c_.LiczbaDomyslna(0.0));
      });
    } else if (l == "#wlPP200#r1") {
      // the section list form's widths, as the form takes them (left negative, right positive);
      // a file without them keeps the defaults
      wlPP.SzerL = -std::fabs(c_.LiczbaF());
      wlPP.SzerP = std::fabs(c_.LiczbaF());
    } else if (l == "#Polowki200#v1") Polowki(pelago::Polowki, false);
    else if (l == "#Polowki200#v2") Polowki(pelago::Polowki, true);
    else if (l == "#PolowkiPROJ200#v2") Polowki(Pol_PROJ, true);
    else if (l == "#PolL#v1") Przypisania(PrzypisaniaL);
    else if (l == "#PolP#v1") Przypisania(PrzypisaniaP);
    else if (l == "#GSia200#r1") Siatki();
    else if (l == "#GLin200#r1") GLinie();
    else if (l == "#GLuk200#r1") GLuki();
    else if (l == "#GCen200#r1") GCentra();
    else if (l == "#wlGen200#r1") WlGen();
    else if (l == "#GRon200#r4") Ronda1(4);
    else if (l == "#GRon200#r5") Ronda1(5);
    else if (l == "#GRon200#r6") Ronda1(6);
    else if (l == "#GRnW200#r0") RondaW2(0);
    else if (l == "#GRnW200#r1") RondaW2(1);
    else if (l == "#DxfWa200PODKLAD#") Podklad(0);
    else if (l == "#Linie200PODKLAD#") Podklad(1);
    else if (l == "#Luki200PODKLAD#") Podklad(2);
    else if (l == "LinieGranice_NMT111") Podklad111(true);
    else if (l == "LukiGranice_NMT111") Podklad111(false);
  }
}

// The repair and recomputation after the file: what the file does not carry.
void Napraw(Loader& ld) {
  wlpro.ZapisacDoPliku = 0;
  // The half assignments are looked up as lists sorted by chainage; a list stored out of order
  // (by hand, by another writer) is sorted as the editor sorts it, equal chainages kept in order.
  SortujListy();
  if (ld.wlPror1) {
    if (wlpro.genTRASAPOL) {
      wlpro.genWSP = 0;
      wlpro.genOBIEKT = 0;
    } else {
      WspW = WspP;
    }
  }
  // The tiny triangles of the active surface are deleted; without any the surface stays as
  // read. The existing ground is repaired where it lies (the working set gets its copy when the
  // window makes the surface active, right after the load); the design surface, and a ground
  // the one pass cannot repair as the working set's deletions one by one would, go through the
  // working set.
  const TZbiorNMT& aktywny = wlpro.AktywnyTeren == 2 ? WspP : TEREN;
  auto maly = [](const TZbiorNMT& z, const TTrojkatNMT& t) {
    const TRogiNMT r = z.Rogi(t);
    return nmtgeo::MalyTrojkat(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
  };
  if (std::any_of(aktywny.Trojkaty.begin(), aktywny.Trojkaty.end(),
                  [&](const TTrojkatNMT& t) { return maly(aktywny, t); })) {
    int32_t usuniete = 0;
    if (wlpro.AktywnyTeren == 1 && OblNMT.UsunMaleTrojkatyWZbiorze(TEREN, usuniete)) {
      Komunikat(" Usunięto " + std::to_string(usuniete) + " trójkątów miniejszych niż 0.001m2");
      PortyNMT().UstawDostepnosc();
    } else {
      GenNMT.AKTYWNY_Do_NMT();
      for (int32_t i = NMT.IloscTrojkatow - 1; i >= 0; --i) {
        if (maly(NMT, NMT.Trojkaty[static_cast<size_t>(i)])) {
          OblNMT.UsunNMTTroj(i);
          ++usuniete;
        }
      }
      Komunikat(" Usunięto " + std::to_string(usuniete) + " trójkątów miniejszych niż 0.001m2");
      GenNMT.NMT_Do_AKTYWNY();
    }
  }
  std::string log;
  PrzesunUkladWspolrzednych(log);
  if (PortyZm().KomunikatLog) PortyZm().KomunikatLog(log);
  // An arc band's points come from its centre: computed at the model's offset they are the
  // points the band had before it was saved (moved there, they would differ in the last digits).
  if (Porty().PrzeliczGenLuk)
    for (TGenLuk& g : GenLuki) Porty().PrzeliczGenLuk(g);
  MapaPliku& m = ld.mapa;
  if (m.jest) {
    MapaWarstwy = m.warstwy;
    MapaLinie = m.linie;
    MapaLuki = m.luki;
    const double ox = DaneUstawieniaTrasy.PrzesX1, oy = DaneUstawieniaTrasy.PrzesY1;
    for (auto& l : MapaLinie) {
      l.X1 -= ox; l.Y1 -= oy; l.X2 -= ox; l.Y2 -= oy;
    }
    for (auto& l : MapaLuki) {
      l.XS -= ox; l.YS -= oy;
    }
  }
  if (m.jest111) {
    MapaWarstwy.assign(1, TMapaWarstwa{"PodkladNMT111", 128 | (128 << 8) | (128 << 16), 1});
    MapaLinie = m.linie111;
    MapaLuki = m.luki111;
  }
  ZakresMapy();
  if (DaneUstawieniaTrasy.IloscZalomow > 1) OblTrasa.ObliczTrase();
  if (Porty().ObliczElementyXYRO)
    for (auto& n : NiweletyXYRO) Porty().ObliczElementyXYRO(n);
  if (Porty().ObliczRondo)
    for (auto& r : Ronda) Porty().ObliczRondo(r);
  if (Porty().ObliczRondoW)
    for (auto& r : RondaW) Porty().ObliczRondoW(r);
  if (Porty().ObliczRonda) Porty().ObliczRonda();
}

}  // namespace

// The lines that begin a section of the model file (its tags, the section markers and the keys
// of the route block, the tags of the older layout): where a record of a list should begin, one
// of them is the end of the list. A profile's key line begins a record of its list.
bool ZnacznikModelu(std::string_view l) {
  static const std::unordered_set<std::string_view> kTagi = {
      "#ParamWyswietlania#", "#Wspolrzedne#", "#WspolrzedneUzup1#", "#Linie#", "#Trojkaty#",
      "#Wspolrzedne200TEREN#", "#Linie200TEREN#", "#Trojkaty200TEREN#", "#Wspolrzedne200PROJ#",
      "#Linie200PROJ#P3D", "#Trojkaty200PROJ#P3D", "#Wspolrzedne200PROJ_W#", "#Linie200PROJ_W#P3D",
      "#Trojkaty200PROJ_W#P3D", "#Pikietaże#", "TrasaParametryTabela", "TrasaWlasciwosci_1281_v2",
      "TrasaKrawezniki_1281", "TrasaWspolrzedne", "OpcjeWyswietlania_NMT111", "__________KrawLT",
      "__________KrawPT", "__________SpadT", "__________SkarpyT", "__________RamUserT", "__________WarKT",
      "__________kT", "__________rT", "#wlT200#r1", "#wlP200#r1", "#BazaDom200#v1", "#RzedneGlowne200#",
      "#PunktyProjektowaneDOMIAR200#", "#PktDom#v1", "#PktDom#v2", "#PktWsp#v1", "#PktWsp#v2",
      "#AktywnyTeren200#", "#wlPro200#r1", "#wlPro200#r2", "#wlVID200#r1", "#FunkcjeKształtu200#P3D",
      "#Funkk200#r1", "#Funks200#r1", "#PP200#r1", "#wlPP200#r1", "#Polowki200#v1", "#Polowki200#v2",
      "#PolowkiPROJ200#v2", "#PolL#v1", "#PolP#v1", "#GSia200#r1", "#GLin200#r1", "#GLuk200#r1",
      "#GCen200#r1", "#wlGen200#r1", "#GRon200#r4", "#GRon200#r5", "#GRon200#r6", "#GRnW200#r0",
      "#GRnW200#r1", "#DxfWa200PODKLAD#", "#Linie200PODKLAD#", "#Luki200PODKLAD#", "LinieGranice_NMT111",
      "LukiGranice_NMT111"};
  return kTagi.count(l) > 0 || (!l.empty() && l[0] == '_' && CzytnikNMT::LiniaSekcji(std::string(l)));
}

bool WczytajProjektNMT(const std::string& sciezka, std::string& komunikat) {
  // read through a window refilled from the file (neither mapped nor held whole)
  auto bajty = std::make_shared<files::PlikDoOdczytu>();
  if (!bajty->Otworz(sciezka)) {
    komunikat = "Plik : " + sciezka + " nie istnieje! ";
    return false;
  }
  // Random bytes or a UTF-16 text hold no tag: read, they would give an empty model that the
  // next save writes over them. A model file opens with its box of asterisks.
  // (the zero bytes of a binary file are looked for as the file is read)
  const std::string powod = files::PowodOdrzuceniaPliku(
      *bajty, "modelu terenu", files::tin::NaglowekModelu, false);
  if (!powod.empty()) {
    komunikat = "Plik " + sciezka + ", linia 1: " + powod;
    return false;
  }
  auto stan = std::make_unique<StanModelu>();
  {
    const CichePorty cicho;
    try {
      ZmienneProg.NowyModel();
      CzytnikNMT c(std::move(bajty), sciezka);
      c.OdrzucZera(files::PowodPlikuBinarnego("modelu terenu"));
      c.SprawdzajKonceList(ZnacznikModelu);
      Loader ld(c);
      ld.CzytajWszystko();
      Napraw(ld);
    } catch (const BladPliku& b) {
      stan->Przywroc();
      komunikat = b.Komunikat;
      return false;
    }
  }
  // The replaced model goes before the window makes the new active surface current in the
  // working set, so that an open over an open model never holds both models at once.
  stan.reset();
  wlpro.ZapisacDoPliku = 0;
  ++LicznikStanowPliku;
  komunikat = "Wczytano dane z pliku : " + sciezka;
  TOknoGlowne& o = OknoGlowne();
  const int32_t aktywny = wlpro.AktywnyTeren;
  if (PortyZm().UstawAktywnyTeren) PortyZm().UstawAktywnyTeren(aktywny == 2 ? "PROJ" : "TEREN");
  wlpro.ZapisacDoPliku = 0;
  if (PortyZm().UstawPomoceRysowania) PortyZm().UstawPomoceRysowania(Pomoce);
  if (o.AnulujOperacje) o.AnulujOperacje();
  if (o.UstawPrzyciskiWarstw) o.UstawPrzyciskiWarstw();
  if (o.UstawTytul) o.UstawTytul(sciezka);
  if (o.DodajOstatniPlik) o.DodajOstatniPlik(sciezka);
  return true;
}

}  // namespace pelago::pliki
