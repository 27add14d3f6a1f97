#include "platform/mediemotor.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace svevelab {

namespace {

// What every Qt Multimedia backend plugin names in its metadata, and the
// class its plugin object derives from; Qt takes a plugin object of any
// other class for no backend.
constexpr char Medieplugin_Iid[] = "org.qt-project.Qt.QPlatformMediaPlugin";
constexpr char Medieplugin_Klasse[] = "QPlatformMediaPlugin";

// FFmpeg's log level AV_LOG_FATAL: what FFmpeg itself writes to stderr
// below it (among it the hardware decoders it tries and gives up) the pupil
// never needs; a video that cannot be played reaches the program as an
// error from Qt and is shown in the video window.
constexpr int FFmpeg_Loggniva_Fatal = 8;

// FFmpeg prints straight to stderr through its own log, outside Qt's
// logging. The plugin's libavutil is reached through the loaded plugin
// itself, so the program needs no FFmpeg headers of its own.
void Demp_FFmpeg_Logg(const QString& pluginfil) {
    using Sett_Loggniva = void (*)(int);
    QLibrary plugin(pluginfil);
    if (auto sett = reinterpret_cast<Sett_Loggniva>(plugin.resolve("av_log_set_level")))
        sett(FFmpeg_Loggniva_Fatal);
}

}  // namespace

void Velg_Mediemotor() {
    qputenv("QT_MEDIA_BACKEND", Mediemotor_Navn);
    // Qt 6.4's FFmpeg backend reports its probing of hardware decoders with
    // plain qDebug(); later versions use the qt.multimedia.ffmpeg categories.
    // Warnings and errors still reach the terminal. QT_LOGGING_RULES, when
    // set, overrides these rules (for debugging).
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\n"
                                                    "qt.multimedia.ffmpeg*.debug=false\n"
                                                    "qt.multimedia.ffmpeg*.info=false"));
}

QString Mediemotor_Fil() {
    const QString onsket = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (onsket.isEmpty()) return {};
    // Qt Multimedia keeps the first plugin that names a backend, searching
    // the plugin folders in the order of libraryPaths().
    for (const QString& sti : QCoreApplication::libraryPaths()) {
        const QDir mappe(sti + QStringLiteral("/multimedia"));
        for (const QString& fil : mappe.entryList(QDir::Files)) {
            // metaData() reads the plugin's description without loading it.
            const QJsonObject beskrivelse = QPluginLoader(mappe.filePath(fil)).metaData();
            if (beskrivelse.value(QStringLiteral("IID")).toString() != QLatin1String(Medieplugin_Iid))
                continue;
            const QJsonArray nokler = beskrivelse.value(QStringLiteral("MetaData"))
                                          .toObject()
                                          .value(QStringLiteral("Keys"))
                                          .toArray();
            if (nokler.contains(onsket)) return mappe.filePath(fil);
        }
    }
    return {};
}

bool Mediemotor_Tilgjengelig() {
    if (qEnvironmentVariable("QT_MEDIA_BACKEND") != QLatin1String(Mediemotor_Navn)) return false;
    const QString fil = Mediemotor_Fil();
    if (fil.isEmpty()) return false;
    // Loaded as Qt will load it: a plugin that cannot be loaded, or that is
    // not a media plugin, is what makes Qt give up.
    QPluginLoader laster(fil);
    QObject* plugin = laster.instance();
    if (!plugin || !plugin->inherits(Medieplugin_Klasse)) return false;
    Demp_FFmpeg_Logg(fil);
    return true;
}

}  // namespace svevelab
