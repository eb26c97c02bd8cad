/*
 * Lets the user load terrain points from a text or DXF file into the active terrain. WczytajDane
 * drives a run: it resets the dialog, shows it modally and, once confirmed, hands the current
 * settings to Logika and refreshes the main window. Inside the dialog, choosing a file fills the
 * preview and locks B_Wprowadz; the test (text) or the object listing (DXF) unlocks it, and a
 * change of separator, columns or check boxes locks it again. Parsed text points wait in the
 * global PktPlik, which the dialog reads for its counts and level range.
 */
#include "pelago/surfaces/ui/wczytanie_form.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/zakresy.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Offers columns 1 to 4. The index is one less than the column, so domyslna 3 selects index 2, and
// Ustawienia adds the one back.
QComboBox* Kolumna(int domyslna) {
  auto* c = new QComboBox;
  for (int i = 1; i <= 4; ++i) c->addItem(QString::number(i));
  c->setCurrentIndex(domyslna - 1);
  return c;
}

// Keeps a level field wide enough for a level such as "-00000,00" in the field's own font, so
// that a range read from a file shows whole.
void SzerokoscPolaRzednej(QLineEdit* e) {
  // The width is asked of the style, because frame and padding differ between styles. The text
  // size passed in adds two pixels on each side and the field's own text margins to the measured
  // sample.
  QStyleOptionFrame o;
  o.initFrom(e);
  o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
  o.midLineWidth = 0;
  o.state |= QStyle::State_Sunken;
  const QFontMetrics fm = e->fontMetrics();
  const QMargins m = e->textMargins();
  const QSize tekst(fm.horizontalAdvance(QStringLiteral("-00000,00")) + 2 * 2 + m.left() + m.right(), fm.height());
  e->setMinimumWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, tekst, e).width());
}

// The text boxes show the first lines of a long listing, and how many more there are.
constexpr size_t kWierszeOkna = txt::kWierszeListy;

// Appends to what the box holds, so a caller wanting a fresh listing clears it first. poza is the
// number of lines left out; with no lines but a non-zero poza the text is still written.
void Linie(QPlainTextEdit* e, const std::vector<std::string>& l, size_t poza = 0) {
  if (l.empty() && poza == 0) return;
  // Must be read before the append, after which the box is no longer empty.
  const bool pusty = e->document()->isEmpty();
  e->appendPlainText(Q(txt::TekstListy(l, poza)));
  // a box filled anew shows its first lines, not the last of a long listing
  if (pusty) e->moveCursor(QTextCursor::Start);
}

}  // namespace

TWczytanieDanych::TWczytanieDanych(QWidget* parent) : plat::DialogBazowy(parent) {
  setWindowTitle("Wczytanie danych");
  // WczytajDane calls Pokaz instead of exec, so assigning another callable replaces the modal run.
  Pokaz = [this] { return exec(); };
  auto* l = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  B_WczytajPodglad = new QPushButton("Wskaż plik *.txt lub *.dxf");
  gora->addWidget(B_WczytajPodglad);
  gora->addWidget(new QLabel("Scieżka pliku:"));
  L_Sciezka = new QLabel("..");
  gora->addWidget(L_Sciezka, 1);
  l->addLayout(gora);

  auto* ust = new QGridLayout;
  ust->addWidget(new QLabel("Znak rozdzielający dane w wierszu"), 0, 0);
  CB_Separator = new QComboBox;
  CB_Separator->setEditable(true);
  CB_Separator->addItems({"[spacja]", "[tab]", ",", "."});
  ust->addWidget(CB_Separator, 0, 1);
  ust->addWidget(new QLabel("Kolejność danych (układ geodezyjny):"), 1, 0);
  auto* kol = new QHBoxLayout;
  // The labels follow the geodetic system, the fields the drawing one: the box labelled X(N) is
  // CBY and Y(E) is CBX. By default a line is therefore read as description, Y(E), X(N), Z in
  // columns 1, 2, 3 and 4. Swapping the names here would exchange north and east.
  CBY = Kolumna(3);
  CBX = Kolumna(2);
  CBZ = Kolumna(4);
  CBOpis = Kolumna(1);
  for (auto [t, c] : {std::pair{"X(N)", CBY}, std::pair{"Y(E)", CBX}, std::pair{"Z", CBZ}, std::pair{"Opis", CBOpis}}) {
    kol->addWidget(new QLabel(t));
    kol->addWidget(c);
  }
  ust->addLayout(kol, 1, 1);
  ust->addWidget(new QLabel("Ilość danych w wierszu"), 2, 0);
  auto* uk = new QHBoxLayout;
  Dane4 = new QRadioButton("Opis, X, Y, Z;");
  Dane3 = new QRadioButton(" X, Y, Z;");
  Dane4->setChecked(true);
  uk->addWidget(Dane4);
  uk->addWidget(Dane3);
  ust->addLayout(uk, 2, 1);
  l->addLayout(ust);

  PC_Source = new QTabWidget;
  auto* txt = new QWidget;
  auto* lt = new QHBoxLayout(txt);
  Ilosclinii = new QLabel("Ilość linii");
  Iloscwspolrzednych = new QLabel("Ilość współrzędnych");
  Test = new QPushButton("Test   (obowiązkowy)");
  lt->addWidget(Ilosclinii);
  lt->addWidget(Iloscwspolrzednych);
  lt->addWidget(Test);
  PC_Source->addTab(txt, "Pliki txt");
  auto* dxf = new QWidget;
  auto* ld = new QHBoxLayout(dxf);
  B_PokazWarstwy = new QPushButton("Pokaż warstwy");
  E_Warstwa = new QLineEdit;
  B_PokazObiekty = new QPushButton("Pokaż obiekty (obowiązkowe)");
  ld->addWidget(B_PokazWarstwy);
  ld->addWidget(new QLabel("Warstwa (min. 2 znaki)"));
  ld->addWidget(E_Warstwa);
  ld->addWidget(B_PokazObiekty);
  PC_Source->addTab(dxf, "Pliki dxf");
  l->addWidget(PC_Source);

  P_Eliminacja = new QGroupBox;
  auto* le = new QHBoxLayout(P_Eliminacja);
  CB_SprawdzAUTO_XY = new QCheckBox("AutoEliminacja      XY");
  CB_SprawdzAUTO_Z = new QCheckBox("AutoEliminacja      Z");
  CB_WczytanieZZakresu = new QCheckBox("Wczytaj    Z  od");
  RzednaOd = new QLineEdit("0");
  RzednaDo = new QLineEdit("1000");
  SzerokoscPolaRzednej(RzednaOd);
  SzerokoscPolaRzednej(RzednaDo);
  for (QWidget* w : {static_cast<QWidget*>(CB_SprawdzAUTO_XY), static_cast<QWidget*>(CB_SprawdzAUTO_Z),
                     static_cast<QWidget*>(CB_WczytanieZZakresu), static_cast<QWidget*>(RzednaOd)})
    le->addWidget(w);
  le->addWidget(new QLabel("do"));
  le->addWidget(RzednaDo);
  l->addWidget(P_Eliminacja);

  QFont f = plat::CzcionkaStalejSzerokosci(12);
  Podglad = new QPlainTextEdit;
  Podglad->setReadOnly(true);
  QFont fb = f;
  fb.setBold(true);
  Podglad->setFont(fb);
  Uwagi = new QPlainTextEdit;
  Uwagi->setReadOnly(true);
  Uwagi->setFont(f);
  Uwagi->setStyleSheet("color: rgb(255,0,0);");
  l->addWidget(Podglad, 2);
  l->addWidget(Uwagi, 1);
  CB_ZmienZ = new QCheckBox("W przypadku powtórki wprowadź nowe Z");
  CB_WTrojDodaj = new QCheckBox("Jeśli w trójkącie to usuń i dodaj współrzędną");
  l->addWidget(CB_ZmienZ);
  l->addWidget(CB_WTrojDodaj);
  auto* dol = new QHBoxLayout;
  Button1 = new QPushButton("Info o wprowadzone dane terenów");
  B_Wprowadz = Przycisk("Wprowadź dane", plat::mrOk);
  B_Rezygnuj = Przycisk("Rezygnuj", plat::mrNo);
  dol->addWidget(Button1);
  dol->addWidget(B_Wprowadz);
  dol->addWidget(B_Rezygnuj);
  l->addLayout(dol);

  // Signals are connected last: Zmiana uses B_Wprowadz, and the initial setChecked and
  // setCurrentIndex calls above would otherwise reach it before that button exists.
  connect(B_WczytajPodglad, &QPushButton::clicked, this, [this] { B_WczytajPodgladClick(); });
  connect(Test, &QPushButton::clicked, this, [this] { TestClick(); });
  connect(B_PokazWarstwy, &QPushButton::clicked, this, [this] { B_PokazWarstwyClick(); });
  connect(B_PokazObiekty, &QPushButton::clicked, this, [this] { B_PokazObiektyClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { InfoTEREN(); });
  for (QComboBox* c : {CB_Separator, CBY, CBX, CBZ, CBOpis})
    connect(c, &QComboBox::currentTextChanged, this, [this](const QString&) { Zmiana(); });
  // Dane3 and Dane4 exclude each other, so watching one covers both. A three-value line has no
  // description, hence its column box is disabled.
  connect(Dane4, &QRadioButton::toggled, this, [this](bool) {
    CBOpis->setEnabled(Dane4->isChecked());
    Zmiana();
  });
  for (QCheckBox* c : {CB_ZmienZ, CB_WTrojDodaj, CB_SprawdzAUTO_XY, CB_SprawdzAUTO_Z, CB_WczytanieZZakresu})
    connect(c, &QCheckBox::toggled, this, [this](bool) { Zmiana(); });
}

// A changed setting makes the last test out of date, so the data cannot be entered until TestClick
// or B_PokazObiektyClick enables the button again.
void TWczytanieDanych::Zmiana() { B_Wprowadz->setEnabled(false); }

// Takes a snapshot of the controls. Box indexes become column numbers from 1, and the level limits
// are passed on as typed, without being parsed here.
TUstawieniaWczytania TWczytanieDanych::Ustawienia() const {
  TUstawieniaWczytania u;
  u.Separator = S(CB_Separator->currentText());
  u.KolY = CBY->currentIndex() + 1;
  u.KolX = CBX->currentIndex() + 1;
  u.KolZ = CBZ->currentIndex() + 1;
  u.KolOpis = CBOpis->currentIndex() + 1;
  u.Dane4 = Dane4->isChecked();
  u.AutoXY = CB_SprawdzAUTO_XY->isChecked();
  u.AutoZ = CB_SprawdzAUTO_Z->isChecked();
  u.ZZakresu = CB_WczytanieZZakresu->isChecked();
  u.RzednaOd = S(RzednaOd->text());
  u.RzednaDo = S(RzednaDo->text());
  // a hidden option is no option: it is shown while the test finds points it applies to
  u.ZmienZ = CB_ZmienZ->isChecked() && !CB_ZmienZ->isHidden();
  // isHidden tells the box's own state, so an option the test has shown counts even while the
  // dialog itself is off screen.
  u.WTrojDodaj = CB_WTrojDodaj->isChecked() && !CB_WTrojDodaj->isHidden();
  return u;
}

// Clears nothing itself; callers decide which box starts empty. The boxes are filled before the
// modal message, so the listing is already in place when the user has to answer it.
void TWczytanieDanych::Wypisz(const TWynikWczytania& w) {
  Linie(Podglad, w.Podglad, w.PodgladPoza);
  Linie(Uwagi, w.Uwagi, w.UwagiPoza);
  if (!w.Modalny.empty()) plat::Questions().ShowMessage(w.Modalny);
  // The main window's callback may be unset, and calling an empty one would fail.
  if (!w.Komunikat.empty() && OknoGlowne().Komunikat) OknoGlowne().Komunikat(w.Komunikat);
}

void TWczytanieDanych::Widocznosc() {
  // A path of at most one character counts as no file chosen, the same limit TestClick uses.
  const bool jest = Logika.Plik().size() > 1;
  PC_Source->setVisible(jest);
  P_Eliminacja->setVisible(jest);
}

// Brings the dialog to its starting state for another run, since the object and its controls
// outlive a single showing. Logika is reset first because Widocznosc depends on its path.
void TWczytanieDanych::Przygotuj() {
  Logika.Nowy();
  L_Sciezka->setText("..");
  Podglad->clear();
  Uwagi->clear();
  for (QCheckBox* c : {CB_ZmienZ, CB_WTrojDodaj}) {
    c->blockSignals(true);
    c->setChecked(false);
    c->blockSignals(false);
    c->hide();
  }
  Widocznosc();
  // Points present in PktPlik at this moment can be entered without choosing a file.
  B_Wprowadz->setEnabled(PktPlik.Ilosc > 0);
  size_t poza = 0;
  const std::vector<std::string> info = InfoWczytanych(wlpro.AktywnyTeren, kWierszeOkna, poza);
  Linie(Uwagi, info, poza);
}

// Cancelling returns before WprowadzDane, so the active terrain is not given the points, although
// choosing a text file has already parsed them into PktPlik. On both paths komunikat receives the
// text for the caller.
void TWczytanieDanych::WczytajDane(std::string& komunikat) {
  setWindowTitle(wlpro.AktywnyTeren == 2 ? "Wczytaj dane TEREN PROJEKTOWANY." : "Wczytaj dane TEREN ISTNIEJĄCY.");
  Przygotuj();
  const int w = Pokaz();
  if (!plat::IsYes(w)) {
    komunikat = "Anulowano wczytanie współrzędnych.";
    return;
  }
  TWynikWczytania r;
  Logika.WprowadzDane(wlpro.AktywnyTeren, Ustawienia(), r);
  if (!r.Modalny.empty()) plat::Questions().ShowMessage(r.Modalny);
  komunikat = r.Komunikat;
  ZakresTEREN();
  // Both conditions matter: for the designed terrain (AktywnyTeren 2) the copy in the other branch
  // runs even when RoboczyJakTeren is set.
  if (r.RoboczyJakTeren && wlpro.AktywnyTeren == 1) {
    // the working set is the existing ground's copy made just now: the copy back is skipped
    // (comparing a million records to find them equal took a tenth of a second)
    PortyNMT().UstawDostepnosc();
  } else {
    GenNMT.NMT_Do_AKTYWNY();
  }
  if (OknoGlowne().PokazWszystko) OknoGlowne().PokazWszystko();
}

void TWczytanieDanych::B_WczytajPodgladClick() {
  plat::FileRequest r;
  r.filter = "Pliki tekstowe|*.txt|Pliki dxf r14/r2000|*.dxf|Wszystkie|*.*";
  std::string plik;
  if (!plat::Questions().AskOpenFile(r, plik)) return;
  WybierzPlik(plik);
}

void TWczytanieDanych::WybierzPlik(const std::string& plik) {
  Logika.UstawPlik(plik);
  TWynikWczytania w;
  // Compares the last three characters without regard to case: "teren.dxf" has 9 characters, so
  // the cut starts at 6 and gives "DXF". The length check keeps the subtraction from wrapping
  // round on a shorter path.
  if (plik.size() >= 3 && txt::UpperCase(plik.substr(plik.size() - 3)) == "DXF") {
    PC_Source->setCurrentIndex(1);
    Podglad->clear();
    // For DXF only the layers are listed at this point; the objects are read in
    // B_PokazObiektyClick, once a layer can be entered.
    Logika.PokazWarstwyDXF(plik, w);
    Wypisz(w);
  } else {
    PC_Source->setCurrentIndex(0);
    Podglad->clear();
    Uwagi->clear();
    std::vector<std::string> linie;
    size_t ilosc = 0;
    if (Logika.CzytajPodglad(plik, linie, w, kWierszeOkna, ilosc)) {
      // The separator is guessed from the fourth line, so at least four are needed; a shorter file
      // keeps the current one. This has to come before Ustawienia is called below, or the file
      // would be parsed with the old separator.
      if (linie.size() > 3) {
        CB_Separator->blockSignals(true);
        CB_Separator->setEditText(Q(TWczytanieDanychLogika::ZgadnijSeparator(linie[3], S(CB_Separator->currentText()))));
        CB_Separator->blockSignals(false);
      }
      // ilosc counts the whole file while linie holds only its start: with 1200 lines counted and
      // 1000 returned, 200 are reported as left out.
      Linie(Podglad, linie, ilosc - linie.size());
      // the lines of the file: a final line end starts no further line
      Ilosclinii->setText(QString::number(ilosc));
      TWynikWczytania p;
      Logika.WczytajPlikTXT(plik, Ustawienia(), p);
      Iloscwspolrzednych->setText(QString::number(PktPlik.Ilosc));
      // The range starts inverted so that points narrow it to their own levels: 101.25 and 98.50
      // give 98.50 to 101.25. With no points the fields show the inverted 5000 and -1000.
      double zmin = 5000.0, zmax = -1000.0;
      for (const TPunktNMT& q : PktPlik) {
        zmin = std::min(zmin, q.Z);
        zmax = std::max(zmax, q.Z);
      }
      if (PktPlik.Ilosc == 0) {
        zmin = 5000.0;
        zmax = -1000.0;
      }
      RzednaOd->setText(Q(txt::FormatFloat("#############0.00", zmin)));
      RzednaDo->setText(Q(txt::FormatFloat("#############0.00", zmax)));
      TWynikWczytania t;
      // This run decides only which of the two options are shown; its messages in t are not
      // printed. The user still has to press Test.
      Logika.TestujDane(wlpro.AktywnyTeren, Ustawienia(), false, t);
      CB_ZmienZ->setVisible(t.PokazZmienZ);
      CB_WTrojDodaj->setVisible(t.PokazWTrojDodaj);
    } else {
      Wypisz(w);
    }
  }
  L_Sciezka->setText(Q(plik));
  Widocznosc();
  // A new file has to pass its own test or object listing before it can be entered.
  B_Wprowadz->setEnabled(false);
}

void TWczytanieDanych::TestClick() {
  TWynikWczytania w;
  if (Logika.Plik().size() <= 1) {
    w.Komunikat = "Wskaż plik danych!";
    Wypisz(w);
    return;
  }
  Podglad->clear();
  Uwagi->clear();
  // Has to be set before the test runs, as it tells TestujDane the line limit of the text boxes.
  w.Limit = kWierszeOkna;
  Logika.TestujDane(wlpro.AktywnyTeren, Ustawienia(), true, w);
  // The options are updated before Wypisz, which may stop at a modal message.
  CB_ZmienZ->setVisible(w.PokazZmienZ);
  CB_WTrojDodaj->setVisible(w.PokazWTrojDodaj);
  Wypisz(w);
  // A modal message means the test did not pass: the button then keeps its state, which is
  // disabled after a file choice or a changed setting.
  if (w.Modalny.empty()) B_Wprowadz->setEnabled(true);
}

void TWczytanieDanych::B_PokazWarstwyClick() {
  TWynikWczytania w;
  // Uwagi is left as it is, so notes from this listing are added below the earlier ones.
  Podglad->clear();
  Logika.PokazWarstwyDXF(Logika.Plik(), w);
  Wypisz(w);
}

void TWczytanieDanych::B_PokazObiektyClick() {
  TWynikWczytania w;
  Podglad->clear();
  Uwagi->clear();
  Logika.WczytajTekstyDXF(Logika.Plik(), S(E_Warstwa->text()), true, w);
  Wypisz(w);
  // For DXF files this listing takes the place of Test in unlocking the button.
  B_Wprowadz->setEnabled(true);
}

}  // namespace pelago
