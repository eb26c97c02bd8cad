/*
 * Runs the dialogs that edit a straight band (TfGLin) and an arc band (TfGLuk), with the common
 * controls and their handling in TfPasBaza. PokazDane fills the controls and copies the band into
 * Rob, then FormShow fills the lists and remembers the texts as shown. CzytajDane lays the edited
 * fields over the record it is given, computes the corners again and stores the result in Rob. The
 * previews, click hints, ground computation and triangle generation all work on Rob, so they see
 * what was last read. ZmianaPasa ties the steps together and writes an accepted, changed band into
 * its list.
 */
#include "pelago/surfaces/ui/pas_form.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/gen_pasy.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/proj.h"
#include "pelago/surfaces/przypisania_polowek.h"
#include "pelago/surfaces/rzedne_glowne.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

constexpr double kPiForm = 3.141592654;
const plat::TColor kZolty = plat::RGB(255, 255, 0);

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Rows L1, P1, L2, P2 of SG_LSp in the record order L1, L2, P1, P2.
constexpr size_t kWierszNaPole[5] = {0, 0, 2, 1, 3};

// Row 0 is the fixed header row. Columns without a width in the list keep the grid's default. The
// grid has no parent until a layout takes it.
plat::StringGrid* Siatka(int32_t kolumny, int32_t wiersze, std::initializer_list<int32_t> szerokosci) {
  auto* g = new plat::StringGrid;
  g->SetColCount(kolumny);
  g->SetRowCount(wiersze);
  g->SetFixedRows(1);
  int32_t i = 0;
  for (int32_t w : szerokosci) g->SetColWidths(i++, w);
  g->SetEditing(true);
  return g;
}

// The size is computed from the present column widths, so this has to be called again after each
// change of them. The line band's points grid gets 40 + 90 + 90 + 8 = 228 pixels.
void Rozmiar(plat::StringGrid* g, int32_t dodajX, int32_t dodajY) {
  int32_t w = 0;
  for (int32_t c = 0; c < g->ColCount(); ++c) w += g->ColWidths(c);
  g->setFixedSize(w + dodajX, g->RowCount() * g->DefaultRowHeight() + dodajY);
}

// The main window's callbacks are optional in these three helpers; one that is not set is skipped.
void Okno() {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

void Przerysuj() {
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

void Komunikat(const std::string& k) {
  if (OknoGlowne().Komunikat) OknoGlowne().Komunikat(k);
}

// The label "Ozn. " takes 5 of the first 25 characters, so at most 20 characters of the name
// remain. The 6 characters of "  gr. " then just fit into 31.
std::string Podpis(const std::string& nazwa) {
  std::string c = txt::Copy("Ozn. " + nazwa, 1, 25);
  c = txt::Copy(c + "  gr. ", 1, 31);
  return txt::Copy(c, 1, 51);
}

// Wraps a generator in the steps that both band forms need. PROJ is made active first, through the
// main window when it offers the callback and otherwise directly. UsunDaneNMT stands before the
// generator, so that it does not take away the new result, and the two NMT steps after it work on
// what was generated.
void GenerujDoPROJ(const std::function<void()>& generuj) {
  if (OknoGlowne().UstawAktywnyTeren)
    OknoGlowne().UstawAktywnyTeren("PROJ");
  else
    GenNMT.UstawAktywnyTeren("PROJ");
  ZmienneProg.UsunDaneNMT();
  generuj();
  NMTJakWPliku();
  GenNMT.NMT_Do_AKTYWNY();
  Przerysuj();
}

// "Zmień" of band n of a list, for the line and the arc band forms alike: the form shows g; when
// accepted (1 or 6) what it reads replaces the band ("Wprawdzono zmiany"), else the operation is
// cancelled ("Anulowano.").
template <typename TForma, typename TGen, typename TLista>
void ZmianaPasa(TForma& f, const TGen& g, TLista& lista, int32_t n, std::string& komunikat,
                const char* zrodlo) {
  // PokazDane must come first, because FormShow takes the profile name and the halves from the
  // band it stored and then remembers the texts.
  f.PokazDane(g);
  f.FormShow();
  const int r = f.PokazModalnie();
  // An index outside the list is treated like a refusal even when the user accepted, so nothing is
  // written past the end.
  if ((r == 1 || r == 6) && n >= 0 && n < lista.Ilosc) {
    // accepted with no edit, the band and the design surface made from it stay as they are
    const TGen nowy = f.CzytajDane(g);
    komunikat = "Wprawdzono zmiany";
    // Accepting without a change still reports "Wprawdzono zmiany", but the list is not written
    // and ZerowanieDanych is not called.
    if (nowy == g) return;
    lista[n] = nowy;
    ZmienneProg.ZerowanieDanych("P", zrodlo);
  } else {
    komunikat = "Anulowano.";
    if (OknoGlowne().AnulujOperacje) OknoGlowne().AnulujOperacje();
  }
}

// The plan hint of a point row of a band's grid: a yellow cross and the coordinates typed in the
// row (column 1 the X text, column 2 the Y text; the point's own where a cell holds no number).
void PodpowiedzPunktu(const plat::StringGrid* g, int32_t wiersz, const TPunktXYZ& d) {
  // Columns and fields cross: the grid's "Y (E)" column holds the record's X and its "X (N)"
  // column the record's Y. The label below puts the northing first, as the grid does.
  const double x = Funkcje.TekstNaY(g->Cells(2, wiersz), d.X);
  const double y = Funkcje.TekstNaX(g->Cells(1, wiersz), d.Y);
  Okno();
  KrzyzykEkran(10, kZolty, x, y);
  TekstEkran(Funkcje.XNaTekst(y) + " " + Funkcje.YNaTekst(x), x, y);
}

}  // namespace

// =============================================================================================
// The shared part
// =============================================================================================

TfPasBaza::TfPasBaza(QWidget* parent) : plat::DialogBazowy(parent) {
  // Creates the shared controls without placing most of them. The derived constructor adds its own
  // grid and then calls UlozDolnaCzesc for the rest, so both forms share one lower part.
  SG_Z = Siatka(1, 3, {90});
  SG_Z->SetCells(0, 0, " Z");
  Rozmiar(SG_Z, 8, 6);
  ST_Start = new QLabel("start");
  ST_Koniec = new QLabel("koniec");
  L_Odl = new QLabel("L = ");
  B_Zmien = new QPushButton("Zamień");
  // The results 1 and 7 are what ZmianaPasa receives: 1 writes the band, 7 cancels.
  B_Wprowadz = Przycisk("Wprowadź", plat::mrOk);
  B_Rezygnuj = Przycisk("Rezygnuj", 7);
  PC_Polowki = new QTabWidget;
  auto* strona0 = new QWidget;
  auto* l0 = new QGridLayout(strona0);
  L_LewaNazwa = new QLabel("Lewa : ");
  L_PrawaNazwa = new QLabel("Prawa : ");
  L_LewaPOL = new QListWidget;
  // The list sorts itself, so a row number says nothing about the position in NazwyPolowek().
  // Halves are therefore found and read by their text.
  L_LewaPOL->setSortingEnabled(true);
  L_PrawaPOL = new QListWidget;
  L_PrawaPOL->setSortingEnabled(true);
  B_UsunLewa = new QPushButton("Usuń");
  B_UsunPrawa = new QPushButton("Usuń");
  l0->addWidget(L_LewaNazwa, 0, 0);
  l0->addWidget(L_PrawaNazwa, 0, 1);
  l0->addWidget(L_LewaPOL, 1, 0);
  l0->addWidget(L_PrawaPOL, 1, 1);
  l0->addWidget(B_UsunLewa, 2, 0);
  l0->addWidget(B_UsunPrawa, 2, 1);
  // the two lists side by side, each half of the page, 5 pixels apart
  l0->setColumnStretch(0, 1);
  l0->setColumnStretch(1, 1);
  l0->setHorizontalSpacing(5);
  l0->setContentsMargins(5, 5, 5, 5);
  PC_Polowki->addTab(strona0, "Połówki");
  stronaOdleglosci_ = new QWidget;
  auto* l1 = new QVBoxLayout(stronaOdleglosci_);
  SG_LSp = Siatka(3, 5, {50, 100, 100});
  SG_LSp->SetCells(1, 0, " szer.");
  SG_LSp->SetCells(2, 0, " spadek");
  const char* wiersze[] = {"L1", "P1", "L2", "P2"};
  for (int32_t r = 1; r <= 4; ++r) SG_LSp->SetCells(0, r, wiersze[r - 1]);
  Rozmiar(SG_LSp, 8, 9);
  l1->addWidget(SG_LSp);
  PC_Polowki->addTab(stronaOdleglosci_, "Odległosci i spadki");
  CB_Na = new QComboBox;
  CB_Na->setEditable(true);
  for (const char* t : {"0,40N", "0,00H", "0,00G", "0,00D", "0,00B", "0,00C", "0,00S", "0,00K", "0,00O", "0,00P"})
    CB_Na->addItem(t);
  RB_Rzedne = new QRadioButton("Rzedne");
  RB_RzeNiw = new QRadioButton("Niweleta");
  RB_rzeFK = new QRadioButton("F. kształtu");
  // Although hidden, this button is still checked by PokazTryb and read by CzytajDane, so a band
  // with levels from a shape function keeps that setting when it is edited.
  RB_rzeFK->setVisible(false);
  RB_Rzedne->setChecked(true);
  ST_PikStart = new QLabel("Pik. start");
  E_PikP = new QLineEdit("0");
  CB_NazNiw = new QComboBox;
  CB_NazNiw->setEditable(true);
  B_EdycjaNiw = new QPushButton("Edytuj");
  B_DodajNiw = new QPushButton("Nowa niweleta");
  PopupMenu = new QMenu(this);
  M_ListaTerenu = PopupMenu->addAction("Lista punktów terenu ISTN.");
  M_GenTrojkaty = PopupMenu->addAction("GEN trójkaty");
  M_DodajPunkty = PopupMenu->addAction("Dodaj Punkty");
  M_UsunPunkty = PopupMenu->addAction("Usun Punkty");
  for (QRadioButton* r : {RB_Rzedne, RB_RzeNiw, RB_rzeFK})
    connect(r, &QRadioButton::toggled, this, [this](bool) { UstawWidocznosc(); });
  connect(B_UsunLewa, &QPushButton::clicked, this, [this] { B_UsunLewaClick(); });
  connect(B_UsunPrawa, &QPushButton::clicked, this, [this] { B_UsunPrawaClick(); });
  // The line edit exists only because the combo box was made editable above. The double click
  // arrives there and not at the combo box itself.
  CB_NazNiw->lineEdit()->installEventFilter(this);
}

// A double click on the profile name is consumed, so the line edit does not also select a word.
// Everything else goes on to the base class.
bool TfPasBaza::eventFilter(QObject* o, QEvent* e) {
  if (o == CB_NazNiw->lineEdit() && e->type() == QEvent::MouseButtonDblClick) {
    CB_NazNiwDwuklik();
    return true;
  }
  return plat::DialogBazowy::eventFilter(o, e);
}

void TfPasBaza::contextMenuEvent(QContextMenuEvent* e) { PopupMenu->popup(e->globalPos()); }

// Levels are typed only in the "Rzedne" mode and the profile controls belong only to "Niweleta";
// with a shape function both groups are hidden. Switching modes runs this for the button released
// and for the one checked, which does no harm as the state is worked out anew.
void TfPasBaza::UstawWidocznosc() {
  const bool rz = RB_Rzedne->isChecked(), niw = RB_RzeNiw->isChecked();
  SG_Z->setVisible(rz);
  ST_Start->setVisible(rz);
  ST_Koniec->setVisible(rz);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_NazNiw, ST_PikStart, E_PikP, B_EdycjaNiw, B_DodajNiw})
    w->setVisible(niw);
}

void TfPasBaza::WypelnijListeNiwelet() {
  // The typed name is saved and put back, because clearing the box and adding the first item both
  // change the edit text.
  const QString t = CB_NazNiw->currentText();
  CB_NazNiw->clear();
  for (const NiweletaXYRO& n : NiweletyXYRO) CB_NazNiw->addItem(Q(n.Nazwa));
  CB_NazNiw->setEditText(t);
}

// Fills both lists with the same names and then selects the band's own halves. A name that is
// empty or not in the list leaves no current item, and WybranaPolowka then returns the band's own
// name.
void TfPasBaza::WypelnijListyPolowek() {
  for (QListWidget* l : {L_LewaPOL, L_PrawaPOL}) {
    l->clear();
    for (const std::string& n : NazwyPolowek()) l->addItem(Q(n));
  }
  auto zaznacz = [](QListWidget* l, const std::string& n) {
    l->clearSelection();
    l->setCurrentRow(-1);
    const auto f = l->findItems(Q(n), Qt::MatchExactly);
    if (!n.empty() && !f.isEmpty()) l->setCurrentItem(f.first());
  };
  zaznacz(L_LewaPOL, NazwaLewa());
  zaznacz(L_PrawaPOL, NazwaPrawa());
}

void TfPasBaza::PokazNazwyPolowek(const std::string& lewa, const std::string& prawa) {
  L_LewaNazwa->setText(Q("Lewa : " + lewa));
  L_PrawaNazwa->setText(Q("Prawa : " + prawa));
}

// The current item wins, cut to 80 characters. Without one the given name is kept, so a half that
// the list lacks is not lost by accepting the form.
std::string TfPasBaza::WybranaPolowka(const QListWidget* lista, const std::string& nazwa) {
  const QListWidgetItem* i = lista->currentItem();
  return i ? txt::Copy(S(i->text()), 1, 80) : nazwa;
}

void TfPasBaza::UsunPolowke(QListWidget* lista, QLabel* etykieta, std::string& nazwa, const char* strona,
                            const char* podpis) {
  // (a name the loaded list lacks has no item to choose: the band's own is asked about)
  const std::string n = lista->currentItem() ? S(lista->currentItem()->text()) : nazwa;
  if (n.empty()) return;
  const int r = plat::Questions().AskYesNo("Potwierdź usuwanie " + std::string(strona) + " połówki : " + n,
                                           "Tarvo. Pytanie?");
  if (r != plat::mrYes && r != plat::mrOk) return;
  // The selection and the name must both go. A remaining current item would be read back by
  // WybranaPolowka, and a remaining name would be its fallback. The changed label lets Stan()
  // notice the removal even when no item had been selected.
  lista->setCurrentRow(-1);
  lista->clearSelection();
  etykieta->setText(podpis);
  nazwa.clear();
}

void TfPasBaza::B_UsunLewaClick() { UsunPolowke(L_LewaPOL, L_LewaNazwa, NazwaLewa(), "LEWEJ", "Lewa : "); }

void TfPasBaza::B_UsunPrawaClick() { UsunPolowke(L_PrawaPOL, L_PrawaNazwa, NazwaPrawa(), "PRAWEJ", "Prawa : "); }

// Slopes are shown as fractions, 0.02 for 2 %, unlike the hint on the drawing area, which
// multiplies by 100. kWierszNaPole turns the row order into the record order.
void TfPasBaza::PokazSzerokosci(const std::array<float, 4>& w, const std::array<float, 4>& s) {
  for (int32_t r = 1; r <= 4; ++r) {
    SG_LSp->SetCells(1, r, Funkcje.LiczbaNaTekstZwiezle(w[kWierszNaPole[r]]));
    SG_LSp->SetCells(2, r, Funkcje.LiczbaNaTekst4(s[kWierszNaPole[r]]));
  }
}

// Only edited cells are written, so an untouched value is not rounded to its text. An unreadable
// cell keeps the value passed in. Widths are read with 0 as the lower limit, slopes without one,
// as they may be negative.
void TfPasBaza::CzytajSzerokosci(std::array<float, 4>& w, std::array<float, 4>& s) const {
  for (int32_t r = 1; r <= 4; ++r) {
    const size_t k = kWierszNaPole[r];
    if (pokazane_.Edytowany(SG_LSp, 1, r)) w[k] = Funkcje.TekstNaLiczbeMin(SG_LSp->Cells(1, r), 0.0f, w[k]);
    if (pokazane_.Edytowany(SG_LSp, 2, r)) s[k] = Funkcje.TekstNaLiczbeS(SG_LSp->Cells(2, r), s[k]);
  }
}

void TfPasBaza::ZapamietajPokazane() {
  pokazane_.Wyczysc();
  // The line edit inside an editable combo box is skipped, since the combo box is remembered as a
  // whole in the next loop.
  for (const QLineEdit* e : findChildren<QLineEdit*>())
    if (!qobject_cast<const QComboBox*>(e->parent())) pokazane_.Zapamietaj(e);
  for (const QComboBox* c : findChildren<QComboBox*>()) pokazane_.Zapamietaj(c);
  for (const plat::StringGrid* g : findChildren<plat::StringGrid*>()) pokazane_.Zapamietaj(g);
  // Remembers the state that is not text, so that a change of mode, page or half counts as an edit
  // as well.
  stanPokazany_ = Stan();
}

// Builds one string from the open page, the checkable buttons, the selected halves and their
// labels. Two strings differ as soon as one of these has changed. With the halves page open it
// begins with 0, with the widths page open with 1.
std::string TfPasBaza::Stan() const {
  std::string s = std::to_string(PC_Polowki->currentIndex());
  for (const QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->isCheckable()) s += b->isChecked() ? '1' : '0';
  for (const QListWidget* l : {L_LewaPOL, L_PrawaPOL})
    s += ";" + (l->currentItem() ? S(l->currentItem()->text()) : std::string());
  // (a half removed by "Usuń" shows only in its label: it may have had no item in the list)
  for (const QLabel* e : {L_LewaNazwa, L_PrawaNazwa}) s += ";" + S(e->text());
  return s;
}

// A shape function takes precedence over a profile when both flags are set, and plain levels
// remain when neither is. Page 0 stands for halves and page 1 for widths and slopes, which
// CzytajDane reads back in the same way.
void TfPasBaza::PokazTryb(bool profil, bool ksztalt, bool polowki) {
  PC_Polowki->setCurrentIndex(polowki ? 0 : 1);
  if (ksztalt)
    RB_rzeFK->setChecked(true);
  else if (profil)
    RB_RzeNiw->setChecked(true);
  else
    RB_Rzedne->setChecked(true);
}

// Draws from the axis point to the corner and writes the row's values halfway between them. The
// values come from the grid and the corner from Rob, so a width just typed shows in the text while
// the line keeps the last computed corner. A slope of 0.02 reads as 2%.
void TfPasBaza::PodpowiedzSzerokosci(int32_t wiersz, const TPunktXYZ& os, const TPunktXYZ& rog) {
  Okno();
  LiniaEkranKolor(kZolty, os.X, os.Y, rog.X, rog.Y);
  const float szer = Funkcje.TekstNaLiczbeS(SG_LSp->Cells(1, wiersz), 0.0f);
  const float sp = Funkcje.TekstNaLiczbeS(SG_LSp->Cells(2, wiersz), 0.0f);
  TekstEkran("l=" + Funkcje.LiczbaNaTekstZwiezle(szer) + "m; sp=" + Funkcje.LiczbaNaTekstZwiezle(sp * 100.0) + "%",
             (os.X + rog.X) / 2, (os.Y + rog.Y) / 2);
}

// =============================================================================================
// TfGLin
void TfPasBaza::UlozDolnaCzesc(QVBoxLayout* l, QPushButton* rysuj) {
  // Once these layouts hang under l, the dialog is the parent of their widgets. That makes it
  // their owner, makes the radio buttons exclusive among themselves and lets findChildren in
  // ZapamietajPokazane reach them. The drawing button is passed in, as each form has its own.
  auto* z = new QHBoxLayout;
  auto* zl = new QVBoxLayout;
  zl->addWidget(ST_Start);
  zl->addWidget(ST_Koniec);
  z->addLayout(zl);
  z->addWidget(SG_Z);
  auto* tryby = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{RB_Rzedne, RB_RzeNiw, RB_rzeFK, ST_PikStart, E_PikP, CB_NazNiw,
                                                    B_EdycjaNiw, B_DodajNiw})
    tryby->addWidget(w);
  z->addLayout(tryby);
  l->addLayout(z);
  auto* p = new QHBoxLayout;
  p->addWidget(L_Odl);
  p->addWidget(B_Zmien);
  p->addWidget(rysuj);
  l->addLayout(p);
  l->addWidget(PC_Polowki);
  auto* n = new QHBoxLayout;
  n->addWidget(new QLabel("Nawierzchnia:"));
  n->addWidget(CB_Na);
  l->addLayout(n);
  auto* b = new QHBoxLayout;
  b->addWidget(B_Wprowadz);
  b->addWidget(B_Rezygnuj);
  l->addLayout(b);
}

// The profile is chosen by name first, because the editor is opened without an argument. An empty
// or unknown name ends in a message and no editor.
void TfPasBaza::EdytujNiwelete(const std::string& n) {
  WybierzNiweleteXYRO(n);
  bool jest = false;
  for (const NiweletaXYRO& p : NiweletyXYRO) jest = jest || p.Nazwa == n;
  if (n.empty() || !jest) {
    plat::Questions().ShowMessage("Brak nazwy lub brak niwelety o wskazanej nazwie.");
    return;
  }
  PortyPolowek().EdytujNiwelete();
}

// =============================================================================================

TfGLin::TfGLin(QWidget* parent) : TfPasBaza(parent) {
  // Adds the grid of the two end points to the shared part and connects the buttons, the menu and
  // the grid clicks. The row handlers filter out the header row themselves.
  setWindowTitle("Pas");
  SG_Wsp = Siatka(3, 3, {40, 90, 90});
  SG_Wsp->SetCells(1, 0, "    X (N)");
  SG_Wsp->SetCells(2, 0, "    Y (E)");
  SG_Wsp->SetCells(0, 1, "Start");
  SG_Wsp->SetCells(0, 2, "Koniec");
  Rozmiar(SG_Wsp, 8, 6);
  B_Podglad = new QPushButton("Podgląd");
  auto* l = new QVBoxLayout(this);
  l->addWidget(SG_Wsp);
  UlozDolnaCzesc(l, B_Podglad);
  connect(B_Podglad, &QPushButton::clicked, this, [this] { B_PodgladClick(); });
  connect(B_Zmien, &QPushButton::clicked, this, [this] { B_ZmienClick(); });
  connect(B_DodajNiw, &QPushButton::clicked, this, [this] { B_DodajNiwClick(); });
  connect(B_EdycjaNiw, &QPushButton::clicked, this, [this] { B_EdycjaNiwClick(); });
  connect(M_ListaTerenu, &QAction::triggered, this, [this] { ListaTerenuClick(); });
  connect(M_GenTrojkaty, &QAction::triggered, this, [this] { GenTrojkatyClick(); });
  connect(M_DodajPunkty, &QAction::triggered, this, [this] { Komunikat(DodajPunktyClick()); });
  connect(M_UsunPunkty, &QAction::triggered, this, [this] { UsunPunktyClick(); });
  SG_Wsp->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_WspKlik(r); };
  SG_Z->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_ZKlik(r); };
  SG_LSp->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_LSpKlik(r); };
}

void TfGLin::PokazDane(const TGenLinia& g) {
  SG_Z->SetCells(0, 1, RzednaNaTekst(g.Rzedne[0]));
  SG_Z->SetCells(0, 2, RzednaNaTekst(g.Rzedne[1]));
  // Row numbers equal the point indices: 1 is the start and 2 the end. The levels are counted from
  // 0, so row 1 of SG_Z belongs to Rzedne[0].
  for (int32_t r = 1; r <= 2; ++r) {
    const TPunktXYZ& p = g.Punkty[static_cast<size_t>(r)];
    SG_Wsp->SetCells(1, r, Funkcje.XNaTekstDokl(p.Y));
    SG_Wsp->SetCells(2, r, Funkcje.YNaTekstDokl(p.X));
  }
  PokazSzerokosci({g.Szerokosci[0], g.Szerokosci[1], g.Szerokosci[2], g.Szerokosci[3]}, g.Spadki);
  CB_Na->setEditText(Q(TypNawierzchniNaTekst(g.Typ)));
  PokazNazwyPolowek(g.PolowkaL, g.PolowkaP);
  PokazTryb(g.ZNiwelety, g.ZFunkcji, g.ZPolowek);
  E_PikP->setText(Q(Funkcje.LiczbaNaTekstZwiezle(g.PikP)));
  L_Odl->setText(Q("L = " + Funkcje.LiczbaNaTekstZwiezle(Funkcje.Odleglosc(g.Punkty[1].X, g.Punkty[1].Y,
                                                                           g.Punkty[2].X, g.Punkty[2].Y))));
  CB_NazNiw->setEditText(Q(g.Tekst));
  setWindowTitle(Q(Podpis(g.Nazwa)));
  UstawWidocznosc();
  // From here on the hints and the preview work on this copy and not on the band in the list.
  Rob = g;
}

// The remembering comes last, once each control holds its final text; otherwise the filling itself
// would pass for an edit. The profile name is set again from Rob because the list has just been
// refilled.
void TfGLin::FormShow() {
  WypelnijListyPolowek();
  WypelnijListeNiwelet();
  CB_NazNiw->setEditText(Q(Rob.Tekst));
  ZapamietajPokazane();
}

TGenLinia TfGLin::CzytajDane(const TGenLinia& d) {
  // Without an edit the record is returned exactly as given, with no rounding and no new corners,
  // so the comparison in ZmianaPasa finds no difference.
  if (BezEdycji()) {
    Rob = d;
    return d;
  }
  // Starting from a copy keeps the fields that no control shows.
  TGenLinia g = d;
  const plat::TekstyPokazane& p = pokazane_;
  for (int32_t k = 0; k < 2; ++k) {
    if (!p.Edytowany(SG_Z, 0, k + 1)) continue;
    TekstNaRzedna(SG_Z->Cells(0, k + 1), 0.0f, g.Rzedne[static_cast<size_t>(k)]);
    // The level and the height of its end point go together: k = 0 updates point 1 and k = 1 point
    // 2.
    g.Punkty[static_cast<size_t>(k) + 1].Z = g.Rzedne[static_cast<size_t>(k)].Wartosc2;
  }
  for (int32_t r = 1; r <= 2; ++r) {
    TPunktXYZ& pt = g.Punkty[static_cast<size_t>(r)];
    if (p.Edytowany(SG_Wsp, 2, r)) pt.X = Funkcje.TekstNaY(SG_Wsp->Cells(2, r), pt.X);
    if (p.Edytowany(SG_Wsp, 1, r)) pt.Y = Funkcje.TekstNaX(SG_Wsp->Cells(1, r), pt.Y);
  }
  // Only the first four widths pass through the form. They are copied to a plain array for the
  // shared reader and back afterwards.
  std::array<float, 4> w{g.Szerokosci[0], g.Szerokosci[1], g.Szerokosci[2], g.Szerokosci[3]};
  CzytajSzerokosci(w, g.Spadki);
  std::copy(w.begin(), w.end(), g.Szerokosci.begin());
  g.Typ = p.Wartosc(CB_Na, g.Typ, [&] { return TekstNaTypNawierzchni(S(CB_Na->currentText())); });
  g.PolowkaP = WybranaPolowka(L_PrawaPOL, NazwaPrawa());
  g.PolowkaL = WybranaPolowka(L_LewaPOL, NazwaLewa());
  g.ZPolowek = PC_Polowki->currentIndex() == 0;
  g.ZNiwelety = RB_RzeNiw->isChecked();
  g.ZFunkcji = RB_rzeFK->isChecked();
  g.PikP = p.Wartosc(E_PikP, d.PikP, [&] { return Funkcje.TekstNaLiczbeS(S(E_PikP->text()), static_cast<float>(d.PikP)); });
  g.Tekst = S(CB_NazNiw->currentText());
  // The corners come last, as they have to match the points and widths just read.
  g = GLin.ObliczNarozniki(g);
  // The previews pass Rob itself as d, so it may be overwritten only after the last use of d.
  Rob = g;
  return g;
}

void TfGLin::ZmianaDanych(const TGenLinia& g, int32_t n, std::string& komunikat) {
  ZmianaPasa(*this, g, GenLinie, n, komunikat, "fGLin.ZmianaDanych");
}

// The band is drawn before Okno() here, while the click hints draw after it. What is read goes
// into Rob alone; on acceptance ZmianaPasa reads the form again over the original band, so a text
// typed and then restored leaves no trace.
void TfGLin::B_PodgladClick() {
  Przerysuj();
  CzytajDane(Rob);
  RysujGLin(Rob, kZolty, kZolty, kZolty);
  Okno();
}

// Reverses the direction of the band by exchanging the texts and then reading them back through
// the preview. Points and levels swap their rows.
void TfGLin::B_ZmienClick() {
  auto zamien = [](plat::StringGrid* g, int32_t a, int32_t b) {
    for (int32_t c = 0; c < g->ColCount(); ++c) {
      if (g->FixedCols() > c) continue;
      const std::string t = g->Cells(c, a);
      g->SetCells(c, a, g->Cells(c, b));
      g->SetCells(c, b, t);
    }
  };
  for (int32_t c : {1, 2}) {
    const std::string t = SG_Wsp->Cells(c, 1);
    SG_Wsp->SetCells(c, 1, SG_Wsp->Cells(c, 2));
    SG_Wsp->SetCells(c, 2, t);
  }
  zamien(SG_Z, 1, 2);
  // Seen from the other end, left becomes right, so the widths and slopes swap crosswise: L1 with
  // P2 and P1 with L2. Widths 3, 4, 5, 6 in rows L1, P1, L2, P2 become 6, 5, 4, 3.
  for (int32_t c : {1, 2}) {
    for (auto [a, b] : {std::pair{1, 4}, std::pair{2, 3}}) {
      const std::string t = SG_LSp->Cells(c, a);
      SG_LSp->SetCells(c, a, SG_LSp->Cells(c, b));
      SG_LSp->SetCells(c, b, t);
    }
  }
  B_PodgladClick();
}

// A double click edits the profile already named, and in an empty box it starts a new one.
void TfGLin::CB_NazNiwDwuklik() {
  if (!CB_NazNiw->currentText().isEmpty())
    B_EdycjaNiwClick();
  else
    B_DodajNiwClick();
}

// Uses the points and the starting chainage from Rob, so callers run CzytajDane first. The end
// point is passed before the start point.
void TfGLin::ObliczTeren() {
  std::string k;
  const TPunktXYZ &a = Rob.Punkty[1], &b = Rob.Punkty[2];
  ObliczTerenNiweletyProsta(0, k, static_cast<float>(Rob.PikP), b.X, b.Y, a.X, a.Y);
}

void TfGLin::B_DodajNiwClick() {
  if (PortyPolowek().DodajNiweleteXYRO()) WypelnijListeNiwelet();
  // A box that is still practically empty takes the name of the last profile in the list; with no
  // profiles it stays as it is.
  if (CB_NazNiw->currentText().size() < 2 && NiweletyXYRO.Ilosc > 0)
    CB_NazNiw->setEditText(Q(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa));
  if (CB_NazNiw->currentText().size() > 2) B_EdycjaNiwClick();
}

// The form is read and the ground computed along the present axis before the profile editor opens,
// so that both follow unsaved edits as well.
void TfGLin::B_EdycjaNiwClick() {
  CzytajDane(Rob);
  ObliczTeren();
  const std::string n = S(CB_NazNiw->currentText());
  EdytujNiwelete(n);
}

void TfGLin::ListaTerenuClick() {
  CzytajDane(Rob);
  ObliczTeren();
  if (PokazListePunktowTerenu) PokazListePunktowTerenu();
}

void TfGLin::GenTrojkatyClick() {
  // The form is read inside the callback, just before the generator needs Rob.
  GenerujDoPROJ([this] {
    CzytajDane(Rob);
    GLin.GenerujTrojkaty(Rob, 5.0f, 3.0f);
  });
}

// The points are made from the form as typed, even if the band is never accepted. The returned
// text is shown by the menu handler.
std::string TfGLin::DodajPunktyClick() {
  CzytajDane(Rob);
  const std::string k = GLin.DodajPunktyPROJ(Rob, 5.0f, 3.0f);
  Przerysuj();
  return k;
}

// Points are removed by the band's name. The form is not read, as no control changes the name.
void TfGLin::UsunPunktyClick() {
  TWynikWpisu w;
  dPROJ.UsunPunktyPROJOpis(Rob.Nazwa, w);
  Przerysuj();
}

void TfGLin::SG_WspKlik(int32_t wiersz) {
  if (wiersz < 1 || wiersz > 2) return;
  PodpowiedzPunktu(SG_Wsp, wiersz, Rob.Punkty[static_cast<size_t>(wiersz)]);
}

// The height shown is the one in Rob from the last reading, so a level typed since then does not
// appear yet.
void TfGLin::SG_ZKlik(int32_t wiersz) {
  if (wiersz < 1 || wiersz > 2) return;
  const TPunktXYZ& p = Rob.Punkty[static_cast<size_t>(wiersz)];
  Okno();
  KrzyzykEkran(10, kZolty, p.X, p.Y);
  TekstEkran(" Z=" + Funkcje.LiczbaNaTekstZwiezle(p.Z), p.X, p.Y);
}

// Rows 1 and 2 belong to the start point and rows 3 and 4 to the end point. Row 3, L2, draws from
// Punkty[2] to Punkty[6].
void TfGLin::SG_LSpKlik(int32_t wiersz) {
  if (wiersz < 1 || wiersz > 4) return;
  // L1: left corner at the start, P1: right at the start, L2: left at the end, P2: right at the end
  const size_t rog[5] = {0, 3, 4, 6, 5};
  const TPunktXYZ& os = Rob.Punkty[wiersz <= 2 ? 1 : 2];
  PodpowiedzSzerokosci(wiersz, os, Rob.Punkty[rog[wiersz]]);
}

// =============================================================================================
// TfGLuk
// =============================================================================================

TfGLuk::TfGLuk(QWidget* parent) : TfPasBaza(parent) {
  setWindowTitle("GLuk");
  SG_Wsp = Siatka(3, 2, {30, 90, 90});
  SG_Wsp->SetCells(1, 0, "    X (N)");
  SG_Wsp->SetCells(2, 0, "    Y (E)");
  SG_Wsp->SetCells(0, 1, " 1");
  Rozmiar(SG_Wsp, 8, 6);
  // The columns are narrower than the base class made them, so Rozmiar has to compute the fixed
  // size again, here and for SG_LSp.
  SG_Z->SetColWidths(0, 70);
  Rozmiar(SG_Z, 8, 6);
  SG_LSp->SetColWidths(1, 70);
  SG_LSp->SetColWidths(2, 70);
  Rozmiar(SG_LSp, 8, 9);
  E_R = new QLineEdit;
  E_alfa1 = new QLineEdit;
  E_alfa2 = new QLineEdit;
  CB_lewy = new QCheckBox("lewy");
  B_Przerys = new QPushButton("Przerys");
  // Both names point to the same box, so the list filling and the double click of the base class
  // work for the arc too.
  CB_NazwaNiw = CB_NazNiw;
  CB_NazwaNiw->setEditText("..");
  B_DodajNiw->setText("Nowa niw.");
  M_ListaTerenu->setText("Lista punktów teren ISTN.");
  M_GenTrojkaty->setText("GEN. trójkąty");
  M_UsunPunkty->setText("Usuń punkty");
  auto* l = new QVBoxLayout(this);
  l->addWidget(SG_Wsp);
  auto* geo = new QGridLayout;
  geo->addWidget(new QLabel("Promień"), 0, 0);
  geo->addWidget(E_R, 0, 1);
  geo->addWidget(new QLabel("Kąt  pocz.  końc. [st]"), 1, 0);
  geo->addWidget(E_alfa1, 1, 1);
  geo->addWidget(E_alfa2, 1, 2);
  geo->addWidget(CB_lewy, 0, 2);
  l->addLayout(geo);
  UlozDolnaCzesc(l, B_Przerys);
  connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
  connect(B_Zmien, &QPushButton::clicked, this, [this] { B_ZmienClick(); });
  // The clicked signal comes only from the user; setChecked in PokazDane does not send it, so
  // filling the form causes no redraw.
  connect(CB_lewy, &QCheckBox::clicked, this, [this] { B_PrzerysClick(); });
  connect(B_DodajNiw, &QPushButton::clicked, this, [this] { B_DodajNiwClick(); });
  connect(B_EdycjaNiw, &QPushButton::clicked, this, [this] { B_EdycjaNiwClick(); });
  connect(M_ListaTerenu, &QAction::triggered, this, [this] { ListaTerenuClick(); });
  connect(M_GenTrojkaty, &QAction::triggered, this, [this] { GenTrojkatyClick(); });
  connect(M_DodajPunkty, &QAction::triggered, this, [this] { DodajPunktyClick(); });
  connect(M_UsunPunkty, &QAction::triggered, this, [this] { UsunPunktyClick(); });
  SG_Wsp->onSelectCell = [this](int32_t, int32_t r, bool&) {
    if (r == 1) SG_WspKlik();
  };
  SG_Z->onSelectCell = [this](int32_t, int32_t r, bool&) { PokazRzedna(r); };
  // Unlike the line form, the arc also repeats the hint on each key released, so the typed level
  // is seen at once.
  SG_Z->onKeyUp = [this](uint16_t&, plat::ShiftState) { PokazRzedna(SG_Z->Row()); };
  SG_LSp->onSelectCell = [this](int32_t, int32_t r, bool&) { SG_LSpKlik(r); };
  for (QLineEdit* e : {E_R, E_alfa1, E_alfa2}) e->installEventFilter(this);
}

// The press is handled and then passed on, so the cursor still lands in the field. The base class
// keeps its own double click.
bool TfGLuk::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (o == E_alfa1) E_alfaKlik(false);
    if (o == E_alfa2) E_alfaKlik(true);
    if (o == E_R) E_RKlik();
  }
  return TfPasBaza::eventFilter(o, e);
}

void TfGLuk::PokazDane(const TGenLuk& g) {
  SG_Z->SetCells(0, 1, RzednaNaTekst(g.Rzedne[0]));
  SG_Z->SetCells(0, 2, RzednaNaTekst(g.Rzedne[1]));
  SG_Wsp->SetCells(1, 1, Funkcje.XNaTekstDokl(g.Punkty[0].Y));
  SG_Wsp->SetCells(2, 1, Funkcje.YNaTekstDokl(g.Punkty[0].X));
  E_alfa1->setText(Q(Funkcje.KatNaTekst(g.ParaLuku[0])));
  E_alfa2->setText(Q(Funkcje.KatNaTekst(g.ParaLuku[1])));
  E_R->setText(Q(Funkcje.LiczbaNaTekstZwiezle(g.WartoscLuku)));
  PokazSzerokosci(g.Szerokosci, g.Spadki);
  CB_Na->setEditText(Q(TypNawierzchniNaTekst(g.Typ)));
  PokazNazwyPolowek(g.PolowkaL, g.PolowkaP);  // the arc's own, not those of the band shown before
  // The switches are stored as profile, halves, shape function, while PokazTryb takes profile,
  // shape function, halves, hence the order 0, 2, 1.
  PokazTryb(g.Przelaczniki[0], g.Przelaczniki[2], g.Przelaczniki[1]);
  CB_lewy->setChecked(g.Lewy != 0);
  E_PikP->setText(Q(Funkcje.LiczbaNaTekstZwiezle(g.Para2[0])));
  // The angles are in radians, so the length is their difference times the radius: from 0 to 90
  // degrees at a radius of 20 it is about 31.4.
  L_Odl->setText(Q("L = " + Funkcje.LiczbaNaTekstZwiezle((g.ParaLuku[1] - g.ParaLuku[0]) * g.WartoscLuku) + "[m]"));
  CB_NazwaNiw->setEditText(Q(g.Tekst));
  setWindowTitle(Q(Podpis(g.Nazwa)));
  UstawWidocznosc();
  Rob = g;
}

// As in the line form, the texts are remembered after the lists and the profile name are in place.
void TfGLuk::FormShow() {
  WypelnijListyPolowek();
  WypelnijListeNiwelet();
  CB_NazwaNiw->setEditText(Q(Rob.Tekst));
  setWindowTitle(Q(Rob.Nazwa));
  ZapamietajPokazane();
}

TGenLuk TfGLuk::CzytajDane(const TGenLuk& d) {
  // With no edit the arc comes back unchanged, and the steps below, including the choice of the
  // profile, are skipped.
  if (BezEdycji()) {
    Rob = d;
    return d;
  }
  TGenLuk g = d;
  const plat::TekstyPokazane& p = pokazane_;
  for (int32_t k = 0; k < 2; ++k) {
    if (!p.Edytowany(SG_Z, 0, k + 1)) continue;
    TekstNaRzedna(SG_Z->Cells(0, k + 1), 0.0f, g.Rzedne[static_cast<size_t>(k)]);
    g.Punkty[static_cast<size_t>(k) + 1].Z = g.Rzedne[static_cast<size_t>(k)].Wartosc2;
  }
  if (p.Edytowany(SG_Wsp, 2, 1)) g.Punkty[0].X = Funkcje.TekstNaY(SG_Wsp->Cells(2, 1), g.Punkty[0].X);
  if (p.Edytowany(SG_Wsp, 1, 1)) g.Punkty[0].Y = Funkcje.TekstNaX(SG_Wsp->Cells(1, 1), g.Punkty[0].Y);
  g.WartoscLuku = p.Wartosc(E_R, d.WartoscLuku, [&] {
    return Funkcje.TekstNaLiczbeMin(S(E_R->text()), 0.0f, static_cast<float>(d.WartoscLuku));
  });
  // The large negative number marks an unreadable text, which keeps the old angle. Negative angles
  // become 0, and the rest go from degrees to radians rounded to float: 90 gives about 1.5708, -10
  // gives 0.
  auto kat = [](const QString& t, double domyslny) {
    const float nieczytelny = -1e30f;
    const float v = Funkcje.TekstNaLiczbeS(S(t), nieczytelny);
    if (v == nieczytelny) return domyslny;
    return static_cast<double>(static_cast<float>(std::max(v, 0.0f) * kPiForm / 180.0));
  };
  g.ParaLuku = {p.Wartosc(E_alfa1, d.ParaLuku[0], [&] { return kat(E_alfa1->text(), d.ParaLuku[0]); }),
                p.Wartosc(E_alfa2, d.ParaLuku[1], [&] { return kat(E_alfa2->text(), d.ParaLuku[1]); })};
  CzytajSzerokosci(g.Szerokosci, g.Spadki);
  g.Lewy = CB_lewy->isChecked() ? 1 : 0;
  g.Typ = p.Wartosc(CB_Na, g.Typ, [&] { return TekstNaTypNawierzchni(S(CB_Na->currentText())); });
  g.PolowkaP = WybranaPolowka(L_PrawaPOL, NazwaPrawa());
  g.PolowkaL = WybranaPolowka(L_LewaPOL, NazwaLewa());
  g.Przelaczniki[1] = PC_Polowki->currentIndex() == 0;
  g.Przelaczniki[0] = RB_RzeNiw->isChecked();
  g.Przelaczniki[2] = RB_rzeFK->isChecked();
  g.Para2[0] = p.Wartosc(E_PikP, d.Para2[0], [&] { return Funkcje.TekstNaLiczbeS(S(E_PikP->text()), static_cast<float>(d.Para2[0])); });
  g.Tekst = S(CB_NazwaNiw->currentText());
  // This step stands before the corners, so that they are computed from the values it leaves in g.
  TGLukLogika::JakWPliku(g);
  g = GLuk.ObliczNarozniki(g);
  Rob = g;
  // When the levels come from a profile, the named one is made current for the work that follows.
  if (g.Przelaczniki[0]) WybierzNiweleteXYRO(g.Tekst);
  return g;
}

void TfGLuk::ZmianaDanych(const TGenLuk& g, int32_t n, std::string& komunikat) {
  ZmianaPasa(*this, g, GenLuki, n, komunikat, "TfGLuk.ZmianaDanych");
}

void TfGLuk::B_PrzerysClick() {
  Przerysuj();
  CzytajDane(Rob);
  RysujGLuk(Rob, kZolty, kZolty, kZolty);
  Okno();
}

// Only the two angle texts change places; levels, widths and slopes stay in their rows. The redraw
// then reads the angles as typed ones.
void TfGLuk::B_ZmienClick() {
  const QString a = E_alfa1->text();
  E_alfa1->setText(E_alfa2->text());
  E_alfa2->setText(a);
  B_PrzerysClick();
}

void TfGLuk::CB_NazNiwDwuklik() { B_EdycjaNiwClick(); }

// The first argument is the reverse of the Lewy flag, and the end angle is passed before the start
// angle. Rob must be fresh, so both callers read the form first.
void TfGLuk::ObliczTeren() {
  std::string k;
  ObliczTerenNiweletyLuk(Rob.Lewy ? 0 : 1, 0, k, static_cast<float>(Rob.Para2[0]), static_cast<float>(Rob.ParaLuku[1]),
                         static_cast<float>(Rob.ParaLuku[0]), Rob.WartoscLuku, Rob.Punkty[0].X, Rob.Punkty[0].Y);
}

void TfGLuk::B_DodajNiwClick() {
  // Everything here depends on a profile really having been added; otherwise the list, the name
  // and the editor are left alone.
  if (PortyPolowek().DodajNiweleteXYRO()) {
    WypelnijListeNiwelet();
    if (CB_NazwaNiw->currentText().size() < 2 && NiweletyXYRO.Ilosc > 0)
      CB_NazwaNiw->setEditText(Q(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa));
    B_EdycjaNiwClick();
  }
}

void TfGLuk::B_EdycjaNiwClick() {
  CzytajDane(Rob);
  ObliczTeren();
  const std::string n = S(CB_NazwaNiw->currentText());
  EdytujNiwelete(n);
}

// The ground is computed for the arc as typed before the list is shown. Without the callback only
// the computation takes place.
void TfGLuk::ListaTerenuClick() {
  CzytajDane(Rob);
  ObliczTeren();
  if (PokazListePunktowTerenu) PokazListePunktowTerenu();
}

void TfGLuk::GenTrojkatyClick() {
  GenerujDoPROJ([this] {
    CzytajDane(Rob);
    GLuk.GenerujTrojkaty(Rob, 2.0f, 2.0f);
  });
}

std::string TfGLuk::DodajPunktyClick() {
  CzytajDane(Rob);
  const std::string k = GLuk.DodajPunktyPROJ(Rob);
  Przerysuj();
  return k;
}

void TfGLuk::UsunPunktyClick() {
  TWynikWpisu w;
  dPROJ.UsunPunktyPROJOpis(Rob.Nazwa, w);
  Przerysuj();
}

// The single row shows the centre, which is Punkty[0], so row and index differ here from the line
// form.
void TfGLuk::SG_WspKlik() {
  PodpowiedzPunktu(SG_Wsp, 1, Rob.Punkty[0]);
}

// Shows the typed text and, in brackets, the height from the last reading, so the two may differ
// while a level is being edited.
void TfGLuk::PokazRzedna(int32_t wiersz) {
  if (wiersz < 1 || wiersz > 2) return;
  const TPunktXYZ& p = Rob.Punkty[static_cast<size_t>(wiersz)];
  Okno();
  KrzyzykEkran(10, kZolty, p.X, p.Y);
  TekstEkran(" Z=" + SG_Z->Cells(0, wiersz) + "  (" + Funkcje.LiczbaNaTekstZwiezle(p.Z) + " )", p.X, p.Y);
}

void TfGLuk::SG_LSpKlik(int32_t wiersz) {
  if (wiersz < 1 || wiersz > 4) return;
  // L1: inner at a1, P1: outer at a1, L2: inner at a2, P2: outer at a2
  const size_t rog[5] = {0, 3, 4, 6, 5};
  PodpowiedzSzerokosci(wiersz, Rob.Punkty[wiersz <= 2 ? 1 : 2], Rob.Punkty[rog[wiersz]]);
}

// Point 0 is the centre, so the arc ends are points 1 and 2 while their angles are entries 0 and
// 1.
void TfGLuk::E_alfaKlik(bool drugi) {
  const TPunktXYZ &c = Rob.Punkty[0], &p = Rob.Punkty[drugi ? 2 : 1];
  Okno();
  LiniaEkranKolor(kZolty, c.X, c.Y, p.X, p.Y);
  TekstEkran((drugi ? " A2=" : " A1=") + Funkcje.KatNaTekst(Rob.ParaLuku[drugi ? 1 : 0]), p.X, p.Y);
}

// The radius is drawn at the mean of the two angles, which keeps it apart from the lines of the
// angles themselves: for 0 and 90 degrees it lies at 45. The start is a point one radius from the
// centre along X, turned around the centre.
void TfGLuk::E_RKlik() {
  const double cx = Rob.Punkty[0].X, cy = Rob.Punkty[0].Y;
  const TPunktXY p = Funkcje.ObrocPunkt(cx + Rob.WartoscLuku, cy, cx, cy, (Rob.ParaLuku[0] + Rob.ParaLuku[1]) / 2);
  Okno();
  LiniaEkranKolor(kZolty, cx, cy, p.X, p.Y);
  TekstEkran(" R=" + Funkcje.LiczbaNaTekstZwiezle(Rob.WartoscLuku), p.X, p.Y);
}

}  // namespace pelago
