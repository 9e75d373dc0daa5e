#pragma once
// When an assistant's portrait opens: once restaurant RestNum has LevelNum levels won.

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

struct AssistUnlock {
    int RestNum = 1;
    int LevelNum = 0;

    bool IsLocked(const ProgressManager& progress) const;
};

}  // namespace Zuzuvidi::UI
