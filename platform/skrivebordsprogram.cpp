#include "platform/skrivebordsprogram.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "platform/apner.h"
#include "platform/skjermoverforing.h"

namespace svevelab {

namespace {

// Runs a program that should end by itself and gives its exit status and
// output; -1 when it could not start, crashed or had to be stopped at the
// deadline. Window events other than the user's input go on meanwhile.
int Kjor_Til_Slutt(const QString& program, const QStringList& argumenter, int frist_ms, QByteArray* ut) {
    const QString sti = QStandardPaths::findExecutable(program);
    if (sti.isEmpty()) return -1;
    QProcess prosess;
    // The user's own environment, without the display settings the program
    // made for itself.
    prosess.setProcessEnvironment(Brukerens_Miljo());
    prosess.setStandardInputFile(QProcess::nullDevice());
    prosess.setStandardErrorFile(QProcess::nullDevice());
    if (!ut) prosess.setStandardOutputFile(QProcess::nullDevice());

    QEventLoop lokke;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &lokke, &QEventLoop::quit);
    QObject::connect(&prosess, &QProcess::finished, &lokke, &QEventLoop::quit);
    QObject::connect(&prosess, &QProcess::errorOccurred, &lokke, [&lokke](QProcess::ProcessError feil) {
        if (feil == QProcess::FailedToStart) lokke.quit();
    });
    prosess.start(sti, argumenter);
    if (prosess.state() != QProcess::NotRunning) {
        frist.start(std::max(0, frist_ms));
        lokke.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (prosess.state() != QProcess::NotRunning) {
        prosess.kill();
        prosess.waitForFinished(2000);
        return -1;
    }
    if (prosess.error() == QProcess::FailedToStart || prosess.exitStatus() != QProcess::NormalExit) return -1;
    if (ut) *ut = prosess.readAllStandardOutput();
    return prosess.exitCode();
}

QStringList Datamapper() {
    QStringList mapper;
    QString hjem = qEnvironmentVariable("XDG_DATA_HOME");
    if (hjem.isEmpty()) hjem = QDir::homePath() + QStringLiteral("/.local/share");
    mapper << hjem;
    QString andre = qEnvironmentVariable("XDG_DATA_DIRS");
    if (andre.isEmpty()) andre = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& m : andre.split(QLatin1Char(':'), Qt::SkipEmptyParts)) mapper << m;
    return mapper;
}

}  // namespace

QStringList Exec_Kommando(const QString& exec, const QString& fil) {
    // Split into arguments: blanks separate, double quotes group, and a
    // backslash inside quotes takes the next character as it is.
    QStringList deler;
    QString del;
    bool i_sitat = false, har_del = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (i_sitat) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                del += exec[++i];
            } else if (c == QLatin1Char('"')) {
                i_sitat = false;
            } else {
                del += c;
            }
        } else if (c == QLatin1Char('"')) {
            i_sitat = har_del = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (har_del) deler << del;
            del.clear();
            har_del = false;
        } else {
            del += c;
            har_del = true;
        }
    }
    if (i_sitat) return {};
    if (har_del) deler << del;

    QStringList kommando;
    bool fil_gitt = false;
    for (const QString& d : deler) {
        if (d == QLatin1String("%f") || d == QLatin1String("%F") || d == QLatin1String("%u") ||
            d == QLatin1String("%U")) {
            kommando << fil;
            fil_gitt = true;
            continue;
        }
        if (d.size() == 2 && d[0] == QLatin1Char('%') && d[1] != QLatin1Char('%')) continue;  // %i %c %k ...
        QString ut;
        for (qsizetype i = 0; i < d.size(); ++i) {
            if (d[i] == QLatin1Char('%') && i + 1 < d.size()) {
                if (d[i + 1] == QLatin1Char('%')) ut += QLatin1Char('%');
                ++i;  // a field code inside a word is dropped
                continue;
            }
            ut += d[i];
        }
        if (!ut.isEmpty()) kommando << ut;
    }
    if (kommando.isEmpty()) return {};
    if (!fil_gitt) kommando << fil;
    return kommando;
}

QString Finn_Skrivebordsfil(const QString& id) {
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.')) ||
        !id.endsWith(QLatin1String(".desktop")))
        return {};
    for (const QString& mappe : Datamapper()) {
        const QString programmer = mappe + QStringLiteral("/applications/");
        // "vendor-app.desktop" may also lie as "vendor/app.desktop".
        QString sti = programmer + id;
        if (QFileInfo(sti).isFile()) return sti;
        const qsizetype strek = id.indexOf(QLatin1Char('-'));
        if (strek > 0) {
            sti = programmer + id.left(strek) + QLatin1Char('/') + id.mid(strek + 1);
            if (QFileInfo(sti).isFile()) return sti;
        }
    }
    return {};
}

QStringList Skrivebordsfil_Kommando(const QString& skrivebordsfil, const QString& fil) {
    QFile inn(skrivebordsfil);
    if (!inn.open(QIODevice::ReadOnly) || inn.size() > 1024 * 1024) return {};
    QTextStream tekst(&inn);
    bool i_oppforing = false;
    QString exec, tryexec, type;
    bool skjult = false;
    while (!tekst.atEnd()) {
        const QString linje = tekst.readLine().trimmed();
        if (linje.startsWith(QLatin1Char('['))) {
            i_oppforing = linje == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!i_oppforing) continue;
        const qsizetype lik = linje.indexOf(QLatin1Char('='));
        if (lik <= 0) continue;
        const QString nokkel = linje.left(lik).trimmed();
        const QString verdi = linje.mid(lik + 1).trimmed();
        if (nokkel == QLatin1String("Exec")) exec = verdi;
        else if (nokkel == QLatin1String("TryExec")) tryexec = verdi;
        else if (nokkel == QLatin1String("Type")) type = verdi;
        else if (nokkel == QLatin1String("Hidden")) skjult = verdi == QLatin1String("true");
    }
    if (skjult || type != QLatin1String("Application")) return {};
    if (!tryexec.isEmpty() && QStandardPaths::findExecutable(tryexec).isEmpty()) return {};
    QStringList kommando = Exec_Kommando(exec, fil);
    if (kommando.isEmpty()) return {};
    const QString program = QStandardPaths::findExecutable(kommando[0]);
    if (program.isEmpty()) return {};
    kommando[0] = program;
    return kommando;
}

QString Standardprogram_For(const QString& mimetype, int frist_ms) {
    QByteArray ut;
    if (Kjor_Til_Slutt(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimetype},
                       frist_ms, &ut) != 0)
        return {};
    // The first line; xdg-mime may name several IDs separated by ";".
    const QString svar = QString::fromUtf8(ut).section(QLatin1Char('\n'), 0, 0).trimmed();
    return svar.section(QLatin1Char(';'), 0, 0).trimmed();
}

bool Apne_Med_Standardprogram(const QString& fil, const QString& mimetype, int frist_ms) {
    // 1. The handler the MIME database names, started by us: works in every
    //    session and tells for certain whether the program started.
    const QString skrivebordsfil = Finn_Skrivebordsfil(Standardprogram_For(mimetype, frist_ms));
    if (!skrivebordsfil.isEmpty()) {
        const QStringList kommando = Skrivebordsfil_Kommando(skrivebordsfil, fil);
        if (!kommando.isEmpty()) {
            QProcess prosess;
            prosess.setProgram(kommando[0]);
            prosess.setArguments(kommando.mid(1));
            prosess.setProcessEnvironment(Brukerens_Miljo());
            prosess.setStandardInputFile(QProcess::nullDevice());
            prosess.setStandardOutputFile(QProcess::nullDevice());
            prosess.setStandardErrorFile(QProcess::nullDevice());
            // Detached: the word processor outlives this program's windows.
            // True only once the program itself has been executed.
            if (prosess.startDetached()) return true;
        }
    }
    // 2. GLib's opener, which reads the same database; it ends as soon as
    //    it has launched the program, with status 0.
    if (Kjor_Til_Slutt(QStringLiteral("gio"), {QStringLiteral("open"), fil}, frist_ms, nullptr) == 0) return true;
    // 3. The freedesktop opener.
    return Kjor_Apner(QStringLiteral("xdg-open"), {fil}, frist_ms);
}

}  // namespace svevelab
