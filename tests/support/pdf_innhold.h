// Reads back what the program's PDF files hold, for tests: the text of
// every page (the strings shown by Tj, escapes undone, Windows-1252 made
// UTF-8), the page count and the page size, and whether every entry of the
// cross-reference table points at its object. Only the plain, uncompressed
// files the program writes are understood.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text/tegnsett.h"

namespace svevelab::test {

struct Pdf_Innhold {
    std::vector<std::string> Sider;  // each page's text, the strings joined by "\n"
    int Antall_Sider = 0;            // "/Type /Page " objects
    bool Xref_Stemmer = false;
    bool A4 = false;                 // every MediaBox 595 x 842 points
    std::string Alt() const {
        std::string alt;
        for (const auto& s : Sider) alt += s + "\n";
        return alt;
    }
};

inline std::string Pdf_Strenger(const std::string& strom) {
    std::string ut, tekst;
    for (std::size_t i = 0; i < strom.size(); ++i) {
        if (strom[i] != '(') continue;
        tekst.clear();
        int dybde = 1;
        std::size_t j = i + 1;
        for (; j < strom.size() && dybde > 0; ++j) {
            char c = strom[j];
            if (c == '\\' && j + 1 < strom.size()) {
                char n = strom[++j];
                if (n >= '0' && n <= '7') {
                    int verdi = 0, antall = 0;
                    while (antall < 3 && j < strom.size() && strom[j] >= '0' && strom[j] <= '7') {
                        verdi = verdi * 8 + (strom[j++] - '0');
                        ++antall;
                    }
                    --j;
                    tekst += static_cast<char>(verdi);
                } else {
                    tekst += n == 'n' ? '\n' : n;
                }
                continue;
            }
            if (c == '(') ++dybde;
            if (c == ')' && --dybde == 0) break;
            tekst += c;
        }
        ut += Fra_Cp1252(tekst) + "\n";
        i = j;
    }
    return ut;
}

inline Pdf_Innhold Les_Pdf(const std::string& fil) {
    Pdf_Innhold innhold;
    if (fil.rfind("%PDF-1.", 0) != 0) return innhold;
    for (std::size_t p = fil.find("/Type /Page "); p != std::string::npos; p = fil.find("/Type /Page ", p + 1)) {
        ++innhold.Antall_Sider;
    }
    innhold.A4 = innhold.Antall_Sider > 0;
    for (std::size_t p = fil.find("/MediaBox ["); p != std::string::npos; p = fil.find("/MediaBox [", p + 1)) {
        // "/MediaBox [x0 y0 width height]"
        char* slutt = nullptr;
        std::strtod(fil.c_str() + p + 11, &slutt);
        std::strtod(slutt, &slutt);
        const double b = std::strtod(slutt, &slutt);
        const double h = std::strtod(slutt, &slutt);
        if (b < 594 || b > 596 || h < 841 || h > 843) innhold.A4 = false;
    }
    for (std::size_t p = fil.find("stream\n"); p != std::string::npos; p = fil.find("stream\n", p + 1)) {
        if (p >= 3 && fil.compare(p - 3, 3, "end") == 0) continue;
        const std::size_t slutt = fil.find("endstream", p);
        if (slutt == std::string::npos) break;
        innhold.Sider.push_back(Pdf_Strenger(fil.substr(p + 7, slutt - p - 7)));
        p = slutt;
    }
    // Every in-use entry of the table gives the offset of "N 0 obj".
    const std::size_t startxref = fil.rfind("startxref\n");
    if (startxref == std::string::npos) return innhold;
    const std::size_t xref = std::strtoul(fil.c_str() + startxref + 10, nullptr, 10);
    if (fil.compare(xref, 5, "xref\n") != 0) return innhold;
    char* slutt = nullptr;
    std::strtoul(fil.c_str() + xref + 5, &slutt, 10);
    const std::size_t antall = std::strtoul(slutt, &slutt, 10);
    std::size_t linje = static_cast<std::size_t>(slutt - fil.c_str()) + 1;
    bool stemmer = antall > 1;
    for (std::size_t n = 0; n < antall && stemmer; ++n, linje += 20) {
        if (linje + 20 > fil.size()) return innhold;
        if (fil[linje + 17] != 'n') continue;
        const std::size_t plass = std::strtoul(fil.c_str() + linje, nullptr, 10);
        const std::string ventet = std::to_string(n) + " 0 obj";
        stemmer = fil.compare(plass, ventet.size(), ventet) == 0;
    }
    innhold.Xref_Stemmer = stemmer;
    return innhold;
}

}  // namespace svevelab::test
