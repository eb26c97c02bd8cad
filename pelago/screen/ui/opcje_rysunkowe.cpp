/*
 * Builds the drawing options dialog and carries values between its controls and the program's
 * settings. Each showing runs FormShow, which loads the settings into the controls and ends by
 * keeping their state in pokazane_. Zastosuj later reads the controls again with Kontrolki and
 * hands both states to PrzepiszOpcje. The refresh, redraw and contour buttons apply while the
 * dialog stays open, and closing also stores the DXF options. Recomputing and redrawing go through
 * callbacks that are tested before use, so the dialog also works where they are not set.
 */
#include "pelago/screen/ui/opcje_rysunkowe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// fromStdString and toStdString both work in UTF-8, so Polish letters survive the trip in either
// direction.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The list is editable, so its entries are only suggestions and the readers must expect typed
// text. It has no parent here; the layout it is added to gives it one, which then owns it. An
// empty list is allowed, as for the contour levels that are filled in later.
QComboBox* Lista(std::initializer_list<const char*> pozycje) {
  auto* c = new QComboBox;
  c->setEditable(true);
  for (const char* p : pozycje) c->addItem(QString::fromUtf8(p));
  return c;
}

// On an editable list this sets the text even when no entry matches it, so a stored value outside
// the suggestions is still shown.
void Tekst(QComboBox* c, const std::string& t) { c->setCurrentText(Q(t)); }

}  // namespace

// A colour swatch that is also the button for changing its colour. It changes only its own kolor_;
// the settings get the new colour when the dialog reads its controls and applies them.
Probka::Probka(QWidget* parent) : QPushButton(parent) {
  setFixedSize(18, 18);
  connect(this, &QPushButton::clicked, this, [this] {
    // The question works on a copy, so kolor_ and the painted colour stay as they were unless
    // AskColor returns true.
    plat::TColor k = kolor_;
    if (plat::Questions().AskColor(k)) UstawKolor(k);
  });
}

// Keeps the value and the painted background in step, so a colour must be set through here and not
// by writing kolor_ alone. Pure red, for example, gives "rgb(255,0,0)" in the style sheet.
void Probka::UstawKolor(plat::TColor k) {
  kolor_ = k;
  setStyleSheet(QString("background-color: rgb(%1,%2,%3); border: 1px solid black;")
                    .arg(plat::GetRValue(k))
                    .arg(plat::GetGValue(k))
                    .arg(plat::GetBValue(k)));
}

// Fills g with the controls of one surface and connects them; teren chooses between wlT and wlP in
// the handlers. The constructor runs it once for ISTN and once for PROJ, so a control added here
// appears for both and also needs its line in Kontrolki and UstawKontrolki.
void TOpcjeRysunkowe::BudujGrupe(Grupa& g, QWidget* strona, const char* tytul, const char* tytulWar,
                                 bool teren) {
  // each terrain is one column: its drawing switches above its contours, so the two
  // terrains side by side fit a 1600-pixel screen
  auto* kolumna = new QVBoxLayout;
  // The cast result is used unchecked: strona must already have a QHBoxLayout, or this
  // dereferences null. The constructor sets that layout just before its two calls.
  qobject_cast<QHBoxLayout*>(strona->layout())->addLayout(kolumna);
  auto* l = kolumna;
  auto* box = new QGroupBox(QString::fromUtf8(tytul));
  auto* s = new QGridLayout(box);
  int r = 0;
  // Adds one grid row, the switch in column 0 and, when p is given, a swatch in column 1, then
  // moves r on. The order of the calls is therefore the order on the screen.
  auto wiersz = [&](QCheckBox*& cb, const char* napis, Probka** p) {
    cb = new QCheckBox(QString::fromUtf8(napis));
    s->addWidget(cb, r, 0);
    if (p) {
      *p = new Probka;
      s->addWidget(*p, r, 1);
    }
    ++r;
  };
  wiersz(g.CB_rRzedne, "Rysuj rzędną Z ........", &g.s_kPunktu);
  wiersz(g.CB_rNumery, "Rysuj nr punktu ( nr linii z pliku *.txt ) .", &g.s_kNrPunktu);
  wiersz(g.CB_rOpisy, "Rysuj opisy punktów ....", &g.s_kOpisPunktu);
  wiersz(g.CB_rLinie, "Rysuj linie nieciągłości ..", &g.s_kLinie);
  // The colour of the user's lines has no switch of its own, so this row is laid out by hand with
  // a label in place of the checkbox. r moves on with the swatch.
  s->addWidget(new QLabel(QString::fromUtf8("użytkownika")), r, 0);
  g.s_kLinieUser = new Probka;
  s->addWidget(g.s_kLinieUser, r++, 1);
  wiersz(g.CB_rTrojkaty, "Rysuj trójkąty", nullptr);
  wiersz(g.CB_rGranice, "Rysuj granice ........", &g.s_kGranica);
  wiersz(g.CB_TrueType, " Stały rozmiar ", nullptr);
  s->addWidget(new QLabel(QString::fromUtf8("Rozmiar opisów")), r, 0);
  g.CB_roz = Lista({"0.01", "0.02", "0.03", "0.05", "0.07", "0.1", "0.15", "0.2", "0.25", "0.3",
                    "0.35", "0.4", "0.45", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.25", "1.5",
                    "2.0", "2.5", "3.0", "4.0", "5.0"});
  // r stays as it is here, so the size list and the + and - buttons share one row; the last button
  // moves it on.
  s->addWidget(g.CB_roz, r, 1);
  g.B_RozPlus = new QPushButton("+");
  g.B_RozMinus = new QPushButton("-");
  s->addWidget(g.B_RozPlus, r, 2);
  s->addWidget(g.B_RozMinus, r++, 3);
  l->addWidget(box);

  // Kept in the group because PoziomyWarstwicGrupy shows or hides this whole box.
  g.Warstwice = new QGroupBox(QString::fromUtf8(tytulWar));
  auto* w = new QGridLayout(g.Warstwice);
  g.CB_rWar = new QCheckBox("Rysuj");
  w->addWidget(g.CB_rWar, 0, 0);
  // Both level lists start empty, as their entries depend on the surface's height range;
  // PoziomyWarstwicGrupy fills them.
  g.CB_WrZMin = Lista({});
  g.CB_WrZMax = Lista({});
  g.L_Min = new QLabel("(min=)");
  g.L_Max = new QLabel("(max=)");
  w->addWidget(g.CB_WrZMin, 1, 0);
  w->addWidget(g.L_Min, 1, 1);
  w->addWidget(g.CB_WrZMax, 2, 0);
  w->addWidget(g.L_Max, 2, 1);
  g.B_WstawMinMax = new QPushButton("Wstaw min i max");
  w->addWidget(g.B_WstawMinMax, 3, 0);
  g.CB_WrKrok = Lista({"0,01", "0,02", "0,05", "0,10", "0,20", "0,25", "0,50", "1,00", "2,00"});
  w->addWidget(g.CB_WrKrok, 4, 0);
  g.B_ObliczWar = new QPushButton(teren ? "Oblicz war. ISTN." : "Oblicz war. PROJ.");
  w->addWidget(g.B_ObliczWar, 4, 1);
  auto* typy = new QLabel(QString::fromUtf8("Typy nawierzchni do obliczenia warstwic (brak wpisu wszystkie)"));
  typy->setWordWrap(true);
  w->addWidget(typy, 5, 0, 1, 2);
  g.E_WrTyp = new QLineEdit;
  g.E_WrTyp->setToolTip("np. N asfbet. C chodnik itd.");
  w->addWidget(g.E_WrTyp, 6, 0, 1, 2);
  l->addWidget(g.Warstwice);
  l->addStretch(1);

  // The handlers below run long after this function has returned. They copy this pointer, so the
  // group must live as long as the dialog.
  Grupa* gp = &g;
  // Shared by + and -. RozmiarOpisow gets the text in the list together with the size now in the
  // settings, and its answer replaces the text.
  auto roz = [this, gp, teren](bool wiekszy) {
    const double biezacy = teren ? wlT.WysokoscTekstu : wlP.WysokoscTekstu;
    Tekst(gp->CB_roz, RozmiarOpisow(S(gp->CB_roz->currentText()), biezacy, wiekszy));
    Przerysowanie();
  };
  connect(g.B_RozPlus, &QPushButton::clicked, this, [roz] { roz(true); });
  connect(g.B_RozMinus, &QPushButton::clicked, this, [roz] { roz(false); });
  connect(g.B_ObliczWar, &QPushButton::clicked, this, [this, gp, teren] {
    // Checked before Zastosuj, because Kontrolki reads this box into rWar and the contours asked
    // for would otherwise be applied as switched off.
    gp->CB_rWar->setChecked(true);
    Zastosuj();
    // The levels and the step are taken from the settings only after Zastosuj has passed the
    // controls on, not from the lists themselves.
    const DaneUstawieniaWyswietlaniaNMT& d = teren ? wlT : wlP;
    if (ObliczWarstwice) ObliczWarstwice(teren, d.WarstwiceMin, d.WarstwiceMax, d.WarstwiceKrok);
    Przerysowanie();
  });
  // Writes the step into the settings at each change of the text, without waiting for Zastosuj. It
  // also fires when code changes the text, which is why PoziomyWarstwicGrupy blocks the list's
  // signals while setting it.
  connect(g.CB_WrKrok, &QComboBox::currentTextChanged, this, [gp, teren](const QString& t) {
    DaneUstawieniaWyswietlaniaNMT& d = teren ? wlT : wlP;
    d.WarstwiceKrok = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(S(t)), 0.01f, d.WarstwiceKrok);
    (void)gp;
  });
  connect(g.B_WstawMinMax, &QPushButton::clicked, this, [this, gp, teren] {
    double zmin = 0, zmax = 0;
    int32_t n = 0;
    // With no callback, or when it gives false, the lists and labels stay untouched.
    if (!ZakresZ || !ZakresZ(teren, zmin, zmax, n)) return;
    // Must come before the texts are set below: it clears both lists and puts the stored minimum
    // and maximum in them, which would overwrite the new values. It also rewrites the step text
    // that is read next.
    PoziomyWarstwicGrupy(*gp, teren);
    const double krok = Funkcje.TekstNaLiczbeMin(Funkcje.PoprawSeparator(S(gp->CB_WrKrok->currentText())),
                                                 0.01f, 0.1f);
    // The lists get contour levels worked out from the range and the step, while the labels beside
    // them show the range's own ends.
    Tekst(gp->CB_WrZMin, Funkcje.LiczbaNaTekstZwiezle(Funkcje.PierwszyPoziom(true, krok, zmin)));
    Tekst(gp->CB_WrZMax, Funkcje.LiczbaNaTekstZwiezle(Funkcje.PierwszyPoziom(false, krok, zmax)));
    gp->L_Min->setText(Q("( min=" + Funkcje.LiczbaNaTekstZwiezle(zmin) + " )"));
    gp->L_Max->setText(Q("( max=" + Funkcje.LiczbaNaTekstZwiezle(zmax) + " )"));
  });
}

// Creates the pages once; the values from the settings come later, at each showing, through
// FormShow. Widgets are made without a parent and are owned by the dialog once their layouts are
// attached.
TOpcjeRysunkowe::TOpcjeRysunkowe(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Opcje rysunkowe");
  setModal(true);
  auto* l = new QVBoxLayout(this);
  Strony = new QTabWidget;
  l->addWidget(Strony);

  // ---- Tereny
  auto* tereny = new QWidget;
  auto* lt = new QVBoxLayout(tereny);
  auto* grupy = new QWidget;
  // Has to be in place before BudujGrupe, which looks for this row layout and adds one column to
  // it for each surface.
  grupy->setLayout(new QHBoxLayout);
  lt->addWidget(grupy);
  BudujGrupe(ISTN, grupy, "Rysowanie ISTN.", "Warstwice ISTN.", true);
  BudujGrupe(PROJ, grupy, "Rysowanie PROJ.", "Warstwice PROJ", false);
  auto* podglad = new QGroupBox(QString::fromUtf8("Wyświetlanie podglądu przekroju"));
  auto* lp = new QGridLayout(podglad);
  CB_PoprzeczkiZA = new QCheckBox("Poprzeczki za szt.");
  CB_PPZa = Lista({"1", "2", "3"});
  CB_PoprzeczkiPRZED = new QCheckBox("Poprzeczki przed szt.");
  CB_PPPrzed = Lista({"1", "2"});
  CB_PoprzeczWspOdl = Lista({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                             "14", "15", "16", "17", "18", "19", "20"});
  lp->addWidget(CB_PoprzeczkiZA, 0, 0);
  lp->addWidget(CB_PPZa, 0, 1);
  lp->addWidget(CB_PoprzeczkiPRZED, 1, 0);
  lp->addWidget(CB_PPPrzed, 1, 1);
  lp->addWidget(new QLabel(QString::fromUtf8("Odległości pomiędzy  1/")), 2, 0);
  lp->addWidget(CB_PoprzeczWspOdl, 2, 1);
  lp->addWidget(new QLabel(QString::fromUtf8("szerokości")), 2, 2);
  lt->addWidget(podglad);
  CB_rBaza = new QCheckBox("Rysuj baza domiarowa");
  lt->addWidget(CB_rBaza);
  B_UstawieniaDomyslne = new QPushButton(QString::fromUtf8("Ustawienia domyślne"));
  lt->addWidget(B_UstawieniaDomyslne);
  // UstawKontrolki does not touch the section preview controls, so their first values are set
  // here. The default settings button repeats the same values; keep the two places alike.
  Tekst(CB_PPZa, "2");
  Tekst(CB_PPPrzed, "1");
  Tekst(CB_PoprzeczWspOdl, "5");
  CB_PoprzeczkiZA->setChecked(true);
  CB_PoprzeczkiPRZED->setChecked(true);
  Strony->addTab(tereny, "Tereny");

  // ---- Trasa
  auto* trasa = new QWidget;
  auto* lr = new QGridLayout(trasa);
  int r = 0;
  // One row of the route page. Without cb the text becomes a plain label, and without p the row
  // has no swatch; r moves on in either case.
  auto wiersz = [&](const char* napis, Probka** p, QCheckBox** cb) {
    if (cb) {
      *cb = new QCheckBox(QString::fromUtf8(napis));
      lr->addWidget(*cb, r, 0);
    } else {
      lr->addWidget(new QLabel(QString::fromUtf8(napis)), r, 0);
    }
    if (p) {
      *p = new Probka;
      lr->addWidget(*p, r, 1);
    }
    ++r;
  };
  wiersz("Podkład", &Shape_Podklad, nullptr);
  wiersz("Styczne", &ShapeTrasaSty, nullptr);
  wiersz("Trasa", &ShapeTrasaPro, nullptr);
  wiersz("łuki", &ShapeTrasaLuk, nullptr);
  wiersz("klotoidy", &ShapeTrasaKlo, nullptr);
  wiersz("Współrzędne punktów załamania", &ShapeWspZalom, &CB_rWspPktZalamania);
  wiersz("Współrzędne początków i końców łuków", &ShapeWspLukow, &CB_rWspPoczKonLuku);
  wiersz("Opisy łuków", &ShapeOpiLukow, &CB_rOpisLuki);
  wiersz("Pikietaże punktów charakterystycznych", &ShapePikChara, &CB_rPikCharakt);
  wiersz("Hektometraż", &Shape__Metraz, &CB_rHektometr);
  wiersz("Schemat przekrojów", &ShapeSchemaPP, &CB_rSchematPP);
  wiersz("Schemat połówek", &SSchemPol, &CB_rSchematPolowek);
  wiersz("Krawedzie (krawężniki)", nullptr, &CB_rKraw);
  wiersz("Spadki, Rampy", nullptr, &CB_rSpRampy);
  wiersz("Odnosniki Spadki Rampy", nullptr, &CB_rPikRampy);
  wiersz("Rzędne TEREN (przekroje)", &sRzeTEREN, &CB_rRzeTEREN);
  wiersz("Rzędne PROJ (przekroje)", &sRzePROJ, &CB_rRzePROJ);
  auto* niw = new QGroupBox(QString::fromUtf8("Wyświetlanie rzędnych niwelety i obiektów"));
  auto* ln = new QGridLayout(niw);
  CB_rTerenNiwelety = new QCheckBox;
  ln->addWidget(CB_rTerenNiwelety, 0, 0);
  ln->addWidget(new QLabel("Parametry eliminacji"), 1, 0);
  ln->addWidget(new QLabel("hdop[m]="), 2, 0);
  SB_hdop = new QScrollBar(Qt::Horizontal);
  // One step is 0.001 m, so the bar covers 0.001 to 1.000 m.
  SB_hdop->setRange(1, 1000);
  L_helim = new QLabel;
  ln->addWidget(SB_hdop, 2, 1);
  ln->addWidget(L_helim, 2, 2);
  CB_NiwEliminacja = new QCheckBox(QString::fromUtf8("Włącz eliminację"));
  ln->addWidget(CB_NiwEliminacja, 3, 0);
  ln->addWidget(new QLabel("lmax[m]="), 4, 0);
  SB_lmax = new QScrollBar(Qt::Horizontal);
  // One step is 0.1 m, so the bar covers 0.1 to 10.0 m.
  SB_lmax->setRange(1, 100);
  L_lelim = new QLabel;
  ln->addWidget(SB_lmax, 4, 1);
  ln->addWidget(L_lelim, 4, 2);
  B_Odswiez = new QPushButton(QString::fromUtf8("Odśwież"));
  ln->addWidget(B_Odswiez, 5, 0);
  lr->addWidget(niw, r++, 0, 1, 2);
  Strony->addTab(trasa, "Trasa");
  // Turns both bar positions into label texts: position 250 of hdop becomes 0.250 and position 25
  // of lmax becomes 2.50, before PoprawSeparator treats the decimal separator. Kontrolki reads
  // these labels and not the bars, so without this update moving a bar would have no effect.
  auto suwak = [this] {
    L_helim->setText(Q(Funkcje.PoprawSeparator(txt::FormatFloat("####0.000", SB_hdop->value() * 0.001))));
    L_lelim->setText(Q(Funkcje.PoprawSeparator(txt::FormatFloat("####0.00", SB_lmax->value() * 0.1))));
  };
  connect(SB_hdop, &QScrollBar::valueChanged, this, suwak);
  connect(SB_lmax, &QScrollBar::valueChanged, this, suwak);

  // ---- Przekroje
  Przekroje = new QWidget;
  auto* lpp = new QVBoxLayout(Przekroje);
  auto* opisy = new QGroupBox("Opisy");
  auto* lo = new QGridLayout(opisy);
  lo->addWidget(new QLabel(QString::fromUtf8("Rzędne, odległości w tabeli")), 0, 0, 1, 4);
  CB_Font_hw = Lista({"0,2", "0,25", "0,3", "0,35", "0,4", "0,5", "0,6", "0,75"});
  CB_Font_ww = Lista({"0,2", "0,25", "0,3", "0,35", "0,4", "0,5", "0,6", "0,75"});
  CB_hw = Lista({"0,75", "1,0", "1,25", "1,5", "1,75"});
  lo->addWidget(new QLabel("h="), 1, 0);
  lo->addWidget(CB_Font_hw, 1, 1);
  lo->addWidget(new QLabel("s="), 1, 2);
  lo->addWidget(CB_Font_ww, 1, 3);
  lo->addWidget(new QLabel("h wiersz ="), 2, 0);
  lo->addWidget(CB_hw, 2, 1);
  B_PowiekszOpisy = new QPushButton("+");
  B_PomniejszOpisy = new QPushButton("-");
  lo->addWidget(B_PowiekszOpisy, 2, 2);
  lo->addWidget(B_PomniejszOpisy, 2, 3);
  lo->addWidget(new QLabel(QString::fromUtf8("Pik, skala, tytuły wierszy")), 3, 0, 1, 4);
  CB_Font_ho = Lista({"0,35", "0,4", "0,48", "0,5", "0,6", "0,75", "1,0"});
  CB_Font_wo = Lista({"0,3", "0,37", "0,4", "0,5", "0,6", "0,75"});
  lo->addWidget(new QLabel("h="), 4, 0);
  lo->addWidget(CB_Font_ho, 4, 1);
  lo->addWidget(new QLabel("s="), 4, 2);
  lo->addWidget(CB_Font_wo, 4, 3);
  B_PowiekszTytul = new QPushButton("+");
  B_PomniejszTytul = new QPushButton("-");
  lo->addWidget(B_PowiekszTytul, 5, 2);
  lo->addWidget(B_PomniejszTytul, 5, 3);
  lpp->addWidget(opisy);
  auto* skale = new QGroupBox("Skale");
  auto* ls = new QGridLayout(skale);
  CB_SkalaY = Lista({"10", "20", "25", "50", "100", "200", "250", "500"});
  CB_SkalaX = Lista({"50", "100", "200", "250", "500", "1000", "2000"});
  ls->addWidget(new QLabel("Pionowa  1:"), 0, 0);
  ls->addWidget(CB_SkalaY, 0, 1);
  ls->addWidget(new QLabel("Pozioma  1:"), 1, 0);
  ls->addWidget(CB_SkalaX, 1, 1);
  lpp->addWidget(skale);
  auto* kolory = new QGroupBox("Kolory");
  auto* lk2 = new QGridLayout(kolory);
  s_kPROJ = new Probka;
  s_kISTN = new Probka;
  s_kPomoc = new Probka;
  lk2->addWidget(new QLabel("Teren PROJEKTOWANY"), 0, 0);
  lk2->addWidget(s_kPROJ, 0, 1);
  lk2->addWidget(new QLabel(QString::fromUtf8("Teren ISTNIEJĄCY")), 1, 0);
  lk2->addWidget(s_kISTN, 1, 1);
  lk2->addWidget(new QLabel("Linie pomocnicze"), 2, 0);
  lk2->addWidget(s_kPomoc, 2, 1);
  lpp->addWidget(kolory);
  Strony->addTab(Przekroje, "Przekroje");
  // The number goes to RozmiarPrzekroju beside the current text, and each list has its own. The
  // helper is copied into the handlers, as they outlive the constructor. The buttons change only
  // the lists; the new sizes are picked up at the next Zastosuj.
  auto przekroj = [](QComboBox* c, double d, bool wiekszy) {
    Tekst(c, RozmiarPrzekroju(S(c->currentText()), d, wiekszy));
  };
  connect(B_PowiekszOpisy, &QPushButton::clicked, this, [this, przekroj] {
    przekroj(CB_Font_hw, 0.3, true);
    przekroj(CB_Font_ww, 0.25, true);
    przekroj(CB_hw, 1.0, true);
  });
  connect(B_PomniejszOpisy, &QPushButton::clicked, this, [this, przekroj] {
    przekroj(CB_Font_hw, 0.3, false);
    przekroj(CB_Font_ww, 0.25, false);
    przekroj(CB_hw, 1.0, false);
  });
  connect(B_PowiekszTytul, &QPushButton::clicked, this, [this, przekroj] {
    przekroj(CB_Font_ho, 0.48, true);
    przekroj(CB_Font_wo, 0.37, true);
  });
  connect(B_PomniejszTytul, &QPushButton::clicked, this, [this, przekroj] {
    przekroj(CB_Font_ho, 0.48, false);
    przekroj(CB_Font_wo, 0.37, false);
  });

  // ---- Dxf
  auto* dxf = new QWidget;
  auto* ld = new QVBoxLayout(dxf);
  auto* nazwy = new QGroupBox(QString::fromUtf8("Nazwy plików"));
  auto* lnz = new QGridLayout(nazwy);
  // Radio buttons exclude each other within one parent. The name pair and the folder pair sit in
  // separate group boxes, so a choice in one does not clear the other.
  RB_NazwaAuto = new QRadioButton("Automatycznie, czyli");
  RB_NazwaReczna = new QRadioButton(QString::fromUtf8("Ręcznie, czyli"));
  lnz->addWidget(RB_NazwaAuto, 0, 0, 1, 3);
  lnz->addWidget(new QLabel("plan: nazwapliku_PLAN.dxf,  przekroje: nazwapliku_PP.dxf"), 1, 0, 1, 3);
  lnz->addWidget(RB_NazwaReczna, 2, 0, 1, 3);
  lnz->addWidget(new QLabel("Plan"), 3, 0);
  E_NazT = new QLineEdit;
  CB_NpT = new QCheckBox("nazwapliku+");
  lnz->addWidget(CB_NpT, 3, 1);
  lnz->addWidget(E_NazT, 3, 2);
  lnz->addWidget(new QLabel(".dxf"), 3, 3);
  lnz->addWidget(new QLabel("Przekroje"), 4, 0);
  E_NazPP = new QLineEdit;
  CB_NpP = new QCheckBox("nazwapliku+");
  lnz->addWidget(CB_NpP, 4, 1);
  lnz->addWidget(E_NazPP, 4, 2);
  lnz->addWidget(new QLabel(".dxf"), 4, 3);
  ld->addWidget(nazwy);
  auto* kat = new QGroupBox("Katalog");
  auto* lk = new QVBoxLayout(kat);
  RB_DirAuto = new QRadioButton("Automatycznie (katalog projektu)");
  RB_DirWskazanie = new QRadioButton("Wskazanie");
  L_DirDxf = new QLabel;
  B_WskazDirDxf = new QPushButton(QString::fromUtf8("Wskaż katalog"));
  for (QWidget* w : std::initializer_list<QWidget*>{RB_DirAuto, RB_DirWskazanie, L_DirDxf, B_WskazDirDxf})
    lk->addWidget(w);
  ld->addWidget(kat);
  Strony->addTab(dxf, "Dxf");
  // The chosen folder goes into wldxf at once, not at closing. The label is updated with it
  // because FormClose takes the folder from the label. If the question is declined, both stay as
  // they were.
  connect(B_WskazDirDxf, &QPushButton::clicked, this, [this] {
    std::string d = wldxf.DirDxf;
    if (!plat::Questions().AskFolder(QString::fromUtf8("Wskaż katalog").toStdString(), d)) return;
    // Ends the folder with a separator unless it has one: "plany" becomes "plany/", while a name
    // already ending in either kind of slash is kept.
    if (d.empty() || (d.back() != '/' && d.back() != '\\')) d += '/';
    wldxf.DirDxf = d;
    L_DirDxf->setText(Q(d));
  });

  // ---- under the pages
  auto* dol = new QHBoxLayout;
  B_Przerys = new QPushButton("Przerys");
  Powrot = new QPushButton(QString::fromUtf8("Powrót"));
  CB_ZapisDrogowyT = new QCheckBox(QString::fromUtf8("Włącz zapis drogowy ( 0 + 123,45)"));
  dol->addWidget(B_Przerys);
  dol->addWidget(Powrot);
  dol->addWidget(CB_ZapisDrogowyT);
  l->addLayout(dol);
  connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
  connect(Powrot, &QPushButton::clicked, this, [this] { PowrotClick(); });
  // Applies first, so that the recomputation sees the elimination settings just entered, and
  // redraws last. Unlike the Przerys button, it recomputes whether or not rT.rTerenNiw is on.
  connect(B_Odswiez, &QPushButton::clicked, this, [this] {
    Zastosuj();
    if (ObliczTerenNiwelety) ObliczTerenNiwelety();
    Przerysowanie();
  });
  // Connected to clicked, which setChecked does not emit, so loading the box in FormShow does not
  // write PikietazWKm back. A user's click takes effect at once.
  connect(CB_ZapisDrogowyT, &QCheckBox::clicked, this, [](bool on) { PikietazWKm = on; });
  // Starts from the present state of the controls, so that what UstawieniaDomyslne leaves alone in
  // k keeps its value when k is written back. pokazane_ is not renewed, so the next Zastosuj still
  // hands over the state from the dialog's opening for comparison.
  connect(B_UstawieniaDomyslne, &QPushButton::clicked, this, [this] {
    TOpcjeRysunku k = Kontrolki();
    UstawieniaDomyslne(k);
    k.Przekroje.kPROJ = wlPP.KolorProj;  // the sheet swatches reloaded from the settings
    k.Przekroje.kISTN = wlPP.KolorTeren;
    k.Przekroje.kPomoc = wlPP.KolorPomoc;
    UstawKontrolki(k);
    // The preview controls are not covered by UstawKontrolki and have to be reset one by one.
    CB_PoprzeczkiZA->setChecked(true);
    CB_PoprzeczkiPRZED->setChecked(true);
    Tekst(CB_PPZa, "2");
    Tekst(CB_PPPrzed, "1");
    Tekst(CB_PoprzeczWspOdl, "5");
  });
  // created at program start: the default surface colours
  TOpcjeTrasy t;
  KoloryDomyslne(t);
}

// Takes a plain copy of the controls without changing any setting. Sizes, levels and scales stay
// as the typed text, so any parsing is left to whoever receives the record. It serves both for the
// state kept at opening and for the one applied, which makes the two comparable field by field.
TOpcjeRysunku TOpcjeRysunkowe::Kontrolki() const {
  TOpcjeRysunku k;
  auto grupa = [](const Grupa& g, TOpcjePowierzchni& o) {
    o.rRzedne = g.CB_rRzedne->isChecked();
    o.rNumery = g.CB_rNumery->isChecked();
    o.rOpisy = g.CB_rOpisy->isChecked();
    o.rLinie = g.CB_rLinie->isChecked();
    o.rTrojkaty = g.CB_rTrojkaty->isChecked();
    o.rGranice = g.CB_rGranice->isChecked();
    o.TrueType = g.CB_TrueType->isChecked();
    o.rWar = g.CB_rWar->isChecked();
    o.kPunktu = g.s_kPunktu->Kolor();
    o.kNrPunktu = g.s_kNrPunktu->Kolor();
    o.kOpisPunktu = g.s_kOpisPunktu->Kolor();
    o.kLinie = g.s_kLinie->Kolor();
    o.kLinieUser = g.s_kLinieUser->Kolor();
    o.kGranica = g.s_kGranica->Kolor();
    o.roz = S(g.CB_roz->currentText());
    o.WrZMin = S(g.CB_WrZMin->currentText());
    o.WrZMax = S(g.CB_WrZMax->currentText());
    o.WrKrok = S(g.CB_WrKrok->currentText());
    o.WrTyp = S(g.E_WrTyp->text());
  };
  grupa(ISTN, k.T);
  grupa(PROJ, k.P);
  k.Podglad.PoprzeczkiZA = CB_PoprzeczkiZA->isChecked();
  k.Podglad.PoprzeczkiPRZED = CB_PoprzeczkiPRZED->isChecked();
  k.Podglad.PPZa = S(CB_PPZa->currentText());
  k.Podglad.PPPrzed = S(CB_PPPrzed->currentText());
  k.Podglad.PoprzeczWspOdl = S(CB_PoprzeczWspOdl->currentText());
  k.rBaza = CB_rBaza->isChecked();
  TOpcjeTrasy& t = k.Trasa;
  t.Podklad = Shape_Podklad->Kolor();
  t.Styczne = ShapeTrasaSty->Kolor();
  t.Proste = ShapeTrasaPro->Kolor();
  t.Luki = ShapeTrasaLuk->Kolor();
  t.Klotoidy = ShapeTrasaKlo->Kolor();
  t.WspZalomow = ShapeWspZalom->Kolor();
  t.WspLukow = ShapeWspLukow->Kolor();
  t.OpisyLukow = ShapeOpiLukow->Kolor();
  t.Pikietaze = ShapePikChara->Kolor();
  t.Hektometraz = Shape__Metraz->Kolor();
  t.SchematPP = ShapeSchemaPP->Kolor();
  t.RzedneTEREN = sRzeTEREN->Kolor();
  t.RzednePROJ = sRzePROJ->Kolor();
  t.rWspZalomow = CB_rWspPktZalamania->isChecked();
  t.rWspLukow = CB_rWspPoczKonLuku->isChecked();
  t.rOpisyLukow = CB_rOpisLuki->isChecked();
  t.rPikietaze = CB_rPikCharakt->isChecked();
  t.rHektometraz = CB_rHektometr->isChecked();
  t.rSchematPP = CB_rSchematPP->isChecked();
  t.rKrawedzie = CB_rKraw->isChecked();
  t.rSpadkiRampy = CB_rSpRampy->isChecked();
  t.rOdnosnikiRamp = CB_rPikRampy->isChecked();
  t.rRzedneTEREN = CB_rRzeTEREN->isChecked();
  t.rRzednePROJ = CB_rRzePROJ->isChecked();
  t.rTerenNiwelety = CB_rTerenNiwelety->isChecked();
  t.NiwEliminacja = CB_NiwEliminacja->isChecked();
  // Both limits come from the labels, so a stored value finer than one step of the bar is not
  // rounded just by opening and closing the dialog.
  t.hdop = S(L_helim->text());
  t.lmax = S(L_lelim->text());
  TOpcjePrzekrojow& p = k.Przekroje;
  p.Font_hw = S(CB_Font_hw->currentText());
  p.Font_ww = S(CB_Font_ww->currentText());
  p.hw = S(CB_hw->currentText());
  p.Font_ho = S(CB_Font_ho->currentText());
  p.Font_wo = S(CB_Font_wo->currentText());
  p.SkalaX = S(CB_SkalaX->currentText());
  p.SkalaY = S(CB_SkalaY->currentText());
  p.kPROJ = s_kPROJ->Kolor();
  p.kISTN = s_kISTN->Kolor();
  p.kPomoc = s_kPomoc->Kolor();
  return k;
}

// The counterpart of Kontrolki; an option added to one belongs in the other as well. Two sets are
// left out on purpose of the order of loading: the contour levels and step, which
// PoziomyWarstwicGrupy sets, and the section preview controls, which keep their own values.
void TOpcjeRysunkowe::UstawKontrolki(const TOpcjeRysunku& k) {
  auto grupa = [](Grupa& g, const TOpcjePowierzchni& o) {
    g.CB_rRzedne->setChecked(o.rRzedne);
    g.CB_rNumery->setChecked(o.rNumery);
    g.CB_rOpisy->setChecked(o.rOpisy);
    g.CB_rLinie->setChecked(o.rLinie);
    g.CB_rTrojkaty->setChecked(o.rTrojkaty);
    g.CB_rGranice->setChecked(o.rGranice);
    g.CB_TrueType->setChecked(o.TrueType);
    g.CB_rWar->setChecked(o.rWar);
    g.s_kPunktu->UstawKolor(o.kPunktu);
    g.s_kNrPunktu->UstawKolor(o.kNrPunktu);
    g.s_kOpisPunktu->UstawKolor(o.kOpisPunktu);
    g.s_kLinie->UstawKolor(o.kLinie);
    g.s_kLinieUser->UstawKolor(o.kLinieUser);
    g.s_kGranica->UstawKolor(o.kGranica);
    Tekst(g.CB_roz, o.roz);
    g.E_WrTyp->setText(Q(o.WrTyp));
  };
  grupa(ISTN, k.T);
  grupa(PROJ, k.P);
  CB_rBaza->setChecked(k.rBaza);
  const TOpcjeTrasy& t = k.Trasa;
  Shape_Podklad->UstawKolor(t.Podklad);
  ShapeTrasaSty->UstawKolor(t.Styczne);
  ShapeTrasaPro->UstawKolor(t.Proste);
  ShapeTrasaLuk->UstawKolor(t.Luki);
  ShapeTrasaKlo->UstawKolor(t.Klotoidy);
  ShapeWspZalom->UstawKolor(t.WspZalomow);
  ShapeWspLukow->UstawKolor(t.WspLukow);
  ShapeOpiLukow->UstawKolor(t.OpisyLukow);
  ShapePikChara->UstawKolor(t.Pikietaze);
  Shape__Metraz->UstawKolor(t.Hektometraz);
  ShapeSchemaPP->UstawKolor(t.SchematPP);
  sRzeTEREN->UstawKolor(t.RzedneTEREN);
  sRzePROJ->UstawKolor(t.RzednePROJ);
  CB_rWspPktZalamania->setChecked(t.rWspZalomow);
  CB_rWspPoczKonLuku->setChecked(t.rWspLukow);
  CB_rOpisLuki->setChecked(t.rOpisyLukow);
  CB_rPikCharakt->setChecked(t.rPikietaze);
  CB_rHektometr->setChecked(t.rHektometraz);
  CB_rSchematPP->setChecked(t.rSchematPP);
  CB_rKraw->setChecked(t.rKrawedzie);
  CB_rSpRampy->setChecked(t.rSpadkiRampy);
  CB_rPikRampy->setChecked(t.rOdnosnikiRamp);
  CB_rRzeTEREN->setChecked(t.rRzedneTEREN);
  CB_rRzePROJ->setChecked(t.rRzednePROJ);
  CB_rTerenNiwelety->setChecked(t.rTerenNiwelety);
  CB_NiwEliminacja->setChecked(t.NiwEliminacja);
  L_helim->setText(Q(t.hdop));
  L_lelim->setText(Q(t.lmax));
  const TOpcjePrzekrojow& p = k.Przekroje;
  Tekst(CB_Font_hw, p.Font_hw);
  Tekst(CB_Font_ww, p.Font_ww);
  Tekst(CB_hw, p.hw);
  Tekst(CB_Font_ho, p.Font_ho);
  Tekst(CB_Font_wo, p.Font_wo);
  Tekst(CB_SkalaX, p.SkalaX);
  Tekst(CB_SkalaY, p.SkalaY);
  s_kPROJ->UstawKolor(p.kPROJ);
  s_kISTN->UstawKolor(p.kISTN);
  s_kPomoc->UstawKolor(p.kPomoc);
}

// Refills the level lists of one surface from its height range and stored step, then shows the
// stored minimum and maximum. The texts come after the entries, because clearing a list and adding
// its first entry both change the text shown.
void TOpcjeRysunkowe::PoziomyWarstwicGrupy(Grupa& g, bool teren) {
  double zmin = 0, zmax = 0;
  // Stays 0 when there is no callback, which hides the contour box at the end.
  int32_t n = 0;
  const bool jest = ZakresZ && ZakresZ(teren, zmin, zmax, n);
  const DaneUstawieniaWyswietlaniaNMT& d = teren ? wlT : wlP;
  g.CB_WrZMin->clear();
  g.CB_WrZMax->clear();
  if (jest) {
    for (const std::string& p : ListaPoziomowWarstwic(zmin, zmax, d.WarstwiceKrok)) {
      g.CB_WrZMin->addItem(Q(p));
      g.CB_WrZMax->addItem(Q(p));
    }
  }
  Tekst(g.CB_WrZMin, Funkcje.LiczbaNaTekstZwiezle(d.WarstwiceMin));
  Tekst(g.CB_WrZMax, Funkcje.LiczbaNaTekstZwiezle(d.WarstwiceMax));
  // Holds until the function returns. Without it the formatted step would come back through the
  // list's text handler, be parsed and be written over the stored one.
  const QSignalBlocker b(g.CB_WrKrok);
  Tekst(g.CB_WrKrok, Funkcje.LiczbaNaTekst(d.WarstwiceKrok));
  g.Warstwice->setVisible(n >= 1);
}

// Loads the controls before the base class handles the event, and does so at each showing, so
// settings changed while the dialog was hidden are picked up.
void TOpcjeRysunkowe::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

// The order matters: the options record first, then the bars, the DXF page and the contour levels,
// and the copy of the whole state last.
void TOpcjeRysunkowe::FormShow() {
  // Cleared for this showing, or reject would skip FormClose after the dialog had been closed
  // once.
  zamykanie_ = false;
  TOpcjeRysunku k;
  PokazOpcje(k);
  UstawKontrolki(k);
  {
    // Moving the bars must not rewrite the labels, which already hold the texts from PokazOpcje. A
    // stored hdop of 0.0257 puts the bar at 25, and the signal would turn the label into 0.025.
    // Values outside the range stop the bar at its end, again without touching the label.
    const QSignalBlocker a(SB_hdop), b(SB_lmax);
    SB_hdop->setValue(static_cast<int>(txt::Trunc(wlNMT.EliminacjaH / 0.001)));
    SB_lmax->setValue(static_cast<int>(txt::Trunc(wlNMT.EliminacjaL / 0.1)));
  }
  CB_ZapisDrogowyT->setChecked(PikietazWKm);
  TOpcjeDxf d;
  PokazOpcjeDxf(d);
  // Both buttons of a pair are set, since unchecking the selected one of an exclusive pair is
  // ignored; checking its partner is what clears it.
  RB_NazwaAuto->setChecked(d.NazwaAuto);
  RB_NazwaReczna->setChecked(!d.NazwaAuto);
  RB_DirAuto->setChecked(d.dirAuto);
  RB_DirWskazanie->setChecked(!d.dirAuto);
  E_NazT->setText(Q(d.NazT));
  E_NazPP->setText(Q(d.NazP));
  CB_NpT->setChecked(d.NpT);
  CB_NpP->setChecked(d.NpP);
  L_DirDxf->setText(Q(d.DirDxf));
  PoziomyWarstwicTEREN();
  PoziomyWarstwicPROJ();
  // Taken last, once the contour lists are filled. Taken earlier, it would hold old level texts,
  // and they would look like changes made by the user.
  pokazane_ = Kontrolki();
}

// pokazane_ is passed along but not renewed, so applying several times in one showing hands over
// the same opening state each time.
void TOpcjeRysunkowe::Zastosuj() { PrzepiszOpcje(Kontrolki(), &pokazane_); }

void TOpcjeRysunkowe::Przerysowanie() {
  if (Przerysuj) Przerysuj();
}

// Zastosuj comes first because the test of rT.rTerenNiw should see the newly applied options. The
// DXF page is not part of the record Kontrolki makes, so its names and folder choice are collected
// here, at closing, and not by the buttons that apply with the dialog open.
void TOpcjeRysunkowe::FormClose() {
  Zastosuj();
  if (rT.rTerenNiw && ObliczTerenNiwelety) ObliczTerenNiwelety();
  TOpcjeDxf d;
  d.NazwaAuto = RB_NazwaAuto->isChecked();
  // Read from the other button of the pair, so the folder counts as automatic unless pointing to
  // one is selected.
  d.dirAuto = !RB_DirWskazanie->isChecked();
  d.DirDxf = S(L_DirDxf->text());
  d.NazP = S(E_NazPP->text());
  d.NazT = S(E_NazT->text());
  d.NpT = CB_NpT->isChecked();
  d.NpP = CB_NpP->isChecked();
  ZapiszOpcjeDxf(d);
}

// The flag makes FormClose run once per showing, even if reject is called again after the dialog
// has been closed.
void TOpcjeRysunkowe::reject() {
  // the close box (and Esc) applies everything but does not redraw
  if (!zamykanie_) FormClose();
  zamykanie_ = true;
  QDialog::reject();
}

// Applies and stores everything, then redraws once the dialog is hidden. The flag is set before
// hiding, so a reject that follows does not apply a second time.
void TOpcjeRysunkowe::PowrotClick() {
  FormClose();
  zamykanie_ = true;
  hide();
  // Setting the result after hide() is in time: a running exec() reads it only after this handler
  // has returned.
  setResult(QDialog::Accepted);
  Przerysowanie();
}

// Applies and redraws with the dialog left open. The terrain points along the route are recomputed
// before the redraw, and only while their layer is switched on.
void TOpcjeRysunkowe::B_PrzerysClick() {
  Zastosuj();
  if (rT.rTerenNiw && ObliczTerenNiwelety) ObliczTerenNiwelety();
  Przerysowanie();
}

}  // namespace pelago
