#pragma once
// The chosen assistant beside the start screen's goals: its picture shows (and the goals get the backing that
// makes room for it); without an assistant nothing changes and the component switches itself off.

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class ZuzuvidiOnStartScreen : public Engine::Component, public IInitializable {
public:
    EnumedArray<Engine::GameObject*, GlimbleAssist> _zuzuvidi =
        EnumedArray<Engine::GameObject*, GlimbleAssist>::Create();
    Engine::Image* _goalsBackImage = nullptr;
    std::string _goalsBackSprite;

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    bool IsInited() const { return _isInited; }

private:
    ProgressManager* _progress = nullptr;
    bool _isInited = false;
};

}  // namespace Zuzuvidi::UI
