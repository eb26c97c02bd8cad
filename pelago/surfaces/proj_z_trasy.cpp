/*
 * Builds the road's design triangles in the NMT working set, first as bands between neighbouring
 * stations, then as slope strips cut against the ground. GenerujPROJzTrasy runs the whole
 * sequence, and its order matters: shared lists are emptied first, stations precede bands, and the
 * strips in PasySkarp come after the bands. For slopes, strip and ground triangles are cut into
 * pieces in Troj2Z, which DodajTrojkatySkarpy then trims at the ground. TrojkatyBezSkarp, recorded
 * between the two stages, separates band triangles from slope ones in the progress display and the
 * final message.
 */
#include "pelago/surfaces/proj_z_trasy.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/piki_trasy.h"
#include "pelago/surfaces/troj2z.h"

namespace pelago {

int32_t TrojkatyBezSkarp = 0;

namespace {

// Needs the list sorted by PikOd, because the binary search finds the first start not below the
// chainage and the entry before it is taken. With starts 0, 100 and 250, chainage 100 still gives
// the entry from 0, and 100.5 the one from 100. Zakres in przypisania_polowek.cpp gives chainage
// 100 to the later entry instead.
void NaPik(const std::vector<TPrzypisaniePolowki>& l, float pik, TPrzypisanieBiezace& w) {
  w = TPrzypisanieBiezace{};
  if (l.empty() || pik < l.front().PikOd) return;
  auto it = std::lower_bound(l.begin(), l.end(), pik,
                             [](const TPrzypisaniePolowki& a, float p) { return a.PikOd < p; });
  size_t i = 0;
  if (it == l.end()) i = l.size() - 1;
  else if (it != l.begin()) i = static_cast<size_t>(it - l.begin()) - 1;
  w.Nazwa = l[i].Nazwa;
  w.Od = l[i].PikOd;
  w.Do = i + 1 < l.size() ? l[i + 1].PikOd : DaneUstawieniaTrasy.PikKon;
}

// The last definition of the name with rows, first in one list, then in the other.
DefinicjaPolowki Definicja(const std::string& nazwa, bool najpierwProj) {
  auto szukaj = [&](const TLista<DefinicjaPolowki>& l, DefinicjaPolowki& d) {
    for (int32_t i = l.Ilosc - 1; i >= 0; --i) {
      if (l[i].Nazwa == nazwa && l[i].IloscWierszy > 0) {
        d = l[i];
        return true;
      }
    }
    return false;
  };
  // Filled by a successful search alone, so a name found in neither list comes back as an empty
  // definition, which GenerujPasyPolowek skips.
  DefinicjaPolowki d;
  if (najpierwProj) {
    if (!szukaj(Pol_PROJ, d)) szukaj(Polowki, d);
  } else {
    if (!szukaj(Polowki, d)) szukaj(Pol_PROJ, d);
  }
  return d;
}

double Rzedna(float pik) {
  WynikRzednej w;
  RzednaNiweletyBiezacej(w, pik);
  return w.Rzedna;
}

// The existing ground on a grid of its triangle circles, built once per slope pass.
std::unique_ptr<TSiatkaKol> siatkaTerenu;
// Indices run parallel to TEREN.Trojkaty, from which Nakladaj takes the type, so the ground must
// not change while the grid is in use.
std::vector<TWsp9> trojkatyTerenu;

void Przygotuj() {
  trojkatyTerenu.assign(static_cast<size_t>(TEREN.IloscTrojkatow), TWsp9{});
  for (int32_t i = 0; i < TEREN.IloscTrojkatow; ++i)
    WspTrojkata(TEREN, TEREN.Trojkaty[static_cast<size_t>(i)], trojkatyTerenu[static_cast<size_t>(i)]);
  siatkaTerenu = std::make_unique<TSiatkaKol>(trojkatyTerenu, 1.0);
}

void Nakladaj(const TWsp9& s, const TTypNawierzchni& typ) {
  // Reused between calls to spare allocations, so the function must not run in two threads at
  // once.
  static std::vector<int32_t> k;
  siatkaTerenu->Kandydaci(s, 0.0, k);
  for (int32_t i : k)
    PrzetnijTrojkaty(trojkatyTerenu[static_cast<size_t>(i)], s, typ, TEREN.Trojkaty[static_cast<size_t>(i)].Typ);
}

TPunktXYZ W(const TPunkt2Z& p) { return {p.X, p.Y, p.ZP}; }

}  // namespace

void PrzypisaniePolowkiLNaPik(float pik, TPrzypisanieBiezace& w) { NaPik(PrzypisaniaL, pik, w); }
void PrzypisaniePolowkiPNaPik(float pik, TPrzypisanieBiezace& w) { NaPik(PrzypisaniaP, pik, w); }

TLiniaPrzekroju LiniaPrzekroju(float pik, char strona) {
  const TPunktXY a = OblTrasa.PunktTrasyNaPik(pik);
  const TPunktXY b = OblTrasa.PunktOdsunietyNaPik(pik, strona == 'L' ? -10.0 : 10.0);
  return {a.X, a.Y, b.X, b.Y};
}

// Works along one side at a time and gives a band one half-section definition, the one in force at
// its later station. An invalid profile or fewer than two stations yields 0.
int32_t GenerujPasyPolowek() {
  WybierzNiweleteXYRO(wlGen.Tekst);
  if (!NiweletaXYROBiezaca.Poprawna || PikiTrasy.Ilosc < 2) return 0;
  int32_t wynik = 0;
  for (char strona : {'L', 'P'}) {
    auto naPik = strona == 'L' ? PrzypisaniePolowkiLNaPik : PrzypisaniePolowkiPNaPik;
    TPrzypisanieBiezace a;
    a.Od = DaneUstawieniaTrasy.PikPocz;
    naPik(PikiTrasy[1].Pik - 0.01f, a);
    DefinicjaPolowki d = Definicja(a.Nazwa, true);
    TLiniaPrzekroju linia = LiniaPrzekroju(PikiTrasy[0].Pik, strona);
    double rz = Rzedna(PikiTrasy[0].Pik);
    for (int32_t i = 1; i < PikiTrasy.Ilosc; ++i) {
      const TLiniaPrzekroju poprzednia = linia;
      const double rzPoprz = rz;
      const float pik = PikiTrasy[i].Pik;
      linia = LiniaPrzekroju(pik, strona);
      rz = Rzedna(pik);
      // Looking 0.01 back lets a station on a boundary close the band of the earlier assignment.
      // With a change at 100, the band ending at 100 keeps its definition (99.99 is not above
      // 100), while the one ending at 110 triggers a new lookup. If nothing was found, Do is -2,
      // so later stations look again.
      if (pik - 0.01f > a.Do) {
        naPik(pik - 0.01f, a);
        d = Definicja(a.Nazwa, false);
      }
      if (!d.Nazwa.empty())
        wynik += PortyPolowek().NalozPolowke(poprzednia, linia, strona, d, a.Od, a.Do, rzPoprz, rz, pik,
                                             PikiTrasy[i - 1].Pik);
    }
  }
  return wynik;
}

// Relies on PoliczWierzcholkiTroj2Z having prepared the vertices of the pieces in Troj2Z. Here k
// counts the vertices on the kept side and o those on the other; the remaining 3 - k - o lie on
// the ground. If both flags are set, nad wins.
int32_t DodajTrojkatySkarpy(bool nad, bool pod, const TTypNawierzchni& typ) {
  const std::string tekst = TypNawierzchniNaTekst(typ);
  const int32_t kolor = KolorTypuNawierzchni(typ);
  int32_t n = 0;
  auto dodaj = [&](const TPunktXYZ& a, const TPunktXYZ& b, const TPunktXYZ& c) {
    n += OblNMT.DodajTrojkatNMT(a, b, c, kolor, tekst);
  };
  for (int32_t i = 0; i < Troj2Z.Ilosc; ++i) {
    const TTroj2Z t = Troj2Z[i];
    const int k = nad ? t.IloscNasyp : (pod ? t.IloscWykop : 0);
    const int o = nad ? t.IloscWykop : t.IloscNasyp;
    if (!nad && !pod) continue;
    const TPunktXYZ v1 = W(t.P[0]), v2 = W(t.P[1]), v3 = W(t.P[2]);
    TPunktXYZ z12, z13;
    PunktZerowy12Z(i, z12);
    PunktZerowy13Z(i, z13);
    if (k >= 1 && o == 0) {
      dodaj(v1, v2, v3);
    } else if (k == 1 && o == 2) {
      dodaj(v1, z12, z13);
    } else if (k == 2 && o == 1) {
      // Vertex 1 is the lone one on the dropped side, so what remains is the quadrilateral v2, v3,
      // z13, z12, added as two triangles.
      dodaj(v2, v3, z13);
      dodaj(v2, z13, z12);
    } else if (k == 1 && o == 1) {
      // Order fill, cut, zero: the kept vertex is 1 when keeping what is above, else 2.
      dodaj(nad ? v1 : v2, v3, z12);
    }
  }
  return n;
}

// Tries the strip both falling and rising, since one strip may need fill at one end and cut at the
// other.
void GenerujSkarpePasa(const TPasSkarpy& pas) {
  if (TEREN.IloscTrojkatow == 0) return;
  if (!siatkaTerenu) Przygotuj();
  for (int kierunek : {-1, 1}) {
    TPunktXYZ p[4] = {pas.P[0], pas.P[1], pas.P[2], pas.P[3]};
    // Spadek1 and Spadek2 act as height differences, not ratios: from an inner height of 100 with
    // 4, the outer edge lies at 96 falling and 104 rising. The Z values supplied for the outer
    // points are overwritten.
    p[1].Z = p[0].Z + kierunek * pas.Spadek1;
    p[3].Z = p[2].Z + kierunek * pas.Spadek2;
    // Split along the diagonal from the later inner point to the earlier outer one.
    const TWsp9 t1 = {p[0].X, p[0].Y, p[0].Z, p[2].X, p[2].Y, p[2].Z, p[1].X, p[1].Y, p[1].Z};
    const TWsp9 t2 = {p[3].X, p[3].Y, p[3].Z, p[2].X, p[2].Y, p[2].Z, p[1].X, p[1].Y, p[1].Z};
    // The list is shared, so pieces of the previous direction must be gone before this one is
    // counted and trimmed.
    Troj2Z.Oproznij();
    Nakladaj(t1, pas.Warstwa);
    Nakladaj(t2, pas.Warstwa);
    for (int32_t i = 0; i < Troj2Z.Ilosc; ++i) PoliczWierzcholkiTroj2Z(i);
    // Falling: keep what is above the ground (fill); rising: what is below (cut).
    DodajTrojkatySkarpy(kierunek < 0, kierunek > 0, pas.Warstwa);
    Troj2Z.Oproznij();
  }
}

void GenerujSkarpy() {
  // Rebuilt unconditionally, as a grid left by an earlier direct call of GenerujSkarpePasa could
  // describe other ground.
  Przygotuj();
  const int32_t n = PasySkarp.Ilosc;
  for (int32_t i = 0; i < n; ++i) {
    GenerujSkarpePasa(PasySkarp[i]);
    if (i % 50 == 0) {
      PortyPolowek().RysujPasySkarp(i);
      // One strip alone is the whole work.
      PokazPostepGenerowania(100, n > 1 ? static_cast<int32_t>(static_cast<int64_t>(i) * 100 / (n - 1)) : 100);
    }
  }
  siatkaTerenu.reset();
  trojkatyTerenu.clear();
}

void PokazPostepGenerowania(int32_t pasy, int32_t skarpy) {
  plat::Canvas* c = Ekran().bitmapa;
  if (!c) return;
  c->pen.color = plat::RGB(255, 0, 0);
  c->pen.style = plat::PenStyle::Solid;
  c->brush.color = 13816530;
  c->brush.style = plat::BrushStyle::Solid;
  c->Rectangle(5, 5, 150, 450);
  c->font.height = 15;
  c->font.color = plat::RGB(255, 0, 0);
  const int32_t razem = NMT.IloscTrojkatow;
  c->TextOut(10, 10, "Obliczenie podziału na odcinki. Ilosc podziałów := " + txt::IntToStr(PikiTrasy.Ilosc));
  c->TextOut(10, 40, "Generowanie PROJ z połówek. Procent zaawansowania - " + txt::IntToStr(pasy) + "%");
  c->TextOut(10, 60, "Trójkątów projektowanych (bez skarp):= " + txt::IntToStr(TrojkatyBezSkarp));
  c->TextOut(10, 90, "Generowanie skarp z połówek.  Procent zaawansowania - " + txt::IntToStr(skarpy) + "%");
  c->TextOut(10, 110, "Trójkątów projektowanych (tylko skarpy):= " + txt::IntToStr(razem - TrojkatyBezSkarp));
  c->TextOut(10, 130, "Trójkątów projektowanych := " + txt::IntToStr(razem));
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

void GenerujPROJzTrasy(uint8_t skarpy, std::string& komunikat) {
  GranicaRobot.Oproznij();
  PasySkarp.Oproznij();
  Troj2Z.Oproznij();
  wlpro.genTRASAPOL = 1;
  wlpro.genWSP = 0;
  wlpro.genOBIEKT = 0;
  // PROJ has to be active before NMT_Do_AKTYWNY runs, because that call hands the working set to
  // the active surface. Without the window's callback the selection is set directly.
  if (OknoGlowne().UstawAktywnyTeren)
    OknoGlowne().UstawAktywnyTeren("PROJ");
  else
    wlpro.AktywnyTeren = 2;
  NMT.Oproznij();
  TrojkatyBezSkarp = 0;
  PokazPostepGenerowania(0, 0);
  GenerujPikiTrasy(0);
  PokazPostepGenerowania(0, 0);
  GenerujPasyPolowek();
  TrojkatyBezSkarp = NMT.IloscTrojkatow;
  PokazPostepGenerowania(100, 0);
  if (skarpy) GenerujSkarpy();
  PokazPostepGenerowania(100, 100);
  NMTJakWPliku();
  GenNMT.NMT_Do_AKTYWNY();
  // the new design surface is no invalidation of itself (that would drop it again)
  wlpro.ZapisacDoPliku = 1;
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
  komunikat = "Generowanie PROJ z trasy, połówek i niwelety. Wygenerowano " + txt::IntToStr(WspP.IloscTrojkatow) +
              " trójkątów, w tym skarpy " + txt::IntToStr(NMT.IloscTrojkatow - TrojkatyBezSkarp) + " szt.";
}

}  // namespace pelago
