// The screen edit commands and the typed point input of the running mouse operation.
#include <cmath>

#include "common/platform/color.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"

namespace pelago {

namespace {

// Applies the chosen edit command to the marked objects and draws its preview. WykonajPolecenie
// picks the branch by the command word, calls the hooks of the generator lists or of the route
// vertices, reports the count and redraws. The shift comes from points 1 and 2 of the click
// sequence, so both must be set before a move, copy or stretch. RysujPodgladPolecenia works from
// cursor pixels instead and changes no object.
TListaGeneratora& Lista(ListaGen l) { return PortyEkranu().Listy[static_cast<size_t>(l)]; }

constexpr ListaGen kKolejnosc[] = {ListaGen::Linie, ListaGen::Siatki, ListaGen::Luki,
                                   ListaGen::Centra, ListaGen::Trojkaty};


}  // namespace

int32_t TEkranEdit::WykonajPolecenie() const {
  const auto& p = StanMyszy().PunktySekwencji;
  // With p[1] = (100, 200) and p[2] = (110, 195) the shift is dx = 10, dy = -5.
  const double dx = p[2].X - p[1].X, dy = p[2].Y - p[1].Y;
  const std::string& s = StanEdycjiEkranu().Polecenie;
  int32_t n = 0;
  std::string k;
  if (s == "COPY") {
    // Each hook gets the count so far and its result replaces n, so a hook must add to n, not
    // restart from zero.
    for (ListaGen l : kKolejnosc)
      if (Lista(l).KopiujZaznaczone) n = Lista(l).KopiujZaznaczone(n, dx, dy);
    k = "Kopiowanie (copy) " + std::to_string(n) + " obiektów.";
  } else if (s == "DEL") {
    for (ListaGen l : kKolejnosc)
      if (Lista(l).UsunZaznaczone) n = Lista(l).UsunZaznaczone(n);
    k = "Kasowanie (delete) " + std::to_string(n) + " obiektów.";
  } else if (s == "MOVE") {
    for (ListaGen l : kKolejnosc)
      if (Lista(l).PrzesunZaznaczone) n = Lista(l).PrzesunZaznaczone(n, dx, dy);
    k = "Przesunięcie (move) " + std::to_string(n) + " obiektów.";
  } else if (s == "MOVETRASA") {
    if (PortyEkranu().PrzesunZalomy) n = PortyEkranu().PrzesunZalomy(n, dx, dy);
    k = "Przesunięcie (move) " + std::to_string(n) + " załomów trasy.";
  } else if (s == "STRETCH") {
    // Arcs are left out of stretching, so this loop cannot use kKolejnosc.
    for (ListaGen l : {ListaGen::Linie, ListaGen::Siatki, ListaGen::Centra, ListaGen::Trojkaty})
      if (Lista(l).RozciagnijZaznaczone) n = Lista(l).RozciagnijZaznaczone(n, dx, dy);
    k = "Rozciaganie (stretch) " + std::to_string(n) + " obiektów.";
  }
  // An unknown word leaves k empty and n at 0: no message, no data reset, only the redraw.
  if (!k.empty()) KomunikatEkranu(k);
  if (n > 0) ZmienneProg.ZerowanieDanych("P", "TEkranEdit.WykonajPolecenie");
  PrzerysujEkran();
  return n;
}

void TEkranEdit::RysujPodgladPolecenia(int32_t x, int32_t y) const {
  const TStanEdycjiEkranu& s = StanEdycjiEkranu();
  // The offset is in pixels from the start point and must be set before the preview hooks run.
  PrzesuniecieEkranu() = {x - s.StartX, y - s.StartY};
  if (Ekran().podglad) Ekran().podglad->pen.color = plat::RGB(128, 128, 128);
  for (ListaGen l : {ListaGen::Siatki, ListaGen::Linie, ListaGen::Luki, ListaGen::Centra,
                     ListaGen::Trojkaty})
    if (Lista(l).RysujPodgladEdycji) Lista(l).RysujPodgladEdycji();
  if (PortyEkranu().RysujZaznaczoneZalomy) PortyEkranu().RysujZaznaczoneZalomy();
}

}  // namespace pelago
