/*
 * Reads one level from JSON into an Init, then builds the LevelConfig from it. Fields are read and
 * range checked one by one; after that come the rules that compare fields, such as dishes against
 * clients, which use the finished object's own methods. Flags such as clientNumRead carry the
 * outcome of the first part into the second, so a field that failed doesn't cause follow-up
 * errors. Errors gather in the reader, and the return value tells whether this level added any.
 */
#include "level/config/LevelConfig.h"

namespace Zuzuvidi {
namespace {
// Picks singular or plural for the error texts: "1 client", but "0 clients" and "5 clients".
std::string Clients(int count) {
    return std::to_string(count) + (count == 1 ? " client" : " clients");
}
}  // namespace

LevelConfig::LevelConfig(Init init)
    : ClientTypesList(std::move(init.ClientTypesList)),
      _name(std::move(init.Name)),
      _reward(std::move(init.Reward)),
      _clientsBonus(init.ClientsForContinue),
      _clientNum(init.ClientNum),
      _clientTypes(std::move(init.ClientTypes)),
      _timeBetweenClients(init.TimeBetweenClients),
      _addWaitingTime(init.AddWaitingTime),
      _levelTime(init.LevelTime),
      _bonusTime(init.BonusTime),
      _target(init.LevelTarget),
      _goal(init.LevelGoal),
      _bonusGoal(init.LevelBonusGoal),
      _dishes(std::move(init.Dishes)),
      _randomize(init.Randomize),
      _notRandomizeOrdersCount(init.NotRandomizeOrdersCount),
      _lockedComponents(std::move(init.LockedComponents)) {}

bool LevelConfig::HasTooManyOrders() const {
    // Compared without dividing, so a level without clients but with dishes counts as too many.
    return static_cast<long long>(_dishes.size()) > static_cast<long long>(MaxOrdersForClient) * _clientNum;
}

int LevelConfig::SpecialClientsCount() const {
    int count = 0;
    for (int i = 0; i < _clientTypes.Length(); ++i) {
        // The Regular entry is left out, so 6 regular, 2 of one special type and 1 of another give
        // 3.
        if (i != ToIndex(ClientType::Regular)) {
            count += _clientTypes.GetValue(i);
        }
    }
    return count;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, LevelConfig& out) {
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(
            value, path,
            {"name", "reward", "clientsForContinue", "clientNum", "clientTypes", "timeBetweenClients",
             "addWaitingTime", "levelTime", "bonusTime", "target", "goal", "bonusGoal", "dishes", "randomize",
             "notRandomizeOrdersCount", "lockedComponents", "clientTypesList"})) {
        return false;
    }
    LevelConfig::Init init;
    // The default name is built from the file and the path, so a level without a name of its own
    // can still be told apart.
    init.Name = reader.File() + " " + path;
    if (reader.Field(value, path, "name", init.Name)) {
        reader.NotEmpty(FieldPath(path, "name"), init.Name);
    }

    // A count or time is only checked once it was read, so a wrong type is reported once.
    auto count = [&](std::string_view key, int& field, bool required) {
        // Presence is noted separately because the range check is meant for values from the file,
        // not for the default of an absent key.
        const bool present = value.contains(key);
        if (reader.Field(value, path, key, field, required) && present) {
            reader.NotNegative(FieldPath(path, key), field);
        }
    };
    auto clients = [&](std::string_view key, int& field) {
        const bool present = value.contains(key);
        // The checks are chained, so a negative number is reported once and doesn't go on to the
        // ClientCount check.
        if (reader.Field(value, path, key, field) && present &&
            reader.NotNegative(FieldPath(path, key), field)) {
            reader.ClientCount(FieldPath(path, key), field);
        }
    };
    // Whole or fractional seconds, never above the content's longest time.
    auto seconds = [&](std::string_view key, auto& field, bool mayBeNegative) {
        const bool present = value.contains(key);
        // mayBeNegative skips only the lower bound; the Seconds check still runs.
        if (reader.Field(value, path, key, field) && present &&
            (mayBeNegative || reader.NotNegative(FieldPath(path, key), field))) {
            reader.Seconds(FieldPath(path, key), field);
        }
    };

    if (reader.Field(value, path, "reward", init.Reward)) {
        // Each resource is checked on its own, so the error path names the one that is negative.
        for (Resource resource : AllValues<Resource>()) {
            reader.NotNegative(FieldPath(FieldPath(path, "reward"), EnumName(resource)),
                               init.Reward.GetValue(resource));
        }
    }
    clients("clientsForContinue", init.ClientsForContinue);
    // True only when the number was read, is at least 1 and passes ClientCount. All the rules
    // between fields below depend on it.
    const bool clientNumRead = reader.RequiredField(value, path, "clientNum", init.ClientNum) &&
                               reader.AtLeast(FieldPath(path, "clientNum"), init.ClientNum, 1) &&
                               reader.ClientCount(FieldPath(path, "clientNum"), init.ClientNum);
    bool clientTypesRead = reader.Field(value, path, "clientTypes", init.ClientTypes);
    if (clientTypesRead) {
        for (ClientType type : AllValues<ClientType>()) {
            const std::string typePath = FieldPath(FieldPath(path, "clientTypes"), EnumName(type));
            const int typeCount = init.ClientTypes.GetValue(type);
            // The old flag stands last on purpose: placed first, it would stop the checks after
            // the first bad type and leave later ones unreported.
            clientTypesRead = reader.NotNegative(typePath, typeCount) &&
                              reader.ClientCount(typePath, typeCount) && clientTypesRead;
        }
    }
    seconds("timeBetweenClients", init.TimeBetweenClients, false);
    seconds("addWaitingTime", init.AddWaitingTime, false);
    // The one time that may be negative.
    seconds("levelTime", init.LevelTime, true);
    seconds("bonusTime", init.BonusTime, false);
    count("target", init.LevelTarget, true);
    reader.RequiredField(value, path, "goal", init.LevelGoal);
    reader.Field(value, path, "bonusGoal", init.LevelBonusGoal);
    const bool dishesRead = reader.RequiredField(value, path, "dishes", init.Dishes);
    reader.Field(value, path, "randomize", init.Randomize);
    reader.Field(value, path, "notRandomizeOrdersCount", init.NotRandomizeOrdersCount);
    reader.Field(value, path, "lockedComponents", init.LockedComponents);
    const bool typesListRead = reader.Field(value, path, "clientTypesList", init.ClientTypesList);

    // Assigned even when fields were wrong, so out is usable only if the function returns true.
    // From here on init has been moved from, and values must be read from out.
    out = LevelConfig(std::move(init));

    // Rules between fields, checked only when the fields they compare were read.
    if (clientNumRead) {
        const int clients = out.ClientNum();
        if (dishesRead && out.HasTooManyOrders()) {
            reader.Error(FieldPath(path, "dishes"), std::to_string(out.Dishes().size()) + " dishes for " +
                                                        Clients(clients) + ", more than " +
                                                        std::to_string(MaxOrdersForClient) + " per client");
        }
        // Fewer special clients than clients is fine: with 5 clients, 5 special ones pass and 6
        // are reported.
        if (clientTypesRead && out.SpecialClientsCount() > clients) {
            reader.Error(FieldPath(path, "clientTypes"), std::to_string(out.SpecialClientsCount()) +
                                                             " clients of special types for " +
                                                             Clients(clients));
        }
        // An empty list is accepted as no list at all. Otherwise the length must match exactly:
        // for 5 clients, both 4 and 6 entries are errors.
        if (typesListRead && !out.ClientTypesList.empty() &&
            out.ClientTypesList.size() != static_cast<std::size_t>(clients)) {
            reader.Error(FieldPath(path, "clientTypesList"), std::to_string(out.ClientTypesList.size()) +
                                                                 " client types for " + Clients(clients) +
                                                                 "; the list needs one per client");
        }
    }
    return reader.ErrorCount() == before;
}

}  // namespace Zuzuvidi
