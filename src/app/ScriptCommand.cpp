/*
 * Runs a text script against a headless game session and turns the outcome into an exit code.
 * RunScript reads the file, RunScriptText checks the language, and ScriptRunner checks the form of
 * every line before the first one runs. A start, map or launch line creates the session; later
 * lines tap, play frames or compare values, which Value reads as text and Compare judges. Game
 * events are printed as they come and kept for expect-log. Code 0 means no check failed, 1 that
 * some did, and 2 that the script could not be read or go on.
 */
#include "app/ScriptCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/CommandLimits.h"
#include "app/LanguageArgument.h"
#include "app/ScriptAds.h"
#include "app/ScriptDailyValues.h"
#include "app/ScriptOfferValues.h"
#include "app/ScriptShopValues.h"
#include "app/ScriptTutorialValues.h"
#include "app/ShowMe.h"
#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileText.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/cooking/ComponentSource.h"
#include "level/cooking/FoodSlot.h"
#include "level/outcome/ComboHandler.h"
#include "level/outcome/WinLose.h"
#include "meta/debrief/DebriefLines.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/KitchenObservation.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/map/MapQueries.h"

namespace Zuzuvidi::App {
namespace {

// Two taps of a double tap are this far apart (the kitchen takes taps under 0.5 s apart as one).
constexpr double DoubleTapGap = 0.1;
// How long `wait` waits unless told.
constexpr double DefaultWait = 60.0;
// `frames` at the session's fixed step of 1/60 s may play as long as any other step.
constexpr double MaxPlayFrames = MaxPlaySeconds * 60.0;
// How far `days` moves the wall clock at once.
constexpr double MaxClockDays = 3650.0;
// Seconds the map takes to settle (its panels slide in) before a script goes on.
constexpr double ScriptMapSettleSeconds = 1.0;
// How much of a word or line a message quotes: a damaged script may hold a line of megabytes.
constexpr std::size_t QuotedLength = 60;

// One script line. The number counts from 1 over the whole text, blank and comment lines included,
// so messages point at the right place. Read keeps only lines with at least one word, which is why
// later code takes words[0] without a test.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a line into words at blanks; a "double quoted" word keeps its blanks; # starts a comment.
bool Split(const std::string& text, std::vector<std::string>& words, std::string& error) {
    // A quote or # has its meaning only where a word begins: a#b stays one word, and ab"c d" gives
    // the two words ab"c and d". There is no escape, so a quoted word cannot hold a quote. An
    // empty pair of quotes gives an empty word, which is kept and can stand for empty text in a
    // comparison.
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) {
                error = "a quote is not closed";
                return false;
            }
            words.push_back(text.substr(i + 1, end - i - 1));
            // Goes on right behind the closing quote, so "a""b" gives two words even with no blank
            // between them.
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r') {
                ++end;
            }
            words.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// Reads a whole word as a finite number, or gives nothing: 2.5, -3 and 1e3 pass, while 12s and +5
// fail, because from_chars has to start at the first character and reach the last. The locale
// plays no part, so the decimal sign is a point. from_chars also accepts inf and nan; isfinite
// turns them away, so callers can compare and cast without meeting them.
std::optional<double> Number(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// ParseComparison ends the value name at the first of these words, so none of them can be part of
// a name. Compare takes what is left at its end as >=, so a new operator needs a branch there as
// well.
bool IsOperator(const std::string& word) {
    return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=" ||
           word == "contains";
}

// Joins the words from `from` up to, but not including, `to`; an end past the last word is cut.
// Each gap becomes a single blank and quotes do not come back.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < words.size(); ++i) {
        text += (text.empty() ? "" : " ") + words[i];
    }
    return text;
}

// Fixed(2.5, 2) gives 2.50. snprintf keeps within the buffer and cuts what does not fit.
std::string Fixed(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// The text, or its first characters and how long it is when it is long.
std::string Shortened(const std::string& text) {
    // A text of 75 bytes gives its first 60 and "... (75 characters)"; one of exactly 60 stays
    // whole.
    if (text.size() <= QuotedLength) {
        return text;
    }
    return text.substr(0, QuotedLength) + "... (" + std::to_string(text.size()) + " characters)";
}

// "text" in quotes, or its first characters and how long it is when it is long.
std::string QuotedPrefix(const std::string& text) {
    if (text.size() <= QuotedLength) {
        return "\"" + text + "\"";
    }
    return "\"" + text.substr(0, QuotedLength) + "...\" (" + std::to_string(text.size()) + " characters)";
}

// The names `expect` and `wait` read: one word, or a word with an object name and a field.
bool KnownValueName(const std::vector<std::string>& name, std::string& error) {
    // This list, the message below and the branches of ScriptRunner::Value have to agree. Value
    // reads name[1] and name[2] with no size test and relies on the word counts checked here. A
    // name is judged by its form alone; whether the scene has such a slot or client comes out when
    // the value is read.
    static const std::vector<std::string> plain{"money",         "clients-served", "clients-left",
                                                "clients-total", "dishes",         "dishes-left",
                                                "goal",          "target",         "likes",
                                                "state",         "result",         "time",
                                                "level",         "lives",          "combo",
                                                "window",        "map-next",       "scene",
                                                "replay",        "replay-time",    "replay-clients-left"};
    if ((name.size() == 1 && std::find(plain.begin(), plain.end(), name[0]) != plain.end()) ||
        App::ScriptAds::IsValueName(name)) {
        return true;
    }
    if (name.size() == 3 && name[0] == "slot" &&
        (name[2] == "phase" || name[2] == "dish" || name[2] == "components")) {
        return true;
    }
    if (name.size() == 2 && (name[0] == "map-truck" || name[0] == "moment")) {
        return true;
    }
    if (name.size() == 2 && (name[0] == "order" || name[0] == "patience" || name[0] == "waiting")) {
        return true;
    }
    if (name.size() == 3 && name[0] == "source" && name[2] == "shown") {
        return true;
    }
    if (IsDailyValueName(name) || IsOfferValueName(name) || IsShopValueName(name) ||
        IsTutorialValueName(name)) {
        return true;
    }
    error = "unknown value " + QuotedPrefix(Join(name, 0, name.size())) +
            " (known: money, clients-served, clients-left, clients-total, dishes, dishes-left, goal, target, "
            "likes, state, result, time, level, lives, combo, window, scene, slot NAME "
            "phase|dish|components, order "
            "CLIENT, "
            "patience CLIENT, waiting CLIENT, source NAME shown, " +
            App::ScriptAds::ValueNames + ", " + DailyValueNames + ", " + OfferValueNames + ", " +
            ShopValueNames + ", " + TutorialValueNames + ")";
    return false;
}

// An expect or wait line in parts: `wait clients-served >= 3 within 20` gives the name
// clients-served, the op >=, the value 3 and within 20. Only wait uses the time.
struct Comparison {
    std::vector<std::string> name;
    std::string op;
    std::string value;
    double within = DefaultWait;
};

bool ParseComparison(const Line& line, bool allowWithin, Comparison& comparison, std::string& error) {
    const auto& words = line.words;
    // Starts behind the command word and stops at the first operator, so a name may have several
    // words: in `expect slot Grill phase != none` the operator is word 4 and the name is words 1
    // to 3.
    std::size_t op = 1;
    while (op < words.size() && !IsOperator(words[op])) {
        ++op;
    }
    // op stays 1 when no name comes before the operator. It is the last index when no value
    // follows, and words.size() when there is no operator at all. The command word is there in any
    // case, so the subtraction does not wrap below zero.
    if (op == 1 || op >= words.size() - 1) {
        error = words[0] + " needs NAME OP VALUE (OP: == != < <= > >= contains)";
        return false;
    }
    std::size_t end = words.size();
    // The last two words are a time limit only if a value remains in front of them. `wait money >=
    // 5 within 10` has 6 words and op 2; 6 - 2 = 4 passes, and the value is 5. In `wait window ==
    // within 10` the difference is 3, so `within 10` is the value itself.
    if (allowWithin && end - op > 3 && words[end - 2] == "within") {
        const auto seconds = Number(words[end - 1]);
        if (!seconds || *seconds <= 0.0 || *seconds > MaxPlaySeconds) {
            error = "within needs seconds above 0 and at most " + Fixed(MaxPlaySeconds, 0) + ", got " +
                    QuotedPrefix(words[end - 1]);
            return false;
        }
        comparison.within = *seconds;
        end -= 2;
    }
    comparison.name.assign(words.begin() + 1, words.begin() + static_cast<std::ptrdiff_t>(op));
    comparison.op = words[op];
    comparison.value = Join(words, op + 1, end);
    return KnownValueName(comparison.name, error);
}

bool Compare(const std::string& actual, const std::string& op, const std::string& expected) {
    // Tested on the raw text before numbers are tried, so 12 contains 2. An empty expected text is
    // found in any value.
    if (op == "contains") {
        return actual.find(expected) != std::string::npos;
    }
    const auto a = Number(actual);
    const auto b = Number(expected);
    // Two numbers are compared as numbers, so 5 equals 5.00 and 10 is above 9. If either side is
    // not a number, both are text and only == and != can hold. Equality allows a difference below
    // 0.000001; the order operators allow none.
    if (a && b) {
        if (op == "==")
            return std::fabs(*a - *b) < 1e-6;
        if (op == "!=")
            return std::fabs(*a - *b) >= 1e-6;
        if (op == "<")
            return *a < *b;
        if (op == "<=")
            return *a <= *b;
        if (op == ">")
            return *a > *b;
        return *a >= *b;
    }
    if (op == "==")
        return actual == expected;
    if (op == "!=")
        return actual != expected;
    return false;  // an order between words is not defined
}

// Runs one script, once: the trace, the counters and _onMap are not reset for a second one.
// CheckLine and Execute form a pair. Execute uses numbers, the bot profile and the session without
// testing them, because CheckLine has let through only lines for which they are there. A new
// command needs a branch in both.
class ScriptRunner {
public:
    // The options are copied, but the two streams are held by reference and have to outlive the
    // runner.
    ScriptRunner(std::string name, const ScriptOptions& options, std::ostream& out, std::ostream& err)
        : _name(std::move(name)), _options(options), _out(out), _err(err) {}
    // The handlers in both sets capture `this` and are released while the session whose events
    // they follow still exists. The session goes next, before members it uses, such as _clock.
    ~ScriptRunner() {
        _levelSubscriptions.Clear();
        _subscriptions.Clear();
        _session.reset();
    }

    int Run(const std::string& text) {
        std::vector<Line> lines;
        if (!Read(text, lines)) {
            return 2;
        }
        // Stands before the checkOnly exit, so --check refuses a script without checks too.
        if (std::none_of(lines.begin(), lines.end(), [](const Line& line) { return IsCheck(line); })) {
            _err << _name << ": the script checks nothing (no expect, wait or expect-log line), so it could "
                 << "never fail\n";
            return 2;
        }
        if (_options.checkOnly) {
            _out << "script: " << lines.size() << " lines read and checked\n";
            return 0;
        }
        int failures = 0;
        int expectations = 0;
        for (const Line& line : lines) {
            // Only the lines counted here can return 1, so failures do not exceed expectations: 5
            // checks with 2 failures print 3 of 5.
            expectations += IsCheck(line) ? 1 : 0;
            std::string message;
            const int result = Execute(line, message);
            // A line that could not run ends the script at once and without the summary, as the
            // lines after it would meet a game in another state than they expect. A failed check
            // is only noted, so one run can list several.
            if (result == 2) {
                _err << _name << ":" << line.number << ": " << message << "\n";
                return 2;
            }
            if (result == 1) {
                ++failures;
                _err << _name << ":" << line.number << ": FAILED "
                     << Shortened(Join(line.words, 0, line.words.size())) << " (" << message << ")\n";
                Trace("FAILED line " + std::to_string(line.number) + ": " + message);
            }
        }
        _out.flush();
        _out << "script: " << (expectations - failures) << " of " << expectations << " expectations held\n";
        return failures > 0 ? 1 : 0;
    }

private:
    // wait counts as a check because it fails when its time runs out.
    static bool IsCheck(const Line& line) {
        const std::string& command = line.words[0];
        return command == "expect" || command == "expect-log" || command == "wait";
    }

    // Reads every line and checks its form before anything runs.
    bool Read(const std::string& text, std::vector<Line>& lines) {
        std::istringstream in(text);
        std::string raw;
        int number = 0;
        // Carries from line to line whether a session line has been seen, so that CheckLine can
        // judge the order of the commands while nothing runs. Reading ends at the first bad line,
        // so one error is printed at a time.
        bool started = false;
        while (std::getline(in, raw)) {
            ++number;
            Line line{number, {}};
            std::string error;
            // Split fills the words that CheckLine then reads. CheckLine is left out for a blank
            // or comment line, since it takes words[0].
            if (!Split(raw, line.words, error) || (!line.words.empty() && !CheckLine(line, started, error))) {
                _err << _name << ":" << number << ": " << error << "\n";
                return false;
            }
            if (!line.words.empty()) {
                lines.push_back(std::move(line));
            }
        }
        return true;
    }

    bool CheckLine(const Line& line, bool& started, std::string& error) {
        // Judges a line by its form and by its place in the script. It changes `started` and
        // _onMap as it goes, so the lines have to pass through in script order, each of them once.
        const auto& w = line.words;
        const std::string& command = w[0];
        // The count includes the command itself: `press WINDOW BUTTON` needs 3.
        auto needs = [&](std::size_t count, const char* form) {
            if (w.size() != count) {
                error = command + " needs the form: " + form;
                return false;
            }
            return true;
        };
        // The limit of 1e9 keeps the later cast to int in range, and comparing with floor turns
        // away numbers such as 2.5.
        auto positiveInt = [&](const std::string& word) {
            const auto value = Number(word);
            if (!value || *value < 1 || *value != std::floor(*value) || *value > 1e9) {
                error = command + " needs a whole number of at least 1, got " + QuotedPrefix(word);
                return false;
            }
            return true;
        };
        if (command == "tutorials") {
            if (started) {
                error = "tutorials must come before start, map or launch";
                return false;
            }
            return needs(1, "tutorials");
        }
        // CreateSession takes these settings in when it builds the session, so a later line would
        // change nothing in the game.
        if (command == "restaurant" || command == "level" || command == "seed") {
            if (started) {
                error = command + " must come before start";
                return false;
            }
            return needs(2, (command + " N").c_str()) && positiveInt(w[1]);
        }
        if (command == "start") {
            if (started) {
                error = "start comes once, and not after map";
                return false;
            }
            started = true;
            return needs(1, "start");
        }
        if (command == "launch") {
            if (started) {
                error = "launch comes once, and not after start or map";
                return false;
            }
            started = true;
            return needs(1, "launch");
        }
        if (command == "map") {
            // Opens the map; again later, as the game does after a level.
            if (started && !_onMap) {
                error = "map cannot follow start";
                return false;
            }
            started = true;
            _onMap = true;
            return needs(1, "map");
        }
        if (command == "days") {
            // The number is read only when the word count fits, since w[1] may not exist. A
            // failure of either kind ends in the message below, which replaces the one from
            // `needs`. This branch stands above the test of `started`, so the clock can be moved
            // before the game begins.
            const auto days = w.size() == 2 ? Number(w[1]) : std::nullopt;
            if (!needs(2, "days N") || !days || *days != std::floor(*days) ||
                std::fabs(*days) > MaxClockDays) {
                error = "days needs a whole number of days from -" + Fixed(MaxClockDays, 0) + " to " +
                        Fixed(MaxClockDays, 0);
                return false;
            }
            return true;
        }
        if (!started) {
            error = command + " needs the level to be started first (a start, map or launch line)";
            // Only a command listed here is refused as too early. An unknown word goes on to the
            // end of the function, where its error is replaced by the one for unknown commands. A
            // new command that uses the session belongs in this list, as Execute does not test for
            // one.
            if (command == "tap" || command == "double-tap" || command == "tap-screen" ||
                command == "press" || command == "advance" || command == "frames" || command == "bot" ||
                command == "expect" || command == "expect-log" || command == "wait" ||
                App::ScriptAds::IsCommand(command)) {
                return false;
            }
        }
        if (App::ScriptAds::IsCommand(command)) {
            return App::ScriptAds::CheckForm(w, error);
        }
        if (command == "tap" || command == "double-tap") {
            return needs(2, (command + " OBJECT").c_str());
        }
        if (command == "press") {
            return needs(3, "press WINDOW BUTTON");
        }
        if (command == "tap-screen") {
            if (!needs(3, "tap-screen X Y")) {
                return false;
            }
            if (!Number(w[1]) || !Number(w[2])) {
                error = "tap-screen needs two numbers (pixels from the top-left corner)";
                return false;
            }
            return true;
        }
        if (command == "advance") {
            const auto seconds = w.size() == 2 ? Number(w[1]) : std::nullopt;
            if (!needs(2, "advance SECONDS") || !seconds || *seconds < 0.0 || *seconds > MaxPlaySeconds) {
                error = "advance needs seconds from 0 to " + Fixed(MaxPlaySeconds, 0);
                return false;
            }
            return true;
        }
        if (command == "frames") {
            const auto frames = w.size() == 2 ? Number(w[1]) : std::nullopt;
            if (!needs(2, "frames N") || !frames || *frames < 0 || *frames != std::floor(*frames) ||
                *frames > MaxPlayFrames) {
                error = "frames needs a whole number of frames from 0 to " + Fixed(MaxPlayFrames, 0);
                return false;
            }
            return true;
        }
        if (command == "bot") {
            const auto seconds = w.size() == 3 ? Number(w[2]) : std::nullopt;
            // The profile is looked up here, so PlayBot can use the same lookup without a test.
            if (!needs(3, "bot PROFILE SECONDS") || !Bot::ProfileNamed(w[1]) || !seconds || *seconds <= 0.0 ||
                *seconds > MaxPlaySeconds) {
                error = "bot needs a profile (perfect, good, casual, idle) and seconds above 0 and at most " +
                        Fixed(MaxPlaySeconds, 0);
                return false;
            }
            return true;
        }
        if (command == "expect" || command == "wait") {
            // Parsed for the check alone; the result is dropped and Execute parses the line again.
            // Only wait may take a time limit, so in an expect line `within 5` belongs to the
            // value.
            Comparison comparison;
            return ParseComparison(line, command == "wait", comparison, error);
        }
        if (command == "expect-log") {
            return needs(2, "expect-log \"TEXT\"");
        }
        error = "unknown command " + QuotedPrefix(command) +
                " (known: restaurant, level, seed, tutorials, start, launch, tap, double-tap, tap-screen, "
                "press, advance, "
                "frames, bot, "
                "expect, wait, expect-log, " +
                App::ScriptAds::CommandNames + ")";
        return false;
    }

    // 0: done; 1: an expectation failed; 2: the script cannot go on.
    int Execute(const Line& line, std::string& message) {
        // Numbers are dereferenced without a test because CheckLine has accepted the same words.
        // The lines restaurant, level, seed and tutorials only store a setting for CreateSession.
        const auto& w = line.words;
        const std::string& command = w[0];
        if (command == "restaurant") {
            _restaurant = static_cast<int>(*Number(w[1]));
        } else if (command == "launch") {
            return Launch(message);
        } else if (command == "level") {
            _level = static_cast<int>(*Number(w[1]));
            _levelGiven = true;
        } else if (command == "seed") {
            _seed = static_cast<std::uint64_t>(*Number(w[1]));
        } else if (command == "tutorials") {
            _tutorials = true;
        } else if (command == "start") {
            return Start(message);
        } else if (command == "map") {
            return OpenMap(message);
        } else if (command == "days") {
            const int days = static_cast<int>(*Number(w[1]));
            // The session was given a pointer to this clock, so a running game sees the new date
            // as well. A negative number of days moves it back.
            _clock.Advance(Engine::TimeSpan(days, 0, 0, 0));
            Trace("the clock moved by " + std::to_string(days) + " days");
        } else if (command == "tap" || command == "double-tap") {
            // An object that is not shown is tapped too, at the place it has, and the trace marks
            // it. A script can thus check that a hidden thing does not react. Only a missing
            // object, or one with no point on the screen, stops the script.
            Engine::GameObject* object = Bot::FindSceneObject(_session->World(), w[1]);
            const auto point =
                object != nullptr ? Bot::ScreenPointOf(_session->World(), *object) : std::nullopt;
            if (!point) {
                message = "no object named " + QuotedPrefix(w[1]) + " in the scene";
                return 2;
            }
            Trace(command + " " + w[1] + (object->ActiveInHierarchy() ? "" : " (not shown)"));
            if (!TapOnScreen(*point, QuotedPrefix(w[1]), message)) {
                return 2;
            }
            // Plays the frame in which the game handles the tap, so the next script line sees its
            // effect.
            _session->Tick();
            if (command == "double-tap") {
                // Both taps go to the point found before the first one, even if the object has
                // moved since. The frame above adds to the gap: 1/60 s and 0.1 s make about 0.117
                // s.
                _session->Advance(DoubleTapGap);
                TapOnScreen(*point, QuotedPrefix(w[1]), message);
                _session->Tick();
            }
        } else if (command == "press") {
            return Press(w[1], w[2], message);
        } else if (command == "tap-screen") {
            Trace("tap-screen " + w[1] + " " + w[2]);
            if (!TapOnScreen({static_cast<float>(*Number(w[1])), static_cast<float>(*Number(w[2]))},
                             "the point", message)) {
                return 2;
            }
            _session->Tick();
        } else if (command == "advance") {
            _session->Advance(*Number(w[1]));
        } else if (command == "frames") {
            const auto frames = static_cast<long long>(*Number(w[1]));
            for (long long i = 0; i < frames; ++i) {
                _session->Tick();
            }
        } else if (command == "bot") {
            if (!PlayBot(w[1], *Number(w[2]), message)) {
                return 2;
            }
        } else if (command == "expect" || command == "wait") {
            Comparison comparison;
            std::string error;
            // The same line passed this parse in CheckLine, so neither the result nor `error` is
            // looked at.
            ParseComparison(line, command == "wait", comparison, error);
            std::string actual;
            bool held = Holds(comparison, actual, message);
            // message is empty on entry, so text in it means that the value could not be read, as
            // with a slot the scene does not have. That stops the script instead of counting as a
            // failed check.
            if (!message.empty()) {
                return 2;
            }
            if (command == "wait") {
                // The frames that fit in the time, and one more for the fraction the cast cuts
                // off: the default 60 s come to about 3600 frames at 1/60 s each. The value is
                // read again after each frame and the loop ends on the first hit, so a wait that
                // holds at once plays none. A value that cannot be read meanwhile, for example
                // during a change of scene, counts as not yet held.
                const long long frames =
                    static_cast<long long>(comparison.within / _session->Options().frameStep) + 1;
                for (long long i = 0; i < frames && !held; ++i) {
                    _session->Tick();
                    held = Holds(comparison, actual, message);
                }
            }
            if (!held) {
                message = Join(comparison.name, 0, comparison.name.size()) + " is " + Quote(actual) +
                          (command == "wait" ? " after " + Fixed(comparison.within, 1) + " s" : "");
                return 1;
            }
        } else if (App::ScriptAds::IsCommand(command)) {
            // ScriptAds copies this lambda into its advert callbacks, so it may be called long
            // after the line has finished.
            return _ads.Execute(
                *_session, w, [this](const std::string& text) { Trace(text); }, message);
        } else if (command == "expect-log") {
            // Searches everything since the script began and not just since the last line, so an
            // old event can satisfy the check. Text that is expected twice cannot be told from
            // text that came once.
            if (!Logged(w[1])) {
                message = "no event or log line so far contains " + Quote(w[1]);
                return 1;
            }
        }
        return 0;
    }

    static std::string Quote(const std::string& text) { return QuotedPrefix(text); }

    bool Holds(const Comparison& comparison, std::string& actual, std::string& error) {
        // On a failed read `actual` keeps its former text and `error` holds the reason.
        const auto value = Value(comparison.name, error);
        if (!value) {
            return false;
        }
        actual = *value;
        // The value compared with may itself be a named value ("clients-served == clients-total").
        std::vector<std::string> other;
        std::string ignored;
        // The right side is tried as a value name first and as text second, so `expect dishes >=
        // goal` compares two counts. If it is no name, or its value cannot be read, the words
        // themselves are compared. What went wrong in this attempt goes into `ignored` and is not
        // reported.
        if (Split(comparison.value, other, ignored) && !other.empty() && KnownValueName(other, ignored)) {
            if (const auto expected = Value(other, ignored)) {
                return Compare(actual, comparison.op, *expected);
            }
        }
        return Compare(actual, comparison.op, comparison.value);
    }

    bool Logged(const std::string& text) const {
        // A plain substring search, upper and lower case apart, over the traced events and then
        // over the game's own captured log.
        for (const auto& line : _trace) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return _log != nullptr && _log->Contains(text);
    }

    int Start(std::string& message) {
        if (const int status = CreateSession(message); status != 0) {
            return status;
        }
        _session->Start();
        std::string error;
        // CreateSession has stored which level to play before this point. A null result means that
        // the level did not open, and the reason given stops the script.
        if (Bot::TapToPlay(*_session, error) == nullptr) {
            message = error;
            return 2;
        }
        Trace("level " + std::to_string(_level) + " of restaurant " + std::to_string(_restaurant) +
              " started");
        return 0;
    }

    // The map with a fresh player who has won `level N` - 1 levels of the restaurant; again later, as after a
    // level (the daily quests and gifts check the day when the map starts).
    int OpenMap(std::string& message) {
        // A later map line keeps the session with its progress and only loads the scene again.
        if (!_session) {
            if (const int status = CreateSession(message); status != 0) {
                return status;
            }
        }
        _session->LoadMap();
        _session->Advance(ScriptMapSettleSeconds);
        Trace("map opened");
        return 0;
    }

    int CreateSession(std::string& message) {
        // Made ahead of the session, so that what the game logs while it starts can be found by
        // expect-log too.
        _log = std::make_unique<Engine::CapturingLogSink>();
        SessionOptions session;
        session.restaurant = _restaurant;
        session.seed = _seed;
        session.tutorials = _tutorials;
        // A pointer and not a copy: the `days` lines move the very clock the game reads.
        session.clock = &_clock;
        session.contentRoot = _options.contentRoot;
        std::string languageError;
        // RunScriptText has parsed the same option and refused a bad one, so the fallback is a
        // formality here.
        session.language = ParseLanguageArgument(_options.language, _options.contentRoot, languageError)
                               .value_or(Engine::SystemLanguage::Unknown);
        if (!_options.dataDir.empty()) {
            std::string folderError;
            // Trouble with the folder stops the script here, before a session exists that would
            // use it.
            if (!Engine::EnsureDataFolder(_options.dataDir, folderError)) {
                message = "cannot use the data folder " + _options.dataDir + ": " + folderError;
                return 2;
            }
            session.dataDir = _options.dataDir;
        }
        Engine::ContentErrors errors;
        _session = GameSession::Create(session, errors);
        if (!_session) {
            message = "the game could not start: " + errors.ToString();
            return 2;
        }
        _showMe = &App::InstallShowMe(*_session);
        // Comes before Start, LoadMap or Launch runs anything, so the first level's initialisation
        // is not missed.
        Subscribe();
        _ads.Attach(*_session, [this](const std::string& text) { Trace(text); });
        // On a player's save the level is theirs unless the script names one.
        if (_options.dataDir.empty() || _levelGiven) {
            // The store counts from 0 and the script from 1: `level 5` of restaurant 2 writes 4
            // under the key that ends in 2. In a game without a data folder this is written even
            // when no level line was given, and then it is 0.
            _session->Store().SetInt(ProgressManager::LevelNum + std::to_string(_restaurant), _level - 1);
        }
        return 0;
    }

    // The whole app from its first scene, as a player starts it.
    int Launch(std::string& message) {
        if (const int status = CreateSession(message); status != 0) {
            return status;
        }
        // Unlike Start, this does not tap its way into a level: the script goes on from whichever
        // scene is active after one frame.
        _session->Launch();
        _session->Tick();
        Trace("launched: scene " + _session->World().ActiveScene().Name());
        return 0;
    }

    void Subscribe() {
        // One subscription serves the whole run and renews the others for each level. The old
        // level's handlers are released first, and likes and result begin anew, so a second level
        // does not show the `win` of the first.
        auto& flow = _session->World().ProjectContainer().Get<LevelFlowEvents>();
        _subscriptions += flow.LevelInitializeHandlerArgs.Subscribe([this](Level& level) {
            _levelSubscriptions.Clear();
            _likes = 0;
            _result = "none";
            SubscribeToLevel(level.GetScene());
        });
    }

    // Each level scene has its own events and clients: followed from the level's initialisation on.
    void SubscribeToLevel(Engine::Scene& scene) {
        // These handlers write the trace lines that expect-log searches and keep _result and
        // _likes, which Value hands out. Scripts match the wording of the lines, so changing a
        // text here can make their checks fail.
        auto& events = scene.GetContainer().Get<LevelEvents>();
        _levelSubscriptions += events.AddNewOrderHandler.Subscribe([this](Client& client) {
            std::string order;
            for (DishEnum dish : client.Order()) {
                order += (order.empty() ? "" : ", ") + std::string(EnumName(dish));
            }
            Trace("client came: " + client.GetGameObject().Name() + " orders " + order +
                  (client.AnyOrder() ? " (any dish)" : ""));
        });
        _levelSubscriptions += events.BurntHandler.Subscribe(
            [this](FoodSlot& slot) { Trace("burnt: " + slot.GetGameObject().Name()); });
        _levelSubscriptions += events.MoveToTrashHandler.Subscribe(
            [this](FoodSlot& slot) { Trace("thrown away: " + slot.GetGameObject().Name()); });
        _levelSubscriptions += events.WinLoseHandler.Subscribe([this](bool isWin) {
            _result = isWin ? "win" : "lose";
            Trace(isWin ? "win" : "lose");
        });
        auto& group = scene.GetContainer().Get<ClientsGroup>();
        _levelSubscriptions += group.ClientTakeDishHandler.Subscribe([this](Client& client, DishEnum dish) {
            Trace("dish delivered: " + std::string(EnumName(dish)) + " to " + client.GetGameObject().Name());
        });
        _levelSubscriptions += group.ClientServicedHandler.Subscribe([this](Client& client) {
            _likes += client.HasLike() ? 1 : 0;
            Trace("client served: " + client.GetGameObject().Name() + (client.HasLike() ? " (like)" : ""));
        });
        _levelSubscriptions += group.ClientUnservicedHandler.Subscribe(
            [this](Client& client) { Trace("client left unserved: " + client.GetGameObject().Name()); });
        _levelSubscriptions += group.AllClientsLeftHandler.Subscribe([this] { Trace("all clients left"); });
    }

    // The input refuses taps off the screen; the script stops there rather than play on without them.
    bool TapOnScreen(Engine::Vector2 point, const std::string& what, std::string& message) {
        // Only hands the tap to the input; the caller plays the frame that handles it. When the
        // tap is refused, the message names the point, rounded to whole pixels, and the size of
        // the screen.
        if (_session->Input().InjectTap(point)) {
            return true;
        }
        const auto& screen = _session->Input().GetScreen();
        message = "the tap on " + what + " at (" + Fixed(point.x, 0) + ", " + Fixed(point.y, 0) +
                  ") is outside the " + std::to_string(screen.Width()) + "x" +
                  std::to_string(screen.Height()) + " screen";
        return false;
    }

    // Taps a button of an open window where a finger would, as a player presses it.
    int Press(const std::string& windowName, const std::string& buttonName, std::string& message) {
        auto& scene = _session->World().ActiveScene();
        UI::BaseWindow* window = UI::OpenWindowNamed(scene, windowName);
        if (window == nullptr) {
            message = "no open window named " + QuotedPrefix(windowName) + " (the topmost open window is " +
                      UI::TopWindowName(scene) + ")";
            return 2;
        }
        // The button is looked for in this window alone, so a button of the same name in another
        // window does not get in the way. The press itself is a tap at the button's place through
        // the input, not a direct call on the button.
        Engine::Button* button = UI::WindowButton(*window, buttonName);
        const auto point =
            button != nullptr ? Bot::ScreenPointOf(_session->World(), button->GetGameObject()) : std::nullopt;
        if (!point) {
            message = "the window " + windowName + " has no button named " + QuotedPrefix(buttonName);
            return 2;
        }
        Trace("press " + windowName + " " + buttonName +
              (button->GetGameObject().ActiveInHierarchy() ? "" : " (not shown)"));
        if (!TapOnScreen(*point, QuotedPrefix(buttonName), message)) {
            return 2;
        }
        _session->Tick();
        return 0;
    }

    bool PlayBot(const std::string& name, double seconds, std::string& message) {
        Trace("bot " + name + " plays for " + Fixed(seconds, 1) + " s");
        // Each bot line makes a new bot, whose seed follows from the script's own, so a second
        // line with the same profile begins with the same seed again. The product may pass 64
        // bits; unsigned arithmetic wraps there, which the language defines.
        Bot::LevelBot bot(*Bot::ProfileNamed(name), _seed * 0x9E3779B97F4A7C15ull + 12345u);
        bot.Attach(_session->World());
        auto& time = _session->World().GetTime();
        // Adding 0.5 before the cast rounds to the nearest frame: 2 s at 1/60 s each are 120
        // frames, even if the division gives slightly less.
        const long long frames = static_cast<long long>(seconds / _session->Options().frameStep + 0.5);
        for (long long i = 0; i < frames; ++i) {
            // The bot acts before the frame is played, so its input is handled in that same frame.
            // An error ends the play at once and, through Execute, the script.
            bot.Step(_session->Input(), time.RealtimeSinceStartup());
            if (!bot.Error().empty()) {
                message = bot.Error();
                return false;
            }
            _session->Tick();
        }
        return true;
    }

    void Trace(const std::string& text) {
        // There is no session yet when `days` stands above the start line; the time then prints as
        // 0.00.
        const double now = _session ? _session->World().GetTime().TimeSinceStart() : 0.0;
        std::string line = "[" + Fixed(now, 2) + "] " + text;
        _out << line << "\n";
        // Stored without the time stamp, so expect-log matches the event text alone.
        _trace.push_back(std::move(text));
    }

    // The map's truck of the script's restaurant (map-next: its next level, "bonus" under the infinity sign),
    // or truck N (map-truck N: "open" or "locked").
    std::optional<std::string> MapValue(const std::vector<std::string>& name, std::string& error) {
        // map-next has no number of its own and speaks of the restaurant the script has set. A
        // truck number such as 4 or 1.5 is an error, not a value that fails to match.
        int restNum = _restaurant;
        if (name[0] == "map-truck") {
            const auto number = Number(name[1]);
            if (!number || *number < 1 || *number > 3 || *number != std::floor(*number)) {
                error = "map-truck takes a truck number from 1 to 3, got " + QuotedPrefix(name[1]);
                return std::nullopt;
            }
            restNum = static_cast<int>(*number);
        }
        const auto look = LookAtMapTruck(_session->World(), restNum);
        // An expect line away from the map therefore stops the script, while a wait that has
        // already begun goes on trying.
        if (!look) {
            error = "the map is not on the screen";
            return std::nullopt;
        }
        if (name[0] == "map-truck") {
            return std::string(look->open ? "open" : "locked");
        }
        return look->infinity ? std::string("bonus") : look->levelText;
    }

    // The lose window's moments (moment N: the level second it began at) and the replay of one.
    std::optional<std::string> ReplayValue(const std::vector<std::string>& name, std::string& error) {
        // replay and moment can be asked with no replay on screen, so they are answered before the
        // session of the replay is needed. The other two names are an error without one.
        App::MomentReplayer& replayer = _showMe->Replayer();
        if (name[0] == "replay") {
            return std::string(replayer.Showing() ? "showing" : "none");
        }
        if (name[0] == "moment") {
            const auto* lines = _session->World().ActiveScene().FindObjectOfType<Debrief::DebriefLines>(true);
            const auto number = Number(name[1]);
            // Without debrief lines the count is 0 and any number is refused, so `lines` is not
            // used below while null. Moments count from 1: `moment 2` reads Shown()[1].
            const std::size_t count = lines != nullptr ? lines->Shown().size() : 0;
            if (!number || *number < 1 || *number > static_cast<double>(count) ||
                *number != std::floor(*number)) {
                error = "moment takes a moment of the lose window from 1 to " + std::to_string(count) +
                        ", got " + QuotedPrefix(name[1]);
                return std::nullopt;
            }
            return Fixed(lines->Shown()[static_cast<std::size_t>(*number) - 1].time, 2);
        }
        GameSession* replay = replayer.ShowingSession();
        if (replay == nullptr) {
            error = "no replay is showing";
            return std::nullopt;
        }
        if (name[0] == "replay-time") {
            return Fixed(replayer.ReplaySeconds(), 2);
        }
        // Counts the clients in the replay's own session, not those of the level behind it.
        const auto* group = replay->World().ActiveScene().FindObjectOfType<ClientsGroup>(true);
        return std::to_string(group != nullptr ? group->ClientsLeft() : 0);
    }

    std::optional<std::string> Value(const std::vector<std::string>& name, std::string& error) {
        // The order of the tests matters. Adverts, scene, window, map, replay and the daily,
        // offer, shop and tutorial values are answered first, because they can be asked where no
        // level is running. The names below the null test are an error outside a level.
        if (App::ScriptAds::IsValueName(name)) {
            return _ads.Value(*_session, name);
        }
        auto& scene = _session->World().ActiveScene();
        // Looked up anew on each call, since the active scene can change between two script lines
        // and a kept pointer could outlive its scene.
        Level* level = Bot::CurrentLevel(*_session);
        auto* group = scene.FindObjectOfType<ClientsGroup>(true);
        const std::string& key = name[0];
        if (key == "scene")
            return scene.Name();
        if (key == "window")
            return UI::TopWindowName(scene);
        if (key == "map-next" || key == "map-truck") {
            return MapValue(name, error);
        }
        if (key == "replay" || key == "replay-time" || key == "replay-clients-left" || key == "moment") {
            return ReplayValue(name, error);
        }
        if (IsDailyValueName(name)) {
            return DailyValue(*_session, name, error);
        }
        if (IsOfferValueName(name)) {
            return OfferValue(*_session, name, error);
        }
        if (IsShopValueName(name)) {
            return ShopValue(*_session, error);
        }
        if (IsTutorialValueName(name)) {
            return TutorialValue(*_session);
        }
        if (level == nullptr || group == nullptr) {
            error = "the level scene is not there";
            return std::nullopt;
        }
        if (key == "money")
            return std::to_string(level->Money());
        if (key == "clients-served")
            return std::to_string(group->ClientsServiced());
        if (key == "clients-left")
            return std::to_string(group->ClientsLeft());
        if (key == "clients-total")
            return std::to_string(group->clientNum());
        if (key == "dishes")
            return std::to_string(group->DishesReceived());
        if (key == "dishes-left")
            return std::to_string(group->DishesLeft());
        if (key == "target")
            return std::to_string(level->Config().LevelTarget());
        if (key == "likes")
            return std::to_string(_likes);
        if (key == "state")
            return std::string(EnumName(level->State()));
        if (key == "result")
            return _result;
        if (key == "time")
            return Fixed(_session->World().GetTime().TimeSinceStart(), 2);
        // LevelNum counts from 0, while scripts count from 1.
        if (key == "level")
            return std::to_string(level->LevelNum() + 1);
        if (key == "lives")
            return std::to_string(_session->Progress().GetLives());
        if (key == "goal") {
            // A scene without this object reads as 0 and not as an error; combo below does the
            // same.
            const auto* judge = scene.FindObjectOfType<WinLose>(true);
            return std::to_string(judge != nullptr ? judge->CurrentGoalCount() : 0);
        }
        if (key == "combo") {
            const auto* combo = scene.FindObjectOfType<ComboHandler>(true);
            return std::to_string(combo != nullptr ? combo->ComboCount() : 0);
        }
        // The names left here are slot, source, order, patience and waiting. KnownValueName
        // accepts them only with a second word, so name[1] exists.
        Engine::GameObject* object = scene.FindObject(name[1]);
        if (object == nullptr) {
            error = "no object named " + QuotedPrefix(name[1]) + " in the scene";
            return std::nullopt;
        }
        if (key == "slot") {
            const auto* slot = object->GetComponent<FoodSlot>();
            if (slot == nullptr) {
                error = QuotedPrefix(name[1]) + " is not a cooking slot";
                return std::nullopt;
            }
            if (name[2] == "phase")
                return std::string(Bot::PhaseName(Bot::PhaseOf(*slot)));
            if (name[2] == "dish")
                return slot->isEmpty() ? std::string("none") : std::string(EnumName(slot->DishType()));
            std::string components;
            // Joined by commas without blanks, so a script can write the list as one word. A slot
            // with no components reads `none`.
            for (FoodComponentEnum component : slot->CurrentComponents()) {
                components += (components.empty() ? "" : ",") + std::string(EnumName(component));
            }
            return components.empty() ? std::string("none") : components;
        }
        if (key == "source") {
            if (object->GetComponent<ComponentSource>() == nullptr) {
                error = QuotedPrefix(name[1]) + " is not a food source";
                return std::nullopt;
            }
            return std::string(object->ActiveInHierarchy() ? "true" : "false");
        }
        const auto* client = object->GetComponent<Client>();
        if (client == nullptr) {
            error = QuotedPrefix(name[1]) + " is not a client position";
            return std::nullopt;
        }
        // A position whose object is hidden does not count as waiting, whatever the client itself
        // says. Its order then reads `none` and its patience 0.00, so a script can ask about an
        // empty place without an error.
        const bool waiting = client->IsWaiting() && object->ActiveInHierarchy();
        if (key == "waiting")
            return std::string(waiting ? "true" : "false");
        if (key == "patience")
            return Fixed(waiting ? client->Progress() : 0.0, 2);
        std::string order;
        for (DishEnum dish : client->Order()) {
            // No blank follows the comma here, unlike in the traced `client came` line, so the two
            // texts do not match each other.
            order += (order.empty() ? "" : ",") + std::string(EnumName(dish));
        }
        return waiting && !order.empty() ? order : std::string("none");
    }

    std::string _name;
    ScriptOptions _options;
    std::ostream& _out;
    std::ostream& _err;
    int _restaurant = 1;
    // The script opened the map (map lines) rather than a level.
    bool _onMap = false;
    int _level = 1;
    // Tells a `level 1` line from the default of 1: on a player's save only a level that was given
    // replaces the stored one.
    bool _levelGiven = false;
    std::uint64_t _seed = 1;
    // The player has not completed the tutorials: they run as in the game.
    bool _tutorials = false;
    // Declared before _session, which holds a pointer to it.
    Engine::FakeWallClock _clock;
    std::unique_ptr<Engine::CapturingLogSink> _log;
    std::unique_ptr<GameSession> _session;
    // Not owned here and null until CreateSession sets it. ReplayValue uses it without a test, as
    // values are read only once a session exists.
    App::ShowMe* _showMe = nullptr;
    Engine::Subscriptions _subscriptions;
    // Handlers on the current level's scene, replaced when the next level initialises.
    Engine::Subscriptions _levelSubscriptions;
    // Event texts in the order they came, kept for the whole run.
    std::vector<std::string> _trace;
    App::ScriptAds _ads;
    // Stays `none` until the level is won or lost; set back, together with _likes, by each level's
    // initialisation.
    std::string _result = "none";
    int _likes = 0;
};

}  // namespace

int RunScriptText(const std::string& text, const std::string& name, const ScriptOptions& options,
                  std::ostream& out, std::ostream& err) {
    // Tested before the runner exists, so a wrong language is reported under --check too, where no
    // session would look at it. The parsed language is not kept; CreateSession parses the option
    // again.
    std::string languageError;
    if (!ParseLanguageArgument(options.language, options.contentRoot, languageError)) {
        err << "script: " << languageError << "\n";
        return 2;
    }
    // Lasts until this function returns. It is declared before the runner and so outlives it,
    // which covers what the game logs while the session is taken down. With verbose the level
    // stays as it was.
    Engine::ScopedStderrLevel quiet(options.verbose ? Engine::Log::StderrLevel() : Engine::LogLevel::Off);
    ScriptRunner runner(name, options, out, err);
    return runner.Run(text);
}

int RunScript(const ScriptOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto text = Engine::ReadFileText(options.file, MaxScriptBytes, error);
    // An unreadable file gives the same code 2 as a script that cannot run, which keeps 1 for
    // failed checks.
    if (!text) {
        err << "script: cannot read " << options.file.string() << ": " << error << "\n";
        return 2;
    }
    return RunScriptText(*text, options.file.string(), options, out, err);
}

void AddScriptCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("script", "Run a scripted scenario headless (see docs/scripting.md)");
    // Shared because CLI11 fills the options while it parses, after this function has returned,
    // and the callback reads them then; a plain local would be gone. exitCode is captured by
    // reference, so the caller's variable has to live until parsing is over.
    auto options = std::make_shared<ScriptOptions>();
    command->add_option("file", options->file, "Script file")->required();
    command->add_option("--content", options->contentRoot, "Content folder (default: the shipped content)");
    command->add_flag("--verbose", options->verbose, "Show the game's log lines");
    command->add_flag("--check", options->checkOnly, "Only read and check every line; run nothing");
    command->add_option("--lang", options->language, "Language of the texts (English, German, Russian, ...)");
    command->add_option("--data-dir", options->dataDir,
                        "Folder of the player's data (default: a game in memory, nothing saved)");
    command->callback([options, &exitCode] { exitCode = RunScript(*options, std::cout, std::cerr); });
}

}  // namespace Zuzuvidi::App
