/*
 * Plays sounds through AudioSource on a running engine and checks them from three sides: the
 * source's own state, the event history of AudioSystem, and the samples of the last mix. Tests
 * built on AudioWorld have no sound device; each engine frame mixes its own share of sound, so
 * playback moves in steps of 1/60 s. The last two tests set up their engines by hand, one without
 * an audio system and one with a real device.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Scene.h"

using namespace bm;

namespace {

// One frame is 48000 / 60 = 800 sample frames of sound.
constexpr double kDt = 1.0 / 60.0;

// Every sample has the same level, so the peak of a mix is that level times the gains, whichever
// part of the clip is playing.
ClipRef tone(const char* name, float seconds, float level = 0.5f) {
    return std::make_shared<AudioClip>(name, 48000, 1,
                                       std::vector<float>(static_cast<size_t>(seconds * 48000), level));
}

// An engine with one scene holding one source. The scene owns the source; the pointer is only
// borrowed.
struct AudioWorld {
    Engine engine;
    AudioSource* source = nullptr;
    explicit AudioWorld(const std::function<void(AudioSource&)>& setup = {}) {
        installEngineSystems(engine);
        engine.scenes().addToBuild("S", [&](Scene& s) {
            source = &s.createGameObject("Hero").addComponent<AudioSource>();
            // Silent by default; setup runs afterwards and may switch it on again, still before
            // the scene's objects wake.
            source->playOnAwake = false;
            if (setup) setup(*source);
        });
        // The scene has to be built here, inside the constructor, because its builder refers to
        // the setup argument.
        engine.scenes().loadScene(0);
    }
    AudioSystem& audio() { return *engine.system<AudioSystem>(); }
    std::vector<AudioEvent::Kind> kinds() {
        std::vector<AudioEvent::Kind> out;
        for (auto& e : audio().history()) out.push_back(e.kind);
        return out;
    }
    // The loudest sample of the last mix, or 0 when nothing was mixed.
    float peak() {
        float p = 0.f;
        for (float s : audio().lastMix()) p = std::max(p, std::abs(s));
        return p;
    }
};

using K = AudioEvent::Kind;

}  // namespace

TEST(AudioSource, OneShotIsLoggedAndEndsWhenTheClipEnds) {
    AudioWorld w([](AudioSource& s) { s.volume = 0.8f; });
    // Lets one frame pass, so the event below carries frame number 1.
    w.engine.frame(kDt);
    w.source->playOneShot(tone("click", 0.25f), 0.5f);
    ASSERT_EQ(w.audio().history().size(), 1u);
    const AudioEvent& e = w.audio().history()[0];
    EXPECT_EQ(e.kind, K::OneShot);
    EXPECT_EQ(e.clip, "click");
    EXPECT_EQ(e.object, "Hero");
    // The source's volume times the shot's own: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(e.volume, 0.4f);
    EXPECT_EQ(e.frame, 1);
    EXPECT_TRUE(w.source->isPlaying());

    // 0.25 s is 15 frames of 1/60 s; the frame that plays the last samples ends it.
    int frames = 0;
    // The limit of 100 makes a sound that never ends fail the test instead of hanging it.
    while (w.source->isPlaying() && frames < 100) {
        w.engine.frame(kDt);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(w.kinds(), (std::vector<K>{K::OneShot, K::End}));
    EXPECT_NEAR(w.audio().history()[1].time, 15 * kDt, 1e-6);
}

TEST(AudioSource, LoopPlaysOnUntilStoppedAndFollowsVolume) {
    AudioWorld w([](AudioSource& s) {
        s.clip = tone("engine hum", 0.1f);
        s.loop = true;
    });
    w.source->play();
    w.engine.run(30, kDt);  // five times the clip's length
    EXPECT_TRUE(w.source->isPlaying());
    EXPECT_NEAR(w.peak(), 0.5f, 1e-5f);
    // The time wraps with the loop, so it stays within the clip's 0.1 s although 0.5 s have
    // passed.
    EXPECT_GE(w.source->time(), 0.f);
    EXPECT_LT(w.source->time(), 0.1f);

    // Settings turn the volume down while it plays: heard from the next mix on.
    w.source->volume = 0.5f;
    w.engine.frame(kDt);
    EXPECT_NEAR(w.peak(), 0.25f, 1e-5f);
    w.source->mute = true;
    w.engine.frame(kDt);
    EXPECT_FLOAT_EQ(w.peak(), 0.f);
    w.source->mute = false;
    // The listener's volume is global and multiplies on top: 0.5 level * 0.5 source * 0.5 listener
    // = 0.125. It must go back to 1 afterwards or later tests would be quieter.
    AudioListener::setVolume(0.5f);
    w.engine.frame(kDt);
    EXPECT_NEAR(w.peak(), 0.125f, 1e-5f);
    AudioListener::setVolume(1.f);

    w.source->stop();
    EXPECT_FALSE(w.source->isPlaying());
    w.engine.frame(kDt);
    EXPECT_FLOAT_EQ(w.peak(), 0.f);
    // Changes of volume and mute leave no entry in the history.
    EXPECT_EQ(w.kinds(), (std::vector<K>{K::Play, K::Stop}));
    EXPECT_TRUE(w.audio().history()[0].loop);
}

TEST(AudioSource, PauseHoldsPlayRestartsAndTimeScaleDoesNotSlowSound) {
    AudioWorld w([](AudioSource& s) { s.clip = tone("siren", 0.5f); });
    w.source->play();
    w.engine.run(6, kDt);
    const float at = w.source->time();
    EXPECT_NEAR(at, 0.1f, 1e-3f);
    w.source->pause();
    EXPECT_FALSE(w.source->isPlaying());
    // A full second, twice the clip's length: a pause that let time run on would have reached the
    // end.
    w.engine.run(60, kDt);
    EXPECT_NEAR(w.source->time(), at, 1e-6f);
    w.source->unPause();
    // Paused behind a menu (time scale 0): the clip still plays out in real time.
    w.engine.clock().setTimeScale(0.0);
    // 0.4 s of the clip remain, which is 24 frames, so 30 are enough to finish it.
    w.engine.run(30, kDt);
    EXPECT_FALSE(w.source->isPlaying());
    // After the end, play() starts again from 0 and is logged as Play, not Resume.
    w.source->play();
    EXPECT_TRUE(w.source->isPlaying());
    EXPECT_FLOAT_EQ(w.source->time(), 0.f);
    EXPECT_EQ(w.kinds(), (std::vector<K>{K::Play, K::Pause, K::Resume, K::End, K::Play}));
}

TEST(AudioSource, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    // The countdown's ticking: a looping source that is switched on when a minute is left.
    AudioWorld w([](AudioSource& s) {
        s.clip = tone("tick", 0.2f);
        s.loop = true;
        s.playOnAwake = true;
        // Disabled while the scene is being built, so playOnAwake has nothing to start yet.
        s.setEnabled(false);
    });
    w.engine.frame(kDt);
    EXPECT_FALSE(w.source->isPlaying());
    w.source->setEnabled(true);
    // Enabling starts the sound at once, without waiting for a frame.
    EXPECT_TRUE(w.source->isPlaying());
    w.source->gameObject().setActive(false);
    EXPECT_FALSE(w.source->isPlaying());
    // A disabled source plays nothing, even when asked.
    w.source->gameObject().setActive(true);
    w.source->setEnabled(false);
    w.source->play();
    w.source->playOneShot(tone("beep", 0.1f));
    EXPECT_FALSE(w.source->isPlaying());
    // The second Play comes from reactivating the object, as playOnAwake is still set, and the
    // second Stop from disabling the source. The two requests made after that add nothing.
    EXPECT_EQ(w.kinds(), (std::vector<K>{K::Play, K::Stop, K::Play, K::Stop}));
}

TEST(AudioSource, WithoutAnAudioSystemNothingPlaysAndNothingBreaks) {
    // No systems are installed here, so the source finds no AudioSystem to play through.
    Engine engine;
    AudioSource* s = nullptr;
    engine.scenes().addToBuild("S", [&](Scene& sc) {
        s = &sc.createGameObject("Quiet").addComponent<AudioSource>();
        s->clip = SoundSynth::uiBeep();
    });
    engine.scenes().loadScene(0);
    s->play();
    s->playOneShot(SoundSynth::click());
    engine.run(3, kDt);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSystem, SoundCardThroughSdlWhenThereIsOne) {
    Engine engine;
    installEngineSystems(engine, {.headless = false});
    AudioSystem& audio = *engine.system<AudioSystem>();
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver here (CTest sets SDL_AUDIODRIVER=dummy)";
    AudioSource* s = nullptr;
    engine.scenes().addToBuild("S", [&](Scene& sc) {
        s = &sc.createGameObject("Car").addComponent<AudioSource>();
        s->clip = SoundSynth::engineHum();
        // Looping keeps the sound from ending by itself before the check. No play() is called: the
        // source starts on its own when the scene loads.
        s->loop = true;
    });
    engine.scenes().loadScene(0);
    engine.run(5, kDt);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(audio.lastMix().empty());  // the device thread mixes, not the frame
    s->stop();
    engine.run(2, kDt);
    EXPECT_FALSE(s->isPlaying());
}
