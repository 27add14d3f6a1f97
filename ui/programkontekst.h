// What every window of a run shares: the one flight record, and the windows
// themselves. A window is created ("loaded") the first time it is asked for
// and lives until it is closed with Lukk; hidden windows keep their state.
// Each window class is constructed from the context: Vindu(Programkontekst&).
// The context also gives all windows the same keyboard: Enter presses the
// focused button.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <typeindex>

#include "physics/flytur_data.h"
#include "ui/enter_trykker_knapp.h"

namespace svevelab {

class Programkontekst {
public:
    explicit Programkontekst(Flytur_Data& flytur_data);
    ~Programkontekst();
    Programkontekst(const Programkontekst&) = delete;
    Programkontekst& operator=(const Programkontekst&) = delete;

    Flytur_Data& data;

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
