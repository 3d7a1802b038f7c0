// Where the scene hears from: a sound fades with its distance from the listener enabled last,
// and is heard in full with no listener at all.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace bm;

TEST(AudioListener, SoundsFadeWithTheirDistanceFromTheListenerEnabledLast) {
    Engine engine;
    EXPECT_FLOAT_EQ(AudioListener::heardAt(Vec3(500.f, 0.f, 0.f), 40.f), 1.f)
        << "no listener: every sound in full";
    GameObject& ears = GameObject::create("Ears");
    ears.addComponent<AudioListener>();
    struct Case {
        float distance, range, heard;
    };
    for (const Case c : {Case{0.f, 40.f, 1.f}, Case{4.f, 40.f, 1.f}, Case{22.f, 40.f, 0.25f},
                         Case{40.f, 40.f, 0.f}, Case{400.f, 40.f, 0.f}, Case{1.f, 0.f, 0.f}})
        EXPECT_NEAR(AudioListener::heardAt(Vec3(0.f, 0.f, c.distance), c.range), c.heard, 1e-5f)
            << c.distance << " of " << c.range;
    GameObject& other = GameObject::create("OtherEars");
    other.transform().setPosition(Vec3(0.f, 0.f, 100.f));
    other.addComponent<AudioListener>();
    EXPECT_FLOAT_EQ(AudioListener::heardAt(Vec3(0.f, 0.f, 100.f), 40.f), 1.f) << "the listener enabled last";
    other.setActive(false);
    EXPECT_FLOAT_EQ(AudioListener::heardAt(Vec3(0.f, 0.f, 100.f), 40.f), 0.f) << "back to the first";
}
