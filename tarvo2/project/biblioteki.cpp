/*
 * Writes and reads the library blocks and moves what was read into the catalogue. The writers put
 * out the global lists one line after another, and the readers take the lines back in the same
 * order, so a change on one side has to be matched on the other. Reading fills a BlokiBiblioteki;
 * for library files, DodajDoKatalogu runs only after CzytajBiblioteke has accepted the whole file.
 * That step passes each pavement and kerb through the shared records NawierzchniaRobocza and
 * KraweznikRoboczy, whose earlier contents are lost.
 */
#include "tarvo2/project/biblioteki.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <filesystem>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/sections/edytor_naw.h"
#include "tarvo2/sections/nawierzchnie.h"

namespace tarvo2::projekt {

namespace {

std::string G(double v) { return F("###0.0##", v); }
// A letter followed by a text (appended, not concatenated: GCC 12 misreports the latter).
std::string ZnakITekst(char c, const std::string& t) {
  std::string s(1, c);
  s.append(t);
  return s;
}

// A length of a pavement in cm: a text that is no number takes its default; one that names no
// finite number ("NaN", "INF"), or a number beyond what the editor takes, stops the read with its
// line.
float DlugoscNawierzchni(CzytnikLinii& c, std::string_view tekst, const char* nazwa, double def,
                         double max) {
  double v = def;
  // The default is put back after a failed conversion, so the result does not depend on what Pole
  // leaves in v.
  if (!c.Pole(tekst, v, HUGE_VAL)) v = def;
  // Written as a negated "<=" because NaN fails every comparison: "fabs(v) > max" would let it
  // through.
  if (!(std::fabs(v) <= max))
    c.Blad(std::string(nazwa) + " nawierzchni " + txt::Excerpt(tekst) + " poza zakresem -" +
           F("0", max) + ".." + F("0", max) + " cm (plik uszkodzony).");
  return static_cast<float>(v);
}

// One whole-centimetre size of a kerb: a size beyond what the editor takes stops the read with
// its line.
int32_t WymiarKraweznika(CzytnikLinii& c, const char* nazwa, int32_t min, int32_t max) {
  const int32_t v = c.Calkowita();
  if (v < min || v > max)
    c.Blad(std::string("wymiar krawężnika ") + nazwa + " " + std::to_string(v) + " poza zakresem " +
           std::to_string(min) + ".." + std::to_string(max) + " cm (plik uszkodzony).");
  return v;
}

}  // namespace

void ZapiszMatPod(PisarzLinii& w) {
  w.ZapiszZnacznik("###___MatPod_v1");
  w.ZapiszLinie(std::to_string(RodzajeMaterialow.size()));
  for (const auto& r : RodzajeMaterialow) {
    // WczytajMatPod takes characters 1 and 2 as the code and the name from character 4, so the
    // line only reads back correctly with a code of two characters.
    w.ZapiszLinie(r.Kod + " " + r.Nazwa);
    w.ZapiszLinie(plat::ColorToString(r.Kolor));
  }
  w.ZapiszPusta();
}

void ZapiszMat(PisarzLinii& w) {
  w.ZapiszZnacznik("###___Mat_v1");
  w.ZapiszLinie(std::to_string(Materialy.size()));
  for (const auto& m : Materialy) {
    w.ZapiszLinie(m.Kod + " " + m.Nazwa);
    w.ZapiszLinie(F("###0.0#", m.GruboscDomyslna));
    w.ZapiszLinie(plat::ColorToString(m.Kolor));
    // An empty text still takes up its line. The reader goes by position, so leaving one out would
    // shift all that follows.
    w.ZapiszLinie(m.Opis1);
    w.ZapiszLinie(m.Opis2);
    w.ZapiszLinie(m.Uwagi1);
    w.ZapiszLinie(m.Uwagi2);
  }
  w.ZapiszPusta();
}

void ZapiszNaw(PisarzLinii& w) {
  w.ZapiszZnacznik("###___Naw_v1");
  w.ZapiszLinie(std::to_string(KatalogNawierzchni.size()));
  for (const auto& n : KatalogNawierzchni) {
    w.ZapiszLinie(n.Opis);
    w.ZapiszLinie(G(n.H));
    w.ZapiszLinie(G(n.Rezerwa));
    // Type and number share one line: 'A' and 12 give "A12", which the reader splits after the
    // first character. The slope of a layer is written the same way.
    w.ZapiszLinie(ZnakITekst(n.Typ, std::to_string(n.Numer)));
    w.ZapiszTN(n.Schodkowanie);
    // The count is limited before it is written, so that the number in the file and the layers
    // that follow agree and the loop stays inside the ten places. A count of -1 is kept and writes
    // no layers.
    const int32_t lw = std::clamp(n.IloscWarstw, -1, 10);
    w.ZapiszLinie(std::to_string(lw));
    for (int32_t i = 0; i < lw; ++i) {
      const auto k = static_cast<size_t>(i);
      w.ZapiszLinie(n.Warstwy[k].Material);
      w.ZapiszLinie(G(n.Warstwy[k].Grubosc));
      w.ZapiszLinie(G(n.Odsadzki[k]));
      w.ZapiszLinie(ZnakITekst(n.Skosy[k].Rodzaj, G(n.Skosy[k].Wartosc)));
    }
    const int32_t ls = std::clamp(n.IloscWarstwOds, 0, 10);
    w.ZapiszLinie(std::to_string(ls));
    for (int32_t i = 0; i < ls; ++i) {
      w.ZapiszLinie(n.WarstwyOds[static_cast<size_t>(i)].Material);
      w.ZapiszLinie(G(n.WarstwyOds[static_cast<size_t>(i)].Grubosc));
    }
    w.ZapiszLinie(G(n.onaw));
    w.ZapiszLinie(G(n.hods));
    // This line is part of the record: WczytajNaw looks for it behind the two values above to
    // confirm the count of steps.
    w.ZapiszPusta();
  }
}

void ZapiszKra(PisarzLinii& w) {
  w.ZapiszZnacznik("###___Kra_v1");
  w.ZapiszLinie(std::to_string(KatalogKraweznikow.size()));
  for (const auto& k : KatalogKraweznikow) {
    w.ZapiszLinie(k.Opis);
    w.ZapiszLinie(std::string(1, k.Typ));
    w.ZapiszLinie(std::to_string(k.Numer));
    w.ZapiszLinie(std::to_string(k.dy));
    w.ZapiszTN(k.NaPlask);
    w.ZapiszTN(k.ZeSciekiem);
    // The file holds these sizes without names, so their order is the format. It has to stay the
    // same as in the table of WczytajKra; a swap on one side would load one size into another with
    // no error as long as the ranges allow it.
    for (int32_t v : {k.ks1, k.ks2, k.kh1, k.kh2, k.SzerokoscPods, k.ph1, k.ls1, k.ls2, k.lh11,
                      k.lh12, k.lh2, k.SzerokoscLawa, k.PodsypkaLawa, k.ss1, k.sh1, k.sph1})
      w.ZapiszLinie(std::to_string(v));
    w.ZapiszPusta();
  }
}

void WczytajMatPod(CzytnikLinii& c, BlokiBiblioteki& b) {
  c.Licznik("rodzajów materiałów");
  c.Rekordy(c.OstatniLicznik(), TekstIKolor, [&](int32_t) {
    const std::string l = c.Czytaj();  // the code, a blank, the name (cut to 100)
    RodzajMaterialu r;
    r.Kod = txt::Copy(l, 1, 2);
    r.Nazwa = txt::Cut(txt::Copy(l, 4, 100000), 100);
    r.Kolor = c.Kolor();
    b.Rodzaje.push_back(std::move(r));
  });
  // Set apart from the vector, so that a block with a count of 0 still counts as present when
  // CzytajBiblioteke asks whether the file holds a block of its kind.
  b.JestRodzaje = true;
}

void WczytajMat(CzytnikLinii& c, BlokiBiblioteki& b) {
  c.Licznik("materiałów");
  c.Rekordy(c.OstatniLicznik(), TekstILiczba, [&](int32_t) {
    const std::string l = c.Czytaj();  // the code, a blank, the name (cut to 25)
    DaneMaterialu m;
    m.Kod = txt::Copy(l, 1, 2);
    // Layers refer to materials by name, and WczytajNaw reads layer names with the same limit.
    // Different limits would stop long names from matching in WczytajMaterialyNawierzchni.
    m.Nazwa = txt::Cut(txt::Copy(l, 4, 100000), MaxDlugoscNazwyMaterialu);
    // A negative thickness within the limit becomes 0; one beyond the limit, in either direction,
    // stops the read before max is applied.
    m.GruboscDomyslna = std::max(0.0f, DlugoscNawierzchni(c, c.Czytaj(), "grubość materiału", 0.0,
                                                          naw::kMaksWymiarNawierzchni));
    m.Kolor = c.Kolor();
    // The pointers stand in the order in which ZapiszMat writes the four texts.
    for (std::string* t : {&m.Opis1, &m.Opis2, &m.Uwagi1, &m.Uwagi2}) *t = c.Tekst(MaxDlugoscOpisuMaterialu);
    b.Materialy.push_back(std::move(m));
  });
  b.JestMaterialy = true;
}

void WczytajNaw(CzytnikLinii& c, BlokiBiblioteki& b) {
  c.Licznik("nawierzchni");
  c.Rekordy(c.OstatniLicznik(), TekstILiczba, [&](int32_t) {
    DaneNawierzchni r;
    // Starting from a reset record gives the places beyond the counts read a defined state.
    naw::WyczyscNawierzchnie(r);
    r.Opis = c.Tekst(MaxDlugoscOpisuNawierzchni);
    const double suma = naw::kMaksSumaNawierzchni, jedna = naw::kMaksWymiarNawierzchni;
    r.H = DlugoscNawierzchni(c, c.Czytaj(), "grubość", 0.0, suma);
    r.Rezerwa = DlugoscNawierzchni(c, c.Czytaj(), "rezerwa", -1.0, suma);
    const std::string tn = c.Czytaj();
    r.Typ = tn.empty() ? ' ' : tn[0];
    r.Numer = -1;
    // "A12" gives type 'A' and number 12; a letter without a readable number gives -1. The test
    // for an empty text has to come first, as substr(1) would throw on it.
    if (tn.empty() || !c.PoleCalkowite(std::string_view(tn).substr(1), r.Numer)) r.Numer = -1;
    r.Schodkowanie = c.TN();
    // the layers (a count that is no number: -1, none given), each of four lines
    int32_t lw = -1;
    if (!c.PoleCalkowite(c.Czytaj(), lw)) lw = -1;
    // Taken before more lines are read, so that a later complaint about the count can name the
    // line of the count and not the place where the mismatch showed.
    const size_t liniaWarstw = c.NrLinii();
    // This check also guards the arrays: the loop below uses k as an index into Warstwy, Odsadzki
    // and Skosy without testing it again.
    if (lw < -1 || lw > 10)
      c.Blad("liczba warstw nawierzchni " + std::to_string(lw) + " poza zakresem -1..10 (plik uszkodzony).");
    r.IloscWarstw = lw;
    const files::LicznikListy warstwy{liniaWarstw, "warstw nawierzchni", lw};
    c.Rekordy(warstwy, TekstILiczba, [&](int32_t k) {
      const auto j = static_cast<size_t>(k);
      r.Warstwy[j].Material = c.Tekst(MaxDlugoscNazwyMaterialu);
      r.Warstwy[j].Grubosc = DlugoscNawierzchni(c, c.Czytaj(), "grubość warstwy", -1.0, jedna);
      r.Odsadzki[j] = DlugoscNawierzchni(c, c.Czytaj(), "odsadzka warstwy", 0.0, jedna);
      const std::string s = c.Czytaj();
      r.Skosy[j].Rodzaj = s.empty() ? ' ' : s[0];
      // The first character is the kind of slope and the rest its value. An empty line gives ' '
      // and 0, and never reaches substr(1).
      r.Skosy[j].Wartosc =
          s.empty() ? 0.0 : DlugoscNawierzchni(c, std::string_view(s).substr(1), "skos warstwy", 0.0, jedna);
    }, false);
    // they are followed by the count of the steps (one that names no finite number is refused on
    // its own line below)
    std::string dalej;
    // Detects a wrong count of layers. If the file says 2 but holds 3, the next line is the third
    // layer's material name where the count of steps should stand, and the error is reported
    // against the layer count instead of some later line.
    if (!c.LiniaLiczby(0) && !(c.Zajrzyj(0, dalej) && txt::NieskonczonaLiczba(dalej)))
      c.BladNiezgodnyLicznik(warstwy);
    // the steps (a count that is no number: -1, none given; the writer writes none as 0)
    int32_t ls = -1;
    const bool lsLiczba = c.PoleCalkowite(c.Czytaj(), ls);
    const size_t liniaSchodkow = c.NrLinii();
    // The two cases differ: a count that does not convert becomes -1 and passes, while a written
    // -1 is refused here, although the layer count above accepts it.
    if (!lsLiczba) ls = -1;
    else if (ls < 0 || ls > 10)
      c.Blad("liczba schodków nawierzchni " + std::to_string(ls) + " poza zakresem 0..10 (plik uszkodzony).");
    r.IloscWarstwOds = ls;
    const files::LicznikListy schodki{liniaSchodkow, "schodków nawierzchni", ls};
    c.Rekordy(schodki, TekstILiczba, [&](int32_t k) {
      r.WarstwyOds[static_cast<size_t>(k)].Material = c.Tekst(MaxDlugoscNazwyMaterialu);
      r.WarstwyOds[static_cast<size_t>(k)].Grubosc =
          DlugoscNawierzchni(c, c.Czytaj(), "grubość warstwy odsadzki", 0.0, jedna);
    }, false);
    // they are followed by the setback's width and height and the pavement's empty line
    std::string pusta;
    // Looks past two lines, the width and the height, to the third, which must be empty. If the
    // file says 1 step but holds 2, the second step's two lines are skipped instead and the width
    // is found there, so the count is reported as wrong. Nothing is consumed by the look ahead;
    // the reads below take the same lines.
    if (!c.Zajrzyj(2, pusta) || !pusta.empty()) c.BladNiezgodnyLicznik(schodki);
    r.onaw = DlugoscNawierzchni(c, c.Czytaj(), "szerokość odsadzki", 0.0, suma);
    r.hods = DlugoscNawierzchni(c, c.Czytaj(), "wysokość odsadzki", 0.0, suma);
    c.Czytaj();  // the empty line after the pavement
    b.Nawierzchnie.push_back(std::move(r));
  });
  b.JestNawierzchnie = true;
}

void WczytajKra(CzytnikLinii& c, BlokiBiblioteki& b) {
  c.Licznik("krawężników");
  c.Rekordy(c.OstatniLicznik(), TekstIZnak, [&](int32_t) {
    DaneKraweznika k;
    k.Opis = c.Tekst(MaxDlugoscOpisuNawierzchni);
    k.Typ = c.Znak();
    k.Numer = c.Calkowita();
    // the catalogue's numbers 1..999, and -1, the number of a record the editor left unnumbered
    if (k.Numer < -1 || k.Numer > 999)
      c.Blad("numer krawężnika " + std::to_string(k.Numer) + " poza zakresem -1..999 (plik uszkodzony).");
    k.dy = WymiarKraweznika(c, "dy", naw::kMinDyKraweznika, naw::kMaksDyKraweznika);
    k.NaPlask = c.TN();
    k.ZeSciekiem = c.TN();
    struct Pole {
      int32_t* v;
      const char* nazwa;
      int32_t max;
    };
    constexpr int32_t wym = naw::kMaksWymiarKraweznika, szer = naw::kMaksSzerokoscKraweznika;
    // Each entry ties a field to the name used in its error message and to its upper limit. The
    // two widths have a limit of their own, the other sizes share wym, and the lower limit is
    // common to all. The entries follow the order of ZapiszKra.
    for (const Pole& p : {Pole{&k.ks1, "ks1", wym}, Pole{&k.ks2, "ks2", wym}, Pole{&k.kh1, "kh1", wym},
                          Pole{&k.kh2, "kh2", wym}, Pole{&k.SzerokoscPods, "szerokość na podsypce", szer},
                          Pole{&k.ph1, "ph1", wym}, Pole{&k.ls1, "ls1", wym}, Pole{&k.ls2, "ls2", wym},
                          Pole{&k.lh11, "lh11", wym}, Pole{&k.lh12, "lh12", wym}, Pole{&k.lh2, "lh2", wym},
                          Pole{&k.SzerokoscLawa, "szerokość na ławie", szer},
                          Pole{&k.PodsypkaLawa, "podsypka na ławie", wym}, Pole{&k.ss1, "ss1", wym},
                          Pole{&k.sh1, "sh1", wym}, Pole{&k.sph1, "sph1", wym}})
      *p.v = WymiarKraweznika(c, p.nazwa, naw::kMinWymiarKraweznika, p.max);
    // Besides taking the separator, so that the next record starts at its description, this
    // catches a kerb with a surplus line among its sizes.
    if (!c.Czytaj().empty()) c.Blad("brak pustej linii po krawężniku (plik uszkodzony).");
    b.Krawezniki.push_back(std::move(k));
  });
  b.JestKrawezniki = true;
}

bool WczytajBlokBiblioteki(CzytnikLinii& c, BlokiBiblioteki& b) {
  // l may refer to the reader's own line, which changes while a block is read. That does no harm,
  // because the else-if chain does not look at it again after a match.
  const std::string& l = c.Biezaca();
  if (l == "###___MatPod_v1") WczytajMatPod(c, b);
  else if (l == "###___Mat_v1") WczytajMat(c, b);
  else if (l == "###___Naw_v1") WczytajNaw(c, b);
  else if (l == "###___Kra_v1") WczytajKra(c, b);
  else return false;
  return true;
}

// The order matters for pavements: kinds and materials go in first, so the catalogue already has
// them when the layers that name them arrive. The functions of naw take no arguments and work on
// the shared working record, which is why each pavement and kerb is copied there before the call,
// and why the last one stays there afterwards.
std::vector<std::string> DodajDoKatalogu(const BlokiBiblioteki& b, bool zastap) {
  std::vector<std::string> odmowy;
  for (const auto& r : b.Rodzaje) nawmat::DodajRodzaj(r.Kod, r.Nazwa, r.Kolor);
  for (const auto& m : b.Materialy)
    nawmat::DodajZmienMaterial(m.Kod, m.Nazwa, m.Opis1, m.Opis2, m.Uwagi1, m.Uwagi2,
                               m.GruboscDomyslna, m.Kolor);
  for (const auto& n : b.Nawierzchnie) {
    NawierzchniaRobocza = n;
    // With 3 layers, places 3 to 9 are overwritten. The count -1 is raised to 0 first, as k
    // becomes an unsigned index.
    for (int32_t k = std::max(n.IloscWarstw, 0); k < 10; ++k) {
      NawierzchniaRobocza.Warstwy[static_cast<size_t>(k)].Material = "xxx";
      NawierzchniaRobocza.Warstwy[static_cast<size_t>(k)].Grubosc = 0.0f;
    }
    const size_t przed = KatalogNawierzchni.size();
    const std::string kom = zastap ? naw::ZapiszNawierzchnie() : naw::DodajNawierzchnie();
    // When adding, a refusal shows as a catalogue that has not grown. When replacing, the size
    // also stays the same after a success, so the test would mean nothing and no refusals are
    // collected.
    if (!zastap && KatalogNawierzchni.size() == przed) odmowy.push_back(kom);
  }
  for (const auto& k : b.Krawezniki) {
    KraweznikRoboczy = k;
    const size_t przed = KatalogKraweznikow.size();
    const std::string kom = zastap ? naw::ZapiszKraweznik() : naw::DodajKraweznik();
    if (!zastap && KatalogKraweznikow.size() == przed) odmowy.push_back(kom);
  }
  return odmowy;
}

bool CzytajBiblioteke(std::string_view bajty, const std::string& nazwaPliku, RodzajBiblioteki rodzaj,
                      BlokiBiblioteki& b, std::string& komunikat) {
  struct Opis {
    const char* slowo;   // the kind after "plik"
    const char* blok;    // the block it must hold (none: any)
  };
  const Opis o = rodzaj == RodzajBiblioteki::Nawierzchnie ? Opis{"biblioteki nawierzchni", "###___Naw_v1"}
                 : rodzaj == RodzajBiblioteki::Krawezniki ? Opis{"biblioteki krawężników", "###___Kra_v1"}
                                                          : Opis{"biblioteki", nullptr};
  const std::string plik = std::filesystem::path(nazwaPliku).filename().string();
  // (library files have no header: their first line is any)
  const std::string powod = files::PowodOdrzuceniaPliku(bajty, o.slowo, [](std::string_view) { return true; });
  if (!powod.empty()) {
    komunikat = "Plik " + plik + ", linia 1: " + powod;
    return false;
  }
  try {
    // The result of WczytajBlokBiblioteki is ignored in the loop, so a line outside the blocks
    // that is no known marker is skipped.
    CzytnikLinii c(bajty, plik);
    while (c.CzytajJesliJest()) WczytajBlokBiblioteki(c, b);
  } catch (const BladPliku& e) {
    komunikat = e.Komunikat;
    // b may already hold the blocks read before the damaged one, so a caller must not use it after
    // false.
    return false;
  }
  // A pavement or kerb library is judged by its own block alone: a file with only materials is
  // refused as a pavement library but accepted as Dowolna.
  const bool jest = rodzaj == RodzajBiblioteki::Nawierzchnie ? b.JestNawierzchnie
                    : rodzaj == RodzajBiblioteki::Krawezniki
                        ? b.JestKrawezniki
                        : b.JestRodzaje || b.JestMaterialy || b.JestNawierzchnie || b.JestKrawezniki;
  if (!jest) {
    komunikat = "Plik " + plik + ", linia 1: " +
                files::PowodPlikuBezDanych(
                    o.blok != nullptr ? "bloku \"" + std::string(o.blok) + "\"" : std::string("bloków biblioteki"), o.slowo);
    return false;
  }
  return true;
}

namespace {

bool CzytajPlik(const std::string& sciezka, RodzajBiblioteki rodzaj, BlokiBiblioteki& b,
                std::string& komunikat) {
  std::string bajty;
  if (!CzytajBajtyPliku(sciezka, bajty)) {
    komunikat = "Nie można otworzyć pliku " + sciezka;
    return false;
  }
  return CzytajBiblioteke(bajty, sciezka, rodzaj, b, komunikat);
}

}  // namespace

bool ZapiszBibliotekeNaw(const std::string& sciezka, std::string& komunikat) {
  PisarzLinii w;
  ZapiszMatPod(w);
  ZapiszMat(w);
  ZapiszNaw(w);
  // The writer gets its path only here, after all blocks have been put into it. On failure
  // komunikat is left as ZapiszDoPliku set it.
  if (!w.ZapiszDoPliku(sciezka, komunikat)) return false;
  komunikat = "Zapisano: " + sciezka;
  return true;
}

bool ZapiszBibliotekeKraw(const std::string& sciezka, std::string& komunikat) {
  PisarzLinii w;
  ZapiszKra(w);
  if (!w.ZapiszDoPliku(sciezka, komunikat)) return false;
  komunikat = "Zapisano: " + sciezka;
  return true;
}

bool WczytajBibliotekeNaw(const std::string& sciezka, bool dodaj, std::string& komunikat) {
  BlokiBiblioteki b;
  if (!CzytajPlik(sciezka, RodzajBiblioteki::Nawierzchnie, b, komunikat)) return false;
  // The reader accepts every kind of block, so a pavement library may also bring kerbs. They are
  // dropped here, or loading pavements would change the kerb catalogue.
  b.Krawezniki.clear();
  // The flag turns round: dodaj asks to add, while the parameter asks whether to replace.
  DodajDoKatalogu(b, !dodaj);
  komunikat = "Wczytano nawierzchnie.";
  return true;
}

bool OtworzBibliotekeNaw(const std::string& sciezka, std::string& komunikat) {
  BlokiBiblioteki b;
  if (!CzytajPlik(sciezka, RodzajBiblioteki::Nawierzchnie, b, komunikat)) return false;
  b.Krawezniki.clear();
  // Has to stay behind the read: cleared earlier, a refused file would leave the catalogue empty.
  edytornaw::WyczyscKatalogNawierzchni();
  // Replacing is used even though the catalogue was just cleared, so if the file holds the same
  // type and number twice, the later pavement takes the place of the earlier one instead of being
  // renumbered.
  DodajDoKatalogu(b, true);
  komunikat = "Wczytano nawierzchnie.";
  return true;
}

bool WczytajBibliotekeKraw(const std::string& sciezka, std::string& komunikat) {
  BlokiBiblioteki b;
  if (!CzytajPlik(sciezka, RodzajBiblioteki::Krawezniki, b, komunikat)) return false;
  BlokiBiblioteki k;
  // Only the kerbs move into the fresh set, so materials or pavements in the same file do not
  // reach the catalogue.
  k.Krawezniki = std::move(b.Krawezniki);
  DodajDoKatalogu(k, true);
  komunikat = "Wczytano krawężniki(obrzeża).";
  return true;
}

}  // namespace tarvo2::projekt

namespace tarvo2::projekt {

bool ZawartoscBiblioteki(const std::string& sciezka, std::vector<std::string>& l,
                         std::string& komunikat) {
  BlokiBiblioteki b;
  if (!CzytajPlik(sciezka, RodzajBiblioteki::Dowolna, b, komunikat)) return false;
  // The caller's list is replaced only after a successful read. A file with nothing but kerbs
  // passes as Dowolna and yields just these heading lines.
  l = {"", "Zawartość pliku :" + sciezka, ""};
  auto g = [](double v) { return F("###0.0#", v); };
  if (b.JestMaterialy) {
    l.insert(l.end(), {"", "Materiały : ", ""});
    for (size_t i = 0; i < b.Materialy.size(); ++i) {
      const DaneMaterialu& m = b.Materialy[i];
      // The material is looked up by name and not by code; a negative index means the catalogue
      // has none.
      l.push_back(std::to_string(i + 1) + ".  " + m.Nazwa + " " +
                  (nawmat::ZnajdzMaterial(m.Nazwa) >= 0 ? "jest" : "brak") + " gr.=" +
                  g(m.GruboscDomyslna) + "cm. " + m.Opis1 + " " + m.Opis2);
    }
  }
  if (b.JestNawierzchnie) {
    l.insert(l.end(), {"", "Nawierzchnie : ", ""});
    for (size_t i = 0; i < b.Nawierzchnie.size(); ++i) {
      const DaneNawierzchni& n = b.Nawierzchnie[i];
      // Presence is judged by type and number alone, so "jest" does not say that the layers are
      // the same.
      l.push_back(std::to_string(i + 1) + ".  " + ZnakITekst(n.Typ, std::to_string(n.Numer)) +
                  " " + n.Opis + " h=" + g(n.H) + "cm. " +
                  (naw::ZnajdzNawierzchnie(n.Numer, n.Typ) >= 0
                       ? "jest - może zostać dodana ze zmianą numeru"
                       : "brak "));
      for (int32_t k = 0; k < std::clamp(n.IloscWarstw, 0, 10); ++k) {
        const WarstwaNawierzchni& w = n.Warstwy[static_cast<size_t>(k)];
        l.push_back(std::string(23, ' ') + std::to_string(k + 1) + " " + w.Material + " " +
                    " gr.=" + g(w.Grubosc) + "cm. ");
      }
      // The file can hold steps while stepping is switched off; they are listed only when it is
      // on.
      if (n.Schodkowanie && n.IloscWarstwOds > 0) {
        l.push_back(std::string(29, ' ') + "schodkowanie");
        for (int32_t k = 0; k < std::min(n.IloscWarstwOds, 10); ++k) {
          const WarstwaNawierzchni& w = n.WarstwyOds[static_cast<size_t>(k)];
          l.push_back(std::string(29, ' ') + std::to_string(k + 1) + " " + w.Material + " " +
                      " gr.=" + g(w.Grubosc) + "cm. ");
        }
      }
    }
  }
  return true;
}

bool WczytajMaterialyNawierzchni(const std::string& sciezka, std::string& komunikat) {
  BlokiBiblioteki b;
  if (!CzytajPlik(sciezka, RodzajBiblioteki::Nawierzchnie, b, komunikat)) return false;
  const DaneNawierzchni& n = NawierzchniaRobocza;
  // Compares whole names exactly, capitals included, and looks at both the layers and the steps.
  // Steps count even when Schodkowanie is off.
  auto uzyty = [&](const std::string& nazwa) {
    for (int32_t k = 0; k < std::clamp(n.IloscWarstw, 0, 10); ++k)
      if (n.Warstwy[static_cast<size_t>(k)].Material == nazwa) return true;
    for (int32_t k = 0; k < std::clamp(n.IloscWarstwOds, 0, 10); ++k)
      if (n.WarstwyOds[static_cast<size_t>(k)].Material == nazwa) return true;
    return false;
  };
  for (const auto& m : b.Materialy)
    if (uzyty(m.Nazwa))
      nawmat::DodajZmienMaterial(m.Kod, m.Nazwa, m.Opis1, m.Opis2, m.Uwagi1, m.Uwagi2,
                                 m.GruboscDomyslna, m.Kolor);
  return true;
}

bool WczytajNawierzchnieNr(const std::string& sciezka, char litera, int32_t numer,
                           std::string& komunikat) {
  BlokiBiblioteki b;
  if (!CzytajPlik(sciezka, RodzajBiblioteki::Nawierzchnie, b, komunikat)) return false;
  naw::WyczyscNawierzchnie(NawierzchniaRobocza);
  for (const DaneNawierzchni& n : b.Nawierzchnie) {
    // The search goes on after a match, so duplicates in the file are all taken. It compares the
    // record from the file and not the working one, whose number may change when it is added.
    // Finding none is still a success.
    if (n.Typ != litera || n.Numer != numer) continue;
    NawierzchniaRobocza = n;
    naw::DodajNawierzchnie();
  }
  return true;
}

}  // namespace tarvo2::projekt
