// Text printed on a drawing surface (the main menu's introduction, the
// slides, the help pages) read by a screen reader as the text it is: every
// surface is static text whose name is what has been printed on it. Read when
// asked, so printing costs nothing more.
#pragma once

namespace svevelab {

// Installs the reading once for the whole program.
void Installer_Tekstflate_Tilgang();

}  // namespace svevelab
