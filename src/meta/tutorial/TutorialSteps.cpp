/*
 * Builds tutorial steps from their data by class name and carries out what they do while they run.
 * Apply sets a step up: it finds the scene objects involved, may set TargetObject and EnableHand,
 * runs the base Apply and starts whatever will end the step, such as an event subscription, a
 * button listener or a timer. When that fires, the step calls Advance; FinishStep then drops the
 * subscriptions the step holds. A missing object does not stop the base Apply from running. Steps
 * that can outlive their purpose, such as waiting for a client who will not come, also check the
 * level's state and move on by themselves.
 */
#include "meta/tutorial/TutorialSteps.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/cooking/FoodSlot.h"
#include "level/outcome/CakeButton.h"
#include "meta/assists/AssistWindow.h"
#include "meta/shop/BoosterProductView.h"
#include "meta/shop/ShopWindow.h"
#include "meta/tutorial/TutorialButtons.h"
#include "meta/tutorial/TutorialController.h"
#include "meta/tutorial/TutorialEvents.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/upgrades/UpgradeShop.h"
#include "meta/windows/BoosterButton.h"
#include "meta/windows/BriefingWindow.h"

namespace Zuzuvidi::Tutorial {

using Engine::Log::Cat;

namespace {

// One instantiation per step class gives the factory map plain function pointers of a single
// signature, whatever class each one constructs.
template <typename T>
std::unique_ptr<BaseTutorialStep> Make(const TutorialStepData& data) {
    return std::make_unique<T>(data);
}

// A window or view the step reaches by its type; a scene without one is an authoring fault.
template <typename T>
T* FindInScene(TutorialController& controller, const char* stepType, const char* what) {
    // Null is returned as well as logged, so callers must test the result before asking the window
    // for its button.
    T* found = controller.GetScene().template FindObjectOfType<T>(true);
    if (found == nullptr) {
        Engine::Log::Error(
            Cat("Tutorial: a ", stepType, " needs the ", what, ", which this scene does not have"));
    }
    return found;
}

// Looks up a button by an index taken from the step's data, counted from zero. With 3 buttons, 0
// to 2 are accepted, while 3 and -1 are logged and give null. The entry itself is returned
// unchecked, so a null stored in the list comes back as null without a log line.
Engine::Button* ButtonAt(const std::vector<Engine::Button*>& buttons, int index, const char* stepType,
                         const char* what) {
    // The sign is tested before the cast, because -1 turned into a size_t becomes a huge positive
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= buttons.size()) {
        Engine::Log::Error(
            Cat("Tutorial: a ", stepType, " points at ", what, " ", index, " of ", buttons.size()));
        return nullptr;
    }
    return buttons[static_cast<std::size_t>(index)];
}

// Reports a step that listens to level events in a scene without them (the loader keeps such steps off
// the map, so only a hand-built scene gets here).
LevelEvents* GameEventsFor(TutorialController& controller, const char* stepType) {
    // Callers get null outside a level and must then skip their level subscriptions; the rest of
    // their Apply may still run, as ClickFoodSourceStep does when it goes on to mark its source.
    LevelEvents* events = controller.GameEvents();
    if (events == nullptr) {
        Engine::Log::Error(Cat("Tutorial: a ", stepType, " waits for a level event outside a level"));
    }
    return events;
}

}  // namespace

std::unique_ptr<BaseTutorialStep> MakeTutorialStep(const TutorialStepData& data) {
    using Factory = std::unique_ptr<BaseTutorialStep> (*)(const TutorialStepData&);
    // Built once, on the first call. Each key equals the TypeName of its class, and a new step
    // class has to be entered here or its data yields null. SavingButtonStep is left out because
    // it is only a base for other steps and finds no button of its own.
    static const std::map<std::string, Factory> factories{
        {"TextStep", &Make<TextStep>},
        {"ShowGoalStep", &Make<ShowGoalStep>},
        {"ShowBonusGoalStep", &Make<ShowBonusGoalStep>},
        {"ShowTimerStep", &Make<ShowTimerStep>},
        {"PointAtBuyBoosterBtnStep", &Make<PointAtBuyBoosterBtnStep>},
        {"TimeStep", &Make<TimeStep>},
        {"WaitClientStep", &Make<WaitClientStep>},
        {"CookingCompleteStep", &Make<CookingCompleteStep>},
        {"ClickFoodSourceStep", &Make<ClickFoodSourceStep>},
        {"SendFoodStep", &Make<SendFoodStep>},
        {"SceneEventStep", &Make<SceneEventStep>},
        {"ClickUIButtonStep", &Make<ClickUIButtonStep>},
        {"ClickBriefingPlayStep", &Make<ClickBriefingPlayStep>},
        {"ClickCakeButtonStep", &Make<ClickCakeButtonStep>},
        {"ClickSelectAssistStep", &Make<ClickSelectAssistStep>},
        {"ClickUpgradeAssistStep", &Make<ClickUpgradeAssistStep>},
        {"BuyUpgradeStep", &Make<BuyUpgradeStep>},
        {"BuyFastDeliveryUpgradeStep", &Make<BuyFastDeliveryUpgradeStep>},
        {"ClickShopTabStep", &Make<ClickShopTabStep>},
        {"SelectBoosterStep", &Make<SelectBoosterStep>},
        {"BuyBoosterStep", &Make<BuyBoosterStep>},
        {"ClickUpgradeItemStep", &Make<ClickUpgradeItemStep>},
    };
    const auto it = factories.find(data.type);
    if (it == factories.end()) {
        Engine::Log::Error(Cat("Tutorial: no step class '", data.type, "'"));
        return nullptr;
    }
    return it->second(data);
}

// ----- text steps -----

void TextStep::Apply(TutorialController& controller) {
    BaseTutorialStep::Apply(controller);
    // The handler keeps a raw pointer to this step, so the subscription is stored in the step and
    // dropped in FinishStep; otherwise a later tap on a next button would advance a step that is
    // already over.
    _next = controller.Events().NextClickHandler.Subscribe([this] { Advance(); });
}

void TextStep::FinishStep(TutorialController& /*controller*/) {
    _next.Reset();
}

void ShowGoalStep::Apply(TutorialController& controller) {
    // A target path written in the step's data wins; the controller's known goal object is only
    // the fallback. It is set before TextStep::Apply so that the base Apply already sees it.
    if (TargetPath.empty()) {
        TargetObject = controller.KnownTarget("Goal", TypeName());
    }
    TextStep::Apply(controller);
}

void ShowBonusGoalStep::Apply(TutorialController& controller) {
    // Same order as in ShowGoalStep: the authored path first, the known object otherwise, and the
    // target settled before the text step is applied.
    if (TargetPath.empty()) {
        TargetObject = controller.KnownTarget("BonusGoal", TypeName());
    }
    TextStep::Apply(controller);
}

void ShowTimerStep::Apply(TutorialController& controller) {
    if (TargetPath.empty()) {
        TargetObject = controller.KnownTarget("Timer", TypeName());
    }
    TextStep::Apply(controller);
}

// Walks from the parent to one child view, then to the product component in it and its buy button.
// If any link is missing, TargetObject stays as it was and the text step is still applied, so the
// player can go on with the next button.
void PointAtBuyBoosterBtnStep::Apply(TutorialController& controller) {
    // The buy button of product view `_productIndex` under the product views' parent.
    if (Engine::GameObject* parent = controller.FindTarget(_productsParent, TypeName())) {
        const auto& views = parent->Children();
        // The index counts the parent's direct children from zero, so anything under that parent
        // that is not a product view shifts the numbering.
        if (_productIndex >= 0 && static_cast<std::size_t>(_productIndex) < views.size()) {
            const auto& view = *views[static_cast<std::size_t>(_productIndex)];
            const auto* product = view.GetComponentInChildren<UI::BoosterProductView>(true);
            Engine::Button* buy = product != nullptr ? product->BuyButton() : nullptr;
            if (buy != nullptr) {
                TargetObject = &buy->GetGameObject();
            } else {
                Engine::Log::Error(Cat("Tutorial: a ", TypeName(), " points at '", view.Name(),
                                       "', which is no booster product with a buy button"));
            }
        } else {
            Engine::Log::Error(
                Cat("Tutorial: a ", TypeName(), " points at product ", _productIndex, " of ", views.size()));
        }
    }
    TextStep::Apply(controller);
}

// ----- waiting steps -----

void TimeStep::Apply(TutorialController& controller) {
    BaseTutorialStep::Apply(controller);
    // Reset here so that applying the same step again waits the full time instead of going on from
    // the old count.
    _timer = 0.0f;
    // The lambda captures nothing and takes the step and the clock as parameters: a coroutine
    // keeps its parameters in its own frame, while captures would live in the temporary lambda,
    // which is gone by the time the routine resumes. The step and the clock are held by reference,
    // so both must outlive the routine.
    controller.StartRoutine([](TimeStep& step, Engine::Time& time) -> Engine::Routine {
        while (step._timer < step._time) {
            co_await Engine::NextFrame();
            // Real frame time multiplied by the current time scale: at scale 0 the wait stands
            // still, at scale 2 a frame of 0.1 s counts as 0.2. The wait ends on the first frame
            // that reaches the limit, so 0.5 s with frames of 0.2 ends after the third, at 0.6. A
            // time of zero or less skips the loop.
            step._timer += time.UnscaledDeltaTime() * time.TimeScale();
        }
        step.Advance();
    }(*this, controller.GetWorld().GetTime()));
}

void WaitClientStep::Apply(TutorialController& controller) {
    BaseTutorialStep::Apply(controller);
    LevelEvents* events = GameEventsFor(controller, TypeName());
    if (events == nullptr) {
        return;
    }
    _clients = controller.GetScene().FindObjectOfType<ClientsGroup>(true);
    // With no client type enabled in the data, any arrival ends the step. An arrival of another
    // type triggers the check again, as it may have been the last one the step could hope for.
    _arrivals = events->AddNewOrderHandler.Subscribe([this](Client& client) {
        if (!_clientType.Enabled() || client.Type() == _clientType.Value()) {
            Advance();
        } else {
            MoveOnWhenNoneCanCome();
        }
    });
    // Checked once right away as well, since the last client may have come before this step began,
    // and then no further arrival would ever wake it.
    MoveOnWhenNoneCanCome();
}

void WaitClientStep::MoveOnWhenNoneCanCome() {
    // Before the group has its level it has no count of clients to go by.
    if (_clients == nullptr || _clients->Config() == nullptr || !_clients->NoClients()) {
        return;
    }
    const auto& clients = _clients->Clients();
    // A client who still has orders but is not yet waiting is on the way in, so their arrival
    // event is still to come and the step keeps waiting for it. Clients already waiting, or
    // without orders, do not hold it.
    const bool walkingIn = std::any_of(clients.begin(), clients.end(), [](const Client* client) {
        return client != nullptr && client->OrdersCount() > 0 && !client->IsWaiting();
    });
    if (!walkingIn) {
        Advance();
    }
}

void WaitClientStep::FinishStep(TutorialController& /*controller*/) {
    _arrivals.Reset();
}

void CookingCompleteStep::Apply(TutorialController& controller) {
    BaseTutorialStep::Apply(controller);
    Engine::GameObject* object = controller.FindTarget(_slotPath, TypeName());
    FoodSlot* slot = object != nullptr ? object->GetComponent<FoodSlot>() : nullptr;
    if (object != nullptr && slot == nullptr) {
        Engine::Log::Error(
            Cat("Tutorial: a ", TypeName(), " waits on '", _slotPath, "', which is not a food slot"));
    }
    if (slot != nullptr) {
        // The flag passed with the event is ignored: any completion reported by this slot ends the
        // step.
        _cooked = slot->CookCompleteHandler.Subscribe([this](bool) { Advance(); });
    }
}

void CookingCompleteStep::FinishStep(TutorialController& /*controller*/) {
    _cooked.Reset();
}

void ClickFoodSourceStep::Apply(TutorialController& controller) {
    EnableHand = true;
    BaseTutorialStep::Apply(controller);
    if (LevelEvents* events = GameEventsFor(controller, TypeName())) {
        // Only the ingredient named in the data counts; taking another one leaves the step
        // waiting.
        _taken = events->AddComponentHandler.Subscribe([this](FoodComponentEnum component) {
            if (component == _foodComponent) {
                Advance();
            }
        });
    }
    // The source becomes the target only after the base Apply has run, so the circle is requested
    // here explicitly; the button steps set their target beforehand and make no such call.
    if (Engine::GameObject* source = controller.FindTarget(_foodSource, TypeName())) {
        TargetObject = source;
        controller.ShowCircle(PointerShape, TargetObject);
    }
}

void ClickFoodSourceStep::FinishStep(TutorialController& /*controller*/) {
    _taken.Reset();
}

void SendFoodStep::Apply(TutorialController& controller) {
    EnableHand = true;
    // The slot is resolved before the base Apply so that the target is already set there. An
    // object without a FoodSlot is still framed, but _foodSlot stays null and the checks that
    // depend on it do nothing.
    Engine::GameObject* object = controller.FindTarget(_slotPath, TypeName());
    _foodSlot = object != nullptr ? object->GetComponent<FoodSlot>() : nullptr;
    if (object != nullptr) {
        TargetObject = object;
    }
    BaseTutorialStep::Apply(controller);
    LevelEvents* events = GameEventsFor(controller, TypeName());
    if (events == nullptr) {
        return;
    }
    _served = events->AcceptByClientHandler.Subscribe([this](FoodSlot& slot) {
        // Compared by address, so the same dish served from another slot does not end the step.
        if (&slot == _foodSlot) {
            Advance();
        }
    });
    _clients = controller.GetScene().FindObjectOfType<ClientsGroup>(true);
    // A departure may take away the last client who wanted the dish, so both ways of leaving
    // repeat the check. The client passed in is not used; the whole group is looked at again.
    _left = events->GoAwayHandler.Subscribe([this](Client&) { MoveOnWhenNobodyWantsTheDish(); });
    _leftQuietly =
        events->GoAwayWithoutAnimationHandler.Subscribe([this](Client&) { MoveOnWhenNobodyWantsTheDish(); });
    if (_foodSlot != nullptr) {
        _emptied = _foodSlot->FreeSlotHandler.Subscribe([this] { MoveOnWhenNobodyWantsTheDish(); });
    }
    // Run once after subscribing, because the slot may already be empty, or the dish unwanted,
    // when the step starts.
    MoveOnWhenNobodyWantsTheDish();
}

void SendFoodStep::MoveOnWhenNobodyWantsTheDish() {
    if (_foodSlot == nullptr || _clients == nullptr) {
        return;
    }
    // Emptiness is tested first, so the dish type is read only from a slot that holds something.
    if (_foodSlot->isEmpty()) {
        Advance();
        return;
    }
    const DishEnum dish = _foodSlot->DishType();
    const auto& clients = _clients->Clients();
    // One interested client is enough to keep waiting: if two want the dish and one leaves, the
    // step stays; when the second leaves too, it advances.
    const bool wanted = std::any_of(clients.begin(), clients.end(), [dish](const Client* client) {
        return client != nullptr && client->IsCanTakeOrder(dish);
    });
    if (!wanted) {
        Advance();
    }
}

void SendFoodStep::FinishStep(TutorialController& /*controller*/) {
    // All four go together. Serving, leaving and emptying can follow one another closely, and any
    // subscription left live could call Advance again for a finished step.
    _served.Reset();
    _left.Reset();
    _leftQuietly.Reset();
    _emptied.Reset();
}

void SceneEventStep::Apply(TutorialController& controller) {
    BaseTutorialStep::Apply(controller);
    // Nothing is waited for: the event is run and the step advances within the same Apply, so
    // there is no subscription to drop and no FinishStep here.
    controller.RunSceneEvent(Event);
    Advance();
}

// ----- button steps -----

Engine::Button* ClickUIButtonStep::FindButton(TutorialController& controller) {
    Engine::GameObject* object = controller.FindTarget(_buttonPath, TypeName());
    Engine::Button* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
    if (object != nullptr && button == nullptr) {
        Engine::Log::Error(
            Cat("Tutorial: a ", TypeName(), " points at '", _buttonPath, "', which is not a button"));
    }
    return button;
}

// Shared by all button steps; FindButton is virtual, so each derived class only supplies its
// button. It must run before the base Apply, which then finds the target and the hand already set.
// With no button there is neither a target nor a listener, but the base Apply still runs.
void ClickUIButtonStep::Apply(TutorialController& controller) {
    EnableHand = true;
    _btn = FindButton(controller);
    if (_btn != nullptr) {
        TargetObject = &_btn->GetGameObject();
        _click = _btn->AddListener([this] { Advance(); });
    }
    BaseTutorialStep::Apply(controller);
}

void ClickUIButtonStep::FinishStep(TutorialController& /*controller*/) {
    _click.Reset();
}

Engine::Button* ClickBriefingPlayStep::FindButton(TutorialController& controller) {
    auto* briefing = FindInScene<UI::BriefingWindow>(controller, TypeName(), "briefing window");
    return briefing != nullptr ? briefing->PlayButton() : nullptr;
}

Engine::Button* ClickCakeButtonStep::FindButton(TutorialController& controller) {
    auto* cake = FindInScene<UI::CakeButton>(controller, TypeName(), "cake button");
    return cake != nullptr ? cake->_btn : nullptr;
}

// The listener is dropped first, then the tutorial is recorded. This happens whenever such a step
// finishes, so a class derived from it that overrides FinishStep has to call this one to keep the
// record.
void SavingButtonStep::FinishStep(TutorialController& controller) {
    ClickUIButtonStep::FinishStep(controller);
    controller.SaveAsCompleted();
}

Engine::Button* ClickSelectAssistStep::FindButton(TutorialController& controller) {
    auto* window = FindInScene<UI::AssistWindow>(controller, TypeName(), "assistants window");
    return window != nullptr ? window->ActivateButton() : nullptr;
}

Engine::Button* ClickUpgradeAssistStep::FindButton(TutorialController& controller) {
    auto* window = FindInScene<UI::AssistWindow>(controller, TypeName(), "assistants window");
    return window != nullptr ? window->UpgradeBtn() : nullptr;
}

Engine::Button* BuyUpgradeStep::FindButton(TutorialController& controller) {
    auto* window = FindInScene<UI::BuyUpgradeWindow>(controller, TypeName(), "upgrade window");
    return window != nullptr ? window->BuyBtn() : nullptr;
}

Engine::Button* BuyFastDeliveryUpgradeStep::FindButton(TutorialController& controller) {
    auto* window = FindInScene<UI::BuyUpgradeWindow>(controller, TypeName(), "upgrade window");
    return window != nullptr ? window->FastDeliveryBtn() : nullptr;
}

Engine::Button* ClickShopTabStep::FindButton(TutorialController& controller) {
    auto* shop = FindInScene<UI::ShopWindow>(controller, TypeName(), "shop window");
    // The shop is asked for the tab by page index, and a null answer is treated as a page without
    // one. The error is logged only when the shop was found, since FindInScene has already
    // reported a missing shop.
    Engine::Button* button = shop != nullptr ? shop->GetPageButton(_pageIndex) : nullptr;
    if (shop != nullptr && button == nullptr) {
        Engine::Log::Error(
            Cat("Tutorial: a ", TypeName(), " points at shop page ", _pageIndex, ", which has no tab"));
    }
    return button;
}

Engine::Button* SelectBoosterStep::FindButton(TutorialController& controller) {
    auto* briefing = FindInScene<UI::BriefingWindow>(controller, TypeName(), "briefing window");
    if (briefing == nullptr) {
        return nullptr;
    }
    // Collects the buttons in the order the briefing lists its boosters, which is the order the
    // index in the data refers to.
    std::vector<Engine::Button*> buttons;
    for (auto* booster : briefing->BoosterButtons()) {
        buttons.push_back(booster->button);
    }
    return ButtonAt(buttons, _boosterIndex, TypeName(), "booster button");
}

Engine::Button* BuyBoosterStep::FindButton(TutorialController& controller) {
    Engine::Button* button = ClickUIButtonStep::FindButton(controller);
    if (button != nullptr) {
        // Shown during the lookup, which comes before the base Apply, so the button is already
        // active when the step frames it.
        button->GetGameObject().SetActive(true);
    }
    return button;
}

void BuyBoosterStep::FinishStep(TutorialController& controller) {
    // Undoes the activation from FindButton. _btn is null when the lookup failed, and then there
    // is nothing to hide.
    if (_btn != nullptr) {
        _btn->GetGameObject().SetActive(false);
    }
    ClickUIButtonStep::FinishStep(controller);
}

Engine::Button* ClickUpgradeItemStep::FindButton(TutorialController& controller) {
    // Two separate components are needed: the shop, whose scroll is frozen so the framed item
    // stays where it is, and the list of buy buttons the index points into. The scroll is frozen
    // even if the index then turns out to be out of range.
    if (auto* shop = FindInScene<UI::UpgradeShop>(controller, TypeName(), "upgrade shop")) {
        shop->FreezeScroll();
    }
    auto* items = FindInScene<TutorialUpgradeShop>(controller, TypeName(), "upgrade shop's buy buttons");
    return items != nullptr ? ButtonAt(items->BuyItemButtons, _itemIdex, TypeName(), "upgrade item")
                            : nullptr;
}

}  // namespace Zuzuvidi::Tutorial
