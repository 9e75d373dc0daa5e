/*
 * Turns a list of food components into sprite names on the plate's images, matching them by
 * position: image 0 takes component 0, and so on. Each sprite comes from the component's menu
 * icons, indexed by the level the progress manager reports. Construct has to run first, because
 * SetComponents uses the three pointers unchecked.
 */
#include "level/dish/FlyingDish.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/config/FoodMenu.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void FlyingDish::Construct(Engine::Container& container) {
    _foodMenu = &container.Get<FoodMenu>();
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void FlyingDish::SetComponents(const std::vector<FoodComponentEnum>& components) {
    for (std::size_t i = 0; i < _images.size(); ++i) {
        Image& image = _images[i];
        image.Shown = i < components.size();
        if (!image.Shown) {
            continue;
        }
        const FoodComponentEnum component = components[i];
        // The menu is tested first because the length is read through it. A component that fails
        // leaves its image shown with an empty sprite name.
        if (!_foodMenu->Menu || !IsDeclared(component) ||
            ToIndex(component) >= _foodMenu->Menu->FoodComponents.Length()) {
            Engine::Log::Error(
                Engine::Log::Cat("FlyingDish: no menu entry for component ", ToIndex(component)));
            image.Sprite.clear();
            continue;
        }
        const auto& icons = _foodMenu->Menu->FoodComponents.GetValue(component).Icons();
        const int level = _progressManager->GetFoodLevel(_level->Restaraunt(), component);
        if (icons.empty()) {
            image.Sprite.clear();
            continue;
        }
        // With three icons, level 5 picks icon 2 and level -1 picks icon 0.
        image.Sprite =
            icons[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(icons.size()) - 1))];
    }
    if (components.size() > _images.size()) {
        Engine::Log::Error(Engine::Log::Cat("FlyingDish: [", Name(), "] shows ", _images.size(), " of ",
                                            components.size(), " components"));
    }
}

}  // namespace Zuzuvidi
