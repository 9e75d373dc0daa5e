// The stored player profile: any text read gives a profile, and a profile written back reads again whole.

#include "FuzzInput.h"
#include "progress/profile/PlayerProfile.h"

using namespace Zuzuvidi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = Profile::ProfileFromJson(Fuzz::Text(data, size), Fuzz::Clock());
    if (read.status == Profile::ProfileReadStatus::Unreadable) {
        return 0;
    }
    const std::string written = Profile::ProfileToJson(read.profile, Fuzz::Clock());
    const auto again = Profile::ProfileFromJson(written, Fuzz::Clock());
    if (again.status != Profile::ProfileReadStatus::Read) {
        Fuzz::Broken("a profile the game wrote does not read back whole");
    }
    if (Profile::ProfileToJson(again.profile, Fuzz::Clock()) != written) {
        Fuzz::Broken("a profile changed on its way through the store");
    }
    return 0;
}
