// The material and material-kind tables: additions, lookups, sorting, deletion and the standard
// sets of every new project.
#include <algorithm>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::nawmat {

namespace {

// IloscMaterialow and IloscRodzajow mirror the vector sizes, so the functions here that add or
// erase an entry call this afterwards; otherwise the counts, including the one shown in the
// added-material message, would go stale.
void UstawIlosci() {
  IloscMaterialow = static_cast<int32_t>(Materialy.size());
  IloscRodzajow = static_cast<int32_t>(RodzajeMaterialow.size());
}

// Names compare byte by byte in the files' code page, a prefix first.
bool NazwaWieksza(const std::string& a, const std::string& b) {
  const std::string ka = txt::Utf8ToCp1250(a);
  const std::string kb = txt::Utf8ToCp1250(b);
  // The ranges are passed in reverse, kb before ka, so the result means a > b, and equal names
  // give false. The unsigned comparison puts code-page letters above 127 after the ASCII ones even
  // where char is signed.
  return std::lexicographical_compare(
      kb.begin(), kb.end(), ka.begin(), ka.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

// Adds a kind only if its code is new; for a code already present the existing name and colour
// stay as they are.
void DodajRodzaj(std::string_view kod, std::string_view nazwa, plat::TColor kolor) {
  // The code is cut before the search so that it is compared in the form in which it is stored:
  // "NAX" becomes "NA" and counts as a duplicate of "NA".
  const std::string k = txt::Cut(kod, 2);
  for (const RodzajMaterialu& r : RodzajeMaterialow)
    if (r.Kod == k) return;
  RodzajeMaterialow.push_back(RodzajMaterialu{k, txt::Cut(nazwa, 100), kolor});
  UstawIlosci();
}

// Because DodajRodzaj skips known codes, running this on a filled table adds just the missing
// kinds and keeps the colours of the others.
void RodzajeStandardowe() {
  using plat::RGB;
  // The two embankment colours come from the KoloryNasypuPP hook when it is set, otherwise from
  // the fixed pair; they are used for N1 and N2 below.
  const auto [nasyp, dowoz] = KoloryNasypuPP ? KoloryNasypuPP()
                                             : std::make_pair(RGB(200, 200, 150),
                                                              RGB(200, 165, 125));
  DodajRodzaj("NA", "Beton asfaltowy", RGB(128, 128, 128));
  DodajRodzaj("NB", "Mieszanka bitumiczna", RGB(170, 170, 220));
  DodajRodzaj("BC", "Beton cementowy", RGB(160, 160, 160));
  DodajRodzaj("BH", "Beton chudy", RGB(180, 180, 180));
  DodajRodzaj("KB", "Kostka betonowa", RGB(170, 170, 170));
  DodajRodzaj("KK", "Kostka kamienna", RGB(180, 170, 170));
  DodajRodzaj("PB", "Płyta betonowa", RGB(170, 170, 170));
  DodajRodzaj("PP", "Płyta prefabrykowana", RGB(170, 170, 170));
  DodajRodzaj("PE", "Element prefabrykowany", RGB(170, 170, 170));
  DodajRodzaj("PO", "Podbudowa kruszywa", RGB(150, 150, 150));
  DodajRodzaj("PI", "Podsypka piaskowa", RGB(255, 255, 0));
  DodajRodzaj("PG", "Piasek gruboziarnisty", RGB(220, 220, 150));
  DodajRodzaj("PC", "Podsypka piaskowa-cementowa", RGB(170, 170, 150));
  DodajRodzaj("GS", "Grunt stablizowany mechanicznie", RGB(200, 150, 150));
  DodajRodzaj("IN", "Inny", RGB(200, 100, 100));
  DodajRodzaj("SI", "Siatka", RGB(200, 150, 200));
  DodajRodzaj("IZ", "Izolacja", RGB(200, 150, 200));
  DodajRodzaj("GW", "Geowłóknina", RGB(130, 130, 130));
  DodajRodzaj("FL", "Folia", RGB(130, 130, 200));
  DodajRodzaj("N1", "Nasyp", nasyp);
  DodajRodzaj("N2", "Nasyp dowóz", dowoz);
  DodajRodzaj("HP", "Humus projektowany", RGB(140, 150, 150));
}

// Needs the code exactly as stored, since it is not cut here; an unknown code gives "?".
std::string NazwaRodzaju(std::string_view kod) {
  std::string wynik = "?";
  for (const RodzajMaterialu& r : RodzajeMaterialow)
    if (r.Kod == kod) wynik = r.Nazwa;
  return wynik;
}

// Unlike codes, kind names are not kept unique by DodajRodzaj; as the loop runs to the end, the
// last kind with this name decides.
std::string KodRodzaju(std::string_view nazwa) {
  std::string wynik = "?";
  for (const RodzajMaterialu& r : RodzajeMaterialow)
    if (r.Nazwa == nazwa) wynik = r.Kod;
  return wynik;
}

// Returns the index of an exact, case-sensitive match, or -1. The index holds only until the table
// is next sorted or an entry is erased.
int32_t ZnajdzMaterial(std::string_view nazwa) {
  int32_t wynik = -1;
  for (size_t i = 0; i < Materialy.size(); ++i)
    if (Materialy[i].Nazwa == nazwa) wynik = static_cast<int32_t>(i);
  return wynik;
}

// Adds a material or, when the name is already in the table, overwrites every other field of that
// entry. The returned text is the message for the user, also when the name is refused.
std::string DodajZmienMaterial(std::string_view kod, std::string_view nazwa,
                               std::string_view opis1, std::string_view opis2,
                               std::string_view uwagi1, std::string_view uwagi2, float grubosc,
                               plat::TColor kolor) {
  if (txt::Length(nazwa) < 2) return "Nazwa musi składać się z min 2 znaków.";
  // The lookup uses the cut name because that is what the table holds; searching for a longer one
  // would miss its own entry and add a second one with the same name.
  const std::string n = txt::Cut(nazwa, 25);
  const int32_t i = ZnajdzMaterial(n);
  const std::string gr = txt::FormatFloat("##0.00#", grubosc);
  if (i < 0) {
    DaneMaterialu m;
    m.Kod = txt::Cut(kod, 2);
    m.Nazwa = n;
    m.GruboscDomyslna = grubosc;
    m.Kolor = kolor;
    m.Opis1 = txt::Cut(opis1, 255);
    m.Opis2 = txt::Cut(opis2, 255);
    m.Uwagi1 = txt::Cut(uwagi1, 255);
    m.Uwagi2 = txt::Cut(uwagi2, 255);
    Materialy.push_back(m);
    UstawIlosci();
    // Sorting moves entries, so the new material need not be last and indices taken earlier may
    // now point to other materials.
    SortujMaterialy();
    return "Dodano materiał " + n + " " + m.Opis1 + " gr.=" + gr + "  ilosc mat. = " +
           txt::IntToStr(IloscMaterialow);
  }
  // The name, which is the sort key, stays the same here and no entry is added, so neither the
  // order nor the counts need updating.
  DaneMaterialu& m = Materialy[static_cast<size_t>(i)];
  m.Kod = txt::Cut(kod, 2);
  m.Opis1 = txt::Cut(opis1, 255);
  m.Opis2 = txt::Cut(opis2, 255);
  m.Uwagi1 = txt::Cut(uwagi1, 255);
  m.Uwagi2 = txt::Cut(uwagi2, 255);
  m.GruboscDomyslna = grubosc;
  m.Kolor = kolor;
  return "Zmieniono materiał " + n + " " + m.Opis1 + " gr.=" + gr;
}

// Goes through DodajZmienMaterial, so a standard name already in the table is reset to the values
// below, while materials with other names remain. The kind codes used are among those
// RodzajeStandardowe adds.
void MaterialyStandardowe() {
  using plat::RGB;
  const auto [nasyp, dowoz] = KoloryNasypuPP ? KoloryNasypuPP()
                                             : std::make_pair(RGB(200, 200, 150),
                                                              RGB(200, 165, 125));
  struct Wiersz {
    const char* nazwa;
    const char* kod;
    const char* opis1;
    const char* opis2;
    const char* uwagi1;
    float gr;
    plat::TColor kolor;
  };
  const char* lam = "łamanego mechnicznie";
  const Wiersz w[] = {
      {"NAS", "NA", "Warstwa ścieralna", "", "Asfaltobeton", 4, RGB(150, 150, 50)},
      {"NAW", "NA", "Warstwa wiążąca", "", "Asfaltobeton", 4, RGB(50, 150, 150)},
      {"POW", "PO", "Podbudowa z kruszywa", lam, "", 25, RGB(210, 210, 210)},
      {"POG", "PO", "Podbudowa z kruszywa", lam, "", 15, RGB(210, 210, 210)},
      {"POD", "PO", "Podbudowa z kruszywa", lam, "", 15, RGB(210, 210, 210)},
      {"PIA", "PI", "Podsypka piaskowa", "", "", 3, RGB(20, 210, 210)},
      {"PIC", "PC", "Podsypka piaskowa-cementowa", "", "", 3, RGB(100, 210, 210)},
      {"GRS", "GS", "Grunt stabilizowany", "", "", 25, RGB(150, 150, 150)},
      {"BCH", "BH", "Beton chudy", "", "", 10, RGB(165, 150, 150)},
      {"KB8S", "KB", "Kostka betonowa 8cm szara", "", "", 8, RGB(180, 180, 180)},
      {"KB8C", "KB", "Kostka betonowa 8cm czerwona", "", "", 8, RGB(180, 180, 180)},
      {"KB8B", "KB", "Kostka betonowa 8cm czarna", "", "", 8, RGB(200, 200, 150)},
      {"KB6S", "KB", "Kostka betonowa 6cm szara", "", "", 6, RGB(180, 180, 180)},
      {"KB6C", "KB", "Kostka betonowa 6cm czerwona", "", "", 6, RGB(180, 180, 180)},
      {"KB6B", "KB", "Kostka betonowa 6cm czarna", "", "", 6, RGB(200, 200, 150)},
      {"HUMP", "HP", "Humus projektowany", "", "", 10, RGB(150, 200, 150)},
      {"RZN", "N1", "Nasyp", "", "", 0, nasyp},
      {"RZND", "N2", "Nasyp dowóz", "", "", 0, dowoz},
      {"PLB4", "PB", "Płyta betonowa", "gr. 4cm.", "", 4, RGB(170, 170, 170)},
      {"PLB7", "PB", "Płyta betonowa", "gr. 7cm.", "", 7, RGB(170, 170, 170)},
  };
  // The second remark is passed empty, which also clears it in an existing entry. The row order
  // above does not affect the result, as each addition sorts the table.
  for (const Wiersz& x : w)
    DodajZmienMaterial(x.kod, x.nazwa, x.opis1, x.opis2, x.uwagi1, "", x.gr, x.kolor);
}

std::string Opis1Materialu(std::string_view nazwa) {
  const int32_t i = ZnajdzMaterial(nazwa);
  return i < 0 ? "???" : Materialy[static_cast<size_t>(i)].Opis1;
}

std::string Opis2Materialu(std::string_view nazwa) {
  const int32_t i = ZnajdzMaterial(nazwa);
  return i < 0 ? "???" : Materialy[static_cast<size_t>(i)].Opis2;
}

// Deletes a material unless a catalogue pavement uses it in either of its layer lists; the outcome
// is told only by the returned message.
std::string UsunMaterial(int32_t indeks) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(Materialy.size()))
    return "Nie ma materiału o tym numerze (nr=" + txt::IntToStr(indeks) + ").";
  const std::string& nazwa = Materialy[static_cast<size_t>(indeks)].Nazwa;
  const DaneNawierzchni* uzywa = nullptr;
  for (const DaneNawierzchni& n : KatalogNawierzchni) {
    bool jest = false;
    // The layer count is capped at 10 so that a larger stored count does not lead the loop past
    // the layers it may read; entries beyond the count are ignored.
    for (int32_t k = 0; k < std::min(n.IloscWarstw, 10); ++k)
      if (n.Warstwy[static_cast<size_t>(k)].Material == nazwa) jest = true;
    for (int32_t k = 0; k < std::min(n.IloscWarstwOds, 10); ++k)
      if (n.WarstwyOds[static_cast<size_t>(k)].Material == nazwa) jest = true;
    // The search continues after a hit, so the message names the last pavement in the catalogue
    // that uses the material.
    if (jest) uzywa = &n;
  }
  if (uzywa)
    return "Nie można usuwać materału występującego w nawierzchni np. " +
           std::string(1, uzywa->Typ) + txt::IntToStr(uzywa->Numer) + ".";
  // The message must be built before the erase, because nazwa refers to the string inside the
  // entry being removed.
  const std::string wynik = "Usunięto materiał " + nazwa + " .";
  Materialy.erase(Materialy.begin() + indeks);
  UstawIlosci();
  return wynik;
}

// Bubble sort repeated until a pass makes no swap. Only a strictly greater name is swapped, so
// equal names keep their order and cannot keep the loop running. For example KB8S, KB6S becomes
// KB6S, KB8S.
void SortujMaterialy() {
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (size_t i = 1; i < Materialy.size(); ++i) {
      if (NazwaWieksza(Materialy[i - 1].Nazwa, Materialy[i].Nazwa)) {
        std::swap(Materialy[i - 1], Materialy[i]);
        zamiana = true;
      }
    }
  }
}

int32_t UsunNieuzywane() {
  int32_t usuniete = 0;
  // Runs from the end because an erase shifts only the entries after it, which have already been
  // visited; a forward loop would skip the one that moves into the gap.
  for (int32_t i = static_cast<int32_t>(Materialy.size()) - 1; i >= 0; --i) {
    const size_t przed = Materialy.size();
    UsunMaterial(i);
    // UsunMaterial reports a refusal only as text, so a deletion is recognised by the table having
    // become shorter.
    if (Materialy.size() < przed) ++usuniete;
  }
  return usuniete;
}

// Thickness is shown with at least one and at most two decimals, unlike the two to three in the
// messages of DodajZmienMaterial.
std::string LiniaListy(const DaneMaterialu& m) {
  return m.Nazwa + "  " + m.Opis1 + "  gr.=" + txt::FormatFloat("##0.0#", m.GruboscDomyslna) +
         "cm";
}

std::string OpisIlosciRodzajow() { return "(" + txt::IntToStr(IloscRodzajow - 1) + ")"; }

}  // namespace tarvo2::nawmat
