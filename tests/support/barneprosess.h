// Runs a piece of a plain test in a child process of its own: for work that
// might hang (it is killed at a deadline instead of hanging the suite), and
// for limits, users and mounts that must not reach the other tests.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <functional>
#include <thread>

namespace svevelab::test {

struct Barnets_Slutt {
    bool Frist_Gikk_Ut = false;  // still running at the deadline: killed
    int Signal = 0;              // killed by this signal
    int Status = -1;             // the exit status when it exited
    pid_t Pid = 0;
};

// The work's return value becomes the child's exit status (0 to 255); an
// exception gives 255.
inline Barnets_Slutt I_Barneprosess(const std::function<int()>& arbeid,
                                    std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    Barnets_Slutt slutt;
    const pid_t barn = ::fork();
    if (barn < 0) return slutt;
    slutt.Pid = barn;
    if (barn == 0) {
        int status = 255;
        try {
            status = arbeid();
        } catch (...) {
        }
        ::_exit(status);
    }
    const auto grense = std::chrono::steady_clock::now() + frist;
    int status = 0;
    for (;;) {
        const pid_t ferdig = ::waitpid(barn, &status, WNOHANG);
        if (ferdig == barn) break;
        if (ferdig < 0) return slutt;
        if (std::chrono::steady_clock::now() > grense) {
            ::kill(barn, SIGKILL);
            ::waitpid(barn, &status, 0);
            slutt.Frist_Gikk_Ut = true;
            return slutt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFSIGNALED(status)) slutt.Signal = WTERMSIG(status);
    if (WIFEXITED(status)) slutt.Status = WEXITSTATUS(status);
    return slutt;
}

}  // namespace svevelab::test
