/*
 * Takes an XYRO profile typed as text in the grid SG_Niw, checks it, turns it into geometry and
 * draws its preview. Data go from the grid through SprawdzTabele into the working copy NN() by
 * TabelaNaNiwelete, which recomputes the elements, and reach the list NiweletyXYRO at
 * NrNiweletyXYRO when the profile is stored. WypelnijTabele goes the other way, so a method that
 * changes the working copy has to refill the grid before B_PrzerysClick reads it back. ZapisanaNN
 * tells whether the working copy counts as stored, and ZmienNiwelete stores it before a switch
 * when it does not. RysujPodglad relies on the extents, terrain and labels that ObliczZakres and
 * PrzygotujPodglad have prepared for the current scale.
 */
#include "pelago/road/niw_xyro.h"

#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/niweleta_raporty.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/niw_podglad.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Grid columns in the order of the headers given to the base constructor. WypelnijTabele clears
// columns 1 to 4 by number, so a new column has to be added in all three places.
enum Kol { kLp = 0, kOpis, kPik, kRze, kR };

// A reference, so every change made through it lands in the one shared working copy. The list
// entry keeps its old values until the working copy is assigned to it.
NiweletaXYRO& NN() { return NiweletaXYROBiezaca; }

int32_t Ilosc(const NiweletaXYRO& p) { return IloscWierzcholkow(p); }

// Keeps the count and the vector size equal. Shrinking drops vertices from the end, growing
// appends default ones.
void UstawIlosc(NiweletaXYRO& p, int32_t n) {
  p.IloscPunktow = n;
  p.Punkty.resize(static_cast<size_t>(n));
}

// Refuses infinities and NaN as well as bad text, since a value that passes goes on into
// comparisons and grade calculations.
bool Liczba(const std::string& s, double& v) {
  return txt::TryStrToFloat(s, v) && std::isfinite(v);
}

void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }
bool Pytanie(const std::string& t) {
  return plat::IsYes(plat::Questions().AskYesNo(t, "Tarvo. Pytanie?"));
}

void DodajBlad(std::vector<TKomunikat>& k, float x, float y, const std::string& t) {
  TKomunikat m;
  m.X = x;
  m.Y = y;
  m.Tekst = txt::Cut(t, 255);
  m.Flaga = 1;
  k.push_back(m);
}

}  // namespace

// ---- editor -------------------------------------------------------------------------------------

TEdytorNiwNN& EdytorNiwNN() {
  // Built on the first call and shared by all callers from then on.
  static TEdytorNiwNN e;
  return e;
}

TEdytorNiwNN::TEdytorNiwNN()
    : TEdytorNiwelety({"Lp.", "  Opis", "  Pik.", "  Rze.", "  R"}, kWierszeNiw, kPik, kRze) {}

const std::vector<TWierzcholekXYRO>& TEdytorNiwNN::PunktyProfilu() const { return NN().Punkty; }
int32_t TEdytorNiwNN::IloscPunktowProfilu() const { return Ilosc(NN()); }
WynikRzednej TEdytorNiwNN::RzednaProfilu(double pik) const {
  WynikRzednej w;
  RzednaNiweletyBiezacej(w, pik);
  return w;
}

bool TEdytorNiwNN::IstniejeNazwa(const std::string& nazwa) const {
  return NazwaNaLiscie(NiweletyXYRO, nazwa);
}

// zrodlo picks the content: -1 an empty profile, -2 a copy of the working copy, 0 or more a copy
// of that list entry. The result is added to the list, while the working copy, the grid and the
// current index stay as they were; selecting the new profile is left to the caller.
TWynikWpisu TEdytorNiwNN::DodajNiweleteXYRO(std::string nazwa, int32_t zrodlo) {
  TWynikWpisu w;
  w.Ok = 1;
  bool przyjeta = true;
  // A name of 0 or 1 characters opens the prompt. A name of exactly 2 characters is not asked
  // about again but is refused by the three-character test below.
  if (txt::Length(nazwa) < 2) {
    nazwa.clear();
    przyjeta = Wartosci().ZapytajTekst("Dodawanie niwelety XYRO, wprowadź nazwę (min. 3 znaki):",
                                       nazwa);
  }
  const bool krotka = txt::Length(nazwa) < 3;
  if (krotka && przyjeta) Komunikat("Nazwa niwelety musi składa się z min. 3 znaków");
  const bool istnieje = IstniejeNazwa(nazwa);
  if (istnieje) Komunikat("Istnieje już niweleta o nazwie : " + nazwa);
  if (!przyjeta || krotka || istnieje ||
      (zrodlo >= 0 && zrodlo >= NiweletyXYRO.Ilosc)) {
    w.Ok = 0;
    w.Komunikat = "Anulowano dodanie niwelety XYRO.";
    return w;
  }
  NiweletaXYRO n;
  std::string skad;
  // An empty profile starts as incorrect, with the reason in its error text, because it has no
  // points to compute elements from.
  if (zrodlo == -1) {
    UstawIlosc(n, 0);
    n.Zmieniona = 1;
    n.Poprawna = 0;
    n.OpisBledu = "Niweleta musi składać się z min. 2 punktów";
    n.Kolor1 = static_cast<int32_t>(plat::RGB(255, 0, 0));
    n.Kolor2 = static_cast<int32_t>(plat::RGB(150, 150, 150));
    n.Grubosc = 0.2;
    n.Przelaczniki = {1, 1, 1, 1};
  } else {
    // With -2 the copy includes edits that have reached the working copy but not yet the list.
    // Everything but the name is taken over.
    n = zrodlo == -2 ? NN() : NiweletyXYRO[zrodlo];
    skad = "  i skopiowano " + n.Nazwa;
  }
  n.Nazwa = nazwa;
  NiweletyXYRO.Dodaj(n);
  // The number shown counts from 1, like the one in the title, so with 4 entries after the
  // addition it reads N4 for index 3.
  w.Komunikat = txt::Cut("Dodano niweletę XYRO,nr N" + std::to_string(NiweletyXYRO.Ilosc) +
                             " nazwa : " + nazwa + skad,
                         255);
  return w;
}

TWynikWpisu TEdytorNiwNN::SprawdzNazwe(const std::string& nazwa) const {
  TWynikWpisu w = SprawdzNazweNaLiscie(NiweletyXYRO, NrNiweletyXYRO, nazwa);
  if (w.Ok) w.Komunikat = "ok";
  return w;
}

// From here on the numbers are text: TabelaNaNiwelete reads back what the mask left in the cells,
// not the original doubles.
void TEdytorNiwNN::Wiersz(int32_t r, const std::string& opis, double pik, double rze, double R) {
  SG_Niw.SetCells(kOpis, r, opis);
  SG_Niw.SetCells(kPik, r, txt::FormatFloat(MaskaRzednych, pik));
  SG_Niw.SetCells(kRze, r, txt::FormatFloat(MaskaRzednych, rze));
  SG_Niw.SetCells(kR, r, txt::FormatFloat(MaskaRzednych, R));
}

// Refills the grid from the working copy, vertex i going to row i + 1, and then marks the profile
// as stored. A caller that has changed the working copy must therefore clear ZapisanaNN after this
// call, as B_GenNiwelClick does.
void TEdytorNiwNN::WypelnijTabele() {
  // All rows are emptied first, otherwise the tail of a longer profile shown before would remain
  // below a shorter one and be read as its points. Row 0 and column 0 are left alone.
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r)
    for (int32_t k = 1; k < 5; ++k) SG_Niw.SetCells(k, r, "");
  const NiweletaXYRO& p = NN();
  const int32_t n = std::min(Ilosc(p), SG_Niw.RowCount() - 1);
  for (int32_t i = 0; i < n; ++i) {
    const TWierzcholekXYRO& v = p.Punkty[static_cast<size_t>(i)];
    Wiersz(i + 1, v.Opis, v.X, v.Y, v.R);
  }
  Tytul = "N" + std::to_string(NrNiweletyXYRO + 1) + "   " + p.Nazwa;
  NazwaCB = p.Nazwa;
  ZapisanaNN = 1;
}

// Rewrites the cells in place for rows that hold data, so the checks and the later conversion read
// the same tidied text. The description is not touched.
void TEdytorNiwNN::PoprawWpisy() {
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
    if (!MaDane(r)) continue;
    for (int32_t k : {kPik, kRze, kR}) SG_Niw.SetCells(k, r, Funkcje.UsunSpacje(SG_Niw.Cells(k, r)));
    SG_Niw.SetCells(kPik, r, Funkcje.PoprawSeparator(SG_Niw.Cells(kPik, r)));
    SG_Niw.SetCells(kRze, r, Funkcje.PoprawSeparator(SG_Niw.Cells(kRze, r)));
    // A missing radius means no curve, so it becomes a zero written with the separator now in use.
    if (SG_Niw.Cells(kR, r).empty())
      SG_Niw.SetCells(kR, r, std::string("0") + txt::DecimalSeparator() + "00");
  }
}

// Tests all three cells even after a failure. The returned message is the last one found, while
// with raport set each failure is also added to KomunikatyNiwelety. Drawing and panel code pass
// false so that a mere probe leaves the message list alone. An empty radius is accepted.
TWynikWpisu TEdytorNiwNN::SprawdzWiersz(int32_t wiersz, const std::string& pik,
                                        const std::string& rze, const std::string& r,
                                        bool raport) {
  TWynikWpisu w;
  w.Ok = 1;
  double v = 0.0;
  const auto blad = [&](const std::string& t) {
    w.Ok = 0;
    w.Komunikat = t;
    if (raport) DodajBlad(KomunikatyNiwelety, -10000.0f, -10000.0f, t);
  };
  const std::string poz = " !    pozycja " + std::to_string(wiersz);
  if (!Liczba(pik, v)) blad("Błędny pikietaż " + pik + poz);
  if (!Liczba(rze, v)) blad("Błędna rzedna " + rze + poz);
  if (!r.empty() && !Liczba(r, v)) blad("Błędny promien " + r + poz);
  return w;
}

// Checks in stages: numbers in each row, at least two points, rising stations, then radii between
// equal grades. The last two stages run only if everything before them passed, because they read
// the cells as good numbers. The grid itself is rewritten on the way, but the working copy is not
// changed. The message returned is the last failure; the full set is in KomunikatyNiwelety.
TWynikWpisu TEdytorNiwNN::SprawdzTabele() {
  TWynikWpisu w;
  w.Ok = 1;
  KomunikatyNiwelety.clear();
  PoprawWpisy();
  int32_t zDanymi = 0;
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
    if (!MaDane(r)) continue;
    ++zDanymi;
    const TWynikWpisu s = SprawdzWiersz(r, SG_Niw.Cells(kPik, r), SG_Niw.Cells(kRze, r),
                                        SG_Niw.Cells(kR, r), true);
    if (s.Ok) {
      // two decimals, and the third where there is one (that of the table and the model file):
      // two alone lost the third of every level stored again without an edit
      for (int32_t k : {kPik, kRze, kR})
        SG_Niw.SetCells(k, r, txt::FormatFloat("############0.00#", txt::StrToFloatDef(SG_Niw.Cells(k, r), 0.0)));
    } else {
      // A later good row does not reset the result, so one bad row is enough to fail the table.
      w = s;
    }
  }
  const auto blad = [&](const std::string& t) {
    w.Ok = 0;
    w.Komunikat = t;
    DodajBlad(KomunikatyNiwelety, -10000.0f, -10000.0f, t);
  };
  if (zDanymi < 2) blad("Definicja niwelety musi składać się z min. 2 punktów (pik+rzęd).");
  if (w.Ok) {
    // The start value lies far below real stations, so the first row passes.
    double poprz = -1e8;
    for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
      if (!MaDane(r)) continue;
      const double s = txt::StrToFloatDef(SG_Niw.Cells(kPik, r), 0.0);
      // Equal stations fail too, since no grade can be formed over a zero length. Each row is
      // compared with the one just before it: for 50, 40, 45 the 40 is reported and the 45 passes.
      if (!(s > poprz))
        blad("Malejący (lub równy) pikietaż " + SG_Niw.Cells(kPik, r) + " !     pozycja " +
             std::to_string(r));
      poprz = s;
    }
  }
  if (w.Ok) {
    // The first row is left out because it has no grade before it. The last point drops out below,
    // as the row after it has no numbers.
    for (int32_t r = 2; r + 1 < SG_Niw.RowCount(); ++r) {
      const std::string rc = SG_Niw.Cells(kR, r);
      double R = 0.0;
      // Radii up to 0.001 count as no curve.
      if (rc.empty() || !Liczba(rc, R) || !(R > 0.001)) continue;
      // a neighbour row without numbers gives no grade: the radius test is skipped there
      double s0, h0, s1, h1, s2, h2;
      if (!Liczba(SG_Niw.Cells(kPik, r - 1), s0) || !Liczba(SG_Niw.Cells(kRze, r - 1), h0) ||
          !Liczba(SG_Niw.Cells(kPik, r), s1) || !Liczba(SG_Niw.Cells(kRze, r), h1) ||
          !Liczba(SG_Niw.Cells(kPik, r + 1), s2) || !Liczba(SG_Niw.Cells(kRze, r + 1), h2))
        continue;
      // A curve needs two tangents that meet at an angle. The points (0; 100), (100; 101) and
      // (200; 102) lie on one straight line, so a radius at station 100 is refused. The small
      // tolerance absorbs rounding in the two grades.
      const double g1 = Funkcje.SpadekProcent(s0, h0, s1, h1);
      const double g2 = Funkcje.SpadekProcent(s1, h1, s2, h2);
      if (std::fabs(g1 - g2) < 1e-8)
        blad("Nie można wpisać promienia między tworzące o jednakowym spadku! PIK=" +
             SG_Niw.Cells(kPik, r) + " poz (" + std::to_string(r) + ")");
    }
  }
  return w;
}

// Commits the grid to the working copy and recomputes it. If the check fails, the working copy
// keeps its previous points. An error found later by the element calculation is added to the
// messages but still returns Ok, so a caller that needs sound geometry has to look at Poprawna.
// The list is not written here.
TWynikWpisu TEdytorNiwNN::TabelaNaNiwelete() {
  const TWynikWpisu s = SprawdzTabele();
  if (!s.Ok) return s;
  NiweletaXYRO& p = NN();
  std::vector<TWierzcholekXYRO> v;
  for (int32_t r = 1; r < SG_Niw.RowCount() && static_cast<int32_t>(v.size()) < kMaksWierzcholkowNiw;
       ++r) {
    // Rows without a station or a level are passed over, so gaps between typed rows close up in
    // the vertex list.
    if (SG_Niw.Cells(kPik, r).empty() || SG_Niw.Cells(kRze, r).empty()) continue;
    TWierzcholekXYRO w;
    w.Opis = txt::Cut(SG_Niw.Cells(kOpis, r), 100);
    w.X = txt::StrToFloatDef(SG_Niw.Cells(kPik, r), 0.0);
    w.Y = txt::StrToFloatDef(SG_Niw.Cells(kRze, r), 0.0);
    w.R = SG_Niw.Cells(kR, r).empty() ? 0.0 : txt::StrToFloatDef(SG_Niw.Cells(kR, r), 0.0);
    v.push_back(w);
  }
  // The end vertices have a grade on one side only, so a radius typed there is dropped. The second
  // test keeps a single vertex from being handled twice and, like the first, keeps an empty vector
  // from being accessed.
  if (!v.empty()) v.front().R = 0.0;
  if (v.size() >= 2) v.back().R = 0.0;
  p.Punkty = v;
  p.IloscPunktow = static_cast<int32_t>(v.size());
  // Must follow the assignment of the points, because Poprawna and OpisBledu read below have to
  // describe the new set.
  ObliczElementyXYRO();
  p.Zmieniona = 1;
  if (!p.Poprawna && !p.OpisBledu.empty())
    DodajBlad(KomunikatyNiwelety, -10000.0f, -10000.0f, p.OpisBledu);
  ObliczZakres();
  TWynikWpisu w;
  w.Ok = 1;
  w.Komunikat = "Przerys (obliczenie) niwelety " + p.Nazwa;
  return w;
}

// Rebuilds the terrain copy and its labels from TerenNiwelety. The label positions are in paper
// units, so this has to run again after each change of Widok.sx, as Zmieskale1Click does. The
// writing position starts equal to the position of the point.
void TEdytorNiwNN::PrzygotujPodglad() {
  TerenNN.Oproznij();
  OpisyTerenuNN.clear();
  for (const TPunktTerenuNiwelety& t : TerenNiwelety) {
    TerenNN.Dodaj({t.Pik, t.Rze});
    const float x = static_cast<float>(Widok.PapierX(t.Pik));
    OpisyTerenuNN.push_back({x, t.Rze, x});
  }
}

// Refreshes the extents and the label lists from the working copy. It reads the computed station
// and level limits, so the elements must be recalculated before it.
void TEdytorNiwNN::ObliczZakres() {
  // The limits start inverted, minimum above maximum, so that they mark an empty range. Without
  // vertices they are still in that state when ZakresZTerenem is called.
  PikMax = RzeMax = -1e8;
  PikMin = RzeMin = 1e8;
  const NiweletaXYRO& p = NN();
  if (Ilosc(p) >= 1) {
    PikMax = p.PikKoncowy;
    RzeMax = p.RzednaMax;
    PikMin = p.PikPoczatkowy;
    RzeMin = p.RzednaMin;
  }
  ZakresZTerenem();
  // The function is kept after this method returns and holds this, so the editor has to outlive
  // its use. It reads Widok when called and so follows a later change of scale.
  PodgladNiwelety().PodgladX = [this](double pik) {
    return static_cast<float>(Widok.PapierX(pik));
  };
  PodgladNiwelety().WysokoscOpisu = 0.35f;
  PodgladNiwelety().Zapisana = ZapisanaNN != 0;
  ZbierzOpisyElementow();
  SortujOpisyNiwelety(EtykietyPodgladu2);
  ZbierzOpisyNiwelety();
}

// Switches to profile n, storing the present one first when it has unsaved edits. An index out of
// range does nothing.
void TEdytorNiwNN::ZmienNiwelete(int32_t n) {
  if (n < 0 || n >= NiweletyXYRO.Ilosc) return;
  if (!ZapisanaNN) {
    const TWynikWpisu w = TabelaNaNiwelete();
    // The old index is tested as well, since after a removal it can be -1 and there would be no
    // entry to store into.
    if (!w.Ok || NrNiweletyXYRO < 0 || NrNiweletyXYRO >= NiweletyXYRO.Ilosc) {
      // the typed grid stays: the profile is not switched
      Komunikat(" błędna  nr " + std::to_string(NrNiweletyXYRO) + "   " + NN().Nazwa + "  " +
                w.Komunikat);
      return;
    }
    // Has to come before NrNiweletyXYRO changes, otherwise the edits would overwrite the profile
    // being switched to.
    NiweletyXYRO[NrNiweletyXYRO] = NN();
    Status1 = " Zapisano Niweletę nr " + std::to_string(NrNiweletyXYRO) + "   " + NN().Nazwa;
  }
  NrNiweletyXYRO = n;
  // The profile is loaded by its name, so this depends on the names in the list being distinct;
  // DodajNiweleteXYRO refuses a name already in use.
  WybierzNiweleteXYRO(NiweletyXYRO[n].Nazwa);
  ObliczZakres();
  WypelnijTabele();
  if (Przerysuj) Przerysuj();
}

// The empty name makes DodajNiweleteXYRO ask for one. If it is refused, the grid and the working
// copy stay and only the status text changes.
void TEdytorNiwNN::B_DodajNNClick() {
  const TWynikWpisu w = DodajNiweleteXYRO("", -1);
  if (w.Ok) {
    WybierzNiweleteXYRO(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa);
    WypelnijTabele();
    if (Przerysuj) Przerysuj();
  }
  Status1 = w.Komunikat;
}

// Asks for a name and adds a copy of the working copy to the list; the profile being edited stays
// the current one.
void TEdytorNiwNN::Zrbkopiniweletyponazw1Click() { DodajNiweleteXYRO("", -2); }

// Writes the new name to the working copy and the list entry together, so it holds at once without
// storing the points. Were only one of them renamed, a later selection by name would not match
// what the editor shows.
void TEdytorNiwNN::B_ZmienNazweNNClick() {
  std::string nazwa = NN().Nazwa;
  const std::string stara = nazwa;
  if (!Wartosci().ZapytajTekst("Podaj nazwę niwelety.", nazwa) || !SprawdzNazwe(nazwa).Ok) {
    Status1 = "Anulowano zmianę nazwy.";
    return;
  }
  NazwaCB = nazwa;
  Status1 = stara + " zmiana na " + nazwa;
  NN().Nazwa = nazwa;
  if (NrNiweletyXYRO >= 0 && NrNiweletyXYRO < NiweletyXYRO.Ilosc)
    NiweletyXYRO[NrNiweletyXYRO].Nazwa = nazwa;
}

// Returns true only when the last profile has gone and the form has nothing left to show. A
// refused question, a bad index and a removal with profiles remaining all return false.
bool TEdytorNiwNN::B_UsunNNClick() {
  if (NrNiweletyXYRO < 0 || NrNiweletyXYRO >= NiweletyXYRO.Ilosc) return false;
  if (!Pytanie("Potwierdź usunięcie niwelety :" + NiweletyXYRO[NrNiweletyXYRO].Nazwa))
    return false;
  // the confirmed profile is the one removed
  const int32_t k = NrNiweletyXYRO;
  // The vector and its separate count have to be reduced together.
  NiweletyXYRO.Dane.erase(NiweletyXYRO.Dane.begin() + k);
  --NiweletyXYRO.Ilosc;
  if (NiweletyXYRO.Ilosc == 0) {
    NrNiweletyXYRO = -1;
    return true;
  }
  // The next profile moves into the freed index, so k stays valid unless the last entry was
  // removed. Of three profiles, removing index 2 leaves two and selects min(2, 1) = 1.
  NrNiweletyXYRO = std::min(k, NiweletyXYRO.Ilosc - 1);
  WybierzNiweleteXYRO(NiweletyXYRO[NrNiweletyXYRO].Nazwa);
  NazwaCB = NN().Nazwa;
  ObliczZakres();
  WypelnijTabele();
  if (Przerysuj) Przerysuj();
  ZapisanaNN = 1;
  ZmienneProg.ZerowanieDanych("P", "TENiwNN.B_UsunNNClick");
  return false;
}

// Stores the profile: the list entry is overwritten only after TabelaDoZapisu accepts the grid.
// False means that nothing was written to the list.
bool TEdytorNiwNN::B_WprowadzClick() {
  if (NrNiweletyXYRO < 0 || NrNiweletyXYRO >= NiweletyXYRO.Ilosc) {
    Status1 = " NIEPRAWIDŁOWY numer " + std::to_string(NrNiweletyXYRO);
    return false;
  }
  if (!TabelaDoZapisu()) return false;
  NiweletyXYRO[NrNiweletyXYRO] = NN();
  Status1 = " Zapisano Niweletę nr " + std::to_string(NrNiweletyXYRO) + "   " + NN().Nazwa;
  ObliczZakres();
  if (Przerysuj) Przerysuj();
  if (!ZapisanaNN) ZmienneProg.ZerowanieDanych("P", "TENiwNN.B_PrzerysClick");
  return true;
}

// Takes the grid into the working copy and redraws, without touching the list entry.
void TEdytorNiwNN::B_PrzerysClick() {
  const TWynikWpisu w = TabelaNaNiwelete();
  if (!w.Ok) {
    // A failed check redraws too, so that its messages appear over the geometry the working copy
    // still holds.
    if (Przerysuj) Przerysuj();
    return;
  }
  ObliczZakres();
  if (Przerysuj) Przerysuj();
  if (!ZapisanaNN) ZmienneProg.ZerowanieDanych("P", "TENiwNN.B_PrzerysClick");
}

// Checks without committing: the working copy stays, though the cells may come back tidied and
// reformatted.
void TEdytorNiwNN::SprawdzWpisyGNiwClick() {
  const TWynikWpisu w = SprawdzTabele();
  Komunikat(w.Ok ? "Ok." : w.Komunikat);
}

// k is the zero-based vertex index, one less than its grid row. An index out of range removes
// nothing, but the grid and the preview are still refreshed and the pick mode ends.
void TEdytorNiwNN::UsunPunkt(int32_t k, bool pytaj) {
  NiweletaXYRO& p = NN();
  const int32_t n = Ilosc(p);
  if (k >= 0 && k < n) {
    const TWierzcholekXYRO& v = p.Punkty[static_cast<size_t>(k)];
    const bool tak = !pytaj || Pytanie("Potwierdź usunięcie pik.=" + Funkcje.LiczbaNaTekst(v.X) +
                                       "  rze.=" + Funkcje.LiczbaNaTekst(v.Y) + "  r.=" +
                                       Funkcje.LiczbaNaTekst(v.R) + "?");
    if (tak) {
      p.Punkty.erase(p.Punkty.begin() + k);
      p.IloscPunktow = n - 1;
      // The vertex before the removed one may now be the last, and an end vertex has no curve.
      if (!p.Punkty.empty()) p.Punkty.back().R = 0.0;
      ZapisanaNN = 0;
    }
  }
  // The refill must precede B_PrzerysClick, which reads the grid back; in the other order the
  // removed vertex would return from its old row.
  WypelnijTabele();
  B_PrzerysClick();
  WylaczTryby();
}

// Inserts by station into the working copy and leaves the grid to the caller. It returns false,
// with nothing changed, when the profile is full or a vertex lies within 0.001 in both station and
// level. The same station with a different level is let in here and is reported later by
// SprawdzTabele.
bool TEdytorNiwNN::WstawPunkt(const std::string& opis, double pik, double rze, double R) {
  NiweletaXYRO& p = NN();
  const int32_t n = Ilosc(p);
  if (n >= kMaksWierzcholkowNiw) return false;
  for (int32_t i = 0; i < n; ++i) {
    const TWierzcholekXYRO& v = p.Punkty[static_cast<size_t>(i)];
    if (std::fabs(v.X - pik) < 0.001 && std::fabs(v.Y - rze) < 0.001) return false;
  }
  // Brings the vector and the count to the same n, so that position n below is the end of the
  // list.
  UstawIlosc(p, n);
  int32_t gdzie = n;
  for (int32_t i = 0; i < n; ++i)
    if (!(p.Punkty[static_cast<size_t>(i)].X < pik)) {
      gdzie = i;
      break;
    }
  TWierzcholekXYRO v;
  v.Opis = txt::Cut(opis, 100);
  v.X = pik;
  v.Y = rze;
  v.R = R;
  p.Punkty.insert(p.Punkty.begin() + gdzie, v);
  p.IloscPunktow = n + 1;
  ZapisanaNN = 0;
  return true;
}

// Shifts the levels in the working copy and rewrites the grid from it. The refill sets ZapisanaNN,
// so the callers clear that flag afterwards.
void TEdytorNiwNN::PrzesunRzedne(double dh) {
  for (TWierzcholekXYRO& v : NN().Punkty) v.Y += dh;
  WypelnijTabele();
}

namespace {
// The shift of the dh box: a number with either separator, 0 when bad or negative.
double Przesuniecie(const std::string& tekst) {
  double dh = 0.0;
  // The direction comes from the button used, so a negative entry counts as 0 and does not reverse
  // it.
  if (!Liczba(Funkcje.PoprawSeparator(txt::Trim(tekst)), dh) || dh < 0.0) dh = 0.0;
  return dh;
}
}  // namespace

void TEdytorNiwNN::B_RzePlusClick(const std::string& dh) {
  PrzesunRzedne(Przesuniecie(dh));
  ZapisanaNN = 0;  // the working copy now differs from the list
  // Until this runs, the elements and extents still belong to the levels before the shift.
  B_PrzerysClick();
}

void TEdytorNiwNN::B_RzeMinusClick(const std::string& dh) {
  PrzesunRzedne(-Przesuniecie(dh));
  ZapisanaNN = 0;
  B_PrzerysClick();
}

// Replaces the working copy by a generated profile over the terrain. Confirmation is asked for
// only when there are already two vertices or more to lose.
void TEdytorNiwNN::B_GenNiwelClick(std::mt19937& los) {
  if (TerenNN.Ilosc < 2) {
    Komunikat("Do wygenerowania niwelety potrzebna jest definicja tereny istniejącego.");
    return;
  }
  if (Ilosc(NN()) >= 2 && !Pytanie("Aktualna definicja zostanie zastąpiona, kontynuacja?")) return;
  // Saved here because GenerujNiwelete clears the name along with the rest of the profile.
  const std::string nazwa = NN().Nazwa;
  GenerujNiwelete(los);
  NN().Nazwa = nazwa;
  WypelnijTabele();
  // Set after the refills, since WypelnijTabele marks the profile as stored.
  ZapisanaNN = 0;
  B_PrzerysClick();
}

bool TEdytorNiwNN::Zmieskale1Click() {
  ZapytanieWartosci z;
  z.pytanie = "Wprowadź nowe wartości ";
  z.etykiety = {"Skala poziom", "Skala pion"};
  // The factors are 100 divided by the scale number: sx = 0.2 is offered as 500, and entering 500
  // gives 0.2 again.
  z.wartosci = {txt::FormatFloat("#####0", 100.0 / Widok.sx),
                txt::FormatFloat("#####0", 100.0 / Widok.sy)};
  const bool tak = Wartosci().Wprowadz(z);
  if (tak) {
    // Guarantees that both indexes below exist, whatever number of values came back.
    z.wartosci.resize(2);
    Widok.sx = 100.0 / Funkcje.TekstNaLiczbeMin(z.wartosci[0], 1.0f, 500.0f);
    Widok.sy = 100.0 / Funkcje.TekstNaLiczbeMin(z.wartosci[1], 1.0f, 50.0f);
    // the terrain labels and the extents follow the new factors
    PrzygotujPodglad();
    ObliczZakres();
  }
  if (Przerysuj) Przerysuj();
  return tak;
}

bool TEdytorNiwNN::Zmienkolorniwelety1Click() {
  plat::TColor kolor = static_cast<plat::TColor>(NN().Kolor1);
  if (!plat::Questions().AskColor(kolor)) return false;
  NN().Kolor1 = static_cast<int32_t>(kolor);
  ZapisanaNN = 0;  // a switch of profiles stores the new colour
  if (Przerysuj) Przerysuj();
  return true;
}

// Empties the working copy. Elementy is cleared with the points so that old curves cannot be
// matched with new vertices; Grubosc keeps its value.
void TEdytorNiwNN::CzyscNiwelete() {
  NiweletaXYRO& p = NN();
  UstawIlosc(p, 0);
  p.Nazwa.clear();
  p.Kolor1 = static_cast<int32_t>(plat::RGB(0, 0, 128));
  p.Kolor2 = static_cast<int32_t>(plat::RGB(255, 255, 255));
  p.Poprawna = 0;
  p.OpisBledu = "Brak danych.";
  p.Przelaczniki = {1, 1, 1, 1};
  p.Zmieniona = 0;
  p.Elementy.clear();
}

// Builds a profile from the first terrain point to the last, with krok as the mean spacing and
// amplituda as the full spread of the levels around the terrain. Each random draw is a statement
// or term with a fixed order, so a generator in the same state repeats the same profile. With
// fewer than two terrain points the working copy is left alone.
void TEdytorNiwNN::GenerujNiwelete(std::mt19937& los, double krok, double amplituda) {
  if (TerenNN.Ilosc < 2) return;
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::uniform_int_distribution<int32_t> c(0, 9);
  CzyscNiwelete();
  const double koniec = TerenNN[TerenNN.Ilosc - 1].Pik;
  double s = TerenNN[0].Pik;
  WstawPunkt("N1", s, TerenNN[0].Rze, 0.0);
  int32_t nr = 1;
  while (koniec - krok > s) {
    ++nr;
    double R = 0.0;
    if (koniec - s >= krok) {
      const int32_t k = c(los);
      // Of the ten equally likely values, 6 to 9 give radii of 600, 700, 800 and 900; the other
      // six give no curve.
      R = k > 5 ? k * 100.0 : 0.0;
    }
    // The step varies by up to 5 percent either way: with krok = 100 it lies between 95 and 105.
    s += krok + krok * 0.1 * (0.5 - u(los));
    // The level departs from the terrain by at most half of amplituda up or down.
    const double h = RzednaTerenu(s).Rzedna + amplituda * (0.5 - u(los));
    WstawPunkt("N" + std::to_string(nr), s, h, R);
  }
  ++nr;
  WstawPunkt("N" + std::to_string(nr), koniec, TerenNN[TerenNN.Ilosc - 1].Rze, 0.0);
  WypelnijTabele();
}

// ---- grid commands ------------------------------------------------------------------------------

std::vector<std::string> TEdytorNiwNN::PrzepiszDoTekstu() const {
  std::vector<std::string> w = {"", "Niweleta", ""};
  const struct {
    int32_t k;
    const char* tytul;
    const char* koniec;
  } bloki[] = {{kPik, "Pik.", "koniec pik."},
               {kRze, "Rze.", "koniec rze."},
               {kR, "R=", "koniec R"},
               {kOpis, "Opis", "koniec opis"}};
  for (const auto& b : bloki) {
    w.push_back(b.tytul);
    w.push_back("----------------");
    for (int32_t r = 1; r < SG_Niw.RowCount(); ++r)
      if (!SG_Niw.Cells(kPik, r).empty()) w.push_back(SG_Niw.Cells(b.k, r));
    w.push_back("----------------");
    w.push_back(b.koniec);
    if (b.k != kOpis) w.push_back("");
  }
  return w;
}

// ---- point panel --------------------------------------------------------------------------------

void TEdytorNiwNN::B_WprowadzKlikClick() {
  PoprawWpisy();
  bool dobra = true;
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r)
    if (MaDane(r) && !SprawdzWiersz(r, SG_Niw.Cells(kPik, r), SG_Niw.Cells(kRze, r),
                                    SG_Niw.Cells(kR, r), false).Ok)
      dobra = false;
  if (TrybWskazania == Tryb::Dodaj && dobra) {
    // every row was read above: a station within a centimetre is the same point
    const int32_t cel = WierszStacjiPanelu([](double d) { return d <= 0.01; });
    SG_Niw.SetCells(kPik, cel, Funkcje.LiczbaNaTekst(PanelPik));
    SG_Niw.SetCells(kRze, cel, Funkcje.LiczbaNaTekst(PanelRze));
    SG_Niw.SetCells(kR, cel, Funkcje.LiczbaNaTekst(PanelR));
  } else if (TrybWskazania == Tryb::Edytuj && Edytowany >= 0 && Edytowany < Ilosc(NN())) {
    TWierzcholekXYRO& v = NN().Punkty[static_cast<size_t>(Edytowany)];
    v.X = PanelPik;
    v.Y = PanelRze;
    v.R = PanelR;
    // Without this refill B_PrzerysClick would read the old cells and undo the edit.
    WypelnijTabele();
  }
  ZapisanaNN = 0;
  B_PrzerysClick();
  // An edit is finished after one point, while add mode stays on for further ones.
  if (TrybWskazania == Tryb::Edytuj) WylaczTryby();
}

void TEdytorNiwNN::RzednaniweletydlaPik1Click() {
  WynikRzednej w;
  // The station goes through its displayed text and back, so the level belongs to the number the
  // user sees. If that text does not convert, PanelPik itself is used.
  RzednaNiweletyBiezacej(w, txt::StrToFloatDef(Funkcje.LiczbaNaTekst(PanelPik), PanelPik));
  if (w.Poprawny) PanelRze = w.Rzedna;  // off the profile the level stays
  if (Przerysuj) Przerysuj();
}

// Works like RzednaniweletydlaPik1Click with the terrain as the source; beyond the terrain the
// panel level is kept.
void TEdytorNiwNN::RzednaterenudlaPik1Click() {
  const WynikRzednej w = RzednaTerenu(txt::StrToFloatDef(Funkcje.LiczbaNaTekst(PanelPik), PanelPik));
  if (w.Poprawny) PanelRze = w.Rzedna;
  if (Przerysuj) Przerysuj();
}

// ---- marks ---------------------------------------------------------------------------------------

void TEdytorNiwNN::ZnaczWiersz(int32_t r, plat::Canvas& c) {
  if (r < 1 || r >= SG_Niw.RowCount()) return;
  const std::string pik = SG_Niw.Cells(kPik, r), rze = SG_Niw.Cells(kRze, r), R = SG_Niw.Cells(kR, r);
  if (pik.empty() || rze.empty() || !SprawdzWiersz(r, pik, rze, R, false).Ok) return;
  const int32_t x = Widok.EkranX(Widok.PapierX(txt::StrToFloatDef(pik, 0.0)));
  const int32_t y = Widok.EkranY(Widok.PapierY(txt::StrToFloatDef(rze, 0.0)));
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = plat::clYellow;
  c.font.color = plat::clBlack;
  c.TextOut(x, y - 75, SG_Niw.Cells(kOpis, r));
  c.TextOut(x - 30, y - 60, "Pik=");
  c.TextOut(x, y - 60, pik);
  c.TextOut(x - 30, y - 45, "Rze=");
  c.TextOut(x, y - 45, rze);
  c.TextOut(x - 30, y - 30, "R=");
  c.TextOut(x, y - 30, R);
  c.pen.color = plat::clYellow;
  c.MoveTo(x - 10, y);
  c.LineTo(x + 11, y);
  c.MoveTo(x, y - 10);
  c.LineTo(x, y + 11);
}

void TEdytorNiwNN::OdczytStacji(int32_t x, int32_t y, plat::Canvas& c) {
  const double s = OdczytStacjiProfilu(x, y, c, "NIW.   Rze. = ");
  std::string opis;
  OpisPikNiwelety(opis, s);
  TekstNaZoltym(c, x + 15, y + 30, opis);
}

// ---- preview ------------------------------------------------------------------------------------

void TEdytorNiwNN::RysujPodglad(plat::Canvas& c) {
  const TWidokProfilu& v = Widok;
  const auto linia = [&](double s1, double h1, double s2, double h2) { LiniaProfilu(c, v, s1, h1, s2, h2); };
  const auto pioro = [&](double mm) {
    // Converts a width in millimetres to pixels at the present zoom, never below 1. At z = 10 a
    // 0.2 mm line gives 1000 / 10 * 0.02 = 2 pixels; at z = 50 the result 0.4 truncates to 0 and
    // is raised to 1.
    c.pen.width = std::max(1, txt::ClampTruncToInt(1000.0 / v.z * mm * 0.1));
  };
  TloPodgladu(c, v);
  const NiweletaXYRO& p = NN();
  const int32_t n = Ilosc(p);
  if (n > 0 || TerenNN.Ilosc > 0) {
    // tangent polygon and ordinates
    c.pen.color = plat::RGB(150, 150, 150);
    pioro(0.1);
    for (int32_t i = 1; i < n; ++i)
      linia(p.Punkty[static_cast<size_t>(i - 1)].X, p.Punkty[static_cast<size_t>(i - 1)].Y,
            p.Punkty[static_cast<size_t>(i)].X, p.Punkty[static_cast<size_t>(i)].Y);
    // ordinates: every vertex, the curve ends and a crest or sag inside a curve, every terrain
    // point
    const bool elementy = p.Poprawna && static_cast<int32_t>(p.Elementy.size()) >= n && n >= 2;
    // The highest or lowest point of the circle lies one radius above its centre on a crest and
    // one radius below it on a sag.
    const auto rzednaEkstremum = [](const ElementNiwelety& e) {
      return e.Wypukly ? e.RzednaSrodka + e.R : e.RzednaSrodka - e.R;
    };
    for (int32_t i = 0; i < n; ++i) {
      linia(p.Punkty[static_cast<size_t>(i)].X, v.y0, p.Punkty[static_cast<size_t>(i)].X,
            p.Punkty[static_cast<size_t>(i)].Y);
      if (!elementy) continue;
      const ElementNiwelety& e = p.Elementy[static_cast<size_t>(i)];
      if (!e.JestLuk || !(e.R > 0.0f)) continue;
      linia(e.PikPLK, v.y0, e.PikPLK, e.RzednaPLK);
      linia(e.PikKLK, v.y0, e.PikKLK, e.RzednaKLK);
      if (e.Ekstremum) linia(e.PikSrodka, v.y0, e.PikSrodka, rzednaEkstremum(e));
    }
    for (int32_t i = 0; i < TerenNN.Ilosc; ++i) linia(TerenNN[i].Pik, v.y0, TerenNN[i].Pik, TerenNN[i].Rze);
    // terrain
    c.pen.color = plat::clBlack;
    pioro(p.Grubosc);
    for (int32_t i = 1; i < TerenNN.Ilosc; ++i)
      linia(TerenNN[i - 1].Pik, TerenNN[i - 1].Rze, TerenNN[i].Pik, TerenNN[i].Rze);
    // the grade line with its vertical curves
    if (p.Poprawna && static_cast<int32_t>(p.Elementy.size()) >= n && n >= 2) {
      c.pen.color = static_cast<plat::TColor>(p.Kolor1);
      pioro(p.Grubosc);
      // With n of at least 2 this is element 1 in either case. Tangents are joined through PikKLK
      // and PikPLK without testing JestLuk, so those fields have to be filled for vertices without
      // a curve as well.
      const ElementNiwelety& e1 = p.Elementy[1 < n - 1 ? 1 : static_cast<size_t>(n - 1)];
      linia(p.Punkty[0].X, p.Punkty[0].Y, e1.PikPLK, e1.RzednaPLK);
      for (int32_t k = 1; k < n; ++k) {
        const ElementNiwelety& e = p.Elementy[static_cast<size_t>(k)];
        if (e.JestLuk && e.R > 0.0f) {
          // Angles are measured from the upward vertical, so the point is centre + R * sin and
          // centre + R * cos, and the top of a crest is at angle 0.
          double a0 = e.AzymutPLK, a1 = e.AzymutKLK;
          // A crest that passes its top wraps from just under 2 pi to just over 0. From 6.2 to 0.1
          // the end becomes 6.383, a sweep of 0.183; without it the chords would run almost all
          // the way round the circle.
          if (e.Wypukly && a1 < a0) a1 += 2.0 * kPi;
          // The curve is drawn as 20 chords of equal angle.
          for (int32_t j = 0; j < 20; ++j) {
            const double t0 = a0 + (a1 - a0) * j / 20.0, t1 = a0 + (a1 - a0) * (j + 1) / 20.0;
            linia(e.PikSrodka + e.R * std::sin(t0), e.RzednaSrodka + e.R * std::cos(t0),
                  e.PikSrodka + e.R * std::sin(t1), e.RzednaSrodka + e.R * std::cos(t1));
          }
        }
        if (k + 1 < n) {
          const ElementNiwelety& f = p.Elementy[static_cast<size_t>(k + 1)];
          linia(e.PikKLK, e.RzednaKLK, f.PikPLK, f.RzednaPLK);
        }
      }
    }
    // labels of the grade line
    if (p.Poprawna && static_cast<int32_t>(p.Elementy.size()) >= n && n >= 2) {
      const plat::TColor kol = static_cast<plat::TColor>(p.Kolor1);
      for (int32_t k = 1; k < n; ++k) {
        const ElementNiwelety& e = p.Elementy[static_cast<size_t>(k)];
        if (e.JestLuk && e.R > 0.0f)
          TekstWektorowy(c, v, "<" + txt::FormatFloat("0.00", e.Rzedna) + ">", kol, 0.2, 0.0, 0.2,
                         0.35, v.PapierY(e.Rzedna) + (e.Wklesly ? -0.6 : 0.3), v.PapierX(e.Pik));
      }
      if (p.Przelaczniki[1]) {
        // levels of the curve ends, of a crest or sag inside a curve, of vertices without one
        const auto opis = [&](double pik, double rze) {
          OpisRzednejProfilu(c, v, v.PapierX(pik), v.PapierY(rze), rze, kol, 0.2);
        };
        for (int32_t k = 0; k < n; ++k) {
          const ElementNiwelety& e = p.Elementy[static_cast<size_t>(k)];
          if (e.JestLuk && e.R > 0.0f) {
            opis(e.PikPLK, e.RzednaPLK);
            opis(e.PikKLK, e.RzednaKLK);
            if (e.Ekstremum) opis(e.PikSrodka, e.Wypukly ? e.RzednaSrodka + e.R : e.RzednaSrodka - e.R);
          } else {
            opis(p.Punkty[static_cast<size_t>(k)].X, p.Punkty[static_cast<size_t>(k)].Y);
          }
        }
      }
      if (p.Przelaczniki[0]) {
        for (int32_t k = 0; k + 1 < n; ++k) {
          const ElementNiwelety& a = p.Elementy[static_cast<size_t>(k)];
          const ElementNiwelety& b = p.Elementy[static_cast<size_t>(k + 1)];
          const double x1 = v.PapierX(a.PikKLK), y1 = v.PapierY(a.RzednaKLK);
          const double x2 = v.PapierX(b.PikPLK), y2 = v.PapierY(b.RzednaPLK);
          // The angle is taken on paper because the two scales differ. With sx = 0.2 and sy = 2 a
          // grade of 1 percent is drawn at 5.7 degrees, not 0.57, and the text has to follow the
          // drawn line.
          const double kat = std::atan2(y2 - y1, x2 - x1) * 180.0 / kPi;
          // Spadek of an element is the grade arriving at its vertex, so the tangent from k to k +
          // 1 takes it from element k + 1.
          TekstWektorowy(c, v, txt::FormatFloat("#####0.00#", b.Spadek) + " %", kol, p.Grubosc, kat,
                         0.2, 0.35, (y1 + y2) / 2.0, (x1 + x2) / 2.0);
        }
      }
    }
    // the band table and the kilometre markers
    std::vector<TPasProfilu> pasy;
    pasy.push_back({"RZĘDNE NIWELETY", 1.0, &EtykietyPodgladu2, nullptr});
    pasy.push_back({"RZĘDNE TEREN", 1.0, &OpisyTerenuNN, nullptr});
    pasy.push_back({"ELEMENTY NIWELETY", 1.3, nullptr, [&](double gora) {
                      if (!p.Poprawna || static_cast<int32_t>(p.Elementy.size()) < n || n < 2) return;
                      // Must equal the height given for this band above, since all positions
                      // inside are fractions of it measured down from gora.
                      const double hh = 1.3;
                      c.pen.color = plat::clBlack;
                      const auto pion = [&](double x) {
                        c.MoveTo(v.EkranX(x), v.EkranY(gora));
                        c.LineTo(v.EkranX(x), v.EkranY(gora - hh));
                      };
                      pion(v.PapierX(p.Punkty[0].X));
                      for (int32_t k = 0; k + 1 < n; ++k) {
                        const ElementNiwelety& a = p.Elementy[static_cast<size_t>(k)];
                        const ElementNiwelety& b = p.Elementy[static_cast<size_t>(k + 1)];
                        const double x0 = v.PapierX(a.PikKLK), x1 = v.PapierX(b.PikPLK);
                        const double d = x1 - x0;
                        // The text narrows and moves closer to the edges as the tangent gets
                        // shorter on paper. For x0 = 10 and x1 = 12, d is 2: the width is 0.2, the
                        // right text starts at 11.0 and the left one at 10.1.
                        const double wt = d <= 1.5 ? 0.15 : 0.2;
                        const double prawy = d > 3 ? x1 - 1.5 : d > 1.5 ? x1 - 1.0 : x1 - 0.75;
                        const double lewy = d > 3 ? x0 + 0.5 : x0 + 0.1;
                        const std::string L = "L=" + txt::FormatFloat("0.00", b.PikPLK - a.PikKLK);
                        const std::string I = "i=" + txt::FormatFloat("###0.000", b.Spadek) + "%";
                        // The slanting line runs from corner to corner, so the texts take the two
                        // free corners: for a rising grade the length goes to the lower right and
                        // the grade to the upper left, otherwise they change sides.
                        TekstWektorowy(c, v, L, plat::clBlack, 0.2, 0.0, wt, 0.35, gora - 0.98 * hh,
                                       b.Spadek > 0 ? prawy : lewy);
                        TekstWektorowy(c, v, I, plat::clBlack, 0.2, 0.0, wt, 0.35, gora - 0.45 * hh,
                                       b.Spadek > 0 ? lewy : prawy);
                        c.pen.color = static_cast<plat::TColor>(p.Kolor1);
                        const double ya = b.Spadek > 0 ? gora - 0.8 * hh : gora - 0.2 * hh;
                        const double yb = b.Spadek > 0 ? gora - 0.2 * hh : gora - 0.8 * hh;
                        c.MoveTo(v.EkranX(x0), v.EkranY(ya));
                        c.LineTo(v.EkranX(x1), v.EkranY(yb));
                        c.pen.color = plat::clBlack;
                        pion(x1);
                        if (b.JestLuk && b.R > 0.0f) {
                          const double x2 = v.PapierX(b.PikKLK);
                          pion(x2);
                          const double m = (x1 + x2) / 2.0;
                          const bool szer = x2 - x1 > 1.5;
                          const double wl = szer ? 0.2 : 0.15;
                          // On a crest the three texts move down by a tenth of the band to make
                          // room for the curve sign above them.
                          const double f = b.Wypukly ? 0.1 : 0.0;
                          TekstWektorowy(c, v, "R=" + txt::FormatFloat("0.00", b.R), plat::clBlack, 0.2,
                                         0.0, wl, 0.35, gora - (0.3 + f) * hh, m - (szer ? 0.5 : 0.4));
                          TekstWektorowy(c, v, "T=" + txt::FormatFloat("0.00", b.T), plat::clBlack, 0.2,
                                         0.0, wl, 0.35, gora - (0.6 + f) * hh, m - (szer ? 0.4 : 0.35));
                          TekstWektorowy(c, v, "B=" + txt::FormatFloat("0.00", b.B), plat::clBlack, 0.2,
                                         0.0, wl, 0.35, gora - (0.9 + f) * hh, m - (szer ? 0.35 : 0.3));
                          // the curve sign: half a sine wave, up for a crest, down for a sag
                          c.pen.color = static_cast<plat::TColor>(p.Kolor1);
                          const double baza = b.Wypukly ? gora - 0.3 * hh : gora - 0.7 * hh;
                          const double amp = b.Wypukly ? 0.25 * hh : -0.25 * hh;
                          const auto punkt = [&](int32_t j) {
                            // The sign covers the curve's width from 5 to 95 percent in ten pieces
                            // of 18 degrees. On a crest it peaks at 0.05 hh below the top of the
                            // band, on a sag it dips to 0.95 hh, so it stays inside.
                            return plat::Point{v.EkranX(x1 + 0.05 * (x2 - x1) + 0.9 * (x2 - x1) * j / 10.0),
                                               v.EkranY(baza + amp * std::sin(j * 0.1 * kPi))};
                          };
                          c.MoveTo(punkt(0).x, punkt(0).y);
                          for (int32_t j = 1; j <= 10; ++j) c.LineTo(punkt(j).x, punkt(j).y);
                          c.pen.color = plat::clBlack;
                        }
                      }
                    }});
    pasy.push_back({"ODLEGŁOŚCI", 1.0, &EtykietyPodgladu1, nullptr});
    // The bands hold pointers to the label lists and a function that refers to locals of this
    // method, so they have to be drawn before it returns. The returned position places the
    // kilometre markers.
    const double dol = RysujPasyProfilu(c, v, PikMin, PikMax, pasy);
    if (n >= 1) RysujKilometraz(c, v, p.PikPoczatkowy, p.PikKoncowy, dol, -0.5, -0.8);
    // the messages of the last check with their marks
    RysujKomunikaty(c, v, KomunikatyNiwelety, true);
    Status1 = ZapisanaNN ? "ok." : "Niweleta niezapamiętana";
  } else {
    // With neither vertices nor terrain the grid is taken in here so that its messages can be
    // shown. TabelaNaNiwelete does not itself call Przerysuj, so it does not ask for another
    // redraw; points it accepts are drawn next time.
    TabelaNaNiwelete();
    RysujKomunikaty(c, v, KomunikatyNiwelety, false);
    Status1 = "  nrNN = " + std::to_string(NrNiweletyXYRO);
  }
  if (PunktPanelu && TrybWskazania != Tryb::Brak) RysujPunktPanelu(c);
  c.pen.width = 1;
  c.brush.style = plat::BrushStyle::Clear;
}

// Draws the point being added as a cross and the one being edited as a small box, then joins it to
// its neighbours with the grade and length of each side.
void TEdytorNiwNN::RysujPunktPanelu(plat::Canvas& c) const {
  const TWidokProfilu& v = Widok;
  const auto P = [&](double pik, double rze) { return v.Ekran(pik, rze); };
  const int32_t pioro = std::max(1, txt::ClampTruncToInt(1000.0 / v.z * 0.2 * 0.1));
  const plat::Point q = P(PanelPik, PanelRze);
  c.pen.color = plat::clRed;
  if (TrybWskazania == Tryb::Edytuj) {
    c.pen.width = 2;
    c.brush.style = plat::BrushStyle::Clear;
    c.Rectangle(q.x - 5, q.y - 5, q.x + 5, q.y + 5);
  } else {
    // 2 cm of paper each way
    const double px = v.PapierX(PanelPik), py = v.PapierY(PanelRze);
    c.pen.width = pioro;
    c.MoveTo(v.EkranX(px - 2.0), q.y);
    c.LineTo(v.EkranX(px + 2.0), q.y);
    c.MoveTo(q.x, v.EkranY(py - 2.0));
    c.LineTo(q.x, v.EkranY(py + 2.0));
  }
  // the neighbours: in add mode around the panel station, in edit mode around the edited vertex
  const NiweletaXYRO& p = NN();
  const int32_t n = Ilosc(p);
  // -1 stands for no neighbour, as at either end of the profile.
  int32_t poprz = -1, nast = -1;
  if (TrybWskazania == Tryb::Edytuj) {
    if (Edytowany >= 0 && Edytowany < n) {
      poprz = Edytowany - 1;
      nast = Edytowany + 1 < n ? Edytowany + 1 : -1;
    }
  } else {
    for (int32_t i = 0; i < n; ++i) {
      const double s = p.Punkty[static_cast<size_t>(i)].X;
      // The last vertex before the panel station and the first one after it, which relies on
      // ascending stations. For 0, 100, 200 a panel station of 150 finds 100 and 200; a station of
      // exactly 100 finds 0 and 200.
      if (s < PanelPik) poprz = i;
      if (s > PanelPik && nast < 0) nast = i;
    }
  }
  const auto sasiad = [&](int32_t k, int32_t dx) {
    const TWierzcholekXYRO& w = p.Punkty[static_cast<size_t>(k)];
    const plat::Point a = P(w.X, w.Y);
    c.pen.color = plat::clRed;
    c.pen.width = pioro;
    c.MoveTo(a.x, a.y);
    c.LineTo(q.x, q.y);
    const double dl = PanelPik - w.X;
    // Level difference and length keep their signs, so the grade reads in the direction of rising
    // stations on both sides. From a panel point (150; 101) to the next vertex (200; 102) this is
    // -1 / -50 * 100 = 2 percent. Equal stations give 0 in place of a division by zero.
    const double sp = dl != 0.0 ? (PanelRze - w.Y) / dl * 100.0 : 0.0;
    TekstNaZoltym(c, q.x + dx, q.y - 80, "sp. = " + Funkcje.LiczbaNaTekst(sp) + "%");
    TekstNaZoltym(c, q.x + dx, q.y - 65, "l = " + Funkcje.LiczbaNaTekst(std::fabs(dl)) + "m.");
  };
  if (poprz >= 0) sasiad(poprz, -80);
  if (nast >= 0) sasiad(nast, 120);
  TekstNaZoltym(c, q.x + 20, q.y - 40, "Pik. = " + Funkcje.LiczbaNaTekst(PanelPik));
  TekstNaZoltym(c, q.x + 20, q.y - 25, "Rze. = " + Funkcje.LiczbaNaTekst(PanelRze));
  TekstNaZoltym(c, q.x + 20, q.y - 10, "R. = " + Funkcje.LiczbaNaTekst(PanelR));
  c.pen.width = 1;
}

}  // namespace pelago
