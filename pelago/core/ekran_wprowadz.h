// The value-input port of the terrain editor: the libraries ask for values (the five-field form,
// the one-line question) through it, the program shows its forms, tests answer from a queue.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace pelago {

// The five-field form: the question, up to five labels with their values, and the option box.
struct ZapytanieWartosci {
    std::string pytanie;
    std::vector<std::string> etykiety;  // 1 to 5 rows
    std::vector<std::string> wartosci;  // in: the shown values; out: the typed ones
    bool zOpcja = false;                // the option box is shown
    std::string opisOpcji;
    bool opcja = false;                 // in and out
};

class PortWartosci {
public:
    virtual ~PortWartosci() = default;
    // Shows the five-field form; true when accepted ("Wprowadź").
    virtual bool Wprowadz(ZapytanieWartosci& z) = 0;
    // The one-line question with its initial text; true and the text when accepted. The
    // window bears `tytul`, or its own caption when that is empty.
    virtual bool ZapytajTekst(const std::string& pytanie, std::string& tekst, const std::string& tytul) = 0;
    bool ZapytajTekst(const std::string& pytanie, std::string& tekst) { return ZapytajTekst(pytanie, tekst, {}); }
};

// The port in use; without one a silent port declines every form.
PortWartosci& Wartosci();
PortWartosci* UstawPortWartosci(PortWartosci* port);

// Answers from a queue and records what was asked.
class KolejkaWartosci : public PortWartosci {
public:
    // The next form is accepted with these values (fewer values keep the rest), or declined.
    void Przyjmij(std::vector<std::string> wartosci, bool opcja = false);
    void Odrzuc();
    bool Wprowadz(ZapytanieWartosci& z) override;
    using PortWartosci::ZapytajTekst;
    bool ZapytajTekst(const std::string& pytanie, std::string& tekst, const std::string& tytul) override;
    std::vector<std::string> Pytania;
    std::vector<std::string> Tytuly;  // of the one-line questions

private:
    struct Odp {
        bool przyjete;
        std::vector<std::string> wartosci;
        bool opcja;
    };
    std::deque<Odp> kolejka_;
};

}  // namespace pelago
