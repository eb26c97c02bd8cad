/*
 * Builds the modal vertex dialog and moves its state between the Qt controls and the TPolaZalomu
 * held by the editing logic e_. Apply and preview share one path: DoPol writes the controls into
 * e_.Pola, a method of e_ works on that copy, and ZPol or a few setText calls bring the results
 * back. The hidden label L_nr carries the 0-based vertex index between calls, and Nr() reads it.
 * Text in the edit boxes reaches e_ only through DoPol, so a handler that needs the current edits
 * must call it first. Loading a vertex or walking to another one skips DoPol and overwrites the
 * boxes through ZPol.
 */
#include "common/route/ui/zalom_forma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>


namespace trasa {

namespace {

// Q and S convert as UTF-8 in both directions, so Polish letters survive the trip to the logic and
// back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The parent owns the new widget and frees it, so nothing here deletes one. The name becomes the
// Qt object name, by which findChild can look the control up.
template <typename T>
T* Nowy(QWidget* rodzic, const char* nazwa) {
  auto* w = new T(rodzic);
  w->setObjectName(nazwa);
  return w;
}

// The text is decoded as UTF-8; left out, the label starts empty until ZPol or a handler fills it.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* tekst = "") {
  auto* l = Nowy<QLabel>(rodzic, nazwa);
  l->setText(QString::fromUtf8(tekst));
  return l;
}

QToolButton* Strzalka(QWidget* rodzic, const char* nazwa, Qt::ArrowType kierunek) {
  auto* b = Nowy<QToolButton>(rodzic, nazwa);
  b->setArrowType(kierunek);
  return b;
}

}  // namespace

// The reference to the logic is only bound here and must not be called: as a member of the derived
// form it is constructed after this base constructor has finished. For the same reason no vertex
// is loaded yet; that takes a later PokazZalom. Signals are connected last, so the starting values
// set below run no handler.
TfTZalomBaza::TfTZalomBaza(TEdycjaZalomuBaza& edycja, QWidget* parent)
    : QDialog(parent), e_(edycja) {
  setObjectName("fTZalom");
  setModal(true);
  auto* glowny = new QVBoxLayout(this);

  // number, navigation, coordinates and the preview switches
  auto* gora = new QHBoxLayout;
  I_Prev = Strzalka(this, "I_Prev", Qt::LeftArrow);
  I_Next = Strzalka(this, "I_Next", Qt::RightArrow);
  L_nr_wid = Etykieta(this, "L_nr_wid");
  QFont gruba = L_nr_wid->font();
  gruba.setBold(true);
  L_nr_wid->setFont(gruba);
  // The starting "0" gives Nr() a valid number before ZPol has written the first index. The user
  // sees the 1-based number in L_nr_wid instead.
  L_nr = Etykieta(this, "L_nr", "0");
  L_nr->hide();
  gora->addWidget(I_Prev);
  gora->addWidget(Etykieta(this, "StaticText8", "Nr"));
  gora->addWidget(L_nr_wid);
  gora->addWidget(I_Next);
  GroupBox2 = Nowy<QGroupBox>(this, "GroupBox2");
  GroupBox2->setTitle(QString::fromUtf8("Współrzędne"));
  auto* gw = new QGridLayout(GroupBox2);
  L_X = Etykieta(GroupBox2, "L_X");
  L_Y = Etykieta(GroupBox2, "L_Y");
  I_dyPlus = Strzalka(GroupBox2, "I_dyPlus", Qt::UpArrow);
  I_dyMinus = Strzalka(GroupBox2, "I_dyMinus", Qt::DownArrow);
  I_dxMinus = Strzalka(GroupBox2, "I_dxMinus", Qt::LeftArrow);
  I_dxPlus = Strzalka(GroupBox2, "I_dxPlus", Qt::RightArrow);
  L_dx = Etykieta(GroupBox2, "L_dx");
  L_dy = Etykieta(GroupBox2, "L_dy");
  // Both offset labels stay hidden until the logic sets WidoczneDxDy, which needs a non-zero
  // offset.
  L_dx->hide();
  L_dy->hide();
  gw->addWidget(Etykieta(GroupBox2, "StaticText14", "X(N)="), 0, 0);
  gw->addWidget(L_X, 0, 1);
  gw->addWidget(Etykieta(GroupBox2, "StaticText15", "Y(E)="), 1, 0);
  gw->addWidget(L_Y, 1, 1);
  // The four arrows form a cross around the empty cell (1, 3): up above it, left and right beside
  // it, down below it.
  gw->addWidget(I_dyPlus, 0, 3);
  gw->addWidget(I_dxMinus, 1, 2);
  gw->addWidget(I_dxPlus, 1, 4);
  gw->addWidget(I_dyMinus, 2, 3);
  gw->addWidget(L_dx, 2, 0);
  gw->addWidget(L_dy, 2, 1);
  gora->addWidget(GroupBox2);
  auto* prz = new QGridLayout;
  CB_Krok = Nowy<QComboBox>(this, "CB_Krok");
  CB_Krok->setEditable(true);
  for (const char* k : {"0.01", "0.02", "0.05", "0.1", "0.2", "0.25", "0.5", "1.0"})
    CB_Krok->addItem(k);
  // This runs before the signal is connected, so UstawKrok does not hear of it. The text has to
  // agree with the logic's own initial KrokPrzesuniecia of 0.1; change both together.
  CB_Krok->setEditText("0.1");
  CB_UstawZoom = Nowy<QCheckBox>(this, "CB_UstawZoom");
  CB_UstawZoom->setText("zoom");
  CB_UstawZoom->setChecked(true);
  CB_RysujOpisy = Nowy<QCheckBox>(this, "CB_RysujOpisy");
  CB_RysujOpisy->setText(QString::fromUtf8("wł/wy opisy"));
  B_podglad = Nowy<QPushButton>(this, "B_podglad");
  B_podglad->setText(QString::fromUtf8("podgląd"));
  prz->addWidget(Etykieta(this, "StaticText18", "krok"), 0, 0);
  prz->addWidget(CB_Krok, 0, 1);
  prz->addWidget(CB_UstawZoom, 1, 0);
  prz->addWidget(CB_RysujOpisy, 1, 1);
  prz->addWidget(B_podglad, 2, 0, 1, 2);
  gora->addLayout(prz);
  auto* opis = new QGridLayout;
  E_OpisZalom = Nowy<QLineEdit>(this, "E_OpisZalom");
  // The same limit of 15 as the cut in CzytajWartosci, so the user cannot type a description that
  // would be shortened on reading.
  E_OpisZalom->setMaxLength(15);
  St_r = Etykieta(this, "St_r", " R [m] =");
  E_R = Nowy<QLineEdit>(this, "E_R");
  opis->addWidget(Etykieta(this, "StaticText19", "Opis"), 0, 0);
  opis->addWidget(E_OpisZalom, 0, 1);
  opis->addWidget(St_r, 1, 0);
  opis->addWidget(E_R, 1, 1);
  gora->addLayout(opis);
  glowny->addLayout(gora);

  // entry, arc, exit
  auto* grupy = new QHBoxLayout;
  GB_Najazd = Nowy<QGroupBox>(this, "GB_Najazd");
  GB_Najazd->setTitle("Najazd");
  auto* gn = new QGridLayout(GB_Najazd);
  // The entry cross-falls are labels, not edits: CzytajWartosci leaves SpL1 and SpP1 as stored.
  L_spL1 = Etykieta(GB_Najazd, "L_spL1");
  L_spP1 = Etykieta(GB_Najazd, "L_spP1");
  E_LR1 = Nowy<QLineEdit>(GB_Najazd, "E_LR1");
  L_infoLR1 = Etykieta(GB_Najazd, "L_infoLR1");
  CB_WydluzK1 = Nowy<QCheckBox>(GB_Najazd, "CB_WydluzK1");
  CB_WydluzK1->setText(QString::fromUtf8("wydłuż do klotoidy"));
  CB_WydluzK1->setChecked(true);
  gn->addWidget(Etykieta(GB_Najazd, "StaticText1", "spL  [%] ="), 0, 0);
  gn->addWidget(L_spL1, 0, 1);
  gn->addWidget(Etykieta(GB_Najazd, "StaticText2", "spP  [%] ="), 1, 0);
  gn->addWidget(L_spP1, 1, 1);
  gn->addWidget(Etykieta(GB_Najazd, "StaticText3", "L. rampa="), 2, 0);
  gn->addWidget(E_LR1, 2, 1);
  gn->addWidget(L_infoLR1, 3, 0, 1, 2);
  gn->addWidget(CB_WydluzK1, 4, 0, 1, 2);
  GB_Luk = Nowy<QGroupBox>(this, "GB_Luk");
  GB_Luk->setTitle(QString::fromUtf8("Łuk"));
  auto* gl = new QGridLayout(GB_Luk);
  E_SpLuk = Nowy<QLineEdit>(GB_Luk, "E_SpLuk");
  L_spLuk = Etykieta(GB_Luk, "L_spLuk");
  E_A1 = Nowy<QLineEdit>(GB_Luk, "E_A1");
  E_A2 = Nowy<QLineEdit>(GB_Luk, "E_A2");
  L_InfoA = Etykieta(GB_Luk, "L_InfoA");
  L_al = Etykieta(GB_Luk, "L_al");
  L_ap = Etykieta(GB_Luk, "L_ap");
  E_poL = Nowy<QLineEdit>(GB_Luk, "E_poL");
  L_poL = Etykieta(GB_Luk, "L_poL");
  E_poP = Nowy<QLineEdit>(GB_Luk, "E_poP");
  L_poP = Etykieta(GB_Luk, "L_poP");
  gl->addWidget(Etykieta(GB_Luk, "StaticText13", "Spadek łuk [%] ="), 0, 0);
  gl->addWidget(E_SpLuk, 0, 1);
  gl->addWidget(L_spLuk, 0, 2);
  gl->addWidget(Etykieta(GB_Luk, "StaticText9", "Klotoida A1 ="), 1, 0);
  gl->addWidget(E_A1, 1, 1);
  gl->addWidget(Etykieta(GB_Luk, "StaticText11", " A2 ="), 1, 2);
  gl->addWidget(E_A2, 1, 3);
  gl->addWidget(L_InfoA, 2, 0, 1, 4);
  gl->addWidget(Etykieta(GB_Luk, "StaticText16", "Szer. al[m] ="), 3, 0);
  gl->addWidget(L_al, 3, 1);
  gl->addWidget(Etykieta(GB_Luk, "StaticText17", "Szer. ap[m] ="), 3, 2);
  gl->addWidget(L_ap, 3, 3);
  gl->addWidget(Etykieta(GB_Luk, "StaticText10", "Posz. L[m]="), 4, 0);
  gl->addWidget(E_poL, 4, 1);
  gl->addWidget(L_poL, 5, 1);
  gl->addWidget(Etykieta(GB_Luk, "StaticText12", "P [m]="), 4, 2);
  gl->addWidget(E_poP, 4, 3);
  gl->addWidget(L_poP, 5, 3);
  GB_Zjazd = Nowy<QGroupBox>(this, "GB_Zjazd");
  GB_Zjazd->setTitle("Zjazd");
  auto* gz = new QGridLayout(GB_Zjazd);
  CB_KopiujSp1DoSp2 = Nowy<QCheckBox>(GB_Zjazd, "CB_KopiujSp1DoSp2");
  CB_KopiujSp1DoSp2->setText("kopiuj najazd");
  CB_KopiujSp1DoSp2->setChecked(true);
  // Each exit cross-fall has an edit and a label side by side. CB_KopiujSp1DoSp2Click shows one of
  // the two, so they never stand together once a vertex has been filled in.
  E_spL2 = Nowy<QLineEdit>(GB_Zjazd, "E_spL2");
  L_spL2 = Etykieta(GB_Zjazd, "L_spL2");
  E_spP2 = Nowy<QLineEdit>(GB_Zjazd, "E_spP2");
  L_SpP2 = Etykieta(GB_Zjazd, "L_SpP2");
  E_LR2 = Nowy<QLineEdit>(GB_Zjazd, "E_LR2");
  L_infoLR2 = Etykieta(GB_Zjazd, "L_infoLR2");
  CB_WydluzK2 = Nowy<QCheckBox>(GB_Zjazd, "CB_WydluzK2");
  CB_WydluzK2->setText(QString::fromUtf8("wydłuż do klotoidy"));
  CB_WydluzK2->setChecked(true);
  gz->addWidget(CB_KopiujSp1DoSp2, 0, 0, 1, 3);
  gz->addWidget(Etykieta(GB_Zjazd, "StaticText4", "spL  [%] ="), 1, 0);
  gz->addWidget(E_spL2, 1, 1);
  gz->addWidget(L_spL2, 1, 2);
  gz->addWidget(Etykieta(GB_Zjazd, "StaticText5", "spP  [%] ="), 2, 0);
  gz->addWidget(E_spP2, 2, 1);
  gz->addWidget(L_SpP2, 2, 2);
  gz->addWidget(Etykieta(GB_Zjazd, "StaticText6", "L. rampa="), 3, 0);
  gz->addWidget(E_LR2, 3, 1);
  gz->addWidget(L_infoLR2, 4, 0, 1, 3);
  gz->addWidget(CB_WydluzK2, 5, 0, 1, 3);
  grupy->addWidget(GB_Najazd);
  grupy->addWidget(GB_Luk);
  grupy->addWidget(GB_Zjazd);
  glowny->addLayout(grupy);

  auto* dol = new QHBoxLayout;
  B_InfoRampa = Nowy<QPushButton>(this, "B_InfoRampa");
  B_InfoRampa->setText("Info rampa");
  B_InfoLukKlotka = Nowy<QPushButton>(this, "B_InfoLukKlotka");
  B_InfoLukKlotka->setText(QString::fromUtf8("Info łuk, klotka"));
  B_Opcje = Nowy<QPushButton>(this, "B_Opcje");
  B_Opcje->setText(QString::fromUtf8("Opcje wyś."));
  B_Przerys = Nowy<QPushButton>(this, "B_Przerys");
  B_Przerys->setText(QString::fromUtf8("Wprowadź"));
  B_Przerys->setFont(gruba);
  B_Przerys->setAutoDefault(false);
  Button2 = Nowy<QPushButton>(this, "Button2");
  Button2->setText("Zamknij");
  Button2->setAutoDefault(false);
  // A push button in a QDialog is auto-default from the start, so Enter in an edit box could press
  // one of these and apply or close by accident. B_podglad is not in the list and keeps its
  // auto-default.
  for (QPushButton* b : {B_InfoRampa, B_InfoLukKlotka, B_Opcje, B_Przerys, Button2}) {
    b->setAutoDefault(false);
    dol->addWidget(b);
  }
  glowny->addLayout(dol);

  // QPushButton and QCheckBox emit clicked on user action but not on setChecked, so ZPol can set
  // the check boxes without starting a preview.
  connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
  // Closes without DoPol, so edits not yet applied are not stored. The result 7 differs from both
  // QDialog::Rejected (0) and QDialog::Accepted (1).
  connect(Button2, &QPushButton::clicked, this, [this] { done(7); });
  connect(B_podglad, &QPushButton::clicked, this, [this] { B_podgladClick(); });
  connect(CB_RysujOpisy, &QCheckBox::clicked, this, [this] { CB_RysujOpisyClick(); });
  // Unlike clicked, this signal also fires on each keystroke in the editable combo, so UstawKrok
  // has to cope with half-typed numbers.
  connect(CB_Krok, &QComboBox::currentTextChanged, this, [this] { CB_KrokChange(); });
  connect(CB_KopiujSp1DoSp2, &QCheckBox::clicked, this, [this] { CB_KopiujSp1DoSp2Click(); });
  connect(I_dxMinus, &QToolButton::clicked, this, [this] { I_dxMinusClick(); });
  connect(I_dxPlus, &QToolButton::clicked, this, [this] { I_dxPlusClick(); });
  connect(I_dyMinus, &QToolButton::clicked, this, [this] { I_dyMinusClick(); });
  connect(I_dyPlus, &QToolButton::clicked, this, [this] { I_dyPlusClick(); });
  connect(I_Next, &QToolButton::clicked, this, [this] { I_NextClick(); });
  connect(I_Prev, &QToolButton::clicked, this, [this] { I_PrevClick(); });
  connect(B_InfoRampa, &QPushButton::clicked, this, [this] { B_InfoRampaClick(); });
  connect(B_InfoLukKlotka, &QPushButton::clicked, this, [this] { B_InfoLukKlotkaClick(); });
  connect(B_Opcje, &QPushButton::clicked, this, [this] { B_OpcjeClick(); });
}

// The index comes from the label, not from e_.Nr, so it names the vertex on screen. A text that is
// no number would give 0.
int32_t TfTZalomBaza::Nr() const { return L_nr->text().toInt(); }

// Copies just what the user can change. The labels in Pola keep what the logic put there, which
// CzytajWartosci relies on when the exit copies the entry.
void TfTZalomBaza::DoPol() {
  TPolaZalomu& p = e_.Pola;
  p.E_OpisZalom = S(E_OpisZalom->text());
  p.E_A1 = S(E_A1->text());
  p.E_A2 = S(E_A2->text());
  p.E_R = S(E_R->text());
  p.E_poL = S(E_poL->text());
  p.E_poP = S(E_poP->text());
  p.E_SpLuk = S(E_SpLuk->text());
  p.E_spL2 = S(E_spL2->text());
  p.E_spP2 = S(E_spP2->text());
  p.E_LR1 = S(E_LR1->text());
  p.E_LR2 = S(E_LR2->text());
  p.CB_WydluzK1 = CB_WydluzK1->isChecked();
  p.CB_WydluzK2 = CB_WydluzK2->isChecked();
  p.CB_KopiujSp1DoSp2 = CB_KopiujSp1DoSp2->isChecked();
}

// Writes the whole of Pola over the controls, including the edit boxes, so typed text not yet
// taken by DoPol is lost. Visibility comes from the Widoczne flags, which the logic decides.
void TfTZalomBaza::ZPol() {
  const TPolaZalomu& p = e_.Pola;
  L_nr->setText(QString::number(e_.Nr));
  L_nr_wid->setText(Q(p.L_nr_wid));
  setWindowTitle(Q(p.Tytul));
  E_OpisZalom->setText(Q(p.E_OpisZalom));
  L_X->setText(Q(p.L_X));
  L_Y->setText(Q(p.L_Y));
  E_A1->setText(Q(p.E_A1));
  E_A2->setText(Q(p.E_A2));
  E_R->setText(Q(p.E_R));
  E_poL->setText(Q(p.E_poL));
  E_poP->setText(Q(p.E_poP));
  E_SpLuk->setText(Q(p.E_SpLuk));
  L_spL1->setText(Q(p.L_spL1));
  L_spP1->setText(Q(p.L_spP1));
  E_spL2->setText(Q(p.E_spL2));
  L_spL2->setText(Q(p.L_spL2));
  E_spP2->setText(Q(p.E_spP2));
  L_SpP2->setText(Q(p.L_SpP2));
  E_LR1->setText(Q(p.E_LR1));
  E_LR2->setText(Q(p.E_LR2));
  CB_WydluzK1->setChecked(p.CB_WydluzK1);
  CB_WydluzK2->setChecked(p.CB_WydluzK2);
  CB_KopiujSp1DoSp2->setChecked(p.CB_KopiujSp1DoSp2);
  L_spLuk->setText(Q(p.L_spLuk));
  L_poL->setText(Q(p.L_poL));
  L_poP->setText(Q(p.L_poP));
  L_spLuk->setVisible(p.WidocznyL_spLuk);
  L_poL->setVisible(p.WidocznyL_poL);
  L_poP->setVisible(p.WidocznyL_poP);
  L_al->setText(Q(p.L_al));
  L_ap->setText(Q(p.L_ap));
  L_infoLR1->setText(Q(p.L_infoLR1));
  L_infoLR2->setText(Q(p.L_infoLR2));
  L_InfoA->setText(Q(p.L_InfoA));
  CB_WydluzK1->setVisible(p.WidoczneWydluz);
  CB_WydluzK2->setVisible(p.WidoczneWydluz);
  E_R->setVisible(p.WidoczneR);
  St_r->setVisible(p.WidoczneR);
  GB_Najazd->setVisible(p.WidoczneGrupy);
  GB_Luk->setVisible(p.WidoczneGrupy);
  GB_Zjazd->setVisible(p.WidoczneGrupy);
  // setChecked emits no clicked signal, so the handler is called by hand to match the edits and
  // labels to the new state of the box.
  CB_KopiujSp1DoSp2Click();
  L_dx->setText(Q(p.L_dx));
  L_dy->setText(Q(p.L_dy));
  L_dx->setVisible(p.WidoczneDxDy);
  L_dy->setVisible(p.WidoczneDxDy);
  // Has to follow the visibility changes: hidden groups drop out of the layout's size hint, and
  // the form shrinks or grows to what is left.
  adjustSize();
}

void TfTZalomBaza::PokazZalom(int32_t n) {
  e_.PokazZalom(n);
  ZPol();
}

// DoPol goes first so that the preview draws the current edits. Afterwards only the offset labels
// are refreshed; the boxes are left alone, which keeps the text and the cursor where the user has
// them.
void TfTZalomBaza::Podglad() {
  DoPol();
  e_.RysujPodglad(Nr(), CB_RysujOpisy->isChecked());
  L_dx->setText(Q(e_.Pola.L_dx));
  L_dy->setText(Q(e_.Pola.L_dy));
  L_dx->setVisible(e_.Pola.WidoczneDxDy);
  L_dy->setVisible(e_.Pola.WidoczneDxDy);
}

// DoPol must precede Wprowadz, which reads the values from Pola. When Wprowadz refuses a vertex
// lying on its neighbour, Pola still holds the typed texts, so ZPol puts the same entries back and
// the user can correct them.
void TfTZalomBaza::B_PrzerysClick() {
  DoPol();
  e_.Nr = Nr();
  e_.Wprowadz();
  ZPol();
}

void TfTZalomBaza::B_podgladClick() { Podglad(); }
void TfTZalomBaza::CB_RysujOpisyClick() { Podglad(); }

void TfTZalomBaza::CB_KrokChange() { e_.UstawKrok(S(CB_Krok->currentText())); }

// Runs both on a click and from ZPol. Only visibility changes: the text of a hidden edit stays and
// is still copied by DoPol.
void TfTZalomBaza::CB_KopiujSp1DoSp2Click() {
  const bool kopiuj = CB_KopiujSp1DoSp2->isChecked();
  L_spL2->setVisible(kopiuj);
  L_SpP2->setVisible(kopiuj);
  E_spL2->setVisible(!kopiuj);
  E_spP2->setVisible(!kopiuj);
}

// The horizontal arrows move the easting, which this dialog labels Y. With the step at 0.5, a left
// click takes 100.0 to 99.5. The label is written here because Podglad refreshes only the offsets.
void TfTZalomBaza::I_dxMinusClick() {
  e_.PrzesunY(-1);
  L_Y->setText(Q(e_.Pola.L_Y));
  Podglad();
}
void TfTZalomBaza::I_dxPlusClick() {
  e_.PrzesunY(1);
  L_Y->setText(Q(e_.Pola.L_Y));
  Podglad();
}
// The vertical arrows move the northing, labelled X: down subtracts the step, up adds it.
void TfTZalomBaza::I_dyMinusClick() {
  e_.PrzesunX(-1);
  L_X->setText(Q(e_.Pola.L_X));
  Podglad();
}
void TfTZalomBaza::I_dyPlusClick() {
  e_.PrzesunX(1);
  L_X->setText(Q(e_.Pola.L_X));
  Podglad();
}

// Edits that were not applied are dropped, since ZPol overwrites the boxes with the stored values.
// That also happens at either end of the route, where the logic shows the same vertex again.
void TfTZalomBaza::Przejdz(int32_t kierunek) {
  e_.Nr = Nr();
  e_.Przejdz(kierunek);
  ZPol();
  // Centring redraws the plan, so it has to come before Podglad; otherwise the redraw would wipe
  // the preview. It uses e_.Nr, which by now is the vertex actually reached.
  if (CB_UstawZoom->isChecked()) e_.Wycentruj(e_.Nr);
  Podglad();
}

void TfTZalomBaza::I_NextClick() { Przejdz(1); }
void TfTZalomBaza::I_PrevClick() { Przejdz(-1); }

// The two reports take only the index; without DoPol, unsaved text in the boxes is not handed
// over.
void TfTZalomBaza::B_InfoRampaClick() { e_.InfoRampa(Nr()); }

void TfTZalomBaza::B_InfoLukKlotkaClick() { e_.InfoLukKlotka(Nr()); }

void TfTZalomBaza::B_OpcjeClick() {
  // Calling an empty std::function throws std::bad_function_call, hence the test.
  if (PokazOpcje) PokazOpcje();
}

}  // namespace trasa
