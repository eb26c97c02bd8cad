/*
 * Shows the shared table Materialy in two dialogs, one that edits it and one that picks a row from
 * it. Rows are written in table order, so a row number is also an index into Materialy. The
 * editing handlers pass raw field texts or the row to naw functions and then refill the list. The
 * chosen colour has no text field: it lives in Kolor, and PokazKolor has to follow each change of
 * it to keep the button in step.
 */
#include "tarvo2/sections/ui/naw_mat_forma.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/nawierzchnie.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

TfNawMat::TfNawMat(QWidget* parent) : QDialog(parent) {
  setObjectName("fNawMat");
  setWindowTitle(Q("Materiały dla nawierzchni"));
  auto* l = new QHBoxLayout(this);
  L_Mat = new QListWidget(this);
  L_Mat->setObjectName("L_Mat");
  l->addWidget(L_Mat, 1);
  auto* prawa = new QVBoxLayout;
  l->addLayout(prawa, 1);
  auto* f = new QFormLayout;
  E_Nazwa = new QLineEdit(this);
  E_Nazwa->setObjectName("E_Nazwa");
  E_Nazwa->setMaxLength(static_cast<int>(MaxDlugoscNazwyMaterialu));
  CB_typ = new QComboBox(this);
  CB_typ->setObjectName("CB_typ");
  CB_typ->setEditable(true);
  L_IloscMP = new QLabel(this);
  E_gr0 = new QLineEdit("0", this);
  E_gr0->setObjectName("E_gr0");
  S_MatKolor = new QPushButton(this);
  S_MatKolor->setObjectName("S_MatKolor");
  E_Opis1 = new QLineEdit(this);
  E_Opis2 = new QLineEdit(this);
  E_Uwagi1 = new QLineEdit(this);
  E_Uwagi2 = new QLineEdit(this);
  for (QLineEdit* e : {E_Opis1, E_Opis2, E_Uwagi1, E_Uwagi2}) e->setMaxLength(static_cast<int>(MaxDlugoscOpisuMaterialu));
  f->addRow(Q("Nazwa * (min. 2, max. 25 znaków, tylko duże litery i bez polskich znaków)"), E_Nazwa);
  auto* typ = new QHBoxLayout;
  typ->addWidget(CB_typ, 1);
  typ->addWidget(L_IloscMP);
  f->addRow(Q("Typ *  (wybór obowiązkowy)"), typ);
  f->addRow(Q("Grubość domyślna [cm]"), E_gr0);
  f->addRow(Q("Kolor"), S_MatKolor);
  f->addRow(Q("Opis 1 ..."), E_Opis1);
  f->addRow(QString(), E_Opis2);
  f->addRow(Q("Uwagi"), E_Uwagi1);
  f->addRow(QString(), E_Uwagi2);
  prawa->addLayout(f);
  B_Wprowadz = new QPushButton(Q("<-     Dodaj"), this);
  B_Wprowadz->setObjectName("B_Wprowadz");
  Button1 = new QPushButton(Q("koniec"), this);
  auto* b = new QHBoxLayout;
  b->addWidget(B_Wprowadz);
  b->addWidget(Button1);
  prawa->addLayout(b);
  StatusBar1 = new QLabel(this);
  StatusBar1->setObjectName("StatusBar1");
  prawa->addWidget(StatusBar1);
  auto* pm = new QMenu(this);
  pm->addAction(Q("Usuń materiał"), [this] { UsunMaterial(); });
  pm->addAction(Q("Usuń wszystkie nieużywane"), [this] { UsunNieuzywane(); });
  pm->addAction(Q("Dodaj materiały standardowe"), [this] { DodajStandardowe(); });
  L_Mat->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area Qt gives this position in viewport coordinates, so the viewport, not the
  // list itself, has to map it to the screen.
  connect(L_Mat, &QWidget::customContextMenuRequested,
          [this, pm](const QPoint& p) { pm->popup(L_Mat->viewport()->mapToGlobal(p)); });
  connect(L_Mat, &QListWidget::itemClicked, [this] { PokazMaterial(L_Mat->currentRow()); });
  connect(B_Wprowadz, &QPushButton::clicked, [this] { B_WprowadzClick(); });
  connect(Button1, &QPushButton::clicked, [this] { accept(); });
  connect(S_MatKolor, &QPushButton::clicked, [this] {
    plat::TColor k = Kolor;
    if (plat::Questions().AskColor(k)) {
      Kolor = k;
      PokazKolor();
    }
  });
  // Runs for a typed text and for one set by code. A text that matches no kind exactly gives 255,
  // which is pure red because the low byte holds red.
  connect(CB_typ, &QComboBox::currentTextChanged, [this](const QString& t) {
    Kolor = 255;
    for (const RodzajMaterialu& r : RodzajeMaterialow)
      if (r.Nazwa == S(t)) Kolor = r.Kolor;
    PokazKolor();
  });
  // The first item added becomes current and sets off the handler above, so WyczyscPola has to
  // come after this loop to leave an empty kind and the grey colour.
  for (const RodzajMaterialu& r : RodzajeMaterialow) CB_typ->addItem(Q(r.Nazwa));
  WyczyscPola();
  OdswiezListe();
}

void TfNawMat::showEvent(QShowEvent* e) {
  OdswiezListe();
  QDialog::showEvent(e);
}

void TfNawMat::PokazKolor() {
  // Two hex digits with a leading zero per component keep the code at six digits: RGB 160, 160,
  // 160 gives #a0a0a0, and a component of 5 gives 05.
  S_MatKolor->setStyleSheet(QString("background-color: #%1%2%3")
                                .arg(plat::GetRValue(Kolor), 2, 16, QChar('0'))
                                .arg(plat::GetGValue(Kolor), 2, 16, QChar('0'))
                                .arg(plat::GetBValue(Kolor), 2, 16, QChar('0')));
}

void TfNawMat::OdswiezListe() {
  L_Mat->clear();
  for (const DaneMaterialu& m : Materialy) L_Mat->addItem(Q(nawmat::LiniaListy(m)));
  L_IloscMP->setText(Q(nawmat::OpisIlosciRodzajow()));
}

void TfNawMat::PokazMaterial(int32_t i) {
  // currentRow() is -1 without a current item; such a row leaves the fields as they are.
  if (i < 0 || i >= static_cast<int32_t>(Materialy.size())) return;
  const DaneMaterialu& m = Materialy[static_cast<size_t>(i)];
  E_Nazwa->setText(Q(m.Nazwa));
  CB_typ->setCurrentText(Q(nawmat::NazwaRodzaju(m.Kod)));
  E_gr0->setText(Q(txt::FormatFloat("##0.00#", m.GruboscDomyslna)));
  E_Opis1->setText(Q(m.Opis1));
  E_Opis2->setText(Q(m.Opis2));
  E_Uwagi1->setText(Q(m.Uwagi1));
  E_Uwagi2->setText(Q(m.Uwagi2));
  // A change of CB_typ above has put the kind's default colour into Kolor, so the material's own
  // colour has to be set after it.
  Kolor = m.Kolor;
  PokazKolor();
}

void TfNawMat::WyczyscPola() {
  for (QLineEdit* e : {E_Nazwa, E_Opis1, E_Opis2, E_Uwagi1, E_Uwagi2}) e->clear();
  // Emptying the kind sets Kolor to 255 through the CB_typ handler, so the grey has to be set
  // later.
  CB_typ->setCurrentText("");
  E_gr0->setText(Q(txt::FormatFloat("##0.00#", 0.0)));
  Kolor = plat::RGB(160, 160, 160);
  PokazKolor();
}

void TfNawMat::B_WprowadzClick() {
  // The fields go over as typed text. The result brings the name to show and the message, and the
  // list is rebuilt whatever the outcome.
  const naw::WynikWpisuMaterialu w = naw::WprowadzMaterial(
      S(E_Nazwa->text()), S(CB_typ->currentText()), S(E_gr0->text()), S(E_Opis1->text()),
      S(E_Opis2->text()), S(E_Uwagi1->text()), S(E_Uwagi2->text()), Kolor);
  E_Nazwa->setText(Q(w.Nazwa));
  StatusBar1->setText(Q(w.Komunikat));
  OdswiezListe();
}

void TfNawMat::UsunMaterial() {
  const int i = L_Mat->currentRow();
  if (i < 0) {
    plat::Questions().ShowMessage("Nie wskazano materiału do usunięcia.");
    return;
  }
  StatusBar1->setText(Q(naw::UsunMaterialZOkna(i)));
  OdswiezListe();
}

void TfNawMat::UsunNieuzywane() {
  if (!plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie wszystkich nieużywanych w nawierzchniach materiałów.", "")))
    return;
  StatusBar1->setText(Q(naw::UsunNieuzywaneZOkna()));
  OdswiezListe();
  // The fields may still show a material that has just been deleted, so they are emptied too.
  WyczyscPola();
}

void TfNawMat::DodajStandardowe() {
  naw::DodajMaterialyStandardowe();
  OdswiezListe();
}

TFWstawMat::TFWstawMat(QWidget* parent) : QDialog(parent) {
  setObjectName("FWstawMat");
  setWindowTitle(Q("Wstaw materiał"));
  auto* l = new QVBoxLayout(this);
  L_Mat = new QListWidget(this);
  L_Mat->setObjectName("L_Mat");
  l->addWidget(L_Mat, 1);
  auto* b = new QHBoxLayout;
  B_Wstaw = new QPushButton(Q("Wstaw"), this);
  B_rezygnuj = new QPushButton(Q("Rezygnuj"), this);
  b->addWidget(B_Wstaw);
  b->addWidget(B_rezygnuj);
  l->addLayout(b);
  // Closes with the plat result codes instead of accept(), so code that runs the dialog compares
  // with mrYes and takes the row from L_Mat, which can be -1.
  connect(B_Wstaw, &QPushButton::clicked, [this] { done(plat::mrYes); });
  connect(B_rezygnuj, &QPushButton::clicked, [this] { done(plat::mrCancel); });
  connect(L_Mat, &QListWidget::itemDoubleClicked, [this] { B_Wstaw->click(); });
}

void TFWstawMat::showEvent(QShowEvent* e) {
  // Filled at each show and not in the constructor, so the rows match Materialy at that moment.
  L_Mat->clear();
  for (const DaneMaterialu& m : Materialy) L_Mat->addItem(Q(nawmat::LiniaListy(m)));
  QDialog::showEvent(e);
}

}  // namespace tarvo2
