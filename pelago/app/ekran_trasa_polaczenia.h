// The mouse operations' calls into the route table and the cross-section preview.
#pragma once

namespace pelago::app {

// Installs them into PortyEkranu(); called at window creation after the route and section
// windows exist.
void PolaczEkranTrasy();

}  // namespace pelago::app
