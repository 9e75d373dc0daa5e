#pragma once
// Logs a named moment each time the button on its object is clicked: put it on the button's object with the
// text to log (the text can be replaced later, e.g. once the level number is known).
//     object.AddComponent<Analytics::ButtonWithAnalyticsEvent>("button_level_3_play");

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi::Analytics {

class AnalyticsController;

class ButtonWithAnalyticsEvent : public Engine::Component {
public:
    explicit ButtonWithAnalyticsEvent(std::string message = {}) : _message(std::move(message)) {}

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override { _click.Reset(); }

    void SetEvent(std::string msg) { _message = std::move(msg); }
    const std::string& Message() const { return _message; }

private:
    std::string _message;
    AnalyticsController* _analytics = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::Analytics
