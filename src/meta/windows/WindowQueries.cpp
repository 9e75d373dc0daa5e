/*
 * These lookups return null, or "none" for the top window's name, when nothing matches, so callers
 * have to check. The top window comes from the scene's stack, while a window looked up by name is
 * found among the scene's objects and need not be on top.
 */
#include "meta/windows/WindowQueries.h"

#include <functional>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowStack.h"

namespace Zuzuvidi::UI {

std::string TopWindowName(Engine::Scene& scene) {
    // Optional: a scene without windows has no stack.
    const auto* stack = scene.GetContainer().TryGet<WindowStack>();
    return stack != nullptr ? stack->TopName() : std::string("none");
}

BaseWindow* OpenWindowNamed(const Engine::Scene& scene, const std::string& name) {
    for (BaseWindow* window : scene.FindObjectsOfType<BaseWindow>(true)) {
        // A closed window of the same name is passed over.
        if (window->IsOpened() && window->WindowName() == name) {
            return window;
        }
    }
    return nullptr;
}

// A slash in the text selects an exact walk from the window's object; a plain name is searched at
// any depth below it.
Engine::Button* WindowButton(const BaseWindow& window, const std::string& nameOrPath) {
    const Engine::GameObject& root = window.GetGameObject();
    if (nameOrPath.find('/') != std::string::npos) {
        const Engine::GameObject* current = &root;
        std::size_t start = 0;
        while (current != nullptr) {
            const auto end = nameOrPath.find('/', start);
            // For "Panel/Play" the first pass looks up "Panel" (end is 5, start becomes 6) and the
            // second takes the rest, "Play". A missing step makes current null and ends the walk.
            current =
                current->FindChild(nameOrPath.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        return current != nullptr ? current->GetComponent<Engine::Button>() : nullptr;
    }
    // A std::function, because the lambda has to call itself by name.
    std::function<Engine::Button*(const Engine::GameObject&)> search =
        [&](const Engine::GameObject& object) -> Engine::Button* {
        for (const auto& child : object.Children()) {
            // Depth first: a child's whole subtree is searched before its next sibling. A matching
            // name without a button does not stop the search.
            if (child->Name() == nameOrPath) {
                if (auto* button = child->GetComponent<Engine::Button>()) {
                    return button;
                }
            }
            if (auto* found = search(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    return search(root);
}

}  // namespace Zuzuvidi::UI
