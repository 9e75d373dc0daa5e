#pragma once
// A full-screen input blocker shown while an exit advert is requested: its object carries a canvas over the
// level's UI whose one widget covers the screen and takes every tap, so nothing of the level reacts.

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
