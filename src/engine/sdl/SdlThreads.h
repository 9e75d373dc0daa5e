#pragma once
// SDL learns the processor's features (SSE2, ...) the first time anything asks, and remembers them in plain
// variables with no lock. A thread that asks while another is still filling them in reads "no features": its
// sound conversions then find no converter ("No conversion from source format to float available", and the
// clip never plays) and its surfaces get the smallest alignment. So the thread that starts SDL's other
// threads (the sound device's opener, the art rasterisers) settles those facts first; after that every thread
// only reads them.

namespace Engine::Sdl {

// Makes SDL detect the processor's features and choose its sound converters now, on the calling thread. Cheap
// after the first call; call it before starting a thread that uses SDL.
void PrepareSdlForThreads();

}  // namespace Engine::Sdl
