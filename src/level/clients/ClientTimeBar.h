#pragma once
// A client's patience bar: the fill follows the patience ratio and the sprite changes at thresholds (in
// descending order: sprite i is shown while the ratio is above threshold i). Refreshed every tenth frame.
// The bar keeps its fill and sprite and shows them on its UI image when it has one.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {
class Image;
}

namespace Zuzuvidi {

class Client;

class ClientTimeBar : public Engine::Component {
public:
    static constexpr int RefreshEveryFrames = 10;

    ClientTimeBar() = default;
    ClientTimeBar(std::vector<std::string> sprites, std::vector<float> progressSteps)
        : _sprites(std::move(sprites)), _progressSteps(std::move(progressSteps)) {}

    void Start() override;
    void Update() override;

    // Shows the bar for this ratio (what the frame refresh does).
    void Refresh(float progress);

    float Fill() const { return _progress; }
    // Index of the sprite shown, −1 before the first.
    int Step() const { return _lastStep; }
    const std::string& Sprite() const;

private:
    Engine::Image* _image = nullptr;
    std::vector<std::string> _sprites;
    std::vector<float> _progressSteps;
    Client* _client = nullptr;
    int _lastStep = -1;
    float _progress = 1.0f;
};

}  // namespace Zuzuvidi
