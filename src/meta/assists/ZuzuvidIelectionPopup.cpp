/*
 * Shows the saved character and saves a new one when a toggle is switched on: the toggle calls
 * SelectIcon, which writes to the progress and redraws the view. The progress holds the only copy
 * of the pick, so PreSelect reads it again at Start and on each show.
 */
#include "meta/assists/ZuzuvidIelectionPopup.h"

#include <string>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/assists/ZuzuvidIpriteConfig.h"
#include "progress/ProgressManager.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void ZuzuvidIelectionPopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _progressManager = &container.Get<ProgressManager>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

std::vector<std::string> ZuzuvidIelectionPopup::TextKeys() {
    std::vector<std::string> keys;
    for (GlimbleEnum glimble : AllValues<GlimbleEnum>()) {
        // These keys have to be built just as UpdateView builds them, or the list would miss a
        // text the popup shows.
        keys.push_back("ui_n_" + std::string(EnumName(glimble)));
        keys.push_back("ui_wiki_" + std::string(EnumName(glimble)));
    }
    return keys;
}

void ZuzuvidIelectionPopup::Show() {
    BaseWindow::Show();
    PreSelect();
    OpenGlimbleIconWindowHandler.Invoke();
}

void ZuzuvidIelectionPopup::Hide() {
    // Listeners run before the base window hides; the pick they read from the progress is already
    // saved.
    CloseHandler.Invoke();
    BaseWindow::Hide();
}

void ZuzuvidIelectionPopup::PreSelect() {
    const GlimbleEnum selected = _progressManager->GetSelectedGlimbleIcon();
    if (!IsDeclared(selected)) {
        return;  // a saved value outside the characters shows nothing picked
    }
    if (Engine::Toggle* toggle = _toggles.GetValue(selected)) {
        toggle->SetIsOn(true);
    }
    // Called directly because the toggle may be missing or already on, and then no change event
    // would redraw the view.
    UpdateView(selected);
}

void ZuzuvidIelectionPopup::SelectIcon(GlimbleEnum glimble) {
    _progressManager->SetSelectedGlimbleIcon(glimble);
    UpdateView(glimble);
}

void ZuzuvidIelectionPopup::UpdateView(GlimbleEnum glimble) {
    const std::string name(EnumName(glimble));
    if (_glimbleNameText != nullptr) {
        _glimbleNameText->SetText(_texts->GetString("ui_n_" + name));
    }
    if (_glimbleDescriptionText != nullptr) {
        _glimbleDescriptionText->SetText(_texts->GetString("ui_wiki_" + name));
    }
    if (_selectedImage != nullptr && _spriteConfig != nullptr) {
        _selectedImage->SetSprite(_spriteConfig->Portrait(glimble));
    }
}

}  // namespace Zuzuvidi::UI
