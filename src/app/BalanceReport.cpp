/*
 * Condenses simulated games into one row per level and bot, and writes the rows as CSV or as an
 * HTML page with SVG charts. For the page, Axis finds the levels and bots, PerBot turns rows into
 * series with one value per level, and LineChart or StackedBars draws them. Both chart functions
 * start with Axes, which leaves the svg element open for them to fill and close. All marks go
 * through X and Y, so lines, bars, grid and labels share one scale.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

#include "common/EnumTraits.h"

namespace Zuzuvidi::App {
namespace {

// Works through the source text once and appends to a new string, so the & of an inserted entity
// is not escaped again: "a<b" becomes "a&lt;b".
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Uses its own stream, so the fixed precision does not carry over to the numbers written straight
// to the page.
std::string FixedDigits(double value, int digits) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << value;
    return out.str();
}

// The colour depends on the name alone, so a bot keeps it in each line chart whichever bots are
// compared. Names not listed share one grey.
const char* BotColour(const std::string& bot) {
    if (bot == "perfect") {
        return "#6C5CE7";
    }
    if (bot == "good") {
        return "#2E86DE";
    }
    if (bot == "casual") {
        return "#E67E22";
    }
    if (bot == "idle") {
        return "#7F8C8D";
    }
    return "#444444";
}

// `values` runs parallel to Chart::levels and must have the same length: StackedBars reads a value
// for every level, and LineChart a level for every value.
struct Series {
    std::string name;
    std::string colour;
    std::vector<double> values;  // one per level; NaN where the bot did not play it
};

// Charts are filled by position, so the order of the members matters. `yMax` must be above zero
// because Y divides by it. `percent` changes only the labels; the values stay shares such as 0.5.
struct Chart {
    std::string title;
    std::string note;
    std::vector<int> levels;
    double yMax = 1.0;
    bool percent = false;
    double reference = NAN;  // a dashed line across (the target)
};

// Pixels of the drawing and its margins. The plot itself is 1100 - 64 - 20 = 1016 wide and 300 -
// 16 - 36 = 248 high.
constexpr int Width = 1100;
constexpr int Height = 300;
constexpr int Left = 64;
constexpr int Right = 20;
constexpr int Top = 16;
constexpr int Bottom = 36;

// Gives the middle of a level's slot, by its place in the list and not its number, so levels 3 and
// 7 alone stand side by side. With 4 levels a slot is 254 wide and the first middle is 64 + 127 =
// 191. An empty list counts as one slot to avoid dividing by zero.
double X(const Chart& chart, std::size_t index) {
    const double span = Width - Left - Right;
    const double n = static_cast<double>(std::max<std::size_t>(chart.levels.size(), 1));
    return Left + span * (static_cast<double>(index) + 0.5) / n;
}

// SVG's y grows downwards, so the share is turned over: 0 lies at 264, half of yMax at 140 and
// yMax at 16. Values outside the range are held at the edge.
double Y(const Chart& chart, double value) {
    const double span = Height - Top - Bottom;
    return Top + span * (1.0 - std::clamp(value / chart.yMax, 0.0, 1.0));
}

// Labels both the grid and the tooltips. A share of 0.25 reads "25%"; a plain scale below 10 keeps
// one decimal, because its quarter marks may be fractions, such as 0.5 on a scale to 2.
std::string Tick(const Chart& chart, double value) {
    return chart.percent ? FixedDigits(value * 100.0, 0) + "%" : FixedDigits(value, chart.yMax >= 10 ? 0 : 1);
}

void Axes(const Chart& chart, std::ostream& out) {
    out << "<h2>" << Escaped(chart.title) << "</h2>\n<p class=\"note\">" << Escaped(chart.note) << "</p>\n"
        << "<svg viewBox=\"0 0 " << Width << " " << Height << "\" width=\"" << Width << "\" height=\""
        << Height << "\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"sans-serif\" font-size=\"12\">\n";
    // Five grid lines at quarters of the scale: a yMax of 80 gives 0, 20, 40, 60 and 80.
    for (int i = 0; i <= 4; ++i) {
        const double value = chart.yMax * i / 4.0;
        const double y = Y(chart, value);
        out << "<line x1=\"" << Left << "\" x2=\"" << Width - Right << "\" y1=\"" << y << "\" y2=\"" << y
            << "\" stroke=\"#ddd\"/><text x=\"" << Left - 6 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">"
            << Tick(chart, value) << "</text>\n";
    }
    for (std::size_t i = 0; i < chart.levels.size(); ++i) {
        out << "<text x=\"" << X(chart, i) << "\" y=\"" << Height - Bottom + 16
            << "\" text-anchor=\"middle\">" << chart.levels[i] << "</text>\n";
    }
    out << "<text x=\"" << (Left + Width - Right) / 2 << "\" y=\"" << Height - 4
        << "\" text-anchor=\"middle\">level</text>\n";
    // NaN means no line is wanted; it never compares equal, even to itself, so it needs isnan.
    if (!std::isnan(chart.reference)) {
        const double y = Y(chart, chart.reference);
        out << "<line x1=\"" << Left << "\" x2=\"" << Width - Right << "\" y1=\"" << y << "\" y2=\"" << y
            << "\" stroke=\"#C0392B\" stroke-dasharray=\"6 4\"/>\n";
    }
}

// This is plain HTML, so the charts call it after closing their svg element.
void Legend(const std::vector<Series>& series, std::ostream& out) {
    out << "<p class=\"legend\">";
    for (const auto& s : series) {
        out << "<span><i style=\"background:" << s.colour << "\"></i>" << Escaped(s.name) << "</span>";
    }
    out << "</p>\n";
}

void LineChart(const Chart& chart, const std::vector<Series>& series, std::ostream& out) {
    Axes(chart, out);
    for (const auto& s : series) {
        std::ostringstream points;
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            // A level the bot did not play adds no point, so the line runs straight between its
            // neighbours.
            if (!std::isnan(s.values[i])) {
                points << X(chart, i) << "," << Y(chart, s.values[i]) << " ";
            }
        }
        out << "<polyline fill=\"none\" stroke=\"" << s.colour << "\" stroke-width=\"2\" points=\""
            << points.str() << "\"/>\n";
        // SVG paints later elements on top, so the dots come after the line. Each carries a
        // tooltip with the exact level and value.
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            if (!std::isnan(s.values[i])) {
                out << "<circle cx=\"" << X(chart, i) << "\" cy=\"" << Y(chart, s.values[i])
                    << "\" r=\"3.5\" fill=\"" << s.colour << "\"><title>" << Escaped(s.name) << ", level "
                    << chart.levels[i] << ": " << Tick(chart, s.values[i]) << "</title></circle>\n";
            }
        }
    }
    out << "</svg>\n";
    Legend(series, out);
}

// Bars stacked from the bottom, one stack per level.
void StackedBars(const Chart& chart, const std::vector<Series>& series, std::ostream& out) {
    Axes(chart, out);
    // The same slot width as in X. A bar starts 0.35 of a slot left of the middle and is 0.7 wide,
    // which centres it and leaves a gap between stacks.
    const double slot =
        (Width - Left - Right) / static_cast<double>(std::max<std::size_t>(chart.levels.size(), 1));
    for (std::size_t i = 0; i < chart.levels.size(); ++i) {
        double below = 0.0;
        for (const auto& s : series) {
            const double value = std::isnan(s.values[i]) ? 0.0 : s.values[i];
            // A cause with no share, or a level not played, draws nothing and leaves the stack's
            // height unchanged.
            if (value <= 0.0) {
                continue;
            }
            // Each piece stands on the sum of those before it. With yMax 1, shares of 0.2 and 0.3
            // reach from 264 up to 214.4 and from there up to 140.
            const double top = Y(chart, below + value);
            out << "<rect x=\"" << X(chart, i) - slot * 0.35 << "\" width=\"" << slot * 0.7 << "\" y=\""
                << top << "\" height=\"" << Y(chart, below) - top << "\" fill=\"" << s.colour << "\"><title>"
                << Escaped(s.name) << ", level " << chart.levels[i] << ": " << Tick(chart, value)
                << "</title></rect>\n";
            below += value;
        }
    }
    out << "</svg>\n";
    Legend(series, out);
}

// The levels played, and the bots in the order they first appear.
void Axis(const std::vector<BalanceRow>& rows, std::vector<int>& levels, std::vector<std::string>& bots) {
    for (const auto& row : rows) {
        if (std::find(levels.begin(), levels.end(), row.level) == levels.end()) {
            levels.push_back(row.level);
        }
        if (std::find(bots.begin(), bots.end(), row.bot) == bots.end()) {
            bots.push_back(row.bot);
        }
    }
    // Only the levels are sorted, for a rising x axis; the bots keep their order, which the table
    // and legends follow.
    std::sort(levels.begin(), levels.end());
}

// One series per bot of `value` over the levels.
template <typename Value>
std::vector<Series> PerBot(const std::vector<BalanceRow>& rows, const std::vector<int>& levels,
                           const std::vector<std::string>& bots, Value value) {
    std::vector<Series> series;
    for (const auto& bot : bots) {
        // Starts as all gaps, so a level without a row for this bot stays NaN and is not drawn as
        // zero.
        Series s{bot, BotColour(bot), std::vector<double>(levels.size(), NAN)};
        for (const auto& row : rows) {
            if (row.bot == bot) {
                // The level must be in the list, since a failed search would give an index past
                // the end. Axis builds the list from the same rows, which ensures it.
                const auto at = std::find(levels.begin(), levels.end(), row.level) - levels.begin();
                s.values[static_cast<std::size_t>(at)] = value(row);
            }
        }
        series.push_back(std::move(s));
    }
    return series;
}

// Rounds up to one leading digit for a tidy scale: 47.3 has step 10 and becomes 50, 230 has step
// 100 and becomes 300. Zero or less has no usable logarithm and gives 1, which also keeps yMax
// above zero.
double RoundedUp(double value) {
    if (value <= 0.0) {
        return 1.0;
    }
    const double step = std::pow(10.0, std::floor(std::log10(value)));
    return std::ceil(value / step) * step;
}

}  // namespace

// Works in two passes: the summaries give each row its counts, then the runs add their part to the
// means. The order matters because the second pass divides by row.runs.
std::vector<BalanceRow> SummariseBalance(const std::vector<SimRun>& runs) {
    std::vector<BalanceRow> rows;
    std::map<std::pair<int, std::string>, std::size_t> index;
    for (const auto& summary : SummariseRuns(runs)) {
        // Taken before the push, so the size is the index this row is about to get.
        index[{summary.level, summary.bot}] = rows.size();
        BalanceRow row;
        row.level = summary.level;
        row.bot = summary.bot;
        row.runs = summary.runs;
        row.wins = summary.wins;
        // The margin is measured from the target, so 0 becomes 1 (just reached) and -0.25 becomes
        // 0.75.
        row.meanGoalShare = 1.0 + summary.MeanMargin();
        row.lostClock = summary.LossesBy(Bot::LossCause::Clock);
        row.lostClients = summary.LossesBy(Bot::LossCause::Clients);
        row.lostBonusGoal = summary.LossesBy(Bot::LossCause::BonusGoal);
        rows.push_back(row);
    }
    for (const auto& run : runs) {
        auto& row = rows[index.at({run.result.level, run.bot})];
        // Each run adds its own fraction of the mean: games of 60, 90 and 120 seconds add 20 + 30
        // + 40 = 90.
        row.meanSeconds += run.result.seconds / row.runs;
        row.meanMoney += static_cast<double>(run.result.money) / row.runs;
        // Target and goal are overwritten by each run, so the last one's stay; runs of one level
        // and bot are taken to agree on them.
        row.target = run.result.target;
        row.goal = std::string(EnumName(run.result.goal));
    }
    return rows;
}

// The values must follow the order of the heading. Names are written without quotes, so they must
// not hold a comma. The win rate is a share, 0.667 and not 66.7.
void WriteBalanceCsv(const std::vector<BalanceRow>& rows, std::ostream& out) {
    out << "level,bot,runs,wins,win_rate,mean_seconds,goal,target,mean_goal_share,mean_money,lost_clock,"
           "lost_clients,lost_bonus_goal\n";
    for (const auto& r : rows) {
        out << r.level << "," << r.bot << "," << r.runs << "," << r.wins << "," << FixedDigits(r.WinRate(), 3)
            << "," << FixedDigits(r.meanSeconds, 1) << "," << r.goal << "," << r.target << ","
            << FixedDigits(r.meanGoalShare, 3) << "," << FixedDigits(r.meanMoney, 1) << "," << r.lostClock
            << "," << r.lostClients << "," << r.lostBonusGoal << "\n";
    }
}

void WriteBalanceHtml(const std::vector<BalanceRow>& rows, const BalancePage& page, std::ostream& out) {
    std::vector<int> levels;
    std::vector<std::string> bots;
    Axis(rows, levels, bots);
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>Balance: restaurant "
        << page.restaurant
        << "</title>\n<style>body{font-family:sans-serif;margin:24px;color:#222;width:" << Width
        << "px}h1{margin:0 0 4px}h2{margin:28px 0 2px;font-size:18px}.note{margin:0 0 6px;color:#555}"
           ".legend span{margin-right:18px}.legend "
           "i{display:inline-block;width:12px;height:12px;margin-right:"
           "6px;vertical-align:middle}table{border-collapse:collapse}td,th{padding:2px 12px;text-align:right}"
           "</style></head><body>\n";
    out << "<h1>Balance of restaurant " << page.restaurant << "</h1>\n<p class=\"note\">" << levels.size()
        << " levels, " << page.seeds << " seeds each from seed " << page.seed
        << "; every bot meets the same games.</p>\n<table><tr><th>bot</th><th>levels won</th><th>win "
           "rate</th>"
           "</tr>\n";
    // Wins and runs are summed before dividing, so each game weighs the same: 45 wins in 60 games
    // show as 75.0%.
    for (const auto& bot : bots) {
        int wins = 0;
        int runs = 0;
        for (const auto& r : rows) {
            if (r.bot == bot) {
                wins += r.wins;
                runs += r.runs;
            }
        }
        out << "<tr><td>" << Escaped(bot) << "</td><td>" << wins << " of " << runs << "</td><td>"
            << FixedDigits(runs > 0 ? 100.0 * wins / runs : 0.0, 1) << "%</td></tr>\n";
    }
    out << "</table>\n";

    // The scale is fixed at 1 rather than fitted to the data, so the heights of two reports can be
    // compared.
    Chart winRate{"Win rate per level", "Share of the seeds each bot won.", levels, 1.0, true};
    LineChart(winRate, PerBot(rows, levels, bots, [](const BalanceRow& r) { return r.WinRate(); }), out);

    double longest = 0.0;
    // Starts at the target itself, so the dashed line at 1 fits even when no bot reached it. A
    // best share of 1.3 is rounded up to a scale of 200%.
    double furthest = 1.0;
    for (const auto& r : rows) {
        longest = std::max(longest, r.meanSeconds);
        furthest = std::max(furthest, r.meanGoalShare);
    }
    Chart length{"Level length", "Mean game seconds from the start tap to the decision.", levels,
                 RoundedUp(longest)};
    LineChart(length, PerBot(rows, levels, bots, [](const BalanceRow& r) { return r.meanSeconds; }), out);

    Chart goal{
        "Money and goal against the target",
        "The goal reached as a share of its target (the money, on a money level); the dashed line is the "
        "target.",
        levels,
        std::ceil(furthest),
        true,
        1.0};
    LineChart(goal, PerBot(rows, levels, bots, [](const BalanceRow& r) { return r.meanGoalShare; }), out);

    std::vector<BalanceRow> casual;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(casual),
                 [&](const BalanceRow& r) { return r.bot == page.casualBot; });
    // Without rows for this bot the chart is left out altogether.
    if (!casual.empty()) {
        auto share = [](int losses, int runs) { return runs > 0 ? static_cast<double>(losses) / runs : 0.0; };
        // The order is fixed twice: causes[0] to causes[2] below rely on it, and it stacks the
        // clock at the bottom.
        std::vector<Series> causes{{"the clock ran out", "#C0392B", {}},
                                   {"the clients ran out short of the goal", "#E67E22", {}},
                                   {"the bonus goal broke", "#8E44AD", {}}};
        for (int level : levels) {
            const auto it = std::find_if(casual.begin(), casual.end(),
                                         [&](const BalanceRow& r) { return r.level == level; });
            const bool played = it != casual.end();
            // Shares are of all the bot's games on the level, not of its losses: 6 of 30 lost to
            // the clock give 0.2. A level it did not play gets NaN, so the values stay in step
            // with `levels`.
            causes[0].values.push_back(played ? share(it->lostClock, it->runs) : NAN);
            causes[1].values.push_back(played ? share(it->lostClients, it->runs) : NAN);
            causes[2].values.push_back(played ? share(it->lostBonusGoal, it->runs) : NAN);
        }
        Chart losses{"Where the " + page.casualBot + " bot loses",
                     "Share of its seeds lost on each level, by what lost it.", levels, 1.0, true};
        StackedBars(losses, causes, out);
    }
    out << "</body></html>\n";
}

}  // namespace Zuzuvidi::App
