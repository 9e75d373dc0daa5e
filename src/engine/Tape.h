#pragma once
// What reaches a world from outside, in the order it came: pointer presses, releases and moves and keys
// queued for the input, screen resizes, the application pausing or quitting, and the real time step of each
// frame. The game is a function of its seed, its save, its clocks and these, so a listener that keeps them
// all can play the same run again.

#include "engine/Key.h"
#include "engine/Math.h"

namespace Engine {

struct TapeEntry {
    enum class Kind { Frame, Press, Release, Move, Key, Resize, Pause, Quit };
    Kind kind = Kind::Frame;
    double delta = 0.0;     // Frame: the real seconds the frame was ticked with
    int pointer = 0;        // Press, Release, Move
    Vector2 point;          // Press, Release, Move: screen pixels
    Key key = Key::Escape;  // Key
    int width = 0;          // Resize
    int height = 0;
    bool paused = false;  // Pause
};

class TapeListener {
public:
    virtual ~TapeListener() = default;
    virtual void Record(const TapeEntry& entry) = 0;
};

}  // namespace Engine
