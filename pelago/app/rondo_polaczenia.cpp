#include "pelago/app/rondo_polaczenia.h"

#include "pelago/app/form1.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/proj_plan.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/ui/gen_rondo_form.h"

namespace pelago::app {

namespace {

TfGenRondo* forma = nullptr;

void Komunikat(const std::string& k) {
  if (k.size() >= 2 && OknoGlowne().Komunikat) OknoGlowne().Komunikat(k);
}

}  // namespace

TfGenRondo* OknoRonda() { return forma; }

void PolaczRondo(TForm1& f) {
  forma = new TfGenRondo(&f);
  TfGenRondo* r = forma;

  // the mouse operations: kind 'R' here, the other kinds to whoever installed them before
  TPortyEkranu& e = PortyEkranu();
  e.NoweRondo = [r](double x, double y) { r->NoweRondo(x, y); };
  e.WskazRondo = [prev = e.WskazRondo](char rodzaj, int32_t x, int32_t y) {
    if (rodzaj == 'R') return GenRondo.WskazRondo(x, y);
    return prev ? prev(rodzaj, x, y) : -1;
  };
  e.EdytujRondo = [r, prev = e.EdytujRondo](char rodzaj, int32_t i) {
    if (rodzaj != 'R') {
      if (prev) prev(rodzaj, i);
      return;
    }
    std::string k;
    r->EdytujRondo(i, k);
    Komunikat(k);
  };
  e.UsunRondo = [prev = e.UsunRondo](char rodzaj, int32_t i) {
    if (rodzaj != 'R') {
      if (prev) prev(rodzaj, i);
      return;
    }
    std::string k;
    GenRondo.UsunRondo(i, k);
    Komunikat(k);
  };
  e.NajblizszySrodekRonda = [prev = e.NajblizszySrodekRonda](int32_t x, int32_t y, TPunktWskazany& p) {
    TPunktWskazany a;
    if (prev) prev(x, y, a);
    TPunktWskazany b;
    GenRondo.NajblizszySrodek(x, y, b);
    p = BlizszyWskazany(a, b);
  };

  // the command words ERON(n), URON(n) (numbers from 1)
  TPortyPolecen& p = PortyPolecen();
  p.EdytujRondo = [r](int32_t nr, std::string& k) { r->EdytujRondo(nr - 1, k); };
  p.UsunRondo = [](int32_t nr, std::string& k) { GenRondo.UsunRondo(nr - 1, k); };

  // the model file: every loaded roundabout computed again
  pliki::Porty().ObliczRondo = [](TRondo& x) { GenRondo.ObliczRondo(x, x); };

  // the plan: the circular roundabouts first, then what was installed before
  TRysunkiGeneratorow& g = RysunkiGeneratorow();
  g.Ronda = [prev = g.Ronda] {
    if (wlpro.rRonda) GenRondo.RysujRonda();
    if (prev) prev();
  };
}

}  // namespace pelago::app
