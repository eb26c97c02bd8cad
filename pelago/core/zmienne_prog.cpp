#include "pelago/core/zmienne_prog.h"

namespace pelago {

TZmienneProg ZmienneProg;

}  // namespace pelago
