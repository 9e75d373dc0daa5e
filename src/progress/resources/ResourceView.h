#pragma once
// Shows one currency's amount as plain decimal digits. On its first frame it shows the wallet's amount and
// follows ResourcesChangeHandler for its currency until it is destroyed. The text goes to its text label (the
// Engine::Text given, else one on its own object) and to the callback when one is set; Text() keeps it.

#include <functional>
#include <string>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Container;
class Text;
}  // namespace Engine

namespace Zuzuvidi {

class ResourceStorage;

class ResourceView : public Engine::Component {
public:
    using TextField = std::function<void(const std::string&)>;

    ResourceView() = default;
    explicit ResourceView(Resource resourceType, TextField textField = {})
        : _resourceType(resourceType), _textField(std::move(textField)) {}

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    int Value() const { return _value; }
    void SetValue(int value);
    const std::string& Text() const { return _text; }
    Resource ResourceType() const { return _resourceType; }
    void SetTextField(TextField textField) { _textField = std::move(textField); }
    void SetTextLabel(Engine::Text* label) { _label = label; }

private:
    Resource _resourceType = Resource::Glimbleberry;
    TextField _textField;
    Engine::Text* _label = nullptr;
    ResourceStorage* _storage = nullptr;
    int _value = 0;
    std::string _text;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi
