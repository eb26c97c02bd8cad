/*
 * Runs the dialog for the sheets on which cross-sections are printed: margins, sheet size, header,
 * footer, title table and layout mode. FormShow fills the controls from the shared settings
 * wlPPWidok and WidokPP at each show, and FormClose writes them back, lays the sections out on
 * sheets and redraws. Closing always stores, since accepting and rejecting both pass through done.
 * While the dialog is open, PokazArkuszDrukarki keeps the description of the automatic sheet in
 * step with the margins and the mode. A separate pair of handlers reads a block library and
 * inserts a title table from it.
 */
#include "tarvo2/sections/ui/ustaw_pp.h"

#include "common/platform/dialogs.h"
#include "tarvo2/sections/bloki_pp.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/core/folder_dialogu.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/ustawienia_stan.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// Two decimals are what the edits show, and the text is what gets stored on closing, so a size of
// 21.004 comes back as 21.00.
std::string F2(double v) { return txt::FormatFloat("#####0.00", v); }

QLineEdit* Edycja(QWidget* w, const char* nazwa) {
  auto* e = new QLineEdit(w);
  e->setObjectName(nazwa);
  return e;
}

// The page of the printer in cm (21.0 x 29.7 without a printer).
void StronaDrukarki(const plat::PrinterMetrics& m, double& W, double& H) {
  // Missing or zero resolutions take the fixed page too, which keeps the divisions below from
  // dividing by zero.
  if (!m.fromPrinter || m.dpiX <= 0 || m.dpiY <= 0) {
    W = 21.0;
    H = 29.7;
    return;
  }
  // Dividing dots per inch by 2.54 gives dots per centimetre: at 300 dpi that is about 118.11, so
  // a page 2480 dots wide is about 21.0 cm.
  W = m.pageWidth / (m.dpiX / 2.54);
  H = m.pageHeight / (m.dpiY / 2.54);
}
}  // namespace

// Besides building the form, this sets default hooks for the printer metrics and the font choice.
// The other hooks start without a default and are tested before use.
TfUstawPP::TfUstawPP(QWidget* parent) : QDialog(parent) {
  setObjectName("TfUstawPP");
  setWindowTitle(Q("Arkusz przekroje"));
  E_MTop = Edycja(this, "E_MTop");
  E_MBot = Edycja(this, "E_MBot");
  E_MLef = Edycja(this, "E_MLef");
  E_MRht = Edycja(this, "E_MRht");
  E_dx = Edycja(this, "E_dx");
  E_dy = Edycja(this, "E_dy");
  RB_AutoArkusz = new QRadioButton(Q("automatycznie"), this);
  RB_RecznieArkusz = new QRadioButton(Q("ręcznie"), this);
  E_BArkusz = Edycja(this, "E_BArkusz");
  E_HArkusz = Edycja(this, "E_HArkusz");
  L_OpisArkuszAUTO = new QLabel(this);
  CB_DoJedenPlik = new QCheckBox(Q("Arkusze do wspólnego pliku (pdf)"), this);
  E_PoprawkaNR = Edycja(this, "E_PoprawkaNR");
  for (size_t k = 0; k < 3; ++k) {
    // The array index starts at 0 and the object names at 1, so k = 0 makes "E_Nagl1" and
    // "E_Stop1".
    E_Nagl[k] = Edycja(this, ("E_Nagl" + std::to_string(k + 1)).c_str());
    E_Stop[k] = Edycja(this, ("E_Stop" + std::to_string(k + 1)).c_str());
    // The same limit is applied with txt::Cut when the texts are stored.
    for (QLineEdit* e : {E_Nagl[k], E_Stop[k]}) e->setMaxLength(static_cast<int>(kMaksTekstCaly));
  }
  auto* gN = new QGroupBox(Q("Nagłówek"), this);
  auto* gS = new QGroupBox(Q("Stopka"), this);
  // Qt makes radio buttons exclusive among those with the same parent. The header, the footer and
  // the layout modes therefore each have their own group box, while the automatic and manual sheet
  // buttons share the dialog itself. With one common parent, choosing a footer alignment would
  // clear the header's.
  RB_NL = new QRadioButton(Q("do lewej"), gN);
  RB_NC = new QRadioButton(Q("centruj"), gN);
  RB_NR = new QRadioButton(Q("do prawej"), gN);
  RB_SL = new QRadioButton(Q("do lewej"), gS);
  RB_SC = new QRadioButton(Q("centruj"), gS);
  RB_SR = new QRadioButton(Q("do prawej"), gS);
  Button1 = new QPushButton(Q("Czcionka"), gN);
  Button4 = new QPushButton(Q("Czcionka"), gS);
  Button2 = new QPushButton(Q("Ustawienia drukarki"), this);
  Button3 = new QPushButton(Q("Opcje"), this);
  Powrot = new QPushButton(Q("Zatwierdź"), this);
  CB_RysujTab = new QCheckBox(Q("Rysuj"), this);
  auto* gT = new QGroupBox(this);
  RB_JedenPrzek = new QRadioButton(Q("1 przekrój na arkuszu"), gT);
  RB_DwaPrzek = new QRadioButton(Q("2 przekroje na arkuszu"), gT);
  RB_MaxKolumna = new QRadioButton(Q("max przekroi w 1 kolumnie"), gT);
  RB_Max2Kolumny = new QRadioButton(Q("max przekroi w 2 kolumnach"), gT);
  RB_Max = new QRadioButton(Q("max przekroi w max kolumnach"), gT);
  // FormShow does not set the layout mode, so this is the choice at the first show, and later
  // shows keep what the user picked last.
  RB_Max->setChecked(true);

  auto* l = new QVBoxLayout(this);
  auto* m = new QGridLayout;
  const char* opisy[] = {"Górny (nagłówek)  ........ [cm]", "Dolny (stopka) ............. [cm]",
                         "Lewy ........................ [cm]", "Prawy ....................... [cm]",
                         "dx [cm]", "dy [cm]"};
  QLineEdit* edycje[] = {E_MTop, E_MBot, E_MLef, E_MRht, E_dx, E_dy};
  for (int k = 0; k < 6; ++k) {
    m->addWidget(new QLabel(Q(opisy[k]), this), k, 0);
    m->addWidget(edycje[k], k, 1);
  }
  l->addLayout(m);
  auto* a = new QHBoxLayout;
  a->addWidget(RB_AutoArkusz);
  a->addWidget(L_OpisArkuszAUTO);
  a->addWidget(RB_RecznieArkusz);
  a->addWidget(new QLabel(Q(";b="), this));
  a->addWidget(E_BArkusz);
  a->addWidget(new QLabel(Q("h="), this));
  a->addWidget(E_HArkusz);
  l->addLayout(a);
  // Lays out a header or footer box: the three text lines one under another, then the font button
  // and the alignment buttons in a row.
  auto grupa = [](QGroupBox* g, std::array<QLineEdit*, 3>& e, QPushButton* b, QRadioButton* r1,
                  QRadioButton* r2, QRadioButton* r3) {
    auto* v = new QVBoxLayout(g);
    for (QLineEdit* x : e) v->addWidget(x);
    auto* h = new QHBoxLayout;
    h->addWidget(b);
    h->addWidget(r1);
    h->addWidget(r2);
    h->addWidget(r3);
    v->addLayout(h);
  };
  grupa(gN, E_Nagl, Button1, RB_NL, RB_NC, RB_NR);
  grupa(gS, E_Stop, Button4, RB_SL, RB_SC, RB_SR);
  l->addWidget(gN);
  l->addWidget(gS);
  auto* n = new QHBoxLayout;
  n->addWidget(new QLabel(Q("Nr arkusze ....................od "), this));
  n->addWidget(E_PoprawkaNR);
  n->addWidget(CB_DoJedenPlik);
  n->addWidget(CB_RysujTab);
  l->addLayout(n);
  auto* tab = new QHBoxLayout;
  CB_NazwaTab = new QComboBox(this);
  CB_NazwaTab->setObjectName("CB_NazwaTab");
  B_WczytajBlokiLista = new QPushButton(Q("Wczytaj bloki"), this);
  B_WczytajBlokiLista->setObjectName("B_WczytajBlokiLista");
  BWstawBlok = new QPushButton(Q("Wstaw"), this);
  BWstawBlok->setObjectName("BWstawBlok");
  // Stays disabled until a block library with at least one name has been read.
  BWstawBlok->setEnabled(false);
  E_odc = Edycja(this, "E_odc");
  E_odc->setText("P");
  E_rzed = Edycja(this, "E_rzed");
  E_rzed->setText("D");
  CB_wspX = new QComboBox(this);
  CB_wspY = new QComboBox(this);
  CB_wspX->setObjectName("CB_wspX");
  CB_wspY->setObjectName("CB_wspY");
  for (QComboBox* c : {CB_wspX, CB_wspY}) {
    c->setEditable(true);
    for (const char* w : {"0.1", "0.2", "0.25", "0.5", "0.75", "1.00", "1.50", "2.00", "5.00",
                          "10.00"})
      c->addItem(w);
    c->setCurrentText("1.00");
  }
  tab->addWidget(B_WczytajBlokiLista);
  tab->addWidget(CB_NazwaTab);
  tab->addWidget(new QLabel(Q("X="), this));
  tab->addWidget(E_odc);
  tab->addWidget(new QLabel(Q("Y="), this));
  tab->addWidget(E_rzed);
  tab->addWidget(CB_wspX);
  tab->addWidget(CB_wspY);
  tab->addWidget(BWstawBlok);
  l->addLayout(tab);
  auto* t = new QVBoxLayout(gT);
  for (QRadioButton* r : {RB_JedenPrzek, RB_DwaPrzek, RB_MaxKolumna, RB_Max2Kolumny, RB_Max}) {
    t->addWidget(r);
  }
  l->addWidget(gT);
  auto* b = new QHBoxLayout;
  b->addWidget(Button2);
  b->addWidget(Button3);
  b->addWidget(Powrot);
  l->addLayout(b);

  Drukarka = [] { return plat::CurrentPrinterMetrics(); };
  // The font is changed only when the choice is confirmed. It is held in the dialog and reaches
  // the settings in FormClose.
  WybierzCzcionke = [this](QFont& f) {
    bool ok = false;
    const QFont w = QFontDialog::getFont(&ok, f, this);
    if (ok) f = w;
    return ok;
  };
  connect(Powrot, &QPushButton::clicked, this, [this] { accept(); });
  connect(B_WczytajBlokiLista, &QPushButton::clicked, this, [this] { B_WczytajBlokiListaClick(); });
  connect(BWstawBlok, &QPushButton::clicked, this, [this] { BWstawBlokClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (WybierzCzcionke) WybierzCzcionke(FontNagl);
  });
  connect(Button4, &QPushButton::clicked, this, [this] {
    if (WybierzCzcionke) WybierzCzcionke(FontStop);
  });
  // The set-up may have changed the paper or the printer, so the description of the automatic
  // sheet is made again.
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (UstawieniaDrukarki) UstawieniaDrukarki();
    PokazArkuszDrukarki();
  });
  // The options write straight to WidokPP, so the sheet size and its mode are read back from
  // there, replacing what was typed in these fields. Otherwise closing would put the old values
  // over the new ones.
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (OpcjeWyswietlania) OpcjeWyswietlania();
    E_BArkusz->setText(Q(F2(WidokPP.BArkusz)));
    E_HArkusz->setText(Q(F2(WidokPP.HArkusz)));
    RB_RecznieArkusz->setChecked(WidokPP.rArkuszUser);
    RB_AutoArkusz->setChecked(!WidokPP.rArkuszUser);
    PokazArkuszDrukarki();  // the sections' size may have changed with their scales
  });
  // the sheet named without a printer follows the margins and the layout mode
  for (QLineEdit* e : {E_MTop, E_MBot, E_MLef, E_MRht, E_dx, E_dy})
    connect(e, &QLineEdit::textEdited, this, [this] { PokazArkuszDrukarki(); });
  for (QRadioButton* r : {RB_JedenPrzek, RB_DwaPrzek, RB_MaxKolumna, RB_Max2Kolumny, RB_Max})
    connect(r, &QRadioButton::toggled, this, [this](bool wybrany) {
      if (wybrany) PokazArkuszDrukarki();
    });
  // Typing a sheet size selects the manual sheet. The textEdited signal comes only from the user's
  // typing, so filling the fields with setText in FormShow does not switch the mode.
  auto recznie = [this] { RB_RecznieArkusz->setChecked(true); };
  connect(E_BArkusz, &QLineEdit::textEdited, this, recznie);
  connect(E_HArkusz, &QLineEdit::textEdited, this, recznie);
}

// Falls back to the largest layout when none of the four other buttons is checked, so a valid mode
// is returned in any state of the form.
TrybUkladuPP TfUstawPP::Tryb() const {
  if (RB_JedenPrzek->isChecked()) return TrybUkladuPP::JedenPrzekroj;
  if (RB_DwaPrzek->isChecked()) return TrybUkladuPP::DwaPrzekroje;
  if (RB_MaxKolumna->isChecked()) return TrybUkladuPP::MaxKolumna;
  if (RB_Max2Kolumny->isChecked()) return TrybUkladuPP::Max2Kolumny;
  return TrybUkladuPP::Max;
}

// Describes the sheet that the automatic choice would give. A real printer has a fixed page, so
// its size is shown and the margins do not matter; a PDF printer is treated like no printer, and
// the sheet is worked out from the sections.
void TfUstawPP::PokazArkuszDrukarki() {
  const plat::PrinterMetrics m = Drukarka ? Drukarka() : plat::FallbackPrinterMetrics();
  ArkuszUkladuPP a;
  StronaDrukarki(m, a.W, a.H);
  if (m.fromPrinter && !m.pdf) {
    L_OpisArkuszAUTO->setText(Q("h = " + F2(a.H) + "; b = " + F2(a.W)));
    return;
  }
  // Without a printer the sheet the layout will take: the PDF file's page (A4 unless the printer
  // set-up chose another), turned or enlarged to the A size the sections need with the margins
  // and the layout mode as the form holds them now.
  const TUstawieniaWidokuPP& u = wlPPWidok;
  // Reads an edit while the user may still be typing, so nothing is reported or stored. A refused
  // value is replaced by the saved one, and the sign is dropped: "-1.5" counts as 1.5.
  auto margines = [](const QLineEdit* e, float zapisany) {
    const LiczbaPola w = LiczbaPolaUstawien(S(e->text()), "", 0.0);
    return w.Ok ? std::fabs(w.Wartosc) : static_cast<double>(zapisany);
  };
  a.MTop = margines(E_MTop, u.MTop);
  a.MBot = margines(E_MBot, u.MBot);
  a.MLef = margines(E_MLef, u.MLef);
  a.MRht = margines(E_MRht, u.MRht);
  a.dx = margines(E_dx, u.dx);
  a.dy = margines(E_dy, u.dy);
  // The section boxes are brought up to date before a sheet is chosen for them; FormClose keeps
  // the same order, so the sheet described here is picked from the same data.
  DopasujPudelkaPP();
  L_OpisArkuszAUTO->setText(Q(OpisArkuszaBezDrukarki(a, Tryb())));
}

void TfUstawPP::FormShow() {
  const TUstawieniaWidokuPP& u = wlPPWidok;
  const TWidokPrzekrojow& v = WidokPP;
  E_MTop->setText(Q(F2(u.MTop)));
  E_MBot->setText(Q(F2(u.MBot)));
  E_MLef->setText(Q(F2(u.MLef)));
  E_MRht->setText(Q(F2(u.MRht)));
  E_dx->setText(Q(F2(u.dx)));
  E_dy->setText(Q(F2(u.dy)));
  // Has to follow the margin edits above, because without a printer it reads the margins from them
  // and not from the settings.
  PokazArkuszDrukarki();
  E_BArkusz->setText(Q(F2(v.BArkusz)));
  E_HArkusz->setText(Q(F2(v.HArkusz)));
  RB_RecznieArkusz->setChecked(v.rArkuszUser);
  RB_AutoArkusz->setChecked(!v.rArkuszUser);
  E_PoprawkaNR->setText(Q(txt::IntToStr(static_cast<int64_t>(u.PoprawkaNR))));
  CB_DoJedenPlik->setChecked(v.DoJedenPlik);
  for (size_t k = 0; k < 3; ++k) {
    E_Nagl[k]->setText(Q(v.Nagl[k]));
    E_Stop[k]->setText(Q(v.Stop[k]));
  }
  FontNagl.setFamily(Q(v.NazwaFontNagl));
  // FormClose stores the height as a negative number, so the sign is removed here: -12 gives 12
  // pixels. The lower bound of 1 covers a stored 0, which Qt does not accept as a pixel size.
  FontNagl.setPixelSize(std::max(1, std::abs(v.HFontNagl)));
  FontStop.setFamily(Q(v.NazwaFontStop));
  FontStop.setPixelSize(std::max(1, std::abs(v.HFontStop)));
  RB_NL->setChecked(v.WyrownanieNagl == 1);
  RB_NR->setChecked(v.WyrownanieNagl == 3);
  // Alignment is coded 1 for left and 3 for right; any other stored value shows as centred, so one
  // button of the group is checked whatever the settings hold.
  RB_NC->setChecked(v.WyrownanieNagl != 1 && v.WyrownanieNagl != 3);
  RB_SL->setChecked(v.WyrownanieStop == 1);
  RB_SR->setChecked(v.WyrownanieStop == 3);
  RB_SC->setChecked(v.WyrownanieStop != 1 && v.WyrownanieStop != 3);
  CB_RysujTab->setChecked(v.RysujTab);
  // The list holds names only after a library was read, and setCurrentText on a list that is not
  // editable selects only an existing item. The saved name is added first, or it would be lost on
  // closing.
  if (!v.NazwaTab.empty() && CB_NazwaTab->findText(Q(v.NazwaTab)) < 0) CB_NazwaTab->addItem(Q(v.NazwaTab));
  // a project without a title table shows none: closing must not give it the one shown before
  if (!v.NazwaTab.empty()) CB_NazwaTab->setCurrentText(Q(v.NazwaTab));
  else CB_NazwaTab->setCurrentIndex(-1);
}

void TfUstawPP::ZapiszMarginesy() {
  // A margin or gap beyond what the project file holds keeps its value and the designer is told
  // which and why; one that is no number is 0, the edit showing "0".
  std::string bledy;
  // Stores one edit in its setting. A refused value leaves the setting alone, puts the stored
  // number back in the edit and adds a line to the common message, so two bad margins give one box
  // with two lines. An accepted text is shown again in the form it was read.
  auto margines = [&bledy](QLineEdit* e, float& pole, const char* nazwa) {
    const LiczbaPola w = LiczbaPolaUstawien(S(e->text()), nazwa, 0.0);
    if (!w.Ok) {
      bledy += (bledy.empty() ? "" : "\n") + w.Komunikat;
      e->setText(Q(F2(pole)));
      return;
    }
    std::string t = S(e->text());
    pole = static_cast<float>(MarginesZTekstu(t));
    e->setText(Q(t));
  };
  TUstawieniaWidokuPP& u = wlPPWidok;
  margines(E_MTop, u.MTop, "Margines górny [cm]");
  margines(E_MBot, u.MBot, "Margines dolny [cm]");
  margines(E_MLef, u.MLef, "Margines lewy [cm]");
  margines(E_MRht, u.MRht, "Margines prawy [cm]");
  margines(E_dx, u.dx, "Odstęp dx [cm]");
  margines(E_dy, u.dy, "Odstęp dy [cm]");
  if (!bledy.empty()) plat::Questions().ShowMessage(bledy);
  // The sheet size texts are put in order and shown again before FormClose parses them, so what is
  // stored matches what the fields display.
  std::string h = S(E_HArkusz->text()), b = S(E_BArkusz->text());
  RozmiarZTekstu(h, "28");
  RozmiarZTekstu(b, "21");
  E_HArkusz->setText(Q(h));
  E_BArkusz->setText(Q(b));
}

// Stores the form and lays the sections out anew. The margins must be saved first, because the
// layout below takes them from wlPPWidok and not from the edits, and the sheet must be settled
// before the sections are placed on it.
void TfUstawPP::FormClose() {
  ZapiszMarginesy();
  TWidokPrzekrojow& v = WidokPP;
  double bw = 0.0, hw = 0.0;
  // Both sizes must be readable; if either is not, the pair falls back to 21.0 x 29.7, so a typed
  // width is not combined with a default height.
  if (txt::TryStrToFloat(S(E_BArkusz->text()), bw) && txt::TryStrToFloat(S(E_HArkusz->text()), hw)) {
    v.BArkusz = static_cast<float>(bw);
    v.HArkusz = static_cast<float>(hw);
  } else {
    v.BArkusz = 21.0f;
    v.HArkusz = 29.7f;
  }
  v.rArkuszUser = RB_RecznieArkusz->isChecked();
  const plat::PrinterMetrics m = Drukarka ? Drukarka() : plat::FallbackPrinterMetrics();
  ArkuszUkladuPP a;
  const TUstawieniaWidokuPP& u = wlPPWidok;
  a.MTop = u.MTop;
  a.MBot = u.MBot;
  a.MLef = u.MLef;
  a.MRht = u.MRht;
  a.dx = u.dx;
  a.dy = u.dy;
  std::string rozmiarA;
  bool miesci = true;
  // A manual sheet is used exactly as entered. Otherwise the page of the printer is the start:
  // with a real printer it may only be turned, and without one an A size is picked and miesci
  // tells whether the sections fit on it.
  if (v.rArkuszUser) {
    a.W = v.BArkusz;
    a.H = v.HArkusz;
  } else {
    StronaDrukarki(m, a.W, a.H);
    DopasujPudelkaPP();
    if (m.fromPrinter && !m.pdf)
      ObrocStronePodPrzekroje(a);  // the print turns the paper with the sheet
    else
      rozmiarA = ArkuszPodPrzekrojeBezDrukarki(a, Tryb(), miesci);  // the PDF page takes the sheet's size
  }
  // Uses the final width and height in a, so it has to come after both branches above.
  const std::vector<std::string> lista = UlozPrzekrojeNaArkuszach(Tryb(), a);
  if (ListaArkuszy) ListaArkuszy(lista);
  // a section wider or higher than the sheet would be cut off by the printer without a word
  if (Komunikat) {
    const std::vector<std::string> poza = KomunikatyPozaArkuszemPP(a.W, a.H);
    // Each message lands above the earlier ones, so the list is sent backwards: for A, B, C the
    // order is C, B, A and A ends up on top. The sheet message is sent last and so stands above
    // them, which is why its text says that the sections are listed below.
    for (auto k = poza.rbegin(); k != poza.rend(); ++k) Komunikat(*k);  // the first on top
    // The size name is set only when a sheet was chosen without a printer, so a manual sheet or a
    // real printer gives no such message.
    if (!rozmiarA.empty())
      Komunikat("Brak drukarki: arkusz przekrojów " + rozmiarA + ", b = " + F2(a.W) + "; h = " + F2(a.H) + " [cm], " +
                (miesci ? "najmniejszy arkusz A, który mieści najszerszy przekrój."
                        : "największy arkusz A; przekroje, które się na nim nie mieszczą, wymieniono niżej."));
  }
  std::string nr = S(E_PoprawkaNR->text());
  // The text is converted first and then shown again, so the field displays the sheet number as it
  // was understood.
  wlPPWidok.PoprawkaNR = static_cast<float>(PoprawkaNrZTekstu(nr));
  E_PoprawkaNR->setText(Q(nr));
  v.DoJedenPlik = CB_DoJedenPlik->isChecked();
  for (size_t k = 0; k < 3; ++k) {
    v.Nagl[k] = txt::Cut(S(E_Nagl[k]->text()), kMaksTekstCaly);
    v.Stop[k] = txt::Cut(S(E_Stop[k]->text()), kMaksTekstCaly);
  }
  v.NazwaFontNagl = txt::Cut(S(FontNagl.family()), kMaksTekstCaly);
  v.HFontNagl = -std::max(1, FontNagl.pixelSize());
  v.NazwaFontStop = txt::Cut(S(FontStop.family()), kMaksTekstCaly);
  v.HFontStop = -std::max(1, FontStop.pixelSize());
  // The counterpart of the tests in FormShow: 1 is left, 3 is right and 2 is centred.
  v.WyrownanieNagl = RB_NL->isChecked() ? 1 : (RB_NR->isChecked() ? 3 : 2);
  v.WyrownanieStop = RB_SL->isChecked() ? 1 : (RB_SR->isChecked() ? 3 : 2);
  v.RysujTab = CB_RysujTab->isChecked();
  v.NazwaTab = txt::Cut(CB_NazwaTab->currentText().toStdString(), kMaksTekstCaly);
  // Without a printer the drawing still needs a resolution, so 300 dpi is set in a copy, while the
  // other metrics stay as they were read.
  plat::PrinterMetrics d = m;
  if (!m.fromPrinter) {
    d.dpiX = 300;
    d.dpiY = 300;
  }
  UstawDrukarkePP(d);
  // A hook replaces the default redraw and does not add to it. This comes last, when all settings
  // and the layout are in place.
  if (Przerysuj) {
    Przerysuj();
  } else {
    PrzerysujPP();
  }
}

// The fields are filled before the base class handles the event, and again at each later show, so
// the form follows settings changed in the meantime.
void TfUstawPP::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

// QDialog sends both accept and reject through done, so leaving with Escape stores the form just
// like the button does. The settings are written before the base call ends the dialog, so a caller
// of exec finds them ready.
void TfUstawPP::done(int r) {
  FormClose();
  QDialog::done(r);
}

}  // namespace tarvo2

namespace tarvo2 {

void TfUstawPP::B_WczytajBlokiListaClick() {
  plat::FileRequest r;
  r.title = "Bloki TARVO";
  r.defaultExt = "blk";
  r.filter = "Pliki bloków|*.blk|Pliki tekstowe|*.txt|Wszystkie pliki|*.*";
  // The file choice starts where the last library was read in this dialog, or at the configured
  // block file when none was.
  r.initialDir = FolderDialogu(plikTabelki_.empty() ? tarvo2::az.PlikBlokPP : plikTabelki_);
  std::string plik;
  if (!plat::Questions().AskOpenFile(r, plik)) return;
  // a file that is no library is refused with the reason: the names and the file stay
  std::vector<bloki::WpisPlikuBlokow> bloki;
  std::string blad;
  if (!blokipp::BlokiPlikuPP(plik, bloki, blad)) {
    plat::Questions().ShowMessage(blad);
    return;
  }
  // The path is remembered only after the library was read, because BWstawBlokClick looks up the
  // chosen name in this file: the names in the list and the path have to belong together.
  plikTabelki_ = plik;
  CB_NazwaTab->clear();
  for (const auto& b : bloki) CB_NazwaTab->addItem(Q(b.Nazwa));
  if (CB_NazwaTab->count() > 0) {
    BWstawBlok->setEnabled(true);
    CB_NazwaTab->setCurrentIndex(0);
  }
}

// Inserts the chosen block as the sheet's title table. Position and scales are passed on as the
// texts typed, so their checking is left to WstawTabelkeArkusza.
void TfUstawPP::BWstawBlokClick() {
  const std::string b = blokipp::WstawTabelkeArkusza(
      plikTabelki_, CB_NazwaTab->currentText().toStdString(), E_odc->text().toStdString(),
      E_rzed->text().toStdString(), CB_wspX->currentText().toStdString(),
      CB_wspY->currentText().toStdString());
  // An empty result means success. The redraw here goes only through the hook, without the default
  // that FormClose falls back on.
  if (b.empty()) {
    if (Przerysuj) Przerysuj();
    return;
  }
  // an invalid placement changes nothing quietly; a missing name or file is said
  if (b != "Nieprawidłowe dane!" || CB_NazwaTab->currentText().isEmpty() || plikTabelki_.empty())
    plat::Questions().ShowMessage(b);
}

}  // namespace tarvo2
