/*
 * Writes each message as a single line to a console stream and to an appended file, flushing both
 * before the lock is released. The size of the file is looked at once, in the constructor, so it
 * can grow past the limit during a run.
 */
#include "StderrFileLog.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include "DataDirectory.h"

namespace corvela::backends {
namespace {

constexpr std::uintmax_t kKeepBytes = std::uintmax_t{1024} * 1024;

void SetOldFileAside(const std::filesystem::path& file) {
    std::error_code error;
    // For a missing file file_size returns the largest value, which passes the comparison; the
    // error test is what stops the rename then.
    if (std::filesystem::file_size(file, error) > kKeepBytes && !error) {
        std::filesystem::path old = file;
        old += ".1";
        // On POSIX this replaces an earlier .1 file, so one old log is kept. If it fails, the log
        // goes on in the large file.
        std::filesystem::rename(file, old, error);
    }
}

// One line stays one line, whatever the caller put in it.
std::string AsOneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    line += '\n';
    return line;
}

}  // namespace

StderrFileLog::StderrFileLog() : StderrFileLog(UserDataDirectory() / "corvela.log") {}

StderrFileLog::StderrFileLog(const std::filesystem::path& file, std::FILE* console)
    : console_(console) {
    // This must come before fopen, or the open stream would follow the renamed file.
    SetOldFileAside(file);
    file_ = std::fopen(file.c_str(), "a");
    if (file_ == nullptr) {
        std::error_code error(errno, std::generic_category());
        std::fprintf(console_, "cannot open the log file %s (%s); logging to the console only\n",
                     file.c_str(), error.message().c_str());
    }
}

StderrFileLog::~StderrFileLog() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void StderrFileLog::Write(std::string_view text) {
    const std::string line = AsOneLine(text);
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), console_);
    std::fflush(console_);
    if (file_ != nullptr) {
        std::fwrite(line.data(), 1, line.size(), file_);
        // A crash right after a line is when the line matters most.
        std::fflush(file_);
    }
}

}  // namespace corvela::backends
