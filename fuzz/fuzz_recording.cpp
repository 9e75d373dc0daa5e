// Recordings a player attaches to a bug report: each is read whole and either refused with a reason or
// accepted; an accepted one written out again reads back to the same tape, results and end.

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "app/Recording.h"

using namespace Zuzuvidi::App;

namespace {

// Checks that an accepted recording survives being written and parsed again. The entry point
// parses the input, writes it to a scratch file one entry at a time, and parses that file.
// SameTape then compares the tapes with their repeat counts unrolled, so grouping does not matter:
// one step with repeat 3 equals steps of 2 and 1 with the same entry. Results, end and start seed
// are compared directly.
bool SameTape(const Recording& a, const Recording& b) {
    std::vector<Engine::TapeEntry> left;
    std::vector<Engine::TapeEntry> right;
    for (const auto* recording : {&a, &b}) {
        auto& out = recording == &a ? left : right;
        for (const auto& step : recording->tape) {
            // The size limit bounds memory and time even when a step claims a huge repeat count.
            for (long long i = 0; i < step.repeat && out.size() < 100000; ++i) {
                out.push_back(step.entry);
            }
        }
    }
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto& x = left[i];
        const auto& y = right[i];
        if (x.kind != y.kind || x.delta != y.delta || x.pointer != y.pointer || x.point.x != y.point.x ||
            x.point.y != y.point.y || x.key != y.key || x.width != y.width || x.height != y.height ||
            x.paused != y.paused) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::ContentErrors errors;
    const auto recording = ParseRecording(std::string(Zuzuvidi::Fuzz::Text(data, size)), "fuzz.zzr", errors);
    if (!recording) {
        if (errors.Empty()) {
            Zuzuvidi::Fuzz::Broken("a refused recording gave no reason");
        }
        return 0;
    }
    // Written again (a short tape only, to keep each input quick), it reads back the same.
    long long frames = 0;
    for (const auto& step : recording->tape) {
        frames += step.repeat;
    }
    // Exactly 100000 entries still go on; a longer tape, or a start save holding a line break,
    // ends here with no file written.
    if (frames > 100000 || recording->start.save.find('\n') != std::string::npos) {
        return 0;
    }
    // The process id keeps fuzzers running side by side off each other's file; within one process
    // each input uses the same path.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zz-fuzz-recording-" + std::to_string(::getpid()) + ".zzr");
    {
        // The inner block destroys the writer before the file is opened for reading, so its
        // destructor has finished by then.
        RecordingWriter writer(file, recording->start);
        for (const auto& step : recording->tape) {
            for (long long i = 0; i < step.repeat; ++i) {
                writer.Record(step.entry);
            }
        }
        for (const auto& result : recording->results) {
            writer.Result(result);
        }
        // An absent end is not written, and the comparison below then expects the reread one to be
        // absent too.
        if (recording->end) {
            writer.End(*recording->end);
        }
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Engine::ContentErrors again;
    const auto reread = ParseRecording(text.str(), file.string(), again);
    if (!reread) {
        Zuzuvidi::Fuzz::Broken("a recording written again cannot be read");
    } else if (!SameTape(*recording, *reread) || !(reread->results == recording->results) ||
               reread->end != recording->end || reread->start.seed != recording->start.seed) {
        Zuzuvidi::Fuzz::Broken("a recording written again reads back otherwise");
    }
    return 0;
}
