/*
 * Copies the preset at a zero-based index into the local position; with three presets, index 3 is
 * logged and refused, and the object stays where it was.
 */
#include "meta/effects/TransformPositionSetter.h"

#include <string>
#include "engine/Log.h"

#include "engine/Transform.h"

namespace Zuzuvidi {

bool TransformPositionSetter::SetPosition(std::size_t pointIndex) {
    if (pointIndex >= _positions.size()) {
        Engine::Log::Error("TransformPositionSetter: no position " + std::to_string(pointIndex) + " of " +
                           std::to_string(_positions.size()));
        return false;
    }
    GetTransform().SetLocalPosition(_positions[pointIndex]);
    return true;
}

}  // namespace Zuzuvidi
