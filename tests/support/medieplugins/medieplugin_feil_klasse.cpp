// A plugin that names itself the "ffmpeg" media backend and loads, but whose
// object is no media plugin: Qt finds no backend in it.
#include <QObject>

class Feil_Klasse_Plugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPlatformMediaPlugin" FILE "ffmpeg_nokkel.json")
};

#include "medieplugin_feil_klasse.moc"
