#pragma once
// What the cooking slots read of the in-level boosters and of the selected assistant. The project-wide
// `BoostHandler` and `AssistEffectHandler` provide these; a scene binds them under these interfaces as well
// (`container.Bind<ICookingBoosts>(boostHandler)`), so the slots depend on nothing else of theirs. A slot
// that finds no binding cooks without boosters and without an assistant.

namespace Zuzuvidi {

class ICookingBoosts {
public:
    virtual ~ICookingBoosts() = default;
    // Cook time 0.1 s, a cooking dish is ready on the next frame, dishes passed between stations do not fly.
    virtual bool IsInstantCooking() const = 0;
    // No slot is burnable.
    virtual bool IsBurningProtection() const = 0;
};

class ICookingAssist {
public:
    virtual ~ICookingAssist() = default;
    // The fraction of the cook time the assistant saves (0 without the SpeedUp assistant).
    virtual float GetBonusCookingTime() const = 0;
};

}  // namespace Zuzuvidi
