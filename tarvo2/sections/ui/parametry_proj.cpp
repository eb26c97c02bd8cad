/*
 * Builds the repair-parameter dialog and carries values between its widgets and the shared repair
 * table tRemPP with its count IloscRemPP. Each show reloads the fields through FormShow. Adding or
 * deleting a row goes straight to the table functions, after which PokazTabele redraws the grid,
 * while the global fields and the mode wait for FormClose, which done() runs on the way out. Entry
 * 0 holds the global values, so it must exist before the fields are filled, and local rows start
 * at 1.
 */
#include "tarvo2/sections/ui/parametry_proj.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/remont.h"

namespace tarvo2 {

namespace {

// Takes the length from the view, so the text needs no terminating zero. Both helpers use UTF-8,
// which keeps the Polish letters intact between Qt and std::string.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// The field's text with its decimal separator made the system's, written back into the field.
std::string Popraw(QLineEdit* e) {
  // The corrected text is put back before anyone parses it, so the user sees exactly what was
  // submitted even when the entry is then refused.
  const std::string t = Funkcje.PoprawSeparator(S(e->text()));
  e->setText(Q(t));
  return t;
}

// The label and the edit are created without a parent; they get one when the grid is added to the
// page's layout, so every grid passed here has to end up in a layout.
QLineEdit* Pole(QGridLayout* g, int wiersz, const char* etykieta, const char* nazwa) {
  g->addWidget(new QLabel(Q(etykieta)), wiersz, 0);
  auto* e = new QLineEdit;
  e->setObjectName(nazwa);
  g->addWidget(e, wiersz, 1);
  return e;
}

}  // namespace

// Creates the controls without loading any data; values and the checked mode come from FormShow.
// The object names are set as plain strings equal to the member names, so renaming a member means
// changing its string too.
TfParametryProj::TfParametryProj(QWidget* parent) : QDialog(parent) {
  setObjectName("fParametryProj");
  setWindowTitle(Q("Parametry projektowe przekroje"));
  auto* glowny = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  glowny->addWidget(PageControl);
  auto* strona = new QWidget;
  PageControl->addTab(strona, Q("Frezowania, gr. scieralna, gr. wiążąca"));
  auto* s = new QVBoxLayout(strona);

  // A button group is exclusive by default: checking one mode clears the other, which is why
  // FormClose needs to look at RB_RemontGlob alone.
  auto* tryb = new QButtonGroup(this);
  RB_RemontGlob = new QRadioButton(Q("Wartości globalne (domyślne)"));
  RB_RemontGlob->setObjectName("RB_RemontGlob");
  tryb->addButton(RB_RemontGlob);
  s->addWidget(RB_RemontGlob);
  auto* glob = new QGridLayout;
  E_minFrez = Pole(glob, 0, "Min. gr. frezowania[m]", "E_minFrez");
  E_GrScie = Pole(glob, 1, "Gr. war. ścieralnej [m]", "E_GrScie");
  E_GrWiaz = Pole(glob, 2, "Gr. war. wiążącej [m]", "E_GrWiaz");
  s->addLayout(glob);

  RB_RemontLokal = new QRadioButton(Q("Wartości lokalne (wg poniższej tabeli)"));
  RB_RemontLokal->setObjectName("RB_RemontLokal");
  tryb->addButton(RB_RemontLokal);
  s->addWidget(RB_RemontLokal);
  auto* lokal = new QHBoxLayout;
  SG_TabelaRemonty = new plat::StringGrid;
  SG_TabelaRemonty->setObjectName("SG_TabelaRemonty");
  SG_TabelaRemonty->SetColCount(4);
  // A starting size only; PokazTabele sets the row count to fit the data on every show.
  SG_TabelaRemonty->SetRowCount(11);
  SG_TabelaRemonty->SetFixedCols(0);
  SG_TabelaRemonty->SetFixedRows(1);
  const int szer[] = {78, 79, 79, 79};
  const char* tytuly[] = {" Pik.", " Min. frez.", " Gr. scier.", " Gr. wiażąca."};
  for (int c = 0; c < 4; ++c) {
    SG_TabelaRemonty->SetColWidths(c, szer[c]);
    SG_TabelaRemonty->SetCells(c, 0, tytuly[c]);
  }
  // Wide enough for all four columns without horizontal scrolling: 78 + 3 * 79 = 315 pixels, plus
  // both frame edges, the vertical scroll bar and 4 spare pixels. The sum repeats the numbers of
  // szer, so change them together.
  SG_TabelaRemonty->setMinimumWidth(78 + 3 * 79 + 2 * SG_TabelaRemonty->frameWidth() +
                                     SG_TabelaRemonty->verticalScrollBar()->sizeHint().width() + 4);
  lokal->addWidget(SG_TabelaRemonty, 1);
  auto* wpis = new QVBoxLayout;
  auto* pola = new QGridLayout;
  E_Pik = Pole(pola, 0, "Pikietaż", "E_Pik");
  E_Frez = Pole(pola, 1, "Min. gr. frez. [m]", "E_Frez");
  E_Scie = Pole(pola, 2, "Gr. war. ścier. [m]", "E_Scie");
  E_Wiaz = Pole(pola, 3, "Gr. war. wiąż. [m]", "E_Wiaz");
  wpis->addLayout(pola);
  B_DodajPozycje = new QPushButton(Q("Dodaj (zmień)"));
  B_DodajPozycje->setObjectName("B_DodajPozycje");
  B_UsunWpis = new QPushButton(Q("Usuń"));
  B_UsunWpis->setObjectName("B_UsunWpis");
  wpis->addWidget(B_DodajPozycje);
  wpis->addWidget(B_UsunWpis);
  wpis->addStretch(1);
  lokal->addLayout(wpis);
  s->addLayout(lokal);

  B_Powrot = new QPushButton(Q("Powrót"));
  B_Powrot->setObjectName("B_Powrot");
  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(B_Powrot);
  glowny->addLayout(dol);

  connect(B_DodajPozycje, &QPushButton::clicked, this, [this] { B_DodajPozycjeClick(); });
  connect(B_UsunWpis, &QPushButton::clicked, this, [this] { B_UsunWpisClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { B_PowrotClick(); });
  connect(SG_TabelaRemonty, &QTableWidget::cellDoubleClicked, this,
          [this] { SG_TabelaRemontyDblClick(); });
  // textEdited, unlike textChanged, is not emitted by setText, so filling the fields in FormShow
  // or rewriting them in Popraw does not mark a change.
  for (QLineEdit* e : {E_minFrez, E_GrScie, E_GrWiaz})
    connect(e, &QLineEdit::textEdited, this, [this] { OznaczZmiane(); });
  // Likewise clicked is not emitted by setChecked, so restoring the mode in FormShow does not
  // count as a user's change.
  for (QRadioButton* r : {RB_RemontGlob, RB_RemontLokal})
    connect(r, &QRadioButton::clicked, this, [this] { OznaczZmiane(); });
}

// Loads the values before the base class handles the event.
void TfParametryProj::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TfParametryProj::FormShow() {
  PokazTabele();
  // Entry 0 is read just below, so an empty table first receives a default one. The count is then
  // set from the vector, because B_UsunWpisClick checks its range against it. The reference g
  // stays valid as nothing is added to the table afterwards.
  if (tRemPP.empty()) tRemPP.push_back(WpisRemontu{0.0f, 0.0f, 0.04f, 0.04f});
  IloscRemPP = static_cast<int32_t>(tRemPP.size());
  const WpisRemontu& g = tRemPP[0];
  const QString frez = Q(txt::FormatFloat("#0.00", g.MinFrez));
  const QString scie = Q(txt::FormatFloat("#0.00", g.GrScieralna));
  const QString wiaz = Q(txt::FormatFloat("#0.00", g.GrWiazaca));
  E_minFrez->setText(frez);
  E_GrScie->setText(scie);
  E_GrWiaz->setText(wiaz);
  // The entry fields for a local row start from the global values as well; E_Pik keeps whatever it
  // held.
  E_Frez->setText(frez);
  E_Scie->setText(scie);
  E_Wiaz->setText(wiaz);
  (wlPP.RemontGlob == 1 ? RB_RemontGlob : RB_RemontLokal)->setChecked(true);
}

void TfParametryProj::PokazTabele() {
  const auto w = WierszeTabeliRemontow();
  // One extra row for the header: two data rows give a row count of 3 and fill grid rows 1 and 2.
  // Each data row must supply four texts.
  SG_TabelaRemonty->SetRowCount(static_cast<int32_t>(w.size()) + 1);
  for (size_t r = 0; r < w.size(); ++r)
    for (size_t c = 0; c < 4; ++c)
      SG_TabelaRemonty->SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r) + 1, w[r][c]);
}

void TfParametryProj::B_DodajPozycjeClick() {
  const std::string pik = Popraw(E_Pik), frez = Popraw(E_Frez), scie = Popraw(E_Scie),
                    wiaz = Popraw(E_Wiaz);
  std::string komunikat;
  // On refusal the function's message is shown and the grid and mode stay as they were, with the
  // typed texts left for correction.
  if (!DodajZmienRemontZTekstu(pik, frez, scie, wiaz, komunikat)) {
    plat::Questions().ShowMessage(komunikat);
    return;
  }
  PokazTabele();
  // Adding a row switches the form to local values; the mode itself is handed over in FormClose.
  RB_RemontLokal->setChecked(true);
}

void TfParametryProj::B_UsunWpisClick() {
  const int32_t r = SG_TabelaRemonty->Row();
  // Row 0 is the header and index 0 the global entry, so neither can be deleted here. The grid row
  // is passed on unchanged as the table index: with IloscRemPP = 3, rows 1 and 2 are accepted.
  if (r < 1 || r >= IloscRemPP) {
    plat::Questions().ShowMessage("Wskaż wiersz do usunięcia");
    return;
  }
  auto k = [this, r](int32_t c) { return SG_TabelaRemonty->Cells(c, r); };
  const std::string pytanie = "Potwierdz usunięcie pik. " + k(0) + ";   (f" + k(1) + ";s" + k(2) +
                              ";w" + k(3) + ").";
  // The question quotes the cells of the selected row, and any answer but yes leaves the table
  // untouched.
  if (!plat::IsYes(plat::Questions().AskYesNo(pytanie, ""))) return;
  UsunRemont(r);
  PokazTabele();
}

void TfParametryProj::SG_TabelaRemontyDblClick() {
  const int32_t r = SG_TabelaRemonty->Row();
  // The header and rows without a chainage are ignored, so a double click there does not wipe the
  // entry fields.
  if (r < 1 || SG_TabelaRemonty->Cells(0, r).empty()) return;
  E_Pik->setText(Q(SG_TabelaRemonty->Cells(0, r)));
  E_Frez->setText(Q(SG_TabelaRemonty->Cells(1, r)));
  E_Scie->setText(Q(SG_TabelaRemonty->Cells(2, r)));
  E_Wiaz->setText(Q(SG_TabelaRemonty->Cells(3, r)));
}

// Runs on each keystroke in a global field and on each click of a mode button; it reports the
// change but stores no values.
void TfParametryProj::OznaczZmiane() { OznaczZmianePrzekrojow("Zmieniono tabelę remontów."); }

void TfParametryProj::FormClose() {
  const std::string frez = Popraw(E_minFrez), scie = Popraw(E_GrScie), wiaz = Popraw(E_GrWiaz);
  const std::string komunikat =
      ZamknijParametryRemontu(frez, scie, wiaz, RB_RemontGlob->isChecked());
  // An empty text means there is nothing to report. The message does not stop the form from
  // closing, since done() continues regardless.
  if (!komunikat.empty()) plat::Questions().ShowMessage(komunikat);
}

void TfParametryProj::B_PowrotClick() { accept(); }

// accept() and reject() both end here, so the button, Escape and the window's close box all hand
// over the global values. FormClose runs first, while the dialog is still open.
void TfParametryProj::done(int r) {
  FormClose();
  QDialog::done(r);
}

}  // namespace tarvo2
