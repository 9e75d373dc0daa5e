#pragma once
// Moves its object between authored local positions (a layout's few preset places).

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Zuzuvidi {

class TransformPositionSetter : public Engine::Component {
public:
    std::vector<Engine::Vector3> _positions;

    // False, and nothing moves, for an index with no position.
    bool SetPosition(std::size_t pointIndex);
};

}  // namespace Zuzuvidi
