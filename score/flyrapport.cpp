/*
 * Lays out the hand-in PDFs on a Pdf_Dokument. Flyrapport_Pdf writes a first page of fact lines
 * and the height–distance picture, then a second page with the track table, each with its page
 * number. Sertifikat_Pdf writes one framed page. Every visible string comes from a Rapporttekster,
 * which Oversatte_Rapporttekster fills by looking up each Bokmål default, and numbers pass through
 * Kort_Tall with the texts' decimal sign. Positions are in page points with y growing down the
 * page, so a bottom edge is its top plus the height.
 */
#include "score/flyrapport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "physics/ballongmodell.h"
#include "physics/bane.h"
#include "physics/flytur_data.h"
#include "physics/planregler.h"
#include "text/pdf.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

// The margin on every side of both documents; titles, fact lines, the picture, the table and the
// page number all measure from it.
constexpr double Marg = 56;
constexpr double Innrykk = 150;  // where the values of the fact lines start

// An outcome code outside the array's range gives an empty name rather than reading past its end.
std::string Utfallsnavn(const Rapporttekster& t, int kode) {
    return kode >= 0 && kode < static_cast<int>(t.Utfallsnavn.size()) ? t.Utfallsnavn[static_cast<std::size_t>(kode)]
                                                                      : std::string();
}

// Only wind profiles 1 to 3 have names, and index 0 is blank, so any other value shows no name.
// The ground temperature is kept in kelvin and shown in whole degrees Celsius, so 288 gives "15".
std::string Vaer_Tekst(const Flyturpost& post, const Rapporttekster& t) {
    const std::string vind = post.Vindprofil >= 1 && post.Vindprofil <= 3
                                 ? t.Vindprofilnavn[static_cast<std::size_t>(post.Vindprofil)]
                                 : std::string();
    return Sett_Inn(t.Vaer_Mal, {vind, Kort_Tall(post.Bakketemp - 273.0, 0, t.Desimaltegn)});
}

// Rounds to whole seconds before splitting, so 125.6 s becomes 126 and reads as 2 min 6 s.
std::string Flytid_Tekst_Av(float sekunder, const Rapporttekster& t) {
    const long hele = std::lround(sekunder);
    return Sett_Inn(t.Flytid_Mal, {std::to_string(hele / 60), std::to_string(hele % 60)});
}

// The fact lines that open both documents; returns the y below them.
double Faktalinjer(Pdf_Dokument& pdf, double y, const std::vector<std::pair<std::string, std::string>>& linjer) {
    // The width from where the values start, Marg + Innrykk, to the right margin.
    const double plass = Pdf_Dokument::Bredde - Marg - (Marg + Innrykk);
    for (const auto& [navn, verdi] : linjer) {
        pdf.Tekst(Marg, y, 11, navn, true);
        // A long name is cut to the page, marked with an ellipsis.
        std::string tekst = verdi;
        // Starting from the full value, drops one character at a time and adds the ellipsis until
        // the text fits; if nothing fits, only the ellipsis is left.
        for (int tegn = Tegn_Lengde(verdi); tegn > 0 && Pdf_Dokument::Tekstbredde(tekst, 11) > plass; --tegn) {
            tekst = Venstre(verdi, tegn - 1) + "…";
        }
        pdf.Tekst(Marg + Innrykk, y, 11, tekst);
        // Lines are 17 points apart at size 11.
        y += 17;
    }
    return y;
}

// A round step for axis ticks: 1, 2 or 5 times a power of ten, giving about
// five ticks over the span.
double Rund_Steg(double spenn) {
    // A zero or negative span gets a step of 1 instead of taking the logarithm of zero.
    if (spenn <= 0) return 1;
    const double grov = spenn / 5;
    // The power of ten at or below a fifth of the span; the loop takes the smallest of 1, 2 or 5
    // times it that reaches that fifth. For a span of 1700 the fifth is 340, the power 100 and the
    // step 500. For 3500 the fifth is 700, 5 × 100 falls short, and the step becomes 1000.
    const double tier = std::pow(10.0, std::floor(std::log10(grov)));
    for (double f : {1.0, 2.0, 5.0}) {
        if (f * tier >= grov) return f * tier;
    }
    return 10 * tier;
}

void Hoyde_Avstand_Bilde(Pdf_Dokument& pdf, double topp, const Hel_Bane& bane, const Rapporttekster& t) {
    const double venstre = Marg + 40, bredde = Pdf_Dokument::Bredde - venstre - Marg, hoyde = 210;
    const double bunn = topp + hoyde;
    // The height axis is at least 500 m tall and grows to the highest track or terrain point; the
    // distance axis always spans the map to Kartkant.
    double maks_x = Kartkant, maks_y = 500;
    for (const auto& p : bane.Punkter) maks_y = std::max(maks_y, static_cast<double>(p.Punkt.Hoyde));
    for (const auto& p : Terrengprofil()) maks_y = std::max(maks_y, static_cast<double>(p.Hoyde));
    const double steg_y = Rund_Steg(maks_y);
    // Rounds the top up to a whole step so the last tick lands on the top edge: 1700 with a step
    // of 500 becomes 2000.
    maks_y = std::ceil(maks_y / steg_y) * steg_y;
    // Both maps clamp, so a point beyond an axis is drawn on the frame's edge instead of outside
    // it.
    auto X = [&](double x) { return venstre + std::clamp(x, 0.0, maks_x) / maks_x * bredde; };
    auto Y = [&](double y) { return bunn - std::clamp(y, 0.0, maks_y) / maks_y * hoyde; };

    pdf.Tekst(Marg, topp - 26, 12, t.Bilde, true);
    pdf.Linje(venstre, bunn, venstre + bredde, bunn, 0.8);
    pdf.Linje(venstre, bunn, venstre, topp, 0.8);
    // The small tolerance keeps the top tick when repeated additions of the step land just above
    // maks_y.
    for (double y = 0; y <= maks_y + 1e-6; y += steg_y) {
        pdf.Linje(venstre - 4, Y(y), venstre, Y(y), 0.5);
        const std::string tekst = Kort_Tall(y, 0, t.Desimaltegn);
        // Labels are right-aligned 6 points left of the axis and lowered 3 points to sit level
        // with their tick.
        pdf.Tekst(venstre - 6 - Pdf_Dokument::Tekstbredde(tekst, 8), Y(y) + 3, 8, tekst);
    }
    // Distance ticks are a fixed 2000 m apart, each label centred under its tick.
    const double steg_x = 2000;
    for (double x = 0; x <= maks_x; x += steg_x) {
        pdf.Linje(X(x), bunn, X(x), bunn + 4, 0.5);
        const std::string tekst = Kort_Tall(x, 0, t.Desimaltegn);
        pdf.Tekst(X(x) - Pdf_Dokument::Tekstbredde(tekst, 8) / 2, bunn + 13, 8, tekst);
    }
    pdf.Tekst(venstre + bredde - Pdf_Dokument::Tekstbredde(t.Akse_X, 9), bunn + 26, 9, t.Akse_X);
    pdf.Tekst(Marg, topp - 9, 9, t.Akse_Y);

    // The landing field between its flags.
    pdf.Linje(X(Maal_Start), bunn, X(Maal_Start), bunn - 12, 1.2);
    pdf.Linje(X(Maal_Slutt), bunn, X(Maal_Slutt), bunn - 12, 1.2);

    std::vector<std::pair<double, double>> terreng;
    for (const auto& p : Terrengprofil()) terreng.emplace_back(X(p.Avstand), Y(p.Hoyde));
    pdf.Polylinje(terreng, 0.6);
    std::vector<std::pair<double, double>> spor;
    for (const auto& p : bane.Punkter) spor.emplace_back(X(p.Punkt.Avstand), Y(p.Punkt.Hoyde));
    pdf.Polylinje(spor, 1.6);
    // The dot marks the track's last point, where the flight ended; an empty track gets no dot.
    if (!spor.empty()) pdf.Punkt(spor.back().first, spor.back().second, 5);

    // The legend: thin line the terrain, thick the track.
    const double lx = venstre + 10, ly = topp + 12;
    pdf.Linje(lx, ly - 3, lx + 24, ly - 3, 0.6);
    pdf.Tekst(lx + 30, ly, 8, t.Terreng);
    pdf.Linje(lx, ly + 9, lx + 24, ly + 9, 1.6);
    pdf.Tekst(lx + 30, ly + 12, 8, t.Bane);
}

void Banetabell(Pdf_Dokument& pdf, const Hel_Bane& bane, const Rapporttekster& t) {
    // Two blocks of columns side by side on the second page.
    constexpr double Linjehoyde = 10.5;
    constexpr double Start_Y = Marg + 34;
    // As many rows as fit between the header and 20 points above the bottom margin; the two blocks
    // together hold twice that.
    const int rader_per_blokk = static_cast<int>((Pdf_Dokument::Hoyde - Marg - 20 - Start_Y) / Linjehoyde);
    const int plass = 2 * rader_per_blokk;
    const int antall = static_cast<int>(bane.Punkter.size());
    // The step is antall / (plass − 1) rounded up, keeping one row free for the last point. With
    // room for 100 rows and 450 points the step is 548 / 99 = 5, so points 0, 5, …, 445 fill 90
    // rows and point 449 takes the 91st.
    const int steg = std::max(1, (antall + plass - 2) / (plass - 1));

    std::vector<int> valgt;
    for (int i = 0; i < antall; i += steg) valgt.push_back(i);
    // The last point is added only when the step did not already reach it; with no points the list
    // stays empty.
    if (antall > 0 && valgt.back() != antall - 1) valgt.push_back(antall - 1);

    pdf.Tekst(Marg, Marg, 14, t.Bane, true);
    // The note saying which points are shown appears only when some were skipped.
    if (steg > 1) pdf.Tekst(Marg + 80, Marg, 9, Sett_Inn(t.Utvalg_Mal, {std::to_string(steg)}));

    const double blokkbredde = (Pdf_Dokument::Bredde - 2 * Marg) / 2;
    // The right edge of each of the six columns within a block; headers and cells are
    // right-aligned to these, so numbers line up by their last digit.
    const std::array<double, 6> hoyrekant = {18, 54, 96, 144, 190, 236};
    for (int blokk = 0; blokk < 2; ++blokk) {
        const double x0 = Marg + blokk * blokkbredde;
        for (std::size_t k = 0; k < 6; ++k) {
            const double b = Pdf_Dokument::Tekstbredde(t.Kolonner[k], 7, true);
            pdf.Tekst(x0 + hoyrekant[k] - b, Start_Y - 12, 7, t.Kolonner[k], true);
        }
        pdf.Linje(x0, Start_Y - 8, x0 + hoyrekant[5], Start_Y - 8, 0.5);
    }
    for (std::size_t r = 0; r < valgt.size(); ++r) {
        // Rows fill the first block top to bottom, then the second; the break stops any row beyond
        // both blocks.
        const int blokk = static_cast<int>(r) / rader_per_blokk;
        if (blokk > 1) break;
        const double x0 = Marg + blokk * blokkbredde;
        // The +0.5 puts the first row half a line below Start_Y.
        const double y = Start_Y + (static_cast<int>(r) % rader_per_blokk + 0.5) * Linjehoyde;
        const Fasepunkt& f = bane.Punkter[static_cast<std::size_t>(valgt[r])];
        // Height and distance show whole metres, speed two decimals and temperature one, with
        // trailing zeros trimmed by Kort_Tall.
        const std::array<std::string, 6> celler = {
            std::to_string(f.Fase), Kort_Tall(f.Punkt.Tid_Total, 0, t.Desimaltegn),
            Kort_Tall(std::round(f.Punkt.Hoyde), 0, t.Desimaltegn),
            Kort_Tall(std::round(f.Punkt.Avstand), 0, t.Desimaltegn),
            Kort_Tall(std::round(f.Punkt.Fart * 100) / 100, 2, t.Desimaltegn),
            Kort_Tall(std::round(f.Punkt.Temp * 10) / 10, 1, t.Desimaltegn)};
        for (std::size_t k = 0; k < 6; ++k) {
            pdf.Tekst(x0 + hoyrekant[k] - Pdf_Dokument::Tekstbredde(celler[k], 8), y, 8, celler[k]);
        }
    }
}

void Sidetall(Pdf_Dokument& pdf, int side, int av, const Rapporttekster& t) {
    // Right-aligned to the right margin, 30 points above the page's bottom edge.
    const std::string tekst = Sett_Inn(t.Side_Mal, {std::to_string(side), std::to_string(av)});
    pdf.Tekst(Pdf_Dokument::Bredde - Marg - Pdf_Dokument::Tekstbredde(tekst, 8), Pdf_Dokument::Hoyde - 30, 8,
              tekst);
}

}  // namespace

std::string Flyrapport_Pdf(const Flyturpost& post, const Hel_Bane& bane, const Rapporttekster& t) {
    // The document's title joins the report title and the pilot's name.
    Pdf_Dokument pdf(t.Tittel + " – " + post.Pilot);
    pdf.Ny_Side();
    pdf.Tekst(Marg, Marg + 6, 20, t.Tittel, true);

    std::vector<std::pair<std::string, std::string>> linjer = {
        {t.Pilot, post.Pilot},
        {t.Tidspunkt, post.Tidspunkt},
        {t.Vaer, Vaer_Tekst(post, t)},
        {t.Last, Sett_Inn(t.Last_Mal, {Kort_Tall(post.Last, 1, t.Desimaltegn)})},
        {t.Plan, Plan_Tekst(post, t.Plan_Mal, ", ", t.Desimaltegn)},
        {t.Utfall, Utfallsnavn(t, post.Kode)},
    };
    // Only a post with a score, that is a target landing, gets the score line.
    if (!post.Poeng.empty()) {
        std::string poeng = post.Poeng;
        for (char& c : poeng) {
            // The score is stored with a decimal point; each point becomes the first byte of the
            // decimal sign, or stays a point when that sign is empty.
            if (c == '.') c = t.Desimaltegn.empty() ? '.' : t.Desimaltegn[0];
        }
        linjer.emplace_back(t.Poeng, Sett_Inn(t.Poeng_Mal, {poeng}));
    }
    linjer.emplace_back(t.Flytid, Flytid_Tekst_Av(post.Tid_Total, t));
    // The lift line uses the load plus the balloon's own weight, and turns the lift temperature
    // from Loftetemperatur, in kelvin, into degrees Celsius.
    const double loft_kg = post.Last + Ballongvekt;
    linjer.emplace_back(t.Loftdiagram,
                        Sett_Inn(t.Loft_Mal, {Kort_Tall(loft_kg, 1, t.Desimaltegn),
                                              Kort_Tall(Loftetemperatur(post.Bakketemp, loft_kg) - 273.0, 1,
                                                        t.Desimaltegn)}));
    // The fact lines start 40 points below the top margin, under the title. The picture's top lies
    // 40 points below the last fact line, leaving room for its heading 26 points above it.
    const double y = Faktalinjer(pdf, Marg + 40, linjer);

    Hoyde_Avstand_Bilde(pdf, y + 40, bane, t);
    Sidetall(pdf, 1, 2, t);

    pdf.Ny_Side();
    Banetabell(pdf, bane, t);
    Sidetall(pdf, 2, 2, t);
    return pdf.Bytes();
}

std::string Flyrapport_Pdf(const Flyturpost& post, const Rapporttekster& t) {
    // Rebuilds only the weather, load and plan from the post. Beregn_Hel_Bane then computes the
    // flight again, with phase 2 only when the post had one, so the picture and table show the
    // recomputed flight.
    Flytur_Data data;
    data.Vindprofil = static_cast<std::int16_t>(post.Vindprofil);
    data.Bakketemp = post.Bakketemp;
    data.Last = post.Last;
    data.Temp_Fase1 = post.Temp_Fase1;
    data.Tid_Fase1 = post.Tid_Fase1;
    data.Temp_Fase2 = post.Temp_Fase2;
    data.Tid_Fase2 = post.Tid_Fase2;
    data.Pilot_Navn = post.Pilot;
    const Hel_Bane bane = Beregn_Hel_Bane(data, post.Med_Fase2);
    return Flyrapport_Pdf(post, bane, t);
}

std::string Sertifikat_Pdf(const Flyturpost& post, const Rapporttekster& t) {
    Pdf_Dokument pdf(t.Sertifikat + " – " + post.Pilot);
    pdf.Ny_Side();
    // A double frame round the page, as on the certificate on screen.
    const double b = Pdf_Dokument::Bredde, h = Pdf_Dokument::Hoyde;
    // The outer frame, 36 points in, is drawn 2 points thick; the inner one, 42 points in, is 0.6.
    for (double inn : {36.0, 42.0}) {
        pdf.Polylinje({{inn, inn}, {b - inn, inn}, {b - inn, h - inn}, {inn, h - inn}, {inn, inn}}, inn < 40 ? 2.0 : 0.6);
    }
    // Centres a text across the page by its measured width in that size and weight.
    auto Midt = [&](double y, double storrelse, const std::string& tekst, bool fet) {
        pdf.Tekst((b - Pdf_Dokument::Tekstbredde(tekst, storrelse, fet)) / 2, y, storrelse, tekst, fet);
    };
    Midt(150, 30, t.Sertifikat, true);
    Midt(210, 22, post.Pilot, true);
    Midt(245, 12, t.Sertifikat_Tekst, false);

    std::string poeng = post.Poeng;
    for (char& c : poeng) {
        if (c == '.') c = t.Desimaltegn.empty() ? '.' : t.Desimaltegn[0];
    }
    Faktalinjer(pdf, 320,
                {{t.Last, Sett_Inn(t.Last_Mal, {Kort_Tall(post.Last, 1, t.Desimaltegn)})},
                 {t.Vaer, Vaer_Tekst(post, t)},
                 {t.Plan, Plan_Tekst(post, t.Plan_Mal, ", ", t.Desimaltegn)},
                 {t.Flytid, Flytid_Tekst_Av(post.Tid_Total, t)},
                 {t.Propanforbruk, Sett_Inn(t.Propan_Mal, {poeng})},
                 {t.Tidspunkt, post.Tidspunkt}});
    return pdf.Bytes();
}

std::string Innleveringsnavn(const Flyturpost& post, std::string_view hva) {
    // The date part only: a time's colon is no file-name character.
    std::string dato = post.Tidspunkt.substr(0, post.Tidspunkt.find(' '));
    return post.Pilot + " " + dato + " " + std::string(hva);
}

Rapporttekster Oversatte_Rapporttekster(const Oversetter& oversett, std::string desimaltegn) {
    Rapporttekster t;
    t.Desimaltegn = std::move(desimaltegn);
    // Each text's current value, its Bokmål default, is the key it is looked up by in context
    // "Flyrapport"; of the outcome names only index 0 is translated this way.
    for (std::string* tekst :
         {&t.Tittel, &t.Pilot, &t.Tidspunkt, &t.Vaer, &t.Vaer_Mal, &t.Last, &t.Last_Mal, &t.Plan, &t.Plan_Mal,
          &t.Utfall, &t.Poeng, &t.Poeng_Mal, &t.Flytid, &t.Flytid_Mal, &t.Loftdiagram, &t.Loft_Mal, &t.Bilde,
          &t.Akse_X, &t.Akse_Y, &t.Terreng, &t.Bane, &t.Utvalg_Mal, &t.Side_Mal, &t.Sertifikat,
          &t.Sertifikat_Tekst, &t.Propanforbruk, &t.Propan_Mal, &t.Utfallsnavn[0]})
        *tekst = oversett("Flyrapport", *tekst);
    for (std::string& kolonne : t.Kolonner) kolonne = oversett("Flyrapport", kolonne);
    // Outcome and wind names from index 1 on are replaced by the flight's own names in context
    // "Flytur"; the blank wind name at index 0 stays blank.
    for (std::size_t kode = 1; kode < t.Utfallsnavn.size(); ++kode)
        t.Utfallsnavn[kode] = oversett("Flytur", Terreng_Navn(static_cast<int>(kode)));
    for (std::size_t vind = 1; vind < t.Vindprofilnavn.size(); ++vind)
        t.Vindprofilnavn[vind] = oversett("Flytur", Vindprofil_Navn(static_cast<int>(vind)));
    return t;
}

}  // namespace svevelab
