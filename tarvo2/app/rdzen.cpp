#include "tarvo2/app/rdzen.h"

namespace tarvo2::app::rdzen {

namespace {
// Held here until the state records of the other subsystems take them.
UstawieniaProgramu ustawienia;
}  // namespace

void NowyProjekt() {}
bool ProjektZmieniony() { return false; }
int LiczbaPrzekrojow() { return 0; }
void UstawUstawienia(const UstawieniaProgramu& s) { ustawienia = s; }
void PobierzUstawienia(UstawieniaProgramu& s) { s = ustawienia; }
void DomyslneWarstwyDXF() {}
void UstawArkusze(double, double, double, double) {}
bool ZapiszSzablony(const std::string&) { return true; }
void KasujTrybyT() {}
void KasujTrybyN() {}
void KasujTrybyPP() {}
int KursorCofania() { return -1; }
int LiczbaKrokowCofania() { return 0; }
bool TrasaPoprawna() { return false; }
bool MapaNiepusta() { return false; }
void WylaczPodgladSkarp() {}

}  // namespace tarvo2::app::rdzen
