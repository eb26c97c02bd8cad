/*
 * Loads a terrain model and a route from files, samples the model along the route or across it,
 * and writes the result into the profile, the cross-sections or a report. The file readers fill
 * shared state, and the options sit in WlasnosciNMT, which the widgets edit and the sampling uses.
 * One sampling run goes through the shared buffer PunktyOdczytuNMT in a fixed order: read, sort,
 * thin, then store or list; the next run reuses that buffer. UstawWidok derives what is visible
 * from the shared state, so handlers that change this state call it afterwards. Links to the rest
 * of the program are optional callbacks, tested before each call.
 */
#include "tarvo2/sections/ui/nmt_forma.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "common/platform/dialogs.h"
#include "common/runtime/pamiec.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/sections/nmt_probkowanie.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The helpers here make widgets without a parent. The widget gets its parent, and with it an
// owner, when the caller adds it to a layout, so each result has to be placed in one.
QLabel* Etykieta(const char* nazwa, const char* tekst = "") {
  auto* l = new QLabel(QString::fromUtf8(tekst));
  l->setObjectName(nazwa);
  return l;
}
QPushButton* Przycisk(const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst));
  b->setObjectName(nazwa);
  return b;
}
QCheckBox* Pole(const char* nazwa, const char* tekst, bool zaznaczone) {
  auto* c = new QCheckBox(QString::fromUtf8(tekst));
  c->setObjectName(nazwa);
  c->setChecked(zaznaczone);
  return c;
}
QScrollBar* Pasek(const char* nazwa, int maks) {
  auto* s = new QScrollBar(Qt::Horizontal);
  s->setObjectName(nazwa);
  // The start position 10 agrees with the initial label texts: 10 * 0.001 m is 0,010 for hdop and
  // 10 * 0.1 m is 1,00 for lmax. The maximum sets the largest value: 1000 stands for an hdop of 1
  // m, 500 for 0.5 m.
  s->setRange(1, maks);
  s->setValue(10);
  return s;
}

// The text put into the line so that it ends in the given 1-based column.
void WKolumnie(std::string& linia, const std::string& t, size_t kolumna) {
  // "125.50" has 6 characters, so for column 16 it starts at index 10 and takes columns 11 to 16.
  // A text longer than its column starts at index 0 and runs past the column. What the line
  // already held under the text is overwritten, and a line that is too short grows.
  const size_t start = t.size() >= kolumna ? 0 : kolumna - t.size();
  if (linia.size() < start + t.size()) linia.resize(start + t.size(), ' ');
  linia.replace(start, t.size(), t);
}

std::string BezKoncowychSpacji(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// One 8-character cell of the section list: the text ends in its 6th column, or fills it from
// the first when it has 7 or 8 characters.
std::string Komorka(const std::string& t) {
  std::string c = txt::Cut(t, 8);
  const size_t n = txt::Length(c);
  // "12.34" has 5 characters: one space goes in front to end it in column 6, and the loop below
  // adds two behind it to make 8. Lengths come from txt::Length and not from size(), so that the
  // padding counts what Cut counts.
  if (n <= 6) c = std::string(6 - n, ' ') + c;
  while (txt::Length(c) < 8) c += ' ';
  return c;
}

// The format is asked for at each call and not kept, so every number uses the project format in
// force when the text is made.
std::string Fp(double v) { return txt::FormatFloat(terenpp::FormatProjektu(), v); }

}  // namespace

// ---- TfUstawNMT ---------------------------------------------------------------------------

TfUstawNMT::TfUstawNMT(QWidget* parent) : QDialog(parent) {
  setObjectName("fUstawNMT");
  setWindowTitle(QString::fromUtf8("Ustawienia generowania punktów NMT"));
  auto* v = new QVBoxLayout(this);
  auto* g = new QGroupBox(QString::fromUtf8("Odcięte"));
  auto* gl = new QGridLayout(g);
  RB_Auto = new QRadioButton(QString::fromUtf8("Automatycznie"));
  RB_Auto->setObjectName("RB_Auto");
  // The default that mode 0 relies on: PokazUstawienia checks a button just for modes 1 and 2.
  RB_Auto->setChecked(true);
  RB_AutoWskaz = new QRadioButton(QString::fromUtf8("Automatycznie + wskazanie"));
  RB_AutoWskaz->setObjectName("RB_AutoWskaz");
  RB_Wskaz = new QRadioButton(QString::fromUtf8("Wskazanie (z listy)"));
  RB_Wskaz->setObjectName("RB_Wskaz");
  CB_OdcMin = new QComboBox;
  CB_OdcMin->setObjectName("CB_OdcMin");
  CB_OdcMin->setEditable(true);
  for (int k : {-50, -40, -30, -25, -20, -15, -12, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1})
    CB_OdcMin->addItem(QString::number(k));
  // Adding items has made the first one, -50, the current text, so the default is written after
  // them. The items are only proposals, as the box also takes a typed value.
  CB_OdcMin->setEditText("-10");
  CB_OdcMax = new QComboBox;
  CB_OdcMax->setObjectName("CB_OdcMax");
  CB_OdcMax->setEditable(true);
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 25, 30, 40, 50})
    CB_OdcMax->addItem(QString::number(k));
  CB_OdcMax->setEditText("10");
  gl->addWidget(RB_Auto, 0, 0);
  gl->addWidget(RB_AutoWskaz, 1, 0);
  gl->addWidget(RB_Wskaz, 2, 0);
  gl->addWidget(CB_OdcMin, 0, 1);
  gl->addWidget(CB_OdcMax, 0, 2);
  v->addWidget(g);
  v->addWidget(new QLabel(QString::fromUtf8("Lista odciętych do obliczenia rzędnych :")));
  // One row, with one abscissa in each cell. The 31 columns are the most values the user can give,
  // and both copying loops take their length from columnCount().
  SG_ListaOdc = new QTableWidget(1, 31);
  SG_ListaOdc->setObjectName("SG_ListaOdc");
  SG_ListaOdc->verticalHeader()->hide();
  v->addWidget(SG_ListaOdc);
  B_Zamknij = Przycisk("B_Zamknij", "Zamknij");
  v->addWidget(B_Zamknij);
  connect(B_Zamknij, &QPushButton::clicked, this, [this] { accept(); });
  // a value typed into the list widens its column as far as it needs
  connect(SG_ListaOdc, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { DopasujKolumne(i->column()); });
  // Has to come last: it sets fonts and sizes on both boxes and the table, then measures them.
  UstawCzcionke(13);
}

void TfUstawNMT::DopasujSzerokosci() {
  // the widest text each box shows: the stored limits (-1000,00 and 1000,00) or what it holds
  for (QComboBox* c : {CB_OdcMin, CB_OdcMax}) {
    // Measured with the box's own font, so this method has to run again after each change of font
    // or text, as UstawCzcionke and PokazUstawienia do.
    const QFontMetrics fm(c->font());
    int tekst = fm.horizontalAdvance(QString::fromUtf8(nmt::NajszerszaOdcietaNMT()));
    tekst = std::max(tekst, fm.horizontalAdvance(c->currentText()));
    // The style adds the frame and the arrow button to the text size, and how much depends on the
    // box being editable and framed. The result is a minimum, so the layout may still make the box
    // wider.
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.frame = c->hasFrame();
    // the line edit inside keeps a margin of a few pixels on each side of its text
    const QSize tresc(tekst + 8, fm.height());
    c->setMinimumWidth(c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, tresc, c).width());
  }
  for (int k = 0; k < SG_ListaOdc->columnCount(); ++k) DopasujKolumne(k);
}

void TfUstawNMT::DopasujKolumne(int k) {
  // Also called from the itemChanged signal with the column the item reports, hence the range
  // check. A cell without an item counts as width 0 and gets the default width.
  if (k < 0 || k >= SG_ListaOdc->columnCount()) return;
  const int domyslna = SG_ListaOdc->horizontalHeader()->defaultSectionSize();
  const QTableWidgetItem* i = SG_ListaOdc->item(0, k);
  const int tekst = i ? QFontMetrics(SG_ListaOdc->font()).horizontalAdvance(i->text()) : 0;
  // the cell's text keeps the margins the view draws it with
  const int margines = 2 * (SG_ListaOdc->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, SG_ListaOdc) + 1) + 2;
  // The default width is the lower bound. With a default of 67 px and margins of 8 px, a text of
  // 70 px gives 78, while one of 40 px leaves 67, so a column shrinks back after a long text is
  // shortened.
  SG_ListaOdc->setColumnWidth(k, std::max(domyslna, tekst + margines));
}

void TfUstawNMT::PokazUstawienia() {
  const nmt::TUstawieniaNMTTekst t = nmt::PokazUstawienia();
  CB_OdcMin->setEditText(Q(t.OdcMin));
  CB_OdcMax->setEditText(Q(t.OdcMax));
  for (int k = 0; k < SG_ListaOdc->columnCount(); ++k) {
    // Cells beyond the end of the stored list are blanked, otherwise they would keep entries from
    // an earlier fill.
    const QString s = k < static_cast<int>(t.Lista.size()) ? Q(t.Lista[static_cast<size_t>(k)]) : QString();
    // The table owns the new item and deletes the one it replaces.
    SG_ListaOdc->setItem(0, k, new QTableWidgetItem(s));
  }
  // Mode 0 touches no button. It shows correctly because a new dialog starts with RB_Auto checked,
  // and after a save the button for mode 0 is already the checked one.
  if (t.Tryb == 1) RB_AutoWskaz->setChecked(true);
  else if (t.Tryb == 2) RB_Wskaz->setChecked(true);
  DopasujSzerokosci();
}

// Hands the typed texts over unparsed and then shows the settings again, so the widgets display
// what was stored and not what was typed.
void TfUstawNMT::ZapiszUstawienia() {
  nmt::TUstawieniaNMTTekst t;
  t.OdcMin = S(CB_OdcMin->currentText());
  t.OdcMax = S(CB_OdcMax->currentText());
  for (int k = 0; k < SG_ListaOdc->columnCount(); ++k) {
    const QTableWidgetItem* i = SG_ListaOdc->item(0, k);
    // A cell never filled has no item; it still adds an empty text, so that list positions equal
    // column numbers.
    t.Lista.push_back(i ? S(i->text()) : std::string());
  }
  t.Tryb = RB_AutoWskaz->isChecked() ? 1 : RB_Wskaz->isChecked() ? 2 : 0;
  nmt::ZapiszUstawienia(t);
  PokazUstawienia();
}

void TfUstawNMT::UstawCzcionke(int32_t h) {
  QFont f = SG_ListaOdc->font();
  f.setPixelSize(std::max(1, h));
  SG_ListaOdc->setFont(f);
  CB_OdcMin->setFont(f);
  CB_OdcMax->setFont(f);
  // For h = 13 a row is 21 px high, a column 67 px wide (21 * 3.2 = 67.2, cut to an integer) and
  // the table 44 px high (23 + 21). The final call then widens the columns whose text needs more.
  SG_ListaOdc->verticalHeader()->setDefaultSectionSize(h + 8);
  SG_ListaOdc->horizontalHeader()->setDefaultSectionSize(static_cast<int>((h + 8) * 3.2));
  SG_ListaOdc->setFixedHeight((h + 10) * 1 + 21);
  DopasujSzerokosci();
}

void TfUstawNMT::done(int r) {
  // accept() and reject() both end in done(), so the settings are saved on each way of closing,
  // Escape and the window's close button included. The dialog has no way out that drops the
  // changes.
  ZapiszUstawienia();
  QDialog::done(r);
}

// ---- TfNMT --------------------------------------------------------------------------------

TfNMT::TfNMT(QWidget* parent) : QDialog(parent) {
  setObjectName("fNMT");
  setWindowTitle("NMT");
  auto* glowny = new QHBoxLayout(this);
  auto* lewa = new QVBoxLayout;
  auto* prawa = new QVBoxLayout;
  glowny->addLayout(lewa);
  glowny->addLayout(prawa);

  auto* gw = new QGroupBox(QString::fromUtf8("Wprowadzenie danych"));
  auto* gwl = new QVBoxLayout(gw);
  WczytajNMT = Przycisk("WczytajNMT", "Wczytaj  NMT z pliku ....");
  CB_zTrasa = Pole("CB_zTrasa", "oraz trasa z *.mtp", false);
  Button2 = Przycisk("Button2", "Wczytaj trasę z pliku *.mtp");
  B_OdswiezNMT = Przycisk("B_OdswiezNMT", "Odśwież");
  for (QWidget* w : std::initializer_list<QWidget*>{WczytajNMT, CB_zTrasa, Button2, B_OdswiezNMT})
    gwl->addWidget(w);
  lewa->addWidget(gw);

  auto* gi = new QGroupBox(QString::fromUtf8("Info. współrzędne i NMT"));
  auto* gil = new QGridLayout(gi);
  L_SciezkaDoPliku = Etykieta("L_SciezkaDoPliku");
  I_iWspNMT = Etykieta("I_iWspNMT", "-");
  L_iLinieNMT = Etykieta("L_iLinieNMT", "-");
  L_iTroNMT = Etykieta("L_iTroNMT", "-");
  LabMinX = Etykieta("LabMinX", "-");
  LabMaxX = Etykieta("LabMaxX", "-");
  LabMinY = Etykieta("LabMinY", "-");
  LabMaxY = Etykieta("LabMaxY", "-");
  LabMinZ = Etykieta("LabMinZ", "-");
  LabMaxZ = Etykieta("LabMaxZ", "-");
  WczytanePunkty = new QPlainTextEdit;
  WczytanePunkty->setObjectName("WczytanePunkty");
  WczytanePunkty->setReadOnly(true);
  gil->addWidget(L_SciezkaDoPliku, 0, 0, 1, 4);
  gil->addWidget(I_iWspNMT, 1, 0, 1, 4);
  gil->addWidget(L_iLinieNMT, 2, 0, 1, 4);
  gil->addWidget(L_iTroNMT, 3, 0, 1, 4);
  // Counts the grid rows from here on. The four rows above are fixed, the loop takes one for each
  // of X, Y and Z, and the list heading and the list follow.
  int r = 4;
  for (auto [t, a, b] : {std::tuple{"X", LabMinX, LabMaxX}, std::tuple{"Y", LabMinY, LabMaxY},
                         std::tuple{"Z", LabMinZ, LabMaxZ}}) {
    gil->addWidget(new QLabel(QString(t) + " min/max:"), r, 0);
    gil->addWidget(a, r, 1);
    gil->addWidget(b, r, 2);
    ++r;
  }
  gil->addWidget(new QLabel(QString::fromUtf8("Lista  punktów NMT:")), r++, 0, 1, 4);
  gil->addWidget(WczytanePunkty, r++, 0, 1, 4);
  lewa->addWidget(gi);

  auto* gt = new QGroupBox(QString::fromUtf8("Info. TRASA"));
  auto* gtl = new QGridLayout(gt);
  TMinX = Etykieta("TMinX", "-");
  TMaxX = Etykieta("TMaxX", "-");
  TMinY = Etykieta("TMinY", "-");
  TMaxY = Etykieta("TMaxY", "-");
  OpisWspol = Etykieta("OpisWspol");
  WczytanaTrasa = new QPlainTextEdit;
  WczytanaTrasa->setObjectName("WczytanaTrasa");
  WczytanaTrasa->setReadOnly(true);
  gtl->addWidget(new QLabel("X min/max:"), 0, 0);
  gtl->addWidget(TMinX, 0, 1);
  gtl->addWidget(TMaxX, 0, 2);
  gtl->addWidget(new QLabel("Y min/max:"), 1, 0);
  gtl->addWidget(TMinY, 1, 1);
  gtl->addWidget(TMaxY, 1, 2);
  gtl->addWidget(OpisWspol, 2, 0, 1, 3);
  gtl->addWidget(new QLabel(QString::fromUtf8("Lista załomy trasa:")), 3, 0, 1, 3);
  gtl->addWidget(WczytanaTrasa, 4, 0, 1, 3);
  lewa->addWidget(gt);

  GB_Niweleta = new QGroupBox(QString::fromUtf8("Niweleta"));
  GB_Niweleta->setObjectName("GB_Niweleta");
  auto* gn = new QGridLayout(GB_Niweleta);
  WstawTerenDoNiwelety =
      Przycisk("WstawTerenDoNiwelety", "              Wstaw teren niwelety                  ");
  CB_NiwEliminacja = Pole("CB_NiwEliminacja", "Włącz eliminację punktów dla niwelety", true);
  B_PokazPodgladNiwel = Przycisk("B_PokazPodgladNiwel", "Pokaż podgląd punktów");
  B_PokazListaNiwel = Przycisk("B_PokazListaNiwel", "Pokaż listę punktów");
  CB_WstawPoczKoncGNiw = Pole("CB_WstawPoczKoncGNiw", "Wstaw pocz. i końc. punkt niwelety z terenu", false);
  ST_N1 = Etykieta("ST_N1", "Parametry:   hdop[m]=");
  ST_N2 = Etykieta("ST_N2", "lmax[m]=");
  L_hdop = Etykieta("L_hdop", "0,010");
  L_Lmax = Etykieta("L_Lmax", "1,00");
  SB_hdop = Pasek("SB_hdop", 1000);
  SB_lmax = Pasek("SB_lmax", 100);
  gn->addWidget(WstawTerenDoNiwelety, 0, 0, 1, 3);
  gn->addWidget(CB_NiwEliminacja, 1, 0, 1, 3);
  gn->addWidget(ST_N1, 2, 0);
  gn->addWidget(L_hdop, 2, 1);
  gn->addWidget(SB_hdop, 2, 2);
  gn->addWidget(ST_N2, 3, 0);
  gn->addWidget(L_Lmax, 3, 1);
  gn->addWidget(SB_lmax, 3, 2);
  gn->addWidget(CB_WstawPoczKoncGNiw, 4, 0, 1, 3);
  gn->addWidget(B_PokazPodgladNiwel, 5, 0);
  gn->addWidget(B_PokazListaNiwel, 5, 1);
  prawa->addWidget(GB_Niweleta);

  GB_Przekroje = new QGroupBox(QString::fromUtf8("Przekroje poprzeczne"));
  GB_Przekroje->setObjectName("GB_Przekroje");
  auto* gp = new QGridLayout(GB_Przekroje);
  B_WstawPP = Przycisk("B_WstawPP", "Wstaw teren do zadeklarowanych  przekrojów");
  L_NMTUstawienia1 = Etykieta("L_NMTUstawienia1");
  L_NMTUstawienia2 = Etykieta("L_NMTUstawienia2");
  B_UstawNMT = Przycisk("B_UstawNMT", "Ustawienia NMT");
  B_UstawNMT->setToolTip(QString::fromUtf8("Wprowadzenie danych\nz NMT"));
  CB_PP_Eliminacja = Pole("CB_PP_Eliminacja", "Włącz eliminację punktów dla przekrojów", true);
  ST_PP1 = Etykieta("ST_PP1", "Parametry:   hdop[m]=");
  ST_PP2 = Etykieta("ST_PP2", "lmax[m]=");
  l_PP_Hdop = Etykieta("l_PP_Hdop", "0,010");
  l_PP_lmax = Etykieta("l_PP_lmax", "1,00");
  SB_PP_hdop = Pasek("SB_PP_hdop", 500);
  SB_PP_lmax = Pasek("SB_PP_lmax", 100);
  CB_AllPP = Pole("CB_AllPP", "Wszystkie PP", true);
  ST_Pik1 = Etykieta("ST_Pik1", "Przekroje od");
  CB_PikStart = new QComboBox;
  CB_PikStart->setObjectName("CB_PikStart");
  CB_PikStart->setEditable(true);
  ST_Pik2 = Etykieta("ST_Pik2", "do");
  CB_PikKoniec = new QComboBox;
  CB_PikKoniec->setObjectName("CB_PikKoniec");
  CB_PikKoniec->setEditable(true);
  B_PikMaxy = Przycisk("B_PikMaxy", "Wstaw maxy");
  B_PokazListePP = Przycisk("B_PokazListePP", "Pokaż listę punktów");
  B_ListaPP = Przycisk("B_ListaPP", "Lista przekrojów         ");
  gp->addWidget(B_WstawPP, 0, 0, 1, 3);
  gp->addWidget(L_NMTUstawienia1, 1, 0, 1, 2);
  gp->addWidget(B_UstawNMT, 1, 2);
  gp->addWidget(L_NMTUstawienia2, 2, 0, 1, 3);
  gp->addWidget(CB_PP_Eliminacja, 3, 0, 1, 3);
  gp->addWidget(ST_PP1, 4, 0);
  gp->addWidget(l_PP_Hdop, 4, 1);
  gp->addWidget(SB_PP_hdop, 4, 2);
  gp->addWidget(ST_PP2, 5, 0);
  gp->addWidget(l_PP_lmax, 5, 1);
  gp->addWidget(SB_PP_lmax, 5, 2);
  gp->addWidget(CB_AllPP, 6, 0);
  gp->addWidget(ST_Pik1, 7, 0);
  gp->addWidget(CB_PikStart, 7, 1);
  gp->addWidget(ST_Pik2, 8, 0);
  gp->addWidget(CB_PikKoniec, 8, 1);
  gp->addWidget(B_PikMaxy, 8, 2);
  gp->addWidget(B_PokazListePP, 9, 0);
  prawa->addWidget(GB_Przekroje);
  prawa->addWidget(B_ListaPP);
  Progress = new QProgressBar;
  Progress->setObjectName("Progress");
  L_Progress = Etykieta("L_Progress", " Robi się .. ");
  prawa->addWidget(L_Progress);
  prawa->addWidget(Progress);
  B_Zamknij = Przycisk("B_Zamknij", "Zamknij");
  prawa->addWidget(B_Zamknij);
  prawa->addStretch();
  // These two calls hide widgets, so they have to wait until all of those exist. The range fields
  // start hidden because CB_AllPP starts checked.
  Postep(false);
  PokazZakresPP(false);

  connect(WczytajNMT, &QPushButton::clicked, this, [this] { WczytajNMTClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(B_OdswiezNMT, &QPushButton::clicked, this, [this] { B_OdswiezNMTClick(); });
  connect(WstawTerenDoNiwelety, &QPushButton::clicked, this, [this] { WstawTerenDoNiweletyClick(); });
  connect(B_PokazPodgladNiwel, &QPushButton::clicked, this, [this] { B_PokazPodgladNiwelClick(); });
  connect(B_PokazListaNiwel, &QPushButton::clicked, this, [this] { B_PokazListaNiwelClick(); });
  connect(B_WstawPP, &QPushButton::clicked, this, [this] { B_WstawPPClick(); });
  connect(B_PokazListePP, &QPushButton::clicked, this, [this] { B_PokazListePPClick(); });
  connect(B_PikMaxy, &QPushButton::clicked, this, [this] { B_PikMaxyClick(); });
  connect(B_UstawNMT, &QPushButton::clicked, this, [this] { B_UstawNMTClick(); });
  connect(B_ListaPP, &QPushButton::clicked, this, [this] { B_ListaPPClick(); });
  connect(B_Zamknij, &QPushButton::clicked, this, [this] { close(); });
  // clicked comes from the user and not from setChecked(), so Otwarcie and UstawOpcjeZPliku can
  // set the box without writing back into WlasnosciNMT.
  connect(CB_NiwEliminacja, &QCheckBox::clicked, this, [this] {
    WlasnosciNMT.Eliminacja = CB_NiwEliminacja->isChecked();
    UstawWidok();
  });
  connect(CB_PP_Eliminacja, &QCheckBox::clicked, this, [this] {
    WlasnosciNMT.EliminacjaPP = CB_PP_Eliminacja->isChecked();
    UstawWidok();
  });
  connect(CB_AllPP, &QCheckBox::clicked, this, [this] { PokazZakresPP(!CB_AllPP->isChecked()); });
  // valueChanged, unlike clicked, also fires when code moves the bar. Both bars of a pair share
  // one handler, which reads both positions, and UstawOpcjeZPliku has to allow for that.
  connect(SB_hdop, &QScrollBar::valueChanged, this, [this] { SB_hdopChange(); });
  connect(SB_lmax, &QScrollBar::valueChanged, this, [this] { SB_hdopChange(); });
  connect(SB_PP_hdop, &QScrollBar::valueChanged, this, [this] { SB_PP_hdopChange(); });
  connect(SB_PP_lmax, &QScrollBar::valueChanged, this, [this] { SB_PP_hdopChange(); });
}

void TfNMT::Postep(bool widoczny, int32_t maks) {
  Progress->setVisible(widoczny);
  L_Progress->setVisible(widoczny);
  if (widoczny) {
    // Callers pass a count minus one, which is -1 for an empty table; the lower bound of 0 keeps
    // the range valid. Hiding leaves range and value alone, and the next showing resets them.
    Progress->setRange(0, std::max(0, maks));
    Progress->setValue(0);
  }
}

void TfNMT::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Everything is read again at each show, as the route, the sections and the options are shared
  // and may have changed while the dialog was closed.
  Otwarcie();
}

void TfNMT::WypelnijZakresy() {
  // Refilling drops a range the user has typed. The first item added becomes current, so
  // afterwards both boxes show the station of the first section.
  CB_PikStart->clear();
  CB_PikKoniec->clear();
  for (const auto& p : TabelaPP) {
    const QString s = Q(txt::FormatFloat("############0.00", p.Pikietaz));
    CB_PikStart->addItem(s);
    CB_PikKoniec->addItem(s);
  }
}

void TfNMT::Otwarcie() {
  WypelnijZakresy();
  auto& w = WlasnosciNMT;
  // The profile preview lasts until the dialog is shown again: B_PokazPodgladNiwelClick sets the
  // flag and closes the dialog, and this line ends it.
  w.PodgladNiw = false;
  // Both boxes have to be set before UstawWidok, which reads their state, not the options, to show
  // or hide the parameter rows.
  CB_NiwEliminacja->setChecked(w.Eliminacja);
  CB_PP_Eliminacja->setChecked(w.EliminacjaPP);
  l_PP_lmax->setText(Q(txt::FormatFloat("############0.00", w.lmaxPP)));
  l_PP_Hdop->setText(Q(txt::FormatFloat("############0.000", w.hdopPP)));
  L_Lmax->setText(Q(txt::FormatFloat("############0.00", w.lmax)));
  L_hdop->setText(Q(txt::FormatFloat("############0.000", w.hdop)));
  UstawWidok();
  PokazDaneNMT();
}

void TfNMT::SB_hdopChange() {
  // Positions are whole steps of 0.001 m for hdop and 0.1 m for lmax: position 25 gives 0.025 and
  // position 15 gives 1.50. The stored value is parsed back from the label's text, so label and
  // value agree to the digit shown.
  const std::string h = Funkcje.PoprawSeparator(txt::FormatFloat("####0.000", SB_hdop->value() * 0.001));
  const std::string l = Funkcje.PoprawSeparator(txt::FormatFloat("####0.00", SB_lmax->value() * 0.1));
  L_hdop->setText(Q(h));
  L_Lmax->setText(Q(l));
  double v = 0.0;
  // A text that does not parse leaves the stored option as it was.
  if (txt::TryStrToFloat(l, v)) WlasnosciNMT.lmax = static_cast<float>(v);
  if (txt::TryStrToFloat(h, v)) WlasnosciNMT.hdop = static_cast<float>(v);
}

void TfNMT::SB_PP_hdopChange() {
  // Same conversion as SB_hdopChange, but into the separate pair hdopPP and lmaxPP, so thinning of
  // the sections can be set apart from that of the profile.
  const std::string h = Funkcje.PoprawSeparator(txt::FormatFloat("####0.000", SB_PP_hdop->value() * 0.001));
  const std::string l = Funkcje.PoprawSeparator(txt::FormatFloat("####0.00", SB_PP_lmax->value() * 0.1));
  l_PP_Hdop->setText(Q(h));
  l_PP_lmax->setText(Q(l));
  double v = 0.0;
  if (txt::TryStrToFloat(l, v)) WlasnosciNMT.lmaxPP = static_cast<float>(v);
  if (txt::TryStrToFloat(h, v)) WlasnosciNMT.hdopPP = static_cast<float>(v);
}

void TfNMT::UstawOpcjeZPliku(const nmtplik::OpcjeNMT& o, bool starszy) {
  // A file that brought no options leaves the check box, the bars and the labels as they are.
  if (!o.Jest) return;
  auto& w = WlasnosciNMT;
  CB_NiwEliminacja->setChecked(w.Eliminacja);
  // a position that changes runs the handler, which takes both values from the scroll bars
  // (both positions come from the values read: the first bar's handler must not put the other
  // bar's old position into lmax before that bar is set)
  const int ph = static_cast<int>(std::nearbyint(static_cast<double>(w.hdop) * 1000.0));
  // Rounding is needed because a float may lie just under its decimal value: 0.7f * 10 is
  // 6.9999999, which a plain cast would cut to 6 instead of 7.
  const int pl = static_cast<int>(std::nearbyint(static_cast<double>(w.lmax) * 10.0));
  // setValue keeps the position inside the bar's range: an hdop of 1.5 asks for 1500 and stops at
  // 1000, and if that moves the bar, the handler stores 1.000.
  SB_hdop->setValue(ph);
  SB_lmax->setValue(pl);
  if (starszy) {
    L_hdop->setText(Q(txt::FormatFloat("####0.000", SB_hdop->value() * 0.001)));
    L_Lmax->setText(Q(txt::FormatFloat("####0.00", SB_lmax->value() * 0.1)));
  } else {
    L_hdop->setText(Q(txt::FormatFloat("####0.000", w.hdop)));
    L_Lmax->setText(Q(txt::FormatFloat("####0.00", w.lmax)));
  }
}

bool TfNMT::CzytajTeren(const std::string& sciezka, const std::string& rodzaj) {
  // Chooses the reader and, in UstawOpcjeZPliku, where the label texts come from. Any other kind
  // goes to the MTP reader, so callers have to turn away an empty kind first.
  const bool starszy = rodzaj == "NMT";
  // the memory the heap keeps goes back before the model is read, and what the model replaced
  // (or the refused file's lists) left behind after
  rt::OddajPamiec();
  const nmtplik::Wynik w = starszy ? nmtplik::WczytajTerenNMT(sciezka) : nmtplik::WczytajTerenMTP(sciezka);
  rt::OddajPamiec();
  // On failure the title and the option widgets stay untouched, and the message has already been
  // shown, so callers just stop.
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Blad, plat::MessageKind::Error);
    return false;
  }
  setWindowTitle(Q(sciezka));
  UstawOpcjeZPliku(w.Opcje, starszy);
  return true;
}

bool TfNMT::CzytajTrase(const std::string& sciezka, const std::string& rodzaj) {
  // Reads the route alone. Unlike CzytajTeren it sets neither the title nor the options from the
  // result.
  const nmtplik::Wynik w =
      rodzaj == "NMT" ? nmtplik::WczytajTraseNMT(sciezka) : nmtplik::WczytajTraseMTP(sciezka);
  if (!w.Ok) plat::Questions().ShowMessage(w.Blad, plat::MessageKind::Error);
  return w.Ok;
}

void TfNMT::WczytajNMTClick() {
  plat::FileRequest r;
  r.filter = "Pliki Numerycznego Modelu Terenu|*.nmt|Pliki Model Terenu|*.mtp|Wszystkie pliki|*.*";
  r.filterIndex = 2;
  r.defaultExt = "mtp";
  r.initialDir = FolderDialogu();
  std::string sciezka;
  if (plat::Questions().AskOpenFile(r, sciezka)) {
    const std::string rodzaj = nmtplik::RodzajPliku(sciezka);
    bool ok = !rodzaj.empty();
    // The route goes first, and if it fails the terrain is not read. A terrain failure after it
    // does not take the new route back here.
    if (ok && CB_zTrasa->isChecked()) ok = CzytajTrase(sciezka, rodzaj);
    if (ok) ok = CzytajTeren(sciezka, rodzaj);
    if (ok) {
      PokazDaneNMT();
      L_SciezkaDoPliku->setText(Q(sciezka));
      kTrasa.rNMT = true;
      WlasnosciNMT.PlikNMT = sciezka;
      // Offers to add the end points just when the profile has no points yet; the user can still
      // change the box before inserting the terrain.
      CB_WstawPoczKoncGNiw->setChecked(wlNiw.Liczba == 0);
    }
  }
  // Runs after a cancelled or failed load as well, since a route may have been read before the
  // terrain was refused.
  PokazDaneNMT();
  if (ZoomWszystko) ZoomWszystko();
  // The request to load the route too holds for one click and has to be ticked again for the next
  // file.
  CB_zTrasa->setChecked(false);
  UstawWidok();
}

void TfNMT::Button2Click() {
  plat::FileRequest r;
  r.filter = "Pliki Numerycznego Modelu Terenu|*.nmt|Pliki Model Terenu|*.mtp|Wszystkie pliki|*.*";
  r.filterIndex = 2;
  r.defaultExt = "mtp";
  r.initialDir = FolderDialogu();
  std::string sciezka;
  if (plat::Questions().AskOpenFile(r, sciezka)) {
    const std::string rodzaj = nmtplik::RodzajPliku(sciezka);
    // Nothing is redrawn or flagged unless the route was read. UstawWidok below runs in any case.
    if (!rodzaj.empty() && CzytajTrase(sciezka, rodzaj)) {
      kTrasa.rNMT = true;
      CB_WstawPoczKoncGNiw->setChecked(wlNiw.Liczba == 0);
      PokazDaneNMT();
      if (ZoomWszystko) ZoomWszystko();
    }
  }
  UstawWidok();
}

void TfNMT::B_OdswiezNMTClick() {
  // The path is taken from the label that PokazDaneNMT fills, so this reloads the terrain shown,
  // without its route.
  const std::string sciezka = S(L_SciezkaDoPliku->text());
  std::error_code ec;
  // The error code overload does not throw: a path that cannot be examined counts as no file and
  // ends in the message below, as does an empty path.
  if (!sciezka.empty() && std::filesystem::is_regular_file(sciezka, ec)) {
    const std::string rodzaj = nmtplik::RodzajPliku(sciezka);
    if (!rodzaj.empty() && CzytajTeren(sciezka, rodzaj)) {
      PokazDaneNMT();
      kTrasa.rNMT = true;
      if (PrzerysujPlan) PrzerysujPlan();
    }
  } else {
    plat::Questions().ShowMessage("Plik " + sciezka + " nie istnieje!");
  }
  UstawWidok();
}

void TfNMT::PokazDaneNMT() {
  const nmtplik::DaneNMT d = nmtplik::PokazDaneNMT();
  // The count of points left out of the list goes along, so the text is built from both.
  WczytanePunkty->setPlainText(Q(txt::TekstListy(d.Punkty, d.PunktyPominiete)));
  LabMinX->setText(Q(d.LabMinX));
  LabMaxX->setText(Q(d.LabMaxX));
  LabMinY->setText(Q(d.LabMinY));
  LabMaxY->setText(Q(d.LabMaxY));
  LabMinZ->setText(Q(d.LabMinZ));
  LabMaxZ->setText(Q(d.LabMaxZ));
  I_iWspNMT->setText(Q(d.IloscPunktow));
  L_iLinieNMT->setText(Q(d.IloscLinii));
  L_iTroNMT->setText(Q(d.IloscTrojkatow));
  QString trasa;
  for (const auto& l : d.Trasa) trasa += Q(l) + '\n';
  WczytanaTrasa->setPlainText(trasa);
  TMinX->setText(Q(d.TMinX));
  TMaxX->setText(Q(d.TMaxX));
  TMinY->setText(Q(d.TMinY));
  TMaxY->setText(Q(d.TMaxY));
  OpisWspol->setText(Q(d.OpisWspol));
  const plat::TColor k = d.KolorOpisu;
  // The low byte of a TColor is red and the third is blue, so 255 becomes rgb(255,0,0).
  OpisWspol->setStyleSheet(QString("color: rgb(%1,%2,%3)").arg(k & 0xFF).arg((k >> 8) & 0xFF).arg((k >> 16) & 0xFF));
  L_SciezkaDoPliku->setText(Q(d.Sciezka));
}

void TfNMT::PokazZakresPP(bool widoczny) {
  for (QWidget* w : std::initializer_list<QWidget*>{ST_Pik1, CB_PikStart, ST_Pik2, CB_PikKoniec, B_PikMaxy})
    w->setVisible(widoczny);
}

void TfNMT::UstawWidok() {
  const auto& w = WlasnosciNMT;
  const bool trasa = DaneUstawieniaTrasy.TrasaPoprawna != 0;
  if (trasa) {
    // The panels need at least 4 entries in TrojkatyNMT: with 3 they stay hidden although the
    // route is valid. The sections panel needs at least one section as well.
    const bool model = TrojkatyNMT.size() >= 4;
    GB_Przekroje->setVisible(!TabelaPP.empty() && model);
    GB_Niweleta->setVisible(model);
    B_ListaPP->setVisible(model);
    if (model) {
      // The parameter rows follow the check boxes, so a handler or loader has to set these before
      // calling this method.
      const bool n = CB_NiwEliminacja->isChecked(), p = CB_PP_Eliminacja->isChecked();
      for (QWidget* x : std::initializer_list<QWidget*>{ST_N1, ST_N2, L_hdop, L_Lmax, SB_hdop, SB_lmax})
        x->setVisible(n);
      for (QWidget* x :
           std::initializer_list<QWidget*>{ST_PP1, ST_PP2, l_PP_Hdop, l_PP_lmax, SB_PP_hdop, SB_PP_lmax})
        x->setVisible(p);
      if (wlNiw.Poprawna)
        GB_Niweleta->setTitle(Q("NIWELETA  Punktów terenu =" + std::to_string(wlTer.Liczba) + "(" +
                                Fp(wlTer.PikPoczatkowy) + ";" + Fp(wlTer.PikKoncowy) + ")"));
      else
        GB_Niweleta->setTitle(Q("NIWELETA - brat definicji terenu"));
    }
  } else {
    GB_Przekroje->setVisible(false);
    GB_Niweleta->setVisible(false);
    B_ListaPP->setVisible(false);
  }
  L_NMTUstawienia1->setText(
      Q(w.TrybAUTO ? "Tryb AUTO odcMin= " + txt::FormatFloat("#########0.00", w.odcMin) +
                         ";  odcMax= " + txt::FormatFloat("#########0.00", w.odcMax)
                   : std::string("Tryb AUTO wyłączony")));
  L_NMTUstawienia2->setText(Q(w.TrybWSKAZ ? "Tryb WSKAŻ lista " + std::to_string(w.iListaOdc) + " punktów."
                                          : std::string("Tryb WSKAŻ wyłączony")));
  // Has the last word on B_ListaPP, so it must stay after the blocks above. A valid profile shows
  // the button even without a route, and a valid route without a valid profile hides it even when
  // a model is loaded. With neither, it stays hidden from above.
  if (wlNiw.Poprawna) {
    B_ListaPP->setVisible(true);
    B_ListaPP->setText(TabelaPP.empty() ? QString::fromUtf8("BRAK PRZEKROJÓW!")
                                        : QString::fromUtf8("Lista przekrojów"));
  } else if (trasa) {
    B_ListaPP->setVisible(false);
  }
}

void TfNMT::WstawTerenDoNiweletyClick() {
  // The question is asked just when there is terrain to lose; an empty terrain line is filled at
  // once.
  if (wlTer.Liczba > 0) {
    const std::vector<std::string> l = {
        " ",
        " Narzędzie  \"Wstaw teren niwelety \" usunie całkowicie ",
        " definicję terenu istniejącego dla niwelety oraz zastąpi ją    ",
        " wartościami odczytanymi z NMT i trasy. ",
        " \"Wstaw pocz. i konc. punkt niwelety z terenu\"  - wpisze pierwszy",
        " i ostatni punkt do tabeli niwelety",
        " ",
        " Operacji tej nie można cofnąć ",
        " Aby wczytać nowe dane terenu do niwelety naciśnij \"Kontynuacja\" "};
    // Without a Notki callback nobody can confirm, and that counts as a refusal, so existing
    // terrain is not replaced unasked.
    if (!Notki || !Notki(l)) {
      UstawWidok();
      return;
    }
  }
  const auto& w = WlasnosciNMT;
  // The range ends at the number of route vertices minus one, for example 4 for 5 vertices, and
  // the reader reports its position through the callback. Without vertices the maximum is 0.
  Postep(true, std::max(0, DaneUstawieniaTrasy.LiczbaZalomow - 1));
  nmt::OdczytajOsTrasy([this](int32_t v) { Progress->setValue(v); });
  nmt::SortujOdczyt();
  nmt::EliminujOdczytNiwelety(w.hdop, w.lmax);
  PokazDaneNMT();
  // Returns how many points did not fit into the terrain line, which the message reports as left
  // out at the end.
  const int32_t pominiete = nmt::OdczytDoTerenuNiwelety(CB_WstawPoczKoncGNiw->isChecked());
  std::string m;
  if (w.Eliminacja)
    m = "Wprowadzono teren do NIWELETY; Eliminacja - WŁĄCZONA; Punktów : " +
        std::to_string(PunktyOdczytuNMT.size()) + " - " + std::to_string(LiczbaUsunietychNMT) +
        "(ilość usuniętych) = " + std::to_string(LiczbaNiwNMT);
  else
    m = "Wprowadzono teren do NIWELETY; Eliminacja - wyłączona; Punktów : " + std::to_string(LiczbaNiwNMT);
  // A value above 0 says that a tolerance was applied to fit the points into the line's capacity,
  // and the message names it. Points cut off at the end are reported separately below.
  if (HdopLimituNMT > 0.0)
    m += "; linia terenu mieści " + std::to_string(MaxPunktowNiw) + " punktów: " + nmt::OpisLimituNMT(HdopLimituNMT);
  if (pominiete > 0)
    m += "; linia terenu mieści " + std::to_string(MaxPunktowNiw) + " punktów: pominięto " +
         std::to_string(pominiete) + " ostatnich";
  plat::Questions().ShowMessage(m);
  ProjektZmieniony = 1;
  // The member callback hides the namespace function of the same name, so the fallback needs the
  // tarvo2:: prefix; without it the else branch would name the empty member again.
  if (PrzeliczNiwelety) PrzeliczNiwelety();
  else tarvo2::PrzeliczNiwelety();
  // Adding the profile's end points is a one-time request, so a repeated insertion does not carry
  // it out again.
  CB_WstawPoczKoncGNiw->setChecked(false);
  ZmienneProg.KasujZaznaczenieN();
  Postep(false);
  UstawWidok();
}

void TfNMT::B_PokazPodgladNiwelClick() {
  Postep(true, std::max(0, DaneUstawieniaTrasy.LiczbaZalomow - 1));
  nmt::OdczytajOsTrasy([this](int32_t v) { Progress->setValue(v); });
  nmt::SortujOdczyt();
  nmt::EliminujOdczytNiwelety(WlasnosciNMT.hdop, WlasnosciNMT.lmax);
  PokazDaneNMT();
  // Nothing is written to the profile here. The points stay in the shared buffer, and the flag has
  // to be set before the plan is redrawn.
  WlasnosciNMT.PodgladNiw = true;
  Postep(false);
  close();
  if (PrzerysujPlan) PrzerysujPlan();
}

namespace {

std::vector<std::string> Naglowek(const std::string& tytul, const std::string& projekt,
                                  const std::string& plik) {
  // The clock is read once, so date and time belong to the same moment even around midnight.
  const txt::TDateTime t = txt::Now();
  const std::string kreska(83, '-');
  return {kreska, tytul, kreska, "", "Projekt   :" + projekt, "Plik      :" + plik,
          "Utworzony : data: " + txt::DateToStr(t) + " godz. " + txt::TimeToStr(t), ""};
}

}  // namespace

void TfNMT::B_PokazListaNiwelClick() {
  // Same sampling steps as the insertion, but the points go to the report alone and the profile
  // keeps its terrain.
  Postep(true, std::max(0, DaneUstawieniaTrasy.LiczbaZalomow - 1));
  nmt::OdczytajOsTrasy([this](int32_t v) { Progress->setValue(v); });
  nmt::SortujOdczyt();
  nmt::EliminujOdczytNiwelety(WlasnosciNMT.hdop, WlasnosciNMT.lmax);
  PokazDaneNMT();
  Postep(false);
  auto l = Naglowek("       LISTA PUNKTÓW TERENU NIWELETY", NazwaProjektu ? NazwaProjektu() : "",
                    TytulOkna ? TytulOkna() : "");
  l.push_back(std::string(84, '-'));
  l.push_back("  NR        PIK.        RZE.   ");
  l.push_back(std::string(84, '-'));
  for (size_t i = 0; i < PunktyOdczytuNMT.size(); ++i) {
    // Each number is right-aligned to its column: for point 12, "12" fills columns 3 and 4 and an
    // elevation of "210.35" columns 25 to 30. The line starts with 29 blanks, and WKolumnie
    // extends it to 30.
    std::string s(29, ' ');
    WKolumnie(s, std::to_string(i + 1), 4);
    WKolumnie(s, Fp(PunktyOdczytuNMT[i].Odl), 16);
    WKolumnie(s, Fp(PunktyOdczytuNMT[i].Rz), 30);
    l.push_back(BezKoncowychSpacji(s));
  }
  if (!PunktyUsunieteNMT.empty()) {
    // A lone "-" stands for a full rule of 83 dashes; the other entries go in as they are.
    for (const char* t : {"", "-", "       LISTA ELIMINACJA", "-", ""})
      l.push_back(std::string(t) == "-" ? std::string(83, '-') : std::string(t));
    for (size_t i = 0; i < PunktyUsunieteNMT.size(); ++i) {
      std::string s(29, ' ');
      WKolumnie(s, std::to_string(i + 1), 4);
      WKolumnie(s, Fp(PunktyUsunieteNMT[i].Odl), 14);
      WKolumnie(s, Fp(PunktyUsunieteNMT[i].Rz), 29);
      l.push_back(BezKoncowychSpacji(s));
    }
  }
  if (Raport) Raport(l, "Courier new", -12);
}

void TfNMT::Zakres(double& od, double& do_, double& lewa, double& prawa) const {
  // Relies on TabelaPP being ordered by station, as it takes the ends from the first and last
  // entries. Stations 100 to 250 give 99 to 251, so both end sections fall inside.
  od = TabelaPP.empty() ? 0.0 : TabelaPP.front().Pikietaz - 1.0;
  do_ = TabelaPP.empty() ? 0.0 : TabelaPP.back().Pikietaz + 1.0;
  if (!CB_AllPP->isChecked()) {
    double v = 0.0;
    // The boxes show stations rounded to two decimals, so the limit is moved out by 0.009: a
    // section at 125.006 shows as 125.01, and the limit 125.001 still includes it. A text that
    // does not parse leaves that end at the table's default.
    if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(S(CB_PikStart->currentText()))), v))
      od = v - 0.009;
    if (txt::TryStrToFloat(Funkcje.PoprawSeparator(txt::Trim(S(CB_PikKoniec->currentText()))), v))
      do_ = v + 0.009;
  }
  // At least 1 m is sampled on each side of the axis: an odcMin of -0.5 becomes -1, while -10
  // stays.
  lewa = std::min(WlasnosciNMT.odcMin, -1.0f);
  prawa = std::max(WlasnosciNMT.odcMax, 1.0f);
}

void TfNMT::B_WstawPPClick() {
  double od = 0, do_ = 0, lewa = 0, prawa = 0;
  Zakres(od, do_, lewa, prawa);
  // Counts the terrain points that would be replaced, within the chosen range only. With more than
  // one, the user has to confirm; otherwise the insertion starts directly.
  int64_t punkty = 0;
  for (const auto& p : TabelaPP)
    if (p.Pikietaz >= od && p.Pikietaz <= do_) punkty += p.Teren.Ilosc;
  if (punkty > 1) {
    const std::vector<std::string> l = {
        " ",
        " Narzędzie  \"Wstaw teren do zadeklarowanych  przekrojów\" usunie całkowicie ",
        " definicję terenu istniejącego ze wszystkich przekrojów oraz zastąpi ją    ",
        " wartościami odczytanymi z NMT i trasy we wskazanych miejscach wg listy ",
        " przekrojów poprzeczych ",
        "",
        " Operacji tej nie można cofnąć !",
        " Aby wczytać nowe dane do przekrojów naciśnij \"Kontynuacja\" "};
    if (!Notki || !Notki(l)) return;
  }
  Postep(true, static_cast<int32_t>(TabelaPP.size()) - 1);
  int64_t pominiete = 0;
  int32_t przekroje = 0, bezOdczytu = 0, przerzedzone = 0;
  double hdop = 0.0;
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    Progress->setValue(static_cast<int>(i));
    if (TabelaPP[i].Pikietaz < od || TabelaPP[i].Pikietaz > do_) continue;
    nmt::OdczytajPrzekroj(static_cast<int32_t>(i), lewa, prawa);
    // a section beyond the route or off the model keeps its terrain
    if (!nmt::JestOdczytPrzekroju()) {
      ++bezOdczytu;
      continue;
    }
    nmt::SortujOdczyt();
    // Gives the tolerance used to fit the section into its capacity, or 0 when no thinning was
    // needed. It has to run on sorted points and before they are stored.
    const double h = nmt::PrzerzedzOdczytPrzekroju();
    przerzedzone += h > 0.0;
    hdop = std::max(hdop, h);
    // Returns the points still left out of this section. pominiete adds up the points, while
    // przekroje counts the sections concerned: losses of 0, 3 and 2 give 5 points in 2 sections.
    const int32_t p = nmt::OdczytDoPrzekroju(static_cast<int32_t>(i));
    pominiete += p;
    przekroje += p > 0;
  }
  ProjektZmieniony = 1;
  // -1 means that no section is current; the first one becomes current once the table has any.
  if (!TabelaPP.empty() && NrBiezacegoPP == -1) NrBiezacegoPP = 0;
  Postep(false);
  std::string m = "Wprowadzono teren do przekrojów;";
  // the largest tolerance of the sections thinned holds for each of them
  if (przerzedzone > 0)
    m += " Przekrój mieści " + std::to_string(MaxPktPrzekroju) + " punktów; w przekrojach z większą liczbą punktów (" +
         std::to_string(przerzedzone) + " szt.) " + nmt::OpisLimituNMT(hdop) + ".";
  if (pominiete > 0)
    m += " w " + std::to_string(przekroje) + " przekrojach pominięto łącznie " +
         std::to_string(pominiete) + " punktów ponad " + std::to_string(MaxPktPrzekroju) + ".";
  if (bezOdczytu > 0)
    m += std::string(" ") + nmt::kBezOdczytuNMT + ": " + std::to_string(bezOdczytu) + " szt.";
  plat::Questions().ShowMessage(m);
}

void TfNMT::B_PokazListePPClick() {
  double od = 0, do_ = 0, lewa = 0, prawa = 0;
  Zakres(od, do_, lewa, prawa);
  auto l = Naglowek("       LISTA PUNKTÓW TERENU PRZEKROJE POPRZECZNE",
                    NazwaProjektu ? NazwaProjektu() : "", TytulOkna ? TytulOkna() : "");
  Postep(true, static_cast<int32_t>(TabelaPP.size()) - 1);
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    Progress->setValue(static_cast<int>(i));
    if (TabelaPP[i].Pikietaz < od || TabelaPP[i].Pikietaz > do_) continue;
    // Each section overwrites the shared buffer, so its lines have to be built before the next
    // pass. The sections themselves are not changed.
    nmt::OdczytajPrzekroj(static_cast<int32_t>(i), lewa, prawa);
    nmt::SortujOdczyt();
    nmt::PrzerzedzOdczytPrzekroju();
    l.push_back(std::string(73, '-'));
    l.push_back(" PP PIK. = " + txt::FormatFloat("###########0.00", TabelaPP[i].Pikietaz) + "   " +
                std::to_string(PunktyOdczytuNMT.size()) + " punktów");
    // Three lines grow side by side with one 8-character cell per point, so that offset, elevation
    // and Naw of a point stand under each other. Three points make lines of 24 characters.
    std::string a, b, c;
    for (const auto& p : PunktyOdczytuNMT) {
      a += Komorka(Fp(p.Odl));
      b += Komorka(Fp(p.Rz));
      c += Komorka(p.Naw);
    }
    l.push_back(a);
    l.push_back(b);
    l.push_back(c);
  }
  Postep(false);
  if (Raport) Raport(l, "Courier New", 8);
}

void TfNMT::B_PikMaxyClick() {
  // front() and back() need at least one section. The texts have the format of the box items, and
  // Zakres parses them like typed ones.
  if (TabelaPP.empty()) return;
  CB_PikStart->setEditText(Q(txt::FormatFloat("############0.00", TabelaPP.front().Pikietaz)));
  CB_PikKoniec->setEditText(Q(txt::FormatFloat("############0.00", TabelaPP.back().Pikietaz)));
}

void TfNMT::B_UstawNMTClick() {
  TfUstawNMT d(this);
  d.PokazUstawienia();
  // The dialog saves its settings in done() before exec() returns, so UstawWidok then shows the
  // new modes and limits. The result code is not needed, as each way of closing saves.
  d.exec();
  UstawWidok();
}

void TfNMT::B_ListaPPClick() {
  if (ListaPrzekrojow) ListaPrzekrojow();
  // The section list may have been edited in the callback, so the range boxes are filled anew, and
  // the panels follow because their visibility depends on TabelaPP being empty or not.
  WypelnijZakresy();
  UstawWidok();
}

}  // namespace tarvo2
