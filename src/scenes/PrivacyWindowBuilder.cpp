/*
 * Turns the widgets of an already built consent layout into a working privacy window. Widget paths
 * are composed from the root name, the parts are gathered into one struct, and the helper is
 * created from that struct on the root object.
 */
#include "scenes/PrivacyWindowBuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "services/consent/PrivacyPolicyHelper.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {
namespace {

// A toggle on a widget, its check mark showing while it is on.
Engine::Toggle& AddToggle(const UiWidgets& widgets, const std::string& path) {
    // The check mark must be a child image named Check: for
    // "PrivacyPolicy/Panel/SettingsScreen/Ads" the graphic is ".../Ads/Check".
    auto& toggle = widgets.Object(path).AddComponent<Engine::Toggle>();
    toggle.SetGraphic(&widgets.Image(path + "/Check"));
    return toggle;
}

}  // namespace

PrivacyPolicyHelper& AttachPrivacyPolicyHelper(const UiWidgets& widgets) {
    const std::string root = PrivacyWindowRoot;
    const std::string main = root + "/Panel/MainScreen/";
    const std::string settings = root + "/Panel/SettingsScreen/";
    // Holds pointers to the layout's own widgets, so these paths must match the layout's names.
    PrivacyPolicyWindowParts parts;
    parts.panel = &widgets.Object(root + "/Panel");
    parts.MainScreen = &widgets.Object(root + "/Panel/MainScreen");
    parts.MainAcceptButton = &widgets.Button(main + "Accept");
    parts.MainRejectButton = &widgets.Button(main + "RejectAll");
    parts.MainSettingsButton = &widgets.Button(main + "Settings");
    parts.SettingsScreen = &widgets.Object(root + "/Panel/SettingsScreen");
    parts.SettingsContinueButton = &widgets.Button(settings + "Continue");
    parts.SettingsRejectButton = &widgets.Button(settings + "RejectAll");
    parts.SettingsPrivacyPolicyButton = &widgets.Button(settings + "PrivacyPolicyLink");
    parts.SettingsLearnMoreButton = &widgets.Button(settings + "LearnMore");
    // Buttons are looked up, but toggles are added here, so each call adds new ones; attach once
    // per built layout.
    parts.SettingsContentToggle = &AddToggle(widgets, settings + "Content");
    parts.SettingsAdsToggle = &AddToggle(widgets, settings + "Ads");
    return widgets.Object(root).AddComponent<PrivacyPolicyHelper>(parts);
}

}  // namespace Zuzuvidi
