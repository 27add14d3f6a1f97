// The translation catalogues as they stand in the repository: every text has
// its Nynorsk form, no Nynorsk text is a mere copy of the Bokmål one unless
// it is on the short list of texts spelt alike, and a translation keeps the
// marks and placeholders the program fills in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace svevelab {
namespace {

struct Oppforing {
    QString fil, kontekst, kilde, oversettelse;
    bool uferdig = false;
};

// An element's text, with lupdate's <byte value="xd"/> for characters XML
// cannot carry (a carriage return) read back as the character.
QString Les_Tekst(QXmlStreamReader& xml) {
    QString tekst;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            tekst += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString verdi = xml.attributes().value(QLatin1String("value")).toString();
            tekst += QChar(verdi.startsWith(QLatin1Char('x')) ? verdi.mid(1).toUInt(nullptr, 16) : verdi.toUInt());
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return tekst;
}

std::vector<Oppforing> Les_Katalog(const QString& sti) {
    std::vector<Oppforing> alle;
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return alle;
    QXmlStreamReader xml(&fil);
    QString kontekst;
    Oppforing ny;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) kontekst = Les_Tekst(xml);
        else if (xml.name() == QLatin1String("source")) ny.kilde = Les_Tekst(xml);
        else if (xml.name() == QLatin1String("translation")) {
            ny.uferdig = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            ny.oversettelse = Les_Tekst(xml);
            ny.kontekst = kontekst;
            ny.fil = QFileInfo(sti).fileName();
            alle.push_back(ny);
        }
    }
    EXPECT_FALSE(xml.hasError()) << sti.toStdString() << ": " << xml.errorString().toStdString();
    return alle;
}

QStringList Kataloger(const QString& monster) {
    const QDir mappe(QStringLiteral(SVEVELAB_KILDEMAPPE "/i18n"));
    QStringList stier;
    for (const QString& navn : mappe.entryList({monster}, QDir::Files, QDir::Name)) stier << mappe.filePath(navn);
    return stier;
}

QSet<QString> Like_I_Begge() {
    QSet<QString> liste;
    QFile fil(QStringLiteral(SVEVELAB_KILDEMAPPE "/i18n/like_i_begge_former.txt"));
    EXPECT_TRUE(fil.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& linje : QString::fromUtf8(fil.readAll()).split(QLatin1Char('\n'))) {
        if (linje.trimmed().isEmpty() || linje.startsWith(QLatin1Char('#'))) continue;
        liste.insert(linje);
    }
    return liste;
}

// The marks a painted text carries and the places a program fills in.
QStringList Merker(const QString& tekst) {
    static const QRegularExpression merke(QStringLiteral("</?(?:b|i|bi|rod|sup|sup6)>|%\\d"));
    QStringList funnet;
    for (auto treff = merke.globalMatch(tekst); treff.hasNext();) funnet << treff.next().captured();
    funnet.sort();
    return funnet;
}

TEST(Kataloger, Hver_Nynorsk_Tekst_Er_Ferdig_Og_Ikke_En_Kopi) {
    const QStringList stier = Kataloger(QStringLiteral("*_nn.ts"));
    ASSERT_FALSE(stier.isEmpty());
    const QSet<QString> like = Like_I_Begge();
    QSet<QString> brukt;
    int tekster = 0;
    for (const QString& sti : stier) {
        for (const Oppforing& o : Les_Katalog(sti)) {
            ++tekster;
            const std::string hvor = (o.fil + QLatin1Char(' ') + o.kontekst + QStringLiteral(": ") + o.kilde).toStdString();
            EXPECT_FALSE(o.uferdig) << "uferdig: " << hvor;
            EXPECT_FALSE(o.oversettelse.trimmed().isEmpty()) << "tom: " << hvor;
            // Listed for its context, or for every context with "*".
            const QString nokkel = o.kontekst + QLatin1Char('|') + o.kilde;
            const QString overalt = QStringLiteral("*|") + o.kilde;
            if (o.oversettelse == o.kilde) {
                const QString funnet = like.contains(nokkel) ? nokkel : overalt;
                EXPECT_TRUE(like.contains(funnet)) << "lik i begge former, men ikke på lista: " << hvor;
                brukt.insert(funnet);
            }
            EXPECT_EQ(Merker(o.oversettelse), Merker(o.kilde)) << "merker eller plasser endret: " << hvor;
        }
    }
    EXPECT_GT(tekster, 0);
    // A listed text that is no longer alike (or gone) is taken off the list.
    for (const QString& nokkel : like)
        EXPECT_TRUE(brukt.contains(nokkel)) << "står på lista, men er ikke lik i begge: " << nokkel.toStdString();
}

TEST(Kataloger, Qts_Egne_Tekster_Finnes_Pa_Bokmal) {
    const QStringList stier = Kataloger(QStringLiteral("qt_nb.ts"));
    ASSERT_EQ(stier.size(), 1);
    QSet<QString> har;
    for (const Oppforing& o : Les_Katalog(stier.front())) {
        EXPECT_FALSE(o.uferdig || o.oversettelse.isEmpty()) << o.kilde.toStdString();
        har.insert(o.kontekst + QLatin1Char('|') + o.kilde);
    }
    // What a pupil meets: the entry field's menu and the standard buttons.
    for (const char* nokkel : {"QLineEdit|&Undo", "QLineEdit|&Redo", "QLineEdit|Cu&t", "QLineEdit|&Copy",
                               "QLineEdit|&Paste", "QLineEdit|Delete", "QLineEdit|Select All",
                               "QPlatformTheme|OK", "QPlatformTheme|Cancel", "QPlatformTheme|&Yes",
                               "QPlatformTheme|&No", "QPrintDialog|Print"})
        EXPECT_TRUE(har.contains(QString::fromUtf8(nokkel))) << nokkel;
}

}  // namespace
}  // namespace svevelab
