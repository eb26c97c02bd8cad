/*
 * Runs the dialog that lists, adds, changes and deletes niweleta objects of one kind at a time.
 * The kind box gives a letter that selects both the object table and the label/value rows; those
 * rows become an object, which EdycjaObiektN applies at once. The index of the object under change
 * lives in the text of L_Nr, zero-based, with -1 for none. Each edit rebuilds the table through
 * CB_TypChange, which clears that index, so an object is shown again only afterwards.
 */
#include "tarvo2/profile/ui/edycja_obiekt.h"

#include <QBoxLayout>
#include <QHeaderView>

#include "common/platform/dialogs.h"
#include "common/text/datetime.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/menadzer_obiektow.h"
#include "tarvo2/profile/panel_n.h"
#include "tarvo2/profile/obiekty_n.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Signals are connected after the kind box is filled, so adding the kinds does not call
// CB_TypChange; the first fill comes with showEvent.
TEdycjaObiekt::TEdycjaObiekt(QWidget* parent) : QDialog(parent) {
  setObjectName("EdycjaObiekt");
  setWindowTitle(QString::fromUtf8("Dodawanie, edycja obiektów niwelety"));
  auto* h = new QHBoxLayout(this);
  auto* lewa = new QVBoxLayout;
  CB_Typ = new QComboBox(this);
  CB_Typ->setObjectName("CB_Typ");
  for (const std::string& r : RodzajeMenadzera()) CB_Typ->addItem(Q(r));
  lewa->addWidget(CB_Typ);
  SG_Dane = new QTableWidget(0, 2, this);
  SG_Dane->setObjectName("SG_Dane");
  SG_Dane->horizontalHeader()->hide();
  SG_Dane->verticalHeader()->hide();
  SG_Dane->setColumnWidth(0, 45);
  SG_Dane->setColumnWidth(1, 155);
  SG_Dane->setFixedWidth(45 + 155 + 5);
  lewa->addWidget(SG_Dane, 1);
  L_Nr = new QLabel(QStringLiteral("-1"), this);
  L_Nr->setObjectName("L_Nr");
  lewa->addWidget(L_Nr);
  B_Dodaj = new QPushButton(QStringLiteral("Dodaj"), this);
  B_Dodaj->setObjectName("B_Dodaj");
  B_Edycja = new QPushButton(QString::fromUtf8("Zmień"), this);
  B_Edycja->setObjectName("B_Edycja");
  Rezyguj = new QPushButton(QStringLiteral("Zamknij"), this);
  Rezyguj->setObjectName("Rezyguj");
  // QDialog makes its push buttons auto-default, so without this Enter could click one of them.
  for (QPushButton* b : {B_Dodaj, B_Edycja, Rezyguj}) {
    b->setAutoDefault(false);
    lewa->addWidget(b);
  }
  B_Dodaj->setEnabled(false);
  B_Edycja->setEnabled(false);
  h->addLayout(lewa);
  SG_Obiekt = new QTableWidget(0, 5, this);
  SG_Obiekt->setObjectName("SG_Obiekt");
  SG_Obiekt->setHorizontalHeaderLabels({QStringLiteral("Lp."), QStringLiteral("  Pik."),
                                        QStringLiteral("  Rze."), QStringLiteral("  Opis"),
                                        QStringLiteral("  nr")});
  SG_Obiekt->verticalHeader()->hide();
  SG_Obiekt->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG_Obiekt->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Obiekt->setMinimumWidth(480);
  h->addWidget(SG_Obiekt, 1);
  PM_Obiekt = new QMenu(this);
  connect(PM_Obiekt->addAction(QString::fromUtf8("Usuń obiekt")), &QAction::triggered, this,
          [this] { Usuobiekt1Click(); });
  connect(PM_Obiekt->addAction(QStringLiteral("Lista do tekstu")), &QAction::triggered, this,
          [this] { Listadotekstu1Click(); });
  SG_Obiekt->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SG_Obiekt, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Obiekt->popup(SG_Obiekt->viewport()->mapToGlobal(p)); });
  connect(CB_Typ, &QComboBox::currentTextChanged, this, [this] { CB_TypChange(); });
  connect(SG_Obiekt, &QTableWidget::cellClicked, this, [this] { SG_ObiektClick(); });
  connect(SG_Dane, &QTableWidget::itemChanged, this, [this] {
    // Rows written by the program are skipped. A user's change enables Dodaj, and Zmień as well
    // when an object is selected.
    if (ukladanie_) return;
    B_Dodaj->setEnabled(true);
    if (L_Nr->text().toInt() >= 0) B_Edycja->setEnabled(true);
  });
  connect(B_Dodaj, &QPushButton::clicked, this, [this] { B_DodajClick(); });
  connect(B_Edycja, &QPushButton::clicked, this, [this] { B_EdycjaClick(); });
  connect(Rezyguj, &QPushButton::clicked, this, [this] { accept(); });
}

// Refills at each show, because ObiektyN may have changed while the dialog was hidden.
void TEdycjaObiekt::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  CB_TypChange();
}

char TEdycjaObiekt::Litera() const { return LiteraMenadzera(CB_Typ->currentText().toStdString()); }

std::vector<WierszPanelu> TEdycjaObiekt::Wiersze() const {
  std::vector<WierszPanelu> w;
  for (int r = 0; r < SG_Dane->rowCount(); ++r)
    w.push_back({SG_Dane->item(r, 0) ? SG_Dane->item(r, 0)->text().toStdString() : "",
                 SG_Dane->item(r, 1) ? SG_Dane->item(r, 1)->text().toStdString() : ""});
  return w;
}

// Holds ukladanie_ for the whole fill, since setItem raises itemChanged and would enable the
// buttons as if the user had typed.
void TEdycjaObiekt::Wiersze(const std::vector<WierszPanelu>& w) {
  ukladanie_ = true;
  SG_Dane->setRowCount(static_cast<int>(w.size()));
  for (int r = 0; r < static_cast<int>(w.size()); ++r) {
    auto* p = new QTableWidgetItem(Q(w[static_cast<size_t>(r)].first));
    p->setFlags(p->flags() & ~Qt::ItemIsEditable);
    SG_Dane->setItem(r, 0, p);
    SG_Dane->setItem(r, 1, new QTableWidgetItem(Q(w[static_cast<size_t>(r)].second)));
  }
  ukladanie_ = false;
}

void TEdycjaObiekt::Pokaz(const std::string& t) {
  if (Komunikat)
    Komunikat(t);
  else
    plat::Questions().ShowMessage(t);
}

void TEdycjaObiekt::UstawSiatkeDanych() {
  B_Edycja->setText(QString::fromUtf8("Zmień"));
  B_Edycja->setEnabled(false);
  Wiersze(WierszeMenadzera(Litera()));
}

// Also the general refresh after an edit. The table has at least 50 rows: 3 objects give 3 filled
// and 47 empty rows, 60 objects give 60. Empty rows hold no items, which is how the click handlers
// recognise them.
void TEdycjaObiekt::CB_TypChange() {
  const auto t = TabelaMenadzera(Litera());
  SG_Obiekt->clearContents();
  SG_Obiekt->setRowCount(std::max<int>(static_cast<int>(t.size()), 50));
  for (int r = 0; r < static_cast<int>(t.size()); ++r)
    for (int c = 0; c < 5; ++c)
      SG_Obiekt->setItem(r, c, new QTableWidgetItem(Q(t[static_cast<size_t>(r)][static_cast<size_t>(c)])));
  UstawSiatkeDanych();
  L_Nr->setText(QStringLiteral("-1"));
  SG_Dane->setFocus();
}

void TEdycjaObiekt::PokazDaneObiektu(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(ObiektyN.size())) {
    L_Nr->setText(QStringLiteral("-1"));
    B_Edycja->setText(QString::fromUtf8("Zmień"));
    B_Edycja->setEnabled(false);
    return;
  }
  // The rows on screen go in and come back with the object's data, so the rows of its kind must
  // already be laid out.
  std::vector<WierszPanelu> w = Wiersze();
  PokazDaneObiektuMenadzera(nr, w);
  Wiersze(w);
  L_Nr->setText(QString::number(nr));
  B_Edycja->setText(Q(OpisZmianyObiektu(nr)));
  B_Edycja->setEnabled(true);
}

void TEdycjaObiekt::SG_ObiektClick() {
  const int r = SG_Obiekt->currentRow();
  const QTableWidgetItem* k = r >= 0 ? SG_Obiekt->item(r, 4) : nullptr;
  bool ok = false;
  // The last column is one-based: the text 5 shows ObiektyN[4]. With no item, ok stays false and
  // the click is ignored.
  const int n = k ? k->text().toInt(&ok) : 0;
  if (!ok) return;
  PokazDaneObiektu(n - 1);
  // Switches off what PokazDaneObiektu enabled; both buttons wait until a value is altered.
  B_Dodaj->setEnabled(false);
  B_Edycja->setEnabled(false);
}

void TEdycjaObiekt::B_DodajClick() {
  std::vector<WierszPanelu> w = Wiersze();
  const std::string uwaga = ObetnijOpisPanelu(Litera(), w);
  const std::string blad = SprawdzDaneMenadzera(w);
  // Written back before any message, so the user sees the rows as the two calls left them. The
  // first notice does not stop the addition, an error does.
  Wiersze(w);
  if (!uwaga.empty()) Pokaz(uwaga);
  if (!blad.empty()) {
    Pokaz(blad);
    return;
  }
  const ObiektNiwelety o = CzytajObiektMenadzera(Litera(), w);
  // A kind of ' ' adds nothing, though the refresh below still runs.
  if (o.Rodzaj != ' ') EdycjaObiektN.DodajObiekt(o);
  CB_TypChange();
  PokazDaneObiektu(OstatniTakiObiekt(o));
  if (Przerysuj) Przerysuj();
}

void TEdycjaObiekt::B_EdycjaClick() {
  // Must be read before CB_TypChange, which resets the label to -1.
  const int32_t nr = L_Nr->text().toInt();
  std::vector<WierszPanelu> w = Wiersze();
  const std::string uwaga = ObetnijOpisPanelu(Litera(), w);
  const std::string blad = SprawdzDaneMenadzera(w);
  Wiersze(w);
  if (!uwaga.empty()) Pokaz(uwaga);
  if (!blad.empty()) {
    Pokaz(blad);
    return;
  }
  // Checked before nr is used to build the changed object; with L_Nr at -1 the command ends here.
  if (nr < 0 || nr >= static_cast<int32_t>(ObiektyN.size())) {
    Pokaz("Nie ma wskazanego elementu - nic nie zmieniono.");
    return;
  }
  const ObiektNiwelety o = ZmienionyObiektMenadzera(nr, Litera(), w);
  if (o.Rodzaj != ' ') EdycjaObiektN.ZmienObiekt(nr, o);
  CB_TypChange();
  PokazDaneObiektu(OstatniTakiObiekt(o));
  if (Przerysuj) Przerysuj();
  // PokazDaneObiektu has just enabled Zmień, so the buttons are switched off last.
  B_Dodaj->setEnabled(false);
  B_Edycja->setEnabled(false);
}

void TEdycjaObiekt::Usuobiekt1Click() {
  const int r = SG_Obiekt->currentRow();
  const QTableWidgetItem* k = r >= 0 ? SG_Obiekt->item(r, 4) : nullptr;
  bool ok = false;
  const int n = (k ? k->text().toInt(&ok) : 0) - 1;
  if (!ok || n < 0 || n >= static_cast<int>(ObiektyN.size())) {
    Pokaz("Wskaż obiekt do usunięcia");
    return;
  }
  if (!plat::IsYes(plat::Questions().AskYesNo(PytanieUsunObiekt(ObiektyN[static_cast<size_t>(n)]), "")))
    return;
  EdycjaObiektN.UsunObiekt(n);
  if (Przerysuj) Przerysuj();
  CB_TypChange();
  // Shows the object that now stands in the selected row. If that row has become empty, the
  // handler returns and L_Nr stays at -1.
  SG_ObiektClick();
}

void TEdycjaObiekt::Listadotekstu1Click() {
  // The table must be built before RaportTabeli, which takes its title. An unset TytulOkna gives
  // an empty window title, and without a Raport handler the lines are dropped.
  const std::string tytul = EdycjaObiektN.ZbudujTabele(std::string(1, Litera()));
  const std::vector<std::string> l = EdycjaObiektN.RaportTabeli(
      tytul, 0, NazwaProjektu, NaglowekRaportu.TytulOkna ? NaglowekRaportu.TytulOkna() : "",
      txt::DateToStr(txt::Date()), txt::TimeToStr(txt::Time()));
  if (Raport) Raport(l);
}

}  // namespace tarvo2
