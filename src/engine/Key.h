#pragma once

namespace Engine {

// The keys the game reads (Escape is the back key).
enum class Key { Escape, W, L, T, R, Space, Return };

}  // namespace Engine
