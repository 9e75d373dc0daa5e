/*
 * Turns the components of one dish into icons and passes them to the UI images. SetComponents
 * first rebuilds the kept state in SetComponentsState, then ShowImages copies it to the views, so
 * the state stays complete even where a view is null. Each icon is picked by the food level that
 * ProgressManager holds for the level's restaurant, which is why Construct must have run before
 * any dish is set.
 */
#include "level/clients/OrderViewSlot.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "level/Level.h"
#include "level/config/FoodMenu.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

namespace {
// The entry for the level, or the last one when the level is past the table (logged), or nothing.
std::string PickSprite(const std::vector<std::string>& sprites, int level, FoodComponentEnum component) {
    if (sprites.empty()) {
        return {};
    }
    // With three sprites, level 2 takes the last one normally, while level 3 logs a warning and
    // takes that same sprite.
    if (level < 0 || level >= static_cast<int>(sprites.size())) {
        Engine::Log::Warning(Engine::Log::Cat("OrderViewSlot: food level ", level, " of ",
                                              EnumName(component), " has no icon; the last one is shown"));
        return level < 0 ? sprites.front() : sprites.back();
    }
    return sprites[static_cast<std::size_t>(level)];
}
}  // namespace

void OrderViewSlot::Construct(Engine::Container& container) {
    _foodMenu = &container.Get<FoodMenu>();
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

int OrderViewSlot::FoodLevel(FoodComponentEnum component) const {
    return _progressManager->GetFoodLevel(_level->Restaraunt(), component);
}

namespace {
void Show(Engine::Image* view, const OrderViewSlot::SlotImage& image) {
    if (!view) {
        return;
    }
    view->GetGameObject().SetActive(image.Shown);
    // A hidden image keeps its old sprite; SetSprite runs again whenever it is next shown.
    if (image.Shown) {
        view->SetSprite(image.Sprite);
    }
}
}  // namespace

void OrderViewSlot::ShowImages() {
    // The two lists may differ in length; the shorter one sets how many images are updated.
    for (std::size_t i = 0; i < _imageViews.size() && i < _images.size(); ++i) {
        Show(_imageViews[i], _images[i]);
    }
    Show(_bonusImageView, _bonusImage);
}

void OrderViewSlot::SetComponents(const std::vector<FoodComponentEnum>& components, bool isAnyOrder) {
    SetComponentsState(components, isAnyOrder);
    ShowImages();
}

void OrderViewSlot::SetComponentsState(const std::vector<FoodComponentEnum>& components, bool isAnyOrder) {
    // Everything is cleared first, so a dish of one component leaves no icons behind from an
    // earlier dish of three.
    for (auto& image : _images) {
        image = SlotImage{};
    }
    _bonusImage = SlotImage{};
    if (isAnyOrder) {
        _bonusImage = SlotImage{true, _anyOrderSprite};
        return;
    }
    if (!_foodMenu->Menu) {
        return;
    }
    const auto& menuComponents = _foodMenu->Menu->FoodComponents;
    // Components beyond the number of images are dropped without a message.
    for (std::size_t i = 0; i < components.size() && i < _images.size(); ++i) {
        const auto& food = menuComponents.GetValue(components[i]);
        _images[i] = SlotImage{true, PickSprite(food.Icons(), FoodLevel(components[i]), components[i])};
    }
    // A dish of a single component gets no bonus image, even when that component has bonus icons.
    if (components.size() > 1) {
        const auto& first = menuComponents.GetValue(components.front());
        if (first.BonusIcons().Enabled()) {
            _bonusImage = SlotImage{true, PickSprite(first.BonusIcons().Value(),
                                                     FoodLevel(components.front()), components.front())};
        }
    }
}

}  // namespace Zuzuvidi
