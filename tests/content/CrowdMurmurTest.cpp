// The street's murmur in the open world: heard as people walk near the listener, gliding to
// silence (and stopping) when nobody is near, and never heard on a street without people.
#include <algorithm>

#include "content/world/CrowdMurmur.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "kits/traffic/TrafficController.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;

namespace {

struct CrowdMurmurTest : test::OpenWorldFixture {
    content::CrowdMurmur& murmur() { return *findObjectOfType<content::CrowdMurmur>(); }
    AudioSource& source() { return *murmur().getComponent<AudioSource>(); }
};

}  // namespace

TEST_F(CrowdMurmurTest, FollowsTheCrowdNearTheListener) {
    enter();
    seconds(4.0);
    ASSERT_GT(traffic::TrafficController::instance->currentHumans, 0);
    EXPECT_GT(murmur().wanted(), 0.f) << "people walk near him";
    EXPECT_LE(murmur().wanted(), murmur().loudest);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_GT(source().volume, 0.f);

    murmur().hearing = 0.01f;  // as if the street round him emptied
    seconds(0.3);              // the next count
    EXPECT_EQ(murmur().wanted(), 0.f);
    const float before = source().volume;
    seconds(0.1);
    EXPECT_NEAR(source().volume, std::max(0.f, before - murmur().glide * 0.1f), 0.01f)
        << "it glides down rather than cutting out";
    seconds(3.0);
    EXPECT_EQ(source().volume, 0.f);
    EXPECT_FALSE(source().isPlaying()) << "silent, it costs the mixer nothing";

    murmur().hearing = 30.f;
    seconds(1.0);
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(CrowdMurmurTest, AStreetWithoutPeopleIsSilent) {
    Settings::set("traffic.pedestrians", "0");
    enter();
    seconds(3.0);
    EXPECT_EQ(murmur().wanted(), 0.f);
    EXPECT_FALSE(source().isPlaying());
}
