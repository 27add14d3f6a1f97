// What the documents say, held against the program: neither the pupils'
// sheets nor the teacher's guide (which the pupils' menu opens too) carry
// answers; the answer key, a document of its own outside the program, has
// every level with the sheet's own numbering, and every flight in it is
// flown again with the track tool; quoted messages are the program's own;
// the lift task asks for what the lift diagram can show.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "menu/dokumenter.h"
#include "physics/ballongmodell.h"
#include "physics/flytur_data.h"
#include "physics/planregler.h"

namespace svevelab {
namespace {

// Elements are told apart by namespace URI, not by prefix, so a file that binds these namespaces
// to other prefixes still parses the same.
constexpr char Text_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr char Table_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";

// One heading, paragraph or table of a document's body, in reading order.
struct Blokk {
    // The kind decides which field is filled: a heading or paragraph fills tekst (a heading also
    // sets niva), and a table fills rader.
    enum Slag { Overskrift, Avsnitt, Tabell } slag = Avsnitt;
    int niva = 0;        // headings: the outline level
    QString tekst;       // headings and paragraphs
    QList<QStringList> rader;  // tables: the cells' text, row by row
};

// Reads a flat ODF file as a stream. tabelldybde counts nested tables and avsnittsdybde counts
// nested headings and paragraphs outside tables, so only the outermost of each makes a Blokk. Text
// is appended to the last Blokk. A file that cannot be opened gives an empty vector, which every
// caller asserts against.
std::vector<Blokk> Les_Blokker(const QString& sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader leser(fil.readAll());
    std::vector<Blokk> blokker;
    int tabelldybde = 0;
    int avsnittsdybde = 0;
    while (!leser.atEnd()) {
        leser.readNext();
        const bool tekst_ns = leser.namespaceUri() == QLatin1String(Text_Ns);
        const bool tabell_ns = leser.namespaceUri() == QLatin1String(Table_Ns);
        const auto navn = leser.name();
        if (leser.isStartElement()) {
            if (tabell_ns && navn == QLatin1String("table")) {
                // The post-increment means only a table at depth 0 starts a block. A nested table
                // only raises the depth, so its text runs into the enclosing cell.
                if (tabelldybde++ == 0) blokker.push_back({Blokk::Tabell, 0, {}, {}});
            } else if (tabell_ns && navn == QLatin1String("table-row") && tabelldybde == 1) {
                // Rows and cells are only opened at depth 1, so a nested table's rows cannot add
                // rows or cells to the outer table.
                blokker.back().rader.append(QStringList());
            } else if (tabell_ns && navn == QLatin1String("table-cell") && tabelldybde == 1) {
                blokker.back().rader.last().append(QString());
            } else if (tekst_ns && (navn == QLatin1String("h") || navn == QLatin1String("p")) &&
                       tabelldybde == 0 && avsnittsdybde++ == 0) {
                Blokk b;
                b.slag = navn == QLatin1String("h") ? Blokk::Overskrift : Blokk::Avsnitt;
                // A heading takes its level from text:outline-level. A paragraph has no such
                // attribute, so toInt gives 0.
                b.niva = leser.attributes().value(QLatin1String(Text_Ns), QLatin1String("outline-level")).toInt();
                blokker.push_back(b);
            } else if (tekst_ns && navn == QLatin1String("s")) {
                // Inside a table, the space goes into a cell only if one is open; the emptiness
                // checks keep last() off an empty list.
                if (tabelldybde > 0 && !blokker.back().rader.isEmpty() && !blokker.back().rader.last().isEmpty())
                    blokker.back().rader.last().last() += QLatin1Char(' ');
                else if (avsnittsdybde > 0)
                    blokker.back().tekst += QLatin1Char(' ');
            }
        } else if (leser.isEndElement()) {
            // The paragraph depth is only lowered outside tables, mirroring where it was raised,
            // so a paragraph inside a table never unbalances the count.
            if (tabell_ns && navn == QLatin1String("table")) --tabelldybde;
            if (tekst_ns && (navn == QLatin1String("h") || navn == QLatin1String("p")) && tabelldybde == 0 &&
                avsnittsdybde > 0)
                --avsnittsdybde;
        } else if (leser.isCharacters()) {
            // Text inside a table but before its first cell is dropped, and text outside any
            // heading, paragraph or table is dropped too.
            if (tabelldybde > 0 && !blokker.back().rader.isEmpty() && !blokker.back().rader.last().isEmpty())
                blokker.back().rader.last().last() += leser.text();
            else if (avsnittsdybde > 0)
                blokker.back().tekst += leser.text();
        }
    }
    // The line breaks between the cells' elements are no part of their text.
    for (Blokk& b : blokker)
        for (QStringList& rad : b.rader)
            for (QString& celle : rad) celle = celle.trimmed();
    // A parse error is recorded as a failure of the calling test, but the blocks read so far are
    // still returned. gtest allows only non-fatal checks here, since a fatal ASSERT cannot return
    // a value.
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    return blokker;
}

// Reads a document by its resource path, as Dokument_Ressurs gives it.
std::vector<Blokk> Les_Blokker(Dokument dokument) { return Les_Blokker(Dokument_Ressurs(dokument)); }

// The answer keys, for the teacher only: beside the documents' sources,
// never among the program's resources.
const QString Losningsforslag[] = {
    QStringLiteral(LOSNINGSFORSLAG_MAPPE "/Losningsforslag.fodt"),
    QStringLiteral(LOSNINGSFORSLAG_MAPPE "/Losningsforslag_nn.fodt"),
};

// The Nynorsk twin of a document: the same name with "_nn" before ".fodt".
QString Nynorsk(const QString& bokmal) {
    // The copy is needed because replace changes the string in place; every ".fodt" gains "_nn",
    // so "x.fodt" becomes "x_nn.fodt".
    QString sti = bokmal;
    return sti.replace(QStringLiteral(".fodt"), QStringLiteral("_nn.fodt"));
}

// The text of the document's first heading.
QString Overskrift(const std::vector<Blokk>& blokker) {
    // The first heading of any level wins. A document without headings gives an empty string,
    // which the callers assert against.
    for (const Blokk& b : blokker)
        if (b.slag == Blokk::Overskrift) return b.tekst;
    return {};
}
// The task numbers of the paragraphs that begin "Oppgave N.".
QList<int> Oppgavenumre(const std::vector<Blokk>& blokker) {
    // Anchored at the start, this accepts the Bokmål "Oppgave" and the Nynorsk "Oppgåve"; the dot
    // after the number is required, so "Oppgave 3 viser" does not count.
    static const QRegularExpression oppgave(QStringLiteral("^Oppg(?:a|å)ve (\\d+)\\."));
    QList<int> numre;
    for (const Blokk& b : blokker) {
        const auto treff = oppgave.match(b.tekst);
        // Only paragraphs count; a heading such as "Oppgave 1." is matched but skipped, and a
        // table's empty tekst never matches.
        if (b.slag == Blokk::Avsnitt && treff.hasMatch()) numre << treff.captured(1).toInt();
    }
    return numre;
}

// The task sheets, one per level; the tests compare each one with its section in the keys.
constexpr Dokument Oppgaveark[] = {Dokument::Mellom, Dokument::Ungdom, Dokument::Videregaende};

// For each sheet, each block's text together with all its cells is searched, case-insensitively,
// for the key's name and for the phrase that heads teacher's notes.
TEST(Dokumentinnhold, ElevarkeneHarIngenSvar) {
    for (Dokument d : Oppgaveark) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        const auto blokker = Les_Blokker(d);
        // An empty result means the sheet could not be read or parsed, and the checks below would
        // then pass on nothing.
        ASSERT_FALSE(blokker.empty());
        for (const Blokk& b : blokker) {
            QString alt = b.tekst;
            for (const QStringList& rad : b.rader) alt += rad.join(QLatin1Char(' '));
            EXPECT_FALSE(alt.contains(QStringLiteral("løsningsforslag"), Qt::CaseInsensitive)) << alt.toStdString();
            EXPECT_FALSE(alt.contains(QStringLiteral("Til læreren"), Qt::CaseInsensitive)) << alt.toStdString();
        }
        // Every task once, numbered from 1 without gaps.
        const QList<int> numre = Oppgavenumre(blokker);
        // A sheet with no "Oppgave N." paragraph at all fails here rather than passing the loop
        // below vacuously.
        ASSERT_FALSE(numre.isEmpty());
        // Comparing each number with its position catches gaps, repeats and wrong order alike: [1,
        // 2, 2, 4] fails at index 2.
        for (int i = 0; i < numre.size(); ++i) EXPECT_EQ(numre[i], i + 1);
    }
}

TEST(Dokumentinnhold, LosningsforslageneHarEtAvsnittForHvertTrinnMedArketsNummerering) {
    for (const QString& sti : Losningsforslag) {
        // The key's file name decides which sheets it is compared with: the Nynorsk key with the
        // Nynorsk sheets, the Bokmål key with the Bokmål sheets.
        const bool nynorsk = sti.endsWith(QStringLiteral("_nn.fodt"));
        // Builds the path of a sheet in the key's written standard: the resource path, with "_nn"
        // added for the Nynorsk key.
        auto ark = [&](Dokument d) { return nynorsk ? Nynorsk(Dokument_Ressurs(d)) : Dokument_Ressurs(d); };
        SCOPED_TRACE(sti.toStdString());
        const auto blokker = Les_Blokker(sti);
        ASSERT_FALSE(blokker.empty());
        // The key's title, and under it a section per level named as the
        // level's sheet.
        const auto start = std::find_if(blokker.begin(), blokker.end(),
                                        [](const Blokk& b) { return b.slag == Blokk::Overskrift; });
        // The first heading of the key is taken as its title and must be at outline level 1, so
        // every level's section can sit beneath it.
        ASSERT_NE(start, blokker.end());
        EXPECT_EQ(start->niva, 1);
        for (Dokument d : Oppgaveark) {
            const auto arket = Les_Blokker(ark(d));
            const QString tittel = Overskrift(arket);
            ASSERT_FALSE(tittel.isEmpty());
            SCOPED_TRACE(tittel.toStdString());
            // A level's section is a heading deeper than the title whose text is exactly the
            // sheet's first heading, found anywhere after the title.
            auto del = std::find_if(start + 1, blokker.end(), [&](const Blokk& b) {
                return b.slag == Blokk::Overskrift && b.niva > start->niva && b.tekst == tittel;
            });
            ASSERT_NE(del, blokker.end());
            // The section runs to the next heading at the same level or higher, or to the end;
            // deeper subheadings inside it stay part of it.
            auto slutt = std::find_if(del + 1, blokker.end(), [&](const Blokk& b) {
                return b.slag == Blokk::Overskrift && b.niva <= del->niva;
            });
            // The answers in the section must carry the sheet's task numbers in the same order: a
            // sheet with tasks 1 to 7 needs answers numbered 1 to 7.
            EXPECT_EQ(Oppgavenumre(std::vector<Blokk>(del + 1, slutt)), Oppgavenumre(arket));
        }
    }
}

// Each key must exist beside the sources, and no file of the same name may be found under the
// ":/dokumenter/" prefix of Qt's resource system.
TEST(Dokumentinnhold, LosningsforslageneErIkkeBlantProgrammetsRessurser) {
    for (const QString& sti : Losningsforslag) {
        SCOPED_TRACE(sti.toStdString());
        EXPECT_TRUE(QFile::exists(sti));
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/dokumenter/") + QFileInfo(sti).fileName()));
    }
}

// The scores of the flights in the answer keys, as the certificate shows
// them ("36,776") and rounded as a text would give them ("36,8 g").
QStringList Poengsummer_I_Losningsforslagene() {
    // Only a cell holding exactly a score with three decimals is taken, for example "36,776 g/kg".
    static const QRegularExpression poeng(QStringLiteral("^(\\d+),(\\d{3}) g/kg$"));
    QStringList svar;
    for (const QString& sti : Losningsforslag)
        for (const Blokk& b : Les_Blokker(sti))
            for (const QStringList& rad : b.rader)
                for (const QString& celle : rad) {
                    const auto treff = poeng.match(celle);
                    if (!treff.hasMatch()) continue;
                    const double verdi = (treff.captured(1) + QLatin1Char('.') + treff.captured(2)).toDouble();
                    // Both forms are added: "36,776", and the one-decimal "36,8 g", which also
                    // matches inside "36,8 g/kg".
                    svar << treff.captured(1) + QLatin1Char(',') + treff.captured(2)
                         << QString::number(verdi, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
                                QStringLiteral(" g");
                }
    // The same flight appears in both keys, so each score would otherwise be listed twice.
    svar.removeDuplicates();
    return svar;
}

// The words drawn in the pictures embedded in a document.
QStringList Tegningstekster(const QString& sti) {
    // Pictures are stored base64-encoded in binary-data elements. Each one is decoded and read as
    // XML, and the element text of every text element in it is collected.
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader leser(fil.readAll());
    QStringList tekster;
    while (!leser.atEnd()) {
        leser.readNext();
        // The element is matched by local name only, whatever its namespace.
        if (!leser.isStartElement() || leser.name() != QLatin1String("binary-data")) continue;
        QXmlStreamReader svg(QByteArray::fromBase64(leser.readElementText().toLatin1()));
        while (!svg.atEnd()) {
            svg.readNext();
            if (svg.isStartElement() && svg.name() == QLatin1String("text")) tekster << svg.readElementText();
        }
    }
    return tekster;
}

// The temperatures the answer keys give for the lift task of the middle
// school sheet ("ca. 74 °C"): what the pupils are to read off the diagram.
QStringList Loftesvarene() {
    // Accepts "Ca." and "ca." before a whole number of degrees, and the answer may give several
    // such temperatures.
    static const QRegularExpression ca(QStringLiteral("[Cc]a\\. (\\d+) °C"));
    static const QRegularExpression oppgave6(QStringLiteral("^Oppg(a|å)ve 6\\."));
    QStringList svar;
    for (const QString& sti : Losningsforslag) {
        const auto blokker = Les_Blokker(sti);
        // The middle-school section is the first heading ending in "for mellomtrinnet". If there
        // is none, del is end and the search below finds nothing, so that key is skipped.
        auto del = std::find_if(blokker.begin(), blokker.end(), [](const Blokk& b) {
            return b.slag == Blokk::Overskrift && b.tekst.endsWith(QStringLiteral("for mellomtrinnet"));
        });
        // The search runs from that heading to the end of the document, not only to the end of its
        // section.
        auto svar6 = std::find_if(del, blokker.end(), [](const Blokk& b) { return oppgave6.match(b.tekst).hasMatch(); });
        if (svar6 == blokker.end()) continue;
        auto treff = ca.globalMatch(svar6->tekst);
        while (treff.hasNext()) svar << QStringLiteral("ca. %1 °C").arg(treff.next().captured(1));
    }
    // Both keys give the same temperatures, so duplicates are dropped. The test below expects two,
    // one for each ground temperature, as the lift-diagram test computes them.
    svar.removeDuplicates();
    return svar;
}

TEST(Dokumentinnhold, IngenDokumentProgrammetApnerGirSvarPaOppgavene) {
    const QStringList poengsummer = Poengsummer_I_Losningsforslagene();
    // Each score adds two forms, so one score alone already gives two entries; fewer means the
    // keys' score cells were not found.
    ASSERT_GE(poengsummer.size(), 2);
    const QStringList loftesvar = Loftesvarene();
    ASSERT_EQ(loftesvar.size(), 2);
    const QStringList alle_svar = poengsummer + loftesvar;
    for (Dokument d : Alle_Dokumenter)
        for (const QString& sti : {Dokument_Ressurs(d), Nynorsk(Dokument_Ressurs(d))}) {
            SCOPED_TRACE(sti.toStdString());
            // Nor in the words of its drawings.
            for (const QString& t : Tegningstekster(sti))
                for (const QString& svar : alle_svar)
                    EXPECT_FALSE(t.contains(svar, Qt::CaseInsensitive)) << t.toStdString();
            const auto blokker = Les_Blokker(sti);
            // An empty block list means the document could not be read, which would let every
            // check below pass on nothing.
            ASSERT_FALSE(blokker.empty());
            // Answers are written "Oppgave N. ..." in the key; the task sheets
            // begin their tasks so, but nothing else may.
            if (!Er_Oppgaveark(d)) {
                EXPECT_EQ(Oppgavenumre(blokker), QList<int>());
            }
            for (const Blokk& b : blokker) {
                QString alt = b.tekst;
                // A block's text and all of its cells are searched, so a score standing in a table
                // is caught too.
                for (const QStringList& rad : b.rader) alt += QLatin1Char(' ') + rad.join(QLatin1Char(' '));
                // No heading may begin the way a key's title does, in either written standard.
                EXPECT_FALSE(b.slag == Blokk::Overskrift && (b.tekst.startsWith(QStringLiteral("Løsningsforslag")) ||
                                                             b.tekst.startsWith(QStringLiteral("Løysingsforslag"))))
                    << b.tekst.toStdString();
                // Scores are checked in every document, the sheets included, and with case
                // respected.
                for (const QString& p : poengsummer)
                    EXPECT_FALSE(alt.contains(p)) << p.toStdString() << ": " << alt.toStdString();
                // The sheets ask for these temperatures; no other document
                // may give them.
                if (Er_Oppgaveark(d)) continue;
                for (const QString& svar : loftesvar) {
                    EXPECT_FALSE(alt.contains(svar, Qt::CaseInsensitive)) << svar.toStdString() << ": " << alt.toStdString();
                }
            }
        }
}

TEST(Dokumentinnhold, EksempletILoftdiagrammetStemmerMedModellen) {
    // "350 kg → ca. 63 °C" in the drawing of the program guide, on the red
    // curve (5 °C outside), in both written standards.
    static const QRegularExpression eksempel(QStringLiteral("^(\\d+) kg → ca\\. (\\d+) °C$"));
    // The program guide in both written standards.
    for (const QString& sti : {Dokument_Ressurs(Dokument::Laere_Prog), Nynorsk(Dokument_Ressurs(Dokument::Laere_Prog))}) {
        SCOPED_TRACE(sti.toStdString());
        int eksempler = 0;
        for (const QString& t : Tegningstekster(sti)) {
            const auto treff = eksempel.match(t);
            if (!treff.hasMatch()) continue;
            ++eksempler;
            // The example's load and the higher ground temperature go through the model.
            // Subtracting 273 and rounding must give the °C written in the drawing: "350 kg → ca.
            // 63 °C" needs 63.
            EXPECT_EQ(std::lround(Loftetemperatur(Bakketemp_Hoy, treff.captured(1).toDouble()) - 273),
                      treff.captured(2).toLong())
                << t.toStdString();
        }
        // Exactly one example per version, so a lost or doubled example label fails.
        EXPECT_EQ(eksempler, 1);
    }
}

// A flight's plan as a row of a flights table gives it, in the track tool's
// terms, and what the tool says of it.
struct Flytur {
    // The command-line options are kept so that a failure can print the exact command.
    QStringList argumenter;
    QString utfall;           // "Mål! 36.776", "Fjell", ...
    // Each output line split on commas; the columns are indexed by Felt.
    QList<QStringList> punkter;  // the CSV lines, without the header
};

// Turns the Unicode minus sign into an ASCII hyphen and trims, so "−5 °C" matches the "-?" of the
// patterns.
QString Tall(QString tekst) {
    return tekst.replace(QChar(0x2212), QLatin1Char('-')).trimmed();
}

// Runs the track tool as its own process with the plan as options. A phase is passed as
// "temperature:minutes".
Flytur Fly(const QString& bakke, const QString& vind, const QString& last, const QString& fase1,
           const QString& fase2) {
    Flytur f;
    f.argumenter = {QStringLiteral("--bakketemp"), bakke, QStringLiteral("--vind"), vind, QStringLiteral("--last"),
                    last, QStringLiteral("--fase1"), fase1, QStringLiteral("--fase2"), fase2};
    QProcess prosess;
    prosess.start(QStringLiteral(SVEVELAB_BANE_STI), f.argumenter);
    // A real process on a possibly busy machine: a generous deadline.
    if (!prosess.waitForFinished(120000) || prosess.exitStatus() != QProcess::NormalExit || prosess.exitCode() != 0) {
        ADD_FAILURE() << "svevelab-bane " << f.argumenter.join(QLatin1Char(' ')).toStdString() << ": "
                      << prosess.readAllStandardError().toStdString();
        return f;
    }
    // The outcome is read from standard error and the points from standard output.
    f.utfall = QString::fromUtf8(prosess.readAllStandardError()).trimmed();
    const QStringList linjer = QString::fromUtf8(prosess.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Starting at 1 skips the header line; SkipEmptyParts drops the empty piece after the final
    // newline.
    for (int i = 1; i < linjer.size(); ++i) f.punkter << linjer[i].split(QLatin1Char(','));
    return f;
}

// The columns of a flight's point.
enum Felt { Fase, Nr, Tid, Tid_Total, Hoyde, Fart, Avstand, Kode, Temp, Energi };
double Verdi(const QStringList& punkt, Felt felt) { return punkt.value(felt).toDouble(); }

// Whole seconds become minutes and seconds: 370 gives "6 min 10 s".
QString Flytid(int sekunder) { return QStringLiteral("%1 min %2 s").arg(sekunder / 60).arg(sekunder % 60); }

// Where a flight ended, as the tables write it, by the track tool's word.
QStringList Utfallsord(const QString& utfall) {
    // The first space-separated word of the outcome is what counts: "Mål! 36.776" gives "Mål!",
    // which maps to "målet".
    const QString ord = utfall.section(QLatin1Char(' '), 0, 0);
    if (ord == QStringLiteral("Mål!")) return {QStringLiteral("målet")};
    if (ord == QStringLiteral("Fjell")) return {QStringLiteral("fjellet")};
    if (ord == QStringLiteral("Hav")) return {QStringLiteral("sjøen")};
    if (ord == QStringLiteral("Skip!")) return {QStringLiteral("skipet")};
    // Two cell words are accepted for this outcome.
    if (ord == QStringLiteral("Fjære")) return {QStringLiteral("fjæra"), QStringLiteral("fjøra")};
    if (ord == QStringLiteral("Oksygen")) return {QStringLiteral("over 3000 m")};
    // An unknown word gives an empty list, so the row check fails.
    return {};
}

// Every table that gives flights (a plan and where it ended) in the answer
// keys and in the teacher's guide.
struct Flytabell {
    // The source path, used only in the failure trace.
    QString dokument;
    QStringList hode;
    QList<QStringList> rader;
};

// Looks in the teacher's guide in both standards and in both keys. A table is a flights table when
// its first row has both "Fase 1" and "Utfall"; that row is kept as the header and the rest as
// flights.
std::vector<Flytabell> Flytabeller() {
    QStringList kilder{Dokument_Ressurs(Dokument::Laerer), Nynorsk(Dokument_Ressurs(Dokument::Laerer))};
    for (const QString& sti : Losningsforslag) kilder << sti;
    std::vector<Flytabell> tabeller;
    for (const QString& kilde : kilder)
        for (const Blokk& b : Les_Blokker(kilde)) {
            if (b.slag != Blokk::Tabell || b.rader.isEmpty()) continue;
            const QStringList& hode = b.rader[0];
            if (hode.contains(QStringLiteral("Fase 1")) && hode.contains(QStringLiteral("Utfall")))
                tabeller.push_back({kilde, hode, b.rader.mid(1)});
        }
    return tabeller;
}

TEST(Dokumentinnhold, HverFlyturILosningsforslageneOgVeiledningenFlysPaNyttMedBaneverktoyet) {
    // Cell patterns such as "50 °C i 3 min", "80 kg" and "5 °C".
    static const QRegularExpression fase(QStringLiteral("^(-?\\d+) °C i (\\d+) min$"));
    static const QRegularExpression kg(QStringLiteral("^(\\d+) kg$"));
    static const QRegularExpression grader(QStringLiteral("^(-?\\d+) °C$"));
    // The wind profile as the tables write it, in both standards, mapped to the tool's --vind
    // value.
    const QHash<QString, QString> vindprofil{
        {QStringLiteral("Variabel"), QStringLiteral("1")}, {QStringLiteral("Jevn"), QStringLiteral("2")},
        {QStringLiteral("Jamn"), QStringLiteral("2")},     {QStringLiteral("Økende"), QStringLiteral("3")},
        {QStringLiteral("Aukande"), QStringLiteral("3")}};
    const auto tabeller = Flytabeller();
    // The guides' table of the phase-3 rule, and in each key that table and
    // one for each level.
    ASSERT_EQ(static_cast<long>(tabeller.size()), 2 + 4 * static_cast<long>(std::size(Losningsforslag)));
    for (const Flytabell& t : tabeller) {
        SCOPED_TRACE(t.dokument.toStdString());
        const int k_bakke = t.hode.indexOf(QStringLiteral("Bakketemperatur"));
        const int k_vind = t.hode.indexOf(QStringLiteral("Vindprofil"));
        const int k_last = t.hode.indexOf(QStringLiteral("Last"));
        const int k_fase1 = t.hode.indexOf(QStringLiteral("Fase 1"));
        const int k_fase2 = t.hode.indexOf(QStringLiteral("Fase 2"));
        const int k_utfall = t.hode.indexOf(QStringLiteral("Utfall"));
        const int k_flytid = t.hode.indexOf(QStringLiteral("Flytid"));
        const int k_forbruk = t.hode.indexOf(QStringLiteral("Forbruk"));
        // "Utfall" need not be checked because Flytabeller keeps only tables that have it;
        // "Forbruk" is optional and handled below.
        for (int k : {k_bakke, k_vind, k_last, k_fase1, k_fase2, k_flytid}) ASSERT_GE(k, 0) << t.hode.join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(t.rader.isEmpty());
        for (const QStringList& rad : t.rader) {
            const std::string radtekst = rad.join(QStringLiteral(" | ")).toStdString();
            SCOPED_TRACE(radtekst);
            // A row shorter than its header gives empty cells, which fail the patterns.
            const auto bakke = grader.match(Tall(rad.value(k_bakke)));
            const auto last = kg.match(rad.value(k_last));
            const auto fase1 = fase.match(Tall(rad.value(k_fase1)));
            const auto fase2 = fase.match(Tall(rad.value(k_fase2)));
            ASSERT_TRUE(bakke.hasMatch() && last.hasMatch() && fase1.hasMatch() && fase2.hasMatch());
            ASSERT_TRUE(vindprofil.contains(rad.value(k_vind)));
            // Each phase is passed as temperature and minutes: "50 °C i 3 min" becomes "50:3".
            const Flytur f = Fly(bakke.captured(1), vindprofil.value(rad.value(k_vind)), last.captured(1),
                                 fase1.captured(1) + QLatin1Char(':') + fase1.captured(2),
                                 fase2.captured(1) + QLatin1Char(':') + fase2.captured(2));
            // No points means the run failed or produced no CSV lines, and then the last-point
            // checks below would be meaningless.
            ASSERT_FALSE(f.punkter.isEmpty());
            EXPECT_TRUE(Utfallsord(f.utfall).contains(rad.value(k_utfall)))
                << rad.value(k_utfall).toStdString() << " / " << f.utfall.toStdString();
            // The flight time comes from the last point's total time, truncated to whole seconds.
            EXPECT_EQ(rad.value(k_flytid).toStdString(),
                      Flytid(static_cast<int>(Verdi(f.punkter.last(), Tid_Total))).toStdString());
            if (k_forbruk >= 0) {
                // The tool prints a score with a dot, "Mål! 36.776"; the table writes "36,776
                // g/kg". Any other outcome must show an en dash in the column.
                const QString poeng = f.utfall.startsWith(QStringLiteral("Mål!"))
                                          ? f.utfall.section(QLatin1Char(' '), 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
                                                QStringLiteral(" g/kg")
                                          : QStringLiteral("–");
                EXPECT_EQ(rad.value(k_forbruk).toStdString(), poeng.toStdString());
            }
        }
    }
}

// One of the reference flight's numbers, as the key's table names it in
// either written standard, and how the track tool's points give it.
struct Referansetall {
    // The name as the key writes it in Bokmål; looked up together with the Nynorsk name, whichever
    // key is read.
    const char* bokmal;
    const char* nynorsk;
    // Computes the number from the reference flight's points, in the unit the key's row uses.
    double (*verdi)(const QList<QStringList>& punkter);
};

// The last point, where the flight ended.
const QStringList& Siste(const QList<QStringList>& p) { return p.last(); }
// The first point's energy, which the rows call the energy after heating on the ground.
double Energi_Bakke(const QList<QStringList>& p) { return Verdi(p.first(), Energi); }
// Walks every point in order and keeps the energy of the last one in phase 1. With no phase-1
// point it gives 0.
double Energi_Fase1_Slutt(const QList<QStringList>& p) {
    double e = 0;
    for (const QStringList& punkt : p)
        if (punkt.value(Fase) == QStringLiteral("1")) e = Verdi(punkt, Energi);
    return e;
}
double Energi_Slutt(const QList<QStringList>& p) { return Verdi(Siste(p), Energi); }

// Each row's number is derived from the three energy helpers and the last point. Shares divide by
// the final energy, so they come out in percent.
const Referansetall Referansetallene[] = {
    {"Avstand fra Lyfjord ved landing", "Avstand frå Lyfjord ved landing",
     [](const QList<QStringList>& p) { return Verdi(Siste(p), Avstand) / 1000; }},
    {"Energi etter oppvarmingen på bakken", "Energi etter oppvarminga på bakken",
     [](const QList<QStringList>& p) { return Energi_Bakke(p) / 1e6; }},
    {"Energi brukt i fase 1", "Energi brukt i fase 1",
     [](const QList<QStringList>& p) { return (Energi_Fase1_Slutt(p) - Energi_Bakke(p)) / 1e6; }},
    {"Energi brukt i fase 2", "Energi brukt i fase 2",
     [](const QList<QStringList>& p) { return (Energi_Slutt(p) - Energi_Fase1_Slutt(p)) / 1e6; }},
    {"Energi i alt", "Energi i alt", [](const QList<QStringList>& p) { return Energi_Slutt(p) / 1e6; }},
    {"Propan brukt", "Propan brukt", [](const QList<QStringList>& p) { return Energi_Slutt(p) / 50e6; }},
    {"Propan igjen i flaska", "Propan igjen i flaska",
     [](const QList<QStringList>& p) { return 20 - Energi_Slutt(p) / 50e6; }},
    {"Forbruk rett etter avgang", "Forbruk rett etter avgang",
     [](const QList<QStringList>& p) { return Energi_Bakke(p) / 50e6 * 1000 / 80; }},
    {"Del av energien til oppvarmingen på bakken", "Del av energien til oppvarminga på bakken",
     [](const QList<QStringList>& p) { return 100 * Energi_Bakke(p) / Energi_Slutt(p); }},
    {"Del av energien til fase 1", "Del av energien til fase 1",
     [](const QList<QStringList>& p) { return 100 * (Energi_Fase1_Slutt(p) - Energi_Bakke(p)) / Energi_Slutt(p); }},
    {"Del av energien til fase 2", "Del av energien til fase 2",
     [](const QList<QStringList>& p) { return 100 * (Energi_Slutt(p) - Energi_Fase1_Slutt(p)) / Energi_Slutt(p); }},
    {"Klokka når brenneren tennes igjen i fase 2", "Klokka når brennaren blir tend igjen i fase 2",
     // In minutes and seconds as the clock shows them, "6:10" as 6.10.
     [](const QList<QStringList>& p) {
         // The loop starts at 1 so that p[i - 1] exists. The burner counts as relit at the first
         // phase-2 point whose energy rises above the point before it.
         for (int i = 1; i < p.size(); ++i)
             if (p[i].value(Fase) == QStringLiteral("2") && Verdi(p[i], Energi) > Verdi(p[i - 1], Energi)) {
                 const int s = static_cast<int>(Verdi(p[i], Tid_Total));
                 // Seconds become minutes with the seconds as two decimals: 370 s gives 6 + 10/100
                 // = 6.10, printed "6.10" and then shown as "6:10".
                 return s / 60 + (s % 60) / 100.0;
             }
         // When the energy never rises in phase 2, -1 is returned, which cannot match any written
         // clock time.
         return -1.0;
     }},
    {"Temperatur i ballongen ved landing", "Temperatur i ballongen ved landing",
     [](const QList<QStringList>& p) { return Verdi(Siste(p), Temp); }},
    {"Fart ved landing", "Fart ved landing", [](const QList<QStringList>& p) { return -Verdi(Siste(p), Fart); }},
};

TEST(Dokumentinnhold, TalleneFraReferanseturenIsvareneRegnesUtMedBaneverktoyet) {
    // The reference flight: ground 5, wind profile 2, load 80, phase 1 at 50 for 3, phase 2 at 35
    // for 5. It has to reach the goal.
    const Flytur referanse = Fly(QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("80"),
                                 QStringLiteral("50:3"), QStringLiteral("35:5"));
    ASSERT_TRUE(referanse.utfall.startsWith(QStringLiteral("Mål!")));
    // "8,2 km", "6:10", "64 %": the number, then its unit.
    static const QRegularExpression tall(QStringLiteral("^(\\d+)(?:[,:](\\d+))? ?(.*)$"));
    for (const QString& sti : Losningsforslag) {
        SCOPED_TRACE(sti.toStdString());
        int rader = 0;
        for (const Blokk& b : Les_Blokker(sti)) {
            // Only tables whose first header cell is "Størrelse" or "Storleik" and that have at
            // least one data row are read.
            if (b.slag != Blokk::Tabell || b.rader.size() < 2 || !QStringList{QStringLiteral("Størrelse"), QStringLiteral("Storleik")}.contains(b.rader[0].value(0)))
                continue;
            for (const QStringList& rad : b.rader.mid(1)) {
                SCOPED_TRACE(rad.join(QStringLiteral(" | ")).toStdString());
                ++rader;
                // A row name may match either standard, so either key is read against one table of
                // formulas.
                const auto navn = std::find_if(std::begin(Referansetallene), std::end(Referansetallene), [&](const Referansetall& r) {
                    return rad.value(0) == QString::fromUtf8(r.bokmal) || rad.value(0) == QString::fromUtf8(r.nynorsk);
                });
                // A number the test does not know how to recompute is a
                // number nobody checks.
                ASSERT_NE(navn, std::end(Referansetallene));
                const auto treff = tall.match(rad.value(1));
                ASSERT_TRUE(treff.hasMatch());
                // The written number decides the precision: "8,2 km" gives one decimal, and "64 %"
                // gives none.
                const int desimaler = static_cast<int>(treff.captured(2).size());
                // A colon marks a clock time, and the computed dot becomes a colon instead of a
                // comma.
                const bool klokke = rad.value(1).contains(QLatin1Char(':'));
                const QString utregnet =
                    QString::number(navn->verdi(referanse.punkter), 'f', desimaler)
                        .replace(QLatin1Char('.'), klokke ? QLatin1Char(':') : QLatin1Char(','));
                // The written value is rebuilt without its unit, using the separator right after
                // the whole part: "8,2 km" gives "8,2".
                const QString oppgitt = treff.captured(1) + (treff.captured(2).isEmpty() ? QString() : rad.value(1).mid(treff.captured(1).size(), 1) + treff.captured(2));
                // The computed value is formatted the same way, so 8.23 rounded to one decimal
                // must read "8,2".
                EXPECT_EQ(oppgitt.toStdString(), utregnet.toStdString());
            }
        }
        // As many rows as known numbers; together with the name check, a row left out of the table
        // is noticed.
        EXPECT_EQ(rader, static_cast<int>(std::size(Referansetallene)));
    }
}

// Every message the checks of the load and the plan give for a spread of
// wrong entries, at both ground temperatures.
QSet<QString> Programmets_Meldinger() {
    QSet<QString> meldinger;
    // Only entries the checks reject add a message.
    auto legg_til = [&](const std::optional<Avvisning>& a) {
        if (a) meldinger.insert(QString::fromStdString(a->Melding));
    };
    for (float bakke : {Bakketemp_Hoy, Bakketemp_Lav}) {
        // The load is passed as typed text: empty, non-numeric and several numbers.
        for (const char* last : {"", "abc", "10", "49", "411", "400", "390"}) legg_til(Sjekk_Last(last, bakke).Avvist);
        const std::pair<const char*, const char*> fase1[] = {
            {"abc", "3"}, {"20", "3"}, {"35", "3"}, {"40", "3"}, {"120", "3"},
            {"60", "abc"}, {"60", "0"}, {"60", "0.1"}, {"60", "31"}};
        // The phase-1 check also gets a load of 80; each pair is a temperature and a time as text.
        for (const auto& [temp, tid] : fase1) legg_til(Sjekk_Fase1(temp, tid, bakke, 80).Avvist);
        const std::pair<const char*, const char*> fase2[] = {
            {"abc", "3"}, {"-20", "3"}, {"60", "3"}, {"35", "abc"}, {"35", "0"}, {"35", "0.1"}, {"35", "30"}};
        // The phase-2 check gets 323 as its last argument, and bad temperatures and times as text.
        for (const auto& [temp, tid] : fase2) legg_til(Sjekk_Fase2(temp, tid, bakke, 323).Avvist);
    }
    return meldinger;
}

TEST(Dokumentinnhold, MeldingeneSomSiteresErProgrammetsEgne) {
    const QSet<QString> meldinger = Programmets_Meldinger();
    // A quote is whatever stands between « and ».
    static const QRegularExpression sitat(QStringLiteral("«([^»]*)»"));
    int sitater = 0;
    for (const Blokk& b : Les_Blokker(Dokument::Laere_Prog)) {
        if (b.slag != Blokk::Tabell || b.rader.isEmpty()) continue;
        // A table counts when its header row has either column name; each of the two columns is
        // checked if present.
        for (const QString& kolonne : {QStringLiteral("Svar fra programmet"), QStringLiteral("Melding")}) {
            const int k = b.rader[0].indexOf(kolonne);
            if (k < 0) continue;
            for (int r = 1; r < b.rader.size(); ++r) {
                // Nothing but quotes in the column: a message told in other
                // words is not what the pupil sees.
                QString rest = b.rader[r].value(k);
                // Once quotes, " eller " and slashes are removed, nothing may remain: "«A» eller
                // «B»" passes, but "«A» (omtrent)" fails.
                rest.remove(sitat).remove(QStringLiteral(" eller ")).remove(QLatin1Char('/'));
                EXPECT_TRUE(rest.trimmed().isEmpty()) << b.rader[r].value(k).toStdString();
                auto treff = sitat.globalMatch(b.rader[r].value(k));
                while (treff.hasNext()) {
                    const QString sitert = treff.next().captured(1);
                    // Each quote must match a collected message exactly, character for character.
                    EXPECT_TRUE(meldinger.contains(sitert)) << sitert.toStdString();
                    ++sitater;
                }
            }
        }
    }
    // At least ten quotes, so that renamed columns or a missing table cannot pass with no checks.
    EXPECT_GE(sitater, 10);
}

TEST(Dokumentinnhold, LoftoppgavenPaMellomtrinnetKanLosesMedLoftdiagrammet) {
    // The diagram's temperature axis runs from 40 to 100 °C, for both curves.
    static const QRegularExpression finn(QStringLiteral("Finn (\\d+) kg"));
    // The load comes from the "Finn N kg" in the sheet's paragraph for task 6, the last match
    // winning; 0 means it was not found.
    int kg = 0;
    for (const Blokk& b : Les_Blokker(Dokument::Mellom))
        if (b.tekst.startsWith(QStringLiteral("Oppgave 6.")) && finn.match(b.tekst).hasMatch())
            kg = finn.match(b.tekst).captured(1).toInt();
    ASSERT_GT(kg, 0);
    std::vector<long> grader;
    for (float bakke : {Bakketemp_Hoy, Bakketemp_Lav}) {
        // The lift temperature for that load, in °C, at each ground temperature, must fall on the
        // axis from 40 to 100.
        const double c = Loftetemperatur(bakke, kg) - 273;
        EXPECT_GE(c, 40) << kg << " kg ved " << bakke - 273;
        EXPECT_LE(c, 100) << kg << " kg ved " << bakke - 273;
        // Rounded in the order high, then low ground temperature; the key must give them in that
        // order.
        grader.push_back(std::lround(c));
    }

    // The answer key gives what the diagram shows.
    for (const QString& sti : Losningsforslag) {
        SCOPED_TRACE(sti.toStdString());
        const auto blokker = Les_Blokker(sti);
        const QString ark = sti.endsWith(QStringLiteral("_nn.fodt")) ? Nynorsk(Dokument_Ressurs(Dokument::Mellom))
                                                                    : Dokument_Ressurs(Dokument::Mellom);
        const QString tittel = Overskrift(Les_Blokker(ark));
        ASSERT_FALSE(tittel.isEmpty());
        // The section is found by exact text match with the sheet's first heading, checked on
        // every block.
        auto del = std::find_if(blokker.begin(), blokker.end(), [&](const Blokk& b) { return b.tekst == tittel; });
        ASSERT_NE(del, blokker.end());
        static const QRegularExpression oppgave6(QStringLiteral("^Oppg(a|å)ve 6\\."));
        // The first task-6 answer after the section heading; the search is not limited to the
        // section.
        auto svar = std::find_if(del, blokker.end(), [](const Blokk& b) { return oppgave6.match(b.tekst).hasMatch(); });
        ASSERT_NE(svar, blokker.end());
        static const QRegularExpression ca(QStringLiteral("[Cc]a\\. (\\d+) °C"));
        std::vector<long> oppgitt;
        auto treff = ca.globalMatch(svar->tekst);
        while (treff.hasNext()) oppgitt.push_back(treff.next().captured(1).toLong());
        // Both values and their order must match: two temperatures in the same order as grader.
        EXPECT_EQ(oppgitt, grader) << svar->tekst.toStdString();
    }
}

// Every Nynorsk document with its Bokmål twin: the program's and the keys.
std::vector<std::pair<QString, QString>> Nynorske_Tvillinger() {
    // Each document of the program paired with its Nynorsk path, and then the Bokmål key with the
    // Nynorsk key.
    std::vector<std::pair<QString, QString>> par;
    for (Dokument d : Alle_Dokumenter) par.emplace_back(Dokument_Ressurs(d), Nynorsk(Dokument_Ressurs(d)));
    par.emplace_back(Losningsforslag[0], Losningsforslag[1]);
    return par;
}

// The build of a document without its words: every element with the
// attributes that place and style it, in order; a picture by its frame's
// name. Empty with the parser's complaint when the XML is broken.
QStringList Skjelett(const QString& sti, QString& feil) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) {
        feil = QStringLiteral("kan ikke leses");
        return {};
    }
    QXmlStreamReader leser(fil.readAll());
    QStringList skjelett;
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement()) continue;
        // The qualified name keeps the prefix, so "text:p" and "text:h" stay distinct.
        QString element = leser.qualifiedName().toString();
        for (const auto& a : leser.attributes()) {
            const QString navn = a.qualifiedName().toString();
            // Kept are every style name, table and frame names, the outline level and the mime
            // type; all other attributes are left out of the comparison.
            if (navn.endsWith(QLatin1String("style-name")) || navn == QLatin1String("table:name") ||
                navn == QLatin1String("draw:name") || navn == QLatin1String("text:outline-level") ||
                navn == QLatin1String("office:mimetype"))
                element += QLatin1Char(' ') + navn + QLatin1Char('=') + a.value().toString();
        }
        skjelett << element;
    }
    // On a parse error, the elements read so far are returned and feil holds the parser's message.
    if (leser.hasError()) feil = leser.errorString();
    return skjelett;
}

TEST(Dokumentinnhold, HvertNynorskDokumentErBygdSomBokmalstvillingen) {
    for (const auto& [bokmal, nynorsk] : Nynorske_Tvillinger()) {
        SCOPED_TRACE(nynorsk.toStdString());
        QString feil_bm, feil_nn;
        const QStringList bm = Skjelett(bokmal, feil_bm);
        const QStringList nn = Skjelett(nynorsk, feil_nn);
        // An empty error string means both files were read and parsed to the end.
        EXPECT_EQ(feil_bm.toStdString(), "");
        EXPECT_EQ(feil_nn.toStdString(), "");
        ASSERT_FALSE(nn.isEmpty());
        // Element for element, with styles, names and levels, the two versions must be built
        // alike; only the words may differ.
        EXPECT_EQ(nn, bm);
        QFile fil(nynorsk);
        ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
        const QByteArray xml = fil.readAll();
        // The raw XML must declare Nynorsk as its language and carry no attribute marking text as
        // Bokmål.
        EXPECT_TRUE(xml.contains("<dc:language>nn-NO</dc:language>"));
        EXPECT_FALSE(xml.contains("fo:language=\"nb\""));
    }
}

TEST(Dokumentinnhold, NynorskeDokumenterHarIngenBokmalsformer) {
    // Words that give Bokmål away; a program text quoted in «» is the
    // program's own and may differ.
    static const QRegularExpression bokmalsord(
        QStringLiteral("\\b(ikke|hva|fra|hvordan|hvorfor|hvor|hvis|også|bare|mye|noen|mens|uten|utenfor|"
                       "skole|oppgaver?|lærer|lærere|høyde|veiledning|blir varmet|ble)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Quoted program texts are cut out before the search, since they may be in another standard.
    static const QRegularExpression sitat(QStringLiteral("«[^»]*»"));
    for (const auto& par : Nynorske_Tvillinger()) {
        const QString& nynorsk = par.second;
        SCOPED_TRACE(nynorsk.toStdString());
        const auto blokker = Les_Blokker(nynorsk);
        ASSERT_FALSE(blokker.empty());
        for (const Blokk& b : blokker) {
            QStringList tekster{b.tekst};
            // Each cell is searched on its own, as well as the block's text.
            for (const QStringList& rad : b.rader) tekster << rad;
            for (QString t : tekster) {
                t.remove(sitat);
                const auto treff = bokmalsord.match(t);
                EXPECT_FALSE(treff.hasMatch()) << treff.captured(0).toStdString() << ": " << t.toStdString();
            }
        }
    }
}

// The drawings embedded in a document, in order, as the files they were
// made from (a name in figurer/, or empty when none matches).
QStringList Tegninger(const QString& sti) {
    // Every SVG source in figurer/ is keyed by its exact bytes, so an embedded drawing is known
    // only if it is byte-for-byte one of the sources.
    QDir figurer(QStringLiteral(LOSNINGSFORSLAG_MAPPE "/figurer"));
    QHash<QByteArray, QString> kjente;
    for (const QString& navn : figurer.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        QFile f(figurer.filePath(navn));
        // Files that cannot be read are skipped; two files with the same bytes leave the name of
        // whichever was read last.
        if (f.open(QIODevice::ReadOnly)) kjente.insert(f.readAll(), navn);
    }
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader leser(fil.readAll());
    QStringList tegninger;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("binary-data"))
            tegninger << kjente.value(QByteArray::fromBase64(leser.readElementText().toLatin1()));
    }
    return tegninger;
}

TEST(Dokumentinnhold, NynorskeDokumenterViserDenNynorskeUtgavenAvHverTegningMedOrd) {
    int tegninger = 0;
    for (Dokument d : Alle_Dokumenter) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        const QStringList bm = Tegninger(Dokument_Ressurs(d));
        const QStringList nn = Tegninger(Nynorsk(Dokument_Ressurs(d)));
        // Both versions must embed the same number of drawings.
        ASSERT_EQ(nn.size(), bm.size());
        for (int i = 0; i < bm.size(); ++i) {
            // Every drawing is one of the sources, and a drawing that has a
            // Nynorsk variant is shown in it.
            ASSERT_FALSE(bm[i].isEmpty()) << "tegning " << i;
            EXPECT_FALSE(bm[i].endsWith(QStringLiteral("_nn.svg")));
            // chopped(4) drops ".svg": "x.svg" gives "x_nn.svg".
            const QString variant = bm[i].chopped(4) + QStringLiteral("_nn.svg");
            const bool har_variant = QFile::exists(QStringLiteral(LOSNINGSFORSLAG_MAPPE "/figurer/") + variant);
            // Where a Nynorsk variant exists the Nynorsk document must show it at the same place;
            // otherwise it shows the Bokmål source.
            EXPECT_EQ(nn[i], har_variant ? variant : bm[i]);
            ++tegninger;
        }
    }
    // At least one drawing in all, so the loop cannot pass on empty documents.
    EXPECT_GT(tegninger, 0);
}

TEST(Dokumentinnhold, NynorskeTegningerHarSammeTegningOgBareAndreOrd) {
    // A Nynorsk drawing is its Bokmål source with other words: the same
    // elements in the same places.
    QDir figurer(QStringLiteral(LOSNINGSFORSLAG_MAPPE "/figurer"));
    // Each Nynorsk variant in figurer/ is compared with its source.
    const QStringList varianter = figurer.entryList({QStringLiteral("*_nn.svg")}, QDir::Files);
    ASSERT_FALSE(varianter.isEmpty());
    for (const QString& variant : varianter) {
        SCOPED_TRACE(variant.toStdString());
        // Lists each element with every attribute in order, and collects the non-whitespace text
        // separately through tekster.
        auto elementer = [](const QString& sti, QStringList& tekster) {
            QFile f(sti);
            QStringList ut;
            if (!f.open(QIODevice::ReadOnly)) return ut;
            QXmlStreamReader leser(f.readAll());
            while (!leser.atEnd()) {
                leser.readNext();
                if (leser.isStartElement()) {
                    QString e = leser.name().toString();
                    for (const auto& a : leser.attributes()) e += QLatin1Char(' ') + a.qualifiedName().toString() + QLatin1Char('=') + a.value().toString();
                    ut << e;
                } else if (leser.isCharacters() && !leser.isWhitespace()) {
                    tekster << leser.text().toString();
                }
            }
            EXPECT_FALSE(leser.hasError()) << sti.toStdString() << ": " << leser.errorString().toStdString();
            return ut;
        };
        QStringList tekst_bm, tekst_nn;
        // The source's name: the variant with "_nn.svg" cut off and ".svg" added.
        const QString kilde = variant.chopped(int(std::strlen("_nn.svg"))) + QStringLiteral(".svg");
        // Element names, attributes and coordinates must be identical, so only the text may
        // differ.
        EXPECT_EQ(elementer(figurer.filePath(variant), tekst_nn), elementer(figurer.filePath(kilde), tekst_bm));
        // A variant whose words are all the same as its source's fails.
        EXPECT_NE(tekst_nn, tekst_bm);
    }
}

}  // namespace
}  // namespace svevelab
