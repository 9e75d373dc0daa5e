#pragma once
// What the clients read of the selected assistant. The project-wide `AssistEffectHandler` provides it; a
// scene binds it under this interface as well (`container.Bind<IPatienceAssist>(assist)`), so the clients
// depend on nothing else of the boosters. A clients group that finds no binding adds no patience.

namespace Zuzuvidi {

class IPatienceAssist {
public:
    virtual ~IPatienceAssist() = default;
    // The fraction of the patience the assistant adds (0 without the AddWaitingTime assistant).
    virtual float GetBonusWaitingTime() const = 0;
};

}  // namespace Zuzuvidi
