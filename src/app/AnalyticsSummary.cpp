/*
 * Turns lines of JSON into event counts and per-level tallies, then prints both as text tables.
 * AddLine checks a line first: a rejected one goes to `skipped` with its reason and changes no
 * counter, an accepted one raises `events` and its (back-end, event) count. Accepted lines of the
 * "game" back-end may go on to the funnel, where LevelNumber or ContinuedLevel works out which
 * level is meant. The tallies add up over calls, so lines of several files can feed one summary
 * before PrintAnalyticsSummary reads it.
 */
#include "app/AnalyticsSummary.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string_view>

namespace Zuzuvidi::App {
namespace {

// "level07" -> 7; 0 for anything else.
int LevelNumber(std::string_view text) {
    constexpr std::string_view prefix = "level";
    // substr clamps to the text's end, so a text shorter than the prefix simply compares unequal.
    if (text.substr(0, prefix.size()) != prefix) {
        return 0;
    }
    text.remove_prefix(prefix.size());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end check refuses
    // "level7a"; "level-3" parses as -3 and fails the check for a positive value.
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// "buy:ingamecurrency:01burger__3__fail" -> {"01burger", 3}; level 0 when it is not a continue.
FunnelLevel ContinuedLevel(std::string_view id) {
    constexpr std::string_view suffix = "__fail";
    for (const std::string_view prefix : {"buy:ingamecurrency:", "ads:rewarded:"}) {
        // The length test asks for at least one character between prefix and suffix, and keeps the
        // subtraction below from wrapping around.
        if (id.size() <= prefix.size() + suffix.size() || id.substr(0, prefix.size()) != prefix ||
            id.substr(id.size() - suffix.size()) != suffix) {
            continue;
        }
        const std::string_view middle = id.substr(prefix.size(), id.size() - prefix.size() - suffix.size());
        // Searched from the right, so a truck name may hold "__" itself: "a__b__3" gives "a__b"
        // and 3.
        const auto separator = middle.rfind("__");
        if (separator == std::string_view::npos) {
            return {};
        }
        const std::string_view digits = middle.substr(separator + 2);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc() && end == digits.data() + digits.size() && value > 0) {
            return {std::string(middle.substr(0, separator)), value};
        }
    }
    return {};
}

std::string Text(const nlohmann::json& parameters, const char* name) {
    // A missing or non-text parameter reads as empty, which matches no progression and gives level
    // number 0.
    const auto found = parameters.find(name);
    return found != parameters.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void AnalyticsSummary::AddLine(const std::string& file, std::int64_t lineNumber, const std::string& line) {
    auto skip = [&](std::string reason) { skipped.push_back({file, lineNumber, std::move(reason)}); };
    // With exceptions turned off, a malformed line comes back as a discarded value instead of
    // throwing.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded()) {
        skip("not a JSON object (malformed or cut short)");
        return;
    }
    if (!event.is_object()) {
        skip("not a JSON object");
        return;
    }
    for (const char* member : {"backend", "event", "time"}) {
        // `event` is const, and its [] must not be asked for a missing member, so contains comes
        // first.
        if (!event.contains(member) || !event[member].is_string()) {
            skip(std::string("\"") + member + "\" is missing or not a text");
            return;
        }
    }
    if (!event.contains("parameters") || !event["parameters"].is_object()) {
        skip("\"parameters\" is missing or not an object");
        return;
    }
    const auto backend = event["backend"].get<std::string>();
    const auto name = event["event"].get<std::string>();
    const auto& parameters = event["parameters"];
    // Counters change only from here on, after the last check, so a skipped line is never half
    // counted.
    ++events;
    ++counts[{backend, name}];
    // The funnel is fed by one back-end; the same event under another name of back-end only adds
    // to `counts`.
    if (backend != "game") {
        return;
    }
    if (name.rfind("progression:", 0) == 0 && Text(parameters, "progression1") == "level") {
        const int level = LevelNumber(Text(parameters, "progression3"));
        if (level == 0) {
            return;  // a level tutorial's start, not a level
        }
        // The row is created when a level is first mentioned, whichever event comes first.
        LevelFunnel& funnel = levels[{Text(parameters, "progression2"), level}];
        if (name == "progression:start") {
            ++funnel.started;
        } else if (name == "progression:complete") {
            ++funnel.won;
        } else if (name == "progression:fail") {
            ++funnel.lost;
        }
        return;
    }
    // A continue carries its level in the event name, not in the parameters. It may create the row
    // of a level whose start was not read.
    if (FunnelLevel level = ContinuedLevel(name); level.level > 0) {
        ++levels[level].continued;
    }
}

void PrintAnalyticsSummary(const AnalyticsSummary& summary, std::ostream& out) {
    out << summary.events << " events";
    if (!summary.skipped.empty()) {
        out << " (" << summary.skipped.size() << " lines skipped)";
    }
    out << "\n\nevents\n";
    // A map cannot be ordered by its values, so the pairs are copied out. The stable sort leaves
    // equal counts in the map's order, by back-end and then event.
    std::vector<std::pair<std::pair<std::string, std::string>, std::int64_t>> counts(summary.counts.begin(),
                                                                                     summary.counts.end());
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Starts at the length of the heading "event", so short names do not squeeze it; two spaces
    // are added when printing.
    std::size_t width = 5;
    for (const auto& [key, count] : counts) {
        width = std::max(width, key.second.size());
    }
    out << std::left << std::setw(13) << "back-end" << std::setw(static_cast<int>(width) + 2) << "event"
        << "count\n";
    for (const auto& [key, count] : counts) {
        out << std::left << std::setw(13) << key.first << std::setw(static_cast<int>(width) + 2) << key.second
            << count << "\n";
    }
    out << "\nlevels\n";
    if (summary.levels.empty()) {
        out << "(no level was started, won or lost)\n";
        return;
    }
    out << std::left << std::setw(16) << "truck" << std::setw(7) << "level" << std::setw(9) << "started"
        << std::setw(6) << "won" << std::setw(6) << "lost" << std::setw(11) << "continued"
        << "win rate\n";
    for (const auto& [level, funnel] : summary.levels) {
        std::string rate = "-";
        // Without a start there is no rate, even if wins were counted. With 8 starts and 5 wins it
        // prints 62.5%. A separate stream keeps the fixed precision from staying set on `out`.
        if (funnel.started > 0) {
            std::ostringstream text;
            text << std::fixed << std::setprecision(1) << 100.0 * funnel.won / funnel.started << "%";
            rate = text.str();
        }
        out << std::left << std::setw(16) << level.truck << std::setw(7) << level.level << std::setw(9)
            << funnel.started << std::setw(6) << funnel.won << std::setw(6) << funnel.lost << std::setw(11)
            << funnel.continued << rate << "\n";
    }
}

}  // namespace Zuzuvidi::App
