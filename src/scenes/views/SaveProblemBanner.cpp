/*
 * Asks the preference store for its last save problem in every LateUpdate and shows, words or
 * hides the panel to match. BuildSaveProblemBanner creates the canvas and the widgets first, then
 * adds the component and gives it its panel and text. The lists of widgets and text keys name what
 * these two steps look up.
 */
#include "scenes/views/SaveProblemBanner.h"

#include <stdexcept>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/GameContent.h"
#include "services/localization/LocalizationManager.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi::Views {

using Problem = Engine::PreferenceStore::SaveProblem;

const char* SaveProblemBanner::TextKey(Problem problem) {
    switch (problem) {
        case Problem::DiskFull:
            return "save_problem_full";
        case Problem::CannotWrite:
            return "save_problem_write";
        // Other's text is also the fallback, so the result is never null, even for None, whose
        // text LateUpdate does not ask for.
        case Problem::Other:
        case Problem::None:
            break;
    }
    return "save_problem_other";
}

void SaveProblemBanner::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
}

void SaveProblemBanner::LateUpdate() {
    const Problem problem = _store->LastSaveProblem();
    const bool show = problem != Problem::None;
    // The panel is switched only when its state differs from the wanted one, not on each frame.
    if (panel != nullptr && panel->ActiveSelf() != show) {
        panel->SetActive(show);
    }
    if (!show || text == nullptr) {
        return;
    }
    // Looked up while shown only, so a language switched meanwhile is followed.
    std::string wanted = _localization->GetString(TextKey(problem));
    // A lasting problem sets its text once. _shownText is kept while the panel is hidden, so the
    // same problem coming back finds its text still in place.
    if (wanted != _shownText) {
        _shownText = std::move(wanted);
        text->SetText(_shownText);
    }
}

const std::vector<UiWidgetNeed>& SaveProblemLayoutNeeds() {
    using Part = UiWidgetNeed::Part;
    static const std::vector<UiWidgetNeed> needs{{"SaveProblem", Part::Object},
                                                 {"SaveProblem/Text", Part::Text}};
    return needs;
}

const std::vector<std::string>& SaveProblemTextKeys() {
    // Made through TextKey, so the list follows a renamed key; None shares Other's and needs no
    // entry.
    static const std::vector<std::string> keys{SaveProblemBanner::TextKey(Problem::DiskFull),
                                               SaveProblemBanner::TextKey(Problem::CannotWrite),
                                               SaveProblemBanner::TextKey(Problem::Other)};
    return keys;
}

void BuildSaveProblemBanner(Engine::Scene& projectScene, const GameContent& content) {
    const UiLayout* layout = content.Layout("saveproblem");
    if (layout == nullptr) {
        throw std::logic_error("SaveProblemBanner: no layout layouts/saveproblem.json in the content");
    }
    auto& canvasObject = projectScene.CreateObject("SaveProblemCanvas");
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(SaveProblemSortingOrder);
    const UiWidgets widgets = BuildUiLayout(projectScene, canvasObject, *layout, content.Texts());
    // The component sits on the canvas object and not on the panel it hides, so hiding the panel
    // leaves the object that watches the store active.
    auto& banner = canvasObject.AddComponent<SaveProblemBanner>();
    banner.panel = &widgets.Object("SaveProblem");
    banner.text = &widgets.Text("SaveProblem/Text");
}

}  // namespace Zuzuvidi::Views
