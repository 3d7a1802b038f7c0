/*
 * Drives an SdkWorker by hand through a shared SdkClock: tasks are posted with a delay, advance()
 * moves time, and the results are read as soon as it returns. Those reads rely on advance() not
 * returning until the due tasks have finished on the worker's thread. The fixture's tasks note
 * their name and thread id under a mutex.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "kits/sdk/SdkWorker.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;
using namespace bm::sdk;
using Lines = std::vector<std::string>;

namespace {

struct SdkWorkerTest : testing::Test {
    std::shared_ptr<SdkClock> clock = std::make_shared<SdkClock>();
    // Members are initialised in declaration order, so the clock must stay declared above the
    // worker that takes it.
    SdkWorker worker{clock};
    std::mutex mutex;
    Lines ran;
    std::vector<std::thread::id> threads;

    std::function<void()> task(std::string name) {
        return [this, name] {
            std::lock_guard lock(mutex);
            ran.push_back(name);
            threads.push_back(std::this_thread::get_id());
        };
    }
    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    Lines seen() {
        std::lock_guard lock(mutex);
        return ran;
    }
};

}  // namespace

TEST_F(SdkWorkerTest, TasksRunOnItsThreadOnlyWhenTheClockHasPassedTheirDelay) {
    worker.post(1.0, task("late"));
    worker.post(0.5, task("b"));
    worker.post(0.5, task("c"));
    worker.post(0.0, task("now"));
    EXPECT_TRUE(seen().empty()) << "nothing runs inside the call that posts it";

    clock->advance(0.0);
    EXPECT_EQ(seen(), (Lines{"now"}));
    // Time now stands at 0.49, just short of 0.5. The next step makes it 0.51 and the last one
    // 1.01, past the late task's 1.0.
    clock->advance(0.49);
    EXPECT_EQ(seen(), (Lines{"now"}));
    clock->advance(0.02);
    EXPECT_EQ(seen(), (Lines{"now", "b", "c"})) << "same due time: posting order";
    clock->advance(0.5);
    EXPECT_EQ(seen(), (Lines{"now", "b", "c", "late"}));
    for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(SdkWorkerTest, TaskPostedByATaskWaitsForTheNextAdvance) {
    worker.post(0, [this] {
        task("first")();
        // With a delay of 0 this is due at once, yet it must wait; otherwise a task that reposts
        // itself could keep one advance going for ever.
        worker.post(0, task("second"));
    });
    clock->advance(0.016);
    EXPECT_EQ(seen(), (Lines{"first"}));
    clock->advance(0.016);
    EXPECT_EQ(seen(), (Lines{"first", "second"}));
}

TEST_F(SdkWorkerTest, AThrowingTaskIsLoggedAndTheThreadGoesOn) {
    test::LoggedWarnings logged;
    worker.post(0, [] { throw std::runtime_error("boom"); });
    worker.post(0, task("after"));
    clock->advance(0.016);
    EXPECT_EQ(seen(), (Lines{"after"}));
    EXPECT_EQ(logged.lines, (Lines{"SDK thread: boom"}));
}

TEST_F(SdkWorkerTest, TheClockWakesTheThreadOnlyWhenATaskIsDue) {
    for (int i = 0; i < 10; ++i) clock->advance(0.016);
    EXPECT_EQ(worker.wakeUps(), 0u) << "nothing posted: no frame wakes the thread";
    // The clock already stands at 0.16 here, so the delay has to count from the moment of posting:
    // six steps add 0.096, the seventh makes 0.112.
    worker.post(0.1, task("later"));
    for (int i = 0; i < 6; ++i) clock->advance(0.016);
    EXPECT_EQ(worker.wakeUps(), 0u);
    EXPECT_TRUE(seen().empty());
    clock->advance(0.016);
    EXPECT_EQ(seen(), (Lines{"later"}));
    EXPECT_EQ(worker.wakeUps(), 1u);
    for (int i = 0; i < 10; ++i) clock->advance(0.016);
    EXPECT_EQ(worker.wakeUps(), 1u);
}
