// Skeleton files: refused with a reason, or read.

#include "FuzzInput.h"
#include "engine/ContentErrors.h"
#include "engine/skeleton/SkeletonData.h"

// Lets a missing skeleton pass as long as Parse left an entry in the error list; a refusal that
// leaves it empty aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::ContentErrors errors;
    const auto skeleton = Engine::SkeletonData::Parse(Zuzuvidi::Fuzz::Text(data, size), "fuzz.json", errors);
    if (!skeleton && errors.Empty()) {
        Zuzuvidi::Fuzz::Broken("a refused skeleton gave no reason");
    }
    return 0;
}
