#pragma once
// A full-screen input blocker shown while an advert is requested.

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Zuzuvidi {

class AdsUIBlocker : public Engine::Component {
public:
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }
};

}  // namespace Zuzuvidi
