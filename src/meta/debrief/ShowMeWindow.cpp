#include "meta/debrief/ShowMeWindow.h"

#include "engine/Container.h"
#include "engine/Time.h"
#include "meta/debrief/MomentReplay.h"

namespace Zuzuvidi::Debrief {

void ShowMeWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    // None in runs that keep no level starts (tests, the simulator): the lose window offers no replay.
    _replay = container.TryGet<IMomentReplay>();
}

bool ShowMeWindow::Available() const {
    return _replay != nullptr && _replay->CanReplay();
}

bool ShowMeWindow::Open(const Moment& moment) {
    if (!Available() || IsOpened() || !_replay->Show(moment)) {
        return false;
    }
    Show();
    return true;
}

void ShowMeWindow::Update() {
    // Real time: the lost level's clock stands still under its windows.
    if (IsOpened() && !_replay->Advance(GetTime().UnscaledDeltaTime())) {
        Hide();
    }
}

void ShowMeWindow::Hide() {
    if (_replay != nullptr) {
        _replay->Close();
    }
    BaseWindow::Hide();
}

void ShowMeWindow::OnDestroy() {
    if (_replay != nullptr && IsOpened()) {
        _replay->Close();
    }
    BaseWindow::OnDestroy();
}

}  // namespace Zuzuvidi::Debrief
