/*
 * Edits one roundabout through the global record RondoWEdytowane. WypelnijFormularz writes a
 * record into the controls and remembers what it showed; Czytaj checks the arms' stations and
 * reads the controls back, and the preview, the triangles and the storing all follow such a
 * reading. obwodSG_ is the ring length on which the stations in the grid SG were given, so it must
 * be set whenever a roundabout is opened or resized, before the form is read. Closing the dialog
 * recomputes the roundabouts and redraws the plan.
 */
#include "pelago/surfaces/ui/gen_ron_w.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_pom.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/surfaces/nawierzchnie_tekst.h"
#include "pelago/surfaces/rondo_w.h"
#include "pelago/surfaces/rondo_wloty.h"

namespace pelago {

namespace {

// 30 degrees in radians, the largest skew of an arm to either side. kSkos is the same limit as the
// float that is stored when a typed angle goes past it.
constexpr double kLimitSkosu = 0.52359877567;
constexpr float kSkos = 0.5235988f;
const plat::TColor kZolty = plat::RGB(255, 255, 0);

std::string T(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string Q(const QString& s) { return s.toStdString(); }
std::string Q(const QComboBox* c) { return c->currentText().toStdString(); }
std::string Q(const QLineEdit* e) { return e->text().toStdString(); }

// A level cell: empty -> -99999, else a number with the default 0.
double Poziom(const std::string& t) {
  if (txt::Trim(t).empty()) return -99999;
  return Funkcje.TekstNaLiczbeS(t, 0.0f);
}
// The cut at -999 turns the "no level" value -99999 back into an empty cell, so a missing level
// survives filling and reading.
std::string PoziomNaTekst(double v) { return v > -999 ? T(v) : std::string(); }
// A level cell read back: an empty one is none, one left as shown keeps the level shown.
template <class V>
V PoziomKomorki(const plat::TekstyPokazane& p, const plat::StringGrid* g, int32_t k, int32_t w, V pokazany) {
  // The empty cell is dealt with before the comparison with the shown text. Clearing a cell that
  // showed 101.25 gives -99999, and a cell that was already empty gives the same.
  const std::string t = g->Cells(k, w);
  if (txt::Trim(t).empty()) return static_cast<V>(Poziom(t));
  return p.Wartosc(g, k, w, pokazany, [&] { return Poziom(t); });
}

QComboBox* Combo(std::initializer_list<const char*> pozycje, const char* tekst) {
  auto* c = new QComboBox;
  c->setEditable(true);
  for (const char* p : pozycje) c->addItem(QString::fromUtf8(p));
  c->setCurrentText(QString::fromUtf8(tekst));
  return c;
}

// The preview canvas may be null, so the helpers test it before they set a pen or font colour.
plat::Canvas* Podglad() { return Ekran().podglad; }

void Odswiez() {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

// Takes plan coordinates and converts them to screen coordinates, so callers can pass points of
// the roundabout as they are.
void PiszPodglad(const std::string& t, double x, double y) {
  if (Podglad()) Podglad()->font.color = kZolty;
  TekstPodglad(t, EkranX(x), EkranY(y));
}

void PioroPodgladu() {
  if (!Podglad()) return;
  Podglad()->pen.color = kZolty;
  Podglad()->pen.style = plat::PenStyle::Solid;
}

}  // namespace

// Controls are built and given their first texts before the signals are connected; otherwise the
// change handlers would run while later controls do not exist yet. The first grid set-up comes
// last because it needs both the controls and the default record.
TfGenRonW::TfGenRonW(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Rondo");
  auto* glowny = new QVBoxLayout(this);
  L_NrRonda = new QLabel("0");
  L_NrRonda->setVisible(false);
  glowny->addWidget(L_NrRonda);
  PageControl1 = new QTabWidget;
  glowny->addWidget(PageControl1);

  // ---- page 1: ring and arms
  TabSheet1 = new QWidget;
  PageControl1->addTab(TabSheet1, QString::fromUtf8("Kształt (trasa ronda)"));
  auto* s1 = new QVBoxLayout(TabSheet1);
  SG_Wsp = new plat::StringGrid;
  SG_Wsp->SetColCount(4);
  SG_Wsp->SetFixedCols(1);
  SG_Wsp->SetEditing(true);
  s1->addWidget(SG_Wsp);
  auto* strz = new QHBoxLayout;
  CB_krok = Combo({"0,01", "0,02", "0,05", "0,10", "0,20", "0,50", "1,00"}, "0.05");
  CB_WspALL = new QCheckBox("wszystkie");
  I_Gora = new QToolButton;
  I_Dol = new QToolButton;
  I_Prev = new QToolButton;
  I_Next = new QToolButton;
  strz->addWidget(CB_krok);
  strz->addWidget(CB_WspALL);
  for (QToolButton* b : {I_Prev, I_Gora, I_Dol, I_Next}) strz->addWidget(b);
  strz->addStretch();
  s1->addLayout(strz);
  SG = new plat::StringGrid;
  SG->SetColCount(7);
  SG->SetFixedCols(1);
  SG->SetEditing(true);
  s1->addWidget(SG);
  auto* dol1 = new QGridLayout;
  dol1->addWidget(new QLabel(QString::fromUtf8("Ilość wlotów/wylotów")), 0, 0);
  CB_iWW = Combo({"3", "4", "5"}, "4");
  dol1->addWidget(CB_iWW, 0, 1);
  dol1->addWidget(new QLabel(QString::fromUtf8("Ile załomów")), 0, 2);
  CB_iZ = Combo({"3", "4", "5", "6", "7"}, "4");
  // Hidden but still in use: CzytajFormularz takes the number of break points from this combo box.
  CB_iZ->setVisible(false);
  dol1->addWidget(CB_iZ, 0, 3);
  dol1->addWidget(new QLabel(QString::fromUtf8("Powiększ rondo")), 1, 0);
  B_PowiekszRondo = new QPushButton("+");
  B_PomniejszRondo = new QPushButton("-");
  dol1->addWidget(B_PowiekszRondo, 1, 1);
  dol1->addWidget(B_PomniejszRondo, 1, 2);
  dol1->addWidget(new QLabel(QString::fromUtf8("Obrót")), 2, 0);
  B_ObrotPlus = new QPushButton("+");
  B_ObrotMinus = new QPushButton("-");
  dol1->addWidget(B_ObrotPlus, 2, 1);
  dol1->addWidget(B_ObrotMinus, 2, 2);
  s1->addLayout(dol1);

  // ---- page 2: levels and cross-sections
  TabSheet2 = new QWidget;
  PageControl1->addTab(TabSheet2, QString::fromUtf8("Rzedne, spadki"));
  auto* s2 = new QGridLayout(TabSheet2);
  SG_RWW = new plat::StringGrid;
  SG_RWW->SetColCount(4);
  SG_RWW->SetFixedCols(1);
  SG_RWW->SetEditing(true);
  s2->addWidget(SG_RWW, 0, 0, 1, 2);
  SG_Rze = new plat::StringGrid;
  SG_Rze->SetColCount(3);
  SG_Rze->SetRowCount(16);
  SG_Rze->SetFixedCols(1);
  SG_Rze->SetFixedRows(1);
  SG_Rze->SetEditing(true);
  SG_Rze->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu1 = new QMenu(this);
  sortuj1 = PopupMenu1->addAction("sortuj");
  connect(SG_Rze, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(SG_Rze->mapToGlobal(p)); });
  s2->addWidget(SG_Rze, 0, 2, 8, 1);
  // Adds a label and an edit field in one row of the page and stores the new field through the
  // reference e, which is the class member passed in.
  auto pole = [&](int wiersz, const char* etykieta, QLineEdit*& e, const char* tekst) {
    s2->addWidget(new QLabel(QString::fromUtf8(etykieta)), wiersz, 0);
    e = new QLineEdit(QString::fromUtf8(tekst));
    s2->addWidget(e, wiersz, 1);
  };
  pole(1, "szer[m]=", E_l, "4,50");
  pole(2, "s. op[m]=", E_lo, "1,50");
  pole(3, "Spadek [%]", E_Sp, "2,00");
  pole(4, "Skok [m]", E_Sko, "0,00");
  pole(5, "Sp. op. [%]", E_Spo, "2,00");
  CB_rOpaska1 = new QCheckBox(QString::fromUtf8("rysuj opaskę bezpieczeństwa"));
  CB_rOpaska1->setChecked(true);
  CB_rRzp = new QCheckBox(QString::fromUtf8("Pokaż rzędne na rys."));
  CB_rRzp->setChecked(true);
  s2->addWidget(CB_rOpaska1, 6, 0, 1, 2);
  s2->addWidget(CB_rRzp, 7, 0, 1, 2);
  L_MaxPik = new QLabel("Max. pik. = ");
  s2->addWidget(L_MaxPik, 8, 0, 1, 2);
  auto* pm = new QHBoxLayout;
  B_Rz_Plus = new QPushButton("+");
  B_Rz_Minus = new QPushButton("-");
  B_RoPlus = new QPushButton("+");
  B_RoMinus = new QPushButton("-");
  for (QPushButton* b : {B_Rz_Plus, B_Rz_Minus, B_RoPlus, B_RoMinus}) pm->addWidget(b);
  s2->addLayout(pm, 8, 2);

  // ---- bottom
  auto* dol = new QHBoxLayout;
  dol->addWidget(new QLabel("Naw."));
  CB_Na = Combo({"0,40N", "0,40B", "0,40K"}, "0,40N");
  dol->addWidget(CB_Na);
  dol->addWidget(new QLabel(QString::fromUtf8("Naw. opaska")));
  CB_Nao = Combo({"0,40B", "0,40N", "0,40K"}, "0,40B");
  dol->addWidget(CB_Nao);
  dol->addWidget(new QLabel("l. troj."));
  CB_dp = Combo({"0,5", "0,75", "1,0", "1,5", "2,0", "3,0"}, "1,5");
  dol->addWidget(CB_dp);
  B_GenTrojkaty = new QPushButton(QString::fromUtf8("Obl. trójkąty"));
  B_Podglad = new QPushButton(QString::fromUtf8("Podgląd"));
  Wprowadz = new QPushButton(QString::fromUtf8("Wprowadź"));
  QFont f = Wprowadz->font();
  f.setBold(true);
  Wprowadz->setFont(f);
  dol->addWidget(B_GenTrojkaty);
  dol->addWidget(B_Podglad);
  dol->addWidget(Wprowadz);
  glowny->addLayout(dol);
  ScrollBar1 = new QScrollBar(Qt::Horizontal);
  ScrollBar1->setVisible(false);
  glowny->addWidget(ScrollBar1);

  connect(Wprowadz, &QPushButton::clicked, this, [this] { WprowadzClick(); });
  connect(B_Podglad, &QPushButton::clicked, this, [this] { B_PodgladClick(); });
  connect(B_GenTrojkaty, &QPushButton::clicked, this, [this] {
    const std::string k = B_GenTrojkatyClick();
    if (!k.empty() && OknoGlowne().Komunikat) OknoGlowne().Komunikat(k);
  });
  // This fires on each change of the text, thus while a count is still being typed. When editing
  // ends, UzgodnijIloscWlotow puts back the count that was really applied.
  connect(CB_iWW, &QComboBox::currentTextChanged, this, [this] { CB_iWWChange(); });
  connect(CB_iWW->lineEdit(), &QLineEdit::editingFinished, this, [this] { UzgodnijIloscWlotow(); });
  connect(CB_iZ, &QComboBox::currentTextChanged, this, [this] { CB_iZChange(); });
  // Connected to pressed, so the vertex moves as the button goes down and not when it is released.
  connect(I_Gora, &QToolButton::pressed, this, [this] { I_GoraMouseDown(); });
  connect(I_Dol, &QToolButton::pressed, this, [this] { I_DolMouseDown(); });
  connect(I_Next, &QToolButton::pressed, this, [this] { I_NextMouseDown(); });
  connect(I_Prev, &QToolButton::pressed, this, [this] { I_PrevMouseDown(); });
  connect(B_PowiekszRondo, &QPushButton::clicked, this, [this] { B_PowiekszRondoClick(); });
  connect(B_PomniejszRondo, &QPushButton::clicked, this, [this] { B_PomniejszRondoClick(); });
  connect(B_ObrotPlus, &QPushButton::clicked, this, [this] { B_ObrotPlusClick(); });
  connect(B_ObrotMinus, &QPushButton::clicked, this, [this] { B_ObrotMinusClick(); });
  connect(sortuj1, &QAction::triggered, this, [this] { sortuj1Click(); });
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
  SG->onSelectCell = [](int32_t, int32_t, bool&) {};
  SG->onKeyUp = [this](uint16_t&, plat::ShiftState) { SGClick(); };
  SG_RWW->onKeyUp = [this](uint16_t&, plat::ShiftState) { SG_RWWClick(); };
  SG_Rze->onKeyUp = [this](uint16_t&, plat::ShiftState) { SG_RzeClick(); };
  SG_Wsp->onKeyUp = [this](uint16_t&, plat::ShiftState) {
    RysujPodglad(false);
    TekstWierzcholka();
  };
  connect(SG, &QTableWidget::cellClicked, this, [this] { SGClick(); });
  connect(SG_RWW, &QTableWidget::cellClicked, this, [this] { SG_RWWClick(); });
  connect(SG_Rze, &QTableWidget::cellClicked, this, [this] { SG_RzeClick(); });
  connect(SG_Wsp, &QTableWidget::cellClicked, this, [this] { SG_WspClick(); });

  // NoweRondo and EdytujRondo open the form through this callable; with exec it returns only after
  // the dialog is closed.
  Pokaz = [this] { return exec(); };

  // FormCreate
  UstawDomyslneRondaW();
  // Both grid set-ups take their row counts from RondoWEdytowane, so the defaults have to be in
  // place first. The ring length is computed before obwodSG_ copies it.
  UstawSiatkeWsp();
  UstawSiatki();
  ObliczObwodRondaW();
  obwodSG_ = RondoWEdytowane.PikMax;
  RysujStrzalki();
  // Enter in a field (the entry count, a radius) never presses a button: the first one is "+"
  for (QPushButton* b : findChildren<QPushButton*>())
    b->setAutoDefault(false);
}

// ---- record and form ---------------------------------------------------------------------------

TRondoW TfGenRonW::CzytajFormularz() const {
  // a control still holding the text it was filled with keeps the value it showed (its text
  // rounds it); what was typed is read
  const plat::TekstyPokazane& p = pokazane_;
  // This is the record last shown, not the one being edited. For an untouched control p.Wartosc
  // returns the value from here; otherwise it runs the lambda that parses the text.
  const TRondoW& s = pokazaneRondo_;
  // Starting from a copy carries over the fields that have no control, such as the designation
  // Ozn.
  TRondoW r = RondoWEdytowane;
  const TFunkcje& F = Funkcje;
  // Both counts are read before the rows, since they bound the loops below.
  r.iWW = p.Wartosc(CB_iWW, s.iWW, [&] { return F.TekstNaCalkowitaZakres(Q(CB_iWW), 4, 5, 2); });
  r.iZ = p.Wartosc(CB_iZ, s.iZ, [&] { return F.TekstNaCalkowitaZakres(Q(CB_iZ), 4, 8, 2); });
  for (int32_t i = 0; i < r.iZ; ++i) {
    TZalomRondaW& z = r.Zalomy[static_cast<size_t>(i)];
    const TZalomRondaW& zs = s.Zalomy[static_cast<size_t>(i)];
    // The axes are crossed: grid column 2, headed Y (E), belongs to PlanX, and column 1, headed X
    // (N), to PlanY. WypelnijFormularz and Strzalka use the same pairing, so a change must touch
    // all three.
    z.PlanX = p.Wartosc(SG_Wsp, 2, i + 1, zs.PlanX, [&] { return F.TekstNaY(SG_Wsp->Cells(2, i + 1), 0.0); });
    z.PlanY = p.Wartosc(SG_Wsp, 1, i + 1, zs.PlanY, [&] { return F.TekstNaX(SG_Wsp->Cells(1, i + 1), 0.0); });
    z.R = p.Wartosc(SG_Wsp, 3, i + 1, zs.R, [&] { return F.TekstNaLiczbeMin(SG_Wsp->Cells(3, i + 1), 0.0f, 0.0f); });
  }
  r.PikPocz = 0;
  // Not the real ring length. CzytajWloty uses PikMax only after PolozWlotyNaObwodzieW has run on
  // the record that was read.
  r.PikMax = 1;
  r.SzerJezdni = p.Wartosc(E_l, s.SzerJezdni, [&] { return F.TekstNaLiczbeMin(Q(E_l), 0.5f, 4.5f); });
  r.SzerOpaski = p.Wartosc(E_lo, s.SzerOpaski, [&] { return F.TekstNaLiczbeMin(Q(E_lo), 0.0f, 1.5f); });
  // an unreadable percent counts as 2 %
  r.Sp = p.Wartosc(E_Sp, s.Sp, [&] { return F.TekstNaLiczbeS(Q(E_Sp), 2.0f) * 0.01f; });
  // Slopes are kept as ratios: 2.5 typed becomes 0.025, and WypelnijFormularz multiplies by 100 to
  // show it again.
  r.Spo = p.Wartosc(E_Spo, s.Spo, [&] { return F.TekstNaLiczbeS(Q(E_Spo), 2.0f) * 0.01f; });
  r.Sko = p.Wartosc(E_Sko, s.Sko, [&] { return F.TekstNaLiczbeS(Q(E_Sko), 0.02f); });
  r.dp = p.Wartosc(CB_dp, s.dp, [&] { return F.TekstNaLiczbeMin(Q(CB_dp), 0.5f, 1.5f); });
  for (int32_t k = 0; k < r.iWW; ++k) {
    const size_t u = static_cast<size_t>(k);
    const int32_t w = k + 1;
    // The fallback for an unreadable station is 10 m per arm, so the third arm (k = 2) gets 20 m.
    r.PikWlotu[u] = p.Wartosc(SG, 1, w, s.PikWlotu[u],
                              [&] { return F.TekstNaLiczbeMin(SG->Cells(1, w), 0.0f, 10.0f * static_cast<float>(k)); });
    r.Ob[u] = p.Wartosc(SG, 2, w, s.Ob[u], [&] {
      const double ob = F.TekstNaKat(SG->Cells(2, w), 0.0);
      // The angle is in radians here. Typing 45 gives about 0.785, which exceeds the limit and is
      // stored as 30 degrees; -45 becomes -30 degrees.
      return ob > kLimitSkosu ? kSkos : ob < -kLimitSkosu ? -kSkos : static_cast<float>(ob);
    });
    r.L[u] = p.Wartosc(SG, 3, w, s.L[u], [&] { return F.TekstNaLiczbeMin(SG->Cells(3, w), 1.0f, 7.0f); });
    r.Rl[u] = p.Wartosc(SG, 4, w, s.Rl[u], [&] { return F.TekstNaLiczbeMin(SG->Cells(4, w), 0.1f, 3.0f); });
    r.Rp[u] = p.Wartosc(SG, 5, w, s.Rp[u], [&] { return F.TekstNaLiczbeMin(SG->Cells(5, w), 0.1f, 3.0f); });
    r.Szer[u] = p.Wartosc(SG, 6, w, s.Szer[u], [&] { return F.TekstNaLiczbeMin(SG->Cells(6, w), 0.5f, 6.0f); });
    auto poziom = [&](int32_t kol, float pokazany) {
      return PoziomKomorki(p, SG_RWW, kol, w, pokazany);
    };
    r.ZWlotu[u].Zl = poziom(1, s.ZWlotu[u].Zl);
    r.ZWlotu[u].Zos = poziom(2, s.ZWlotu[u].Zos);
    r.ZWlotu[u].Zp = poziom(3, s.ZWlotu[u].Zp);
  }
  // No control holds these divisions, so every reading sets them back to 3 and 2.
  r.nWzdluz = 3;
  r.nWszerz.fill(2);
  r.Naw = p.Wartosc(CB_Na, s.Naw, [&] { return TekstNaKod(Q(CB_Na)); });
  r.NawOpaski = p.Wartosc(CB_Nao, s.NawOpaski, [&] { return TekstNaKod(Q(CB_Nao)); });
  r.PokazRzedne = CB_rRzp->isChecked() ? 1 : 0;
  r.Opaska = CB_rOpaska1->isChecked() ? 1 : 0;
  // The 15 entries match the 15 data rows of SG_Rze. Blank rows stay in their place as -99999 and
  // are not closed up.
  for (int32_t i = 0; i < 15; ++i) {
    TRzednaObwoduW& o = r.Rzedne[static_cast<size_t>(i)];
    const TRzednaObwoduW& os = s.Rzedne[static_cast<size_t>(i)];
    o.Pik = PoziomKomorki(p, SG_Rze, 1, i + 1, os.Pik);
    o.Rzedna = PoziomKomorki(p, SG_Rze, 2, i + 1, os.Rzedna);
  }
  return r;
}

// n is the index in ListaRondW, or -1 for a roundabout not stored yet. It is kept in the hidden
// label L_NrRonda, from which WprowadzClick later decides between adding and replacing; the title
// shows n + 1.
void TfGenRonW::WypelnijFormularz(int32_t n, const TRondoW& r) {
  L_NrRonda->setText(QString::number(n));
  // The row counts are taken from RondoWEdytowane and not from r, so the two must agree in iZ and
  // iWW.
  UstawSiatkeWsp();
  UstawSiatki();
  for (int32_t i = 0; i < std::clamp(r.iZ, 0, 8); ++i) {
    const TZalomRondaW& z = r.Zalomy[static_cast<size_t>(i)];
    SG_Wsp->SetCells(1, i + 1, Funkcje.XNaTekstDokl(z.PlanY));
    SG_Wsp->SetCells(2, i + 1, Funkcje.YNaTekstDokl(z.PlanX));
    SG_Wsp->SetCells(3, i + 1, T(z.R));
  }
  {
    // Without the blockers the new count would start CB_iWWChange, which reads the half-filled
    // form back into RondoWEdytowane. Callers pass that very record as r, so the values still to
    // be shown would be lost.
    const QSignalBlocker b1(CB_iWW), b2(CB_iZ);
    CB_iWW->setCurrentText(QString::number(r.iWW));
    CB_iZ->setCurrentText(QString::number(r.iZ));
  }
  E_Sp->setText(QString::fromStdString(T(100.0 * r.Sp)));
  E_Sko->setText(QString::fromStdString(T(r.Sko)));
  E_Spo->setText(QString::fromStdString(T(100.0 * r.Spo)));
  // All five arms are written, also those beyond the count. CB_iWWChange takes the stations of
  // such hidden rows when the number of arms grows.
  for (int32_t k = 0; k < 5; ++k) {
    const size_t u = static_cast<size_t>(k);
    SG->SetCells(1, k + 1, T(r.PikWlotu[u]));
    // Radians to degrees: 0.5236 is shown as about 30. Reading back goes through TekstNaKat, which
    // gives radians again.
    SG->SetCells(2, k + 1, T(r.Ob[u] * 180.0 / 3.141592654));
    SG->SetCells(3, k + 1, T(r.L[u]));
    SG->SetCells(4, k + 1, T(r.Rl[u]));
    SG->SetCells(5, k + 1, T(r.Rp[u]));
    SG->SetCells(6, k + 1, T(r.Szer[u]));
  }
  for (int32_t i = 0; i < 15; ++i) {
    SG_Rze->SetCells(1, i + 1, PoziomNaTekst(r.Rzedne[static_cast<size_t>(i)].Pik));
    SG_Rze->SetCells(2, i + 1, PoziomNaTekst(r.Rzedne[static_cast<size_t>(i)].Rzedna));
  }
  E_l->setText(QString::fromStdString(T(r.SzerJezdni)));
  E_lo->setText(QString::fromStdString(T(r.SzerOpaski)));
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5); ++k) {
    const TRzedneWlotuW& z = r.ZWlotu[static_cast<size_t>(k)];
    SG_RWW->SetCells(3, k + 1, PoziomNaTekst(z.Zp));
    SG_RWW->SetCells(2, k + 1, PoziomNaTekst(z.Zos));
    SG_RWW->SetCells(1, k + 1, PoziomNaTekst(z.Zl));
  }
  CB_rRzp->setChecked(r.PokazRzedne != 0);
  CB_rOpaska1->setChecked(r.Opaska != 0);
  CB_dp->setCurrentText(QString::fromStdString(T(r.dp)));
  SG->SetRowCount(std::clamp(r.iWW, 0, 5) + 1);
  CB_Na->setCurrentText(QString::fromStdString(WartoscZnakNaTekst(r.Naw)));
  CB_Nao->setCurrentText(QString::fromStdString(WartoscZnakNaTekst(r.NawOpaski)));
  L_MaxPik->setText(QString::fromStdString("Max. pik. = " + T(RondoWEdytowane.PikMax)));
  setWindowTitle(QString::fromStdString("Nr = " + std::to_string(n + 1) + "     ozn.:" + r.Ozn));
  pokazaneRondo_ = r;
  // Remembering comes after the last control is filled. A control filled later would differ from
  // its remembered text and be parsed from rounded digits as if the user had typed it.
  pokazane_.Wyczysc();
  for (const plat::StringGrid* g : {SG_Wsp, SG, SG_Rze, SG_RWW}) pokazane_.Zapamietaj(g);
  for (const QLineEdit* e : {E_l, E_lo, E_Sp, E_Sko, E_Spo}) pokazane_.Zapamietaj(e);
  for (const QComboBox* c : {CB_iWW, CB_iZ, CB_dp, CB_Na, CB_Nao}) pokazane_.Zapamietaj(c);
}

// Sets only the size, the headings and the row numbers; the coordinates already in the grid are
// not written. Four break points give five rows, the first being the heading.
void TfGenRonW::UstawSiatkeWsp() {
  const int32_t n = std::clamp(RondoWEdytowane.iZ, 0, 8);
  SG_Wsp->SetRowCount(n + 1);
  SG_Wsp->SetFixedRows(1);
  const int32_t w[4] = {15, 90, 90, 50};
  for (int32_t c = 0; c < 4; ++c) SG_Wsp->SetColWidths(c, w[c]);
  SG_Wsp->SetCells(1, 0, "    X (N)");
  SG_Wsp->SetCells(2, 0, "    Y (E)");
  SG_Wsp->SetCells(3, 0, "  R[m]");
  for (int32_t i = 1; i <= n; ++i) SG_Wsp->SetCells(0, i, std::to_string(i));
  SG_Wsp->setFixedSize(15 + 90 + 90 + 50 + 8, (n + 1) * (SG_Wsp->DefaultRowHeight() + 1) + 4);
}

// SG and SG_RWW both get one row per arm, so row w means arm w - 1 in either grid. SG_Rze keeps
// its 15 rows whatever the number of arms. Only headings and row numbers are written here.
void TfGenRonW::UstawSiatki() {
  const int32_t n = std::clamp(RondoWEdytowane.iWW, 0, 5);
  SG->SetRowCount(n + 1);
  SG->SetFixedRows(1);
  const int32_t w[7] = {15, 45, 40, 45, 40, 40, 45};
  // Starts with 8 pixels beyond the columns; with the widths above the grid becomes 278 pixels
  // wide.
  int32_t suma = 8;
  for (int32_t c = 0; c < 7; ++c) {
    SG->SetColWidths(c, w[c]);
    suma += w[c];
  }
  const char* nagl[7] = {"", "  Pik[m]", "ob.[st]", " l[m]", " Rl", " Rp", " Szer."};
  for (int32_t c = 1; c < 7; ++c) SG->SetCells(c, 0, nagl[c]);
  for (int32_t i = 1; i <= n; ++i) SG->SetCells(0, i, std::string(" ").append(std::to_string(i)));
  SG->setFixedSize(suma, (n + 1) * (SG->DefaultRowHeight() + 1) + 4);
  SG_RWW->SetRowCount(n + 1);
  SG_RWW->SetFixedRows(1);
  for (int32_t c = 0; c < 4; ++c) SG_RWW->SetColWidths(c, c == 0 ? 15 : 50);
  SG_RWW->SetCells(1, 0, " Zl");
  SG_RWW->SetCells(2, 0, " Z oś");
  SG_RWW->SetCells(3, 0, " Zp");
  for (int32_t i = 1; i <= n; ++i) SG_RWW->SetCells(0, i, std::string(" ").append(std::to_string(i)));
  SG_RWW->setFixedSize(15 + 150 + 8, (n + 1) * (SG_RWW->DefaultRowHeight() + 1) + 4);
  SG_Rze->SetColWidths(0, 25);
  SG_Rze->SetColWidths(1, 50);
  SG_Rze->SetColWidths(2, 40);
  SG_Rze->SetCells(1, 0, "Pik[m]");
  SG_Rze->SetCells(2, 0, " Rze.");
  for (int32_t i = 1; i <= 15; ++i) SG_Rze->SetCells(0, i, std::to_string(i));
  SG_Rze->setFixedSize(25 + 50 + 40 + 8, 16 * (SG_Rze->DefaultRowHeight() + 1) + 4);
}

void TfGenRonW::RysujStrzalki() {
  const struct {
    QToolButton* b;
    char k;
  } s[4] = {{I_Prev, 'L'}, {I_Next, 'P'}, {I_Dol, 'D'}, {I_Gora, 'G'}};
  for (const auto& e : s) {
    QPixmap p(20, 20);
    p.fill(QColor(200, 200, 200));
    QPainter g(&p);
    g.setPen(QColor(160, 160, 160));
    g.setBrush(QColor(160, 160, 160));
    QPolygon w;
    switch (e.k) {
      case 'L': w << QPoint(3, 10) << QPoint(12, 3) << QPoint(12, 17); break;
      case 'P': w << QPoint(17, 10) << QPoint(8, 3) << QPoint(8, 17); break;
      case 'D': w << QPoint(10, 17) << QPoint(3, 8) << QPoint(17, 8); break;
      default: w << QPoint(10, 3) << QPoint(3, 12) << QPoint(17, 12); break;
    }
    g.drawPolygon(w);
    // Painting is finished before the pixmap goes into the icon.
    g.end();
    e.b->setIcon(QIcon(p));
  }
}

// Returns a message for the first arm whose station does not fit on the ring, or an empty text
// when none is refused. With no ring length known yet there is nothing to compare with, so nothing
// is refused.
std::string TfGenRonW::WlotPozaObwodem(int32_t n) const {
  if (!(obwodSG_ > 0.0)) return {};
  // the rows beyond the count keep their texts
  for (int32_t w = 1; w <= std::min(n, 5); ++w) {
    double pik = 0.0;
    // an unreadable station takes its default, one below 0 is raised to 0
    if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(SG->Cells(1, w)), pik)) continue;
    // The test uses the ring the stations were given on, not the one that newly typed break points
    // would make. A station of -5 is tested as 0, just as it will be read.
    if (!MiejsceWlotuNaObwodzie(std::max(pik, 0.0), obwodSG_))
      return pelago::WlotPozaObwodem(w, "pik. [m]", SG->Cells(1, w), T(obwodSG_));
  }
  return {};
}

void TfGenRonW::UzgodnijIloscWlotow() {
  const QString zrobiona = QString::number(RondoWEdytowane.iWW);
  // Changing the text starts CB_iWWChange again, now with the count the record already holds. The
  // comparison avoids that extra run when the text is right.
  if (CB_iWW->currentText() != zrobiona) CB_iWW->setEditText(zrobiona);
}

bool TfGenRonW::Czytaj(bool zKomunikatem) {
  // The combo box is brought in line first, so the number of rows checked is the number of arms in
  // the record and not a half-typed count.
  UzgodnijIloscWlotow();
  return CzytajWloty(zKomunikatem, Funkcje.TekstNaCalkowitaZakres(Q(CB_iWW), 4, 5, 2));
}

// Checks the first sprawdzane rows, then reads the form. On a refusal it returns before
// RondoWEdytowane is written, so the last accepted record stays. The count is a parameter because
// CB_iWWChange must check the former number of arms while the combo box already shows the new one.
bool TfGenRonW::CzytajWloty(bool zKomunikatem, int32_t sprawdzane) {
  const std::string blad = WlotPozaObwodem(sprawdzane);
  if (!blad.empty()) {
    if (zKomunikatem) plat::Questions().ShowMessage(blad);
    return false;
  }
  RondoWEdytowane = CzytajFormularz();
  // The order matters: obwodSG_ must still be the former ring length here and in the ratio below,
  // and PiszPikiWlotow replaces it afterwards. If the ring grew from 100 to 110 m, the scale is
  // 1.1.
  PolozWlotyNaObwodzieW(obwodSG_);
  const double L = RondoWEdytowane.PikMax;
  PiszPikiWlotow(obwodSG_ > 0.0 && L > 0.0 ? L / obwodSG_ : 1.0);
  return true;
}

void TfGenRonW::PiszPikiWlotow(double skala) {
  const TRondoW& r = RondoWEdytowane;
  const int32_t n = std::clamp(r.iWW, 0, 5);
  for (int32_t k = 0; k < n; ++k) {
    const float s = r.PikWlotu[static_cast<size_t>(k)];
    // A typed text within 0.005 of the placed station is left as it is, so 25 is not rewritten for
    // a difference the user would not see. Unreadable text counts as -1.0e30 and is thus replaced.
    if (std::fabs(Funkcje.TekstNaLiczbe(SG->Cells(1, k + 1), -1.0e30) - s) > 0.005) SG->SetCells(1, k + 1, T(s));
  }
  // the hidden rows keep what they hold, their share of the ring too
  for (int32_t k = n; k < 5 && r.PikMax > 0.0f && std::fabs(skala - 1.0) > 1e-9; ++k) {
    // An empty or unreadable hidden row gives -1 and is skipped. A hidden station of 40 with the
    // scale 1.1 becomes 44 before NaObwodzie places it on the ring.
    const double v = Funkcje.TekstNaLiczbe(SG->Cells(1, k + 1), -1.0);
    if (v >= 0.0) SG->SetCells(1, k + 1, T(NaObwodzie(v * skala, r.PikMax)));
  }
  // From here on the grid's stations refer to the new ring. A length of 0 is not taken over, so
  // the last usable one remains for the next check.
  if (r.PikMax > 0.0f) obwodSG_ = r.PikMax;
  L_MaxPik->setText(QString::fromStdString("Max. pik. = " + T(r.PikMax)));
}

void TfGenRonW::RysujPodglad(bool zKomunikatem) {
  // A refused reading leaves the preview undrawn. Callers that pass false get no message, which
  // suits drawing while a form is being opened or a cell typed.
  if (!Czytaj(zKomunikatem)) return;
  RysujPodgladRondaW();
}

// Marks the value of the selected cell on the preview. The geometry comes from the last accepted
// reading, while the label takes the cell's text, so the two can differ until the form is read
// again. The length column 3 draws nothing.
void TfGenRonW::PokazDaneWlotu(int32_t wiersz, int32_t kolumna) {
  Odswiez();
  if (wiersz < 1 || wiersz > 5) return;
  const TRondoW& r = RondoWEdytowane;
  const size_t u = static_cast<size_t>(wiersz - 1);
  PioroPodgladu();
  const std::string tekst = SG->Cells(kolumna, wiersz);
  if (kolumna == 1 || kolumna == 2) {
    const double s = Funkcje.TekstNaLiczbe(SG->Cells(1, wiersz), r.PikWlotu[u]);
    const TPunktXY P = TrasaPomPunktNaPik(s);
    const double az = TrasaPomAzymutNaPik(s);
    // A point 6 m from the arm's place is turned about it, which gives a 6 m tick across the
    // ring's direction.
    const TPunktXY w = Funkcje.ObrocPunkt(P.X + 6.0, P.Y, P.X, P.Y, az + kPI2);
    LiniaPodglad(P.X, P.Y, w.X, w.Y);
    PiszPodglad("Pik = " + T(s), P.X, P.Y);
    if (kolumna == 2) {
      const double h = Funkcje.TekstNaKat(tekst, r.Ob[u]);
      // The arm is turned by az + h - kPI2 and the tick above by az + kPI2, so they lie on
      // opposite sides of the ring. The skew h is added to the arm's direction only.
      const TPunktXY a = Funkcje.ObrocPunkt(P.X + r.L[u], P.Y, P.X, P.Y, az + h - kPI2);
      LiniaPodglad(P.X, P.Y, a.X, a.Y);
      PiszPodglad("ob[st]=" + Funkcje.KatNaTekst(h), (P.X + a.X) / 2, (P.Y + a.Y) / 2);
    }
  } else if (kolumna == 4 || kolumna == 5) {
    const TLukWlotuW& l = kolumna == 4 ? r.LukL[u] : r.LukP[u];
    // A radius is shown as two lines from the point XS, YS of the arc to its two ends.
    LiniaPodglad(l.XS, l.YS, l.XP, l.YP);
    LiniaPodglad(l.XS, l.YS, l.XK, l.YK);
    PiszPodglad((kolumna == 4 ? "Rl=" : "Rp=") + tekst, l.XS, l.YS);
  } else if (kolumna == 6) {
    // The entry's width runs from the end of one corner arc to the start of the other.
    LiniaPodglad(r.LukP[u].XK, r.LukP[u].YK, r.LukL[u].XP, r.LukL[u].YP);
    PiszPodglad("szer=" + tekst, r.LukP[u].XK, r.LukP[u].YK);
  }
}

// Columns 1 and 3 label the two edges of the entry, at the same arc ends that mark its width, and
// column 2 the point midway between them. There is no refresh first, so the label is added to what
// is already drawn.
void TfGenRonW::PokazRzednaWlotu(int32_t wiersz, int32_t kolumna) {
  if (wiersz < 1 || wiersz > 5) return;
  const TRondoW& r = RondoWEdytowane;
  const size_t u = static_cast<size_t>(wiersz - 1);
  const std::string t = "Z=" + SG_RWW->Cells(kolumna, wiersz);
  if (kolumna == 3) PiszPodglad(t, r.LukP[u].XK, r.LukP[u].YK);
  if (kolumna == 1) PiszPodglad(t, r.LukL[u].XP, r.LukL[u].YP);
  if (kolumna == 2) PiszPodglad(t, (r.LukP[u].XK + r.LukL[u].XP) / 2, (r.LukP[u].YK + r.LukL[u].YP) / 2);
}

void TfGenRonW::PokazRzednaObwodu(int32_t wiersz) {
  if (wiersz < 1) return;
  // An empty or unreadable station counts as 0, so its label appears at the start of the ring.
  const double s = Funkcje.TekstNaLiczbe(SG_Rze->Cells(1, wiersz), 0.0);
  const TPunktXY p = TrasaPomPunktNaPik(s);
  PiszPodglad(std::to_string(wiersz) + ". Z=" + SG_Rze->Cells(2, wiersz), p.X, p.Y);
}

// ---- list operations ----------------------------------------------------------------------------

void TfGenRonW::NoweRondo(bool rozloz) {
  TRondoW& r = RondoWEdytowane;
  // The first calculation supplies PikMax, which the even spread needs; the second, below,
  // recomputes the outline for the moved arms.
  ObliczRondoW();
  if (rozloz) {
    const int32_t n = std::clamp(r.iWW, 1, 5);
    // Four arms on a ring of 100 m are placed at 0, 25, 50 and 75.
    for (int32_t k = 0; k < n; ++k) r.PikWlotu[static_cast<size_t>(k)] = r.PikMax * static_cast<float>(k) / n;
  }
  WypelnijFormularz(-1, r);
  ObliczRondoW();
  // Set before RysujPodglad reads the form; otherwise the stations would be checked and placed
  // against the ring of the roundabout edited before.
  obwodSG_ = r.PikMax;
  RysujPodglad(false);  // an arm past the ring is told when the form is read
  Pokaz();
}

void TfGenRonW::EdytujRondo(int32_t n, std::string& komunikat) {
  if (n < 0 || n >= ListaRondW.Ilosc) return;
  // A copy is edited. The list entry stays as it was until WprowadzClick stores the record, so
  // closing the form in another way leaves it unchanged.
  RondoWEdytowane = ListaRondW[n];
  ObliczRondoW();  // the ring its stations were given on
  obwodSG_ = RondoWEdytowane.PikMax;
  WypelnijFormularz(n, RondoWEdytowane);
  RysujPodglad(false);  // a stored arm past its ring is told when the form is read
  L_MaxPik->setText(QString::fromStdString("Max. pik. = " + T(RondoWEdytowane.PikMax)));
  komunikat = "Edycja rondo nr " + std::to_string(n + 1);
  Pokaz();
}

void TfGenRonW::UsunRondo(int32_t n, std::string& komunikat) {
  if (n < 0 || n >= ListaRondW.Ilosc) return;
  // Without a question handler the answer counts as no and nothing is deleted.
  const bool tak = PortyZm().PytanieTakNie &&
                   PortyZm().PytanieTakNie("Potwierdz usuwanie ronda nr " + std::to_string(n + 1));
  if (tak) {
    ListaRondW.Dane.erase(ListaRondW.Dane.begin() + n);
    // Ilosc is a separate count beside the vector Dane, so it has to be lowered by hand with each
    // erase.
    --ListaRondW.Ilosc;
    komunikat = "Usunięto rondo nr " + std::to_string(n + 1);
  } else {
    komunikat = "Nie ma ronda o wskazanym numerze";
  }
  ObliczRondaW();
}

void TfGenRonW::DodajRondo() { ListaRondW.Dodaj(RondoWEdytowane); }

// ---- handlers ------------------------------------------------------------------------------------

void TfGenRonW::done(int r) {
  // Both accept and reject lead through done, so the plan is recomputed and redrawn however the
  // dialog is closed.
  FormClose();
  QDialog::done(r);
}

void TfGenRonW::FormClose() {
  ObliczRondaW();
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

void TfGenRonW::WprowadzClick() {
  // The index comes from the hidden label that WypelnijFormularz set: -1 adds a new roundabout, 0
  // or more replaces that list entry.
  const int32_t n = Funkcje.TekstNaCalkowita(Q(L_NrRonda->text()), -1);
  // an arm typed past the ring keeps the form open and stores nothing
  if (!Czytaj()) return;
  if (n < 0)
    DodajRondo();
  else if (n < ListaRondW.Ilosc)
    ListaRondW[n] = RondoWEdytowane;
  accept();  // closing recomputes the outlines and redraws the plan
}

void TfGenRonW::B_PodgladClick() {
  if (!Czytaj()) return;
  if (Podglad()) Podglad()->brush.color = plat::RGB(180, 180, 180);
  RysujPodgladRondaW();
}

// Returns the text for the message pane; the button's connection passes it on only when it is not
// empty.
std::string TfGenRonW::B_GenTrojkatyClick() {
  if (!Czytaj()) return {};  // the refusal was shown
  return GenerujTrojkatyRondaW();
}

// The combo box already shows the new count, so the former one is taken from the grid's rows.
// Going from 4 to 5 arms, rows 1 to 4 are checked and the fifth is left to RozmiescWloty.
void TfGenRonW::CB_iWWChange() {
  // the arms as they were, on the ring; then the added ones placed where no other arm lies (a
  // new roundabout's evenly spread arms spread again over the new count)
  const int32_t dawna = SG->RowCount() - 1;
  const int32_t nowa = Funkcje.TekstNaCalkowitaZakres(Q(CB_iWW), 4, 5, 3);
  TRondoW& r = RondoWEdytowane;
  // a station typed past the ring stays as typed, for the next reading to refuse (the rows
  // coming back hold what the form placed there, or are placed again)
  const bool naObwodzie = CzytajWloty(false, dawna);
  // Set after CzytajWloty because a successful reading replaces the whole record, count included.
  // It is applied after a refusal too, so the grids below still get the new number of rows.
  r.iWW = nowa;
  if (naObwodzie && r.PikMax > 0.0f) {
    // the places as the grid holds them, hidden rows too
    std::array<double, 5> m{};
    for (size_t k = 0; k < 5; ++k) m[k] = Funkcje.TekstNaLiczbe(SG->Cells(1, static_cast<int32_t>(k) + 1), r.PikWlotu[k]);
    // The last argument is true for a roundabout not yet in the list, marked by a number below 0.
    RozmiescWloty(m, r.Szer, dawna, nowa, r.PikMax, Funkcje.TekstNaCalkowita(Q(L_NrRonda->text()), -1) < 0);
    for (size_t k = 0; k < static_cast<size_t>(nowa); ++k) {
      const float s = static_cast<float>(m[k]);
      // A double just below the ring length can round up to it when narrowed to float. Since the
      // ring is closed, its end is the same point as its start, so 0 is stored.
      r.PikWlotu[k] = s < r.PikMax ? s : 0.0f;
    }
    ObliczRondoW();
    // The ring is the same one the places were worked out on, so the scale is 1 and the hidden
    // rows are not stretched.
    PiszPikiWlotow(1.0);
  }
  UstawSiatki();
}

void TfGenRonW::CB_iZChange() {
  // Only the count and the grid change here; the outline follows when the form is next read.
  RondoWEdytowane.iZ = Funkcje.TekstNaCalkowitaZakres(Q(CB_iZ), 4, 8, 3);
  UstawSiatkeWsp();
}

// Moves one vertex, or all of them, by one step in the grid column given: 1 for X (N), 2 for Y
// (E). The cells are changed first and the preview then reads them like typed text. An unreadable
// step counts as 0.05.
void TfGenRonW::Strzalka(int32_t kolumna, double znak) {
  const double krok = Funkcje.TekstNaLiczbeMin(Q(CB_krok), 0.01f, 0.05f);
  // Used for the number of vertices and for fallback coordinates; RondoWEdytowane is not changed
  // until RysujPodglad reads the form.
  const TRondoW r = CzytajFormularz();
  const int32_t n = std::clamp(r.iZ, 0, 8);
  auto przesun = [&](int32_t w) {
    if (w < 1 || w > n) return;
    const TZalomRondaW& z = r.Zalomy[static_cast<size_t>(w - 1)];
    // The grid shows coordinates with the route's shift added, so the fallback for an unreadable
    // cell must include it. With PlanY 100, a shift of 5000 and a step of 0.05 upwards, the cell
    // becomes 5100.05.
    const double zapis = kolumna == 1 ? z.PlanY + DaneUstawieniaTrasy.PrzesY2
                                      : z.PlanX + DaneUstawieniaTrasy.PrzesX2;
    const double v = Funkcje.TekstNaLiczbe(SG_Wsp->Cells(kolumna, w), zapis) + znak * krok;
    SG_Wsp->SetCells(kolumna, w, T(v));
  };
  if (CB_WspALL->isChecked()) {
    for (int32_t w = 1; w <= n; ++w) przesun(w);
  } else {
    // With the heading row selected przesun does nothing, as it accepts rows 1 to n only.
    przesun(SG_Wsp->Row());
  }
  RysujPodglad();
}

void TfGenRonW::I_GoraMouseDown() { Strzalka(1, 1.0); }
void TfGenRonW::I_DolMouseDown() { Strzalka(1, -1.0); }
void TfGenRonW::I_NextMouseDown() { Strzalka(2, 1.0); }
void TfGenRonW::I_PrevMouseDown() { Strzalka(2, -1.0); }

void TfGenRonW::SGClick() { PokazDaneWlotu(SG->Row(), SG->Col()); }
void TfGenRonW::SG_RWWClick() { PokazRzednaWlotu(SG_RWW->Row(), SG_RWW->Col()); }
void TfGenRonW::SG_RzeClick() { PokazRzednaObwodu(SG_Rze->Row()); }

// The label shows the cells as they stand but is placed at the vertex of the last accepted
// reading.
void TfGenRonW::TekstWierzcholka() {
  const int32_t w = SG_Wsp->Row();
  if (w < 1 || w > std::clamp(RondoWEdytowane.iZ, 0, 8)) return;
  const TZalomRondaW& z = RondoWEdytowane.Zalomy[static_cast<size_t>(w - 1)];
  PiszPodglad("X=" + SG_Wsp->Cells(1, w) + "  Y=" + SG_Wsp->Cells(2, w) + " R=" + SG_Wsp->Cells(3, w),
              z.PlanX, z.PlanY);
}

void TfGenRonW::SG_WspClick() {
  Odswiez();
  TekstWierzcholka();
}

void TfGenRonW::sortuj1Click() {
  if (!Czytaj()) return;
  for (int32_t i = 0; i < 15; ++i) {
    const size_t u = static_cast<size_t>(i);
    // Each pair in RzedneObwoduW holds the level first and the station second, the reverse of the
    // grid's columns. Rows beyond the list are blanked, so no old entries remain below the sorted
    // ones.
    const bool jest = u < RzedneObwoduW.size();
    SG_Rze->SetCells(1, i + 1, jest ? T(RzedneObwoduW[u].second) : std::string());
    SG_Rze->SetCells(2, i + 1, jest ? T(RzedneObwoduW[u].first) : std::string());
  }
}

// Resizes or turns the edited record itself and then fills the form from it, so the fields follow
// the record here and not the other way round.
void TfGenRonW::PowiekszLubObroc(bool obrot, double znak) {
  const double d = Funkcje.TekstNaLiczbeS(Q(CB_krok), 1.0f);
  // Turning uses a quarter of the step, so a step of 0.20 passes 0.05 to ObrocRondoW, while
  // resizing passes the full 0.20.
  if (obrot)
    ObrocRondoW(znak * 0.25 * d);
  else
    PowiekszRondoW(znak * d);  // moves the arms along the ring itself
  ObliczRondoW();
  // the arms it moved past the new ring's end come round to its start, as the form then shows
  // them (one moved before the start is raised to it when the form is read)
  TRondoW& r = RondoWEdytowane;
  for (int32_t k = 0; k < std::clamp(r.iWW, 0, 5) && r.PikMax > 0.0f; ++k) {
    float& s = r.PikWlotu[static_cast<size_t>(k)];
    // On a ring of 100 m, an arm moved to 103 comes to 3. Left at 103, it would lie past the ring
    // when RysujPodglad checks the form.
    if (s >= r.PikMax) s = static_cast<float>(NaObwodzie(s, r.PikMax));
  }
  obwodSG_ = r.PikMax;
  // The number from the hidden label is passed through again, so a later entry still replaces the
  // same roundabout or adds the new one.
  WypelnijFormularz(Funkcje.TekstNaCalkowita(Q(L_NrRonda->text()), -1), RondoWEdytowane);
  Odswiez();
  RysujPodglad();
}

void TfGenRonW::B_PowiekszRondoClick() { PowiekszLubObroc(false, 1.0); }
void TfGenRonW::B_PomniejszRondoClick() { PowiekszLubObroc(false, -1.0); }
void TfGenRonW::B_ObrotPlusClick() { PowiekszLubObroc(true, 1.0); }
void TfGenRonW::B_ObrotMinusClick() { PowiekszLubObroc(true, -1.0); }

void TfGenRonW::ScrollBar1Change() {
  Odswiez();
  // The bar's whole-number value is used directly as a station on the ring, both for the point and
  // for the level written there.
  const double s = ScrollBar1->value();
  const TPunktXY p = TrasaPomPunktNaPik(s);
  PiszPodglad(T(RzednaNaPikW(static_cast<float>(s))), p.X, p.Y);
}

}  // namespace pelago
