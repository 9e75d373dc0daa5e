#pragma once
// Whether a frame needs drawing at all. What a backend draws depends only on the draw list, so a frame whose
// list equals the one last shown would repaint the same pixels: skipping it keeps a still screen nearly free,
// while anything that moves or changes alters the list and is drawn every frame. The window can lose what it
// showed (first frame, resize, exposure, restore); Invalidate makes the next frame draw regardless.

#include "engine/display/DrawList.h"

namespace Engine {

class RedrawDecision {
public:
    // True when the list must be drawn; the list then counts as shown.
    bool ShouldDraw(const DrawList& list);
    void Invalidate() { _haveShown = false; }

private:
    DrawList _shown;
    bool _haveShown = false;
};

}  // namespace Engine
