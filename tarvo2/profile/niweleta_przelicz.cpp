/*
 * Recomputes the profile in a fixed order and then checks the result. Extents and the XYRO element
 * lists come first, then the hooks for reference level and blocks, the main and terrain lines, the
 * labels and a closing hook. The checks run last because they read what those steps left in wlNiw,
 * wlTer and ElementyNiwelety. Findings go through Porty() into the profile message list, which the
 * report functions number and display.
 */
#include "tarvo2/profile/niweleta_przelicz.h"

#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/etykiety.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

void PrzeliczNiwelety() {
  // With no rows the extent function is skipped and the count is zeroed here, so a count from rows
  // since deleted does not linger.
  if (!WierszeNiwelety.empty()) ZakresNiweletyGlownej();
  else wlNiw.Liczba = 0;
  if (!WierszeTerenu.empty()) ZakresTerenuNiwelety();
  else wlTer.Liczba = 0;
  for (int32_t i = 0; i < IloscNiwXYRO(); ++i) ObliczNiweleteXYRONr(i);
  for (int32_t i = 0; i < IloscNiwXY(); ++i) ZakresNiweletyXYNr(i);
  ZakresRysunkuNiwelety();
  // With terrain but no grade line yet, the main line borrows the terrain extents. This has to
  // precede the hooks and label steps below, which run even without a grade line.
  if (WierszeNiwelety.empty() && !WierszeTerenu.empty()) {
    wlNiw.PikKoncowy = wlTer.PikKoncowy;
    wlNiw.RzednaMax = wlTer.RzednaMax;
    wlNiw.PikPoczatkowy = wlTer.PikPoczatkowy;
    wlNiw.RzednaMin = wlTer.RzednaMin;
  }
  Porty().PrzeliczPoziomOdniesienia();
  Porty().PrzeliczBloki();
  ObliczNiweleteGlowna();
  ObliczTerenNiwelety();
  // Level and difference labels depend on a valid grade line, so they wait for
  // ObliczNiweleteGlowna to set Poprawna. The other label lists are rebuilt regardless.
  if (wlNiw.Poprawna) {
    EtykietyRzednychNiwelety();
    EtykietyRoznicNiwelety();
  }
  EtykietyPikietazyNiwelety();
  EtykietyTerenuNiwelety();
  EtykietyPrzekrojowNiwelety();
  EtykietyDowolNiwelety();
  Porty().PrzeliczPoEtykietach();
  wlNiw.Zmieniona = false;
  SprawdzNiwelete();
}

namespace {
std::string F(double v) { return txt::FormatFloat("###########0.00", v); }
void Blad(const std::string& t, double pik = 0.0, double rze = 0.0) {
  Porty().DodajBladNiwelety(t, 1, static_cast<float>(pik), static_cast<float>(rze));
}
}  // namespace

void SprawdzNiwelete() {
  // Emptying the list first keeps repeated runs from piling up the same findings.
  Porty().KasujBledyNiwelety();
  const int32_t n = static_cast<int32_t>(WierszeNiwelety.size());
  if (n < 2)
    Blad("Definicja niwelety musi składać się z min. 2 punktów (pik. oraz rzędne) !");
  if (WierszeTerenu.size() < 2)
    Blad("Definicja terenu dla niwelety musi składać się z min. 2 punktów (pik. oraz rzędne) !");
  const auto& e = ElementyNiwelety;
  // Rows and elements are read side by side below, so the shorter list sets the limit if the two
  // are out of step.
  const int32_t ne = std::min<int32_t>(n, static_cast<int32_t>(e.size()));
  // Only inner vertices are tested, as the first and last have no grade on one side. With 4 rows k
  // runs over 1 and 2, reported as positions 2 and 3.
  for (int32_t k = 1; k <= ne - 2; ++k) {
    const double r = TekstNaLiczbeNiw(WierszeNiwelety[k].R);
    // An arc tangent to two equal grades does not exist, so a positive radius here is an error.
    // The grades are compared with a small tolerance because they are computed values.
    if (r > 0 && std::fabs(static_cast<double>(e[k].Spadek) - static_cast<double>(e[k + 1].Spadek)) <= 1e-8)
      Blad("Niw GŁÓWNA: Nie można wpisać promienia między tworzące o jednakowym spadku! poz (" +
               std::to_string(k + 1) + ")",
           e[k].Pik, e[k].Rzedna);
  }
  for (int32_t k = 1; k <= ne - 1; ++k) {
    // Compares where the arc at k begins with where the previous one ends, allowing 0.001 for
    // rounding. If the previous arc ends at 120.000, a start at 119.9995 passes and one at 119.990
    // is reported.
    if (e[k].PikPLK + 0.001 < e[k - 1].PikKLK)
      Blad("Niw. GŁÓWNA: PROMIENIE (lub promień i wierzchołek) zachodzą na siebie! poz(" +
               std::to_string(k + 1) + ")",
           e[k].Pik, e[k].Rzedna);
  }
  // The remaining checks compare against the extents of the main line, which mean something only
  // when it is valid.
  if (!wlNiw.Poprawna) return;

  const DaneTrasyDlaNiwelety t = Porty().Trasa();
  if (t.LiczbaZalomow < 2) Blad("Brak definicji trasy w planie !");
  if (t.TrasaPoprawna) {
    // Ends may differ by up to 0.02: with the grade line starting at 0.00, a route starting at
    // 0.01 passes and one at 0.03 is reported.
    if (std::fabs(t.PikPoczatkowy - wlNiw.PikPoczatkowy) > 0.02)
      Blad("Pik. POCZĄTKOWY trasy różny od niwelety głównej " + F(wlNiw.PikPoczatkowy) + "<>" +
           F(t.PikPoczatkowy) + " !");
    if (std::fabs(t.PikKoncowy - wlNiw.PikKoncowy) > 0.02)
      Blad("Pik. KOŃCOWY trasy różny od niwelety głównej " + F(wlNiw.PikKoncowy) + "<>" +
           F(t.PikKoncowy) + " !");
  }
  // The terrain has to cover the whole grade line, and no tolerance applies: terrain starting at
  // 10.00 under a line starting at 9.99 is reported.
  if (wlNiw.PikPoczatkowy < wlTer.PikPoczatkowy)
    Blad("Teren niwelety powinien być zdefiniowany bliżej niwelecie pik. " +
         F(wlNiw.PikPoczatkowy) + " !");
  if (wlNiw.PikKoncowy > wlTer.PikKoncowy)
    Blad("Teren niwelety powinien być zdefiniowany dalej niwelecie pik. " + F(wlNiw.PikKoncowy) +
         " !");
  for (double s : Porty().PikietazePrzekrojow()) {
    if (s < wlNiw.PikPoczatkowy - 0.01)
      Blad("Przekrój " + F(s) + " poza obszarem zdefiniowanej niwelety min. pik. " +
           F(wlNiw.PikPoczatkowy) + " !");
    if (s > wlNiw.PikKoncowy + 0.01)
      Blad("Przekrój " + F(s) + " poza obszarem zdefiniowanej niwelety max. pik. " +
           F(wlNiw.PikKoncowy) + " !");
  }
  // Shared by both kinds of additional profile. The ends are tested separately, so a profile
  // overhanging on both sides gives two messages.
  auto dodatkowa = [](const char* rodzaj, const std::string& nazwa, double p0, double p1) {
    if (p0 < wlNiw.PikPoczatkowy - 0.01)
      Blad(std::string(rodzaj) + nazwa + " poza obszarem zdefiniowanej niwelety głównej, pik. " +
           F(wlNiw.PikPoczatkowy) + " !");
    if (p1 > wlNiw.PikKoncowy + 0.01)
      Blad(std::string(rodzaj) + nazwa + " poza obszarem zdefiniowanej niwelety głównej, pik. " +
           F(wlNiw.PikKoncowy) + " !");
  };
  for (const auto& p : NiweletyXYRO) dodatkowa("Niweleta XYRO dodatkowa ", p.Nazwa, p.PikPoczatkowy, p.PikKoncowy);
  for (const auto& p : NiweletyXY) dodatkowa("Niweleta XY dodatkowa ", p.Nazwa, p.PikPoczatkowy, p.PikKoncowy);
  // Objects may lie up to 10 outside the line in station and in level. For a line from 0 to 500,
  // an object at 508 passes and one at 511 is reported. Station and level are separate tests, so
  // one object can give two messages.
  for (const auto& o : ObiektyN) {
    if (o.Pik < wlNiw.PikPoczatkowy - 10.0 || o.Pik > wlNiw.PikKoncowy + 10.0)
      Blad("Obiekt " + o.Opis + " poza obszarem zdefiniowanej niwelety głównej, pik. " + F(o.Pik) +
           " !");
    if (o.Rze < wlNiw.RzednaMin - 10.0 || o.Rze > wlNiw.RzednaMax + 10.0)
      Blad("Obiekt " + o.Opis + " poza obszarem zdefiniowanej niwelety głównej, pik. " + F(o.Pik) +
           " rze. " + F(o.Rze) + " !");
  }
}

std::vector<std::string> RaportKomunikatowNiwelety(const std::vector<std::string>& komunikaty) {
  std::vector<std::string> l;
  // The empty result is the signal PokazKomunikatyNiwelety uses to show a plain message instead of
  // a report with only a heading.
  if (komunikaty.empty()) return l;
  const std::string kreski = "---------------------------------------------------------------";
  l.push_back(kreski);
  l.push_back("       Lista komunikatów (błędów)   NIWELETA");
  l.push_back(kreski);
  l.push_back(" Lp.     Opis");
  l.push_back(kreski);
  l.push_back("");
  for (size_t i = 0; i < komunikaty.size(); ++i) {
    // Numbers are padded on the left to three characters so the texts line up: 7 becomes two
    // blanks and 7, while 1000 keeps its four digits.
    std::string nr = std::to_string(i + 1);
    while (nr.size() < 3) nr.insert(nr.begin(), ' ');
    l.push_back(txt::TrimRight(nr + "  " + komunikaty[i]));
  }
  return l;
}

void PokazKomunikatyNiwelety() {
  std::vector<std::string> teksty;
  teksty.reserve(KomunikatyNiwelety.size());
  // Shows the list as the last check left it; nothing is recomputed here.
  for (const TKomunikat& k : KomunikatyNiwelety) teksty.push_back(k.Tekst);
  const std::vector<std::string> linie = RaportKomunikatowNiwelety(teksty);
  if (linie.empty()) {
    PokazWiadomosc("Brak komunikatów (błędów).");
    return;
  }
  // The hook is optional: if none is installed, the report is not shown.
  if (PortyTabelNiw().PokazOpis) PortyTabelNiw().PokazOpis(linie);
}

}  // namespace tarvo2
