#include "scenes/views/DishShapes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "common/EnumTraits.h"
#include "engine/World.h"
#include "engine/render/SceneDrawing.h"
#include "progress/PlayAssistOptions.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;

// The toppings that stand side by side in one kitchen (one kind's upgrades and decorations) never share a
// shape, and a base has none.
TEST(DishShapes, EveryToppingOfAKindHasAShapeOfItsOwn) {
    std::map<std::string, std::set<std::string>> shapesByKind;
    for (auto component : AllValues<FoodComponentEnum>()) {
        const std::string name(EnumName(component));
        const std::string shape = Views::DishShapeSprite(component);
        const bool base = name.find("Up") == std::string::npos && name.find("Dec") == std::string::npos;
        EXPECT_EQ(shape.empty(), base) << name;
        if (!base) {
            const std::string kind = name.substr(0, name.find_first_of("UD", 1));
            EXPECT_TRUE(shapesByKind[kind].insert(shape).second) << name << " repeats " << shape;
        }
    }
}

int ShapesDrawn(WindowsTest::LevelWindowsFixture& f) {
    Engine::DrawList list;
    Engine::CollectDrawList(f.session->World(), {1280.0f, 720.0f}, list);
    int shapes = 0;
    for (const auto& command : list.Commands()) {
        if (const auto* image = std::get_if<Engine::DrawImage>(&command)) {
            shapes += image->sprite.rfind("ui/shapes/", 0) == 0 ? 1 : 0;
        }
    }
    return shapes;
}

// Level 29 has seven toppings on its sources; with the option off the kitchen looks as it always did.
TEST(DishShapes, TheKitchenShowsTheShapesOnlyWithTheOptionOn) {
    for (bool on : {false, true}) {
        WindowsTest::LevelWindowsFixture f(29);
        PlayAssists::SetDishShapes(f.session->Store(), on);
        f.Play();
        f.session->Advance(1.0);
        if (on) {
            EXPECT_GE(ShapesDrawn(f), 7);
        } else {
            EXPECT_EQ(ShapesDrawn(f), 0);
        }
    }
}

}  // namespace
