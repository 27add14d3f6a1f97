// Start-up to the main menu, side by side with a bare Qt window with a menu
// bar: the programs are started in turn, again and again, each from a new
// process until its first window has been painted. Prints the medians of the
// wall time, the CPU time, the resident memory and the shared libraries
// mapped by then, and the program's ratio to the bare window. The splash's
// two seconds are left out: its program runs on a platform whose timers do
// not wait.
//
// The program runs twice: with a cache folder of the run's own, where the
// pictures drawn at the first start are kept for the next (as on a pupil's
// machine from the second start on), and with a cache folder that cannot be
// made, so that every start draws every picture (as the very first start).
//
//   bench_gui_oppstart [starts of each, default 20]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double vegg_ms = 0;  // from the spawn until the window has been painted
    double cpu_ms = 0;
    double resident_kb = 0;
    double biblioteker = 0;
};

std::string Mappe_Til_Meg() {
    char sti[4096];
    const ssize_t n = readlink("/proc/self/exe", sti, sizeof sti - 1);
    if (n <= 0) return ".";
    std::string s(sti, static_cast<std::size_t>(n));
    return s.substr(0, s.rfind('/'));
}

bool Start_En(const std::string& program, const std::string& cache, Start& svar) {
    int ror[2];
    if (pipe(ror) != 0) return false;
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_adddup2(&handlinger, ror[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&handlinger, ror[0]);
    // Qt's remarks on the offscreen platform would only clutter the table.
    posix_spawn_file_actions_addopen(&handlinger, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t barn = 0;
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const int feil = posix_spawn(&barn, program.c_str(), &handlinger, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&handlinger);
    close(ror[1]);
    if (feil != 0) {
        close(ror[0]);
        return false;
    }
    std::string linje;
    char tegn;
    while (read(ror[0], &tegn, 1) == 1 && tegn != '\n') linje += tegn;
    const auto klar = std::chrono::steady_clock::now();
    close(ror[0]);
    int status = 0;
    waitpid(barn, &status, 0);
    svar.vegg_ms = std::chrono::duration<double, std::milli>(klar - start).count();
    return std::sscanf(linje.c_str(), "klar %lf %lf %lf", &svar.cpu_ms, &svar.resident_kb, &svar.biblioteker) == 3;
}

double Median(std::vector<Start>& v, double Start::*felt) {
    std::sort(v.begin(), v.end(), [felt](const Start& a, const Start& b) { return a.*felt < b.*felt; });
    return v[v.size() / 2].*felt;
}

}  // namespace

int main(int argc, char** argv) {
    if (getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int starter = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string mappe = Mappe_Til_Meg();
    const std::string program = mappe + "/bench_oppstart_svevelab_til_meny";
    const std::string bart = mappe + "/bench_oppstart_bart_vindu";

    char mal[] = "/tmp/svevelab-oppstart-XXXXXX";
    const char* lager = mkdtemp(mal);
    if (!lager) return 1;
    const std::string med_lager = lager;
    // The settings the program reads and keeps at start (written standard,
    // palette, the screen's fit) go to the run's own folder, not the user's.
    setenv("XDG_CONFIG_HOME", (med_lager + "/oppsett").c_str(), 1);
    const std::string uten_lager = "/dev/null/ingen";

    std::vector<Start> p, u, b;
    for (int i = 0; i < starter; ++i) {
        Start s;
        if (!Start_En(program, med_lager, s) || (p.push_back(s), !Start_En(program, uten_lager, s)) ||
            (u.push_back(s), !Start_En(bart, med_lager, s))) {
            std::fprintf(stderr, "a started program gave no answer\n");
            return 1;
        }
        b.push_back(s);
    }
    std::system(("rm -rf " + med_lager).c_str());
    std::printf("median of %d starts each    %12s %12s %12s %7s %7s\n", starter, "menu, kept", "menu, drawn",
                "bare window", "ratio", "ratio");
    const struct {
        const char* hva;
        double Start::*felt;
    } rader[] = {{"wall time to painted (ms)", &Start::vegg_ms},
                 {"CPU time to painted (ms)", &Start::cpu_ms},
                 {"resident memory (kB)", &Start::resident_kb},
                 {"shared libraries mapped", &Start::biblioteker}};
    for (const auto& r : rader) {
        const double mp = Median(p, r.felt), mu = Median(u, r.felt), mb = Median(b, r.felt);
        std::printf("  %-26s %12.1f %12.1f %12.1f %7.2f %7.2f\n", r.hva, mp, mu, mb, mp / mb, mu / mb);
    }
    return 0;
}
