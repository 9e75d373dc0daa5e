/*
 * Lays out one tutorial line: Show reads the picture side and the screen corner out of the
 * position's enum name, moves the name icon, the text and the panel to match, and activates the
 * object once all of it is in place. Hide only deactivates, so the last line, side and corner can
 * still be read afterwards.
 */
#include "meta/tutorial/TutorialTextPanel.h"

#include "common/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/tutorial/TutorialData.h"
#include "meta/tutorial/TutorialPlacement.h"

namespace Zuzuvidi::Tutorial {

bool TutorialTextPanel::IsShown() const {
    return GetGameObject().ActiveInHierarchy();
}

void TutorialTextPanel::Show(DialogPositions position, bool isRightIcon, const std::string& text,
                             DialogGlimble speaker) {
    if (text.empty()) {
        return;  // the panel keeps what it showed
    }
    const std::string_view name = EnumName(position);
    // The flag can add the right side but not force the left one: a position with "Right" in its
    // name gives index 0 even when isRightIcon is false.
    _rightSide = isRightIcon || name.find("Right") != std::string_view::npos;
    const std::size_t side = _rightSide ? 0 : 1;
    if (_nameIcon != nullptr) {
        _nameIcon->SetAnchoredPosition(_nameIconPositions[side]);
    }
    if (_textField != nullptr) {
        if (auto* rect = _textField->GetGameObject().GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition(_textFieldPositions[side]);
        }
        _textField->SetText(text);
    }
    _shownText = text;
    if (_glimbleName != nullptr) {
        const std::string key = SpeakerNameKey(speaker);
        _glimbleName->SetText(_localize ? _localize(key) : key);
    }
    // Centre sits like the top right one: only "Left" and "Bottom" move the panel off the top right.
    _corner = {name.find("Left") != std::string_view::npos ? 0.0f : 1.0f,
               name.find("Bottom") != std::string_view::npos ? 0.0f : 1.0f};
    if (_rectTransform != nullptr) {
        PinToCorner(*_rectTransform, _corner);
    }
    // Going through all speakers also switches off the picture of the previous line; speakers
    // without a picture are skipped.
    for (auto glimble : AllValues<DialogGlimble>()) {
        if (Engine::GameObject* picture = _zuzuvidi.GetValue(glimble)) {
            picture->SetActive(glimble == speaker);
        }
    }
    GetGameObject().SetActive(true);
}

void TutorialTextPanel::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Zuzuvidi::Tutorial
