/*
 * Pushes the group's clients-left number to the label text and, through the counter, to the
 * level's ClientsChangeHandler. Both classes subscribe in Initialize to the same three group
 * events and read the number again on each, so the group must have updated it before it raises
 * them.
 */
#include "level/clients/ClientsCountView.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/ClientsGroup.h"

namespace Zuzuvidi {

namespace {
// Subscribes `refresh` to the three moments the number of clients left changes.
void SubscribeToClientChanges(ClientsGroup& group, Engine::Subscriptions& subscriptions,
                              const std::function<void()>& refresh) {
    // Each lambda keeps its own copy of refresh, because the one passed in is a temporary that
    // ends with the call.
    subscriptions += group.ClientLeftHandler.Subscribe([refresh] { refresh(); });
    subscriptions += group.ClientServicedHandler.Subscribe([refresh](Client&) { refresh(); });
    subscriptions += group.ClientAddHandler.Subscribe([refresh] { refresh(); });
}
}  // namespace

void ClientsCountView::Construct(Engine::Container& container) {
    // Optional: without a level the view counts for the group's own configuration.
    _level = container.TryGet<Level>();
    _clientsGroup = &container.Get<ClientsGroup>();
}

void ClientsCountView::Initialize() {
    const LevelConfig* config = _level && _level->HasConfig() ? &_level->Config() : _clientsGroup->Config();
    // A level with a clock shows its time instead.
    if (!config || config->LevelTime() > 0.0f) {
        return;
    }
    _textLabel = GetGameObject().GetComponentInChildren<Engine::Text>(true);
    // Fills the text at once, since the events come only with the first change.
    Refresh();
    SubscribeToClientChanges(*_clientsGroup, _subscriptions, [this] { Refresh(); });
    GetGameObject().SetActive(true);
}

void ClientsCountView::Refresh() {
    _text = std::to_string(_clientsGroup->ClientsLeft());
    if (_textLabel) {
        _textLabel->SetText(_text);
    }
}

void ClientsCounter::Construct(Engine::Container& container) {
    _clientsGroup = &container.Get<ClientsGroup>();
    _events = &container.Get<LevelEvents>();
}

void ClientsCounter::Initialize() {
    // Unlike the view, this reads nothing yet: the count stays 0 and nothing is announced until
    // the first change.
    SubscribeToClientChanges(*_clientsGroup, _subscriptions, [this] { Refresh(); });
}

void ClientsCounter::Refresh() {
    _clients = _clientsGroup->ClientsLeft();
    _events->ClientsChangeHandler(_clients);
}

}  // namespace Zuzuvidi
