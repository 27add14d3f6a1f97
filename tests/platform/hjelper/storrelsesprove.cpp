// storrelsesprove: what main() does with the stored size, in a process of
// its own (Qt takes its scale factor once per process).
//
//   storrelsesprove skala
//       Chooses the size as main() does, makes the application object and
//       prints "forhold: <the screen's device pixel ratio>".
//   storrelsesprove start-barn FIL ARGUMENT...
//       Chooses the size as main() does, then starts itself detached as
//       "skriv FIL ARGUMENT..." the way the program restarts; exits 0 when
//       the start succeeded.
//   storrelsesprove skriv FIL ARGUMENT...
//       Writes each ARGUMENT on a line of its own to FIL, then the line
//       "QT_SCALE_FACTOR=<value>" or "QT_SCALE_FACTOR unset".
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cstdio>

#include "platform/omstart.h"
#include "platform/storrelse.h"

int main(int argc, char* argv[]) {
    QStringList argumenter;
    for (int i = 1; i < argc; ++i) argumenter << QString::fromLocal8Bit(argv[i]);
    if (argumenter.isEmpty()) return 2;
    const QString modus = argumenter.takeFirst();

    if (modus == QLatin1String("skala")) {
        svevelab::Velg_Storrelse();
        QGuiApplication app(argc, argv);
        std::printf("forhold: %g\n", QGuiApplication::primaryScreen()->devicePixelRatio());
        return 0;
    }
    if (modus == QLatin1String("start-barn")) {
        svevelab::Velg_Storrelse();
        QStringList barnets = {QStringLiteral("skriv")};
        barnets << argumenter;
        return svevelab::Start_Frakoblet(QString::fromLocal8Bit(argv[0]), barnets,
                                         {QStringLiteral("SVEVELAB_PILOTNAVN=%C3%85se")})
                   ? 0
                   : 1;
    }
    if (modus == QLatin1String("skriv") && !argumenter.isEmpty()) {
        QFile fil(argumenter.takeFirst() + QStringLiteral(".delvis"));
        if (!fil.open(QIODevice::WriteOnly)) return 1;
        for (const QString& a : argumenter) fil.write(a.toUtf8() + '\n');
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) fil.write("QT_SCALE_FACTOR=" + qgetenv("QT_SCALE_FACTOR") + '\n');
        else fil.write("QT_SCALE_FACTOR unset\n");
        fil.write("SVEVELAB_PILOTNAVN=" + qgetenv("SVEVELAB_PILOTNAVN") + '\n');
        fil.close();
        // Whole or not at all for the test that waits for it.
        const QString navn = fil.fileName();
        return QFile::rename(navn, navn.chopped(7)) ? 0 : 1;
    }
    return 2;
}
