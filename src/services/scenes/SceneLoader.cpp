/*
 * Runs scene loads as coroutines that share one set of flags. Both Load overloads go through
 * Begin, which refuses the request or claims the loader, then start SceneLoading directly or by
 * way of DelayedLoad and keep the id in _routine. SceneLoading polls the source's operation,
 * publishes progress, settles and hides the screen. _busy drops when the operation completes,
 * _isLoading a little later, and _routine returns to 0 only after the closing steps.
 */
#include "services/scenes/SceneLoader.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "services/scenes/BuiltInSceneSource.h"

namespace Zuzuvidi {

// Progress changes this small are not reported (a bar would not move visibly).
constexpr float ProgressStep = 0.01f;

SceneLoader::SceneLoader(LoadingScreenParts parts) : _parts(parts) {}
SceneLoader::~SceneLoader() = default;

void SceneLoader::Construct(Engine::Container& container) {
    // A run that names no scene source (tests, tools) loads the world's scenes as they are.
    if (_source == nullptr) {
        // A source given earlier through SetSource wins over the container's.
        _source = container.TryGet<ISceneSource>();
    }
    if (_source == nullptr) {
        // _builtIn owns the fallback; _source only points to it.
        _builtIn = std::make_unique<BuiltInSceneSource>(GetWorld());
        _source = _builtIn.get();
    }
}

void SceneLoader::Awake() {
    SetScreenShown(false);
}

void SceneLoader::SetParts(LoadingScreenParts parts) {
    _parts = parts;
    // Brings the new parts to the current state, so they can be swapped in the middle of a load.
    SetOverlay(_overlayOpacity);
    SetScreenShown(_isLoading);
}

bool SceneLoader::Load(const std::string& sceneName) {
    if (!Begin(sceneName)) {
        return false;
    }
    _routine = StartRoutine(SceneLoading(sceneName, false));
    return true;
}

bool SceneLoader::Load(const std::string& sceneName, float delay, FadeType fading) {
    if (!Begin(sceneName)) {
        return false;
    }
    _routine = StartRoutine(DelayedLoad(sceneName, delay, fading));
    return true;
}

bool SceneLoader::RestartScene() {
    return Load(_currentScene);
}

bool SceneLoader::LoadMapScene() {
    return Load(MapScene, 0.0f, FadeType::FadeOut);
}

bool SceneLoader::Begin(const std::string& sceneName) {
    if (_busy) {
        Engine::Log::Error(
            Engine::Log::Cat("SceneLoader: \"", sceneName, "\" not loaded: a load is running"));
        return false;
    }
    if (_source == nullptr) {
        Engine::Log::Error(
            Engine::Log::Cat("SceneLoader: \"", sceneName, "\" not loaded before the game started"));
        return false;
    }
    // The previous load's closing fade (its scene is in place) gives way to this one.
    if (_routine != 0) {
        StopRoutine(_routine);
        _routine = 0;
        // The stopped routine may not have reached its own reset of this flag.
        _isLoading = false;
    }
    _busy = true;
    return true;
}

// The name is taken by value because the coroutine still needs it after the caller's string may be
// gone.
Engine::Routine SceneLoader::SceneLoading(std::string sceneName, bool fadeOut) {
    _busy = true;
    // An opening fade or an interrupted closing one can leave the overlay partly dark.
    SetOverlay(0.0f);
    SetScreenShown(true);
    // Must precede the report of 0: listeners ask IsLoading to recognise a start.
    _isLoading = true;
    SetTaskPercent(0.0f);
    SetDownloadPercent(0.0f);
    std::unique_ptr<SceneLoadOperation> operation = _source->BeginLoad(sceneName);
    while (true) {
        operation->Update();
        const float percent = operation->PercentComplete();
        // Complete: the new scene is in place at the end of this frame (or the load failed), so the next
        // request may come.
        _busy = percent < 1.0f;
        // Measured from the last reported value, so small steps add up: after 0.50, 0.505 is held
        // back and 0.52 is reported.
        if (percent - _taskPercent > ProgressStep) {
            SetTaskPercent(percent);
        }
        _downloadedSize = operation->DownloadedBytes();
        _downloadSize = operation->TotalBytes();
        // Avoids dividing by zero when nothing is fetched; the download percent then stays 0.
        if (_downloadSize > 0) {
            SetDownloadPercent(static_cast<float>(static_cast<double>(_downloadedSize) /
                                                  static_cast<double>(_downloadSize)));
        }
        co_await Engine::NextFrame();
        if (operation->PercentComplete() >= 1.0f) {
            break;
        }
    }
    if (operation->Failed()) {
        _lastError = operation->Error();
        Engine::Log::Error("SceneLoader: " + _lastError);
        _wasFailed = true;
        ErrorHandler.Invoke();
    }
    co_await Engine::NextFrame();
    _isLoading = false;
    // After a failure the previous name stays, so RestartScene does not aim at the scene that
    // failed.
    if (!operation->Failed()) {
        _currentScene = sceneName;
    }
    co_await Engine::WaitRealSeconds(SettleSeconds);
    if (fadeOut) {
        // The overlay jumps to 0.5 and clears from there.
        co_await Fade(1.0f, 0.0f, 0.5f);
    }
    SetScreenShown(false);
    // Tells Begin that there are no closing steps left to stop.
    _routine = 0;
}

// _busy stays set from Begin through the delay and the opening fades, so other requests are
// refused meanwhile.
Engine::Routine SceneLoader::DelayedLoad(std::string sceneName, float delay, FadeType fading) {
    co_await Engine::WaitRealSeconds(delay);
    switch (fading) {
        case FadeType::None:
            co_await SceneLoading(sceneName, false);
            break;
        case FadeType::FadeIn:
            co_await Fade(0.0f, 1.0f, 0.5f);
            co_await SceneLoading(sceneName, false);
            break;
        case FadeType::FadeOut:
            co_await SceneLoading(sceneName, true);
            break;
        case FadeType::Both:
            co_await Fade(0.0f, 1.0f, 0.5f);
            SetScreenShown(true);
            // Starts from full opacity although the first fade ended at 0.5. Loading begins only
            // after both fades, two seconds in all.
            co_await Fade(1.0f, 0.0f, 1.0f);
            co_await SceneLoading(sceneName, false);
            break;
    }
}

// Drives the overlay linearly from `from` to `to` (each clamped to 0..1, then scaled) over the fade's
// length in real time, so a frozen game clock does not stop it.
Engine::Routine SceneLoader::Fade(float from, float to, float scale) {
    float elapsed = 0.0f;
    while (true) {
        // The cap makes a long frame land exactly on `to`: from 1 to 0 at scale 0.5, 0.5 s gives
        // 0.25 and 1.3 s gives 0.
        const float t = std::min(elapsed / FadeSeconds, 1.0f);
        SetOverlay(std::clamp(from + (to - from) * t, 0.0f, 1.0f) * scale);
        if (t >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame();
        elapsed += GetWorld().GetTime().UnscaledDeltaTime();
    }
}

void SceneLoader::SetOverlay(float opacity) {
    // Remembered even without an overlay, so SetParts can pass it to a later one.
    _overlayOpacity = opacity;
    if (_parts.overlay != nullptr) {
        auto color = _parts.overlay->GetColor();
        color.a = opacity;
        _parts.overlay->SetColor(color);
    }
}

void SceneLoader::SetScreenShown(bool shown) {
    if (_parts.screen != nullptr) {
        _parts.screen->SetActive(shown);
    }
}

void SceneLoader::SetTaskPercent(float percent) {
    _taskPercent = percent;
    TaskProgressChangeHandler.Invoke(percent);
}

void SceneLoader::SetDownloadPercent(float percent) {
    _donwloadPercent = percent;
    DownloadProgressChangeHandler.Invoke(percent);
}

}  // namespace Zuzuvidi
