/*
 * Backs the analytics summary subcommand. AddAnalyticsCommand registers it and stores the status
 * of RunAnalyticsSummary in the caller's exit code. That function settles on a folder, feeds the
 * older and the current file through ReadInto into one shared AnalyticsSummary, then lists the
 * skipped lines on the error stream and prints the totals. A file that fails to read ends the run
 * before anything is printed to the output stream.
 */
#include "app/AnalyticsCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/AnalyticsSummary.h"
#include "engine/platform/DataFolder.h"
#include "services/analytics/AnalyticsFile.h"

namespace Zuzuvidi::App {
namespace {

// Adds every line of one file; false with the reason in `error` when it cannot be read.
bool ReadInto(const std::filesystem::path& file, AnalyticsSummary& summary, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(file, status)) {
        error = file.string() + " is not a regular file";
        return false;
    }
    const auto size = std::filesystem::file_size(file, status);
    // The status is tested first because the size means nothing after a failure. A file of exactly
    // 64 MiB passes, and the shift by 20 turns the byte limit back into that 64 for the message.
    if (status || size > MaxAnalyticsFileBytes) {
        error = file.string() +
                (status ? " cannot be read: " + status.message()
                        : " is larger than " + std::to_string(MaxAnalyticsFileBytes >> 20) + " MiB");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + " cannot be opened";
        return false;
    }
    std::int64_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty()) {
            summary.AddLine(file.string(), number, line);
        }
    }
    // The loop ends at the end of the file and on a read error alike; bad() tells them apart, so a
    // partial read is not taken for a whole one.
    if (in.bad()) {
        error = file.string() + " could not be read to its end";
        return false;
    }
    return true;
}

}  // namespace

int RunAnalyticsSummary(const AnalyticsCommandOptions& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder =
        options.dataDir.empty() ? Engine::DefaultDataFolder() : options.dataDir;
    if (folder.empty()) {
        err << "analytics summary: no data folder: HOME is not set; name one with --data-dir\n";
        return 1;
    }
    const std::filesystem::path current = Analytics::AnalyticsFile::InFolder(folder);
    std::filesystem::path older = current;
    // += extends the file name itself, where /= would add a path component below it.
    older += ".1";
    std::error_code status;
    const bool hasOlder = std::filesystem::exists(older, status);
    if (!std::filesystem::exists(current, status) && !hasOlder) {
        err << "analytics summary: " << current.string()
            << " does not exist: nothing was recorded in this data folder (analytics start once the privacy "
               "window is answered)\n";
        return 1;
    }
    AnalyticsSummary summary;
    std::string error;
    // Older first, so lines are added in the order of the files' age. Either one may be missing,
    // since the check above asks for just one of them.
    for (const auto& file : {older, current}) {
        if (std::filesystem::exists(file, status) && !ReadInto(file, summary, error)) {
            err << "analytics summary: " << error << "\n";
            return 1;
        }
    }
    for (const auto& skipped : summary.skipped) {
        err << "analytics summary: " << skipped.file << ":" << skipped.line << ": " << skipped.reason
            << "; skipped\n";
    }
    PrintAnalyticsSummary(summary, out);
    return 0;
}

void AddAnalyticsCommand(CLI::App& app, int& exitCode) {
    auto* analytics = app.add_subcommand("analytics", "Reads back what the game recorded for analytics");
    analytics->require_subcommand(1);
    // The callback runs during parsing, after this function has returned, so it shares ownership
    // of the options. exitCode is held by reference and must outlive the parse.
    auto options = std::make_shared<AnalyticsCommandOptions>();
    auto* summary =
        analytics->add_subcommand("summary", "Counts per event and a per-level funnel from analytics.jsonl");
    summary->add_option("--data-dir", options->dataDir, "Data folder (default: the user's data folder)");
    summary->callback(
        [options, &exitCode] { exitCode = RunAnalyticsSummary(*options, std::cout, std::cerr); });
}

}  // namespace Zuzuvidi::App
