/*
 * Checks how work crosses threads: a Signal is emitted on a second thread, its subscriber posts to
 * a MainThreadQueue, and drain() runs the posted items on the thread that calls it. The other
 * cases cover an item that throws and subscriptions reset before or after their signal is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "kits/sdk/MainThreadQueue.h"
#include "kits/sdk/Signal.h"

using namespace bm::sdk;

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    Signal<int> signal;
    std::vector<int> got;
    std::vector<std::thread::id> threads;
    Subscription s = signal.subscribe([&](const int& n) {
        // n is copied into the item because the reference belongs to the emit call, which has
        // ended by the time drain() runs the item.
        queue.post([&, n] {
            got.push_back(n);
            threads.push_back(std::this_thread::get_id());
        });
    });
    std::thread sdk([&] {
        for (int i = 0; i < 500; ++i) signal.emit(i);
    });
    sdk.join();
    EXPECT_TRUE(got.empty()) << "nothing runs before the main thread drains";
    EXPECT_EQ(queue.drain(), 500u);
    ASSERT_EQ(got.size(), 500u);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(got[i], i);
    for (auto id : threads) ASSERT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueue, AFailingItemDoesNotCostTheOnesBehindIt) {
    MainThreadQueue queue;
    std::vector<int> got;
    queue.post([&] { got.push_back(1); });
    queue.post([] { throw std::runtime_error("bad notification"); });
    queue.post([&] { got.push_back(3); });
    // The exception leaves drain() only after the later items have run, so 3 is recorded and
    // nothing stays pending.
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(got, (std::vector<int>{1, 3}));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(Signal, ResetSubscriptionsStopDeliveryAndMayOutliveTheSignal) {
    int calls = 0;
    Subscription kept;
    {
        Signal<> signal;
        // Adds 100 so that a delivery after reset() would show as 101 and not 1.
        Subscription dropped = signal.subscribe([&] { calls += 100; });
        kept = signal.subscribe([&] { ++calls; });
        dropped.reset();
        signal.emit();
        EXPECT_EQ(signal.subscriberCount(), 1u);
    }
    EXPECT_EQ(calls, 1);
    kept.reset();  // the signal is gone: nothing to do, nothing to crash
    EXPECT_FALSE(kept.active());
}
