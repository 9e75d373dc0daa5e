#pragma once
// The order UI is drawn and hit-tested in: active root canvases (and nested ones that override sorting) by
// sorting order (ties: active scene before the project scene, then hierarchy order), each canvas depth first
// with its CanvasGroup state (and the disabled look of a selectable that cannot act) carried down, leaving
// out nested canvases that are drawn on their own.

#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

class World;

std::vector<Canvas*> SortedRootCanvases(World& world);

// Visits the canvas's object and every active object under it, parents first, siblings in order.
void WalkCanvas(const Canvas& canvas,
                const std::function<void(GameObject&, const CanvasGroup::State&)>& visit);

// Combines a parent's group state with the enabled groups on one object, and with the disabled look of a
// selectable on it that cannot act.
CanvasGroup::State CombineGroups(const CanvasGroup::State& parent, const GameObject& object);

}  // namespace Engine
