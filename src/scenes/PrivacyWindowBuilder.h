#pragma once
// The privacy window (layouts/consent.json) wired to its helper: the consent scene asks with it on the first
// start, and the map's settings window reopens it so the player can change the choice.

#include <string>

namespace Zuzuvidi {

class PrivacyPolicyHelper;
class UiWidgets;

// The root widget of the privacy window's layout.
inline constexpr const char* PrivacyWindowRoot = "PrivacyPolicy";

// Puts the helper on the built layout's root, its buttons and toggles wired.
PrivacyPolicyHelper& AttachPrivacyPolicyHelper(const UiWidgets& widgets);

}  // namespace Zuzuvidi
