/*
 * Collects the inputs for design terrain generated from a route, a profile and half-sections, and
 * starts the generation. Showing the window loads its boxes and grids from the global model
 * (wlGen, NiweletyXYRO, the half-section lists) in Przygotuj; edits of the profile name or slope
 * width go straight back through ZapiszUstawienia, and closing stores them again. The button
 * handlers mostly call a free function or a port, pass its message to the main window and reload
 * what may have changed. SprawdzDane repaints the four status labels from the model, so it has to
 * run after a change to the model. Changing an entry goes through TfNaPik, one small dialog that
 * is refilled before use.
 */
#include "pelago/surfaces/ui/polz_form.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/niweleta_raporty.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/piki_trasy.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj_z_trasy.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

// Both conversions go through UTF-8, so the Polish letters survive the way from model to control
// and back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The main window's callback may be unset; the message is then dropped.
void Komunikat(const std::string& k) {
  if (OknoGlowne().Komunikat) OknoGlowne().Komunikat(k);
}

void Status(QLabel* l, const std::string& t, bool blad) {
  l->setText(Q(t));
  l->setStyleSheet(blad ? "color: rgb(255,0,0);" : "color: rgb(0,0,0);");
}

// Refills an editable box without losing its text. clear() empties the edit field and the first
// addItem puts item 0 there, so the text is saved first and set back at the end, even when the new
// list lacks it. The box emits text changes on the way; a box whose change signal stores something
// must be blocked by the caller, as WypelnijNiwelety does.
void Wypelnij(QComboBox* c, const std::vector<std::string>& v) {
  const QString t = c->currentText();
  c->clear();
  for (const std::string& s : v) c->addItem(Q(s));
  c->setEditText(t);
}

// Row 0 is the heading, so list entry n stands in row n + 1. The fixed width is the three columns
// plus 8 pixels: 40 + 90 + 205 + 8 = 343.
plat::StringGrid* Siatka(const char* naglowek) {
  auto* g = new plat::StringGrid;
  g->SetColCount(3);
  g->SetRowCount(16);
  g->SetColWidths(0, 40);
  g->SetColWidths(1, 90);
  g->SetColWidths(2, 205);
  g->setFixedWidth(40 + 90 + 205 + 8);
  g->SetCells(0, 0, naglowek);
  return g;
}

}  // namespace

// B_ZmienPolClick sets the title, the number and both texts before the dialog is shown, and reads
// the texts back afterwards.
TfNaPik::TfNaPik(QWidget* parent) : plat::DialogBazowy(parent) {
  setWindowTitle("Zmień przypisanie połówki");
  auto* l = new QGridLayout(this);
  l->addWidget(new QLabel("Lista pik. charakt."), 0, 0);
  CB_Pik = new QComboBox;
  CB_Pik->setEditable(true);
  l->addWidget(CB_Pik, 1, 0);
  CB_NazwaPol = new QComboBox;
  CB_NazwaPol->setEditable(true);
  l->addWidget(CB_NazwaPol, 1, 1);
  L_nr = new QLabel;
  L_nr->hide();
  l->addWidget(L_nr, 0, 1);
  B_Wprowadz = Przycisk("Wprowadź", plat::mrYes);
  B_Rezygnuj = Przycisk("Rezygnuj", plat::mrNo);
  l->addWidget(B_Wprowadz, 2, 0);
  l->addWidget(B_Rezygnuj, 2, 1);
  // Runs on either way out, so the text is also normalised when the dialog is given up.
  connect(this, &QDialog::finished, this, [this](int) { NormalizujPik(); });
}

void TfNaPik::NormalizujPik() { CB_Pik->setEditText(Q(Funkcje.PoprawSeparator(S(CB_Pik->currentText())))); }

TfPolZ::TfPolZ(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Generowanie  terenu projektowanego z trasy, niwelety oraz połówek przekrojów poprzecznych.");
  fNaPik = new TfNaPik(this);
  // The dialog is shown through a replaceable function; whatever is put here must answer a dialog
  // result such as mrYes or mrOk for the change to be taken.
  PokazNaPik = [](TfNaPik& f) { return f.exec(); };
  auto* l = new QVBoxLayout(this);

  p_TEREN = new QGroupBox("TEREN");
  auto* lt = new QHBoxLayout(p_TEREN);
  l_TEREN = new QLabel;
  B_Usun_Pol_PROJ = new QPushButton("Usun nieuzywane");
  // Hidden until a double click on the group box, see p_TERENDblClick.
  B_Usun_Pol_PROJ->hide();
  lt->addWidget(l_TEREN, 1);
  lt->addWidget(B_Usun_Pol_PROJ);
  p_TEREN->installEventFilter(this);
  l->addWidget(p_TEREN);

  p_TRASA = new QGroupBox("TRASA");
  auto* lr = new QHBoxLayout(p_TRASA);
  l_TRASA = new QLabel;
  L_PodzialPoziom = new QLabel;
  B_UstawPoziom = new QPushButton("Zmień");
  B_ElemTrasa = new QPushButton("Elementy trasy");
  // A braced list in a range-for needs one element type, hence the casts to QWidget*.
  for (QWidget* w : {static_cast<QWidget*>(l_TRASA), static_cast<QWidget*>(L_PodzialPoziom),
                     static_cast<QWidget*>(B_UstawPoziom), static_cast<QWidget*>(B_ElemTrasa)})
    lr->addWidget(w);
  l->addWidget(p_TRASA);

  p_NIWELETA = new QGroupBox("NIWELETA");
  auto* ln = new QGridLayout(p_NIWELETA);
  l_NIWELETA = new QLabel;
  L_PodzialPion = new QLabel;
  B_UstawPion = new QPushButton("Zmień");
  CB_NazwaNiw = new QComboBox;
  CB_NazwaNiw->setEditable(true);
  B_DodajNiw = new QPushButton("Nowa niweleta");
  Button1 = new QPushButton("Wczytaj niw. z *.tvr");
  B_EdycjaNiw = new QPushButton("Edycja niw.");
  B_ElemNiwNN = new QPushButton("Elem. niwelety");
  ln->addWidget(l_NIWELETA, 0, 0, 1, 3);
  ln->addWidget(L_PodzialPion, 1, 0, 1, 2);
  ln->addWidget(B_UstawPion, 1, 2);
  ln->addWidget(CB_NazwaNiw, 2, 0);
  ln->addWidget(B_DodajNiw, 2, 1);
  ln->addWidget(Button1, 2, 2);
  ln->addWidget(B_EdycjaNiw, 3, 1);
  ln->addWidget(B_ElemNiwNN, 3, 2);
  CB_NazwaNiw->installEventFilter(this);
  l->addWidget(p_NIWELETA);

  p_POLOWKI = new QGroupBox("POŁÓWKI");
  auto* lp = new QGridLayout(p_POLOWKI);
  l_POLOWKI = new QLabel;
  SG_PolL = Siatka(" LEWA");
  SG_PolP = Siatka("PRAWA");
  CB_PikL = new QComboBox;
  CB_PikL->setEditable(true);
  CB_NazwaPolL = new QComboBox;
  CB_NazwaPolL->setEditable(true);
  B_DodajPolL = new QPushButton("Dodaj");
  CB_PikP = new QComboBox;
  CB_PikP->setEditable(true);
  CB_NazwaPolP = new QComboBox;
  CB_NazwaPolP->setEditable(true);
  B_DodajPolP = new QPushButton("Dodaj");
  B_ZmienPolL = new QPushButton("Zmień");
  B_ZmienPolP = new QPushButton("Zmień");
  B_UsunPolL = new QPushButton("Usuń");
  UsunPolP = new QPushButton("Usuń");
  B_DefPolowki = new QPushButton("Def. połówek");
  lp->addWidget(l_POLOWKI, 0, 0, 1, 6);
  lp->addWidget(SG_PolL, 1, 0, 1, 3);
  lp->addWidget(SG_PolP, 1, 3, 1, 3);
  lp->addWidget(CB_PikL, 2, 0);
  lp->addWidget(CB_NazwaPolL, 2, 1);
  lp->addWidget(B_DodajPolL, 2, 2);
  lp->addWidget(CB_PikP, 2, 3);
  lp->addWidget(CB_NazwaPolP, 2, 4);
  lp->addWidget(B_DodajPolP, 2, 5);
  lp->addWidget(B_ZmienPolL, 3, 0);
  lp->addWidget(B_UsunPolL, 3, 1);
  lp->addWidget(B_ZmienPolP, 3, 3);
  lp->addWidget(UsunPolP, 3, 4);
  lp->addWidget(B_DefPolowki, 3, 5);
  l->addWidget(p_POLOWKI);

  auto* ls = new QHBoxLayout;
  ls->addWidget(new QLabel("Szerokość dla generowania skarp [m]"));
  E_lSkarpy = new QLineEdit;
  ls->addWidget(E_lSkarpy);
  CB_wlaczskarpy = new QCheckBox("włącz skarpy");
  ls->addWidget(CB_wlaczskarpy);
  l->addLayout(ls);
  auto* lb = new QHBoxLayout;
  B_Raport = new QPushButton("Raport");
  Button2 = new QPushButton("Generuj PROJ z trasy");
  B_Zamknij = new QPushButton("Zamknij");
  lb->addWidget(B_Raport);
  lb->addWidget(Button2);
  lb->addWidget(B_Zamknij);
  l->addLayout(lb);

  connect(B_Usun_Pol_PROJ, &QPushButton::clicked, this, [this] { B_Usun_Pol_PROJClick(); });
  connect(B_UstawPoziom, &QPushButton::clicked, this, [this] { B_UstawPoziomClick(); });
  connect(B_ElemTrasa, &QPushButton::clicked, this, [] { PortyPolowek().RaportElementyTrasySkrocony(); });
  connect(B_UstawPion, &QPushButton::clicked, this, [this] { B_UstawPionClick(); });
  connect(B_DodajNiw, &QPushButton::clicked, this, [this] { B_DodajNiwClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(B_EdycjaNiw, &QPushButton::clicked, this, [this] { B_EdycjaNiwClick(); });
  connect(B_ElemNiwNN, &QPushButton::clicked, this, [this] { B_ElemNiwNNClick(); });
  // currentTextChanged also fires when code changes the text, so a fill that must not write to the
  // model has to block the box's signals.
  connect(CB_NazwaNiw, &QComboBox::currentTextChanged, this, [this](const QString&) { ZapiszUstawienia(); });
  // textEdited fires for typing but not for setText, so Przygotuj can set the width without
  // storing it.
  connect(E_lSkarpy, &QLineEdit::textEdited, this, [this](const QString&) { ZapiszUstawienia(); });
  connect(B_DodajPolL, &QPushButton::clicked, this, [this] { B_DodajPolClick('L'); });
  connect(B_DodajPolP, &QPushButton::clicked, this, [this] { B_DodajPolClick('P'); });
  connect(B_ZmienPolL, &QPushButton::clicked, this, [this] { B_ZmienPolClick('L'); });
  connect(B_ZmienPolP, &QPushButton::clicked, this, [this] { B_ZmienPolClick('P'); });
  // The cell passed by the signal is ignored: the handler reads the grid's current row, as it does
  // for the button.
  connect(SG_PolL, &QTableWidget::cellDoubleClicked, this, [this](int, int) { B_ZmienPolClick('L'); });
  connect(SG_PolP, &QTableWidget::cellDoubleClicked, this, [this](int, int) { B_ZmienPolClick('P'); });
  connect(B_UsunPolL, &QPushButton::clicked, this, [this] { B_UsunPolClick('L'); });
  connect(UsunPolP, &QPushButton::clicked, this, [this] { B_UsunPolClick('P'); });
  connect(B_DefPolowki, &QPushButton::clicked, this, [this] { B_DefPolowkiClick(); });
  connect(B_Raport, &QPushButton::clicked, this, [this] { B_RaportClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(B_Zamknij, &QPushButton::clicked, this, [this] { close(); });
}

// The model is read again at each show event, so the form follows changes made while it was
// hidden.
void TfPolZ::showEvent(QShowEvent* e) {
  Przygotuj();
  QDialog::showEvent(e);
}

// Stores the settings before the base class handles the close; B_Zamknij comes here too, through
// close().
void TfPolZ::closeEvent(QCloseEvent* e) {
  ZapiszUstawienia();
  QDialog::closeEvent(e);
}

// The double click is acted on but not consumed: the event still goes to the base class.
bool TfPolZ::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    if (o == p_TEREN) p_TERENDblClick();
    if (o == CB_NazwaNiw) B_EdycjaNiwClick();
  }
  return QDialog::eventFilter(o, e);
}

void TfPolZ::Przygotuj() {
  // the slope width of the model shown, before anything takes it from the form (it held the
  // width of the model it last showed)
  E_lSkarpy->setText(Q(Funkcje.LiczbaNaTekstZwiezle(wlGen.Krok6)));
  // The shown width must be remembered right after it is set. SzerokoscSkarpy compares against it,
  // and the profile default further down already calls it; with an older remembered text the fresh
  // width would pass for an edit.
  pokazane_.Wyczysc();
  pokazane_.Zapamietaj(E_lSkarpy);
  const std::vector<std::string> nazwy = NazwyPolowek();
  Wypelnij(CB_NazwaPolL, nazwy);
  Wypelnij(CB_NazwaPolP, nazwy);
  Wypelnij(fNaPik->CB_NazwaPol, nazwy);
  PokazListy();
  const std::vector<std::string> piki = ListaPikCharakterystycznych();
  Wypelnij(CB_PikP, piki);
  Wypelnij(CB_PikL, piki);
  Wypelnij(fNaPik->CB_Pik, piki);
  WypelnijNiwelety();
  // A profile made elsewhere (the profile editor, a file) is not yet the design profile: with
  // none named, the box takes the last profile, as "Nowa niweleta" does, and stores it.
  if (txt::Length(wlGen.Tekst) < 2 && NiweletyXYRO.Ilosc > 0)
    pelago::ZapiszUstawienia(SzerokoscSkarpy(), NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa);
  // The name comes from the model, so the signal is blocked to keep it from being written straight
  // back.
  CB_NazwaNiw->blockSignals(true);
  CB_NazwaNiw->setEditText(Q(wlGen.Tekst));
  CB_NazwaNiw->blockSignals(false);
  PokazPodzial();
  SprawdzDane();
}

void TfPolZ::WypelnijNiwelety() {
  std::vector<std::string> n;
  for (const NiweletaXYRO& p : NiweletyXYRO) n.push_back(p.Nazwa);
  // Without the block, the emptied box and then the first profile's name would pass through
  // ZapiszUstawienia and replace the design profile in wlGen.
  CB_NazwaNiw->blockSignals(true);
  Wypelnij(CB_NazwaNiw, n);
  CB_NazwaNiw->blockSignals(false);
}

void TfPolZ::SprawdzDane() {
  // The qualifier is needed: the member of the same name hides the free function, and a bare call
  // would call itself. The same holds in ZapiszUstawienia.
  const TStanDanychPolZ s = pelago::SprawdzDane();
  Status(l_TEREN, s.Teren, s.TerenBlad);
  Status(l_TRASA, s.Trasa, s.TrasaBlad);
  Status(l_NIWELETA, s.Niweleta, s.NiweletaBlad);
  Status(l_POLOWKI, s.Polowki, s.PolowkiBlad);
}

// Each grid is copied to a table, filled and written back. The heading in cell (0, 0) is saved and
// restored round PokazListe, so that it stays whatever the fill puts there.
void TfPolZ::PokazListy() {
  for (char s : {'L', 'P'}) {
    plat::StringGrid* g = s == 'L' ? SG_PolL : SG_PolP;
    plat::StringTable t = g->ToTable();
    const std::string nag = t.Cells(0, 0);
    PokazListe(s, t);
    t.SetCells(0, 0, nag);
    g->FromTable(t);
  }
}

void TfPolZ::PokazPodzial() {
  auto z = [](float v) { return Funkcje.LiczbaNaTekstZwiezle(v); };
  L_PodzialPoziom->setText(Q(" proste [m] = " + z(wlGen.KrokProste) + "; łuki = " + z(wlGen.KrokLuki) +
                             "; klotki = " + z(wlGen.KrokKlotoidy)));
  L_PodzialPion->setText(Q(" proste [m] = " + z(wlGen.KrokStyczne) + "; łuki = " + z(wlGen.KrokLukiPionowe)));
}

// An empty text leaves the model's width as it is.
std::string TfPolZ::SzerokoscSkarpy() const {
  // A text still as shown also gives an empty string. The display text may be shorter than the
  // stored number, so reading it back unedited could change the width.
  return pokazane_.Edytowany(E_lSkarpy) ? S(E_lSkarpy->text()) : std::string();
}

// Both values go together, so a change to one also passes the other. The labels are checked
// afterwards because the profile name may now fit or fail.
void TfPolZ::ZapiszUstawienia() {
  pelago::ZapiszUstawienia(SzerokoscSkarpy(), S(CB_NazwaNiw->currentText()));
  SprawdzDane();
}

void TfPolZ::p_TERENDblClick() { B_Usun_Pol_PROJ->setVisible(!B_Usun_Pol_PROJ->isVisible()); }

void TfPolZ::B_Usun_Pol_PROJClick() {
  std::string k;
  UsunNieuzywane(k);
  if (!k.empty()) Komunikat(k);
}

// Serves both sides; strona is 'L' for the left, and any other value counts as the right.
void TfPolZ::B_DodajPolClick(char strona) {
  QComboBox* pik = strona == 'L' ? CB_PikL : CB_PikP;
  QComboBox* nazwa = strona == 'L' ? CB_NazwaPolL : CB_NazwaPolP;
  const std::string tekst = Funkcje.PoprawSeparator(S(pik->currentText()));
  // The box shows the corrected text, so the user sees the same value that is checked and added.
  pik->setEditText(Q(tekst));
  std::string k;
  SprawdzWpis(tekst, S(nazwa->currentText()), k);
  // The check reports through k; a text longer than one character stops the adding before the list
  // is touched.
  if (k.size() > 1) {
    plat::Questions().ShowMessage(k);
    return;
  }
  const float v = static_cast<float>(Funkcje.TekstNaLiczbe(tekst, 0.0));
  if (strona == 'L')
    DodajWpisL(S(nazwa->currentText()), v, k);
  else
    DodajWpisP(S(nazwa->currentText()), v, k);
  Komunikat(k);
  PokazListy();
  SprawdzDane();
}

void TfPolZ::B_ZmienPolClick(char strona) {
  plat::StringGrid* g = strona == 'L' ? SG_PolL : SG_PolP;
  const auto& l = ListaPolowek(strona);
  // The heading takes row 0, so grid row 3 is entry 2. The grid can have more rows than the list
  // has entries, and the heading gives -1; both ends are refused here.
  const int32_t nr = g->Row() - 1;
  if (nr < 0 || nr >= static_cast<int32_t>(l.size())) {
    plat::Questions().ShowMessage("Nie wskazano wpisu do zmiany.");
    return;
  }
  // A copy, not a reference: the values stay valid whatever happens to the list while the dialog
  // is open.
  const TPrzypisaniePolowki a = l[static_cast<size_t>(nr)];
  const std::string pik = Funkcje.PikietazNaTekst(a.PikOd);
  fNaPik->setWindowTitle(Q(std::string(strona == 'L' ? "Zmień przypisanie połówki LEWA : "
                                                     : "Zmień przypisanie połówki PRAWA : ") +
                           pik + " " + a.Nazwa + " na .."));
  fNaPik->L_nr->setText(QString::number(nr + 1));
  fNaPik->CB_Pik->setEditText(Q(Funkcje.LiczbaNaTekstZwiezle(a.PikOd)));
  fNaPik->CB_NazwaPol->setEditText(Q(a.Nazwa));
  const int w = PokazNaPik(*fNaPik);
  // Repeated here because a replacement for PokazNaPik need not emit finished, which is what
  // normalises the text otherwise.
  fNaPik->NormalizujPik();
  if (w != plat::mrOk && w != plat::mrYes) {
    if (strona == 'L') Komunikat("Anulowano dodawanie lewej połówki");
    return;
  }
  std::string blad, k;
  ZmienWpis(strona, nr, S(fNaPik->CB_Pik->currentText()), S(fNaPik->CB_NazwaPol->currentText()), blad, k);
  // On an error text the handler leaves without a status message or a refresh of the lists.
  if (blad.size() > 1) {
    plat::Questions().ShowMessage(blad);
    return;
  }
  Komunikat(k);
  PokazListy();
}

void TfPolZ::B_UsunPolClick(char strona) {
  plat::StringGrid* g = strona == 'L' ? SG_PolL : SG_PolP;
  const auto& l = ListaPolowek(strona);
  const int32_t nr = g->Row() - 1;
  if (nr < 0 || nr >= static_cast<int32_t>(l.size())) {
    plat::Questions().ShowMessage("Nie wskazano wpisu do usunięcia.");
    return;
  }
  // A reference into the list is enough here, since it is read just for the question; it must not
  // be used after UsunWpis.
  const TPrzypisaniePolowki& a = l[static_cast<size_t>(nr)];
  const std::string pytanie = std::string("Potwierdź usunięcie wpisu (") + (strona == 'L' ? "LEWA" : "PRAWA") +
                              " strona) poz : " + std::to_string(nr + 1) + " pik = " +
                              Funkcje.PikietazNaTekst(a.PikOd) + "  nazwa : " + a.Nazwa;
  const int o = plat::Questions().AskYesNo(pytanie, "");
  if (o != plat::mrYes && o != plat::mrOk) return;
  UsunWpis(strona, nr);
  PokazListy();
  SprawdzDane();
}

void TfPolZ::B_UstawPoziomClick() {
  std::string k;
  WprowadzPodzialTrasy(k);
  Komunikat(k);
  PokazPodzial();
}

void TfPolZ::B_UstawPionClick() {
  std::string k;
  WprowadzPodzialNiwelety(k);
  Komunikat(k);
  PokazPodzial();
}

void TfPolZ::B_ElemNiwNNClick() {
  if (wlGen.Tekst.empty()) {
    plat::Questions().ShowMessage("Brak przypisanej niwelety do trasy.");
    return;
  }
  // Selecting by name sets the current profile, which the next test and the report rely on; the
  // order matters.
  WybierzNiweleteXYRO(wlGen.Tekst);
  if (NiweletaXYROBiezaca.Poprawna)
    RaportElementyNiwelety();
  else
    plat::Questions().ShowMessage("Brak lub nieprawidłowa definicja niwelety.");
}

void TfPolZ::B_DodajNiwClick() {
  // The count is tested as well, since Ilosc - 1 is used as an index: with 3 profiles the new one
  // is number 2. The terrain line is computed before the editor opens, and just for a valid route.
  if (PortyPolowek().DodajNiweleteXYRO() && NiweletyXYRO.Ilosc > 0) {
    TWynikWpisu w;
    if (DaneUstawieniaTrasy.TrasaPoprawna) ObliczTerenNiweletyTrasa(0, w);
    WybierzNiweleteXYRO(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa);
    PortyPolowek().EdytujNiwelete();
  }
  WypelnijNiwelety();
  // The newest profile becomes the design profile if the box holds fewer than two characters; a
  // name already chosen stays.
  if (CB_NazwaNiw->currentText().size() < 2 && NiweletyXYRO.Ilosc > 0) {
    CB_NazwaNiw->setEditText(Q(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa));
    wlGen.Tekst = NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa;
  }
  SprawdzDane();
}

void TfPolZ::B_EdycjaNiwClick() {
  // The terrain line along the route without asking, then the profile of the box.
  TWynikWpisu w;
  if (DaneUstawieniaTrasy.TrasaPoprawna) ObliczTerenNiweletyTrasa(0, w);
  const std::string n = S(CB_NazwaNiw->currentText());
  WybierzNiweleteXYRO(n);
  // A negative NrNiweletyXYRO after the selection means that no profile has this name.
  if (n.empty() || NrNiweletyXYRO < 0) {
    plat::Questions().ShowMessage("Brak nazwy lub brak niwelety o wskazanej nazwie.");
  } else {
    PortyPolowek().EdytujNiwelete();
  }
  WypelnijNiwelety();
  SprawdzDane();
  rT.rTerenNiw = 0;
}

void TfPolZ::Button1Click() {
  Komunikat(PortyPolowek().WczytajNiweleteTVR());
  WypelnijNiwelety();
  // The box takes the model's name after the import. If that differs from the text shown, the
  // change signal stores the settings again.
  CB_NazwaNiw->setEditText(Q(wlGen.Tekst));
  SprawdzDane();
}

void TfPolZ::B_DefPolowkiClick() {
  PortyPolowek().EdytujDefinicje();
  // The definitions may have changed in the editor, so the three name boxes are refilled. Wypelnij
  // keeps their texts, so a box can still show a name that is no longer in the list.
  const std::vector<std::string> nazwy = NazwyPolowek();
  Wypelnij(CB_NazwaPolL, nazwy);
  Wypelnij(CB_NazwaPolP, nazwy);
  Wypelnij(fNaPik->CB_NazwaPol, nazwy);
  PokazListy();
}

void TfPolZ::B_RaportClick() { PortyNMT().PokazRaport(RaportPolZ()); }

void TfPolZ::Button2Click() {
  // Stored first, so that the generator, which gets just the slope switch from here, works with
  // the width and profile on the form.
  ZapiszUstawienia();
  std::string k;
  GenerujPROJzTrasy(CB_wlaczskarpy->isChecked() ? 1 : 0, k);
  Komunikat(k);
  // The plan is redrawn after the generation, if the main window has set the callback.
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
  SprawdzDane();
}

}  // namespace pelago
