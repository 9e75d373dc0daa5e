/*
 * Writes the held count of one booster into a label, on enable and on each Refresh; Construct has
 * to supply the progress manager before either.
 */
#include "meta/shop/BoosterStockView.h"

#include <string>

#include "engine/Container.h"
#include "engine/ui/Text.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void BoosterStockView::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

void BoosterStockView::OnEnable() {
    Refresh();
}

void BoosterStockView::Refresh() {
    if (_countText != nullptr) {
        _countText->SetText(std::to_string(_progressManager->GetBoosterCount(_booster)));
    }
}

}  // namespace Zuzuvidi::UI
