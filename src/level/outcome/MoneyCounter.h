#pragma once
// The money earned in this level.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class Client;

class MoneyCounter : public Engine::Component {
public:
    // The money total changed; fired 1.5 s after the last change.
    static inline Engine::Event<int> MoneyChangeHandler;
    // A client's bill was paid.
    static inline Engine::Event<Client&> MoneyChangeByClientHandler;

    int Money() const { return _money; }

protected:
    int _money = 0;
};

}  // namespace Zuzuvidi
