// Numbers as the project file holds them. The writer puts a number down with a FormatFloat
// picture (most with the project's number format FormatRzednych) and the readers take the text
// back as a Double; what enters the session is brought to that value, so that what the session
// computes is what the saved and reopened project computes.
#pragma once

#include <string>
#include <string_view>

namespace tarvo2 {

// The picture of the settings and tables written with two decimals.
inline constexpr std::string_view kMaskaDwochMiejscPliku = "######0.00";

// The number a field written with the picture reads back as. A value that is not finite is left
// as it is (the writers never get one).
double WartoscMaskiPliku(std::string_view maska, double v);
// The same for a Single field: the reader's Double taken to a Single.
float WartoscMaskiPlikuF(std::string_view maska, float v);

// The project's number format: the text the writer puts down, and what it reads back as.
std::string TekstLiczbyPliku(double v);
double LiczbaPliku(double v);
float LiczbaPlikuF(float v);
// The number a text (a table's cell, a profile row) reads as - the text-to-float conversion of
// the program - as the file gives it back: the text's own value where the text is a plain
// number with no more decimals than the format (miejsca: MiejscaLiczbPliku), which the file
// holds unchanged; LiczbaPliku of it otherwise.
double LiczbaTekstuPliku(std::string_view tekst, int miejsca);
// The decimals of the project's number format (1 to 4), or -1 for a format of another shape.
int MiejscaLiczbPliku();

// The pictures of the design-parameter table's fields that are not in the project's number
// format (ParamB and ParamI take two decimals, kMaskaDwochMiejscPliku).
inline constexpr std::string_view kMaskaDeltaPPliku = "#########0.000";
inline constexpr std::string_view kMaskaJednegoMiejscaPliku = "###########0.0";

// The route as the project file gives it back: every field of the vertex table, of the route's
// settings, of the edge, cross-fall and design-parameter tables brought to the value its text in
// the file reads back as. The route computation starts with it, so that whatever entered the
// route (table, vertex dialog, mouse, import, a change of the project's decimals) is computed as
// the saved and reopened project computes it; the stores that change the route without
// computing it call it themselves.
void TrasaJakWPliku();

}  // namespace tarvo2
