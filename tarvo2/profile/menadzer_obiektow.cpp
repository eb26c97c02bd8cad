/*
 * Converts between the manager's rows, pairs of caption and text, and the objects in ObiektyN. The
 * caption is the key throughout: WierszeMenadzera chooses the captions of a kind, and reading and
 * showing match on the same strings, so a renamed caption must change in all of them. Typed rows
 * are to pass SprawdzDaneMenadzera before an object is read from them. The functions return
 * objects or fill rows and leave ObiektyN itself unchanged; storing the result is up to the
 * caller.
 */
#include "tarvo2/profile/menadzer_obiektow.h"

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/mysz_n.h"
#include "tarvo2/profile/obiekty_n.h"

namespace tarvo2 {

namespace {

double Liczba(const std::string& t) { return Funkcje.TekstNaLiczbe(t, 0.0); }

}  // namespace

const std::vector<std::string>& RodzajeMenadzera() {
  static const std::vector<std::string> r = {"Kratka", "Zjazd", "Skrzyżowanie", "Budynek",
                                             "Most", "Przepust", "Inny"};
  return r;
}

char LiteraMenadzera(const std::string& nazwa) {
  // Runs parallel to RodzajeMenadzera(): "Przepust" at index 5 gives 'P' and "Inny" at 6 gives
  // 'I'. A kind added to or moved in one list needs the same in the other, or the lookup gives a
  // wrong letter or reads past the array.
  static const char litery[] = {'K', 'Z', 'S', 'B', 'M', 'P', 'I'};
  const auto& r = RodzajeMenadzera();
  for (size_t i = 0; i < r.size(); ++i)
    if (r[i] == nazwa) return litery[i];
  return ' ';
}

// An unknown letter, such as the ' ' of LiteraMenadzera, gives no rows at all.
std::vector<WierszPanelu> WierszeMenadzera(char litera) {
  std::vector<std::string> p;
  switch (litera) {
    case 'K': p = {"Pik.", "Rze.", "Opis", "Odc.", "dx", "dy"}; break;
    case 'Z': p = {"Pik.", "Rze.", "Opis", "L/P", "Typ", "dx", "dy"}; break;
    case 'S':
    case 'I': p = {"Pik.", "Rze.", "Opis", "Typ", "dx", "dy"}; break;
    case 'M': p = {"Pik.", "Rze.", "Pik2.", "Rze2.", "Opis", "dx", "dy"}; break;
    case 'B': p = {"Pik.", "Rze.", "Pik2.", "Opis", "dx", "dy"}; break;
    case 'P': p = {"Pik.", "Rze.", "Rze2.", "Opis", "R", "dx", "dy"}; break;
    default: break;
  }
  // Built with the current separator so that the default looks like a typed number, for example
  // "0,00" under a comma.
  const std::string zero = std::string("0") + txt::DecimalSeparator() + "00";
  std::vector<WierszPanelu> w;
  for (const std::string& k : p) {
    std::string v;
    // Stations, levels and the description match none of these tests and start empty.
    if (k == "Odc." || k == "dx" || k == "dy" || k == "R") v = zero;
    if (k == "Typ") v = "1";
    if (k == "L/P") v = "L";
    w.push_back({k, v});
  }
  return w;
}

std::string SprawdzDaneMenadzera(std::vector<WierszPanelu>& wiersze) {
  // the panel's check covers the same captions and also "Odc." and a filled "Typ"
  return SprawdzPanel("Kratka", wiersze);
}

namespace {

// One row's value into its field of the object.
void UstawPole(ObiektNiwelety& o, const std::string& p, const std::string& t) {
  // Each caption sets at most one field, and an unknown caption changes nothing.
  if (p == "Pik.") o.Pik = static_cast<float>(Liczba(t));
  if (p == "Rze.") o.Rze = static_cast<float>(Liczba(t));
  if (p == "Pik2.") o.Pik2 = static_cast<float>(Liczba(t));
  if (p == "Rze2.") o.Rze2 = static_cast<float>(Liczba(t));
  if (p == "Odc.") o.Odc = static_cast<float>(Liczba(t));
  if (p == "dx") o.dx = static_cast<float>(Liczba(t));
  if (p == "dy") o.dy = static_cast<float>(Liczba(t));
  if (p == "Opis") o.Opis = txt::Cut(t, kMaksOpisObiektu);
  if (p == "R") o.R = static_cast<float>(Liczba(t));
  // An L anywhere in the text, in either case, means the left side, -1; anything else, even an
  // empty text, means +1.
  if (p == "L/P") o.sx = txt::Pos("L", txt::UpperCase(t)) > 0 ? -1.0f : 1.0f;
  if (p == "Typ") o.Typ = Funkcje.TekstNaCalkowita(t, 0);
}

}  // namespace

ObiektNiwelety CzytajObiektMenadzera(char litera, const std::vector<WierszPanelu>& wiersze) {
  ObiektNiwelety o;
  o.Rodzaj = litera;
  for (const auto& [p, t] : wiersze) UstawPole(o, p, t);
  return o;
}

// Works on a copy, so the object in the list stays as it was.
ObiektNiwelety ZmienionyObiektMenadzera(int32_t nr, char litera,
                                        const std::vector<WierszPanelu>& wiersze) {
  if (nr < 0 || nr >= static_cast<int32_t>(ObiektyN.size()))
    return CzytajObiektMenadzera(litera, wiersze);
  ObiektNiwelety o = ObiektyN[static_cast<size_t>(nr)];
  o.Rodzaj = litera;
  std::vector<WierszPanelu> pokazane = wiersze;
  // Renders the stored object into a copy of the rows, so captions and indexes match. A row whose
  // text still equals this rendering was not edited: if a level of 101.2345 is shown as 101.23 and
  // left alone, the object keeps 101.2345 instead of being rounded.
  PokazDaneObiektuMenadzera(nr, pokazane);
  for (size_t i = 0; i < wiersze.size(); ++i)
    if (wiersze[i].second != pokazane[i].second) UstawPole(o, wiersze[i].first, wiersze[i].second);
  return o;
}

void PokazDaneObiektuMenadzera(int32_t nr, std::vector<WierszPanelu>& wiersze) {
  if (nr < 0 || nr >= static_cast<int32_t>(ObiektyN.size())) return;
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(nr)];
  for (auto& [p, t] : wiersze) {
    if (p == "Pik.") t = LiczbaD(o.Pik);
    if (p == "Rze.") t = LiczbaD(o.Rze);
    if (p == "Pik2.") t = LiczbaD(o.Pik2);
    if (p == "Rze2.") t = LiczbaD(o.Rze2);
    if (p == "Odc.") t = LiczbaD(o.Odc);
    if (p == "dx") t = LiczbaD(o.dx);
    if (p == "dy") t = LiczbaD(o.dy);
    if (p == "R") t = LiczbaD(o.R);
    if (p == "Opis") t = o.Opis;
    // The side is shown by sign alone, and 0 counts as "P".
    if (p == "L/P") t = o.sx >= 0 ? "P" : "L";
    if (p == "Typ") t = txt::IntToStr(o.Typ);
  }
}

std::string OpisZmianyObiektu(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(ObiektyN.size())) return "Zmień";
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(nr)];
  return "Zmień: pik=" + LiczbaD(o.Pik) + "; rze=" + LiczbaD(o.Rze);
}

// Levels and stations are compared as exact floats, so o must carry the stored values, not ones
// read back from rounded text. The loop does not stop at a match, which makes the last one win.
int32_t OstatniTakiObiekt(const ObiektNiwelety& o) {
  int32_t w = -1;
  for (size_t i = 0; i < ObiektyN.size(); ++i)
    if (ObiektyN[i].Pik == o.Pik && ObiektyN[i].Rze == o.Rze && ObiektyN[i].Opis == o.Opis)
      w = static_cast<int32_t>(i);
  return w;
}

std::vector<std::vector<std::string>> TabelaMenadzera(char litera) {
  // Has to run before the loop, which reads the table it builds. It changes the shared
  // EdycjaObiektN, not a private copy.
  EdycjaObiektN.ZbudujTabele(std::string(1, litera));
  std::vector<std::vector<std::string>> t;
  int32_t r = 0;
  // The first column counts the rows of this table and the last gives the place among all objects:
  // a second row with NrObiektu 6 shows 2 and 7.
  for (const WpisTabeliObiektow& e : EdycjaObiektN.ObiektyTabeli)
    t.push_back({txt::IntToStr(++r), Funkcje.PikietazNaTekst(e.Obiekt.Pik),
                 txt::FormatFloat(FormatRzednych, e.Obiekt.Rze), e.Obiekt.Opis,
                 txt::IntToStr(e.NrObiektu + 1)});
  return t;
}

}  // namespace tarvo2
