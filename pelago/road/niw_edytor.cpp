/*
 * Edits the points of a longitudinal profile in a text grid and maps the drawn profile between
 * paper units and screen pixels. Row and clipboard edits change only the grid's cells;
 * TabelaDoZapisu later runs TabelaNaNiwelete and reports a refusal. Row 0 holds the headings and
 * column 0 the row numbers, so the edits start from row 1 and column 1. For drawing, the value
 * range is found first, then the view's origin and scale, and pointer readings go back through the
 * same view to stations and levels.
 */
#include "pelago/road/niw_edytor.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/podglad_profilu.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/surfaces/zapytania.h"
#include "pelago/core/funkcje.h"
#include "pelago/road/niw_podglad.h"

namespace pelago {

namespace {

void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }
bool Pytanie(const std::string& t) {
  return plat::IsYes(plat::Questions().AskYesNo(t, "Tarvo. Pytanie?"));
}

}  // namespace

// ---- view ---------------------------------------------------------------------------------------

int32_t TWidokProfilu::EkranX(double px) const {
  // The scale z is paper units per 1000 pixels, counted from the middle of the window: with z =
  // 20, a point 1 unit right of srodekX lands 50 pixels right of the middle.
  return txt::ClampTruncToInt((px - srodekX) * 1000.0 / z + szerokosc / 2.0);
}
int32_t TWidokProfilu::EkranY(double py) const {
  // The difference is subtracted because pixel rows grow downwards while paper y grows upwards.
  return txt::ClampTruncToInt(wysokosc / 2.0 - (py - srodekY) * 1000.0 / z);
}
double TWidokProfilu::PapierZEkranuX(int32_t x) const {
  return (x - szerokosc / 2.0) * z / 1000.0 + srodekX;
}
double TWidokProfilu::PapierZEkranuY(int32_t y) const {
  return (wysokosc / 2.0 - y) * z / 1000.0 + srodekY;
}
void TWidokProfilu::Dopasuj(double prawo, double gora) {
  // An extent below 1 is replaced by 5, which also keeps z above zero for the divisions in EkranX
  // and EkranY.
  if (prawo < 1.0) prawo = 5.0;
  if (gora < 1.0) gora = 5.0;
  srodekX = prawo / 2.0;
  srodekY = gora / 2.0;
  // The larger of the two scales wins, so both extents fit. For 22 by 28.5 in a window of 1005 by
  // 505 pixels, a = 22 and b = 57, and z becomes 57. The lower bound of 1 keeps the divisor
  // positive in a tiny window.
  const float a = static_cast<float>(std::fabs(prawo) * 1000.0 / std::max(1, szerokosc - 5));
  const float b = static_cast<float>(std::fabs(gora) * 1000.0 / std::max(1, wysokosc - 5));
  z = std::max(a, b);
}
std::string TWidokProfilu::OpisKursora(int32_t x, int32_t y) const {
  const char* m = "############0.00";
  return "Pik=" + txt::FormatFloat(m, PikZEkranu(x)) + " Rze=" + txt::FormatFloat(m, RzeZEkranu(y)) +
         ";  X=" + txt::FormatFloat(m, PapierZEkranuX(x)) + " Y=" + txt::FormatFloat(m, PapierZEkranuY(y));
}

// ---- editor -------------------------------------------------------------------------------------

TEdytorNiwelety::TEdytorNiwelety(const std::vector<std::string>& naglowki, int32_t wiersze,
                                 int32_t kolPik, int32_t kolRze)
    : SG_Niw(static_cast<int32_t>(naglowki.size()), wiersze, 1, 1), kolPik_(kolPik), kolRze_(kolRze) {
  for (int32_t k = 0; k < SG_Niw.ColCount(); ++k) SG_Niw.SetCells(k, 0, naglowki[static_cast<size_t>(k)]);
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) SG_Niw.SetCells(0, r, std::to_string(r) + ".");
}

bool TEdytorNiwelety::MaDane(int32_t r) const {
  // Either text is enough, even one that is not a number; callers that need a value must still
  // parse it.
  return !SG_Niw.Cells(kolPik_, r).empty() || !SG_Niw.Cells(kolRze_, r).empty();
}

void TEdytorNiwelety::PrzesunWierszeOd(int32_t od) {
  // Runs from the bottom up so that each row is copied before it is overwritten. Row `od` keeps
  // its old texts, which the caller has to clear, and the former last row is lost.
  for (int32_t r = SG_Niw.RowCount() - 1; r > od; --r)
    for (int32_t k = 1; k < SG_Niw.ColCount(); ++k) SG_Niw.SetCells(k, r, SG_Niw.Cells(k, r - 1));
}

void TEdytorNiwelety::WstawWierszGNiwClick() {
  const int32_t b = SG_Niw.Row();
  if (b < 1) {
    Komunikat("Wskaż wiersz do wstawienia.");
    return;
  }
  // The added row receives the texts of the last one, which the shift would otherwise overwrite.
  if (WierszZajety(b)) SG_Niw.SetRowCount(SG_Niw.RowCount() + 1);
  PrzesunWierszeOd(b);
  for (int32_t k = 1; k < SG_Niw.ColCount(); ++k) SG_Niw.SetCells(k, b, "");
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) SG_Niw.SetCells(0, r, std::to_string(r));
}

void TEdytorNiwelety::UsunWierszGNiwClick() {
  const int32_t b = SG_Niw.Row();
  if (b < 1) {
    Komunikat("Wskaż wiersz do usunięcia.");
    return;
  }
  // The question is asked only for an occupied row; an empty one goes at once.
  if (WierszZajety(b) && !Pytanie("Potwierdź usunięcie  pik.=" + SG_Niw.Cells(kolPik_, b) +
                                  " rzed.=" + SG_Niw.Cells(kolRze_, b)))
    return;
  const int32_t ost = SG_Niw.RowCount() - 1;
  // Copying runs from the top down here, the reverse of an insertion, again so that no row is
  // overwritten before it is read.
  for (int32_t r = b; r < ost; ++r)
    for (int32_t k = 1; k < SG_Niw.ColCount(); ++k) SG_Niw.SetCells(k, r, SG_Niw.Cells(k, r + 1));
  // The last row still holds what was copied up from it, so it is blanked; the row count stays as
  // it was.
  for (int32_t k = 1; k < SG_Niw.ColCount(); ++k) SG_Niw.SetCells(k, ost, "");
  for (int32_t r = 1; r <= ost; ++r) SG_Niw.SetCells(0, r, std::to_string(r));
}

void TEdytorNiwelety::WstawSchowek(const std::string& schowek) {
  const int32_t c = SG_Niw.Col(), r = SG_Niw.Row();
  if (c < 1 || r < 1) {
    Komunikat("Wskaż komórkę startową do wstawienia danych.");
    return;
  }
  // lines, then every tab-separated row spread into one column in reading order
  std::vector<std::string> linie;
  std::string l;
  for (char z : schowek) {
    if (z == '\r') continue;
    if (z == '\n') {
      linie.push_back(l);
      l.clear();
    } else {
      l += z;
    }
  }
  // Picks up a last line that has no line break; a text ending with a break adds no extra empty
  // line.
  if (!l.empty()) linie.push_back(l);
  std::vector<std::string> kom;
  for (std::string& s : linie) {
    while (!s.empty() && s.back() == '\t') s.pop_back();
    // Empty fields inside a row are kept, so "1", tab, tab, "2" gives three cells. An empty line
    // gives one empty cell and so keeps its place in the column.
    size_t p = 0;
    while (true) {
      const size_t t = s.find('\t', p);
      kom.push_back(s.substr(p, t == std::string::npos ? std::string::npos : t - p));
      if (t == std::string::npos) break;
      p = t + 1;
    }
  }
  const int32_t n = static_cast<int32_t>(kom.size());
  bool zajete = false;
  for (int32_t i = 0; i < n; ++i) zajete |= !SG_Niw.Cells(c, r + i).empty();
  if (zajete && !Pytanie(txt::PytanieWklejeniaSchowka(n)))
    return;
  // The count includes the heading row: four cells pasted from row 3 fill rows 3 to 6 and need a
  // count of 7.
  if (r + n > SG_Niw.RowCount()) SG_Niw.SetRowCount(r + n);
  for (int32_t i = 0; i < n; ++i) SG_Niw.SetCells(c, r + i, kom[static_cast<size_t>(i)]);
}

// Returns the first row whose station `blisko` accepts as equal to PanelPik, or else a blanked row
// for it. The station itself is not written here. Rows without a readable, finite station are
// passed over.
int32_t TEdytorNiwelety::WierszStacjiPanelu(bool (*blisko)(double roznica)) {
  int32_t wstaw = 1;
  for (int32_t r = 1; r < SG_Niw.RowCount(); ++r) {
    if (!MaDane(r)) continue;
    double s = 0.0;
    if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(SG_Niw.Cells(kolPik_, r)), s) || !std::isfinite(s))
      continue;
    if (blisko(std::fabs(s - PanelPik))) return r;
    // Remembers the place after the last row seen with a smaller station, so a new row keeps
    // rising stations in order.
    if (s < PanelPik) wstaw = r + 1;
  }
  wstaw = std::clamp(wstaw, 1, SG_Niw.RowCount() - 1);
  PrzesunWierszeOd(wstaw);
  for (int32_t k = 1; k < SG_Niw.ColCount(); ++k) SG_Niw.SetCells(k, wstaw, "");
  return wstaw;
}

bool TEdytorNiwelety::TabelaDoZapisu() {
  const TWynikWpisu w = TabelaNaNiwelete();
  if (w.Ok) return true;
  Komunikat(w.Komunikat);
  if (Przerysuj) Przerysuj();
  return false;
}

// Both checks run, and the length check comes last, so a name that is both repeated and too short
// gets the length message.
TWynikWpisu TEdytorNiwelety::OcenaNazwy(bool powtorzona, const std::string& nazwa) {
  TWynikWpisu w;
  w.Ok = 1;
  if (powtorzona) {
    w.Ok = 0;
    w.Komunikat = "Istnieje już niweleta o nazwie : " + nazwa;
  }
  if (txt::Length(nazwa) < 3) {
    w.Ok = 0;
    w.Komunikat = "Nazwa niwelety musi się składać z min 3 znaków.";
  }
  return w;
}

// A failed terrain calculation is reported, but the preview and the range are still refreshed
// before the redraw.
void TEdytorNiwelety::B_GenTerenTGClick() {
  TWynikWpisu w;
  ObliczTerenNiweletyTrasa(0, w);
  if (!w.Ok) Komunikat(w.Komunikat);
  PrzygotujPodglad();
  ObliczZakres();
  if (Przerysuj) Przerysuj();
}

void TEdytorNiwelety::WylaczTryby() {
  TrybWskazania = Tryb::Brak;
  Edytowany = -1;
  PunktPanelu = false;
}

int32_t TEdytorNiwelety::NajblizszyWierzcholek(int32_t x, int32_t y) const {
  return NajblizszyPunktProfilu(Widok, PunktyProfilu(), IloscPunktowProfilu(), x, y);
}

int32_t TEdytorNiwelety::ZnaczNajblizszy(int32_t x, int32_t y, plat::Canvas& c) const {
  const int32_t k = NajblizszyWierzcholek(x, y);
  // With no vertex found, a null pointer goes to the marker and the negative index to the caller.
  ZnaczWskazanie(c, Widok, k >= 0 ? &PunktyProfilu()[static_cast<size_t>(k)] : nullptr,
                 TrybWskazania == Tryb::Usun, x, y);
  return k;
}

WynikRzednej TEdytorNiwelety::RzednaTerenu(double x) const {
  const TLista<TPunktPikRze>& teren = TerenProfilu();
  WynikRzednej w;
  w.Pik = x;
  w.Poprawny = 0;
  const int32_t n = teren.Ilosc;
  if (n < 2) return w;
  const TPunktPikRze& a = teren[0];
  const TPunktPikRze& b = teren[n - 1];
  // Stations up to 0.001 outside the terrain still count as valid. Further out the level of the
  // nearer end is returned, but with Poprawny 0, so callers must test the flag.
  w.Poprawny = (x >= a.Pik - 0.001 && x <= b.Pik + 0.001) ? 1 : 0;
  if (x <= a.Pik) {
    w.Rzedna = a.Rze;
  } else if (x >= b.Pik) {
    w.Rzedna = b.Rze;
  } else {
    // the first point at or beyond x, by halving (the stations rise)
    int32_t lo = 0, hi = n - 1;
    // Here x lies strictly between the end stations, so lo ends at 1 or more and lo - 1 is a valid
    // index. For stations 0, 50, 100 and x = 60 it ends at 2; with levels 10 and 20 at the last
    // two points the result is 12.
    while (lo < hi) {
      const int32_t m = (lo + hi) / 2;
      if (teren[m].Pik >= x) hi = m; else lo = m + 1;
    }
    const TPunktPikRze& p = teren[lo - 1];
    const TPunktPikRze& q = teren[lo];
    w.Rzedna = q.Pik == p.Pik ? q.Rze : p.Rze + (q.Rze - p.Rze) * (x - p.Pik) / (q.Pik - p.Pik);
  }
  return w;
}

void TEdytorNiwelety::ZakresZTerenem() {
  geo::ZakresZTerenem(TerenProfilu(), PikMin, PikMax, RzeMin, RzeMax);
  // The origin is a whole number at least 3 paper units below the lowest level. Trunc rounds
  // towards zero, hence the extra step down at or below zero: -4.3 gives -4, then -5.
  int32_t y0 = static_cast<int32_t>(txt::Trunc(RzeMin - 3.0 / Widok.sy));
  if (y0 <= 0) y0 -= 1;
  Widok.y0 = y0;
  Widok.x0 = PikMin;
}

void TEdytorNiwelety::PokazWszystko() {
  double prawo = 22.0, gora = 28.5;
  if (IloscPunktowProfilu() > 0 || TerenProfilu().Ilosc > 0) {
    // The 2.0 leaves a margin beyond the highest station and level; an empty profile without
    // terrain keeps the default extent.
    prawo = Widok.PapierX(PikMax) + 2.0;
    gora = Widok.PapierY(RzeMax) + 2.0;
  }
  Widok.Dopasuj(prawo, gora);
  if (Przerysuj) Przerysuj();
}

double TEdytorNiwelety::OdczytStacjiProfilu(int32_t x, int32_t y, plat::Canvas& c,
                                            std::string_view etykieta) {
  const double s = Widok.PikZEkranu(x);
  TekstNaZoltym(c, x + 15, y - 45, "Pik. = " + Funkcje.PikietazNaTekstZnak(static_cast<float>(s)));
  Status0 = "Pik. = " + Funkcje.LiczbaNaTekst(s);
  const WynikRzednej n = RzednaProfilu(s);
  if (n.Poprawny) {
    c.pen.color = plat::clRed;
    // The cross spans 2.0 in level and 3.0 in station each way, so its size on screen follows the
    // zoom.
    const plat::Point a = Widok.Ekran(s, n.Rzedna - 2.0), b = Widok.Ekran(s, n.Rzedna + 2.0);
    const plat::Point l = Widok.Ekran(s - 3.0, n.Rzedna), p = Widok.Ekran(s + 3.0, n.Rzedna);
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    c.MoveTo(l.x, l.y);
    c.LineTo(p.x, p.y);
    TekstNaZoltym(c, x + 15, y - 30,
                  std::string(etykieta) + txt::FloatToStrF(n.Rzedna, txt::FloatFormat::Fixed, 15, 3));
    Status0 += "; N. = " + Funkcje.LiczbaNaTekst(n.Rzedna);
  }
  const WynikRzednej t = RzednaTerenu(s);
  if (t.Poprawny) TekstNaZoltym(c, x + 15, y - 15, "TER.   Rze. = " + Funkcje.LiczbaNaTekst(t.Rzedna));
  return s;
}

}  // namespace pelago
