#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "engine/platform/error.h"

/// A shell command that runs beside the test, on pipes. It ends with this object, or with the test.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& command) {
        const std::string line = "exec " + command;
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
            throw engine::Error("cannot start {}", command);
        }
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }
    ~ChildProcess() {
        if (id_ > 0) end(SIGTERM);
        close(input_);
        close(output_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void send(std::string_view text) const {
        if (write(input_, text.data(), text.size()) < 0)
            throw engine::Error("cannot reach a child");
    }

    /// Waits for the next line of its output. One that never comes is an `Error`.
    std::string readLine() const {
        std::string line;
        for (char next = 0; read(output_, &next, 1) == 1; line += next) {
            if (next == '\n') return line;
        }
        throw engine::Error("a child ended early, after \"{}\"", line);
    }

    /// Whatever it writes from now until it closes its output.
    std::string rest() const {
        std::string text;
        for (char next = 0; read(output_, &next, 1) == 1;) text += next;
        return text;
    }

    /// Whether it has yet to end by itself. Once it has, there is nothing left to stop.
    bool running() {
        int status = 0;
        if (id_ > 0 && waitpid(id_, &status, WNOHANG) == id_) id_ = 0;
        return id_ > 0;
    }

    /// Signals it, waits for its end, and gives the status as `waitpid` does.
    int stop(int signal) {
        if (id_ <= 0) throw engine::Error("the child has already stopped");  // kill(0) is a group.
        return end(signal);
    }

private:
    int end(int signal) noexcept {
        int status = 0;
        kill(id_, signal);
        waitpid(id_, &status, 0);
        id_ = 0;
        return status;
    }

    pid_t id_ = 0;
    int input_ = -1;
    int output_ = -1;
};
