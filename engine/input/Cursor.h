#pragma once
// The system mouse cursor: whether it is locked to the window's centre (mouse look) and
// whether it is drawn. The window platform applies the state each frame; headless runs only
// keep it. Process-wide, like the cursor itself.
namespace bm {

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static CursorLockMode lockState();
    static void setLockState(CursorLockMode mode);
    static bool visible();
    static void setVisible(bool visible);
};

}  // namespace bm
