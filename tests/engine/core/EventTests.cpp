/*
 * Pins down how an Event treats its handlers, mainly when the list changes while it is being
 * called. Subscribe returns a Subscription that owns the registration: resetting or destroying it
 * removes the handler. Handlers run in the order they subscribed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"

namespace {

TEST(Event, SubscribersAreCalledInOrderWithTheArguments) {
    Engine::Event<int, const char*> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int n, const char* s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = event.Subscribe([&](int n, const char* s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, AHandlerMayUnsubscribeItselfOrAnotherDuringDispatch) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, because the lambdas capture these variables by reference and
    // reset them while the event is being invoked.
    Engine::Subscription first;
    Engine::Subscription second;
    Engine::Subscription third;
    first = event.Subscribe([&] {
        calls.push_back("first");
        first.Reset();  // itself
    });
    second = event.Subscribe([&] {
        calls.push_back("second");
        third.Reset();  // another, later in the list
    });
    third = event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    // The third handler was removed by the second before its turn came, so it is skipped within
    // the same dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, AHandlerAddedDuringDispatchIsFirstCalledByTheNextOne) {
    Engine::Event<> event;
    int lateCalls = 0;
    // Empty until the first call, so the handler adds just one more; otherwise each dispatch would
    // add another.
    std::optional<Engine::Subscription> late;
    auto adder = event.Subscribe([&] {
        if (!late) {
            late = event.Subscribe([&] { ++lateCalls; });
        }
    });
    event.Invoke();
    EXPECT_EQ(lateCalls, 0);
    event.Invoke();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Event, ADestroyedListenerIsNeverCalled) {
    struct Listener {
        explicit Listener(Engine::Event<int>& event, int& calls)
            : subscription(event.Subscribe([&calls](int) { ++calls; })) {}
        // Holding the subscription as a member ties the handler to the listener's lifetime without
        // a destructor of its own.
        Engine::Subscription subscription;
    };
    Engine::Event<int> event;
    int calls = 0;
    auto listener = std::make_unique<Listener>(event, calls);
    event.Invoke(1);
    listener.reset();
    event.Invoke(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ASubscriptionOutlivingItsEventIsHarmless) {
    Engine::Subscription subscription;
    {
        Engine::Event<> event;
        subscription = event.Subscribe([] {});
    }
    // The event is already gone, so Reset must cope with having nothing left to unsubscribe from.
    subscription.Reset();
    SUCCEED();
}

TEST(Event, DestroyingTheListenerDuringDispatchSkipsIt) {
    Engine::Event<> event;
    int calls = 0;
    // An empty subscription for now, so the killer can be registered first and therefore runs
    // before the handler it removes.
    auto victim = std::make_unique<Engine::Subscription>();
    auto killer = event.Subscribe([&] { victim.reset(); });
    *victim = event.Subscribe([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 0);
}

}  // namespace
