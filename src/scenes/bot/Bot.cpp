#include "scenes/bot/Bot.h"

#include <limits>

#include "engine/input/Input.h"

namespace Zuzuvidi::Bot {

std::optional<BotProfile> ProfileNamed(std::string_view name) {
    BotProfile profile;
    profile.name = std::string(name);
    if (name == "perfect") {
        profile.reactionMin = 0.15f;
        profile.reactionMax = 0.25f;
        profile.lookInterval = 0.05f;
    } else if (name == "good") {
        // The order in hand, and the next client's while the grill would otherwise stand idle.
        profile.reactionMin = 0.35f;
        profile.reactionMax = 0.6f;
        profile.planClients = 2;
    } else if (name == "casual") {
        profile.reactionMin = 0.9f;
        profile.reactionMax = 1.4f;
        profile.planClients = 1;
        profile.wrongSourceChance = 0.06f;
        profile.lateChance = 0.25f;
        profile.lateMin = 0.8f;
        profile.lateMax = 2.5f;
        profile.lookInterval = 0.2f;
    } else if (name == "idle") {
        profile.taps = false;
    } else {
        return std::nullopt;
    }
    return profile;
}

const std::vector<std::string>& ProfileNames() {
    static const std::vector<std::string> names{"perfect", "good", "casual", "idle"};
    return names;
}

LevelBot::LevelBot(BotProfile profile, std::uint64_t seed) : _profile(std::move(profile)), _random(seed) {}

bool LevelBot::Attach(Engine::World& world) {
    _attached = _kitchen.Attach(world);
    _slotTappedAt.assign(_kitchen.Slots().size(), std::numeric_limits<double>::lowest());
    _nextLook = 0.0;
    _noticed = false;
    _secondTap.reset();
    return _attached;
}

double LevelBot::Reaction() {
    return _random.Range(_profile.reactionMin, _profile.reactionMax);
}

bool LevelBot::SlotTappedRecently(int slot, double now) const {
    return slot >= 0 && now - _slotTappedAt[static_cast<std::size_t>(slot)] < SameSlotGap;
}

void LevelBot::Tap(Engine::Input& input, Engine::Vector2 point) {
    input.InjectTap(point);
    ++_taps;
}

std::optional<Action> LevelBot::Choose(const std::vector<Action>& actions, double now) {
    for (const Action& action : actions) {
        // A single tap soon after another on the same slot would be a double tap and throw the dish away.
        if (action.kind != ActionKind::Add && SlotTappedRecently(action.slot, now)) {
            continue;
        }
        return action;
    }
    return std::nullopt;
}

void LevelBot::Step(Engine::Input& input, double now) {
    if (!_attached || !_profile.taps) {
        return;
    }
    if (_secondTap) {
        if (now >= _secondTapAt) {
            Tap(input, *_secondTap);
            _slotTappedAt[static_cast<std::size_t>(_secondTapSlot)] = now;
            _secondTap.reset();
            _nextLook = now + Reaction();
        }
        return;
    }
    if (now < _nextLook) {
        return;
    }
    _kitchen.Refresh();
    std::optional<Action> action = Choose(Plan(_kitchen, PlanOptions{_profile.planClients}), now);
    if (!action) {
        _noticed = false;
        _nextLook = now + _profile.lookInterval;
        return;
    }
    if (!_noticed) {
        // Seen just now: a player needs a moment before the finger moves (longer now and then for a
        // casual player who notices a ready dish late).
        _noticed = true;
        double delay = Reaction();
        if ((action->kind == ActionKind::Serve || action->kind == ActionKind::Pickup) &&
            _random.Value() < _profile.lateChance) {
            delay += _random.Range(_profile.lateMin, _profile.lateMax);
        }
        _nextLook = now + delay;
        return;
    }
    const auto& slots = _kitchen.Slots();
    const auto& sources = _kitchen.Sources();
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
                source = shown[static_cast<std::size_t>(_random.Range(0, static_cast<int>(shown.size())))];
            }
        }
        Tap(input, sources[static_cast<std::size_t>(source)].screen);
    } else {
        const auto& slot = slots[static_cast<std::size_t>(action->slot)];
        Tap(input, slot.screen);
        _slotTappedAt[static_cast<std::size_t>(action->slot)] = now;
        if (action->kind == ActionKind::Trash) {
            _secondTap = slot.screen;
            _secondTapSlot = action->slot;
            _secondTapAt = now + DoubleTapGap;
            return;
        }
    }
    _nextLook = now + Reaction();
}

}  // namespace Zuzuvidi::Bot
