#include "scenes/bot/TutorialGuide.h"

#include "engine/GameObject.h"
#include "scenes/bot/ScreenPoints.h"

namespace Zuzuvidi::Bot {
namespace {

bool Shown(const Engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace

TutorialPrompt ReadTutorialPrompt(Engine::World& world) {
    TutorialPrompt prompt;
    const auto* next = FindSceneObject(world, "TutorialUI/Tutorial/TextParent/Panel/Next");
    if (Shown(next)) {
        if (auto point = ScreenPointOf(world, *next)) {
            return {TutorialPrompt::Kind::Tap, *point, "the tutorial's next button"};
        }
    }
    const auto* blocker = FindSceneObject(world, "TutorialUI/Tutorial/Blocker");
    const auto* circle = FindSceneObject(world, "TutorialUI/Tutorial/Circle");
    const auto* hand = FindSceneObject(world, "TutorialUI/Tutorial/Circle/Hand");
    // The hand says "tap here"; a frame without it only shows something.
    if (Shown(circle) && Shown(hand)) {
        if (auto point = ScreenPointOf(world, *circle)) {
            return {TutorialPrompt::Kind::Tap, *point, "the tutorial's highlighted target"};
        }
    }
    if (Shown(blocker)) {
        prompt.kind = TutorialPrompt::Kind::Wait;
    }
    return prompt;
}

}  // namespace Zuzuvidi::Bot
