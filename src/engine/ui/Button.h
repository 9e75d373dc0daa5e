#pragma once
// A button: a tap while it is interactable raises its click event once.

#include <functional>

#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    Event<> OnClick;
    // Listeners stay while their subscription lives; RemoveAllListeners drops every one at once.
    [[nodiscard]] Subscription AddListener(std::function<void()> listener) {
        return OnClick.Subscribe(std::move(listener));
    }
    void RemoveAllListeners() { OnClick.Clear(); }
    // Clicks from code (scripts, the tutorial): raises the event when interactable. Returns whether it did.
    bool Click();

protected:
    void OnTap(const Tap& tap) override;
};

}  // namespace Engine
