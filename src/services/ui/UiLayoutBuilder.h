#pragma once
// Builds a screen-space UI layout into a scene: one object with a RectTransform per widget, its Image, Text
// (the key's text from the table) and Button. The result finds the built objects by their path of names, and
// a widget the game needs but the layout lacks is a wiring fault (content validation reports it first).

#include <map>
#include <string>

#include "engine/GameObject.h"
#include "services/ui/UiLayout.h"

namespace Engine {
class Button;
class Image;
class Scene;
class Text;
}  // namespace Engine

namespace Zuzuvidi {

class TextTable;

class UiWidgets {
public:
    // The object of the widget at a path ("GoalPanel/Count"); throws naming the path when there is none.
    Engine::GameObject& Object(const std::string& path) const;
    // The part a widget shows or drives; throws naming the path when the widget lacks it.
    Engine::Image& Image(const std::string& path) const;
    Engine::Text& Text(const std::string& path) const;
    Engine::Button& Button(const std::string& path) const;
    bool Has(const std::string& path) const { return _objects.contains(path); }

    void Add(std::string path, Engine::GameObject& object) { _objects.emplace(std::move(path), &object); }

private:
    template <typename T>
    T& Part(const std::string& path, const char* what) const;
    [[noreturn]] static void Missing(const std::string& path, const char* what);

    std::map<std::string, Engine::GameObject*> _objects;
};

UiWidgets BuildUiLayout(Engine::Scene& scene, Engine::GameObject& parent, const UiLayout& layout,
                        const TextTable& texts);

}  // namespace Zuzuvidi
