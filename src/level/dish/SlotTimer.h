#pragma once
// The progress ring over a slot: hidden until cooking starts, filled with the slot's progress (refreshed
// every fifth frame), red over the burning back while a ready dish burns, hidden when the dish cannot burn,
// when it has burnt and when the slot frees. The ring's image and group follow the state kept here.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Zuzuvidi {

class FoodSlot;

class SlotTimer : public Engine::Component {
public:
    // Authored settings. The slot is found on the object or its parents when not set.
    FoodSlot* _slot = nullptr;
    // The ring's fill, its back and the group that shows or hides both; each may be absent.
    Engine::Image* _timerImage = nullptr;
    Engine::Image* slotBack = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    std::string _redSprite;
    std::string _greenSprite;
    std::string normalSprite;
    std::string burningSprite;

    void Start() override;
    void Update() override;

    // The canvas group's alpha: 0 hidden, 1 shown.
    float Alpha() const { return _alpha; }
    bool IsShown() const { return _alpha > 0.0f; }
    float Fill() const { return _fill; }
    const std::string& FillSprite() const { return _fillSprite; }
    const std::string& BackSprite() const { return _backSprite; }

private:
    void Reset();
    void SetAlpha(float alpha);
    // Hands the state to the ring's image, back and group.
    void Apply();

    float _alpha = 0.0f;
    float _fill = 0.0f;
    std::string _fillSprite;
    std::string _backSprite;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
