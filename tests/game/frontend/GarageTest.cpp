// The garage (the menu's vehicle screen) in the real menu scene.
#include "content/frontend/GarageCatalogue.h"
#include "game/frontend/RewardelayTime.h"
#include "game/frontend/carselection.h"
#include "kits/uiextras/CameraBrain.h"
#include "tests/game/frontend/MenuFixture.h"

namespace bm::test {
namespace {

namespace cat = content::catalogue;

struct Garage : MenuFixture {
    // From the title to the garage, as a player taps along.
    void openGarage() {
        open();
        press("Play");
        press("Next");
        press("Next1");
    }
    carselection& garage() { return *findObjectOfType<carselection>(true); }
    static int price(size_t i) { return cat::garage().at(i).item.price; }
    bool modelShown(int index) { return garage().vehicleSetting.at(index).vehicle->activeSelf(); }
};

TEST_F(Garage, ALockedVehicleShowsItsPriceAndCountdownAnOwnedOneBecomesTheChoice) {
    openGarage();
    ASSERT_TRUE(shown("carselection"));
    EXPECT_EQ(garage().i, 0);
    EXPECT_TRUE(modelShown(0));
    EXPECT_EQ(SavedKeys::costcarz.get(1), price(1));  // seeded before anything read it
    EXPECT_FALSE(shown("buygun"));
    EXPECT_EQ(SavedKeys::Carz.get(), 0);

    press("NextVehicle");
    EXPECT_EQ(garage().i, 1);
    EXPECT_TRUE(modelShown(1) && !modelShown(0));
    EXPECT_EQ(garage().guncost->text, std::to_string(price(1)));
    EXPECT_TRUE(shown("buygun") && shown("VehicleLock") && shown("delayReward_panel"));
    EXPECT_EQ(SavedKeys::Carz.get(), 0);  // a locked vehicle never becomes the choice

    SavedKeys::Cash.set(price(1) - 1);
    press("buygun");
    EXPECT_TRUE(shown("nocash"));
    EXPECT_EQ(SavedKeys::Cash.get(), price(1) - 1);
    EXPECT_EQ(SavedKeys::costcarz.get(1), price(1));
    press("nocashOk");
    SavedKeys::Cash.set(price(1));
    press("buygun");
    EXPECT_EQ(SavedKeys::Cash.get(), 0);
    EXPECT_EQ(SavedKeys::costcarz.get(1), 0);
    EXPECT_EQ(SavedKeys::Carz.get(), 1);
    EXPECT_FALSE(shown("buygun") || shown("VehicleLock") || shown("delayReward_panel"));

    // Previous from the first vehicle shows the last one with its own name and price.
    press("PreviousVehicle");
    press("PreviousVehicle");
    const int last = static_cast<int>(cat::garage().size()) - 1;
    EXPECT_EQ(garage().i, last);
    EXPECT_TRUE(modelShown(last));
    EXPECT_EQ(garage().guntext->text, cat::garage()[last].item.name[0]);
}

TEST_F(Garage, ReopeningShowsTheSavedVehicleWithItsModelNameAndPrice) {
    SavedKeys::firsttimezcar.set(1);
    for (size_t n = 0; n < cat::garage().size(); ++n) SavedKeys::costcarz.set(static_cast<int>(n), price(n));
    SavedKeys::costcarz.set(2, 0);
    SavedKeys::Carz.set(2);
    openGarage();
    EXPECT_EQ(garage().i, 2);
    EXPECT_EQ(garage().currentVehicleNumber, 2);
    EXPECT_TRUE(modelShown(2));
    EXPECT_EQ(garage().guntext->text, cat::garage()[2].item.name[0]);
    EXPECT_EQ(garage().guncost->text, "");
    // Browsing and coming back in the same menu: still model, index and name together.
    press("NextVehicle");
    press("Back");
    press("Next");
    press("Next1");
    EXPECT_EQ(garage().i, 2);
    EXPECT_TRUE(modelShown(2) && !modelShown(3));
    // A saved index outside the garage, or one not owned, opens on the first vehicle.
    SavedKeys::Carz.set(40);
    openGarage();
    EXPECT_EQ(garage().i, 0);
    EXPECT_TRUE(modelShown(0));
    EXPECT_EQ(count("\"Carz\""), 1);
}

TEST_F(Garage, BrowsingAwayStopsTheCountdownAndTheVideoUnlocksTheVehicleOffered) {
    openGarage();
    press("NextVehicle");
    seconds(2.0);
    press("PreviousVehicle");  // away before the 4 s are up
    seconds(3.0);
    EXPECT_FALSE(shown("unlockOffer"));
    press("NextVehicle");
    seconds(3.5);
    EXPECT_FALSE(shown("unlockOffer"));  // started again from 4
    seconds(0.6);
    ASSERT_TRUE(shown("unlockOffer"));
    EXPECT_EQ(garage().offeredVehicle(), 1);
    // However `i` moves before the reward arrives, the reward is for vehicle 1.
    garage().i = 2;
    garage().buyCarReward();
    EXPECT_EQ(SavedKeys::costcarz.get(1), 0);
    EXPECT_NE(SavedKeys::costcarz.get(2), 0);
    // Without an ad manager the video cannot play: the "no reward" panel, nothing unlocked.
    garage().i = 2;
    garage().CarsUnlock();
    press("WatchUnlockVideo");
    EXPECT_NE(SavedKeys::costcarz.get(2), 0);
    EXPECT_FALSE(shown("unlockOffer"));
    EXPECT_TRUE(shown("NoRewardPanel"));
}

TEST_F(Garage, PaintingTheBodyRecoloursTheVehicleShownAndIsKept) {
    openGarage();
    const Vec4 factory = cat::garage()[0].paint;
    press("ActiveBodyColor");
    frames(2);
    EXPECT_EQ(garage().vehicleSetting[0].bodyMat->color(), factory);  // choosing is not painting
    press("colorPicker");
    const Vec4 picked = garage().colorPicker->color();
    EXPECT_EQ(garage().vehicleSetting[0].bodyMat->color(), picked);
    // Browsing stops the painting and keeps the colour for the open world.
    press("NextVehicle");
    EXPECT_FALSE(shown("bodyActiveUI"));
    const Vec4 kept = cat::garageBody(0);
    EXPECT_NEAR(kept.x, picked.x, 0.01f);
    EXPECT_NEAR(kept.y, picked.y, 0.01f);
    EXPECT_NEAR(kept.z, picked.z, 0.01f);
    EXPECT_EQ(garage().vehicleSetting[1].bodyMat->color(), cat::garage()[1].paint);
}

TEST_F(Garage, DoorsOpenAndCloseSmoothlyTheRightOneMirrored) {
    openGarage();
    const VehicleSetting& v = garage().vehicleSetting[0];
    press("CarDoors");
    frames(3);
    const float partway = glm::dot(v.leftDoor->localRotation(), Quaternion::euler(v.doorAxle));
    EXPECT_LT(partway, 0.9999f);  // on its way, not snapped open
    seconds(2.0);
    EXPECT_GT(glm::dot(v.leftDoor->localRotation(), Quaternion::euler(v.doorAxle)), 0.9999f);
    EXPECT_GT(glm::dot(v.rightDoor->localRotation(), Quaternion::euler(-v.doorAxle)), 0.9999f);
    press("CarDoors");
    seconds(2.0);
    EXPECT_GT(std::fabs(glm::dot(v.leftDoor->localRotation(), Quaternion::identity)), 0.9999f);
}

TEST_F(Garage, FreeLookReturnsTheCameraToItsHomePoseEvenWhenEndedWithinASecond) {
    openGarage();
    Transform& camera = garage().transform();
    const Transform& home = *garage().cam_pos;
    auto* brain = garage().getComponent<uiextras::CameraBrain>();
    for (const double held : {2.0, 0.4}) {
        press("Cam_On");
        EXPECT_TRUE(shown("back_touch") && !shown("GarageColumn") && !shown("Back"));
        engine->input().namedAxis("Mouse X", 1.f);
        seconds(held);
        engine->input().namedAxis("Mouse X", 0.f);
        press("Cam_Off");
        EXPECT_LT(Vector3::distance(camera.position(), home.position()), 0.05f) << held;
        EXPECT_FALSE(brain->enabled());
        seconds(1.5);  // nothing of the way in follows a quick end
        EXPECT_FALSE(brain->enabled()) << held;
        EXPECT_FALSE(shown("freelook"));
        EXPECT_TRUE(shown("GarageColumn") && shown("Back") && !shown("back_touch"));
    }
}

TEST_F(Garage, TheLightsFollowTheCameraFrontAndBack) {
    openGarage();
    press("CarLights");
    frames(2);
    const GameObject& lights = *garage().vehicleSetting[0].lights;
    ASSERT_TRUE(lights.activeSelf());
    const auto lit = [&](size_t n) { return lights.transform().getChild(n)->gameObject().activeSelf(); };
    // The camera circles from the front round to the back and the lamps lit follow it.
    bool sawFront = false, sawBack = false;
    for (int n = 0; n < 40 && !(sawFront && sawBack); ++n) {
        seconds(1.0);
        sawFront = sawFront || (lit(0) && lit(1) && !lit(2) && !lit(3));
        sawBack = sawBack || (!lit(0) && !lit(1) && lit(2) && lit(3));
    }
    EXPECT_TRUE(sawFront);
    EXPECT_TRUE(sawBack);
}

}  // namespace
}  // namespace bm::test
