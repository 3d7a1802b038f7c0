#pragma once
// Places on-screen controls where the thumbs reach them and sizes them by the screen's
// physical size. The right thumb's controls lie on arcs round a main spot near the bottom
// right corner: the most used action on the spot, the other main actions on the first arc
// next to it, the secondary ones smaller on the arcs further out. The left thumb's controls
// lie on arcs round the walk stick. A main button is about `mainMillimetres` across on a
// phone or a tablet; where that is only a few pixels (a desktop monitor, seen from further
// away) the sizes never fall below what reads well, and they never grow past what leaves the
// screen's middle free.
//
// It sits on the controls' canvas and refits when the screen, its density or a parameter
// changes, in lateUpdate (before the UI is drawn and hit-tested). `sizeScale` and `opacity`
// are the player's settings for the controls; `opacity` scales each control's colours' alpha
// as they were when it was added.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace bm::touch {

class ThumbLayout : public Behaviour {
public:
    enum class Side { Right, Left };
    struct Slot {
        Side side = Side::Right;
        int ring = 0;        // 0 the main spot (right side only), 1 the first arc, 2 ... further out
        float angle = 90.f;  // degrees round the spot: 90 straight up, 180 towards the far side
        bool main = false;   // main size (else secondary)
        // Moves the slot towards the screen's middle by this many of its own sizes plus a gap
        // (negative: towards the edge); a pair of controls at -0.5 and 0.5 sits either side
        // of the spot.
        float across = 0.f;
    };
    // Sizes in canvas units.
    struct Metrics {
        float main = 0.f, secondary = 0.f, gap = 0.f, margin = 0.f;
    };

    float mainMillimetres = 12.f;
    float secondaryMillimetres = 8.5f;
    float sizeScale = 1.f;  // the player's size setting, 0.5 .. 2
    float opacity = 1.f;    // the player's opacity setting, 0 .. 1
    // The walk stick: the left side's arcs go round it (canvas units from the bottom left).
    Vec2 stickCentre{190.f, 190.f};
    float stickSize = 260.f;

    // Sizes for a screen of `dpi` pixels per inch with `pixelsPerUnit` screen pixels per canvas
    // unit.
    static Metrics metrics(float dpi, float pixelsPerUnit, float sizeScale, float mainMillimetres,
                           float secondaryMillimetres);
    // Where a slot's centre lies, in canvas units from its side's bottom corner (x towards
    // the far side is negative on the right).
    Vec2 position(const Slot& slot, const Metrics& m) const;

    void add(RectTransform& control, Slot slot);
    // Lays every control out now for this screen (also called by lateUpdate on a change).
    void fit(Vec2 screenPixels, float dpi);
    const Metrics& current() const { return metrics_; }

    void lateUpdate() override;

private:
    struct Placed {
        Ref<RectTransform> rect;
        Slot slot;
        std::vector<std::pair<Ref<Graphic>, float>> alphas;  // every graphic's alpha when added
    };
    std::vector<Placed> placed_;
    Metrics metrics_;
    Vec4 fittedFor_{-1.f};  // screen size, dpi, size scale
    float fittedOpacity_ = -1.f;
};

}  // namespace bm::touch
