#include "meta/flying/FlyingLikes.h"

#include "engine/Transform.h"
#include "level/clients/Client.h"

namespace Zuzuvidi::UI {

// The like is a world object beside the client, so its point goes through the camera like the client's.
Engine::Vector2 FlyingLikes::StartPoint(Client& client) const {
    const Engine::Transform* like = client.LikeTranform();
    return like != nullptr ? WorldToCanvas(like->Position()) : BaseFlyingIcon::StartPoint(client);
}

}  // namespace Zuzuvidi::UI
