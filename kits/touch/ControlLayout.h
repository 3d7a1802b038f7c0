#pragma once
// The player's layout of the on-screen controls, on top of what each scene gives them: their
// size (times the size the scene made them) and their opacity (times the on-screen fade).
// Process-wide, main thread; every on-screen control follows a change in its next frame.
namespace bm::touch {

struct ControlLayout {
    static constexpr float kMinScale = 0.6f, kMaxScale = 1.6f;
    static constexpr float kMinOpacity = 0.2f;

    // Clamped to kMinScale..kMaxScale; not a number counts as 1.
    static void setButtonScale(float scale);
    // Clamped to kMinOpacity..1 (a control never vanishes while it still takes touches).
    static void setButtonOpacity(float opacity);
    static float buttonScale();
    static float buttonOpacity();
};

}  // namespace bm::touch
