/*
 * Runs the SDL window and carries its events to the engine. pumpEvents() refreshes the sizes, then
 * drains SDL's queue through handle(), which turns quit, pause and focus events into a result or
 * an engine notification and passes the remaining ones to SdlInput. Pausing can come from the
 * application going to the background or from the window being minimized; both go through
 * setPaused() and share paused_.
 */
#include "engine/app/SdlPlatform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bm {

std::unique_ptr<SdlPlatform> SdlPlatform::open(const GlWindowDef& def, std::string* error) {
    std::unique_ptr<GlWindow> w = GlWindow::open(def, error);
    if (!w) return nullptr;
    // A failure here is only logged: the window still opens and the game runs without controllers.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::warning(std::string("no game controllers: ") + SDL_GetError());
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->window_ = std::move(w);
    p->input_->setSizes(p->window_->windowSize(), p->window_->drawableSize());
    return p;
}

SdlPlatform::~SdlPlatform() {
    // Controllers close before their subsystem goes.
    input_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The counter starts at an arbitrary point, so only differences between two results mean anything.
double SdlPlatform::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::setPaused(Engine& engine, bool paused) {
    // Drops repeats, so minimizing followed by a move to the background notifies once. It is a
    // flag and not a count: the first resume event of either kind ends the pause.
    if (paused == paused_) return;
    paused_ = paused;
    engine.notifyPause(paused);
}

bool SdlPlatform::handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(engine, true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(engine, false);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.notifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine.notifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    setPaused(engine, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    setPaused(engine, false);
                    break;
                default:
                    break;
            }
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool altEnter = k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
            // Ignoring repeats stops a held key from toggling over and over. The key press still
            // goes on to the input below.
            if (!e.key.repeat && (k == SDLK_F11 || altEnter)) window_->setFullscreen(!window_->fullscreen());
            break;
        }
        default:
            break;
    }
    input_->handle(e, engine.input());
    return true;
}

bool SdlPlatform::pumpEvents(Engine& engine) {
    input_->setSizes(window_->windowSize(), window_->drawableSize());
    engine.input().setScreenSize(window_->drawableSize());
    engine.input().setScreenDpi(window_->displayDpi());
    SDL_Event e;
    bool open = true;
    // Keeps draining after a quit request, so the events behind it are still delivered.
    while (SDL_PollEvent(&e))
        if (!handle(e, engine)) open = false;
    return open;
}

bool SdlPlatform::openURL(const std::string& address) {
    // SDL reports success even where no browser could be started: the application's log line
    // is the record.
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::warning(std::string("the link could not be handed on: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace bm
