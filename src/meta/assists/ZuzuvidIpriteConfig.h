#pragma once
// The portrait of each character: art/ui/portraits/<character>.svg, named after the character.

#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"

namespace Zuzuvidi::UI {

class ZuzuvidIpriteConfig {
public:
    ZuzuvidIpriteConfig();
    const EnumedArray<std::string, GlimbleEnum>& ZuzuvidIprites() const { return _sprites; }
    const std::string& Portrait(GlimbleEnum glimble) const { return _sprites.GetValue(glimble); }

private:
    EnumedArray<std::string, GlimbleEnum> _sprites = EnumedArray<std::string, GlimbleEnum>::Create();
};

}  // namespace Zuzuvidi::UI
