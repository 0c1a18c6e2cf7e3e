/*
 * Posts from several threads into one queue and drains it on the test's thread, checking that
 * nothing is lost, repeated or reordered within one poster. The recorded data has no locks or
 * atomics of its own, so the queue alone must order the threads.
 */
#include "monetisation/ads/action_queue.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

// Reporting every instance of a race would take minutes.
extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1";
}

TEST(ActionQueue, RunsEveryActionOfSeveralThreadsOnceAndInOrderOnTheDrainingThread)
{
    constexpr int posterCount = 6;
    constexpr int actionsEach = 20'000;
    ActionQueue queue;
    // Plain data, so that ThreadSanitizer reports any hand-over that the queue fails to order.
    std::vector<std::vector<int>> written(posterCount, std::vector<int>(actionsEach));
    std::vector<std::vector<int>> seen(posterCount);
    std::atomic<int> postersAtWork = posterCount;

    std::vector<std::jthread> posters;
    for (int poster = 0; poster < posterCount; ++poster) {
        posters.emplace_back([&, poster] {
            for (int i = 0; i < actionsEach; ++i) {
                written[poster][i] = i;
                queue.append([&, poster, i] { seen[poster].push_back(written[poster][i]); });
            }
            --postersAtWork;
        });
    }
    // A relaxed load orders nothing between the threads. A stronger one could hide a missing
    // hand-over in the queue from ThreadSanitizer.
    while (postersAtWork.load(std::memory_order_relaxed) > 0)
        queue.drain();
    // Joins the posters, so the drain that follows finds whatever was appended after the last one
    // in the loop.
    posters.clear();
    queue.drain();

    std::vector<int> inOrder(actionsEach);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_THAT(seen, testing::Each(inOrder));
}

TEST(ActionQueue, WhatIsPostedWhileDrainingRunsLastInTheSameDrain)
{
    ActionQueue queue;
    std::string order;
    queue.append([&] {
        order += 'a';
        // The temporary thread joins at the end of this statement, so 'c' is queued while 'b'
        // still waits.
        std::jthread([&] { queue.append([&] { order += 'c'; }); });
    });
    queue.append([&] { order += 'b'; });
    queue.drain();
    EXPECT_EQ(order, "abc");
}
