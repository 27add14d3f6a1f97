// The six embedded documents: each is a well-formed OpenDocument text that
// begins with its heading; the guides are written privately into the user's
// cache, the task sheets as new files into the user's documents folder, and
// neither ever writes over a changed copy or through a link; a failure shows
// "Finner ikke Word" once.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "menu/dokumenter.h"
#include "tests/menu/programfixtur.h"
#include "tests/support/midlertidig_mappe.h"
#include "tests/support/test_plattform.h"

namespace svevelab {
namespace {

using test::Skriv_Bytes;

// Checks the six documents built into the program by reading their resources, writing them with
// Skriv_Dokument and opening them with Apne_Innebygd_Dokument or Apne_Dokumentfil. Each result is
// then inspected on disk and through the test platform, which records the documents it was asked
// to open, the message boxes shown and every busy-pointer call. Tolk reads a document's XML and
// gives back what a reader would see first. The fixture's Egne_Brukermapper is built before SetUp
// runs, so the guide folder and the task-sheet folder resolve inside this test's own cache and
// documents folders.
constexpr char Office_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr char Text_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// Pairs a document with the exact text its first heading or paragraph must read.
struct Dokumentforventning {
    Dokument dokument;
    const char* overskrift;
};

// One entry for each of the six documents; every entry is checked on its own, so their order does
// not matter.
const Dokumentforventning Forventet[] = {
    {Dokument::Laere_Prog, "Flyturen"},
    {Dokument::Bygge, "Varmluftballong av silkepapir"},
    {Dokument::Laerer, "BRUK AV PROGRAMMET I UNDERVISNING"},
    {Dokument::Mellom, "Oppgaver for mellomtrinnet"},
    {Dokument::Ungdom, "Oppgaver for ungdomstrinnet"},
    {Dokument::Videregaende, "Oppgaver for videregående skole"},
};

// Gives an empty array when the file cannot be opened, so the first test treats an empty result as
// a missing resource.
QByteArray Les(const QString& sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return {};
    return fil.readAll();
}

// What a reader of the document sees first: whether it is a well-formed
// OpenDocument text, and the text of the first heading or paragraph of its
// body (including text in spans).
struct Dokumentinnhold {
    // Holds the reader's error string, left empty when the whole document parsed.
    QString feil;  // empty when well-formed
    // Read from the office:mimetype attribute of office:document; it stays empty if that element
    // is never seen.
    QString mimetype;
    // Set by any office:text start element, even one whose body is empty.
    bool har_tekstkropp = false;
    // Only character data inside the first text:h or text:p of the body is gathered here.
    QString forste_avsnitt;
    // Counts every text:h in the body, not just the first.
    int overskrifter = 0;
};

// Walks the stream token by token. i_tekst marks the inside of office:text, and avsnittsdybde
// counts how deeply text:h and text:p elements are nested. Text is gathered only while that depth
// is above zero, until the first element closes. Example:
// <text:h><text:span>Flyturen</text:span></text:h><text:p>…</text:p> gives "Flyturen", because the
// span's characters arrive at depth 1. The depth then drops to 0, which sets forste_ferdig, so the
// paragraph that follows is skipped. Whitespace between elements falls at depth 0 and is never
// gathered.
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
            // The body's end is checked before the heading test below, so after office:text
            // closes, no later end tag can change the depth.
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
    // atEnd() is also true once an error aborts reading, so a malformed document ends the loop. It
    // keeps whatever was gathered and fills feil.
    if (leser.hasError()) innhold.feil = leser.errorString();
    return innhold;
}

class Dokumenter : public ::testing::Test {
protected:
    // Aborts the test if either folder lies outside the test's own user folders, so no test writes
    // into the real user's files.
    void SetUp() override {
        mappe_ = Dokumentmappe();
        oppgavemappe_ = Oppgavemappe();
        ASSERT_TRUE(mappe_.startsWith(mapper_.Cache())) << mappe_.toStdString();
        ASSERT_TRUE(oppgavemappe_.startsWith(mapper_.Dokumenter())) << oppgavemappe_.toStdString();
    }
    // The folder's entries, hidden ones included, sorted.
    static QStringList Innhold(const QString& mappe) {
        // Hidden and System are included so that leftover temporary files and dangling links are
        // counted. Sorting by name lets two lists be compared for equality.
        return QDir(mappe).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }
    // Cache, config and documents folders of this test's own.
    const Egne_Brukermapper mapper_;
    QString mappe_;
    QString oppgavemappe_;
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

// Six names remain after removeDuplicates only if no two documents share a file name.
TEST_F(Dokumenter, HvertDokumentHarSittEgetFilnavn) {
    QStringList navn;
    for (Dokument d : Alle_Dokumenter) navn << Dokument_Filnavn(d);
    navn.removeDuplicates();
    EXPECT_EQ(navn.size(), 6);
    for (const QString& n : navn) EXPECT_TRUE(n.endsWith(QLatin1String(".fodt"))) << n.toStdString();
}

// Guides go to the private cache folder (mappe_), and task sheets go to the documents folder
// (oppgavemappe_).
constexpr Dokument Veiledninger[] = {Dokument::Laere_Prog, Dokument::Bygge, Dokument::Laerer};
constexpr Dokument Oppgaveark[] = {Dokument::Mellom, Dokument::Ungdom, Dokument::Videregaende};

TEST_F(Dokumenter, VeiledningeneSkrivesSomEksaktKopiIEnMappeBareBrukerenKanLese) {
    for (Dokument d : Veiledninger) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        EXPECT_FALSE(Er_Oppgaveark(d));
        const QString sti = Skriv_Dokument(d);
        ASSERT_FALSE(sti.isEmpty());
        // The guide lies directly in mappe_, not in a subfolder.
        EXPECT_EQ(QFileInfo(sti).absolutePath(), QFileInfo(mappe_).absoluteFilePath());
        EXPECT_EQ(QFileInfo(sti).fileName(), Dokument_Filnavn(d));
        EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(d)));
        const auto filrettigheter = QFileInfo(sti).permissions();
        EXPECT_FALSE(filrettigheter & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                       QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }
    // The owner must be able to enter the folder, while group and others get no read, write or
    // enter rights at all.
    const auto rettigheter = QFileInfo(mappe_).permissions();
    EXPECT_TRUE(rettigheter & QFileDevice::ExeOwner);
    EXPECT_FALSE(rettigheter & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup |
                                QFileDevice::ExeOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    // Nothing half-written or temporary is left beside them.
    EXPECT_EQ(Innhold(mappe_).size(), 3);
    // Writing guides must never create the task-sheet folder.
    EXPECT_FALSE(QFileInfo::exists(oppgavemappe_));
}

TEST_F(Dokumenter, EnMappeSomAndreKanLeseStrammesInnForDokumentetSkrives) {
    ASSERT_TRUE(QDir().mkpath(mappe_));
    // The folder is made beforehand with read and enter rights for others, so the test can see
    // whether writing removes those rights.
    ASSERT_TRUE(QFile::setPermissions(mappe_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther | QFileDevice::ReadGroup));
    ASSERT_FALSE(Skriv_Dokument(Dokument::Laerer).isEmpty());
    EXPECT_FALSE(QFileInfo(mappe_).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
}

TEST_F(Dokumenter, EnUendretVeiledningSkrivesPaNyttUnderSammeNavn) {
    const QString forste = Skriv_Dokument(Dokument::Bygge);
    ASSERT_FALSE(forste.isEmpty());
    const QString andre = Skriv_Dokument(Dokument::Bygge);
    EXPECT_EQ(andre, forste);
    EXPECT_EQ(Les(andre), Les(Dokument_Ressurs(Dokument::Bygge)));
    // The second write reuses the first path and leaves just one file, not a numbered copy.
    EXPECT_EQ(Innhold(mappe_), QStringList{Dokument_Filnavn(Dokument::Bygge)});
}

TEST_F(Dokumenter, EnEndretVeiledningBlirLiggendeOgDenNyeKopienSkrivesVedSiden) {
    // The teacher's edit may leave the copy as long as it was: only its
    // content tells it from the program's own.
    QByteArray samme_lengde = Les(Dokument_Ressurs(Dokument::Bygge));
    // Searches from the middle so the change falls inside the body. Changing byte midten+1 turns
    // "<text:p" into "<Text:p", one byte different at the same size.
    const qsizetype midten = samme_lengde.indexOf("<text:p", samme_lengde.size() / 2);
    ASSERT_GT(midten, 0);
    samme_lengde[midten + 1] = 'T';  // one letter changed, the length kept
    const struct {
        const char* hva;
        QByteArray endret;
    } tilfeller[] = {
        {"own notes", QByteArray("lærerens egne notater")},
        {"same length, one letter changed", samme_lengde},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        QDir(mappe_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(mappe_));
        // The name is written out here, so it must match Dokument_Filnavn(Dokument::Bygge).
        const QString gammel = QDir(mappe_).filePath(QStringLiteral("Varmluftballong_av_silkepapir.fodt"));
        Skriv_Bytes(gammel.toStdString(), t.endret.toStdString());

        const QString ny = Skriv_Dokument(Dokument::Bygge);
        // The teacher's copy keeps the plain name, and the program's fresh copy takes the first
        // free numbered name, "-2".
        EXPECT_EQ(QFileInfo(ny).fileName(), QStringLiteral("Varmluftballong_av_silkepapir-2.fodt"));
        EXPECT_EQ(Les(ny), Les(Dokument_Ressurs(Dokument::Bygge)));
        EXPECT_EQ(Les(gammel), t.endret);

        // The next opening reuses the unchanged copy beside it, not a third name.
        EXPECT_EQ(Skriv_Dokument(Dokument::Bygge), ny);
        EXPECT_EQ(Les(gammel), t.endret);
        // The changed copy and the one fresh copy, and no third file.
        EXPECT_EQ(Innhold(mappe_).size(), 2);
    }
}

TEST_F(Dokumenter, EnLenkeVedVeiledningensNavnBlirIkkeFulgt) {
    // A link planted where the copy goes, to a file of someone's: neither
    // its content nor its mode may change.
    ASSERT_TRUE(QDir().mkpath(mappe_));
    const QString offer = QDir(mapper_.Sti()).filePath(QStringLiteral("offer.txt"));
    Skriv_Bytes(offer.toStdString(), "viktig");
    // The target is made read-only, so any chmod done through the link would show up as a changed
    // mode.
    ASSERT_TRUE(QFile::setPermissions(offer, QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                                 QFileDevice::ReadOther));
    const auto modus_for = QFileInfo(offer).permissions();
    const QString lenke = QDir(mappe_).filePath(Dokument_Filnavn(Dokument::Laere_Prog));
    ASSERT_TRUE(QFile::link(offer, lenke));

    // Run twice, so that a second opening, which finds its own earlier copy, still does not go
    // through the link.
    for (int gang = 0; gang < 2; ++gang) {
        const QString sti = Skriv_Dokument(Dokument::Laere_Prog);
        ASSERT_FALSE(sti.isEmpty());
        EXPECT_NE(sti, lenke);
        EXPECT_FALSE(QFileInfo(sti).isSymLink());
        EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(Dokument::Laere_Prog)));
    }
    EXPECT_EQ(Les(offer), QByteArray("viktig"));
    EXPECT_EQ(QFileInfo(offer).permissions(), modus_for);
    // The planted link itself is left in place.
    EXPECT_TRUE(QFileInfo(lenke).isSymLink());
}

TEST_F(Dokumenter, EnLenkeIStedetForMappenBlirIkkeFulgt) {
    // Someone has put a link where our folder should be: we write nothing
    // through it, and the pupil hears that the document cannot be opened.
    const QString annet = QDir(mapper_.Sti()).filePath(QStringLiteral("et_annet_sted"));
    ASSERT_TRUE(QDir().mkpath(annet));
    // Only the parent is created, so that mappe_ itself can be the link.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(mappe_).absolutePath()));
    ASSERT_TRUE(QFile::link(annet, mappe_));

    Apne_Innebygd_Dokument(Dokument::Laere_Prog);

    EXPECT_TRUE(QDir(annet).isEmpty());
    // Nothing is opened, and exactly one message is shown. Its text is the message given for an
    // empty path, ending with the note that the document could not be saved.
    EXPECT_TRUE(testplattform().Apnede_Dokumenter().isEmpty());
    ASSERT_EQ(testplattform().Meldinger().size(), 1u);
    EXPECT_EQ(testplattform().Meldinger()[0].tekst, Finner_Ikke_Word_Tekst(QString()));
    EXPECT_TRUE(testplattform().Meldinger()[0].tekst.endsWith(QStringLiteral("Dokumentet kunne ikke lagres på disken.")));
}

TEST_F(Dokumenter, HvertOppgavearkBlirEnNyFilIElevensDokumentmappe) {
    for (Dokument d : Oppgaveark) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        EXPECT_TRUE(Er_Oppgaveark(d));
        const QString sti = Skriv_Dokument(d);
        // Sheets go into a "Svevelab" subfolder of the documents folder.
        EXPECT_EQ(sti, QDir(mapper_.Dokumenter()).filePath(QStringLiteral("Svevelab/") + Oppgaveark_Filnavn(d)));
        // The file name ends with today's date in ISO form (yyyy-MM-dd) and then ".fodt".
        EXPECT_TRUE(Oppgaveark_Filnavn(d).endsWith(QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".fodt")));
        EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(d)));
        // The pupil's own file, writable by the pupil.
        EXPECT_TRUE(QFileInfo(sti).permissions() & QFileDevice::WriteOwner);
    }
    EXPECT_EQ(Innhold(oppgavemappe_).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(mappe_));
}

TEST_F(Dokumenter, ElevensLagredeSvarOverleverAlleNyeApninger) {
    const QString forste = Skriv_Dokument(Dokument::Mellom);
    ASSERT_FALSE(forste.isEmpty());
    // The pupil saves answers into the sheet, and opens the tasks again and
    // again; a sheet left unchanged is not reused either: it may be open.
    Skriv_Bytes(forste.toStdString(), "Oppgave 1: ballongen stiger fordi ...");
    QStringList stier{forste};
    // Each opening takes the next free number: gang 2 expects "<base>-2.fodt", then -3 and -4,
    // where base is the first sheet's name without ".fodt".
    for (int gang = 2; gang <= 4; ++gang) {
        const QString sti = Skriv_Dokument(Dokument::Mellom);
        ASSERT_FALSE(sti.isEmpty());
        EXPECT_EQ(QFileInfo(sti).fileName(),
                  QStringLiteral("%1-%2.fodt").arg(QFileInfo(Oppgaveark_Filnavn(Dokument::Mellom)).completeBaseName()).arg(gang));
        EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(Dokument::Mellom)));
        EXPECT_FALSE(stier.contains(sti));
        stier << sti;
    }
    EXPECT_EQ(Les(forste), QByteArray("Oppgave 1: ballongen stiger fordi ..."));
    // The first sheet holding the answers, plus three fresh copies.
    EXPECT_EQ(Innhold(oppgavemappe_).size(), 4);
}

TEST_F(Dokumenter, OppgavearketSkriverAldriGjennomEnLenkeEllerOverEnMappe) {
    ASSERT_TRUE(QDir().mkpath(oppgavemappe_));
    const QString offer = QDir(mapper_.Sti()).filePath(QStringLiteral("offer.txt"));
    Skriv_Bytes(offer.toStdString(), "viktig");
    const QString borte = QDir(mapper_.Sti()).filePath(QStringLiteral("finnes_ikke.txt"));
    // A link to a file, a dangling link (which a plain create would follow
    // and make its target) and a folder take the first three names.
    const QString grunn = QFileInfo(Oppgaveark_Filnavn(Dokument::Ungdom)).completeBaseName();
    ASSERT_TRUE(QFile::link(offer, QDir(oppgavemappe_).filePath(grunn + QStringLiteral(".fodt"))));
    ASSERT_TRUE(QFile::link(borte, QDir(oppgavemappe_).filePath(grunn + QStringLiteral("-2.fodt"))));
    ASSERT_TRUE(QDir().mkpath(QDir(oppgavemappe_).filePath(grunn + QStringLiteral("-3.fodt"))));
    // A link or folder at a sheet's name must not count as an earlier sheet of the pupil's.
    EXPECT_TRUE(Oppgaveark_Fra_For(Dokument::Ungdom).isEmpty()) << "links and folders are nobody's sheet";

    const QString sti = Skriv_Dokument(Dokument::Ungdom);
    // All three names are taken, so the sheet lands at "-4".
    EXPECT_EQ(QFileInfo(sti).fileName(), grunn + QStringLiteral("-4.fodt"));
    EXPECT_EQ(Les(sti), Les(Dokument_Ressurs(Dokument::Ungdom)));
    EXPECT_EQ(Les(offer), QByteArray("viktig"));
    // A dangling link's target must not be created by following it.
    EXPECT_FALSE(QFileInfo::exists(borte));
}

TEST_F(Dokumenter, UtenPlassForOppgavearketKommerFinnerIkkeWordOgIngentingApnes) {
    // A file where the "Svevelab" folder should be.
    ASSERT_TRUE(QDir().mkpath(mapper_.Dokumenter()));
    // A plain file stands at the folder's path, so the folder cannot be created.
    Skriv_Bytes(oppgavemappe_.toStdString(), "ikke en mappe");

    // An empty path signals that no sheet could be written.
    EXPECT_EQ(Skriv_Dokument(Dokument::Videregaende), QString());
    EXPECT_FALSE(Apne_Dokumentfil(Dokument::Videregaende));
    EXPECT_TRUE(testplattform().Apnede_Dokumenter().isEmpty());
    // The file in the folder's way is left untouched.
    EXPECT_EQ(Les(oppgavemappe_), QByteArray("ikke en mappe"));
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
    // Each of the three openings turns the busy pointer on and then off, giving six calls that
    // alternate, and it ends off.
    EXPECT_EQ(testplattform().Opptatt_Kall(), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_FALSE(testplattform().Er_Opptatt());
}

TEST_F(Dokumenter, NarSkrivebordetIkkeKanApneDokumentetKommerFinnerIkkeWordEnGangOgPekerenTilbakestilles) {
    for (Dokument d : Alle_Dokumenter) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        // A fresh platform for each document keeps the message and busy-call counts per document.
        Testplattform plattform;
        Sett_Plattform(&plattform);
        plattform.Sett_Dokument_Apnes(false);

        Apne_Innebygd_Dokument(d);

        ASSERT_EQ(plattform.Meldinger().size(), 1u);
        const auto& boks = plattform.Meldinger()[0];
        // What is missing, and where the copy lies, so the pupil can open
        // it another way.
        ASSERT_EQ(plattform.Apnede_Dokumenter().size(), 1);
        const QString kopi = plattform.Apnede_Dokumenter()[0];
        EXPECT_TRUE(QFileInfo::exists(kopi)) << kopi.toStdString();
        EXPECT_EQ(boks.tekst, QStringLiteral("Finner ikke Word\n\nFor å åpne dokumentet trengs et program for "
                                             "OpenDocument-tekst, for eksempel LibreOffice Writer.\n\n"
                                             "Dokumentet er lagret her:\n") +
                                  QDir::toNativeSeparators(kopi));
        EXPECT_EQ(boks.knapper, Meldingsknapper::OK);
        EXPECT_EQ(boks.ikon, Meldingsikon::Ingen);
        EXPECT_EQ(boks.tittel, QStringLiteral("Svevelab"));
        EXPECT_EQ(plattform.Opptatt_Kall(), (std::vector<bool>{true, false}));
        EXPECT_FALSE(plattform.Er_Opptatt());
        // Puts back the shared platform so that later loops and tests do not use this local one
        // after it is destroyed.
        Sett_Plattform(&testplattform());
    }
    // The copies stay where the message says.
    EXPECT_EQ(Innhold(oppgavemappe_).size(), 3);
    EXPECT_EQ(Innhold(mappe_).size(), 3);
}

}  // namespace
}  // namespace svevelab
