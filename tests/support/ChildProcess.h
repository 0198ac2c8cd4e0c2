#pragma once

// Other programs as the tests and benchmarks run them: the program under test, xdotool, Wine's
// programs, each in a child process that cannot outlive a broken test. The one place that starts,
// waits for and ends them, and reads what they write; every wait is a bounded loop on a condition.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace child_process {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What a test that has nothing else to do meanwhile does between looks at a condition.
inline void Sleep() { std::this_thread::sleep_for(milliseconds(10)); }

// Waits until `done` holds, for at most `limit`, calling `pause` between looks (a test with
// windows of its own lets FLTK answer their events there); true if it did.
template <class Pause = void (*)()>
bool WaitUntil(const std::function<bool()>& done, milliseconds limit = milliseconds(10000), Pause pause = Sleep) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        pause();
    }
    return true;
}

inline std::vector<std::string> Environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

// This process's environment with DISPLAY replaced (or removed, without a display).
inline std::vector<std::string> EnvironmentWithDisplay(const std::optional<std::string>& display) {
    std::vector<std::string> env;
    for (auto& e : Environment())
        if (e.rfind("DISPLAY=", 0) != 0) env.push_back(e);
    if (display) env.push_back("DISPLAY=" + *display);
    return env;
}

// Where a child's standard output and error go: where this process's go, unless it is given a
// descriptor (a pipe's end) for them, or a file for its errors.
struct Streams {
    int out = -1, err = -1;
    std::string errFile;
};

// Starts argv[0], searched on PATH, with `env` and `streams`; -1 when it could not start.
inline pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env = Environment(),
                   const Streams& streams = {}) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (streams.out >= 0) posix_spawn_file_actions_adddup2(&files, streams.out, STDOUT_FILENO);
    if (streams.err >= 0) posix_spawn_file_actions_adddup2(&files, streams.err, STDERR_FILENO);
    if (!streams.errFile.empty())
        posix_spawn_file_actions_addopen(
            &files, STDERR_FILENO, streams.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &files, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The command line that runs argv under `timeout`, which ends it after `lifetime`.
inline std::vector<std::string> UnderTimeout(std::vector<std::string> argv, std::chrono::seconds lifetime) {
    argv.insert(argv.begin(), {"timeout", std::to_string(lifetime.count())});
    return argv;
}

// What a program run to its end wrote, and how it ended.
struct Output {
    int status = -1;  // the exit status (124: it outlasted its limit); -1 when it was killed
    std::string out, err;
};

// Runs `argv` under `timeout` to its end (at most `limit`), with its standard output and error read
// through pipes. Its end, not the pipes' closing, ends the reading: a program may leave a process of
// its own behind that keeps them open (the first Wine program of a session starts Wine's desktop).
// Throws std::runtime_error when it cannot start.
inline Output Capture(std::vector<std::string> argv, std::vector<std::string> env = Environment(),
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + argv[0]);
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        throw std::runtime_error("no pipe for " + argv[0]);
    }
    const pid_t pid = Spawn(UnderTimeout(argv, limit), std::move(env), {out[1], err[1], ""});
    close(out[1]);
    close(err[1]);
    Output output;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&output.out, &output.err};
    // Reads what the pipes hold, waiting at most `wait` milliseconds for it; false when nothing came.
    const auto readSome = [&](int wait) {
        if (poll(fds, 2, wait) <= 0) return false;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        return true;
    };
    int status = 0;
    bool ended = pid <= 0;  // `timeout` ends the program within its limit
    while (!ended) {
        readSome(50);
        ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    while ((fds[0].fd >= 0 || fds[1].fd >= 0) && readSome(0)) {}
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    if (pid <= 0) throw std::runtime_error("cannot start " + argv[0]);
    if (WIFEXITED(status)) output.status = WEXITSTATUS(status);
    return output;
}

// A child process: `argv` started under `timeout`, so that nothing outlives a broken test; one
// still running when the Child goes is ended then.
class Child {
public:
    Child(std::vector<std::string> argv, std::vector<std::string> env, const std::string& stderrPath = "",
          std::chrono::seconds lifetime = std::chrono::seconds(120))
        : pid_(Spawn(UnderTimeout(std::move(argv), lifetime), std::move(env), {-1, -1, stderrPath})) {}
    ~Child() { End(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Ends the process if it still runs: asked to, then forced after five seconds.
    void End() {
        if (Running()) {
            kill(pid_, SIGTERM);
            if (!WaitForExit(milliseconds(5000))) {
                kill(pid_, SIGKILL);
                int status = 0;
                waitpid(pid_, &status, 0);
                status_ = status;
            }
        }
    }

    bool Started() const { return pid_ > 0; }
    // The process started: `timeout`, whose one child is the command.
    pid_t Pid() const { return pid_; }
    // Still running: neither ended nor reaped. Looks without waiting.
    bool Running() {
        if (!Started() || status_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return !status_;
    }

    // The raw wait status once the process has ended within `limit`.
    template <class Pause = void (*)()>
    std::optional<int> WaitForExit(milliseconds limit, Pause pause = Sleep) {
        WaitUntil([this] { return !Running(); }, limit, pause);
        return status_;
    }

    // Ended by itself, with exit code 0.
    bool Succeeded() const { return status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs one xdotool command line to its end, pausing between looks; true when it succeeded.
template <class Pause = void (*)()>
bool Xdotool(const std::vector<std::string>& args, Pause pause = Sleep) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    Child tool(argv, Environment());
    if (!tool.Started()) return false;
    tool.WaitForExit(milliseconds(15000), pause);
    return tool.Succeeded();
}

}  // namespace child_process
