// Finds text that does not fit the widget that shows it: a label or button
// whose text runs past its edge, a word-wrapped label whose lines need more
// height than it has, a control that sticks out of its parent, a painted
// text surface whose printed pieces leave the surface, a menu bar too wide
// for its window. Works on any window, so every folder's tests can use it.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>

#include "platform/skrift.h"
#include "platform/tekstflate.h"

namespace svevelab {

inline QString Uten_Snarvei(QString tekst) {
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(QLatin1Char('&'));
    tekst.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return tekst;
}

inline QString Navn_Pa(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// One line per fault found in the window and every shown child.
inline QStringList Tekst_Som_Ikke_Passer(QWidget& vindu) {
    QStringList feil;
    QList<QWidget*> alle = vindu.findChildren<QWidget*>();
    alle.prepend(&vindu);
    for (QWidget* w : alle) {
        if (!w->isVisibleTo(&vindu) && w != &vindu) continue;
        const QFontMetrics mal(w->font());
        QWidget* forelder = w->parentWidget();
        // Pictures may run past an edge on purpose; text may not.
        const auto* som_etikett = qobject_cast<QLabel*>(w);
        const auto* som_knapp = qobject_cast<QAbstractButton*>(w);
        const bool har_tekst = (som_etikett && !som_etikett->text().isEmpty()) || (som_knapp && !som_knapp->text().isEmpty());
        if (forelder && w != &vindu && har_tekst && !forelder->rect().contains(w->geometry()))
            feil << QStringLiteral("%1 stikker ut av %2").arg(Navn_Pa(w), Navn_Pa(forelder));

        if (auto* etikett = qobject_cast<QLabel*>(w)) {
            const QString tekst = etikett->text();
            if (tekst.isEmpty() || etikett->textFormat() == Qt::RichText) continue;
            const QRect plass = etikett->contentsRect();
            if (etikett->wordWrap()) {
                const int trenger = etikett->heightForWidth(etikett->width());
                if (trenger > etikett->height())
                    feil << QStringLiteral("%1: \"%2\" trenger %3 px i hoyden, har %4")
                                .arg(Navn_Pa(w), tekst).arg(trenger).arg(etikett->height());
            } else {
                int bredest = 0;
                for (const QString& linje : tekst.split(QLatin1Char('\n')))
                    bredest = std::max(bredest, mal.horizontalAdvance(linje));
                if (bredest > plass.width())
                    feil << QStringLiteral("%1: \"%2\" er %3 px bred, har %4")
                                .arg(Navn_Pa(w), tekst).arg(bredest).arg(plass.width());
            }
        } else if (auto* knapp = qobject_cast<QAbstractButton*>(w)) {
            const QString tekst = Uten_Snarvei(knapp->text());
            if (tekst.isEmpty()) continue;
            int ekstra = 4;  // the frame's edge on either side
            if (qobject_cast<QRadioButton*>(knapp) || qobject_cast<QCheckBox*>(knapp))
                ekstra = knapp->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
            if (!knapp->icon().isNull()) ekstra += knapp->iconSize().width();
            const int trenger = mal.horizontalAdvance(tekst) + ekstra;
            if (trenger > knapp->width())
                feil << QStringLiteral("%1: \"%2\" trenger %3 px, har %4")
                            .arg(Navn_Pa(w), tekst).arg(trenger).arg(knapp->width());
        } else if (auto* ramme = qobject_cast<QGroupBox*>(w)) {
            const int trenger = mal.horizontalAdvance(Uten_Snarvei(ramme->title())) + 16;
            if (!ramme->title().isEmpty() && trenger > ramme->width())
                feil << QStringLiteral("%1: tittelen \"%2\" er for bred").arg(Navn_Pa(w), ramme->title());
        } else if (auto* flate = qobject_cast<Tekstflate*>(w)) {
            // A surface may be larger than its window; what is printed must
            // lie where it can be seen.
            QRectF synlig_del(flate->rect());
            if (forelder) synlig_del &= QRectF(forelder->rect().translated(-flate->pos()));
            for (const Tekstflate::Utskrift& stykke : flate->Utskrifter()) {
                // Trailing blanks may run past the edge unseen.
                QString synlig = stykke.tekst;
                while (synlig.endsWith(QLatin1Char(' '))) synlig.chop(1);
                if (synlig.trimmed().isEmpty()) continue;
                const QFontMetricsF smal(Lag_Skrift(stykke.familie, stykke.punkt, stykke.fet, stykke.kursiv));
                const double hoyre = stykke.plass.x() + smal.horizontalAdvance(synlig);
                const double bunn = stykke.plass.y() + smal.ascent() + smal.descent();
                if (hoyre > synlig_del.right() + 0.5 || stykke.plass.y() < synlig_del.top() - 0.5 ||
                    bunn > synlig_del.bottom() + 0.5)
                    feil << QStringLiteral("%1: \"%2\" ved (%3, %4) utenfor det synlige %5x%6")
                                .arg(Navn_Pa(w), stykke.tekst)
                                .arg(stykke.plass.x()).arg(stykke.plass.y())
                                .arg(synlig_del.width()).arg(synlig_del.height());
            }
        }
    }
    if (auto* hoved = qobject_cast<QMainWindow*>(&vindu)) {
        if (QMenuBar* linje = hoved->menuBar(); linje && !linje->actions().isEmpty()) {
            int bredde = 0;
            for (QAction* valg : linje->actions())
                bredde += linje->actionGeometry(valg).width();
            if (bredde > hoved->width())
                feil << QStringLiteral("menylinjen er %1 px bred, vinduet %2").arg(bredde).arg(hoved->width());
        }
    }
    return feil;
}

}  // namespace svevelab
