/*
 * Builds the dialog that edits the shared cross-section list and keeps three views of it in step:
 * the plain list, the three-column grid and the two range combos. The handlers that change the
 * list pass the typed text or the selected row to the section routines, which work on the global
 * Przekroje, and then call OdswiezListe to refill the views from that model. The default widths
 * take another path: editing either width combo writes wlPP at once, and FormShow loads them back.
 * Handlers other than the closing button run through plat::Chron, with Komunikat as its message
 * callback.
 */
#include "pelago/road/ui/przekroje_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "common/platform/chron.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/przekroje.h"

namespace pelago {

namespace {

void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Widgets are made without a parent and get one when the layout holding them is installed on a
// group box or on the dialog, so Qt deletes them with the form.
TfPrzekroje::TfPrzekroje(QWidget* parent) : QDialog(parent) {
  setObjectName("fPrzekroje");
  setWindowTitle(QStringLiteral("Przekroje"));
  auto* g = new QHBoxLayout(this);
  auto* gLista = new QGroupBox(QStringLiteral("LISTA PRZEKROJÓW"));
  auto* ll = new QVBoxLayout(gLista);
  ListaPP = new QListWidget;
  ll->addWidget(ListaPP);
  g->addWidget(gLista);

  auto* srodek = new QVBoxLayout;
  auto* g1 = new QGroupBox(QStringLiteral("Dodawanie (EDYCJA) pojedyńczego przekroju    "));
  auto* l1 = new QHBoxLayout(g1);
  E_Pik = new QLineEdit;
  B_DodajPrzekroj = new QPushButton(QStringLiteral("Dodaj"));
  B_ZmienPrzekroj = new QPushButton(QStringLiteral("Zmień"));
  B_UsunPrzekroj = new QPushButton(QStringLiteral("Usuń"));
  for (QWidget* w : std::initializer_list<QWidget*>{E_Pik, B_DodajPrzekroj, B_ZmienPrzekroj, B_UsunPrzekroj})
    l1->addWidget(w);
  srodek->addWidget(g1);

  auto* g2 = new QGroupBox(QStringLiteral("Dodawanie przekrojów z zadanym krokiem   "));
  auto* l2 = new QHBoxLayout(g2);
  CB_PikOd = new QComboBox;
  CB_PikOd->setEditable(true);
  CB_PikOd->setEditText("0");
  CB_PikDo = new QComboBox;
  CB_PikDo->setEditable(true);
  CB_PikDo->setEditText("0");
  E_Krok = new QLineEdit("10");
  DodajPrzekrojeNiwel = new QPushButton(QStringLiteral("Dodaj  przekroje "));
  l2->addWidget(new QLabel(QStringLiteral("do listy od ")));
  l2->addWidget(CB_PikOd);
  l2->addWidget(new QLabel(QStringLiteral("do ..[m]")));
  l2->addWidget(CB_PikDo);
  l2->addWidget(new QLabel(QStringLiteral("z krokiem .....[m]")));
  l2->addWidget(E_Krok);
  l2->addWidget(DodajPrzekrojeNiwel);
  srodek->addWidget(g2);

  auto* g3 = new QGroupBox(QStringLiteral("Dodawanie przekrojów z trasy   "));
  g3->setObjectName("GB_Trasa");
  auto* l3 = new QHBoxLayout(g3);
  CB_TPIK_pocz = new QCheckBox(QStringLiteral("PIK. początkowy"));
  CB_TPIK_PK1 = new QCheckBox(QStringLiteral("PK1"));
  CB_TPIK_PLK = new QCheckBox(QStringLiteral("PŁK"));
  CB_TPIK_SLK = new QCheckBox(QStringLiteral("ŚŁK"));
  CB_TPIK_KLK = new QCheckBox(QStringLiteral("KŁK"));
  CB_TPIK_KK2 = new QCheckBox(QStringLiteral("KK2"));
  CB_TPIK_konc = new QCheckBox(QStringLiteral("PIK. końcowy"));
  // All seven start ticked, so an untouched form asks for every kind of route point.
  for (QCheckBox* c : {CB_TPIK_pocz, CB_TPIK_PK1, CB_TPIK_PLK, CB_TPIK_SLK, CB_TPIK_KLK, CB_TPIK_KK2, CB_TPIK_konc}) {
    c->setChecked(true);
    l3->addWidget(c);
  }
  DodajPrzekrojeTrasa = new QPushButton(QStringLiteral("Dodaj przekroje"));
  l3->addWidget(DodajPrzekrojeTrasa);
  srodek->addWidget(g3);

  auto* g4 = new QGroupBox(QStringLiteral("Szerokość przekroju         (domyślna   szer. L     szer.P) "));
  auto* l4 = new QHBoxLayout(g4);
  CB_szerL = new QComboBox;
  CB_szerL->setEditable(true);
  for (const char* t : {"0", "-1", "-2", "-5", "-10", "-15", "-20", "-25", "-50"}) CB_szerL->addItem(t);
  CB_szerL->setEditText("-10");
  CB_szerP = new QComboBox;
  CB_szerP->setEditable(true);
  for (const char* t : {"0", "1", "2", "5", "10", "15", "20", "25", "50"}) CB_szerP->addItem(t);
  CB_szerP->setEditText("10");
  l4->addWidget(CB_szerL);
  l4->addWidget(CB_szerP);
  l4->addWidget(new QLabel(QStringLiteral("( Brak wpisu oznacza przyjęcie powyższych wartości.)")));
  srodek->addWidget(g4);
  auto* dol = new QHBoxLayout;
  Button1 = new QPushButton(QStringLiteral("Wyczyść wpisy"));
  PowrotPrzekroj = new QPushButton(QStringLiteral("Powrót"));
  dol->addWidget(Button1);
  dol->addWidget(PowrotPrzekroj);
  srodek->addLayout(dol);
  // The widgets held by srodek and dol become children of the dialog here, when the nested layouts
  // join the installed one.
  g->addLayout(srodek);

  SG_ListaPP = new plat::StringGrid;
  SG_ListaPP->SetColCount(3);
  SG_ListaPP->SetRowCount(30);
  SG_ListaPP->SetColWidths(0, 120);
  SG_ListaPP->SetColWidths(1, 60);
  SG_ListaPP->SetColWidths(2, 60);
  SG_ListaPP->SetFixedCols(0);
  SG_ListaPP->SetCells(0, 0, "lp.        PIK. ");
  SG_ListaPP->SetCells(1, 0, "szer. L");
  SG_ListaPP->SetCells(2, 0, "szer. P");
  SG_ListaPP->SetEditing(true);
  // The three column widths give 240 and the extras 29, so 269 in all; a column width changed
  // above must be changed here too.
  SG_ListaPP->setFixedWidth(120 + 60 + 60 + 9 + 20);
  g->addWidget(SG_ListaPP);

  // Turns a member handler into a slot that runs inside plat::Chron. The returned lambda takes no
  // arguments, so whatever the signal carries (checked state, item, new text) is dropped and the
  // handlers read the widgets instead.
  auto chron = [this](void (TfPrzekroje::*f)()) {
    return [this, f] { plat::Chron([this, f] { (this->*f)(); }, Komunikat); };
  };
  // QDialog lets Enter in a line edit press an auto-default button; with this off, Enter in E_Pik
  // or E_Krok adds or deletes nothing.
  for (QPushButton* b : {B_DodajPrzekroj, B_ZmienPrzekroj, B_UsunPrzekroj, DodajPrzekrojeNiwel,
                         DodajPrzekrojeTrasa, Button1, PowrotPrzekroj})
    b->setAutoDefault(false);
  connect(B_DodajPrzekroj, &QPushButton::clicked, this, chron(&TfPrzekroje::B_DodajPrzekrojClick));
  connect(B_ZmienPrzekroj, &QPushButton::clicked, this, chron(&TfPrzekroje::B_ZmienPrzekrojClick));
  connect(B_UsunPrzekroj, &QPushButton::clicked, this, chron(&TfPrzekroje::B_UsunPrzekrojClick));
  connect(DodajPrzekrojeNiwel, &QPushButton::clicked, this, chron(&TfPrzekroje::DodajPrzekrojeNiwelClick));
  connect(DodajPrzekrojeTrasa, &QPushButton::clicked, this, chron(&TfPrzekroje::DodajPrzekrojeTrasaClick));
  connect(Button1, &QPushButton::clicked, this, chron(&TfPrzekroje::Button1Click));
  // Result 2 differs from QDialog's own Rejected (0) and Accepted (1), so the caller can tell this
  // button from Esc.
  connect(PowrotPrzekroj, &QPushButton::clicked, this, [this] { done(2); });
  connect(ListaPP, &QListWidget::itemClicked, this, chron(&TfPrzekroje::ListaPPClick));
  // Connected after the width combos were filled, so the initial -10 and 10 do not overwrite wlPP.
  connect(CB_szerL, &QComboBox::editTextChanged, this, chron(&TfPrzekroje::CB_szerLChange));
  connect(CB_szerP, &QComboBox::editTextChanged, this, chron(&TfPrzekroje::CB_szerPChange));
  ListaPP->installEventFilter(this);
}

void TfPrzekroje::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  plat::Chron([this] { FormShow(); }, Komunikat);
}

// Delete pressed in the list acts like the delete button. It does not pass through the button's
// slot, so it needs its own Chron, and returning true keeps the list from handling the key as
// well.
bool TfPrzekroje::eventFilter(QObject* o, QEvent* e) {
  if (o == ListaPP && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    plat::Chron([this] { B_UsunPrzekrojClick(); }, Komunikat);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void TfPrzekroje::FormShow() {
  OdswiezListe();
  // no section is selected: the buttons name none (they named one of the list last shown)
  PrzyciskiZwykle();
  // setEditText emits editTextChanged, which would parse the formatted text and write it back over
  // wlPP; the signals stay blocked while the stored widths are shown.
  CB_szerL->blockSignals(true);
  CB_szerP->blockSignals(true);
  CB_szerL->setEditText(Q(Funkcje.LiczbaNaTekstZwiezle(wlPP.SzerL)));
  CB_szerP->setEditText(Q(Funkcje.LiczbaNaTekstZwiezle(wlPP.SzerP)));
  CB_szerL->blockSignals(false);
  CB_szerP->blockSignals(false);
}

// Rebuilds the list, the grid and the range combos from the model. Clearing the list drops the
// selection, so callers that need a selected row must set it afterwards, and row i of the list
// stands for Przekroje[i].
void TfPrzekroje::OdswiezListe() {
  const std::vector<std::string> linie = LiniePrzekrojow();
  ListaPP->clear();
  for (const std::string& l : linie) ListaPP->addItem(Q(l));
  plat::StringTable t = SG_ListaPP->ToTable();
  // The grid has 30 rows for up to 24 sections; from 25 on it has one row per section plus the
  // titles, so 25 sections give 26 rows.
  t.SetRowCount(Przekroje.Ilosc > 24 ? Przekroje.Ilosc + 1 : 30);
  // Row 0 holds the titles and is kept; the rest is blanked so that no text of a deleted section
  // stays behind.
  for (int32_t r = 1; r < t.RowCount(); ++r)
    for (int32_t c = 0; c < 3; ++c) t.SetCells(c, r, "");
  for (int32_t i = 0; i < Przekroje.Ilosc; ++i) {
    const PrzekrojPoprzeczny& p = Przekroje[i];
    // Relies on LiniePrzekrojow giving a line for each section in the order of Przekroje; a
    // shorter result would be read past its end.
    t.SetCells(0, i + 1, std::to_string(i + 1) + ".       " + linie[static_cast<size_t>(i)]);
    // A width at or below -99999 counts as not entered: its cell stays blank, which the form's
    // label explains as taking the default width.
    if (p.SzerL > -99999.0f) t.SetCells(1, i + 1, Funkcje.LiczbaNaTekstZwiezle(p.SzerL));
    if (p.SzerP > -99999.0f) t.SetCells(2, i + 1, Funkcje.LiczbaNaTekstZwiezle(p.SzerP));
  }
  SG_ListaPP->FromTable(t);
  CB_PikOd->clear();
  CB_PikDo->clear();
  for (const std::string& l : linie) {
    CB_PikOd->addItem(Q(l));
    CB_PikDo->addItem(Q(l));
  }
  // The range goes back to the first and last section at each refresh, so ends typed by the user
  // last only until then.
  if (!linie.empty()) {
    CB_PikOd->setCurrentIndex(0);
    CB_PikDo->setCurrentIndex(static_cast<int>(linie.size()) - 1);
  }
}

void TfPrzekroje::PrzyciskiZwykle() {
  B_ZmienPrzekroj->setText(QStringLiteral("Zmień"));
  B_UsunPrzekroj->setText(QStringLiteral("Usuń"));
}

void TfPrzekroje::B_DodajPrzekrojClick() {
  TWynikWpisu w;
  DodajPrzekroj(E_Pik->text().toStdString(), w);
  // A refused entry stays in E_Pik, so the user can correct it instead of typing it again.
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    return;
  }
  E_Pik->clear();
  PrzyciskiZwykle();
  OdswiezListe();
}

void TfPrzekroje::B_ZmienPrzekrojClick() {
  const int i = ListaPP->currentRow();
  if (i < 0 || ListaPP->currentItem() == nullptr) {
    Komunikat("Wskaż przekrój do zmiany.");
    return;
  }
  if (E_Pik->text().isEmpty()) Komunikat("Wpisz nową wartość dla wskazanego przekroju.");
  // The row number serves directly as the section index. The text is read here, before the field
  // is cleared below.
  ZmienPrzekroj(i, E_Pik->text().toStdString());
  OdswiezListe();
  PrzyciskiZwykle();
  E_Pik->clear();
}

void TfPrzekroje::B_UsunPrzekrojClick() {
  const int i = ListaPP->currentRow();
  if (i < 0 || ListaPP->currentItem() == nullptr) return;
  // The returned index is the row to select next, negative for none. Selecting it after the
  // refresh lets repeated presses of Delete work through the list.
  const int32_t nast = UsunPrzekroj(i);
  OdswiezListe();
  if (nast >= 0) ListaPP->setCurrentRow(nast);
  PrzyciskiZwykle();
  E_Pik->clear();
  // setCurrentRow does not emit itemClicked, so the captions are updated by a direct call; with
  // nothing selected they stay plain.
  ListaPPClick();
}

// Names the selected section on both buttons: a row reading 120 gives "Zmień 120 na ..." and "Usuń
// 120". Without a current item the plain captions return.
void TfPrzekroje::ListaPPClick() {
  QListWidgetItem* it = ListaPP->currentItem();
  if (!it) {
    PrzyciskiZwykle();
    return;
  }
  B_ZmienPrzekroj->setText(QStringLiteral("Zmień ") + it->text() + QStringLiteral(" na ..."));
  B_UsunPrzekroj->setText(QStringLiteral("Usuń ") + it->text());
}

void TfPrzekroje::DodajPrzekrojeNiwelClick() {
  std::string blad;
  // Both ends are read from the edit text, so values outside the drop-down lists work too, and
  // they must be read before the refresh resets them.
  DodajPrzekrojeKrok(CB_PikOd->currentText().toStdString(), CB_PikDo->currentText().toStdString(),
                     E_Krok->text().toStdString(), blad);
  OdswiezListe();
}

void TfPrzekroje::DodajPrzekrojeTrasaClick() {
  TPunktyGlowne p;
  p.Pocz = CB_TPIK_pocz->isChecked();
  p.PK1 = CB_TPIK_PK1->isChecked();
  p.PLK = CB_TPIK_PLK->isChecked();
  p.SLK = CB_TPIK_SLK->isChecked();
  p.KLK = CB_TPIK_KLK->isChecked();
  p.KK2 = CB_TPIK_KK2->isChecked();
  p.Kon = CB_TPIK_konc->isChecked();
  // The qualification is required: inside the class the plain name means the button
  // DodajPrzekrojeTrasa, which hides the free function.
  pelago::DodajPrzekrojeTrasa(p);
  OdswiezListe();
}

void TfPrzekroje::CB_szerLChange() {
  // The minus is applied here, not in the helper: a result of 10 is stored as -10, matching the
  // negative values the left combo offers. The right side is stored as returned.
  wlPP.SzerL = -SzerokoscDomyslnaZTekstu(CB_szerL->currentText().toStdString());
}

void TfPrzekroje::CB_szerPChange() {
  wlPP.SzerP = SzerokoscDomyslnaZTekstu(CB_szerP->currentText().toStdString());
}

void TfPrzekroje::Button1Click() {
  WyczyscSzerokosciPrzekrojow();
  // Refilling from the model blanks the width cells of sections whose width is no longer above
  // -99999.
  OdswiezListe();
}

}  // namespace pelago
