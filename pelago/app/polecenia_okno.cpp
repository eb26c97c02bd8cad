#include "pelago/app/polecenia_okno.h"

#include <QPointer>

#include "common/text/numbers.h"
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia_grupy.h"

namespace pelago::app {

namespace {
QPointer<TForm1> okno;
}  // namespace

void PolaczPoleceniaOkna(TForm1& f)
{
    okno = &f;
    TOknoPolecen& o = OknoPolecen();
    o.Tryby = &f.Tryby;
    o.UstawPolecenieEdycji = [](const std::string& s) {
        return okno ? okno->UstawPolecenieEdycji(false, s) : std::string{};
    };
    o.PokazLog = [](bool on) {
        if (okno)
            okno->MemoSecret->setVisible(on);
    };
    o.TrybArkuszy = [] { return okno && okno->TrybArkuszy; };
    o.WlaczTrybArkuszy = [](std::string& k) { return okno && okno->WlaczTrybArkuszy(k); };
    o.PokazPomoce = [] {
        if (!okno)
            return;
        okno->PokazPrzelaczniki();
        okno->CB_SiatkaSkok->setCurrentText(
            QString::fromStdString(txt::FormatFloat("############0.##", model::KrokSiatki())));
    };
    o.PokazTrase = [] {
        if (okno)
            okno->UstawPrzyciskiWarstw();
    };
    TPolecenia& p = Polecenia();
    if (!p.ZnaneSlowo("WGS"))
        RejestrujGrupyPolecen(p);
}

}  // namespace pelago::app
