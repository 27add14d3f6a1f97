/*
 * Gives every colour role of the program two values, normal and high contrast, and keeps the
 * chosen palette in file-wide state. Sett_Palett switches that state, installs the matching widget
 * palette and notifies everything registered through Ved_Fargeskifte or Folg_Farge. The normal
 * widget palette is the desktop's own, captured once and raised to readable contrast; the
 * high-contrast palette is built from scratch. The choice is written to and read back from the
 * settings file.
 */
#include "platform/farger.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include "platform/malform.h"

namespace svevelab {

namespace {

struct Fargepar {
    Rgb normal, hoy;
};

constexpr Rgb Svart{0, 0, 0};
constexpr Rgb Hvit{255, 255, 255};

// Each role maps to a fixed pair; roles drawn into pictures keep the same colour in both palettes.
Fargepar Verdier(Fargerolle rolle) {
    switch (rolle) {
    case Fargerolle::Tekst: return {Svart, Svart};
    // Dark enough to read on every light ground they stand on; darker
    // still in high contrast.
    case Fargerolle::Rod_Tekst: return {{192, 0, 0}, {150, 0, 0}};
    case Fargerolle::Gronn_Tekst: return {{8, 128, 16}, {0, 96, 0}};
    case Fargerolle::Bla_Tekst: return {{0, 0, 255}, {0, 0, 170}};
    case Fargerolle::Kart_Vanntekst: return {{10, 40, 90}, Svart};
    case Fargerolle::Kart_Landtekst: return {{60, 20, 10}, Svart};
    case Fargerolle::Skivetekst: return {Hvit, Hvit};
    case Fargerolle::Skivetekst_Gronn: return {{0, 255, 0}, {0, 255, 0}};
    case Fargerolle::Rod_Over_Himmel: return {{150, 0, 0}, {90, 0, 0}};
    case Fargerolle::Himmel: return {{143, 197, 239}, {143, 197, 239}};  // the splash's, under its title
    // Lighter than the window's grey: the red curve's legend reads on it.
    case Fargerolle::Hjelpediagram_Grunn: return {{224, 224, 224}, Hvit};
    case Fargerolle::Eksempellinje: return {{0, 120, 0}, {0, 90, 0}};
    case Fargerolle::Fase1_Kurve: return {{255, 0, 0}, {200, 0, 0}};
    case Fargerolle::Fase2_Kurve: return {{8, 128, 16}, {0, 96, 0}};
    case Fargerolle::Fase3_Kurve: return {{0, 0, 255}, {0, 0, 170}};
    case Fargerolle::Kurvegrunn: return {{239, 239, 239}, Hvit};
    case Fargerolle::Side: return {Hvit, Hvit};
    case Fargerolle::Papir: return {{247, 247, 247}, {247, 247, 247}};  // drawn in the picture
    case Fargerolle::Merket_Grunn: return {{255, 236, 96}, {255, 255, 0}};
    case Fargerolle::Meny_Tekstgrunn: return {{0, 255, 255}, Hvit};
    case Fargerolle::Vindusgrunn: return {{192, 192, 192}, Hvit};
    case Fargerolle::Klokkegrunn: return {{255, 255, 236}, Hvit};
    case Fargerolle::Skive: return {Svart, Svart};
    case Fargerolle::Kart_Vann: return {{96, 160, 210}, {96, 160, 210}};   // the map's picture
    case Fargerolle::Kart_Land: return {{204, 226, 120}, {204, 226, 120}};
    case Fargerolle::Kart_Lavland: return {{150, 196, 110}, {150, 196, 110}};
    case Fargerolle::Kart_Fjell: return {{140, 116, 80}, {140, 116, 80}};
    case Fargerolle::Kant: return {Svart, Svart};
    case Fargerolle::Diplomkant: return {{0, 128, 128}, {0, 80, 80}};
    case Fargerolle::Profilkant: return {{96, 96, 96}, Svart};
    case Fargerolle::Profilgrunn: return {{212, 208, 200}, Hvit};
    case Fargerolle::Valgt_Profil: return {{0, 84, 200}, {0, 0, 160}};
    case Fargerolle::Valgt_Profil_Grunn: return {{196, 222, 255}, {255, 255, 0}};
    case Fargerolle::Kartpunkt_Kant: return {{128, 0, 0}, {128, 0, 0}};
    // A red dark enough to hold 3:1 on the darkest relief as on the water.
    case Fargerolle::Kartspor: return {{100, 0, 0}, {100, 0, 0}};
    case Fargerolle::Fokus_Lys: return {Hvit, Hvit};
    case Fargerolle::Fokus_Mork: return {Svart, Svart};
    }
    // A value the switch does not match gets black in both palettes.
    return {Svart, Svart};
}

// Read by Programfarge, Stilfarge and Aktiv_Palett; only Sett_Palett changes it.
Palett aktiv = Palett::Normal;
// The desktop's palette as it was before this program set one; empty until it is first needed.
std::optional<QPalette> systemets;

// Created on first use, so connections can be made before any palette change.
Fargevarsler& Varsler() {
    static Fargevarsler varsler;
    return varsler;
}

QColor Qt_Farge(Rgb f) { return QColor(f.r, f.g, f.b); }
Rgb Som_Rgb(const QColor& f) { return {f.red(), f.green(), f.blue()}; }

// The system's palette as the normal one, but every text on its ground at
// 4.5:1 at least: where a pair falls short (a desktop's light selection
// under white text), the darker of the two is taken darker, step by step,
// until it reads; the lighter one is left as the desktop has it.
QPalette Lesbar(QPalette palett) {
    // Each text role paired with the ground it is drawn on; only these pairs are raised.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> par[] = {
        {QPalette::WindowText, QPalette::Window},         {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},         {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [tekst, grunn] : par) {
            // At most 40 darkenings per pair. Each one divides the brightness by 1.15, which
            // brings any starting value to black within that many steps. The loop ends early as
            // soon as the pair reads.
            for (int steg = 0; steg < 40; ++steg) {
                const QColor a = palett.color(gruppe, tekst);
                const QColor b = palett.color(gruppe, grunn);
                if (Kontrastforhold(Som_Rgb(a), Som_Rgb(b)) >= Tekstkontrast) break;
                // When the luminances are equal, the text is the one darkened.
                const bool tekst_morkest = Relativ_Luminans(Som_Rgb(a)) <= Relativ_Luminans(Som_Rgb(b));
                const QPalette::ColorRole morkest = tekst_morkest ? tekst : grunn;
                QColor ny = palett.color(gruppe, morkest).darker(115);
                // The contrast is measured on RGB alone, so the new colour is made opaque to show
                // exactly the colour that was measured.
                ny.setAlpha(255);
                palett.setColor(gruppe, morkest, ny);
            }
        }
    }
    return palett;
}

}  // namespace

Rgb Fargeverdi(Fargerolle rolle, Palett palett) {
    const Fargepar par = Verdier(rolle);
    return palett == Palett::Hoy_Kontrast ? par.hoy : par.normal;
}

QColor Programfarge(Fargerolle rolle) { return Qt_Farge(Fargeverdi(rolle, aktiv)); }

QString Stilfarge(Fargerolle rolle) {
    const Rgb f = Fargeverdi(rolle, aktiv);
    return QStringLiteral("rgb(%1, %2, %3)").arg(f.r).arg(f.g).arg(f.b);
}

Palett Aktiv_Palett() { return aktiv; }

QPalette Widgetpalett(Palett palett) {
    // Captured before any setPalette replaces the application palette, so Normal always rebuilds
    // from the desktop's colours rather than from a high-contrast palette installed earlier.
    if (!systemets) systemets = QApplication::palette();
    if (palett == Palett::Normal) return Lesbar(*systemets);

    const QColor svart(Qt::black);
    const QColor hvit(Qt::white);
    // Starts from a default QPalette. Every role the loop sets is set for all three groups,
    // including Disabled, which Lesbar leaves alone.
    QPalette hoy;
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole grunn : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase,
                                          QPalette::Light, QPalette::Midlight})
            hoy.setColor(gruppe, grunn, hvit);
        hoy.setColor(gruppe, QPalette::AlternateBase, QColor(236, 236, 236));
        // Frames and bevels are drawn with these: black, so every edge shows.
        for (QPalette::ColorRole kant : {QPalette::Mid, QPalette::Dark, QPalette::Shadow}) hoy.setColor(gruppe, kant, svart);
        // Disabled text is grey rather than black, and so is the disabled highlight below.
        const QColor tekst = gruppe == QPalette::Disabled ? QColor(90, 90, 90) : svart;
        for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                          QPalette::ToolTipText})
            hoy.setColor(gruppe, rolle, tekst);
        hoy.setColor(gruppe, QPalette::BrightText, hvit);
        hoy.setColor(gruppe, QPalette::PlaceholderText, QColor(70, 70, 70));
        hoy.setColor(gruppe, QPalette::Highlight, gruppe == QPalette::Disabled ? QColor(90, 90, 90) : QColor(0, 0, 160));
        hoy.setColor(gruppe, QPalette::HighlightedText, hvit);
        hoy.setColor(gruppe, QPalette::Link, QColor(0, 0, 190));
        hoy.setColor(gruppe, QPalette::LinkVisited, QColor(100, 0, 130));
    }
    return hoy;
}

// The state changes before the palette is installed and listeners are told, so anything that asks
// Programfarge during either event gets the new colours.
void Sett_Palett(Palett palett) {
    if (!systemets) systemets = QApplication::palette();
    aktiv = palett;
    QApplication::setPalette(Widgetpalett(palett));
    emit Varsler().Byttet();
}

void Ved_Fargeskifte(QObject* eier, std::function<void()> gjor) {
    // The owner is the context of the connection: the call stops when the owner is destroyed, and
    // it runs in the owner's thread.
    QObject::connect(&Varsler(), &Fargevarsler::Byttet, eier, std::move(gjor));
}

void Folg_Farge(QWidget& kontroll, QPalette::ColorRole qt_rolle, Fargerolle rolle) {
    // Captures the widget by reference; the connection uses that same widget as its context, so it
    // ends when the widget is destroyed.
    auto sett = [&kontroll, qt_rolle, rolle] {
        QPalette palett = kontroll.palette();
        palett.setColor(qt_rolle, Programfarge(rolle));
        kontroll.setPalette(palett);
    };
    // Applied once now, then again on every palette switch.
    sett();
    Ved_Fargeskifte(&kontroll, sett);
}

std::optional<Palett> Lagret_Palett() {
    const QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
    const QString verdi = innstillinger.value(QStringLiteral("palett")).toString();
    // A missing key or any other text gives no value, and Palett_Ved_Start then chooses Normal.
    if (verdi == QLatin1String("normal")) return Palett::Normal;
    if (verdi == QLatin1String("hoy_kontrast")) return Palett::Hoy_Kontrast;
    return std::nullopt;
}

void Lagre_Palett(Palett palett) {
    QSettings innstillinger(Malform_Innstillingsfil(), QSettings::IniFormat);
    innstillinger.setValue(QStringLiteral("palett"),
                           QLatin1String(palett == Palett::Hoy_Kontrast ? "hoy_kontrast" : "normal"));
    // Writes the choice to the file now rather than leaving it for later.
    innstillinger.sync();
}

Palett Palett_Ved_Start() { return Lagret_Palett().value_or(Palett::Normal); }

}  // namespace svevelab
