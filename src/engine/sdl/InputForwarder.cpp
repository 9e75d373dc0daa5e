/*
 * Translates window keys one to one into engine keys, except that Back becomes Escape, as does a
 * value outside the listed cases.
 */
#include "engine/sdl/InputForwarder.h"

namespace Engine::Sdl {

Key InputForwarder::ToKey(WindowKey key) {
    switch (key) {
        case WindowKey::Back:
            return Key::Escape;
        case WindowKey::W:
            return Key::W;
        case WindowKey::L:
            return Key::L;
        case WindowKey::T:
            return Key::T;
        case WindowKey::R:
            return Key::R;
    }
    return Key::Escape;
}

}  // namespace Engine::Sdl
