/*
 * Shows one circular roundabout as editable text and grid cells and turns them back into a record
 * to preview, mesh or store. NoweRondo and EdytujRondo load the shared RondoEdytowane,
 * WypelnijFormularz shows it, and the dialog runs modally. The preview, mesh and store buttons go
 * through Czytaj, which reads the controls into RondoEdytowane and has GenRondo compute it in
 * place. WypelnijFormularz remembers the texts it wrote, so reading can tell an untouched, rounded
 * text from an edited one. A hidden label says whether the record is new or which list entry it
 * came from.
 */
#include "pelago/surfaces/ui/gen_rondo_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/nawierzchnie_tekst.h"
#include "pelago/surfaces/rondo_kolowe.h"
#include "pelago/surfaces/rondo_wloty.h"

namespace pelago {

namespace {

constexpr double kSkos = 0.5235988;  // the largest skew of an entry, 30 degrees
constexpr double kPelnyKat = 2.0 * M_PI;

// An entry direction (radians) on the ring: in [0, 2 pi), also once stored as a float.
float KatNaObwodzie(double kat) {
  // The cast can round up: a double just below 2 pi (6.28318530...) becomes the float 6.2831855,
  // which lies above 2 pi. The next line turns that into 0, the same direction.
  const float k = static_cast<float>(NaObwodzie(kat, kPelnyKat));
  return static_cast<double>(k) < kPelnyKat ? k : 0.0f;
}

size_t U(int32_t i) { return static_cast<size_t>(i); }

std::string T(const QLineEdit* e) { return e->text().toStdString(); }
std::string T(const QComboBox* c) { return c->currentText().toStdString(); }
void Ustaw(QLineEdit* e, double v) { e->setText(QString::fromStdString(Funkcje.LiczbaNaTekst(v))); }

bool Pusta(const std::string& s) { return Funkcje.UsunSpacje(s).empty(); }

// A level cell: empty -99999, else the number (default 0).
double Rzedna(const std::string& s) { return Pusta(s) ? -99999.0 : Funkcje.TekstNaLiczbe(s, 0.0); }
// The test is against -999 and not for equality with -99999, so a level or angle at or below -999
// shows as an empty cell too.
std::string TekstRzednej(double v) { return v > -999.0 ? Funkcje.LiczbaNaTekst(v) : std::string(); }
// A level cell read back: an empty one is none, one left as shown keeps the level shown.
template <class V>
V RzednaKomorki(const plat::TekstyPokazane& p, const plat::StringGrid* g, int32_t k, int32_t w, V pokazana) {
  const std::string t = g->Cells(k, w);
  // Emptiness is tested before the shown value is consulted: a stored -5000 is shown as an empty
  // cell and comes back as -99999, not as -5000.
  if (Pusta(t)) return static_cast<V>(Rzedna(t));
  return p.Wartosc(g, k, w, pokazana, [&] { return Rzedna(t); });
}

// Makes an editable grid with one fixed row and one fixed column. The width is the sum of the
// column widths, one pixel per column for its line and 10 spare: {30, 90, 90} gives 31 + 91 + 91 +
// 10 = 223. Give one width per column, or the sum does not match the grid.
plat::StringGrid* Siatka(int32_t kolumny, int32_t wiersze, std::initializer_list<int32_t> szer) {
  auto* g = new plat::StringGrid;
  g->SetColCount(kolumny);
  g->SetRowCount(wiersze);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetDefaultRowHeight(20);
  int32_t i = 0, suma = 0;
  for (int32_t w : szer) {
    g->SetColWidths(i++, w);
    suma += w + 1;
  }
  g->SetEditing(true);
  g->setFixedWidth(suma + 10);
  return g;
}

}  // namespace

// Creates the controls first, connects them next and fills them last. The entry count box gets its
// items before its signal is connected, so CB_iWWChange cannot run while the grids it needs do not
// exist yet.
TfGenRondo::TfGenRondo(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Rondo");
  auto* glowny = new QVBoxLayout(this);
  auto* gora = new QGridLayout;
  glowny->addLayout(gora);

  SG_Wsp = Siatka(3, 2, {30, 90, 90});
  SG_Wsp->setFixedHeight(2 * 21 + 6);
  SG_Wsp->SetCells(1, 0, "    X (N)");
  SG_Wsp->SetCells(2, 0, "    Y (E)");
  SG_Wsp->SetCells(0, 1, " 1");
  gora->addWidget(SG_Wsp, 0, 0, 1, 4);

  gora->addWidget(new QLabel("Ilość wlotów/wylotów"), 1, 0);
  CB_iWW = new QComboBox;
  CB_iWW->setEditable(true);
  CB_iWW->addItems({"3", "4", "5"});
  gora->addWidget(CB_iWW, 1, 1);

  // Takes the member pointers by reference, so it both creates the box with its two buttons and
  // stores them in the class; the buttons get their handlers further down.
  auto promien = [&](const char* etykieta, QLineEdit*& e, QPushButton*& plus, QPushButton*& minus, int wiersz) {
    gora->addWidget(new QLabel(etykieta), wiersz, 0);
    e = new QLineEdit;
    gora->addWidget(e, wiersz, 1);
    plus = new QPushButton("+");
    minus = new QPushButton("-");
    gora->addWidget(plus, wiersz, 2);
    gora->addWidget(minus, wiersz, 3);
  };
  promien(" Rz[m]=", E_Rz, B_Rz_Plus, B_Rz_Minus, 2);
  promien("Rw[m]=", E_Rw, B_Rw_Plus, B_Rw_Minus, 3);
  promien(" Ro[m]=", E_Ro, B_RoPlus, B_RoMinus, 4);
  auto pole = [&](const char* etykieta, QLineEdit*& e, int wiersz) {
    gora->addWidget(new QLabel(etykieta), wiersz, 0);
    e = new QLineEdit;
    gora->addWidget(e, wiersz, 1);
  };
  pole("Spadek [%]", E_Sp, 5);
  pole("Sp. opas. [%]", E_Spo, 6);
  pole("Skok [m]", E_Sko, 7);

  auto* strzalki = new QHBoxLayout;
  CB_krok = new QComboBox;
  CB_krok->setEditable(true);
  for (const char* k : {"0,01", "0,02", "0,05", "0,10", "0,20", "0,50", "1,00"}) CB_krok->addItem(k);
  CB_krok->setEditText("0.05");
  strzalki->addWidget(CB_krok);
  auto strzalka = [&](Qt::ArrowType t) {
    auto* b = new QToolButton;
    b->setArrowType(t);
    b->setStyleSheet("background: rgb(200,200,200); color: rgb(160,160,160);");
    strzalki->addWidget(b);
    return b;
  };
  I_Gora = strzalka(Qt::UpArrow);
  I_Dol = strzalka(Qt::DownArrow);
  I_Prev = strzalka(Qt::LeftArrow);
  I_Next = strzalka(Qt::RightArrow);
  gora->addLayout(strzalki, 8, 0, 1, 4);

  // wider than the original's 40 px so that "270,00" fits the platform's font
  SG = Siatka(7, 5, {22, 56, 50, 46, 46, 46, 46});
  // These headings fix the meaning of grid columns 1 to 6. CzytajFormularz and WypelnijFormularz
  // address the columns by number, so a change of order here must be made there too.
  const char* naglowki[] = {" Kat[st]", " ob[st]", " l[m]", " Rl", " Rp", " Szer."};
  for (int32_t i = 0; i < 6; ++i) SG->SetCells(i + 1, 0, naglowki[i]);
  SG_RWW = Siatka(4, 5, {22, 56, 56, 56});
  SG_RWW->SetCells(1, 0, " ZL");
  SG_RWW->SetCells(2, 0, " Z oś");
  SG_RWW->SetCells(3, 0, " ZP");
  // One heading row and 15 level rows; reading, filling and sorting all run over rows 1 to 15.
  SG_Rze = Siatka(3, 16, {25, 56, 56});
  SG_Rze->SetCells(1, 0, "Kat[st] ");
  SG_Rze->SetCells(2, 0, " Rze.");
  for (int32_t r = 1; r <= 15; ++r) SG_Rze->SetCells(0, r, txt::IntToStr(r));
  SG_Rze->setFixedHeight(16 * 21 + 6);
  sortuj1 = new QAction("sortuj", SG_Rze);
  SG_Rze->setContextMenuPolicy(Qt::ActionsContextMenu);
  SG_Rze->addAction(sortuj1);
  auto* siatki = new QHBoxLayout;
  auto* lewa = new QVBoxLayout;
  lewa->addWidget(SG);
  lewa->addWidget(SG_RWW);
  lewa->addStretch();
  siatki->addLayout(lewa);
  siatki->addWidget(SG_Rze);
  glowny->addLayout(siatki);

  auto* opcje = new QGridLayout;
  CB_rRzp = new QCheckBox("Pokaż rzędne na rys.");
  CB_rOpaska1 = new QCheckBox("rysuj opaskę bezpieczeństwa");
  opcje->addWidget(CB_rRzp, 0, 0, 1, 2);
  opcje->addWidget(CB_rOpaska1, 1, 0, 1, 2);
  CB_Na = new QComboBox;
  CB_Nao = new QComboBox;
  for (QComboBox* c : {CB_Na, CB_Nao}) {
    c->setEditable(true);
    // Going through a std::string and not the bare literal keeps the terminating zero character
    // from becoming a twelfth item.
    for (char l : std::string("HGNDBCSKOPE"))
      c->addItem(QString::fromStdString(WartoscZnakNaTekst(TTypNawierzchni{0.4f, l, -1})));
  }
  opcje->addWidget(new QLabel("Naw."), 2, 0);
  opcje->addWidget(CB_Na, 2, 1);
  opcje->addWidget(new QLabel("Naw. opaska"), 3, 0);
  opcje->addWidget(CB_Nao, 3, 1);
  opcje->addWidget(new QLabel("l. troj."), 4, 0);
  CB_dp = new QComboBox;
  CB_dp->setEditable(true);
  for (const char* k : {"0,5", "0,75", "1,0", "1,5", "2,0", "2,5", "3,0"}) CB_dp->addItem(k);
  opcje->addWidget(CB_dp, 4, 1);
  glowny->addLayout(opcje);

  auto* przyciski = new QHBoxLayout;
  B_Podglad = new QPushButton("Podgląd");
  B_ObliczTroj = new QPushButton("Obl. trójkąty");
  Wprowadz = new QPushButton("Wprowadź");
  Button1 = new QPushButton("test");
  Button1->setVisible(false);
  // Holds state, not a caption: the zero-based list index of the roundabout being edited, or -1
  // for a new one. WprowadzClick and CB_iWWChange read it back as a number.
  l_nr = new QLabel("-1");
  l_nr->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{B_Podglad, B_ObliczTroj, Wprowadz, Button1, l_nr})
    przyciski->addWidget(w);
  glowny->addLayout(przyciski);

  // Kept as a replaceable function so the dialog can be driven without a modal loop; the result of
  // exec is dropped.
  PokazModalnie = [this] { exec(); };

  connect(Wprowadz, &QPushButton::clicked, this, [this] { WprowadzClick(); });
  connect(B_ObliczTroj, &QPushButton::clicked, this, [this] { B_ObliczTrojClick(); });
  connect(B_Podglad, &QPushButton::clicked, this, [this] { B_PodgladClick(); });
  // The clicked signal comes from the user only, so the setChecked calls in WypelnijFormularz do
  // not start a preview.
  connect(CB_rOpaska1, &QCheckBox::clicked, this, [this] { B_PodgladClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(B_Rz_Plus, &QPushButton::clicked, this, [this] { Promien(E_Rz, 0.5); });
  connect(B_Rz_Minus, &QPushButton::clicked, this, [this] { Promien(E_Rz, -0.5); });
  connect(B_Rw_Plus, &QPushButton::clicked, this, [this] { Promien(E_Rw, 0.5); });
  connect(B_Rw_Minus, &QPushButton::clicked, this, [this] { Promien(E_Rw, -0.5); });
  connect(B_RoPlus, &QPushButton::clicked, this, [this] { Promien(E_Ro, 0.5); });
  connect(B_RoMinus, &QPushButton::clicked, this, [this] { Promien(E_Ro, -0.5); });
  connect(I_Gora, &QToolButton::clicked, this, [this] { Przesun(1, 1.0); });
  connect(I_Dol, &QToolButton::clicked, this, [this] { Przesun(1, -1.0); });
  connect(I_Next, &QToolButton::clicked, this, [this] { Przesun(2, 1.0); });
  connect(I_Prev, &QToolButton::clicked, this, [this] { Przesun(2, -1.0); });
  // This runs at every change of the text, so also at each key typed. The box is brought in line
  // with the count made of it only when editing finishes, on the next connection, so typing is not
  // disturbed.
  connect(CB_iWW, &QComboBox::currentTextChanged, this, [this] { CB_iWWChange(); });
  connect(CB_iWW->lineEdit(), &QLineEdit::editingFinished, this, [this] { UzgodnijIloscWlotow(); });
  connect(sortuj1, &QAction::triggered, this, [this] { sortuj1Click(); });
  connect(SG, &QTableWidget::cellClicked, this, [this] { PokazDaneWlotu(); });
  // A cell click is not reported when the cursor moves by keyboard, so releasing a key marks the
  // current cell as well.
  SG->onKeyUp = [this](uint16_t&, plat::ShiftState) { PokazDaneWlotu(); };
  connect(SG_RWW, &QTableWidget::cellClicked, this,
          [this] { PokazRzednaWlotu(SG_RWW->Row(), SG_RWW->Col()); });
  SG_RWW->onKeyUp = [this](uint16_t&, plat::ShiftState) { PokazRzednaWlotu(SG_RWW->Row(), SG_RWW->Col()); };
  connect(SG_Rze, &QTableWidget::cellClicked, this, [this] { PokazRzednaObwodu(SG_Rze->Row()); });

  // FormCreate: the defaults, computed and shown
  GenRondo.UstawDomyslne(RondoEdytowane);
  // The same record is input and output. It is computed before the form is filled, so the controls
  // show the computed values.
  GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
  WypelnijFormularz(ListaRond.Ilosc + 1, RondoEdytowane);
  // Enter in a field (the entry count, a radius) never presses a button: the first one is "+"
  for (QPushButton* b : findChildren<QPushButton*>())
    b->setAutoDefault(false);
}

void TfGenRondo::showEvent(QShowEvent* e) {
  // beside the drawing area's middle, where the new roundabout lies, so that its preview shows
  if (QWidget* w = parentWidget()) {
    // The dialog ends 20 pixels left of the parent's right edge, 80 below its top. With a right
    // edge at 1919 and a dialog 400 wide, its left side is at 1499. Without a parent the position
    // is left alone.
    const QRect g = w->geometry();
    move(g.right() - width() - 20, g.top() + 80);
  }
  QDialog::showEvent(e);
}

// Gives both entry grids one row per entry plus the heading: 4 entries make 5 rows and a height of
// 5 * 21 + 10 = 115. The row count of SG is also how CB_iWWChange learns the previous number of
// entries, so change it only through here.
void TfGenRondo::UstawWiersze(int32_t iWW) {
  for (plat::StringGrid* g : {SG, SG_RWW}) {
    g->SetRowCount(iWW + 1);
    for (int32_t r = 1; r <= iWW; ++r) g->SetCells(0, r, std::string(" ").append(txt::IntToStr(r)));
    g->setFixedHeight((iWW + 1) * 21 + 10);
  }
}

// Starts from a copy of RondoEdytowane, so fields without a control survive. r may be
// RondoEdytowane itself, as in Czytaj, which works because the shown values come from the separate
// copy pokazaneRondo_.
void TfGenRondo::CzytajFormularz(TRondo& r) const {
  // a control still holding the text it was filled with keeps the value it showed (its text
  // rounds it); what was typed is read
  const plat::TekstyPokazane& p = pokazane_;
  const TRondo& s = pokazaneRondo_;
  r = RondoEdytowane;
  // The axes cross over: grid column 2, Y (E), is SrodekX, and column 1, X (N), is SrodekY.
  // Filling and the arrow buttons follow the same pairing.
  r.SrodekX = p.Wartosc(SG_Wsp, 2, 1, s.SrodekX, [&] { return Funkcje.TekstNaY(SG_Wsp->Cells(2, 1), 0.0); });
  r.SrodekY = p.Wartosc(SG_Wsp, 1, 1, s.SrodekY, [&] { return Funkcje.TekstNaX(SG_Wsp->Cells(1, 1), 0.0); });
  r.iWW = p.Wartosc(CB_iWW, s.iWW, [&] { return Funkcje.TekstNaCalkowitaZakres(T(CB_iWW), 4, 5, 2); });
  r.Rw = p.Wartosc(E_Rw, s.Rw, [&] { return Funkcje.TekstNaLiczbeMin(T(E_Rw), 0.5f, 6.0f); });
  r.Rz = p.Wartosc(E_Rz, s.Rz, [&] { return Funkcje.TekstNaLiczbeMin(T(E_Rz), 1.0f, 9.0f); });
  r.Ro = p.Wartosc(E_Ro, s.Ro, [&] { return Funkcje.TekstNaLiczbeMin(T(E_Ro), 1.0f, 4.0f); });
  // Exact comparison works here because an untouched box returns the very number shown. Then the
  // record's own Rs is kept; otherwise it becomes the mean, so Rw 6 and Rz 9 give 7.5.
  r.Rs = r.Rw == s.Rw && r.Rz == s.Rz ? s.Rs : (r.Rw + r.Rz) * 0.5f;
  // an unreadable fall is 2 %, as the defaults give
  r.Sp = p.Wartosc(E_Sp, s.Sp, [&] { return Funkcje.TekstNaLiczbeS(T(E_Sp), 2.0f) * 0.01f; });
  r.Spo = p.Wartosc(E_Spo, s.Spo, [&] { return Funkcje.TekstNaLiczbeS(T(E_Spo), 2.0f) * 0.01f; });
  r.Sko = p.Wartosc(E_Sko, s.Sko, [&] { return Funkcje.TekstNaLiczbeS(T(E_Sko), 0.02f); });
  r.dp = p.Wartosc(CB_dp, s.dp, [&] { return Funkcje.TekstNaLiczbeMin(T(CB_dp), 0.5f, 1.5f); });
  // Only the entries within the count are read; those above it keep what RondoEdytowane held.
  for (int32_t w = 1; w <= r.iWW; ++w) {
    const size_t j = U(w - 1);
    // The fallback direction is 0.4 pi, or 72 degrees, times the row, so row 2 falls back to 144
    // degrees. The record holds radians, the grid degrees.
    r.Kat[j] = p.Wartosc(SG, 1, w, s.Kat[j], [&] {
      return KatNaObwodzie(Funkcje.TekstNaKat(SG->Cells(1, w), w * 0.4 * 3.141592654));
    });
    // A typed skew is limited to 30 degrees either way: 45 is stored as 0.5235988.
    r.Ob[j] = p.Wartosc(SG, 2, w, s.Ob[j], [&] {
      return std::clamp(Funkcje.TekstNaKat(SG->Cells(2, w), 0.0), -kSkos, kSkos);
    });
    r.L[j] = p.Wartosc(SG, 3, w, s.L[j], [&] { return Funkcje.TekstNaLiczbeMin(SG->Cells(3, w), 1.0f, 7.0f); });
    r.Rl[j] = p.Wartosc(SG, 4, w, s.Rl[j], [&] { return Funkcje.TekstNaLiczbeMin(SG->Cells(4, w), 0.1f, 3.0f); });
    r.Rp[j] = p.Wartosc(SG, 5, w, s.Rp[j], [&] { return Funkcje.TekstNaLiczbeMin(SG->Cells(5, w), 0.1f, 3.0f); });
    r.Szer[j] = p.Wartosc(SG, 6, w, s.Szer[j], [&] { return Funkcje.TekstNaLiczbeMin(SG->Cells(6, w), 0.5f, 6.0f); });
    auto rzedna = [&](int32_t k, float pokazana) { return RzednaKomorki(p, SG_RWW, k, w, pokazana); };
    // The record takes right, axis, left while the grid shows left, axis, right, hence columns 3,
    // 2, 1.
    r.ZWlotu[j] = {rzedna(3, s.ZWlotu[j].ZP), rzedna(2, s.ZWlotu[j].Zos), rzedna(1, s.ZWlotu[j].ZL)};
  }
  // These two have no control and are set to the same values at every reading, whatever the record
  // held before.
  r.nWzdluz = 3;
  r.nWszerz.fill(2);
  r.Naw = p.Wartosc(CB_Na, s.Naw, [&] { return TekstNaKod(T(CB_Na)); });
  r.NawOpaski = p.Wartosc(CB_Nao, s.NawOpaski, [&] { return TekstNaKod(T(CB_Nao)); });
  r.PokazRzedne = CB_rRzp->isChecked() ? 1 : 0;
  r.Opaska = CB_rOpaska1->isChecked() ? 1 : 0;
  for (int32_t w = 1; w <= 15; ++w) {
    const TRzednaObwodu& o = s.Rzedne[U(w - 1)];
    // Unlike the entry directions, these angles stay in degrees in the record, so no conversion is
    // made in either direction. An empty angle cell becomes -99999 like an empty level.
    r.Rzedne[U(w - 1)] = {RzednaKomorki(p, SG_Rze, 2, w, o.Z), RzednaKomorki(p, SG_Rze, 1, w, o.Kat)};
  }
}

// Writes the record into the controls and, as its last step, remembers the texts. A control
// written after that step counts as edited, and its rounded text would then replace the exact
// value.
void TfGenRondo::WypelnijFormularz(int32_t numer, const TRondo& r) {
  SG_Wsp->SetCells(1, 1, Funkcje.XNaTekstDokl(r.SrodekY));
  SG_Wsp->SetCells(2, 1, Funkcje.YNaTekstDokl(r.SrodekX));
  // With signals on, the new text would run CB_iWWChange, which would move entries using
  // directions and widths left in the grid from the previous roundabout.
  CB_iWW->blockSignals(true);
  CB_iWW->setEditText(QString::number(r.iWW));
  CB_iWW->blockSignals(false);
  Ustaw(E_Rw, r.Rw);
  Ustaw(E_Rz, r.Rz);
  Ustaw(E_Ro, r.Ro);
  Ustaw(E_Sko, r.Sko);
  Ustaw(E_Sp, r.Sp * 100.0);
  Ustaw(E_Spo, r.Spo * 100.0);
  // All five rows are written, also those beyond the count, because CB_iWWChange reads five rows
  // when it places added entries.
  for (int32_t w = 1; w <= 5; ++w) {
    const size_t j = U(w - 1);
    const double v[6] = {r.Kat[j] * 180.0 / 3.141592654, r.Ob[j] * 180.0 / 3.141592654, r.L[j], r.Rl[j], r.Rp[j],
                         r.Szer[j]};
    for (int32_t k = 0; k < 6; ++k) SG->SetCells(k + 1, w, Funkcje.LiczbaNaTekst(v[k]));
  }
  for (int32_t w = 1; w <= 15; ++w) {
    const TRzednaObwodu& p = r.Rzedne[U(w - 1)];
    SG_Rze->SetCells(1, w, TekstRzednej(p.Kat));
    SG_Rze->SetCells(2, w, TekstRzednej(p.Z));
  }
  for (int32_t w = 1; w <= std::clamp(r.iWW, 1, 5); ++w) {
    const TRzedneWlotu& z = r.ZWlotu[U(w - 1)];
    SG_RWW->SetCells(1, w, TekstRzednej(z.ZL));
    SG_RWW->SetCells(2, w, TekstRzednej(z.Zos));
    SG_RWW->SetCells(3, w, TekstRzednej(z.ZP));
  }
  CB_rRzp->setChecked(r.PokazRzedne == 1);
  CB_rOpaska1->setChecked(r.Opaska == 1);
  CB_dp->setEditText(QString::fromStdString(Funkcje.LiczbaNaTekst(r.dp)));
  UstawWiersze(std::clamp(r.iWW, 1, 5));
  CB_Na->setEditText(QString::fromStdString(WartoscZnakNaTekst(r.Naw)));
  CB_Nao->setEditText(QString::fromStdString(WartoscZnakNaTekst(r.NawOpaski)));
  setWindowTitle(QString::fromStdString("Nr = " + txt::IntToStr(numer) + "     ozn.:" + r.Ozn));
  // The record and the remembered texts belong together: CzytajFormularz returns a value from this
  // copy wherever the text is unchanged. Old texts are cleared first so none from an earlier
  // roundabout can match.
  pokazaneRondo_ = r;
  pokazane_.Wyczysc();
  for (const plat::StringGrid* g : {SG_Wsp, SG, SG_Rze, SG_RWW}) pokazane_.Zapamietaj(g);
  for (const QLineEdit* e : {E_Rw, E_Rz, E_Ro, E_Sko, E_Sp, E_Spo}) pokazane_.Zapamietaj(e);
  for (const QComboBox* c : {CB_iWW, CB_dp, CB_Na, CB_Nao}) pokazane_.Zapamietaj(c);
}

// Writing the text runs CB_iWWChange once more, now with the count already in force. Equal texts
// are skipped, so nothing runs when the box already agrees.
void TfGenRondo::UzgodnijIloscWlotow() {
  const QString zrobiona = QString::number(RondoEdytowane.iWW);
  if (CB_iWW->currentText() != zrobiona) CB_iWW->setEditText(zrobiona);
}

// The count box is settled first because CzytajFormularz parses it again and reads that many grid
// rows. The controls are not refilled afterwards, so typed text stays as typed.
void TfGenRondo::Czytaj() {
  UzgodnijIloscWlotow();
  CzytajFormularz(RondoEdytowane);
  GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
}

void TfGenRondo::NoweRondo(double x, double y) {
  GenRondo.UstawDomyslne(RondoEdytowane);
  RondoEdytowane.SrodekX = x;
  RondoEdytowane.SrodekY = y;
  GenRondo.ObliczRondo(RondoEdytowane, RondoEdytowane);
  WypelnijFormularz(ListaRond.Ilosc + 1, RondoEdytowane);
  // Must be set before the dialog is shown: -1 makes WprowadzClick append, and lets CB_iWWChange
  // spread the entries anew.
  l_nr->setText("-1");
  PokazModalnie();
}

// indeks counts from zero, while the message and title count from one, so index 2 reads as number
// 3. An index outside the list returns without a message or a dialog. Editing works on a copy;
// WprowadzClick puts it back through ZmienRondo.
void TfGenRondo::EdytujRondo(int32_t indeks, std::string& komunikat) {
  if (indeks < 0 || indeks >= ListaRond.Ilosc) return;
  komunikat = "Edycja rondo nr " + txt::IntToStr(indeks + 1);
  RondoEdytowane = ListaRond[indeks];
  l_nr->setText(QString::number(indeks));
  WypelnijFormularz(indeks + 1, RondoEdytowane);
  PokazModalnie();
}

void TfGenRondo::UsunRondo(int32_t indeks, std::string& komunikat) { GenRondo.UsunRondo(indeks, komunikat); }

void TfGenRondo::WprowadzClick() {
  const int32_t indeks = Funkcje.TekstNaCalkowita(l_nr->text().toStdString(), -1);
  // Neither DodajRondo nor ZmienRondo is handed the record, so RondoEdytowane has to be read and
  // computed before them.
  Czytaj();
  if (indeks < 0)
    GenRondo.DodajRondo();
  else
    GenRondo.ZmienRondo(indeks);
  done(QDialog::Accepted);
  hide();
  // The redraw is an optional callback and comes after the dialog is hidden.
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

void TfGenRondo::B_ObliczTrojClick() {
  Czytaj();
  GenRondo.ObliczTrojkaty();
}

void TfGenRondo::B_PodgladClick() { PokazPodglad(plat::RGB(255, 255, 0)); }

void TfGenRondo::PokazPodglad(plat::TColor kolor) {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
  Czytaj();
  GenRondo.RysujPodglad(RondoEdytowane, kolor);
}

// Steps the number in the box, not the one in the record, so a radius just typed counts: 12.5 with
// +0.5 becomes 13. The preview then reads the form again.
void TfGenRondo::Promien(QLineEdit* e, double zmiana) {
  Ustaw(e, Funkcje.TekstNaLiczbeMin(T(e), 1.0f, 9.0f) + zmiana);
  B_PodgladClick();
}

// Column 1 moves the centre north or south, any other value east or west. With a step of 0.05 the
// down arrow turns 100.00 into 99.95. A coordinate that cannot be read falls back to the one in
// RondoEdytowane.
void TfGenRondo::Przesun(int32_t kolumna, double znak) {
  const double krok = Funkcje.TekstNaLiczbeMin(T(CB_krok), 0.01f, 0.05f);
  if (kolumna == 1) {
    const double y = Funkcje.TekstNaX(SG_Wsp->Cells(1, 1), RondoEdytowane.SrodekY);
    SG_Wsp->SetCells(1, 1, Funkcje.XNaTekstDokl(y + znak * krok));
  } else {
    const double x = Funkcje.TekstNaY(SG_Wsp->Cells(2, 1), RondoEdytowane.SrodekX);
    SG_Wsp->SetCells(2, 1, Funkcje.YNaTekstDokl(x + znak * krok));
  }
  B_PodgladClick();
}

void TfGenRondo::CB_iWWChange() {
  // the entries as the grid holds them, as places along the outer ring; the added ones placed
  // where no other entry lies (a new roundabout's evenly spread entries spread again over the
  // new count)
  const int32_t dawna = SG->RowCount() - 1;
  const int32_t nowa = Funkcje.TekstNaCalkowitaZakres(T(CB_iWW), 4, 5, 3);
  const double Rz = Funkcje.TekstNaLiczbeMin(T(E_Rz), 1.0f, 9.0f);
  std::array<double, 5> m{};
  std::array<float, 5> szer{};
  for (int32_t w = 1; w <= 5; ++w) {
    const size_t j = U(w - 1);
    // Directions become arc lengths on the outer ring so they can be compared with entry widths in
    // metres: 90 degrees at a radius of 10 lies at 15.71 of 62.83.
    m[j] = KatNaObwodzie(Funkcje.TekstNaKat(SG->Cells(1, w), RondoEdytowane.Kat[j])) * Rz;
    szer[j] = Funkcje.TekstNaLiczbeMin(SG->Cells(6, w), 0.5f, 6.0f);
  }
  // RozmiescWloty changes m in place, so this copy is what tells moved entries from the rest.
  const std::array<double, 5> przed = m;
  RozmiescWloty(m, szer, dawna, nowa, kPelnyKat * Rz, Funkcje.TekstNaCalkowita(l_nr->text().toStdString(), -1) < 0);
  for (int32_t w = 1; w <= nowa; ++w) {
    const size_t j = U(w - 1);
    // Only moved entries get new text. Rewriting the others would swap their exact directions for
    // rounded ones at the next reading.
    if (std::fabs(m[j] - przed[j]) > 1e-9)
      SG->SetCells(1, w, Funkcje.LiczbaNaTekst(KatNaObwodzie(m[j] / Rz) * 180.0 / 3.141592654));
  }
  // UzgodnijIloscWlotow compares the box with this number, so it has to be stored even before the
  // form is read.
  RondoEdytowane.iWW = nowa;
  UstawWiersze(RondoEdytowane.iWW);
}

// No sorting is done here: the rows are copied from RzedneObwodu as it stands after Czytaj. Rows
// past its end are cleared, so 6 levels leave rows 7 to 15 empty.
void TfGenRondo::sortuj1Click() {
  Czytaj();
  for (int32_t w = 1; w <= 15; ++w) {
    const bool jest = U(w - 1) < RzedneObwodu.size();
    SG_Rze->SetCells(1, w, jest ? Funkcje.LiczbaNaTekst(RzedneObwodu[U(w - 1)].Kat) : std::string());
    SG_Rze->SetCells(2, w, jest ? Funkcje.LiczbaNaTekst(RzedneObwodu[U(w - 1)].Z) : std::string());
  }
}

void TfGenRondo::Button1Click() {
  CzytajFormularz(RondoEdytowane);
  const TRondo& r = RondoEdytowane;
  if (plat::Canvas* c = Ekran().bitmapa) c->font.height = 8;
  // Labels every 2 degrees, 181 in all, the last on top of the first. The position needs radians,
  // while RzednaObwodu is given the degrees. The texts go into the bitmap, so it is shown only
  // after the loop.
  for (int32_t k = 0; k <= 360; k += 2) {
    const double a = k * 3.141592654 / 180.0;
    const double x = r.SrodekX + r.Rz * std::cos(a), y = r.SrodekY + r.Rz * std::sin(a);
    if (plat::Canvas* c = Ekran().bitmapa)
      c->TextOut(EkranX(x), EkranY(y), Funkcje.LiczbaNaTekst(GenRondo.RzednaObwodu(k)));
  }
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

// Uses the record as last read plus the current text of the cell, so other edits made since then
// do not show in the mark.
void TfGenRondo::PokazDaneWlotu() {
  const int32_t w = SG->Row(), k = SG->Col();
  GenRondo.ZnakDanychWlotu(RondoEdytowane, w, k, SG->Cells(k, w));
}

void TfGenRondo::PokazRzednaWlotu(int32_t wiersz, int32_t kolumna) {
  GenRondo.ZnakRzednejWlotu(RondoEdytowane, wiersz, kolumna, SG_RWW->Cells(kolumna, wiersz));
}

void TfGenRondo::PokazRzednaObwodu(int32_t wiersz) {
  // Reads into a local record, so clicking a level row takes in current edits without changing
  // RondoEdytowane.
  TRondo r;
  CzytajFormularz(r);
  GenRondo.ZnakRzednejObwodu(r, wiersz);
}

}  // namespace pelago
