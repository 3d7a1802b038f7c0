// The window platform's handling of SDL's window and application events, on an offscreen
// window: notifications reach behaviours once, the close button ends the loop, input flows.
#include "engine/app/SdlPlatform.h"
#include "tests/gl/GlTestSupport.h"

using namespace bm;

namespace {

struct Notes : Behaviour {
    std::vector<std::string> seen;
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

// All other fields stay zero, the window id included, so the platform has only the event code to
// go by.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(SdlPlatformGlTest, WindowAndApplicationEventsReachTheGame) {
    Log::setEcho(false);
    std::string error;
    auto platform = SdlPlatform::open(test::offscreenDef(160, 120), &error);
    ASSERT_TRUE(platform) << error;
    Engine engine;
    Notes* notes = nullptr;
    engine.scenes().addToBuild("Events",
                               [&](Scene& s) { notes = &s.createGameObject("Notes").addComponent<Notes>(); });
    engine.scenes().loadScene(0);

    // Six events leave four notes: focus lost gives blur, minimized gives pause, restored gives
    // resume and focus gained gives focus. The two application events find the state already
    // reached and add nothing, yet handle() still returns true for them.
    for (const SDL_Event& e :
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          ofType(SDL_APP_WILLENTERBACKGROUND),  // already paused: not told twice
          windowEvent(SDL_WINDOWEVENT_RESTORED), ofType(SDL_APP_DIDENTERFOREGROUND),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)})
        EXPECT_TRUE(platform->handle(e, engine));
    EXPECT_EQ(notes->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    EXPECT_TRUE(platform->handle(key, engine));
    // No engine frame runs in this test, so the key press is latched by hand before it is read.
    engine.input().latch();
    EXPECT_TRUE(engine.input().key(Key::Space).pressed);

    EXPECT_FALSE(platform->handle(ofType(SDL_QUIT), engine));
    // The quit event went straight to handle() and never into SDL's queue, so pumping does not
    // meet it and the loop may go on.
    EXPECT_TRUE(platform->pumpEvents(engine));
    EXPECT_EQ(engine.input().screenSize(), Vec2(160.f, 120.f));
    Log::setEcho(true);
}
