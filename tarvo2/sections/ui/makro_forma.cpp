/*
 * Runs the dialog in which half templates for macro levelling are typed, stored and chosen as
 * defaults. The grid is never edited in place by the handlers: its contents are copied into a
 * StringTable, passed to the makro functions and copied back. Settings come from wlPP when the
 * dialog is shown and return to it when it closes, while a computation stores dh at once. Changes
 * are reported through OznaczZmianePrzekrojow only while wlPP.Normalna is set, and drawing is left
 * to the Przerysuj callback.
 */
#include "tarvo2/sections/ui/makro_forma.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/platform/qt/string_grid.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/makro_szablony.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }
bool JestBiezacy() { return NrBiezacegoPP >= 0 && NrBiezacegoPP < static_cast<int32_t>(TabelaPP.size()); }
// The port may be unset; the result is then whatever level a fresh WynikRzednej holds.
double RzednaNiwelety(double pik) {
  WynikRzednej w;
  if (PortyPP().RzednaNiweletyGlownej) PortyPP().RzednaNiweletyGlownej(w, pik);
  return w.Rzedna;
}
}  // namespace

TfPMakro::TfPMakro(QWidget* parent) : QDialog(parent) {
  setObjectName("fPMakro");
  setWindowTitle(Q("Makroniwelacja"));
  setModal(true);
  auto* glowny = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  E_Nazwa = new QLineEdit(this);
  E_Nazwa->setObjectName("E_Nazwa");
  gora->addWidget(E_Nazwa);
  auto przycisk = [this](const char* tekst, const char* nazwa, QBoxLayout* l) {
    auto* b = new QPushButton(Q(tekst), this);
    b->setObjectName(nazwa);
    // Buttons in a QDialog are auto-default, so without this Enter in a text field would press one
    // of them.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
  };
  B_Nowa = przycisk("Nowa", "B_Nowa", gora);
  B_DodajZmien = przycisk("Dodaj", "B_DodajZmien", gora);
  Button1 = przycisk("ustaw START", "Button1", gora);
  B_info = przycisk("INFO Instrukcja.pdf", "B_info", gora);
  glowny->addLayout(gora);

  auto* srodek = new QHBoxLayout;
  SG_MPol = new plat::StringGrid(this);
  SG_MPol->setObjectName("SG_MPol");
  SG_MPol->FromTable(makro::NowaSiatka());
  SG_MPol->SetEditing(true);
  // two rows beside their labels, nothing below them
  constexpr int kWiersz = 24;
  SG_MPol->SetDefaultRowHeight(kWiersz);
  SG_MPol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_MPol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_MPol->setFixedHeight(2 * kWiersz + 2 * SG_MPol->frameWidth());
  auto* etykiety = new QVBoxLayout;
  // With no spacing and labels as tall as the grid rows, each label stays level with its row.
  etykiety->setSpacing(0);
  for (const char* t : {"DŁ:", "SP:"}) {
    auto* l = new QLabel(Q(t), this);
    l->setFixedHeight(kWiersz);
    etykiety->addWidget(l);
  }
  auto* siatka = new QVBoxLayout;
  auto* wiersze = new QHBoxLayout;
  wiersze->addLayout(etykiety);
  wiersze->addWidget(SG_MPol, 1);
  siatka->addLayout(wiersze);
  siatka->addStretch(1);
  srodek->addLayout(siatka, 1);
  L_MPol = new QListWidget(this);
  L_MPol->setObjectName("L_MPol");
  srodek->addWidget(L_MPol);
  glowny->addLayout(srodek);

  auto* dol = new QHBoxLayout;
  dol->addWidget(new QLabel(Q("Domyślne poł.wstawiana w przypadku braku wskazania  Lewa"), this));
  CB_MakroLewa = new QComboBox(this);
  CB_MakroLewa->setObjectName("CB_MakroLewa");
  CB_MakroLewa->setEditable(true);
  dol->addWidget(CB_MakroLewa);
  dol->addWidget(new QLabel(Q("Prawa"), this));
  CB_MakroPrawa = new QComboBox(this);
  CB_MakroPrawa->setObjectName("CB_MakroPrawa");
  CB_MakroPrawa->setEditable(true);
  dol->addWidget(CB_MakroPrawa);
  CB_MakroLewa->setMinimumWidth(120);
  CB_MakroPrawa->setMinimumWidth(120);
  for (QComboBox* c : {CB_MakroLewa, CB_MakroPrawa}) c->lineEdit()->setMaxLength(static_cast<int>(kMaksTekstCaly));
  dol->addWidget(new QLabel(Q("dh ="), this));
  E_dh = new QLineEdit(Q("0,75"), this);
  E_dh->setObjectName("E_dh");
  E_dh->setMinimumWidth(70);
  dol->addWidget(E_dh);
  CB_WykopNasyp = new QCheckBox(Q("Wypełnienia WYKOP NASYP"), this);
  CB_WykopNasyp->setObjectName("CB_WykopNasyp");
  dol->addWidget(CB_WykopNasyp);
  B_ObliczMakro = przycisk("Przerys Makro", "B_ObliczMakro", dol);
  B_Wyjscie = przycisk("Wyjście", "B_Wyjscie", dol);
  glowny->addLayout(dol);
  StatusBar1 = new QStatusBar(this);
  glowny->addWidget(StatusBar1);
  resize(900, 260);

  M_MPol = new QMenu(this);
  connect(M_MPol->addAction(Q("Wstaw kolumne")), &QAction::triggered, this,
          [this] { WstawKOLClick(); });
  connect(M_MPol->addAction(Q("Usuń kolumne")), &QAction::triggered, this,
          [this] { UsunKolClick(); });
  SG_MPol->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SG_MPol, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { M_MPol->popup(SG_MPol->viewport()->mapToGlobal(p)); });

  connect(B_Nowa, &QPushButton::clicked, this, [this] { B_NowaClick(); });
  connect(B_DodajZmien, &QPushButton::clicked, this, [this] { B_DodajZmienClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(B_ObliczMakro, &QPushButton::clicked, this, [this] { B_ObliczMakroClick(); });
  connect(B_Wyjscie, &QPushButton::clicked, this, [this] { close(); });
  connect(B_info, &QPushButton::clicked, this, [this] {
    if (OtworzPomoc) OtworzPomoc("IPdfs/MAKRO.pdf");
  });
  connect(L_MPol, &QListWidget::itemClicked, this, [this] { L_MPolClick(); });
  // Written to wlPP at the click, unlike the dh and template fields, which wait for FormClose or
  // the compute button.
  connect(CB_WykopNasyp, &QCheckBox::clicked, this,
          [](bool on) { wlPP.rMakroWyNa = on ? 1 : 0; });

  // The drawing switches of the normal method start off in every run.
  wlPP.rCutSch = wlPP.rCut = wlPP.rNawSpod = wlPP.rNawGora = wlPP.rNasypSch =
      wlPP.rNasypWykopSpag = wlPP.rNormalnaPowNawierzchni = 0;
}

void TfPMakro::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Esc, the close box and the exit button all end here, since QDialog turns a close into a reject.
// That makes it the one place where FormClose has to be called.
void TfPMakro::done(int r) {
  FormClose();
  QDialog::done(r);
}

void TfPMakro::FormShow() {
  std::string tytul = "Makroniwelacja";
  if (JestBiezacy()) {
    const double pik = TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Pikietaz;
    tytul += " Pik : " + Funkcje.LiczbaNaTekst(pik) +
             "  Rze. N= : " + Funkcje.LiczbaNaTekst(RzednaNiwelety(pik));
  }
  setWindowTitle(Q(tytul));
  E_dh->setText(Q(Funkcje.LiczbaNaTekst(wlPP.DhMakro)));
  CB_MakroLewa->setEditText(Q(wlPP.MakroLewa));
  CB_MakroPrawa->setEditText(Q(wlPP.MakroPrawa));
}

// Stores the fields only when at least one differs from wlPP, so opening and closing the dialog
// without edits does not mark the sections as changed. A negative dh is raised to 0 before the
// comparison.
void TfPMakro::FormClose() {
  const float dh = std::max(makro::DhZTekstu(S(E_dh->text()), 0.5f), 0.0f);
  const std::string l = txt::Cut(S(CB_MakroLewa->currentText()), kMaksTekstCaly),
                    p = txt::Cut(S(CB_MakroPrawa->currentText()), kMaksTekstCaly);
  if (dh != wlPP.DhMakro || l != wlPP.MakroLewa || p != wlPP.MakroPrawa) {
    wlPP.DhMakro = dh;
    wlPP.MakroLewa = l;
    wlPP.MakroPrawa = p;
    if (wlPP.Normalna) OznaczZmianePrzekrojow("Zmieniono ustawienia makroniwelacji", -2);
  }
}

// Takes only dh from the form, and stores it before the computation; the default template names
// are not written until FormClose. Without a current section nothing is computed, but the view is
// still redrawn.
void TfPMakro::B_ObliczMakroClick() {
  const float dh = makro::DhZTekstu(S(E_dh->text()), 1.0f);
  if (dh != wlPP.DhMakro) {
    wlPP.DhMakro = dh;
    if (wlPP.Normalna) OznaczZmianePrzekrojow("Zmieniono ustawienia makroniwelacji", -2);
  }
  if (JestBiezacy()) {
    DanePrzekroju& s = TabelaPP[static_cast<size_t>(NrBiezacegoPP)];
    makro::ObliczMakro(NrBiezacegoPP, RzednaNiwelety(s.Pikietaz));
    s.Obliczony = 0;  // the drawing computes the section again around its new macro line
  }
  if (Przerysuj) Przerysuj();
}

void TfPMakro::B_NowaClick() {
  E_Nazwa->clear();
  SG_MPol->FromTable(makro::NowaSiatka());
}

// The list holds only names, so the template is looked up again by its text. A name that is no
// longer found leaves the grid and the name field as they are.
void TfPMakro::L_MPolClick() {
  const QListWidgetItem* it = L_MPol->currentItem();
  if (it == nullptr) return;
  const PolowkaMakro* p = makro::Polowka(S(it->text()));
  if (p == nullptr) return;
  E_Nazwa->setText(Q(p->Nazwa));
  plat::StringTable t = SG_MPol->ToTable();
  makro::PokazPolowke(*p, t);
  SG_MPol->FromTable(t);
}

// An empty text from CzytajPolowke means the grid was accepted, and EdytowanaPolowkaMakro is then
// stored. Otherwise k keeps the error and nothing is stored; either way it ends in the status bar.
void TfPMakro::B_DodajZmienClick() {
  std::string k = makro::CzytajPolowke(SG_MPol->ToTable(), S(E_Nazwa->text()));
  if (k.empty()) {
    k = makro::ZapiszPolowke(EdytowanaPolowkaMakro);
    OdswiezListe();
    if (wlPP.Normalna) OznaczZmianePrzekrojow("Zmieniono połówki makroniwelacji", -2);
  }
  StatusBar1->showMessage(Q(k));
}

void TfPMakro::Button1Click() {
  makro::UstawPolowkiStart();
  OdswiezListe();
  if (wlPP.Normalna) OznaczZmianePrzekrojow("Zmieniono połówki makroniwelacji", -2);
}

// The index ColCount() lies one past the last column. In a grid of 10 columns the remembered texts
// go into column 10 of the table before the insert, and what the insert leaves there is remembered
// after it, because the grid itself has no such column. One text per row is kept, so only a single
// pushed-out column can be remembered.
void TfPMakro::WstawKOLClick() {
  plat::StringTable t = SG_MPol->ToTable();
  for (int32_t r = 0; r < 2; ++r) t.SetCells(t.ColCount(), r, zaKrawedzia_[static_cast<size_t>(r)]);
  makro::WstawKolumne(t, SG_MPol->Col());
  for (int32_t r = 0; r < 2; ++r) zaKrawedzia_[static_cast<size_t>(r)] = t.Cells(t.ColCount(), r);
  SG_MPol->FromTable(t);
}

// Same hand-over as in WstawKOLClick: the remembered column must be in the table before the
// delete, so that it can move back into the last visible column.
void TfPMakro::UsunKolClick() {
  plat::StringTable t = SG_MPol->ToTable();
  for (int32_t r = 0; r < 2; ++r) t.SetCells(t.ColCount(), r, zaKrawedzia_[static_cast<size_t>(r)]);
  makro::UsunKolumne(t, SG_MPol->Col());
  for (int32_t r = 0; r < 2; ++r) zaKrawedzia_[static_cast<size_t>(r)] = t.Cells(t.ColCount(), r);
  SG_MPol->FromTable(t);
}

void TfPMakro::OdswiezListe() {
  const std::vector<std::string> nazwy = makro::NazwyPolowek();
  L_MPol->clear();
  for (const std::string& n : nazwy) L_MPol->addItem(Q(n));
  const std::string biezaca = S(E_Nazwa->text());
  if (!biezaca.empty()) {
    // Searches from the end, so the last of several equal names is selected. Setting the row does
    // not emit itemClicked, so the grid being edited is not reloaded.
    for (int i = L_MPol->count() - 1; i >= 0; --i) {
      if (S(L_MPol->item(i)->text()) == biezaca) {
        L_MPol->setCurrentRow(i);
        break;
      }
    }
  }
  for (QComboBox* c : {CB_MakroLewa, CB_MakroPrawa}) {
    // Clearing the box wipes its edit text, and the first added item would replace it. The typed
    // text is therefore saved and put back, even if it names no template in the list.
    const QString tekst = c->currentText();
    c->clear();
    for (const std::string& n : nazwy) c->addItem(Q(n));
    c->setEditText(tekst);
  }
}

}  // namespace tarvo2
