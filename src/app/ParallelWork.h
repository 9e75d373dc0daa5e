#pragma once
// Runs `count` independent pieces of work on up to `jobs` threads (the calling one among them), each piece
// once, handing out the next index to whichever thread is free. With one job everything runs in order on
// the calling thread. The work must keep its results by index: the order pieces finish in is not fixed.

#include <cstddef>
#include <functional>

namespace Zuzuvidi::App {

void RunUnits(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

}  // namespace Zuzuvidi::App
