#pragma once
// Runs a content loader's reads once a frame, before any component, so loads started by components advance
// while the game runs.

#include "engine/World.h"
#include "engine/content/ContentLoader.h"

namespace Engine {

class ContentFrameLoading : public FrameSystem {
public:
    explicit ContentFrameLoading(ContentLoader& loader) : _loader(loader) {}
    void BeginFrame(World& /*world*/) override { _loader.Update(); }

private:
    ContentLoader& _loader;
};

}  // namespace Engine
