/*
 * Builds the assistant part of a scene on one canvas named AssistUI: the assist window, its map
 * button, the icon popup and that popup's own button. Each layout is built into a UiWidgets
 * lookup, and the code then hands the views pointers to widgets found there by path, so the
 * layouts' object names and the paths here must agree. Both windows end up inactive and are
 * reached through opener components that sit outside them. BuildAssistWindow comes first and calls
 * BuildIconPopup last, because the portal component needs pointers to both finished windows.
 */
#include "scenes/AssistWindowBuilder.h"

#include <string>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/assists/AssistPortalEvents.h"
#include "meta/assists/AssistWindow.h"
#include "meta/assists/AssistantToggle.h"
#include "meta/assists/GlimbleIconToggle.h"
#include "meta/assists/OpenAssistsWindowBtn.h"
#include "meta/assists/OpenGlimbleIconSelectionBtn.h"
#include "meta/assists/ZuzuvidIelectionPopup.h"
#include "meta/assists/ZuzuvidIpriteConfig.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"

namespace Zuzuvidi {
namespace {

// Levels of restaurant 1 to win before the button and each portrait open.
constexpr int ButtonUnlockLevel = 2;
struct PortraitUnlock {
    GlimbleAssist assist;
    int levelNum;
};
// This table also decides which assistants get a portrait: BuildAssistWindow loops over it, not
// over the enum. An assistant left out here has no toggle, checkmark or icon set in the window.
constexpr PortraitUnlock PortraitUnlocks[] = {
    {GlimbleAssist::SpeedUp, 0}, {GlimbleAssist::AddWaitingTime, 5}, {GlimbleAssist::BonusMoney, 10}};

// The effect's emblem, as the level's assistant icon shows it, and the assistant's portrait.
std::string IconOf(GlimbleAssist assist) {
    return "ui/hud/assist_" + std::string(EnumName(assist));
}
std::string PortraitOf(GlimbleAssist assist) {
    return "ui/assists/" + std::string(EnumName(assist));
}

// The character button and the icon popup, with a toggle per character.
UI::ZuzuvidIelectionPopup& BuildIconPopup(Engine::Scene& scene, Engine::GameObject& canvas,
                                          const GameContent& content) {
    // One sprite config, bound in the scene's container, is shared by the popup, each icon entry
    // and the opener. They hold plain pointers to it, so it has to outlive them.
    const auto& sprites = scene.GetContainer().BindNew<UI::ZuzuvidIpriteConfig>();
    UiWidgets w;
    auto& popup = UI::BuildWindow<UI::ZuzuvidIelectionPopup>(
        scene, canvas, RequiredWindowLayout(content, GlimbleIconsLayout), content.Texts(),
        "ZuzuvidIelectionPopup", w);
    const std::string panel = "ZuzuvidIelectionPopup/Panel/";
    popup._glimbleNameText = &w.Text(panel + "Name");
    popup._glimbleDescriptionText = &w.Text(panel + "Description");
    popup._selectedImage = &w.Image(panel + "Selected");
    popup._spriteConfig = &sprites;
    auto& group = w.Object(panel + "Icons").AddComponent<Engine::ToggleGroup>();
    // The loop covers the whole enum, so a new value needs an object of that name under Icons in
    // the layout, with a Frame and a Portrait child. The enum's name text is the path segment, and
    // renaming a value means renaming the object too.
    for (GlimbleEnum glimble : AllValues<GlimbleEnum>()) {
        const std::string path = panel + "Icons/" + std::string(EnumName(glimble));
        auto& object = w.Object(path);
        auto& toggle = object.AddComponent<Engine::Toggle>();
        toggle.SetGroup(&group);
        toggle.SetGraphic(&w.Image(path + "/Frame"));
        auto& entry = object.AddComponent<UI::GlimbleIconToggle>();
        entry._glimble = glimble;
        entry._zuzuvidIelectionPopup = &popup;
        entry._toggle = &toggle;
        entry._image = &w.Image(path + "/Portrait");
        entry._spriteConfig = &sprites;
        // The popup finds a toggle by character through this map, while the entry above holds the
        // way back to the popup. Both directions are set in the same pass so that they cannot
        // disagree.
        popup._toggles.SetValue(glimble, &toggle);
    }
    popup.GetGameObject().SetActive(false);

    // IconButton lies beside the popup in the layout, not under it, so switching the popup off
    // above leaves the button usable.
    auto& opener = w.Object("IconButton").AddComponent<UI::OpenGlimbleIconSelectionBtn>();
    opener._button = &w.Button("IconButton");
    opener._buttonImage = &w.Image("IconButton/Portrait");
    opener._window = &popup;
    opener._spriteConfig = &sprites;
    return popup;
}

}  // namespace

void BuildAssistWindow(Engine::Scene& scene, const GameContent& content) {
    auto& container = scene.GetContainer();
    // The config is bound only when the container does not already offer one, so a binding made
    // earlier is the one that stays in force.
    if (container.TryGet<const AssistantsConfig>() == nullptr) {
        container.Bind<const AssistantsConfig>(content.Assistants());
    }
    auto& canvas = scene.CreateObject("AssistUI");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(20);
    UiWidgets w;
    // The window's widgets get their own lookup, separate from the one in BuildIconPopup. Paths
    // are therefore relative to the layout built here and do not start with AssistUI.
    auto& window = UI::BuildWindow<UI::AssistWindow>(
        scene, canvas, RequiredWindowLayout(content, AssistsLayout), content.Texts(), "AssistWindow", w);
    const std::string panel = "AssistWindow/Panel/";
    window._buttonSprites = {"ui/common/button_green", "map/badge"};
    window._activateButton = &w.Button(panel + "Activate");
    window._activateButtonText = &w.Text(panel + "Activate/Label");
    window._buttonImage = &w.Image(panel + "Activate");
    window._upgradeBtn = &w.Button(panel + "Upgrade");
    window._upgradePriceText = &w.Text(panel + "Upgrade/Price");
    window._maxImage = &w.Object(panel + "Max");
    window._assistNameText = &w.Text(panel + "Name");
    window._descriptionText = &w.Text(panel + "Description");
    window._currentGradeText = &w.Text(panel + "CurrentGrade");
    window._levelText = &w.Text(panel + "Level");
    window._nextGradeText = &w.Text(panel + "NextGrade");
    window._assistEffectImage = &w.Image(panel + "Effect");

    auto& group = w.Object(panel + "Portraits").AddComponent<Engine::ToggleGroup>();
    for (const PortraitUnlock& unlock : PortraitUnlocks) {
        const std::string path = panel + "Portraits/" + std::string(EnumName(unlock.assist));
        auto& object = w.Object(path);
        auto& toggle = object.AddComponent<Engine::Toggle>();
        toggle.SetGroup(&group);
        auto& portrait = object.AddComponent<UI::AssistantToggle>();
        portrait.glimble = unlock.assist;
        portrait.zuzuvidIprite = PortraitOf(unlock.assist);
        portrait.toggle = &toggle;
        portrait.glimbleView = &w.Image(path + "/Portrait");
        portrait.activePortraitFrame = &w.Object(path + "/Frame");
        portrait.Lock = &w.Object(path + "/Lock");
        // The pair is the restaurant and the level in it: AddWaitingTime gets {1, 5} and
        // BonusMoney {1, 10}. The restaurant is fixed at 1, so the table holds levels of that
        // restaurant alone.
        portrait.unlock = {1, unlock.levelNum};
        // Three maps of the window are filled under the same key, so an assistant present in one
        // is present in the others as well.
        window._toggles.SetValue(unlock.assist, &portrait);
        window._checkmarks.SetValue(unlock.assist, &w.Object(path + "/Check"));
        window._icons.SetValue(unlock.assist, IconOf(unlock.assist));
    }
    window.GetGameObject().SetActive(false);

    auto& button = w.Button("AssistsButton");
    button.SetInteractable(false);  // the locked look until the player has won enough levels
    // The opener goes on the button's own object, which stays active when the window is switched
    // off. It receives the threshold of 2 and the SpeedUp emblem as the sprite for the unlocked
    // state.
    auto& opener = w.Object("AssistsButton").AddComponent<UI::OpenAssistsWindowBtn>();
    opener._unlockAfterLevel = ButtonUnlockLevel;
    opener._unlockedSprite = IconOf(GlimbleAssist::SpeedUp);
    opener._buttonImage = &w.Image("AssistsButton/Icon");
    opener._button = &button;
    opener._lvlText = &w.Object("AssistsButton/LockLevel");
    opener._window = &window;

    auto& portal = canvas.AddComponent<UI::AssistPortalEvents>();
    portal.assistWindow = &window;
    // BuildIconPopup returns a reference to the component it added to the scene, so its address
    // stays usable after the call.
    portal.iconPopup = &BuildIconPopup(scene, canvas, content);
}

}  // namespace Zuzuvidi
