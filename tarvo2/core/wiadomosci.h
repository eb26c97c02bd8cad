// Information boxes raised from the computational core ("Proste równoległe"). The core shows no
// window itself: the main program installs a handler that shows the text; tests install one that
// records it. Without a handler the texts are only kept as the last message.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarvo2 {

using ObslugaWiadomosci = std::function<void(const std::string&)>;

// Installs the handler (empty function: none). Returns the previous one.
ObslugaWiadomosci UstawObslugeWiadomosci(ObslugaWiadomosci obsluga);

// Shows an information box (Delphi ShowMessage) through the handler.
void PokazWiadomosc(std::string_view tekst);

// The last text passed to PokazWiadomosc ("" before any).
const std::string& OstatniaWiadomosc();

}  // namespace tarvo2
