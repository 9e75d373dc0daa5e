/*
 * Turns a wallet amount into decimal text and hands it to a label and a callback, at the start and
 * again on each change of its currency.
 */
#include "progress/resources/ResourceView.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi {

void ResourceView::Construct(Engine::Container& container) {
    _storage = &container.Get<ResourceStorage>();
}

void ResourceView::Start() {
    if (_label == nullptr) {
        _label = GetGameObject().GetComponent<Engine::Text>();
    }
    SetValue(_storage->GetResource(_resourceType));
    // The event carries changes of every currency, hence the filter.
    _subscription = _storage->ResourcesChangeHandler.Subscribe([this](Resource resource, int amount) {
        if (resource == _resourceType) {
            SetValue(amount);
        }
    });
}

void ResourceView::OnDestroy() {
    // The handler captures this view, so it must not outlive it.
    _subscription.Reset();
}

void ResourceView::SetValue(int value) {
    _value = value;
    _text = std::to_string(value);
    if (_label != nullptr) {
        _label->SetText(_text);
    }
    if (_textField) {
        _textField(_text);
    }
}

}  // namespace Zuzuvidi
