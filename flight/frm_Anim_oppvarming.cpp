// The ground heating before lift-off. It only shows what happens: the energy
// it stands for is already booked in point 0 of the phase-1 track.
#include <cmath>

#include "flight/frm_Anim.h"
#include "physics/ballongmodell.h"
#include "platform/farger.h"
#include "platform/plattform.h"

namespace svevelab {

void frm_Anim::Flammer_og_Bakkeoppvarming() {
    const double t0 = data.Bakketemp;
    const double t1 = data.Temp_Fase1;

    // Hotter plans heat longer: 1 to 5 minutes, shown in 7 frames a minute.
    const double ra = (t1 - t0 - 31) * 4 / 89 + 1;
    const auto minutter = static_cast<std::int16_t>(std::nearbyint(ra));  // ties to even
    Tidsforskyvning = static_cast<float>((minutter * 60.0) / 5);

    const auto propan = static_cast<float>(Bakkeoppvarming_Energi(data.Bakketemp, data.Temp_Fase1) /
                                           Brennverdi_Propan);
    const int bilder = 7 * minutter;
    for (int f = 0; f <= bilder - 1; ++f) {
        Vis_Flammebilde(f % Antall_Flammer);
        plattform().Vent(0.15);
        PropanFlaske_Verdi(static_cast<float>(Full_Propantank - f * static_cast<double>(propan) / bilder));
        Forbruk_Verdi(static_cast<float>(static_cast<double>(propan) / data.Last * f / bilder * 1000));
        pic_Temp_Kurve->ForeColor = Programfarge(Fargerolle::Fase1_Kurve);
        const double tc = (t1 - t0) / bilder * f + (t0 - 273);
        if (static_cast<float>(tc) > 30)
            Merk_Temp_Kurve(static_cast<float>(tc), static_cast<float>(Tidsforskyvning / bilder * f));
    }
    Vis_Flammebilde(1);
}

}  // namespace svevelab
