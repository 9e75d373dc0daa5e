/*
 * Plays a level by injecting taps, with the pace and the slips of a named profile. After Attach
 * succeeds, Step is called repeatedly with a rising clock and makes at most one tap per call: it
 * finishes a pending double tap, follows a tutorial prompt, or looks, plans and acts. _nextLook
 * holds back the following look, and _noticed puts seeing an action and tapping it into separate
 * calls. A tap outside the screen sets _error, which stops the bot. All chances draw from one
 * seeded generator, so an added draw shifts every later one.
 */
#include "scenes/bot/Bot.h"

#include "scenes/bot/TutorialGuide.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"

namespace Zuzuvidi::Bot {

// A branch sets only what differs; other fields keep the defaults of BotProfile. An unknown name
// gives no profile at all.
std::optional<BotProfile> ProfileNamed(std::string_view name) {
    BotProfile profile;
    profile.name = std::string(name);
    if (name == "perfect") {
        profile.reactionMin = 0.15f;
        profile.reactionMax = 0.25f;
        profile.lookInterval = 0.05f;
    } else if (name == "good") {
        // A skilled player: the order in hand, and the next client's while the grill would otherwise stand
        // idle, with quick fingers and no slips.
        profile.reactionMin = 0.35f;
        profile.reactionMax = 0.6f;
        profile.planClients = 2;
    } else if (name == "casual") {
        // A first-time phone player: about one tap a second, one client at a time, and the slips of someone
        // still learning the kitchen.
        profile.reactionMin = 0.8f;
        profile.reactionMax = 1.3f;
        profile.planClients = 1;
        profile.wrongSourceChance = 0.06f;
        profile.lateChance = 0.25f;
        profile.lateMin = 0.8f;
        profile.lateMax = 2.5f;
        profile.lookInterval = 0.2f;
        profile.forgetDrinkChance = 0.25f;
        // A level of the client's patience, not a time: the drink comes back to mind when patience
        // has fallen this far.
        profile.rememberDrinkMin = 0.2f;
        profile.rememberDrinkMax = 0.45f;
        profile.overlookReadyChance = 0.03f;
        profile.doubleTapChance = 0.03f;
    } else if (name == "idle") {
        profile.taps = false;
    } else {
        return std::nullopt;
    }
    return profile;
}

// Written out separately from the branches of ProfileNamed, so a new profile has to be added to
// both.
const std::vector<std::string>& ProfileNames() {
    static const std::vector<std::string> names{"perfect", "good", "casual", "idle"};
    return names;
}

LevelBot::LevelBot(BotProfile profile, std::uint64_t seed) : _profile(std::move(profile)), _random(seed) {}

bool LevelBot::Attach(Engine::World& world) {
    _world = &world;
    _attached = _kitchen.Attach(world);
    _tutorial = FindTutorialOverlay(world);
    // The lowest double makes every slot look untouched for ages, so the first tap is never held
    // back. The per-slot and per-client lists are sized here and indexed without further checks.
    _slotTappedAt.assign(_kitchen.Slots().size(), std::numeric_limits<double>::lowest());
    _clientWaiting.assign(_kitchen.Clients().size(), false);
    _forgotten.assign(_kitchen.Clients().size(), Forgotten{});
    _slotPhase.assign(_kitchen.Slots().size(), SlotPhase::Empty);
    _overlooked.assign(_kitchen.Slots().size(), false);
    _nextLook = 0.0;
    _noticed = false;
    _secondTap.reset();
    return _attached;
}

double LevelBot::Reaction() {
    return _random.Range(_profile.reactionMin, _profile.reactionMax);
}

bool LevelBot::SlotTappedRecently(int slot, double now) const {
    // A negative index means no slot and is never recent. A gap of exactly SameSlotGap already
    // counts as long enough.
    return slot >= 0 && now - _slotTappedAt[static_cast<std::size_t>(slot)] < SameSlotGap;
}

bool LevelBot::Tap(Engine::Input& input, Engine::Vector2 point, const std::string& target) {
    if (!input.InjectTap(point)) {
        const auto& screen = input.GetScreen();
        _error = "the bot tapped " + target + " at (" + std::to_string(static_cast<int>(point.x)) + ", " +
                 std::to_string(static_cast<int>(point.y)) + "), outside the " +
                 std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) + " screen";
        return false;
    }
    ++_taps;
    return true;
}

namespace {

bool IsDrink(const KitchenObservation& kitchen, DishEnum dish) {
    const auto& components = kitchen.Components(dish);
    return std::find(components.begin(), components.end(), FoodComponentEnum::Drink) != components.end();
}

}  // namespace

void LevelBot::NoticeArrivals() {
    const auto& clients = _kitchen.Clients();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const ClientView& client = clients[i];
        Forgotten& forgotten = _forgotten[i];
        // Drawn once per visit, on the change from not waiting to waiting. The random draw stands
        // last, so profiles that never forget leave the generator untouched.
        if (client.waiting && !_clientWaiting[i] && _profile.forgetDrinkChance > 0.0f && !client.anyOrder &&
            _random.Value() < _profile.forgetDrinkChance) {
            const auto drink = std::find_if(client.order.begin(), client.order.end(),
                                            [&](DishEnum dish) { return IsDrink(_kitchen, dish); });
            if (drink != client.order.end()) {
                forgotten = {true, *drink,
                             _random.Range(_profile.rememberDrinkMin, _profile.rememberDrinkMax)};
            }
        }
        _clientWaiting[i] = client.waiting;
        // With rememberAt 0.3 the drink is still forgotten at patience 0.31 and remembered at
        // 0.30. A client who stops waiting clears the entry for the next one.
        if (!client.waiting || client.patience <= forgotten.rememberAt) {
            forgotten.active = false;
        }
        if (forgotten.active) {
            // Repeated at every look, because Refresh has just read the kitchen anew.
            _kitchen.ForgetDish(static_cast<int>(i), forgotten.dish);
        }
    }
}

void LevelBot::NoticeReadySlots() {
    const auto& slots = _kitchen.Slots();
    const auto& stations = _kitchen.Stations();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotView& slot = slots[i];
        const bool passesOn = slot.station >= 0 && stations[static_cast<std::size_t>(slot.station)].next >= 0;
        // Compares with the phase stored at the previous look, so it must be worked out before the
        // next line overwrites that.
        const bool justReady = _slotPhase[i] == SlotPhase::Cooking && slot.Sendable();
        _slotPhase[i] = slot.phase;
        if (!slot.Sendable()) {
            _overlooked[i] = false;
        } else if (justReady && passesOn && _profile.overlookReadyChance > 0.0f &&
                   _random.Value() < _profile.overlookReadyChance) {
            // Stays set over later looks until the slot can no longer be sent on; the chance is
            // not drawn again meanwhile.
            _overlooked[i] = true;
        }
        if (_overlooked[i]) {
            _kitchen.Overlook(static_cast<int>(i));
        }
    }
}

void LevelBot::Look() {
    // The refresh comes first: the two passes after it hide forgotten drinks and overlooked slots
    // from the fresh observation, before the planner reads it.
    _kitchen.Refresh();
    NoticeArrivals();
    NoticeReadySlots();
}

std::optional<Action> LevelBot::Choose(const std::vector<Action>& actions, double now) {
    // The list is taken in order of preference, and the first action allowed now wins. Adding is
    // exempt from the gap because it taps a source, not a slot.
    for (const Action& action : actions) {
        // A single tap soon after another on the same slot would be a double tap and throw the dish away.
        if (action.kind != ActionKind::Add && SlotTappedRecently(action.slot, now)) {
            continue;
        }
        return action;
    }
    return std::nullopt;
}

// Returns true when the tutorial has used up this step, even if it only waited, so the caller must
// not plan a move of its own.
bool LevelBot::FollowTutorial(Engine::Input& input, double now) {
    const TutorialPrompt prompt = ReadTutorialPrompt(*_world, _tutorial);
    if (prompt.kind == TutorialPrompt::Kind::None) {
        _tutorialNoticed = false;
        return false;
    }
    if (prompt.kind == TutorialPrompt::Kind::Wait) {
        _nextLook = now + _profile.lookInterval;
        return true;
    }
    if (!_tutorialNoticed) {
        // A prompt needs reading before the finger moves.
        _tutorialNoticed = true;
        _nextLook = now + Reaction();
        return true;
    }
    _tutorialNoticed = false;
    Tap(input, prompt.point, prompt.target);
    // Never so soon after the last tap that a framed slot takes two taps for a double tap.
    _nextLook = now + std::max(Reaction(), SameSlotGap);
    return true;
}

void LevelBot::Step(Engine::Input& input, double now) {
    if (!_attached || !_profile.taps || !_error.empty()) {
        return;
    }
    // A pending second tap goes before everything else. Until it is due the step just ends, so no
    // other tap can fall between the two and break the pair.
    if (_secondTap) {
        if (now >= _secondTapAt) {
            Tap(input, *_secondTap, _secondTapTarget);
            if (_secondTapSlot >= 0) {
                _slotTappedAt[static_cast<std::size_t>(_secondTapSlot)] = now;
            }
            _secondTap.reset();
            _nextLook = now + Reaction();
        }
        return;
    }
    if (now < _nextLook) {
        return;
    }
    if (FollowTutorial(input, now)) {
        return;
    }
    Look();
    std::optional<Action> action = Choose(Plan(_kitchen, PlanOptions{_profile.planClients}), now);
    if (!action) {
        // With nothing to do the bot loses its attention, so the next action costs a reaction
        // delay again.
        _noticed = false;
        _nextLook = now + _profile.lookInterval;
        return;
    }
    // The flag stays set after a tap, so a run of actions pays only the pause after each tap. The
    // plan is made anew at the next step, so the action tapped may differ from the one noticed.
    if (!_noticed) {
        // Seen just now: a player needs a moment before the finger moves (longer now and then for a
        // casual player who notices a ready dish late).
        _noticed = true;
        double delay = Reaction();
        if ((action->kind == ActionKind::Serve || action->kind == ActionKind::Pickup) &&
            _random.Value() < _profile.lateChance) {
            // Comes on top of the reaction: for the casual profile 0.8 to 1.3 plus 0.8 to 2.5
            // seconds, so 1.6 to 3.8 in all.
            delay += _random.Range(_profile.lateMin, _profile.lateMax);
        }
        _nextLook = now + delay;
        return;
    }
    const auto& slots = _kitchen.Slots();
    const auto& sources = _kitchen.Sources();
    Engine::Vector2 point;
    std::string target;
    int slotIndex = -1;
    if (action->kind == ActionKind::Add) {
        int source = action->source;
        if (_profile.wrongSourceChance > 0.0f && _random.Value() < _profile.wrongSourceChance) {
            std::vector<int> shown;
            for (std::size_t i = 0; i < sources.size(); ++i) {
                if (sources[i].shown) {
                    shown.push_back(static_cast<int>(i));
                }
            }
            if (!shown.empty()) {
                // Picks among all shown sources, the right one included, so a slip can still hit
                // the correct source.
                source = shown[static_cast<std::size_t>(_random.Range(0, static_cast<int>(shown.size())))];
            }
        }
        point = _kitchen.SourceScreenPoint(source);
        target = "the source " + sources[static_cast<std::size_t>(source)].name;
    } else {
        slotIndex = action->slot;
        const auto& slot = slots[static_cast<std::size_t>(slotIndex)];
        point = _kitchen.SlotScreenPoint(slotIndex);
        target = "the slot " + slot.name;
    }
    if (!Tap(input, point, target)) {
        return;
    }
    if (slotIndex >= 0) {
        _slotTappedAt[static_cast<std::size_t>(slotIndex)] = now;
    }
    // A double tap: meant (throwing a slot's content away) or a finger that landed twice.
    if (action->kind == ActionKind::Trash ||
        (_profile.doubleTapChance > 0.0f && _random.Value() < _profile.doubleTapChance)) {
        // The second tap repeats the same point. After a source tap the slot index is still -1, so
        // no slot's tap time is touched.
        _secondTap = point;
        _secondTapTarget = target;
        _secondTapSlot = slotIndex;
        _secondTapAt = now + DoubleTapGap;
        // _nextLook is left alone here; the second tap sets it once it has been made.
        return;
    }
    _nextLook = now + Reaction();
}

}  // namespace Zuzuvidi::Bot
