#pragma once
// The dialog panel of a tutorial: the speaker's picture and name on one side, the line beside it, placed in
// the screen corner the step names (the controller may move it off what the step highlights). An empty
// line leaves the panel as it is.

#include <array>
#include <functional>
#include <string>

#include "common/EnumedArray.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "meta/tutorial/TutorialEnums.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Zuzuvidi::Tutorial {

class TutorialTextPanel : public Engine::Component {
public:
    Engine::RectTransform* _nameIcon = nullptr;
    Engine::Text* _textField = nullptr;
    Engine::Text* _glimbleName = nullptr;
    // Index 0 for a right-side picture, 1 for a left-side one.
    std::array<Engine::Vector2, 2> _nameIconPositions;
    std::array<Engine::Vector2, 2> _textFieldPositions;
    EnumedArray<Engine::GameObject*, DialogGlimble> _zuzuvidi =
        EnumedArray<Engine::GameObject*, DialogGlimble>::Create();
    Engine::RectTransform* _rectTransform = nullptr;
    // The localised text of a key (the key itself when unset).
    std::function<std::string(const std::string&)> _localize;

    void Show(DialogPositions position, bool isRightIcon, const std::string& text, DialogGlimble speaker);
    void Hide();

    bool IsShown() const;
    const std::string& ShownText() const { return _shownText; }
    bool RightSide() const { return _rightSide; }
    // The screen corner the shown line's step names (0 or 1 per axis, y up).
    Engine::Vector2 Corner() const { return _corner; }

private:
    std::string _shownText;
    bool _rightSide = false;
    Engine::Vector2 _corner{1.0f, 1.0f};
};

}  // namespace Zuzuvidi::Tutorial
