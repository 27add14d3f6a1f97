// The six embedded documents: each is a well-formed OpenDocument text that
// begins with its heading, is written privately into the user's cache and
// handed to the desktop, and a failure shows "Finner ikke Word" once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "menu/dokumenter.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

constexpr char Office_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr char Text_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

struct Dokumentforventning {
    Dokument dokument;
    const char* overskrift;
};

const Dokumentforventning Forventet[] = {
    {Dokument::Laere_Prog, "Flyturen"},
    {Dokument::Bygge, "Varmluftballong av silkepapir"},
    {Dokument::Laerer, "BRUK AV PROGRAMMET I UNDERVISNING"},
    {Dokument::Mellom, "Oppgaver for mellomtrinnet"},
    {Dokument::Ungdom, "Oppgaver for ungdomstrinnet"},
    {Dokument::Videregaende, "Oppgaver for videregående skole"},
};

QByteArray Les(const QString& sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return {};
    return fil.readAll();
}

// What a reader of the document sees first: whether it is a well-formed
// OpenDocument text, and the text of the first heading or paragraph of its
// body (including text in spans).
struct Dokumentinnhold {
    QString feil;  // empty when well-formed
    QString mimetype;
    bool har_tekstkropp = false;
    QString forste_avsnitt;
    int overskrifter = 0;
};

Dokumentinnhold Tolk(const QByteArray& xml) {
    Dokumentinnhold innhold;
    QXmlStreamReader leser(xml);
    bool i_tekst = false;
    int avsnittsdybde = 0;
    bool forste_ferdig = false;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            const auto ns = leser.namespaceUri();
            const auto navn = leser.name();
            if (ns == QLatin1String(Office_Ns) && navn == QLatin1String("document"))
                innhold.mimetype = leser.attributes().value(QLatin1String(Office_Ns), QLatin1String("mimetype")).toString();
            if (ns == QLatin1String(Office_Ns) && navn == QLatin1String("text")) {
                i_tekst = true;
                innhold.har_tekstkropp = true;
            }
            if (i_tekst && ns == QLatin1String(Text_Ns) && (navn == QLatin1String("h") || navn == QLatin1String("p"))) {
                if (navn == QLatin1String("h")) ++innhold.overskrifter;
                ++avsnittsdybde;
            }
        } else if (leser.isEndElement()) {
            if (leser.namespaceUri() == QLatin1String(Office_Ns) && leser.name() == QLatin1String("text"))
                i_tekst = false;
            if (i_tekst && leser.namespaceUri() == QLatin1String(Text_Ns) &&
                (leser.name() == QLatin1String("h") || leser.name() == QLatin1String("p"))) {
                if (--avsnittsdybde == 0) forste_ferdig = true;
            }
        } else if (leser.isCharacters() && avsnittsdybde > 0 && !forste_ferdig) {
            innhold.forste_avsnitt += leser.text();
        }
    }
    if (leser.hasError()) innhold.feil = leser.errorString();
    return innhold;
}

class Dokumenter : public ::testing::Test {
protected:
    void SetUp() override {
        mappe_ = Dokumentmappe();
        ASSERT_FALSE(mappe_.isEmpty());
        Rydd();
    }
    void TearDown() override { Rydd(); }
    void Rydd() {
        const QFileInfo info(mappe_);
        if (info.isSymLink())
            QFile::remove(mappe_);
        else if (info.exists())
            QDir(mappe_).removeRecursively();
    }
    // A cache of the test's own, never the user's, and never one that a
    // test running at the same time clears.
    Egne_Brukermapper brukermapper_;
    QString mappe_;
};

TEST_F(Dokumenter, HvertDokumentErEnVelformetOpenDocumentTekstSomBegynnerMedSinOverskrift) {
    for (const auto& f : Forventet) {
        SCOPED_TRACE(f.overskrift);
        const QByteArray xml = Les(Dokument_Ressurs(f.dokument));
        ASSERT_FALSE(xml.isEmpty()) << "ressursen mangler: " << Dokument_Ressurs(f.dokument).toStdString();
        const Dokumentinnhold innhold = Tolk(xml);
        EXPECT_EQ(innhold.feil, QString());
        EXPECT_EQ(innhold.mimetype, QStringLiteral("application/vnd.oasis.opendocument.text"));
        EXPECT_TRUE(innhold.har_tekstkropp);
        EXPECT_EQ(innhold.forste_avsnitt, QString::fromUtf8(f.overskrift));
        // Real content, not a title page: several sections.
        EXPECT_GE(innhold.overskrifter, 4);
    }
}

TEST_F(Dokumenter, HvertDokumentHarSittEgetFilnavn) {
    QStringList navn;
    for (Dokument d : Alle_Dokumenter) navn << Dokument_Filnavn(d);
    navn.removeDuplicates();
    EXPECT_EQ(navn.size(), 6);
    for (const QString& n : navn) EXPECT_TRUE(n.endsWith(QLatin1String(".fodt"))) << n.toStdString();
}

TEST_F(Dokumenter, SkrivesSomEksaktKopiIEnMappeBareBrukerenKanLese) {
    for (Dokument d : Alle_Dokumenter) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        const QString sti = Skriv_Dokument(d);
        ASSERT_FALSE(sti.isEmpty());
        EXPECT_EQ(QFileInfo(sti).absolutePath(), QFileInfo(mappe_).absoluteFilePath());
        EXPECT_EQ(QFileInfo(sti).fileName(), Dokument_Filnavn(d));
        EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(d)));
        const auto filrettigheter = QFileInfo(sti).permissions();
        EXPECT_FALSE(filrettigheter & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                       QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }
    const auto rettigheter = QFileInfo(mappe_).permissions();
    EXPECT_TRUE(rettigheter & QFileDevice::ExeOwner);
    EXPECT_FALSE(rettigheter & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup |
                                QFileDevice::ExeOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

TEST_F(Dokumenter, EnMappeSomAndreKanLeseStrammesInnForDokumentetSkrives) {
    ASSERT_TRUE(QDir().mkpath(mappe_));
    ASSERT_TRUE(QFile::setPermissions(mappe_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther | QFileDevice::ReadGroup));
    ASSERT_FALSE(Skriv_Dokument(Dokument::Laerer).isEmpty());
    EXPECT_FALSE(QFileInfo(mappe_).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
}

TEST_F(Dokumenter, EnEndretEldreKopiErstattesAvDokumentetSelv) {
    ASSERT_TRUE(QDir().mkpath(mappe_));
    const QString sti = QDir(mappe_).filePath(Dokument_Filnavn(Dokument::Bygge));
    {
        QFile gammel(sti);
        ASSERT_TRUE(gammel.open(QIODevice::WriteOnly));
        gammel.write("elevens egne notater");
    }
    EXPECT_EQ(Skriv_Dokument(Dokument::Bygge), sti);
    EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(Dokument::Bygge)));
}

TEST_F(Dokumenter, EnLenkeIStedetForMappenBlirIkkeFulgt) {
    // Someone has put a link where our folder should be: we write nothing
    // through it, and the pupil hears that the document cannot be opened.
    const QString annet = QDir(QFileInfo(mappe_).absolutePath()).filePath(QStringLiteral("et_annet_sted"));
    QDir(annet).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(annet));
    ASSERT_TRUE(QFile::link(annet, mappe_));

    Apne_Innebygd_Dokument(Dokument::Laere_Prog);

    EXPECT_TRUE(QDir(annet).isEmpty());
    EXPECT_TRUE(testplattform().Apnede_Dokumenter().isEmpty());
    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    EXPECT_EQ(testplattform().Meldinger()[0].tekst, QStringLiteral("Finner ikke Word"));
    QDir(annet).removeRecursively();
}

TEST_F(Dokumenter, HovedmenyknappenGirSkrevetFilTilSkrivebordetMedOpptattPekerRundt) {
    for (Dokument d : {Dokument::Laere_Prog, Dokument::Bygge, Dokument::Laerer}) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        const auto for_ = testplattform().Apnede_Dokumenter().size();
        Apne_Innebygd_Dokument(d);
        ASSERT_EQ(testplattform().Apnede_Dokumenter().size(), for_ + 1);
        const QString apnet = testplattform().Apnede_Dokumenter().back();
        EXPECT_EQ(QFileInfo(apnet).fileName(), Dokument_Filnavn(d));
        EXPECT_EQ(Les(apnet), Les(Dokument_Ressurs(d)));
    }
    EXPECT_TRUE(testplattform().Meldinger().empty());
    EXPECT_EQ(testplattform().Opptatt_Kall(), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_FALSE(testplattform().Er_Opptatt());
}

TEST_F(Dokumenter, NarSkrivebordetIkkeKanApneDokumentetKommerFinnerIkkeWordEnGangOgPekerenTilbakestilles) {
    for (Dokument d : Alle_Dokumenter) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        Testplattform plattform;
        Sett_Plattform(&plattform);
        plattform.Sett_Dokument_Apnes(false);

        Apne_Innebygd_Dokument(d);

        ASSERT_EQ(plattform.Meldinger().size(), 1u);
        const auto& boks = plattform.Meldinger()[0];
        EXPECT_EQ(boks.tekst, QStringLiteral("Finner ikke Word"));
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
        EXPECT_EQ(boks.ikon, Meldingsikon::Ingen);
        EXPECT_EQ(boks.tittel, QStringLiteral("Svevelab"));
        EXPECT_EQ(plattform.Opptatt_Kall(), (std::vector<bool>{true, false}));
        EXPECT_FALSE(plattform.Er_Opptatt());
        Sett_Plattform(&testplattform());
    }
}

}  // namespace
}  // namespace svevelab
