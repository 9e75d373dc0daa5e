#pragma once
// The step classes. Text steps wait for a next button (and find the goal, bonus goal, clock or a shop
// product to frame); the waiting steps wait for a delay, a client, a dish finishing, a food being taken, a
// dish served or nothing at all; the button steps frame a button, show the hand and wait for its tap (each
// derived class finds its own button).

#include <memory>
#include <string>

#include "common/Optional.h"
#include "engine/Event.h"
#include "meta/tutorial/BaseTutorialStep.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi {
class ClientsGroup;
class FoodSlot;
}  // namespace Zuzuvidi

namespace Zuzuvidi::Tutorial {

// Makes the step of the class the data names (the loader refuses unknown classes; null for one here).
std::unique_ptr<BaseTutorialStep> MakeTutorialStep(const TutorialStepData& data);

class TextStep : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;
    const char* TypeName() const override { return "TextStep"; }
    void Apply(TutorialController& controller) override;
    void FinishStep(TutorialController& controller) override;
    bool WaitsForNextButton() const override { return true; }

protected:
    std::optional<bool> Shading() const override { return true; }

private:
    Engine::Subscription _next;
};

class ShowGoalStep : public TextStep {
public:
    using TextStep::TextStep;
    const char* TypeName() const override { return "ShowGoalStep"; }
    void Apply(TutorialController& controller) override;
};

class ShowBonusGoalStep : public TextStep {
public:
    using TextStep::TextStep;
    const char* TypeName() const override { return "ShowBonusGoalStep"; }
    void Apply(TutorialController& controller) override;
};

class ShowTimerStep : public TextStep {
public:
    using TextStep::TextStep;
    const char* TypeName() const override { return "ShowTimerStep"; }
    void Apply(TutorialController& controller) override;
};

class PointAtBuyBoosterBtnStep : public TextStep {
public:
    explicit PointAtBuyBoosterBtnStep(const TutorialStepData& data)
        : TextStep(data), _productsParent(data.productsParent), _productIndex(data.index) {}
    const char* TypeName() const override { return "PointAtBuyBoosterBtnStep"; }
    void Apply(TutorialController& controller) override;

protected:
    std::optional<bool> Shading() const override { return false; }

private:
    std::string _productsParent;
    int _productIndex = 0;
};

class TimeStep : public BaseTutorialStep {
public:
    explicit TimeStep(const TutorialStepData& data) : BaseTutorialStep(data), _time(data.time) {}
    const char* TypeName() const override { return "TimeStep"; }
    void Apply(TutorialController& controller) override;
    float Timer() const { return _timer; }

private:
    float _time = 0.0f;
    float _timer = 0.0f;
};

class WaitClientStep : public BaseTutorialStep {
public:
    explicit WaitClientStep(const TutorialStepData& data)
        : BaseTutorialStep(data), _clientType(data.clientType) {}
    const char* TypeName() const override { return "WaitClientStep"; }
    void Apply(TutorialController& controller) override;
    void FinishStep(TutorialController& controller) override;

private:
    // Moves on when no client can still come: the level's last one has arrived and nobody walks in, so a
    // client of another kind than the step waits for does not hold the tutorial.
    void MoveOnWhenNoneCanCome();

    Optional<ClientType> _clientType;
    const ClientsGroup* _clients = nullptr;
    Engine::Subscription _arrivals;
};

class CookingCompleteStep : public BaseTutorialStep {
public:
    explicit CookingCompleteStep(const TutorialStepData& data)
        : BaseTutorialStep(data), _slotPath(data.foodSlot) {}
    const char* TypeName() const override { return "CookingCompleteStep"; }
    void Apply(TutorialController& controller) override;
    void FinishStep(TutorialController& controller) override;
    // A framed target (the slot to tap so the dish moves on) takes the tap.
    bool TapsThroughTarget() const override { return TargetObject != nullptr; }

protected:
    std::optional<bool> Shading() const override { return std::nullopt; }

private:
    std::string _slotPath;
    Engine::Subscription _cooked;
};

class ClickFoodSourceStep : public BaseTutorialStep {
public:
    explicit ClickFoodSourceStep(const TutorialStepData& data)
        : BaseTutorialStep(data), _foodComponent(data.foodComponent), _foodSource(data.foodSource) {}
    const char* TypeName() const override { return "ClickFoodSourceStep"; }
    void Apply(TutorialController& controller) override;
    void FinishStep(TutorialController& controller) override;
    bool TapsThroughTarget() const override { return true; }

private:
    FoodComponentEnum _foodComponent;
    std::string _foodSource;
    Engine::Subscription _taken;
};

class SendFoodStep : public BaseTutorialStep {
public:
    explicit SendFoodStep(const TutorialStepData& data) : BaseTutorialStep(data), _slotPath(data.foodSlot) {}
    const char* TypeName() const override { return "SendFoodStep"; }
    void Apply(TutorialController& controller) override;
    void FinishStep(TutorialController& controller) override;
    bool TapsThroughTarget() const override { return true; }

private:
    // Moves on when the dish can no longer be served: its slot was emptied otherwise, or no client at the
    // counter (or walking up to it) wants it any more, so a client who left does not hold the tutorial.
    void MoveOnWhenNobodyWantsTheDish();

    std::string _slotPath;
    FoodSlot* _foodSlot = nullptr;
    const ClientsGroup* _clients = nullptr;
    Engine::Subscription _served;
    Engine::Subscription _left;
    Engine::Subscription _leftQuietly;
    Engine::Subscription _emptied;
};

class SceneEventStep : public BaseTutorialStep {
public:
    explicit SceneEventStep(const TutorialStepData& data) : BaseTutorialStep(data), Event(data.event) {}
    const char* TypeName() const override { return "SceneEventStep"; }
    void Apply(TutorialController& controller) override;

    std::string Event;
};

class ClickUIButtonStep : public BaseTutorialStep {
public:
    explicit ClickUIButtonStep(const TutorialStepData& data)
        : BaseTutorialStep(data), _buttonPath(data.button) {}
    const char* TypeName() const override { return "ClickUIButtonStep"; }
    void Apply(TutorialController& controller) override;
    void FinishStep(TutorialController& controller) override;
    bool TapsThroughTarget() const override { return true; }

protected:
    // The derived classes find their button here, before the base apply.
    virtual Engine::Button* FindButton(TutorialController& controller);
    Engine::Button* _btn = nullptr;

private:
    std::string _buttonPath;
    Engine::Subscription _click;
};

class ClickBriefingPlayStep : public ClickUIButtonStep {
public:
    using ClickUIButtonStep::ClickUIButtonStep;
    const char* TypeName() const override { return "ClickBriefingPlayStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

class ClickCakeButtonStep : public ClickUIButtonStep {
public:
    using ClickUIButtonStep::ClickUIButtonStep;
    const char* TypeName() const override { return "ClickCakeButtonStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

// The steps that record the map tutorial once their button was tapped, so a tutorial that reached a choice
// or a purchase is not repeated even when the player leaves before its end.
class SavingButtonStep : public ClickUIButtonStep {
public:
    using ClickUIButtonStep::ClickUIButtonStep;
    void FinishStep(TutorialController& controller) override;
};

class ClickSelectAssistStep : public SavingButtonStep {
public:
    using SavingButtonStep::SavingButtonStep;
    const char* TypeName() const override { return "ClickSelectAssistStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

class ClickUpgradeAssistStep : public SavingButtonStep {
public:
    using SavingButtonStep::SavingButtonStep;
    const char* TypeName() const override { return "ClickUpgradeAssistStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

class BuyUpgradeStep : public SavingButtonStep {
public:
    using SavingButtonStep::SavingButtonStep;
    const char* TypeName() const override { return "BuyUpgradeStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

class BuyFastDeliveryUpgradeStep : public SavingButtonStep {
public:
    using SavingButtonStep::SavingButtonStep;
    const char* TypeName() const override { return "BuyFastDeliveryUpgradeStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

class ClickShopTabStep : public ClickUIButtonStep {
public:
    explicit ClickShopTabStep(const TutorialStepData& data)
        : ClickUIButtonStep(data), _pageIndex(data.index) {}
    const char* TypeName() const override { return "ClickShopTabStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;

private:
    int _pageIndex = 0;
};

class SelectBoosterStep : public ClickUIButtonStep {
public:
    explicit SelectBoosterStep(const TutorialStepData& data)
        : ClickUIButtonStep(data), _boosterIndex(data.index) {}
    const char* TypeName() const override { return "SelectBoosterStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;

private:
    int _boosterIndex = 0;
};

// The shop's get button for a booster, shown for the step and hidden again after it.
class BuyBoosterStep : public ClickUIButtonStep {
public:
    using ClickUIButtonStep::ClickUIButtonStep;
    const char* TypeName() const override { return "BuyBoosterStep"; }
    void FinishStep(TutorialController& controller) override;

protected:
    Engine::Button* FindButton(TutorialController& controller) override;
};

class ClickUpgradeItemStep : public SavingButtonStep {
public:
    explicit ClickUpgradeItemStep(const TutorialStepData& data)
        : SavingButtonStep(data), _itemIdex(data.index) {}
    const char* TypeName() const override { return "ClickUpgradeItemStep"; }

protected:
    Engine::Button* FindButton(TutorialController& controller) override;

private:
    int _itemIdex = 0;
};

}  // namespace Zuzuvidi::Tutorial
