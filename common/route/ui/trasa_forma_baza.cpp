/*
 * Runs the route form as a thin view over the program's table. A command copies the grid and
 * fields into tabela_ (DoTabeli), lets the table do the work, and copies the result back
 * (ZTabeli), usually wrapped in NaTabeli. Two guards keep this from re-entering: wTrakcie_
 * silences the grid callbacks while the form itself writes cells, and zapis_ keeps a second
 * command from starting inside a running one. The constructor builds everything but the two bottom
 * buttons; a derived form calls UlozPrzyciski once its own group is in the panel, and each show
 * refills the grid.
 */
#include "common/route/ui/trasa_forma_baza.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"

namespace trasa {

namespace {

// the room a cell leaves on either side of its text
constexpr int32_t kMarginesKomorki = 4;

// The table's std::string texts are UTF-8, which is what both conversions assume, so Polish
// letters survive the trip to the widgets and back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The list is only a set of suggestions: the box is editable, so its text may be anything, a
// non-number included. It is therefore read with currentText and written with setEditText, never
// by item index.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const std::vector<const char*>& pozycje) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(nazwa);
  c->setEditable(true);
  for (const char* p : pozycje) c->addItem(QString::fromUtf8(p));
  return c;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(nazwa);
  return e;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  return b;
}

// Modal question for the numbering command. The arguments supply the starting texts and are
// overwritten only on acceptance, so after a cancel the caller still holds what it passed in.
bool DomyslnePytanie(QWidget* rodzic, const std::string& pytanie, std::string& prefiks,
                     std::string& od) {
  QDialog d(rodzic);
  d.setWindowTitle(QString::fromUtf8("Wprowadź dane"));
  auto* l = new QFormLayout(&d);
  l->addRow(new QLabel(Q(pytanie)));
  auto* e1 = new QLineEdit(Q(prefiks));
  auto* e2 = new QLineEdit(Q(od));
  l->addRow("Prefix", e1);
  l->addRow("Numeruj od", e2);
  auto* b = new QDialogButtonBox(&d);
  b->addButton(QString::fromUtf8("Wprowadź"), QDialogButtonBox::AcceptRole);
  b->addButton("Rezygnuj", QDialogButtonBox::RejectRole);
  QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  l->addRow(b);
  if (d.exec() != QDialog::Accepted) return false;
  prefiks = S(e1->text());
  od = S(e2->text());
  return true;
}

}  // namespace

// Builds the widgets and wires the events. The table is only bound by reference here, and the
// lambdas that use it run later. wyglad is not kept: its texts are copied into widgets, but the
// caption of the close button and the switch pointers are stored as pointers, so what they point
// to must outlive their use.
TfTrasaBaza::TfTrasaBaza(TTabelaTrasyBaza& tabela, const TWygladFormyTrasy& wyglad,
                         QWidget* parent)
    : QDialog(parent),
      tabela_(tabela),
      przewijanie_(wyglad.Przewijanie),
      podpisZamknij_(wyglad.PodpisZamknij) {
  setObjectName("fTrasa");
  setWindowTitle(QString::fromUtf8("Trasa współrzędne, parametry podstawowe"));
  auto* glowny = new QHBoxLayout(this);

  SG_Wsp = new plat::StringGrid(this);
  SG_Wsp->setObjectName("SG_Wsp");
  SG_Wsp->SetEditing(true);
  SG_Wsp->setContextMenuPolicy(Qt::CustomContextMenu);
  glowny->addWidget(SG_Wsp, 1);

  // With scrolling on, prawa_ belongs to a panel inside a scroll area and kolumna_ holds that area
  // with the buttons below it; otherwise prawa_ sits directly beside the grid. The groups below
  // are added to prawa_ in the same way in both cases.
  if (przewijanie_) {
    kolumna_ = new QVBoxLayout;
    glowny->addLayout(kolumna_);
    przewijanieUstawien_ = new QScrollArea(this);
    przewijanieUstawien_->setObjectName("PrzewijanieUstawien");
    przewijanieUstawien_->setWidgetResizable(true);
    przewijanieUstawien_->setFrameShape(QFrame::NoFrame);
    przewijanieUstawien_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelUstawien_ = new QWidget(przewijanieUstawien_);
    prawa_ = new QVBoxLayout(panelUstawien_);
    prawa_->setContentsMargins(0, 0, 0, 0);
  } else {
    prawa_ = new QVBoxLayout;
    glowny->addLayout(prawa_);
  }

  auto* ustawienia = new QGroupBox(QString::fromUtf8("Ustawienia trasy"), this);
  auto* fu = new QFormLayout(ustawienia);
  E_PikPocz = Pole(ustawienia, "E_PikPocz");
  fu->addRow(QString::fromUtf8("Pik. początkowy "), E_PikPocz);
  const std::vector<const char*> szer = {"1,5", "2,0", "2,5", "2,75", "3,0", "3,25", "3,5",
                                         "3,75", "4,0", "4,5", "5,0", "5,5", "6,0", "9,0"};
  CB_aL = Lista(ustawienia, "CB_aL", szer);
  CB_aP = Lista(ustawienia, "CB_aP", szer);
  fu->addRow("aL [m]", CB_aL);
  fu->addRow("aP [m]", CB_aP);
  CB_SpL = Lista(ustawienia, "CB_SpL", wyglad.Spadki);
  CB_SpP = Lista(ustawienia, "CB_SpP", wyglad.Spadki);
  fu->addRow("SpL [%]", CB_SpL);
  fu->addRow("SpP [%]", CB_SpP);
  E_SpDomysl = Pole(ustawienia, "E_SpDomysl");
  fu->addRow(QString::fromUtf8("Spad. dśl. [%]"), E_SpDomysl);
  E_PoL_Dsl = Pole(ustawienia, "E_PoL_Dsl");
  E_PoP_Dsl = Pole(ustawienia, "E_PoP_Dsl");
  fu->addRow(QString::fromUtf8("Po. dśl. [m] L="), E_PoL_Dsl);
  fu->addRow("P=", E_PoP_Dsl);
  prawa_->addWidget(ustawienia);

  auto* parametry = new QGroupBox(QString::fromUtf8("Parametry projektowe domyślne"), this);
  auto* fp = new QFormLayout(parametry);
  VP_predkosc = Lista(parametry, "VP_predkosc", {"30", "40", "50", "60", "70", "80", "100"});
  param_k = Lista(parametry, "param_k", {"0,3", "0,5", "0,6"});
  delta_p = Lista(parametry, "delta_p", {"0,006", "0,007", "0,008", "0,009"});
  param_b = Lista(parametry, "param_b", wyglad.ParametryB);
  Param_i = Pole(parametry, "Param_i");
  Odsun_Hmin = Lista(parametry, "Odsun_Hmin", {});
  Odsun_Hmax = Lista(parametry, "Odsun_Hmax", {});
  // Both lists get 21 items, from i = 0 giving "0,5" to i = 20 giving "2,5". Rounding to one
  // decimal hides the binary error of 0.1 * i, and the point that QString::number writes is
  // replaced by the decimal comma used in the other lists.
  for (int i = 0; i <= 20; ++i) {
    const QString t = QString::number(0.5 + 0.1 * i, 'f', 1).replace('.', ',');
    Odsun_Hmin->addItem(t);
    Odsun_Hmax->addItem(t);
  }
  fp->addRow(QString::fromUtf8(wyglad.PodpisV), VP_predkosc);
  fp->addRow(QString::fromUtf8(wyglad.PodpisK), param_k);
  fp->addRow(QString::fromUtf8(wyglad.PodpisP), delta_p);
  fp->addRow(QString::fromUtf8(wyglad.PodpisB), param_b);
  fp->addRow(QString::fromUtf8(wyglad.PodpisI), Param_i);
  fp->addRow("Hmin", Odsun_Hmin);
  fp->addRow("Hmax", Odsun_Hmax);
  prawa_->addWidget(parametry);

  auto* kryteria = new QGroupBox(QString::fromUtf8(wyglad.TytulKryteriow), this);
  auto* gk = new QGridLayout(kryteria);
  const char* podpisy[8] = {"W1 (dynamiki) [m]",      "W2 (kształ. rampy)[m]",
                            "W3 (estetyki I ) [m]",   "W4 (estetyki II ) [m]",
                            "W5 (proporcji min) [m]", "W6 (estetyki III) [m]",
                            "W7 (gemetrii) [m]",      "W8 (proporcji max) [m]"};
  const int naglowki = wyglad.SzerokoscNaglowkow;
  gk->addWidget(new QLabel("(Amin -  max z  ....)"), 0, 0, 1, naglowki);
  const QString zero = QString::fromUtf8(wyglad.Zero);
  for (int i = 0; i < 8; ++i) {
    // Row 0 holds the Amin caption and row 6 the Amax caption, so boxes from the sixth on move
    // down by one: i = 4 lands in row 5, i = 5 in row 7, i = 7 in row 9. Rows 10 and 11 are left
    // for the range and the button.
    const int wiersz = i + 1 + (i >= 5 ? 1 : 0);
    if (i == 5) gk->addWidget(new QLabel("(Amax - min z  ....)"), 6, 0, 1, naglowki);
    CB_W[i] = new QCheckBox(QString::fromUtf8(podpisy[i]), kryteria);
    CB_W[i]->setObjectName(QString("CB_W%1").arg(i + 1));
    KlotkaW[i] = new QLabel(zero, kryteria);
    KlotkaW[i]->setObjectName(QString("KlotkaW%1").arg(i + 1));
    gk->addWidget(CB_W[i], wiersz, 0);
    gk->addWidget(KlotkaW[i], wiersz, 1);
  }
  // W1, W2 and W7 are always in force: ticked and disabled here, and set to true again by ZTabeli
  // without asking the table.
  for (int i : {0, 1, 6}) {
    CB_W[i]->setChecked(true);
    CB_W[i]->setEnabled(false);
  }
  AminAmax = new QLabel(zero + "<A<" + zero, kryteria);
  AminAmax->setObjectName("AminAmax");
  AminAmax->setStyleSheet("font-weight: bold; color: #000080;");
  gk->addWidget(AminAmax, 10, 0, 1, 2);
  ObliczKlotkiA = Przycisk(kryteria, "ObliczKlotkiA", "Oblicz A dla załomu");
  gk->addWidget(ObliczKlotkiA, 11, 0, 1, 2);
  prawa_->addWidget(kryteria);

  WspPlanMenu = new QMenu(this);
  WspPlanMenu->setObjectName("WspPlanMenu");
  // Makes one menu item whose handler takes no argument; the checked flag carried by triggered is
  // dropped by the connection.
  auto akcja = [this](const char* nazwa, const char* tekst, void (TfTrasaBaza::*h)()) {
    QAction* a = WspPlanMenu->addAction(QString::fromUtf8(tekst));
    a->setObjectName(nazwa);
    connect(a, &QAction::triggered, this, h);
    return a;
  };
  WstawWierszTrasa = akcja("WstawWierszTrasa", "Wstaw wiersz", &TfTrasaBaza::WstawWierszTrasaClick);
  UsunWierszTrasa = akcja("UsunWierszTrasa", "Usuń wiersz", &TfTrasaBaza::UsunWierszTrasaClick);
  Wstawnropisyzprefiksem1 = akcja("Wstawnropisyzprefiksem1", "Wstaw nr opisy z prefiksem",
                                  &TfTrasaBaza::Wstawnropisyzprefiksem1Click);
  WstawIDzcada1 = akcja("WstawIDzcada1", "Wstaw XY z cada", &TfTrasaBaza::WstawIDzcada1Click);
  ZamieXY1 = akcja("ZamieXY1", "Zamień X z Y", &TfTrasaBaza::ZamieXY1Click);
  pm_OdwrocWpisy = akcja("pm_OdwrocWpisy", "Odwróć wpisy", &TfTrasaBaza::pm_OdwrocWpisyClick);
  // The grid is a scroll area, which reports the click in viewport coordinates, so the viewport
  // does the mapping to the screen.
  connect(SG_Wsp, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { WspPlanMenu->popup(SG_Wsp->viewport()->mapToGlobal(p)); });

  connect(ObliczKlotkiA, &QPushButton::clicked, this, &TfTrasaBaza::ObliczKlotkiAClick);
  for (int i = 0; i < 8; ++i) {
    // The pointer is captured by value, so the switch it addresses must live as long as the form.
    // A click writes straight into it, as DoTabeli does not collect the boxes. The clicked signal
    // comes from the user only, so setChecked in ZTabeli does not write the switch.
    uint8_t* p = wyglad.Przelaczniki[i];
    if (!p) continue;
    connect(CB_W[i], &QCheckBox::clicked, this, [p](bool on) { *p = on ? 1 : 0; });
  }
  connect(SG_Wsp, &QTableWidget::cellDoubleClicked, this, [this](int, int) { SG_WspDblClick(); });

  // Typing marks the row as changed in the table, for example "5" becoming "5*". Only the marker
  // cell is written back, which leaves the cell being edited alone; wTrakcie_ covers that write so
  // that it cannot call this handler again.
  SG_Wsp->onSetEditText = [this](int32_t, int32_t row, const std::string&) {
    if (wTrakcie_) return;
    tabela_.SG_Wsp = SG_Wsp->ToTable();
    tabela_.SG_Wsp.SetRow(row);
    tabela_.SG_WspKeyPress();
    wTrakcie_ = true;
    SG_Wsp->SetCells(0, row, tabela_.SG_Wsp.Cells(0, row));
    wTrakcie_ = false;
  };
  // Moving to another cell may make the table store the row being left. The grid is written back
  // only when the contents really changed, which is why this uses zapis_ directly and not
  // NaTabeli, which always writes back.
  SG_Wsp->onSelectCell = [this](int32_t col, int32_t row, bool&) {
    if (wTrakcie_) return;
    zapis_([&] {
      DoTabeli();
      const plat::StringTable przed = tabela_.SG_Wsp;
      tabela_.SG_WspSelectCell(col, row);
      if (!przed.SameContent(tabela_.SG_Wsp)) {
        // ZTabeli places the grid cursor where the table says, so the target cell goes into the
        // table first; otherwise the refill could pull the cursor back to the cell the user was
        // leaving.
        tabela_.SG_Wsp.SetCol(col);
        tabela_.SG_Wsp.SetRow(row);
        ZTabeli();
      }
    });
  };
  SG_Wsp->onEnter = [this] {
    if (!wTrakcie_) tabela_.SG_WspEnter();
  };
  // leaving the grid stores the table when it is valid (silently otherwise)
  SG_Wsp->onExit = [this] {
    if (!wTrakcie_) NaTabeli([this] { tabela_.SG_WspExit(); });
  };
  // Enter acts on its release (the grid hears a release only when the press came to it too: the
  // release of the Enter that closed a message box would check the table again and bring the box
  // back).
  SG_Wsp->onKeyUp = [this](uint16_t& key, plat::ShiftState) {
    // 13 is the code of the Enter key. The result of the store is not needed here, since the table
    // shows its own message on failure.
    if (key != 13 || wTrakcie_) return;
    NaTabeli([this] { tabela_.SG_WspKeyUpEnter(); });
  };

  // Assigned as a replaceable function so that the numbering command can run without opening a
  // dialog.
  PytanieWprowadz = [this](const std::string& p, std::string& a, std::string& b) {
    return DomyslnePytanie(this, p, a, b);
  };
}

// To be called once by the derived form, after its group has been added to Panel(): the stretch
// added here closes the column, and the scrolling variant measures the finished panel. Until then
// B_Przerys and B_Zamknij are null.
void TfTrasaBaza::UlozPrzyciski() {
  B_Przerys = Przycisk(this, "B_Przerys", "Przerys(sprawdzenie)");
  B_Zamknij = Przycisk(this, "B_Zamknij", podpisZamknij_);
  connect(B_Przerys, &QPushButton::clicked, this, &TfTrasaBaza::B_PrzerysClick);
  connect(B_Zamknij, &QPushButton::clicked, this, &TfTrasaBaza::B_ZamknijClick);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(B_Przerys);
  przyciski->addWidget(B_Zamknij);
  if (!przewijanie_) {
    prawa_->addLayout(przyciski);
    prawa_->addStretch();
    return;
  }
  prawa_->addStretch();
  przewijanieUstawien_->setWidget(panelUstawien_);
  // The horizontal scroll bar is switched off, so the area must be as wide as the panel plus the
  // vertical bar; without that allowance the bar would cover or cut the right edge of the fields.
  const int pasek = przewijanieUstawien_->verticalScrollBar()->sizeHint().width();
  przewijanieUstawien_->setMinimumWidth(panelUstawien_->sizeHint().width() + pasek);
  kolumna_->addWidget(przewijanieUstawien_, 1);
  kolumna_->addLayout(przyciski);
  resize(1000, 720);
}

// Virtual so that a program's form can add its own fields to the transfer. The message hook is
// installed on the first call because the constructor may not touch the table yet.
void TfTrasaBaza::DoTabeli() {
  // A message or question of the table shows the grid as the table holds it: a store has
  // refilled it, and what the box brings (a focus-out, a key) finds no row still to be stored.
  if (!tabela_.PrzedKomunikatem) tabela_.PrzedKomunikatem = [this] { ZTabeli(); };
  // The cursor position is carried over separately from the cells, since the table's row commands
  // act on its current row.
  const int32_t kol = SG_Wsp->Col(), wiersz = SG_Wsp->Row();
  tabela_.SG_Wsp = SG_Wsp->ToTable();
  tabela_.SG_Wsp.SetCol(kol);
  tabela_.SG_Wsp.SetRow(wiersz);
  TPolaUstawienTrasy& p = tabela_.Pola;
  p.E_PikPocz = S(E_PikPocz->text());
  p.CB_aL = S(CB_aL->currentText());
  p.CB_aP = S(CB_aP->currentText());
  p.CB_SpL = S(CB_SpL->currentText());
  p.CB_SpP = S(CB_SpP->currentText());
  p.E_SpDomysl = S(E_SpDomysl->text());
  p.E_PoL_Dsl = S(E_PoL_Dsl->text());
  p.E_PoP_Dsl = S(E_PoP_Dsl->text());
  p.VP_predkosc = S(VP_predkosc->currentText());
  p.param_k = S(param_k->currentText());
  p.delta_p = S(delta_p->currentText());
  p.param_b = S(param_b->currentText());
  p.Param_i = S(Param_i->text());
  p.Odsun_Hmin = S(Odsun_Hmin->currentText());
  p.Odsun_Hmax = S(Odsun_Hmax->currentText());
}

// The counterpart of DoTabeli. wTrakcie_ is held for the whole refill, because setting cells and
// moving the cursor would otherwise look like typing and selection and start a store. It ends by
// clearing the flag unconditionally, so a caller cannot rely on the flag staying set across this
// call.
void TfTrasaBaza::ZTabeli() {
  wTrakcie_ = true;
  const int32_t kol = tabela_.SG_Wsp.Col(), wiersz = tabela_.SG_Wsp.Row();
  SG_Wsp->FromTable(tabela_.SG_Wsp);
  SG_Wsp->SetCol(kol);
  SG_Wsp->SetRow(wiersz);
  const TPolaUstawienTrasy& p = tabela_.Pola;
  E_PikPocz->setText(Q(p.E_PikPocz));
  CB_aL->setEditText(Q(p.CB_aL));
  CB_aP->setEditText(Q(p.CB_aP));
  CB_SpL->setEditText(Q(p.CB_SpL));
  CB_SpP->setEditText(Q(p.CB_SpP));
  E_SpDomysl->setText(Q(p.E_SpDomysl));
  E_PoL_Dsl->setText(Q(p.E_PoL_Dsl));
  E_PoP_Dsl->setText(Q(p.E_PoP_Dsl));
  VP_predkosc->setEditText(Q(p.VP_predkosc));
  param_k->setEditText(Q(p.param_k));
  delta_p->setEditText(Q(p.delta_p));
  param_b->setEditText(Q(p.param_b));
  Param_i->setText(Q(p.Param_i));
  Odsun_Hmin->setEditText(Q(p.Odsun_Hmin));
  Odsun_Hmax->setEditText(Q(p.Odsun_Hmax));
  const bool w[8] = {true, true, p.CB_W3, p.CB_W4, p.CB_W5, p.CB_W6, true, p.CB_W8};
  for (int i = 0; i < 8; ++i) CB_W[i]->setChecked(w[i]);
  wTrakcie_ = false;
}

// The table works out the widths for the font size and ZTabeli applies them; the widget then
// corrects columns too narrow for their heading, which needs real font metrics.
void TfTrasaBaza::UstawRozmiarCzcionki(int32_t rozmiar, int32_t margines) {
  DoTabeli();
  const int32_t szerokosc = tabela_.UstawRozmiarCzcionki(rozmiar, margines);
  ZTabeli();
  QFont f = SG_Wsp->font();
  // Qt accepts only pixel sizes above zero, so zero or a negative size becomes 1.
  f.setPixelSize(rozmiar > 0 ? rozmiar : 1);
  SG_Wsp->setFont(f);
  // a column narrower than its heading in this font is widened so that the heading shows whole
  const QFontMetrics fm(f);
  int32_t dodatek = 0;
  for (int32_t k = 0; k < SG_Wsp->ColCount(); ++k) {
    // Row 0 is the heading. A heading 52 px wide needs 52 + 2 * 4 = 60; a column of 50 is widened
    // to 60 and adds 10 to dodatek, while a column of 60 or more stays as it is.
    const int32_t potrzeba = fm.horizontalAdvance(Q(SG_Wsp->Cells(k, 0))) + 2 * kMarginesKomorki;
    const int32_t jest = SG_Wsp->ColWidths(k);
    if (jest >= potrzeba) continue;
    SG_Wsp->SetColWidths(k, potrzeba);
    dodatek += potrzeba - jest;
  }
  // Takes the widened columns back into the table; without this the next ZTabeli would restore the
  // narrower widths.
  DoTabeli();
  SG_Wsp->setMinimumWidth(szerokosc + dodatek);
}

void TfTrasaBaza::WypelnijTabele() {
  DoTabeli();
  tabela_.WypelnijTabele();
  ZTabeli();
}

void TfTrasaBaza::FormShow() { WypelnijTabele(); }

// The refill runs on each show event, not just the first, so a form opened again displays the
// current vertex list.
void TfTrasaBaza::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TfTrasaBaza::keyPressEvent(QKeyEvent* e) {
  // Key_Return is the main Enter key and Key_Enter the one on the keypad. Other keys, Escape among
  // them, keep the behaviour of QDialog.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TfTrasaBaza::B_PrzerysClick() {
  NaTabeli([this] { tabela_.B_PrzerysClick(); });
}

// The form closes only after NaTabeli has finished, so the table is written back and the guard
// released first. If another command is running and this one is skipped, zamknij stays false and
// the form stays open.
void TfTrasaBaza::B_ZamknijClick() {
  bool zamknij = false;
  NaTabeli([this, &zamknij] { zamknij = tabela_.B_ZamknijClick(); });
  if (zamknij) accept();
}

void TfTrasaBaza::ObliczKlotkiAClick() {
  TKryteriaA k;
  NaTabeli([this, &k] { k = tabela_.ObliczKlotkiAClick(); });
  // Ok starts as false, so both a refused calculation and a skipped command leave the labels with
  // their previous figures.
  if (!k.Ok) return;
  for (int i = 0; i < 8; ++i) KlotkaW[i]->setText(Q(k.KlotkaW[i]));
  AminAmax->setText(Q(k.AminAmax));
  AminAmax->setStyleSheet(k.Czerwony ? "font-weight: bold; color: #FF0000;"
                                     : "font-weight: bold; color: #000080;");
}

void TfTrasaBaza::WstawWierszTrasaClick() {
  NaTabeli([this] { tabela_.WstawWierszTrasaClick(); });
}

void TfTrasaBaza::UsunWierszTrasaClick() {
  NaTabeli([this] { tabela_.UsunWierszTrasaClick(); });
}

// Does not use NaTabeli, because the question stands between the two copies. The table is filled
// first, as it supplies the question text; a cancel, or an empty PytanieWprowadz, returns before
// anything is numbered or written back to the grid.
void TfTrasaBaza::Wstawnropisyzprefiksem1Click() {
  DoTabeli();
  std::string prefiks = "Z", od = "1";
  if (!PytanieWprowadz || !PytanieWprowadz(tabela_.PytanieNumeracji(), prefiks, od)) return;
  tabela_.NumerujZPrefiksem(prefiks, od);
  ZTabeli();
}

void TfTrasaBaza::WstawIDzcada1Click() {
  // The clipboard is read inside the command, after the grid has been copied into the table.
  NaTabeli([this] { tabela_.WstawXYZCada(plat::ClipboardText()); });
}

void TfTrasaBaza::ZamieXY1Click() {
  NaTabeli([this] { tabela_.ZamieXY1Click(); });
}

void TfTrasaBaza::pm_OdwrocWpisyClick() {
  NaTabeli([this] { tabela_.pm_OdwrocWpisyClick(); });
}

void TfTrasaBaza::SG_WspDblClick() {
  // The table's current row decides which vertex the dialog opens, so the grid cursor has to be
  // copied over before the call.
  DoTabeli();
  tabela_.SG_WspDblClick();
  // the table may have refilled rows from what the vertex dialog stored
  ZTabeli();
}

}  // namespace trasa
