/*
 * Merges the control sources into one table per frame and then mutes what the screen does not
 * allow. beginFrame updates the fade, polls the bindings, adds the named controls and virtual
 * sources, gates the result and closes the frame. Sources and buttons are held as plain pointers
 * with a pointer back to the system, so whichever side dies first clears the other's link. The
 * VirtualSource half of that link is defined here too.
 */
#include "kits/touch/TouchInputSystem.h"

#include <algorithm>

#include "engine/app/EngineSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseHold.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/ui/UiSystem.h"
#include "kits/touch/BindingsFile.h"
#include "kits/touch/DefaultBindings.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/VirtualSource.h"

namespace bm::touch {
namespace {

void installTouchInputSystem(Engine& engine, const EngineSetupOptions& options) {
    const std::string file = Settings::getString("touch.bindingsFile",
                                                 options.headless ? "" : userDataFolder() + "/bindings.json");
    engine.addSystem<TouchInputSystem>(
        engine, file.empty() ? defaultBindings() : loadBindingsFile(file, defaultBindings()));
}

}  // namespace

void useTouchInput() {
    addSystemInstaller(&installTouchInputSystem);
}

TouchInputSystem::TouchInputSystem(Engine& engine, const Bindings& bindings) : engine_(engine) {
    tapHoldFrames_ = static_cast<int>(Settings::getInteger("touch.tapHoldFrames", 1, 1, 600));
    fade_.fadeSeconds = static_cast<float>(Settings::getNumber("touch.fadeSeconds", 0.5, 0, 60));
    setBindings(bindings);
}

TouchInputSystem::~TouchInputSystem() {
    // Sources and buttons can outlive the system; with the link cleared, their destructors do not
    // call into a dead one.
    for (VirtualSource* source : virtualSources_) source->system_ = nullptr;
    for (TouchButton* button : buttons_) button->registry_ = nullptr;
}

TouchInputSystem* TouchInputSystem::current() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->system<TouchInputSystem>() : nullptr;
}

void TouchInputSystem::setBindings(const Bindings& bindings) {
    buttonSources_.clear();
    axisSources_.clear();
    // Every bound name is one the game reads: what scripts may press and move.
    ControlNames& names = engine_.input().controlNames();
    names = {};
    for (const auto& [name, sources] : bindings.buttons) {
        // A name with no sources still counts as known, though nothing is polled for it.
        names.buttons.insert(name);
        for (const ButtonSource& s : sources) buttonSources_.emplace_back(controls_.intern(name), s);
    }
    for (const auto& [name, sources] : bindings.axes) {
        names.axes.insert(name);
        for (const AxisSource& s : sources) axisSources_.emplace_back(controls_.intern(name), s);
    }
}

void TouchInputSystem::beginFrame() {
    const RawInput& input = engine_.input();
    // Before the on-screen controls feed: they show this frame's opacity.
    fade_.update(input, static_cast<float>(engine_.clock().unscaledDeltaTime()));
    controls_.beginFrame();
    for (const auto& [id, source] : buttonSources_) {
        const ButtonState s = source.read(input);
        if (s.held || s.pressed) controls_.feedButton(id, s.held, s.pressed);
    }
    for (const auto& [id, source] : axisSources_) controls_.feedAxis(id, source.read(input));
    for (const auto& [name, s] : input.namedButtons())
        controls_.feedButton(controls_.intern(name), s.held, s.pressed);
    for (const auto& [name, value] : input.namedAxes()) controls_.feedAxis(controls_.intern(name), value);
    // A feed must not attach or detach a source, since that would change the list this loop walks.
    for (VirtualSource* source : virtualSources_) source->feed(input, controls_);
    // Comes after the feeds, which may intern new names: under a pause the gate mutes ids up to
    // the table's size at this point.
    gateByOnScreenButtons();
    controls_.endFrame(tapHoldFrames_);
}

void TouchInputSystem::gateByOnScreenButtons() {
    const bool paused = engine_.clock().pauseHeld();
    if (buttons_.empty() && !paused) return;
    UiSystem* ui = engine_.system<UiSystem>();
    // Without a UI no button counts as reachable, so each name that has one is muted.
    const UiTree* tree = ui ? &ui->tree() : nullptr;
    hasButton_.assign(static_cast<size_t>(controls_.size()), 0);
    reachable_.assign(static_cast<size_t>(controls_.size()), 0);
    for (TouchButton* button : buttons_) {
        // A template's button is no button of the running game.
        if (button->buttonName.empty() || button->gameObject().isTemplate()) continue;
        const size_t id = static_cast<size_t>(controls_.intern(button->buttonName));
        // intern may have just added the name: with 5 flags and a new id 5, both lists grow to 6.
        if (id >= hasButton_.size()) {
            hasButton_.resize(id + 1, 0);
            reachable_.resize(id + 1, 0);
        }
        hasButton_[id] = 1;
        // Under a held pause only the pausing panel's own buttons count.
        const bool onThePanel = !paused || button->getComponentInParent<PauseHold>() != nullptr;
        // One reachable button is enough for its name; hidden twins do not clear the flag.
        if (onThePanel && tree && button->reachable(*tree)) reachable_[id] = 1;
    }
    // With no pause, a name without buttons passes and one whose buttons are all out of reach is
    // muted; under a pause a name passes only if its reachable_ flag is set.
    for (size_t id = 0; id < hasButton_.size(); ++id)
        if ((paused || hasButton_[id]) && !reachable_[id]) controls_.mute(static_cast<int>(id));
}

void TouchInputSystem::attach(VirtualSource& source) {
    // Attaching twice must not list a source twice, or it would feed twice a frame.
    if (std::find(virtualSources_.begin(), virtualSources_.end(), &source) == virtualSources_.end())
        virtualSources_.push_back(&source);
    source.system_ = this;
}

void TouchInputSystem::detach(VirtualSource& source) {
    std::erase(virtualSources_, &source);
    source.system_ = nullptr;
}

void TouchInputSystem::addButton(TouchButton& button) {
    buttons_.push_back(&button);
    button.registry_ = this;
}

void TouchInputSystem::removeButton(TouchButton& button) {
    std::erase(buttons_, &button);
    button.registry_ = nullptr;
}

// --- VirtualSource ---

VirtualSource::~VirtualSource() {
    // Does nothing if the link is already cleared, by a derived destructor or by the system's own
    // end.
    detach();
}

void VirtualSource::attach() {
    if (system_) return;
    if (TouchInputSystem* system = TouchInputSystem::current()) system->attach(*this);
}

void VirtualSource::detach() {
    if (system_) system_->detach(*this);
}

}  // namespace bm::touch
