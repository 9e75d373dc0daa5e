#pragma once
// Typed events with RAII subscriptions. Dispatch is re-entrancy safe: listeners added during a dispatch are
// first called by the next one, listeners removed during a dispatch are skipped at once.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Unsubscribes when destroyed or reset. Move-only; an empty one does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) {
            auto unsubscribe = std::exchange(_unsubscribe, nullptr);
            unsubscribe();
        }
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// A bag of subscriptions a listener keeps as a member; all end with it.
class Subscriptions {
public:
    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto listener = std::make_shared<Listener>(Listener{std::move(handler), true});
        _core->listeners.push_back(listener);
        std::weak_ptr<Core> weakCore = _core;
        std::weak_ptr<Listener> weakListener = listener;
        return Subscription([weakCore, weakListener] {
            auto core = weakCore.lock();
            auto target = weakListener.lock();
            if (!core || !target) {
                return;
            }
            target->active = false;
            core->Compact();
        });
    }

    void Invoke(Args... args) const {
        // Keep the core alive even if the event's owner is destroyed by a handler.
        auto core = _core;
        ++core->dispatchDepth;
        const std::size_t count = core->listeners.size();
        for (std::size_t i = 0; i < count && i < core->listeners.size(); ++i) {
            auto listener = core->listeners[i];
            if (listener->active) {
                listener->handler(args...);
            }
        }
        --core->dispatchDepth;
        core->Compact();
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& listener : _core->listeners) {
            count += listener->active ? 1 : 0;
        }
        return count;
    }
    // Removes every listener (their subscriptions become no-ops).
    void Clear() {
        for (auto& listener : _core->listeners) {
            listener->active = false;
        }
        _core->Compact();
    }

private:
    struct Listener {
        Handler handler;
        bool active;
    };
    struct Core {
        std::vector<std::shared_ptr<Listener>> listeners;
        int dispatchDepth = 0;
        void Compact() {
            if (dispatchDepth > 0) {
                return;
            }
            std::erase_if(listeners, [](const auto& listener) { return !listener->active; });
        }
    };
    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

}  // namespace Engine
