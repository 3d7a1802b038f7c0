#pragma once
// The garage's studio, built apart from the city under the menu scene: a closed room with a
// turntable under bright panels, every garage vehicle on it (one shown at a time, its doors,
// lights, body and rims ready for the vehicle screen), and the showroom camera that circles
// it. The camera carries the vehicle screen's component (carselection), its brain for the
// free look, and the studio light that replaces the dusk while the studio shows.
#include "engine/core/Scene.h"
#include "game/frontend/carselection.h"

namespace content {

struct GarageStudio {
    bm::Ref<bm::GameObject> root;  // hidden; shown with the vehicle screen
    bm::Ref<carselection> screen;  // on the showroom camera
};

GarageStudio buildGarageStudio(bm::Scene& scene);

}  // namespace content
