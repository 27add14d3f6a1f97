/*
 * Scores a target landing and keeps the score file's top three per weather situation. An entry is
 * the score text, "£", a padded name and a date. Med_Rangert_Post reads the three keys of the
 * flight's situation from the INI text, puts placeholders in empty ranks, ranks the new entry in
 * and writes all three back. Lagre_Resultat wraps that in a lock, a read that refuses unreadable
 * files and a whole-file replacement, turning each failure into a Lagring value that
 * Lagringsfeil_Grunn words for the pupil.
 */
#include "score/poeng.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <new>

#include "physics/ballongmodell.h"
#include "text/fil.h"
#include "text/oversettbar.h"
#include "text/profilfil.h"
#include "text/tekst.h"

namespace svevelab {

namespace {

constexpr int Navnebredde = 25;

double Tall_Av(std::string_view tekst) { return Les_Ledende_Tall(tekst); }

}  // namespace

double Poeng(const Flytur_Data& data) {
    return Gram_Propan_Per_Kg(data.Slutt_Energi, data.Last);
}

std::string Propanforbruk_Tekst(int kode, const Flytur_Data& data, std::string_view desimaltegn) {
    if (kode != Kode_Maal) return "";
    return Format_Poeng(Poeng(data), desimaltegn);
}

std::string Resultatpost(std::string_view poengtekst, std::string_view pilot_navn,
                         std::string_view dato) {
    std::string navn = Venstre(pilot_navn, Navnebredde);
    navn += Mellomrom(Navnebredde - Tegn_Lengde(navn));
    return std::string(poengtekst) + std::string(Poeng_Skille) + navn + "     Dato: " +
           std::string(dato);
}

std::string Poeng_Del(std::string_view post) {
    std::string del(post.substr(0, post.find(Poeng_Skille)));
    double tall = Tall_Av(del);
    if (Tegn_Lengde(del) == 5 && tall > 10 && tall < 100) del += '0';
    return del;
}

std::string Pilot_Del(std::string_view post) {
    std::size_t skille = post.find(Poeng_Skille);
    if (skille == std::string_view::npos) return "";
    // Stepped over by the separator's byte length, so a multi-byte "£" is skipped whole.
    return std::string(post.substr(skille + Poeng_Skille.size()));
}

std::array<std::string, 3> Ranger_Resultat(const std::array<std::string, 3>& gamle,
                                           std::string_view ny) {
    // Lower scores rank higher, and placeholders read as 1001 to 1003, so a real score below them
    // fills an empty rank. Example: old 30, 40, 1003 and new 35: only the second test holds,
    // giving 30, 35, 40. A tie goes before the old entry, and a score above all three leaves the
    // ranks unchanged.
    const double s1 = Tall_Av(Poeng_Del(gamle[0]));
    const double s2 = Tall_Av(Poeng_Del(gamle[1]));
    const double s3 = Tall_Av(Poeng_Del(gamle[2]));
    const double n = Tall_Av(Poeng_Del(ny));
    const std::string nytt(ny);
    std::array<std::string, 3> svar = gamle;
    // Every test that holds sets all three; the last one that holds decides.
    if (s1 >= n) svar = {nytt, gamle[0], gamle[1]};
    if (s1 < n && s2 >= n) svar = {gamle[0], nytt, gamle[1]};
    if (s2 < n && s3 >= n) svar = {gamle[0], gamle[1], nytt};
    if (s3 < n) svar = gamle;
    return svar;
}

std::string Plassholder(int rang) {
    switch (rang) {
        case 1: return "1001£xxx";
        case 2: return "1002£yyy";
        case 3: return "1003£zzz";
        default: return "";
    }
}

std::optional<std::array<std::string, 3>> Resultat_Nokler(int vindprofil, float bakketemp) {
    std::string vind;
    switch (vindprofil) {
        case Vindprofil_Variabel: vind = "Variabel"; break;
        case Vindprofil_Jevn: vind = "Jevn"; break;
        case Vindprofil_Okende: vind = "Okende"; break;
        default: return std::nullopt;
    }
    // Compared as bit patterns, so only the exact float values of Bakketemp_Hoy and Bakketemp_Lav
    // match; any other value, NaN included, gives no keys.
    const auto bits = std::bit_cast<std::uint32_t>(bakketemp);
    std::string temp;
    if (bits == std::bit_cast<std::uint32_t>(Bakketemp_Hoy)) {
        temp = "_Hoy_Nr";
    } else if (bits == std::bit_cast<std::uint32_t>(Bakketemp_Lav)) {
        temp = "_Lav_Nr";
    } else {
        return std::nullopt;
    }
    // Vindprofil_Jevn with Bakketemp_Lav gives "Jevn_Lav_Nr1" to "Jevn_Lav_Nr3".
    return std::array<std::string, 3>{vind + temp + "1", vind + temp + "2", vind + temp + "3"};
}

std::array<std::string, 3> Klargjor_Plasser(const std::array<std::string, 3>& lagret) {
    std::array<std::string, 3> svar;
    for (int i = 0; i < 3; ++i) {
        std::string verdi = Komma_Til_Punktum(lagret[static_cast<std::size_t>(i)]);
        // A stored "36.776" with no "£" counts as empty and becomes the placeholder of its rank,
        // as does any value whose leading number reads as 0.
        bool tom = Tall_Av(verdi) == 0.0 || verdi.find(Poeng_Skille) == std::string::npos;
        svar[static_cast<std::size_t>(i)] = tom ? Plassholder(i + 1) : verdi;
    }
    return svar;
}

std::optional<std::string> Med_Rangert_Post(std::string innhold, const Flytur_Data& data,
                                            std::string_view ny_post) {
    const auto nokler = Resultat_Nokler(data.Vindprofil, data.Bakketemp);
    if (!nokler) return std::nullopt;
    std::array<std::string, 3> lagret;
    for (std::size_t i = 0; i < 3; ++i) {
        lagret[i] = Ini_Verdi_I_Tekst(innhold, Score_Seksjon, (*nokler)[i]);
    }
    // The new entry gets the same comma-to-point change, so all four are ranked and stored with a
    // point.
    const auto rangert = Ranger_Resultat(Klargjor_Plasser(lagret), Komma_Til_Punktum(ny_post));
    for (std::size_t i = 0; i < 3; ++i) {
        innhold = Med_Ini_Verdi(innhold, Score_Seksjon, (*nokler)[i], rangert[i]);
    }
    return innhold;
}

namespace {

// Unlisted errno values, 0 included, fall to Annen_Feil.
Lagring Lagring_For_Feilkode(int feilkode) {
    switch (feilkode) {
        case EACCES:
        case EPERM: return Lagring::Ingen_Tilgang;
        case EROFS: return Lagring::Skrivebeskyttet;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Lagring::Disken_Er_Full;
        case EISDIR:
        case ENXIO: return Lagring::Ikke_Vanlig_Fil;
        default: return Lagring::Annen_Feil;
    }
}

}  // namespace

Lagringsresultat Lagringsfeil_For(int feilkode) { return {Lagring_For_Feilkode(feilkode), feilkode}; }

Lagringsresultat Laasfeil(const Fillaas& laas) {
    // The special-file and timeout cases are checked before any errno and carry Feilkode 0.
    if (laas.Spesialfil()) return {Lagring::Laasfil_Ikke_Vanlig, 0};
    if (laas.Utlopt()) return {Lagring::Opptatt, 0};
    return Lagringsfeil_For(laas.Feilkode());
}

Lagringsresultat Lesefeil(const Filinnhold& fil) {
    if (fil.Spesialfil) return {Lagring::Ikke_Vanlig_Fil, 0};
    if (fil.For_Stor) return {Lagring::For_Stor, fil.Feilkode};
    // A refused read is Uleselig_Fil rather than Ingen_Tilgang, since no write was tried.
    if (fil.Feilkode == EACCES || fil.Feilkode == EPERM) return {Lagring::Uleselig_Fil, fil.Feilkode};
    return Lagringsfeil_For(fil.Feilkode);
}

Lagringsresultat Lagre_Resultat(const std::string& filsti, const Flytur_Data& data, std::string_view ny_post,
                                double maks_ventetid, const std::function<void()>& mens_vi_venter) noexcept {
    try {
        // Checked before the lock file is opened, so an unknown weather touches nothing on disk.
        if (!Resultat_Nokler(data.Vindprofil, data.Bakketemp)) return {Lagring::Ingen_Situasjon, 0};
        // Without the lock another copy could write between our read and
        // our write, and its entry would be lost.
        Fillaas laas(filsti + ".lock", maks_ventetid, mens_vi_venter);
        if (!laas.Holdt()) return Laasfeil(laas);
        Fjern_Etterlatte_Nyfiler(filsti);

        // Any status other than Feil goes on with fil.Bytes as the board.
        Filinnhold fil = Les_Fil(filsti, Poengfil_Maks_Bytes);
        // Never overwrite what we cannot read.
        if (fil.Status == Lesestatus::Feil) return Lesefeil(fil);

        const auto innhold = Med_Rangert_Post(std::move(fil.Bytes), data, ny_post);
        if (!innhold) return {Lagring::Ingen_Situasjon, 0};
        const Skriveutfall skrevet = Erstatt_Fil(filsti, *innhold);
        if (!skrevet) return Lagringsfeil_For(skrevet.Feilkode);
        return {Lagring::Lagret, 0};
    } catch (const std::bad_alloc&) {
        return {Lagring::Annen_Feil, ENOMEM};
    } catch (...) {
        return {Lagring::Annen_Feil, 0};
    }
}

// Annen_Feil, and any value outside the enum, reach the general phrase after the switch.
std::string Lagringsfeil_Grunn(const Lagringsresultat& resultat) {
    switch (resultat.Utfall) {
        case Lagring::Lagret:
        case Lagring::Ingen_Situasjon: return "";
        case Lagring::Ingen_Tilgang: return OVERSETTBAR("Lagring", "programmet har ikke lov til å skrive i mappen");
        case Lagring::Skrivebeskyttet: return OVERSETTBAR("Lagring", "disken er skrivebeskyttet");
        case Lagring::Disken_Er_Full: return OVERSETTBAR("Lagring", "disken er full");
        case Lagring::Ikke_Vanlig_Fil: return OVERSETTBAR("Lagring", "resultatfilen er ikke en vanlig fil");
        case Lagring::Uleselig_Fil: return OVERSETTBAR("Lagring", "resultatfilen kan ikke leses");
        case Lagring::Opptatt: return OVERSETTBAR("Lagring", "resultatfilen er i bruk av et annet program");
        case Lagring::For_Stor: return OVERSETTBAR("Lagring", "resultatfilen er altfor stor til å være en resultatliste");
        case Lagring::Laasfil_Ikke_Vanlig: return OVERSETTBAR("Lagring", "låsefilen ved siden av resultatfilen er ikke en vanlig fil");
        case Lagring::Annen_Feil: break;
    }
    return OVERSETTBAR("Lagring", "feil ved skriving til disken");
}

}  // namespace svevelab
