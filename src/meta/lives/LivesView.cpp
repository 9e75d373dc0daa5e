/*
 * Keeps a cached lives count and a countdown, both set from the progress store by CheckLives.
 * Update lowers the countdown by frame time and calls CheckLives again at zero, so the wall clock
 * is consulted there and not on each frame. Timer text goes through one setter that also keeps a
 * copy, which the refill popup reads. Construct has to run first, since the other methods use its
 * pointers unchecked.
 */
#include "meta/lives/LivesView.h"

#include <cmath>
#include <cstdio>

#include "engine/Container.h"
#include "engine/World.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/lives/RefillLivesPopup.h"
#include "progress/ProgressManager.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void LivesView::Construct(Engine::Container& container) {
    _progress = &container.Get<ProgressManager>();
    _popup = &container.Get<RefillLivesPopup>();
    _clock = &container.Get<const Engine::WallClock>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void LivesView::Start() {
    if (!_initialized) {
        Initialize();
    }
}

// Can run from the scene's list or from Start; the Active checks keep a repeated call from
// subscribing twice.
void LivesView::Initialize() {
    _initialized = true;
    if (_openRefillLivesBtn != nullptr && !_open.Active()) {
        _open = _openRefillLivesBtn->AddListener([this] { _popup->Show(*this); });
    }
    if (!_languageSwitch.Active()) {
        _languageSwitch = _texts->LanguageSwitchHandler.Subscribe([this] {
            // The countdown has no translated words, so only the full text needs setting again.
            if (_lives == MaxLives) {
                SetTimerText(_texts->GetString("ui_max"));
            }
        });
    }
    CheckLives();
}

void LivesView::OnDestroy() {
    _open.Reset();
    _languageSwitch.Reset();
}

int LivesView::LivesCount() const {
    return _initialized ? _lives : _progress->GetLives();
}

void LivesView::CheckLives() {
    _isActive = false;
    _lives = _progress->GetLives();
    if (_livesText != nullptr) {
        _livesText->SetText(std::to_string(_lives));
    }
    if (_lives != MaxLives) {
        const Engine::DateTime lastTime = _progress->GetLivesTime();
        // With the lives time 10 minutes back, 1800 - 600 leaves 1200 seconds, shown as 20:00.
        _seconds = SecondsForLife - static_cast<float>((_clock->Now() - lastTime).TotalSeconds());
        _isActive = true;
        ShowTimer();
    } else {
        // Until the table is in, the lookup gives the key; the language switch sets the text again.
        SetTimerText(_texts->GetString("ui_max"));
    }
}

void LivesView::Update() {
    if (!_isActive) {
        return;
    }
    _seconds -= GetWorld().GetTime().DeltaTime();
    if (GetWorld().GetTime().FrameCount() % 5 == 0) {
        ShowTimer();
    }
    if (_seconds <= 0.0f) {
        CheckLives();
    }
}

void LivesView::ShowTimer() {
    // _seconds can drop below zero before Update calls CheckLives, so it is clamped for display.
    // 725 seconds gives 12 minutes and a rest of 5, "12:05".
    const float seconds = std::max(_seconds, 0.0f);
    const int minutes = static_cast<int>(seconds / 60.0f);
    const float rest = std::fmod(seconds, 60.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02.0f", minutes, rest);
    SetTimerText(text);
}

void LivesView::SetTimerText(std::string text) {
    _timerText = std::move(text);
    if (_timeText != nullptr) {
        _timeText->SetText(_timerText);
    }
}

}  // namespace Zuzuvidi::UI
