#pragma once
// The game's enumerations. Their numbers are array indices, are stored in the player profile and are compared
// numerically, so values are never reordered or removed; new values go at the end. Each one has an EnumTraits
// specialisation (EnumTraits.h) with its value names in declaration order.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumTraits.h"

// Every dish a client can order or a slot can hold. Raw dishes are uncooked bases; Up1..Up3 are the topping
// variants, Dec1..Dec3 the decorations.
enum class DishEnum : std::int32_t {
    RawMainDish,
    MainDish,
    MainDishUp1,
    MainDishUp2,
    MainDishUp3,
    MainDishUp1Dec1,
    MainDishUp1Dec2,
    MainDishUp1Dec3,
    MainDishUp2Dec1,
    MainDishUp2Dec2,
    MainDishUp2Dec3,
    MainDishUp3Dec1,
    MainDishUp3Dec2,
    MainDishUp3Dec3,
    Drink,
    DrinkUp1,
    DrinkUp2,
    DrinkUp3,
    RawSecondDish,
    SecondDish,
    SecondDishUp1,
    SecondDishUp2,
    SecondDishUp3,
    SecondDishUp1Dec1,
    SecondDishUp1Dec2,
    SecondDishUp1Dec3,
    SecondDishUp2Dec1,
    SecondDishUp2Dec2,
    SecondDishUp2Dec3,
    SecondDishUp3Dec1,
    SecondDishUp3Dec2,
    SecondDishUp3Dec3,
};

// The ingredients the player puts into a cooking slot; a dish is a set of components.
enum class FoodComponentEnum : std::int32_t {
    RawMainDish,
    MainDish,
    MainUp1,
    MainUp2,
    MainUp3,
    MainDec1,
    MainDec2,
    MainDec3,
    Drink,
    DrinkUp1,
    DrinkUp2,
    DrinkUp3,
    RawSecondDish,
    SecondDish,
    SecondUp1,
    SecondUp2,
    SecondUp3,
    SecondDec1,
    SecondDec2,
    SecondDec3,
};

namespace Zuzuvidi {

// The kind of a client; selects its behaviour and its walker template.
enum class ClientType : std::int32_t {
    Regular,
    Happy,      // on arrival refills every waiting client's patience
    Tumblo,     // when served, drops a cake on another waiting client
    AnyDish,    // accepts any dish except the forbidden ones
    Forgetful,  // no special handling in play
};

// The in-level boosters, also the keys of the player's booster stock.
enum class Boosters : std::int32_t {
    InstantCooking,
    BurnProtection,
    BonusMoney,
    AutoDelivery,
    Cake,
};

// The two currencies.
enum class Resource : std::int32_t {
    Glimbleberry,  // everyday currency: level rewards, kitchen upgrades
    Sugar,         // scarce currency: continues, assistant grades, offers
};

// Kinds of kitchen upgrade.
enum class UpgradeEnum : std::int32_t {
    MainTable,
    MainDishStove_dish,
    DrinkMachine,
    SecondDishStove,
    SecondTable,
    MainDishStove,
};

// The effect of the selected assistant.
enum class GlimbleAssist : std::int32_t {
    None,
    SpeedUp,         // shorter cooking time
    AddWaitingTime,  // longer client patience
    BonusMoney,      // extra reward
};

// The characters, for portraits and selection screens.
enum class GlimbleEnum : std::int32_t {
    Pottle,
    Glimble,
    Eldwick,
    Tessaly,
    Quillon,
    Tumblo,
    Pranko,
    Mirrel,
    GobbetGlimble,
    Feralo,
    Tinkwell,
    Furrowin,
    Grimsel,
};

// The look of a regular walker template.
enum class ZuzuvidIkin : std::int32_t {
    Regular,
    Regular1,
    Regular2,
    Regular3,
    Regular4,
    Regular5,
    Regular6,
    Regular7,
};

// What the level target counts.
enum class LevelGoals : std::int32_t {
    Clients,  // clients fully served
    Money,    // money earned in the level
    Dishes,   // dishes delivered
    Likes,    // likes collected
};

// The optional bonus goal; None (no bonus goal) is the last value, not 0.
enum class LevelBonusGoals : std::int32_t {
    NoBurntFood,
    NoTrash,
    NoUnservicedClient,
    None,
};

// State of the running level; a state below Finished (paused or playing) is a level in progress.
enum class LevelState : std::int32_t {
    Paused,
    Playing,
    Finished,
    Restart,
    Exit,
};

// Difficulty of a daily quest.
enum class DifficultyType : std::int32_t {
    Easy,
    Normal,
    Hard,
};

template <>
struct EnumTraits<DishEnum> {
    static constexpr std::string_view TypeName = "DishEnum";
    static constexpr std::array<std::string_view, 32> Names = {
        "RawMainDish",       "MainDish",          "MainDishUp1",
        "MainDishUp2",       "MainDishUp3",       "MainDishUp1Dec1",
        "MainDishUp1Dec2",   "MainDishUp1Dec3",   "MainDishUp2Dec1",
        "MainDishUp2Dec2",   "MainDishUp2Dec3",   "MainDishUp3Dec1",
        "MainDishUp3Dec2",   "MainDishUp3Dec3",   "Drink",
        "DrinkUp1",          "DrinkUp2",          "DrinkUp3",
        "RawSecondDish",     "SecondDish",        "SecondDishUp1",
        "SecondDishUp2",     "SecondDishUp3",     "SecondDishUp1Dec1",
        "SecondDishUp1Dec2", "SecondDishUp1Dec3", "SecondDishUp2Dec1",
        "SecondDishUp2Dec2", "SecondDishUp2Dec3", "SecondDishUp3Dec1",
        "SecondDishUp3Dec2", "SecondDishUp3Dec3",
    };
};

template <>
struct EnumTraits<FoodComponentEnum> {
    static constexpr std::string_view TypeName = "FoodComponentEnum";
    static constexpr std::array<std::string_view, 20> Names = {
        "RawMainDish", "MainDish",  "MainUp1",   "MainUp2",    "MainUp3",    "MainDec1",      "MainDec2",
        "MainDec3",    "Drink",     "DrinkUp1",  "DrinkUp2",   "DrinkUp3",   "RawSecondDish", "SecondDish",
        "SecondUp1",   "SecondUp2", "SecondUp3", "SecondDec1", "SecondDec2", "SecondDec3",
    };
};

template <>
struct EnumTraits<ClientType> {
    static constexpr std::string_view TypeName = "ClientType";
    static constexpr std::array<std::string_view, 5> Names = {"Regular", "Happy", "Tumblo", "AnyDish",
                                                              "Forgetful"};
};

template <>
struct EnumTraits<Boosters> {
    static constexpr std::string_view TypeName = "Boosters";
    static constexpr std::array<std::string_view, 5> Names = {"InstantCooking", "BurnProtection",
                                                              "BonusMoney", "AutoDelivery", "Cake"};
};

template <>
struct EnumTraits<Resource> {
    static constexpr std::string_view TypeName = "Resource";
    static constexpr std::array<std::string_view, 2> Names = {"Glimbleberry", "Sugar"};
};

template <>
struct EnumTraits<UpgradeEnum> {
    static constexpr std::string_view TypeName = "UpgradeEnum";
    static constexpr std::array<std::string_view, 6> Names = {
        "MainTable", "MainDishStove_dish", "DrinkMachine", "SecondDishStove", "SecondTable", "MainDishStove"};
};

template <>
struct EnumTraits<GlimbleAssist> {
    static constexpr std::string_view TypeName = "GlimbleAssist";
    static constexpr std::array<std::string_view, 4> Names = {"None", "SpeedUp", "AddWaitingTime",
                                                              "BonusMoney"};
};

template <>
struct EnumTraits<GlimbleEnum> {
    static constexpr std::string_view TypeName = "GlimbleEnum";
    static constexpr std::array<std::string_view, 13> Names = {
        "Pottle", "Glimble",       "Eldwick", "Tessaly",  "Quillon",  "Tumblo", "Pranko",
        "Mirrel", "GobbetGlimble", "Feralo",  "Tinkwell", "Furrowin", "Grimsel"};
};

template <>
struct EnumTraits<ZuzuvidIkin> {
    static constexpr std::string_view TypeName = "ZuzuvidIkin";
    static constexpr std::array<std::string_view, 8> Names = {"Regular",  "Regular1", "Regular2", "Regular3",
                                                              "Regular4", "Regular5", "Regular6", "Regular7"};
};

template <>
struct EnumTraits<LevelGoals> {
    static constexpr std::string_view TypeName = "LevelGoals";
    static constexpr std::array<std::string_view, 4> Names = {"Clients", "Money", "Dishes", "Likes"};
};

template <>
struct EnumTraits<LevelBonusGoals> {
    static constexpr std::string_view TypeName = "LevelBonusGoals";
    static constexpr std::array<std::string_view, 4> Names = {"NoBurntFood", "NoTrash", "NoUnservicedClient",
                                                              "None"};
};

template <>
struct EnumTraits<LevelState> {
    static constexpr std::string_view TypeName = "LevelState";
    static constexpr std::array<std::string_view, 5> Names = {"Paused", "Playing", "Finished", "Restart",
                                                              "Exit"};
};

template <>
struct EnumTraits<DifficultyType> {
    static constexpr std::string_view TypeName = "DifficultyType";
    static constexpr std::array<std::string_view, 3> Names = {"Easy", "Normal", "Hard"};
};

// The name tables must stay in step with the declarations: the last value closes each table.
static_assert(ToIndex(DishEnum::SecondDishUp3Dec3) == EnumCount<DishEnum> - 1);
static_assert(ToIndex(FoodComponentEnum::SecondDec3) == EnumCount<FoodComponentEnum> - 1);
static_assert(ToIndex(ClientType::Forgetful) == EnumCount<ClientType> - 1);
static_assert(ToIndex(Boosters::Cake) == EnumCount<Boosters> - 1);
static_assert(ToIndex(Resource::Sugar) == EnumCount<Resource> - 1);
static_assert(ToIndex(UpgradeEnum::MainDishStove) == EnumCount<UpgradeEnum> - 1);
static_assert(ToIndex(GlimbleAssist::BonusMoney) == EnumCount<GlimbleAssist> - 1);
static_assert(ToIndex(GlimbleEnum::Grimsel) == EnumCount<GlimbleEnum> - 1);
static_assert(ToIndex(ZuzuvidIkin::Regular7) == EnumCount<ZuzuvidIkin> - 1);
static_assert(ToIndex(LevelGoals::Likes) == EnumCount<LevelGoals> - 1);
static_assert(ToIndex(LevelBonusGoals::None) == EnumCount<LevelBonusGoals> - 1);
static_assert(ToIndex(LevelState::Exit) == EnumCount<LevelState> - 1);
static_assert(ToIndex(DifficultyType::Hard) == EnumCount<DifficultyType> - 1);

}  // namespace Zuzuvidi
