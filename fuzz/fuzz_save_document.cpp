// The document `save import` reads: refused with a reason, or accepted; what export writes of an accepted
// one is accepted again with the same entries.

#include "FuzzInput.h"
#include "app/SaveCommand.h"
#include "engine/ContentErrors.h"

using namespace Zuzuvidi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const App::SaveLimits limits;
    Engine::ContentErrors errors;
    const auto entries =
        App::SaveFromJson(Fuzz::Text(data, size), "save.json", Fuzz::Clock(), limits, errors);
    if (!entries) {
        if (errors.Empty()) {
            Fuzz::Broken("a refused save document gave no reason");
        }
        return 0;
    }
    const std::string exported = App::SaveToJson(*entries);
    Engine::ContentErrors again;
    const auto reread = App::SaveFromJson(exported, "export.json", Fuzz::Clock(), limits, again);
    if (!reread || App::SaveToJson(*reread) != exported) {
        Fuzz::Broken("an exported save does not import as the same entries");
    }
    return 0;
}
