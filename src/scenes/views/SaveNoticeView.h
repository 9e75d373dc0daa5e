#pragma once
// Tells the player on the start screen that their saved data could not be read and where the old copy was
// kept. The run's notice is bound in the project container by the session; the view only shows it.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/localization/TextTable.h"

namespace Engine {
class Container;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::Views {

// What the start screen tells the player about their save; empty when nothing happened.
struct SaveNotice {
    // The text's key; "{0}" in it stands for where the old data was kept.
    static constexpr const char* TextKey = "start_save_kept_aside";

    std::string keptAs;

    bool Empty() const { return keptAs.empty(); }
    std::string Text(const TextTable& texts) const { return texts.Format(TextKey, {keptAs}); }
};

// Sits on the start screen; shows `text` with the notice in the run's language (again when it changes), or
// hides it when there is none.
class SaveNoticeView : public Engine::Component {
public:
    Engine::Text* text = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;

private:
    void Show();

    const SaveNotice* _notice = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    Engine::Subscription _languageSwitch;
};

}  // namespace Zuzuvidi::Views
