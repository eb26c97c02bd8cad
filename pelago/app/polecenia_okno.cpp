/*
 * Gives the command groups their access to the main window. PolaczPoleceniaOkna keeps the form in
 * a guarded pointer and fills the shared record from OknoPolecen() with callbacks that look the
 * form up at the moment of the call. Once the form is destroyed, those callbacks do nothing or
 * return an empty, false or default result. A later call redirects them to the new form without
 * registering the groups again.
 */
#include "pelago/app/polecenia_okno.h"

#include <QPointer>

#include "common/text/numbers.h"
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/polecenia_grupy.h"
#include "pelago/surfaces/ui/gen_nmt_form.h"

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
        return okno ? okno->UstawPolecenieEdycji(true, s) : std::string{};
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
        // the step shown in its box (a step not in the list is added to it)
        const QString t = QString::fromStdString(txt::FormatFloat("############0.##", model::KrokSiatki()));
        QComboBox* cb = okno->CB_SiatkaSkok;
        int i = cb->findText(t);
        if (i < 0) {
            cb->addItem(t);
            i = cb->count() - 1;
        }
        cb->setCurrentIndex(i);
    };
    o.OtworzPrzyklady = [](std::string& k) {
        if (!okno)
            return;
        // The folder has to be set before the dialog is opened. The name is appended directly, so
        // FolderProgramu must already end with a separator.
        okno->FolderOdczytu = okno->FolderProgramu + "PrzykladyNMT/";
        okno->WczytajZDialogu("mtp", k);
    };
    o.UstawieniaGenerowania = [] {
        const TGenNMT* g = okno ? okno->findChild<TGenNMT*>() : nullptr;
        return g ? g->Ustawienia() : TUstawieniaFormyNMT{};
    };
    o.PokazTrase = [] {
        if (okno)
            okno->UstawPrzyciskiWarstw();
    };
    // F2 and a double click on the history: its lines in the report window
    f.PokazHistorie = [] {
        if (!okno)
            return;
        std::vector<std::string> l;
        for (const QString& s : okno->RE_Polecenia->toPlainText().split(QLatin1Char('\n')))
            l.push_back(s.toStdString());
        okno->PokazListe(l);
    };
    TPolecenia& p = Polecenia();
    // "WGS" serves as the probe because it is registered without a condition. A word tied to a
    // missing hook could look unknown and cause a second registration.
    if (!p.ZnaneSlowo("WGS"))
        RejestrujGrupyPolecen(p);
}

}  // namespace pelago::app
