/*
 * Answers the main window's questions about the model and carries out its settings by reading and
 * writing the global model records directly, so most functions are one-line accessors. The larger
 * part finds unsaved changes: the project data is turned into one string when the outermost
 * handler begins and again when it ends, and a difference raises the flag in wlpro. Poczatek and
 * Koniec must therefore come in pairs, with Sprawdz between them. The display switches and drawing
 * aids share one lookup for reading and writing.
 */
#include "pelago/app/model_okna.h"

#include <cstring>
#include <utility>

#include "pelago/core/nmt_typy.h"
#include "pelago/core/zakresy.h"
#include "pelago/files/model_plik.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/kopia_zbioru.h"

namespace pelago::app::model {

bool Zmieniony() { return wlpro.ZapisacDoPliku != 0; }
void UstawZmieniony(bool z) { wlpro.ZapisacDoPliku = z ? 1 : 0; }

namespace {

// The map is only ever read in, emptied or moved whole: its layers, its counts and its first
// and last line and arc tell that, without its lines.
void DopiszMape(std::string& t)
{
    // Six decimals and a ';' after each number: 1.5 gives "1.500000;". The separator keeps 1 and
    // 23 from reading the same as 12 and 3.
    auto liczby = [&t](std::initializer_list<double> l) {
        for (double v : l)
            t += std::to_string(v) + ';';
        t += '\n';
    };
    for (const TMapaWarstwa& w : MapaWarstwy)
        t += w.Nazwa + ';' + std::to_string(w.Kolor) + ';' + std::to_string(w.Widoczna) + '\n';
    liczby({static_cast<double>(MapaLinie.size()), static_cast<double>(MapaLuki.size())});
    // An empty list gives null pointers, so front and back are not called on it. A list of one
    // line writes that line twice, which does no harm to a comparison.
    for (const TMapaLinia* l : {MapaLinie.empty() ? nullptr : &MapaLinie.front(),
                                MapaLinie.empty() ? nullptr : &MapaLinie.back()})
        if (l)
            liczby({l->X1, l->Y1, l->X2, l->Y2, static_cast<double>(l->Warstwa)});
    for (const TMapaLuk* l : {MapaLuki.empty() ? nullptr : &MapaLuki.front(),
                              MapaLuki.empty() ? nullptr : &MapaLuki.back()})
        if (l)
            liczby({l->XS, l->YS, l->R, l->KatPocz, l->KatKon, static_cast<double>(l->Warstwa)});
}

// The surfaces and the design points: their editors mark what they change in place; an added
// or deleted record shows in the counts.
void DopiszLiczniki(std::string& t)
{
    for (const TZbiorNMT* z : {&TEREN, &WspP, &WspW})
        t += std::to_string(z->IloscPunktow) + ';' + std::to_string(z->IloscLinii) + ';' +
             std::to_string(z->IloscTrojkatow) + '\n';
    t += std::to_string(PktDom.Ilosc) + ';' + std::to_string(PktWsp.Ilosc) + '\n';
}

// The cross-section list (thousands of stations along a long route) by the bits of the three
// values a station stores, not by their text.
void DopiszPrzekroje(std::string& t)
{
    t += std::to_string(Przekroje.Ilosc) + '\n';
    const size_t poczatek = t.size();
    // One resize makes room for the whole block, 24 bytes a station, so 1000 stations take 24000
    // bytes. The loop writes through a bare pointer, so it must not visit more than Ilosc
    // stations.
    t.resize(poczatek + static_cast<size_t>(Przekroje.Ilosc) * 3 * sizeof(double));
    // Taken after the resize, which may move the text to another address.
    char* c = t.data() + poczatek;
    for (const PrzekrojPoprzeczny& p : Przekroje)
        for (double v : {p.Pik, p.SzerL, p.SzerP}) {
            // The text buffer need not be aligned for a double, so the bits are copied rather than
            // stored through a double pointer.
            std::memcpy(c, &v, sizeof v);
            c += sizeof v;
        }
}

// The result serves only for comparison: it ends with raw bytes and is not meant to be shown or
// saved. The sections must keep the same order in both calls being compared.
std::string LinieProjektu()
{
    pliki::PisarzLinii w;
    pliki::ZapiszDaneProjektu(w);
    std::string t = w.Tekst();
    DopiszMape(t);
    DopiszLiczniki(t);
    DopiszPrzekroje(t);
    return t;
}

}  // namespace

void TKontrolaZmian::Poczatek()
{
    // Handlers can nest: depth 0 to 1 takes the snapshot, 1 to 2 returns here and leaves the outer
    // handler's snapshot in place.
    if (glebokosc_++ > 0)
        return;
    przed_ = LinieProjektu();
    // If the counter has moved by the time of the check, the snapshot belongs to an earlier file
    // state and is not compared.
    stanPliku_ = LicznikStanowPliku;
}

void TKontrolaZmian::Sprawdz()
{
    // The cheap tests stand first, because LinieProjektu writes out the whole project. Outside a
    // handler there is no snapshot to compare with. The snapshot is kept, so Koniec still makes
    // its own comparison.
    if (glebokosc_ > 0 && LicznikStanowPliku == stanPliku_ && !Zmieniony() && LinieProjektu() != przed_)
        UstawZmieniony(true);
}

void TKontrolaZmian::Koniec()
{
    // A Koniec without its Poczatek is ignored and the depth cannot go below zero. With two nested
    // handlers the inner call lowers 2 to 1 and returns; the outer one reaches 0 and compares.
    if (glebokosc_ == 0 || --glebokosc_ > 0)
        return;
    // The flag is only raised here: equal texts leave an earlier mark standing.
    if (LicznikStanowPliku == stanPliku_ && LinieProjektu() != przed_)
        UstawZmieniony(true);
    przed_.clear();
}
int32_t AktywnyTeren() { return wlpro.AktywnyTeren; }
void UstawAktywnyTerenModelu(int32_t t) { wlpro.AktywnyTeren = t; }

namespace {

// Returns a reference, so that Pokazana and UstawPokazana cannot disagree about which field
// belongs to a layer.
uint8_t& Przelacznik(Warstwa w)
{
    switch (w) {
    case Warstwa::Mapa: return wlpro.rMapa;
    case Warstwa::TEREN: return wlpro.rTEREN;
    case Warstwa::PROJ: return wlpro.rPROJ;
    case Warstwa::Trasa: return wlpro.rTrasa;
    case Warstwa::Obliczenia: return wlpro.rObliczenia;
    // Info leaves the switch for the final return, which gives the function a result on every
    // path. SnapPktTeren does the same below.
    case Warstwa::Info: break;
    }
    return wlpro.rInfo;
}

uint8_t& Przelacznik(Pomoc p)
{
    switch (p) {
    case Pomoc::Snapy: return Pomoce.Snapy;
    case Pomoc::Orto: return Pomoce.Orto;
    case Pomoc::Siatka: return Pomoce.Siatka;
    // This aid is kept in wlNMT, the others in Pomoce.
    case Pomoc::AutoUzupelnianie: return wlNMT.Przelacznik;
    case Pomoc::SnapKoniec: return Pomoce.SnapKoniec;
    case Pomoc::SnapSrodek: return Pomoce.SnapSrodek;
    case Pomoc::SnapCentrum: return Pomoce.SnapCentrum;
    // Easily confused with the next case: SnapPktProjekt uses SnapWspP, SnapPktProj uses
    // SnapPktWspP.
    case Pomoc::SnapPktProjekt: return Pomoce.SnapWspP;
    case Pomoc::SnapPktProj: return Pomoce.SnapPktWspP;
    case Pomoc::SnapPktDomiar: return Pomoce.SnapPktDom;
    case Pomoc::SnapPktTeren: break;
    }
    return Pomoce.SnapPktWspT;
}

}  // namespace

bool Pokazana(Warstwa w) { return Przelacznik(w) != 0; }
void UstawPokazana(Warstwa w, bool on) { Przelacznik(w) = on ? 1 : 0; }
bool Wlaczona(Pomoc p) { return Przelacznik(p) != 0; }
void UstawWlaczona(Pomoc p, bool on) { Przelacznik(p) = on ? 1 : 0; }
float KrokSiatki() { return Pomoce.KrokSiatki; }
void UstawKrokSiatki(float k) { Pomoce.KrokSiatki = k; }

Liczniki Policz()
{
    Liczniki n;
    n.punktyTEREN = TEREN.IloscPunktow;
    n.trojkatyTEREN = TEREN.IloscTrojkatow;
    // Bounded by the stored count and by the vector's real size, so a count larger than the vector
    // does not read past its end. The first user line settles the answer.
    for (int32_t i = 0; i < NMT.IloscLinii && i < static_cast<int32_t>(NMT.Linie.size()); ++i)
        if (std::as_const(NMT).Linie[static_cast<size_t>(i)].Uzytkownika) {
            n.liniaUzytkownikaWZbiorze = true;
            break;
        }
    n.punktyWspPROJ = PktWsp.Ilosc;
    n.punktyDomiarPROJ = PktDom.Ilosc;
    n.trojkatyPROJ = WspP.IloscTrojkatow;
    n.projWygenerowany = wlpro.genWSP || wlpro.genOBIEKT || wlpro.genTRASAPOL;
    n.trasaObliczona = DaneUstawieniaTrasy.TrasaPoprawna != 0;
    n.obiektyGeneratorow = GenSiatki.Ilosc + GenLinie.Ilosc + GenLuki.Ilosc + GenCentra.Ilosc + GenTrojkaty.Ilosc;
    // Builds on the sum above and must follow it: two generators and one roundabout give 2 there
    // and 3 here.
    n.obiektyDoEdycji = n.obiektyGeneratorow + FunkcjeCentralne.Ilosc + FunkcjeLiniowe.Ilosc + Ronda.Ilosc + RondaW.Ilosc;
    return n;
}

Zakres ObliczZakresRysunku(bool wszystkie)
{
    // The qualification matters: without it the call would find this function again and recurse.
    // The result comes back through the global ZakresRysunku.
    pelago::ObliczZakresRysunku(wszystkie);
    return {ZakresRysunku.Xmin, ZakresRysunku.Ymin, ZakresRysunku.Xmax, ZakresRysunku.Ymax};
}

plat::TColor KolorPodkladu() { return kT.K[0]; }
plat::TColor KolorKrawedziTEREN() { return wlT.KolorLinii; }
bool TrojkatyTERENWlaczone() { return wlT.rTrojkaty != 0; }
bool TrojkatyPROJWlaczone() { return wlP.rTrojkaty != 0; }
bool RysujTerenNiwelety() { return rT.rTerenNiw != 0; }

// The smaller of count and vector size, the upper limit for the index given to TrojkatTEREN.
int32_t LiczbaTrojkatowTEREN() { return std::min<int32_t>(TEREN.IloscTrojkatow, static_cast<int32_t>(TEREN.Trojkaty.size())); }

// The index is not checked here: it must be from 0 to LiczbaTrojkatowTEREN() - 1. The corners are
// looked up through the set, as Rogi needs the triangle's own TEREN.
void TrojkatTEREN(int32_t i, double (&x)[3], double (&y)[3], plat::TColor& kolor, bool& zaznaczony)
{
    const TTrojkatNMT& t = std::as_const(TEREN).Trojkaty[static_cast<size_t>(i)];
    const TRogiNMT r = TEREN.Rogi(t);
    x[0] = r.X1;
    x[1] = r.X2;
    x[2] = r.X3;
    y[0] = r.Y1;
    y[1] = r.Y2;
    y[2] = r.Y3;
    kolor = t.Kolor;
    // a triangle marked for deletion is the selected one
    zaznaczony = t.DoUsuniecia != 0;
}

void DomyslneUstawieniaRysunku() { ZmienneProg.DomyslneUstawieniaRysunku(); }
void DaneDomyslne() { ZmienneProg.NowyModel(); }

double PrzesuniecieX() { return DaneUstawieniaTrasy.PrzesX2; }
double PrzesuniecieY() { return DaneUstawieniaTrasy.PrzesY2; }

void AktywnyDoNMT()
{
    // the working set takes the active surface: TEREN, or the design set in use (the typed
    // design points' model while the surface is made from them)
    KopiujZbiorNMT(ZbiorAktywny(), NMT);
}

void UsunZaznaczenie()
{
    for (auto& g : GenSiatki) g.Zaznaczony = 0;
    for (auto& g : GenLinie) g.Zaznaczony = 0;
    for (auto& g : GenCentra) g.Zaznaczony = 0;
    for (auto& g : GenLuki) g.Zaznaczony = 0;
    for (auto& g : GenTrojkaty) g.Zaznaczony = 0;
    for (auto& z : ZalomyDane) z.Zaznaczony = 0;
}

void PokazObiektyGeneratorow() { wlpro.rGeneratory = 1; }

}  // namespace pelago::app::model

namespace pelago::app::model {
// The same field as RysujTerenNiwelety reads, so the setter below changes the answer of both.
bool RzedneNiwelety() { return rT.rTerenNiw != 0; }
void UstawRzedneNiwelety(bool on) { rT.rTerenNiw = on ? 1 : 0; }
bool RzednePrzekrojow() { return rT.rRzeTerPP != 0; }
void UstawRzednePrzekrojow(bool on) { rT.rRzeTerPP = on ? 1 : 0; }
}  // namespace pelago::app::model
