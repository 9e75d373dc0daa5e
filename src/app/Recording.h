#pragma once
// A recorded run: how it started (seed, screen, language, the clock's start, how the first scene was reached
// and the whole save at that moment), everything that reached the world from outside frame by frame (taps,
// keys, resizes, pauses and each frame's time step), and what every level played ended with. Replaying the
// tape on the same start reaches the same results.
//
// The file is text, one record a line, so a bug report can carry it and a person can read it:
//   zuzuvidi-recording 1
//   seed 1234
//   screen 1280 720
//   language English
//   offline 0
//   clock 638400000000000000 7200 frames     (UTC ticks at the start, the UTC offset in seconds, and whether
//                                             the clock moves with the frames or stands still)
//   start launch                             (or: start level 3, the simulator's direct start of a level)
//   save {"format":"zuzuvidi-save",...}      (the save document of `save export`)
//   f 0x1.1111111111111p-6 x120              (120 frames of that real time step; numbers in hexadecimal
//                                             floating point, so they read back exactly)
//   p 0 0x1.4p+9 0x1.68p+8                   (press: pointer, x, y; r release, m move)
//   k Escape   z 1280 720   a 1   q          (key, resize, application paused (1) or resumed (0), quit)
//   result 1 3 win money 120 goal 5 target 4 (a level decided: restaurant, level, outcome and figures)
//   end berries 340 sugar 25 lives 5         (the player's wallet when the recording stopped)

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/Tape.h"
#include "engine/time/DateTime.h"

namespace Zuzuvidi::App {

struct RecordingStart {
    std::uint64_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string language = "English";
    bool offline = false;
    Engine::DateTime utcStart;
    Engine::TimeSpan utcOffset;
    // The clock moves with the frames' time steps (the window), or stands at its start (the simulator).
    bool clockMoves = true;
    // 0: the whole app from its first scene; N: level N of `restaurant` loaded directly.
    int level = 0;
    int restaurant = 1;
    std::string save;  // the save document
};

struct RecordedResult {
    int restaurant = 0;
    int level = 0;
    std::string outcome;  // win or lose
    int money = 0;
    int goal = 0;
    int target = 0;
    bool operator==(const RecordedResult&) const = default;
};

struct RecordedEnd {
    int berries = 0;
    int sugar = 0;
    int lives = 0;
    bool operator==(const RecordedEnd&) const = default;
};

std::string Describe(const RecordedResult& result);
std::string Describe(const RecordedEnd& end);

// One tape entry; a frame may stand for several equal ones in a row.
struct RecordedStep {
    Engine::TapeEntry entry;
    long long repeat = 1;
};

struct Recording {
    RecordingStart start;
    std::vector<RecordedStep> tape;
    std::vector<RecordedResult> results;
    std::optional<RecordedEnd> end;
};

// Reads a whole recording; nothing (and every fault, with its line) when it cannot be played.
std::optional<Recording> ParseRecording(const std::string& text, const std::string& file,
                                        Engine::ContentErrors& errors);

// Writes a recording as the run goes: the start first, then the tape (runs of equal frames folded into one
// line), the results as levels are decided and the end. Written through a stream, flushed at each result,
// so a run that crashes still leaves what it recorded.
class RecordingWriter : public Engine::TapeListener {
public:
    RecordingWriter(const std::filesystem::path& file, const RecordingStart& start);
    ~RecordingWriter() override;
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    bool Ok() const { return static_cast<bool>(_out); }
    void Record(const Engine::TapeEntry& entry) override;
    void Result(const RecordedResult& result);
    void End(const RecordedEnd& end);

private:
    void FlushFrames();

    std::ofstream _out;
    double _frameDelta = 0.0;
    long long _frames = 0;
};

}  // namespace Zuzuvidi::App
