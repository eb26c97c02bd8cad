/*
 * Gives the project file's reader its idea of where a list may end, and the small text tests that
 * go with it. LiniaSekcji recognises section lines and ZnacznikPliku adds the keys and tags around
 * them; the CzytnikLinii constructors hand both to the shared reader, which does the reading
 * itself. The remaining functions judge or convert single texts. The only lasting state is the two
 * name sets, built once on first use and then just looked up.
 */
#include "tarvo2/project/linie.h"

#include <cctype>
#include <functional>
#include <set>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/teksty_pliku.h"

namespace tarvo2::projekt {

bool TekstTNNaLogiczna(std::string_view s) { return s == "T"; }

PktR TekstNaPktR(std::string_view tekst) {
  PktOpisRRealSpr p;
  TekstNaPktOpisR(tekst, p);
  return {p.Pik, p.Rze, p.R};
}

namespace {

bool LiniaSekcji(const std::string& linia) {
  // The section lines the programs write: a count running into one of them is damaged. (Only
  // these names: a user's text of underscores inside a list is no section line.)
  static const std::set<std::string, std::less<>> kSekcje = [] {
    std::set<std::string, std::less<>> s;
    for (const char* n :
         {"GNiw_2000", "zmPP_2000", "GTer_2000", "NNiw_2000", "DNiw_2000", "ObiektyN_2000",
          "UstawN_2000", "PPALL_2000", "PPALL_2200_NORMALNA", "UstawPP_2000",
          "UstawPP_2200_NORMALNA1", "UstawPP_2200_MAKRO", "TabelkaArkuszPP_2000", "TRASA_2000",
          "TRASA_2020", "UstawT_2000", "OpisyN_2000", "LinieN_2000", "BlokiN_2000",
          "BlokiPP_2000", "TRASA_2000_TabPdk", "PodkladT_2000", "Zapis2_Ustawy_wlTGNiw",
          "hwPP_2000", "Ustaw_2010_2018_05", "Ustaw_2010_2018_06", "UstawNPPDokl",
          "NawierzchniePP_2000", "UstawPP_2000_2014_12", "UstawN_2000_2014_12",
          "UstawT_2000_2014_12"})
      s.insert(std::string(30, '_') + n);
    return s;
  }();
  // The two cheap tests come first, so the set is searched only for lines that can match: every
  // name in it has 30 underscores and at least one more character.
  return linia.size() > 30 && linia[0] == '_' && kSekcje.count(linia) != 0;
}

}  // namespace

CzytnikLinii::CzytnikLinii(std::string_view bajty, std::string nazwaPliku)
    : files::CzytnikLinii(bajty, std::move(nazwaPliku), LiniaSekcji) {
  // The line limit and the marker check are set in each of the three constructors, since the base
  // class is given only the section test; a new constructor has to repeat both calls.
  MaksDlugoscLinii(kMaksDlugoscLinii);
  SprawdzajKonceList(ZnacznikPliku, true);
}

CzytnikLinii::CzytnikLinii(std::shared_ptr<const files::BajtyPliku> plik, std::string nazwaPliku)
    : files::CzytnikLinii(std::move(plik), std::move(nazwaPliku), LiniaSekcji) {
  MaksDlugoscLinii(kMaksDlugoscLinii);
  SprawdzajKonceList(ZnacznikPliku, true);
}

CzytnikLinii::CzytnikLinii(std::shared_ptr<const files::PlikDoOdczytu> plik, std::string nazwaPliku)
    : files::CzytnikLinii(std::move(plik), std::move(nazwaPliku), LiniaSekcji) {
  MaksDlugoscLinii(kMaksDlugoscLinii);
  SprawdzajKonceList(ZnacznikPliku, true);
}

// Only the second line decides in these three tests: the first is free text, which may look like
// anything and so can't rule a record out.
bool TekstIKolor(const std::string&, const std::string& b) { return files::CzytnikLinii::JestKolor(b); }
bool TekstILiczba(const std::string&, const std::string& b) { return files::CzytnikLinii::JestLiczba(b); }
bool TekstIZnak(const std::string&, const std::string& b) { return txt::Length(b) == 1; }

bool PoprawnyFormatLiczb(std::string_view f) {
  // The last picture has one # fewer than the others and is a different text, so it needs its own
  // comparison.
  return f == "#############0.0" || f == "#############0.00" || f == "#############0.000" ||
         f == "#############0.0000" || f == "############0.00";
}

std::string PowodOdrzuceniaPliku(std::string_view b) {
  return files::PowodOdrzuceniaPliku(b, "projektu", [](std::string_view pierwsza) {
    return pierwsza == std::string(46, '_');
  });
}

std::string CzytnikLinii::FormatRzednych() {
  const std::string& s = Czytaj();
  if (!PoprawnyFormatLiczb(s))
    Blad("\"" + txt::Excerpt(s) + "\" nie jest dozwolonym formatem liczb (plik uszkodzony).");
  return s;
}

bool ZnacznikPliku(std::string_view l) {
  // every marker and section line begins with a letter, '_' or '#': a record's number is none
  if (l.empty() || !(std::isalpha(static_cast<unsigned char>(l[0])) != 0 || l[0] == '_' || l[0] == '#'))
    return false;
  static const std::set<std::string, std::less<>> kZnaczniki = [] {
    std::set<std::string, std::less<>> z;
    // Ten underscores are put before each key, so the last one, which already carries ten, stands
    // for a line with twenty.
    for (const char* k :
         {"NazwaProjektu", "Komentarz", "Ver.", "kGNiw.dDowol", "wlPP.NasDow", "kGNiw.rRzednePP",
          "wlPP.rBloki", "wlPP.RoznicaWykNas", "wlPP.rPoziomyDN_Lewa", "wlPP.rTabRzePodb", "wlPP.dxTabL",
          "wlPP.rRoznicaTeren0", "wlPP.PrzecieciaMapa2000", "wlPP.rRzedneRowy", "wlPP.RemontGlob",
          "wlPP.rPodb", "wlPP.RoznicaNawPROJ", "wlPP.Marginesy", "wlPP_rWyniesGrFrez", "wlPP_rSpadkiSkarpy",
          "wlFrW2000", "wlSpW2020", "wlWAR2000v1", "wlWAR2000v1_2018_09_21", "kTrasa.rSiatka",
          "wlSkan2000v1", "Skany2000v1", "sxyObiektN", "otRysN", "rtRysN", "kRysN", "rRysN", "gRysN",
          "gMasN", "otRysPP", "rtRysPP", "rnRysPP", "wRysPP", "kRysPP", "rRysPP", "gRysPP",
          "wlPP.2014_12v2", "tRemPP", "wydPP", "KrawLT", "KrawPT", "SpadT", "SkarpyT", "RamUserT", "WarKT",
          "KKrwT", "kT", "rT", "otT", "rtT", "oNMT", "__________wlPP.rArkusz"})
      z.insert(std::string(10, '_') + k);
    for (const char* t : {"#DxfWa200PODKLAD#", "#Linie200PODKLAD#", "#Opcje200PODKLAD#", "#Luki200PODKLAD#",
                          "###___MatPod_v1", "###___Mat_v1", "###___Naw_v1", "###___Kra_v1"})
      z.insert(t);
    return z;
  }();
  if (kZnaczniki.count(l) != 0 || LiniaSekcji(std::string(l))) return true;
  // the keys that begin a record of a list: its name and number
  if (l.size() < 12 || l.substr(0, 10) != "__________") return false;
  // At least 12 characters are there by now: the ten underscores, a one-letter key and one digit,
  // as in "__________N7".
  const std::string_view k = l.substr(10);
  if (k.rfind("PP_NORMALNA ", 0) == 0) return true;
  // After the key there must be digits to the end of the line: "PP12" passes on "PP", while
  // "PP12a" or a bare "PP" fails on each prefix.
  for (std::string_view p : {"ObN", "PP", "N", "D"})
    if (k.size() > p.size() && k.substr(0, p.size()) == p &&
        k.find_first_not_of("0123456789", p.size()) == std::string_view::npos)
      return true;
  return false;
}

bool CzytnikLinii::LiniaLiczby(size_t ktora, int32_t* v) const {
  std::string l;
  int32_t x = 0;
  // v is written only after both the look ahead and the conversion succeeded, so a caller's value
  // survives a line that is no count.
  if (!Zajrzyj(ktora, l) || !txt::TryStrToInt(l, x)) return false;
  if (v != nullptr) *v = x;
  return true;
}

std::string F(std::string_view maska, double v) { return txt::FormatFloat(maska, v); }

}  // namespace tarvo2::projekt
