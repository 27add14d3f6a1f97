// What every window of a run shares: the one flight record, and the windows
// themselves. A window is created ("loaded") the first time it is asked for
// and lives until it is closed with Lukk; hidden windows keep their state.
// Each window class is constructed from the context: Vindu(Programkontekst&).
// The context also gives all windows the same keyboard: Enter presses the
// focused button.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "physics/flytur_data.h"
#include "platform/twips.h"
#include "ui/enter_trykker_knapp.h"

namespace svevelab {

// The three panels of the help window.
enum class Hjelpepanel_Valg { Faser, Loeftdiagram, Instrumenter };

// The ways a window reaches windows that lie above its own folder. The main
// menu's folder fills them in once, at start-up (Koble_Programmet), so a
// window never includes a window folder above its own. One left empty throws
// std::bad_function_call when it is used.
struct Vindusveier {
    // The main menu's outer place (twips), or where it opens when it is not
    // loaded: windows of the start sequence are placed by it.
    std::function<twips::Vindusplass()> Hovedmeny_Plass;
    // The main menu shown (loaded if it is not).
    std::function<void()> Vis_Hovedmeny;
    // The last step of the start sequence: the main menu closes and the
    // flight window opens for a new plan.
    std::function<void()> Apne_Flyvindu;
    // Back to the flight window as it was left, the focus on "&Prøv igjen".
    std::function<void()> Vis_Flyvindu_Igjen;
    // The flight window if it is loaded, otherwise nullptr.
    std::function<QWidget*()> Flyvindu;
    // The flight window made active with the focus on "&Prøv igjen", if it is
    // loaded.
    std::function<void()> Tilbake_Til_Flyvindu;
    // The window the pupil works from: the main menu while it is shown,
    // else the flight window while it is shown, else nullptr. The windows of
    // the start sequence stay above it (Vis_Vindu_Over).
    std::function<QWidget*()> Arbeidsvindu;
    // The load window (loaded if it is not), not yet shown.
    std::function<QWidget&()> Lastvindu;
    // "Om programmet", modal.
    std::function<void()> Vis_Om_Programmet;
    // A help panel with its top-right corner on the anchor's.
    std::function<void(Hjelpepanel_Valg, const twips::Vindusplass&)> Vis_Hjelp;
};

class Programkontekst {
public:
    explicit Programkontekst(Flytur_Data& flytur_data);
    ~Programkontekst();
    Programkontekst(const Programkontekst&) = delete;
    Programkontekst& operator=(const Programkontekst&) = delete;

    Flytur_Data& data;
    Vindusveier veier;
    // The pilot's name a restart of the program kept: offered once, in the
    // next name box "Starte på flytur" shows, so that the name the pupil was
    // told is kept is there to accept.
    std::string Pilotnavn_Fra_Omstart;

    // The window of this class, created if it is not loaded.
    template <class Vindu>
    Vindu& Hent() {
        if (Vindu* finnes = Lastet<Vindu>()) return *finnes;
        auto* nytt = new Vindu(*this);
        vinduer_[std::type_index(typeid(Vindu))] = nytt;
        return *nytt;
    }

    // The window of this class if it is loaded, otherwise nullptr.
    template <class Vindu>
    Vindu* Lastet() const {
        auto it = vinduer_.find(std::type_index(typeid(Vindu)));
        if (it == vinduer_.end() || it->second.isNull()) return nullptr;
        return static_cast<Vindu*>(it->second.data());
    }

    // Closes the window for good: it is hidden at once and destroyed when
    // control returns to the event loop, so a window may close itself from
    // its own handler. The next Hent creates it afresh.
    template <class Vindu>
    void Lukk() {
        auto it = vinduer_.find(std::type_index(typeid(Vindu)));
        if (it == vinduer_.end()) return;
        QPointer<QWidget> vindu = it->second;
        vinduer_.erase(it);
        if (vindu) {
            vindu->hide();
            vindu->deleteLater();
        }
    }

private:
    std::map<std::type_index, QPointer<QWidget>> vinduer_;
    Enter_Trykker_Knapp enter_;  // in every window of the run
};

}  // namespace svevelab
