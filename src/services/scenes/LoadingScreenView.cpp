/*
 * Turns the loader's events into the state of a progress bar, a tap blocker and an error panel.
 * Awake subscribes to them and draws the bar once; the two progress handlers then store their
 * value and Show recomputes the fill.
 */
#include "services/scenes/LoadingScreenView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

void LoadingScreenView::Awake() {
    _subscriptions += _loader.TaskProgressChangeHandler.Subscribe([this](float percent) {
        _task = percent;
        Show();
        // A load starts at 0: taps wait until its scene is in place.
        if (percent == 0.0f && _loader.IsLoading()) {
            // The loader sets its loading flag before it reports 0, so IsLoading is already true
            // here.
            SetBlocking(true);
        }
    });
    _subscriptions += GetWorld().SceneLoaded.Subscribe([this](Engine::Scene&) { SetBlocking(false); });
    _subscriptions += _loader.DownloadProgressChangeHandler.Subscribe([this](float percent) {
        _download = percent;
        Show();
    });
    _subscriptions += _loader.ErrorHandler.Subscribe([this] {
        if (errorScreen != nullptr) {
            errorScreen->SetActive(true);
        }
    });
    if (errorOk != nullptr) {
        _subscriptions += errorOk->AddListener([this] {
            if (errorScreen != nullptr) {
                errorScreen->SetActive(false);
            }
        });
    }
    Show();
}

void LoadingScreenView::SetBlocking(bool blocking) {
    if (blocker != nullptr) {
        blocker->SetActive(blocking);
    }
}

void LoadingScreenView::Show() {
    // With task 0 and download 0.4 the bar shows 0.4; a source without bytes moves it by the task
    // percent alone.
    _shown = std::clamp(std::max(_task, _download), 0.0f, 1.0f);
    if (fill != nullptr) {
        fill->SetFillAmount(_shown);
    }
}

}  // namespace Zuzuvidi
