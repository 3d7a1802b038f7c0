/*
 * Stores the requested cursor mode and visibility in two file-level variables; setters only record
 * them, without touching the system cursor.
 */
#include "engine/input/Cursor.h"

namespace bm {
namespace {

CursorLockMode lockMode = CursorLockMode::None;
bool cursorVisible = true;

}  // namespace

CursorLockMode Cursor::lockState() {
    return lockMode;
}
void Cursor::setLockState(CursorLockMode mode) {
    lockMode = mode;
}
bool Cursor::visible() {
    return cursorVisible;
}
void Cursor::setVisible(bool visible) {
    cursorVisible = visible;
}

}  // namespace bm
