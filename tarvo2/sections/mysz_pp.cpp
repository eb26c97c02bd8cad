/*
 * Turns mouse moves and button releases over the cross-section view into picking, editing and
 * deleting blocks or pointing out an insertion place, according to the TrybyPP flag that is set.
 * In the two block modes both handlers look up the block through Wybierz, which leaves its result
 * in the shared WybranyBlokPP. A move leaves the mode on and draws a mark over the restored
 * bitmap; a release clears the flag before it asks the question or calls a MyszPPPorty callback.
 */
#include "tarvo2/sections/mysz_pp.h"

#include "tarvo2/sections/bloki_pp.h"

#include <algorithm>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

TWybranyBlokPP WybranyBlokPP;

TMyszPPPorty& MyszPPPorty() {
  static TMyszPPPorty p;
  return p;
}

namespace {

// Decimals follow wlNiw.Dokladnosc held to 1..4, so a setting of 0 still shows one decimal.
std::string Liczba(double v) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, std::clamp(wlNiw.Dokladnosc, 1, 4));
}

// Nr can hold an index even when Znaleziony is false, since ZnajdzBlok writes the nearest block
// before it judges the distance. Test Znaleziony first.
void Wybierz(int32_t x, int32_t y) {
  int32_t nr = -1;
  WybranyBlokPP.Znaleziony = ZnajdzBlok(x, y, nr);
  WybranyBlokPP.Nr = nr;
}

}  // namespace

bool ZnajdzBlok(int32_t x, int32_t y, int32_t& nr) {
  // Both points are compared in sheet coordinates: the pixel is converted back from the screen,
  // the block's offset and level forward from the section.
  double najblizszy = 10000.0;
  const double kx = PPRysowanie.EkranNaX(x), ky = PPRysowanie.EkranNaY(y);
  for (size_t i = 0; i < BlokiPP.size(); ++i) {
    const BlokPP& b = BlokiPP[i];
    if (b.NrPrzekroju != NrBiezacegoPP) continue;
    const double d = Funkcje.Odleglosc(RysPrzekroje.OdcNaX(b.Odcieta),
                                       RysPrzekroje.RzednaNaY(b.Rzedna), kx, ky);
    if (d < najblizszy) {
      najblizszy = d;
      nr = static_cast<int32_t>(i);
    }
  }
  return najblizszy < 1.0;
}

std::string OpisBlokuPP(int32_t nr) {
  if (nr < 0 || static_cast<size_t>(nr) >= BlokiPP.size()) return "";
  const BlokPP& b = BlokiPP[static_cast<size_t>(nr)];
  return b.Nazwa + "  Pik.=" + Liczba(b.Odcieta) + "[m]; Rzed.=" + Liczba(b.Rzedna) + "[m].";
}

void OdswiezEkranPP() {
  if (EkranPPPorty().KopiujNaEkran) EkranPPPorty().KopiujNaEkran();
}

void RuchMyszyPP(int32_t x, int32_t y) {
  auto blok = [&](bool usun) {
    Wybierz(x, y);
    // The bitmap must come back before the new mark, or the marks of earlier moves would pile up.
    OdswiezEkranPP();
    if (WybranyBlokPP.Znaleziony) {
      const BlokPP& b = BlokiPP[static_cast<size_t>(WybranyBlokPP.Nr)];
      const std::string opis = OpisBlokuPP(WybranyBlokPP.Nr);
      if (usun)
        RysPrzekroje.ZnacznikUsuwania(x, y, opis, b.Odcieta, b.Rzedna);
      else
        RysPrzekroje.ZnacznikWyboru(x, y, opis, b.Odcieta, b.Rzedna);
    } else {
      RysPrzekroje.OpisEkranRamka(x + 20, y + 50,
                                  usun ? "Wskaż blok do usunięcia!" : "Wskaż blok do edycji!");
    }
  };
  if (TrybyPP.TrybEdycjiBloku) {
    blok(false);
  } else if (TrybyPP.TrybUsuwaniaBloku) {
    blok(true);
  } else if (TrybyPP.TrybWskazaniaPunktu) {
    OdswiezEkranPP();
    RysPrzekroje.OpisEkranRamka(
        x + 20, y + 50,
        "Odc. = " + txt::FormatFloat("########0.00", RysPrzekroje.EkranNaOdc(x)) +
            ";  Rze. = " + txt::FormatFloat("########0.00", RysPrzekroje.EkranNaRzedna(y)));
  }
}

void ZwolnienieMyszyPP(int32_t x, int32_t y) {
  TMyszPPPorty& h = MyszPPPorty();
  if (TrybyPP.TrybEdycjiBloku) {
    Wybierz(x, y);
    OdswiezEkranPP();
    // Cleared before EdytujBlok, so moves handled while the form is open no longer pick blocks.
    TrybyPP.TrybEdycjiBloku = 0;
    if (WybranyBlokPP.Znaleziony && h.EdytujBlok) h.EdytujBlok(WybranyBlokPP.Nr);
  } else if (TrybyPP.TrybUsuwaniaBloku) {
    Wybierz(x, y);
    OdswiezEkranPP();
    TrybyPP.TrybUsuwaniaBloku = 0;
    if (WybranyBlokPP.Znaleziony &&
        plat::IsYes(plat::Questions().AskYesNo(
            "Potwierdz usunięcie bloku nazwa: " + OpisBlokuPP(WybranyBlokPP.Nr), ""))) {
      blokipp::UsunBlokPP(WybranyBlokPP.Nr);
      // After the deletion the stored index may name another block or none, so the pick is reset.
      WybranyBlokPP = TWybranyBlokPP{};
    }
    // Runs after a miss or a refusal too.
    PrzerysujPP();
  } else if (TrybyPP.TrybWskazaniaPunktu) {
    OdswiezEkranPP();
    TrybyPP.TrybWskazaniaPunktu = 0;
    if (h.WstawBlokWPunkcie)
      h.WstawBlokWPunkcie(txt::FormatFloat("########0.00", RysPrzekroje.EkranNaOdc(x)),
                          txt::FormatFloat("########0.00", RysPrzekroje.EkranNaRzedna(y)));
  }
}

}  // namespace tarvo2
