/*
 * Places the highlight frame over a target and keeps it there. Show sets the look and remembers
 * the target, Follow moves the frame to the target's current screen point, and Hide forgets the
 * target. The target is a plain pointer that Follow reads on later frames, so it must outlive its
 * time as target.
 */
#include "meta/tutorial/TutorialCircle.h"

#include "common/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zuzuvidi::Tutorial {

Engine::Vector2 TutorialCircle::ScreenPointOf(const Engine::GameObject& target) {
    if (const auto* rect = target.GetComponent<Engine::RectTransform>()) {
        return rect->ScreenRect().Center();
    }
    const Engine::Camera* camera = Engine::Camera::Main(target.GetScene().GetWorld());
    if (camera == nullptr) {
        return {};
    }
    return camera->WorldToScreenPoint(target.GetTransform().Position());
}

void TutorialCircle::Show(TutorPointerShape shape, Engine::GameObject* target) {
    if (shape == TutorPointerShape::None) {
        Hide();
        return;
    }
    _shape = shape;
    const auto index = static_cast<std::size_t>(ToIndex(shape) - 1);
    if (_image != nullptr) {
        _image->SetSprite(_sprites[index]);
    }
    if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) {
        // Only the width depends on the shape; the height set on the scene is kept.
        rect->SetSizeDelta({_widths[index], rect->SizeDelta().y});
    }
    // A null target leaves the earlier one in place, so the frame goes on following it; Hide is
    // what clears it.
    if (target != nullptr) {
        _target = target;
    }
    // Placed before it is activated, so the frame does not appear at its old position first.
    Follow();
    GetGameObject().SetActive(true);
}

void TutorialCircle::Hide() {
    _target = nullptr;
    _shape = TutorPointerShape::None;
    GetGameObject().SetActive(false);
}

void TutorialCircle::Follow() {
    if (_target == nullptr) {
        return;
    }
    if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetScreenPosition(ScreenPointOf(*_target));
    }
}

}  // namespace Zuzuvidi::Tutorial
