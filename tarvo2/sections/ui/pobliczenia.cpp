/*
 * Builds the quantity window, ties its buttons to table writers, and lends its memo to the
 * calculation as a text sink. A click reads the one-line flag at that moment and passes it to a
 * PObliczenia method or to a std::function hook, which does nothing when unset. Two sinks write
 * into the same memo: one for the log, and one for the report, which may also set the font and
 * show the window. Podlacz puts the sinks into the shared PortyPP() and Odlacz takes them out.
 * That pair runs either with the show and hide events or, after PodlaczOknoObliczen, once for the
 * window's whole life.
 */
#include "tarvo2/sections/ui/pobliczenia.h"

#include <initializer_list>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/text/strings.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/tabele_pp.h"

namespace tarvo2 {

namespace {

// The length is passed explicitly, so the view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// The memo as a line sink: the computation log, or the report text when the program has no
// report window of its own.
class UjsciePamietnika : public UjscieTekstu {
 public:
  UjsciePamietnika(QPlainTextEdit* memo, QDialog* okno) : memo_(memo), okno_(okno) {}
  void Wyczysc() override { memo_->clear(); }
  // The cursor waits at the start of the last line, so that a long line does not scroll the
  // memo sideways: the lines are read from their start.
  void Dodaj(const std::string& linia) override {
    memo_->appendPlainText(Q(linia));
    memo_->moveCursor(QTextCursor::End);
    memo_->moveCursor(QTextCursor::StartOfLine);
    memo_->horizontalScrollBar()->setValue(0);
  }
  void UstawCzcionke(const std::string& nazwa, int32_t wysokosc) override {
    // Both sinks share one memo, so a font set through the report sink also changes how the log
    // lines look.
    if (!okno_) return;
    QFont f(Q(nazwa));
    f.setStyleHint(QFont::Monospace);
    // The height is in pixels, and QFont accepts only positive sizes; zero or less leaves the
    // default size.
    if (wysokosc > 0) f.setPixelSize(wysokosc);
    memo_->setFont(f);
  }
  void Pokaz() override {
    // show() returns at once, and the show event it raises runs FormShow.
    if (okno_ && !okno_->isVisible()) okno_->show();
  }

 private:
  QPlainTextEdit* memo_;
  QDialog* okno_;  // null for the log (it neither sets the font nor shows the window)
};

// The last material in table order whose name equals the text exactly; -1 when none.
int32_t ZnajdzMaterial(const std::string& nazwa) {
  // The test comes before the decrement, so the unsigned index never wraps: with 3 materials the
  // body sees 2, 1, 0, and with none it does not run. Going backwards makes the last of several
  // equal names win.
  for (size_t i = Materialy.size(); i-- > 0;)
    if (Materialy[i].Nazwa == nazwa) return static_cast<int32_t>(i);
  return -1;
}

// Case does not matter, so a typed "wszystkie" also means all materials.
bool TekstWszystkie(const std::string& t) { return txt::UpperCase(t) == "WSZYSTKIE"; }

}  // namespace

TfPObliczenia::TfPObliczenia(QWidget* parent) : QDialog(parent) {
  setObjectName("fPObliczenia");
  setWindowTitle(Q("Obliczenia przekroje poprzeczne"));
  auto* glowny = new QHBoxLayout(this);

  auto* lewa = new QVBoxLayout;
  M_Komunikaty = new QPlainTextEdit(this);
  M_Komunikaty->setObjectName("M_Komunikaty");
  M_Komunikaty->setReadOnly(true);
  M_Komunikaty->setLineWrapMode(QPlainTextEdit::NoWrap);
  M_Komunikaty->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lewa->addWidget(M_Komunikaty);
  B_Zamknij = new QPushButton(Q("Zamknij"), this);
  B_Zamknij->setObjectName("B_Zamknij");
  lewa->addWidget(B_Zamknij);
  glowny->addLayout(lewa, 1);

  GB_Tabele = new QGroupBox(Q("Tabele"), this);
  GB_Tabele->setObjectName("GB_Tabele");
  auto* gl = new QVBoxLayout(GB_Tabele);
  // The pointer comes in by reference, so the call fills the member itself. Auto-default is turned
  // off so that Enter elsewhere in the dialog does not start writing a table.
  auto przycisk = [this, gl](QPushButton*& b, const char* nazwa, const char* tekst) {
    b = new QPushButton(Q(tekst), GB_Tabele);
    b->setObjectName(nazwa);
    b->setAutoDefault(false);
    gl->addWidget(b);
  };
  przycisk(B_RobotyZiemne, "B_RobotyZiemne", "Tabela ROBÓT ZIEMNYCH");
  przycisk(Button1, "Button1", "Tabela MAKRONIWELACJA");
  przycisk(B_TabHumus, "B_TabHumus", "Tabela HUMUSU");
  przycisk(Button2, "Button2", "Tabela HUMUS MAKRONIWELACJA");
  przycisk(B_TabFrezowania, "B_TabFrezowania", "Tabela FREZOWAŃ");
  przycisk(B_TabNakladki, "B_TabNakladki", "Tabela NAKŁADEK");
  przycisk(B_TabGruz, "B_TabGruz", "Tabela GRUZ");
  przycisk(B_TabPodbudowa, "B_TabPodbudowa", "Tabela PODBUDOWA");
  przycisk(B_TabNawProj, "B_TabNawProj", "Tabela ASF-BET. projektowany");
  przycisk(B_TabBetProj, "B_TabBetProj", "Tabela BETON projektowany");
  przycisk(B_TabChoPROJ, "B_TabChoPROJ", "Tabela CHODNIK projektowany");
  przycisk(B_TabSckPROJ, "B_TabSckPROJ", "Tabela ŚCIEK projektowany");
  przycisk(B_TabNieUlep, "B_TabNieUlep", "Tabela NAW. NIEULEPSZONA");

  auto* mat = new QGridLayout;
  St_Mat = new QLabel(Q("Materiał"), GB_Tabele);
  St_Mat->setObjectName("St_Mat");
  CB_Materialy = new QComboBox(GB_Tabele);
  CB_Materialy->setObjectName("CB_Materialy");
  CB_Materialy->setEditable(true);
  L_MatOpis1 = new QLabel(GB_Tabele);
  L_MatOpis1->setObjectName("L_MatOpis1");
  L_MatOpis2 = new QLabel(GB_Tabele);
  L_MatOpis2->setObjectName("L_MatOpis2");
  mat->addWidget(St_Mat, 0, 0);
  mat->addWidget(CB_Materialy, 0, 1);
  mat->addWidget(L_MatOpis1, 1, 0, 1, 2);
  mat->addWidget(L_MatOpis2, 2, 0, 1, 2);
  gl->addLayout(mat);
  // Called only after the material grid is in the layout, because the helper appends at the bottom
  // and this button belongs under the material choice.
  przycisk(B_TabNawWarstwy, "B_TabNawWarstwy", "Nawierzchnie");

  CB_TrybJednowierszowy = new QCheckBox(Q("Tryb jednowierszowy"), GB_Tabele);
  CB_TrybJednowierszowy->setObjectName("CB_TrybJednowierszowy");
  gl->addWidget(CB_TrybJednowierszowy);
  auto* jedn = new QHBoxLayout;
  // Both radio buttons have the same parent, which makes them exclude each other without a button
  // group.
  RB_Humus_m3 = new QRadioButton(Q(" m3"), GB_Tabele);
  RB_Humus_m3->setObjectName("RB_Humus_m3");
  RB_Humus_m2 = new QRadioButton(Q(" m2"), GB_Tabele);
  RB_Humus_m2->setObjectName("RB_Humus_m2");
  jedn->addWidget(RB_Humus_m3);
  jedn->addWidget(RB_Humus_m2);
  gl->addLayout(jedn);
  gl->addStretch(1);
  glowny->addWidget(GB_Tabele);

  // The null window turns UstawCzcionke and Pokaz into no-ops for the log, so logging never opens
  // the window.
  log_ = std::make_unique<UjsciePamietnika>(M_Komunikaty, nullptr);
  raport_ = std::make_unique<UjsciePamietnika>(M_Komunikaty, this);

  connect(B_Zamknij, &QPushButton::clicked, this, &QDialog::accept);
  // Takes a pointer to the writer method and reads the check box inside the slot, so the flag is
  // the one at the click and not the one at construction.
  auto wprost = [this](QPushButton* b, void (TPObliczenia::*pisz)(bool)) {
    connect(b, &QPushButton::clicked, this, [this, pisz] { (PObliczenia.*pisz)(Jednowierszowa()); });
  };
  wprost(B_RobotyZiemne, &TPObliczenia::PiszTabeleRobotZiemnych);
  wprost(B_TabPodbudowa, &TPObliczenia::PiszTabelePodbudowy);
  wprost(B_TabNawProj, &TPObliczenia::PiszTabeleAsfaltobetonu);
  wprost(B_TabBetProj, &TPObliczenia::PiszTabeleBetonu);
  wprost(B_TabChoPROJ, &TPObliczenia::PiszTabeleChodnika);
  wprost(B_TabSckPROJ, &TPObliczenia::PiszTabeleScieku);
  wprost(B_TabNieUlep, &TPObliczenia::PiszTabeleNieulepszonej);
  wprost(Button1, &TPObliczenia::PiszTabeleRobotZiemnychMakro);
  connect(B_TabGruz, &QPushButton::clicked, this,
          [this] { PObliczenia.TabelaGruzu(Jednowierszowa()); });
  connect(B_TabFrezowania, &QPushButton::clicked, this,
          [this] { PObliczenia.TabelaFrezowania(Jednowierszowa()); });
  // Humus and overlays go through this class's own entries, which first ask PrzekrojeGotowe; the
  // returned bool is not used here.
  connect(B_TabHumus, &QPushButton::clicked, this, [this] { TabelaHumusu(Jednowierszowa()); });
  connect(B_TabNakladki, &QPushButton::clicked, this,
          [this] { TabelaNakladki(Jednowierszowa()); });
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (PiszTabeleHumusuMakro) PiszTabeleHumusuMakro(Jednowierszowa());
  });
  connect(B_TabNawWarstwy, &QPushButton::clicked, this, [this] { B_TabNawWarstwyClick(); });
  // Both buttons share one handler, since it only looks at the state of the m2 button. clicked
  // comes from the user and not from setChecked, so FormShow does not write back through it.
  connect(RB_Humus_m2, &QRadioButton::clicked, this, [this] { RB_Humus_m2Click(); });
  connect(RB_Humus_m3, &QRadioButton::clicked, this, [this] { RB_Humus_m2Click(); });
  // The combo is editable, so this fires for typed text as well as for a picked entry.
  connect(CB_Materialy, &QComboBox::currentTextChanged, this, [this] { CB_MaterialyChange(); });
}

// The ports hold raw pointers to log_ and raport_, so they must be released before those members
// are destroyed. The show hook captured this window only if podlaczone_ is set; it is replaced by
// an empty lambda, so that calling it stays valid.
TfPObliczenia::~TfPObliczenia() {
  Odlacz();
  if (podlaczone_) PortyPP().PokazOknoObliczen = [] {};
}

bool TfPObliczenia::Jednowierszowa() const { return CB_TrybJednowierszowy->isChecked(); }

UjscieTekstu& TfPObliczenia::Log() { return *log_; }
UjscieTekstu& TfPObliczenia::RaportOkna() { return *raport_; }

std::string TfPObliczenia::TekstKomunikatow() const { return S(M_Komunikaty->toPlainText()); }

void TfPObliczenia::FormShow() {
  RB_Humus_m2->setChecked(wlPP.HumusM2 != 0);
  RB_Humus_m3->setChecked(wlPP.HumusM2 == 0);
  // Only the value 1 counts as calculated; with any other value the listed table buttons are
  // disabled and the material controls hidden.
  const bool obliczone = wlPP.PrzekrojeObliczone == 1;
  for (QPushButton* b : {B_RobotyZiemne, B_TabHumus, B_TabGruz, B_TabFrezowania, B_TabPodbudowa,
                         B_TabNakladki, B_TabNieUlep, B_TabChoPROJ, B_TabNawProj, B_TabSckPROJ,
                         B_TabBetProj, B_TabNawWarstwy})
    b->setEnabled(obliczone);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Materialy, L_MatOpis1, L_MatOpis2, St_Mat})
    w->setVisible(obliczone);
  // The two macro-levelling buttons do not depend on the calculated state.
  Button1->setEnabled(true);
  Button2->setEnabled(true);
  {
    // Clearing and refilling would raise currentTextChanged and redo the descriptions on the way;
    // they are set once at the end instead.
    const QSignalBlocker blok(CB_Materialy);
    CB_Materialy->clear();
    CB_Materialy->addItem(Q("Wszystkie"));
    for (const DaneMaterialu& m : Materialy) CB_Materialy->addItem(Q(m.Nazwa));
    CB_Materialy->setCurrentIndex(0);
    CB_Materialy->setEditText(Q("Wszystkie"));
  }
  L_MatOpis1->clear();
  L_MatOpis2->clear();
  PokazOpisMaterialu(S(CB_Materialy->currentText()));
}

void TfPObliczenia::RB_Humus_m2Click() { wlPP.HumusM2 = RB_Humus_m2->isChecked() ? 1 : 0; }

void TfPObliczenia::CB_MaterialyChange() { PokazOpisMaterialu(S(CB_Materialy->currentText())); }

void TfPObliczenia::PokazOpisMaterialu(const std::string& tekst) {
  if (TekstWszystkie(tekst)) {
    L_MatOpis1->setText(Q("Wszystkie materiały."));
    L_MatOpis2->setText(Q("(tylko występujące w przekrojach)"));
    return;
  }
  // While a name is being typed it usually matches nothing yet, and then both descriptions are
  // blank.
  const int32_t i = ZnajdzMaterial(tekst);
  if (i < 0) {
    L_MatOpis1->clear();
    L_MatOpis2->clear();
    return;
  }
  L_MatOpis1->setText(Q(Materialy[static_cast<size_t>(i)].Opis1));
  L_MatOpis2->setText(Q(Materialy[static_cast<size_t>(i)].Opis2));
}

// The result tells that the sections were ready; it is true even when no writer is installed.
// TabelaNakladki follows the same pattern.
bool TfPObliczenia::TabelaHumusu(bool j) {
  if (!PObliczenia.PrzekrojeGotowe()) return false;
  if (PiszTabeleHumusu) PiszTabeleHumusu(j);
  return true;
}

bool TfPObliczenia::TabelaNakladki(bool j) {
  if (!PObliczenia.PrzekrojeGotowe()) return false;
  if (PiszTabeleNakladki) PiszTabeleNakladki(j);
  return true;
}

void TfPObliczenia::B_TabNawWarstwyClick() {
  const std::string t = S(CB_Materialy->currentText());
  int32_t i = -1;
  if (!TekstWszystkie(t)) {
    i = ZnajdzMaterial(t);
    // An unknown name has to stop here: ZnajdzMaterial also answers -1, which the writer would
    // take as all materials.
    if (i < 0) {
      PortyPP().Komunikat("Nieprawidłowy (brak) materiał(u).");
      return;
    }
  }
  if (PiszTabeleMaterialow) PiszTabeleMaterialow(i, RB_Humus_m2->isChecked());
}

// The comparison keeps a repeated call from saving the window's own sink as the previous one,
// which Odlacz would then put back. A report sink that is already installed is left in place.
void TfPObliczenia::Podlacz() {
  PortyPrzekrojow& p = PortyPP();
  if (p.KomunikatyObliczen != log_.get()) {
    poprzedniLog_ = p.KomunikatyObliczen;
    p.KomunikatyObliczen = log_.get();
  }
  if (p.Raport == nullptr) p.Raport = raport_.get();
}

// Each port is reset only if it still holds this window's sink, so one installed later by someone
// else survives. A second call changes nothing.
void TfPObliczenia::Odlacz() {
  PortyPrzekrojow& p = PortyPP();
  if (p.KomunikatyObliczen == log_.get()) p.KomunikatyObliczen = poprzedniLog_;
  poprzedniLog_ = nullptr;
  if (p.Raport == raport_.get()) p.Raport = nullptr;
}

void TfPObliczenia::showEvent(QShowEvent* e) {
  // A window attached for good skips this, and pokazane_ keeps a repeated show event from
  // attaching again.
  if (!podlaczone_ && !pokazane_) {
    Podlacz();
    pokazane_ = true;
  }
  FormShow();
  QDialog::showEvent(e);
}

void TfPObliczenia::hideEvent(QHideEvent* e) {
  // pokazane_ is false for a permanently attached window, so hiding it leaves its sinks working.
  if (pokazane_) {
    Odlacz();
    pokazane_ = false;
  }
  QDialog::hideEvent(e);
}

void PodlaczOknoObliczen(TfPObliczenia& f) {
  // A temporary attachment is undone first, which puts the earlier log back before Podlacz takes
  // the port again.
  if (f.pokazane_) {
    f.Odlacz();
    f.pokazane_ = false;
  }
  f.Podlacz();
  // The earlier sink is forgotten, so at destruction Odlacz leaves the log port null instead of
  // returning to a sink that may be gone by then.
  f.poprzedniLog_ = nullptr;
  f.podlaczone_ = true;
  TfPObliczenia* okno = &f;
  PortyPP().PokazOknoObliczen = [okno] {
    // exec() blocks the caller until the window closes; a window already on screen is not opened a
    // second time.
    if (!okno->isVisible()) okno->exec();
  };
}

}  // namespace tarvo2
