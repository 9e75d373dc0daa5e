#pragma once
// The back key on the privacy window accepts, as the accept button does.

#include "engine/Component.h"

namespace Engine {
class Input;
}

namespace Zuzuvidi {

class PrivacyPolicyExitHelper : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void LateUpdate() override;

private:
    const Engine::Input* _input = nullptr;
};

}  // namespace Zuzuvidi
