// Every test starts the shared random stream where a fresh run of the game does (seed 0), so a
// test plays the same whether it runs in a process of its own or after others in one process:
// the traffic spawner, the pedestrians and the monkey draw from this stream, and a stream left
// wherever the previous test stopped put cars in other places.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

class FreshRandomEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { bm::Random::initState(0); }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRandomEachTest);
    return true;
}();

}  // namespace
