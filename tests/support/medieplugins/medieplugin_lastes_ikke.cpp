// A plugin that names itself the "ffmpeg" media backend but cannot be
// loaded: it needs a variable that no library has, as a backend plugin does
// whose FFmpeg libraries are missing or of the wrong version.
#include <QObject>

extern "C" int svevelab_variabel_som_ikke_finnes;

class Lastes_Ikke_Plugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPlatformMediaPlugin" FILE "ffmpeg_nokkel.json")

public:
    Lastes_Ikke_Plugin() { ++svevelab_variabel_som_ikke_finnes; }
};

#include "medieplugin_lastes_ikke.moc"
