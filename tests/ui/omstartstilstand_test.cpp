// What a restart keeps: the pupil's name, weather and load go out as
// arguments and come back; anything else on a command line is passed over.
#include <gtest/gtest.h>

#include "ui/omstartstilstand.h"

namespace svevelab {
namespace {

Flytur_Data Valgt(const std::string& pilot, std::int16_t vind, float bakke, float last) {
    Flytur_Data data;
    data.Pilot_Navn = pilot;
    data.Vindprofil = vind;
    data.Bakketemp = bakke;
    data.Last = last;
    return data;
}

TEST(Omstartstilstand, NavnVaerOgLastKommerTilbakeUendret) {
    const Flytur_Data valgt[] = {
        Valgt("Kari Nordmann", Vindprofil_Jevn, Bakketemp_Lav, 75.5f),
        Valgt("Åse Ødegård-Æsøy", Vindprofil_Okende, Bakketemp_Hoy, 382.2f),
        // What a shell or Qt's own options would read as something else.
        Valgt("-platform xcb; $(rm -rf ~) \"'`*", Vindprofil_Variabel, Bakketemp_Hoy, 50.0f),
        Valgt("李 😀 Ŋ", Vindprofil_Jevn, Bakketemp_Hoy, 410.0f),
    };
    for (const Flytur_Data& v : valgt) {
        SCOPED_TRACE(v.Pilot_Navn);
        const QStringList argumenter = Tilstand_Som_Argumenter(v);
        for (const QString& a : argumenter) {
            EXPECT_TRUE(a.startsWith(QLatin1String("--"))) << a.toStdString();
            for (const QChar c : a) EXPECT_LT(c.unicode(), 0x80) << "plain ASCII: " << a.toStdString();
        }
        Flytur_Data lest;
        Les_Tilstand(QStringList{QStringLiteral("/usr/bin/svevelab")} + argumenter, lest);
        EXPECT_EQ(lest.Pilot_Navn, v.Pilot_Navn);
        EXPECT_EQ(lest.Vindprofil, v.Vindprofil);
        EXPECT_EQ(lest.Bakketemp, v.Bakketemp);
        EXPECT_EQ(lest.Last, v.Last);
    }
}

TEST(Omstartstilstand, IkkeValgtBlirIkkeSendt) {
    EXPECT_EQ(Tilstand_Som_Argumenter(Flytur_Data{}), QStringList());
}

TEST(Omstartstilstand, UgyldigeArgumenterLarFeltetStaa) {
    const Flytur_Data for_ = Valgt("Ola", Vindprofil_Jevn, Bakketemp_Lav, 80.0f);
    const char* argumenter[] = {
        "--pilot=",                 // empty
        "--pilot=%FF%FE",           // not UTF-8
        "--pilot=Ola%0ANordmann",   // a line break
        "--pilot=%00",              // a NUL
        "--vindprofil=0", "--vindprofil=4", "--vindprofil=2.5", "--vindprofil=to", "--vindprofil=",
        "--bakketemp=270", "--bakketemp=-10", "--bakketemp=abc",
        "--last=10", "--last=49.9", "--last=410.5", "--last=nan", "--last=inf", "--last=-100", "--last=7,5",
        "--pilot", "pilot=Per", "--Pilot=Per", "-platform", "offscreen", "--ukjent=1",
    };
    for (const char* a : argumenter) {
        SCOPED_TRACE(a);
        Flytur_Data data = for_;
        Les_Tilstand({QString::fromUtf8(a)}, data);
        EXPECT_EQ(data.Pilot_Navn, for_.Pilot_Navn);
        EXPECT_EQ(data.Vindprofil, for_.Vindprofil);
        EXPECT_EQ(data.Bakketemp, for_.Bakketemp);
        EXPECT_EQ(data.Last, for_.Last);
    }
    Flytur_Data data = for_;
    Les_Tilstand({QStringLiteral("--pilot=") + QString(201, QLatin1Char('a'))}, data);
    EXPECT_EQ(data.Pilot_Navn, "Ola") << "longer than any name";
}

}  // namespace
}  // namespace svevelab
