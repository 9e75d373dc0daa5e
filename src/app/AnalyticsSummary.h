#pragma once
// Reads the analytics file of a data folder back for a designer: how often each event was sent, and for each
// level how many times it was started, won, lost and continued after a loss.
//   - started, won, lost: the game-analytics progression events "level" / "0"+R+T / "level0"+N;
//   - continued: the lose window's continue, bought with sugar ("buy:ingamecurrency:0"+R+T+"__"+N+"__fail")
//     or for an advert ("ads:rewarded:0"+R+T+"__"+N+"__fail").
// A line that is not one event (not JSON, a truncated last line, a member missing or of the wrong type) is
// reported with its line number and skipped.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zuzuvidi::App {

struct LevelFunnel {
    int started = 0;
    int won = 0;
    int lost = 0;
    int continued = 0;
};

// A level as the events name it: the truck ("01burger") and the level number from 1.
struct FunnelLevel {
    std::string truck;
    int level = 0;
    auto operator<=>(const FunnelLevel&) const = default;
};

struct SkippedLine {
    std::string file;
    std::int64_t line = 0;
    std::string reason;
};

struct AnalyticsSummary {
    std::int64_t events = 0;
    // (back-end, event) -> how many.
    std::map<std::pair<std::string, std::string>, std::int64_t> counts;
    std::map<FunnelLevel, LevelFunnel> levels;
    std::vector<SkippedLine> skipped;

    // Adds one line of `file`; a line that is not an event is added to `skipped`.
    void AddLine(const std::string& file, std::int64_t lineNumber, const std::string& line);
};

// Prints the counts (most frequent first) and the funnel (by truck and level; the win rate is the share of
// starts that were won).
void PrintAnalyticsSummary(const AnalyticsSummary& summary, std::ostream& out);

}  // namespace Zuzuvidi::App
