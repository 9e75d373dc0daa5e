#pragma once
// A plate that shows a dish by its components: one icon per component, each at the component's current food
// level; the plate's other images are hidden.

#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"

namespace Zuzuvidi {

class FoodMenu;
class Level;
class ProgressManager;

class FlyingDish : public Engine::Component {
public:
    // One of the plate's sprite renderers.
    struct Image {
        std::string Sprite;
        bool Shown = false;
    };
    // Authored: the plate's images (their number is the most components it can show).
    std::vector<Image> _images;

    void Construct(Engine::Container& container) override;

    void SetComponents(const std::vector<FoodComponentEnum>& components);

private:
    const FoodMenu* _foodMenu = nullptr;
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
};

}  // namespace Zuzuvidi
