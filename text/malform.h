// The two written standards of Norwegian the program speaks, and which of
// them the user's locale asks for. Plain C++: the program and the track tool
// both choose through it.
#pragma once

namespace svevelab {

enum class Malform { Bokmal, Nynorsk };

// The form the locale variables ask for, read the POSIX way: the first
// non-empty of LC_ALL, LC_MESSAGES and LANG names the locale. Unless that
// locale is C or POSIX, the first Norwegian entry of the colon-separated
// LANGUAGE list wins, as gettext skips languages it has no catalogue for.
// "nn" in any form ("nn", "nn_NO.UTF-8", "nn_NO@euro") gives Nynorsk; "nb",
// "no", anything else, unset or broken gives Bokmål. Any argument may be null.
Malform Malform_Fra_Lokale(const char* lc_all, const char* lc_messages, const char* lang,
                           const char* language);

// The same, with the values of this process's environment.
Malform Malform_Fra_Miljo();

}  // namespace svevelab
