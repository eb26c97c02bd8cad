#include "pelago/surfaces/gen_pasy.h"

namespace pelago {

void GenerujTrojkatyLinii(std::string& komunikat) { (void)komunikat; }

void GenerujTrojkatyLukow(std::string& komunikat) { (void)komunikat; }

}  // namespace pelago
