#pragma once
// Writes the game's version (the build's) into the text on its object when it starts.

#include <string_view>

#include "engine/Component.h"

namespace Zuzuvidi {

class VersionLabel : public Engine::Component {
public:
    static std::string_view Version();
    void Start() override;
};

}  // namespace Zuzuvidi
