/*
 * Builds the plan options dialog from a table of option fields and moves values between its
 * controls and the global option state. The constructor makes one scroll page per tab name and one
 * control per table row, registered by name. WypelnijKontrolki copies the state into the controls
 * and ZapiszOpcje copies it back, reading an edit only when its text differs from the one last
 * filled in. Switches and size buttons store and redraw at once, while a chosen colour or a typed
 * text waits in the dialog for the next store, at the latest the one made on closing.
 */
#include "tarvo2/route/ui/opcje_forma.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/qt/probka_koloru.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/route/plan_opcje.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/plan_skany.h"
#include "tarvo2/route/ui/opcje_bitmapy.h"

namespace tarvo2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// These names are also keys: the constructor takes the "+" or "-" caption from them,
// PrzyciskRozmiaru the factor and the list of edits to scale. "B_PowikszKlo" is spelled without
// the "e", so the caption test looks for "Powi" only.
const std::vector<std::string> kPrzyciski = {
    "B_PowiekszWsp",    "B_PomniejszWsp",    "B_PowiekszPLK",     "B_PomniejszPLK",
    "B_PowiekszPik",    "B_PomniejszPik",    "B_PowikszKlo",      "B_PomniejszKlo",
    "B_PowiekszLuk",    "B_PomniejszLuk",    "B_PowiekszWspNiw",  "B_PomniejszWspNiw",
    "B_PowiekszWspPPp", "B_PomniejszWspPPp", "B_PowiekszWspPPt",  "B_PomniejszWspPPt",
    "B_PowiekszWspr",   "B_PomniejszWspr"};

}  // namespace

TOpcjeT::TOpcjeT(QWidget* parent) : QDialog(parent) {
  setObjectName("OpcjeT");
  setWindowTitle(QString::fromUtf8("Opcje wyświetlania trasa"));
  auto* glowny = new QVBoxLayout(this);
  PC_Opcje = new QTabWidget(this);
  glowny->addWidget(PC_Opcje);
  // PoleOpcji::strona indexes this vector, and the hand-built blocks further down use pages 0, 2,
  // 3 and 4, so StronyOpcjiT must give at least five names in a fixed order.
  std::vector<QFormLayout*> strony;
  for (const std::string& s : StronyOpcjiT()) {
    auto* obszar = new QScrollArea(PC_Opcje);
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    obszar->setWidget(w);
    obszar->setWidgetResizable(true);
    PC_Opcje->addTab(obszar, Q(s));
    strony.push_back(f);
  }
  for (const PoleOpcji& p : PolaOpcjiT()) {
    QFormLayout* f = strony[static_cast<size_t>(p.strona)];
    QWidget* rodzic = f->parentWidget();
    QWidget* k = nullptr;
    switch (p.rodzaj) {
      case RodzajPolaOpcji::Kolor: {
        auto* b = new QPushButton(rodzic);
        b->setFlat(true);
        b->setFixedSize(40, 16);
        // The lambda keeps its own copy of the name and so does not depend on the table row
        // staying alive.
        const std::string nazwa = p.kontrolka;
        connect(b, &QPushButton::pressed, this, [this, nazwa] { KliknijKsztalt(nazwa); });
        f->addRow(QString::fromUtf8(p.opis.c_str()), b);
        k = b;
        break;
      }
      case RodzajPolaOpcji::Przelacznik:
      case RodzajPolaOpcji::PrzelacznikB: {
        auto* c = new QCheckBox(QString::fromUtf8(p.opis.c_str()), rodzic);
        // clicked comes from the user only, not from setChecked, so filling the dialog does not
        // store half-filled controls.
        connect(c, &QCheckBox::clicked, this, [this] { ZastosujIPrzerysuj(); });
        f->addRow(c);
        k = c;
        break;
      }
      default: {
        auto* e = new QLineEdit(rodzic);
        if (p.rodzaj == RodzajPolaOpcji::Tekst && p.dlugosc > 0) e->setMaxLength(p.dlugosc);  // as the file holds it
        f->addRow(QString::fromUtf8(p.opis.c_str()), e);
        k = e;
        break;
      }
    }
    k->setObjectName(Q(p.kontrolka));
    // WypelnijKontrolki and ZapiszOpcje cast these pointers statically by p.rodzaj, so the widget
    // class made for a kind here must match the cast there.
    kontrolki_[p.kontrolka] = k;
  }
  // fields with their own rules
  QFormLayout* opisy = strony[2];
  E_PikPoczOpra = new QLineEdit(opisy->parentWidget());
  E_PikPoczOpra->setObjectName("E_PikPoczOpra");
  E_PikKoncOpra = new QLineEdit(opisy->parentWidget());
  E_PikKoncOpra->setObjectName("E_PikKoncOpra");
  opisy->addRow(QString::fromUtf8("Pikietaż początku"), E_PikPoczOpra);
  opisy->addRow(QString::fromUtf8("Pikietaż końca"), E_PikKoncOpra);
  // Radio buttons exclude each other among siblings of one parent. This pair hangs on page 2 and
  // the legend/fixed colour pair on page 3, so the two choices stay independent.
  RB_wspOpisZTabeli = new QRadioButton(QString::fromUtf8("Opis z tabeli"), opisy->parentWidget());
  RB_wspOpisZTabeli->setObjectName("RB_wspOpisZTabeli");
  RB_WspOznaczenie = new QRadioButton(QString::fromUtf8("Prefiks i numer"), opisy->parentWidget());
  RB_WspOznaczenie->setObjectName("RB_WspOznaczenie");
  opisy->addRow(RB_wspOpisZTabeli);
  opisy->addRow(RB_WspOznaczenie);
  auto* przyciski = new QWidget(opisy->parentWidget());
  auto* lp = new QHBoxLayout(przyciski);
  for (const std::string& n : kPrzyciski) {
    auto* b = new QPushButton(n.find("Powi") != std::string::npos ? "+" : "-", przyciski);
    b->setObjectName(Q(n));
    b->setFixedWidth(24);
    connect(b, &QPushButton::clicked, this, [this, n] { PrzyciskRozmiaru(n); });
    lp->addWidget(b);
  }
  opisy->addRow(przyciski);
  QFormLayout* nmt = strony[0];
  SB_wlNMT_hpkt = new QScrollBar(Qt::Horizontal, nmt->parentWidget());
  SB_wlNMT_hpkt->setObjectName("SB_wlNMT_hpkt");
  // setValue clamps to this range, so the size ZapiszOpcje reads back lies within 5 to 100.
  SB_wlNMT_hpkt->setRange(5, 100);
  SB_wlNMT_hpkt->setValue(30);
  nmt->addRow(QString::fromUtf8("Rozmiar opisów"), SB_wlNMT_hpkt);
  QFormLayout* war = strony[3];
  E_hmin = new QLineEdit(war->parentWidget());
  E_hmin->setObjectName("E_hmin");
  E_hmax = new QLineEdit(war->parentWidget());
  E_hmax->setObjectName("E_hmax");
  war->addRow("hmin [m]", E_hmin);
  war->addRow("hmax [m]", E_hmax);
  RB_KolorLegenda = new QRadioButton("Kolor wg legendy", war->parentWidget());
  RB_KolorLegenda->setObjectName("RB_KolorLegenda");
  RB_KolorStaly = new QRadioButton(QString::fromUtf8("Kolor stały"), war->parentWidget());
  RB_KolorStaly->setObjectName("RB_KolorStaly");
  war->addRow(RB_KolorLegenda);
  war->addRow(RB_KolorStaly);

  Bitmapy = new TBitmapyT(strony[4]->parentWidget());
  strony[4]->addRow(Bitmapy);
  // close() goes through closeEvent, so the options are stored before a pick on the plan starts.
  Bitmapy->Zamknij = [this] { close(); };
  // The member hides the free function of the same name, hence the qualified call.
  ZapamietajSkan = [] { tarvo2::ZapamietajSkan(); };

  auto* dol = new QHBoxLayout;
  B_KoloryDomyslne = new QPushButton(QString::fromUtf8("Kolory domyślne"), this);
  B_KoloryDomyslne->setObjectName("B_KoloryDomyslne");
  B_Przerys = new QPushButton("Przerys", this);
  B_Przerys->setObjectName("B_Przerys");
  B_Zamknij = new QPushButton("Zamknij", this);
  B_Zamknij->setObjectName("B_Zamknij");
  dol->addWidget(B_KoloryDomyslne);
  dol->addStretch();
  dol->addWidget(B_Przerys);
  dol->addWidget(B_Zamknij);
  glowny->addLayout(dol);
  connect(B_KoloryDomyslne, &QPushButton::clicked, this, &TOpcjeT::KoloryDomyslne);
  connect(B_Przerys, &QPushButton::clicked, this, &TOpcjeT::B_PrzerysClick);
  connect(B_Zamknij, &QPushButton::clicked, this, &QDialog::close);
  auto* poczUser = qobject_cast<QCheckBox*>(Kontrolka("CB_PoczOpraUSER"));
  auto* koncUser = qobject_cast<QCheckBox*>(Kontrolka("CB_KoncOpraUSER"));
  // toggled, unlike clicked, also follows setChecked, so the chainage edits appear and vanish with
  // a refill too. The field table must hold these names as switches, since Kontrolka gives nullptr
  // for an unknown one.
  connect(poczUser, &QCheckBox::toggled, E_PikPoczOpra, &QWidget::setVisible);
  connect(koncUser, &QCheckBox::toggled, E_PikKoncOpra, &QWidget::setVisible);
  auto* opisZal = qobject_cast<QCheckBox*>(Kontrolka("CB_wspZalomOPIS"));
  // This is the second slot on the switch. Slots run in the order they were connected, so the
  // options are stored first and the dependent controls enabled or disabled after.
  connect(opisZal, &QCheckBox::clicked, this, [this](bool on) { PokazOpcjeOpisuZalomow(on); });
  WypelnijKontrolki();
}

QWidget* TOpcjeT::Kontrolka(const std::string& nazwa) const {
  auto it = kontrolki_.find(nazwa);
  return it == kontrolki_.end() ? nullptr : it->second;
}

// clNone stands for a shape that has had no colour yet; the constructor ends with a fill, so each
// colour field of the table has one by then.
plat::TColor TOpcjeT::KolorKsztaltu(const std::string& nazwa) const {
  auto it = ksztalty_.find(nazwa);
  return it == ksztalty_.end() ? plat::clNone : it->second;
}

// The map holds the colour that ZapiszOpcje reads; the style sheet only shows it.
void TOpcjeT::UstawKsztalt(const std::string& nazwa, plat::TColor k) {
  ksztalty_[nazwa] = k;
  if (QWidget* w = Kontrolka(nazwa)) w->setStyleSheet(plat::StylProbkiKoloru(k));
}

// Disabling only blocks input: the controls keep their values, and ZapiszOpcje still handles them.
void TOpcjeT::PokazOpcjeOpisuZalomow(bool pokaz) {
  for (const char* n : {"E_wspNrOd", "E_wspOznUSER", "CB_wspZalomKM"})
    if (QWidget* w = Kontrolka(n)) w->setEnabled(pokaz);
  RB_wspOpisZTabeli->setEnabled(pokaz);
  RB_WspOznaczenie->setEnabled(pokaz);
}

void TOpcjeT::WypelnijKontrolki() {
  for (const PoleOpcji& p : PolaOpcjiT()) {
    QWidget* w = Kontrolka(p.kontrolka);
    switch (p.rodzaj) {
      case RodzajPolaOpcji::Kolor:
        UstawKsztalt(p.kontrolka, KolorPola(p));
        break;
      case RodzajPolaOpcji::Przelacznik:
      case RodzajPolaOpcji::PrzelacznikB:
        static_cast<QCheckBox*>(w)->setChecked(Przelacznik(p));
        break;
      default:
        static_cast<QLineEdit*>(w)->setText(Q(TekstPola(p)));
        // Remembered from the edit after setText, not from the source text, so a text cut by the
        // length limit still counts as untouched.
        pokazane_.Zapamietaj(static_cast<QLineEdit*>(w));
        break;
    }
  }
  PokazOpcjeOpisuZalomow(kTrasa.wspZalomOPIS);
  // One call of each pair passes true, and that one makes the switch: a checked button of an
  // exclusive group ignores setChecked(false).
  RB_wspOpisZTabeli->setChecked(kTrasa.wspOpisZTabeli);
  RB_WspOznaczenie->setChecked(!kTrasa.wspOpisZTabeli);
  E_PikPoczOpra->setText(Q(TekstPikPoczOpra()));
  E_PikKoncOpra->setText(Q(TekstPikKoncOpra()));
  E_PikPoczOpra->setVisible(kTrasa.PoczOpraUSER);
  E_PikKoncOpra->setVisible(kTrasa.KoncOpraUSER);
  std::string hmin, hmax;
  TekstyGranicWarstwic(hmin, hmax);
  E_hmin->setText(Q(hmin));
  E_hmax->setText(Q(hmax));
  for (const QLineEdit* e : {E_PikPoczOpra, E_PikKoncOpra, E_hmin, E_hmax}) pokazane_.Zapamietaj(e);
  RB_KolorLegenda->setChecked(wlWAR.KolorLegenda);
  RB_KolorStaly->setChecked(!wlWAR.KolorLegenda);
  SB_wlNMT_hpkt->setValue(WlasnosciNMT.hpkt);
}

// Colours, switches, radio buttons and the scroll bar are written back each time; only the edits
// are guarded by the remembered texts.
void TOpcjeT::ZapiszOpcje() {
  for (const PoleOpcji& p : PolaOpcjiT()) {
    QWidget* w = Kontrolka(p.kontrolka);
    switch (p.rodzaj) {
      case RodzajPolaOpcji::Kolor:
        UstawKolorPola(p, KolorKsztaltu(p.kontrolka));
        break;
      case RodzajPolaOpcji::Przelacznik:
      case RodzajPolaOpcji::PrzelacznikB:
        UstawPrzelacznik(p, static_cast<QCheckBox*>(w)->isChecked());
        break;
      default: {
        const QLineEdit* e = static_cast<QLineEdit*>(w);
        if (pokazane_.Edytowany(e)) CzytajTekstPola(p, S(e->text()));
        break;
      }
    }
  }
  kTrasa.wspOpisZTabeli = RB_wspOpisZTabeli->isChecked();
  if (pokazane_.Edytowany(E_PikPoczOpra)) CzytajPikPoczOpra(S(E_PikPoczOpra->text()));
  if (pokazane_.Edytowany(E_PikKoncOpra)) CzytajPikKoncOpra(S(E_PikKoncOpra->text()));
  // The two bounds are read as a pair, so a change of one also reads the text of the other.
  if (pokazane_.Edytowany(E_hmin) || pokazane_.Edytowany(E_hmax))
    CzytajGraniceWarstwic(S(E_hmin->text()), S(E_hmax->text()), wlNiw.RzednaMin, wlNiw.RzednaMax);
  wlWAR.KolorLegenda = RB_KolorLegenda->isChecked();
  WlasnosciNMT.hpkt = SB_wlNMT_hpkt->value();
  PoZapisieOpcji();
}

// Names and colours are parallel lists matched by index, so both must keep the same order and the
// colours be at least as many. Only the shapes change here; the option fields follow at the next
// ZapiszOpcje.
void TOpcjeT::KoloryDomyslne() {
  const auto& nazwy = KoloryDomyslneNazwy();
  const auto kolory = tarvo2::KoloryDomyslne();
  for (size_t i = 0; i < nazwy.size(); ++i) UstawKsztalt(nazwy[i], kolory[i]);
}

void TOpcjeT::KliknijKsztalt(const std::string& nazwa) {
  plat::TColor k = KolorKsztaltu(nazwa);
  if (plat::Questions().AskColor(k)) UstawKsztalt(nazwa, k);
}

// Scaling starts from the text now in the edit, so presses build on each other: "+" and then "-"
// gives 1.05 * 0.95 = 0.9975 of the start, not 1, apart from rounding in the text.
void TOpcjeT::PrzyciskRozmiaru(const std::string& nazwa) {
  const double czynnik =
      nazwa.find("Pomniejsz") != std::string::npos ? 1.0 - krokPrzyciskow_ : 1.0 + krokPrzyciskow_;
  for (const std::string& n : RozmiaryPrzycisku(nazwa)) {
    auto* e = qobject_cast<QLineEdit*>(Kontrolka(n));
    if (!e) continue;
    // Stays 0 when no table row carries the name.
    float domyslna = 0.0f;
    for (const PoleOpcji& p : PolaOpcjiT())
      if (p.kontrolka == n) domyslna = p.domyslna;
    e->setText(Q(SkalujTekst(S(e->text()), domyslna, czynnik)));
  }
  // The scaled texts differ from the remembered ones, which is what makes ZapiszOpcje read them.
  ZastosujIPrzerysuj();
}

// Redraws without recomputing the route; B_PrzerysClick and closeEvent do both.
void TOpcjeT::ZastosujIPrzerysuj() {
  ZapiszOpcje();
  PrzerysujPlan();
}

void TOpcjeT::B_PrzerysClick() {
  ZapiszOpcje();
  // Comes after the store and before the redraw, so the plan is drawn from a route computed under
  // the new options.
  OblTrasa.ObliczTrase();
  PrzerysujPlan();
}

// Refills at each showing, because the option state may have changed while the dialog was hidden.
void TOpcjeT::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  WypelnijKontrolki();
  Bitmapy->Pokaz();
}

void TOpcjeT::closeEvent(QCloseEvent* e) {
  ZapiszOpcje();
  // The hook may be empty, and calling an empty std::function throws. It runs before the recompute
  // and the redraw, so both come after the scan is stored.
  if (ZapamietajSkan) ZapamietajSkan();
  OblTrasa.ObliczTrase();
  PrzerysujPlan();
  QDialog::closeEvent(e);
}

}  // namespace tarvo2
