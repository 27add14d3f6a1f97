// The documents quote the program as it speaks in their own written
// standard. A quoted program text (a menu name, a button, a message) is set
// in the character style "Programtekst"; a menu path is written with " → "
// between its menu names. Each such quote must be a text of the program's
// catalogues: a Bokmål source text in a Bokmål document, its Nynorsk
// translation in a Nynorsk one, and a Nynorsk twin quotes the translation of
// what its Bokmål twin quotes at the same place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <vector>

namespace svevelab {
namespace {

constexpr char Text_Ns[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const QString Pil = QStringLiteral(" → ");

// A text as a document quotes it: no access-key marks, no "..." after a
// menu entry that opens a window, no blanks at the ends.
QString Som_Sitert(QString tekst) {
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    tekst = tekst.trimmed();
    if (tekst.endsWith(QStringLiteral("..."))) tekst.chop(3);
    return tekst.trimmed();
}

// A catalogue text as a pattern: "%1" stands for the number the program
// puts there.
QRegularExpression Som_Monster(const QString& tekst) {
    QString monster = QRegularExpression::escape(tekst);
    monster.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    return QRegularExpression(QRegularExpression::anchoredPattern(monster));
}

struct Katalogtekst {
    QRegularExpression bokmal;
    QRegularExpression nynorsk;
};

// The text of the element the reader stands on; a control character is
// written <byte value="x9"/> in a catalogue.
QString Elementtekst(QXmlStreamReader& leser) {
    QString tekst;
    int dybde = 1;
    while (dybde > 0 && !leser.atEnd()) {
        leser.readNext();
        if (leser.isCharacters()) {
            tekst += leser.text();
        } else if (leser.isStartElement()) {
            ++dybde;
            if (leser.name() == QLatin1String("byte"))
                tekst += QChar(leser.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        } else if (leser.isEndElement()) {
            --dybde;
        }
    }
    return tekst;
}

// Every text of our Nynorsk catalogues, with its Bokmål source.
std::vector<Katalogtekst> Les_Kataloger(QStringList& feil) {
    std::vector<Katalogtekst> tekster;
    const QDir mappe(QStringLiteral(I18N_MAPPE));
    for (const QString& navn : mappe.entryList({QStringLiteral("*_nn.ts")}, QDir::Files)) {
        QFile fil(mappe.filePath(navn));
        if (!fil.open(QIODevice::ReadOnly)) {
            feil << navn + QStringLiteral(": kan ikke leses");
            continue;
        }
        QXmlStreamReader leser(&fil);
        QString kilde;
        while (!leser.atEnd()) {
            leser.readNext();
            if (!leser.isStartElement()) continue;
            if (leser.name() == QLatin1String("source")) {
                kilde = Elementtekst(leser);
            } else if (leser.name() == QLatin1String("translation")) {
                const QString type = leser.attributes().value(QLatin1String("type")).toString();
                const QString oversatt = Elementtekst(leser);
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
                tekster.push_back({Som_Monster(Som_Sitert(kilde)),
                                   Som_Monster(Som_Sitert(oversatt.isEmpty() ? kilde : oversatt))});
            }
        }
        if (leser.hasError()) feil << navn + QStringLiteral(": ") + leser.errorString();
    }
    return tekster;
}

// The quotes marked "Programtekst" in a document, in reading order.
QStringList Sitater(const QString& sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "kan ikke lese " << sti.toStdString();
        return {};
    }
    QXmlStreamReader leser(&fil);
    QStringList sitater;
    int dybde = 0;  // span elements open since the quote began
    while (!leser.atEnd()) {
        leser.readNext();
        const bool tekst_ns = leser.namespaceUri() == QLatin1String(Text_Ns);
        if (leser.isStartElement()) {
            if (dybde > 0) {
                ++dybde;
                if (tekst_ns && leser.name() == QLatin1String("s")) sitater.last() += QLatin1Char(' ');
            } else if (tekst_ns && leser.name() == QLatin1String("span") &&
                       leser.attributes().value(QLatin1String(Text_Ns), QLatin1String("style-name")) ==
                           QLatin1String("Programtekst")) {
                dybde = 1;
                sitater << QString();
            }
        } else if (leser.isEndElement()) {
            if (dybde > 0) --dybde;
        } else if (leser.isCharacters() && dybde > 0) {
            sitater.last() += leser.text();
        }
    }
    EXPECT_FALSE(leser.hasError()) << sti.toStdString() << ": " << leser.errorString().toStdString();
    return sitater;
}

enum class Form { Bokmal, Nynorsk };

// One line for each quote that is no text of the program in this form.
QStringList Ukjente_Sitater(const std::vector<Katalogtekst>& katalog, const QStringList& sitater, Form form) {
    QStringList feil;
    for (const QString& sitat : sitater)
        for (const QString& del : sitat.split(Pil)) {
            bool kjent = false;
            for (const Katalogtekst& t : katalog)
                if ((form == Form::Bokmal ? t.bokmal : t.nynorsk).match(del).hasMatch()) kjent = true;
            if (!kjent) feil << QStringLiteral("\"%1\" i \"%2\"").arg(del, sitat);
        }
    return feil;
}

// One line for each place where the Nynorsk quote is no translation of the
// Bokmål one.
QStringList Ulike_Par(const std::vector<Katalogtekst>& katalog, const QStringList& bokmal, const QStringList& nynorsk) {
    QStringList feil;
    if (bokmal.size() != nynorsk.size())
        return {QStringLiteral("%1 sitater på bokmål, %2 på nynorsk").arg(bokmal.size()).arg(nynorsk.size())};
    for (qsizetype i = 0; i < bokmal.size(); ++i) {
        const QStringList bm = bokmal[i].split(Pil);
        const QStringList nn = nynorsk[i].split(Pil);
        bool par = bm.size() == nn.size();
        for (qsizetype d = 0; par && d < bm.size(); ++d) {
            bool funnet = false;
            for (const Katalogtekst& t : katalog)
                if (t.bokmal.match(bm[d]).hasMatch() && t.nynorsk.match(nn[d]).hasMatch()) funnet = true;
            par = funnet;
        }
        if (!par) feil << QStringLiteral("\"%1\" / \"%2\"").arg(bokmal[i], nynorsk[i]);
    }
    return feil;
}

class Programtekst_I_Dokumenter : public ::testing::Test {
protected:
    void SetUp() override {
        QStringList feil;
        katalog_ = Les_Kataloger(feil);
        ASSERT_TRUE(feil.isEmpty()) << feil.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(katalog_.empty());
    }
    std::vector<Katalogtekst> katalog_;
    const std::vector<Katalogtekst>* katalog = &katalog_;
};

TEST_F(Programtekst_I_Dokumenter, Hvert_Sitat_Er_Programmets_Tekst_I_Dokumentets_Form) {
    const QDir mappe(QStringLiteral(LOSNINGSFORSLAG_MAPPE));
    const QStringList nynorske = mappe.entryList({QStringLiteral("*_nn.fodt")}, QDir::Files);
    ASSERT_FALSE(nynorske.isEmpty());
    qsizetype alle = 0;
    for (const QString& nn_navn : nynorske) {
        QString bm_navn = nn_navn;
        bm_navn.replace(QStringLiteral("_nn.fodt"), QStringLiteral(".fodt"));
        SCOPED_TRACE(bm_navn.toStdString());
        const QStringList bm = Sitater(mappe.filePath(bm_navn));
        const QStringList nn = Sitater(mappe.filePath(nn_navn));
        alle += bm.size();
        const QStringList feil_bm = Ukjente_Sitater(*katalog, bm, Form::Bokmal);
        const QStringList feil_nn = Ukjente_Sitater(*katalog, nn, Form::Nynorsk);
        const QStringList feil_par = Ulike_Par(*katalog, bm, nn);
        EXPECT_TRUE(feil_bm.isEmpty()) << "bokmål:\n" << feil_bm.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(feil_nn.isEmpty()) << "nynorsk:\n" << feil_nn.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(feil_par.isEmpty()) << feil_par.join(QLatin1Char('\n')).toStdString();
    }
    // The guides do quote the program: the rule has something to check.
    EXPECT_GT(alle, 0);
}

// The rule itself, on quotes written by hand.
TEST_F(Programtekst_I_Dokumenter, Sitat_Fra_Feil_Form_Eller_Omskrevet_Blir_Funnet) {
    struct Tilfelle {
        const char* sitat;
        Form form;
        bool kjent;
    };
    const Tilfelle tilfeller[] = {
        {"Vis → Resultater", Form::Bokmal, true},
        {"Vis → Resultat", Form::Nynorsk, true},
        {"Vis → Resultater", Form::Nynorsk, false},  // the Bokmål menu in a Nynorsk text
        {"Vær → Vind", Form::Nynorsk, false},
        {"Oppgi gyldig tallverdi", Form::Nynorsk, false},
        {"Oppgje gyldig talverdi", Form::Nynorsk, true},
        {"Oppgi en gyldig tall-verdi", Form::Bokmal, false},  // told in other words
        {"Men bakketemperaturen er jo -10C", Form::Bokmal, true},  // the number the program fills in
        {"Men bakketemperaturen er jo C", Form::Bokmal, false},
        {"Endre → Værsituasjon", Form::Bokmal, true},  // the menu entry's "..." is left out
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.sitat);
        EXPECT_EQ(Ukjente_Sitater(*katalog, {QString::fromUtf8(t.sitat)}, t.form).isEmpty(), t.kjent);
    }
    // A Nynorsk twin that quotes another text than the translation.
    EXPECT_TRUE(Ulike_Par(*katalog, {QStringLiteral("Vis → Resultater")}, {QStringLiteral("Vis → Resultat")}).isEmpty());
    EXPECT_FALSE(Ulike_Par(*katalog, {QStringLiteral("Vis → Resultater")}, {QStringLiteral("Vis → Hjelp")}).isEmpty());
    EXPECT_FALSE(Ulike_Par(*katalog, {QStringLiteral("Logg")}, {}).isEmpty());
}

// The marks are read as the word processor shows them: a quote split over
// spans, and the blanks of <text:s/>, are one quote.
TEST(Programtekst_Lesing, Sitat_Over_Flere_Elementer_Leses_Helt) {
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString sti = mappe.filePath(QStringLiteral("prove.fodt"));
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fil.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>
<text:p>Trykk <text:span text:style-name="Programtekst">Prøv<text:s/><text:span text:style-name="X">igjen</text:span></text:span>
og <text:span text:style-name="Strong_20_Emphasis">Logg</text:span>, så
<text:span text:style-name="Programtekst">Vis → Resultater</text:span>.</text:p>
</office:text></office:body></office:document>)");
    fil.close();
    EXPECT_EQ(Sitater(sti), QStringList({QStringLiteral("Prøv igjen"), QStringLiteral("Vis → Resultater")}));
}

}  // namespace
}  // namespace svevelab
