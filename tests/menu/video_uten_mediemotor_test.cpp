// The video button on machines whose FFmpeg media backend or whose video
// module is missing or broken. Each case runs the program as far as its main
// menu in a process of its own (hjelper/videoprove), with the Qt Multimedia
// plugins of one folder: the machine's own without the FFmpeg backend, with a
// stand-in for it that cannot be loaded or that is no media plugin, and with
// the real one; and with the real backend but a video module that is not
// there, cannot be loaded or has no player to give. Qt would end such a
// process at the first player; the pupil must get the message instead, and
// the main menu must go on working.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>

namespace svevelab {
namespace {

QString Systemets_Medieplugins() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia");
}

bool Navngir_FFmpeg(const QString& fil) {
    return QPluginLoader(fil)
        .metaData()
        .value(QStringLiteral("MetaData"))
        .toObject()
        .value(QStringLiteral("Keys"))
        .toArray()
        .contains(QStringLiteral("ffmpeg"));
}

// A plugin folder with the machine's media backends except FFmpeg's, and
// `ffmpeg_plugin` (if any) in its place.
bool Lag_Pluginmappe(const QTemporaryDir& mappe, const QString& ffmpeg_plugin) {
    const QString multimedia = mappe.filePath(QStringLiteral("plugins/multimedia"));
    if (!QDir().mkpath(multimedia)) return false;
    const QDir system(Systemets_Medieplugins());
    for (const QString& fil : system.entryList(QDir::Files)) {
        if (Navngir_FFmpeg(system.filePath(fil))) continue;
        if (!QFile::link(system.filePath(fil), multimedia + QLatin1Char('/') + fil)) return false;
    }
    if (ffmpeg_plugin.isEmpty()) return true;
    return QFile::link(ffmpeg_plugin, multimedia + QLatin1Char('/') + QFileInfo(ffmpeg_plugin).fileName());
}

QString Systemets_FFmpeg_Plugin() {
    const QDir system(Systemets_Medieplugins());
    for (const QString& fil : system.entryList(QDir::Files))
        if (Navngir_FFmpeg(system.filePath(fil))) return system.filePath(fil);
    return {};
}

const QStringList Uten_Video = {
    QStringLiteral("melding: Finner ikke komponent for å vise video. | Svevelab"),
    QStringLiteral("videovindu: nei"),
    QStringLiteral("hovedmeny: ja"),
};
// Beside the helper program there is no film.
const QStringList Med_Video = {
    QStringLiteral("videovindu: ja"),
    QStringLiteral("stripe_melding: Finner ikke videofilen Ballongflyging.AVI"),
    QStringLiteral("hovedmeny: ja"),
};
const QStringList Oppgavene = {
    QStringLiteral("modalt_vindu: svevelab::frm_Oppgave_Valg"),
    QStringLiteral("dokumenter: 1"),
};

TEST(VideoUtenMediemotor, MeldingIkkeKrasjOgHovedmenyenVirkerVidere) {
    struct Tilfelle {
        const char* navn;
        QString ffmpeg_plugin;
        QStringList ventet;
        QString videomodul = QString();  // empty: this build's
    };
    const QStringList for_video{QStringLiteral("qt_multimedia_ved_hovedmenyen: nei"),
                                QStringLiteral("qt_printsupport_ved_hovedmenyen: nei")};
    const QStringList feil = for_video + Uten_Video + Oppgavene + Uten_Video + QStringList{QStringLiteral("slutt: ja")};
    const Tilfelle tilfeller[] = {
        {"FFmpeg-pluginen mangler", QString(), feil},
        {"pluginen lastes ikke", QStringLiteral(MEDIEPLUGIN_LASTES_IKKE), feil},
        {"pluginen er ingen medieplugin", QStringLiteral(MEDIEPLUGIN_FEIL_KLASSE), feil},
        {"den ekte pluginen", Systemets_FFmpeg_Plugin(),
         for_video + Med_Video + Oppgavene + Med_Video + QStringList{QStringLiteral("slutt: ja")}},
        {"videomodulen mangler", Systemets_FFmpeg_Plugin(), feil, QStringLiteral("/finnes/ikke/svevelab-video.so")},
        {"videomodulen lastes ikke", Systemets_FFmpeg_Plugin(), feil, QStringLiteral(MEDIEPLUGIN_LASTES_IKKE)},
        {"videomodulen har ingen spiller", Systemets_FFmpeg_Plugin(), feil, QStringLiteral(MEDIEPLUGIN_FEIL_KLASSE)},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        QTemporaryDir mappe;
        ASSERT_TRUE(mappe.isValid());
        ASSERT_TRUE(Lag_Pluginmappe(mappe, t.ffmpeg_plugin));

        QProcess prove;
        QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
        miljo.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        miljo.insert(QStringLiteral("HOME"), mappe.path());
        miljo.insert(QStringLiteral("XDG_DATA_HOME"), mappe.filePath(QStringLiteral("data")));
        miljo.insert(QStringLiteral("XDG_CACHE_HOME"), mappe.filePath(QStringLiteral("cache")));
        prove.setProcessEnvironment(miljo);
        QStringList argumenter{mappe.filePath(QStringLiteral("plugins"))};
        if (!t.videomodul.isEmpty()) argumenter << t.videomodul;
        prove.start(QStringLiteral(VIDEOPROVE), argumenter);
        ASSERT_TRUE(prove.waitForFinished(60000));
        const QString feilutskrift = QString::fromUtf8(prove.readAllStandardError());
        EXPECT_EQ(prove.exitStatus(), QProcess::NormalExit) << feilutskrift.toStdString();
        EXPECT_EQ(prove.exitCode(), 0) << feilutskrift.toStdString();
        const QString utskrift = QString::fromUtf8(prove.readAllStandardOutput());
        EXPECT_EQ(utskrift.toStdString(), (t.ventet.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString())
            << feilutskrift.toStdString();
    }
}

}  // namespace
}  // namespace svevelab
