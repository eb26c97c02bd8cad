// The pending drawing-area operations of the main window: the mode flags and pick counters the
// command words set and the mouse operations use, and the screen edit command state. Plain
// data, kept here below both: the window (pelago/app) and its command words set them, the mouse
// work of this library reads them; TForm1::AnulujOperacje resets them.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/nmt_typy.h"

namespace pelago {

struct TTrybyOperacji {
    // surface type change ("ZNT", "ZNP"), its window's first corner
    bool ZmianaNawierzchni = false;
    bool OknoNawierzchni = false;
    bool WskazTroj2Z = false;          // "WT2Z"
    bool OdczytRzednej = false;        // TB_PokazRzed
    bool WskazTrojkat = false;         // "?TROJ", TB_PokazTroj
    bool UsunLinieUzyt = false;        // "ULU"
    bool UsunLinieUzyt2 = false;
    bool WskazLinie = false;           // "?LINIE"
    bool UsunTrojkat = false;          // "UTR", TB_UsunTroj
    bool DodajLinieUzyt = false;       // "DLU"
    bool DodajLinieUzytPierwszy = false;
    bool PanelDomiar = false;          // offset mode of the point edit panel
    bool WprowadzPunktyTEREN = false;  // "WPT"
    bool EdytujPunktW = false, EdytujPunktD = false, EdytujPunktT = false;  // "EPW", "EPD", "EPT"
    bool UsunPunktW = false, UsunPunktD = false, UsunPunktT = false;        // "UPW", "UPD", "UPT"
    bool EdytujObiekt = false;         // "Edytuj siatkę": the next click edits the object under it
    bool PodgladPrzekroju = false;     // "ZZ"
    bool PodgladPrzekrojuPunkt = false;
    int32_t WskazanyTroj2Z = -1;
    bool SchowekTrojkatow = false;     // "?SZTT", "?SZTP"
    bool FunkcjaKsztaltu = false;      // "DFK"
    bool FunkcjaKsztaltuP1 = false, FunkcjaKsztaltuP2 = false;
    bool FunkcjaCentralna = false;     // "DFC"
    bool FunkcjaLiniowa = false;       // "DFL"
    bool FunkcjaP1 = false, FunkcjaP2 = false;
    // point counters of the element picks (-1: none)
    int32_t LicznikWGS = -1, LicznikWGT = -1, LicznikWA3 = -1, LicznikWGA = -1, LicznikWGL = -1,
            LicznikWTR = -1;
    std::string SlowoElementu;
    // route modes
    bool DodajSpadek = false, ZmienSpadek = false, UsunSpadek = false;
    bool DodajRampe = false, ZmienRampe = false, UsunRampe = false;
    bool DodajKrawL = false, ZmienKrawL = false, UsunKrawL = false;
    bool DodajKrawP = false, ZmienKrawP = false, UsunKrawP = false;
    // roundabouts
    bool DodajRondo = false, EdytujRondo = false, UsunRondo = false;
    int32_t LicznikRondaW = -1;
    bool EdytujRondoW = false, UsunRondoW = false;
};

// The screen edit command ("CO", "MO", "MTR", "ST", "DEL").
struct TStanEdycjiEkranu {
    TPunktXYZ Naroznik1, Naroznik2;  // selection window corners (world)
    bool CzekaNaOkno = false;
    bool OknoPrzeciagniete = false;
    bool CzekaNaBaze = false;
    bool CzekaNaCel = false;
    std::string Polecenie;  // at most 10 characters
    char TrybWyboru = ' ';  // 'G' design objects, 'T' route vertices
    int32_t StartX = 0, StartY = 0;  // screen position of the clicked base point
    uint8_t KierunekOkna = 1;        // 1 dragged to the right (wholly inside), 0 to the left
};

}  // namespace pelago
