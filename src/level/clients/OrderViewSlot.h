#pragma once
// One dish in a client's order bubble: an image per food component (the component's icon at its current food
// level), plus a bonus image for the first component's bonus icon or, for a client who takes any dish, the
// any-dish sign. The slot keeps what each image shows and passes it on to the UI images it is given.

#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"

namespace Engine {
class Image;
}

namespace Zuzuvidi {

class FoodMenu;
class Level;
class ProgressManager;

class OrderViewSlot : public Engine::Component {
public:
    struct SlotImage {
        bool Shown = false;
        std::string Sprite;
    };

    explicit OrderViewSlot(int imageCount = 3, std::string anyOrderSprite = "order/AnyOrder")
        : _images(static_cast<std::size_t>(imageCount)), _anyOrderSprite(std::move(anyOrderSprite)) {}

    // Scene set-up: the UI images, one per component, and the bonus image (any may be null).
    void SetImages(std::vector<Engine::Image*> images, Engine::Image* bonusImage) {
        _imageViews = std::move(images);
        _bonusImageView = bonusImage;
    }

    void Construct(Engine::Container& container) override;

    void SetComponents(const std::vector<FoodComponentEnum>& components, bool isAnyOrder);

    const std::vector<SlotImage>& Images() const { return _images; }
    const SlotImage& BonusImage() const { return _bonusImage; }

private:
    int FoodLevel(FoodComponentEnum component) const;
    void ShowImages();
    void SetComponentsState(const std::vector<FoodComponentEnum>& components, bool isAnyOrder);

    std::vector<SlotImage> _images;
    SlotImage _bonusImage;
    std::vector<Engine::Image*> _imageViews;
    Engine::Image* _bonusImageView = nullptr;
    std::string _anyOrderSprite;
    FoodMenu* _foodMenu = nullptr;
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
};

}  // namespace Zuzuvidi
