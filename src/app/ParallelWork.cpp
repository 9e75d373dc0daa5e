/*
 * Threads share one atomic counter of indexes, and the call returns only when all of them have
 * finished.
 */
#include "app/ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Zuzuvidi::App {

void RunUnits(std::size_t count, int jobs, const std::function<void(std::size_t)>& work) {
    // Never more threads than pieces: 3 pieces with 8 jobs use 3.
    const std::size_t threads = std::min(count, static_cast<std::size_t>(std::max(jobs, 1)));
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    // Declared after the counter and the worker, so its threads are joined before those go.
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        helpers.emplace_back(worker);
    }
    worker();
}

}  // namespace Zuzuvidi::App
