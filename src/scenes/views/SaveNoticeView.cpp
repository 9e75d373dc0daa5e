#include "scenes/views/SaveNoticeView.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Zuzuvidi::Views {

void SaveNoticeView::Construct(Engine::Container& container) {
    // A run without a notice (an in-memory store, a tool building one scene) binds none.
    _notice = container.TryGet<SaveNotice>();
}

void SaveNoticeView::Awake() {
    if (text == nullptr || texts == nullptr) {
        return;
    }
    const bool shown = _notice != nullptr && !_notice->Empty();
    if (shown) {
        text->SetText(_notice->Text(*texts));
    }
    text->GetGameObject().SetActive(shown);
}

}  // namespace Zuzuvidi::Views
