// Profile recompute and checks.
#pragma once

#include <string>
#include <vector>

namespace tarvo2 {

// Brings every derived datum of the profile up to date, then runs the checks; clears
// wlNiw.Zmieniona.
void PrzeliczNiwelety();
// Empties the profile message list and fills it with the findings of the checks.
void SprawdzNiwelete();
// Lines of the message report (empty list: none; the caller shows "Brak komunikatów (błędów).").
std::vector<std::string> RaportKomunikatowNiwelety(const std::vector<std::string>& komunikaty);
// Shows the profile message list in the report window, or the message "Brak komunikatów
// (błędów)." when it is empty.
void PokazKomunikatyNiwelety();

}  // namespace tarvo2
