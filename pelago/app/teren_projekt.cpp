#include "pelago/app/teren_projekt.h"

#include "common/text/numbers.h"
#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/piki_trasy.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/ui/polz_form.h"
#include "pelago/surfaces/ui/wczytanie_form.h"
#include "pelago/surfaces/wykop_nasyp.h"

namespace pelago::app {

namespace {

TForm1* okno = nullptr;
TfPolZ* polZ = nullptr;
TWczytanieDanych* wczytanie = nullptr;

}  // namespace

TfPolZ* FormaPolZ() { return polZ; }
TWczytanieDanych* FormaWczytania() { return wczytanie; }

std::string PolecenieOBL() {
  std::string k;
  ObliczTroj2Z(k);
  if (OknoGlowne().KomunikatLog)
    OknoGlowne().KomunikatLog("Czas gen. trój2z = " + txt::FormatFloat("############0.00##", wlpro.CzasTroj2Z) +
                              "[s]  obl.ALL = " + txt::FormatFloat("############0.00##", wlpro.CzasObliczen) + "[s]");
  return k;
}

std::string PolecenieGT() {
  if (polZ) polZ->exec();
  return "Generowanie PROJ z trasy, połówek i niwelety";
}

std::string PolecenieGPT(bool skarpy) {
  std::string k;
  GenerujPROJzTrasy(skarpy ? 1 : 0, k);
  return k;
}

std::string PolecenieRPIKPO() {
  const bool bylo = rT.rOpisyPikiet != 0;
  rT.rOpisyPikiet = bylo ? 0 : 1;
  if (!bylo) GenerujPikiTrasy(1);
  return "Włącz/Wyłącz rysowanie podział na odcinki trasy (generowanie terenu).";
}

std::string PolecenieWczytaj(const std::string& teren) {
  if (okno) okno->UstawAktywnyTeren(teren);
  std::string k;
  if (wczytanie) wczytanie->WczytajDane(k);
  return k;
}

void PolaczTerenProjektowy(TForm1& f) {
  okno = &f;
  if (!polZ || polZ->parent() != &f) polZ = new TfPolZ(&f);
  if (!wczytanie || wczytanie->parent() != &f) wczytanie = new TWczytanieDanych(&f);
  TWarstwyPlanu& L = WarstwyPlanu();
  L.Troj2ZObliczone = [] { return wlpro.ObliczoneTroj2Z != 0 && Troj2Z.Ilosc > 0; };
  L.WykopNasyp = [] { RysujWykopNasyp(wlP.Przelaczniki[3] != 0, wlP.Przelaczniki[4] != 0); };
  L.Troj2ZLinie = [] { RysujTroj2ZLinie(); };
  TPolecenia& p = Polecenia();
  if (p.ZnaneSlowo("GPTS")) return;  // registered by an earlier window
  p.Rejestruj(
      GrupaPolecen::Dane,
      [](const SlowoPolecenia& s, std::string& k) {
        if (s.slowo == "LXYZT" || s.slowo == "LWT") k = PolecenieWczytaj("TEREN");
        if (s.slowo == "LXYZP" || s.slowo == "LWP") k = PolecenieWczytaj("PROJ");
      },
      {"LXYZT", "LWT", "LXYZP", "LWP"});
  p.Rejestruj(
      GrupaPolecen::Obliczenia,
      [](const SlowoPolecenia& s, std::string& k) {
        if (s.slowo == "OBL") k = PolecenieOBL();
        if (s.slowo == "GT") k = PolecenieGT();
        if (s.slowo == "GPT") k = PolecenieGPT(false);
        if (s.slowo == "GPTS") k = PolecenieGPT(true);
      },
      {"OBL", "GT", "GPT", "GPTS"});
  p.Rejestruj(
      GrupaPolecen::Trasa,
      [](const SlowoPolecenia& s, std::string& k) {
        if (s.slowo == "PTRA") WprowadzPodzialTrasy(k);
        if (s.slowo == "PNIW") WprowadzPodzialNiwelety(k);
        if (s.slowo == "RPIKPO") k = PolecenieRPIKPO();
      },
      {"PTRA", "PNIW", "RPIKPO"});
}

}  // namespace pelago::app
