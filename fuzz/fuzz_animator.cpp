// Animator files: refused with a reason, or read.

#include "FuzzInput.h"
#include "engine/ContentErrors.h"
#include "engine/animator/AnimatorController.h"

// Parses the input as an animator and aborts through Broken when no animator came back while the
// error list, new for each input, stayed empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::ContentErrors errors;
    const auto animator =
        Engine::AnimatorController::Parse(Zuzuvidi::Fuzz::Text(data, size), "fuzz.json", errors);
    if (!animator && errors.Empty()) {
        Zuzuvidi::Fuzz::Broken("a refused animator gave no reason");
    }
    return 0;
}
