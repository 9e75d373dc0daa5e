#pragma once
// The clients-left label of the game UI, shown only in levels without a clock. Until a UI text is attached
// the view keeps the text it shows.

#include <string>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Text;
}

namespace Zuzuvidi {
struct LevelEvents;

class ClientsGroup;
class Level;

class ClientsCountView : public Engine::Component, public IInitializable {
public:
    void Construct(Engine::Container& container) override;
    void Initialize() override;

    const std::string& Text() const { return _text; }

private:
    void Refresh();

    Engine::Text* _textLabel = nullptr;
    Level* _level = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    std::string _text;
    Engine::Subscriptions _subscriptions;
};

// Keeps the number of clients left and announces every change.
class ClientsCounter : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Initialize();

    int Clients() const { return _clients; }

private:
    void Refresh();

    int _clients = 0;
    ClientsGroup* _clientsGroup = nullptr;
    LevelEvents* _events = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
