/*
 * Turns the command line into one generation run: parsed options become a SetRequest, the
 * generated sets go to the level files, and a requested report is rendered from the same sets
 * after timing their searches. Progress and messages go to stderr, while only the usage and
 * version texts go to stdout. The exit status tells a wrong command line from a run that failed.
 */
#include <unistd.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>

#include "LevelFiles.h"
#include "Options.h"
#include "ProgressBar.h"
#include "Report.h"
#include "SearchTiming.h"
#include "SetGenerator.h"
#include "version/Version.h"

using namespace corvela::generator;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int Run(const Options& options) {
    // Counted by the same rule GenerateSets uses for its slots, so the bar's total matches the
    // number of levels found at the end.
    std::size_t wanted = 0;
    for (const auto diff : options.difficulties) {
        wanted += options.levelsEach > 0 ? options.levelsEach : ShippedLevelCount(diff);
    }
    ProgressBar bar(wanted, isatty(STDERR_FILENO) != 0, std::cerr);
    SetRequest request;
    request.difficulties = options.difficulties;
    request.levelsEach = options.levelsEach;
    request.seed = options.seed;
    request.threads = options.threads;
    // The bar is captured by reference and outlives the GenerateSets call; progress is called on
    // this thread, so the bar needs no lock.
    request.progress = [&bar](std::size_t found, std::size_t) { bar.Update(found); };

    const auto started = std::chrono::steady_clock::now();
    const std::vector<LevelSet> sets = GenerateSets(request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    bar.Finish(wanted);

    // Problems with level files do not end the run: they are printed, the report is still made,
    // and the exit status turns to failure at the end.
    const auto problems = WriteLevelFiles(options.levels, sets);
    for (const auto& problem : problems) {
        std::cerr << problem << '\n';
    }
    std::cerr << "wrote " << wanted << " levels to " << options.levels.string() << " in "
              << MinutesAndSeconds(seconds) << " on " << options.threads << " threads\n";
    if (options.report) {
        std::cerr << "timing the full search of every level on one core...\n";
        const auto times = TimeFullSearches(sets, 3);
        std::ofstream out(*options.report, std::ios::binary | std::ios::trunc);
        out << RenderReport(sets, times, {seconds, options.threads, options.seed, ProbeLimits{}});
        // Closing flushes the buffered text, so a write that fails only at the flush still shows
        // in the stream state tested next.
        out.close();
        if (!out) {
            std::cerr << options.report->string() << ": cannot write the report\n";
            return kExitFailed;
        }
        std::cerr << "wrote the report to " << options.report->string() << '\n';
    }
    return problems.empty() ? kExitOk : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "corvela-generate: " << *error << "\n\n" << kUsage;
        return kExitUsage;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (options.version) {
        std::cout << corvela::VersionLine("corvela-generate");
        return kExitOk;
    }
    // An exception thrown on a worker thread is rethrown by GenerateSets on this thread, so it
    // ends here as a message and a failed exit status.
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "\ncorvela-generate: " << error.what() << '\n';
        return kExitFailed;
    }
}
