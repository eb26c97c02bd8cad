// The edit panel: one object added or changed through a two-column grid of labels and values.
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"
#include "pelago/screen/indeks_ekranu.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/rzedne_glowne.h"
#include "pelago/surfaces/teren.h"

namespace pelago {

// The single buffer for the object being edited. The WybierzPunkt methods fill it from a stored
// point, WypelnijPanel shows it in the grid, and ZapiszPanelEdycji empties it and fills it again
// from the grid.
TObiektEdytowany ObiektEdytowany;

// Created at the first call and kept until the program ends, so each caller works on the same
// panel state.
TPanelEdycji& PanelEdycji() {
  static TPanelEdycji p;
  return p;
}

// The entries other than "-" have to match the names in Typy() letter for letter, because Typ()
// finds the rows of a type by exact text.
const std::vector<std::string>& TypyPanelu() {
  static const std::vector<std::string> t = {"Punkt teren", "-", "Punkt proj.", "Punkt proj. domiar", "-",
                                             "Siatka oś", "Siatka węzeł linia", "Siatka łuk",
                                             "Siatka węzeł łuk", "Siatka"};
  return t;
}

namespace {

// The letter `rodzaj` selects the add or change call in ZapiszPanelEdycji; `wiersze` holds the row
// labels from top to bottom.
struct TypPanelu {
  const char* nazwa;
  char rodzaj;
  std::vector<std::string> wiersze;
};

// The labels are also keys: filling, checking and storing compare them as text. A label renamed
// here and not there leaves its row unfilled, unchecked and unread. Arc types have a Z2 row
// without X2(N) and Y2(E).
const std::vector<TypPanelu>& Typy() {
  static const std::vector<TypPanelu> t = {
      {"Punkt teren", 'T', {"X(N)", "Y(E)", "Z", "Opis"}},
      {"Punkt proj.", 'P', {"X(N)", "Y(E)", "Z", "Opis"}},
      {"Punkt proj. domiar", 'D', {"Pik", "Odc", "Z", "Opis"}},
      {"Siatka oś", 'L', {"X(N)", "Y(E)", "Z", "X2(N)", "Y2(E)", "Z2"}},
      {"Siatka węzeł linia", 'W', {"X(N)", "Y(E)", "Z", "X2(N)", "Y2(E)", "Z2", "X3(N)", "Y3(E)", "Z3"}},
      {"Siatka łuk", 'A', {"X(N)", "Y(E)", "Z", "Z2", "R", "kat", "kat2"}},
      {"Siatka węzeł łuk", 'V', {"X(N)", "Y(E)", "Z", "Z2", "R", "kat", "kat2", "X3(N)", "Y3(E)", "Z3"}},
      {"Siatka", 'S', {"X(N)", "Y(E)", "Z", "lH", "lV", "kat"}},
  };
  return t;
}

// Returns null for a name not in the table, including "-". The pointer stays valid because the
// table is static.
const TypPanelu* Typ(const std::string& nazwa) {
  for (const TypPanelu& t : Typy())
    if (nazwa == t.nazwa) return &t;
  return nullptr;
}

// The grid of the panel: column 0 holds labels, column 1 values.
plat::StringTable& G() { return PanelEdycji().Dane; }

// Gives the first row with the label, or -1. The -1 also serves as the test whether the current
// type has such a row.
int32_t Wiersz(const std::string& etykieta) {
  for (int32_t r = 0; r < G().RowCount(); ++r)
    if (G().Cells(0, r) == etykieta) return r;
  return -1;
}

void Odswiez() {
  if (PanelEdycji().Odswiez) PanelEdycji().Odswiez();
}

void PokazPunkt() {
  if (OknoMyszy().PokazPunktBiezacy) OknoMyszy().PokazPunktBiezacy();
}

double Liczba(const std::string& t) { return Funkcje.TekstNaLiczbe(Funkcje.UsunSpacje(t), 0.0); }

}  // namespace

// An index outside the list is ignored and the buffer keeps its content. Terrain points have no
// link to a main level, so the elevation index is -1 and only the value is taken.
void TEkranEdit::WybierzPunktTEREN(int32_t i) const {
  if (i < 0 || i >= TEREN.IloscPunktow) return;
  const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(i)];
  ObiektEdytowany.P1 = {p.X, p.Y, p.Z};
  ObiektEdytowany.Opis = p.Opis;
  ObiektEdytowany.Rzedne[0] = {-1, static_cast<float>(p.Z), 0.0f};
  ZmienneProg.UstawZaznaczenie(1, p.X, p.Y, p.Z);
  PokazPunkt();
}

// Rzedna is copied whole, index included, so a link to a main level survives the trip through the
// panel.
void TEkranEdit::WybierzPunktWsp(int32_t i) const {
  if (i < 0 || i >= PktWsp.Ilosc) return;
  const TPunktPROJ& p = PktWsp[i];
  ObiektEdytowany.P1 = {p.X, p.Y, p.Z};
  ObiektEdytowany.Opis = p.Opis;
  ObiektEdytowany.Rzedne[0] = p.Rzedna;
  ZmienneProg.UstawZaznaczenie(1, p.X, p.Y, p.Z);
  PokazPunkt();
}

// P1 takes the plan coordinates, while PikLH and OdcLV take chainage and offset, the pair shown in
// the grid. The selection also gets chainage and offset in place of X and Y, as in WypelnijPanel
// for types with a Pik row.
void TEkranEdit::WybierzPunktDomiar(int32_t i) const {
  if (i < 0 || i >= PktDom.Ilosc) return;
  const TPunktDomiar& p = PktDom[i];
  ObiektEdytowany.P1 = {p.X, p.Y, p.Z};
  ObiektEdytowany.Opis = p.Opis;
  ObiektEdytowany.Rzedne[0] = p.Rzedna;
  ObiektEdytowany.PikLH = p.Pik;
  ObiektEdytowany.OdcLV = p.Domiar;
  ZmienneProg.UstawZaznaczenie(1, p.Pik, p.Domiar, p.Z);
  PokazPunkt();
}

// Number -1 opens the panel for a new object, a number from 0 for a change; for a change
// ObiektEdytowany must be filled beforehand. The rows are built before the values, because
// WyczyscPanel and WypelnijPanel only walk through existing rows. An unknown type leaves the rows
// as they were.
void TEkranEdit::OtworzPanelEdycji(const std::string& typ, int32_t numer, std::string& komunikatWy,
                                   const std::string& komunikat) const {
  AnulujOperacjeEkranu();
  komunikatWy = komunikat;
  TPanelEdycji& p = PanelEdycji();
  p.Nr = std::to_string(numer);
  p.Typ = typ;
  p.Widoczny = true;
  p.Domiar1 = p.Domiar2 = 0;
  p.Pisz2 = p.Pisz3 = false;
  p.TypWlaczony = true;
  if (const TypPanelu* t = Typ(typ)) {
    const int32_t n = static_cast<int32_t>(t->wiersze.size());
    G().SetColCount(2);
    G().SetRowCount(n);
    for (int32_t r = 0; r < n; ++r) G().SetCells(0, r, t->wiersze[static_cast<size_t>(r)]);
    // Only this type is measured along the offset base. The flags decide whether a picked point is
    // written as chainage and offset or as coordinates.
    if (t->rodzaj == 'D') p.Domiar1 = p.Domiar2 = 1;
  }
  if (numer == -1)
    WyczyscPanel();
  else
    WypelnijPanel();
  // Read from the rows just built: "Siatka oś" can take a second point but no third, "Siatka łuk"
  // neither.
  p.Pisz2 = Wiersz("X2(N)") >= 0;
  p.Pisz3 = Wiersz("X3(N)") >= 0;
  if (numer < 0) {
    p.NapisWstaw = "Wstaw   ";
    p.Operacja = "Dodaj";
  } else {
    p.NapisWstaw = "Zmień   ";
    p.Operacja = "Edycja";
    // The type of an existing object cannot be switched, as its number is valid only in the list
    // of that type.
    p.TypWlaczony = false;
  }
  Odswiez();
}

// Empties the value cells of the listed labels only. Other rows, such as lH and lV, keep what
// their cells hold.
void TEkranEdit::WyczyscPanel() const {
  static const char* puste[] = {"X(N)", "Y(E)", "Z", "X2(N)", "Y2(E)", "Z2", "X3(N)", "Y3(E)", "Z3",
                                "Opis", "kat", "kat2", "R"};
  for (int32_t r = 0; r < G().RowCount(); ++r)
    for (const char* e : puste)
      if (G().Cells(0, r) == e) G().SetCells(1, r, "");
}

// The grid names the axes the surveying way: X(N) is the northing, stored in the field Y, and Y(E)
// is the easting, stored in X. ZapiszPanelEdycji makes the same swap in reverse, so the two must
// change together.
void TEkranEdit::WypelnijPanel() const {
  const TObiektEdytowany& o = ObiektEdytowany;
  for (int32_t r = 0; r < G().RowCount(); ++r) {
    const std::string e = G().Cells(0, r);
    std::string v;
    if (e == "X(N)") v = Funkcje.XNaTekstDokl(o.P1.Y);
    else if (e == "X2(N)") v = Funkcje.XNaTekstDokl(o.P2.Y);
    else if (e == "X3(N)") v = Funkcje.XNaTekstDokl(o.P3.Y);
    else if (e == "Y(E)") v = Funkcje.YNaTekstDokl(o.P1.X);
    else if (e == "Y2(E)") v = Funkcje.YNaTekstDokl(o.P2.X);
    else if (e == "Y3(E)") v = Funkcje.YNaTekstDokl(o.P3.X);
    else if (e == "Z") v = RzednaNaTekst(o.Rzedne[0]);
    else if (e == "Z2") v = RzednaNaTekst(o.Rzedne[1]);
    else if (e == "Z3") v = RzednaNaTekst(o.Rzedne[2]);
    else if (e == "Opis") v = o.Opis;
    else if (e == "Pik") v = Funkcje.LiczbaNaTekstZwiezle(o.PikLH);
    else if (e == "Odc") v = Funkcje.LiczbaNaTekstZwiezle(o.OdcLV);
    else if (e == "kat" || e == "kat2" || e == "R") v = "";
    else continue;
    // Reached only for known labels; other rows left the loop through `continue` and keep their
    // values. Angles and radius are shown empty.
    G().SetCells(1, r, v);
  }
  // In Typy() a type has either an X(N) or a Pik row, so one of these two blocks sets the
  // selection.
  if (Wiersz("X(N)") >= 0) ZmienneProg.UstawZaznaczenie(1, o.P1.X, o.P1.Y, o.P1.Z);
  if (Wiersz("Pik") >= 0) {
    const TOdcinek baza{wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X, wlpro.BazaB.Y};
    // The projection of the point on the offset base is kept for the panel, while the selection
    // below uses the stored chainage and offset.
    RzutPanelu() = Funkcje.RzutPunktuNaOdcinek(baza, o.P1.X, o.P1.Y);
    PanelEdycji().Domiar1 = PanelEdycji().Domiar2 = 1;
    ZmienneProg.UstawZaznaczenie(1, o.PikLH, o.OdcLV, o.P1.Z);
  }
  PokazPunkt();
}

// Works in two passes: the first checks each row, the second reads values and calls the surface
// modules, and runs only when no row failed. The buffer is reset before the check, so after a
// failure it no longer holds the previous object; the grid keeps the typed texts for correction.
void TEkranEdit::ZapiszPanelEdycji(TWynikWpisu& w) const {
  w = TWynikWpisu{};
  w.Ok = 1;
  TObiektEdytowany& o = ObiektEdytowany;
  o.Rodzaj = ' ';
  o.P1 = o.P2 = o.P3 = TPunktXYZ{};
  // An unreadable number becomes -1, which means a new object further down.
  o.Numer = static_cast<int32_t>(Funkcje.TekstNaCalkowita(PanelEdycji().Nr, -1));
  for (auto& r : o.Rzedne) r.Indeks = -1;
  o.Opis.clear();
  static const char* liczbowe[] = {"X(N)", "Y(E)", "X2(N)", "Y2(E)", "X3(N)", "Y3(E)", "Pik", "Odc",
                                   "Pik2", "Odc2", "kat", "kat2", "R", "lH", "lV"};
  for (int32_t r = 0; r < G().RowCount(); ++r) {
    const std::string e = G().Cells(0, r);
    const std::string v = G().Cells(1, r);
    bool liczba = false;
    for (const char* l : liczbowe) liczba = liczba || e == l;
    if (liczba) {
      const TWynikWpisu s = Funkcje.SprawdzLiczbe(v);
      if (!s.Ok) {
        // Each bad row overwrites the message, so with several errors the last one is reported.
        w.Ok = 0;
        w.Komunikat = s.Komunikat + " poz. " + e + "!";
      }
    } else if (e == "Z" || e == "Z2" || e == "Z3") {
      const std::string c = Funkcje.UsunSpacje(v);
      // The stripped text goes back into the cell, because the second pass reads the cell again.
      G().SetCells(1, r, c);
      // A leading P in either case refers to a main level. The reference has to resolve to an
      // existing level, since its value is looked up in the second pass.
      if (!txt::UpperCase(c).empty() && txt::UpperCase(c)[0] == 'P') {
        const int32_t n = NumerRzednej(c);
        if (n == -1 || n >= RzedneGlowne.Ilosc) {
          w.Ok = 0;
          w.Komunikat = "Brak definicji rzędnej głównej o podanym numerze.";
        }
      } else {
        const TWynikWpisu s = Funkcje.SprawdzLiczbe(c);
        if (!s.Ok) {
          w.Ok = 0;
          w.Komunikat = s.Komunikat + " poz. " + e + "!";
        }
      }
    }
  }
  if (w.Ok) {
    const TypPanelu* t = Typ(PanelEdycji().Typ);
    o.Rodzaj = t ? t->rodzaj : ' ';
    for (int32_t r = 0; r < G().RowCount(); ++r) {
      const std::string e = G().Cells(0, r);
      const std::string v = G().Cells(1, r);
      // Northing goes to Y and easting to X. For Pik and Odc, P1 carries chainage and offset
      // instead of plan coordinates. Angles are typed in degrees and kept in radians: 90 gives
      // about 1.5708.
      if (e == "X(N)") o.P1.Y = Funkcje.TekstNaX(Funkcje.UsunSpacje(v), 0.0);
      else if (e == "X2(N)") o.P2.Y = Funkcje.TekstNaX(Funkcje.UsunSpacje(v), 0.0);
      else if (e == "X3(N)") o.P3.Y = Funkcje.TekstNaX(Funkcje.UsunSpacje(v), 0.0);
      else if (e == "Y(E)") o.P1.X = Funkcje.TekstNaY(Funkcje.UsunSpacje(v), 0.0);
      else if (e == "Y2(E)") o.P2.X = Funkcje.TekstNaY(Funkcje.UsunSpacje(v), 0.0);
      else if (e == "Y3(E)") o.P3.X = Funkcje.TekstNaY(Funkcje.UsunSpacje(v), 0.0);
      else if (e == "Pik") o.P1.X = Liczba(v);
      else if (e == "Odc") o.P1.Y = Liczba(v);
      else if (e == "lH") o.PikLH = static_cast<float>(Liczba(v));
      else if (e == "lV") o.OdcLV = static_cast<float>(Liczba(v));
      else if (e == "R") o.R = static_cast<float>(Liczba(v));
      else if (e == "kat") o.Kat = static_cast<float>(Liczba(v) * 3.141592654 / 180);
      else if (e == "kat2") o.Kat2 = static_cast<float>(Liczba(v) * 3.141592654 / 180);
      else if (e == "Opis") o.Opis = txt::Copy(v, 1, 255);
      else if (e == "Z" || e == "Z2" || e == "Z3") {
        const size_t k = e == "Z" ? 0 : e == "Z2" ? 1 : 2;
        // There is one text for up to three elevation rows, so the lowest row wins. The types that
        // pass it on, P and D, have a single Z row.
        o.TekstRzednej = txt::Copy(v, 1, 20);
        TRzednaWpis& rz = o.Rzedne[k];
        // Index -1 marks a plain number; otherwise the value comes from the main level and the
        // typed text only names it.
        rz.Indeks = NumerRzednej(v);
        rz.Wartosc = static_cast<float>(rz.Indeks == -1 ? Liczba(v) : WartoscRzednej(rz.Indeks));
        // The row picks the point: Z2 sets P2.Z also for arcs, which have no coordinates for a
        // second point.
        TPunktXYZ& p = k == 0 ? o.P1 : k == 1 ? o.P2 : o.P3;
        p.Z = rz.Indeks == -1 ? Liczba(v) : WartoscRzednej(rz.Indeks);
      }
    }
    if (o.Numer == -1) {
      switch (o.Rodzaj) {
        case 'T':
          // Terrain points receive the numeric elevation, while design points receive its text, so
          // that a reference to a main level can be kept.
          dTEREN.DodajPunktTEREN(o.Opis, true, o.P1.X, o.P1.Y, o.P1.Z, false, false, w);
          break;
        case 'P':
          dPROJ.DodajPunktPROJ(o.TekstRzednej, o.Opis, o.P1.X, o.P1.Y, true, false, false, w);
          break;
        case 'D':
          dPROJ.DodajPunktDOMIAR(o.TekstRzednej, o.Opis, o.P1.X, o.P1.Y, false, w);
          break;
        case 'L': case 'A': case 'S': case 'W': case 'V':
          // Only the kind letter and the result are passed; the remaining values stay in
          // ObiektEdytowany, which must not be reset before this call.
          if (PortyEkranu().DodajZWartosci) PortyEkranu().DodajZWartosci(o.Rodzaj, w);
          break;
        default: break;
      }
      // After a successful add the cells are emptied and the panel stays open for the next object;
      // after a refused one the texts remain.
      if (w.Ok)
        for (int32_t r = 0; r < G().RowCount(); ++r) G().SetCells(1, r, "");
    } else if (o.Numer >= 0) {
      switch (o.Rodzaj) {
        case 'T': dTEREN.ZmienPunktTEREN(o.Numer, o.Opis, o.P1.X, o.P1.Y, o.P1.Z, w); break;
        case 'P': dPROJ.ZmienPunktPROJ(o.Numer, o.TekstRzednej, o.Opis, o.P1.X, o.P1.Y, true, w); break;
        case 'D': dPROJ.ZmienPunktDOMIAR(o.Numer, o.TekstRzednej, o.Opis, o.P1.X, o.P1.Y, true, w); break;
        default: break;
      }
      // A successful change closes the panel, unlike an add.
      if (w.Ok) PanelEdycji().Widoczny = false;
    }
  }
  // Runs after success and failure alike: the current point is dropped, and the screen indexes are
  // discarded because the points may have changed.
  KlikEdit.Jest = 0;
  UniewaznijIndeksyEkranu();
  Odswiez();
}

// The corners are fractions of the button's width and height, cut to whole pixels: 0.5 of a width
// of 25 is 12. Letters other than L, P and D give the upward arrow.
std::array<plat::Point, 7> StrzalkaPrzycisku(char kierunek, int32_t w, int32_t h) {
  using F = std::array<std::pair<double, double>, 7>;
  static const F lewa = {{{0.5, 0.3}, {0.5, 0.05}, {0.15, 0.5}, {0.5, 0.95}, {0.5, 0.7}, {0.85, 0.7}, {0.85, 0.3}}};
  static const F prawa = {{{0.5, 0.3}, {0.5, 0.05}, {0.85, 0.5}, {0.5, 0.95}, {0.5, 0.7}, {0.15, 0.7}, {0.15, 0.3}}};
  static const F dol = {{{0.3, 0.5}, {0.05, 0.5}, {0.5, 0.85}, {0.95, 0.5}, {0.7, 0.5}, {0.7, 0.15}, {0.3, 0.15}}};
  static const F gora = {{{0.3, 0.5}, {0.05, 0.5}, {0.5, 0.15}, {0.95, 0.5}, {0.7, 0.5}, {0.7, 0.85}, {0.3, 0.85}}};
  const F& f = kierunek == 'L' ? lewa : kierunek == 'P' ? prawa : kierunek == 'D' ? dol : gora;
  std::array<plat::Point, 7> p{};
  for (size_t i = 0; i < 7; ++i)
    p[i] = {static_cast<int32_t>(std::trunc(f[i].first * w)), static_cast<int32_t>(std::trunc(f[i].second * h))};
  return p;
}

// The text ".." stands for a missing value, and PiszDoPanelu relies on it for the elevation.
void OdczytPunktuBiezacego(std::string& lx, std::string& ly, std::string& lz) {
  if (!KlikEdit.Jest) {
    lx = ly = lz = "..";
    return;
  }
  if (PanelEdycji().Domiar1) {
    lx = txt::FormatFloat("0.00", KlikEdit.X);
    ly = txt::FormatFloat("0.00", KlikEdit.Y);
  } else {
    // The first text is the northing, taken from Y. The shifts turn drawing coordinates into the
    // shown ones: Y 100 with a shift of 5000 reads 5100.
    lx = Funkcje.LiczbaNaTekstZwiezle(KlikEdit.Y + DaneUstawieniaTrasy.PrzesY2);
    ly = Funkcje.LiczbaNaTekstZwiezle(KlikEdit.X + DaneUstawieniaTrasy.PrzesX2);
  }
  // An elevation at or below -999999 means that the point has none.
  lz = KlikEdit.Z <= -999999 ? ".." : Funkcje.LiczbaNaTekstZwiezle(KlikEdit.Z);
}

void KrokPunktuBiezacego(int32_t os, int32_t znak, bool shift, bool ctrl) {
  if (!KlikEdit.Jest) return;
  // Shift alone moves by 0.1, shift with ctrl by 1, and ctrl alone by the basic 0.01.
  const double krok = (shift && ctrl ? 1.0 : shift ? 0.1 : 0.01) * znak;
  (os == 0 ? KlikEdit.X : os == 1 ? KlikEdit.Y : KlikEdit.Z) += krok;
  if (OknoMyszy().PokazPunktBiezacy) OknoMyszy().PokazPunktBiezacy();
}

void PiszDoPanelu(int32_t punkt) {
  std::string lx, ly, lz;
  OdczytPunktuBiezacego(lx, ly, lz);
  // The first point has no digit in its labels: 1 gives "X(N)", 2 gives "X2(N)".
  const std::string n = punkt == 1 ? "" : std::to_string(punkt);
  const bool domiar = punkt == 1 ? PanelEdycji().Domiar1 : PanelEdycji().Domiar2;
  // Rows the current type does not have are skipped, so the same calls serve each type.
  auto pisz = [](const std::string& e, const std::string& v) {
    const int32_t r = Wiersz(e);
    if (r >= 0) G().SetCells(1, r, v);
  };
  if (domiar) {
    pisz("Pik" + n, lx);
    pisz("Odc" + n, ly);
  } else {
    pisz("X" + n + "(N)", lx);
    pisz("Y" + n + "(E)", ly);
  }
  // A pick without an elevation leaves a typed Z untouched.
  if (lz != "..") pisz("Z" + n, lz);
  Odswiez();
}

// Draws nothing without a current point or a bitmap. The meaning of KlikEdit.X and Y depends on
// Domiar1: chainage and offset when it is set, plan coordinates otherwise.
void RysujZnacznikPunktu() {
  if (!KlikEdit.Jest) return;
  plat::Canvas* c = Ekran().bitmapa;
  if (!c) return;
  c->pen.color = plat::RGB(255, 0, 0);
  c->pen.style = plat::PenStyle::Solid;
  c->font.height = -12;
  auto linia = [c](double x1, double y1, double x2, double y2) {
    c->MoveTo(EkranX(x1), EkranY(y1));
    c->LineTo(EkranX(x2), EkranY(y2));
  };
  auto m = [](double v) { return txt::FormatFloat("######0.00", v) + "m"; };
  if (PanelEdycji().Domiar1) {
    // chainage and offset along the offset base
    const TOdcinek baza{wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X, wlpro.BazaB.Y};
    // The foot is the point on the base at the same chainage with offset 0, so the line drawn from
    // it shows the offset itself.
    const TPunktXY stopa = Funkcje.PunktNaOdcinku(baza, KlikEdit.X, 0.0);
    const TPunktXY p = Funkcje.PunktNaOdcinku(baza, KlikEdit.X, KlikEdit.Y);
    linia(stopa.X, stopa.Y, p.X, p.Y);
    RamkaInfo(EkranX(stopa.X) - 40, EkranY(stopa.Y) + 30, "Pik.=" + m(KlikEdit.X));
    RamkaInfo(EkranX(p.X), EkranY(p.Y) + 30, "Odc.=" + m(KlikEdit.Y));
    return;
  }
  const double x = KlikEdit.X, y = KlikEdit.Y;
  RamkaInfo(EkranX(x) + 50, EkranY(y) - 20, Funkcje.XNaTekst(y), Funkcje.YNaTekst(x),
            KlikEdit.Z > -999999.0 ? "Z = " + Funkcje.LiczbaNaTekst(KlikEdit.Z) : std::string());
  // the box leaves its own pen
  c->pen.color = plat::RGB(255, 0, 0);
  c->pen.style = plat::PenStyle::Solid;
  // The arms are 5 plan units long on each side, so the cross grows and shrinks with the view.
  linia(x - 5, y, x + 5, y);
  linia(x, y - 5, x, y + 5);
}

}  // namespace pelago
