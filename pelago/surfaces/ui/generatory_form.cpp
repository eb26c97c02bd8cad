/*
 * Builds and runs three dialogs that edit one generator record each: a grid, a centre node and a
 * triangle. ZmianaGeneratora drives an edit: WypelnijFormularz fills the controls, Pokaz shows the
 * form, and CzytajFormularz lays the edited controls over the original record. Filling and reading
 * both store the record in a shared "edited" slot (gsia, gcen or gtro), from which the buttons and
 * the marks on the plan work. WypelnijFormularz must run before CzytajFormularz, because the texts
 * it remembers in pokazane_ decide what counts as edited. A changed record goes back into its list
 * and the design surface is marked for regeneration.
 */
#include "pelago/surfaces/ui/generatory_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/rysunki_generatorow.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {

namespace {

// Used to turn the angles of TfGCen from radians to degrees and back when the form is read.
constexpr double kPi = 3.141592654;

// QString and std::string are exchanged as UTF-8 in both directions, so Polish letters survive the
// round trip.
std::string S(const QString& q) { return q.toStdString(); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A coordinate grid of three columns (50, 100, 100) with the row labels.
plat::StringGrid* SiatkaWsp(const std::vector<std::string>& wiersze) {
  // Row 0 holds the headings, so four labels make five rows and the point with index k stands in
  // row k + 1. The grid has no parent here; it gets one when the caller adds it to a layout.
  auto* g = new plat::StringGrid;
  g->SetColCount(3);
  g->SetRowCount(static_cast<int32_t>(wiersze.size()) + 1);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetColWidths(0, 50);
  g->SetColWidths(1, 100);
  g->SetColWidths(2, 100);
  g->SetCells(1, 0, "    X (N)");
  g->SetCells(2, 0, "    Y (E)");
  for (size_t i = 0; i < wiersze.size(); ++i) g->SetCells(0, static_cast<int32_t>(i) + 1, wiersze[i]);
  g->SetEditing(true);
  // The size is fixed to hold the columns and all rows without scrolling: 258 wide, and the row
  // count times the row height plus one, with a margin of 6.
  g->setFixedSize(50 + 100 + 100 + 8, g->RowCount() * (g->DefaultRowHeight() + 1) + 6);
  return g;
}

// One column with a heading and no label column: the levels stand in column 0, rows 1 to
// `wiersze`.
plat::StringGrid* SiatkaZ(int32_t wiersze) {
  auto* g = new plat::StringGrid;
  g->SetColCount(1);
  g->SetRowCount(wiersze + 1);
  g->SetFixedRows(1);
  g->SetColWidths(0, 100);
  g->SetCells(0, 0, " Z");
  g->SetEditing(true);
  g->setFixedSize(100 + 8, g->RowCount() * (g->DefaultRowHeight() + 1) + 6);
  return g;
}

// The axes cross over here: the form's X (N) in column 1 is the point's Y, and the form's Y (E) in
// column 2 is its X. CzytajPunkt and the click handlers undo the same swap, so a change must be
// made in all of them.
void PiszPunkt(plat::StringGrid* g, int32_t row, const TPunktXYZ& p) {
  g->SetCells(1, row, Funkcje.XNaTekstDokl(p.Y));
  g->SetCells(2, row, Funkcje.YNaTekstDokl(p.X));
}

// A point's row read back; a cell still holding the text it was filled with keeps the point's
// coordinate (the text rounds it).
void CzytajPunkt(const plat::TekstyPokazane& pokazane, const plat::StringGrid* g, int32_t row,
                 TPunktXYZ& p) {
  // Each coordinate is checked by itself: editing only column 1 changes p.Y and leaves p.X at full
  // precision.
  if (pokazane.Edytowany(g, 1, row)) p.Y = Funkcje.TekstNaX(Funkcje.UsunSpacje(g->Cells(1, row)), p.Y);
  if (pokazane.Edytowany(g, 2, row)) p.X = Funkcje.TekstNaY(Funkcje.UsunSpacje(g->Cells(2, row)), p.X);
}

// A level entry as shown: a main-level reference, or the point's level typed.
std::string RzednaPunktu(const TRzednaWpis& r, double z) {
  // A negative Indeks means there is no main-level reference. The text then comes from the point's
  // own z, not from the value stored in the entry.
  if (r.Indeks >= 0) return RzednaNaTekst(r);
  return RzednaNaTekst(TRzednaWpis{-1, static_cast<float>(z), static_cast<float>(z)});
}

// A level cell read back: a main-level reference gives its index and current value, anything
// else a typed value (the previous level when unreadable) held as float32.
void CzytajRzedna(const std::string& tekst, TRzednaWpis& r, double& z) {
  // Both bounds are checked: with three main levels only 0 to 2 count as references, and any other
  // number falls through to the typed value.
  const int32_t n = NumerRzednej(tekst);
  if (n >= 0 && n < RzedneGlowne.Ilosc) {
    r.Indeks = n;
    // z keeps the main level as a double, while the entry holds it narrowed to float.
    z = WartoscRzednej(n);
    r.Wartosc = static_cast<float>(z);
    r.Wartosc2 = static_cast<float>(z);
    return;
  }
  const float v = static_cast<float>(Funkcje.TekstNaLiczbe(Funkcje.UsunSpacje(tekst), z));
  r.Indeks = -1;
  r.Wartosc = v;
  r.Wartosc2 = v;
  // z takes the narrowed value, so the point and its entry agree exactly: 101.3 typed is held as
  // about 101.300003 in both.
  z = v;
}

// The main window supplies the callback; while it is not set the call does nothing. PokazBitmape
// below works the same way.
void Przerysuj() {
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}
void PokazBitmape() {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

// The point marked on the drawing area with a yellow cross and its text.
void Oznacz(double x, double y, const std::string& tekst) {
  // The bitmap is shown first and the mark drawn after it, the same order as in LiniaOdSrodka.
  PokazBitmape();
  KrzyzykEkran(10, plat::clYellow, x, y);
  TekstEkran(tekst, x, y);
}

QComboBox* Lista(const QStringList& pozycje, const QString& tekst) {
  auto* c = new QComboBox;
  c->setEditable(true);
  c->addItems(pozycje);
  // Must follow addItems: Qt selects the first item added to an empty box and would leave its text
  // in the field. For CB_AREA that would be "2" instead of "10".
  c->setEditText(tekst);
  return c;
}

// The surface-type row: "Nawierzchnia" and its list, added under the form's other controls.
QComboBox* WierszNawierzchni(QBoxLayout* l) {
  auto* ln = new QHBoxLayout;
  QComboBox* c = Lista({}, "");
  ln->addWidget(new QLabel("Nawierzchnia"));
  ln->addWidget(c);
  l->addLayout(ln);
  return c;
}

// Accepting gives 6 in TfGSia and 1 in TfGCen and TfGTro, from the codes passed to Przycisk. Any
// other result, such as the 7 of "Rezygnuj", counts as a refusal.
bool Przyjete(int r) { return r == 1 || r == 6; }

std::string Podpis(const std::string& nazwa, const std::string& grupa) {
  // Copy counts from 1, so this takes at most the first 25 characters of the name.
  return "Ozn. " + txt::Copy(nazwa, 1, 25) + "  gr. " + grupa;
}

}  // namespace

// ---- TfGSia -------------------------------------------------------------------------------------

TfGSia::TfGSia(QWidget* parent) : plat::DialogBazowy(parent) {
  setWindowTitle("Generowanie terenów (siatka)");
  auto* l = new QVBoxLayout(this);
  SG_WspG = SiatkaWsp({" 1", " 2", " 3", " 4"});
  SG_WspG->setContextMenuPolicy(Qt::ActionsContextMenu);
  Obliczrozmiar1 = new QAction("Oblicz rozmiar", SG_WspG);
  SG_WspG->addAction(Obliczrozmiar1);
  l->addWidget(SG_WspG);
  auto* gi = new QGroupBox("Ilość przedziałów");
  auto* li = new QGridLayout(gi);
  const QStringList ile = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "15", "20", "25",
                           "30", "40", "50", "60", "75", "100"};
  CB_ileX = Lista(ile, "3");
  CB_ileY = Lista(ile, "3");
  li->addWidget(new QLabel("ile (1-2, 3-4)="), 0, 0);
  li->addWidget(CB_ileX, 0, 1);
  li->addWidget(new QLabel("ile(2-3, 4-1) ="), 1, 0);
  li->addWidget(CB_ileY, 1, 1);
  l->addWidget(gi);
  auto* lp = new QGridLayout;
  E_Rze0 = new QLineEdit;
  E_sp = new QLineEdit;
  E_alfasp = new QLineEdit;
  lp->addWidget(new QLabel("Rzedna bazowa [m] ="), 0, 0);
  lp->addWidget(E_Rze0, 0, 1);
  lp->addWidget(new QLabel("Spadek[%] "), 1, 0);
  lp->addWidget(E_sp, 1, 1);
  lp->addWidget(new QLabel("Kierunek [st.]"), 2, 0);
  lp->addWidget(E_alfasp, 2, 1);
  lp->addWidget(new QLabel(" (przeciwnie do wskazówek zagara od osi poziomej Y(E)) "), 3, 0, 1, 2);
  l->addLayout(lp);
  auto* lz = new QHBoxLayout;
  // The box E_dy0 stands beside the label dx0 and E_dx0 beside dy0, in line with the swapped axes
  // of the coordinate grid. Reading puts E_dy0 into Przes0Y and E_dx0 into Przes0X.
  E_dy0 = new QLineEdit;
  E_dx0 = new QLineEdit;
  lz->addWidget(new QLabel("Przesunięcie punktu zerowego dx0="));
  lz->addWidget(E_dy0);
  lz->addWidget(new QLabel("dy0="));
  lz->addWidget(E_dx0);
  l->addLayout(lz);
  CB_Na = WierszNawierzchni(l);
  CB_Dest = Lista({"T", "P", "i"}, "P");
  CB_Dest->setToolTip("P - PROJ, T - TEREN, i - WspPom (pozostałe)");
  CB_AREA = Lista({"2", "5", "8", "10", "12", "15", "20", "25", "30", "40", "50", "100", ""}, "10");
  B_PktSiaToPP = new QPushButton("Punkty do ..");
  B_PunktyAREA = new QPushButton("Punkty AREA");
  B_UsunPunktyPROJ = new QPushButton("Usuń Pkt");
  // These controls are in no layout, so the parent is set by hand: it deletes them with the
  // dialog. They stay hidden, yet their handlers are connected and read the texts set above, "P"
  // and "10".
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Dest, CB_AREA, B_PktSiaToPP, B_PunktyAREA, B_UsunPunktyPROJ}) {
    w->setParent(this);
    w->hide();
  }
  auto* lb = new QHBoxLayout;
  B_Wprowadz = Przycisk("Wprowadź", 6);
  B_Rezygnuj = Przycisk("Rezygnuj", 7);
  B_InfoTXT = new QPushButton("Info TXT");
  B_Podglad = new QPushButton("Podgląd");
  for (QPushButton* b : {B_Wprowadz, B_Rezygnuj, B_InfoTXT, B_Podglad}) lb->addWidget(b);
  l->addLayout(lb);
  connect(Obliczrozmiar1, &QAction::triggered, this, [this] { Obliczrozmiar1Click(); });
  connect(B_InfoTXT, &QPushButton::clicked, this, [this] { B_InfoTXTClick(); });
  connect(B_Podglad, &QPushButton::clicked, this, [this] { B_PodgladClick(); });
  connect(B_UsunPunktyPROJ, &QPushButton::clicked, this, [this] { B_UsunPunktyPROJClick(); });
  connect(B_PktSiaToPP, &QPushButton::clicked, this, [this] { B_PktSiaToPPClick(); });
  connect(B_PunktyAREA, &QPushButton::clicked, this, [this] { B_PunktyAREAClick(); });
  // The handler ignores the bool argument and so leaves the grid's decision about the selection as
  // it is.
  SG_WspG->onSelectCell = [this](int32_t c, int32_t r, bool&) { SG_WspGSelectCell(c, r); };
}

namespace {

// The change of generator i of `lista` in its form f: shown filled with it and accepted, the
// form's values replace it and the design surface is marked for regeneration (`zrodlo` names the
// caller); refused, the operation ends.
template <class Forma, class Lista>
void ZmianaGeneratora(Forma& f, Lista& lista, int32_t i, std::string& komunikat, const char* zrodlo) {
  // An index outside the list ends the call before the form is shown and leaves `komunikat`
  // untouched.
  if (i < 0 || i >= lista.Ilosc) return;
  // A copy, not a reference: it is the base that the edits are laid over and the value the result
  // is compared with, whatever happens to the list while the form is open.
  const auto g = lista[i];
  f.WypelnijFormularz(g);
  if (Przyjete(f.Pokaz())) {
    // accepted with no edit, the generator and the design surface made from it stay as they are
    const auto nowy = f.CzytajFormularz(g);
    komunikat = "Wprawdzono zmiany";
    // The message is already set at this point, so an acceptance without changes reports the same
    // as one with changes; only the list and the surface are spared.
    if (nowy == g) return;
    lista[i] = nowy;
    ZerowanieDanychNMT('P', zrodlo);
  } else {
    // The list has not been touched yet, so a refusal has nothing to restore there. The shared
    // edited record still keeps what the form last put in it.
    komunikat = "Anulowano.";
    if (OknoGlowne().AnulujOperacje) OknoGlowne().AnulujOperacje();
  }
}

}  // namespace

void TfGSia::WypelnijFormularz(const TGenSiatka& g) {
  for (int32_t k = 0; k < 4; ++k) PiszPunkt(SG_WspG, k + 1, g.Narozniki[static_cast<size_t>(k)]);
  CB_ileX->setEditText(Q(txt::IntToStr(g.IloscN)));
  CB_ileY->setEditText(Q(txt::IntToStr(g.IloscM)));
  E_Rze0->setText(Q(RzednaNaTekst(g.Rzedna)));
  // The slope is stored as a fraction and shown in percent: 0.025 appears as 2.50, and up to four
  // decimals are shown, so 0.02375 appears as 2.375.
  E_sp->setText(Q(txt::FormatFloat("###########0.00##", 100 * g.Spadek)));
  E_alfasp->setText(Q(txt::FormatFloat("###########0.00", g.KierunekSpadku)));
  E_dy0->setText(Q(txt::FormatFloat("###########0.00", g.Przes0Y)));
  E_dx0->setText(Q(txt::FormatFloat("###########0.00", g.Przes0X)));
  CB_Na->setEditText(Q(TypNawierzchniNaTekst(g.Typ)));
  gsia::Edytowana() = g;
  setWindowTitle(Q(Podpis(g.Nazwa, g.Grupa)));
  // Comes after every control is filled: texts remembered earlier would make the filling itself
  // look like an edit. Clearing first drops the texts of the previous generator.
  pokazane_.Wyczysc();
  pokazane_.Zapamietaj(SG_WspG);
  for (const QComboBox* c : {CB_ileX, CB_ileY, CB_Na}) pokazane_.Zapamietaj(c);
  for (const QLineEdit* e : {E_Rze0, E_sp, E_alfasp, E_dy0, E_dx0}) pokazane_.Zapamietaj(e);
}

// The controls over the grid `od`: what was not edited keeps the grid's value (the texts round
// it), and a grid with no edit at all is read back as it is.
TGenSiatka TfGSia::CzytajFormularz(const TGenSiatka& od) {
  TGenSiatka g = od;
  // The early return also skips the new calculation of the corner levels below, so an untouched
  // grid compares equal in ZmianaGeneratora.
  if (!pokazane_.Edytowane()) {
    gsia::Edytowana() = g;
    return g;
  }
  const plat::TekstyPokazane& p = pokazane_;
  auto liczba = [](const QLineEdit* e, double d) { return Funkcje.TekstNaLiczbe(Funkcje.UsunSpacje(S(e)), d); };
  if (p.Edytowany(E_Rze0)) TekstNaRzedna(Funkcje.UsunSpacje(S(E_Rze0)), g.Rzedna.Wartosc, g.Rzedna);
  // Wartosc returns the old value for an unedited control and runs the function only for an edited
  // one. The last argument here is the smallest count allowed, 1.
  g.IloscN = p.Wartosc(CB_ileX, g.IloscN, [&] {
    return Funkcje.TekstNaCalkowitaMin(Funkcje.UsunSpacje(S(CB_ileX->currentText())), g.IloscN, 1);
  });
  g.IloscM = p.Wartosc(CB_ileY, g.IloscM, [&] {
    return Funkcje.TekstNaCalkowitaMin(Funkcje.UsunSpacje(S(CB_ileY->currentText())), g.IloscM, 1);
  });
  g.Przes0X = p.Wartosc(E_dx0, g.Przes0X, [&] { return liczba(E_dx0, g.Przes0X); });
  g.Przes0Y = p.Wartosc(E_dy0, g.Przes0Y, [&] { return liczba(E_dy0, g.Przes0Y); });
  // The old slope is passed as a percentage because the result is divided by 100 either way: 2.5
  // typed gives 0.025, and an old 0.02 goes in as 2 and comes back as 0.02.
  g.Spadek = p.Wartosc(E_sp, g.Spadek, [&] { return liczba(E_sp, 100 * g.Spadek) / 100; });
  g.KierunekSpadku = p.Wartosc(E_alfasp, g.KierunekSpadku, [&] { return liczba(E_alfasp, g.KierunekSpadku); });
  // Runs after both the slope and the direction are read, since the function works on the whole
  // grid, and only if one of them was edited.
  if (p.Edytowany(E_sp) || p.Edytowany(E_alfasp)) gsia::ObliczSpadki(g);
  g.Typ = p.Wartosc(CB_Na, g.Typ, [&] { return TekstNaTypNawierzchni(S(CB_Na->currentText())); });
  for (int32_t k = 0; k < 4; ++k) CzytajPunkt(p, SG_WspG, k + 1, g.Narozniki[static_cast<size_t>(k)]);
  // The corner levels are derived, not typed. They come last, when the base level, slope,
  // direction, shift and corner positions in g are final.
  for (TPunktXYZ& n : g.Narozniki) n.Z = gsia::RzednaSiatki(g, n.X, n.Y);
  gsia::Edytowana() = g;
  return g;
}

void TfGSia::ZmianaDanych(int32_t i, std::string& komunikat) {
  ZmianaGeneratora(*this, GenSiatki, i, komunikat, "TfGSia.ZmianaDanych");
}

void TfGSia::Obliczrozmiar1Click() {
  // A reference to the shared record: the new corners replace it at once, before the form is
  // accepted.
  TGenSiatka& g = gsia::Edytowana();
  ZapytanieWartosci q;
  q.pytanie = " Wprowadz rozmiar siatki.";
  q.etykiety = {" l (poziomo, kierunek wschód E)", " l (pionowo, kierunek wschód N)", " Obrót (w lewo)  [st]"};
  q.wartosci = {txt::FormatFloat("##########0.00", g.Para[0]), txt::FormatFloat("##########0.00", g.Para[1]),
                txt::FormatFloat("##########0.00", g.Wartosc)};
  if (!Wartosci().Wprowadz(q)) return;
  // Makes the three indexes below valid even if the prompt hands back fewer texts; a missing one
  // is then empty.
  q.wartosci.resize(3);
  const double lx = Funkcje.TekstNaLiczbeMin(q.wartosci[0], 1.0f, 100.0f);
  const double ly = Funkcje.TekstNaLiczbeMin(q.wartosci[1], 1.0f, 100.0f);
  const double alfa = Funkcje.TekstNaLiczbe(q.wartosci[2], 0.0);
  // The result is built in a separate record because g is the input of the same call.
  TGenSiatka n;
  gsia::NaroznikiZRozmiaru(g, n, lx, ly, alfa);
  g = n;
  // The new texts are not remembered in pokazane_, so changed cells count as edited.
  // CzytajFormularz therefore takes the corners from the cells even when its base is the record
  // from before the resize.
  for (int32_t k = 0; k < 4; ++k) PiszPunkt(SG_WspG, k + 1, g.Narozniki[static_cast<size_t>(k)]);
  Przerysuj();
}

void TfGSia::PokazNaroznik(int32_t row) {
  TPunktXYZ p;
  // Reads the cells and not the record, so a corner typed but not yet accepted is marked where the
  // form says it is.
  p.Y = Funkcje.TekstNaX(Funkcje.UsunSpacje(SG_WspG->Cells(1, row)), 0.0);
  p.X = Funkcje.TekstNaY(Funkcje.UsunSpacje(SG_WspG->Cells(2, row)), 0.0);
  Oznacz(p.X, p.Y, Funkcje.XNaTekst(p.Y) + " " + Funkcje.YNaTekst(p.X));
}

void TfGSia::SG_WspGSelectCell(int32_t, int32_t row) {
  // Row 0 is the heading; rows 1 to 4 are the corners.
  if (row >= 1 && row <= 4) PokazNaroznik(row);
}

void TfGSia::B_PodgladClick() {
  // The shared record can be passed as the base although the call overwrites it: CzytajFormularz
  // copies its argument first and stores the result last.
  const TGenSiatka g = CzytajFormularz(gsia::Edytowana());
  // The plan is redrawn before the grid is drawn on it, and the bitmap is shown last so that it
  // includes the preview.
  Przerysuj();
  RysujSiatke(g, plat::clYellow, plat::clYellow, static_cast<float>(g.Przes0X), static_cast<float>(g.Przes0Y));
  PokazBitmape();
}

void TfGSia::B_InfoTXTClick() {
  if (ListaSiatka) ListaSiatka();
}

void TfGSia::B_UsunPunktyPROJClick() {
  TWynikWpisu w;
  // The points are removed by the name in the shared record; the form is not read here.
  dPROJ.UsunPunktyPROJOpis(gsia::Edytowana().Nazwa, w);
  Przerysuj();
}

void TfGSia::B_PktSiaToPPClick() {
  const TGenSiatka g = CzytajFormularz(gsia::Edytowana());
  const std::string cel = S(CB_Dest->currentText());
  // Only the first character of the destination counts, and an empty box gives a blank.
  gsia::PunktySiatkiDo(g, cel.empty() ? ' ' : cel[0]);
}

void TfGSia::B_PunktyAREAClick() {
  const TGenSiatka g = CzytajFormularz(gsia::Edytowana());
  const double krok = Funkcje.TekstNaLiczbeMin(S(CB_AREA->currentText()), 2.0f, 10.0f);
  const std::string cel = S(CB_Dest->currentText());
  gsia::PunktyAREA(g, krok, cel.empty() ? ' ' : cel[0]);
}

// ---- TfGCen -------------------------------------------------------------------------------------

TfGCen::TfGCen(QWidget* parent) : plat::DialogBazowy(parent) {
  setWindowTitle("fGCen");
  auto* l = new QVBoxLayout(this);
  L_OpisKrawedz = new QLabel;
  l->addWidget(L_OpisKrawedz);
  L_Srodek = new QLabel("Środek łuku");
  l->addWidget(L_Srodek);
  SG_Wsp0 = SiatkaWsp({"cent."});
  l->addWidget(SG_Wsp0);
  SG_Wsp12 = SiatkaWsp({" 1.", " 2."});
  l->addWidget(SG_Wsp12);
  l->addWidget(new QLabel("Współrzędne (układ geodezyjny ) wezeł"));
  SG_Wsp = SiatkaWsp({"wez."});
  l->addWidget(SG_Wsp);
  SG_Z = SiatkaZ(3);
  l->addWidget(SG_Z);
  L_Katy = new QLabel("Kąt    początkowy [st]           końcowy [st]");
  l->addWidget(L_Katy);
  auto* lk = new QHBoxLayout;
  E_alfa1 = new QLineEdit;
  E_alfa2 = new QLineEdit;
  lk->addWidget(E_alfa1);
  lk->addWidget(E_alfa2);
  l->addLayout(lk);
  L_R = new QLabel("Promień");
  E_R = new QLineEdit;
  l->addWidget(L_R);
  l->addWidget(E_R);
  RB_Rzedne = new QRadioButton("Rzedne");
  RB_rzeFK = new QRadioButton("F. kształtu");
  // Both buttons end up under the same parent, so Qt makes them exclusive: checking one unchecks
  // the other.
  RB_Rzedne->setChecked(true);
  auto* lr = new QHBoxLayout;
  lr->addWidget(RB_Rzedne);
  lr->addWidget(RB_rzeFK);
  l->addLayout(lr);
  CB_Na = WierszNawierzchni(l);
  auto* lb = new QHBoxLayout;
  B_Wprowadz = Przycisk("Wprowadź", 1);
  B_Rezygnuj = Przycisk("Rezygnuj", 7);
  B_DodajPROJ = new QPushButton("Dodaj Punkty");
  B_UsunPROJ = new QPushButton("Usun PROJ");
  for (QPushButton* b : {B_Wprowadz, B_Rezygnuj, B_DodajPROJ, B_UsunPROJ}) lb->addWidget(b);
  l->addLayout(lb);
  connect(B_DodajPROJ, &QPushButton::clicked, this, [this] { B_DodajPROJClick(); });
  connect(B_UsunPROJ, &QPushButton::clicked, this, [this] { B_UsunPROJClick(); });
  SG_Z->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_ZClick(r); };
  // Each handler captures its own grid, so one method serves three grids with different row
  // counts.
  for (plat::StringGrid* g : {SG_Wsp0, SG_Wsp, SG_Wsp12})
    g->onSelectCell = [this, g](int32_t, int32_t r, bool&) { SG_PunktClick(g, r); };
  // QLineEdit has no clicked signal, so mouse presses are caught by the event filter.
  for (QLineEdit* e : {E_alfa1, E_alfa2, E_R}) e->installEventFilter(this);
}

bool TfGCen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (o == E_alfa1) E_alfa1Click();
    if (o == E_alfa2) E_alfa2Click();
    if (o == E_R) E_RClick();
  }
  // The event goes on to the base class after the drawing, so the box still receives the press and
  // takes the cursor as usual.
  return plat::DialogBazowy::eventFilter(o, e);
}

namespace {

// A yellow line from the centre to a point with its text at the point.
void LiniaOdSrodka(const TGenCentrum& g, double x, double y, const std::string& tekst) {
  PokazBitmape();
  LiniaEkranKolor(plat::clYellow, g.Punkty[0].X, g.Punkty[0].Y, x, y);
  TekstEkran(tekst, x, y);
}

}  // namespace

void TfGCen::E_alfa1Click() {
  // The angle, point and radius shown by these clicks come from the shared record, so a value just
  // typed appears only after the form has been read, for example by "Dodaj Punkty".
  const TGenCentrum& g = gcen::Edytowana();
  LiniaOdSrodka(g, g.Punkty[1].X, g.Punkty[1].Y, " A1=" + Funkcje.KatNaTekst(g.Para[0]));
}

void TfGCen::E_alfa2Click() {
  const TGenCentrum& g = gcen::Edytowana();
  LiniaOdSrodka(g, g.Punkty[2].X, g.Punkty[2].Y, " A2=" + Funkcje.KatNaTekst(g.Para[1]));
}

void TfGCen::E_RClick() {
  const TGenCentrum& g = gcen::Edytowana();
  // The radius line is drawn at the mean of the two angles, in radians: for 0 and pi/2 it runs at
  // pi/4, and its end lies Wartosc2 away from the centre.
  const double a = (g.Para[0] + g.Para[1]) / 2;
  LiniaOdSrodka(g, g.Punkty[0].X + g.Wartosc2 * std::cos(a), g.Punkty[0].Y + g.Wartosc2 * std::sin(a),
                " R=" + Funkcje.LiczbaNaTekstZwiezle(g.Wartosc2));
}

void TfGCen::PokazRodzajKrawedzi(const TGenCentrum& g) {
  // An arc shows the centre, angles and radius; a straight edge shows the two points instead. The
  // node and level grids stay visible in both cases. Hidden controls are still filled, so their
  // values are kept on reading.
  const bool luk = g.Przelacznik != 0;
  L_OpisKrawedz->setText(luk ? "Krawędź opisana łukiem." : "Krawędź opisana prostą.");
  for (QWidget* w : std::initializer_list<QWidget*>{L_Srodek, SG_Wsp0, L_Katy, E_alfa1, E_alfa2, L_R, E_R})
    w->setVisible(luk);
  SG_Wsp12->setVisible(!luk);
}

void TfGCen::WypelnijFormularz(const TGenCentrum& g) {
  // Punkty[0] is the centre, [1] and [2] the points at the two angles, [3] the node, [4] and [5]
  // the points of the straight edge.
  PiszPunkt(SG_Wsp0, 1, g.Punkty[0]);
  PiszPunkt(SG_Wsp, 1, g.Punkty[3]);
  PiszPunkt(SG_Wsp12, 1, g.Punkty[4]);
  PiszPunkt(SG_Wsp12, 2, g.Punkty[5]);
  // Level row k + 1 pairs Rzedne[k] with Punkty[k + 1]: row 1 belongs to the first angle and row 3
  // to the node. The centre has no level row.
  for (int32_t k = 0; k < 3; ++k)
    SG_Z->SetCells(0, k + 1, RzednaPunktu(g.Rzedne[static_cast<size_t>(k)], g.Punkty[static_cast<size_t>(k) + 1].Z));
  E_alfa1->setText(Q(Funkcje.KatNaTekst(g.Para[0])));
  E_alfa2->setText(Q(Funkcje.KatNaTekst(g.Para[1])));
  E_R->setText(Q(Funkcje.LiczbaNaTekstZwiezle(g.Wartosc2)));
  // Both calls are needed: Qt ignores unchecking the checked button of an exclusive pair, so the
  // switch is made by whichever call passes true.
  RB_rzeFK->setChecked(g.Przelacznik2 != 0);
  RB_Rzedne->setChecked(g.Przelacznik2 == 0);
  CB_Na->setEditText(Q(TypNawierzchniNaTekst(g.Typ)));
  PokazRodzajKrawedzi(g);
  gcen::Edytowana() = g;
  setWindowTitle(Q(Podpis(g.Nazwa, g.Grupa)));
  pokazane_.Wyczysc();
  for (const plat::StringGrid* s : {SG_Wsp0, SG_Wsp, SG_Wsp12, SG_Z}) pokazane_.Zapamietaj(s);
  for (const QLineEdit* e : {E_alfa1, E_alfa2, E_R}) pokazane_.Zapamietaj(e);
  pokazane_.Zapamietaj(CB_Na);
  // The radio buttons are not among the remembered controls, so their state is kept separately and
  // compared in CzytajFormularz.
  luk_ = RB_rzeFK->isChecked();
}

// The controls over the node `od`: what was not edited keeps the node's value (the texts round
// it), and a node with no edit at all is read back as it is.
TGenCentrum TfGCen::CzytajFormularz(const TGenCentrum& od) {
  TGenCentrum g = od;
  // A changed radio button alone must count as an edit too, hence the second condition. The return
  // skips ObliczGeometrie, which leaves an untouched node exactly as it was.
  if (!pokazane_.Edytowane() && RB_rzeFK->isChecked() == luk_) {
    gcen::Edytowana() = g;
    return g;
  }
  const plat::TekstyPokazane& p = pokazane_;
  g.Przelacznik2 = RB_rzeFK->isChecked() ? 1 : 0;
  for (int32_t k = 0; k < 3; ++k)
    if (p.Edytowany(SG_Z, 0, k + 1))
      CzytajRzedna(SG_Z->Cells(0, k + 1), g.Rzedne[static_cast<size_t>(k)], g.Punkty[static_cast<size_t>(k) + 1].Z);
  CzytajPunkt(p, SG_Wsp0, 1, g.Punkty[0]);
  CzytajPunkt(p, SG_Wsp12, 1, g.Punkty[4]);
  CzytajPunkt(p, SG_Wsp12, 2, g.Punkty[5]);
  CzytajPunkt(p, SG_Wsp, 1, g.Punkty[3]);
  g.Wartosc2 = p.Wartosc(E_R, g.Wartosc2, [&] {
    // A negative radius becomes 0.
    return std::max(0.0, Funkcje.TekstNaLiczbe(Funkcje.UsunSpacje(S(E_R)), g.Wartosc2));
  });
  for (int32_t k = 0; k < 2; ++k) {
    const QLineEdit* e = k == 0 ? E_alfa1 : E_alfa2;
    double& a = g.Para[static_cast<size_t>(k)];
    a = p.Wartosc(e, a, [&] {
      // The box shows degrees and the record holds radians, so the old value is converted before
      // it is passed on. Typing 90 stores about 1.570796, held to float precision; a negative
      // angle becomes 0.
      const double st = Funkcje.TekstNaLiczbe(Funkcje.UsunSpacje(S(e)), a * 180 / kPi);
      return static_cast<double>(static_cast<float>(std::max(0.0, st) * kPi / 180));
    });
  }
  g.Typ = p.Wartosc(CB_Na, g.Typ, [&] { return TekstNaTypNawierzchni(S(CB_Na->currentText())); });
  // Has to follow all the reads above, because it works on the node's final points, angles and
  // radius.
  gcen::ObliczGeometrie(g);
  gcen::Edytowana() = g;
  return g;
}

void TfGCen::ZmianaDanych(int32_t i, std::string& komunikat) {
  ZmianaGeneratora(*this, GenCentra, i, komunikat, "TfGCen.ZmianaDanych");
}

void TfGCen::B_DodajPROJClick() {
  const TGenCentrum g = CzytajFormularz(gcen::Edytowana());
  std::string k;
  gcen::DodajPunktyPROJ(g, k);
  Przerysuj();
}

void TfGCen::B_UsunPROJClick() {
  TWynikWpisu w;
  dPROJ.UsunPunktyPROJOpis(gcen::Edytowana().Nazwa, w);
  Przerysuj();
}

void TfGCen::SG_ZClick(int32_t row) {
  if (row < 1 || row > 3) return;
  // The row is the index itself, since Punkty[0] is the centre: rows 1 to 3 are Punkty[1] to
  // Punkty[3]. The position and level are those of the shared record, not of the cells.
  const TPunktXYZ& p = gcen::Edytowana().Punkty[static_cast<size_t>(row)];
  Oznacz(p.X, p.Y, " Z=" + Funkcje.LiczbaNaTekst(p.Z));
}

void TfGCen::SG_PunktClick(plat::StringGrid* g, int32_t row) {
  // The limit comes from the grid clicked: one data row for the centre or the node, two for the
  // edge points. The coordinates are then read from its cells, including any typed but not
  // accepted.
  if (row < 1 || row >= g->RowCount()) return;
  const double y = Funkcje.TekstNaX(Funkcje.UsunSpacje(g->Cells(1, row)), 0.0);
  const double x = Funkcje.TekstNaY(Funkcje.UsunSpacje(g->Cells(2, row)), 0.0);
  Oznacz(x, y, Funkcje.XNaTekst(y) + " " + Funkcje.YNaTekst(x));
}

// ---- TfGTro -------------------------------------------------------------------------------------

TfGTro::TfGTro(QWidget* parent) : plat::DialogBazowy(parent) {
  setWindowTitle("fGTro");
  auto* l = new QVBoxLayout(this);
  SG_Wsp12 = SiatkaWsp({" 1.", " 2.", " 3."});
  l->addWidget(SG_Wsp12);
  l->addWidget(new QLabel("Rzedne"));
  SG_Z = SiatkaZ(3);
  l->addWidget(SG_Z);
  CB_Na = WierszNawierzchni(l);
  auto* lb = new QHBoxLayout;
  B_Wprowadz = Przycisk("Wprowadź", 1);
  B_Rezygnuj = Przycisk("Rezygnuj", 7);
  lb->addWidget(B_Wprowadz);
  lb->addWidget(B_Rezygnuj);
  l->addLayout(lb);
  // Row r of either grid stands for the same vertex, Wierzcholki[r - 1].
  SG_Wsp12->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_Wsp12Click(r); };
  SG_Z->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_ZClick(r); };
}

void TfGTro::WypelnijFormularz(const TGenTrojkat& t) {
  for (int32_t k = 0; k < 3; ++k) {
    const size_t u = static_cast<size_t>(k);
    SG_Z->SetCells(0, k + 1, RzednaPunktu(t.Rzedne[u], t.Wierzcholki[u].Z));
    PiszPunkt(SG_Wsp12, k + 1, t.Wierzcholki[u]);
  }
  CB_Na->setEditText(Q(TypNawierzchniNaTekst(t.Typ)));
  // The shared copy is what SG_ZClick reads, so it must be set before the form is shown.
  gtro::Edytowany() = t;
  pokazane_.Wyczysc();
  pokazane_.Zapamietaj(SG_Wsp12);
  pokazane_.Zapamietaj(SG_Z);
  pokazane_.Zapamietaj(CB_Na);
}

// The controls over the triangle `od`: what was not edited keeps the triangle's value (the texts
// round it).
TGenTrojkat TfGTro::CzytajFormularz(const TGenTrojkat& od) {
  // No early return is needed as in the other two forms: nothing is derived here, so with no edits
  // t stays equal to `od` and ZmianaGeneratora finds no change.
  TGenTrojkat t = od;
  const plat::TekstyPokazane& p = pokazane_;
  for (int32_t k = 0; k < 3; ++k) {
    const size_t u = static_cast<size_t>(k);
    // The level is written to both the entry and the vertex's Z, so the two stay in step.
    if (p.Edytowany(SG_Z, 0, k + 1)) CzytajRzedna(SG_Z->Cells(0, k + 1), t.Rzedne[u], t.Wierzcholki[u].Z);
    CzytajPunkt(p, SG_Wsp12, k + 1, t.Wierzcholki[u]);
  }
  t.Typ = p.Wartosc(CB_Na, t.Typ, [&] { return TekstNaTypNawierzchni(S(CB_Na->currentText())); });
  gtro::Edytowany() = t;
  return t;
}

void TfGTro::ZmianaDanych(int32_t i, std::string& komunikat) {
  ZmianaGeneratora(*this, GenTrojkaty, i, komunikat, "TfGTro.ZmianaDanych");
}

void TfGTro::SG_Wsp12Click(int32_t row) {
  if (row < 1 || row > 3) return;
  const double y = Funkcje.TekstNaX(Funkcje.UsunSpacje(SG_Wsp12->Cells(1, row)), 0.0);
  const double x = Funkcje.TekstNaY(Funkcje.UsunSpacje(SG_Wsp12->Cells(2, row)), 0.0);
  Oznacz(x, y, Funkcje.XNaTekst(y) + " " + Funkcje.YNaTekst(x));
}

void TfGTro::SG_ZClick(int32_t row) {
  if (row < 1 || row > 3) return;
  // Here the index is one less than the row, unlike in TfGCen, because the first vertex has index
  // 0. Level and position come from the shared record, while SG_Wsp12Click reads the cells.
  const TPunktXYZ& p = gtro::Edytowany().Wierzcholki[static_cast<size_t>(row) - 1];
  Oznacz(p.X, p.Y, " Z=" + Funkcje.LiczbaNaTekst(p.Z));
}

}  // namespace pelago
