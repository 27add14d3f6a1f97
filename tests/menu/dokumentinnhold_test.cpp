// What the documents say, held against the program: the pupils' sheets
// carry no answers and the teacher's guide has the answer key of every
// level with the sheet's own numbering; quoted messages are the program's
// own; the lift task asks for what the lift diagram can show.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

#include "menu/dokumenter.h"
#include "physics/ballongmodell.h"
#include "physics/flytur_data.h"
#include "physics/planregler.h"

namespace svevelab {
namespace {

constexpr char Text_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr char Table_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";

// One heading, paragraph or table of a document's body, in reading order.
struct Blokk {
    enum Slag { Overskrift, Avsnitt, Tabell } slag = Avsnitt;
    int niva = 0;        // headings: the outline level
    QString tekst;       // headings and paragraphs
    QList<QStringList> rader;  // tables: the cells' text, row by row
};

std::vector<Blokk> Les_Blokker(Dokument dokument) {
    QFile fil(Dokument_Ressurs(dokument));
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
                if (tabelldybde++ == 0) blokker.push_back({Blokk::Tabell, 0, {}, {}});
            } else if (tabell_ns && navn == QLatin1String("table-row") && tabelldybde == 1) {
                blokker.back().rader.append(QStringList());
            } else if (tabell_ns && navn == QLatin1String("table-cell") && tabelldybde == 1) {
                blokker.back().rader.last().append(QString());
            } else if (tekst_ns && (navn == QLatin1String("h") || navn == QLatin1String("p")) &&
                       tabelldybde == 0 && avsnittsdybde++ == 0) {
                Blokk b;
                b.slag = navn == QLatin1String("h") ? Blokk::Overskrift : Blokk::Avsnitt;
                b.niva = leser.attributes().value(QLatin1String(Text_Ns), QLatin1String("outline-level")).toInt();
                blokker.push_back(b);
            } else if (tekst_ns && navn == QLatin1String("s")) {
                if (tabelldybde > 0 && !blokker.back().rader.isEmpty() && !blokker.back().rader.last().isEmpty())
                    blokker.back().rader.last().last() += QLatin1Char(' ');
                else if (avsnittsdybde > 0)
                    blokker.back().tekst += QLatin1Char(' ');
            }
        } else if (leser.isEndElement()) {
            if (tabell_ns && navn == QLatin1String("table")) --tabelldybde;
            if (tekst_ns && (navn == QLatin1String("h") || navn == QLatin1String("p")) && tabelldybde == 0 &&
                avsnittsdybde > 0)
                --avsnittsdybde;
        } else if (leser.isCharacters()) {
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
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    return blokker;
}

QString Overskrift(Dokument dokument) {
    for (const Blokk& b : Les_Blokker(dokument))
        if (b.slag == Blokk::Overskrift) return b.tekst;
    return {};
}

// The task numbers of the paragraphs that begin "Oppgave N.".
QList<int> Oppgavenumre(const std::vector<Blokk>& blokker) {
    static const QRegularExpression oppgave(QStringLiteral("^Oppgave (\\d+)\\."));
    QList<int> numre;
    for (const Blokk& b : blokker) {
        const auto treff = oppgave.match(b.tekst);
        if (b.slag == Blokk::Avsnitt && treff.hasMatch()) numre << treff.captured(1).toInt();
    }
    return numre;
}

constexpr Dokument Oppgaveark[] = {Dokument::Mellom, Dokument::Ungdom, Dokument::Videregaende};

TEST(Dokumentinnhold, ElevarkeneHarIngenSvar) {
    for (Dokument d : Oppgaveark) {
        SCOPED_TRACE(Dokument_Filnavn(d).toStdString());
        const auto blokker = Les_Blokker(d);
        ASSERT_FALSE(blokker.empty());
        for (const Blokk& b : blokker) {
            QString alt = b.tekst;
            for (const QStringList& rad : b.rader) alt += rad.join(QLatin1Char(' '));
            EXPECT_FALSE(alt.contains(QStringLiteral("løsningsforslag"), Qt::CaseInsensitive)) << alt.toStdString();
            EXPECT_FALSE(alt.contains(QStringLiteral("Til læreren"), Qt::CaseInsensitive)) << alt.toStdString();
        }
        // Every task once, numbered from 1 without gaps.
        const QList<int> numre = Oppgavenumre(blokker);
        ASSERT_FALSE(numre.isEmpty());
        for (int i = 0; i < numre.size(); ++i) EXPECT_EQ(numre[i], i + 1);
    }
}

TEST(Dokumentinnhold, LaererveiledningenHarLosningsforslagForHvertTrinnMedArketsNummerering) {
    const auto blokker = Les_Blokker(Dokument::Laerer);
    // The answer key section, and in it a subsection per level named as the
    // level's sheet.
    auto start = std::find_if(blokker.begin(), blokker.end(), [](const Blokk& b) {
        return b.slag == Blokk::Overskrift && b.tekst == QStringLiteral("Løsningsforslag til oppgavene");
    });
    ASSERT_NE(start, blokker.end());
    for (Dokument d : Oppgaveark) {
        const QString tittel = Overskrift(d);
        SCOPED_TRACE(tittel.toStdString());
        auto del = std::find_if(start, blokker.end(), [&](const Blokk& b) {
            return b.slag == Blokk::Overskrift && b.niva > start->niva && b.tekst == tittel;
        });
        ASSERT_NE(del, blokker.end());
        auto slutt = std::find_if(del + 1, blokker.end(), [&](const Blokk& b) {
            return b.slag == Blokk::Overskrift && b.niva <= del->niva;
        });
        EXPECT_EQ(Oppgavenumre(std::vector<Blokk>(del + 1, slutt)), Oppgavenumre(Les_Blokker(d)));
    }
}

// Every message the checks of the load and the plan give for a spread of
// wrong entries, at both ground temperatures.
QSet<QString> Programmets_Meldinger() {
    QSet<QString> meldinger;
    auto legg_til = [&](const std::optional<Avvisning>& a) {
        if (a) meldinger.insert(QString::fromStdString(a->Melding));
    };
    for (float bakke : {Bakketemp_Hoy, Bakketemp_Lav}) {
        for (const char* last : {"", "abc", "10", "49", "411", "400", "390"}) legg_til(Sjekk_Last(last, bakke).Avvist);
        const std::pair<const char*, const char*> fase1[] = {
            {"abc", "3"}, {"20", "3"}, {"35", "3"}, {"40", "3"}, {"120", "3"},
            {"60", "abc"}, {"60", "0"}, {"60", "0.1"}, {"60", "31"}};
        for (const auto& [temp, tid] : fase1) legg_til(Sjekk_Fase1(temp, tid, bakke, 80).Avvist);
        const std::pair<const char*, const char*> fase2[] = {
            {"abc", "3"}, {"-20", "3"}, {"60", "3"}, {"35", "abc"}, {"35", "0"}, {"35", "0.1"}, {"35", "30"}};
        for (const auto& [temp, tid] : fase2) legg_til(Sjekk_Fase2(temp, tid, bakke, 323).Avvist);
    }
    return meldinger;
}

TEST(Dokumentinnhold, MeldingeneSomSiteresErProgrammetsEgne) {
    const QSet<QString> meldinger = Programmets_Meldinger();
    static const QRegularExpression sitat(QStringLiteral("«([^»]*)»"));
    int sitater = 0;
    for (const Blokk& b : Les_Blokker(Dokument::Laere_Prog)) {
        if (b.slag != Blokk::Tabell || b.rader.isEmpty()) continue;
        for (const QString& kolonne : {QStringLiteral("Svar fra programmet"), QStringLiteral("Melding")}) {
            const int k = b.rader[0].indexOf(kolonne);
            if (k < 0) continue;
            for (int r = 1; r < b.rader.size(); ++r) {
                // Nothing but quotes in the column: a message told in other
                // words is not what the pupil sees.
                QString rest = b.rader[r].value(k);
                rest.remove(sitat).remove(QStringLiteral(" eller ")).remove(QLatin1Char('/'));
                EXPECT_TRUE(rest.trimmed().isEmpty()) << b.rader[r].value(k).toStdString();
                auto treff = sitat.globalMatch(b.rader[r].value(k));
                while (treff.hasNext()) {
                    const QString sitert = treff.next().captured(1);
                    EXPECT_TRUE(meldinger.contains(sitert)) << sitert.toStdString();
                    ++sitater;
                }
            }
        }
    }
    EXPECT_GE(sitater, 10);
}

TEST(Dokumentinnhold, LoftoppgavenPaMellomtrinnetKanLosesMedLoftdiagrammet) {
    // The diagram's temperature axis runs from 40 to 100 °C, for both curves.
    static const QRegularExpression finn(QStringLiteral("Finn (\\d+) kg"));
    int kg = 0;
    for (const Blokk& b : Les_Blokker(Dokument::Mellom))
        if (b.tekst.startsWith(QStringLiteral("Oppgave 6.")) && finn.match(b.tekst).hasMatch())
            kg = finn.match(b.tekst).captured(1).toInt();
    ASSERT_GT(kg, 0);
    std::vector<long> grader;
    for (float bakke : {Bakketemp_Hoy, Bakketemp_Lav}) {
        const double c = Loftetemperatur(bakke, kg) - 273;
        EXPECT_GE(c, 40) << kg << " kg ved " << bakke - 273;
        EXPECT_LE(c, 100) << kg << " kg ved " << bakke - 273;
        grader.push_back(std::lround(c));
    }

    // The answer key gives what the diagram shows.
    const auto laerer = Les_Blokker(Dokument::Laerer);
    auto del = std::find_if(laerer.begin(), laerer.end(),
                            [](const Blokk& b) { return b.tekst == QStringLiteral("Oppgaver for mellomtrinnet"); });
    ASSERT_NE(del, laerer.end());
    auto svar = std::find_if(del, laerer.end(), [](const Blokk& b) { return b.tekst.startsWith(QStringLiteral("Oppgave 6.")); });
    ASSERT_NE(svar, laerer.end());
    static const QRegularExpression ca(QStringLiteral("[Cc]a\\. (\\d+) °C"));
    std::vector<long> oppgitt;
    auto treff = ca.globalMatch(svar->tekst);
    while (treff.hasNext()) oppgitt.push_back(treff.next().captured(1).toLong());
    EXPECT_EQ(oppgitt, grader) << svar->tekst.toStdString();
}

}  // namespace
}  // namespace svevelab
