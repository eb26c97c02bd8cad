/*
 * Writes the route's profile, cross-sections, route block and half-sections as text files, and
 * reads profiles back from such files. EksportTVR runs the export: NiweletaTrasyDoEksportu settles
 * the profile, ZbudujEksportTVR collects the lines in a PisarzLinii, and the disk is touched only
 * when the shared RaportEksportu holds no error. The section writers return nothing; they leave
 * errors and thinning notes in that report, so it must be emptied before each build. The readers
 * parse into local copies and assign the model's globals only after the whole file has been read,
 * so a damaged file leaves the profiles as they were.
 */
#include "pelago/files/eksport.h"

#include <algorithm>
#include <cmath>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago::pliki {

namespace {

// The prefix CzytnikNMT::LiniaSekcji recognises. It has to stay above kGNiw, kNNiw and kDNiw,
// because they are built from it and the constants of one source file are initialised in order of
// definition.
const std::string kSekcja(30, '_');

std::string R(double v) { return F(kMaskaRzednej, v); }

// The half-sections already written by EksportPolowekTVR. The list outlives a call, so every new
// file has to start with WyczyscPolowkiZapisane.
std::vector<TPolowkaEksport>& Zapisane() {
  static std::vector<TPolowkaEksport> l;
  return l;
}

// The name assigned on a side ('L' or 'P') at the chainage and its stretch, as the sections
// take them; "" when none.
struct TPrzypisanieNaPik {
  std::string Nazwa;
  // Left at 0 and 0 the stretch has no length, which InterpolujPolowke answers with the values at
  // the start.
  double Od = 0, Do = 0;
};
// Asks for the name and the stretch separately at the same chainage; any side other than 'L' is
// taken as the right one.
TPrzypisanieNaPik Przypisanie(char strona, double pik) {
  TPrzypisanieNaPik w;
  if (strona == 'L') {
    NazwaPolowkiL(pik, w.Nazwa);
    ZakresPolowkiL(pik, w.Od, w.Do);
  } else {
    NazwaPolowkiP(pik, w.Nazwa);
    ZakresPolowkiP(pik, w.Od, w.Do);
  }
  return w;
}

// The last definition of that name; an empty half-section when there is none.
DefinicjaPolowki Definicja(const std::string& nazwa) {
  DefinicjaPolowki d;
  for (const auto& p : Polowki)
    if (p.Nazwa == nazwa) d = p;
  return d;
}

// Name, row count, then three lines a row: distance, slope, layer. d.h is the index of the last
// row, not a count: h = 4 writes "5", and h = -1 writes "0" with no rows. The count line comes
// from h alone, so Wiersze has to hold h + 1 rows for it to match what follows.
void PiszPolowke(PisarzLinii& w, const TPolowkaEksport& d) {
  w.ZapiszLinie(d.Nazwa);
  w.ZapiszLinie(std::to_string(d.h + 1));
  for (int32_t i = 0; i <= d.h && i < static_cast<int32_t>(d.Wiersze.size()); ++i) {
    const auto& r = d.Wiersze[static_cast<size_t>(i)];
    w.ZapiszLinie(OdlNaTekst(r.Odl));
    w.ZapiszLinie(SpadekNaTekst(r.Spadek));
    w.ZapiszLinie(WartoscZnakNaTekst(r.Warstwa));
  }
}

void EksportPolowki(PisarzLinii& w, char strona, float pik) {
  const TPrzypisanieNaPik p = Przypisanie(strona, pik);
  // A name under two characters counts as no assignment. The blank name and the count 0 are still
  // written, so that each cross-section carries a left and a right block in fixed places.
  if (txt::Length(p.Nazwa) < 2) {
    w.ZapiszPusta();
    w.ZapiszLinie("0");
    return;
  }
  PiszPolowke(w, InterpolujPolowke(Definicja(p.Nazwa), strona, static_cast<float>(p.Od),
                                   static_cast<float>(p.Do), pik));
}

// Values may differ by up to 0.009, the kinds must be equal: 2.500 and 2.505 of one kind are the
// same cell, 2.50 and 2.51 are not.
bool TeSameKomorki(const TKomorkaPolowki& a, const TKomorkaPolowki& b) {
  return std::fabs(a.Wartosc - b.Wartosc) <= 0.009f && a.Rodzaj == b.Rodzaj;
}

}  // namespace

// One report for the whole program. The section writers set Blad only while it is empty, so the
// first error is the one shown to the user.
TRaportEksportu& RaportEksportu() {
  static TRaportEksportu r;
  return r;
}

// The half-section at chainage pik, between its shape at the start (od) and at the end (do_) of
// the stretch. A connected port takes over the whole calculation; the code below serves when there
// is none.
TPolowkaEksport InterpolujPolowke(const DefinicjaPolowki& d, char strona, float od, float do_, float pik) {
  if (Porty().InterpolujPolowke) return Porty().InterpolujPolowke(d, strona, od, do_, pik);
  TPolowkaEksport e;
  e.Nazwa = d.Nazwa;
  // At most 51 rows, indices 0 to 50. A definition of 0 rows gives h = -1, and the loop below adds
  // nothing.
  e.h = std::min(d.IloscWierszy, 51) - 1;
  // The share of the stretch passed at pik: from 100 to 200 at 125 it is 0.25, so a slope going
  // from 2 to 4 becomes 2.5. A stretch under 0.01 takes the start values, which also avoids
  // dividing by zero. The share is not limited to 0..1, so pik is expected to lie inside the
  // stretch.
  const float t = do_ - od < 0.01f ? 0.0f : (pik - od) / (do_ - od);
  auto lerp = [t](const TKomorkaPolowki& a, const TKomorkaPolowki& b) {
    // The kind always comes from the start cell. Only the four kinds tested below are
    // interpolated; a cell of another kind keeps its start value along the whole stretch.
    TKomorkaPolowki k = a;
    if (a.Rodzaj == ' ' || a.Rodzaj == '%' || a.Rodzaj == ':' || a.Rodzaj == 'K')
      k.Wartosc = a.Wartosc + (b.Wartosc - a.Wartosc) * t;
    return k;
  };
  for (int32_t i = 0; i <= e.h; ++i) {
    const SegmentPolowki& s = d.Wiersze[static_cast<size_t>(i)];
    e.Wiersze.push_back({lerp(s.OdlPocz, s.OdlKon), lerp(s.SpadPocz, s.SpadKon), s.Warstwa});
  }
  return e;
}

// Writes the main profile and then the ground line under it. It also changes the model: the
// profile written becomes the current one.
void EksportNiwelety(PisarzLinii& w) {
  if (Porty().PrzygotujNiwelete) {
    Porty().PrzygotujNiwelete();
  } else {
    // Without the port the profile is chosen by the name in wlGen. The loop runs to the end, so of
    // several profiles with that name the last is written, the same choice NiweletaTrasyDoEksportu
    // makes.
    for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i)
      if (NiweletyXYRO[i].Nazwa == wlGen.Tekst) {
        NiweletaXYROBiezaca = NiweletyXYRO[i];
        NrNiweletyXYRO = i;
      }
  }
  const NiweletaXYRO& n = NiweletaXYROBiezaca;
  w.ZapiszPusta();
  w.ZapiszLinie(kSekcja + "GNiw_2000");
  w.ZapiszLinie(std::to_string(n.IloscPunktow));
  for (int32_t i = 0; i < n.IloscPunktow && i < static_cast<int32_t>(n.Punkty.size()); ++i) {
    const auto& p = n.Punkty[static_cast<size_t>(i)];
    w.ZapiszLinie(R(p.X) + ";" + R(p.Y) + ";" + R(p.R) + ";" + p.Opis);
  }
  // Too many vertices are an error and not thinned as the ground is below. Writing goes on
  // regardless, since EksportTVR drops the collected lines when it sees Blad.
  TRaportEksportu& raport = RaportEksportu();
  if (n.IloscPunktow > MaxWierzcholkowNiweletyTVR && raport.Blad.empty())
    raport.Blad = "Niweleta " + n.Nazwa + " ma " + std::to_string(n.IloscPunktow) +
                  " wierzchołków, a TARVO2 przyjmuje najwyżej " + std::to_string(MaxWierzcholkowNiweletyTVR) +
                  ". Usuń zbędne wierzchołki w edytorze niwelety i powtórz eksport.";
  // The thinning works on two parallel arrays and answers with the indices of the points that
  // stay, so x and z must keep the same order and length.
  std::vector<double> x, z;
  x.reserve(LiniaTerenuNiw.Dane.size());
  z.reserve(LiniaTerenuNiw.Dane.size());
  for (const auto& p : LiniaTerenuNiw) {
    x.push_back(p.Pik);
    z.push_back(p.Rze);
  }
  const TPrzerzedzenie t = PrzerzedzDoLimitu(x, z, MaxPunktowTerenuTVR);
  if (t.Hdop > 0.0)
    raport.Uwagi.push_back("Teren niwelety przerzedzony do " + std::to_string(MaxPunktowTerenuTVR) +
                           " punktów, które przyjmuje TARVO2 " + OpisPrzerzedzenia(t, x.size()) +
                           "; rzędne różnią się od pełnego terenu mniej niż " + TekstTolerancji(t.Hdop) + " m.");
  w.ZapiszPusta();
  w.ZapiszLinie(kSekcja + "GTer_2000");
  // The count is that of the points kept, as it must equal the number of lines that follow.
  w.ZapiszLinie(std::to_string(t.Zostaja.size()));
  for (const int32_t i : t.Zostaja) {
    const size_t u = static_cast<size_t>(i);
    w.ZapiszLinie(R(x[u]) + ";" + R(z[u]));
  }
}

void EksportPolowkiL(PisarzLinii& w, float pik) { EksportPolowki(w, 'L', pik); }
void EksportPolowkiP(PisarzLinii& w, float pik) { EksportPolowki(w, 'P', pik); }

// One cross-section: heading, chainage, a constant line, the existing line, the projected line,
// then the left and right half-sections. The index starts at 0 and the heading at 1, so i = 0 is
// written as PP1.
void EksportPrzekroju(PisarzLinii& w, int32_t i) {
  const PrzekrojPoprzeczny& p = Przekroje[i];
  w.ZapiszLinie(std::string(10, '_') + "PP" + std::to_string(i + 1));
  w.ZapiszLinie(F("###########0.00", p.Pik));
  w.ZapiszLinie("0,00");
  TRaportEksportu& raport = RaportEksportu();
  const std::string gdzie = "Przekrój " + std::to_string(i + 1) + " (pik. " + F("###########0.00", p.Pik) + ")";
  // Both lines go through the same steps, each with its own tally. The members are references, so
  // what the loop adds lands in the shared report, and the order of the two entries is their order
  // in the file.
  const struct {
    const TLiniaPP& Lista;
    const std::vector<TPunktPP>& Pelna;
    TPrzerzedzoneLinie& Przerzedzone;
  } linie[] = {{p.Teren, p.TerenPelny, raport.Teren}, {p.Proj, p.ProjPelny, raport.Proj}};
  for (const auto& l : linie) {
    // A line of more points than Tarvo2 takes is thinned from the section's whole line (kept
    // beside the line when the line leaves out any of it), so that the stated tolerance holds
    // against every crossing of the model; one that fits is written as it is.
    const int32_t n = std::clamp(l.Lista.Ilosc, 0, static_cast<int32_t>(l.Lista.P.size()));
    // Ilosc was limited above to the points really stored, so the copy below cannot run past the
    // vector: Ilosc 12 with 10 points copies 10, a negative one copies none.
    std::vector<TPunktPP> punkty;
    if (n > MaxPunktowPrzekrojuTVR && !l.Pelna.empty())
      punkty = l.Pelna;
    else
      punkty.assign(l.Lista.P.begin(), l.Lista.P.begin() + n);
    std::vector<double> x, z;
    for (const TPunktPP& q : punkty) {
      x.push_back(q.Odl);
      z.push_back(q.Rze);
      // Written as a negated "<=" so that a distance that is not a number is refused too; a plain
      // ">" would let it through.
      if (!(std::fabs(q.Odl) <= MaxOdcietejTVR) && raport.Blad.empty())
        raport.Blad = gdzie + " ma punkt o odciętej " + F("0.00", q.Odl) + " m, a TARVO2 przyjmuje odcięte od -" +
                      F("0", MaxOdcietejTVR) + " do " + F("0", MaxOdcietejTVR) +
                      " m. Popraw przekrój i powtórz eksport.";
    }
    const TPrzerzedzenie t = PrzerzedzDoLimitu(x, z, MaxPunktowPrzekrojuTVR);
    if (t.Hdop > 0.0) l.Przerzedzone.Dodaj(t.Hdop);
    w.ZapiszLinie(std::to_string(t.Zostaja.size()));
    // Each kept index fetches the original point, so its type goes out with its own distance and
    // level, two lines a point.
    for (const int32_t k : t.Zostaja) {
      const TPunktPP& q = punkty[static_cast<size_t>(k)];
      w.ZapiszLinie(R(q.Odl) + ";" + R(q.Rze));
      w.ZapiszLinie(WartoscZnakNaTekst(q.Typ));
    }
  }
  EksportPolowkiL(w, p.Pik);
  EksportPolowkiP(w, p.Pik);
}

void EksportPrzekrojow(PisarzLinii& w) {
  w.ZapiszPusta();
  w.ZapiszLinie(kSekcja + "PPALL_2000");
  w.ZapiszLinie(std::to_string(Przekroje.Ilosc));
  for (int32_t i = 0; i < Przekroje.Ilosc; ++i) EksportPrzekroju(w, i);
}

// Collects the complete file in memory: fixed heading, profile with ground, cross-sections, route
// block. Problems show only in RaportEksportu, which the caller empties before and reads after.
void ZbudujEksportTVR(PisarzLinii& w) {
  w.ZapiszLinie(std::string(46, '_'));
  w.ZapiszLinie("     TARVO  z NMT 2.0.0");
  w.ZapiszLinie("     Eksport z edytora modelu terenu Pelago:");
  w.ZapiszLinie("     trasa, niwelety, przekroje poprzeczne");
  w.ZapiszLinie("     i połówki przekrojów.");
  w.ZapiszLinie(std::string(46, '_'));
  w.ZapiszPusta();
  w.ZapiszLinie(" Ręczna modyfikacja pliku WZBRONIONA!");
  w.ZapiszPusta();
  w.ZapiszLinie("__________NazwaProjektu");
  w.ZapiszLinie("Eksport NMT 2.0.0");
  w.ZapiszLinie("__________Komentarz");
  w.ZapiszLinie("0");
  w.ZapiszLinie("__________Ver.");
  w.ZapiszLinie("1");
  w.ZapiszLinie("2.0.0");
  w.ZapiszPusta();
  EksportNiwelety(w);
  EksportPrzekrojow(w);
  ZapiszBlokTrasy(w);
}

// Checks that there is a valid route and a profile of at least two vertices, and puts the reason
// in komunikat when not. It can also change wlGen, see below.
bool NiweletaTrasyDoEksportu(std::string& komunikat) {
  const std::string brak = "Żeby zapisać plik do formatu *.tvr niezbędna jest zdefiniowana trasa i niweleta(2 punkty)";
  if (!DaneUstawieniaTrasy.TrasaPoprawna || NiweletyXYRO.Ilosc == 0) {
    komunikat = brak;
    return false;
  }
  // the profile of that name, the last one as the profile choice takes it
  int32_t nr = -1;
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i)
    if (NiweletyXYRO[i].Nazwa == wlGen.Tekst) nr = i;
  if (nr < 0 && NiweletyXYRO.Ilosc == 1) {
    // the only profile is the route's, as the "Gen.T" form and its "Nowa niweleta" take it
    nr = 0;
    // The name is stored and not just the index, because EksportNiwelety looks the profile up
    // again by wlGen; with the old name it would find none and write whichever profile was
    // current.
    wlGen.Tekst = NiweletyXYRO[0].Nazwa;
  }
  if (nr < 0) {
    komunikat = std::string("Żeby zapisać plik do formatu *.tvr wybierz niweletę trasy") +
                (wlGen.Tekst.empty() ? "" : " (brak niwelety o nazwie \"" + txt::Excerpt(wlGen.Tekst) + "\")") +
                ": przycisk \"Gen.T\" (Generowanie PROJ z trasy, niwelety i połówek), ramka NIWELETA, lista nazw "
                "niwelet (niwelet w modelu: " + std::to_string(NiweletyXYRO.Ilosc) + ").";
    return false;
  }
  if (NiweletyXYRO[nr].IloscPunktow < 2) {
    komunikat = brak;
    return false;
  }
  return true;
}

// The model is checked before the overwrite question, so the user is not asked about a file that
// could not be written anyway.
bool EksportTVR(const std::string& sciezka, std::string& komunikat) {
  if (!NiweletaTrasyDoEksportu(komunikat)) return false;
  if (files::PlikIstnieje(sciezka) &&
      !plat::IsYes(plat::Questions().AskYesNo("Plik " + sciezka + " istnieje. NADPISAĆ?", "Pytanie?"))) {
    komunikat = "Anulowano eksport.";
    return false;
  }
  // Has to come before the build, which reads the points of Przekroje as they stand.
  if (Porty().ObliczPrzekroje) Porty().ObliczPrzekroje();
  RaportEksportu() = {};
  PisarzLinii w;
  ZbudujEksportTVR(w);
  const TRaportEksportu& raport = RaportEksportu();
  // Tested before the write, so an existing file keeps its contents when the export is refused.
  if (!raport.Blad.empty()) {
    komunikat = "Nie zapisano " + sciezka + ": " + raport.Blad;
    return false;
  }
  std::string blad;
  if (!w.ZapiszDoPliku(sciezka, blad)) {
    komunikat = blad;
    return false;
  }
  komunikat = "Zapis (eksport) " + sciezka;
  for (const std::string& u : raport.Uwagi) komunikat += "\n" + u;
  for (const TPrzerzedzoneLinie* l : {&raport.Teren, &raport.Proj})
    if (l->Ile > 0) komunikat += "\n" + NotaPrzerzedzonychLinii(*l, MaxPunktowPrzekrojuTVR, ", które przyjmuje TARVO2,");
  return true;
}

void WyczyscPolowkiZapisane() { Zapisane().clear(); }

bool DodajPolowkeUnikalna(const TPolowkaEksport& d) {
  for (const auto& z : Zapisane()) {
    if (z.Nazwa != d.Nazwa) continue;
    for (int32_t i = 0; i <= z.h && i <= d.h; ++i) {
      const auto& a = z.Wiersze[static_cast<size_t>(i)];
      const auto& b = d.Wiersze[static_cast<size_t>(i)];
      if (TeSameKomorki(a.Odl, b.Odl) && TeSameKomorki(a.Spadek, b.Spadek) &&
          std::fabs(a.Warstwa.Wartosc - b.Warstwa.Wartosc) <= 0.009f && a.Warstwa.Litera == b.Warstwa.Litera &&
          a.Warstwa.Indeks == b.Warstwa.Indeks)
        return true;
    }
  }
  Zapisane().push_back(d);
  return false;
}

bool EksportPolowekTVR(const std::string& sciezka, std::string& komunikat) {
  // Without this, half-sections left from an earlier export would be missing from the new file.
  WyczyscPolowkiZapisane();
  PisarzLinii w;
  for (const auto& p : Przekroje) {
    for (const char strona : {'L', 'P'}) {
      const TPrzypisanieNaPik a = Przypisanie(strona, p.Pik);
      // A side with no assignment is left out here, while EksportPolowki writes an empty block for
      // it.
      if (txt::Length(a.Nazwa) < 2) continue;
      const TPolowkaEksport d = InterpolujPolowke(Definicja(a.Nazwa), strona, static_cast<float>(a.Od),
                                                  static_cast<float>(a.Do), p.Pik);
      if (DodajPolowkeUnikalna(d)) continue;
      w.ZapiszLinie("Definicja połówki2");
      PiszPolowke(w, d);
      w.ZapiszPusta();
    }
  }
  std::string blad;
  if (!w.ZapiszDoPliku(sciezka, blad)) {
    komunikat = blad;
    return false;
  }
  komunikat = "Zapis (eksport) " + sciezka;
  return true;
}

// ---- profiles from a project file ------------------------------------------------------------

namespace {

const std::string kGNiw = kSekcja + "GNiw_2000";
const std::string kNNiw = kSekcja + "NNiw_2000";
const std::string kDNiw = kSekcja + "DNiw_2000";

// Allocates all n vertices before reading the first, so n must be a count the reader has already
// checked against the lines left.
void Wierzcholki(CzytnikNMT& c, int32_t n, std::vector<TWierzcholekXYRO>& p) {
  p.resize(static_cast<size_t>(n));
  PktOpisRRealSpr r;
  for (auto& v : p) {
    c.PktOpisR(r);
    v = {r.Pik, r.Rze, r.R, r.Opis};
  }
}

// One additional profile: read into xyro / xy when `czytaj`, else skipped by its counts.
void Profil(CzytnikNMT& c, bool xyroSekcja, bool czytaj, NiweletaXYRO& xyro, NiweletaXY& xy, std::string& nazwa) {
  // All lines of the profile are read even when czytaj is false: the reader only moves forward,
  // and the next profile begins where this one stops.
  c.Czytaj();  // key line
  nazwa = c.Czytaj();
  if (xyroSekcja) {
    NiweletaXYRO v;
    v.Nazwa = nazwa;
    v.Kolor1 = c.KolorPliku();
    v.Kolor2 = c.KolorPliku();
    for (auto& b : v.Przelaczniki) b = c.Logiczna() ? 1 : 0;
    v.Grubosc = c.Liczba();
    const int32_t n = c.Licznik("wierzchołków niwelety");
    // vertices beyond the record's room are skipped by the count
    Wierzcholki(c, n, v.Punkty);
    if (v.Punkty.size() > 301) v.Punkty.resize(301);
    v.IloscPunktow = static_cast<int32_t>(v.Punkty.size());
    if (czytaj) xyro = v;
  } else {
    NiweletaXY v;
    v.Nazwa = nazwa;
    v.Kolor = c.KolorPliku();
    for (auto& b : v.Przelaczniki) b = c.Logiczna() ? 1 : 0;
    v.Grubosc = c.Liczba();
    const int32_t n = c.Licznik("punktów niwelety");
    Wierzcholki(c, n, v.Punkty);
    if (v.Punkty.size() > 300) v.Punkty.resize(300);
    // Taken after the cut: 350 points in the file leave 300, with all 350 lines read.
    v.IloscPunktow = static_cast<int32_t>(v.Punkty.size());
    if (czytaj) xy = v;
  }
}

// Goes through the file twice: first for the names the user chooses from, then for the chosen
// profile. Cancelling or a damaged file returns before the current profile is touched.
bool WczytajDodatkowa(const std::string& sciezka, bool xyro, std::string& komunikat) {
  std::string bajty;
  if (!files::CzytajBajtyPliku(sciezka, bajty)) {
    komunikat = "Plik : " + sciezka + " nie istnieje.";
    return false;
  }
  const std::string& znacznik = xyro ? kNNiw : kDNiw;
  std::vector<std::string> lista;
  NiweletaXYRO nowaXYRO;
  NiweletaXY nowaXY;
  std::string wybor;
  try {
    CzytnikNMT c(bajty, sciezka);
    while (c.CzytajJesliJest()) {
      if (c.BiezacaLinia() != znacznik) continue;
      const int32_t n = c.Licznik("niwelet", 8);
      for (int32_t i = 0; i < n; ++i) {
        std::string nazwa;
        Profil(c, xyro, false, nowaXYRO, nowaXY, nazwa);
        lista.push_back(nazwa);
      }
    }
    // With no port to show the list, nothing can be chosen, and the call ends as a cancelled one.
    if (!Porty().WybierzZListy ||
        !Porty().WybierzZListy("Wybierz z listy poniżej niweletę do wczytania.", lista, wybor)) {
      komunikat = "Anulowano wczytanie niwelety XYRO.";
      return false;
    }
    c.NaPoczatek();
    bool jest = false;
    while (c.CzytajJesliJest()) {
      if (c.BiezacaLinia() != znacznik) continue;
      const int32_t n = c.Licznik("niwelet", 8);
      for (int32_t i = 0; i < n; ++i) {
        NiweletaXYRO a;
        NiweletaXY b;
        std::string nazwa;
        Profil(c, xyro, true, a, b, nazwa);
        // No break here: of several profiles with the chosen name the last one is taken, and the
        // rest of the file is still checked by the reader.
        if (nazwa == wybor) {
          nowaXYRO = a;
          nowaXY = b;
          jest = true;
        }
      }
    }
    if (!jest) {
      // An empty name marks "not found" for the code after the try block, which then sets the
      // current profile's vertex count to 0.
      nowaXYRO.Nazwa.clear();
      nowaXY.Nazwa.clear();
    }
  } catch (const BladPliku& b) {
    komunikat = b.Komunikat;
    return false;
  }
  const std::string nazwa = xyro ? nowaXYRO.Nazwa : nowaXY.Nazwa;
  if (xyro) {
    NiweletaXYROBiezaca = nowaXYRO;
    if (nazwa.empty()) NiweletaXYROBiezaca.IloscPunktow = 0;
  } else {
    NiweletaXYBiezaca = nowaXY;
    if (nazwa.empty()) NiweletaXYBiezaca.IloscPunktow = 0;
  }
  if (txt::Length(nazwa) < 3) {
    komunikat = "Nie znaleziono niwelety o nazwie " + wybor;
    return false;
  }
  komunikat = "Wczytano niweletę " + nazwa + " z pliku " + sciezka;
  if (xyro && NiweletaXYROBiezaca.IloscPunktow > 0 && Porty().ObliczElementyXYRO)
    Porty().ObliczElementyXYRO(NiweletaXYROBiezaca);
  return true;
}

}  // namespace

// Adds one profile under the given name for each main-profile section in the file; the last one
// becomes the current profile.
bool WczytajGNiwTVR(const std::string& sciezka, const std::string& nazwa, std::string& komunikat) {
  komunikat.clear();
  std::string bajty;
  if (!files::CzytajBajtyPliku(sciezka, bajty)) {
    komunikat = "Plik : " + sciezka + " nie istnieje.";
    return false;
  }
  // The list, the current profile and its index are changed as copies, so a read that stops
  // halfway leaves no part of the file in the model.
  TLista<NiweletaXYRO> nowe = NiweletyXYRO;
  NiweletaXYRO biezaca = NiweletaXYROBiezaca;
  int32_t nr = NrNiweletyXYRO;
  int32_t wczytane = 0;  // said once the whole file is read: a refused file loads none
  try {
    CzytnikNMT c(bajty, sciezka);
    while (c.CzytajJesliJest()) {
      if (c.BiezacaLinia() != kGNiw) continue;
      int32_t n = c.Licznik("wierzchołków niwelety");
      if (n > 300) {
        Komunikat("Niweleta może mieć tylko 300 punktów.");
        // The vertex lines past 300 stay unread here; the outer loop passes over them because they
        // do not equal the section marker.
        n = 300;
      }
      NiweletaXYRO v;
      v.Nazwa = nazwa;
      Wierzcholki(c, n, v.Punkty);
      v.IloscPunktow = n;
      // Done before the profile is copied to the list and to biezaca, so that both copies hold the
      // calculated elements.
      if (Porty().ObliczElementyXYRO) Porty().ObliczElementyXYRO(v);
      nr = nowe.Dodaj(v);
      biezaca = v;
      ++wczytane;
    }
  } catch (const BladPliku& b) {
    komunikat = b.Komunikat;
    return false;
  }
  for (int32_t i = 0; i < wczytane; ++i) {
    komunikat = "Wczytano definicję niwelety głównej z pliku : " + sciezka;
    Komunikat(komunikat);
  }
  // The three are assigned together, since NrNiweletyXYRO refers to a place in this very list.
  NiweletyXYRO = nowe;
  NiweletaXYROBiezaca = biezaca;
  NrNiweletyXYRO = nr;
  // A file without the section also ends here: the lists keep their contents and komunikat stays
  // empty.
  return true;
}

bool WczytajNNiwTVR(const std::string& sciezka, std::string& komunikat) {
  return WczytajDodatkowa(sciezka, true, komunikat);
}

bool WczytajDNiwTVR(const std::string& sciezka, std::string& komunikat) {
  return WczytajDodatkowa(sciezka, false, komunikat);
}

}  // namespace pelago::pliki
