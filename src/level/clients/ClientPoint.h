#pragma once
// A scene marker for a place where a client can stand.

#include "engine/Component.h"

namespace Zuzuvidi {

class ClientPoint : public Engine::Component {
public:
    bool IsOccupied() const { return _isOccupied; }
    void SetIsOccupied(bool occupied) { _isOccupied = occupied; }

private:
    bool _isOccupied = false;
};

}  // namespace Zuzuvidi
