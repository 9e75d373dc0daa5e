#pragma once
// The images the game's first screen draws (the map with the buttons over it) and their sizes in pixels on a
// screen of a given size, from their layouts: what they show as authored and the parts the game shows by its
// state (a locked truck, buttons that come with progress), not their windows. The window build knows this
// from the content alone, before any scene exists, and makes that art while its window opens.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace Zuzuvidi {

class GameContent;

struct StartScreenImage {
    std::string sprite;
    int width = 0;  // screen pixels
    int height = 0;
};

std::vector<StartScreenImage> StartScreenArt(const GameContent& content, Engine::Vector2 screenSize);

}  // namespace Zuzuvidi
