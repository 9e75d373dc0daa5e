#include "scenes/StartScreenArt.h"

#include <cmath>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/display/DrawList.h"
#include "engine/display/Screen.h"
#include "engine/render/SceneDrawing.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameContent.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

// The layouts of the first screen a returning player sees: the map and what sits over it from its first
// frame (its daily buttons, the shop's and the adventure's buttons, the offers and the assistants, and the
// loading screen, which fades out over the map's first frames). The splash on the way is held back on a
// quick start, so its art is not needed first.
constexpr const char* StartLayouts[] = {"map",     "dailybuttons", "shopbutton", "adventure",
                                        "assists", "glimbleicons", "burgers",    "loading"};

// Switches on the widgets below a layout's top level that are authored hidden (a locked truck, a button that
// comes with progress): the game shows them by its state, which is not known here. Hidden top-level widgets
// are windows, which the first screens do not show.
void ShowStateVariants(Engine::GameObject& widget, bool topLevel) {
    for (const auto& child : widget.Children()) {
        if (!child->ActiveSelf()) {
            if (!topLevel) {
                child->SetActive(true);
            }
            continue;
        }
        ShowStateVariants(*child, false);
    }
}

int Pixels(float size) {
    return std::max(1, static_cast<int>(std::ceil(std::fabs(size))));
}

}  // namespace

std::vector<StartScreenImage> StartScreenArt(const GameContent& content, Engine::Vector2 screenSize) {
    // Each layout on a canvas of its own in a world of its own, with nothing of the game around it.
    Engine::World world;
    Engine::Screen screen(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    world.ProjectContainer().Bind(screen);
    for (const char* name : StartLayouts) {
        if (const UiLayout* layout = content.Layout(name)) {
            auto& canvasObject = world.ActiveScene().CreateObject(name);
            canvasObject.AddComponent<Engine::Canvas>();
            BuildUiLayout(world.ActiveScene(), canvasObject, *layout, content.Texts());
            ShowStateVariants(canvasObject, true);
        }
    }
    Engine::DrawList list;
    list.SetScreenSize(screenSize);
    Engine::CollectDrawList(world, screenSize, list);
    std::vector<StartScreenImage> images;
    for (const Engine::DrawCommand& command : list.Commands()) {
        if (const auto* image = std::get_if<Engine::DrawImage>(&command)) {
            if (image->color.a > 0.0f && !image->sprite.empty()) {
                images.push_back({image->sprite, Pixels(image->rect.width), Pixels(image->rect.height)});
            }
        }
    }
    return images;
}

}  // namespace Zuzuvidi
