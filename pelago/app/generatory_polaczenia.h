// The grid, centre-node and triangle generators and the shape functions in the main window:
// their forms, their parts of the drawing area's edit interface and adders, the command words
// that reach them and their share of the design-surface triangles.
#pragma once

#include <QWidget>

namespace pelago {
class TfGSia;
class TfGCen;
class TfGTro;
class TfKszta;
}  // namespace pelago

namespace pelago::app {

// The forms, created once under the main window.
struct FormyGeneratorow {
    TfGSia* GSia = nullptr;
    TfGCen* GCen = nullptr;
    TfGTro* GTro = nullptr;
    TfKszta* Kszta = nullptr;
};
FormyGeneratorow& Generatory();

// Creates the forms and installs the hooks; called once at window creation.
void PolaczGeneratory(QWidget& okno);

}  // namespace pelago::app
