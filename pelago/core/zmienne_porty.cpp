/*
 * Keeps one hook set in a function-local static, built by Domyslne on first use, so even code
 * running during static initialisation gets callable hooks.
 */
#include "pelago/core/zmienne_porty.h"

#include "common/platform/dialogs.h"
#include "common/text/strings.h"

namespace pelago {

namespace {

PortyZmiennych Domyslne() {
  PortyZmiennych p;
  p.UstawTytul = [](const std::string&) {};
  p.UstawAktywnyTeren = [](const std::string& nazwa) {
    wlpro.AktywnyTeren = txt::SameText(nazwa, "PROJ") ? 2 : 1;
  };
  p.UstawPomoceRysowania = [](const TPomoceRysowania&) {};
  p.AnulujOperacje = [] {};
  p.KomunikatLog = [](const std::string&) {};
  p.DodajOpis = [](const std::string&) {};
  p.PytanieTakNie = [](const std::string& pytanie) {
    return plat::IsYes(plat::Questions().AskYesNo(pytanie, "Pytanie"));
  };
  return p;
}

PortyZmiennych& Instancja() {
  static PortyZmiennych p = Domyslne();
  return p;
}

}  // namespace

PortyZmiennych& PortyZm() { return Instancja(); }

// Assigns into the existing object, so references already taken from PortyZm stay valid and reach
// the defaults.
void PrzywrocDomyslnePortyZm() { Instancja() = Domyslne(); }

}  // namespace pelago
