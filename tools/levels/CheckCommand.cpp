/*
 * Expands the given paths into a sorted list of files, pairs each with its difficulty or a naming
 * problem, solves them on several threads and sums the outcomes up into an exit status. The job
 * list is complete before the threads start; each worker takes the next index from a shared
 * counter and writes only the outcome at that index, so the results need no lock. Printing waits
 * until all workers have joined, which keeps the lines in file order whatever the number of
 * threads.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "CommandLine.h"
#include "Commands.h"
#include "LevelRun.h"

namespace corvela::tools {

namespace {

constexpr const char* kCheckUsage =
    "usage: corvela-levels check PATH... [--diff NAME] [--unique] [--timeout SECONDS]\n"
    "                              [--jobs N] [--quiet]\n"
    "\n"
    "Reads and solves every level file under the given folders (recursively) or files,\n"
    "one line each, then a summary. A file's difficulty is the name of its folder\n"
    "(Levels/Bridges6/6-12), and its name must be <difficulty value>-<level number> with\n"
    "no gaps in the numbering, as the game looks levels up that way.\n"
    "\n"
    "  --diff NAME        read every file as this difficulty; skips the naming checks\n"
    "  --unique           also fail unless every level has exactly one solution\n"
    "  --timeout SECONDS  stop a level's search after this long and fail it (default 60)\n"
    "  --jobs N           levels solved at once (default: all cores)\n"
    "  --quiet            print only failures and the summary\n"
    "\n"
    "Exit status: 0 when every file passed, 1 when any failed, 2 for a wrong command line.\n";

// Either diff is set or problem says why not; Check relies on this when it reads diff without
// testing it.
struct Job {
    std::filesystem::path file;
    std::optional<Difficulty> diff;
    std::string problem;  // a naming problem found before reading
};

// A readError always comes with failed and leaves solutions and searchMs at zero, so the summary
// keeps such files out of the solution counts.
struct Outcome {
    std::string line;
    bool failed = false;
    bool readError = false;
    std::size_t solutions = 0;
    double searchMs = 0;
};

// Gives the number only for a name the game would look up: with difficulty value 6, "6-12" gives
// 12, while "6-0" and "x6-12" give nothing.
std::optional<long> LevelNumberOf(const std::filesystem::path& file, Difficulty diff) {
    const std::string name = file.filename().string();
    const std::string prefix = std::to_string(ToInt(diff)) + "-";
    // Searching backwards from position 0 can match only at the start, so "16-3" does not pass for
    // difficulty value 6.
    if (name.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    const auto number = ParseWholeNumber(name.substr(prefix.size()));
    // A leading zero is refused because "6-07" would otherwise count as level 7 under a name that
    // is not "6-7".
    if (!number || *number < 1 || name.substr(prefix.size()).front() == '0') {
        return std::nullopt;
    }
    return number;
}

// Adds a file named directly whatever its name is, walks a folder recursively, and puts anything
// else into missing. The calls that take ec report trouble through it instead of throwing.
void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files,
             std::vector<std::string>& missing) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        files.push_back(path);
        return;
    }
    if (!std::filesystem::is_directory(path, ec)) {
        missing.push_back(path.string());
        return;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            if (it->is_directory()) {
                // Skipping the entry alone would still let the walk descend into it, so a hidden
                // folder's contents are kept out here.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file()) {
            files.push_back(it->path());
        }
    }
}

// Level selection shows levels 1, 2, 3 … up to the first missing number.
std::vector<std::string> NumberingGaps(const std::vector<Job>& jobs) {
    // Each folder is numbered by itself. The set puts the numbers in order and drops repeats,
    // which the count below depends on.
    std::map<std::filesystem::path, std::pair<Difficulty, std::set<long>>> folders;
    for (const Job& job : jobs) {
        if (!job.diff || !job.problem.empty()) {
            continue;
        }
        if (const auto number = LevelNumberOf(job.file, *job.diff)) {
            auto& entry = folders[job.file.parent_path()];
            entry.first = *job.diff;
            entry.second.insert(*number);
        }
    }
    std::vector<std::string> gaps;
    for (const auto& [folder, entry] : folders) {
        // Numbers 1, 2, 4, 5 match expected at 1 and 2, then 4 meets expected 3: level 3 is
        // reported as missing and the folder is done, so it gives at most one message.
        long expected = 1;
        for (const long number : entry.second) {
            if (number != expected) {
                gaps.push_back(folder.string() + ": no level " +
                               std::to_string(ToInt(entry.first)) + "-" + std::to_string(expected) +
                               ", so the game never shows " + std::to_string(ToInt(entry.first)) +
                               "-" + std::to_string(number) + " and the levels after it");
                break;
            }
            ++expected;
        }
    }
    return gaps;
}

// Makes one printable line for a job and decides whether it failed. It touches nothing shared, so
// workers can call it at the same time with different jobs.
Outcome Check(const Job& job, bool unique, std::chrono::milliseconds timeout) {
    Outcome outcome;
    const std::string name = job.file.string();
    if (!job.problem.empty()) {
        outcome.failed = true;
        outcome.readError = true;
        outcome.line = name + ": " + job.problem;
        return outcome;
    }
    const LevelRun run = RunLevel(job.file, *job.diff, timeout);
    if (run.error) {
        outcome.failed = true;
        outcome.readError = true;
        outcome.line = run.error->ToString();
        return outcome;
    }
    outcome.solutions = run.solutionCount;
    // Building the candidates counts towards the time as well as the search itself.
    outcome.searchMs = Milliseconds(run.candidatesTime + run.stats.total);
    char time[32];
    std::snprintf(time, sizeof time, "%.2f ms", outcome.searchMs);
    outcome.line = name + ": " + std::to_string(outcome.solutions) +
                   (outcome.solutions == 1 ? " solution, " : " solutions, ") + time;
    // Only the first matching reason is named. The timeout comes first because a stopped search
    // may not have counted every solution, so its count cannot settle uniqueness.
    if (run.stats.stopped) {
        outcome.failed = true;
        outcome.line += ", stopped by the timeout";
    } else if (!run.bounds.empty()) {
        outcome.failed = true;
        outcome.line += ", past the game's bounds: " + run.bounds.front();
    } else if (unique && outcome.solutions != 1) {
        outcome.failed = true;
        outcome.line += ", not unique";
    }
    return outcome;
}

}  // namespace

int CheckCommand(const std::vector<std::string>& args) {
    const CommandLine line(args, {"diff", "timeout", "jobs"}, {"unique", "quiet", "help"});
    // Help is answered before the paths are checked, so it works without any.
    if (line.ok() && line.Flag("help")) {
        std::cout << kCheckUsage;
        return kExitOk;
    }
    if (!line.ok() || line.Positional().empty()) {
        std::cerr << "corvela-levels check: "
                  << (line.ok() ? "expected at least one folder or file" : line.error()) << "\n\n"
                  << kCheckUsage;
        return kExitUsage;
    }
    std::optional<Difficulty> forced;
    if (const auto name = line.Value("diff")) {
        forced = DifficultyFromName(*name);
        if (!forced) {
            std::cerr << "corvela-levels check: unknown difficulty '" << *name << "'\n";
            return kExitUsage;
        }
    }
    long timeoutSeconds = 60;
    // hardware_concurrency may return 0 when the number of cores is unknown; at least one job is
    // used then.
    long jobsWanted = static_cast<long>(std::max(1u, std::thread::hardware_concurrency()));
    // Both options are parsed alike through a pointer to their variable, which keeps its default
    // when the option is absent. Only jobs must be at least 1: with no workers every outcome would
    // stay at its defaults and look passed.
    for (const auto& [option, target] :
         {std::pair{"timeout", &timeoutSeconds}, std::pair{"jobs", &jobsWanted}}) {
        if (const auto text = line.Value(option)) {
            const auto parsed = ParseWholeNumber(*text);
            if (!parsed || (target == &jobsWanted && *parsed < 1)) {
                std::cerr << "corvela-levels check: --" << option << " takes a whole number\n";
                return kExitUsage;
            }
            *target = *parsed;
        }
    }

    std::vector<std::filesystem::path> files;
    std::vector<std::string> missing;
    for (const std::string& path : line.Positional()) {
        Collect(path, files, missing);
    }
    // A missing path does not stop the check of the others, but it makes the exit status a failure
    // at the end.
    for (const std::string& path : missing) {
        std::cerr << path << ": no such file or folder\n";
    }
    // Sorting fixes the output order and brings equal paths together, as std::unique removes only
    // neighbours. Giving both Levels and Levels/Bridges6 therefore checks each file under the
    // latter once.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    std::vector<Job> jobs;
    for (const auto& file : files) {
        // A forced difficulty goes to every file and passes over both the folder name and the file
        // name.
        Job job{file, forced ? forced : DifficultyOfFile(file), {}};
        if (!job.diff) {
            job.problem =
                "cannot tell the difficulty: keep the file in a folder named like "
                "Classic5, or pass --diff";
        } else if (!forced && !LevelNumberOf(file, *job.diff)) {
            job.problem = "the game looks for " + std::string(DifficultyName(*job.diff)) +
                          " levels named " + std::to_string(ToInt(*job.diff)) + "-<number>";
        }
        jobs.push_back(std::move(job));
    }

    // Sized before the threads start, so the vector never reallocates while workers write to its
    // elements.
    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<std::size_t> next{0};
    const bool unique = line.Flag("unique");
    const auto timeout = std::chrono::milliseconds(timeoutSeconds * 1000);
    std::vector<std::thread> workers;
    // More threads than files would find nothing to do; without files none are started.
    const auto workerCount =
        std::min<std::size_t>(static_cast<std::size_t>(jobsWanted), jobs.size());
    for (std::size_t w = 0; w < workerCount; ++w) {
        workers.emplace_back([&] {
            // The atomic increment hands each index to one worker only. Work is taken one file at
            // a time, so a slow level holds up its own thread while the others go on.
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                outcomes[i] = Check(jobs[i], unique, timeout);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }

    std::size_t failed = 0, readErrors = 0, none = 0, one = 0, several = 0;
    double slowest = 0;
    std::string slowestName;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        // Failures go to stderr and are printed even with --quiet; passed files go to stdout.
        if (outcome.failed || !line.Flag("quiet")) {
            (outcome.failed ? std::cerr : std::cout) << outcome.line << '\n';
        }
        failed += outcome.failed;
        readErrors += outcome.readError;
        // The three solution counts add up to the number of files read. A level stopped by the
        // timeout is among them, with the solutions found so far.
        if (!outcome.readError) {
            (outcome.solutions == 0 ? none : outcome.solutions == 1 ? one : several) += 1;
            // Starting from 0, the equal sign lets even a time of 0 set the name, which the
            // summary uses to tell whether there is a slowest level; on a tie the later file wins.
            if (outcome.searchMs >= slowest) {
                slowest = outcome.searchMs;
                slowestName = jobs[i].file.string();
            }
        }
    }
    const std::vector<std::string> gaps = forced ? std::vector<std::string>{} : NumberingGaps(jobs);
    for (const std::string& gap : gaps) {
        std::cerr << gap << '\n';
    }

    char slow[64] = "";
    if (!slowestName.empty()) {
        std::snprintf(slow, sizeof slow, "; slowest %.2f ms", slowest);
    }
    std::cout << "checked " << jobs.size() << (jobs.size() == 1 ? " file: " : " files: ")
              << (jobs.size() - readErrors) << " read, " << readErrors
              << " failed to read; solutions: " << one << " unique, " << several << " several, "
              << none << " none" << slow << (slowestName.empty() ? "" : " (" + slowestName + ")")
              << '\n';
    if (jobs.empty()) {
        std::cerr << "corvela-levels check: no level files found\n";
    }
    // An empty job list counts as a failure, so a folder without level files does not pass as
    // checked.
    const bool bad = failed > 0 || !gaps.empty() || !missing.empty() || jobs.empty();
    return bad ? kExitLevelFailed : kExitOk;
}

}  // namespace corvela::tools
