/*
 * Creates the scene objects for a loaded layout and returns a lookup from widget paths to those
 * objects. BuildUiLayout starts BuildWidget on each top widget, which recurses through the
 * children; all calls share the one lookup and the one list of portrait placements. That list
 * becomes a single component on the parent when the tree is finished. Game code then asks
 * UiWidgets for an object or one of its parts and gets a reference or an exception, never null.
 */
#include "services/ui/UiLayoutBuilder.h"

#include <stdexcept>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizedTextMesh.h"
#include "services/localization/TextTable.h"
#include "services/ui/PortraitPlacements.h"

namespace Zuzuvidi {
namespace {

void BuildWidget(Engine::Scene& scene, Engine::GameObject& parent, const UiWidgetLayout& widget,
                 const std::string& parentPath, const TextTable& texts,
                 const std::optional<Engine::DisabledLook>& layoutLook, UiWidgets& built,
                 std::vector<PortraitPlacements::Entry>& placements) {
    auto& object = scene.CreateObject(widget.name, &parent);
    // Both places are stored, since turning the screen back needs the landscape one again. The
    // entry keeps a pointer to the object, not a copy.
    if (widget.portrait) {
        placements.push_back({&object, LandscapePlacement(widget), *widget.portrait});
    }
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(widget.anchorMin, widget.anchorMax);
    rect.SetPivot(widget.pivot);
    rect.SetAnchoredPosition(widget.position);
    rect.SetSizeDelta(widget.size);
    if (widget.image) {
        auto& image = object.AddComponent<Engine::Image>();
        image.SetSprite(widget.image->sprite);
        image.SetColor(widget.image->color);
        image.SetFillMethod(widget.image->fill);
        image.SetFillAmount(widget.image->fillAmount);
        image.SetRaycastTarget(widget.image->catchesTaps);
    }
    if (widget.text) {
        auto& text = object.AddComponent<Engine::Text>();
        // With an empty key there is nothing to look up and the text starts blank.
        text.SetText(widget.text->key.empty() ? std::string() : texts.Get(widget.text->key));
        text.SetFontSize(widget.text->fontSize);
        text.SetColor(widget.text->color);
        text.SetOutline(widget.text->outline);
        text.SetBold(widget.text->bold);
        // A label is not a target for taps, so it does not catch those meant for the button it
        // lies on.
        text.SetRaycastTarget(false);
        if (!widget.text->key.empty()) {
            // Shows the key's text in the run's language, and again whenever the language changes.
            object.AddComponent<Nixa::LocalizedTextMesh>(widget.text->key);
        }
    }
    if (widget.button) {
        // The widget's own look replaces the layout's as a whole; the two are not mixed field by
        // field.
        object.AddComponent<Engine::Button>().SetDisabledLook(widget.disabledLook ? widget.disabledLook
                                                                                  : layoutLook);
    }
    // A top widget's path is its bare name: "GoalPanel" first, then "GoalPanel/Count" for its
    // child, the same form FindWidget takes.
    const std::string path = parentPath.empty() ? widget.name : parentPath + "/" + widget.name;
    built.Add(path, object);
    for (const auto& child : widget.children) {
        BuildWidget(scene, object, child, path, texts, layoutLook, built, placements);
    }
    // Comes last, when the children are built and registered, so hidden widgets can be found by
    // path too.
    if (!widget.active) {
        object.SetActive(false);
    }
}

}  // namespace

Engine::GameObject& UiWidgets::Object(const std::string& path) const {
    const auto it = _objects.find(path);
    if (it == _objects.end()) {
        // Missing always throws, so the end iterator is not dereferenced below.
        Missing(path, "a widget");
    }
    return *it->second;
}

template <typename T>
T& UiWidgets::Part(const std::string& path, const char* what) const {
    // Object throws first when the path itself is unknown, so the message tells a missing widget
    // from one that lacks the part.
    T* part = Object(path).GetComponent<T>();
    if (part == nullptr) {
        Missing(path, what);
    }
    return *part;
}

Engine::Image& UiWidgets::Image(const std::string& path) const {
    return Part<Engine::Image>(path, "an image");
}

Engine::Text& UiWidgets::Text(const std::string& path) const {
    return Part<Engine::Text>(path, "a text");
}

Engine::Button& UiWidgets::Button(const std::string& path) const {
    return Part<Engine::Button>(path, "a button");
}

void UiWidgets::Missing(const std::string& path, const char* what) {
    throw std::logic_error("UI layout: the game needs " + std::string(what) + " at \"" + path +
                           "\", and the layout has none");
}

UiWidgets BuildUiLayout(Engine::Scene& scene, Engine::GameObject& parent, const UiLayout& layout,
                        const TextTable& texts) {
    UiWidgets built;
    std::vector<PortraitPlacements::Entry> placements;
    for (const auto& widget : layout.widgets) {
        BuildWidget(scene, parent, widget, "", texts, layout.disabledLook, built, placements);
    }
    // A layout with no portrait places gets no component and does not react to the screen's shape.
    if (!placements.empty()) {
        parent.AddComponent<PortraitPlacements>(std::move(placements));
    }
    return built;
}

}  // namespace Zuzuvidi
