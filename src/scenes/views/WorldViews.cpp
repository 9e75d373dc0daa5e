/*
 * Turns the state of slots, food sources, clients and walkers into sprites on a draw list. Views
 * keep their positions and sizes in world units, and DrawSprite converts them to screen pixels
 * through the camera. State that changes with time, such as the chosen dish sprite and the burn
 * and walk clocks, advances in the update hooks; the Draw methods are const and only read it. Each
 * Draw adds its sprites from back to front, so the order of the calls matters. The views that use
 * the player's progress need Construct to have run before they draw.
 */
#include "scenes/views/WorldViews.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "level/Level.h"
#include "level/clients/Client.h"
#include "level/clients/ClientTimeBar.h"
#include "level/clients/Glimble.h"
#include "level/clients/OrderView.h"
#include "level/config/FoodMenu.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/cooking/ComponentSource.h"
#include "level/cooking/FoodSlot.h"
#include "level/dish/SlotTimer.h"
#include "progress/PlayAssistOptions.h"
#include "progress/ProgressManager.h"
#include "scenes/views/DishShapes.h"

namespace Zuzuvidi::Views {

using Engine::Color;
using Engine::DrawImage;
using Engine::Vector2;
using Engine::Vector3;

void DrawSprite(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list,
                const std::string& sprite, Vector3 center, Vector2 size, Color color, Engine::FillMethod fill,
                float fillAmount) {
    // An empty name is the usual way for callers to say "nothing here", so they need not check it
    // themselves.
    if (sprite.empty() || color.a <= 0.0f) {
        return;
    }
    const float ppu = camera.PixelsPerUnit(screenSize);
    const Vector2 at = camera.WorldToScreenPoint(center, screenSize);
    DrawImage image;
    image.sprite = sprite;
    // The centre becomes the rectangle's corner by going back half the size: at 100 pixels a unit,
    // a 1.2 by 1.0 sprite centred on (400, 300) gets a 120 by 100 rectangle at (340, 250).
    image.rect = {at.x - size.x * ppu * 0.5f, at.y - size.y * ppu * 0.5f, size.x * ppu, size.y * ppu};
    image.color = color;
    image.fill = fill;
    image.fillAmount = fillAmount;
    list.Add(image);
}

namespace {

// The food level the kitchen has reached for a component (0 before the player has a profile).
int FoodLevel(ProgressManager& progress, const Level& level, FoodComponentEnum component) {
    if (progress.ProfileIsNull()) {
        return 0;
    }
    // The level ends up in sprite names, so it is held to 0..2; a stored 5 would ask for the
    // sprite of level 2.
    return std::clamp(progress.GetFoodLevel(level.Restaraunt(), component), 0, 2);
}

// The part a dish is built on; everything else on it is a topping.
bool IsBase(FoodComponentEnum component) {
    // A component added to the enum counts as a topping unless it is listed here.
    switch (component) {
        case FoodComponentEnum::RawMainDish:
        case FoodComponentEnum::MainDish:
        case FoodComponentEnum::Drink:
        case FoodComponentEnum::RawSecondDish:
        case FoodComponentEnum::SecondDish:
            return true;
        default:
            return false;
    }
}

// Blends each channel, alpha included, from a at t = 0 to b at t = 1. It does not clamp t, so
// callers must pass 0..1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void SlotView::Start() {
    if (slot != nullptr) {
        // LateUpdate rests while the slot is empty, and these two events wake it. A new way to put
        // a dish into the slot must raise one of them, or the dish would not be drawn.
        _slotFilled += slot->StartCookingHandler.Subscribe([this] { SetHookResting(kLateUpdate, false); });
        _slotFilled +=
            slot->CookCompleteHandler.Subscribe([this](bool) { SetHookResting(kLateUpdate, false); });
    }
}

void SlotView::LateUpdate() {
    // Cleared first, so that an emptied slot leaves no pointer into a dish that is gone.
    _dishSprite = nullptr;
    if (!slot || slot->isEmpty()) {
        // Nothing to show until a dish comes into the slot.
        SetHookResting(kLateUpdate, slot != nullptr);
        return;
    }
    const Dish& dish = slot->GetDish();
    // Counts only while the dish burns and returns to zero otherwise, so each burn starts its
    // smoke and flashing from the beginning.
    _burnClock = slot->IsBurning() ? _burnClock + GetTime().DeltaTime() : 0.0f;
    // Burnt is tested before cooking, so it wins if both hold; what is left counts as cooked.
    if (slot->IsBurnt()) {
        _dishSprite = &dish.BurntSprite();
    } else if (slot->IsCooking()) {
        _dishSprite = &dish.RawSprite();
    } else {
        _dishSprite = &dish.CookedSprite();
    }
    // The string is copied only when it may have changed. The address alone can't tell, since the
    // next dish may have its sprite at the same place; the dish generation covers that case. The
    // copy outlives the dish, unlike the pointer.
    if (_dishSprite != _lastSource || slot->DishGeneration() != _lastGeneration) {
        _lastSource = _dishSprite;
        _lastGeneration = slot->DishGeneration();
        _lastDishSprite = *_dishSprite;
    }
}

const std::string& SlotView::DishSprite() const {
    // The method returns a reference, so the empty result has to be an object that outlives the
    // call.
    static const std::string none;
    return _dishSprite != nullptr ? *_dishSprite : none;
}

void SlotView::Draw(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list) const {
    if (!slot || !slot->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    const Vector3 at = GetTransform().Position();
    // The plate is drawn even for an empty slot; the empty dish sprite is then skipped by
    // DrawSprite.
    DrawSprite(camera, screenSize, list, plateSprite, at, plateSize);
    // Burning replaces the rest of the drawing with its own dish, smoke and ring.
    if (slot->IsBurning()) {
        DrawBurning(camera, screenSize, list, at);
        return;
    }
    DrawSprite(camera, screenSize, list, DishSprite(), at + Vector3{0.0f, 0.08f, 0.0f}, dishSize);
    if (timer && timer->IsShown()) {
        // The ring sits near the plate's upper right corner and moves with the plate's size. A
        // full dark ring goes under the coloured one, so the part not yet filled stays visible.
        const Vector3 ring = at + Vector3{plateSize.x * 0.42f, plateSize.y * 0.45f, 0.0f};
        const Color back{0.15f, 0.1f, 0.08f, 0.55f * timer->Alpha()};
        DrawSprite(camera, screenSize, list, "ui/hud/timer_ring", ring, {0.5f, 0.5f}, back);
        DrawSprite(camera, screenSize, list, "ui/hud/timer_ring", ring, {0.5f, 0.5f},
                   Color::FromHex(0x6CC04A, timer->Alpha()), Engine::FillMethod::Radial360, timer->Fill());
    }
    if (slot->IsBurnt()) {
        DrawSprite(camera, screenSize, list, smokeSprite, at + Vector3{0.0f, 0.6f, 0.0f}, {0.7f, 0.7f},
                   Color{1, 1, 1, 0.8f});
    }
}

// A cooked dish that is burning must read as "take it now" without looking at the ring: it darkens towards
// charcoal, smoke rises and thickens, and a larger red ring flashes faster as the end nears.
void SlotView::DrawBurning(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list,
                           Vector3 at) const {
    // Clamped because Mix and the sizes below expect 0..1. At 0.5 the dish's red channel is 1 +
    // (0.45 - 1) * 0.5 = 0.725.
    const float burnt = std::clamp(slot->Progress(), 0.0f, 1.0f);
    const Color char_{0.45f, 0.33f, 0.27f, 1.0f};
    DrawSprite(camera, screenSize, list, DishSprite(), at + Vector3{0.0f, 0.08f, 0.0f}, dishSize,
               Mix(Color{1, 1, 1, 1}, char_, burnt));
    // Two wisps that rise and fade in turn, offset by half a cycle.
    for (int wisp = 0; wisp < 2; ++wisp) {
        // One cycle takes about 1.1 seconds. At a clock of 1 second the first wisp is at 0.9 of
        // its way and the second at 0.4.
        const float cycle = std::fmod(_burnClock * 0.9f + 0.5f * static_cast<float>(wisp), 1.0f);
        const float side = wisp == 0 ? -0.18f : 0.2f;
        const float size = 0.45f + 0.4f * burnt + 0.25f * cycle;
        // Alpha reaches zero as the cycle ends, which hides the wisp's jump back to the bottom.
        // With burnt and cycle both 0.5 it is (0.35 + 0.275) * 0.5, about 0.31.
        const float alpha = (0.35f + 0.55f * burnt) * (1.0f - cycle);
        DrawSprite(camera, screenSize, list, smokeSprite, at + Vector3{side, 0.35f + 0.55f * cycle, 0.0f},
                   {size, size}, Color{1, 1, 1, alpha});
    }
    if (timer && timer->IsShown()) {
        const Vector3 ring = at + Vector3{plateSize.x * 0.42f, plateSize.y * 0.45f, 0.0f};
        const float pace = 2.0f + 4.0f * burnt;  // flashes a second
        // The absolute cosine peaks once per unit of clock times pace, so pace really is flashes a
        // second, from 2 up to 6. The result stays within 0.5..1, so the ring dims but does not
        // vanish.
        const float flash = 0.5f + 0.5f * std::fabs(std::cos(_burnClock * pace * 3.14159265f));
        const Color back{0.15f, 0.1f, 0.08f, 0.6f * timer->Alpha()};
        DrawSprite(camera, screenSize, list, "ui/hud/timer_ring", ring, {0.62f, 0.62f}, back);
        DrawSprite(camera, screenSize, list, "ui/hud/timer_ring", ring, {0.62f, 0.62f},
                   Color::FromHex(0xE8463C, timer->Alpha() * flash), Engine::FillMethod::Radial360,
                   timer->Fill());
    }
}

void FlyingDishView::Draw(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list) const {
    if (from) {
        // The sprite is asked from the slot's view at each draw, so the flying dish keeps no
        // picture of its own.
        DrawSprite(camera, screenSize, list, from->LastDishSprite(), GetTransform().Position(), size);
    }
}

void SourceView::Construct(Engine::Container& container) {
    _progress = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void SourceView::Draw(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list) const {
    if (!source) {
        return;
    }
    const Vector3 at = GetTransform().Position();
    DrawSprite(camera, screenSize, list, traySprite, at, {1.2f, 1.0f});
    // Read at each draw, so a changed food level shows without telling this view. The icon's name
    // ends in that level, as in "_2".
    const int level = FoodLevel(*_progress, *_level, source->_foodComponent);
    const std::string icon =
        iconPrefix + std::string(EnumName(source->_foodComponent)) + "_" + std::to_string(level);
    DrawSprite(camera, screenSize, list, icon, at + Vector3{0.0f, 0.12f, 0.0f}, {0.85f, 0.85f});
    if (PlayAssists::DishShapes(_progress->Store())) {
        DrawSprite(camera, screenSize, list, DishShapeSprite(source->_foodComponent),
                   at + Vector3{0.42f, 0.4f, 0.0f}, {0.36f, 0.36f});
    }
}

namespace {
// The bubble's top stays under the HUD panels on the widest screens, where the camera shows the least height.
const Vector3 ClientBubbleOffset{0.0f, 2.1f, 0.0f};
// Draw and OrderScreenRect share these measures, so the reported rectangle follows the drawn
// bubble.
constexpr float ClientBubbleHeight = 1.5f;
// Sized for a phone held at arm's length: each dish about a finger wide, its toppings under it.
constexpr float ClientBubbleDishStep = 1.15f;
constexpr float ClientLikeSize = 0.45f;
// The like reaches 0.45 + 0.225 = 0.675 above the bubble's centre, below its top edge at 0.75, so
// it needs no extra height in OrderScreenRect.
constexpr float ClientLikeRise = 0.45f;
// The patience bar under the bubble.
const Vector3 ClientBarOffset{0.0f, 1.2f, 0.0f};
// The fill is drawn at 1.52 by 0.17, which leaves a rim of 0.04 at the sides and 0.035 above and
// below.
constexpr Vector2 ClientBarSize{1.6f, 0.24f};
}  // namespace

void ClientView::Construct(Engine::Container& container) {
    _menu = &container.Get<FoodMenu>();
    _progress = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void ClientView::DrawToppings(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list,
                              DishEnum dish, Vector3 under) const {
    // Without a menu or a sprite prefix the dish is shown without its toppings.
    if (!_menu || !_menu->Menu || componentPrefix.empty()) {
        return;
    }
    std::vector<FoodComponentEnum> toppings;
    for (FoodComponentEnum component : _menu->Menu->GetDish(dish).FoodComponents) {
        if (!IsBase(component)) {
            toppings.push_back(component);
        }
    }
    const float badge = 0.48f;
    const bool shapes = PlayAssists::DishShapes(_progress->Store());
    // Centres the row: three toppings start at -0.48 and end at 0.48, one sits at 0. The inner
    // condition keeps the unsigned size from wrapping around when there are none.
    float x = -0.5f * badge * static_cast<float>(toppings.size() - (toppings.empty() ? 0 : 1));
    for (FoodComponentEnum topping : toppings) {
        const Vector3 at = under + Vector3{x, 0.0f, 0.0f};
        DrawSprite(camera, screenSize, list, "ui/client/topping_badge", at, {badge, badge});
        DrawSprite(camera, screenSize, list,
                   componentPrefix + std::string(EnumName(topping)) + "_" +
                       std::to_string(FoodLevel(*_progress, *_level, topping)),
                   at, {badge * 0.8f, badge * 0.8f});
        if (shapes) {
            DrawSprite(camera, screenSize, list, DishShapeSprite(topping), at + Vector3{0.19f, -0.19f, 0.0f},
                       {badge * 0.55f, badge * 0.55f});
        }
        x += badge;
    }
}

void ClientView::Draw(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list) const {
    if (!client || !client->IsWaiting()) {
        return;
    }
    const Vector3 at = GetTransform().Position();
    const Vector3 bubble = at + ClientBubbleOffset;
    const auto& dishes = client->Order();
    // A waiting client with an empty order gets a bubble only if any dish will do; it then holds a
    // question mark.
    if (dishes.empty() && !client->AnyOrder()) {
        return;
    }
    const float width = BubbleWidth();
    DrawSprite(camera, screenSize, list, "ui/client/bubble", bubble, {width, ClientBubbleHeight});
    // Centred like the toppings: two dishes stand at -0.575 and 0.575.
    float x = -ClientBubbleDishStep * 0.5f * static_cast<float>(dishes.size() - (dishes.empty() ? 0 : 1));
    for (DishEnum dish : dishes) {
        DrawSprite(camera, screenSize, list, orderPrefix + std::string(EnumName(dish)),
                   bubble + Vector3{x, 0.2f, 0.0f}, {1.05f, 1.05f});
        DrawToppings(camera, screenSize, list, dish, bubble + Vector3{x, -0.33f, 0.0f});
        x += ClientBubbleDishStep;
    }
    if (client->AnyOrder() && dishes.empty()) {
        Engine::DrawText text;
        text.runs = {{Engine::TextRun::Kind::Text, "?", 0}};
        const float ppu = camera.PixelsPerUnit(screenSize);
        const Vector2 p = camera.WorldToScreenPoint(bubble, screenSize);
        // A square one world unit wide around the bubble's centre, with the font scaled by the
        // same factor, so the mark keeps its proportion to the bubble on any screen.
        text.rect = {p.x - 0.5f * ppu, p.y - 0.5f * ppu, ppu, ppu};
        text.fontSize = 0.7f * ppu;
        text.bold = true;
        list.Add(text);
    }
    if (bar) {
        const Vector3 barAt = at + ClientBarOffset;
        DrawSprite(camera, screenSize, list, "ui/client/patience_frame", barAt, ClientBarSize);
        const float fill = std::clamp(bar->Fill(), 0.0f, 1.0f);
        // The limits belong to the lower colour: exactly 0.6 is already yellow and exactly 0.3
        // red.
        const Color color = fill > 0.6f ? Color::FromHex(0x6CC04A)
                                        : (fill > 0.3f ? Color::FromHex(0xFFC83D) : Color::FromHex(0xE8463C));
        DrawSprite(camera, screenSize, list, "ui/client/patience_fill", barAt, {1.52f, 0.17f}, color,
                   Engine::FillMethod::Horizontal, fill);
    }
    if (client->HasLike() && like && like->ActiveSelf()) {
        DrawSprite(camera, screenSize, list, "ui/client/heart_like",
                   bubble + Vector3{width * 0.5f, ClientLikeRise, 0.0f}, {ClientLikeSize, ClientLikeSize});
    }
}

float ClientView::BubbleWidth() const {
    // A client that is not waiting is measured as if it had one dish, so the width is never zero.
    const std::size_t dishes = client != nullptr && client->IsWaiting() ? client->Order().size() : 1;
    // One dish gives 1.15 + 0.5 = 1.65 and is raised to 1.7; two give 2.8 and three 3.95.
    return std::max(1.7f, ClientBubbleDishStep * static_cast<float>(std::max<std::size_t>(dishes, 1)) + 0.5f);
}

// Gives the screen rectangle around bubble, patience bar and like. It does not ask whether the
// client is waiting or the like is shown, so a like that appears does not change it.
Engine::Rect ClientView::OrderScreenRect(const Engine::Camera& camera, Vector2 screenSize) const {
    const float ppu = camera.PixelsPerUnit(screenSize);
    const Vector3 at = GetTransform().Position();
    const Vector2 bubble = camera.WorldToScreenPoint(at + ClientBubbleOffset, screenSize);
    const Vector2 bar = camera.WorldToScreenPoint(at + ClientBarOffset, screenSize);
    const float width = std::max(BubbleWidth(), ClientBarSize.x);
    // The like sits on the bubble's right edge and reaches a little past it.
    const float left = bubble.x - 0.5f * width * ppu;
    // With one dish at 100 pixels a unit, the left edge is 85 pixels from the centre and the right
    // one 85 + 22.5 = 107.5.
    const float right = bubble.x + (0.5f * width + 0.5f * ClientLikeSize) * ppu;
    // Screen y grows downwards, so the top is the smaller value. Taking both extremes keeps the
    // rectangle right if the bar's offset is changed.
    const float top =
        std::min(bubble.y - 0.5f * ClientBubbleHeight * ppu, bar.y - 0.5f * ClientBarSize.y * ppu);
    const float bottom =
        std::max(bubble.y + 0.5f * ClientBubbleHeight * ppu, bar.y + 0.5f * ClientBarSize.y * ppu);
    return {left, top, right - left, bottom - top};
}

void WalkerView::Update() {
    const Vector3 now = GetTransform().Position();
    const Vector3 moved = now - _lastPosition;
    // Walking is judged by the change of position since the last update, whatever moved the
    // object. The small threshold ignores rounding noise, and z is not looked at.
    _walking = std::fabs(moved.x) + std::fabs(moved.y) > 1e-4f;
    _lastPosition = now;
    if (_walking) {
        // The clock stands still with the walker, so the stride goes on where it stopped.
        _walkClock += GetTime().DeltaTime();
    }
}

void WalkerView::Draw(const Engine::Camera& camera, Vector2 screenSize, Engine::DrawList& list) const {
    // The step cycle lasts 0.4 seconds: a clock of 0.5 leaves 0.1 and the plain sprite, 0.7 leaves
    // 0.3 and the "_walk" one. A standing walker shows the plain sprite.
    const bool secondFrame = _walking && std::fmod(_walkClock, 0.4f) > 0.2f;
    DrawSprite(camera, screenSize, list, secondFrame ? sprite + "_walk" : sprite, GetTransform().Position(),
               size);
}

}  // namespace Zuzuvidi::Views
