// What the model file, the triangle file and the exchange with Tarvo2 ask of the computations
// of the generators, profiles, cross-sections and half-sections (and of the choice dialog): the
// loader recomputes what the file does not carry, the export computes the cross-sections.
// Without an owner a hook is empty and the file code goes on without that computation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pelago/core/zmienne.h"

namespace pelago::pliki {

// A half-section built at one chainage for the export: the name, the highest row index and
// the rows of distance, slope and surface cells.
struct TPolowkaEksport {
  std::string Nazwa;
  int32_t h = -1;
  struct Wiersz {
    TKomorkaPolowki Odl, Spadek;
    TTypNawierzchni Warstwa;
  };
  std::vector<Wiersz> Wiersze;
};

struct PortyPlikow {
  // The corner points of a line band or an arc band from its fields.
  std::function<void(TGenLinia&)> PrzeliczGenLinia;
  std::function<void(TGenLuk&)> PrzeliczGenLuk;
  // A roundabout of the first kind, of the second kind; then all of the second kind again.
  std::function<void(TRondo&)> ObliczRondo;
  std::function<void(TRondoW&)> ObliczRondoW;
  std::function<void()> ObliczRonda;
  // The elements of an XYRO profile from its vertices.
  std::function<void(NiweletaXYRO&)> ObliczElementyXYRO;
  // Every cross-section with its existing-ground and design points.
  std::function<void()> ObliczPrzekroje;
  // The terrain line along the route and the route's profile made the current XYRO profile.
  std::function<void()> PrzygotujNiwelete;
  // The half-section definition interpolated at the chainage over (od, do) for side 'L'/'P'.
  std::function<TPolowkaEksport(const DefinicjaPolowki&, char, float, float, float)> InterpolujPolowke;
  // The choice dialog: the question and the list; false when not confirmed.
  std::function<bool(const std::string& pytanie, const std::vector<std::string>& lista,
                     std::string& wybor)> WybierzZListy;
};

PortyPlikow& Porty();
void PrzywrocDomyslnePorty();

// A line of the message pane (through the main window's hook).
void Komunikat(const std::string& tekst);

}  // namespace pelago::pliki
