// The guard around every event handler and typed command: nothing throws out of it; the text of
// an exception goes to the program's message pane and the program runs on.
#pragma once

#include <functional>
#include <string>

namespace plat {

// Runs f; an exception it throws is passed to report with its text (an empty text for an
// exception that carries none).
void Chron(const std::function<void()>& f, const std::function<void(const std::string&)>& report);

}  // namespace plat
