#include "pelago/app/trasa_polaczenia.h"

#include <QObject>
#include <string>

#include "pelago/app/form1.h"
#include "pelago/app/porty_polecen.h"
#include "pelago/app/warstwy_planu.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/road/niw_xy.h"
#include "pelago/road/niw_xyro.h"
#include "pelago/road/trasa_tabela.h"
#include "pelago/road/trasa_warstwy.h"
#include "pelago/road/ui/niw_xy_form.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "pelago/road/ui/trasa_form.h"
#include "pelago/road/ui/zalom_forma.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"

namespace pelago::app {

namespace {

TfTrasa* okno = nullptr;
TENiwNN* oknoNN = nullptr;
TENiwXY* oknoXY = nullptr;
TfTZalom* oknoZalomu = nullptr;
const TForm1* glowne = nullptr;  // the window the forms and hooks belong to

}  // namespace

TfTrasa* OknoTrasy() { return okno; }
TENiwNN* OknoNiwelety() { return oknoNN; }
TENiwXY* OknoNiweletyXY() { return oknoXY; }

void UtworzOknaTrasy(TForm1& f) {
  okno = new TfTrasa(&f);
  oknoNN = new TENiwNN(&f);
  oknoXY = new TENiwXY(&f);
  glowne = &f;
  // the profile editors keep the terrain line of their preview and their picks between showings
  f.KopieModelu.push_back({nullptr,
                           [] {
                             for (TFormaNiwelety* o : {static_cast<TFormaNiwelety*>(oknoNN),
                                                       static_cast<TFormaNiwelety*>(oknoXY)})
                               if (o) o->ModelZastapiony();
                           },
                           nullptr, nullptr});
  TPolaczeniaTfTrasa& p = PolaczeniaTfTrasa();
  p.Przerysuj = [&f] { f.Przerysuj(); };
  p.UsunZaznaczenie = [&f] { f.UsunZaznaczenie(); };
  // the vertex dialog: a double-clicked row of the route table, a double click on a vertex of
  // the plan
  oknoZalomu = new TfTZalom(&f);
  oknoZalomu->PokazOpcje = [] {
    if (TOpcjeRysunkowe* o = FormaOpcji()) o->exec();
  };
  auto zalom = [](int32_t i) {
    if (!oknoZalomu) return;
    oknoZalomu->PokazZalom(i);
    oknoZalomu->exec();
  };
  p.PokazZalom = zalom;
  PortyEkranu().EdytujWierzcholekTrasy = zalom;
  ZainstalujWarstwyTrasy();

  // what the command words open
  TPortyPolecen& c = PortyPolecen();
  c.PokazMenadzerTrasy = [] {
    if (okno) okno->exec();
  };
  c.WczytajGNiwTARVO = [](const std::string& nazwa, std::string& k) {
    if (okno) okno->WczytajGNiwTARVO(nazwa, k);
  };
  c.WczytajNXYROTARVO = [](std::string& k) {
    if (okno) okno->WczytajNXYROTARVO(k);
  };
  c.WczytajNXYTARVO = [](std::string& k) {
    if (okno) okno->WczytajNXYTARVO(k);
  };
  c.PokazEdytorXYRO = [] {
    if (!oknoNN) return;
    oknoNN->WypelnijTabele();
    oknoNN->exec();
  };
  c.PokazEdytorXY = [] {
    if (!oknoXY) return;
    oknoXY->WypelnijTabele();
    EdytorNiwXY().PrzygotujPodglad();
    EdytorNiwXY().ObliczZakres();
    oknoXY->exec();
  };
  c.DodajNiweleteXYRO = [](const std::string& nazwa) {
    return EdytorNiwNN().DodajNiweleteXYRO(nazwa, -1).Ok != 0;
  };
  c.DodajNiweleteXY = [](const std::string& nazwa) {
    return EdytorNiwXY().DodajNiweleteXY(nazwa, -1).Ok != 0;
  };

  // the loader and the export compute a profile's elements through the profile code
  pliki::Porty().ObliczElementyXYRO = [](NiweletaXYRO& n) { ObliczElementyXYRO(n); };

  QObject::connect(&f, &QObject::destroyed, [&f] {
    // a window destroyed after a newer one was connected leaves the newer one's hooks alone
    if (glowne != &f) return;
    glowne = nullptr;
    pliki::Porty().ObliczElementyXYRO = nullptr;
    PolaczeniaTfTrasa() = {};
    WarstwyTrasy() = {};
    TPortyPolecen& c = PortyPolecen();
    c.PokazMenadzerTrasy = nullptr;
    c.WczytajGNiwTARVO = nullptr;
    c.WczytajNXYROTARVO = nullptr;
    c.WczytajNXYTARVO = nullptr;
    c.PokazEdytorXYRO = nullptr;
    c.PokazEdytorXY = nullptr;
    c.DodajNiweleteXYRO = nullptr;
    c.DodajNiweleteXY = nullptr;
    okno = nullptr;
    oknoNN = nullptr;
    oknoXY = nullptr;
    EdytorNiwNN().Przerysuj = nullptr;
    EdytorNiwXY().Przerysuj = nullptr;
  });
}

}  // namespace pelago::app
