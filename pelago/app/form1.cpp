#include "pelago/app/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/files/pliki_tekstowe.h"

namespace pelago::app {

fonts::TabelaLiter TabelaLiter{};
fonts::TabelaLiter TabelaLiterSkalowana{};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kBladZapisuUstawien =
    "Zapisanie ustawień nie powiodło się. Sprawdź czy katologi są poprawne.";

}  // namespace

TForm1::TForm1(std::string programFolder, QWidget* parent)
    : QMainWindow(parent), FolderProgramu(std::move(programFolder))
{
    setObjectName("Form1");
    UtworzKontrolki();
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::UtworzKontrolki()
{
    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    RysT = new plat::PaintBox(central);
    RysT->autoSizeBitmap = false;
    RysT->setObjectName("RysT");
    v->addWidget(RysT, 1);

    P_PoleceniaN = new QWidget(central);
    P_PoleceniaN->setObjectName("P_PoleceniaN");
    P_PoleceniaN->setFixedHeight(80);
    auto* pv = new QVBoxLayout(P_PoleceniaN);
    pv->setContentsMargins(2, 2, 2, 2);
    pv->setSpacing(2);
    RE_Polecenia = new QPlainTextEdit(P_PoleceniaN);
    RE_Polecenia->setObjectName("RE_Polecenia");
    RE_Polecenia->setReadOnly(true);
    RE_Polecenia->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Polecenie:"), P_PoleceniaN));
    E_Polecenie = new QLineEdit(P_PoleceniaN);
    E_Polecenie->setObjectName("E_Polecenie");
    E_Polecenie->installEventFilter(this);
    row->addWidget(E_Polecenie, 1);
    pv->addWidget(RE_Polecenia, 1);
    pv->addLayout(row);
    v->addWidget(P_PoleceniaN);
    setCentralWidget(central);

    const int widths[3] = {100, 350, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(StatusBar1[i], i == 2 ? 1 : 0);
    }

    Pliki = menuBar()->addMenu(QStringLiteral("Pliki"));
    for (const char* c : {"Nowy", "Odczyt", "Import *.nmt", "Zapisz", "Zapisz jako ..",
                          "Eksport do *.tvr", "Eksport połówek dla *.tvr", "Eksport plan do *.dxf",
                          "Eksport przekroje do dxf"})
        Pliki->addAction(QString::fromUtf8(c));
    Pliki->addSeparator();
    Pliki->addAction(QStringLiteral("Tryb rysowania przekroje"));
    Pliki->addSeparator();
    Pliki->addAction(QStringLiteral("O programie"));
    Pliki->addSeparator();
    Pliki->addSeparator();
    QAction* koniec = Pliki->addAction(QStringLiteral("Koniec"));
    connect(koniec, &QAction::triggered, this, &QWidget::close);
}

void TForm1::FormCreate()
{
    wldxf = UstawieniaDXFDomyslne(FolderProgramu);
    std::vector<std::string> linie;
    if (files::CzytajLinie(FolderProgramu + "Dane/NMT.Kat", linie))
        CzytajUstawieniaDXF(linie, wldxf);

    txt::SetDecimalSeparator(',');

    std::string blad;
    if (fonts::WczytajCzcionke(FolderProgramu + "Dane/Litery.Lzs", TabelaLiter, blad)) {
        TabelaLiterSkalowana = TabelaLiter;
    } else {
        // a missing or short font leaves empty glyphs; the program goes on
        TabelaLiter.fill(fonts::LiteraWektorowa{});
        TabelaLiterSkalowana = TabelaLiter;
        if (blad.empty())
            blad = "Nie można wczytać czcionki " + FolderProgramu + "Dane/Litery.Lzs";
        KomunikatyStartu.push_back(blad);
        plat::Questions().ShowMessage(blad, plat::MessageKind::Warning);
    }
    TabelaLiterSkalowana[0].width = -1.0f;

    for (size_t k = 0; k < OstatniePlikiAkcje.size(); ++k) {
        OstatniePlikiAkcje[k] = new QAction(this);
        OstatniePlikiAkcje[k]->setObjectName(QStringLiteral("OstatniPlik%1").arg(k + 1));
        connect(OstatniePlikiAkcje[k], &QAction::triggered, this, [this, k] {
            const std::string path = OstatniePlikiAkcje[k]->toolTip().toStdString();
            if (WczytajPlik)
                WczytajPlik(path);
        });
    }
    if (files::CzytajLinie(FolderProgramu + "Dane/PlikiMenu.Lpk", linie))
        for (const auto& l : linie)
            DodajOstatniPlik(l);

    QSize ekran(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen())
        ekran = s->size();
    BitmapaRysunku().SetSize(ekran.width(), ekran.height(), plat::clWhite);
    BitmapaRysunku().Fill(plat::clWhite);
    BitmapaPodgladu = QImage(ekran, QImage::Format_RGB32);
    BitmapaPodgladu.fill(Qt::white);

    SkalaWidoku = 25.0;
    SrodekWidokuX = SrodekWidokuY = 0.0;
    TrybPrzesuwania = TrybOkna = Przesuwanie = OknoRozpoczete = false;

    // maximised; without a window manager the maximised state alone gives no size
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(QString::fromUtf8(kTytulProgramu));
}

void TForm1::FormShow()
{
    StatusBar1[0]->setText(QStringLiteral("Pelago"));
    StatusBar1[2]->setText(QStringLiteral("Velmo"));
    PokazBitmape();
}

bool TForm1::FormCloseQuery()
{
    if (!ModelZmieniony || !ModelZmieniony())
        return true;
    const int odp = plat::Questions().AskYesNoCancel("Zmieniono dane w modelu!  ZAPISAĆ?",
                                                     "Pytanie?");
    if (plat::IsYes(odp)) {
        if (Zapisz)
            Zapisz();
        return true;
    }
    return odp == plat::mrNo;
}

void TForm1::FormDestroy()
{
    if (zniszczony_)
        return;
    zniszczony_ = true;
    BitmapaRysunku().SetSize(0, 0);
    BitmapaPodgladu = QImage();
    bool ok = files::ZapiszLinie(FolderProgramu + "Dane/PlikiMenu.Lpk", OstatniePliki.Zapisz());
    if (ok)
        ok = files::ZapiszLinie(FolderProgramu + "Dane/NMT.Kat", ZapiszUstawieniaDXF(wldxf));
    if (!ok)
        plat::Questions().ShowMessage(kBladZapisuUstawien, plat::MessageKind::Error);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!pokazany_) {
        pokazany_ = true;
        FormShow();
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (o == E_Polecenie && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const std::string polecenie = E_Polecenie->text().toStdString();
            E_Polecenie->clear();
            if (WykonajPolecenie)
                WykonajPolecenie(polecenie);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TForm1::Komunikat(const std::string& text)
{
    if (text.empty())
        return;
    if (!RE_Polecenia->property("maLinie").toBool()) {
        RE_Polecenia->setPlainText(Q(text));
        RE_Polecenia->setProperty("maLinie", true);
    } else {
        QTextCursor c(RE_Polecenia->document());
        c.movePosition(QTextCursor::Start);
        c.insertText(Q(text) + QLatin1Char('\n'));
    }
    RE_Polecenia->moveCursor(QTextCursor::Start);
    KomunikatLog(text);
}

void TForm1::KomunikatLog(const std::string& text)
{
    if (!text.empty())
        log_.insert(log_.begin(), text);
}

void TForm1::PokazBitmape() { RysT->ShowBitmap(); }

void TForm1::DodajOstatniPlik(const std::string& path)
{
    OstatniePliki.Dodaj(path);
    OdswiezMenuOstatnich();
}

void TForm1::OdswiezMenuOstatnich()
{
    const auto& wpisy = OstatniePliki.Wpisy();
    for (size_t k = 0; k < OstatniePlikiAkcje.size(); ++k) {
        QAction* a = OstatniePlikiAkcje[k];
        if (k >= wpisy.size())
            continue;
        a->setText(Q(OstatniePliki.Opis(k)));
        a->setToolTip(Q(wpisy[k]));
        if (!Pliki->actions().contains(a)) {
            // entries stand between the separator after "O programie" and the one above
            // "Koniec", entry 1 on top
            const auto acts = Pliki->actions();
            Pliki->insertAction(acts[acts.size() - 2], a);
        }
    }
}

}  // namespace pelago::app
