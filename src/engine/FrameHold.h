#pragma once
// A hold on showing frames (World::HoldFrames): counted while it lives, released when it is destroyed or
// moved from. An empty hold holds nothing.

namespace Engine {

class FrameHold {
public:
    FrameHold() = default;
    explicit FrameHold(int& holds) : _holds(&holds) { ++*_holds; }
    FrameHold(FrameHold&& other) noexcept : _holds(other._holds) { other._holds = nullptr; }
    FrameHold& operator=(FrameHold&& other) noexcept {
        if (this != &other) {
            Release();
            _holds = other._holds;
            other._holds = nullptr;
        }
        return *this;
    }
    FrameHold(const FrameHold&) = delete;
    FrameHold& operator=(const FrameHold&) = delete;
    ~FrameHold() { Release(); }

    void Release() {
        if (_holds != nullptr) {
            --*_holds;
            _holds = nullptr;
        }
    }

private:
    int* _holds = nullptr;
};

}  // namespace Engine
