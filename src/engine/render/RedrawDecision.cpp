/*
 * Compares each list with a copy of the last one accepted for drawing.
 */
#include "engine/render/RedrawDecision.h"

namespace Engine {

bool RedrawDecision::ShouldDraw(const DrawList& list) {
    if (_haveShown && list == _shown) {
        return false;
    }
    _shown = list;
    _haveShown = true;
    return true;
}

}  // namespace Engine
