// A localisation table: refused with the faulty lines named, or read.

#include "FuzzInput.h"
#include "engine/ContentErrors.h"
#include "services/localization/TextTable.h"

using namespace Zuzuvidi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::ContentErrors errors;
    const auto table = TextTable::Parse(Fuzz::Text(data, size), "locales/Fuzz.txt", errors);
    if (!table && errors.Empty()) {
        Fuzz::Broken("a refused text table gave no reason");
    }
    return 0;
}
