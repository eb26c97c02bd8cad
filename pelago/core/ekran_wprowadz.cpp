/*
 * Routes questions for values to one replaceable port. Wartosci returns the port last set, or a
 * static one that refuses everything, so callers need no null test. KolejkaWartosci plays prepared
 * answers in order, one per question of either kind, and logs each question even when it declines.
 */
#include "pelago/core/ekran_wprowadz.h"

namespace pelago {

namespace {

class Cichy : public PortWartosci {
public:
    bool Wprowadz(ZapytanieWartosci&) override { return false; }
    using PortWartosci::ZapytajTekst;
    bool ZapytajTekst(const std::string&, std::string& tekst, const std::string&) override
    {
        tekst.clear();
        return false;
    }
};

PortWartosci*& Biezacy()
{
    static PortWartosci* p = nullptr;
    return p;
}

}  // namespace

PortWartosci& Wartosci()
{
    static Cichy cichy;
    return Biezacy() ? *Biezacy() : cichy;
}

// The pointer is borrowed, so the port must outlive its use here. The returned one, null if none
// was set, lets the caller restore the former state.
PortWartosci* UstawPortWartosci(PortWartosci* port)
{
    PortWartosci* poprzedni = Biezacy();
    Biezacy() = port;
    return poprzedni;
}

void KolejkaWartosci::Przyjmij(std::vector<std::string> wartosci, bool opcja)
{
    kolejka_.push_back({true, std::move(wartosci), opcja});
}

void KolejkaWartosci::Odrzuc() { kolejka_.push_back({false, {}, false}); }

bool KolejkaWartosci::Wprowadz(ZapytanieWartosci& z)
{
    Pytania.push_back(z.pytanie);
    if (kolejka_.empty())
        return false;
    Odp o = std::move(kolejka_.front());
    kolejka_.pop_front();
    if (!o.przyjete)
        return false;
    // Stops at the shorter list, so surplus answers are dropped and the form never grows.
    for (size_t i = 0; i < o.wartosci.size() && i < z.wartosci.size(); ++i)
        z.wartosci[i] = o.wartosci[i];
    if (z.zOpcja)
        z.opcja = o.opcja;
    return true;
}

bool KolejkaWartosci::ZapytajTekst(const std::string& pytanie, std::string& tekst, const std::string& tytul)
{
    Pytania.push_back(pytanie);
    Tytuly.push_back(tytul);
    if (kolejka_.empty() || !kolejka_.front().przyjete) {
        if (!kolejka_.empty())
            kolejka_.pop_front();
        tekst.clear();
        return false;
    }
    tekst = kolejka_.front().wartosci.empty() ? std::string() : kolejka_.front().wartosci[0];
    kolejka_.pop_front();
    return true;
}

}  // namespace pelago
