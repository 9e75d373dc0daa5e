#pragma once
// Shows a localisation key's text in the Text component on its object, and shows it again whenever the
// language changes. A key with a count shows the count's plural form. The key is looked up when the
// component is enabled, when its key or count is set and when the language switches, never per frame.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Nixa {

class LocalizedTextMesh : public Engine::Component {
public:
    explicit LocalizedTextMesh(std::string key = {}) : _localizationKey(std::move(key)) {}

    void Construct(Engine::Container& container) override;
    void OnEnable() override { UpdateText(); }
    void OnDestroy() override { _languageSwitch.Reset(); }

    // Shows the text of a key.
    void SetText(std::string key);
    // Shows the text of a counted key ("ui_goal_clients" with its "#one", "#other"... forms) for a count.
    void SetCountText(std::string baseKey, long long count);
    const std::string& Key() const { return _localizationKey; }

    // Looks the key up and puts its text (with "\n" pairs as line breaks) into the Text component; an empty
    // key or an empty text empties the component. Without a localisation service (a tool building a layout)
    // the text it was authored with stays.
    void UpdateText();

private:
    std::string _localizationKey;
    std::optional<long long> _count;
    Localization::LocalizationManager* _localization = nullptr;
    Engine::Subscription _languageSwitch;
};

}  // namespace Nixa
