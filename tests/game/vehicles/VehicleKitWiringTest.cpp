// The game's side of the vehicle kit in the open world: the chase camera takes the player's
// field of view each time he sits down, a change made between drives included.
#include "engine/render/Camera.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SavedKeys.h"
#include "game/vehicles/AIVehicle.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;

namespace {

struct VehicleKitWiring : test::OpenWorldFixture {
    vehicles::ControlManager& controls() { return *vehicles::ControlManager::instance(); }
    Camera& chaseLens() { return *controls().vehicleCamera->getComponent<Camera>(); }

    void driveAndLeave(vehicles::VehicleComponents& car, float fieldOfView) {
        SavedKeys::fieldOfView.set(fieldOfView);
        controls().getInto(car);
        seconds(3.0);
        ASSERT_TRUE(controls().entry()->seated());
        EXPECT_FLOAT_EQ(chaseLens().drawnFieldOfView(),
                        chaseLens().fieldOfView + fieldOfView - PlayerSettings::kPlayRestFov)
            << fieldOfView;
        controls().getOut();
        seconds(3.0);
        ASSERT_EQ(controls().entry()->state(), vehicles::VehicleEntry::State::OnFoot);
    }
};

}  // namespace

TEST_F(VehicleKitWiring, TheChaseCameraTakesThePlayersFieldOfViewAtEachSitDown) {
    enter();
    seconds(1.0);
    vehicles::VehicleComponents* car = nullptr;
    for (AIVehicle* v : findObjectsOfType<AIVehicle>())
        if (v->vehicleStatus == VehicleStatus::AI) car = v->getComponent<vehicles::VehicleComponents>();
    ASSERT_NE(car, nullptr);
    driveAndLeave(*car, 60.f);
    driveAndLeave(*car, 40.f);  // changed in the settings between two drives
}
