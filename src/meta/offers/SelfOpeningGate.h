#pragma once
// The map's windows that open by themselves, without a tap (the burger batch, a timed offer), share one gate
// per map visit: at most one of them opens, and never over a window that is already open (one the player
// opened, a briefing the map reopened). Each keeps its own rule for when it is due; one held back stays due
// for a later visit. The map scene is built anew for every visit, so the gate lives in its container.

namespace Engine {
class Container;
}

namespace Zuzuvidi::UI {

class WindowStack;

class SelfOpeningGate {
public:
    explicit SelfOpeningGate(const WindowStack& windows) : _windows(&windows) {}

    // The gate of the scene whose container this is, made on first use.
    static SelfOpeningGate& Of(Engine::Container& sceneContainer);

    // True when a window may open by itself now: none did this visit and no window is open.
    bool MayOpen() const;
    // A window opened by itself: the visit's one.
    void Opened() { _opened = true; }

private:
    const WindowStack* _windows;
    bool _opened = false;
};

}  // namespace Zuzuvidi::UI
