#pragma once
// The like icon of a client position. Shown when a client arrives, faded out and moved down when the client's
// patience falls below half (the like is then lost). Only levels whose goal is Likes show it.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {
class Image;
}

namespace Zuzuvidi {
struct LevelFlowEvents;
class Level;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class Like : public Engine::Component {
public:
    // How far below its start the icon ends when hidden.
    static constexpr float HideDistance = 50.0f;
    static constexpr float HideDuration = 2.0f;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _initSubscription.Reset(); }

    // Back at the start position, white at full opacity (only while enabled).
    void Show();
    // A 2-second fade towards the hidden colour while moving towards the end position.
    void Hide();

    // Scene set-up: the icon's image (its object is deactivated outside Likes levels; it takes the colour)
    // and the colour it fades to.
    void SetImage(Engine::Image* image) { _image = image; }
    void SetHiddenColor(Engine::Color color) { _hiddenColor = color; }

    Engine::Color CurrentColor() const { return _color; }
    Engine::Vector3 StartPos() const { return _startPos; }
    Engine::Vector3 EndPos() const { return _endPos; }

private:
    void StopTween();
    void SetColor(Engine::Color color);
    // Decides, once the level has its configuration, whether likes are shown, and remembers the start
    // position. The client position may show the like before this object ever started (it is inactive until a
    // client arrives), so every entry point runs it.
    void Prepare();

    Engine::Image* _image = nullptr;
    Engine::Color _color = Engine::Color::White();
    Engine::Color _hiddenColor = Engine::Color::Clear();
    Level* _level = nullptr;
    LevelFlowEvents* _flow = nullptr;
    Engine::Vector3 _startPos;
    Engine::Vector3 _endPos;
    Engine::TweenId _tween = 0;
    bool _prepared = false;
    Engine::Subscription _initSubscription;
};

}  // namespace Zuzuvidi::UI
