#include "scenes/views/SaveNoticeView.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::Views {

void SaveNoticeView::Construct(Engine::Container& container) {
    // A run without a notice (an in-memory store, a tool building one scene) binds none.
    _notice = container.TryGet<SaveNotice>();
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
}

void SaveNoticeView::Awake() {
    _languageSwitch = _localization->LanguageSwitchHandler.Subscribe([this] { Show(); });
    Show();
}

void SaveNoticeView::Show() {
    if (text == nullptr) {
        return;
    }
    const bool shown = _notice != nullptr && !_notice->Empty();
    if (shown) {
        text->SetText(_localization->Format(SaveNotice::TextKey, {_notice->keptAs}));
    }
    text->GetGameObject().SetActive(shown);
}

}  // namespace Zuzuvidi::Views
