/*
 * Gives the text a screen reader speaks for each picture of the main menu, the help panels and the
 * slide show. Each function returns a source text marked with QT_TRANSLATE_NOOP in the
 * "Bildebeskrivelser" context and translates nothing itself. The caller passes the text together
 * with Bilde_Kontekst to get it in the written standard in use. Lysbilde_Beskrivelse draws on
 * Hjelpebilde_Beskrivelse for the slides that repeat a help panel's picture.
 */
#include "menu/bildebeskrivelser.h"

#include <QtGlobal>

#include <array>

#include "menu/lysbildetekster.h"

namespace svevelab {

const char* Kart_Beskrivelse() {
    // QT_TRANSLATE_NOOP hands back the string literal unchanged and only marks it for extraction,
    // so the pointer stays valid for the whole program.
    return QT_TRANSLATE_NOOP("Bildebeskrivelser",
                             "Kart over øyene og fjordene i flyområdet. Ruta fra Lyfjord til Eidkjosen "
                             "er en rød strek mellom to røde prikker.");
}

const char* Rutetegning_Beskrivelse() {
    return QT_TRANSLATE_NOOP("Bildebeskrivelser",
                             "Tegning av ruta sett fra siden: ballongen stiger fra Lyfjord til venstre, "
                             "over to fjell med snø på toppen, og ned til landingsplassen i Eidkjosen "
                             "mellom to røde flagg til høyre. Foran ligger havet med et skip; sol og skyer "
                             "på himmelen.");
}

// Chooses by panel with one case for each of the three enumerators; the texts describe the
// pictures and do not explain the physics.
const char* Hjelpebilde_Beskrivelse(Hjelpepanel_Valg panel) {
    switch (panel) {
    case Hjelpepanel_Valg::Faser:
        return QT_TRANSLATE_NOOP("Bildebeskrivelser",
                                 "Flyturens tre faser i et eksempel: øverst temperaturen i ballongen "
                                 "over tid, nederst landskapet med vinden og ballongens bane fra start "
                                 "til landing mellom flaggene. Fase 1 er rød, fase 2 grønn og fase 3 blå.");
    case Hjelpepanel_Valg::Loeftdiagram:
        return QT_TRANSLATE_NOOP("Bildebeskrivelser",
                                 "Et lite løftdiagram med et regneeksempel: fra 400 kg i alt bort til "
                                 "kurven for 5 °C ute, og derfra ned til temperaturen lufta i ballongen "
                                 "må ha for å løfte vekta.");
    case Hjelpepanel_Valg::Instrumenter:
        return QT_TRANSLATE_NOOP("Bildebeskrivelser",
                                 "Instrumentene i flyvinduet: termometer med temperaturkurve, "
                                 "propantank, brenner med flamme, forbruksmåler og klokke.");
    }
    // Reached only for a value of Hjelpepanel_Valg outside the three enumerators; callers then get
    // nullptr and must not pass it on as text.
    return nullptr;
}

const char* Lysbilde_Beskrivelse(int bilde_nr) {
    // The table is built once, on the first call, and its order follows the slides: entry 0
    // belongs to slide Forste_Lysbilde, entry 10 to Forste_Lysbilde + 10.
    static const std::array<const char*, 11> Bilder = {
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "Gammelt stikk: den første bemannede ballongen letter fra slottshagen ved "
                          "La Muette i 1783. To menn vinker med hatten fra galleriet rundt ballongen, "
                          "og en folkemengde ser på."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "En moderne stripete varmluftballong med kurven, sett nedenfra mot en blå himmel."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "En flettet kurv med propanflasker og rammen med den doble brenneren over."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "Ballongduken ligger utover gresset og blåses opp med luft fra en vifte."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "Ballongduken er halvveis fylt og ligger på siden; vifta blåser fortsatt luft inn."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "Brenneren blåser en stor flamme inn i åpningen av duken mens ballongen fylles."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "En varmluftballong i fri flukt over åkrer, en fjord og fjell med snø."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "En reklameballong formet som en melkekartong, høyt over landskapet."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "En gassballong i nett med en kurv og to piloter; folk på bakken ser opp på den."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "Et luftskip med gondol, propeller og ror over kysten."),
        QT_TRANSLATE_NOOP("Bildebeskrivelser",
                          "Oppskåret skisse av ballongen som fløy jorda rundt: en heliumcelle øverst, "
                          "en kjegle med varmluft under og gondolen nederst."),
    };
    // A number outside Forste_Lysbilde..Siste_Lysbilde, including any negative one, gives nullptr
    // before any indexing.
    if (bilde_nr < Forste_Lysbilde || bilde_nr > Siste_Lysbilde) return nullptr;
    // The offset from the first slide, e.g. Forste_Lysbilde + 3 gives i = 3 and the text about the
    // envelope being blown up by a fan.
    const int i = bilde_nr - Forste_Lysbilde;
    // The first eleven offsets, 0 to 10, come straight from the table.
    if (i < static_cast<int>(Bilder.size())) return Bilder[static_cast<std::size_t>(i)];
    // The last three slides repeat the help panels: instruments, lift diagram, phases.
    static constexpr Hjelpepanel_Valg Hjelp[] = {Hjelpepanel_Valg::Instrumenter, Hjelpepanel_Valg::Loeftdiagram,
                                                  Hjelpepanel_Valg::Faser};
    // Offsets from 11 up map into Hjelp, e.g. i = 11 gives Hjelp[0], the instruments panel, and i
    // = 13 gives the phases panel, so those slides speak the same text as the help panel.
    return Hjelpebilde_Beskrivelse(Hjelp[i - static_cast<int>(Bilder.size())]);
}

}  // namespace svevelab
