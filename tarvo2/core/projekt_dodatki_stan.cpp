/*
 * Defines the shared containers for the underlay map, blocks, templates, macro tables and pavement
 * library records; the vectors start empty.
 */
#include "tarvo2/core/projekt_dodatki_stan.h"

namespace tarvo2 {

std::vector<LiniaPodkladu> LiniePodkladu;
std::vector<LukPodkladu> LukiPodkladu;
std::vector<WarstwaPodkladu> WarstwyPodkladu;
std::vector<BlokN> BlokiN;
std::vector<BlokPP> BlokiPP;
std::vector<std::string> DefinicjeBlokowN;
std::vector<std::string> DefinicjeBlokowPP;
std::vector<std::string> NazwyBlokowN;
std::vector<std::string> NazwyBlokowPP;
std::vector<std::string> SzablonyPolowek;
std::vector<std::string> SzablonyPlikow;
// The six tables are fixed; only the rows inside each can grow or be emptied.
std::array<std::vector<WierszMakro>, 6> TabeleMakro;
std::array<RekordBibliotekiNaw, 26> RekordyBibliotekiNaw;

}  // namespace tarvo2
