#include "pelago/app/trasa_polaczenia.h"

#include <QObject>
#include <string>

#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/trasa_tabela.h"
#include "pelago/road/trasa_warstwy.h"
#include "pelago/road/ui/trasa_form.h"

namespace pelago::app {

namespace {

TfTrasa* okno = nullptr;
TForm1* glowne = nullptr;

void PolecenieTrasa(const SlowoPolecenia& s, std::string& komunikat) {
  if (s.slowo != "TRA" && s.slowo != "TRASA") return;
  if (!okno || !glowne) return;
  komunikat = "Menadzer trasa współrzędne, parametry.";
  glowne->Komunikat(komunikat);
  okno->exec();
  wlpro.rTrasa = 1;
  glowne->UstawPrzyciskiWarstw();
}

void PolecenieProfileTarvo(const SlowoPolecenia& s, std::string& komunikat) {
  if (!okno) return;
  if (s.slowo == "LNIW" || s.p5 == "LNIW(") {
    const std::string nazwa =
        s.slowo == "LNIW" ? std::string() : Funkcje.TekstWNawiasie(Polecenia().TekstPolecenia);
    okno->WczytajGNiwTARVO(nazwa, komunikat);
  } else if (s.slowo == "LNXYRO") {
    okno->WczytajNXYROTARVO(komunikat);
  } else if (s.slowo == "LNXY") {
    okno->WczytajNXYTARVO(komunikat);
  }
}

}  // namespace

TfTrasa* OknoTrasy() { return okno; }

void UtworzOknaTrasy(TForm1& f) {
  okno = new TfTrasa(&f);
  glowne = &f;
  TPolaczeniaTfTrasa& p = PolaczeniaTfTrasa();
  p.Przerysuj = [&f] { f.Przerysuj(); };
  p.UsunZaznaczenie = [&f] { f.UsunZaznaczenie(); };
  // the vertex dialog of a double-clicked row is not part of this program yet
  p.PokazZalom = nullptr;
  ZainstalujWarstwyTrasy();
  QObject::connect(&f, &QObject::destroyed, [] {
    PolaczeniaTfTrasa() = {};
    WarstwyTrasy() = {};
    okno = nullptr;
    glowne = nullptr;
  });
  TPolecenia& pol = Polecenia();
  if (pol.ZnaneSlowo("TRA")) return;  // the interpreter outlives a window: registered once
  pol.Rejestruj(GrupaPolecen::Trasa, PolecenieTrasa, {"TRA", "TRASA"});
  pol.Rejestruj(GrupaPolecen::Dane, PolecenieProfileTarvo, {"LNIW", "LNIW(", "LNXYRO", "LNXY"});
}

}  // namespace pelago::app
