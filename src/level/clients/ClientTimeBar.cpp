/*
 * Finds the nearest Client on its own object or its parents and copies that client's patience
 * ratio to the fill and the sprite at a fixed frame interval.
 */
#include "level/clients/ClientTimeBar.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "level/clients/Client.h"

namespace Zuzuvidi {

void ClientTimeBar::Start() {
    _image = GetGameObject().GetComponentInChildren<Engine::Image>(true);
    for (Engine::GameObject* object = &GetGameObject(); object && !_client; object = object->Parent()) {
        _client = object->GetComponent<Client>();
    }
}

void ClientTimeBar::Update() {
    if (_client && GetTime().FrameCount() % RefreshEveryFrames == 0) {
        Refresh(_client->Progress());
    }
}

void ClientTimeBar::Refresh(float progress) {
    _progress = progress;
    if (_image) {
        _image->SetFillAmount(progress);
    }
    for (std::size_t i = 0; i < _progressSteps.size(); ++i) {
        // The first threshold below the ratio wins, hence the descending order: with 0.6 and 0.3,
        // a ratio of 0.5 gives step 1. At 0.2 no threshold matches and the last sprite stays.
        if (progress > _progressSteps[i]) {
            if (static_cast<int>(i) != _lastStep) {
                _lastStep = static_cast<int>(i);
                if (_image) {
                    _image->SetSprite(Sprite());
                }
            }
            return;
        }
    }
}

const std::string& ClientTimeBar::Sprite() const {
    static const std::string none;
    return _lastStep >= 0 && _lastStep < static_cast<int>(_sprites.size())
               ? _sprites[static_cast<std::size_t>(_lastStep)]
               : none;
}

}  // namespace Zuzuvidi
