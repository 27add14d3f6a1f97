// The media backend: chosen by the test program's main() as by the
// program's, with its probing chatter off; found and loaded as Qt itself will
// find and load it, so that a backend Qt would give up on is never used.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QTemporaryDir>

#include "platform/mediemotor.h"

namespace svevelab {
namespace {

// QT_MEDIA_BACKEND set to another name for as long as the object lives.
class Annen_Mediemotor {
public:
    explicit Annen_Mediemotor(const char* navn) : for_(qgetenv("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", navn);
    }
    ~Annen_Mediemotor() { qputenv("QT_MEDIA_BACKEND", for_); }
    Annen_Mediemotor(const Annen_Mediemotor&) = delete;
    Annen_Mediemotor& operator=(const Annen_Mediemotor&) = delete;

private:
    QByteArray for_;
};

// Qt's plugin folders with one more in front or behind, for as long as the
// object lives.
class Ekstra_Pluginmappe {
public:
    Ekstra_Pluginmappe(const QString& mappe, bool forst) : for_(QCoreApplication::libraryPaths()) {
        QCoreApplication::setLibraryPaths(forst ? QStringList{mappe} + for_ : for_ + QStringList{mappe});
    }
    ~Ekstra_Pluginmappe() { QCoreApplication::setLibraryPaths(for_); }
    Ekstra_Pluginmappe(const Ekstra_Pluginmappe&) = delete;
    Ekstra_Pluginmappe& operator=(const Ekstra_Pluginmappe&) = delete;

private:
    QStringList for_;
};

QJsonArray Nokler(const QString& plugin) {
    return QPluginLoader(plugin)
        .metaData()
        .value(QStringLiteral("MetaData"))
        .toObject()
        .value(QStringLiteral("Keys"))
        .toArray();
}

TEST(Mediemotor, TestprogrammetHarValgtProgrammetsMotorOgDempetPratet) {
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), QByteArray(Mediemotor_Navn));

    // Qt 6.4's FFmpeg backend talks through plain qDebug(), later ones
    // through their own categories: debug off, warnings and errors on.
    const QLoggingCategory* standard = QLoggingCategory::defaultCategory();
    EXPECT_FALSE(standard->isDebugEnabled());
    EXPECT_TRUE(standard->isWarningEnabled());
    EXPECT_TRUE(standard->isCriticalEnabled());
    const QLoggingCategory ffmpeg("qt.multimedia.ffmpeg.decoder");
    EXPECT_FALSE(ffmpeg.isDebugEnabled());
    EXPECT_FALSE(ffmpeg.isInfoEnabled());
    EXPECT_TRUE(ffmpeg.isWarningEnabled());
    EXPECT_TRUE(ffmpeg.isCriticalEnabled());
    // Other parts of Qt Multimedia keep warning.
    const QLoggingCategory plugin("qt.multimedia.plugin");
    EXPECT_TRUE(plugin.isWarningEnabled());
}

TEST(Mediemotor, BareProgrammetsMotorRegnesSomTilgjengelig) {
    ASSERT_TRUE(Mediemotor_Tilgjengelig()) << "FFmpeg-pluginen til Qt Multimedia mangler";
    EXPECT_TRUE(Nokler(Mediemotor_Fil()).contains(QStringLiteral("ffmpeg")));

    // Any other name, GStreamer (in the same package as FFmpeg's plugin)
    // among them, is never taken.
    for (const char* navn : {"", "gstreamer", "ingen_slik_motor"}) {
        SCOPED_TRACE(navn);
        Annen_Mediemotor annen(navn);
        EXPECT_FALSE(Mediemotor_Tilgjengelig());
    }
    EXPECT_TRUE(Mediemotor_Tilgjengelig());
}

TEST(Mediemotor, PluginenQtFinnerForstErDenSomProves) {
    const char* const odelagte[] = {MEDIEPLUGIN_LASTES_IKKE, MEDIEPLUGIN_FEIL_KLASSE};
    for (const char* odelagt : odelagte) {
        SCOPED_TRACE(odelagt);
        const QFileInfo plugin(QString::fromLocal8Bit(odelagt));
        QTemporaryDir mappe;
        ASSERT_TRUE(mappe.isValid());
        ASSERT_TRUE(QDir(mappe.path()).mkdir(QStringLiteral("multimedia")));
        ASSERT_TRUE(QFile::link(plugin.absoluteFilePath(),
                                mappe.filePath(QStringLiteral("multimedia/") + plugin.fileName())));
        {
            // In front of the machine's own plugins Qt would take it.
            Ekstra_Pluginmappe foran(mappe.path(), true);
            EXPECT_EQ(QFileInfo(Mediemotor_Fil()).fileName(), plugin.fileName());
            EXPECT_FALSE(Mediemotor_Tilgjengelig());
        }
        {
            // Behind them it is never reached.
            Ekstra_Pluginmappe bak(mappe.path(), false);
            EXPECT_NE(QFileInfo(Mediemotor_Fil()).fileName(), plugin.fileName());
            EXPECT_TRUE(Mediemotor_Tilgjengelig());
        }
    }
}

TEST(Mediemotor, IngenPluginNarMappeneIkkeHarDen) {
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QStringList for_ = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({mappe.path()});
    EXPECT_TRUE(Mediemotor_Fil().isEmpty());
    EXPECT_FALSE(Mediemotor_Tilgjengelig());
    QCoreApplication::setLibraryPaths(for_);
    EXPECT_TRUE(Mediemotor_Tilgjengelig());
}

}  // namespace
}  // namespace svevelab
