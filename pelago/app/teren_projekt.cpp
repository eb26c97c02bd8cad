#include "pelago/app/teren_projekt.h"

#include <QPointer>

#include "pelago/app/form1.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/raporty.h"
#include "pelago/surfaces/piki_trasy.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/ui/polz_form.h"
#include "pelago/surfaces/ui/wczytanie_form.h"
#include "pelago/surfaces/wykop_nasyp.h"

namespace pelago::app {

namespace {

// Freed with their main window; the pointers then read null.
QPointer<TfPolZ> polZ;
QPointer<TWczytanieDanych> wczytanie;

// The buttons of TfPolZ that open other subsystems' editors follow whether those are built.
void DostepnoscPolZ() {
  if (!polZ) return;
  const TPortyPolecen& c = PortyPolecen();
  polZ->B_DefPolowki->setEnabled(bool(c.PokazEdytorPolowek));
  polZ->B_DodajNiw->setEnabled(bool(c.DodajNiweleteXYRO) && bool(c.PokazEdytorXYRO));
  polZ->B_EdycjaNiw->setEnabled(bool(c.PokazEdytorXYRO));
  polZ->Button1->setEnabled(bool(c.WczytajGNiwTARVO));
}

}  // namespace

TfPolZ* FormaPolZ() { return polZ; }
TWczytanieDanych* FormaWczytania() { return wczytanie; }

void PolaczTerenProjektowy(TForm1& f) {
  if (!polZ || polZ->parent() != &f) polZ = new TfPolZ(&f);
  if (!wczytanie || wczytanie->parent() != &f) wczytanie = new TWczytanieDanych(&f);
  // "Info o wprowadzone dane terenów": the existing ground's report in the report window
  wczytanie->InfoTEREN = [] { InfoTEREN(); };

  // the calculation on the plan
  TWarstwyPlanu& L = WarstwyPlanu();
  L.Troj2ZObliczone = [] { return wlpro.ObliczoneTroj2Z != 0 && Troj2Z.Ilosc > 0; };
  L.WykopNasyp = [] { RysujWykopNasyp(wlP.Przelaczniki[3] != 0, wlP.Przelaczniki[4] != 0); };
  L.Troj2ZLinie = [] { RysujTroj2ZLinie(); };

  // the words
  TPortyPolecen& c = PortyPolecen();
  c.WczytajDane = [](std::string& k) {
    if (wczytanie) wczytanie->WczytajDane(k);
  };
  c.ObliczTroj2Z = [](std::string& k, double& czasTroj, double& czasCaly) {
    ObliczTroj2Z(k);
    czasTroj = SumyTroj2Z.CzasPrzeciec;
    czasCaly = SumyTroj2Z.CzasCaly;
  };
  c.PokazGenerowaniePROJzTrasy = [] {
    if (!polZ) return;
    DostepnoscPolZ();
    polZ->exec();
  };
  c.GenerujPROJzTrasy = [](int32_t skarpy, std::string& k) { GenerujPROJzTrasy(skarpy ? 1 : 0, k); };
  c.WprowadzPodzialTrasy = [](std::string& k) { WprowadzPodzialTrasy(k); };
  c.WprowadzPodzialNiwelety = [](std::string& k) { WprowadzPodzialNiwelety(k); };
  c.GenerujPikiTrasy = [] { GenerujPikiTrasy(1); };

  // what TfPolZ opens of the route, profile and half-section editors, through their words' hooks
  TPortyPolowek& p = PortyPolowek();
  p.EdytujDefinicje = [] {
    if (PortyPolecen().PokazEdytorPolowek) PortyPolecen().PokazEdytorPolowek();
  };
  p.DodajNiweleteXYRO = [] { return PortyPolecen().DodajNiweleteXYRO && PortyPolecen().DodajNiweleteXYRO(""); };
  p.EdytujNiwelete = [] {
    if (!PortyPolecen().PokazEdytorXYRO) return false;
    PortyPolecen().PokazEdytorXYRO();
    return true;
  };
  p.WczytajNiweleteTVR = [] {
    std::string k = "Anulowano wczytanie danych niwelety.";
    if (PortyPolecen().WczytajGNiwTARVO) PortyPolecen().WczytajGNiwTARVO("", k);
    return k;
  };
}

}  // namespace pelago::app
