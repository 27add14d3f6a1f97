// Reads a translation catalogue (.ts) and writes its finished translations
// as a C++ table, so that the plain library and the track tool, which have
// no Qt, print the same Nynorsk the windows show, from the one catalogue.
//
//   lag_kjernetekster KATALOG.ts UT.cpp
//
// Plain C++ on purpose: the build without Qt makes the table too. The
// catalogue's XML is the simple kind lupdate writes: context with name,
// message with source and translation; unfinished, vanished and obsolete
// translations and plural forms are left out.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Oversettelse {
    std::string Kontekst;
    std::string Kilde;
    std::string Tekst;
};

void Legg_Til_Utf8(std::string& ut, unsigned long kode) {
    if (kode < 0x80) {
        ut += static_cast<char>(kode);
    } else if (kode < 0x800) {
        ut += static_cast<char>(0xC0 | (kode >> 6));
        ut += static_cast<char>(0x80 | (kode & 0x3F));
    } else if (kode < 0x10000) {
        ut += static_cast<char>(0xE0 | (kode >> 12));
        ut += static_cast<char>(0x80 | ((kode >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (kode & 0x3F));
    } else {
        ut += static_cast<char>(0xF0 | (kode >> 18));
        ut += static_cast<char>(0x80 | ((kode >> 12) & 0x3F));
        ut += static_cast<char>(0x80 | ((kode >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (kode & 0x3F));
    }
}

// The text of an element with its entities resolved; none for an entity
// this tool does not know, so a broken catalogue stops the build.
std::optional<std::string> Tekst_Av(const std::string& xml) {
    std::string ut;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        // A control character is written as <byte value="xd"/>.
        if (xml.compare(i, 13, "<byte value=\"") == 0) {
            const std::size_t slutt = xml.find("\"/>", i);
            if (slutt == std::string::npos) return std::nullopt;
            const std::string verdi = xml.substr(i + 13, slutt - i - 13);
            const bool hex = !verdi.empty() && verdi[0] == 'x';
            try {
                std::size_t lest = 0;
                const unsigned long kode = std::stoul(verdi.substr(hex ? 1 : 0), &lest, hex ? 16 : 10);
                if (lest + (hex ? 1 : 0) != verdi.size() || kode == 0 || kode > 0x7F) return std::nullopt;
                ut += static_cast<char>(kode);
            } catch (...) {
                return std::nullopt;
            }
            i = slutt + 2;
            continue;
        }
        if (xml[i] != '&') {
            ut += xml[i];
            continue;
        }
        const std::size_t slutt = xml.find(';', i);
        if (slutt == std::string::npos) return std::nullopt;
        const std::string navn = xml.substr(i + 1, slutt - i - 1);
        if (navn == "amp") ut += '&';
        else if (navn == "lt") ut += '<';
        else if (navn == "gt") ut += '>';
        else if (navn == "quot") ut += '"';
        else if (navn == "apos") ut += '\'';
        else if (navn.size() > 1 && navn[0] == '#') {
            const bool hex = navn[1] == 'x' || navn[1] == 'X';
            const std::string siffer = navn.substr(hex ? 2 : 1);
            if (siffer.empty()) return std::nullopt;
            std::size_t lest = 0;
            unsigned long kode = 0;
            try {
                kode = std::stoul(siffer, &lest, hex ? 16 : 10);
            } catch (...) {
                return std::nullopt;
            }
            if (lest != siffer.size() || kode == 0 || kode > 0x10FFFF) return std::nullopt;
            Legg_Til_Utf8(ut, kode);
        } else {
            return std::nullopt;
        }
        i = slutt;
    }
    return ut;
}

// The element <navn ...>...</navn> from fra on: its attributes, its inner
// XML and where it ends. An empty element <navn/> has no inner XML.
struct Element {
    std::string Attributter;
    std::string Innhold;
    std::size_t Slutt = std::string::npos;
};

std::optional<Element> Finn(const std::string& xml, const std::string& navn, std::size_t fra,
                            std::size_t til) {
    std::size_t start = fra;
    while (true) {
        start = xml.find("<" + navn, start);
        if (start == std::string::npos || start >= til) return std::nullopt;
        const char neste = xml[start + 1 + navn.size()];
        if (neste == '>' || neste == ' ' || neste == '/' || neste == '\n' || neste == '\t') break;
        start += 1;
    }
    const std::size_t tag_slutt = xml.find('>', start);
    if (tag_slutt == std::string::npos) return std::nullopt;
    Element e;
    e.Attributter = xml.substr(start + 1 + navn.size(), tag_slutt - start - 1 - navn.size());
    if (!e.Attributter.empty() && e.Attributter.back() == '/') {
        e.Attributter.pop_back();
        e.Slutt = tag_slutt + 1;
        return e;
    }
    const std::string lukk = "</" + navn + ">";
    const std::size_t lukk_start = xml.find(lukk, tag_slutt);
    if (lukk_start == std::string::npos) return std::nullopt;
    e.Innhold = xml.substr(tag_slutt + 1, lukk_start - tag_slutt - 1);
    e.Slutt = lukk_start + lukk.size();
    return e;
}

bool Ferdig(const std::string& attributter) {
    for (const char* merke : {"unfinished", "vanished", "obsolete"}) {
        if (attributter.find(std::string("type=\"") + merke + "\"") != std::string::npos) return false;
    }
    return true;
}

std::optional<std::vector<Oversettelse>> Les_Katalog(const std::string& xml) {
    std::vector<Oversettelse> svar;
    std::size_t plass = 0;
    while (auto kontekst = Finn(xml, "context", plass, xml.size())) {
        plass = kontekst->Slutt;
        const std::string& k = kontekst->Innhold;
        const auto navn = Finn(k, "name", 0, k.size());
        if (!navn) return std::nullopt;
        const auto kontekstnavn = Tekst_Av(navn->Innhold);
        if (!kontekstnavn) return std::nullopt;
        std::size_t m = 0;
        while (auto melding = Finn(k, "message", m, k.size())) {
            m = melding->Slutt;
            if (melding->Attributter.find("numerus=\"yes\"") != std::string::npos) continue;
            const std::string& innhold = melding->Innhold;
            const auto kilde = Finn(innhold, "source", 0, innhold.size());
            const auto oversatt = Finn(innhold, "translation", 0, innhold.size());
            if (!kilde || !oversatt) return std::nullopt;
            if (!Ferdig(oversatt->Attributter) || oversatt->Innhold.empty()) continue;
            const auto kildetekst = Tekst_Av(kilde->Innhold);
            const auto tekst = Tekst_Av(oversatt->Innhold);
            if (!kildetekst || !tekst) return std::nullopt;
            svar.push_back({*kontekstnavn, *kildetekst, *tekst});
        }
    }
    return svar;
}

// A C++ string literal of any bytes: everything outside printable ASCII as
// three octal digits, which no following character can extend.
std::string Literal(const std::string& tekst) {
    std::string ut = "\"";
    for (unsigned char c : tekst) {
        if (c == '"' || c == '\\') {
            ut += '\\';
            ut += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            ut += static_cast<char>(c);
        } else {
            char oktal[5];
            std::snprintf(oktal, sizeof oktal, "\\%03o", c);
            ut += oktal;
        }
    }
    return ut + "\"";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "bruk: lag_kjernetekster KATALOG.ts UT.cpp\n";
        return 1;
    }
    std::ifstream inn(argv[1], std::ios::binary);
    if (!inn) {
        std::cerr << "lag_kjernetekster: kan ikke lese " << argv[1] << "\n";
        return 1;
    }
    std::stringstream xml;
    xml << inn.rdbuf();
    const auto katalog = Les_Katalog(xml.str());
    if (!katalog) {
        std::cerr << "lag_kjernetekster: " << argv[1] << " er ikke en katalog som ventet\n";
        return 1;
    }
    std::ostringstream ut;
    ut << "// Made by lag_kjernetekster from " << "the Nynorsk catalogue of the plain library. Do not edit.\n"
       << "#include \"text/kjernetekster.h\"\n\nnamespace svevelab {\n\n"
       << "const Kjerneoversettelse Nynorske_Kjernetekster[] = {\n";
    for (const Oversettelse& o : *katalog) {
        ut << "    {" << Literal(o.Kontekst) << ", " << Literal(o.Kilde) << ", " << Literal(o.Tekst) << "},\n";
    }
    if (katalog->empty()) ut << "    {\"\", \"\", \"\"},\n";
    ut << "};\n\nconst std::size_t Antall_Nynorske_Kjernetekster = " << katalog->size() << ";\n\n"
       << "}  // namespace svevelab\n";
    std::ofstream fil(argv[2], std::ios::binary | std::ios::trunc);
    fil << ut.str();
    if (!fil.flush()) {
        std::cerr << "lag_kjernetekster: kan ikke skrive " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
