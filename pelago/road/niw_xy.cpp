/*
 * Edits one XY profile at a time, a line of stations and levels that may contain breaks. The data
 * passes through the list NiweletyXY, the working copy behind XY() and the text of the grid.
 * WypelnijTabele carries the copy into the grid, TabelaNaNiwelete checks the grid and carries it
 * back, and B_PowrotClick or ZmienNiwelete stores the copy in the list. ZapisanaNXY at 0 marks
 * changes still to be stored. ObliczZakres has to run after the points change and before
 * RysujPodglad, which draws from its extents and labels. The terrain line is borrowed from
 * EdytorNiwNN().
 */
#include "pelago/road/niw_xy.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/podglad_profilu.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/niw_podglad.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

// Grid columns, in the order of the titles given to the base constructor.
enum Kol { kLp = 0, kPik, kRze };
// Letter height of the band labels in paper centimetres. The labels are turned by 90 degrees, so
// it is also the room one takes along the stations.
constexpr float kH = 0.35f;

// The working copy, not the list's entry: a change made here reaches NiweletyXY when the copy is
// stored.
NiweletaXY& XY() { return NiweletaXYBiezaca; }
// The stored count and the vector can disagree, so the smaller one holds, within 0 to
// MaxPunktowXY. Loops bounded by this stay inside Punkty.
int32_t Ilosc(const NiweletaXY& p) {
  return std::clamp<int32_t>(std::min<int32_t>(p.IloscPunktow, static_cast<int32_t>(p.Punkty.size())),
                             0, MaxPunktowXY);
}
// The finite test turns away text that parses to an infinity or a NaN, which would spoil the
// extents.
bool Liczba(const std::string& s, double& v) { return txt::TryStrToFloat(s, v) && std::isfinite(v); }
void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }
bool Pytanie(const std::string& t) {
  return plat::IsYes(plat::Questions().AskYesNo(t, "Tarvo. Pytanie?"));
}
// A level of -9999 or less stands for a break in the line. Written as a negation so that a NaN
// counts as a break too.
bool Przerwa(double rze) { return !(rze > -9999.0); }

}  // namespace

// Prepares labels for a band: X stays the true paper position, Polozenie becomes where the text
// goes. The upright text has its letters to the left of its baseline, so half a letter height
// centres it on the tick: X = 10 gives 10.175, with letters from 9.825 to 10.175. The sort has to
// come first, since duplicates are looked for against the last label kept.
void RozsunOpisy(std::vector<TOpisXY>& o) {
  for (TOpisXY& e : o) e.Polozenie = e.X + 0.5f * kH;
  std::stable_sort(o.begin(), o.end(), [](const TOpisXY& a, const TOpisXY& b) { return a.X < b.X; });
  std::vector<TOpisXY> w;
  for (const TOpisXY& e : o) {
    if (!w.empty() && std::fabs(e.X - w.back().X) < 0.01f &&
        std::fabs(e.Wartosc - w.back().Wartosc) < 0.01f)
      continue;
    w.push_back(e);
  }
  o.swap(w);
  geo::RozsunEtykiety(o, &TOpisXY::Polozenie, kH, 10000);
}

// First and last multiple of j between two stations; od > do_ means none. For 250 to 2300 and j =
// 1000 the result is 1 to 2. The 0.001 keeps a start lying exactly on a multiple: 1000 gives
// Trunc(0.999999) + 1 = 1. Trunc cuts towards zero, so the signs need separate cases: a start of
// -1500 gives -1, an end of -1500 gives -2.
void ZakresJednostek(double s0, double s1, double j, int32_t& od, int32_t& do_) {
  od = s0 > 0.0 ? static_cast<int32_t>(txt::Trunc((s0 - 0.001) / j)) + 1
                : static_cast<int32_t>(txt::Trunc(s0 / j));
  do_ = s1 > 0.0 ? static_cast<int32_t>(txt::Trunc(s1 / j))
                 : static_cast<int32_t>(txt::Trunc(s1 / j)) - 1;
}

// One editor for the whole program, built at the first call; its grid, view and modes are shared
// by those who ask for it.
TEdytorNiwXY& EdytorNiwXY() {
  static TEdytorNiwXY e;
  return e;
}

TEdytorNiwXY::TEdytorNiwXY() : TEdytorNiwelety({"Lp.", "  Pik.", "  Rze."}, kWierszeNiwXY, kPik, kRze) {}

const std::vector<TWierzcholekXYRO>& TEdytorNiwXY::PunktyProfilu() const { return XY().Punkty; }
int32_t TEdytorNiwXY::IloscPunktowProfilu() const { return Ilosc(XY()); }
// The XYRO editor owns the terrain line, so a change there shows in this preview as well.
const TLista<TPunktPikRze>& TEdytorNiwXY::TerenProfilu() const { return EdytorNiwNN().TerenNN; }
// The level alone decides: a row with just a station typed does not count as occupied.
bool TEdytorNiwXY::WierszZajety(int32_t r) const { return !SG_Niw.Cells(kRze, r).empty(); }

bool TEdytorNiwXY::IstniejeNazwa(const std::string& nazwa) const { return NazwaNaLiscie(NiweletyXY, nazwa); }

// zrodlo chooses the start: -1 an empty profile, -2 a copy of the working copy, 0 and up a copy of
// that list entry. A name of at most one character opens the question; one of two characters is
// refused without asking. The profile goes to the end of the list and is not selected, which is
// left to the caller.
TWynikWpisu TEdytorNiwXY::DodajNiweleteXY(std::string nazwa, int32_t zrodlo) {
  TWynikWpisu w;
  w.Ok = 1;
  bool przyjeta = true;
  if (txt::Length(nazwa) <= 1) {
    nazwa.clear();
    przyjeta = Wartosci().ZapytajTekst("Dodawanie niwelety XY, wprowadź nazwę (min. 3 znaki):", nazwa);
  }
  const bool krotka = txt::Length(nazwa) < 3;
  if (przyjeta && krotka) Komunikat("Nazwa niwelety musi składa się z min. 3 znaków");
  // a name passed in is tested too: a second profile of one name would hide the first
  const bool istnieje = przyjeta && !krotka && IstniejeNazwa(nazwa);
  if (istnieje) Komunikat("Istnieje już niweleta o nazwie : " + nazwa);
  if (!przyjeta || krotka || istnieje || (zrodlo >= 0 && zrodlo >= NiweletyXY.Ilosc)) {
    w.Ok = 0;
    w.Komunikat = "Anulowano dodanie niwelety XY.";
    return w;
  }
  NiweletaXY n;
  std::string skad;
  if (zrodlo == -1) {
    n.IloscPunktow = 0;
    n.Flaga = 1;
    // Switch 0 shows the grade labels and switch 1 the level labels in RysujPodglad.
    n.Przelaczniki = {1, 1, 1, 1};
    n.Grubosc = 0.2;
    n.Kolor = 255;
  } else {
    // The source's name goes into the message here, before n.Nazwa is overwritten with the new
    // one.
    n = zrodlo == -2 ? XY() : NiweletyXY[zrodlo];
    skad = "  i skopiowano " + n.Nazwa;
  }
  n.Nazwa = nazwa;
  NiweletyXY.Dodaj(n);
  w.Komunikat = "Dodano niweletę XY,nr D" + std::to_string(NiweletyXY.Ilosc) + " nazwa : " + nazwa + skad;
  return w;
}

TWynikWpisu TEdytorNiwXY::SprawdzNazwe(const std::string& nazwa) const {
  return SprawdzNazweNaLiscie(NiweletyXY, NrNiweletyXY, nazwa);
}

// Rows are emptied first, else a shorter profile would leave the tail of a longer one below it.
// Levels are written through MaskaRzednych, so reading the grid back gives them to the mask's
// precision, and a break is written as "-", which TabelaNaNiwelete turns back into kPrzerwaXY.
void TEdytorNiwXY::WypelnijTabele() {
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
    SG_Niw.SetCells(kPik, r, "");
    SG_Niw.SetCells(kRze, r, "");
  }
  const NiweletaXY& p = XY();
  const int32_t n = std::min(Ilosc(p), SG_Niw.RowCount() - 1);
  for (int32_t i = 0; i < n; ++i) {
    const TWierzcholekXYRO& v = p.Punkty[static_cast<size_t>(i)];
    SG_Niw.SetCells(kPik, i + 1, txt::FormatFloat(MaskaRzednych, v.X));
    SG_Niw.SetCells(kRze, i + 1, Przerwa(v.Y) ? std::string("-") : txt::FormatFloat(MaskaRzednych, v.Y));
  }
  Tytul = NrNiweletyXY < 0 ? p.Nazwa : "D" + std::to_string(NrNiweletyXY + 1) + "   " + p.Nazwa;
  NazwaCB = p.Nazwa;
}

// Checks in stages: number of rows, readable numbers, rising stations, breaks at the ends. A later
// stage runs when the earlier ones found nothing, so it can rely on their result. One stage may
// report several faults; they go to KomunikatyNiweletyXY for the preview, and the last one is also
// the answer's message. The cells are rewritten without spaces and with the right decimal
// separator, so even a bare check changes the grid's text.
TWynikWpisu TEdytorNiwXY::SprawdzTabele() {
  KomunikatyNiweletyXY.clear();
  std::string komunikat;
  const auto blad = [&](const std::string& t) {
    komunikat = t;
    TKomunikat k;
    // Below the -9999 limit of RysujKomunikaty, so the message is listed but gets no marker on the
    // sheet.
    k.X = k.Y = -1e8f;
    k.Tekst = t;
    k.Flaga = 1;
    KomunikatyNiweletyXY.push_back(k);
  };
  int32_t dane = 0;
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) dane += MaDane(r);
  if (dane < 2) blad("Niweleta musi składać się z min. 2 punktów.");
  bool przerwa = false;
  if (komunikat.empty()) {
    for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
      if (!MaDane(r)) continue;
      for (int32_t k : {kPik, kRze})
        SG_Niw.SetCells(k, r, Funkcje.PoprawSeparator(Funkcje.UsunSpacje(SG_Niw.Cells(k, r))));
      double v = 0.0;
      if (!Liczba(SG_Niw.Cells(kPik, r), v)) blad("Błędny pik. pozycja " + std::to_string(r));
      if (SG_Niw.Cells(kRze, r) == "-")
        przerwa = true;
      else if (!Liczba(SG_Niw.Cells(kRze, r), v))
        blad("Błędna rzed. pozycja " + std::to_string(r));
    }
  }
  if (komunikat.empty()) {
    // max holds the highest station so far, not the previous one: after 100, both 50 and 70 are
    // reported. Rows without a station are passed over, and an empty first row starts from -1e300
    // so that any station may follow.
    double max = txt::StrToFloatDef(SG_Niw.Cells(kPik, 1), -1e300);
    if (SG_Niw.Cells(kPik, 1).empty()) max = -1e300;
    for (int32_t r = 2; r < SG_Niw.RowCount(); ++r) {
      if (SG_Niw.Cells(kPik, r).empty()) continue;
      const double s = txt::StrToFloatDef(SG_Niw.Cells(kPik, r), 0.0);
      if (!(s > max)) blad("Malejący (lub równy) pik.  poz. " + std::to_string(r));
      max = std::max(max, s);
    }
  }
  if (komunikat.empty() && przerwa) {
    // Finds the rows of the lowest and highest station, the two ends of the line; a break there
    // would have no point on its outer side.
    int32_t rMin = -1, rMax = -1;
    double sMin = 1e300, sMax = -1e300;
    for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
      if (!MaDane(r)) continue;
      const double s = txt::StrToFloatDef(SG_Niw.Cells(kPik, r), 0.0);
      if (s < sMin) {
        sMin = s;
        rMin = r;
      }
      if (s > sMax) {
        sMax = s;
        rMax = r;
      }
    }
    if (rMin > 0 && SG_Niw.Cells(kRze, rMin) == "-")
      blad("Niweleta (rów) nie może zaczynać się od przerwy!");
    if (rMax > 0 && SG_Niw.Cells(kRze, rMax) == "-") blad("Rów nie może kończyć się od przerwą!");
  }
  TWynikWpisu w;
  w.Ok = KomunikatyNiweletyXY.empty() ? 1 : 0;
  w.Komunikat = komunikat;
  return w;
}

// On a fault the working copy stays as it was. Empty rows are left out, so a point's index need
// not match its grid row, and points beyond MaxPunktowXY are not taken. The list entry is not
// touched here.
TWynikWpisu TEdytorNiwXY::TabelaNaNiwelete() {
  const TWynikWpisu w = SprawdzTabele();
  if (!w.Ok) return w;
  std::vector<TWierzcholekXYRO> v;
  for (int32_t r = 1; r < SG_Niw.RowCount() && static_cast<int32_t>(v.size()) < MaxPunktowXY; ++r) {
    if (!MaDane(r)) continue;
    TWierzcholekXYRO p;
    p.X = txt::StrToFloatDef(SG_Niw.Cells(kPik, r), 0.0);
    p.Y = SG_Niw.Cells(kRze, r) == "-" ? kPrzerwaXY : txt::StrToFloatDef(SG_Niw.Cells(kRze, r), 0.0);
    v.push_back(p);
  }
  XY().Punkty = v;
  XY().IloscPunktow = static_cast<int32_t>(v.size());
  ObliczZakres();
  return w;
}

// Unsaved work is stored under the old number before another profile is chosen, because the choice
// replaces the working copy. If the grid has a fault, or the old number is not in the list,
// nothing is switched and the typed text stays.
void TEdytorNiwXY::ZmienNiwelete(int32_t n) {
  if (n < 0 || n >= NiweletyXY.Ilosc) return;
  if (!ZapisanaNXY) {
    const TWynikWpisu w = TabelaNaNiwelete();
    if (!w.Ok || NrNiweletyXY < 0 || NrNiweletyXY >= NiweletyXY.Ilosc) {
      // nothing stored and the typed grid kept: the profile is not switched
      Status1 = " błędna  nr " + std::to_string(NrNiweletyXY) + "   " + XY().Nazwa + "  " + w.Komunikat;
      return;
    }
    NiweletyXY[NrNiweletyXY] = XY();
    ZapisanaNXY = 1;
    Status1 = " Zapisano Niweletę nr " + std::to_string(NrNiweletyXY) + "   " + XY().Nazwa;
    Komunikat(Status1);
  }
  WybierzNiweleteXY(NiweletyXY[n].Nazwa);
  ObliczZakres();
  WypelnijTabele();
  if (Przerysuj) Przerysuj();
}

void TEdytorNiwXY::B_DodajXYClick() {
  const TWynikWpisu w = DodajNiweleteXY("", -1);
  if (w.Ok) {
    WybierzNiweleteXY(NiweletyXY[NiweletyXY.Ilosc - 1].Nazwa);
    WypelnijTabele();
    if (Przerysuj) Przerysuj();
  }
  Status1 = w.Komunikat;
}

// The copy joins the list but is not selected; editing goes on with the current profile.
void TEdytorNiwXY::Zrbkopiniweletyponazw1Click() { Status1 = DodajNiweleteXY("", -2).Komunikat; }

// The new name goes into the working copy and the list entry at once, unlike grid edits, which
// wait until the profile is stored.
void TEdytorNiwXY::B_ZmienNazweXYClick() {
  std::string nazwa = XY().Nazwa;
  const std::string stara = nazwa;
  if (!Wartosci().ZapytajTekst("Podaj nazwę niwelety.", nazwa)) {
    Status1 = "Anulowano zmianę nazwy.";
    return;
  }
  const TWynikWpisu w = SprawdzNazwe(nazwa);
  if (!w.Ok) {
    Status1 = w.Komunikat;
    return;
  }
  NazwaCB = nazwa;
  Status1 = stara + " zmiana nazwy na " + nazwa;
  XY().Nazwa = nazwa;
  if (NrNiweletyXY >= 0 && NrNiweletyXY < NiweletyXY.Ilosc) NiweletyXY[NrNiweletyXY].Nazwa = nazwa;
}

// Changes the working copy's name and the caption. An answer under 3 characters is replaced by a
// made-up name: number 4 gives "NiwXY D5".
void TEdytorNiwXY::Zmienazwniwelety1Click() {
  std::string nazwa = XY().Nazwa;
  if (!Wartosci().ZapytajTekst("Podaj nazwę niwelety.", nazwa)) return;
  if (txt::Length(nazwa) < 3) nazwa = "NiwXY D" + std::to_string(NrNiweletyXY + 1);
  XY().Nazwa = nazwa;
  Tytul = NrNiweletyXY < 0 ? nazwa : "D" + std::to_string(NrNiweletyXY + 1) + "   " + nazwa;
}

// Answers true when the last profile has gone, false when others remain or nothing was removed.
// Dane and Ilosc have to shrink together.
bool TEdytorNiwXY::B_UsunXYClick() {
  if (NrNiweletyXY < 0 || NrNiweletyXY >= NiweletyXY.Ilosc) return false;
  if (!Pytanie("Potwierdź usunięcie niwelety :" + XY().Nazwa)) return false;
  const int32_t k = NrNiweletyXY;
  NiweletyXY.Dane.erase(NiweletyXY.Dane.begin() + k);
  --NiweletyXY.Ilosc;
  if (NiweletyXY.Ilosc == 0) {
    NrNiweletyXY = -1;
    return true;
  }
  // Takes the profile that moved into the freed place, or the new last one: removing index 2 of
  // three selects 1, removing index 0 selects the new 0.
  WybierzNiweleteXY(NiweletyXY[std::min(k, NiweletyXY.Ilosc - 1)].Nazwa);
  WypelnijTabele();
  ObliczZakres();
  if (Przerysuj) Przerysuj();
  ZapisanaNXY = 1;
  ZmienneProg.ZerowanieDanych("P", "TENiwXY.B_UsunNNClick");
  return false;
}

// Answers true once the working copy is in the list. A bad number or a fault in the grid gives
// false with nothing stored.
bool TEdytorNiwXY::B_PowrotClick() {
  if (NrNiweletyXY < 0 || NrNiweletyXY >= NiweletyXY.Ilosc) {
    Status1 = " NIEPRWIDŁOWY numer " + std::to_string(NrNiweletyXY);
    return false;
  }
  if (!TabelaDoZapisu()) return false;
  NiweletyXY[NrNiweletyXY] = XY();
  Status1 = " Zapisano Niweletę nr " + std::to_string(NrNiweletyXY) + "   " + XY().Nazwa;
  if (!ZapisanaNXY) ZmienneProg.ZerowanieDanych("P", "TENiwXY.B_PowrotClick");
  return true;
}

// On a fault the sheet is still redrawn, with the last accepted points and the new messages over
// them.
void TEdytorNiwXY::B_PrzerysClick() {
  if (SprawdzTabele().Ok) TabelaNaNiwelete();
  if (Przerysuj) Przerysuj();
}

void TEdytorNiwXY::SprawdzWpisyGNiwClick() {
  const TWynikWpisu w = SprawdzTabele();
  Komunikat(w.Ok ? "Niweleta zdefiniowana prawidłowo." : w.Komunikat);
}

// ---- grid commands ------------------------------------------------------------------------------

std::vector<std::string> TEdytorNiwXY::PrzepiszDoTekstu() const {
  std::vector<std::string> w = {"", "Niweleta", "", "Pik.", "----------------"};
  // The station decides in both columns, so the two lists have equal length; a missing level gives
  // an empty line.
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r)
    if (!SG_Niw.Cells(kPik, r).empty()) w.push_back(SG_Niw.Cells(kPik, r));
  w.insert(w.end(), {"----------------", "koniec pik.", "", "Rze.", "----------------"});
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r)
    if (!SG_Niw.Cells(kPik, r).empty()) w.push_back(SG_Niw.Cells(kRze, r));
  w.insert(w.end(), {"----------------", "koniec rze."});
  return w;
}

// ---- panel ----------------------------------------------------------------------------------------

void TEdytorNiwXY::ZnaczWiersz(int32_t r, plat::Canvas& c) {
  if (r < 1 || r >= SG_Niw.RowCount()) return;
  double pik = 0.0, rze = 0.0;
  // The cells are tidied for reading but not written back. A break's "-" is not a number, so such
  // a row gets no mark.
  if (!Liczba(Funkcje.PoprawSeparator(txt::Trim(SG_Niw.Cells(kPik, r))), pik) ||
      !Liczba(Funkcje.PoprawSeparator(txt::Trim(SG_Niw.Cells(kRze, r))), rze))
    return;
  const int32_t x = Widok.EkranX(Widok.PapierX(pik)), y = Widok.EkranY(Widok.PapierY(rze));
  TekstNaZoltym(c, x, y - 60, SG_Niw.Cells(kPik, r));
  TekstNaZoltym(c, x, y - 45, "Pik=" + SG_Niw.Cells(kPik, r));
  TekstNaZoltym(c, x, y - 30, "Rze=" + SG_Niw.Cells(kRze, r));
  KrzyzEkranu(c, x, y, 10, plat::clYellow);
}

void TEdytorNiwXY::OdczytStacji(int32_t x, int32_t y, plat::Canvas& c) {
  OdczytStacjiProfilu(x, y, c, "NIW.   rze. = ");
}

// The arms are 2 cm of paper, so they grow with the zoom: 80 pixels each way at z = 25.
void TEdytorNiwXY::RysujPunktPanelu(plat::Canvas& c) const {
  const TWidokProfilu& v = Widok;
  const double px = v.PapierX(PanelPik), py = v.PapierY(PanelRze);
  const int32_t x = v.EkranX(px), y = v.EkranY(py);
  c.pen.color = plat::clRed;
  c.pen.width = 1;
  c.MoveTo(v.EkranX(px - 2.0), y);
  c.LineTo(v.EkranX(px + 2.0), y);
  c.MoveTo(x, v.EkranY(py - 2.0));
  c.LineTo(x, v.EkranY(py + 2.0));
  TekstNaZoltym(c, x + 30, y - 40, "Pik. = " + Funkcje.LiczbaNaTekst(PanelPik));
  TekstNaZoltym(c, x + 30, y - 25, "Rze. = " + Funkcje.LiczbaNaTekst(PanelRze));
}

void TEdytorNiwXY::B_WprowadzKlikClick() {
  using T = Tryb;
  if (TrybWskazania == T::Dodaj) {
    // A station 0.005 away from an existing row counts as the same one, so that row is overwritten
    // rather than a near duplicate added, which could fail the check for rising stations.
    const int32_t cel = WierszStacjiPanelu([](double d) { return d < 0.009; });
    SG_Niw.SetCells(kPik, cel, Funkcje.LiczbaNaTekst(PanelPik));
    SG_Niw.SetCells(kRze, cel, Funkcje.LiczbaNaTekst(PanelRze));
  } else if (TrybWskazania == T::Edytuj && Edytowany >= 0 && Edytowany < Ilosc(XY())) {
    TWierzcholekXYRO& v = XY().Punkty[static_cast<size_t>(Edytowany)];
    v.X = PanelPik;
    v.Y = PanelRze;
    // The grid has to be refilled before B_PrzerysClick reads it back, or its old text would undo
    // the edit. The edit mode ends after one vertex, the add mode stays on.
    WypelnijTabele();
    WylaczTryby();
  }
  ZapisanaNXY = 0;
  B_PrzerysClick();
}

// k is an index into the points, not a grid row. The grid is refilled before the redraw, which
// reads it back and would otherwise restore the point. Removing one of two points leaves one,
// which SprawdzTabele then reports.
void TEdytorNiwXY::UsunPunkt(int32_t k) {
  NiweletaXY& p = XY();
  if (k < 0 || k >= Ilosc(p)) return;
  const TWierzcholekXYRO& v = p.Punkty[static_cast<size_t>(k)];
  if (Pytanie("Potwierdź usunięcie pik.=" + Funkcje.LiczbaNaTekst(v.X) + "  rze.=" +
              Funkcje.LiczbaNaTekst(v.Y) + "?")) {
    p.Punkty.erase(p.Punkty.begin() + k);
    p.IloscPunktow = static_cast<int32_t>(p.Punkty.size());
    ZapisanaNXY = 0;
  }
  WypelnijTabele();
  B_PrzerysClick();
  WylaczTryby();
}

// ---- preview --------------------------------------------------------------------------------------

void TEdytorNiwXY::PrzygotujPodglad() {
  // The XYRO editor prepares its preview before its terrain line is read. The labels' paper
  // positions use Widok.x0 and sx as they are now, so a change of either calls for building them
  // again.
  TEdytorNiwNN& nn = EdytorNiwNN();
  nn.PrzygotujPodglad();
  OpisyTerenu.clear();
  for (const TPunktPikRze& t : nn.TerenNN)
    OpisyTerenu.push_back({static_cast<float>(Widok.PapierX(t.Pik)), static_cast<float>(t.Rze), 0.0f});
  RozsunOpisy(OpisyTerenu);
}

void TEdytorNiwXY::ObliczZakres() {
  // Reversed limits stand for "no points yet", so that the first value taken in replaces them.
  PikMin = RzeMin = 1e8;
  PikMax = RzeMax = -1e8;
  NiweletaXY& p = XY();
  const int32_t n = Ilosc(p);
  if (n >= 1) {
    p.PikPoczatkowy = p.Punkty.front().X;
    p.PikKoncowy = p.Punkty[static_cast<size_t>(n - 1)].X;
    p.RzednaMax = p.RzednaMin = p.Punkty.front().Y;
    for (int32_t i = 0; i < n; ++i) {
      const double h = p.Punkty[static_cast<size_t>(i)].Y;
      if (Przerwa(h)) continue;
      // If the first point is a break, the first real level takes its place: break, 101, 99 ends
      // with a maximum of 101 and a minimum of 99.
      if (Przerwa(p.RzednaMax) || h > p.RzednaMax) p.RzednaMax = h;
      if (Przerwa(p.RzednaMin) || h < p.RzednaMin) p.RzednaMin = h;
    }
    PikMin = p.PikPoczatkowy;
    PikMax = p.PikKoncowy;
    RzeMin = p.RzednaMin;
    RzeMax = p.RzednaMax;
  }
  // Has to come before the labels: it settles the origin station that PapierX counts from.
  ZakresZTerenem();
  const TLista<TPunktPikRze>& teren = TerenProfilu();
  OpisyNiwelety.clear();
  OpisyOdleglosci.clear();
  // Distance from the last full hundred: 350 gives 50. The limit lies just under 100 so that
  // 199.999998 comes out near 0 instead of being printed as 100.00. Negative stations pass
  // unchanged.
  const auto odleglosc = [](double pik) {
    double v = pik;
    while (v > 99.99999) v -= 100.0;
    return static_cast<float>(v);
  };
  for (int32_t i = 0; i < n; ++i) {
    const TWierzcholekXYRO& v = p.Punkty[static_cast<size_t>(i)];
    if (Przerwa(v.Y)) continue;
    const float x = static_cast<float>(Widok.PapierX(v.X));
    OpisyNiwelety.push_back({x, static_cast<float>(v.Y), 0.0f});
    OpisyOdleglosci.push_back({x, odleglosc(v.X), 0.0f});
  }
  for (const TPunktPikRze& t : teren)
    OpisyOdleglosci.push_back({static_cast<float>(Widok.PapierX(t.Pik)), odleglosc(t.Pik), 0.0f});
  RozsunOpisy(OpisyNiwelety);
  // A profile point and a terrain point at one station give the same distance label twice; one of
  // them is dropped here.
  RozsunOpisy(OpisyOdleglosci);
}

// Linear between the two points around pik: from (0, 100) to (50, 101), station 25 gives 100.5.
// Segments touching a break are skipped, so inside a gap, as beyond the ends, Poprawny is not set.
// The b.X == a.X test keeps the division by zero out.
WynikRzednej TEdytorNiwXY::RzednaNiwelety(double pik) const {
  WynikRzednej w;
  w.Pik = pik;
  const NiweletaXY& p = XY();
  for (int32_t i = 1; i < Ilosc(p); ++i) {
    const TWierzcholekXYRO& a = p.Punkty[static_cast<size_t>(i - 1)];
    const TWierzcholekXYRO& b = p.Punkty[static_cast<size_t>(i)];
    if (Przerwa(a.Y) || Przerwa(b.Y) || pik < a.X || pik > b.X || b.X == a.X) continue;
    w.Poprawny = 1;
    w.Rzedna = Funkcje.InterpolujLiniowo(a.X, a.Y, b.X, b.Y, pik);
    return w;
  }
  return w;
}

// Later parts cover earlier ones: background, terrain, profile, labels, table, messages and last
// the panel's point. Extents and labels are taken as ObliczZakres and PrzygotujPodglad left them;
// nothing is recomputed here.
void TEdytorNiwXY::RysujPodglad(plat::Canvas& c) {
  const TWidokProfilu& v = Widok;
  const auto linia = [&](double s1, double h1, double s2, double h2) { LiniaProfilu(c, v, s1, h1, s2, h2); };
  TloPodgladu(c, v);
  const TLista<TPunktPikRze>& teren = TerenProfilu();
  if (rTeren) {
    for (int32_t i = 0; i < teren.Ilosc; ++i) {
      c.pen.color = plat::clBlack;
      if (i > 0) linia(teren[i - 1].Pik, teren[i - 1].Rze, teren[i].Pik, teren[i].Rze);
      c.pen.color = plat::RGB(150, 150, 150);
      linia(teren[i].Pik, teren[i].Rze, teren[i].Pik, v.y0);
    }
  }
  const NiweletaXY& p = XY();
  const int32_t n = Ilosc(p);
  if (n > 1 || teren.Ilosc > 0) {
    c.pen.color = static_cast<plat::TColor>(p.Kolor);
    // Thickness in millimetres turned into pixels: 0.2 at z = 5 gives 200 * 0.02 = 4, and at least
    // 1 is drawn.
    c.pen.width = std::max(1, txt::ClampTruncToInt(1000.0 / v.z * p.Grubosc * 0.1));
    for (int32_t i = 1; i < n; ++i) {
      const TWierzcholekXYRO& a = p.Punkty[static_cast<size_t>(i - 1)];
      const TWierzcholekXYRO& b = p.Punkty[static_cast<size_t>(i)];
      if (!Przerwa(a.Y) && !Przerwa(b.Y)) linia(a.X, a.Y, b.X, b.Y);
    }
    c.pen.width = 1;
    c.pen.color = plat::RGB(150, 150, 150);
    for (int32_t i = 0; i < n; ++i) {
      const TWierzcholekXYRO& a = p.Punkty[static_cast<size_t>(i)];
      if (!Przerwa(a.Y)) linia(a.X, a.Y, a.X, v.y0);
    }
    // grade and level labels
    const plat::TColor kol = static_cast<plat::TColor>(p.Kolor);
    for (int32_t i = 0; i < n; ++i) {
      const TWierzcholekXYRO& a = p.Punkty[static_cast<size_t>(i)];
      if (Przerwa(a.Y)) continue;
      if (p.Przelaczniki[1]) OpisRzednejProfilu(c, v, v.PapierX(a.X), v.PapierY(a.Y), a.Y, kol, 0.1);
      if (p.Przelaczniki[0] && i + 1 < n) {
        const TWierzcholekXYRO& b = p.Punkty[static_cast<size_t>(i + 1)];
        if (Przerwa(b.Y)) continue;
        const double x1 = v.PapierX(a.X), y1 = v.PapierY(a.Y), x2 = v.PapierX(b.X), y2 = v.PapierY(b.Y);
        // The slope as seen on paper, where sx and sy differ: 2 m of rise over 100 m is 4 cm over
        // 20 cm at the default factors, so the text leans by about 11.3 degrees.
        const double kat = std::atan2(y2 - y1, x2 - x1) * 180.0 / 3.14159265358979323846;
        TekstWektorowy(c, v, txt::FormatFloat("#####0.00#", Funkcje.SpadekProcent(a.X, a.Y, b.X, b.Y) * 0.01) + " %",
                       kol, 0.1, kat, 0.2, 0.35, (y1 + y2) / 2.0, (x1 + x2) / 2.0);
      }
    }
    // the band table and the kilometre markers
    const std::vector<TPasProfilu> pasy = {{"RZĘDNE NIWELETY", 1.0, &OpisyNiwelety, nullptr},
                                           {"RZĘDNE TEREN", 1.0, &OpisyTerenu, nullptr},
                                           {"ODLEGŁOŚCI", 1.0, &OpisyOdleglosci, nullptr}};
    // Three bands of 1 cm under paper level 5 put dol at 2, so the circles stand at 0.25 and the
    // numbers at -0.05.
    const double dol = RysujPasyProfilu(c, v, PikMin, PikMax, pasy);
    if (n >= 1) RysujKilometraz(c, v, p.PikPoczatkowy, p.PikKoncowy, dol, -1.75, -2.05);
  }
  RysujKomunikaty(c, v, KomunikatyNiweletyXY, true);
  if (PunktPanelu && TrybWskazania != Tryb::Brak) RysujPunktPanelu(c);
  c.brush.style = plat::BrushStyle::Clear;
}

}  // namespace pelago
