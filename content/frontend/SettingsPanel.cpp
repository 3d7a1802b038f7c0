/*
 * Builds the settings dialog, hidden, and connects it to a settingscript. Each slider or toggle is
 * stored in a field of that object, and each change calls one of its methods. Those methods take
 * no argument, so the new value is not passed along and has to be read from the stored widget.
 * Ranges are set here, but no starting values.
 */
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerSettings.h"
#include "game/frontend/settingscript.h"

namespace content::menu {

using namespace bm;

namespace {

using Setter = void (settingscript::*)();

// A slider the player drags, with its caption on the left and its value on the right.
Slider& setting(GameObject& parent, const std::string& name, const Words& caption, Vec2 at, float low,
                float high, bool whole, Ref<settingscript> owner, Setter onChange) {
    // The row and its parts take suffixed names, such as "MusicsliderRow"; the plain name stays
    // with the track, which carries the Slider.
    GameObject& row = ui::node(parent, name + "Row", {{0.5f, 1.f}, at, {600.f, 44.f}});
    say(row, name + "Caption", caption, 20, {{0.f, 0.5f}, {0.f, 0.f}, {220.f, 40.f}}, TextAnchor::MiddleLeft);
    GameObject& track =
        panel(row, name, {{1.f, 0.5f}, {-16.f, 0.f}, {340.f, 16.f}}, Vec4(1.f, 1.f, 1.f, 0.18f), true);
    GameObject& fill = ui::fill(track, name + "Fill");
    fill.addComponent<Image>().color = ui::kAccent;
    // Fill and handle both ignore touches, which leaves them to the track, where the Slider sits.
    fill.getComponent<Image>()->raycastTarget = false;
    // The slider stretches the handle over the track's height: this is what it adds to it.
    Image& handle = ui::image(track, name + "Handle", {{0.f, 0.5f}, {0.f, 0.f}, {18.f, 14.f}}, ui::kWhite);
    // On the 16-high track, the extra 14 gives a handle 30 high.
    handle.raycastTarget = false;
    Slider& s = track.addComponent<Slider>();
    s.minValue = low;
    s.maxValue = high;
    s.wholeNumbers = whole;
    s.fillRect = fill.getComponent<RectTransform>();
    s.handleRect = handle.gameObject().getComponent<RectTransform>();
    // Added last, so nothing in the set-up above can reach the owner, whose field for this slider
    // is filled only after this function returns. The lambda drops the value and does nothing if
    // the owner is gone.
    s.onValueChanged.addListener([owner, onChange](float) {
        if (owner) (owner.get()->*onChange)();
    });
    return s;
}

// The on/off counterpart of setting(), with the same callback scheme. The Toggle sits on the box
// and not on the row, and the box, not the row, has the plain name.
Toggle& onOff(GameObject& parent, const std::string& name, const Words& caption, Vec2 at,
              Ref<settingscript> owner, Setter onChange) {
    GameObject& row = ui::node(parent, name + "Row", {{0.5f, 1.f}, at, {290.f, 44.f}});
    say(row, name + "Caption", caption, 20, {{0.f, 0.5f}, {0.f, 0.f}, {220.f, 40.f}}, TextAnchor::MiddleLeft);
    GameObject& box = panel(row, name, {{1.f, 0.5f}, {-24.f, 0.f}, {40.f, 40.f}}, kQuiet, true);
    Image& tick = icon(box, name + "Check", icons::check(), {{0.5f, 0.5f}, {0.f, 0.f}, {30.f, 30.f}}, kGo);
    Toggle& t = box.addComponent<Toggle>();
    t.checkmark = &tick;
    t.onValueChanged.addListener([owner, onChange](bool) {
        if (owner) (owner.get()->*onChange)();
    });
    return t;
}

}  // namespace

// Returns the overlay, not the box inside it, so the caller shows or hides the whole dialog with
// one object. The settings object must already exist, because its fields are filled here.
GameObject& buildSettingsPanel(GameObject& canvas, settingscript& settings, std::function<void()> rate) {
    Ref<settingscript> ref = &settings;
    // Filled in by modal(), which itself returns the inner box that the widgets go into.
    GameObject* overlay = nullptr;
    GameObject& box = modal(canvas, "settingp", {700.f, 640.f}, &overlay);
    say(box, "SettingsTitle", {"SETTINGS", "AJUSTES"}, 40, {{0.5f, 1.f}, {0.f, -40.f}, {640.f, 56.f}},
        TextAnchor::MiddleCenter, ui::kAccent);
    // Slider rows step down by 50, from -100 to -400. Rows are 44 high, which leaves 6 between
    // them, so an added row means moving the ones below it.
    settings.Musicslider = &setting(box, "Musicslider", {"MUSIC", "MÚSICA"}, {0.f, -100.f}, 0.f, 1.f, false,
                                    ref, &settingscript::MusicSelector);
    settings.Soundslider = &setting(box, "Soundslider", {"SOUND", "SONIDO"}, {0.f, -150.f}, 0.f, 1.f, false,
                                    ref, &settingscript::volumeSelector);
    // Levels count from 0, so the top of the range is the count minus one: three levels give 0, 1
    // and 2. Whole steps keep the slider from resting between two levels.
    settings.QualitySlider = &setting(box, "QualitySlider", {"GRAPHICS", "GRÁFICOS"}, {0.f, -200.f}, 0.f,
                                      static_cast<float>(Application::qualityLevelCount() - 1), true, ref,
                                      &settingscript::Qualityset);
    settings.SensitivitySlider =
        &setting(box, "SensitivitySlider", {"LOOK SPEED", "VELOCIDAD DE VISTA"}, {0.f, -250.f},
                 PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity, false, ref,
                 &settingscript::Sensitivityset);
    settings.FovSlider =
        &setting(box, "FovSlider", {"FIELD OF VIEW", "CAMPO DE VISIÓN"}, {0.f, -300.f},
                 PlayerSettings::kMinFov, PlayerSettings::kMaxFov, true, ref, &settingscript::Fovset);
    settings.ButtonSizeSlider =
        &setting(box, "ButtonSizeSlider", {"BUTTON SIZE", "TAMAÑO BOTONES"}, {0.f, -350.f},
                 PlayerSettings::kMinButtonSize, PlayerSettings::kMaxButtonSize, false, ref,
                 &settingscript::ButtonSizeset);
    // Only the lower limit comes from PlayerSettings; the upper one is full opacity.
    settings.ButtonOpacitySlider =
        &setting(box, "ButtonOpacitySlider", {"BUTTON OPACITY", "OPACIDAD BOTONES"}, {0.f, -400.f},
                 PlayerSettings::kMinButtonOpacity, 1.f, false, ref, &settingscript::ButtonOpacityset);
    // The two toggles share a line: centres 300 apart and rows 290 wide leave a gap of 10.
    settings.InvertToggle = &onOff(box, "InvertToggle", {"INVERT LOOK", "INVERTIR VISTA"}, {-150.f, -455.f},
                                   ref, &settingscript::Invertset);
    settings.VibrationToggle = &onOff(box, "VibrationToggle", {"VIBRATION", "VIBRACIÓN"}, {150.f, -455.f},
                                      ref, &settingscript::Vibrationset);
    button(box, "RateTheGame", {"RATE THE GAME", "VALORA EL JUEGO"},
           {{0.5f, 0.f}, {-150.f, 55.f}, {260.f, 64.f}}, std::move(rate), kQuiet, icons::star());
    // A reference that the callback can test, in place of the raw local pointer. Closing only
    // hides the overlay, so the widgets stay alive and the pointers stored in settings remain
    // usable.
    Ref<GameObject> overlayRef = overlay;
    button(
        box, "SettingsClose", {"CLOSE", "CERRAR"}, {{0.5f, 0.f}, {150.f, 55.f}, {220.f, 64.f}},
        [overlayRef] {
            if (overlayRef) overlayRef->setActive(false);
        },
        ui::kButton);
    overlay->setActive(false);
    return *overlay;
}

}  // namespace content::menu
