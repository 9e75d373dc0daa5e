/*
 * Shows, fades and moves the like icon, but only once Prepare has settled whether the level uses
 * likes. A disabled component is the lasting record of a "no", which Show and Hide check after
 * calling Prepare. Both stop the running tween first, since it writes the same colour and position
 * they do.
 */
#include "level/clients/Like.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "level/Level.h"
#include "level/LevelFlowEvents.h"

namespace Zuzuvidi::UI {

namespace {
Engine::Color LerpColor(Engine::Color from, Engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

void Like::Construct(Engine::Container& container) {
    // Optional: a client outside a level (the client flow on its own) shows no like.
    _level = container.TryGet<Level>();
    _flow = &container.Get<LevelFlowEvents>();
}

void Like::Start() {
    Prepare();
}

void Like::Prepare() {
    if (_prepared) {
        return;
    }
    // With a level but no configuration, the decision is postponed: one subscription is made,
    // however often this runs, and _prepared stays false. Without a level the code falls through
    // and the icon is switched off for good.
    if (_level == nullptr || !_level->HasConfig()) {
        // The level has not chosen its configuration yet: decide once it has.
        if (_level != nullptr && !_initSubscription.Active()) {
            _initSubscription = _flow->LevelInitializeHandler.Subscribe([this] { Prepare(); });
        }
        if (_level != nullptr) {
            return;
        }
    }
    _prepared = true;
    _initSubscription.Reset();
    if (_level == nullptr || _level->Config().LevelGoal() != LevelGoals::Likes) {
        if (_image != nullptr) {
            _image->GetGameObject().SetActive(false);
        }
        SetEnabled(false);
        return;
    }
    _startPos = GetTransform().LocalPosition();
    // A start height of 120 gives an end height of 70.
    _endPos = _startPos - Engine::Vector3(0.0f, HideDistance, 0.0f);
}

void Like::Show() {
    Prepare();
    if (!Enabled()) {
        return;
    }
    // A fade still running would overwrite the position and colour set here on its next step.
    StopTween();
    GetTransform().SetLocalPosition(_startPos);
    SetColor(Engine::Color::White());
}

void Like::SetColor(Engine::Color color) {
    _color = color;
    if (_image != nullptr) {
        _image->SetColor(color);
    }
}

void Like::Hide() {
    Prepare();
    if (!Enabled()) {
        return;  // likes are not shown in this level
    }
    StopTween();
    // Starts from the colour now showing. At t 0.25, fading from alpha 1 to 0, the alpha is 0.75.
    const Engine::Color from = _color;
    _tween = GetWorld()
                 .Tweens()
                 .To(
                     [this, from](float t) {
                         SetColor(LerpColor(from, _hiddenColor, t));
                         GetTransform().SetLocalPosition(Engine::Vector3::Lerp(_startPos, _endPos, t));
                     },
                     0.0f, 1.0f, HideDuration)
                 .SetOwner(this)
                 .Id();
}

void Like::StopTween() {
    // Zero means no tween was started since the last stop. The id is not cleared when a fade ends
    // by itself, so Kill may get the id of a finished one.
    if (_tween != 0) {
        GetWorld().Tweens().Kill(_tween);
        _tween = 0;
    }
}

}  // namespace Zuzuvidi::UI
