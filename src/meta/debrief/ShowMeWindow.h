#pragma once
// The window a replayed moment plays under: while it is open the screen shows the replay, and a tap
// anywhere, or the back key, closes it and brings the lose window back as it was. It closes by itself
// once the moment has been shown.

#include "meta/debrief/LevelMoments.h"
#include "meta/windows/BaseWindow.h"

namespace Zuzuvidi::Debrief {

class IMomentReplay;

class ShowMeWindow : public UI::BaseWindow {
public:
    void Construct(Engine::Container& container) override;
    void Update() override;
    void OnDestroy() override;
    void Hide() override;

    // Whether moments can be replayed in this run at all.
    bool Available() const;
    // Starts the replay of a moment and opens the window; false when it cannot be replayed.
    bool Open(const Moment& moment);

private:
    IMomentReplay* _replay = nullptr;
};

}  // namespace Zuzuvidi::Debrief
