// The kept pictures: a picture read back from the cache folder is the one
// drawn, pixel for pixel; a changed SVG, another size, a damaged or foreign
// file draw afresh; a cache folder that cannot be made costs nothing but the
// drawing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "tests/support/midlertidig_mappe.h"
#include "tests/support/miljovariabel.h"
#include "platform/skjermforhold.h"
#include "ui/bildelager.h"
#include "ui/ressursbilde.h"

namespace svevelab {
namespace {

class Bildelager : public ::testing::Test {
protected:
    test::Midlertidig_Mappe mappe;
    // The cache folder is the test's own until the test ends.
    const test::Miljovariabel_Vakt cache{"XDG_CACHE_HOME",
                                         QFile::encodeName(QString::fromStdString(mappe.Sti().string()))};

    static QByteArray Svg(const char* farge) {
        return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' r='4' fill='") +
               farge + "'/></svg>";
    }
    static QImage Tegn(const QByteArray& svg, QSize storrelse, qreal forhold = 1) {
        QImage bilde(Enhetsstorrelse(QSizeF(storrelse), forhold), QImage::Format_ARGB32_Premultiplied);
        bilde.setDevicePixelRatio(forhold);
        bilde.fill(Qt::transparent);
        QSvgRenderer tegner(svg);
        QPainter maler(&bilde);
        tegner.render(&maler, QRectF(QPointF(0, 0), QSizeF(storrelse)));
        return bilde;
    }
    QStringList Filer() const { return QDir(Bildelager_Mappe()).entryList(QDir::Files); }
};

// A button's picture takes its memory from the heap, a menu picture's from
// the system in one piece: both come back whole, and both can be drawn on.
TEST_F(Bildelager, Et_lagret_bilde_kommer_tilbake_som_det_ble_tegnet) {
    for (const QSize storrelse : {QSize(37, 23), QSize(506, 239)}) {
        for (const qreal forhold : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 @%3").arg(storrelse.width()).arg(storrelse.height()).arg(forhold).toStdString());
            const QImage tegnet = Tegn(Svg("red"), storrelse, forhold);
            Lagre_Bilde(QStringLiteral("sirkel.svg"), storrelse, forhold, Svg("red"), tegnet);
            std::optional<QImage> lest = Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), storrelse, forhold, Svg("red"));
            ASSERT_TRUE(lest.has_value());
            EXPECT_EQ(lest->devicePixelRatio(), forhold);
            EXPECT_EQ(*lest, tegnet);
            lest->fill(Qt::green);
            EXPECT_EQ(lest->pixelColor(lest->width() - 1, lest->height() - 1), QColor(Qt::green));
        }
    }
    EXPECT_EQ(Filer().size(), 6) << "one file per size and ratio";
}

// A picture read back keeps its pixels whatever happens to its file
// afterwards: drawing on it never reaches the file, and a file replaced by
// a newer drawing leaves the picture already read as it was.
TEST_F(Bildelager, Et_lest_bilde_og_filen_det_kom_fra_pavirker_ikke_hverandre) {
    const QImage rod = Tegn(Svg("red"), QSize(20, 20));
    const QImage bla = Tegn(Svg("blue"), QSize(20, 20));
    Lagre_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("red"), rod);
    std::optional<QImage> lest = Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("red"));
    ASSERT_TRUE(lest.has_value());

    {
        QPainter maler(&*lest);
        maler.fillRect(QRect(0, 0, 20, 20), Qt::green);
    }
    EXPECT_EQ(lest->pixelColor(10, 10), QColor(Qt::green));
    const std::optional<QImage> igjen = Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("red"));
    ASSERT_TRUE(igjen.has_value());
    EXPECT_EQ(*igjen, rod) << "drawing on the picture changed its file";

    Lagre_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("blue"), bla);
    EXPECT_EQ(*igjen, rod) << "the picture read before changed with its file";
    const std::optional<QImage> ny = Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("blue"));
    ASSERT_TRUE(ny.has_value());
    EXPECT_EQ(*ny, bla);
}

TEST_F(Bildelager, Noe_annet_enn_det_som_ble_lagret_tegnes_pa_nytt) {
    Lagre_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("red"), Tegn(Svg("red"), QSize(20, 20)));
    EXPECT_FALSE(Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("blue"))) << "the SVG changed";
    EXPECT_FALSE(Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 21), 1, Svg("red"))) << "another size";
    EXPECT_FALSE(Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 2, Svg("red"))) << "another ratio";
    EXPECT_FALSE(Hent_Lagret_Bilde(QStringLiteral("annen.svg"), QSize(20, 20), 1, Svg("red"))) << "another name";
    // A picture at one ratio is not kept as if drawn at another.
    Lagre_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 2, Svg("red"), Tegn(Svg("red"), QSize(20, 20)));
    EXPECT_FALSE(Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 2, Svg("red")));
}

TEST_F(Bildelager, En_skadet_fil_tegnes_pa_nytt) {
    Lagre_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("red"), Tegn(Svg("red"), QSize(20, 20)));
    ASSERT_EQ(Filer().size(), 1);
    const QString sti = QDir(Bildelager_Mappe()).filePath(Filer().first());
    QFile fil(sti);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray hel = fil.readAll();
    fil.close();
    struct Tilfelle {
        const char* hva;
        QByteArray innhold;
    };
    QByteArray annet_merke = hel;
    annet_merke[0] = 'X';
    const Tilfelle tilfeller[] = {
        {"cut short", hel.left(hel.size() - 1)},
        {"one byte too many", hel + 'x'},
        {"empty", QByteArray()},
        {"another mark", annet_merke},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        QFile ut(sti);
        ASSERT_TRUE(ut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ut.write(t.innhold);
        ut.close();
        EXPECT_FALSE(Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(20, 20), 1, Svg("red")));
    }
}

// Whatever is found at a kept picture's name, or happens to its file while
// the picture is in use, the program goes on and draws the right picture: it
// never crashes, never waits on the name, and never writes through a link.
TEST_F(Bildelager, Alt_som_kan_sta_i_lageret_gir_riktig_bilde) {
    const QString navn = QStringLiteral("knapp_starte.svg");
    const QSize storrelse(121, 46);
    const QString utenfor = QString::fromStdString(mappe.Fil("utenfor.txt"));
    const QByteArray utenfor_innhold = "en fil som ikke er lagerets\n";
    struct Tilfelle {
        const char* hva;
        std::function<void(const QString& sti)> gjor;  // on the kept file, after the first drawing
    };
    const auto skriv = [](const QString& sti, const QByteArray& innhold) {
        QFile::remove(sti);
        QFile ut(sti);
        ASSERT_TRUE(ut.open(QIODevice::WriteOnly));
        ut.write(innhold);
    };
    const auto les = [](const QString& sti) {
        QFile inn(sti);
        return inn.open(QIODevice::ReadOnly) ? inn.readAll() : QByteArray();
    };
    const Tilfelle tilfeller[] = {
        {"cut short", [&](const QString& sti) { skriv(sti, les(sti).left(200)); }},
        {"a pipe at its name",
         [](const QString& sti) {
             QFile::remove(sti);
             ASSERT_EQ(::mkfifo(QFile::encodeName(sti).constData(), 0600), 0);
         }},
        {"a link at its name",
         [&](const QString& sti) {
             skriv(utenfor, utenfor_innhold);
             QFile::remove(sti);
             ASSERT_TRUE(QFile::link(utenfor, sti));
         }},
        {"a link to a good copy",
         [&](const QString& sti) {
             QFile::remove(utenfor);
             ASSERT_TRUE(QFile::rename(sti, utenfor));
             ASSERT_TRUE(QFile::link(utenfor, sti));
         }},
        {"damaged pixels, header intact",
         [&](const QString& sti) {
             QByteArray innhold = les(sti);
             ASSERT_GT(innhold.size(), 2000);
             for (qsizetype i = innhold.size() / 2; i < innhold.size() / 2 + 64; ++i) innhold[i] = char(0x5a);
             skriv(sti, innhold);
         }},
        {"a folder that cannot be written",
         [&](const QString& sti) {
             QFile::remove(sti);
             ASSERT_TRUE(QFile::setPermissions(Bildelager_Mappe(), QFile::ReadOwner | QFile::ExeOwner));
         }},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        QDir(Bildelager_Mappe()).removeRecursively();
        const QImage tegnet = Ressursbilde(navn, storrelse, 1.0).toImage();
        ASSERT_EQ(Filer().size(), 1);
        const QString sti = QDir(Bildelager_Mappe()).filePath(Filer().first());
        t.gjor(sti);
        const QByteArray utenfor_for = les(utenfor);

        const QImage igjen = Ressursbilde(navn, storrelse, 1.0).toImage();
        EXPECT_EQ(igjen, tegnet);
        EXPECT_EQ(Ressursbilde(navn, storrelse, 1.0).toImage(), tegnet) << "and at the start after";
        QFile::setPermissions(Bildelager_Mappe(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A link's target, the file outside the cache, is never written.
        EXPECT_EQ(les(utenfor), utenfor_for) << "written through the link";
        struct stat om {};
        if (::lstat(QFile::encodeName(sti).constData(), &om) == 0 && std::string(t.hva) != "a folder that cannot be written") {
            EXPECT_TRUE(S_ISREG(om.st_mode)) << "the name holds the picture drawn anew";
        }
    }
}

// A picture in use stays whole when its file is cut short or rewritten
// under it by another start: drawing it afterwards neither crashes nor
// shows anything but the picture read.
TEST_F(Bildelager, Et_bilde_i_bruk_taler_at_filen_kuttes) {
    const QImage rod = Tegn(Svg("red"), QSize(300, 200));
    Lagre_Bilde(QStringLiteral("sirkel.svg"), QSize(300, 200), 1, Svg("red"), rod);
    const std::optional<QImage> lest = Hent_Lagret_Bilde(QStringLiteral("sirkel.svg"), QSize(300, 200), 1, Svg("red"));
    ASSERT_TRUE(lest.has_value());
    const QString sti = QDir(Bildelager_Mappe()).filePath(Filer().first());
    ASSERT_EQ(::truncate(QFile::encodeName(sti).constData(), 0), 0);
    EXPECT_EQ(*lest, rod);
    QImage kopi(lest->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter maler(&kopi);
        maler.drawImage(0, 0, *lest);
    }
    EXPECT_EQ(kopi.pixelColor(150, 100), rod.pixelColor(150, 100));
}

TEST_F(Bildelager, Ressursbildet_er_det_samme_fra_tegning_og_fra_lageret) {
    const QSize storrelse(121, 46);
    QFile fil(QStringLiteral(":/bilder/knapp_starte.svg"));
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray svg = fil.readAll();
    for (const qreal forhold : {1.0, 2.0}) {
        SCOPED_TRACE(forhold);
        const QPixmap forste = Ressursbilde(QStringLiteral("knapp_starte.svg"), storrelse, forhold);
        EXPECT_EQ(forste.devicePixelRatio(), forhold);
        EXPECT_EQ(forste.toImage(), Tegn(svg, storrelse, forhold).convertToFormat(forste.toImage().format()));
        ASSERT_TRUE(Hent_Lagret_Bilde(QStringLiteral("knapp_starte.svg"), storrelse, forhold,
                                      Ressursbilde_Kjennetegn(QStringLiteral("knapp_starte.svg"))))
            << "kept at the first drawing";
        const QPixmap lagret = Ressursbilde(QStringLiteral("knapp_starte.svg"), storrelse, forhold);
        EXPECT_EQ(lagret.devicePixelRatio(), forhold);
        EXPECT_EQ(lagret.toImage(), forste.toImage());
    }
}

TEST_F(Bildelager, Uten_brukbar_mappe_tegnes_bildet_likevel) {
    qputenv("XDG_CACHE_HOME", "/dev/null/ingen");
    const QImage bilde = Ressursbilde(QStringLiteral("knapp_starte.svg"), QSize(121, 46), 1).toImage();
    EXPECT_EQ(bilde.size(), QSize(121, 46));
    QImage tomt(bilde.size(), bilde.format());
    tomt.fill(Qt::transparent);
    EXPECT_NE(bilde, tomt) << "something was drawn";
}

TEST_F(Bildelager, Et_bilde_som_mangler_blir_gjennomsiktig_og_lagres_ikke) {
    const QImage bilde = Ressursbilde(QStringLiteral("finnes_ikke.svg"), QSize(8, 8), 1).toImage();
    EXPECT_EQ(bilde.size(), QSize(8, 8));
    EXPECT_EQ(bilde.pixelColor(4, 4).alpha(), 0);
    EXPECT_TRUE(Filer().isEmpty());
}

// The program's icon is drawn from the kept pictures, without Qt's SVG icon
// engine, yet looks as that engine draws the SVG: at each size a window
// system asks for, square or not, normal and greyed, the first time
// (drawn) and the second (read back).
TEST_F(Bildelager, Programikonet_er_som_svg_ikonet_i_hver_storrelse) {
    const QIcon svg_ikon(QStringLiteral(":/bilder/ikon.svg"));
    const QIcon ikon = Programikon();
    const QSize storrelser[] = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {40, 24}, {20, 36}};
    for (const QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled}) {
        for (const QSize& storrelse : storrelser) {
            SCOPED_TRACE(QStringLiteral("%1x%2 modus %3").arg(storrelse.width()).arg(storrelse.height()).arg(modus).toStdString());
            const QImage ventet = svg_ikon.pixmap(storrelse, modus).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(ventet.isNull());
            EXPECT_EQ(ikon.actualSize(storrelse, modus), svg_ikon.actualSize(storrelse, modus));
            for (const char* gang : {"tegnet", "lest tilbake"}) {
                SCOPED_TRACE(gang);
                const QImage bilde = ikon.pixmap(storrelse, modus).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                EXPECT_EQ(bilde, ventet);
            }
        }
    }
    EXPECT_TRUE(Filer().contains(QStringLiteral("ikon.svg-16x16@1.bilde"))) << Filer().join(' ').toStdString();
}

}  // namespace
}  // namespace svevelab
