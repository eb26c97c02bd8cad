/*
 * Moves the project's settings between the program's globals and the controls of a modal dialog.
 * The constructor builds the three tabs, connects the signals and ends with FormShow, which fills
 * the controls from the globals. Zastosuj takes the opposite way when B_ZamknijClick calls it, so
 * a dialog closed by other means drops what was typed in the controls. Wskaz and Usun go round
 * that path and write straight into the DXF name they are given. The description passes through
 * the projekt::Haki hooks where they are set, otherwise through projekt::KomentarzProjektu.
 */
#include "tarvo2/app/ustawienia_projektu.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <tuple>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/dokladnosci.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/core/folder_dialogu.h"
#include "tarvo2/core/teksty_pliku.h"

namespace tarvo2::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QComboBox* Dokladnosc()
{
    auto* c = new QComboBox;
    // Editable, so that setCurrentText can show a precision outside the four listed; a fixed list
    // would ignore a text it does not contain.
    c->setEditable(true);
    for (const char* t : {"0,0", "0,00", "0,000", "0,0000"})
        c->addItem(QString::fromUtf8(t));
    c->setCurrentText(QStringLiteral("0,00"));
    return c;
}

// Reads the text and not the index, because a typed value has no entry in the list.
int32_t Kod(const QComboBox* c) { return projekt::TekstNaDokladnosc(c->currentText().toStdString()); }

}  // namespace

TfUProjektu::TfUProjektu(TMaster& m, QWidget* parent) : DialogTarvo(parent), m_(m)
{
    setWindowTitle(QStringLiteral("Ustawienia projektu"));
    setObjectName(QStringLiteral("fUProjektu"));
    auto* glowny = new QVBoxLayout(this);
    PC_Strony = new QTabWidget;
    glowny->addWidget(PC_Strony);

    auto* s1 = new QWidget;
    auto* l1 = new QVBoxLayout(s1);
    CB_ZapisDrogowyN =
        new QCheckBox(QStringLiteral("Włącz zapis drogowy niweleta i przekroje ( 0 + 123,45)"));
    l1->addWidget(CB_ZapisDrogowyN);
    auto* rb = new QHBoxLayout;
    const char* uklady[] = {"0+123,45", "0+ 123,45", "0 +123,45", "0 + 123,45"};
    for (size_t i = 0; i < 4; ++i) {
        RB_Drogowy[i] = new QRadioButton(QString::fromUtf8(uklady[i]));
        RB_Drogowy[i]->setAutoExclusive(false);  // none is ticked for a layout outside 1 to 4
        rb->addWidget(RB_Drogowy[i]);
        // With auto-exclusion off, a click on the ticked button would untick it; the loop ticks it
        // again and clears the other three. setChecked does not emit clicked, so the handler does
        // not call itself.
        connect(RB_Drogowy[i], &QRadioButton::clicked, this, [this, i] {
            for (size_t k = 0; k < 4; ++k)
                RB_Drogowy[k]->setChecked(k == i);
        });
    }
    l1->addLayout(rb);
    l1->addWidget(new QLabel(QStringLiteral("Nazwa projektu")));
    E_NazwaProjekt = new QLineEdit;
    E_NazwaProjekt->setMaxLength(static_cast<int>(kMaksTekstCaly));  // what the project file holds
    l1->addWidget(E_NazwaProjekt);
    l1->addWidget(new QLabel(QStringLiteral("Opis projektu")));
    M_OpisProjekt = new QPlainTextEdit;
    l1->addWidget(M_OpisProjekt, 1);
    PC_Strony->addTab(s1, QStringLiteral("Opisy"));

    auto* s2 = new QWidget;
    auto* l2 = new QGridLayout(s2);
    L_NazwaDxfN = new QLabel;
    L_NazwaDxfP = new QLabel;
    L_NazwaDxfT = new QLabel;
    B_WskazN = new QPushButton(QStringLiteral("Wskaż"));
    B_WskazP = new QPushButton(QStringLiteral("Wskaż"));
    B_WskazT = new QPushButton(QStringLiteral("Wskaż"));
    B_UsunN = new QPushButton(QStringLiteral("Usuń"));
    B_UsunP = new QPushButton(QStringLiteral("Usuń"));
    B_UsunT = new QPushButton(QStringLiteral("Usuń"));
    int w = 0;
    for (auto [napis, l, bw, bu] :
         {std::tuple{"Niweleta", L_NazwaDxfN, B_WskazN, B_UsunN},
          {"Przekroje", L_NazwaDxfP, B_WskazP, B_UsunP}, {"Trasa", L_NazwaDxfT, B_WskazT, B_UsunT}}) {
        l2->addWidget(new QLabel(QString::fromUtf8(napis)), w, 0);
        l2->addWidget(l, w, 1);
        l2->addWidget(bw, w, 2);
        l2->addWidget(bu, w, 3);
        ++w;
    }
    // The loop leaves w at 3, so the note takes row 3 across all four columns, and the empty row 4
    // below it takes the spare height.
    l2->addWidget(new QLabel(QStringLiteral(
                      "W przypadku braku nazwy eksport odbywa się do pliku o nazwie domyślnej")),
                  w, 0, 1, 4);
    l2->setRowStretch(w + 1, 1);
    l2->setColumnStretch(1, 1);
    PC_Strony->addTab(s2, QStringLiteral("Pliki dxf"));

    auto* s3 = new QWidget;
    auto* l3 = new QFormLayout(s3);
    CB_Dokl = Dokladnosc();
    RB_GlDokl = new QCheckBox(QStringLiteral("Globalna dokładność liczbowa w projekcie"));
    l3->addRow(RB_GlDokl, CB_Dokl);
    CB_dGNiw = Dokladnosc();
    CB_dNiw = Dokladnosc();
    CB_dTer = Dokladnosc();
    CB_dEle = Dokladnosc();
    CB_dEleD = Dokladnosc();
    CB_dKilo = Dokladnosc();
    CB_PPdRze = Dokladnosc();
    CB_PPdTer = Dokladnosc();
    CB_PPdOdc = Dokladnosc();
    // This is the order of the rows on the page, and etykiety_ is filled in it. Pozycje() uses
    // another order: index 1 is the label of CB_dNiw here, but CB_dTer there.
    const std::pair<const char*, QComboBox*> pozycje[] = {
        {"Niweleta główna - rzędne", CB_dGNiw},    {"Niwelety dodatkowe - rzędne", CB_dNiw},
        {"Teren - rzędne", CB_dTer},               {"Niweleta główna - elementy", CB_dEle},
        {"Niwelety dodatkowe - elementy", CB_dEleD}, {"Kilometraż", CB_dKilo},
        {"Przekroje - rzędne projektowane", CB_PPdRze}, {"Przekroje - rzędne terenu", CB_PPdTer},
        {"Przekroje - odległości", CB_PPdOdc}};
    size_t k = 0;
    for (auto [napis, c] : pozycje) {
        auto* e = new QLabel(QString::fromUtf8(napis));
        l3->addRow(e, c);
        etykiety_[k++] = e;
    }
    PC_Strony->addTab(s3, QStringLiteral("Dokładności"));

    auto* dol = new QHBoxLayout;
    B_Przerys = new QPushButton(QStringLiteral("Przerys"));
    B_Zamknij = new QPushButton(QStringLiteral("Zamknij"));
    dol->addStretch(1);
    dol->addWidget(B_Przerys);
    dol->addWidget(B_Zamknij);
    glowny->addLayout(dol);

    connect(RB_GlDokl, &QCheckBox::toggled, this, [this] { PokazDokladnosci(); });
    connect(B_Zamknij, &QPushButton::clicked, this, [this] { B_ZamknijClick(); });
    connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
    connect(B_WskazN, &QPushButton::clicked, this, [this] { Wskaz(NazwaPlikuDxfN, L_NazwaDxfN); });
    connect(B_WskazP, &QPushButton::clicked, this, [this] { Wskaz(NazwaPlikuDxfPP, L_NazwaDxfP); });
    connect(B_WskazT, &QPushButton::clicked, this, [this] { Wskaz(NazwaPlikuDxfT, L_NazwaDxfT); });
    connect(B_UsunN, &QPushButton::clicked, this,
            [this] { Usun(NazwaPlikuDxfN, L_NazwaDxfN, "NIWELETY"); });
    connect(B_UsunP, &QPushButton::clicked, this,
            [this] { Usun(NazwaPlikuDxfPP, L_NazwaDxfP, "PRZEKROI"); });
    connect(B_UsunT, &QPushButton::clicked, this,
            [this] { Usun(NazwaPlikuDxfT, L_NazwaDxfT, "TRASY"); });
    // every close: the grid font and the three views redrawn
    connect(this, &QDialog::finished, this, [this] {
        m_.UstawCzcionkiTabel();
        B_PrzerysClick();
    });
    FormShow();
}

// The order is a contract with the arrays kody in FormShow and cele in Zastosuj, which are matched
// to it by index alone: index 3, for example, is dNiw in all three. A change of order in one place
// would store a precision in the wrong field.
std::array<QComboBox*, 9> TfUProjektu::Pozycje() const
{
    return {CB_dGNiw, CB_dTer, CB_dEle, CB_dNiw, CB_dEleD, CB_dKilo, CB_PPdRze, CB_PPdTer, CB_PPdOdc};
}

void TfUProjektu::FormShow()
{
    CB_ZapisDrogowyN->setChecked(ZapisDrogowyN);
    // Layouts count from 1 and buttons from 0, so layout 3 ticks RB_Drogowy[2]. A value outside 1
    // to 4 ticks none, and Zastosuj then leaves that value as it is.
    for (size_t i = 0; i < 4; ++i)
        RB_Drogowy[i]->setChecked(ZapisDrogowyUklad == static_cast<int32_t>(i) + 1);
    E_NazwaProjekt->setText(Q(NazwaProjektu));
    const std::vector<std::string> opis =
        projekt::Haki.PobierzKomentarz ? projekt::Haki.PobierzKomentarz() : projekt::KomentarzProjektu;
    QStringList linie;
    for (const auto& l : opis)
        linie << Q(l);
    // One stored line becomes one line of the editor; Zastosuj splits the text at the same
    // character.
    M_OpisProjekt->setPlainText(linie.join(QLatin1Char('\n')));
    CB_Dokl->setCurrentText(Q(projekt::DokladnoscNaTekst(wlNiw.Dokladnosc)));
    const int32_t kody[] = {wlNiw.dGNiw,        wlNiw.dTer,         wlNiw.dEle,
                            wlNiw.dNiw,         wlNiw.dEleD,        wlNiw.dKilo,
                            wlPPWidok.PPdRze,   wlPPWidok.PPdTer,   wlPPWidok.PPdOdc};
    const auto p = Pozycje();
    for (size_t i = 0; i < p.size(); ++i)
        p[i]->setCurrentText(Q(projekt::DokladnoscNaTekst(kody[i])));
    RB_GlDokl->setChecked(wlNiw.GlDokl);
    // Called directly as well, since setChecked emits toggled only when the state changes; a box
    // already in the right state would leave the rows as they were built.
    PokazDokladnosci();
    L_NazwaDxfN->setText(Q(NazwaPlikuDxfN));
    L_NazwaDxfP->setText(Q(NazwaPlikuDxfPP));
    L_NazwaDxfT->setText(Q(NazwaPlikuDxfT));
}

void TfUProjektu::PokazDokladnosci()
{
    // The nine separate precisions show only while the global one is off. Hidden boxes keep their
    // texts, and Zastosuj stores them all the same.
    const bool widoczne = !RB_GlDokl->isChecked();
    const auto p = Pozycje();
    for (size_t i = 0; i < p.size(); ++i) {
        p[i]->setVisible(widoczne);
        // the labels in the order of the form's rows
        etykiety_[i]->setVisible(widoczne);
    }
    CB_Dokl->setVisible(true);
}

// Stores the controls in the globals, comparing a snapshot taken before with one taken after. A
// new setting written here has to join the tuple in stan too, or a change of it alone would not
// mark the project as changed.
void TfUProjektu::Zastosuj()
{
    // the project counts as changed only when something it holds has changed
    auto stan = [] {
        // make_tuple copies the values, so the snapshot does not follow the globals when they are
        // overwritten below.
        return std::make_tuple(
            ZapisDrogowyN, NazwaProjektu, ZapisDrogowyUklad, wlNiw.Dokladnosc, FormatRzednych,
            wlNiw.dGNiw, wlNiw.dTer, wlNiw.dEle, wlNiw.dNiw, wlNiw.dEleD, wlNiw.dKilo,
            wlPPWidok.PPdRze, wlPPWidok.PPdTer, wlPPWidok.PPdOdc, wlNiw.GlDokl,
            projekt::Haki.PobierzKomentarz ? projekt::Haki.PobierzKomentarz()
                                           : projekt::KomentarzProjektu);
    };
    const auto przed = stan();
    ZapisDrogowyN = CB_ZapisDrogowyN->isChecked();
    // The field's own limit counts UTF-16 units, while the converted text is UTF-8, so the limit
    // is applied once more in the measure of txt::Cut.
    NazwaProjektu = txt::Cut(E_NazwaProjekt->text().toStdString(), kMaksTekstCaly);
    for (size_t i = 0; i < 4; ++i)
        if (RB_Drogowy[i]->isChecked())
            ZapisDrogowyUklad = static_cast<int32_t>(i) + 1;
    // The values the file holds follow its new decimals at once, so the session computes what
    // the saved project will give back; fewer decimals round the project's data, which the
    // designer is asked first ("Nie", which Enter answers, keeps the decimals and the data).
    // (a format of the same decimals is the same: the count of its optional integer digits, one
    // fewer in a new project's format than in a code's, changes no number the file holds)
    const int32_t kod = Kod(CB_Dokl);
    // Returns the format from its decimal point on: "0.000" and "#0.000" both give ".000", and a
    // format without a point gives an empty text.
    auto ulamek = [](const std::string& f) {
        const size_t p = f.find('.');
        return p == std::string::npos ? std::string() : f.substr(p);
    };
    // The tests run from left to right: an unchanged precision ends the matter, one that rounds
    // nothing is applied without a question, and only a rounding one asks. After "Nie" just this
    // change is skipped; the settings below are still stored.
    if ((kod != wlNiw.Dokladnosc || ulamek(FormatRzednych) != ulamek(projekt::FormatDokladnosci(kod))) &&
        (!projekt::DokladnoscZaokragla(kod) ||
         plat::IsYes(plat::Questions().AskYesNoDefaultNo(projekt::PytanieOZaokraglenie(kod), ""))))
        projekt::ZmienDokladnosc(kod);
    int32_t* cele[] = {&wlNiw.dGNiw,      &wlNiw.dTer,       &wlNiw.dEle,
                       &wlNiw.dNiw,       &wlNiw.dEleD,      &wlNiw.dKilo,
                       &wlPPWidok.PPdRze, &wlPPWidok.PPdTer, &wlPPWidok.PPdOdc};
    const auto p = Pozycje();
    for (size_t i = 0; i < p.size(); ++i)
        *cele[i] = Kod(p[i]);
    wlNiw.GlDokl = RB_GlDokl->isChecked();
    // a line longer than the project file holds goes on in the lines after it
    std::vector<std::string> opis;
    for (const QString& l : M_OpisProjekt->toPlainText().split(QLatin1Char('\n'))) {
        std::string reszta = l.toStdString();
        // A line two and a half times the limit becomes two full pieces and a half one, while a
        // line of exactly the limit stays whole. Cut has to return a non-empty beginning of the
        // text, because its size in bytes is what gets erased and what brings the loop to its end.
        while (txt::Length(reszta) > kMaksTekstCaly) {
            std::string czesc = txt::Cut(reszta, kMaksTekstCaly);
            reszta.erase(0, czesc.size());
            opis.push_back(std::move(czesc));
        }
        opis.push_back(std::move(reszta));
    }
    // Splitting an empty text gives one empty line, not none. Without this step an empty
    // description would be stored as one line and would count as a change.
    if (opis.size() == 1 && opis[0].empty())
        opis.clear();
    if (projekt::Haki.UstawKomentarz)
        projekt::Haki.UstawKomentarz(opis);
    else
        projekt::KomentarzProjektu = opis;
    // The flag is only set here and not cleared, so changes noted earlier stay noted.
    if (stan() != przed)
        ProjektZmieniony = 1;
}

void TfUProjektu::B_ZamknijClick()
{
    // The values have to be stored before accept, which emits finished: its handler redraws the
    // views, and they would otherwise show the old settings.
    Zastosuj();
    accept();
}

// Redraws from the globals as they stand; edits still waiting in the controls do not show until
// Zastosuj has stored them.
void TfUProjektu::B_PrzerysClick()
{
    m_.Przerysuj(kStronaNiweleta);
    m_.Przerysuj(kStronaPlan);
    m_.Przerysuj(kStronaPrzekroje);
}

// nazwa refers to the program's own variable, so a chosen path takes effect at once and stays even
// if the dialog is then closed without "Zamknij".
void TfUProjektu::Wskaz(std::string& nazwa, QLabel* l)
{
    plat::FileRequest r;
    r.filter = "Pliki *.dxf|*.dxf|Wszystkie pliki|*.*";
    r.defaultExt = "dxf";
    r.initialDir = FolderDialogu(nazwa);
    // Offers the last part of the path: "a/b.dxf" gives "b.dxf". With no separator find_last_of
    // returns npos, and adding 1 wraps to 0, so the whole name is kept.
    if (txt::Length(nazwa) > 2)
        r.fileName = nazwa.substr(nazwa.find_last_of("/\\") + 1);
    std::string p;
    // A cancelled dialog or an empty path leaves the old name and its label untouched.
    if (!plat::Questions().AskSaveFile(r, p) || p.empty())
        return;
    nazwa = p;
    l->setText(Q(p));
}

void TfUProjektu::Usun(std::string& nazwa, QLabel* l, const char* czego)
{
    if (!plat::IsYes(plat::Questions().AskYesNo(
            std::string("Potwierdź usunięcie nazwy dla ") + czego + ".", "Tarvo")))
        return;
    // The name and its label are cleared together, as nothing refreshes the label until the next
    // FormShow.
    nazwa.clear();
    l->clear();
}

void PolaczUstawieniaProjektu(TMaster& m)
{
    m.PokazUstawieniaProjektu = [&m] {
        // A new dialog for every opening, so its constructor loads the current globals and no
        // abandoned edits come back.
        TfUProjektu d(m, &m);
        d.exec();
    };
}

}  // namespace tarvo2::app
