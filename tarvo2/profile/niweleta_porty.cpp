/*
 * Holds the one set of hooks through which the profile code reaches messages, questions, route
 * data and other modules. A factory function builds the defaults, used both at start-up and on
 * reset.
 */
#include "tarvo2/profile/niweleta_porty.h"

#include "common/platform/dialogs.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

namespace {
// Sets each hook, because calling an empty std::function throws. The lambdas capture nothing and
// read the program state when called.
PortyNiwelety Domyslne() {
  PortyNiwelety p;
  p.Komunikat = [](const std::string& t) { PokazWiadomosc(t); };
  p.PytanieTakNie = [](const std::string& q) {
    return plat::IsYes(plat::Questions().AskYesNo(q, ""));
  };
  // Inside the lambda the name means the global flag, not the member of p being assigned.
  p.ProjektZmieniony = [] { ProjektZmieniony = 1; };
  p.PrzekrojeNieaktualne = [](const std::string&) {};
  p.DodajBladNiwelety = [](const std::string& t, uint8_t f, float pik, float rze) {
    ZmienneProg.DodajBladNiwelety(t, f, pik, rze);
  };
  p.KasujBledyNiwelety = [] { KomunikatyNiwelety.clear(); };
  p.Trasa = [] {
    DaneTrasyDlaNiwelety t;
    t.LiczbaZalomow = DaneUstawieniaTrasy.LiczbaZalomow;
    t.TrasaPoprawna = DaneUstawieniaTrasy.TrasaPoprawna != 0;
    t.PikPoczatkowy = DaneUstawieniaTrasy.PikPoczatkowy;
    t.PikKoncowy = DaneUstawieniaTrasy.PikKoncowy;
    return t;
  };
  p.PikietazePrzekrojow = [] { return std::vector<double>{}; };
  p.PikNaX = [](double pik) { return pik; };
  p.RzednaNaY = [](double rze) { return rze; };
  p.PrzeliczPoziomOdniesienia = [] {};
  p.PrzeliczBloki = [] {};
  p.PrzeliczPoEtykietach = [] {};
  p.CofkaBloku = [](const KrokCofki&, bool) {};
  return p;
}
PortyNiwelety g_porty = Domyslne();
}  // namespace

PortyNiwelety& Porty() { return g_porty; }
// Assigns in place, so references obtained from Porty() stay valid, while hooks installed by
// modules are lost.
void PrzywrocDomyslnePorty() { g_porty = Domyslne(); }

}  // namespace tarvo2
