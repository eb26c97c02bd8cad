// What the main window reads and writes of the model state: the change flag, the active surface,
// the display switches, the drawing aids and the counts that enable the commands. One place
// between the window and the model records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/platform/color.h"

namespace pelago::app::model {

bool Zmieniony();
void UstawZmieniony(bool z);

// The change check around the main window's handlers. What the editors change of the route,
// profiles, half-sections, cross-sections, design objects, model settings and map is found by
// comparing the model file's lines of those data (pliki::ZapiszDaneProjektu, the map by its
// layers, counts and ends) taken when the outermost handler begins with those when it ends;
// of the surfaces and the design points the counts are compared (their editors mark what
// they change in place themselves). A handler that reset, loaded or saved the
// model marks nothing; a view change, a report, a refused input or a cancelled form leaves the
// lines as they were.
class TKontrolaZmian {
public:
    void Poczatek();
    void Koniec();
    // Inside a handler, before a question that must see them (the save question after the forms'
    // own questions entered what they held): marks the changes made since the handler began.
    void Sprawdz();

private:
    int glebokosc_ = 0;
    std::string przed_;
    uint64_t stanPliku_ = 0;
};

// 1 TEREN (existing ground), 2 PROJ (design surface).
int32_t AktywnyTeren();
void UstawAktywnyTerenModelu(int32_t t);

// The six layer switches of the display buttons.
enum class Warstwa { Mapa = 0, TEREN, PROJ, Trasa, Obliczenia, Info };
bool Pokazana(Warstwa w);
void UstawPokazana(Warstwa w, bool on);

// Drawing aids.
enum class Pomoc { Snapy = 0, Orto, Siatka, AutoUzupelnianie, SnapKoniec, SnapSrodek, SnapCentrum,
                   SnapPktProjekt, SnapPktProj, SnapPktDomiar, SnapPktTeren };
bool Wlaczona(Pomoc p);
void UstawWlaczona(Pomoc p, bool on);
float KrokSiatki();
void UstawKrokSiatki(float k);

// Counts and flags behind the enabled states of the commands.
struct Liczniki {
    int32_t punktyTEREN = 0;
    int32_t trojkatyTEREN = 0;
    bool liniaUzytkownikaWZbiorze = false;  // some line of the working set is a user line
    int32_t punktyWspPROJ = 0;
    int32_t punktyDomiarPROJ = 0;
    int32_t trojkatyPROJ = 0;
    bool projWygenerowany = false;
    bool trasaObliczona = false;
    int32_t obiektyGeneratorow = 0;
    // generators, shape functions and roundabouts: what a pick on the plan can edit
    int32_t obiektyDoEdycji = 0;
};
Liczniki Policz();

// The drawing extents over the shown data (wszystkie: over every data kind).
struct Zakres {
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};
Zakres ObliczZakresRysunku(bool wszystkie);

// Plan colours read by the repaint.
plat::TColor KolorPodkladu();
plat::TColor KolorKrawedziTEREN();
bool TrojkatyTERENWlaczone();
bool TrojkatyPROJWlaczone();
bool RysujTerenNiwelety();

// The TEREN triangles for the filled drawing: count, and corners and colour of one.
int32_t LiczbaTrojkatowTEREN();
void TrojkatTEREN(int32_t i, double (&x)[3], double (&y)[3], plat::TColor& kolor, bool& zaznaczony);

// The new-model reset and the drawing defaults of the model state.
void DomyslneUstawieniaRysunku();
void DaneDomyslne();

}  // namespace pelago::app::model

namespace pelago::app::model {
// The shift by which all data were moved (global = stored + shift), x east and y north.
double PrzesuniecieX();
double PrzesuniecieY();
}  // namespace pelago::app::model

namespace pelago::app::model {
// Copies the active surface into the working set.
void AktywnyDoNMT();
// Clears the selection flag of every design object and route vertex.
void UsunZaznaczenie();
// Switches on the drawing of the generator objects.
void PokazObiektyGeneratorow();
}  // namespace pelago::app::model

namespace pelago::app::model {
// The plan switches of the terrain levels along the profile and at the cross-sections.
bool RzedneNiwelety();
void UstawRzedneNiwelety(bool on);
bool RzednePrzekrojow();
void UstawRzednePrzekrojow(bool on);
}  // namespace pelago::app::model
