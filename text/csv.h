// CSV as a Norwegian spreadsheet opens it without an import dialog: UTF-8
// with a byte order mark, semicolon between fields, decimal comma, CR LF
// line ends. Cells are made one by one (text or number) and joined by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace svevelab {

inline constexpr std::string_view Csv_Bom = "\xEF\xBB\xBF";

// A text cell: quoted when it holds a semicolon, a quote, a line break or
// blanks at either end (quotes doubled). A text that a spreadsheet would
// take for a formula (first character = + - @, tab or CR) gets a leading
// apostrophe, so a pilot named "=HYPERLINK(...)" stays a name.
std::string Csv_Tekst(std::string_view tekst);

// A number cell with `desimaler` decimals and a decimal comma, no
// thousands separator ("36,776", "-10"). Independent of the C locale.
std::string Csv_Tall(double tall, int desimaler);

// The cells joined by semicolons, ended by CR LF.
std::string Csv_Linje(const std::vector<std::string>& celler);

// The whole file: the byte order mark, the header row, then the rows. Every
// cell must already be made by Csv_Tekst or Csv_Tall.
std::string Csv_Fil(const std::vector<std::string>& overskrift,
                    const std::vector<std::vector<std::string>>& rader);

}  // namespace svevelab
