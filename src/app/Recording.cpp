/*
 * Turns a recorded run into text and back. RecordingWriter writes the start in its constructor,
 * then tape lines as entries arrive, with results between them and the end last. The parser reads
 * the same lines one by one, checks every value against a range, and goes on after a bad line so
 * that one pass reports many faults; a single fault is enough to give no recording. Both sides
 * share the first line, the key names and the hexadecimal number form, so a change to one side of
 * the format needs the same change on the other.
 */
#include "app/Recording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string_view>

namespace Zuzuvidi::App {
namespace {

using Engine::TapeEntry;

// Compared as a whole line, number included, so a file with any other number at its end is refused
// at once.
constexpr std::string_view Magic = "zuzuvidi-recording 1";
// A frame's time step the world would take: the window never reports a longer one after a hitch of a minute.
constexpr double MaxFrameDelta = 60.0;
// The cap for one line. It is wider than the cap for the whole tape below, so a line of
// x1000000000 passes here and is caught by the total.
constexpr long long MaxRepeat = 1'000'000'000;
// 24 hours of 3600 seconds at 240 frames each: 20,736,000 frames, summed over all the frame lines.
constexpr long long MaxFrames = 24LL * 3600 * 240;

// Read in both directions: the writer looks up the name of a key, the parser the key of a name. A
// key without a row gets no line in the recording, so a new key the game reacts to needs one. A
// name must be a single word, since the parser splits lines at blanks.
constexpr std::array<std::pair<Engine::Key, std::string_view>, 7> KeyNames{{
    {Engine::Key::Escape, "Escape"},
    {Engine::Key::W, "W"},
    {Engine::Key::L, "L"},
    {Engine::Key::T, "T"},
    {Engine::Key::R, "R"},
    {Engine::Key::Space, "Space"},
    {Engine::Key::Return, "Return"},
}};

// Without a precision, %a prints all the digits needed to give back the same double: 640.0 becomes
// 0x1.4p+9. A rounded decimal would alter the time steps and let the replay drift from the run.
std::string Hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Runs of blanks count as one separator, and a line of blanks gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// The whole text must be the number: "120" passes, while "12x", "+5" and an empty text fail, as
// does a number too large for T. `value` may already be overwritten when this returns false, so
// callers must not use it then.
template <typename T>
bool Whole(const std::string& text, T& value, T low, T high) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// A number as %a writes it (or plainly); finite and within [low, high].
bool Real(const std::string& text, double& value, double low, double high) {
    // On an empty text strtod stops where it began, which is also the end, so the test below would
    // accept it as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Stopping short of the end refuses "1.5x"; isfinite refuses "inf" and "nan", which strtod
    // reads without complaint.
    return end == text.c_str() + text.size() && std::isfinite(value) && value >= low && value <= high;
}

// Serves for one text: the recording and the line count build up in its members, and Parse moves
// the recording out at the end.
class Parser {
public:
    Parser(const std::string& file, Engine::ContentErrors& errors) : _file(file), _errors(errors) {}

    std::optional<Recording> Parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        bool sawMagic = false;
        bool sawStart = false;
        while (std::getline(in, line)) {
            // Counted before any line is skipped, so blank lines and comments are included and a
            // fault names the line an editor shows.
            ++_line;
            // getline leaves the carriage return of a file saved with Windows line ends; kept, it
            // would make the first line differ from Magic.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.empty() || line[0] == '#') {
                continue;
            }
            if (!sawMagic) {
                if (line != Magic) {
                    Fault("the file does not start with \"" + std::string(Magic) +
                          "\": it is not a recording, or one of another version");
                    return std::nullopt;
                }
                sawMagic = true;
                continue;
            }
            const auto space = line.find(' ');
            const std::string head = line.substr(0, space);
            const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
            // The save is taken as raw text, before the line is split, because splitting would
            // merge the blanks inside its strings. Its content is not checked here; StartReplay
            // does that when it reads the save.
            if (head == "save") {
                _recording.start.save = rest;
                continue;
            }
            const auto words = Words(line);
            if (words.empty()) {
                continue;  // blanks only
            }
            if (head == "start") {
                sawStart = ParseStart(words);
            } else if (!ParseLine(words)) {
                // Only the first 80 characters are quoted, which keeps the message short when the
                // line is a long one.
                Fault("\"" + line.substr(0, 80) + "\" is not a line of a recording");
            }
        }
        if (!sawMagic) {
            FileFault("the file is empty: it is not a recording");
        } else if (!sawStart) {
            FileFault("no \"start\" line says how the run began");
        }
        // Looks at the caller's whole list: faults it already held before the call make this
        // return nothing too.
        if (!_errors.Empty()) {
            return std::nullopt;
        }
        return std::move(_recording);
    }

private:
    void Fault(const std::string& rule) { _errors.Add(_file, "line " + std::to_string(_line), rule); }
    void FileFault(const std::string& rule) { _errors.Add(_file, "", rule); }

    // Level 0 stands for a launch, so "level 0" is refused and the number has to lie between 1 and
    // 100000.
    bool ParseStart(const std::vector<std::string>& w) {
        auto& start = _recording.start;
        if (w.size() == 2 && w[1] == "launch") {
            start.level = 0;
            return true;
        }
        if (w.size() == 3 && w[1] == "level" && Whole(w[2], start.level, 1, 100000)) {
            return true;
        }
        Fault("\"start\" takes \"launch\" or \"level N\"");
        return false;
    }

    // Handles one line other than "save" and "start"; false makes Parse report it. The order of
    // the lines is not checked, and a repeated header line replaces the earlier value. A refused
    // line may leave a field half set, which does no harm because its fault discards the
    // recording.
    bool ParseLine(const std::vector<std::string>& w) {
        auto& start = _recording.start;
        const std::string& head = w[0];
        TapeEntry entry;
        if (head == "seed" && w.size() == 2) {
            return Whole(w[1], start.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
        }
        if (head == "screen" && w.size() == 3) {
            return Whole(w[1], start.screenWidth, 1, 16384) && Whole(w[2], start.screenHeight, 1, 16384);
        }
        if (head == "language" && w.size() == 2) {
            start.language = w[1];
            return true;
        }
        if (head == "offline" && w.size() == 2) {
            start.offline = w[1] == "1";
            return w[1] == "0" || w[1] == "1";
        }
        if (head == "restaurant" && w.size() == 2) {
            return Whole(w[1], start.restaurant, 1, 1000);
        }
        if (head == "clock" && w.size() == 4) {
            std::int64_t ticks = 0;
            int offset = 0;
            // The offset is in seconds and may reach 14 hours either way, that is 50400; 7200 is
            // two hours ahead of UTC.
            if (!Whole(w[1], ticks, std::int64_t{0}, Engine::DateTime::MaxValue().Ticks()) ||
                !Whole(w[2], offset, -14 * 3600, 14 * 3600) || (w[3] != "frames" && w[3] != "fixed")) {
                return false;
            }
            start.utcStart = Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
            start.utcOffset = Engine::TimeSpan::FromSeconds(offset);
            start.clockMoves = w[3] == "frames";
            return true;
        }
        if (head == "f" && (w.size() == 2 || w.size() == 3)) {
            long long repeat = 1;
            if (!Real(w[1], entry.delta, 0.0, MaxFrameDelta)) {
                return false;
            }
            // The count needs an "x" and at least one digit: "x120" gives 120, a lone "x" is
            // refused. Without a third word the line stands for one frame.
            if (w.size() == 3 &&
                (w[2].size() < 2 || w[2][0] != 'x' || !Whole(w[2].substr(1), repeat, 1LL, MaxRepeat))) {
                return false;
            }
            entry.kind = TapeEntry::Kind::Frame;
            _frames += repeat;
            if (_frames > MaxFrames) {
                Fault("more than " + std::to_string(MaxFrames) + " frames (a day at 240 frames a second)");
                // Sends the sum far below zero, so later frame lines do not report the same fault
                // again.
                _frames = std::numeric_limits<long long>::min();
            }
            _recording.tape.push_back({entry, repeat});
            return true;
        }
        if ((head == "p" || head == "r" || head == "m") && w.size() == 4) {
            double x = 0.0;
            double y = 0.0;
            // The coordinates were floats before they were written as doubles, so narrowing them
            // below gives back the same values.
            if (!Whole(w[1], entry.pointer, 0, 64) || !Real(w[2], x, -1e6, 1e6) ||
                !Real(w[3], y, -1e6, 1e6)) {
                return false;
            }
            entry.kind = head == "p"   ? TapeEntry::Kind::Press
                         : head == "r" ? TapeEntry::Kind::Release
                                       : TapeEntry::Kind::Move;
            entry.point = {static_cast<float>(x), static_cast<float>(y)};
            _recording.tape.push_back({entry, 1});
            return true;
        }
        // An unlisted name is a fault rather than a skipped line, since a tape without that key
        // would play differently.
        if (head == "k" && w.size() == 2) {
            for (const auto& [key, name] : KeyNames) {
                if (w[1] == name) {
                    entry.kind = TapeEntry::Kind::Key;
                    entry.key = key;
                    _recording.tape.push_back({entry, 1});
                    return true;
                }
            }
            return false;
        }
        if (head == "z" && w.size() == 3) {
            entry.kind = TapeEntry::Kind::Resize;
            if (!Whole(w[1], entry.width, 1, 16384) || !Whole(w[2], entry.height, 1, 16384)) {
                return false;
            }
            _recording.tape.push_back({entry, 1});
            return true;
        }
        if (head == "a" && w.size() == 2 && (w[1] == "0" || w[1] == "1")) {
            entry.kind = TapeEntry::Kind::Pause;
            entry.paused = w[1] == "1";
            _recording.tape.push_back({entry, 1});
            return true;
        }
        if (head == "q" && w.size() == 1) {
            entry.kind = TapeEntry::Kind::Quit;
            _recording.tape.push_back({entry, 1});
            return true;
        }
        if (head == "result" && w.size() == 10) {
            RecordedResult result;
            result.outcome = w[3];
            // The labels are checked as well as the figures. In "result 1 3 win money 120 goal 5
            // target 4" the words 4, 6 and 8 are labels, and 5, 7 and 9 hold 120, 5 and 4. Money,
            // goal and target may be negative.
            if (!Whole(w[1], result.restaurant, 1, 1000) || !Whole(w[2], result.level, 1, 100000) ||
                (result.outcome != "win" && result.outcome != "lose") || w[4] != "money" ||
                !Whole(w[5], result.money, -1000000000, 1000000000) || w[6] != "goal" ||
                !Whole(w[7], result.goal, -1000000000, 1000000000) || w[8] != "target" ||
                !Whole(w[9], result.target, -1000000000, 1000000000)) {
                return false;
            }
            _recording.results.push_back(result);
            return true;
        }
        // The three labels must stand in this order; a second end line would replace the first.
        if (head == "end" && w.size() == 7 && w[1] == "berries" && w[3] == "sugar" && w[5] == "lives") {
            RecordedEnd end;
            if (!Whole(w[2], end.berries, 0, 2000000000) || !Whole(w[4], end.sugar, 0, 2000000000) ||
                !Whole(w[6], end.lives, 0, 1000)) {
                return false;
            }
            _recording.end = end;
            return true;
        }
        // Unknown words and wrong word counts end up here, so a damaged line is reported and never
        // passed over.
        return false;
    }

    std::string _file;
    Engine::ContentErrors& _errors;
    Recording _recording;
    int _line = 0;
    // Frames so far with repeats counted, not frame lines; far below zero once the limit has been
    // reported.
    long long _frames = 0;
};

}  // namespace

// Reads like "level 3 of restaurant 1: win, money 120, goal 5 of 4", where the last number is the
// target.
std::string Describe(const RecordedResult& result) {
    return "level " + std::to_string(result.level) + " of restaurant " + std::to_string(result.restaurant) +
           ": " + result.outcome + ", money " + std::to_string(result.money) + ", goal " +
           std::to_string(result.goal) + " of " + std::to_string(result.target);
}

std::string Describe(const RecordedEnd& end) {
    return "berries " + std::to_string(end.berries) + ", sugar " + std::to_string(end.sugar) + ", lives " +
           std::to_string(end.lives);
}

// Reads no file: `file` is just the name that the faults carry.
std::optional<Recording> ParseRecording(const std::string& text, const std::string& file,
                                        Engine::ContentErrors& errors) {
    return Parser(file, errors).Parse(text);
}

// Replaces a file that already exists. If it cannot be opened nothing is written, and Ok() tells
// the caller. Binary mode keeps the line ends the same on every platform.
RecordingWriter::RecordingWriter(const std::filesystem::path& file, const RecordingStart& start)
    : _out(file, std::ios::binary | std::ios::trunc) {
    if (!_out) {
        return;
    }
    _out << Magic << "\n";
    _out << "seed " << start.seed << "\n";
    _out << "screen " << start.screenWidth << " " << start.screenHeight << "\n";
    _out << "language " << start.language << "\n";
    _out << "offline " << (start.offline ? 1 : 0) << "\n";
    _out << "restaurant " << start.restaurant << "\n";
    // The offset is cut to whole seconds, because the parser reads it as an integer.
    _out << "clock " << start.utcStart.Ticks() << " "
         << static_cast<long long>(start.utcOffset.TotalSeconds())
         << (start.clockMoves ? " frames" : " fixed") << "\n";
    // The save must hold no line break, or its rest would be read as lines of their own; StartOf
    // sees to that.
    _out << "save " << start.save << "\n";
    _out << (start.level == 0 ? std::string("start launch") : "start level " + std::to_string(start.level))
         << "\n";
    // Puts the start in the file before the first frame, so even a run that stops early shows how
    // it began.
    _out.flush();
}

// Writes the frames still being counted when the writer goes away without an End.
RecordingWriter::~RecordingWriter() {
    FlushFrames();
}

// Writes the counted run of equal frames as one line and resets the count. It has to run before
// any other line is written, or that line would land ahead of frames that came before it. A single
// frame gets no "x" count.
void RecordingWriter::FlushFrames() {
    if (_frames == 0) {
        return;
    }
    _out << "f " << Hex(_frameDelta);
    if (_frames > 1) {
        _out << " x" << _frames;
    }
    _out << "\n";
    _frames = 0;
}

void RecordingWriter::Record(const TapeEntry& entry) {
    if (entry.kind == TapeEntry::Kind::Frame) {
        // Time steps are folded only when exactly equal, as the replay must get each one back
        // unchanged. Steps of a, a, a, b count up to three, then b writes "f a x3" and begins a
        // new run of one.
        if (_frames > 0 && entry.delta == _frameDelta) {
            ++_frames;
            return;
        }
        FlushFrames();
        _frameDelta = entry.delta;
        _frames = 1;
        return;
    }
    // A tap or key ends the run even when the next frame has the same step, which fixes between
    // which two frames it happened.
    FlushFrames();
    switch (entry.kind) {
        case TapeEntry::Kind::Press:
        case TapeEntry::Kind::Release:
        case TapeEntry::Kind::Move:
            _out << (entry.kind == TapeEntry::Kind::Press     ? "p "
                     : entry.kind == TapeEntry::Kind::Release ? "r "
                                                              : "m ")
                 << entry.pointer << " " << Hex(entry.point.x) << " " << Hex(entry.point.y) << "\n";
            break;
        case TapeEntry::Kind::Key:
            for (const auto& [key, name] : KeyNames) {
                if (key == entry.key) {
                    _out << "k " << name << "\n";
                }
            }
            break;
        case TapeEntry::Kind::Resize:
            _out << "z " << entry.width << " " << entry.height << "\n";
            break;
        case TapeEntry::Kind::Pause:
            _out << "a " << (entry.paused ? 1 : 0) << "\n";
            break;
        case TapeEntry::Kind::Quit:
            _out << "q\n";
            break;
        // Frames have already returned above, so this case is not reached.
        case TapeEntry::Kind::Frame:
            break;
    }
}

// The pending frames go first, so the line stands after the frames recorded so far. The parser
// accepts no outcome but "win" or "lose".
void RecordingWriter::Result(const RecordedResult& result) {
    FlushFrames();
    _out << "result " << result.restaurant << " " << result.level << " " << result.outcome << " money "
         << result.money << " goal " << result.goal << " target " << result.target << "\n";
    _out.flush();
}

// The parser refuses negative figures here, unlike those of a result, and more than 1000 lives.
void RecordingWriter::End(const RecordedEnd& end) {
    FlushFrames();
    _out << "end berries " << end.berries << " sugar " << end.sugar << " lives " << end.lives << "\n";
    _out.flush();
}

}  // namespace Zuzuvidi::App
