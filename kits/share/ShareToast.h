#pragma once
// A short message at the bottom of the screen, over everything, gone after a few seconds of
// real time: how the desktop's share says the text is on the clipboard. A new one replaces
// the one showing.
#include <string>

#include "engine/core/Behaviour.h"

namespace bm::share {

class ShareToast : public Behaviour {
public:
    static constexpr float kSeconds = 2.5f;
    void update() override;

private:
    float shown_ = 0.f;
};

// Shows `message` in the active scene; nothing when no scene is active.
void showToast(const std::string& message);

}  // namespace bm::share
