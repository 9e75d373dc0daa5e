#pragma once
// Moves the widgets of a built layout between their landscape and portrait places: on a screen taller than
// wide each widget with a portrait placement takes its rectangle, scale and art, and on a landscape one the
// layout's own. It decides when it wakes (before any component starts, so what reads a widget's place at
// its start, like the map's panel slide, finds the right one) and again whenever the screen changes shape.
// It sits on the object the layout was built under, which stays active, so widgets the game hides or shows
// follow too.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/ui/UiLayout.h"

namespace Engine {
class GameObject;
class Screen;
}  // namespace Engine

namespace Zuzuvidi {

class PortraitPlacements : public Engine::Component {
public:
    struct Entry {
        Engine::GameObject* object = nullptr;
        UiPortraitPlacement landscape;
        UiPortraitPlacement portrait;
    };

    explicit PortraitPlacements(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override { _resized.Reset(); }

    // Whether the portrait places are the ones applied.
    bool PortraitApplied() const { return _portrait; }

private:
    void Apply(bool portrait);

    Engine::Screen* _screen = nullptr;
    std::vector<Entry> _entries;
    Engine::Subscription _resized;
    bool _portrait = false;
};

}  // namespace Zuzuvidi
