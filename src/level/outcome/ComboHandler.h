#pragma once
// Counts deliveries made in quick succession: every delivered dish raises the combo (up to MaxCombo) and
// restarts its timer; when the timer runs out the combo drops to 0. The timer image and the reset are
// refreshed on every fifth frame. The money counter adds a tip bonus by the combo count.

#include <vector>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Image;
}

namespace Zuzuvidi {

class ClientsGroup;

class ComboHandler : public Engine::Component, public IInitializable {
public:
    int MaxCombo = 5;

    // Authored: seconds a combo step lasts, the timer's fill image (optional) and one indicator image per
    // combo step (shown by activating its object).
    float _comboTime = 3.0f;
    Engine::Image* _timerImage = nullptr;
    std::vector<Engine::Image*> _indicators;

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void Update() override;

    int ComboCount() const { return _comboCount; }
    // Clamps to 0..MaxCombo and refreshes the indicators.
    void SetComboCount(int count);
    void IncreaseCombo();
    void ResetCombo();

    bool IsActive() const { return _isActive; }
    float Timer() const { return _timer; }
    // The fill of the timer image, 0..1.
    float TimerFill() const { return _timerFill; }
    bool IndicatorShown(int index) const { return index < _comboCount; }

private:
    void RefreshIndicators();

    ClientsGroup* _clientsGroup = nullptr;
    bool _isActive = false;
    float _timer = 0.0f;
    float _timerFill = 0.0f;
    int _comboCount = 0;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi
