#pragma once
// What a restaurant's level scene is made of, as content (content/levelscenes/<n>.json): where the clients
// stand, the kitchen's stations with their slots, the food sources, the trash can, the client behaviours, the
// tip table and the combo time. Positions are world units (y up, the camera centred on 0,0); the layout is
// meant to fit x in [-9.2, 9.2] and y in [-5.2, 5.2], which every screen from 4:3 to 21:9 shows.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ConfigReader.h"
#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/ContentErrors.h"
#include "engine/Math.h"

namespace Zuzuvidi {

struct LayoutPoint {
    float x = 0.0f;
    float y = 0.0f;
    Engine::Vector3 ToVector(float z = 0.0f) const { return {x, y, z}; }
};

// Where a station's body stands and how large it is at one upgrade level (a station grows with its slots).
struct StationLook {
    LayoutPoint position;
    Engine::Vector2 size{4.0f, 2.0f};
};

struct StationLayout {
    std::string name;
    std::string upgrade;  // the station's upgrade item (empty: none)
    std::string sprite;
    LayoutPoint position;
    Engine::Vector2 size{4.0f, 2.0f};
    std::string slotSprite;
    Engine::Vector2 slotSize{1.2f, 0.9f};
    std::vector<LayoutPoint> slots;
    std::vector<DishEnum> acceptableDishes;
    float cookTime = 0.0f;
    float burnTime = 0.0f;
    bool burnable = false;
    std::string next;  // the station a finished dish is passed to (empty: it serves clients)
    bool flyable = false;
    // An automatic generator filling the slots with these components, one slot at a time.
    std::vector<FoodComponentEnum> generator;
    // The body per upgrade level of the station's item (empty: position and size at every level).
    std::vector<StationLook> looks;
    // The loop heard while any of its slots cooks, a clip under audio/ (empty: a silent station).
    std::string cookingSound;
};

struct SourceLayout {
    FoodComponentEnum component = FoodComponentEnum::RawMainDish;
    std::string station;
    LayoutPoint position;
};

struct BehaviourLayout {
    float waitingTime = 30.0f;
    int tips = 0;
    bool onlyOneOrder = false;
    bool anyOrder = false;
};

// The restaurant's art, so another restaurant draws its own: folders of art named by the game's values, and
// single sprites. Folders are art addresses without the trailing slash.
struct LevelSceneArt {
    std::string walkers;     // "<walkers>/<look>" standing and "<walkers>/<look>_walk" walking
    std::string orders;      // "<orders>/<dish>", the icon in an order bubble
    std::string components;  // "<components>/<component>_<food level 0-2>", a food source's icon
    std::string sourceTray;
    std::string trash;
    std::string smoke;   // over a burning dish
    std::string ground;  // under the truck, seen on tall screens
    // Seen only on screens taller than the kitchen (an upright phone); empty: not drawn. The roof stands on
    // the kitchen's top edge, the body hangs below its bottom edge with the ground below it.
    std::string roof;
    std::string body;

    std::string Walker(const std::string& look) const { return walkers + "/" + look; }
    std::string OrderFolder() const { return orders + "/"; }
    std::string ComponentFolder() const { return components + "/"; }
};

struct LevelSceneLayout {
    LevelSceneArt art;
    std::string background;
    std::string counterSprite;
    LayoutPoint counter;
    std::vector<LayoutPoint> clientPoints;
    std::vector<LayoutPoint> spawnPoints;
    std::vector<StationLayout> stations;
    std::vector<SourceLayout> sources;
    LayoutPoint trash;
    EnumedArray<BehaviourLayout, ClientType> behaviours = EnumedArray<BehaviourLayout, ClientType>::Create();
    std::vector<DishEnum> forbiddenOrders;
    std::vector<int> tipsMultipliers;
    float comboTime = 3.0f;
    float flightDuration = 0.6f;
    float flightHeight = 0.02f;
    // The restaurant's own tune, a clip under audio/ looped while a level plays.
    std::string music = "music_loop";

    const StationLayout* Station(const std::string& name) const;
};

// Reads and checks a level-scene file: the art names, every station a source or a station names exists, slots
// are given, the tip table covers the combo range. Nothing when any error was found.
std::optional<LevelSceneLayout> LoadLevelSceneLayout(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
