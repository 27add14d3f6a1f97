// A small PDF writer for hand-in documents: A4 pages with text in the
// standard Helvetica faces (WinAnsiEncoding, so æ, ø and å print), lines and
// polylines. Streams are left uncompressed: the file stays plain to check.
// Coordinates are points (1/72 inch) from the page's top-left corner, y
// downwards, the way a page is read.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace svevelab {

class Pdf_Dokument {
public:
    static constexpr double Bredde = 595.28;  // A4, points
    static constexpr double Hoyde = 841.89;

    explicit Pdf_Dokument(std::string tittel);

    // Starts a new page; drawing goes to the last page begun. The first
    // drawing call starts the first page itself.
    void Ny_Side();
    int Antall_Sider() const { return static_cast<int>(sider_.size()); }

    // Text (UTF-8) with its baseline at y. A character outside Windows-1252
    // prints as "?".
    void Tekst(double x, double y, double storrelse, std::string_view tekst, bool fet = false);
    void Linje(double x1, double y1, double x2, double y2, double bredde = 0.5);
    void Polylinje(const std::vector<std::pair<double, double>>& punkter, double bredde = 1.0);
    // A filled dot (a small square) centred on the point.
    void Punkt(double x, double y, double storrelse = 4.0);

    // The width of a text in Helvetica at the size, from the face's metrics,
    // for right-aligning and fitting text.
    static double Tekstbredde(std::string_view tekst, double storrelse, bool fet = false);

    // The whole file.
    std::string Bytes() const;

private:
    std::string& Side();
    std::string tittel_;
    std::vector<std::string> sider_;  // each page's content stream
};

}  // namespace svevelab
