/*
 * Plays a restaurant's levels through RunSim and writes the collected runs as a CSV and an HTML
 * report. The balance options are translated into simulation options, the runs are summarised into
 * rows, and both texts are built in memory. Each step returns on failure, so neither file is
 * opened before the whole simulation has succeeded.
 */
#include "app/BalanceCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/BalanceReport.h"
#include "app/CommandLimits.h"
#include "app/NumberOptions.h"
#include "app/SimCommand.h"
#include "engine/ContentErrors.h"
#include "scenes/GameContent.h"

namespace Zuzuvidi::App {
namespace {

// Writes the whole text or says why not; a file left half written is named as such.
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    // Binary mode keeps line ends the same on every platform; an earlier report of that name is
    // replaced.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        err << "balance: " << file.string() << " cannot be written\n";
        return false;
    }
    stream << text;
    // Buffered text may reach the disk only on closing, so a full disk can show up here; the state
    // is tested after it.
    stream.close();
    if (!stream) {
        err << "balance: " << file.string() << " could not be written whole\n";
        return false;
    }
    return true;
}

}  // namespace

int RunBalance(const BalanceOptions& options, std::ostream& out, std::ostream& err) {
    std::filesystem::path html = options.out;
    if (html.empty()) {
        html = "balance-" + std::to_string(options.restaurant) + ".html";
    }
    // The CSV name is made by swapping the extension, so an --out ending in .csv would give both
    // reports the same path. The comparison is exact: ".HTML" is refused too.
    if (html.extension() != ".html") {
        err << "balance: --out " << html.string()
            << ": the report is an .html file (its CSV goes beside it)\n";
        return 2;
    }
    std::filesystem::path csv = html;
    csv.replace_extension(".csv");

    SimOptions sim;
    sim.restaurant = options.restaurant;
    sim.levels = options.levels;
    sim.bot = options.bots;
    sim.seed = options.seed;
    sim.runs = options.seeds;
    sim.jobs = options.jobs;
    sim.contentRoot = options.contentRoot;
    sim.format = "summary-csv";
    // The content is loaded here only to learn how many levels there are; 40 levels become "1-40".
    if (sim.levels.empty()) {
        Engine::ContentErrors errors;
        const auto content = GameContent::LoadShared(options.contentRoot, errors);
        if (!content) {
            err << "balance: the game could not start:\n" << errors.ToString();
            return 1;
        }
        const auto* restaurant = content->Restaurant(options.restaurant);
        // An empty level list is refused here, as it would otherwise become the range "1-0".
        if (restaurant == nullptr || restaurant->config.Levels().empty()) {
            err << "balance: --restaurant " << options.restaurant << ": the content has no levels for it\n";
            return 2;
        }
        sim.levels = "1-" + std::to_string(restaurant->config.Levels().size());
    }
    std::vector<SimRun> runs;
    // The report is built from these runs; the table RunSim prints goes to `simTable` and is not
    // used.
    sim.collected = &runs;
    std::ostringstream simTable;
    const int status = RunSim(sim, simTable, err);
    if (status != 0) {
        return status;
    }
    const auto rows = SummariseBalance(runs);
    std::ostringstream csvText;
    WriteBalanceCsv(rows, csvText);
    std::ostringstream htmlText;
    BalancePage page;
    page.restaurant = options.restaurant;
    page.seeds = options.seeds;
    page.seed = options.seed;
    WriteBalanceHtml(rows, page, htmlText);
    // The CSV goes first: if it fails the HTML is not tried, and if the HTML fails the CSV stays
    // on disk.
    if (!WriteFile(csv, csvText.str(), err) || !WriteFile(html, htmlText.str(), err)) {
        return 1;
    }
    out << "balance: " << runs.size() << " levels played; wrote " << html.string() << " and " << csv.string()
        << "\n";
    return 0;
}

void AddBalanceCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand(
        "balance",
        "The bots play a restaurant's levels; writes an HTML report of charts and a CSV beside it");
    // The options must outlive this function, because parsing fills them and the callback reads
    // them later. The callback's copy of the pointer keeps them alive; exitCode is held by
    // reference and must outlive the parse.
    auto options = std::make_shared<BalanceOptions>();
    AddWholeNumberOption(*command, "--restaurant", options->restaurant, 1, 4, "Restaurant number");
    AddWholeNumberOption(*command, "--seeds", options->seeds, 1, MaxRuns, "Games per level and bot");
    AddWholeNumberOption(*command, "--seed", options->seed, 0, MaxSeed, "First seed of the games");
    command->add_option("--bots", options->bots, "Bots to compare: perfect, good, casual, idle");
    command->add_option("--levels", options->levels, "Levels A-B (default: every level of the restaurant)");
    AddWholeNumberOption(*command, "--jobs", options->jobs, 1, MaxSimJobs,
                         "Levels played at once on threads");
    command->add_option("--out", options->out, "The report's .html file (default balance-<R>.html)");
    command->add_option("--content", options->contentRoot, "Content folder (default: the shipped content)");
    command->callback([options, &exitCode] { exitCode = RunBalance(*options, std::cout, std::cerr); });
}

}  // namespace Zuzuvidi::App
