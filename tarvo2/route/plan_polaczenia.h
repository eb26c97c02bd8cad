// What the plan's mouse work and typed commands need from the windows and from the libraries the
// route library does not link (profile levels, cross-sections, terrain, settings files). The
// program installs these at start; each may be empty, and an empty hook does nothing (a command
// then writes its result line only, a dialog counts as cancelled).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

struct TPolaczeniaEkranuT {
  // ---- the plan page ----
  // A line inserted as line 1 of the plan message pane (RE_PoleceniaT).
  std::function<void(const std::string&)> Komunikat;
  // The multi-value dialog (option box hidden): prompt, labels, values in and out; true on OK.
  std::function<bool(const std::string& pytanie, const std::vector<std::string>& etykiety,
                     std::vector<std::string>& wartosci)>
      Wprowadz;
  // The value dialog: prompt and value in and out; true on OK.
  std::function<bool(const std::string& pytanie, std::string& wartosc)> PytanieWprowadz;
  // The report window is cleared, filled and shown by the route reports (raporty_trasy.h).

  // ---- mouse work ----
  // Level of the main profile at the chainage; false when there is none.
  std::function<bool(double pik, double& rzedna)> RzednaNiwelety;
  // The vertex dialog set to vertex nr (from 0) and shown modally.
  std::function<void(int32_t nr)> EdytujZalom;
  // Cross-section index (of TabelaPP) becomes current; the window shows the cross-section page.
  std::function<void(int32_t indeks)> PokazPrzekroj;
  // The plan display options dialog, modal (command OP, and after the scan insertion point).
  std::function<void()> PokazOpcje;

  // ---- typed commands ----
  std::function<void()> Skarpy;         // slope definitions, modal
  std::function<void()> TabelaTrasy;    // route vertex table, modal
  // The design-parameters form on a page (0 axis, 1 kerbs, 2 cross-falls; -1 as left), modal.
  std::function<void(int32_t strona)> Parametry;
  std::function<void(bool raport)> ObliczPrzekroje;
  std::function<void()> PrzeliczKreskiSkarp;
  std::function<void()> ZoomWszystko;
  std::function<void()> GenerujTrojkatyIWarstwice;  // GTW
  std::function<std::string()> ZapiszTrojkatyDXF;   // ZTDXF: the text the writer returns
  // Makes scan index current; the result says why not.
  std::function<TWynikWpisu(int32_t indeks)> WybierzSkan;
  // Reads settings slot nr (1..5) for the plan only or for every view: the reader's report.
  std::function<std::string(int32_t nr, bool wszystko)> OdczytajUstawienia;
  // Path of settings slot nr (1..5).
  std::function<std::string(int32_t nr)> PlikUstawien;
  // Adds a cross-section at the chainage: "" when added, else the refusal text.
  std::function<std::string(double pik)> DodajPrzekroj;
  // Deletes cross-section index of TabelaPP.
  std::function<void(int32_t indeks)> UsunPrzekroj;
  std::function<void()> ListaPrzekrojow;
  // Main window page (1 profile, 3 cross-sections) with its page-change handling.
  std::function<void(int32_t strona)> ZmienStrone;
  // The bracket number of "LB(", "DPP(", "UPP(": value, ok flag and error text.
  std::function<void(const std::string& linia, double& liczba, bool& ok, std::string& blad)>
      CzytajLiczbe;
};
extern TPolaczeniaEkranuT PolaczeniaEkranuT;

// The current scan's frame resized about its insertion point to width w (height h), the other
// side following the bitmap's proportions; sizes below 1 m become 1 m.
void UstawSzerokoscSkanuT(double w);
void UstawWysokoscSkanuT(double h);

}  // namespace tarvo2
