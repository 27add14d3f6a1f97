// The written standard the windows speak: Qt translators for our catalogues
// and for Qt's own texts, Norwegian dates and numbers, and the user's stored
// choice. Switching sends every open window a LanguageChange event, so each
// window sets its texts again.
#pragma once

#include <QString>

#include <optional>

#include "text/malform.h"

namespace svevelab {

// Installs the translators of the form (our :/i18n/*_nn.qm and Qt's
// qtbase_nn.qm for Nynorsk; our :/i18n/qt_nb.qm for Bokmål) in place of
// those installed before, and makes Norwegian of that form the default
// locale. A catalogue that is missing leaves the Bokmål source texts.
void Sett_Malform(Malform form);
Malform Aktiv_Malform();

// The choice stored in the user's own configuration (never the score file);
// empty when the user never chose or the stored value is unreadable.
std::optional<Malform> Lagret_Malform();
void Lagre_Malform(Malform form);

// The form at start-up: the stored choice, else the locale's.
Malform Malform_Ved_Start();

// How many of our catalogues the last Sett_Malform installed (the tests'
// check that the built-in catalogues are found).
int Installerte_Kataloger();

// The file of the stored choice (the tests point the configuration elsewhere).
QString Malform_Innstillingsfil();

}  // namespace svevelab
