/*
 * Runs the modal table editor shared by the XYRO and XY profile forms: xyro_ picks the variant and
 * indeks_ the line shown, -1 being the main grade line or the terrain line. Edits live as text in
 * the grid, flagged by "*" in column 0, and a check (SprawdzLiczby or SprawdzDane) has to pass
 * before WprowadzZmiany takes them into the model. The grid logic works on a plat::StringTable
 * copy, so handlers fetch it with ToTable and put it back with FromTable. wiersz_ and brudny_
 * remember the row being typed in, so that leaving it starts the take.
 */
#include "tarvo2/profile/ui/edycja_niwelet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/profile/niweleta_porty.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

void UstawKolor(QPushButton* b, plat::TColor k) {
  b->setStyleSheet(QString("background-color: rgb(%1,%2,%3)")
                       .arg(plat::GetRValue(k))
                       .arg(plat::GetGValue(k))
                       .arg(plat::GetBValue(k)));
}
}  // namespace

// Replaceable question hook. The text is written back only on acceptance, so a cancelled question
// leaves the caller's string as it was. An accepted empty text still returns true, which is why
// M_ZmienNazweClick tests for it separately.
std::function<bool(const std::string&, std::string&)> TEdycjaNiwBaza::PytanieWprowadz =
    [](const std::string& pytanie, std::string& tekst) {
      bool ok = false;
      const QString t = QInputDialog::getText(nullptr, QString(), Q(pytanie), QLineEdit::Normal,
                                              Q(tekst), &ok);
      if (ok) tekst = S(t);
      return ok;
    };

// Builds and wires the widgets but shows no line yet: PokazNiwelete needs LiczbaProfili from the
// derived form, so the first fill is left to the derived constructors.
TEdycjaNiwBaza::TEdycjaNiwBaza(bool xyro, QWidget* parent) : QDialog(parent), xyro_(xyro) {
  setModal(true);
  auto* gl = new QVBoxLayout(this);
  auto* rzad = new QHBoxLayout();
  gl->addLayout(rzad);
  auto* lewa = new QVBoxLayout();
  rzad->addLayout(lewa);
  auto* naglowek = new QHBoxLayout();
  L_Nazwa = new QLabel(xyro ? "Niweleta" : "Teren", this);
  L_Numer = new QLabel(this);
  naglowek->addWidget(L_Nazwa);
  naglowek->addWidget(L_Numer);
  lewa->addLayout(naglowek);
  SG_Niw = new plat::StringGrid(this);
  SG_Niw->SetEditing(true);
  SG_Niw->setContextMenuPolicy(Qt::CustomContextMenu);
  lewa->addWidget(SG_Niw);
  B_Wprowadz = new QPushButton(QString::fromUtf8("Wprowadź"), this);
  // Stays hidden until SprawdzDane meets a chainage order failure; WprowadzZmiany hides it again.
  B_Wprowadz->hide();
  lewa->addWidget(B_Wprowadz);

  auto* srodek = new QVBoxLayout();
  rzad->addLayout(srodek);
  CB_NazwaInna = new QComboBox(this);
  SG_Dodatkowa = new plat::StringGrid(this);
  SG_Dodatkowa->SetEditing(false);
  srodek->addWidget(CB_NazwaInna);
  srodek->addWidget(SG_Dodatkowa);

  auto* prawa = new QVBoxLayout();
  rzad->addLayout(prawa);
  LB_Lista = new QListWidget(this);
  LB_Lista->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* mUsun = new QAction(QString::fromUtf8("Usuń"), LB_Lista);
  auto* mNazwa = new QAction(QString::fromUtf8("Zmień nazwę"), LB_Lista);
  LB_Lista->addAction(mNazwa);
  LB_Lista->addAction(mUsun);
  prawa->addWidget(LB_Lista);
  Button3 = new QPushButton("Poprzednia", this);
  Button4 = new QPushButton("Nastepna", this);
  B_NowaNiwel = new QPushButton("Nowa niweleta", this);
  B_Powrot = new QPushButton("Zamknij", this);
  CB_PokazInna = new QCheckBox(QString::fromUtf8("Pokaż inną"), this);
  for (QWidget* w : std::initializer_list<QWidget*>{Button3, Button4, B_NowaNiwel, CB_PokazInna})
    prawa->addWidget(w);
  GB_Wlasciwosci = new QGroupBox(QString::fromUtf8("Właściwości"), this);
  auto* wl = new QVBoxLayout(GB_Wlasciwosci);
  CB_Rysuj = new QCheckBox("Rysuj", GB_Wlasciwosci);
  CB_PiszSpadki = new QCheckBox("Pisz spadki", GB_Wlasciwosci);
  CB_PiszRzedne = new QCheckBox(QString::fromUtf8("Pisz rzędne"), GB_Wlasciwosci);
  CB_PiszPik = new QCheckBox(QString::fromUtf8("Pisz pikietaż"), GB_Wlasciwosci);
  // Although hidden, the box is loaded and saved with the other switches, so the profile's PiszPik
  // value survives an edit of its neighbours.
  CB_PiszPik->hide();
  ShapeNiw = new QPushButton("Kolor .......", GB_Wlasciwosci);
  E_GrNiw = new QLineEdit("0,15", GB_Wlasciwosci);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Rysuj, CB_PiszSpadki, CB_PiszRzedne,
                                                    CB_PiszPik, ShapeNiw, new QLabel("Gr. ..."),
                                                    E_GrNiw})
    wl->addWidget(w);
  prawa->addWidget(GB_Wlasciwosci);
  prawa->addWidget(B_Powrot);
  SB_Kom = new QStatusBar(this);
  gl->addWidget(SB_Kom);

  PM_Siatka = new QMenu(this);
  auto dodaj = [this](const char* tekst, const char* skrot, void (TEdycjaNiwBaza::*f)()) {
    QAction* a = PM_Siatka->addAction(QString::fromUtf8(tekst));
    if (skrot) a->setShortcut(QKeySequence(skrot));
    connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
  };
  dodaj("Wstaw wiersz", "Ctrl+W", &TEdycjaNiwBaza::WstawWiersz);
  dodaj("Usuń wiersz", "Ctrl+Q", &TEdycjaNiwBaza::UsunWiersz);
  dodaj("Wstaw schowek (kolumna)", "Ctrl+V", &TEdycjaNiwBaza::WstawSchowekKolumna);
  dodaj("Przepisz dane do tekstu", "Ctrl+T", &TEdycjaNiwBaza::PrzepiszDaneDoTekstu);
  dodaj(xyro ? "Sprawdź poprawność wpisów" : "Sprawdz poprawność wpisów", "Ctrl+S",
        &TEdycjaNiwBaza::SprawdzPoprawnosc);
  connect(PM_Siatka->addAction(QString::fromUtf8("Wstaw rzędne terenu z przekrojów")),
          &QAction::triggered, this, [this] { RzedneZPrzekrojow(false); });
  connect(PM_Siatka->addAction(QString::fromUtf8("Wstaw rzędne projektowane z przekrojów")),
          &QAction::triggered, this, [this] { RzedneZPrzekrojow(true); });
  // entering and leaving the grid (its cell editor counts as the grid)
  fokus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* stary, QWidget* nowy) {
    auto wSiatce = [this](QWidget* w) { return w && (w == SG_Niw || SG_Niw->isAncestorOf(w)); };
    if (!wSiatce(stary) && wSiatce(nowy)) SG_NiwEnter();
    // Leaving counts only when the focus lands on another widget inside this form. When the
    // application loses focus nowy is null, and a popup menu or separate dialog is a window of its
    // own, so neither starts a take.
    if (wSiatce(stary) && !wSiatce(nowy) && nowy && isAncestorOf(nowy)) SG_NiwExit();
  });
  connect(SG_Niw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Siatka->popup(SG_Niw->viewport()->mapToGlobal(p)); });

  SG_Niw->onKeyPress = [this](char32_t&) { SG_NiwKeyPress(); };
  SG_Niw->onKeyUp = [this](uint16_t& k, plat::ShiftState) { SG_NiwKeyUp(k); };
  SG_Niw->onSelectCell = [this](int32_t c, int32_t r, bool&) {
    if (!xyro_)  // SG_NiwClick of the XY form
      SG_Niw->setToolTip(QString("(Kolumna %1 ;wiersz %2)").arg(c).arg(r));
    SG_NiwSelectCell(r);
  };
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(B_NowaNiwel, &QPushButton::clicked, this, [this] { B_NowaNiwelClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { B_PowrotClick(); });
  connect(LB_Lista, &QListWidget::itemPressed, this,
          [this](QListWidgetItem* it) { WybierzZListy(LB_Lista->row(it)); });
  connect(mUsun, &QAction::triggered, this, [this] { M_UsunClick(); });
  connect(mNazwa, &QAction::triggered, this, [this] { M_ZmienNazweClick(); });
  connect(CB_NazwaInna, &QComboBox::currentTextChanged, this, [this] { CB_NazwaInnaChange(); });
  // UstawTabele also sets the visibility of the side table and its selector, so the layout is
  // simply applied again at the stored height.
  connect(CB_PokazInna, &QCheckBox::toggled, this, [this] { UstawTabele(h_); });
  // clicked is emitted for user actions and not for setChecked, so WypelnijWlasciwosci can load
  // the boxes one by one without a half-loaded set being written back to the profile.
  for (QCheckBox* b : {CB_Rysuj, CB_PiszSpadki, CB_PiszRzedne, CB_PiszPik})
    connect(b, &QCheckBox::clicked, this, [this] { CB_RysujMouseUp(); });
  connect(ShapeNiw, &QPushButton::clicked, this, [this] { ShapeNiwMouseDown(); });
  // textEdited likewise ignores setText. The XY form has no such link; its width is saved with the
  // next take or checkbox click.
  if (xyro) connect(E_GrNiw, &QLineEdit::textEdited, this, [this] { ZapiszWlasciwosci(); });
}

// The link to the application object is cut before the base destructors delete the child widgets;
// a focus change during that teardown would otherwise call the handler on a half-destroyed form.
TEdycjaNiwBaza::~TEdycjaNiwBaza() { disconnect(fokus_); }

LiniaTabeli TEdycjaNiwBaza::Linia() const {
  if (indeks_ < 0) return xyro_ ? LiniaTabeli::Niweleta : LiniaTabeli::Teren;
  return xyro_ ? LiniaTabeli::XYRO : LiniaTabeli::XY;
}

std::string TEdycjaNiwBaza::Status() const { return status_; }
void TEdycjaNiwBaza::UstawStatus(const std::string& s) {
  status_ = s;
  SB_Kom->showMessage(Q(s));
}

// Lays out the grid from the text height h: rows are h + 8 high and column widths are multiples of
// that. For h = 14, r is 22 and the XYRO columns are 33, 110, 110, 88 and 88, in total 429, which
// gives a minimum width of 456; the XY columns are 33, 110 and 66, giving 233.
void TEdycjaNiwBaza::UstawTabele(int32_t h) {
  h_ = h;
  const int32_t r = h + 8;
  plat::StringTable t = SG_Niw->ToTable();
  t.SetDefaultRowHeight(r);
  std::vector<int32_t> w;
  if (xyro_) {
    t.SetColCount(5);
    w = {static_cast<int32_t>(txt::Trunc(1.5 * r)), 5 * r, 5 * r, 4 * r, 4 * r};
    t.SetRowTexts(0, {"Lp.", "  Opis", "  Pik.", "  Rze.", "  R"});
  } else {
    t.SetColCount(3);
    w = {static_cast<int32_t>(txt::Trunc(1.5 * r)), 5 * r, 3 * r};
    t.SetRowTexts(0, {"Lp.", "  Pik.", "  Rze."});
  }
  int32_t suma = 0;
  for (size_t c = 0; c < w.size(); ++c) {
    t.SetColWidths(static_cast<int32_t>(c), w[c]);
    suma += w[c];
  }
  SG_Niw->FromTable(t);
  QFont f = SG_Niw->font();
  // Qt accepts only pixel sizes above zero, so a height of 0 or less becomes 1.
  f.setPixelSize(std::max(1, h));
  SG_Niw->setFont(f);
  SG_Niw->setMinimumWidth(suma + (xyro_ ? 27 : 24));
  SG_Dodatkowa->setVisible(CB_PokazInna->isChecked());
  CB_NazwaInna->setVisible(CB_PokazInna->isChecked());
}

// Needs indeks_ to name an existing profile, hence PokazNiwelete calls it only for i >= 0. kolor_
// keeps the colour as a value because the button shows it only through its style sheet, and
// ZapiszWlasciwosci saves it from there.
void TEdycjaNiwBaza::WypelnijWlasciwosci() {
  bool rys = false, spadki = false, rzedne = false, pik = false;
  float gr = 0.0f;
  if (xyro_) {
    const auto& p = NiweletyXYRO[indeks_];
    rys = p.Rysowana, spadki = p.PiszSpadki, rzedne = p.PiszRzedne, pik = p.PiszPik;
    gr = p.Grubosc, kolor_ = p.Kolor;
  } else {
    const auto& p = NiweletyXY[indeks_];
    rys = p.Rysowana, spadki = p.PiszSpadki, rzedne = p.PiszRzedne, pik = p.PiszPik;
    gr = p.Grubosc, kolor_ = p.Kolor;
  }
  CB_Rysuj->setChecked(rys);
  CB_PiszSpadki->setChecked(spadki);
  CB_PiszRzedne->setChecked(rzedne);
  CB_PiszPik->setChecked(pik);
  UstawKolor(ShapeNiw, kolor_);
  E_GrNiw->setText(Q(txt::FormatFloat("#0.00", gr)));
}

// Switches the form to line i and refills the grid from the model, which drops edits not yet
// taken; callers that want them run WprowadzZmiany first. An index past the last profile falls
// back to the main line: with 2 profiles, i = 2 becomes -1.
void TEdycjaNiwBaza::PokazNiwelete(int32_t i) {
  if (i >= LiczbaProfili()) i = -1;
  UstawStatus("");
  // Must precede the fill, because Linia() derives the kind of line from indeks_.
  indeks_ = i;
  plat::StringTable t = SG_Niw->ToTable();
  WypelnijSiatkeLinii(t, Linia(), i);
  SG_Niw->FromTable(t);
  wiersz_ = -1;
  brudny_ = false;
  if (i < 0) {
    GB_Wlasciwosci->hide();
    L_Nazwa->setText(xyro_ ? "Niweleta" : "Teren");
    L_Numer->setText("");
  } else {
    GB_Wlasciwosci->show();
    WypelnijWlasciwosci();
    L_Nazwa->setText(Q(xyro_ ? NiweletyXYRO[i].Nazwa : NiweletyXY[i].Nazwa));
    L_Numer->setText(Q((xyro_ ? "N" : "D") + std::to_string(i + 1)));
  }
}

TWynikWpisu TEdycjaNiwBaza::SprawdzLiczby() {
  plat::StringTable t = SG_Niw->ToTable();
  const TWynikWpisu w = tarvo2::SprawdzLiczby(t, Linia());
  SG_Niw->FromTable(t);
  return w;
}

// The check receives the table by non-const reference, so the copy goes back into the grid
// whatever the result. Only an order failure reveals B_Wprowadz; other failures are left to the
// caller to report.
TWynikWpisu TEdycjaNiwBaza::SprawdzDane() {
  plat::StringTable t = SG_Niw->ToTable();
  bool kolejnosc = false;
  const TWynikWpisu w = tarvo2::SprawdzDane(t, Linia(), &kolejnosc);
  SG_Niw->FromTable(t);
  if (kolejnosc) B_Wprowadz->show();
  return w;
}

// Makes no check of its own, so the caller must have had a good result first. The XY form saves
// its properties here because its width field is not saved while typing. Afterwards no row counts
// as pending, since the grid has been refilled from the model.
void TEdycjaNiwBaza::WprowadzZmiany() {
  if (!xyro_) ZapiszWlasciwosci();
  plat::StringTable t = SG_Niw->ToTable();
  tarvo2::WprowadzZmiany(t, Linia(), indeks_);
  SG_Niw->FromTable(t);
  B_Wprowadz->hide();
  wiersz_ = -1;
  brudny_ = false;
}

// Position 0 of LB_Lista is the main line, so profile j stands at position j + 1; WybierzZListy
// and M_UsunClick rely on this shift.
void TEdycjaNiwBaza::WypelnijListy() {
  LB_Lista->clear();
  LB_Lista->addItem(xyro_ ? "Niweleta" : "Teren");
  if (xyro_)
    for (const auto& p : NiweletyXYRO) LB_Lista->addItem(Q(p.Nazwa));
  else
    for (const auto& p : NiweletyXY) LB_Lista->addItem(Q(p.Nazwa));
  // Clearing and refilling changes the current text, which would run CB_NazwaInnaChange on a
  // half-filled list. With the signal blocked the side table is not refreshed here, so showEvent
  // calls that handler itself.
  const QSignalBlocker b(CB_NazwaInna);
  CB_NazwaInna->clear();
  CB_NazwaInna->addItem("Niweleta");
  CB_NazwaInna->addItem("Teren");
  for (const auto& p : NiweletyXYRO) CB_NazwaInna->addItem(Q(p.Nazwa));
  for (const auto& p : NiweletyXY) CB_NazwaInna->addItem(Q(p.Nazwa));
}

void TEdycjaNiwBaza::UsunNiwelete(int32_t j) {
  if (xyro_ && j >= 0 && j < IloscNiwXYRO()) NiweletyXYRO.erase(NiweletyXYRO.begin() + j);
  if (!xyro_ && j >= 0 && j < IloscNiwXY()) NiweletyXY.erase(NiweletyXY.begin() + j);
  // After the erase, indeks_ may name a shifted profile or none at all, so the form goes to the
  // main line before anything else uses the index.
  PokazNiwelete(-1);
  WypelnijListy();
  KasujCofke();
  PortyTabelNiw().PrzerysujNiwelete();
}

void TEdycjaNiwBaza::ZapiszWlasciwosci() {
  if (indeks_ < 0 || indeks_ >= LiczbaProfili()) return;
  const float gr =
      Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(S(E_GrNiw->text())), 0.2f, 0.05f);
  // The parameter is generic because the XYRO and XY profiles are separate types that share these
  // field names.
  auto zapisz = [&](auto& p) {
    p.Rysowana = CB_Rysuj->isChecked();
    p.PiszSpadki = CB_PiszSpadki->isChecked();
    p.PiszRzedne = CB_PiszRzedne->isChecked();
    p.PiszPik = CB_PiszPik->isChecked();
    p.Grubosc = gr;
    p.Kolor = kolor_;
  };
  if (xyro_) {
    zapisz(NiweletyXYRO[indeks_]);
    PortyTabelNiw().PrzerysujNiwelete();
  } else {
    // No redraw here: CB_RysujMouseUp and the take each do their own.
    zapisz(NiweletyXY[indeks_]);
  }
}

void TEdycjaNiwBaza::CB_RysujMouseUp() {
  ZapiszWlasciwosci();
  // For the XYRO form ZapiszWlasciwosci has already redrawn, so only the XY form marks the change
  // and redraws here.
  if (!xyro_) {
    wlNiw.Zmieniona = true;
    PortyTabelNiw().PrzerysujNiwelete();
  }
}

void TEdycjaNiwBaza::ShapeNiwMouseDown() {
  plat::TColor k = kolor_;
  if (!plat::Questions().AskColor(k)) return;
  // kolor_ has to follow the choice as well as the profile, or the next ZapiszWlasciwosci would
  // write the old colour back.
  kolor_ = k;
  UstawKolor(ShapeNiw, k);
  if (indeks_ >= 0 && indeks_ < LiczbaProfili()) {
    if (xyro_) NiweletyXYRO[indeks_].Kolor = k;
    else NiweletyXY[indeks_].Kolor = k;
  }
  PortyTabelNiw().PrzerysujNiwelete();
}

// ---- grid events --------------------------------------------------------------------------

void TEdycjaNiwBaza::SG_NiwKeyPress() {
  const int32_t r = SG_Niw->Row();
  if (r < 1) return;
  const std::string z = SG_Niw->Cells(0, r);
  // Marker "3" becomes "3*", an edited point, and an empty marker becomes "*", a new row. A row
  // already marked keeps its marker, so repeated keys do not pile up asterisks.
  if (z.find('*') == std::string::npos) SG_Niw->SetCells(0, r, z + "*");
  wiersz_ = r;
  brudny_ = true;
}

// Delete changes a cell without typing a character, so the row is marked here. Return takes the
// marked rows at once after the number check, while leaving the row goes through SprawdzDane.
void TEdycjaNiwBaza::SG_NiwKeyUp(uint16_t key) {
  if (key == plat::VK_DELETE) SG_NiwKeyPress();
  if (key != plat::VK_RETURN) return;
  const TWynikWpisu w = SprawdzLiczby();
  if (w.Ok) WprowadzZmiany();
  else UstawStatus(w.Komunikat);
}

void TEdycjaNiwBaza::SG_NiwSelectCell(int32_t row) {
  if (brudny_ && row != wiersz_) {
    // Cleared before the call is queued, so further cell moves while it waits do not queue a
    // second take. For example, typing in row 3 and moving to row 4 queues one take, and moving on
    // to row 5 adds none.
    wiersz_ = -1;
    brudny_ = false;
    // The take refills the grid: it runs once the grid has moved to the new cell.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Since the form is the context object, Qt drops the queued call if the form is
          // destroyed first. When the check fails, nothing is taken and the reason appears in the
          // status line.
          const TWynikWpisu w = SprawdzDane();
          if (w.Ok) WprowadzZmiany();
          else UstawStatus(w.Komunikat);
        },
        Qt::QueuedConnection);
    return;
  }
  wiersz_ = row;
}

void TEdycjaNiwBaza::SG_NiwEnter() {
  wiersz_ = -1;
  brudny_ = false;
}

void TEdycjaNiwBaza::SG_NiwExit() {
  // A failed check is silent here: the rows stay marked in the grid, and the buttons that leave
  // the line run a check of their own.
  if (SprawdzDane().Ok) WprowadzZmiany();
}

// Goes through SprawdzLiczby rather than SprawdzDane, whose order failure is what made this button
// visible.
void TEdycjaNiwBaza::B_WprowadzClick() {
  const TWynikWpisu w = SprawdzLiczby();
  if (w.Ok) WprowadzZmiany();
  else Porty().Komunikat(w.Komunikat);
}

void TEdycjaNiwBaza::WstawWiersz() {
  const int32_t y = SG_Niw->Row();
  if (y < 1) return;
  // Only the terrain line takes its pending rows first. This has to come before the insertion,
  // because the take refills the grid and the new empty row would be lost.
  if (Linia() == LiniaTabeli::Teren && SprawdzDane().Ok) WprowadzZmiany();
  plat::StringTable t = SG_Niw->ToTable();
  WstawWierszFormy(t, y);
  SG_Niw->FromTable(t);
}

void TEdycjaNiwBaza::UsunWiersz() {
  const int32_t y = SG_Niw->Row();
  if (y < 1) return;
  plat::StringTable t = SG_Niw->ToTable();
  // The copy is written back only when a row or point was removed; a refused or declined deletion
  // leaves the grid alone.
  if (UsunWierszFormy(t, Linia(), indeks_, y)) SG_Niw->FromTable(t);
}

void TEdycjaNiwBaza::WstawSchowekKolumna() {
  plat::StringTable t = SG_Niw->ToTable();
  // Row markers are switched on, so pasted rows are taken into the model later in the same way as
  // typed ones. The line's capacity limits how far the grid may grow.
  const auto w =
      tarvo2::WstawSchowekKolumna(t, SG_Niw->Col(), SG_Niw->Row(), plat::ClipboardText(), true,
                                  PojemnoscLinii(Linia()));
  SG_Niw->FromTable(t);
  if (w == WynikWklejenia::Blad) return;
  Porty().ProjektZmieniony();
  if (xyro_) Porty().PrzekrojeNieaktualne("Zmieniono definicję niwelety");
}

void TEdycjaNiwBaza::PrzepiszDaneDoTekstu() {
  PortyTabelNiw().PokazOpis(PrzepiszSiatkeFormy(SG_Niw->ToTable(), Linia()));
}

void TEdycjaNiwBaza::SprawdzPoprawnosc() {
  const TWynikWpisu w = SprawdzDane();
  if (w.Ok) Porty().Komunikat(xyro_ ? "Dane niwelety prawidłowe" : "Dane niwelety prawidłowe.");
  else Porty().Komunikat(w.Komunikat);
}

void TEdycjaNiwBaza::RzedneZPrzekrojow(bool projektowane) {
  // Refilled only after a replacement, so a refusal keeps the rows typed so far.
  if (WstawRzednePrzekrojow(Linia(), indeks_, projektowane)) PokazNiwelete(indeks_);
}

// ---- list and navigation --------------------------------------------------------------------

void TEdycjaNiwBaza::Przejdz(int32_t nowy) {
  const TWynikWpisu w = SprawdzLiczby();
  if (!w.Ok) {
    Porty().Komunikat(w.Komunikat);
    return;
  }
  // The order matters: the take writes to the line in indeks_, and PokazNiwelete then changes that
  // index and refills the grid.
  WprowadzZmiany();
  PokazNiwelete(nowy);
}

// Both buttons stop at the ends instead of wrapping. With 3 profiles the index runs from -1 to 2;
// "next" at 2 asks for 2 again, which still checks and takes the current rows.
void TEdycjaNiwBaza::Button3Click() { Przejdz(indeks_ > -1 ? indeks_ - 1 : -1); }
void TEdycjaNiwBaza::Button4Click() {
  Przejdz(indeks_ < LiczbaProfili() - 1 ? indeks_ + 1 : indeks_);
}

// Unlike Przejdz, this lets the user leave a line with bad data: agreeing drops the marked rows,
// declining stays on the line. Position 0 gives index -1, the main line.
void TEdycjaNiwBaza::WybierzZListy(int32_t pozycja) {
  if (pozycja < 0) return;
  const TWynikWpisu w = SprawdzLiczby();
  if (w.Ok) {
    WprowadzZmiany();
  } else if (!Porty().PytanieTakNie(
                 "Dane niwelety błędne. Wyjscie z pominięciem wprowadzonych zmian?")) {
    return;
  }
  PokazNiwelete(pozycja - 1);
}

void TEdycjaNiwBaza::M_UsunClick() {
  const int32_t poz = LB_Lista->currentRow();
  if (poz == 0) {
    Porty().Komunikat(xyro_ ? "Nie można usunąć niwelety głównej!"
                            : "Nie można usunąć terenu niwelety głównej!");
    return;
  }
  if (poz < 0) {
    Porty().Komunikat("Nie wskazano niwelety do usunięcia!");
    return;
  }
  const int32_t j = poz - 1;
  if (j >= LiczbaProfili()) return;
  const std::string nazwa = xyro_ ? NiweletyXYRO[j].Nazwa : NiweletyXY[j].Nazwa;
  const int32_t n = xyro_ ? NiweletyXYRO[j].Liczba : NiweletyXY[j].Liczba;
  // Only a profile that holds points needs the confirmation; an empty one is removed at once.
  if (n > 0 && !Porty().PytanieTakNie("Potwierdź usunięcie niwelety : " + nazwa +
                                      " ! OPERACJI TEJ NIE MOŻNA COFNĄĆ!"))
    return;
  UsunNiwelete(j);
}

void TEdycjaNiwBaza::M_ZmienNazweClick() {
  if (indeks_ < 0) {
    Porty().Komunikat(xyro_ ? "Nie można zmienić nazwy niwelety głównej!"
                            : "Nie można zmienić nazwy niwelety terenu!");
    return;
  }
  // A reference into the model, so the assignment below renames the profile itself. It concerns
  // the line shown in the form, not the current row of the list.
  std::string& nazwa = xyro_ ? NiweletyXYRO[indeks_].Nazwa : NiweletyXY[indeks_].Nazwa;
  std::string nowa;
  if (!PytanieWprowadz(std::string("Zmień nazwę niwelety ") + (xyro_ ? "XYRO " : "XY ") + nazwa +
                           "  na ...?",
                       nowa) ||
      nowa.empty())
    return;
  nazwa = txt::Cut(nowa, kMaksNazwa);
  L_Numer->setText(Q((xyro_ ? "N" : "D") + std::to_string(indeks_ + 1)));
  L_Nazwa->setText(Q(nazwa));
  WypelnijListy();
}

// Good data are taken and the form closes. With bad data the user decides: agreeing closes without
// taking the marked rows, declining keeps the form open for correction. The profile page is
// redrawn after either answer.
void TEdycjaNiwBaza::B_PowrotClick() {
  const TWynikWpisu w = SprawdzDane();
  if (w.Ok) {
    WprowadzZmiany();
    zamykanie_ = true;
    close();
    zamykanie_ = false;
    return;
  }
  UstawStatus(w.Komunikat);
  const bool tak =
      Porty().PytanieTakNie("Dane niwelety błędne. Wyjście z pominięciem wprowadzonych zmian?");
  PortyTabelNiw().PrzerysujNiwelete();
  if (tak) {
    zamykanie_ = true;
    close();
    zamykanie_ = false;
  }
}

void TEdycjaNiwBaza::closeEvent(QCloseEvent* e) {
  // Set on each close event, whichever path led to it and even when no row was edited.
  wlNiw.Zmieniona = true;
  QDialog::closeEvent(e);
}

void TEdycjaNiwBaza::showEvent(QShowEvent* e) {
  // Each showing starts from the global index nrNN or nrNXY, not from the line displayed before;
  // an index that is too large ends at the main line.
  PokazNiwelete(xyro_ ? nrNN : nrNXY);
  WypelnijListy();
  CB_NazwaInnaChange();
  QDialog::showEvent(e);
}

// Fills the read-only side table with the line whose name is selected. The tests are not
// exclusive, so among equal names the last match stays, in the order terrain, grade line, XYRO
// profiles, XY profiles.
void TEdycjaNiwBaza::CB_NazwaInnaChange() {
  const std::string nazwa = S(CB_NazwaInna->currentText());
  plat::StringTable t(3, 50);
  std::vector<int32_t> szer = {35, 100, 75};
  auto uloz = [&](LiniaTabeli l, int32_t i, std::vector<int32_t> w) {
    const bool piec = FormaXYRO(l);
    // One header row plus one row per point, but at least 50 in all: 12 points give 50 rows, 80
    // points give 81.
    t = plat::StringTable(piec ? 5 : 3, std::max(LiczbaPunktowLinii(l, i) + 1, 50));
    if (piec) t.SetRowTexts(0, {"", " Opis", " Pik.", " Rze.", " R."});
    else t.SetRowTexts(0, {"", " Pik.", " Rze."});
    WpiszPunktyLinii(t, l, i);
    szer = std::move(w);
  };
  if (nazwa == "Teren") uloz(LiniaTabeli::Teren, -1, {35, 100, 75});
  if (nazwa == "Niweleta") uloz(LiniaTabeli::Niweleta, -1, {35, 70, 100, 100, 75});
  for (int32_t i = 0; i < IloscNiwXYRO(); ++i)
    if (NiweletyXYRO[i].Nazwa == nazwa) uloz(LiniaTabeli::XYRO, i, {35, 100, 100, 100, 75});
  for (int32_t i = 0; i < IloscNiwXY(); ++i)
    if (NiweletyXY[i].Nazwa == nazwa) uloz(LiniaTabeli::XY, i, {35, 100, 80});
  // An empty header in column 1 means that no name matched; the blank three-column table then gets
  // the XY headers.
  if (t.Cells(1, 0).empty()) t.SetRowTexts(0, {"", " Pik.", " Rze."});
  // Numbers every row down to the end, including those below the last point.
  for (int32_t r = 1; r < t.RowCount(); ++r) t.SetCells(0, r, std::to_string(r));
  for (size_t c = 0; c < szer.size(); ++c) t.SetColWidths(static_cast<int32_t>(c), szer[c]);
  SG_Dodatkowa->FromTable(t);
}

// ---- the two forms ----------------------------------------------------------------------------

TEdycjaNiwXYROpis::TEdycjaNiwXYROpis(QWidget* parent) : TEdycjaNiwBaza(true, parent) {
  setWindowTitle(QString::fromUtf8("Dodawanie, edycja niwelet XYRO "));
  UstawTabele(14);
  PokazNiwelete(-1);
  WypelnijListy();
}

int32_t TEdycjaNiwXYROpis::LiczbaProfili() const { return IloscNiwXYRO(); }

void TEdycjaNiwXYROpis::DodajNiweleteXYRO() {
  std::string nazwa;
  // Cancelling leaves the model untouched. Otherwise an empty profile is appended, so the indices
  // of the existing ones stay valid.
  if (!PytanieWprowadz("Wprowadź nazwę niwelety XYRO.", nazwa)) return;
  NiweletaXYRO p;
  p.PikKoncowy = p.PikPoczatkowy = 0.0;
  p.OpisBledu.clear();
  p.Liczba = 0;
  p.Nazwa = txt::Cut(nazwa, kMaksNazwa);
  p.Rysowana = true;
  p.PiszSpadki = true;
  p.PiszPik = false;
  p.PiszRzedne = false;
  p.Grubosc = 0.2f;
  p.Kolor = 255;
  p.Kolor2 = 9868950;
  p.DoPrzeliczenia = true;
  NiweletyXYRO.push_back(p);
  // A form that is not visible needs no refresh, because showEvent fills the grid and the lists
  // itself.
  if (isVisible()) {
    WypelnijListy();
    PokazNiwelete(IloscNiwXYRO() - 1);
  }
}

void TEdycjaNiwXYROpis::B_NowaNiwelClick() {
  const TWynikWpisu w = SprawdzLiczby();
  if (w.Ok) DodajNiweleteXYRO();
  else Porty().Komunikat(w.Komunikat);
}

TEdycjaNiweletXY::TEdycjaNiweletXY(QWidget* parent) : TEdycjaNiwBaza(false, parent) {
  setWindowTitle("Dodawanie, edycja niwelet X,Y");
  UstawTabele(14);
  PokazNiwelete(-1);
  WypelnijListy();
}

int32_t TEdycjaNiweletXY::LiczbaProfili() const { return IloscNiwXY(); }

void TEdycjaNiweletXY::DodajNiweleteXY() {
  std::string nazwa;
  if (!PytanieWprowadz("Wprowadź nazwę niwelety XY.", nazwa)) return;
  NiweletaXY p;
  p.PikKoncowy = p.PikPoczatkowy = 0.0;
  p.Liczba = 0;
  p.Nazwa = txt::Cut(nazwa, kMaksNazwa);
  p.Rysowana = true;
  p.PiszSpadki = true;
  p.PiszPik = false;
  p.PiszRzedne = false;
  p.Grubosc = 0.2f;
  p.Kolor = 9868950;
  NiweletyXY.push_back(p);
  if (isVisible()) {
    // The new profile is the last one, so its index is the count minus one.
    PokazNiwelete(IloscNiwXY() - 1);
    WypelnijListy();
  }
}

void TEdycjaNiweletXY::B_NowaNiwelClick() {
  if (!SprawdzDane().Ok) return;
  // The marked rows are taken before the profile is added, since DodajNiweleteXY switches the
  // visible form to the new line and they would be lost.
  WprowadzZmiany();
  DodajNiweleteXY();
}

}  // namespace tarvo2
