#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace corvela::test_support {

// A forked copy of the test that runs `body` and reports integers back through
// a pipe. The child ends with _exit, so none of the parent's state is torn down
// twice.
class ChildProcess {
  public:
    using Report = std::function<void(int)>;

    explicit ChildProcess(const std::function<void(const Report&)>& body) {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const Report report = [fd = fds[1]](int value) {
                if (write(fd, &value, sizeof value) != sizeof value) {
                    _exit(3);
                }
            };
            try {
                body(report);
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        close(fds[1]);
        reports_ = fds[0];
    }

    ~ChildProcess() {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (reports_ >= 0) {
            close(reports_);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0 && reports_ >= 0; }

    // The next report; false once the child has ended and every report is read.
    bool NextReport(int& value) { return read(reports_, &value, sizeof value) == sizeof value; }

    void Kill() { kill(pid_, SIGKILL); }

    // The wait status (see waitpid).
    int Wait() {
        if (status_ < 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = status;
        }
        return status_;
    }

  private:
    pid_t pid_ = -1;
    int reports_ = -1;
    int status_ = -1;
};

}  // namespace corvela::test_support
