// The text lists and information reports of the terrain editor: each empties the report window
// (OknoRaportu()), writes its lines, shows the window and answers the message for the command
// history (empty where the report leaves none). Fixed-column rows are built by inserting values
// into a line of blanks (TWierszRaportu): a value longer than its room pushes the later columns
// right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pelago/core/geometria_typy.h"

namespace pelago {

// A report row: a template of blanks into which values are inserted; columns count from 1 and
// characters (not bytes).
class TWierszRaportu {
public:
    explicit TWierszRaportu(int32_t szerokosc);
    // The value inserted so that its last character stands in the column (a start below 1 is 1).
    TWierszRaportu& DoKolumny(std::string_view wartosc, int32_t kolumna);
    // The value inserted at the column (past the end: appended).
    TWierszRaportu& OdKolumny(std::string_view wartosc, int32_t kolumna);
    // The row with its trailing blanks cut.
    std::string Tekst() const;

private:
    std::string tekst_;
};

// An eight-character cell: the value cut to 8 characters, inserted into 8 blanks at position
// 7 - its length (at least 1), the cell cut back to 8 characters.
std::string Komorka8(std::string_view wartosc);

// The extents block ("ZAKRES", X the northing, Y the easting, both shifted; Z) and its plan half.
void BlokZakresXYZ(const TZakres& z, std::vector<std::string>& l);
void BlokZakresXY(const TZakres& z, std::vector<std::string>& l);

// ---- lists
std::string ListaPunktowTerenu();                 // "LISTAPT", "LISTATT"
void ListaPiki();                                 // "LISTAPIKT" (no message)
std::string ListaPunktowPomocniczych();           // "LISTAPOM", "LPOM"
std::string ListaPunktowTerenuNiwelety();         // "LISTATERNIW"
std::string ListaPrzekrojow();                    // "INFOPP"
std::string ListaPunktowPrzekrojow();             // "PUNKTYPP"
std::string ListaFunkcjiKsztaltu();               // "LISTAFK", "LFK"
std::string ListaTrojkatow();                     // "LISTATRO"
std::string ListaSiatka();                        // "LISTASIA"
std::string ListaLinie();                         // "LISTALIN"
std::string ListaCentrum();                       // "LISTACEN", "LISTAWEZ"
std::string ListaLuki();                          // "LISTALUK"
std::string ListaPolowek(bool segmenty);          // "LISTAPOL", "LISTAPOLSEG" (the list left sorted)
std::string ListaPunktowProjektowanych();         // "LISTAPP"

// ---- information reports
std::string InfoDane();                           // "INFO"
std::string InfoTEREN();                          // "INFOT"
std::string InfoObliczenia2Z();                   // "INFO2Z"
std::string InfoTrasa();                          // "INFOTRASA"
std::string InfoRampy();                          // "INFORAMPY"
void InfoMapa();                                  // "INFOM" (no message)
std::string InfoNiweleta();                       // "INFONN"
std::string ListaNiweletXYRO();                   // "INFONIW"
// The tables of InfoTrasa.
void ZmianyKrawedzi(bool lewa, std::vector<std::string>& l);
void TabelaSpadkowRamp(std::vector<std::string>& l);

}  // namespace pelago
