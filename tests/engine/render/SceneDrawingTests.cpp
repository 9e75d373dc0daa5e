#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/UiWorld.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

std::vector<std::string> Sprites(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& command : list.Commands()) {
        if (const auto* image = std::get_if<DrawImage>(&command)) {
            names.push_back(image->sprite);
        } else if (std::holds_alternative<DrawRect>(command)) {
            names.push_back("#rect");
        } else {
            names.push_back("#text");
        }
    }
    return names;
}

TEST(SceneDrawing, WorldFirstThenCanvasesBySortingOrderThenHierarchy) {
    UiWorld ui;
    ui.MakeCamera();
    auto sprite = [&](const char* name, int order, float z) {
        auto& object = ui.world.Create(name);
        object.GetTransform().SetLocalPosition({0, 0, z});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(name);
        renderer.SetSortingOrder(order);
    };
    sprite("world/front", 1, 0);
    sprite("world/far", 0, 5);
    sprite("world/near", 0, -5);

    auto& top = ui.MakeCanvas("Top", 5);
    ui.MakeElement<TapReceiver>("top", top.GetGameObject(), {100, 100});
    auto& bottom = ui.MakeCanvas("Bottom", 1);
    auto& parent = ui.MakeElement<TapReceiver>("parent", bottom.GetGameObject(), {100, 100});
    ui.MakeElement<TapReceiver>("child", parent.GetGameObject(), {10, 10});
    ui.MakeElement<TapReceiver>("sibling", bottom.GetGameObject(), {100, 100});
    auto& hidden = ui.MakeElement<TapReceiver>("hidden", bottom.GetGameObject(), {100, 100});
    hidden.GetGameObject().GetComponent<Image>()->SetEnabled(false);

    DrawList list;
    CollectDrawList(ui.world.World(), {1920, 1080}, list);
    EXPECT_EQ(Sprites(list), (std::vector<std::string>{"world/far", "world/near", "world/front", "ui/parent",
                                                       "ui/child", "ui/sibling", "ui/top"}));
}

TEST(SceneDrawing, SpritesGoThroughTheCameraAndGroupsMultiplyAlpha) {
    UiWorld ui;
    auto& camera = ui.MakeCamera();
    camera.GetGameObject().GetTransform().SetLocalPosition({1, 0, 0});
    auto& object = ui.world.Create("Truck");
    object.GetTransform().SetLocalPosition({2, 1, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite("truck");
    renderer.SetSize({2, 1});

    auto& canvas = ui.MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& panel = ui.MakeElement<TapReceiver>("panel", canvas.GetGameObject(), {960, 540});
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& label =
        ui.MakeRect("Label", panel.GetGameObject(), {0, 0}, {100, 40}).GetGameObject().AddComponent<Text>();
    label.SetText("Level<BR>3");
    label.SetFontSize(30);
    ui.MakeCanvas("Blocker", 9).GetGameObject().AddComponent<InputBlocker>().SetColor({0, 0, 0, 0.5f});

    DrawList list;
    CollectDrawList(ui.world.World(), {3840, 2160}, list);  // twice the reference: everything doubles
    ASSERT_EQ(list.Size(), 4u);
    const auto& truck = std::get<DrawImage>(list.Commands()[0]);
    EXPECT_NEAR(truck.rect.x, 1920 + (1 - 1) * 216, 1e-3);  // centre 1 unit right of the camera, 2 units wide
    EXPECT_NEAR(truck.rect.y, 1080 - 216 - 108, 1e-3);
    EXPECT_NEAR(truck.rect.width, 432, 1e-3);
    const auto& image = std::get<DrawImage>(list.Commands()[1]);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_NEAR(image.rect.width, 400, 1e-3);
    const auto& text = std::get<DrawText>(list.Commands()[2]);
    EXPECT_EQ(text.runs.size(), 3u);
    EXPECT_FLOAT_EQ(text.fontSize, 60.0f);
    EXPECT_FLOAT_EQ(text.color.a, 0.25f);
    const auto& blocker = std::get<DrawRect>(list.Commands()[3]);
    EXPECT_FLOAT_EQ(blocker.rect.width, 3840.0f);
}

}  // namespace
