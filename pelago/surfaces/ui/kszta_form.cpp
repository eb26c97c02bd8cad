/*
 * Fills a form from a work record, reads the controls back into it and draws the result in yellow
 * on the drawing area. An entry method puts the index into the hidden label l_nr, checks the
 * hidden radio button and calls Pokaz. FormShow then fills the grids, remembers the texts as
 * shown, and makes a first preview. Each preview, and the add, change and zoom buttons, first run
 * CzytajFormularz, so the work record follows what is typed. Nr() and Centralna() decide which
 * record, list and titles are used, so both must be set before the form is filled.
 */
#include "pelago/surfaces/ui/kszta_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/generatory.h"

namespace pelago {

namespace {

constexpr double kPi = 3.141592654;
const plat::TColor kZolty = plat::RGB(255, 255, 0);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The button has no parent here; the layout it is added to hands it to the dialog.
QToolButton* Strzalka(Qt::ArrowType a) {
  auto* b = new QToolButton;
  b->setArrowType(a);
  return b;
}

// The value cell of the data row with this heading; empty when there is none.
std::string Wartosc(const plat::StringGrid* g, const std::string& naglowek) {
  // The heading must match to the character, leading space included, and the first matching row
  // wins. A missing row and an empty cell both give an empty text, which the caller's reader then
  // turns into its fallback.
  for (int32_t r = 0; r < g->RowCount(); ++r)
    if (g->Cells(0, r) == naglowek) return Funkcje.UsunSpacje(g->Cells(1, r));
  return {};
}

void Przerysuj() {
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

// The circle is 72 chords of 5 degrees each, so it is drawn with the same line call as the rest of
// the preview.
void Okrag(double x, double y, double r) {
  constexpr int n = 72;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n, b = 2 * kPi * (i + 1) / n;
    LiniaEkranKolor(kZolty, x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
  }
}

// The height h is drawn in plan units along Y, so the profile appears as a side view laid over the
// plan circle. A function 0.5 high gets a vertical stroke 0.5 long from its centre.
void PokazCentralna(const TFunkcjaKsztaltuCentralna& f) {
  const double x = f.X, y = f.Y, r = f.r, h = f.h;
  Okrag(x, y, r);
  LiniaEkranKolor(kZolty, x, y, x, y + h);
  LiniaEkranKolor(kZolty, x - r, y, x + r, y);
  // The hatched profile needs the preview canvas; when the pointer is null only the fill is left
  // out and the lines and texts are still drawn.
  if (plat::Canvas* c = Ekran().podglad) {
    c->pen.color = kZolty;
    c->brush.color = kZolty;
    c->brush.style = plat::BrushStyle::DiagCross;
    // Each pass fills one half of the profile, left and then right. Points 0 to 10 run from the
    // centre to the rim and point 11 returns to the centre to close the area. With r = 5, i = 4
    // lies 2 from the centre and takes the profile value at 0.4.
    for (double s : {-1.0, 1.0}) {
      plat::Point p[12];
      for (int i = 0; i <= 10; ++i)
        p[i] = EkranXY(x + s * i * r / 10.0, y + h * Funkcje.WartoscFunkcjiKsztaltu(f.Typ, i / 10.0, 0.0, 1.0));
      p[11] = EkranXY(x, y);
      c->Polygon(p);
    }
    // The brush style goes back to Clear so that later shapes on this canvas are not hatched.
    c->brush.style = plat::BrushStyle::Clear;
  }
  TekstEkran(Funkcje.WspolrzedneNaTekst(x, y), x, y + 1);
  TekstEkran("R=" + Funkcje.LiczbaNaTekst(r) + "   sp=" + Funkcje.LiczbaNaTekst(f.sp * 100) + "%", x, y - r);
}

// The slopes start at the point shifted by dx and dy from the function's own point, while the
// circle of range R stays around the unshifted one.
void PokazLiniowa(const TFunkcjaKsztaltuLiniowa& f) {
  const double R = f.Zasieg, a = f.alfa;
  Okrag(f.X, f.Y, R);
  const double px = f.X + f.dx, py = f.Y + f.dy;
  // This vector is perpendicular to alfa and R/4 long, and it is used in both directions. With
  // alfa = 0 and R = 10 it is (0, 2.5), giving a stroke 5 long across the slope direction.
  const double nx = -std::sin(a) * R / 4, ny = std::cos(a) * R / 4;
  LiniaEkranKolor(kZolty, px - nx, py - ny, px + nx, py + ny);
  const double c = std::cos(a), s = std::sin(a);
  LiniaEkranKolor(kZolty, px, py, px + 0.2 * c, py + 0.2 * s);
  TekstEkran(Funkcje.LiczbaNaTekst(f.spP * 100) + "%", px + 1.4 * c, py + 1.4 * s);
  // A left slope below -999 means that there is none, so its stroke and both of its texts are left
  // out. The same limit decides in WypelnijFormularzLiniowa whether the cell stays blank.
  const bool lewy = f.spL >= -999;
  if (lewy) {
    LiniaEkranKolor(kZolty, px, py, px - 0.2 * c, py - 0.2 * s);
    TekstEkran(Funkcje.LiczbaNaTekst(f.spL * 100) + "%", px - 2.2 * c, py - 2.2 * s);
  }
  TekstEkran(Funkcje.WspolrzedneNaTekst(f.X, f.Y), px + 1.4 * c, py + 1.4 * s + 2);
  std::string t = "R=" + Funkcje.LiczbaNaTekst(R) + "m   spP=" + Funkcje.LiczbaNaTekst(f.spP * 100) + "%";
  if (lewy) t += "   spL=" + Funkcje.LiczbaNaTekst(f.spL * 100) + "%";
  TekstEkran(t, px + 1.4 * c, py + 1.4 * s - 1);
}

}  // namespace

// Builds the controls and connects them; the values come later from FormShow. The six rows set up
// for SG_Lin are those of a linear function and are replaced when a central one is shown.
TfKszta::TfKszta(QWidget* parent) : plat::DialogBazowy(parent) {
  setWindowTitle("Funkcje kształtu");
  auto* l = new QVBoxLayout(this);
  SG_Wsp = new plat::StringGrid;
  SG_Wsp->SetColCount(3);
  SG_Wsp->SetRowCount(2);
  SG_Wsp->SetFixedRows(1);
  SG_Wsp->SetFixedCols(1);
  SG_Wsp->SetColWidths(0, 30);
  SG_Wsp->SetColWidths(1, 90);
  SG_Wsp->SetColWidths(2, 90);
  SG_Wsp->SetCells(1, 0, "    X (N)");
  SG_Wsp->SetCells(2, 0, "    Y (E)");
  SG_Wsp->SetCells(0, 1, " 1");
  SG_Wsp->SetEditing(true);
  SG_Wsp->setFixedSize(30 + 90 + 90 + 8, 2 * (SG_Wsp->DefaultRowHeight() + 1) + 6);
  l->addWidget(SG_Wsp);
  auto* ls = new QHBoxLayout;
  CB_krok = new QComboBox;
  CB_krok->setEditable(true);
  CB_krok->addItems({"0.01", "0.02", "0.05", "0.10", "0.20", "0.50", "1.00"});
  CB_krok->setEditText("0.05");
  I_wXGora = Strzalka(Qt::UpArrow);
  I_wXDol = Strzalka(Qt::DownArrow);
  I_wYPlus = Strzalka(Qt::RightArrow);
  I_wYMinus = Strzalka(Qt::LeftArrow);
  ls->addWidget(CB_krok);
  for (QToolButton* b : {I_wXGora, I_wXDol, I_wYMinus, I_wYPlus}) ls->addWidget(b);
  l->addLayout(ls);
  l->addWidget(new QLabel("Dane:"));
  SG_Lin = new plat::StringGrid;
  SG_Lin->SetColCount(2);
  SG_Lin->SetFixedCols(1);
  SG_Lin->SetColWidths(0, 50);
  SG_Lin->SetColWidths(1, 80);
  SG_Lin->SetRowCount(6);
  const char* wiersze[] = {" R[m]", " alfa", " spP[%]", " spL[%]", " dx", " dy"};
  for (int32_t r = 0; r < 6; ++r) SG_Lin->SetCells(0, r, wiersze[r]);
  SG_Lin->SetCells(1, 0, " 10");
  SG_Lin->SetCells(1, 1, " 0");
  SG_Lin->SetCells(1, 2, " 0");
  SG_Lin->SetEditing(true);
  SG_Lin->setFixedSize(50 + 80 + 8, 6 * (SG_Lin->DefaultRowHeight() + 1) + 6);
  l->addWidget(SG_Lin);
  // The two buttons share the dialog as parent, so Qt keeps them exclusive and checking one
  // unchecks the other. Centralna() relies on this, as it looks at RB_Centralne alone.
  RB_Liniowe = new QRadioButton("Liniowe", this);
  RB_Centralne = new QRadioButton("Centralne", this);
  RB_Liniowe->setChecked(true);
  l_nr = new QLabel("-1", this);
  RB_Liniowe->hide();
  RB_Centralne->hide();
  l_nr->hide();
  auto* lb = new QHBoxLayout;
  I_Prev = Strzalka(Qt::LeftArrow);
  I_Next = Strzalka(Qt::RightArrow);
  B_dodaj = new QPushButton("Dodaj");
  B_Zmien = new QPushButton("Zmień");
  B_Usun = new QPushButton("Usuń");
  B_Powrot = new QPushButton("Powrót");
  lb->addWidget(I_Prev);
  for (QPushButton* b : {B_dodaj, B_Zmien, B_Usun, B_Powrot}) lb->addWidget(b);
  lb->addWidget(I_Next);
  l->addLayout(lb);
  auto* lz = new QHBoxLayout;
  B_Zoom = new QPushButton("zoom");
  B_ZoomPlus = new QPushButton("+");
  B_ZoomMinus = new QPushButton("-");
  for (QPushButton* b : {B_Zoom, B_ZoomPlus, B_ZoomMinus}) lz->addWidget(b);
  l->addLayout(lz);
  connect(B_dodaj, &QPushButton::clicked, this, [this] { B_dodajClick(); });
  connect(B_Zmien, &QPushButton::clicked, this, [this] { B_ZmienClick(); });
  connect(B_Usun, &QPushButton::clicked, this, [this] { B_UsunClick(); });
  // Closes with result 2 and without a list operation. The work record still keeps what the
  // previews have read into it.
  connect(B_Powrot, &QPushButton::clicked, this, [this] { done(2); });
  connect(I_Next, &QToolButton::clicked, this, [this] { I_NextClick(); });
  connect(I_Prev, &QToolButton::clicked, this, [this] { I_PrevClick(); });
  // Column 1 is the northing, so the up and down arrows change it, and the left and right arrows
  // change the easting in column 2.
  connect(I_wXGora, &QToolButton::clicked, this, [this] { Przesun(1, 1); });
  connect(I_wXDol, &QToolButton::clicked, this, [this] { Przesun(1, -1); });
  connect(I_wYPlus, &QToolButton::clicked, this, [this] { Przesun(2, 1); });
  connect(I_wYMinus, &QToolButton::clicked, this, [this] { Przesun(2, -1); });
  connect(B_Zoom, &QPushButton::clicked, this, [this] { B_ZoomClick(); });
  connect(B_ZoomPlus, &QPushButton::clicked, this, [this] { B_ZoomPlusClick(true); });
  connect(B_ZoomMinus, &QPushButton::clicked, this, [this] { B_ZoomPlusClick(false); });
  // Each key released in the data grid reads the whole form again and redraws the preview, so the
  // picture follows the typing.
  SG_Lin->onKeyUp = [this](uint16_t&, plat::ShiftState) { PokazPodglad(); };
}

// A label text that is not a number counts as -1, that is, as a new function.
int32_t TfKszta::Nr() const { return Funkcje.TekstNaCalkowita(l_nr->text().toStdString(), -1); }

// Only the kind and the index are set here. The work record is shown as the caller left it, so its
// point has to be filled in beforehand.
void TfKszta::NowaFunkcja(bool centralna) {
  (centralna ? RB_Centralne : RB_Liniowe)->setChecked(true);
  l_nr->setText("-1");
  Pokaz();
}

// The index counts from 0. Outside the list only Komunikat is set: the form stays closed and the
// work record keeps its contents. The record, index and kind are all set before Pokaz, because
// FormShow reads them.
void TfKszta::EdytujKsztaCentralna(int32_t i) {
  if (i < 0 || i >= FunkcjeCentralne.Ilosc) {
    Komunikat = "Nie ma funkcji o podanym numerze.";
    return;
  }
  EdFunkcjaCentralna = FunkcjeCentralne[i];
  l_nr->setText(Q(txt::IntToStr(i)));
  RB_Centralne->setChecked(true);
  Pokaz();
}

void TfKszta::EdytujKsztaLiniowa(int32_t i) {
  if (i < 0 || i >= FunkcjeLiniowe.Ilosc) {
    Komunikat = "Nie ma funkcji o podanym numerze.";
    return;
  }
  EdFunkcjaLiniowa = FunkcjeLiniowe[i];
  l_nr->setText(Q(txt::IntToStr(i)));
  RB_Liniowe->setChecked(true);
  Pokaz();
}

namespace {

// The row of SG_Lin with this heading; -1 when there is none.
int32_t WierszDanych(const plat::StringGrid* g, const std::string& naglowek) {
  for (int32_t r = 0; r < g->RowCount(); ++r)
    if (g->Cells(0, r) == naglowek) return r;
  return -1;
}

}  // namespace

// Reads the grids into the work record of the current kind. The fields are compared with
// pokazanaC_ or pokazanaL_, the function as it was last filled in, and not with the work record,
// which earlier previews may have changed. Typing the old text back therefore restores the exact
// old value.
void TfKszta::CzytajFormularz() {
  // A cell still holding the text it was filled with keeps the function's value as it was shown
  // (the texts round it); only what was typed is read.
  auto pole = [this](const char* n, auto zapisana, auto czytaj) {
    const int32_t r = WierszDanych(SG_Lin, n);
    if (r >= 0 && !pokazane_.Edytowany(SG_Lin, 1, r)) return zapisana;
    // The value read is cast to the type of the stored field, so both returns of the lambda have
    // one type. A missing row arrives here as an empty text.
    return static_cast<decltype(zapisana)>(czytaj(Wartosc(SG_Lin, n)));
  };
  auto liczba = [](double d) { return [d](const std::string& t) { return Funkcje.TekstNaLiczbe(t, d); }; };
  auto promien = [](const std::string& t) { return Funkcje.TekstNaLiczbeMin(t, 0.01f, 5.0f); };
  double x = 0, y = 0, pokazanyX = 0, pokazanyY = 0;
  if (Centralna()) {
    TFunkcjaKsztaltuCentralna& f = EdFunkcjaCentralna;
    const TFunkcjaKsztaltuCentralna& s = pokazanaC_;
    f.r = pole(" R[m]", s.r, promien);
    f.sp = pole(" sp[%]", s.sp, [&](const std::string& t) { return liczba(0)(t) * 0.01; });
    f.Typ = pole(" nr", s.Typ, [](const std::string& t) { return std::max(1, Funkcje.TekstNaCalkowita(t, 1)); });
    // a new function is one of the design surface; a stored one keeps its kind, which no control
    // shows, and its height unless its radius or slope was typed
    f.Rodzaj = Nr() == -1 ? 'P' : s.Rodzaj;
    // The stored height survives only while radius and slope both equal the shown ones; otherwise
    // it is radius times slope. A radius of 10 with 5 % (sp = 0.05) gives 0.5.
    f.h = Nr() != -1 && f.r == s.r && f.sp == s.sp ? s.h : f.r * f.sp;
    x = f.X;
    y = f.Y;
    pokazanyX = s.X;
    pokazanyY = s.Y;
  } else {
    TFunkcjaKsztaltuLiniowa& f = EdFunkcjaLiniowa;
    const TFunkcjaKsztaltuLiniowa& s = pokazanaL_;
    f.Zasieg = pole(" R[m]", s.Zasieg, promien);
    // The cell is in degrees and the record in radians: 90 becomes about 1.5708.
    f.alfa = pole(" alfa", s.alfa, [&](const std::string& t) { return liczba(0)(t) * kPi / 180; });
    f.spP = pole(" spP[%]", s.spP, [&](const std::string& t) { return liczba(0)(t) * 0.01; });
    // An empty cell means no left slope. A text that is not a number ends at -9999.99, since the
    // fallback is multiplied too, and that is still below the -999 limit, so it also counts as
    // none.
    f.spL = pole(" spL[%]", s.spL,
                 [](const std::string& t) { return t.empty() ? -999999.0 : Funkcje.TekstNaLiczbe(t, -999999.0) * 0.01; });
    f.dx = pole(" dx", s.dx, liczba(0));
    f.dy = pole(" dy", s.dy, liczba(0));
    x = f.X;
    y = f.Y;
    pokazanyX = s.X;
    pokazanyY = s.Y;
  }
  // Grid column 2, "Y (E)", belongs to the record's X and column 1, "X (N)", to its Y. An
  // untouched cell gives the shown coordinate, and an unreadable one keeps the value already in
  // the work record.
  x = pokazane_.Wartosc(SG_Wsp, 2, 1, pokazanyX,
                        [&] { return Funkcje.TekstNaY(Funkcje.UsunSpacje(SG_Wsp->Cells(2, 1)), x); });
  y = pokazane_.Wartosc(SG_Wsp, 1, 1, pokazanyY,
                        [&] { return Funkcje.TekstNaX(Funkcje.UsunSpacje(SG_Wsp->Cells(1, 1)), y); });
  if (Centralna()) {
    EdFunkcjaCentralna.X = x;
    EdFunkcjaCentralna.Y = y;
  } else {
    EdFunkcjaLiniowa.X = x;
    EdFunkcjaLiniowa.Y = y;
  }
}

// Fills the rows in the fixed order of the headings. CzytajFormularz finds the values by these
// same headings, so a heading changed here has to be changed there as well.
void TfKszta::WypelnijFormularzLiniowa() {
  const TFunkcjaKsztaltuLiniowa& f = EdFunkcjaLiniowa;
  SG_Lin->SetRowCount(6);
  const char* n[] = {" R[m]", " alfa", " spP[%]", " spL[%]", " dx", " dy"};
  for (int32_t r = 0; r < 6; ++r) SG_Lin->SetCells(0, r, n[r]);
  SG_Lin->SetCells(1, 0, Funkcje.LiczbaNaTekstZwiezle(f.Zasieg));
  SG_Lin->SetCells(1, 1, Funkcje.LiczbaNaTekstZwiezle(f.alfa * 180 / kPi));
  SG_Lin->SetCells(1, 2, Funkcje.LiczbaNaTekstZwiezle(f.spP * 100));
  SG_Lin->SetCells(1, 3, f.spL < -999 ? "" : Funkcje.LiczbaNaTekstZwiezle(f.spL * 100));
  SG_Lin->SetCells(1, 4, Funkcje.LiczbaNaTekstZwiezle(f.dx));
  SG_Lin->SetCells(1, 5, Funkcje.LiczbaNaTekstZwiezle(f.dy));
  SG_Wsp->SetCells(1, 1, Funkcje.XNaTekstDokl(f.Y));
  SG_Wsp->SetCells(2, 1, Funkcje.YNaTekstDokl(f.X));
  setWindowTitle(Nr() == -1 ? "Dodaj fk. liniową." : Q("Edycja fk. liniowej nr " + txt::IntToStr(Nr() + 1)));
  // The function and the texts are remembered together, after the last cell is set. Taken earlier,
  // the form's own filling would later look like typing.
  pokazanaL_ = f;
  ZapamietajPokazane();
}

// A central function has three rows, so the row count is set before the cells. The title shows the
// index plus one: the function at index 0 is number 1.
void TfKszta::WypelnijFormularzCentralna() {
  const TFunkcjaKsztaltuCentralna& f = EdFunkcjaCentralna;
  SG_Lin->SetRowCount(3);
  SG_Lin->SetCells(0, 0, " R[m]");
  SG_Lin->SetCells(0, 1, " sp[%]");
  SG_Lin->SetCells(0, 2, " nr");
  SG_Lin->SetCells(1, 0, Funkcje.LiczbaNaTekstZwiezle(f.r));
  SG_Lin->SetCells(1, 1, Funkcje.LiczbaNaTekstZwiezle(f.sp * 100.0));
  SG_Lin->SetCells(1, 2, txt::IntToStr(f.Typ));
  SG_Wsp->SetCells(1, 1, Funkcje.XNaTekstDokl(f.Y));
  SG_Wsp->SetCells(2, 1, Funkcje.YNaTekstDokl(f.X));
  setWindowTitle(Nr() == -1 ? "Dodaj fk. centralną." : Q("Edycja fk. centralnej nr " + txt::IntToStr(Nr() + 1)));
  pokazanaC_ = f;
  ZapamietajPokazane();
}

void TfKszta::ZapamietajPokazane() {
  // a new function is read from its texts whole (its type at least 1)
  pokazane_.Wyczysc();
  // With nothing remembered for a new function, its cells all count as typed and are read from
  // their texts.
  if (Nr() == -1) return;
  pokazane_.Zapamietaj(SG_Lin);
  pokazane_.Zapamietaj(SG_Wsp);
}

// A new function offers only "Dodaj"; a stored one offers change, delete and stepping instead. The
// form is filled here as well, so this must run after the kind, the index and the work record are
// set.
void TfKszta::UstawPrzyciski() {
  const bool nowa = Nr() == -1;
  B_dodaj->setVisible(nowa);
  for (QWidget* w : std::initializer_list<QWidget*>{B_Zmien, B_Usun, I_Prev, I_Next}) w->setVisible(!nowa);
  if (Centralna())
    WypelnijFormularzCentralna();
  else
    WypelnijFormularzLiniowa();
}

// The controls are read first, so the drawing shows the current texts. PokazBitmape comes before
// the yellow lines, which are drawn over its picture.
void TfKszta::PokazPodglad() {
  CzytajFormularz();
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
  if (Centralna())
    PokazCentralna(EdFunkcjaCentralna);
  else
    PokazLiniowa(EdFunkcjaLiniowa);
}

void TfKszta::FormShow() {
  UstawPrzyciski();
  PokazPodglad();
}

// The form is read once more before adding, because coordinates typed into SG_Wsp have no key
// handler of their own and may not have reached the work record yet.
void TfKszta::B_dodajClick() {
  CzytajFormularz();
  if (Centralna())
    kszta::DodajKsztaCentralna(EdFunkcjaCentralna, Komunikat);
  else
    kszta::DodajKsztaLiniowa(EdFunkcjaLiniowa, Komunikat);
  done(1);
  Przerysuj();
}

// The list operation receives only the index and the message, so the edited values reach it
// through the work record. CzytajFormularz must therefore run first.
void TfKszta::B_ZmienClick() {
  CzytajFormularz();
  if (Centralna())
    kszta::ZmienKsztaCentralna(Nr(), Komunikat);
  else
    kszta::ZmienKsztaLiniowa(Nr(), Komunikat);
  done(1);
  Przerysuj();
}

// Deleting needs only the index, so the form is not read.
void TfKszta::B_UsunClick() {
  if (Centralna())
    kszta::UsunKsztaCentralna(Nr(), Komunikat);
  else
    kszta::UsunKsztaLiniowa(Nr(), Komunikat);
  done(1);
  Przerysuj();
}

// On the last function nothing happens: with three functions, index 2 gives n = 3 and returns.
// Otherwise the work record is overwritten, and edits not confirmed with "Zmień" are dropped.
void TfKszta::I_NextClick() {
  const int32_t n = Nr() + 1;
  if (Centralna() ? n >= FunkcjeCentralne.Ilosc : n >= FunkcjeLiniowe.Ilosc) return;
  if (Centralna())
    EdFunkcjaCentralna = FunkcjeCentralne[n];
  else
    EdFunkcjaLiniowa = FunkcjeLiniowe[n];
  l_nr->setText(Q(txt::IntToStr(n)));
  // The index must be in l_nr by now, as titles and remembered texts depend on it. The grids must
  // be refilled before the preview, which would otherwise read the previous function's texts into
  // the new record.
  UstawPrzyciski();
  PokazPodglad();
}

void TfKszta::I_PrevClick() {
  const int32_t n = Nr() - 1;
  if (n < 0) return;
  if (Centralna())
    EdFunkcjaCentralna = FunkcjeCentralne[n];
  else
    EdFunkcjaLiniowa = FunkcjeLiniowe[n];
  l_nr->setText(Q(txt::IntToStr(n)));
  UstawPrzyciski();
  PokazPodglad();
}

// Moves the point by one step along column 1 (northing) or 2 (easting). Only the cell text is
// changed; PokazPodglad then reads it back as if typed. A step of 0.05 with znak = -1 takes 100 to
// 99.95.
void TfKszta::Przesun(int32_t kolumna, int32_t znak) {
  const double krok = Funkcje.TekstNaLiczbeMin(CB_krok->currentText().toStdString(), 0.01f, 0.05f);
  const std::string t = Funkcje.UsunSpacje(SG_Wsp->Cells(kolumna, 1));
  if (kolumna == 1) {
    const double y = Funkcje.TekstNaX(t, Centralna() ? EdFunkcjaCentralna.Y : EdFunkcjaLiniowa.Y);
    SG_Wsp->SetCells(1, 1, Funkcje.XNaTekstDokl(y + znak * krok));
  } else {
    const double x = Funkcje.TekstNaY(t, Centralna() ? EdFunkcjaCentralna.X : EdFunkcjaLiniowa.X);
    SG_Wsp->SetCells(2, 1, Funkcje.YNaTekstDokl(x + znak * krok));
  }
  PokazPodglad();
}

// Centres the view on the function as currently typed. The preview is repeated after the redraw,
// since the new view needs its lines at new places.
void TfKszta::B_ZoomClick() {
  CzytajFormularz();
  SrodekWidokuX = Centralna() ? EdFunkcjaCentralna.X : EdFunkcjaLiniowa.X;
  SrodekWidokuY = Centralna() ? EdFunkcjaCentralna.Y : EdFunkcjaLiniowa.Y;
  Przerysuj();
  PokazPodglad();
}

// The two factors are inverse, so one "+" followed by one "-" returns to the same scale apart from
// rounding: 100, 90, 100. A smaller SkalaWidoku is the closer view.
void TfKszta::B_ZoomPlusClick(bool plus) {
  SkalaWidoku = plus ? SkalaWidoku * 0.9 : SkalaWidoku / 0.9;
  Przerysuj();
  PokazPodglad();
}

}  // namespace pelago
