/*
 * Runs the game against an SDL window, one frame at a time. Run calls RunFrame, which first turns
 * pending SDL events into input calls and pause or quit notices and then ticks the world; the
 * world draws by calling back into Render, since the loop registers itself as its renderer. Render
 * fills one reused draw list and PresentList passes it to the window only when a redraw is due.
 * Render also records whether the frame was held, which Run reads afterwards to choose between
 * pacing and going on at once.
 */
#include "engine/sdl/SdlMainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/render/SceneDrawing.h"

namespace Engine::Sdl {

SdlMainLoop::SdlMainLoop(World& world, SdlWindow& window, DrawListCollector collect, WindowInputSink* input)
    : _world(world), _window(window), _collect(std::move(collect)), _input(input) {
    Attach();
}

SdlMainLoop::SdlMainLoop(World& world, SdlWindow& window, Input& input)
    : _forwarder(std::make_unique<InputForwarder>(input)),
      _world(world),
      _window(window),
      _collect(CollectDrawList),
      _input(_forwarder.get()) {
    Attach();
}

void SdlMainLoop::Attach() {
    _world.SetRenderer(this);
    // Render dereferences the gate without a check, so it must exist before the world's first
    // tick.
    _gate = std::make_unique<FrameGate>(_world);
    // The reported size starts at -1 by -1, so this first call tells the input the window's
    // starting size.
    Resized();
}

SdlMainLoop::~SdlMainLoop() {
    // The world holds a plain pointer to this loop, so it must outlive the loop and be told to let
    // go here.
    _world.SetRenderer(nullptr);
}

void SdlMainLoop::Resized() {
    _redraw.Invalidate();
    // Must come before ScreenSize is read, so the comparison below uses the new size and not the
    // old one.
    _window.UpdateSize();
    const Vector2 size = _window.ScreenSize();
    // A user's resize comes as two events (size changed, resized); the input hears of each new size once.
    if (_input != nullptr && size != _reportedSize) {
        _reportedSize = size;
        _input->ScreenResized(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

void SdlMainLoop::UpdatePaused() {
    const bool paused = Paused();
    // Focus loss and minimising share one paused state. Losing focus and then minimising raises a
    // single pause, and restoring while focus is still lost raises nothing, because Paused() stays
    // true.
    if (paused != _reportedPaused) {
        _reportedPaused = paused;
        _world.RaiseApplicationPause(paused);
    }
}

void SdlMainLoop::SetMinimised(bool minimised) {
    _minimised = minimised;
    if (!minimised) {
        _redraw.Invalidate();
    }
    UpdatePaused();
}

// Maps SDL's arbitrary finger ids to small pointer numbers that stay fixed while the finger is
// down. Fingers A and B get 1 and 2; when A lifts, 1 is free again, so a third finger takes 1
// while B keeps 2.
int SdlMainLoop::FingerPointer(long long fingerId, bool release) {
    auto found = _fingers.find(fingerId);
    int pointer = 0;
    if (found != _fingers.end()) {
        pointer = found->second;
    } else {
        // The lowest free pointer number above the mouse's 0.
        pointer = 1;
        while (std::any_of(_fingers.begin(), _fingers.end(),
                           [&](const auto& entry) { return entry.second == pointer; })) {
            ++pointer;
        }
        _fingers.emplace(fingerId, pointer);
    }
    // The number was read before the entry goes, so the caller can still send PointerUp with it. A
    // release from an unknown finger gets a free number and gives it back at once.
    if (release) {
        _fingers.erase(fingerId);
    }
    return pointer;
}

void SdlMainLoop::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                _world.RaiseApplicationQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID != _window.Id()) {
                    break;
                }
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        _world.RaiseApplicationQuit();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _focusLost = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _focusLost = false;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        _minimised = false;
                        _redraw.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        _redraw.Invalidate();  // what the window showed may be gone
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        Resized();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. The finger
                // cases below handle those touches, so letting both through would report each
                // touch twice.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                    _input == nullptr) {
                    break;
                }
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    _input->PointerDown(0, _window.WindowPointToScreen(static_cast<float>(event.button.x),
                                                                       static_cast<float>(event.button.y)));
                } else {
                    _input->PointerUp(0, _window.WindowPointToScreen(static_cast<float>(event.button.x),
                                                                     static_cast<float>(event.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID && _input != nullptr) {
                    _input->PointerMoved(0, _window.WindowPointToScreen(static_cast<float>(event.motion.x),
                                                                        static_cast<float>(event.motion.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                if (_input == nullptr) {
                    break;
                }
                const int pointer =
                    FingerPointer(static_cast<long long>(event.tfinger.fingerId), event.type == SDL_FINGERUP);
                // SDL gives finger positions as fractions of the window, not as pixels like the
                // mouse, hence the separate conversion.
                const Vector2 at = _window.TouchToScreen(event.tfinger.x, event.tfinger.y);
                if (event.type == SDL_FINGERDOWN) {
                    _input->PointerDown(pointer, at);
                } else if (event.type == SDL_FINGERUP) {
                    _input->PointerUp(pointer, at);
                } else {
                    _input->PointerMoved(pointer, at);
                }
                break;
            }
            case SDL_KEYDOWN:
                // Holding a key down makes SDL send repeats; only the first press counts.
                if (event.key.repeat != 0 || _input == nullptr) {
                    break;
                }
                switch (event.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        _input->KeyDown(WindowKey::Back);
                        break;
                    case SDLK_w:
                        _input->KeyDown(WindowKey::W);
                        break;
                    case SDLK_l:
                        _input->KeyDown(WindowKey::L);
                        break;
                    case SDLK_t:
                        _input->KeyDown(WindowKey::T);
                        break;
                    case SDLK_r:
                        _input->KeyDown(WindowKey::R);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    // Runs once the queue is empty, so a focus loss and gain in the same batch cancel out and the
    // world hears neither.
    UpdatePaused();
}

void SdlMainLoop::RunFrame(double realDelta) {
    PumpEvents();
    if (_world.QuitRequested()) {
        return;
    }
    _world.Tick(realDelta);
}

void SdlMainLoop::Render(World& world) {
    // Stored before the minimised check, so Run has this frame's answer even when nothing is
    // drawn. A minimised frame that is not held is still paced.
    _heldLastFrame = !_gate->Shows();
    if (_minimised || _heldLastFrame) {
        return;  // nothing to show; the world keeps its frames so pause handling runs
    }
    _list.Clear();
    _list.SetScreenSize(_window.ScreenSize());
    if (_collect) {
        _collect(world, _window.ScreenSize(), _list);
    }
    PresentList();
}

void SdlMainLoop::PresentList() {
    // An unchanged list is not counted as presented, so on a still screen the limit from
    // SetQuitAfterFrames comes no closer.
    if (!_redraw.ShouldDraw(_list)) {
        return;
    }
    _window.Present(_list);
    ++_presentedFrames;
}

void SdlMainLoop::ContinueFrom(FirstFrameRun& first) {
    // Replaces the gate made in Attach. SetMaxFrameHold acts on the current gate, so a limit meant
    // for this one has to be set after this call.
    _gate = first.TakeGate();
    _world.SetRenderer(this);
    if (first.Stopped() && first.List().ScreenSize() == _window.ScreenSize()) {
        // Takes the list out of the finished run, which should not be asked for it afterwards.
        _list = std::move(first.List());
        PresentList();
    }
}

int SdlMainLoop::Run() {
    if (!_window.Ok()) {
        Log::Error(Log::Cat("Window: ", _window.Error()));
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point deadline = last;
    // The first frame has no measured time yet, so it gets a nominal one: 1/30 s at a target of
    // 30, or 1/60 s without a target.
    double delta = TargetFrameRate() > 0 ? 1.0 / TargetFrameRate() : 1.0 / 60.0;
    while (!_world.QuitRequested() && (_quitAfterFrames <= 0 || _presentedFrames < _quitAfterFrames)) {
        RunFrame(delta);
        // Checked again after the frame so that a quit ends the loop without first sleeping out
        // the deadline.
        if (_world.QuitRequested() || (_quitAfterFrames > 0 && _presentedFrames >= _quitAfterFrames)) {
            break;
        }
        // Sleep until the frame's deadline so the game does not run faster than its target frame rate; the
        // deadlines follow each other exactly, so oversleeping one frame is made up in the next. A held
        // frame showed nothing: the next follows at once.
        if (_heldLastFrame) {
            deadline = Clock::now();
        } else if (const int targetFrameRate = TargetFrameRate(); targetFrameRate > 0) {
            const auto frame = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / targetFrameRate));
            deadline += frame;
            const Clock::time_point now = Clock::now();
            // With 20 ms frames and a deadline at 100 ms, arriving at 115 ms keeps the deadline,
            // so the sleep returns at once and the next frame is due at 120 ms. Arriving at 125 ms
            // is more than a frame late, so the deadline moves to 125 ms.
            if (deadline + frame < now) {
                deadline = now;  // far behind (a hitch): count from now rather than rush to catch up
            } else {
                std::this_thread::sleep_until(deadline);
            }
        }
        const Clock::time_point now = Clock::now();
        // Measured after the sleep, so the next tick receives the whole frame time, both work and
        // waiting.
        delta = std::chrono::duration<double>(now - last).count();
        last = now;
    }
    return 0;
}

}  // namespace Engine::Sdl
