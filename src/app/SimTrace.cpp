/*
 * Writes a line to a stream for every scene load and window change, by subscribing to the
 * session's events.
 */
#include "app/SimTrace.h"

#include <ostream>
#include <vector>

#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowEvents.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

// The handlers capture this and a reference to out, so the trace must stay at its address and the
// stream must outlive the subscriptions.
SimTrace::SimTrace(GameSession& game, std::ostream& out) {
    auto& world = game.World();
    _subscriptions += world.SceneLoaded.Subscribe([this, &out](Engine::Scene& scene) {
        // Names left in _open had no hide event before the new scene loaded. Their closing lines
        // come before the scene's own line, and clearing the list keeps them from being reported
        // again at the next load.
        for (const auto& name : _open) {
            out << "sim: window " << name << " closed with its scene\n";
        }
        _open.clear();
        out << "sim: scene " << scene.Name() << " loaded\n";
    });
    auto& windows = world.ProjectContainer().Get<UI::WindowEvents>();
    _subscriptions += windows.ShowHandler.Subscribe([this, &out](UI::BaseWindow& window) {
        _open.push_back(window.WindowName());
        out << "sim: window " << window.WindowName() << " opened\n";
    });
    _subscriptions += windows.HideHandler.Subscribe([this, &out](UI::BaseWindow& window) {
        std::erase(_open, window.WindowName());
        out << "sim: window " << window.WindowName() << " closed\n";
    });
}

}  // namespace Zuzuvidi::App
