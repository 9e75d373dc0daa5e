/*
 * Finds the tutorial overlay's parts by path and turns what is showing into one prompt for the
 * bot. The parts found once can be read again and again, since each read looks at their current
 * visibility.
 */
#include "scenes/bot/TutorialGuide.h"

#include <initializer_list>

#include "engine/GameObject.h"
#include "scenes/bot/ScreenPoints.h"

namespace Zuzuvidi::Bot {
namespace {

// A part that was not found counts as hidden, so callers can test the overlay's pointers directly.
bool Shown(const Engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

// The descendant at a path of child names below `object`, or null.
const Engine::GameObject* Below(const Engine::GameObject& object, std::initializer_list<const char*> path) {
    const Engine::GameObject* current = &object;
    for (const char* name : path) {
        current = current->FindChild(name);
        if (current == nullptr) {
            return nullptr;
        }
    }
    return current;
}

}  // namespace

TutorialOverlay FindTutorialOverlay(Engine::World& world) {
    TutorialOverlay overlay;
    auto* tutorial = FindSceneObject(world, "TutorialUI/Tutorial");
    if (tutorial == nullptr) {
        return overlay;
    }
    overlay.next = Below(*tutorial, {"TextParent", "Panel", "Next"});
    overlay.blocker = Below(*tutorial, {"Blocker"});
    overlay.circle = Below(*tutorial, {"Circle"});
    overlay.hand = Below(*tutorial, {"Circle", "Hand"});
    return overlay;
}

TutorialPrompt ReadTutorialPrompt(Engine::World& world, const TutorialOverlay& overlay) {
    TutorialPrompt prompt;
    // The order decides the prompt: the next button wins over the framed target, and both win over
    // waiting. A shown part with no screen point is passed over, and the next case is tried.
    if (Shown(overlay.next)) {
        if (auto point = ScreenPointOf(world, *overlay.next)) {
            return {TutorialPrompt::Kind::Tap, *point, "the tutorial's next button"};
        }
    }
    // The hand says "tap here"; a frame without it only shows something.
    if (Shown(overlay.circle) && Shown(overlay.hand)) {
        if (auto point = ScreenPointOf(world, *overlay.circle)) {
            return {TutorialPrompt::Kind::Tap, *point, "the tutorial's highlighted target"};
        }
    }
    // A frame without its hand ends here too: Wait while the blocker is up, None otherwise.
    if (Shown(overlay.blocker)) {
        prompt.kind = TutorialPrompt::Kind::Wait;
    }
    return prompt;
}

TutorialPrompt ReadTutorialPrompt(Engine::World& world) {
    return ReadTutorialPrompt(world, FindTutorialOverlay(world));
}

}  // namespace Zuzuvidi::Bot
