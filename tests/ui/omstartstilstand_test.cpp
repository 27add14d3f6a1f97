// What a restart keeps: the weather and the load go out as arguments, the
// pupil's name in the environment, and all comes back; anything else on a
// command line or in the variable is passed over.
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
        const Omstartstilstand ut = Tilstand_For_Omstart(v);
        for (const QString& a : ut.argumenter) {
            EXPECT_TRUE(a.startsWith(QLatin1String("--"))) << a.toStdString();
            for (const QChar c : a) EXPECT_LT(c.unicode(), 0x80) << "plain ASCII: " << a.toStdString();
        }
        // The name is never on the command line, where every user of the
        // machine can read it.
        EXPECT_FALSE(ut.argumenter.join(QLatin1Char(' ')).contains(QString::fromStdString(v.Pilot_Navn)));
        ASSERT_EQ(ut.miljo.size(), 1u);
        const QString prefiks = QString::fromLatin1(Pilotnavn_Variabel) + QLatin1Char('=');
        ASSERT_TRUE(ut.miljo[0].startsWith(prefiks));
        const QString verdi = ut.miljo[0].mid(prefiks.size());
        for (const QChar c : verdi) EXPECT_LT(c.unicode(), 0x80) << "plain ASCII: " << verdi.toStdString();

        Flytur_Data lest;
        Les_Tilstand(QStringList{QStringLiteral("/usr/bin/svevelab")} + ut.argumenter, verdi, lest);
        EXPECT_EQ(lest.Pilot_Navn, v.Pilot_Navn);
        EXPECT_EQ(lest.Vindprofil, v.Vindprofil);
        EXPECT_EQ(lest.Bakketemp, v.Bakketemp);
        EXPECT_EQ(lest.Last, v.Last);
    }
}

TEST(Omstartstilstand, IkkeValgtBlirIkkeSendt) {
    const Omstartstilstand ut = Tilstand_For_Omstart(Flytur_Data{});
    EXPECT_EQ(ut.argumenter, QStringList());
    EXPECT_EQ(ut.miljo, QStringList());
}

TEST(Omstartstilstand, UgyldigeVerdierLarFeltetStaa) {
    const Flytur_Data for_ = Valgt("Ola", Vindprofil_Jevn, Bakketemp_Lav, 80.0f);
    const char* argumenter[] = {
        "--vindprofil=0", "--vindprofil=4", "--vindprofil=2.5", "--vindprofil=to", "--vindprofil=",
        "--bakketemp=270", "--bakketemp=-10", "--bakketemp=abc",
        "--last=10", "--last=49.9", "--last=410.5", "--last=nan", "--last=inf", "--last=-100", "--last=7,5",
        // A name is never taken from the command line.
        "--pilot=Per", "--pilot", "pilot=Per", "-platform", "offscreen", "--ukjent=1",
    };
    for (const char* a : argumenter) {
        SCOPED_TRACE(a);
        Flytur_Data data = for_;
        Les_Tilstand({QString::fromUtf8(a)}, QString(), data);
        EXPECT_EQ(data.Pilot_Navn, for_.Pilot_Navn);
        EXPECT_EQ(data.Vindprofil, for_.Vindprofil);
        EXPECT_EQ(data.Bakketemp, for_.Bakketemp);
        EXPECT_EQ(data.Last, for_.Last);
    }
    const QString navn[] = {
        QStringLiteral("%FF%FE"),          // not UTF-8
        QStringLiteral("Ola%0ANordmann"),  // a line break
        QStringLiteral("%00"),             // a NUL
        QStringLiteral("Åse"),             // not as we write it
        QString(201, QLatin1Char('a')),    // longer than any name
    };
    for (const QString& n : navn) {
        SCOPED_TRACE(n.toStdString());
        Flytur_Data data = for_;
        Les_Tilstand({}, n, data);
        EXPECT_EQ(data.Pilot_Navn, "Ola");
    }
}

// The program's own run takes the name out of its environment once read:
// the document opener and the board's helper it starts later never see it.
TEST(Omstartstilstand, NavnetTasUtAvMiljoetNarDetErLest) {
    Flytur_Data data;
    Programkontekst kontekst(data);
    qputenv(Pilotnavn_Variabel, "Kari%20Nordmann");
    Les_Tilstand({QStringLiteral("/usr/bin/svevelab"), QStringLiteral("--last=75.5")}, kontekst);
    EXPECT_FALSE(qEnvironmentVariableIsSet(Pilotnavn_Variabel));
    EXPECT_EQ(data.Pilot_Navn, "Kari Nordmann");
    EXPECT_EQ(kontekst.Pilotnavn_Fra_Omstart, "Kari Nordmann");
    EXPECT_EQ(data.Last, 75.5f);
}

}  // namespace
}  // namespace svevelab
