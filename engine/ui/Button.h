#pragma once
// A control that runs its onClick actions when pressed: a click or tap let go over it, Enter
// or pad A while it has the focus, a tap by name.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bm {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Runs onClick if the button takes input; returns whether it did.
    bool press();
    void onPointerClick() override { press(); }
    bool takesTaps() const override { return true; }
};

}  // namespace bm
