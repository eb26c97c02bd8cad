// The pavement and kerb catalogue editor in the program: made once, opened by the menu item and
// tool button "Nawierzchnie", the command NAW of both pages and the "Nawierzchnie" buttons of the
// section editors; its reports go to the report window.
#include <QObject>

#include <algorithm>

#include "common/platform/dialogs.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/profile/polecenia_n.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"

namespace tarvo2::app {

TfNaw* fNaw = nullptr;

namespace {

// The half-section editor's pavement picture: the pavement of the current column's layer text
// drawn by the catalogue's schematic, copied to the middle of the preview with a black frame
// (on screen only: the next repaint removes it).
void PodgladNawierzchniPolowki()
{
    if (!fNaw || !fPPolowki)
        return;
    const int32_t k = std::max(0, fPPolowki->pol->Col());
    const int32_t i = naw::ZnajdzNawierzchnieTekst(fPPolowki->pol->Cells(k, 2));
    if (i < 0 || i >= static_cast<int32_t>(KatalogNawierzchni.size())) {
        plat::Questions().ShowMessage("Nieprawidłowy opis nawierzchni lub brak definicji takiej nawierzchni.");
        return;
    }
    NawierzchniaRobocza = KatalogNawierzchni[static_cast<size_t>(i)];
    fNaw->RysujSchematNawierzchni();
    const plat::Bitmap b = fNaw->ObrazSchematu();
    plat::PaintBox* s = fPPolowki->Schemat;
    const int32_t w = std::min(b.Width(), s->width()), h = std::min(b.Height(), s->height());
    const int32_t x = (s->width() - w) / 2, y = (s->height() - h) / 2;
    plat::Overlay& o = s->OverlayCanvas();
    o.CopyRect({x, y, x + w, y + h}, b, {0, 0, w, h});
    o.pen.color = plat::clBlack;
    o.pen.width = 1;
    o.brush.style = plat::BrushStyle::Clear;
    o.Rectangle(x - 1, y - 1, x + w + 1, y + h + 1);
}

}  // namespace

void PolaczKatalog(TMaster& m)
{
    fNaw = new TfNaw(&m);
    fNaw->Raport = [](const std::vector<std::string>& l) {
        if (PortyPolecen().Raport)
            PortyPolecen().Raport(l, true);
    };
    auto pokaz = [&m] {
        if (fNaw)
            fNaw->exec();
        m.Przerysuj(kStronaPrzekroje);
    };
    m.PolaczAkcje("m_Nawierzchnie", pokaz);
    // the catalogue goes with the project it was edited in: what was added and not saved in its
    // library file is asked about first, and the editor keeps nothing of it afterwards
    m.KopieProjektu.push_back({nullptr,
                               [] {
                                   if (fNaw)
                                       fNaw->ProjektZastapiony();
                               },
                               nullptr, [] { return !fNaw || fNaw->ZapytajONiezapisanym(); }});
    if (fPPolowki) {
        fPPolowki->OtworzNawierzchnie = pokaz;
        fPPolowki->ListaNawierzchni = [] {
            if (fNaw)
                fNaw->OpisWszystkichNawierzchni();
        };
        fPPolowki->PodgladNawierzchni = [] { PodgladNawierzchniPolowki(); };
    }
    if (fPProj)
        fPProj->OtworzNawierzchnie = pokaz;
    PortyPolecenN& p = PortyPolecen();
    auto formularz = p.Formularz;
    p.Formularz = [formularz, pokaz](const std::string& forma, int32_t strona) {
        if (forma == "TfNaw") {
            pokaz();
            return true;
        }
        return formularz && formularz(forma, strona);
    };
    auto& h = poleceniapp::PolaczeniaPolecenPP();
    auto pokazPP = h.PokazFormularz;
    h.PokazFormularz = [pokazPP, pokaz](const std::string& slowo) {
        if (slowo == "NAW") {
            pokaz();
            return true;
        }
        return pokazPP && pokazPP(slowo);
    };
    QObject::connect(&m, &QObject::destroyed, [] { fNaw = nullptr; });
}

}  // namespace tarvo2::app
