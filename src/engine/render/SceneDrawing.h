#pragma once
// The scene walk that turns a world into one frame's DrawList:
//   1. world renderers (SpriteRenderer, SkeletonAnimation) of the active and project scenes through the main
//      camera, by sorting order, then farther z first, then hierarchy order;
//   2. every active root Canvas by sorting order (ties: hierarchy order), each drawn depth first (parents
//      before children, siblings in order), with CanvasGroup alpha multiplied down the tree.
// Screen size in pixels; the list's background is the main camera's background colour.

#include "engine/Math.h"
#include "engine/display/DrawList.h"

namespace Engine {

class World;

void CollectDrawList(World& world, Vector2 screenSize, DrawList& list);

}  // namespace Engine
