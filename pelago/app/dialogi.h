// The shared small forms of the terrain editor: the five-field value form, the one-line
// question, the three question boxes, the about window and the report window. Modal results:
// 1 OK, 2 Cancel (also the close box), 6 Yes, 7 No. Enter presses the focused button; each
// showing starts with the focus on the form's default button ("Tak" in the questions), drawn as
// the default; Esc answers a yes/no question as its close box does.
// Differences from Tarvo2's forms of the same names: "Tak" gives 6 in TPytanieTakNie and
// TPytanieTakNieKasuj; TPytanieWprowadz holds a combo box; only E_dana1 of TfWprowadz knows
// Enter and Esc; UstawPola2 takes the question first; the report window writes no file.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/qt_dialogs.h"
#include "pelago/core/ekran_wprowadz.h"

namespace pelago::app {

// The value form: laid out by fixed positions (the fields anchored to the right, the option and
// the buttons to the bottom); PokazPola resizes it; Enter and Esc act in E_dana1 only.
class TfWprowadz : public plat::FormaWartosci {
    Q_OBJECT
public:
    explicit TfWprowadz(QWidget* parent = nullptr);
    void UstawPola2(const std::string& pytanie, const std::string& l1, const std::string& l2,
                    const std::string& v1, const std::string& v2);
    void UstawPola3(const std::string& l1, const std::string& l2, const std::string& l3,
                    const std::string& v1, const std::string& v2, const std::string& v3);
    void UstawPola4(const std::string& l1, const std::string& l2, const std::string& l3,
                    const std::string& l4, const std::string& v1, const std::string& v2,
                    const std::string& v3, const std::string& v4);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

struct WynikZapytania {
    bool przyjete = false;
    std::string tekst;
};

class TPytanieWprowadz : public plat::DialogBazowy {
    Q_OBJECT
public:
    explicit TPytanieWprowadz(QWidget* parent = nullptr);
    // The question and the initial text; accepted on 6 or 1, the text (at most 255 characters)
    // only when accepted.
    // The window bears `tytul` for this question when it is not empty, else its own caption.
    WynikZapytania Zapytaj(const std::string& pytanie, const std::string& tekst, const std::string& tytul = {});
    // The same with the names of the list to choose from and an empty text; the list is
    // emptied again afterwards.
    WynikZapytania ZapytajZListy(const std::string& pytanie, const std::vector<std::string>& lista);
    QLabel* Pytanie;
    QComboBox* CB_Linia;
    QPushButton* B_Tak;
    QPushButton* B_Nie;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TPytanieTak : public plat::DialogBazowy {
    Q_OBJECT
public:
    explicit TPytanieTak(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QPushButton* B_Tak;
};

class TPytanieTakNie : public plat::DialogBazowy {
    Q_OBJECT
public:
    explicit TPytanieTakNie(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QPushButton* B_Tak;
    QPushButton* B_Nie;
};

class TPytanieTakNieKasuj : public plat::DialogBazowy {
    Q_OBJECT
public:
    explicit TPytanieTakNieKasuj(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QPushButton* B_Tak;
    QPushButton* B_Nie;
    QPushButton* B_Kasuj;
};

class TFormaOProgramie : public plat::DialogBazowy {
    Q_OBJECT
public:
    explicit TFormaOProgramie(QWidget* parent = nullptr);
    QLabel* L_Data;
    QPushButton* powrot;

protected:
    void showEvent(QShowEvent* e) override;
};

// The report window of the terrain editor (no file, no editor).
class TOpis : public plat::OknoRaportu {
    Q_OBJECT
public:
    explicit TOpis(QWidget* parent = nullptr) : plat::OknoRaportu(parent) {}
};

// Questions in the program's own boxes; messages and file dialogs in the standard ones.
class PortPytanPelago : public plat::QtQuestionPort {
public:
    PortPytanPelago(TPytanieTakNie* takNie, TPytanieTakNieKasuj* takNieKasuj)
        : takNie_(takNie), takNieKasuj_(takNieKasuj) {}
    int AskYesNo(std::string_view question, std::string_view caption) override;
    int AskYesNoDefaultNo(std::string_view question, std::string_view caption) override;
    int AskYesNoCancel(std::string_view question, std::string_view caption) override;

private:
    TPytanieTakNie* takNie_;
    TPytanieTakNieKasuj* takNieKasuj_;
};

// The value-input port through TfWprowadz and TPytanieWprowadz.
class PortWartosciPelago : public PortWartosci {
public:
    PortWartosciPelago(TfWprowadz* f, TPytanieWprowadz* p) : f_(f), p_(p) {}
    bool Wprowadz(ZapytanieWartosci& z) override;
    using PortWartosci::ZapytajTekst;
    bool ZapytajTekst(const std::string& pytanie, std::string& tekst, const std::string& tytul) override;

private:
    TfWprowadz* f_;
    TPytanieWprowadz* p_;
};

}  // namespace pelago::app
