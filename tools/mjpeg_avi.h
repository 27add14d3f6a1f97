// Writes a Motion-JPEG video as a classic AVI file (RIFF "AVI ", one video
// stream, every frame a JPEG picture and a key frame, an "idx1" index at the
// end). Plain C++ so that the video generator needs nothing but our own code;
// the JPEG pictures are made by the caller.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace svevelab::avi {

struct Videoformat {
    std::uint32_t bredde = 0;
    std::uint32_t hoyde = 0;
    std::uint32_t bilder_per_sekund = 0;
};

namespace detalj {

inline void Skriv_U32(std::vector<std::uint8_t>& ut, std::uint32_t verdi) {
    for (int i = 0; i < 4; ++i) ut.push_back(static_cast<std::uint8_t>(verdi >> (8 * i)));
}

inline void Skriv_U16(std::vector<std::uint8_t>& ut, std::uint16_t verdi) {
    ut.push_back(static_cast<std::uint8_t>(verdi));
    ut.push_back(static_cast<std::uint8_t>(verdi >> 8));
}

inline void Skriv_Fourcc(std::vector<std::uint8_t>& ut, const char (&kode)[5]) {
    for (int i = 0; i < 4; ++i) ut.push_back(static_cast<std::uint8_t>(kode[i]));
}

inline void Sett_U32(std::vector<std::uint8_t>& ut, std::size_t plass, std::uint32_t verdi) {
    for (int i = 0; i < 4; ++i) ut[plass + i] = static_cast<std::uint8_t>(verdi >> (8 * i));
}

// Starts a chunk or list and returns where its size field lies; Avslutt
// fills the size in once the content is written.
inline std::size_t Start_Blokk(std::vector<std::uint8_t>& ut, const char (&kode)[5]) {
    Skriv_Fourcc(ut, kode);
    const std::size_t plass = ut.size();
    Skriv_U32(ut, 0);
    return plass;
}

inline std::size_t Start_Liste(std::vector<std::uint8_t>& ut, const char (&type)[5],
                               const char (&navn)[5]) {
    const std::size_t plass = Start_Blokk(ut, type);
    Skriv_Fourcc(ut, navn);
    return plass;
}

inline void Avslutt_Blokk(std::vector<std::uint8_t>& ut, std::size_t storrelse_plass) {
    const std::size_t lengde = ut.size() - storrelse_plass - 4;
    Sett_U32(ut, storrelse_plass, static_cast<std::uint32_t>(lengde));
    // RIFF chunks start on even offsets; the pad byte is not counted.
    if (lengde % 2 != 0) ut.push_back(0);
}

}  // namespace detalj

// The whole file in memory. Throws std::invalid_argument for an empty
// format or frame list, and std::length_error when the file would not fit
// the 32-bit sizes of AVI 1.0.
inline std::vector<std::uint8_t> Lag_Mjpeg_Avi(const Videoformat& format,
                                               const std::vector<std::vector<std::uint8_t>>& bilder) {
    using namespace detalj;
    if (format.bredde == 0 || format.hoyde == 0 || format.bilder_per_sekund == 0)
        throw std::invalid_argument("AVI: bredde, høyde og bildefrekvens må være over null");
    if (bilder.empty()) throw std::invalid_argument("AVI: ingen bilder");

    std::uint64_t sum = 0;
    std::uint32_t storste = 0;
    for (const auto& bilde : bilder) {
        if (bilde.empty()) throw std::invalid_argument("AVI: tomt bilde");
        sum += bilde.size() + 8 + 1 + 16;
        if (bilde.size() > storste) storste = static_cast<std::uint32_t>(bilde.size());
    }
    // Headers take well under 1 KiB; keep a safe margin below 4 GiB.
    if (sum > 0xF0000000ull) throw std::length_error("AVI: filen blir for stor for AVI 1.0");

    const auto antall = static_cast<std::uint32_t>(bilder.size());
    const std::uint32_t mikrosek_per_bilde = 1000000u / format.bilder_per_sekund;
    const std::uint32_t bufferstorrelse = storste + 8;
    const auto bytes_per_sekund =
        static_cast<std::uint32_t>(sum / antall * format.bilder_per_sekund);

    std::vector<std::uint8_t> ut;
    ut.reserve(static_cast<std::size_t>(sum) + 512);

    const std::size_t riff = Start_Liste(ut, "RIFF", "AVI ");

    const std::size_t hdrl = Start_Liste(ut, "LIST", "hdrl");
    const std::size_t avih = Start_Blokk(ut, "avih");
    Skriv_U32(ut, mikrosek_per_bilde);
    Skriv_U32(ut, bytes_per_sekund);
    Skriv_U32(ut, 0);      // padding granularity
    Skriv_U32(ut, 0x10);   // AVIF_HASINDEX
    Skriv_U32(ut, antall);
    Skriv_U32(ut, 0);      // initial frames
    Skriv_U32(ut, 1);      // streams
    Skriv_U32(ut, bufferstorrelse);
    Skriv_U32(ut, format.bredde);
    Skriv_U32(ut, format.hoyde);
    for (int i = 0; i < 4; ++i) Skriv_U32(ut, 0);
    Avslutt_Blokk(ut, avih);

    const std::size_t strl = Start_Liste(ut, "LIST", "strl");
    const std::size_t strh = Start_Blokk(ut, "strh");
    Skriv_Fourcc(ut, "vids");
    Skriv_Fourcc(ut, "MJPG");
    Skriv_U32(ut, 0);  // flags
    Skriv_U16(ut, 0);  // priority
    Skriv_U16(ut, 0);  // language
    Skriv_U32(ut, 0);  // initial frames
    Skriv_U32(ut, 1);  // scale
    Skriv_U32(ut, format.bilder_per_sekund);  // rate: rate / scale frames per second
    Skriv_U32(ut, 0);  // start
    Skriv_U32(ut, antall);
    Skriv_U32(ut, bufferstorrelse);
    Skriv_U32(ut, 0xFFFFFFFFu);  // quality: default
    Skriv_U32(ut, 0);            // sample size: varies
    Skriv_U16(ut, 0);
    Skriv_U16(ut, 0);
    Skriv_U16(ut, static_cast<std::uint16_t>(format.bredde));
    Skriv_U16(ut, static_cast<std::uint16_t>(format.hoyde));
    Avslutt_Blokk(ut, strh);

    const std::size_t strf = Start_Blokk(ut, "strf");  // BITMAPINFOHEADER
    Skriv_U32(ut, 40);
    Skriv_U32(ut, format.bredde);
    Skriv_U32(ut, format.hoyde);
    Skriv_U16(ut, 1);   // planes
    Skriv_U16(ut, 24);  // bits per pixel once decoded
    Skriv_Fourcc(ut, "MJPG");
    Skriv_U32(ut, format.bredde * format.hoyde * 3);
    for (int i = 0; i < 4; ++i) Skriv_U32(ut, 0);
    Avslutt_Blokk(ut, strf);
    Avslutt_Blokk(ut, strl);
    Avslutt_Blokk(ut, hdrl);

    // Index offsets count from the "movi" name of the frame list.
    const std::size_t movi = Start_Liste(ut, "LIST", "movi");
    const std::size_t movi_start = movi + 4;
    std::vector<std::uint32_t> plasser;
    plasser.reserve(antall);
    for (const auto& bilde : bilder) {
        plasser.push_back(static_cast<std::uint32_t>(ut.size() - movi_start));
        const std::size_t blokk = Start_Blokk(ut, "00dc");
        ut.insert(ut.end(), bilde.begin(), bilde.end());
        Avslutt_Blokk(ut, blokk);
    }
    Avslutt_Blokk(ut, movi);

    const std::size_t idx1 = Start_Blokk(ut, "idx1");
    for (std::uint32_t i = 0; i < antall; ++i) {
        Skriv_Fourcc(ut, "00dc");
        Skriv_U32(ut, 0x10);  // AVIIF_KEYFRAME
        Skriv_U32(ut, plasser[i]);
        Skriv_U32(ut, static_cast<std::uint32_t>(bilder[i].size()));
    }
    Avslutt_Blokk(ut, idx1);

    Avslutt_Blokk(ut, riff);
    return ut;
}

}  // namespace svevelab::avi
