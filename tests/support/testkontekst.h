// The window context as the program sets it up: every way between the
// windows filled in by the top (Koble_Programmet), so the windows under test
// reach the others as they do in the program.
#pragma once

#include "menu/programkobling.h"
#include "ui/programkontekst.h"

namespace svevelab {

class Testkontekst : public Programkontekst {
public:
    explicit Testkontekst(Flytur_Data& data) : Programkontekst(data) { Koble_Programmet(*this); }
};

}  // namespace svevelab
