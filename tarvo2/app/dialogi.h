// The small forms every part of the program uses: yes/no questions, value input, notes,
// the report window and the about box. A caller fills the labels and fields, shows the form
// modally (exec) and reads the modal result: 1 or 6 count as yes, 2 as cancel, 7 as no.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/dialog_bazowy.h"

namespace tarvo2::app {

using plat::mrCancel;
using plat::mrNo;
using plat::mrOk;
using plat::mrYes;

// Shared behaviour: Enter closes with 1, Esc (and the window's close button) with 2, the form
// opens in the middle of the screen; each showing starts with the focus on the form's first field
// or on its default button (the one answering 1, drawn as the default).
class DialogTarvo : public plat::DialogBazowy {
    Q_OBJECT
public:
    explicit DialogTarvo(QWidget* parent = nullptr);
};

class TPytanieTakNie : public DialogTarvo {
    Q_OBJECT
public:
    explicit TPytanieTakNie(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QPushButton* B_Tak;
    QPushButton* B_Nie;
};

class TPytanieTakNieKasuj : public DialogTarvo {
    Q_OBJECT
public:
    explicit TPytanieTakNieKasuj(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QPushButton* B_Tak;
    QPushButton* B_Nie;
    QPushButton* B_Kasuj;
};

class TPytanieWprowadz : public DialogTarvo {
    Q_OBJECT
public:
    explicit TPytanieWprowadz(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QLineEdit* E_opis;
    QPushButton* B_Wprowadz;
    QPushButton* B_Rezygnuj;

protected:
    void showEvent(QShowEvent* e) override;
};

// The value form: laid out in a grid; PokazPola fixes its height; Enter and Esc close it from
// anywhere, as every form of the program.
class TfWprowadz : public plat::FormaWartosci {
    Q_OBJECT
public:
    explicit TfWprowadz(QWidget* parent = nullptr);
    void UstawPola2(const std::string& l1, const std::string& v1, const std::string& l2,
                    const std::string& v2);
    void UstawPola3(const std::string& l1, const std::string& v1, const std::string& l2,
                    const std::string& v2, const std::string& l3, const std::string& v3);
    void UstawPola4(const std::string& l1, const std::string& v1, const std::string& l2,
                    const std::string& v2, const std::string& l3, const std::string& v3,
                    const std::string& l4, const std::string& v4);

private:
    void Ustaw(int i, const std::string& l, const std::string& v);
};

class TfWCombo : public DialogTarvo {
    Q_OBJECT
public:
    explicit TfWCombo(QWidget* parent = nullptr);
    QLabel* Pytanie;
    QLabel* L_opis1; QLabel* L_opis2; QLabel* L_opis3;
    QComboBox* CB_Dana1; QComboBox* CB_Dana2; QComboBox* CB_Dana3;
    QCheckBox* CB_Opcja1;
    QPushButton* B_Wprowadz;
    QPushButton* B_Rezygnuj;
    // "Wprowadź": a new text of the second box joins its items, then the form closes with 1.
    void B_WprowadzClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TfNotki : public DialogTarvo {
    Q_OBJECT
public:
    explicit TfNotki(QWidget* parent = nullptr);
    void UstawTekst(const std::vector<std::string>& lines);
    QPlainTextEdit* Tekst;
    QPushButton* B_Kontynuacja;
    QPushButton* B_Zamknij;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The report window: any report is written into Tekst line by line and shown (the window is
// shared with the terrain editor; Tarvo2 adds the editor button and Enter/Esc closing).
class TOpis : public plat::OknoRaportu {
    Q_OBJECT
public:
    explicit TOpis(QWidget* parent = nullptr);
    QPushButton* B_Notatnik;
    void B_NotatnikClick();

    // The working folder (az.Dir) at the time of the click; the program folder is used when it
    // is empty.
    std::function<std::string()> KatalogRoboczy;
    std::string FolderProgramu;
    // Opens a file with the desktop's default application; false on failure.
    std::function<bool(const std::string&)> OtworzPlik;
};

class TOProgramie : public DialogTarvo {
    Q_OBJECT
public:
    explicit TOProgramie(QWidget* parent = nullptr);
    QLabel* L_NrWersja;
    QLabel* L_zdnia;
    QPushButton* B_Zamknij;

protected:
    void showEvent(QShowEvent* e) override;
};

// The question port of the program: questions are asked in the program's own forms
// TPytanieTakNie ("Tak" -> mrYes, "Nie" -> mrNo) and TPytanieTakNieKasuj ("Kasuj" -> mrCancel);
// messages, file, folder and colour choices in the standard dialogs.
class PortPytanTarvo : public plat::QuestionPort {
public:
    PortPytanTarvo(TPytanieTakNie* takNie, TPytanieTakNieKasuj* takNieKasuj)
        : takNie_(takNie), takNieKasuj_(takNieKasuj) {}
    int AskYesNo(std::string_view question, std::string_view caption) override;
    int AskYesNoDefaultNo(std::string_view question, std::string_view caption) override;
    int AskYesNoCancel(std::string_view question, std::string_view caption) override;
    void ShowMessage(std::string_view text, plat::MessageKind kind,
                     std::string_view caption) override;
    bool AskOpenFile(const plat::FileRequest& request, std::string& path) override;
    bool AskSaveFile(const plat::FileRequest& request, std::string& path) override;
    bool AskFolder(std::string_view caption, std::string& folder) override;
    bool AskColor(plat::TColor& color) override;

private:
    TPytanieTakNie* takNie_;
    TPytanieTakNieKasuj* takNieKasuj_;
};

}  // namespace tarvo2::app
