#pragma once
// How the level's world objects look: small renderers that read the game state of their object each frame and
// draw it (the game code stays free of drawing). All positions come from the object's transform.

#include <string>

#include "common/Enums.h"
#include "engine/Event.h"
#include "engine/render/SpriteRenderer.h"

namespace Zuzuvidi {

class Client;
class ClientTimeBar;
class ComponentSource;
class FoodSlot;
class FoodMenu;
class Glimble;
class OrderView;
class SlotTimer;
class ProgressManager;
class Level;

namespace Views {

// A cooking slot: its plate, the dish in its raw, cooked or burnt look, and the timer ring while it cooks or
// burns. Remembers the look of the dish it last held, for the flight that follows a send.
class SlotView : public Engine::WorldRenderer {
public:
    std::string plateSprite;
    std::string smokeSprite;  // over a burning dish
    Engine::Vector2 plateSize{1.2f, 0.9f};
    Engine::Vector2 dishSize{1.1f, 0.82f};
    FoodSlot* slot = nullptr;
    SlotTimer* timer = nullptr;

    void Start() override;
    void LateUpdate() override;
    void Draw(const Engine::Camera& camera, Engine::Vector2 screenSize,
              Engine::DrawList& list) const override;
    const std::string& DishSprite() const;
    const std::string& LastDishSprite() const { return _lastDishSprite; }

private:
    void DrawBurning(const Engine::Camera& camera, Engine::Vector2 screenSize, Engine::DrawList& list,
                     Engine::Vector3 at) const;

    // The look of the slot's dish this frame: one of the sprites of the dish the slot holds (null while
    // empty), so a frame copies no text.
    const std::string* _dishSprite = nullptr;
    std::string _lastDishSprite;
    // Which sprite of which of the slot's dishes _lastDishSprite was copied from: copied again only when
    // either changes.
    const std::string* _lastSource = nullptr;
    unsigned _lastGeneration = 0;
    // A dish coming into the empty slot (cooking, or ready at once) wakes the view.
    Engine::Subscriptions _slotFilled;
    float _burnClock = 0.0f;  // game seconds this dish has been burning: drives the smoke and the flashing
};

// The dish in the air between a slot and its receiver: the sprite its slot last showed.
class FlyingDishView : public Engine::WorldRenderer {
public:
    const SlotView* from = nullptr;
    Engine::Vector2 size{0.9f, 0.7f};
    void Draw(const Engine::Camera& camera, Engine::Vector2 screenSize,
              Engine::DrawList& list) const override;
};

// A food source: its tray and the component's icon at the kitchen's current food level.
class SourceView : public Engine::WorldRenderer {
public:
    ComponentSource* source = nullptr;
    std::string traySprite;
    std::string iconPrefix;  // a folder of icons named "<component>_<food level>", with its trailing slash
    void Construct(Engine::Container& container) override;
    void Draw(const Engine::Camera& camera, Engine::Vector2 screenSize,
              Engine::DrawList& list) const override;

private:
    ProgressManager* _progress = nullptr;
    Level* _level = nullptr;
};

// A client position: the order bubble with its dish icons, a badge per topping under each dish (so dishes
// that differ only by a topping tell apart at a glance), the patience bar and the like heart.
class ClientView : public Engine::WorldRenderer {
public:
    Client* client = nullptr;
    OrderView* order = nullptr;
    ClientTimeBar* bar = nullptr;
    Engine::GameObject* like = nullptr;
    std::string orderPrefix;      // a folder of icons named after the dishes, with its trailing slash
    std::string componentPrefix;  // the food sources' icons ("<component>_<food level>"), with its slash
    void Construct(Engine::Container& container) override;
    void Draw(const Engine::Camera& camera, Engine::Vector2 screenSize,
              Engine::DrawList& list) const override;
    // Where this place's order (the bubble with its like, and the patience bar under it) is on the screen:
    // the one shown while a client waits, else where a one-dish order would appear, so what keeps off it
    // need not move when a client arrives.
    Engine::Rect OrderScreenRect(const Engine::Camera& camera, Engine::Vector2 screenSize) const;

private:
    // The bubble's width in world units for the dishes shown.
    float BubbleWidth() const;
    void DrawToppings(const Engine::Camera& camera, Engine::Vector2 screenSize, Engine::DrawList& list,
                      DishEnum dish, Engine::Vector3 under) const;

    const FoodMenu* _menu = nullptr;
    ProgressManager* _progress = nullptr;
    Level* _level = nullptr;
};

// A walking client: its look, with a second frame while it walks.
class WalkerView : public Engine::WorldRenderer {
public:
    std::string sprite;  // the standing look; "<sprite>_walk" is the walking frame
    Engine::Vector2 size{1.9f, 2.6f};
    Glimble* walker = nullptr;
    void Update() override;
    void Draw(const Engine::Camera& camera, Engine::Vector2 screenSize,
              Engine::DrawList& list) const override;

private:
    Engine::Vector3 _lastPosition;
    float _walkClock = 0.0f;
    bool _walking = false;
};

// Draws one sprite centred on the object (backgrounds, stations, the trash can).
void DrawSprite(const Engine::Camera& camera, Engine::Vector2 screenSize, Engine::DrawList& list,
                const std::string& sprite, Engine::Vector3 center, Engine::Vector2 size,
                Engine::Color color = Engine::Color::White(),
                Engine::FillMethod fill = Engine::FillMethod::None, float fillAmount = 1.0f);

}  // namespace Views
}  // namespace Zuzuvidi
