#pragma once
// The base of UI elements that act on taps (Button, Toggle, Slider, TapReceiver). An element acts only when
// it is interactable itself, active and enabled, and every CanvasGroup above it is interactable.

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/display/Tap.h"

namespace Engine {

// How an element and everything drawn under it look while it cannot act, so a tap that would do nothing
// is seen as such: colours drawn towards their grey (saturation 1 keeps them, 0 is grey), then multiplied
// by a tint.
struct DisabledLook {
    float saturation = 1.0f;
    Color tint = Color::White();

    bool operator==(const DisabledLook&) const = default;
};

class Selectable : public Component {
public:
    Selectable() { MarkKind(ComponentKind::Selectable); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool IsInteractable() const;
    // The look while the element's own flag says it cannot act (none: drawn as it is). A window fading
    // out, which only makes its group not interactable, keeps its buttons' colours.
    const std::optional<DisabledLook>& GetDisabledLook() const { return _disabledLook; }
    void SetDisabledLook(std::optional<DisabledLook> look) { _disabledLook = look; }
    bool ShowsDisabledLook() const { return _disabledLook.has_value() && !_interactable; }

    // Raised with every tap the element accepted (before its own reaction), with the tap's time.
    Event<const Tap&> Tapped;
    const Tap& LastTap() const { return _lastTap; }

    // Called by the input for a tap on this element while it is interactable.
    void ReceiveTap(const Tap& tap);
    // A pointer that pressed this element moved while held over it.
    void ReceiveDrag(const Tap& tap) { OnDrag(tap); }

protected:
    virtual void OnTap(const Tap& /*tap*/) {}
    virtual void OnDrag(const Tap& /*tap*/) {}

private:
    bool _interactable = true;
    std::optional<DisabledLook> _disabledLook;
    Tap _lastTap;
};

template <>
struct ComponentKindOf<Selectable> {
    static constexpr ComponentKind value = ComponentKind::Selectable;
    static constexpr bool exact = true;
};

// A UI area that only reports taps (a "tap anywhere" panel, a tutorial hole).
class TapReceiver : public Selectable {};

}  // namespace Engine
