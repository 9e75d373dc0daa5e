/*
 * Picks the canvases that are drawn as trees of their own, orders them, and walks each one depth
 * first with an inherited group state. SortedRootCanvases supplies the starting points and
 * WalkCanvas runs one of them, computing each object's state from its parent's through
 * CombineGroups. An enabled nested canvas that overrides sorting is a starting point itself, so
 * the walk of the outer tree stops at it and its content is visited once.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"

namespace Engine {

std::vector<Canvas*> SortedRootCanvases(World& world) {
    std::vector<Canvas*> canvases;
    // The active scene goes first because the stable sort below keeps this order between equal
    // sorting orders.
    for (Scene* scene : {&world.ActiveScene(), &world.ProjectScene()}) {
        for (Component* listed : scene->Enabled(typeid(Canvas))) {
            auto* canvas = static_cast<Canvas*>(listed);
            if (canvas->IsDrawRoot()) {
                canvases.push_back(canvas);
            }
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

// Works on a copy of the parent's state, so siblings do not affect each other.
CanvasGroup::State CombineGroups(const CanvasGroup::State& parent, const GameObject& object) {
    CanvasGroup::State state = parent;
    for (const auto& component : object.Components()) {
        const auto* group = ComponentCast<const CanvasGroup>(component.get());
        if (group == nullptr || !group->Enabled() || group->IsDestroyed()) {
            continue;
        }
        // The reset also drops the saturation and tint inherited from above.
        if (group->IgnoreParentGroups()) {
            state = CanvasGroup::State{};
        }
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    // A second pass, after the groups, so that a reset on this object cannot erase its own
    // selectable's look. Saturation takes the minimum while tints multiply: 0.5 above and 0.3 here
    // give 0.3, not 0.15.
    for (const auto& component : object.Components()) {
        const auto* selectable = ComponentCast<const Selectable>(component.get());
        if (selectable != nullptr && selectable->Enabled() && selectable->ShowsDisabledLook()) {
            const DisabledLook& look = *selectable->GetDisabledLook();
            state.saturation = std::min(state.saturation, look.saturation);
            state.tint = {state.tint.r * look.tint.r, state.tint.g * look.tint.g, state.tint.b * look.tint.b,
                          state.tint.a * look.tint.a};
        }
    }
    return state;
}

namespace {
// A disabled canvas is absent from the scene's enabled list, so it must not count here, or its
// subtree would be left out of both walks.
bool IsOwnDrawRoot(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->OverrideSorting();
}

void Visit(GameObject& object, const CanvasGroup::State& parent,
           const std::function<void(GameObject&, const CanvasGroup::State&)>& visit, bool isStart) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    // The starting object is exempt: a walk begun at a nested canvas that overrides sorting would
    // otherwise end at once.
    if (!isStart && IsOwnDrawRoot(object)) {
        return;  // drawn at its own sorting order
    }
    const CanvasGroup::State state = CombineGroups(parent, object);
    visit(object, state);
    for (const auto& child : object.Children()) {
        Visit(*child, state, visit, false);
    }
}
}  // namespace

void WalkCanvas(const Canvas& canvas,
                const std::function<void(GameObject&, const CanvasGroup::State&)>& visit) {
    GameObject& root = canvas.GetGameObject();
    // Groups above a root canvas still apply to it.
    CanvasGroup::State above;
    // Starts from the parent, since Visit combines the canvas object's own groups itself; starting
    // from the object would apply its alpha twice.
    if (root.Parent() != nullptr) {
        above = CanvasGroup::StateOf(*root.Parent());
    }
    Visit(root, above, visit, true);
}

}  // namespace Engine
