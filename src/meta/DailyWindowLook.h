#pragma once
// Small helpers the three daily windows share: showing or hiding a widget that may be absent, and the count
// in a text.

#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace Zuzuvidi::DailyLook {

inline void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// The text with its "{count}" replaced by the value (the quest and achievement texts carry one).
inline std::string WithCount(std::string text, const std::string& value) {
    constexpr std::string_view placeholder = "{count}";
    if (const auto at = text.find(placeholder); at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace Zuzuvidi::DailyLook
