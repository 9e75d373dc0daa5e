#pragma once
// A bot that plays a level the way a player does: it looks at the kitchen and the counter (what a player
// sees) and taps food sources and slots through the input layer, at the screen points where they are drawn.
// It never changes the game's state itself. How fast it reacts, how far ahead it plans and how often it
// slips are its profile; its randomness comes from its own generator, seeded by the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "scenes/bot/BotPlanner.h"
#include "scenes/bot/KitchenObservation.h"
#include "scenes/bot/TutorialGuide.h"

namespace Engine {
class Input;
class World;
}  // namespace Engine

namespace Zuzuvidi::Bot {

struct BotProfile {
    std::string name;
    // An idle bot never taps.
    bool taps = true;
    // Seconds between one tap and the next, and between noticing something and acting on it.
    float reactionMin = 0.35f;
    float reactionMax = 0.6f;
    // How many of the most impatient clients' orders it plans for (0: all).
    int planClients = 0;
    // Chance that a tap on a food source goes to a wrong (shown) source instead.
    float wrongSourceChance = 0.0f;
    // Chance of noticing a ready dish late, and how late.
    float lateChance = 0.0f;
    float lateMin = 0.0f;
    float lateMax = 0.0f;
    // How often it looks again when there is nothing to do.
    float lookInterval = 0.1f;
    // Chance that a client's drink slips its mind when the client arrives; it comes back to mind once the
    // client's patience bar is down to somewhere between these shares.
    float forgetDrinkChance = 0.0f;
    float rememberDrinkMin = 0.0f;
    float rememberDrinkMax = 0.0f;
    // Chance that an item turning ready on a station that passes it on (a patty on the grill) goes
    // unnoticed until it has burnt.
    float overlookReadyChance = 0.0f;
    // Chance that a tap lands twice, as a double tap (on a source: the component twice).
    float doubleTapChance = 0.0f;
};

// The known profiles: "perfect", "good", "casual", "idle".
std::optional<BotProfile> ProfileNamed(std::string_view name);
const std::vector<std::string>& ProfileNames();

class LevelBot {
public:
    // Two taps this close make a double tap (the kitchen's limit is 0.5 s).
    static constexpr double DoubleTapGap = 0.12;
    // Single taps on one slot are kept this far apart so they are never taken for a double tap.
    static constexpr double SameSlotGap = 0.55;

    LevelBot(BotProfile profile, std::uint64_t seed);

    // Looks at the world's level scene (call once it is playing); false when it has no kitchen.
    bool Attach(Engine::World& world);
    // Called once before every frame with the real time: looks and, when its reaction allows, taps.
    void Step(Engine::Input& input, double now);

    int Taps() const { return _taps; }
    // Set when a tap was aimed off the screen (the input refuses it): the bot then stops.
    const std::string& Error() const { return _error; }
    const BotProfile& Profile() const { return _profile; }
    const KitchenObservation& Kitchen() const { return _kitchen; }

private:
    // A lapse of the player's mind: a drink forgotten until the client's patience is down to `rememberAt`.
    struct Forgotten {
        bool active = false;
        DishEnum dish = DishEnum::Drink;
        float rememberAt = 0.0f;
    };
    bool Tap(Engine::Input& input, Engine::Vector2 point, const std::string& target);
    // Taps what a running tutorial asks for, or waits while it blocks the kitchen; false when no tutorial
    // asks anything.
    bool FollowTutorial(Engine::Input& input, double now);
    void Look();
    void NoticeArrivals();
    void NoticeReadySlots();
    double Reaction();
    bool SlotTappedRecently(int slot, double now) const;
    std::optional<Action> Choose(const std::vector<Action>& actions, double now);

    BotProfile _profile;
    Engine::Random _random;
    KitchenObservation _kitchen;
    bool _attached = false;
    Engine::World* _world = nullptr;
    TutorialOverlay _tutorial;
    bool _tutorialNoticed = false;
    double _nextLook = 0.0;
    // True once something to do was noticed: the next look acts.
    bool _noticed = false;
    // The second tap of a double tap, due at this time.
    std::optional<Engine::Vector2> _secondTap;
    std::string _secondTapTarget;
    int _secondTapSlot = -1;  // -1: a source
    double _secondTapAt = 0.0;
    std::vector<double> _slotTappedAt;
    // Per client and per slot, for the lapses: what was seen at the last look and what is overlooked.
    std::vector<bool> _clientWaiting;
    std::vector<Forgotten> _forgotten;
    std::vector<SlotPhase> _slotPhase;
    std::vector<bool> _overlooked;
    int _taps = 0;
    std::string _error;
};

}  // namespace Zuzuvidi::Bot
