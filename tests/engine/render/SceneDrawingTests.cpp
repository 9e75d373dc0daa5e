/*
 * Turns small worlds into draw lists with CollectDrawList and checks the order, the pixel geometry
 * and the colours of the commands. Objects seen by the camera come first, then the canvases by
 * sorting order, and inside a canvas a parent comes before its children. The expected numbers come
 * from the screen size passed to the call, so the same world gives other pixels on another screen.
 * The last test draws one world three times while its buttons change, comparing the later lists
 * with the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/UiWorld.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// Reduces a list to one name per command, so a test can compare the whole order at once;
// rectangles and texts, which have no sprite of their own, become markers.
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
    // Sorting order decides first and depth second: world/front is made first but has order 1, so
    // it comes last, and among the two with order 0 the one at z 5 is drawn before the one at z
    // -5.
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

    // Top is made before Bottom but has sorting order 5 against 1, so its element must still be
    // drawn after all of Bottom's.
    auto& top = ui.MakeCanvas("Top", 5);
    ui.MakeElement<TapReceiver>("top", top.GetGameObject(), {100, 100});
    auto& bottom = ui.MakeCanvas("Bottom", 1);
    auto& parent = ui.MakeElement<TapReceiver>("parent", bottom.GetGameObject(), {100, 100});
    // The child follows its parent directly and comes before the sibling, which shows that the
    // hierarchy is walked depth first.
    ui.MakeElement<TapReceiver>("child", parent.GetGameObject(), {10, 10});
    ui.MakeElement<TapReceiver>("sibling", bottom.GetGameObject(), {100, 100});
    auto& hidden = ui.MakeElement<TapReceiver>("hidden", bottom.GetGameObject(), {100, 100});
    // Only the Image is disabled, not its object; that alone must keep the element out of the
    // list.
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
    // The canvas and the panel each have a group at 0.5, so what lies under both is drawn at 0.5 *
    // 0.5 = 0.25. The panel's own image is under its own group as well.
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& panel = ui.MakeElement<TapReceiver>("panel", canvas.GetGameObject(), {960, 540});
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& label =
        ui.MakeRect("Label", panel.GetGameObject(), {0, 0}, {100, 40}).GetGameObject().AddComponent<Text>();
    // The tag is a line break written in capitals; it becomes a run of its own, which gives the
    // three runs checked below: the word, the break and the digit.
    label.SetText("Level<BR>3");
    label.SetFontSize(30);
    ui.MakeCanvas("Blocker", 9).GetGameObject().AddComponent<InputBlocker>().SetColor({0, 0, 0, 0.5f});

    DrawList list;
    CollectDrawList(ui.world.World(), {3840, 2160}, list);  // twice the reference: everything doubles
    // The four commands are the truck, the panel's image, the label and the blocker, which is last
    // through its sorting order 9. The indexes below rely on this order, so a wrong size must stop
    // the test.
    ASSERT_EQ(list.Size(), 4u);
    const auto& truck = std::get<DrawImage>(list.Commands()[0]);
    EXPECT_NEAR(truck.rect.x, 1920 + (1 - 1) * 216, 1e-3);  // centre 1 unit right of the camera, 2 units wide
    // The screen's y grows downwards: from the middle at 1080, one unit up is 216 pixels, and half
    // of the sprite's height of one unit is another 108 up to its top edge.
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

namespace {

// A button with a look for when it cannot act draws its body, its label, an icon under it and a plain
// rectangle in that look while it cannot, and as authored again once it can; a button without one, and a
// button that only a fading window's group makes inert, keep their colours.
TEST(SceneDrawing, AButtonThatCannotActDrawsItsDisabledLookUntilItCanAgain) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    // Both buttons get the same green, so that a difference between them when disabled can only
    // come from the disabled look.
    auto& button = ui.MakeElement<Button>("buy", canvas.GetGameObject(), {400, 300});
    button.GetGameObject().GetComponent<Image>()->SetColor(Color::FromHex(0x4FAE36));
    button.SetDisabledLook(DisabledLook{0.0f, {0.8f, 0.8f, 0.8f, 1.0f}});
    auto& label =
        ui.MakeRect("Label", button.GetGameObject(), {0, 0}, {100, 40}).GetGameObject().AddComponent<Text>();
    label.SetText("Buy <sprite=\"sugar\" index=0>");
    label.SetColor(Color::White());
    label.SetOutline(Color::FromHex(0x357A24));
    ui.MakeElement<TapReceiver>("icon", button.GetGameObject(), {20, 20}, {30, 30});
    // An Image with no sprite set is drawn as a DrawRect, which is how the helper below tells the
    // shade from the other images.
    ui.MakeRect("Shade", button.GetGameObject(), {0, 0}, {10, 10})
        .GetGameObject()
        .AddComponent<Image>()
        .SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    auto& plain = ui.MakeElement<Button>("plain", canvas.GetGameObject(), {900, 300});
    plain.GetGameObject().GetComponent<Image>()->SetColor(Color::FromHex(0x4FAE36));

    struct Drawn {
        DrawImage body;
        DrawText label;
        DrawImage icon;
        DrawRect shade;
        DrawImage plain;
    };
    // Collects the world anew and sorts the commands by kind and sprite name. An image that is
    // neither the button nor the icon is taken for the plain button, so another image added to
    // this world would overwrite it.
    const auto draw = [&] {
        DrawList list;
        CollectDrawList(ui.world.World(), {1920, 1080}, list);
        Drawn drawn;
        for (const auto& command : list.Commands()) {
            if (const auto* image = std::get_if<DrawImage>(&command)) {
                (image->sprite == "ui/buy"    ? drawn.body
                 : image->sprite == "ui/icon" ? drawn.icon
                                              : drawn.plain) = *image;
            } else if (const auto* text = std::get_if<DrawText>(&command)) {
                drawn.label = *text;
            } else {
                drawn.shade = std::get<DrawRect>(command);
            }
        }
        return drawn;
    };
    // Grey means equal channels; the small tolerance leaves room for rounding when the channels
    // are mixed and scaled.
    const auto isGrey = [](Color c) { return std::abs(c.r - c.g) < 1e-4f && std::abs(c.g - c.b) < 1e-4f; };

    const Drawn normal = draw();
    EXPECT_FLOAT_EQ(normal.body.saturation, 1.0f);
    EXPECT_EQ(normal.body.color, Color::FromHex(0x4FAE36));
    EXPECT_EQ(normal.label.color, Color::White());
    EXPECT_FLOAT_EQ(normal.label.spriteSaturation, 1.0f);

    button.SetInteractable(false);
    plain.SetInteractable(false);
    const Drawn disabled = draw();
    EXPECT_FLOAT_EQ(disabled.body.saturation, 0.0f);
    EXPECT_TRUE(isGrey(disabled.body.color));
    // Green is the strongest channel of 0x4FAE36, at 174 of 255. A grey mixed from the three
    // channels can't exceed it, and the look's 0.8 lowers it further.
    EXPECT_LT(disabled.body.color.g, normal.body.color.g);
    EXPECT_TRUE(isGrey(disabled.label.color));
    EXPECT_LT(disabled.label.color.r, 1.0f) << "the white label is dimmed";
    EXPECT_TRUE(isGrey(disabled.label.outline));
    // The label's inline sprite is drawn from inside the text, so the text command carries a
    // saturation for it apart from the text's colour.
    EXPECT_FLOAT_EQ(disabled.label.spriteSaturation, 0.0f);
    EXPECT_FLOAT_EQ(disabled.icon.saturation, 0.0f);
    // The shade has no saturation to check, so the grey has to be in its colour already.
    EXPECT_TRUE(isGrey(disabled.shade.color));
    EXPECT_FLOAT_EQ(disabled.plain.saturation, 1.0f) << "a button without a disabled look";
    EXPECT_EQ(disabled.plain.color, Color::FromHex(0x4FAE36));

    button.SetInteractable(true);
    // The button may act again on its own, but the group around it now makes it inert. Comparing
    // whole commands with the first drawing shows that the group doesn't bring the disabled look
    // back.
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);  // a window fading out
    const Drawn again = draw();
    EXPECT_EQ(again.body, normal.body);
    EXPECT_EQ(again.label, normal.label);
    EXPECT_EQ(again.icon, normal.icon);
    EXPECT_EQ(again.shade, normal.shade);
}

}  // namespace
