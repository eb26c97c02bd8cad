// The quantity tables of the cross-sections as text lines for the report window (fixed-column
// fields, average end areas between consecutive sections, running totals), the earthwork
// tables, and the guarded entries of the typed commands TAB*. The window TfPObliczenia is a thin
// shell over these; its log memo and the report window are the sinks of porty_przekrojow.h.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo2 {

// Field N(w, e): the value as fixed-point text with two decimals (exponent form past `cyfry`
// significant digits) ending in column e of w blanks; cut at w.
std::string PoleLiczby(double v, int32_t w, int32_t e, int32_t cyfry = 10);
// Field C(w, e) of a chainage text.
std::string PolePikietazu(double pik, int32_t w, int32_t e);
// A text placed so that it ends in column e of w blanks (started at column 1 when longer).
std::string PoleTekstu(const std::string& t, int32_t w, int32_t e);

class TPObliczenia {
 public:
  // Single-quantity tables (frame A; base course in frame B when wlPP.HumusM2 is 0).
  void PiszTabeleScieku(bool jednowierszowa);
  void PiszTabeleChodnika(bool jednowierszowa);
  void PiszTabeleBetonu(bool jednowierszowa);
  void PiszTabeleAsfaltobetonu(bool jednowierszowa);
  void PiszTabeleNieulepszonej(bool jednowierszowa);
  void PiszTabeleGruzu(bool jednowierszowa);
  void PiszTabelePodbudowy(bool jednowierszowa);
  void PiszTabeleFrezowania(bool jednowierszowa);
  // Humus (existing and designed), humus of macro-levelling, overlays (levelling, binder and
  // wearing courses): several quantities per section, each with its own total.
  void PiszTabeleHumusu(bool jednowierszowa);
  void PiszTabeleHumusuMakro(bool jednowierszowa);
  void PiszTabeleNakladki(bool jednowierszowa);
  // One material's table (widths and areas, or areas and volumes), appended to the report text.
  void PiszTabeleMaterialuM2(bool jednowierszowa, int32_t material);
  void PiszTabeleMaterialuM3(bool jednowierszowa, int32_t material);
  // The report of one material (index), or of every material found in the sections (-1; those
  // within 0.01 everywhere left out), shown in the report window.
  void PiszTabeleMaterialow(int32_t material, bool m2, bool jednowierszowa);
  // Earthwork tables.
  void PiszTabeleRobotZiemnych(bool jednowierszowa);
  void PiszTabeleRobotZiemnychMakro(bool jednowierszowa);
  // Guarded entries ("TABZ", "TABG", "TABF", "TABP" and their "1" variants): when the sections
  // are not computed the checking driver runs first; the table is written only when it succeeds,
  // else the message "Błędna definicja przekrojów poprzecznych!" is shown. True when written.
  bool TabelaRobotZiemnych(bool jednowierszowa);
  bool TabelaGruzu(bool jednowierszowa);
  bool TabelaFrezowania(bool jednowierszowa);
  bool TabelaPodbudowy(bool jednowierszowa);
  // The guard itself, for the guarded tables of other parts (humus, overlays).
  bool PrzekrojeGotowe();
  // The typed commands of the cross-section view: "TABZ", "TABZ1", "TABG", ... Returns false for
  // a word that is not one of them.
  bool WykonajPolecenie(const std::string& slowo);
};

extern TPObliczenia PObliczenia;

}  // namespace tarvo2
