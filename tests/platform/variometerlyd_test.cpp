// The variometer's sound outside the flight window: the tone as the bytes a
// sound output reads, Qt's sound from the media module (silent where the
// machine has no sound device), the silent stand-in, and the stored choice.
#include <gtest/gtest.h>

#include <QFile>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QSettings>

#include <cstring>
#include <vector>

#include "physics/variometer.h"
#include "platform/malform.h"
#include "platform/mediemotor.h"
#include "platform/moduler.h"
#include "platform/tonekilde.h"
#include "platform/variometerlyd.h"
#include "platform/variometervalg.h"

namespace svevelab {
namespace {

std::vector<std::int16_t> Som_Samples(const QByteArray& byte) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(byte.size()) / 2);
    std::memcpy(s.data(), byte.constData(), s.size() * 2);
    return s;
}

TEST(Tonekilde, GirHeleSamplesAvTonenOgStillhetSomNuller) {
    Tonekilde kilde(22050);
    ASSERT_TRUE(kilde.isOpen());
    EXPECT_TRUE(kilde.isReadable());

    // Silent until a tone is set; whole samples only.
    const QByteArray stille = kilde.read(2001);
    EXPECT_EQ(stille.size(), 2000);
    for (std::int16_t x : Som_Samples(stille)) ASSERT_EQ(x, 0);

    kilde.Generator().Sett_Tone(Variometertone_For(-3));
    const QByteArray lyd = kilde.read(4410);
    ASSERT_EQ(lyd.size(), 4410);
    int topp = 0;
    for (std::int16_t x : Som_Samples(lyd)) topp = std::max(topp, std::abs(static_cast<int>(x)));
    EXPECT_GT(topp, 9000);
}

TEST(Tonekilde, LestIBiterGirSammeStromSomLestISamlet) {
    // More than the source's own buffer at once, and odd pieces.
    Tonekilde hel(22050), biter(22050);
    hel.Generator().Sett_Tone(Variometertone_For(4));
    biter.Generator().Sett_Tone(Variometertone_For(4));
    const QByteArray samlet = hel.read(6000);
    QByteArray bit;
    for (int n : {2, 1000, 1026, 14, 3958}) bit += biter.read(n);
    ASSERT_EQ(bit.size(), samlet.size());
    const std::vector<std::int16_t> a = Som_Samples(bit), b = Som_Samples(samlet);
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "sample " << i;
}

TEST(Variometerlyd, QtsLydKommerFraMediemodulenOgTierUtenLydenhet) {
    // Qt 6.4 ends the whole process when asked for sound devices without its
    // media backend: a missing backend fails here, not as a crash.
    ASSERT_TRUE(Mediemotor_Tilgjengelig()) << "FFmpeg-pluginen til Qt Multimedia mangler";
    std::unique_ptr<Variometerlyd> lyd = Lag_Qt_Variometerlyd();
    ASSERT_NE(lyd, nullptr);
    const bool har_enhet = !QMediaDevices::defaultAudioOutput().isNull();
    EXPECT_FALSE(lyd->Spiller()) << "nothing plays before a phase starts";
    lyd->Start();
    for (float v : {0.f, 2.5f, 6.f, -3.f}) lyd->Stigning(v);
    // Where there is a device, the output is open; where there is none
    // (this test machine), nothing plays and nothing fails.
    EXPECT_EQ(lyd->Spiller(), har_enhet);
    lyd->Stopp();
    EXPECT_FALSE(lyd->Spiller());
    lyd->Stigning(3.f);
    EXPECT_FALSE(lyd->Spiller()) << "a climb rate after the stop does not start it again";
    lyd->Start();
    EXPECT_EQ(lyd->Spiller(), har_enhet);
    lyd->Stopp();
}

TEST(Variometerlyd, UtenModulBlirLydenStilleMenFinnes) {
    const QString for_ = Modulfil(Modul::Video);
    Sett_Modulfil(Modul::Video, QStringLiteral("/nonexistent/svevelab-video.so"));
    EXPECT_EQ(Lag_Qt_Variometerlyd(), nullptr);
    std::unique_ptr<Variometerlyd> lyd = Lag_Variometerlyd();
    Sett_Modulfil(Modul::Video, for_);
    ASSERT_NE(lyd, nullptr);
    lyd->Start();
    lyd->Stigning(4.f);
    EXPECT_FALSE(lyd->Spiller());
    lyd->Stopp();
}

TEST(Variometerlyd, FabrikkenGirTestensLyd) {
    class Egen : public Variometerlyd {
    public:
        void Start() override {}
        void Stigning(float) override {}
        void Stopp() override {}
        bool Spiller() const override { return true; }
    };
    Sett_Variometerlydfabrikk([] { return std::make_unique<Egen>(); });
    const std::unique_ptr<Variometerlyd> lyd = Lag_Variometerlyd();
    Sett_Variometerlydfabrikk({});
    ASSERT_NE(lyd, nullptr);
    EXPECT_TRUE(lyd->Spiller());
}

TEST(Variometervalg, AvTilBrukerenSlarDenPaOgHuskes) {
    QFile::remove(Malform_Innstillingsfil());
    EXPECT_FALSE(Lagret_Variometertone());
    Lagre_Variometertone(true);
    EXPECT_TRUE(Lagret_Variometertone());
    // The written standard stays beside it in the same file.
    Lagre_Malform(Malform::Nynorsk);
    EXPECT_TRUE(Lagret_Variometertone());
    EXPECT_EQ(Lagret_Malform(), Malform::Nynorsk);
    Lagre_Variometertone(false);
    EXPECT_FALSE(Lagret_Variometertone());
    EXPECT_EQ(Lagret_Malform(), Malform::Nynorsk);

    // A value edited by hand into something else keeps the tone off.
    for (const char* verdi : {"ja", "1", ""}) {
        QSettings(Malform_Innstillingsfil(), QSettings::IniFormat).setValue(QStringLiteral("variometertone"), verdi);
        EXPECT_FALSE(Lagret_Variometertone()) << verdi;
    }
    QFile::remove(Malform_Innstillingsfil());
}

}  // namespace
}  // namespace svevelab
