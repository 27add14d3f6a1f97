// The two written standards of Norwegian the program speaks, and which of
// them the user's locale asks for. Plain C++: the program and the track tool
// both choose through it.
#pragma once

namespace svevelab {

enum class Malform { Bokmal, Nynorsk };

// The form the locale variables ask for: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG; "nn" in any form gives Nynorsk, anything else
// Bokmål. Any argument may be null.
Malform Malform_Fra_Lokale(const char* lc_all, const char* lc_messages, const char* lang,
                           const char* language);

// The same, with the values of this process's environment.
Malform Malform_Fra_Miljo();

}  // namespace svevelab
