// The media backend the video plays through: chosen once for the whole
// process, checked before a player is made, and kept quiet on the terminal.
#pragma once

#include <QString>

namespace svevelab {

// Qt Multimedia backend the program plays its video with: FFmpeg reads
// Motion-JPEG AVI files. No other backend is ever used; GStreamer without
// its plugins crashes inside Qt.
inline constexpr char Mediemotor_Navn[] = "ffmpeg";

// Chooses the backend for this process (QT_MEDIA_BACKEND) and keeps the
// backend's chatter about the hardware decoders it tries off the terminal.
// main() of the program, of every test and of every benchmark calls it
// before the application object exists; Qt reads the choice when the first
// player is made.
void Velg_Mediemotor();

// The plugin file Qt Multimedia loads for the backend it is set to use: the
// first file in the plugin folders, in Qt's own order, that names it.
// Empty when there is none.
QString Mediemotor_Fil();

// Whether a player can be made without taking the program down: the backend
// set is ours, and its plugin is there, loads and is a media plugin. Qt 6.4
// ends the whole process when a player is made with a backend it cannot
// load, so the video window asks this first. Loads the plugin.
bool Mediemotor_Tilgjengelig();

}  // namespace svevelab
