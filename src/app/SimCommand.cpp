/*
 * Plays levels headless with bots and prints what came of them. AddSimCommand fills the options
 * from the command line, and RunSim checks them, plays and prints. Fresh players get a new session
 * for every try, in units that can run on several threads and are merged in a fixed order; a saved
 * player gets one session that goes through the map from level to level. Both ways end in the same
 * list of rows, from which the table, CSV and JSON writers work. Results go to the output stream,
 * messages and speed or memory figures to the error stream.
 */
#include "app/SimCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "app/CommandLimits.h"
#include "app/NumberOptions.h"
#include "app/ParallelWork.h"
#include "app/RecordedRun.h"
#include "app/SimAssist.h"
#include "app/SimBoosters.h"
#include "app/SimSummary.h"
#include "app/SimTrace.h"
#include "app/SimUpgrades.h"
#include "app/SimulatedClock.h"
#include "common/EnumTraits.h"
#include "engine/Log.h"
#include "engine/time/WallClock.h"
#include "level/Level.h"
#include "level/MapHandOff.h"
#include "progress/PlayAssistOptions.h"
#include "progress/ProgressManager.h"
#include "progress/resources/Lives.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/MapRun.h"
#include "scenes/map/MapQueries.h"
#include "services/analytics/AnalyticsController.h"
#include "services/consent/GDPRInit.h"

namespace Zuzuvidi::App {
namespace {

// One step of the SplitMix64 generator, used as a hash. Adding a constant, xoring with a shifted
// copy and multiplying by an odd number can each be undone modulo 2^64, so two different inputs
// never share an output, and neighbouring seeds such as 1 and 2 give outputs that look unrelated.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// The game's and the bot's seeds of one run: the same --seed gives the same runs, every run its own.
std::uint64_t GameSeed(std::uint64_t seed, int restaurant, int level, int run) {
    // Mixing after each part keeps the parts from cancelling each other out in a plain xor. The
    // level sits 20 bits up, so it cannot overlap a run number below 1048576: level 2 run 3 puts
    // in 2097152 and 3, while level 3 run 2 puts in 3145728 and 2.
    return Mix(Mix(Mix(seed) ^ static_cast<std::uint64_t>(restaurant)) ^
               (static_cast<std::uint64_t>(level) << 20) ^ static_cast<std::uint64_t>(run));
}
std::uint64_t BotSeed(std::uint64_t gameSeed) {
    return Mix(gameSeed ^ 0xB07B07B07B07B07Bull);
}

// The process's resident memory in KiB (Linux), or -1 where it cannot be read.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The prefix is six characters long; stol skips the blanks after it and stops at the
            // unit, so "VmRSS:   20480 kB" gives 20480.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// With --memory: the largest resident size seen in each block of a hundred levels, on stderr.
class MemoryReport {
public:
    explicit MemoryReport(bool enabled) : _enabled(enabled) {}
    void LevelDone(std::ostream& err) {
        if (!_enabled) {
            return;
        }
        _blockMax = std::max(_blockMax, ResidentKiB());
        if (++_levels % Block == 0) {
            Flush(err);
        }
    }
    void Flush(std::ostream& err) {
        // Called at each full block and once more at the end of RunSim. The comparison stops a
        // block from being reported twice: after 200 levels the last call prints nothing, after
        // 250 it prints levels 201-250.
        if (!_enabled || _levels == _reported) {
            return;
        }
        err << "memory: levels " << (_reported + 1) << "-" << _levels << ": max RSS "
            << Fixed(static_cast<double>(_blockMax) / 1024.0) << " MiB\n";
        _reported = _levels;
        _blockMax = 0;
    }

private:
    static constexpr int Block = 100;
    static std::string Fixed(double value) {
        std::ostringstream text;
        text << std::fixed << std::setprecision(1) << value;
        return text.str();
    }
    bool _enabled;
    int _levels = 0;
    int _reported = 0;
    long _blockMax = 0;
};

using Row = SimRun;

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << seconds;
    return text.str();
}

std::string Percent(double share) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << 100.0 * share << "%";
    return text.str();
}

std::string SignedPercent(double share) {
    std::ostringstream text;
    text << std::showpos << std::fixed << std::setprecision(0) << 100.0 * share << "%";
    return text.str();
}

std::string Rounded(double value, int digits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

// Gives a number for the JSON, where Rounded gives text. The value is counted in whole steps:
// 12.34 with step 0.1 is 123.4 steps, rounded to 123, so about 12.3. The product is still a binary
// fraction, so its last digits may not be exact.
double Round(double value, double step) {
    return std::round(value / step) * step;
}

// setw holds for the next item only, while left stays in force, so a cell made of several values,
// such as "12/15", is joined into one string before it is printed. A value wider than its column
// is not cut but pushes the rest of its line to the right.
void PrintTable(const std::vector<Row>& rows, std::ostream& out) {
    out << std::left << std::setw(8) << "bot" << std::setw(5) << "run" << std::setw(6) << "rest"
        << std::setw(7) << "level" << std::setw(9) << "result" << std::setw(11) << "cause" << std::setw(9)
        << "goal" << std::setw(11) << "reached" << std::setw(7) << "money" << std::setw(9) << "clients"
        << std::setw(9) << "dishes" << std::setw(7) << "likes"
        << "seconds\n";
    for (const auto& row : rows) {
        const auto& r = row.result;
        out << std::left << std::setw(8) << row.bot << std::setw(5) << row.run << std::setw(6) << r.restaurant
            << std::setw(7) << r.level << std::setw(9) << Bot::OutcomeName(r.outcome) << std::setw(11)
            << Bot::LossCauseName(r.lossCause) << std::setw(9) << EnumName(r.goal) << std::setw(11)
            << (std::to_string(r.goalCount) + "/" + std::to_string(r.target)) << std::setw(7) << r.money
            << std::setw(9) << (std::to_string(r.clientsServed) + "/" + std::to_string(r.clients))
            << std::setw(9) << (std::to_string(r.dishes) + "/" + std::to_string(r.dishesTotal))
            << std::setw(7) << r.likes << Seconds(r.seconds) << "\n";
    }
}

// Per level of each career: the berries left, what was bought and the kitchen the level was played with.
void PrintUpgrades(const std::vector<UpgradeStep>& steps, const std::string& policy, std::ostream& out) {
    out << "\nupgrades (" << policy << ")\n";
    out << std::left << std::setw(8) << "bot" << std::setw(5) << "run" << std::setw(7) << "level"
        << std::setw(7) << "tries" << std::setw(9) << "berries" << std::setw(44) << "bought"
        << "kitchen\n";
    for (const auto& step : steps) {
        std::string bought;
        for (const auto& buy : step.bought) {
            bought += (bought.empty() ? "" : " ") + buy.item + "->" + std::to_string(buy.toLevel) + "(" +
                      std::to_string(buy.price) + (buy.delivered ? "" : ", on its way") + ")";
        }
        out << std::left << std::setw(8) << step.bot << std::setw(5) << step.run << std::setw(7) << step.level
            << std::setw(7) << step.tries << std::setw(9) << step.berries << std::setw(44)
            << (bought.empty() ? "-" : bought) << step.kitchen << "\n";
    }
}

// "clock 12/17": the main cause and how many of the losses it made.
std::string MainLoss(const LevelBotSummary& entry) {
    const auto cause = entry.MainLossCause();
    if (cause == Bot::LossCause::None) {
        return "-";
    }
    return std::string(Bot::LossCauseName(cause)) + " " + std::to_string(entry.LossesBy(cause)) + "/" +
           std::to_string(entry.losses);
}

void PrintSummary(const std::vector<Row>& rows, const std::string& bots, std::ostream& out) {
    out << "\nsummary (bot " << bots << ")\n";
    out << std::left << std::setw(6) << "rest" << std::setw(7) << "level" << std::setw(8) << "bot"
        << std::setw(6) << "wins" << std::setw(6) << "runs" << std::setw(10) << "win rate" << std::setw(8)
        << "margin" << std::setw(8) << "taps/s"
        << "main loss\n";
    int wins = 0;
    std::vector<std::string> losing;
    for (const auto& entry : SummariseRuns(rows)) {
        out << std::left << std::setw(6) << entry.restaurant << std::setw(7) << entry.level << std::setw(8)
            << entry.bot << std::setw(6) << entry.wins << std::setw(6) << entry.runs << std::setw(10)
            << Percent(entry.WinRate()) << std::setw(8) << SignedPercent(entry.MeanMargin()) << std::setw(8)
            << Rounded(entry.MeanTapsPerSecond(), 2) << MainLoss(entry) << "\n";
        wins += entry.wins;
        const std::string level = std::to_string(entry.level);
        // Several bots can lose the same level, and each has its own entry, so the number is
        // looked up first and listed once, in the order the entries come.
        if (entry.wins < entry.runs && std::find(losing.begin(), losing.end(), level) == losing.end()) {
            losing.push_back(level);
        }
    }
    // The share is of all rows, so 17 wins in 20 rows print as 85.0%. With no rows, as when a
    // saved player starts without lives, the check avoids dividing zero by zero and gives 0.0%.
    out << "total: " << wins << " of " << rows.size() << " won ("
        << Percent(rows.empty() ? 0.0 : static_cast<double>(wins) / static_cast<double>(rows.size())) << ")";
    if (!losing.empty()) {
        out << "; levels not always won:";
        for (const auto& level : losing) {
            out << " " << level;
        }
    }
    out << "\n";
}

void PrintCsv(const std::vector<Row>& rows, std::ostream& out) {
    // Fields are written without quotes, so no name printed here may contain a comma. The header
    // and the row below must keep the same sixteen columns in the same order.
    out << "bot,run,restaurant,level,result,loss_cause,goal,goal_reached,target,money,clients_served,clients,"
           "dishes,dishes_total,likes,seconds\n";
    for (const auto& row : rows) {
        const auto& r = row.result;
        out << row.bot << "," << row.run << "," << r.restaurant << "," << r.level << ","
            << Bot::OutcomeName(r.outcome) << "," << Bot::LossCauseName(r.lossCause) << ","
            << EnumName(r.goal) << "," << r.goalCount << "," << r.target << "," << r.money << ","
            << r.clientsServed << "," << r.clients << "," << r.dishes << "," << r.dishesTotal << ","
            << r.likes << "," << Seconds(r.seconds) << "\n";
    }
}

// The summary alone, one line per level and bot, for spreadsheets.
void PrintSummaryCsv(const std::vector<Row>& rows, std::ostream& out) {
    out << "restaurant,level,bot,wins,runs,win_rate,mean_margin,taps_per_second,main_loss,main_loss_count,"
           "losses,"
           "lost_clock,lost_clients,lost_bonus_goal\n";
    for (const auto& e : SummariseRuns(rows)) {
        const auto cause = e.MainLossCause();
        out << e.restaurant << "," << e.level << "," << e.bot << "," << e.wins << "," << e.runs << ","
            << Rounded(e.WinRate(), 3) << "," << Rounded(e.MeanMargin(), 3) << ","
            << Rounded(e.MeanTapsPerSecond(), 2) << "," << Bot::LossCauseName(cause) << ","
            << e.LossesBy(cause) << "," << e.losses << "," << e.LossesBy(Bot::LossCause::Clock) << ","
            << e.LossesBy(Bot::LossCause::Clients) << "," << e.LossesBy(Bot::LossCause::BonusGoal) << "\n";
    }
}

void PrintJson(const std::vector<Row>& rows, const std::string& bots, const std::vector<UpgradeStep>& steps,
               std::ostream& out) {
    // The ordered type keeps keys in the order they are written here instead of sorting them by
    // name. A braced list whose items are all pairs starting with a string becomes an object,
    // which is how each row and the nested losses are built.
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
        const auto& r = row.result;
        runs.push_back({{"bot", row.bot},
                        {"run", row.run},
                        {"restaurant", r.restaurant},
                        {"level", r.level},
                        {"result", Bot::OutcomeName(r.outcome)},
                        {"lossCause", Bot::LossCauseName(r.lossCause)},
                        {"goal", std::string(EnumName(r.goal))},
                        {"goalReached", r.goalCount},
                        {"target", r.target},
                        {"money", r.money},
                        {"clientsServed", r.clientsServed},
                        {"clients", r.clients},
                        {"dishes", r.dishes},
                        {"dishesTotal", r.dishesTotal},
                        {"likes", r.likes},
                        {"seconds", Round(r.seconds, 0.1)}});
    }
    nlohmann::ordered_json summary = nlohmann::ordered_json::array();
    for (const auto& e : SummariseRuns(rows)) {
        summary.push_back({{"restaurant", e.restaurant},
                           {"level", e.level},
                           {"bot", e.bot},
                           {"wins", e.wins},
                           {"runs", e.runs},
                           {"winRate", e.WinRate()},
                           {"meanMargin", Round(e.MeanMargin(), 0.001)},
                           {"tapsPerSecond", Round(e.MeanTapsPerSecond(), 0.01)},
                           {"mainLoss", Bot::LossCauseName(e.MainLossCause())},
                           {"losses",
                            {{"clock", e.LossesBy(Bot::LossCause::Clock)},
                             {"clients", e.LossesBy(Bot::LossCause::Clients)},
                             {"bonusGoal", e.LossesBy(Bot::LossCause::BonusGoal)}}}});
    }
    nlohmann::ordered_json document = {{"bot", bots}, {"runs", runs}, {"summary", summary}};
    // The key exists only when there are steps, so a reader has to treat "upgrades" as optional.
    if (!steps.empty()) {
        nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
        for (const auto& step : steps) {
            nlohmann::ordered_json bought = nlohmann::ordered_json::array();
            for (const auto& buy : step.bought) {
                bought.push_back({{"item", buy.item},
                                  {"toLevel", buy.toLevel},
                                  {"price", buy.price},
                                  {"delivered", buy.delivered}});
            }
            upgrades.push_back({{"bot", step.bot},
                                {"run", step.run},
                                {"level", step.level},
                                {"tries", step.tries},
                                {"berries", step.berries},
                                {"bought", bought},
                                {"kitchen", step.kitchen}});
        }
        document["upgrades"] = upgrades;
    }
    out << document.dump(2) << "\n";
}

// "good" or "good,casual,idle": every name a known profile, none twice; otherwise what is wrong in `error`.
std::vector<Bot::BotProfile> ParseBots(const std::string& text, std::string& error) {
    std::vector<Bot::BotProfile> profiles;
    std::size_t from = 0;
    while (error.empty()) {
        // With no further comma find gives npos, the largest value, so min falls back to the end
        // of the text. For "good,casual" the first pass takes 0 to 4 and the second 5 to 11, which
        // is the end and stops the loop. After a trailing comma the last name is empty and is
        // looked up like the others.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string name = text.substr(from, comma - from);
        auto profile = Bot::ProfileNamed(name);
        if (!profile) {
            error = "unknown bot \"" + name +
                    "\" (known: perfect, good, casual, idle; several are separated by "
                    "commas)";
        } else if (std::any_of(profiles.begin(), profiles.end(),
                               [&](const Bot::BotProfile& p) { return p.name == name; })) {
            error = "bot \"" + name + "\" is named twice";
        } else {
            profiles.push_back(std::move(*profile));
        }
        if (comma == text.size()) {
            break;
        }
        from = comma + 1;
    }
    return error.empty() ? profiles : std::vector<Bot::BotProfile>{};
}

// "A-B" or "N": whole numbers of at most five digits.
bool ParseLevels(const std::string& text, int& first, int& last) {
    // The digit check leaves no room for signs or blanks, and five digits keep stoi within the
    // range of an int, so it cannot throw.
    auto number = [](std::string_view digits, int& value) {
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        value = std::stoi(std::string(digits));
        return true;
    };
    const std::string_view view(text);
    const auto dash = view.find('-');
    // A single number is both ends: "7" gives 7 and 7. "-5", "3-" and "1-2-3" fail, as one of
    // their halves is empty or holds a dash. Zero and a reversed range such as "9-3" pass here and
    // are refused by RunSim.
    if (dash == std::string_view::npos) {
        return number(view, first) && number(view, last);
    }
    return number(view.substr(0, dash), first) && number(view.substr(dash + 1), last);
}

// Returns null after writing the reason to err, so callers only choose the exit code. A null
// settings pointer leaves the session's settings as SessionOptions has them. The clock is passed
// on by pointer and has to outlive the session.
std::unique_ptr<GameSession> NewSession(const SimOptions& options, std::shared_ptr<const GameContent> content,
                                        const Engine::Settings* settings, std::uint64_t seed,
                                        const Engine::WallClock* clock, std::ostream& err,
                                        bool* unknownRestaurant = nullptr) {
    SessionOptions session;
    session.restaurant = options.restaurant;
    session.seed = seed;
    session.dataDir = options.dataDir;
    session.contentRoot = options.contentRoot;
    session.content = std::move(content);
    if (settings != nullptr) {
        session.settings = *settings;
    }
    session.clock = clock;
    // The players meet the tutorials they have not completed, as in the game.
    session.tutorials = true;
    Engine::ContentErrors errors;
    auto game = GameSession::Create(session, errors);
    if (!game) {
        const std::string text = errors.ToString();
        // Only a lone error with this rule counts as a wrong restaurant number; if anything else
        // went wrong too, it is reported as a failed start. The size is tested first, so element 0
        // exists when it is read.
        const bool unknown =
            errors.Size() == 1 && errors.All()[0].rule == GameSession::NoRestaurantRule(options.restaurant);
        if (unknownRestaurant != nullptr) {
            *unknownRestaurant = unknown;
        }
        if (unknown) {
            err << "sim: --restaurant " << options.restaurant
                << ": there is no such restaurant in the content\n";
        } else if (!errors.Empty() && errors.All().front().subsystem == "Save") {
            err << "sim: --data-dir " << options.dataDir << ": " << errors.All().front().rule
                << "; nothing was played\n";
        } else {
            err << "sim: the game could not start:\n" << text;
        }
    }
    return game;
}

// A career tries a lost level this many times in all before it moves on without the win.
constexpr int MaxCareerTries = 10;

// "restaurant1-level05-good-run1.zzr", and "-try2" on for a career's later tries of a lost level.
std::string RecordingName(int restaurant, int level, const std::string& bot, int run, int attempt) {
    // Two digits at least, so level 5 becomes "05" and names sort by level up to 99; level 123
    // keeps its three digits. Sixteen characters hold any int with its sign and the closing zero.
    char number[16];
    std::snprintf(number, sizeof number, "%02d", level);
    return "restaurant" + std::to_string(restaurant) + "-level" + number + "-" + bot + "-run" +
           std::to_string(run) + (attempt > 1 ? "-try" + std::to_string(attempt) : std::string()) + ".zzr";
}

// Seconds a player looks at the map after the last level, so its panels and effects have settled.
constexpr double SimMapSettleSeconds = 3.0;

// What the map's truck shows next: "31", marked when it is a bonus level (the infinity sign stands in for
// the number); "?" off the map.
std::string MapNextLevelLabel(GameSession& game, int restaurant) {
    if (restaurant == Level::AdventureRestaurant) {
        // The adventure has no truck: its path map stands on the run's next level.
        return std::to_string(game.Progress().GetAdventure_0Level() + 1) + " of the adventure";
    }
    const auto look = LookAtMapTruck(game.World(), restaurant);
    if (!look) {
        return "?";
    }
    return look->levelText + (look->infinity ? " (a bonus level: the truck shows the infinity sign)" : "");
}

// "2 h 05 min".
std::string Hours(Engine::TimeSpan span) {
    const auto minutes = static_cast<long long>(span.TotalMinutes());
    std::ostringstream text;
    text << minutes / 60 << " h " << std::setw(2) << std::setfill('0') << minutes % 60 << " min";
    return text.str();
}

// The simulated player has answered the privacy window by accepting it, as the consent step records it, so
// analytics record the run in the data folder (analytics.jsonl) as they would a player's.
void AcceptPrivacyWindow(GameSession& game) {
    game.Store().SetInt(GDPRInit::PrivacyPolicyKey, 1);
    game.Store().Save();
    game.GetAnalytics().Initialize();
}

// The level the player plays next, counted wide: a counter at the largest int has no next level.
std::int64_t NextLevel(GameSession& game, int restaurant) {
    if (restaurant == Level::AdventureRestaurant) {
        return static_cast<std::int64_t>(game.Progress().GetAdventure_0Level()) + 1;
    }
    return static_cast<std::int64_t>(game.Progress().GetLevelNum(restaurant)) + 1;
}

}  // namespace

namespace {

// Levels one bot plays in one run, in order: the whole range for a career of purchases, else one level.
struct SimUnit {
    // Points into the list of profiles in RunSim, which is not changed after the units are made
    // and outlives them.
    const Bot::BotProfile* profile = nullptr;
    int run = 1;
    int first = 1;
    int last = 1;
};

// What a unit played and said, kept until every unit is done so the output keeps the serial order.
struct SimUnitOutput {
    std::vector<Row> rows;
    std::vector<UpgradeStep> steps;
    double gameSeconds = 0.0;
    int status = 0;
    bool fatal = false;  // a session could not be made: the command stops with 1
    // Units run at the same time, so each keeps its messages here and RunSim prints them in order
    // once all have finished.
    std::ostringstream err;
};

}  // namespace

// Returns 2 when the request itself cannot be met, 1 when the game cannot start, a recording
// cannot be written or a level ends in an error, and otherwise 0; lost levels do not change the
// code. Arguments are checked one by one, and the first bad one ends the call before the content
// is loaded. The assistant's level, the restaurant and the saved player's position are checked
// later, as they need the content or a session.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err) {
    int first = 0;
    int last = 0;
    if (!ParseLevels(options.levels, first, last) || first < 1 || last < first) {
        err << "sim: --levels must be A-B or N with 1 <= A <= B (levels count from 1), got \""
            << options.levels << "\"\n";
        return 2;
    }
    std::string botError;
    const auto profiles = ParseBots(options.bot, botError);
    if (!botError.empty()) {
        err << "sim: --bot " << options.bot << ": " << botError << "\n";
        return 2;
    }
    if (options.format != "table" && options.format != "csv" && options.format != "json" &&
        options.format != "summary-csv") {
        err << "sim: unknown format \"" << options.format << "\" (known: table, csv, json, summary-csv)\n";
        return 2;
    }
    if (options.runs < 1) {
        err << "sim: --runs must be at least 1, got " << options.runs << "\n";
        return 2;
    }
    const auto upgradePolicy = ParseUpgradePolicy(options.upgrades);
    if (!upgradePolicy) {
        err << "sim: unknown --upgrades \"" << options.upgrades << "\" (known: none, thrifty, all)\n";
        return 2;
    }
    const auto assist = ParseSimAssist(options.assist);
    if (!assist) {
        err << "sim: --assist \"" << options.assist
            << "\": expected an assistant (SpeedUp, AddWaitingTime, BonusMoney) and an optional level, "
               "as in SpeedUp:2\n";
        return 2;
    }
    if (!options.assist.empty() && !options.dataDir.empty()) {
        err << "sim: --assist sets up a fresh player; with --data-dir the player's own assistant plays\n";
        return 2;
    }
    const auto boosters = ParseSimBoosters(options.boosters);
    if (!boosters) {
        err << "sim: --boosters \"" << options.boosters
            << "\": expected pre-game boosters separated by commas, each once (InstantCooking, "
               "BurnProtection, BonusMoney, AutoDelivery)\n";
        return 2;
    }
    if (!boosters->empty() && !options.dataDir.empty()) {
        err << "sim: --boosters arms a fresh player's boosters; with --data-dir the player's own stock is "
               "played\n";
        return 2;
    }
    if (options.fresh && !options.dataDir.empty()) {
        err << "sim: --fresh and --data-dir exclude each other\n";
        return 2;
    }
    if (!options.recordDir.empty() && !options.dataDir.empty()) {
        err << "sim: --record keeps the levels of fresh players; with --data-dir record a player with "
               "`zuzuvidi play --record`\n";
        return 2;
    }
    // Made before anything is played, so a bad path is refused at once. An existing folder is not
    // an error for create_directories, and the overload with an error code reports failure instead
    // of throwing; the second test still asks for a folder at that path.
    if (!options.recordDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.recordDir, ec);
        if (ec || !std::filesystem::is_directory(options.recordDir)) {
            err << "sim: --record " << options.recordDir << ": not a folder that can be written"
                << (ec ? ": " + ec.message() : std::string()) << "\n";
            return 2;
        }
    }
    if (!options.assistOption.empty() && options.assistOption != "speed" &&
        options.assistOption != "shapes" && options.assistOption != "text") {
        err << "sim: --assist-option takes speed (the slower game), shapes (dish shapes) or text (larger "
               "text), got \""
            << options.assistOption << "\"\n";
        return 2;
    }
    if (!options.assistOption.empty() && !options.dataDir.empty()) {
        err << "sim: --assist-option is for fresh players; with --data-dir the player's own settings apply\n";
        return 2;
    }
    // The saved branch relies on this and plays with the first profile only.
    if (profiles.size() > 1 && !options.dataDir.empty()) {
        err << "sim: --data-dir plays one player's progress, so it takes one bot, got \"" << options.bot
            << "\"\n";
        return 2;
    }
    Engine::ScopedStderrLevel quiet(options.verbose ? Engine::Log::StderrLevel() : Engine::LogLevel::Off);
    // Fresh players live in a fixed moment, so their runs do not depend on the machine's clock.
    Engine::FakeWallClock fixedClock;
    const bool saved = !options.dataDir.empty();
    std::vector<Row> rows;
    std::vector<UpgradeStep> upgradeSteps;
    // Set when the first level starts (arguments are checked without the real clock).
    std::chrono::steady_clock::time_point wallStart;
    // Both branches call this just before they play, so the time spent on checks and loading
    // content is left out of the speed figure.
    auto startWatch = [&] {
        if (options.reportSpeed) {
            wallStart = std::chrono::steady_clock::now();
        }
    };
    double gameSeconds = 0.0;
    int status = 0;
    MemoryReport memory(options.memory);

    // Read and checked once; every session of the process shares it.
    Engine::ContentErrors contentErrors;
    const auto content = GameContent::LoadShared(options.contentRoot, contentErrors);
    if (!content) {
        err << "sim: the game could not start:\n" << contentErrors.ToString();
        return 1;
    }
    // Levels count from 0, so the number of grades is the first level that is too high: with three
    // grades SpeedUp:2 is accepted and SpeedUp:3 refused. This waits until here because the grades
    // come from the content.
    if (const auto grades = content->Assistants().Grades(assist->assist).size();
        assist->assist != GlimbleAssist::None && assist->level >= static_cast<int>(grades)) {
        err << "sim: --assist " << options.assist << ": the assistant has levels 0 to " << grades - 1 << "\n";
        return 2;
    }
    if (!saved) {
        // The settings are read once, by the first session; every level's session plays with them.
        std::optional<Engine::Settings> settings;
        {
            // Checks the restaurant once, before the runs.
            bool unknownRestaurant = false;
            // This session is never started, so its seed of 1 has no effect on the results. It
            // finds a wrong restaurant or a failed start before any unit runs.
            auto probe = NewSession(options, content, nullptr, 1, &fixedClock, err, &unknownRestaurant);
            if (!probe) {
                return unknownRestaurant ? 2 : 1;
            }
            settings = probe->GetSettings();
        }
        // Every bot meets the same games: the seeds depend on the run and the level only. A career of
        // purchases runs through the levels of one run, so it is one unit of work; without one every level is
        // played with the kitchen a fresh player has and is a unit of its own. Units run on --jobs threads
        // (each session is a world of its own) and their results are put back in the serial order.
        std::vector<SimUnit> units;
        for (const auto& profile : profiles) {
            for (int run = 1; run <= options.runs; ++run) {
                // Two bots, three runs and levels 1-10 make 2 x 3 x 10 = 60 units without
                // purchases. With them they make 6 careers of ten levels each, and a career stays
                // on one thread, since each of its levels depends on what was bought before it.
                if (*upgradePolicy != UpgradePolicy::None) {
                    units.push_back({&profile, run, first, last});
                } else {
                    for (int levelNum = first; levelNum <= last; ++levelNum) {
                        units.push_back({&profile, run, levelNum, levelNum});
                    }
                }
            }
        }
        // Runs on a worker thread. It changes nothing but its own output and locals; the options,
        // content, settings, boosters and fixed clock it shares with other units are only read
        // here.
        auto playUnit = [&](const SimUnit& unit, SimUnitOutput& o) {
            // Carries the player's purchases and clock from one level to the next, as every try
            // gets a session of its own.
            std::optional<UpgradeCareer> career;
            if (*upgradePolicy != UpgradePolicy::None) {
                career.emplace(*upgradePolicy);
            }
            for (int levelNum = unit.first; levelNum <= unit.last; ++levelNum) {
                // One try of the level with the given seed; the career, if any, takes its earnings.
                int attempt = 0;
                // Gives nothing when the session cannot be made or the recording cannot be opened;
                // the message is then already in the unit's stream and the unit gives up. The
                // setup below has to be finished before Start: progress, assistant, career,
                // tutorials, boosters, assist option and last the recorder.
                auto play = [&](std::uint64_t seed, UpgradeStep* step) -> std::optional<Bot::RunResult> {
                    auto game = NewSession(options, content, &*settings, seed,
                                           career ? &career->Clock() : &fixedClock, o.err);
                    if (!game) {
                        return std::nullopt;
                    }
                    if (options.restaurant == Level::AdventureRestaurant) {
                        // The adventure plays the level its run has reached.
                        game->Progress().SetAdventure_0Level(levelNum - 1);
                    } else {
                        // The counter holds the levels already passed, so playing level 5 needs a
                        // stored 4.
                        game->Store().SetInt(ProgressManager::LevelNum + std::to_string(options.restaurant),
                                             levelNum - 1);
                    }
                    if (assist->assist != GlimbleAssist::None) {
                        game->Progress().SetGlimbleAssist(assist->assist);
                        // AddAssistLevel is called once per level above 0: SpeedUp:2 calls it
                        // twice and SpeedUp:0 not at all.
                        for (int level = 0; level < assist->level; ++level) {
                            game->Progress().AddAssistLevel(assist->assist);
                        }
                    }
                    if (career) {
                        career->Enter(*game);
                    }
                    if (!options.tutorials) {
                        CompleteEveryTutorial(game->Progress(), game->Content().Tutorials());
                    }
                    // The boosters are spent when the level starts, and each try is a new session,
                    // so each try is given its own.
                    ArmBoosters(*game, *boosters);
                    if (options.assistOption == "speed") {
                        PlayAssists::SetSlowGame(game->Store(), true);
                    } else if (options.assistOption == "shapes") {
                        PlayAssists::SetDishShapes(game->Store(), true);
                    } else if (options.assistOption == "text") {
                        // Storing the choice is not enough here: the session's screen exists
                        // already, so its text scale is set as well.
                        PlayAssists::SetLargerText(game->Store(), true);
                        game->Screen().SetTextScale(PlayAssists::TextScale(game->Store()));
                    }
                    // Declared after the game, so on an early return it is destroyed first, while
                    // the session it records still exists.
                    std::unique_ptr<SessionRecorder> recorder;
                    ++attempt;
                    if (!options.recordDir.empty()) {
                        const Engine::WallClock& clock =
                            career ? static_cast<const Engine::WallClock&>(career->Clock()) : fixedClock;
                        const std::filesystem::path file =
                            std::filesystem::path(options.recordDir) /
                            RecordingName(options.restaurant, levelNum, unit.profile->name, unit.run,
                                          attempt);
                        // StartOf reads the session after the whole setup and before Start, so the
                        // recording begins from the state the level is played from.
                        recorder = std::make_unique<SessionRecorder>(
                            *game, file, StartOf(*game, levelNum, clock, false), nullptr);
                        if (!recorder->Ok()) {
                            o.err << "sim: --record: " << file.string() << " cannot be written\n";
                            return std::nullopt;
                        }
                    }
                    game->Start();
                    Bot::LevelBot bot(*unit.profile, BotSeed(seed));
                    auto result = Bot::PlayLevel(*game, bot, Bot::RunLimits{options.timeLimit, false});
                    recorder.reset();
                    if (career) {
                        // Leave pairs with Enter above. Merge adds this try to the step, so a
                        // level won at the third try still gives one step.
                        step->Merge(career->Leave(*game, result, levelNum));
                    }
                    // Later tries of a career count here as well, though they add no row, so the
                    // speed line can show more seconds than the rows add up to.
                    o.gameSeconds += result.seconds;
                    return result;
                };
                UpgradeStep step;
                const std::uint64_t seed = GameSeed(options.seed, options.restaurant, levelNum, unit.run);
                auto firstTry = play(seed, &step);
                if (!firstTry) {
                    o.fatal = true;
                    return;
                }
                Row row{unit.profile->name, unit.run, std::move(*firstTry)};
                // An error marks the whole command as failed but does not stop the unit: no retry
                // follows, and the next level is still played.
                if (!row.result.error.empty()) {
                    o.err << "sim: level " << levelNum << " run " << unit.run << ": " << row.result.error
                          << "\n";
                    o.status = 1;
                }
                // The map opens the next level only after a win: a career plays a lost level again, and
                // only the first try is counted.
                bool won = row.result.outcome == Bot::RunOutcome::Win;
                // The first try counts as one, so retries 1 to 9 make up the ten tries. The retry
                // number goes into the seed, so each try is a different game. A retry's outcome
                // only decides whether to go on trying; the row keeps the first try, and after the
                // tenth loss the career moves on.
                for (int retry = 1; career && !won && row.result.error.empty() && retry < MaxCareerTries;
                     ++retry) {
                    const auto again = play(Mix(seed ^ static_cast<std::uint64_t>(retry)), &step);
                    if (!again) {
                        o.fatal = true;
                        return;
                    }
                    won = again->outcome == Bot::RunOutcome::Win;
                }
                // The career is told the level but not the bot or the run, so these are filled in
                // here.
                if (career) {
                    step.bot = unit.profile->name;
                    step.run = unit.run;
                    o.steps.push_back(std::move(step));
                }
                o.rows.push_back(std::move(row));
            }
        };
        startWatch();
        // Sized before the threads start, so each unit writes to an element of its own and the
        // vector never moves them.
        std::vector<SimUnitOutput> outputs(units.size());
        RunUnits(units.size(), options.jobs, [&](std::size_t i) { playUnit(units[i], outputs[i]); });
        // The units are read back in the order they were made, whichever finished first, so the
        // rows do not depend on --jobs. At the first fatal unit the command returns 1 without
        // printing any results, and messages of the units after it are dropped.
        for (auto& o : outputs) {
            err << o.err.str();
            if (o.fatal) {
                return 1;
            }
            status = std::max(status, o.status);
            gameSeconds += o.gameSeconds;
            for (auto& row : o.rows) {
                rows.push_back(std::move(row));
                memory.LevelDone(err);
            }
            for (auto& step : o.steps) {
                upgradeSteps.push_back(std::move(step));
            }
        }
    } else {
        // The player's own progress, played through the map as a player would: each run taps the truck on the
        // map, plays the level and presses the win or lose window's button, so the level counter, lives and
        // currencies move as in play. The player's clock moves with the run, so lives come back meanwhile.
        Engine::SystemWallClock machineClock;
        // A clock given in the options takes the place of the machine's. Both clocks are declared
        // before the session, so they are destroyed after it.
        SimulatedClock playerClock(options.clock != nullptr ? *options.clock : machineClock);
        bool unknownRestaurant = false;
        // One session plays all the levels, so one game seed serves them all; level 0 and run 0
        // keep it apart from the seeds below, whose levels and attempts start at 1.
        auto game = NewSession(options, content, nullptr, GameSeed(options.seed, options.restaurant, 0, 0),
                               &playerClock, err, &unknownRestaurant);
        if (!game) {
            return unknownRestaurant ? 2 : 1;
        }
        // The session needs the clock to be created and the clock needs the session's world to
        // move, so the two are joined in this second step.
        playerClock.Follow(game->World().GetTime());
        std::optional<SimTrace> trace;
        if (options.verbose) {
            trace.emplace(*game, err);
        }
        if (!game->StartupNotice().empty()) {
            err << "sim: " << game->StartupNotice() << "\n";
        }
        const std::int64_t next = NextLevel(*game, options.restaurant);
        // With --levels 1-10 a player who stands at level 12 is refused with code 2, before the
        // privacy answer is stored and the map is loaded.
        if (next < first || next > last) {
            err << "sim: the saved progress in " << options.dataDir << " is at level " << next
                << " of restaurant " << options.restaurant << ", outside --levels " << options.levels << "\n";
            return 2;
        }
        AcceptPrivacyWindow(*game);
        startWatch();
        game->LoadMap();
        // A budget over the whole range, not per level: 2 runs of levels 5-7 allow 2 x 3 = 6
        // plays, and a lost level that is played again uses one of them.
        const int attempts = options.runs * (last - first + 1);
        const auto playerTimeLimit = Engine::TimeSpan::FromHours(options.hours);
        Engine::TimeSpan waited;
        int attempt = 0;
        // Stops at whichever comes first: the budget is spent, the player is past the last level,
        // or the player's hours are over. Zero hours mean no limit. The next level is read anew on
        // each pass, because a win moves it.
        while (attempt < attempts && NextLevel(*game, options.restaurant) <= last &&
               (options.hours <= 0.0 || playerClock.Elapsed() < playerTimeLimit)) {
            const int levelNum = static_cast<int>(NextLevel(*game, options.restaurant));
            std::string error;
            const Bot::MapVisit visit = Bot::OpenNextLevel(*game, options.restaurant, error);
            if (visit == Bot::MapVisit::Error) {
                err << "sim: level " << levelNum << ": " << error << "\n";
                status = 1;
                break;
            }
            if (visit == Bot::MapVisit::NoLives) {
                if (!options.waitLives) {
                    err << "sim: no lives after " << rows.size()
                        << " runs: the map does not open a level at 0 lives (a life comes back every "
                        << Lives::MinutesForLife << " minutes; --wait-lives waits for it)\n";
                    break;
                }
                // Away from the game until the next life: the clock jumps to it, no frame is played, and the
                // player opens the game on the map again.
                const auto refill =
                    game->Progress().GetLivesTime() + Engine::TimeSpan::FromMinutes(Lives::MinutesForLife);
                // If the life is already due the difference is negative and counts as zero. The
                // extra second puts the clock past the moment of the refill: a life due in 12
                // minutes means a wait of 12 minutes and 1 second.
                const Engine::TimeSpan wait = std::max(refill - playerClock.Now(), Engine::TimeSpan()) +
                                              Engine::TimeSpan::FromSeconds(1);
                playerClock.Skip(wait);
                waited += wait;
                // The hand-off sits in the project container, which a scene change does not clear,
                // so it is reset to its defaults before the map loads.
                game->World().ProjectContainer().Get<MapHandOff>() = MapHandOff{};
                game->LoadMap();
                if (options.verbose) {
                    err << "sim: no lives; waited " << Hours(wait) << " for a life\n";
                }
                // No level was played, so the attempt is not counted; the loop tests the hours
                // again, as the wait may have used them up.
                continue;
            }
            ++attempt;
            const auto& profile = profiles.front();
            Bot::LevelBot bot(profile,
                              BotSeed(GameSeed(options.seed, options.restaurant, levelNum, attempt)));
            Row row{profile.name, attempt,
                    Bot::PlayLevel(*game, bot, Bot::RunLimits{options.timeLimit, true})};
            gameSeconds += row.result.seconds;
            // Kept aside because the row is moved into the list before the last test below.
            const bool failed = !row.result.error.empty();
            if (failed) {
                err << "sim: level " << levelNum << ": " << row.result.error << "\n";
                status = 1;
            }
            rows.push_back(std::move(row));
            memory.LevelDone(err);
            if (*upgradePolicy != UpgradePolicy::None) {
                // The next level has begun already; what is bought now shapes the ones after it.
                upgradeSteps.push_back(UpgradeStep{profile.name, attempt, levelNum, 0,
                                                   ShopByPolicy(*game, *upgradePolicy),
                                                   DescribeKitchen(*game), 1});
                // Fields in braces are evaluated from left to right, so ShopByPolicy has bought
                // before DescribeKitchen looks at the kitchen. The berries are entered as 0 and
                // filled in here, after the shopping, so they show what is left.
                upgradeSteps.back().berries =
                    game->World().ProjectContainer().Get<ResourceStorage>().GetResource(
                        Resource::Glimbleberry);
            }
            // A lost level goes on to the next pass, but an error or a timeout ends the loop; the
            // results so far are still printed.
            if (failed || rows.back().result.outcome == Bot::RunOutcome::Timeout) {
                break;
            }
        }
        // What the player finds: the map with the truck's next level, after this much of the player's time.
        game->Advance(SimMapSettleSeconds);
        err << "sim: the map shows level " << MapNextLevelLabel(*game, options.restaurant) << " next, after "
            << Hours(playerClock.Elapsed()) << " of the player's time (" << Hours(waited)
            << " waiting for lives)\n";
        game->Store().Save();
    }

    if (options.collected != nullptr) {
        *options.collected = rows;
    }
    // The format was checked at the start, so the last branch can only be the table. The two CSV
    // forms leave out the upgrade steps, which only JSON and the table show.
    if (options.format == "csv") {
        PrintCsv(rows, out);
    } else if (options.format == "summary-csv") {
        PrintSummaryCsv(rows, out);
    } else if (options.format == "json") {
        PrintJson(rows, options.bot, upgradeSteps, out);
    } else {
        PrintTable(rows, out);
        PrintSummary(rows, options.bot, out);
        if (!upgradeSteps.empty()) {
            PrintUpgrades(upgradeSteps, options.upgrades, out);
        }
    }
    out.flush();
    memory.Flush(err);
    if (!options.reportSpeed) {
        return status;
    }
    // With 3600 game seconds in 4 seconds the line says 900x; a measured time of zero gives 0
    // instead of a division by zero.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Wall-clock figures go to stderr so the table itself depends only on the seed.
    err << "sim: " << rows.size() << " levels, " << Seconds(gameSeconds) << " game seconds in "
        << Seconds(wall) << " s (" << static_cast<long long>(wall > 0 ? gameSeconds / wall : 0)
        << "x real time)\n";
    return status;
}

// Only registers the command; parsing happens later, in the caller. exitCode is kept by reference,
// so it has to live until then, and it is set only when the command is chosen.
void AddSimCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("sim", "A bot plays levels headless and prints the results");
    // Shared with the callbacks below, because the parser fills the options by reference and they
    // must outlive this function.
    auto options = std::make_shared<SimOptions>();
    options->reportSpeed = true;
    AddWholeNumberOption(*command, "--restaurant", options->restaurant, 1, 4, "Restaurant number");
    command->add_option("--levels", options->levels, "Levels A-B (or one level N), from 1")->required();
    command->add_option("--bot", options->bot, "perfect, good, casual or idle, or several: good,casual,idle");
    AddWholeNumberOption(*command, "--seed", options->seed, 0, MaxSeed, "Seed of the games and the bot");
    AddWholeNumberOption(*command, "--runs", options->runs, 1, MaxRuns,
                         "How many times each level is played");
    AddWholeNumberOption(*command, "--jobs", options->jobs, 1, MaxSimJobs,
                         "Levels played at once on threads of their own (fresh players); the results are "
                         "those of one at a time");
    command->add_option("--format", options->format,
                        "table, csv, json or summary-csv (one line per level and bot)");
    // Kept in a variable so the options below can be tied to it: excludes makes the parser refuse
    // the pair and needs makes it ask for --data-dir. Other clashes, such as --boosters with
    // --data-dir, are left to RunSim, which also checks --fresh again for callers that fill the
    // options themselves.
    auto* dataDir =
        command->add_option("--data-dir", options->dataDir, "Play on the player's saved progress");
    command->add_flag("--fresh", options->fresh, "A fresh player for every run (the default)")
        ->excludes(dataDir);
    // Takes a callback because the flag switches a value off, where a bound flag would switch it
    // on.
    command
        ->add_flag(
            "--no-tutorials", [options](std::int64_t) { options->tutorials = false; },
            "Fresh players who have completed every tutorial")
        ->excludes(dataDir);
    AddNumberOption(*command, "--time-limit", options->timeLimit, 1.0, MaxPlaySeconds,
                    "Game seconds before a level is given up");
    command
        ->add_flag("--wait-lives", options->waitLives,
                   "With --data-dir: at no lives, wait for the next one in the player's time")
        ->needs(dataDir);
    AddNumberOption(*command, "--hours", options->hours, 0.0, MaxPlayerHours,
                    "With --data-dir: stop after this many hours of the player's time")
        ->needs(dataDir);
    command->add_flag("--verbose", options->verbose,
                      "Show the game's log lines, and every scene loaded and window opened and closed");
    command->add_flag("--memory", options->memory, "Report the largest resident memory of every 100 levels");
    command->add_option("--content", options->contentRoot, "Content folder (default: the shipped content)");
    command->add_option("--record", options->recordDir,
                        "Folder for a recording of each level played (fresh players), for `zuzuvidi replay`");
    command->add_option(
        "--assist", options->assist,
        "The assistant a fresh player has chosen, with its level from 0: SpeedUp, AddWaitingTime or "
        "BonusMoney, as in SpeedUp:2");
    command->add_option("--boosters", options->boosters,
                        "Pre-game boosters a fresh player switches on before every level: InstantCooking, "
                        "BurnProtection, BonusMoney, AutoDelivery, several separated by commas");
    command->add_option("--assist-option", options->assistOption,
                        "An assist option a fresh player has switched on: speed (the slower game, 0.75x), "
                        "shapes (dish shapes) or text (larger text)");
    command->add_option("--upgrades", options->upgrades,
                        "How the player buys kitchen upgrades between levels: none, thrifty or all");
    command->callback([options, &exitCode] { exitCode = RunSim(*options, std::cout, std::cerr); });
}

}  // namespace Zuzuvidi::App
