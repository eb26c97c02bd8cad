// The profile's Shift readout over the cross-section view reads the normal method's element
// records of the current section and the catalogue's kerb and pavement-edge outlines: the
// pavement bottom lines are its design segments, the top lines (with their edge marks and the
// element's start as reference point) its pavement segments.
#include <vector>

#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/profile/info_pp_n.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/obrysy_kraw.h"

namespace tarvo2::app {

namespace {

// The element lists describe the section computed or drawn last: build them again for the
// current one (the design only: nothing drawn, summed or logged).
bool ElementyBiezacego()
{
    if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size()))
        return false;
    const makro::BezLogu cisza;
    makro::ProjektNormalnej(NrBiezacegoPP);
    return true;
}

std::vector<TPunktXY> Punkty(const std::vector<Punkt2D>& p)
{
    std::vector<TPunktXY> w;
    w.reserve(p.size());
    for (const Punkt2D& q : p)
        w.push_back({q.x, q.y});
    return w;
}

}  // namespace

void PolaczObrysyPP()
{
    TPrzekrojN& p = PrzekrojN();
    p.SegmentyProj = [] {
        std::vector<SegmentProjN> w;
        if (!ElementyBiezacego())
            return w;
        w.reserve(ElementyOpis2.size());
        for (const OdcinekOpis& o : ElementyOpis2)
            w.push_back({{o.X1, o.Y1}, {o.X2, o.Y2}, o.Typ});
        return w;
    };
    p.SegmentyNaw = [] {
        std::vector<SegmentNawN> w;
        if (!ElementyBiezacego())
            return w;
        w.reserve(TrojkatyOpis.size());
        for (const TrojkatOpis& t : TrojkatyOpis)
            w.push_back({{t.X1, t.Y1}, {t.X2, t.Y2}, {t.X3, t.Y3}, t.Typ, t.KoniecL, t.KoniecP});
        return w;
    };
    // The kerb's cut line into a buffer of the computation, which is put back afterwards.
    p.ObrysKraw = [](const TTypNawierzchni& typ, bool lewy, bool wstaw, double odc, double rze) {
        std::vector<Punkt2D>& bufor = lewy ? ObrysL : ObrysP;
        const std::vector<Punkt2D> zachowany = bufor;
        const auto o = static_cast<float>(odc), r = static_cast<float>(rze);
        if (lewy)
            wstaw ? ObrysKrawWstawL(typ.Numer, o, r, 1.0f) : ObrysKrawL(typ.Numer, o, r, -1.0f);
        else
            wstaw ? ObrysKrawWstawP(typ.Numer, o, r, 1.0f) : ObrysKrawP(typ.Numer, o, r, -1.0f);
        std::vector<TPunktXY> w = Punkty(bufor);
        bufor = zachowany;
        return w;
    };
    // The stepped edge at the segment's start (strona +1) or end (-1), relative to that end.
    p.ObrysNawierzchni = [](const TTypNawierzchni& typ, int32_t strona, double odc1, double rze1,
                            double odc2, double rze2) {
        const auto x1 = static_cast<float>(odc1), z1 = static_cast<float>(rze1);
        const auto x2 = static_cast<float>(odc2), z2 = static_cast<float>(rze2);
        const tablica2D t = strona > 0 ? ObrysNawierzchni(typ.Numer, x1, z1, x2, z2, 1.0f)
                                       : ObrysNawierzchni(typ.Numer, x2, z2, x1, z1, -1.0f);
        return Punkty(t.Punkty);
    };
}

}  // namespace tarvo2::app
