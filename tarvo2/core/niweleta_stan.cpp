/*
 * Defines the globals of the profile state and four functions that put parts of it back to a start
 * value. The lists, their current indexes and the working copies are separate variables, so each
 * function resets the ones that belong together in one go. None of the four calls another, so a
 * full restart needs all of them. The two label heights keep their values through every reset.
 */
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

WlasnosciNiwelety wlNiw;
WlasnosciNiwelety wlTer;

std::vector<WierszNiwelety> WierszeNiwelety;
std::vector<WierszTerenu> WierszeTerenu;
std::vector<PunktTerenuN> PunktyTerenuN;
std::vector<PunktTerenuN> TerenEdytora;
std::vector<ElementNiwelety> ElementyNiwelety;
TNiweletaRobocza NiweletaRobocza;

std::vector<NiweletaXYRO> NiweletyXYRO;
int32_t nrNN = -1;
NiweletaXYRO NiweletaXYROBiezaca;
std::vector<NiweletaXY> NiweletyXY;
int32_t nrNXY = -1;
NiweletaXY NiweletaXYBiezaca;

std::vector<ObiektNiwelety> ObiektyN;
TWskazanyPunktN WskazanyPunktN;
std::array<float, 6> sxyObiektN{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
std::vector<LiniaNiwelety> LinieN;
std::vector<OpisNiwelety> OpisyN;
std::vector<WpisZmiennyPP> ListaZmiennyPP;

std::vector<EtykietaRzednej> EtykietyRzednychN;
std::vector<EtykietaWysokosci> EtykietyRoznicN;
std::vector<EtykietaWartosci> EtykietyPikietazyN;
std::vector<EtykietaWartosci> EtykietyTerenuN;
std::vector<EtykietaWartosci> EtykietyPrzekrojowN;
std::vector<EtykietaWysokosci> EtykietyDowolN;
std::vector<EtykietaWysokosci> EtykietyRoboczeRoznic;
std::vector<EtykietaWartosci> EtykietyRoboczeRzednych;
std::vector<EtykietaRzednej> EtykietyRzednychXYRO;
std::vector<EtykietaWartosci> EtykietyTerenuXYRO;
std::vector<EtykietaWartosci> EtykietyPikietazyXYRO;
float hEtykiet = 0.35f;
float hEtykietPrzekrojow = 0.45f;

std::vector<KrokCofki> Cofka;
int32_t CofkaIlosc = 0;
int32_t cofkaPoz = -1;
KrokCofki PustyKrok;

ZaznaczenieNiwelety ZaznaczenieN;
ZaznaczenieNiwelety ZaznaczenieNZapis;

void ResetujStanNiwelety() {
  // Main grade line: not computed, no rows, all decimals 2 and one count for all.
  WlasnosciNiwelety glowna;
  glowna.Poprawna = false;
  glowna.OpisBledu = "Brak danych o niwelecie!";
  glowna.Liczba = 0;
  glowna.GlDokl = true;
  glowna.SpadekWstawiania = 0.5f;
  // Assigning a whole fresh record also returns the fields not set above, such as Zmieniona and
  // Bilans, to their defaults.
  wlNiw = glowna;

  WlasnosciNiwelety teren;
  teren.Liczba = 0;
  teren.SpadekWstawiania = 0.5f;
  teren.Poprawna = false;
  wlTer = teren;

  WierszeNiwelety.clear();
  WierszeTerenu.clear();
  PunktyTerenuN.clear();
  TerenEdytora.clear();
  ElementyNiwelety.clear();
  NiweletaRobocza = TNiweletaRobocza{};

  EtykietyRzednychN.clear();
  EtykietyRoznicN.clear();
  EtykietyPikietazyN.clear();
  EtykietyTerenuN.clear();
  EtykietyPrzekrojowN.clear();
  EtykietyDowolN.clear();
  EtykietyRoboczeRoznic.clear();
  EtykietyRoboczeRzednych.clear();
  EtykietyRzednychXYRO.clear();
  EtykietyTerenuXYRO.clear();
  EtykietyPikietazyXYRO.clear();

  NiweletyXYRO.clear();
  // An index kept from before would point past the end of the emptied list.
  nrNN = -1;
  NiweletaXYROBiezaca = NiweletaXYRO{};
  NiweletaXYROBiezaca.Liczba = 0;
  // Needed because a default NiweletaXYRO starts with this flag true.
  NiweletaXYROBiezaca.DoPrzeliczenia = false;
  NiweletaXYROBiezaca.Poprawna = false;

  ObiektyN.clear();
  sxyObiektN.fill(1.0f);
  WskazanyPunktN = TWskazanyPunktN{};
  LinieN.clear();
  OpisyN.clear();
  ListaZmiennyPP.clear();
}

void UstawDomyslneNiweletyXY() {
  nrNXY = -1;
  NiweletaXYBiezaca = NiweletaXY{};
  // Emptying first keeps a repeated call at two profiles instead of four.
  NiweletyXY.clear();
  const struct {
    const char* nazwa;
    plat::TColor kolor;
  } domyslne[] = {{"Lewy rów", plat::RGB(0, 128, 0)}, {"Prawy rów", plat::RGB(0, 0, 255)}};
  for (const auto& d : domyslne) {
    NiweletaXY n;  // no points, cleared table, four switches on, width 0.2
    n.Nazwa = d.nazwa;
    n.Kolor = d.kolor;
    n.Grubosc = 0.2f;
    n.PiszSpadki = n.PiszRzedne = n.PiszPik = n.Rysowana = true;
    n.Liczba = 0;
    // Pushed in table order, so "Lewy rów" is position 0 and "Prawy rów" position 1.
    NiweletyXY.push_back(n);
  }
}

void KasujCofke() {
  PustyKrok = KrokCofki{};
  PustyKrok.NN = PustyKrok.PP;
  Cofka.clear();
  // clear() keeps the capacity; this asks for the memory back, as steps may hold whole lines
  // twice.
  Cofka.shrink_to_fit();
  // The count is a variable of its own and does not follow the vector's size.
  CofkaIlosc = 0;
  cofkaPoz = -1;
}

void KasujZaznaczenieNiwelety() {
  ZaznaczenieN = ZaznaczenieNiwelety{};
  // Must follow the clearing, or the old selection would be saved.
  ZaznaczenieNZapis = ZaznaczenieN;
}

}  // namespace tarvo2
