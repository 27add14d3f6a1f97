/*
 * Builds a PDF in memory. Each drawing call appends content operators to the current page's
 * string, with y turned from top-down to PDF's bottom-up by subtracting it from Hoyde. Text goes
 * in through Til_Cp1252 and is shown in Helvetica fonts with WinAnsiEncoding. Widths are estimated
 * from the built-in tables. Bytes numbers the objects, writes them, records each one's byte offset
 * and ends with the cross-reference table and trailer.
 */
#include "text/pdf.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/tegnsett.h"

namespace svevelab {

namespace {

// A number as PDF wants it: a point as separator whatever the C locale.
std::string Tall(double tall) {
    // A non-finite value would otherwise print as text such as "inf", which a PDF reader cannot
    // parse.
    if (!std::isfinite(tall)) tall = 0;
    char buffer[40];
    // Fixed notation with two decimals, independent of the C locale: 595.276 becomes "595.28".
    const auto svar = std::to_chars(buffer, buffer + sizeof buffer, tall, std::chars_format::fixed, 2);
    return std::string(buffer, svar.ptr);
}

// A PDF string literal of Windows-1252 bytes.
std::string Pdf_Streng(std::string_view cp1252) {
    std::string ut = "(";
    for (char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        // These three characters delimit and escape literal strings, so they are
        // backslash-escaped.
        if (c == '(' || c == ')' || c == '\\') {
            ut += '\\';
            ut += c;
        } else if (b < 0x20 || b >= 0x7F) {
            char oktal[6];
            std::snprintf(oktal, sizeof oktal, "\\%03o", b);
            ut += oktal;
        } else {
            ut += c;
        }
    }
    ut += ')';
    return ut;
}

// Advance widths of Helvetica and Helvetica-Bold (1/1000 em) for 32..126;
// other characters are taken as wide as "o".
constexpr short Helvetica[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778,
    722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278,
    278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
// Indexed like Helvetica: the entry for byte b is at b - 32, 95 entries for 32..126.
constexpr short Helvetica_Fet[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611, 778,
    722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333,
    278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// A text string for the document's information (title): UTF-16BE with its
// byte order mark, as hex, so every character shows in a reader's title bar.
std::string Pdf_Utf16_Streng(std::string_view utf8) {
    static const char* const hex = "0123456789ABCDEF";
    std::string ut = "<FEFF";
    // Writes one 16-bit unit as four uppercase hex digits, high nibble first.
    auto Enhet = [&](unsigned v) {
        for (int skift : {12, 8, 4, 0}) ut += hex[(v >> skift) & 0xF];
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Defaults for a byte that starts no sequence or whose sequence runs past the end: one
        // U+FFFD, and the loop advances one byte.
        unsigned kode = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            kode = b;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            kode = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            kode = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
            kode = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
                   ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
            n = 4;
        }
        // Code points above the BMP become a surrogate pair. U+1F600 less 0x10000 is 0xF600;
        // 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
        if (kode >= 0x10000 && kode <= 0x10FFFF) {
            kode -= 0x10000;
            Enhet(0xD800 + (kode >> 10));
            Enhet(0xDC00 + (kode & 0x3FF));
        } else {
            // A four-byte lead above F4 can decode past 0x10FFFF; such a value becomes FFFD.
            Enhet(kode > 0xFFFF ? 0xFFFD : kode);
        }
        i += n;
    }
    return ut + ">";
}

}  // namespace

Pdf_Dokument::Pdf_Dokument(std::string tittel) : tittel_(std::move(tittel)) {}

void Pdf_Dokument::Ny_Side() { sider_.emplace_back(); }

std::string& Pdf_Dokument::Side() {
    // The first page is made on demand, so drawing without calling Ny_Side works. All drawing goes
    // to the last page.
    if (sider_.empty()) Ny_Side();
    return sider_.back();
}

void Pdf_Dokument::Tekst(double x, double y, double storrelse, std::string_view tekst, bool fet) {
    // F1 and F2 name the regular and bold fonts, objects 3 and 4 in each page's resources. BT
    // resets the text matrix, so Td places the text at (x, Hoyde - y).
    Side() += "BT /" + std::string(fet ? "F2 " : "F1 ") + Tall(storrelse) + " Tf " + Tall(x) + " " +
              Tall(Hoyde - y) + " Td " + Pdf_Streng(Til_Cp1252(tekst)) + " Tj ET\n";
}

void Pdf_Dokument::Linje(double x1, double y1, double x2, double y2, double bredde) {
    Side() += Tall(bredde) + " w " + Tall(x1) + " " + Tall(Hoyde - y1) + " m " + Tall(x2) + " " +
              Tall(Hoyde - y2) + " l S\n";
}

void Pdf_Dokument::Polylinje(const std::vector<std::pair<double, double>>& punkter, double bredde) {
    // Fewer than two points would give a moveto with nothing to stroke, so nothing is drawn.
    if (punkter.size() < 2) return;
    std::string& s = Side();
    // Round joins apply only to this path; "0 j" after the stroke restores miter joins for later
    // lines.
    s += Tall(bredde) + " w 1 j ";
    for (std::size_t i = 0; i < punkter.size(); ++i) {
        s += Tall(punkter[i].first) + " " + Tall(Hoyde - punkter[i].second) + (i == 0 ? " m " : " l ");
    }
    s += "S 0 j\n";
}

void Pdf_Dokument::Punkt(double x, double y, double storrelse) {
    // A filled square centred on (x, y). For x=50, y=20 and size 4, the square starts at 48 and
    // Hoyde-22 and is 4 by 4.
    Side() += Tall(x - storrelse / 2) + " " + Tall(Hoyde - y - storrelse / 2) + " " + Tall(storrelse) + " " +
              Tall(storrelse) + " re f\n";
}

double Pdf_Dokument::Tekstbredde(std::string_view tekst, double storrelse, bool fet) {
    const short* bredder = fet ? Helvetica_Fet : Helvetica;
    double sum = 0;
    for (char c : Til_Cp1252(tekst)) {
        const auto b = static_cast<unsigned char>(c);
        // Widths are in thousandths of the size: three characters of 500 units each at 12 points
        // give 1500 × 12 / 1000 = 18.
        sum += (b >= 32 && b <= 126) ? bredder[b - 32] : bredder['o' - 32];
    }
    return sum * storrelse / 1000.0;
}

std::string Pdf_Dokument::Bytes() const {
    std::vector<std::string> objekter;  // object n is objekter[n - 1]
    // A document with no pages still gets one empty page.
    const std::size_t antall = sider_.empty() ? 1 : sider_.size();
    // 1 catalogue, 2 page tree, 3 and 4 the faces, 5 information, then a
    // page and its content stream for each page.
    std::string kids;
    // Page i is object 6+2i and its content stream is 7+2i. Two pages give Kids "6 0 R 8 0 R" and
    // contents 7 and 9.
    for (std::size_t i = 0; i < antall; ++i) kids += std::to_string(6 + 2 * i) + " 0 R ";
    objekter.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objekter.push_back("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(antall) + " >>");
    objekter.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objekter.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    // A title that Er_Gyldig_Utf8 rejects is passed through Til_Cp1252 and back through Fra_Cp1252
    // before it is encoded.
    objekter.push_back("<< /Title " + Pdf_Utf16_Streng(Er_Gyldig_Utf8(tittel_) ? tittel_ : Fra_Cp1252(Til_Cp1252(tittel_))) +
                       " /Producer (Svevelab) >>");
    for (std::size_t i = 0; i < antall; ++i) {
        const std::string innhold = sider_.empty() ? std::string() : sider_[i];
        objekter.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Tall(Bredde) + " " + Tall(Hoyde) +
                           "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                           std::to_string(7 + 2 * i) + " 0 R >>");
        // Length is the size of the page content alone. Each operator ends in "\n", so "endstream"
        // starts its own line.
        objekter.push_back("<< /Length " + std::to_string(innhold.size()) + " >>\nstream\n" + innhold +
                           "endstream");
    }

    std::string fil = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> plass;
    for (std::size_t n = 0; n < objekter.size(); ++n) {
        // The offset is taken before "n 0 obj" is written, because the xref table must point at
        // that header.
        plass.push_back(fil.size());
        fil += std::to_string(n + 1) + " 0 obj\n" + objekter[n] + "\nendobj\n";
    }
    const std::size_t xref = fil.size();
    // Entry 0 is the head of the free list, and Size counts it.
    fil += "xref\n0 " + std::to_string(objekter.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t p : plass) {
        char linje[24];
        // Each entry must be exactly 20 bytes: ten digits, a space, five digits, a space, "n", a
        // space and a newline.
        std::snprintf(linje, sizeof linje, "%010zu 00000 n \n", p);
        fil += linje;
    }
    fil += "trailer\n<< /Size " + std::to_string(objekter.size() + 1) + " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return fil;
}

}  // namespace svevelab
