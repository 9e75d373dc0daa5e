// Scenario scripts: every line is read and checked before anything runs; a script is refused with its line
// named or accepted. Only the check runs here, so an input cannot ask for hours of play.

#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "app/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zuzuvidi::App::ScriptOptions options;
    options.checkOnly = true;
    std::ostringstream out;
    std::ostringstream err;
    const int result = Zuzuvidi::App::RunScriptText(std::string(Zuzuvidi::Fuzz::Text(data, size)), "fuzz.zzs",
                                                    options, out, err);
    if (result != 0 && err.str().empty()) {
        Zuzuvidi::Fuzz::Broken("a refused script gave no reason");
    }
    return 0;
}
