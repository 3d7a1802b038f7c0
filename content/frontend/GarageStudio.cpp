/*
 * Builds a closed room below the menu's city, stands every garage vehicle on its turntable, and
 * connects the showroom camera to the vehicle screen. Everything hangs under one root object,
 * which is returned hidden. Showing that root also enables StudioLight, which saves the shared
 * render settings and the sun's look before replacing them; hiding the root puts them back. Each
 * catalogue entry fills the same index in several parallel lists on the screen, so one index picks
 * out the same vehicle in all of them.
 */
#include "content/frontend/GarageStudio.h"

#include "content/frontend/GarageCatalogue.h"
#include "content/vehicles/VehicleShells.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Str.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "kits/touch/Input.h"
#include "kits/uiextras/CameraBrain.h"
#include "kits/uiextras/FreeLookOrbit.h"
#include "kits/uiextras/VirtualCamera.h"

namespace content {

using namespace bm;

namespace {

// Where the studio stands: below the menu's streets, closed on every side, so neither the
// city nor the dusk sky shows through.
const Vec3 kStudio{0.f, -80.f, 0.f};

// The studio's light while it shows: a white key light from above and a bright, even
// ambient, the dusk put back when it hides.
class StudioLight : public Behaviour {
public:
    void onEnable() override {
        RenderSettings& look = RenderSettings::current();
        // The old values have to be saved before the lines below overwrite them. The three sun
        // fields hold placeholders here and get real values once a sun is found.
        saved_ = {look.ambientLight, look.fog, Vec4(0.f), 0.f, Quaternion::identity};
        look.ambientLight = {0.52f, 0.53f, 0.58f, 1.f};
        look.fog = false;
        // A scene without a sun still gets the studio's ambient light and loses its fog.
        if (Light* sun = this->sun()) {
            saved_.sunColour = sun->color;
            saved_.sunIntensity = sun->intensity;
            saved_.sunRotation = sun->transform().rotation();
            sun->color = {1.f, 0.98f, 0.95f, 1.f};
            sun->intensity = 1.05f;
            sun->transform().setEulerAngles(Vec3(58.f, 35.f, 0.f));
        }
        changed_ = true;
    }
    void onDisable() override {
        // A disable with no enable before it, or a second one in a row, must not write saved
        // values over the current settings.
        if (!changed_) return;
        changed_ = false;
        RenderSettings& look = RenderSettings::current();
        look.ambientLight = saved_.ambient;
        look.fog = saved_.fog;
        if (Light* sun = this->sun()) {
            sun->color = saved_.sunColour;
            sun->intensity = saved_.sunIntensity;
            sun->transform().setRotation(saved_.sunRotation);
        }
    }

private:
    // Looks the sun up by name on each call, so no pointer is kept between showing and hiding.
    // Gives null when there is no such object or it has no Light.
    static Light* sun() {
        GameObject* o = GameObject::find("Sun");
        return o ? o->getComponent<Light>() : nullptr;
    }
    struct Saved {
        Vec4 ambient;
        bool fog;
        Vec4 sunColour;
        float sunIntensity;
        Quat sunRotation;
    } saved_{};
    // True from the end of onEnable until the next onDisable.
    bool changed_ = false;
};

// All pieces are children of the root, so the positions here are relative to the studio and the
// room moves with kStudio.
void room(Scene& scene, Transform& root) {
    const auto wall = parts::lit({0.16f, 0.17f, 0.2f, 1.f});
    const auto floor = parts::lit({0.28f, 0.29f, 0.32f, 1.f});
    // Half the room's width and its full height: the floor is 32 x 32 and the walls are 10 high.
    const float half = 16.f, height = 10.f;
    // The slab is 0.2 thick and centred at -0.1, which puts its upper face at y = 0, the level the
    // other heights are measured from.
    parts::meshObject(scene, "StudioFloor", MeshShapes::box({2 * half, 0.2f, 2 * half}), floor,
                      {Vec3(0.f, -0.1f, 0.f)}, false, &root);
    parts::meshObject(scene, "StudioCeiling", MeshShapes::box({2 * half, 0.2f, 2 * half}), wall,
                      {Vec3(0.f, height, 0.f)}, false, &root);
    for (int side = 0; side < 4; ++side) {
        const float a = side * 90.f;
        // Turning one wall's centre (0, 5, 16) by 0, 90, 180 and 270 degrees gives the four sides;
        // side 1 lands at (16, 5, 0). The wall gets the same turn, so its thin side points at the
        // middle of the room.
        const Vec3 at = Quaternion::euler(0.f, a, 0.f) * Vec3(0.f, height * 0.5f, half);
        parts::meshObject(scene, str("StudioWall", side), MeshShapes::box({2 * half, height, 0.2f}), wall,
                          {at, Vec3(0.f, a, 0.f)}, false, &root);
    }
    // The turntable: a dark disc with a glowing rim, and light panels overhead.
    parts::meshObject(scene, "Turntable", MeshShapes::cylinder(4.2f, 0.12f, 48),
                      parts::lit({0.1f, 0.1f, 0.12f, 1.f}), {Vec3(0.f, 0.06f, 0.f)}, false, &root);
    // Lower than the disc's top, so only its outer edge shows.
    parts::meshObject(scene, "TurntableRim", MeshShapes::cylinder(4.32f, 0.1f, 48),
                      parts::unlit({1.f, 0.62f, 0.1f, 1.f}), {Vec3(0.f, 0.05f, 0.f)}, false, &root);
    // The panels sit at z = -3, 0 and 3. At y = 9.8 their tops reach 9.84, just under the
    // ceiling's lower face at 9.9, so the surfaces do not overlap.
    for (int n = 0; n < 3; ++n)
        parts::meshObject(scene, str("StudioPanel", n), MeshShapes::box({9.f, 0.08f, 1.2f}),
                          parts::unlit({1.f, 0.98f, 0.92f, 1.f}), {Vec3(0.f, height - 0.2f, -3.f + 3.f * n)},
                          false, &root);
}

// The light group of the screen: head lamps first (children 0 and 1, lit from the front),
// then the brake lamps (2 and 3, lit from behind). A single lamp is doubled by a stand-in.
GameObject& lightGroup(Scene& scene, GameObject& vehicle, const vehicleparts::Shell& shell) {
    // The group is a child of the vehicle, so it is hidden and shown along with it.
    GameObject& group = parts::object(scene, "Lights", {}, &vehicle.transform());
    // Fills exactly two places per call; a third or later lamp stays where the shell put it.
    const auto adopt = [&](const std::vector<Ref<GameObject>>& lamps) {
        for (size_t n = 0; n < 2; ++n) {
            if (n < lamps.size() && lamps[n]) {
                lamps[n]->transform().setParent(&group.transform(), true);
                // The lamps themselves stay on, so switching the group is enough to show or hide
                // them.
                lamps[n]->setActive(true);
            } else {
                // An empty object holds the place. With one head lamp the children are lamp,
                // NoLamp, brake, brake; without it the first brake lamp would slide into place 1.
                parts::object(scene, "NoLamp", {}, &group.transform());
            }
        }
    };
    // The order of these two calls sets the child numbers: head lamps must come first.
    adopt(shell.headLights);
    adopt(shell.brakeLights);
    group.setActive(false);
    return group;
}

}  // namespace

// Builds the room, then the cameras, then the screen, then the vehicles, because each step needs
// objects from the ones before it.
GarageStudio buildGarageStudio(Scene& scene) {
    GarageStudio out;
    GameObject& root = parts::object(scene, "GarageStudio", {kStudio});
    room(scene, root.transform());
    // The point both cameras aim at, raised 0.7 above the floor so they look at the vehicle's body
    // and not the ground.
    GameObject& centre = parts::object(scene, "vehicleRoot", {Vec3(0.f, 0.7f, 0.f)}, &root.transform());

    // The two halves the camera's lights follow: in front of the vehicle, behind it.
    for (const bool front : {true, false}) {
        // The front volume is centred at z = 6 and the back one at z = -6. The camera's home, at z
        // = 6.6, lies in the front one.
        GameObject& volume = parts::object(scene, front ? "FrontCam" : "BackCam",
                                           {Vec3(0.f, 2.f, front ? 6.f : -6.f)}, &root.transform());
        volume.setTag(front ? "FrontCam" : "BackCam");
        parts::box(volume, Vec3(20.f, 6.f, 9.f), Vec3(0.f), true);
    }

    // The showroom camera at its home pose.
    const Vec3 home = Vec3(5.4f, 2.3f, 6.6f);
    // A marker that keeps the home pose while the camera, a separate object, moves away from it.
    GameObject& camPos = parts::object(scene, "cam_pos", {home}, &root.transform());
    // Takes a world position, so the studio's own offset has to be included; the local (0, 0.7, 0)
    // would be wrong here.
    camPos.transform().lookAt(centre.transform().position());
    GameObject& cameraObject = parts::object(scene, "ShowroomCamera", {home}, &root.transform());
    cameraObject.transform().setRotation(camPos.transform().rotation());
    auto& camera = cameraObject.addComponent<Camera>();
    camera.fieldOfView = 42.f;
    // The longest line inside the room, corner to opposite corner, is about 46, so nothing in it
    // is cut off at 60.
    camera.farClipPlane = 60.f;
    camera.depth = 1.f;
    cameraObject.addComponent<AudioSource>().playOnAwake = false;
    auto& brain = cameraObject.addComponent<uiextras::CameraBrain>();
    brain.blendSeconds = 1.f;
    // The brain, the orbit and the free-look object all start switched off, which leaves the
    // camera at its home pose.
    brain.setEnabled(false);
    // The camera's own collider meets the two halves (kinematic: it is moved, not pushed).
    auto& body = cameraObject.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
    // A child with no offset, so the sensor goes wherever the camera goes.
    GameObject& sensor = parts::object(scene, "lightcollider", {}, &cameraObject.transform());
    parts::sphere(sensor, 0.3f, Vec3(0.f), true);

    // The free-look camera: higher and farther, turned round the vehicle by the player.
    const Vec3 lookHome = Vec3(-5.5f, 3.2f, 6.5f);
    // The same pairing as the showroom camera: a fixed marker for the pose and a separate object
    // that moves.
    GameObject& lookPos = parts::object(scene, "freelook_pos", {lookHome}, &root.transform());
    lookPos.transform().lookAt(centre.transform().position());
    GameObject& look = parts::object(scene, "freelook", {lookHome}, &root.transform());
    look.transform().setRotation(lookPos.transform().rotation());
    look.addComponent<uiextras::VirtualCamera>().fieldOfView = 48.f;
    auto& orbit = look.addComponent<uiextras::FreeLookOrbit>();
    orbit.target = &centre.transform();
    // Handed over as a function, so the axes are read when the orbit asks and not once at build
    // time.
    orbit.lookInput = [] { return Vec2(touch::Input::getAxis("Mouse X"), touch::Input::getAxis("Mouse Y")); };
    orbit.setEnabled(false);
    look.setActive(false);

    // The screen sits on the camera's object and gets references to the objects it works with, so
    // they must be built first.
    auto& screen = cameraObject.addComponent<carselection>();
    screen.vehicleRoot = &centre.transform();
    screen.cam_pos = &camPos.transform();
    screen.freelook = &look;
    screen.freelook_pos = &lookPos.transform();
    screen.lightcollider = &sensor;
    screen.buttonSound = SoundSynth::click();
    screen.x = 0.25f;

    int n = 0;
    // The catalogue's order is the order of every list filled below. Each pass must add exactly
    // one entry to each list, or the later vehicles would show another's price or stats.
    for (const auto& entry : catalogue::garage()) {
        // The height 0.12 is the top of the turntable's disc, which is 0.12 thick and centred at
        // 0.06.
        GameObject& vehicle =
            parts::object(scene, str("GarageVehicle", n), {Vec3(0.f, 0.12f, 0.f)}, &root.transform());
        const vehicleparts::Dims d = vehicleparts::dimsOf(entry.model);
        const vehicleparts::Shell shell =
            vehicleparts::buildShell(scene, vehicle, entry.model, d, entry.paint, entry.rims);
        VehicleSetting setting;
        // Word 0 is the English name.
        setting.name = entry.item.name[0];
        setting.vehicle = &vehicle;
        setting.bodyMat = shell.paint;
        setting.ringMat = shell.rims;
        setting.lights = &lightGroup(scene, vehicle, shell);
        setting.leftDoor = shell.door;
        setting.rightDoor = shell.door1;
        // The tank's hatches lift about their hinges instead of swinging out.
        if (entry.model == VehicleModel::Tank) setting.doorAxle = Vec3(0.f, 0.f, -75.f);
        screen.vehicleSetting.push_back(setting);
        screen.cost.push_back(entry.item.price);
        screen.gunnames.push_back(entry.item.name[0]);
        screen.Damage.push_back(entry.item.damage);
        screen.Range.push_back(entry.item.range);
        screen.Stability.push_back(entry.item.stability);
        // Only the first vehicle starts visible; they all share the same spot on the turntable.
        vehicle.setActive(n == 0);
        ++n;
    }
    // Placed on the root so that its enable and disable follow the whole studio being shown and
    // hidden.
    root.addComponent<StudioLight>();
    root.setActive(false);
    out.root = &root;
    out.screen = &screen;
    return out;
}

}  // namespace content
