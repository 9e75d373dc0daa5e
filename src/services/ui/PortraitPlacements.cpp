/*
 * Lays out a fixed list of widgets for the screen's shape. Construct has to run before Awake,
 * which reads _screen for the first pass and subscribes to later resizes; both routes end in
 * Apply, which goes through the whole list.
 */
#include "services/ui/PortraitPlacements.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zuzuvidi {
namespace {

// A square screen, such as 1000 by 1000, counts as landscape, and so does no screen.
bool IsPortrait(const Engine::Screen* screen) {
    return screen != nullptr && screen->Height() > screen->Width();
}

}  // namespace

void PortraitPlacements::Construct(Engine::Container& container) {
    // Optional: a world without a screen (tools, tests) lays out at the landscape reference.
    _screen = container.TryGet<Engine::Screen>();
}

void PortraitPlacements::Awake() {
    Apply(IsPortrait(_screen));
    if (_screen != nullptr) {
        _resized = _screen->Resized.Subscribe([this](int width, int height) { Apply(height > width); });
    }
}

void PortraitPlacements::Apply(bool portrait) {
    _portrait = portrait;
    for (const Entry& entry : _entries) {
        const UiPortraitPlacement& place = portrait ? entry.portrait : entry.landscape;
        if (auto* rect = entry.object->GetComponent<Engine::RectTransform>()) {
            rect->SetAnchors(place.anchorMin, place.anchorMax);
            rect->SetPivot(place.pivot);
            rect->SetAnchoredPosition(place.position);
            rect->SetSizeDelta(place.size);
        }
        // Set for both shapes, so a landscape scale of 1 undoes a portrait scale of, say, 1.5.
        entry.object->GetTransform().SetLocalScale({place.scale, place.scale});
        // An empty sprite name leaves the picture already shown.
        if (auto* image = entry.object->GetComponent<Engine::Image>();
            image != nullptr && !place.sprite.empty()) {
            image->SetSprite(place.sprite);
        }
    }
}

}  // namespace Zuzuvidi
