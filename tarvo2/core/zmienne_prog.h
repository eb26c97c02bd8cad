// The program state of Tarvo2 as a whole: the project scalars, the three message lists and
// TZmienneProg, whose methods give the state its new-project values. The records themselves are
// declared by subject in trasa_stan.h, plan_stan.h, przekroje_stan.h, nmt_stan.h,
// widok_niwelety_stan.h, ustawienia_stan.h, dxf_warstwy_stan.h, nawierzchnie_stan.h and the
// profile model's niweleta_stan.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo2 {

// One entry of a message list: two position values (chainage and level in the profile list,
// 0 and 0 in the others), the text (at most 255 characters) and a flag (1 error, 0 notice).
struct TKomunikat {
  float Pozycja1 = 0.0f;
  float Pozycja2 = 0.0f;
  std::string Tekst;
  uint8_t Flaga = 0;

  bool operator==(const TKomunikat&) const = default;
};

extern std::vector<TKomunikat> KomunikatyNiwelety;
extern std::vector<TKomunikat> KomunikatyPrzekroje;
extern std::vector<TKomunikat> KomunikatyTrasy;

// Project scalars.
extern std::string NazwaProjektu;      // saved under "__________NazwaProjektu"
extern std::string FormatRzednych;        // number format of project files and reports
extern uint8_t ProjektZmieniony;       // set by every edit, cleared by reset and save
extern bool ZapisDrogowyN;             // road notation of chainages (CB_ZapisDrogowyN)
extern int32_t ZapisDrogowyUklad;      // layout 1..4 (RB_Drogowy1 .. RB_Drogowy4)
// DXF files of the project's exports (profile, cross-sections, route); empty: the default name of
// the program settings. The route's is not saved with the project.
extern std::string NazwaPlikuDxfN, NazwaPlikuDxfPP, NazwaPlikuDxfT;
extern int32_t FlagaStronyGlownej;     // the main window's page flag
// Which project is in memory: moved by every new-project reset (the new-project command and the
// start of every project read), never reset. A form that holds a copy of project data keeps the
// number it was filled under and takes nothing back into a project of another number.
extern uint64_t NumerProjektu;

// Mouse modes of the plan view (the fourteen pick modes).
struct TTrybyT {
  uint8_t TrybEdycjaZalomu = 0;
  uint8_t TrybInfoPik = 0;
  uint8_t TrybOdleglosc1 = 0;
  uint8_t TrybOdleglosc2 = 0;
  uint8_t TrybDodajSpadek = 0;
  uint8_t TrybZmienSpadek = 0;
  uint8_t TrybUsunSpadek = 0;
  uint8_t TrybDodajRampe = 0;
  uint8_t TrybZmienRampe = 0;
  uint8_t TrybUsunRampe = 0;
  uint8_t TrybPunktWstawienia = 0;
  uint8_t TrybSkalowanie1 = 0;
  uint8_t TrybSkalowanie2 = 0;
  uint8_t TrybTrojkaty = 0;  // the plan's triangle readout

  bool operator==(const TTrybyT&) const = default;
};
// Mouse modes of the profile view (seventeen modes and the object-edit mode); the profile view
// names them.
struct TTrybyN {
  uint8_t Tryb[17] = {};
  uint8_t TrybEdycjiObiektu = 0;

  bool operator==(const TTrybyN&) const = default;
};
// Mouse modes of the cross-section view.
struct TTrybyPP {
  uint8_t TrybEdycjiBloku = 0;
  uint8_t TrybUsuwaniaBloku = 0;
  uint8_t TrybWskazaniaPunktu = 0;

  bool operator==(const TTrybyPP&) const = default;
};
extern TTrybyT TrybyT;
extern TTrybyN TrybyN;
extern TTrybyPP TrybyPP;
extern bool PrzesuwanieWidoku;  // a view is being panned (the hand tool)

class TZmienneProg {
 public:
  void NowyProjekt();
  void DomyslneTabele();
  void KasujDaneNMT();
  void DomyslneNiweletyXY();
  void KasujZaznaczenieN();
  void KasujTrybyN();
  void KasujTrybyT();
  void KasujTrybyPP();
  // Empties the profile's undo journal (the free function of niweleta_stan.h).
  void KasujCofke();
  void DodajBladNiwelety(std::string_view tekst, uint8_t flaga, float pozycja1, float pozycja2);
  void DodajBladPrzekroje(std::string_view tekst, uint8_t flaga, float pozycja1, float pozycja2);
  void DodajBladTrasy(std::string_view tekst, uint8_t flaga, float pozycja1, float pozycja2);
};

extern TZmienneProg ZmienneProg;

}  // namespace tarvo2
