#include "pelago/app/model_okna.h"

#include <array>

namespace pelago::app::model {

namespace {

// Until the model records exist the window keeps these values itself.
struct Stan {
    bool zmieniony = false;
    int32_t aktywny = 1;
    std::array<bool, 6> warstwy{true, true, true, true, true, false};
    std::array<bool, 11> pomoce{};
    float krok = 5.0f;
};
Stan& S()
{
    static Stan s;
    return s;
}

}  // namespace

bool Zmieniony() { return S().zmieniony; }
void UstawZmieniony(bool z) { S().zmieniony = z; }
int32_t AktywnyTeren() { return S().aktywny; }
void UstawAktywnyTerenModelu(int32_t t) { S().aktywny = t; }
bool Pokazana(Warstwa w) { return S().warstwy[static_cast<size_t>(w)]; }
void UstawPokazana(Warstwa w, bool on) { S().warstwy[static_cast<size_t>(w)] = on; }
bool Wlaczona(Pomoc p) { return S().pomoce[static_cast<size_t>(p)]; }
void UstawWlaczona(Pomoc p, bool on) { S().pomoce[static_cast<size_t>(p)] = on; }
float KrokSiatki() { return S().krok; }
void UstawKrokSiatki(float k) { S().krok = k; }
Liczniki Policz() { return {}; }
Zakres ObliczZakresRysunku(bool) { return {-5.0, -5.0, 105.0, 105.0}; }
plat::TColor KolorPodkladu() { return plat::RGB(220, 220, 220); }
plat::TColor KolorKrawedziTEREN() { return plat::clBlack; }
bool TrojkatyTERENWlaczone() { return true; }
bool TrojkatyPROJWlaczone() { return true; }
bool RysujTerenNiwelety() { return false; }
int32_t LiczbaTrojkatowTEREN() { return 0; }
void TrojkatTEREN(int32_t, double (&)[3], double (&)[3], plat::TColor&, bool&) {}
void DomyslneUstawieniaRysunku() {}
void DaneDomyslne()
{
    Stan& s = S();
    s.zmieniony = false;
    s.pomoce = {false, false, false, true, true, true, true, true, true, true, true};
    s.krok = 5.0f;
}

}  // namespace pelago::app::model

namespace pelago::app::model {
double PrzesuniecieX() { return 0.0; }
double PrzesuniecieY() { return 0.0; }
}  // namespace pelago::app::model

namespace pelago::app::model {
void AktywnyDoNMT() {}
void UsunZaznaczenie() {}
void PokazObiektyGeneratorow() {}
}  // namespace pelago::app::model
