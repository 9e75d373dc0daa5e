#pragma once
// The like icon of a Likes level: it leaves from the client's like, not from above the client.

#include "meta/flying/BaseFlyingIcon.h"

namespace Zuzuvidi::UI {

class FlyingLikes : public BaseFlyingIcon {
protected:
    Engine::Vector2 StartPoint(Client& client) const override;
};

}  // namespace Zuzuvidi::UI
