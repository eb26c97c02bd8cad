// Counts the times the model became a new one or the one of a file (the new-model reset, a
// load, a save): what changed under a handler that did one of these was no edit.
#pragma once

#include <cstdint>

namespace pelago {

extern uint64_t LicznikStanowPliku;

}  // namespace pelago
