// Qt's own texts (file dialogs, the buttons of message boxes: OK, Anuluj, Tak, Nie) in Polish,
// installed by both programs at start.
#pragma once

class QCoreApplication;
class QTranslator;

namespace plat {

// Loads Qt's Polish translation from Qt's translations folder and installs it in the running
// application, which owns it; returns it, or nullptr (Qt's texts stay English) when it is not
// installed on the system.
QTranslator* ZainstalujPolskieTekstyQt(QCoreApplication& app);

}  // namespace plat
