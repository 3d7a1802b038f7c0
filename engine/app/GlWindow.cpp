/*
 * Opens an SDL window with a GL context and owns both until destruction. open() is the only way to
 * get a GlWindow: it tries each context kind with a window of its own, and leaves the first that
 * works current on the calling thread. The other methods use the stored handles, but finishFrame()
 * names no window: it waits on whichever context is current, so it belongs on that same thread.
 */
#include "engine/app/GlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

namespace bm {
namespace {

struct ContextKind {
    int profile, major, minor;
    bool desktop;
};

// SDL keeps these attributes globally and reads them while creating a window, so this runs before
// each attempt; the reset drops what an earlier attempt asked for.
void requestAttributes(const ContextKind& k) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, k.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
    // Exactly 8 bits a channel: Mesa offers 10-bit configs first, whose pictures differ.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowDef& def, std::string* error) {
    if (def.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->offscreen_ = def.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | (def.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // High-density drawables are asked for only together with resizing, so a window of fixed size
    // does not request one.
    if (def.resizable && !def.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // In order of preference: the loop in open() stops at the first kind that gives a context.
    const ContextKind kinds[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, false},
                                 {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, true}};
    // Holds only the latest failure: if both kinds fail, the caller reads the reason for the
    // desktop attempt.
    std::string why;
    for (const ContextKind& k : kinds) {
        if (def.desktopGlOnly && !k.desktop) continue;
        requestAttributes(k);
        w->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      def.width, def.height, flags);
        if (!w->window_) {
            why = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->desktopGl_ = k.desktop;
            break;
        }
        why = std::string("no OpenGL ES 3.0 or GL 3.3 context: ") + SDL_GetError();
        // The next kind needs a new window, because this one was made with the old attributes.
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = why;
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The swap interval belongs to the current context, so it is set after MakeCurrent. A refusal
    // is ignored and the window simply runs without vsync.
    if (def.vsync && !def.offscreen) SDL_GL_SetSwapInterval(1);
    // glGetString may return null, which std::string must not be built from.
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    w->description_ = text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
    Log::info(std::string(def.offscreen ? "offscreen " : "window ") + std::to_string(def.width) + "x" +
              std::to_string(def.height) + ", " + w->description_);
    return w;
}

// The context goes first, while the window it draws to still exists.
GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 GlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float GlWindow::displayDpi() const {
    float diagonal = 0.f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.f;
    return diagonal;
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::finishFrame() {
    glFinish();
}

bool GlWindow::fullscreen() const {
    // SDL's desktop fullscreen flag contains this bit, so the test also sees the mode
    // setFullscreen() chooses.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GlWindow::setFullscreen(bool on) {
    if (offscreen_) return;
    // Desktop fullscreen keeps the display's own mode instead of switching its resolution.
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace bm
