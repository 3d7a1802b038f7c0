/*
 * Builds a complete drivable vehicle from a model and a placement. The model's dimensions lead to
 * its physique (mass, collision box, seat, camera), then the shell supplies the visible parts, and
 * the controller is wired to those parts: wheels, rotors, turret and lights. Last come the
 * components for getting in, with a volume on either side and a sitting point. Two small helpers
 * map reward numbers to models and choose root names.
 */
#include "content/vehicles/VehicleModels.h"

#include "content/world/BlobShadow.h"

#include "content/vehicles/VehicleShells.h"
#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/AIVehicle.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "kits/vehicles/BikeController.h"
#include "kits/vehicles/HelicopterController.h"
#include "kits/vehicles/TankController.h"
#include "kits/vehicles/WheelVisuals.h"

namespace content {

using namespace bm;
using namespace bm::vehicles;
using vehicleparts::Dims;
using vehicleparts::Shell;

namespace {

// Hips sit a metre above the hero's origin: a seat this high puts his origin below it.
constexpr float kHipHeight = 1.f;

// The physical figures of one model, in the vehicle's own frame. The y of `seat` is not used; the
// height comes from `seatHeight`.
struct Physique {
    float mass = 1300.f;
    Vec3 collider{1.8f, 1.1f, 4.4f};
    Vec3 colliderCentre{0.f, 0.9f, 0.f};
    float seatHeight = 0.55f;
    Vec3 seat{-0.4f, 0.f, -0.1f};  // x and z of the driver's seat
    CameraViewSetting camera;
};

// Starts from a car shaped by the dimensions, then the switch replaces what differs. Each branch
// sets the mass, so the 1300 in the struct never reaches a vehicle.
Physique physiqueOf(VehicleModel model, const Dims& d) {
    Physique p;
    // The box starts 0.35 above the origin and ends at the roof, leaving room for the wheels
    // below. A height of 1.45 gives a box 1.1 tall centred at 0.9, so it spans 0.35 to 1.45.
    p.collider = {d.width, d.height - 0.35f, d.length};
    p.colliderCentre = {0.f, 0.35f + (d.height - 0.35f) * 0.5f, 0.f};
    p.seat = {-d.width * 0.22f, 0.f, -0.2f};
    p.camera.distance = 6.5f;
    p.camera.height = 1.4f;
    p.camera.Angle = 12.f;
    switch (model) {
        case VehicleModel::Hatchback:
            p.mass = 1050.f;
            break;
        case VehicleModel::SportsCar:
            p.mass = 1300.f;
            p.seatHeight = 0.4f;
            break;
        case VehicleModel::Motorbike:
            p.mass = 220.f;
            p.collider = {0.45f, 0.6f, 1.9f};
            p.colliderCentre = {0.f, 0.7f, 0.f};
            p.seatHeight = 0.9f;
            p.seat = {0.f, 0.f, -0.35f};
            p.camera = {{}, 4.5f, 1.3f, 12.f};
            break;
        case VehicleModel::Tank:
            p.mass = 12000.f;
            p.collider = {d.width, 1.6f, d.length};
            p.colliderCentre = {0.f, 1.f, 0.f};
            p.seatHeight = 2.f;
            p.seat = {0.f, 0.f, -0.3f};
            p.camera = {{}, 11.f, 3.f, 14.f};
            break;
        case VehicleModel::Helicopter:
            p.mass = 2500.f;
            p.collider = {d.width, 1.8f, 4.2f};
            p.colliderCentre = {0.f, 1.3f, 0.5f};
            p.seatHeight = 0.95f;
            p.seat = {-0.45f, 0.f, 1.4f};
            p.camera = {{}, 14.f, 3.5f, 14.f};
            break;
        default:
            p.mass = 1350.f;
            break;
    }
    return p;
}

// A wheel ray with its spring set for the wheel's share of the weight.
WheelSettings wheelAt(Vec3 hub, float radius) {
    // These are the car's values; controller() alters some of them for the tank. A hub at 0.33
    // puts the connection point at 0.53. An unloaded spring of 0.3 would hang the wheel at 0.23,
    // and the sag of 0.1 brings it back to the hub.
    WheelSettings w;
    w.radius = radius;
    w.suspensionRestLength = 0.3f;
    w.maxSuspensionTravel = 0.2f;
    w.suspensionStiffness = 28.f;
    w.dampingCompression = 4.f;
    w.dampingRelaxation = 3.f;
    w.friction = 6.f;
    w.rollInfluence = 0.2f;
    // The connection point sits a spring length above the hub at rest (springs sag about 0.1).
    w.connectionPoint = hub + Vec3(0.f, w.suspensionRestLength - 0.1f, 0.f);
    return w;
}

// Changes only the settings named here and leaves the rest at their defaults. The motorbike, tank
// and helicopter do not pass through it, so the last branch serves the sedan.
void tuneCar(CarController& car, VehicleModel model) {
    CarSettings& s = car.settings;
    DrivetrainSettings& e = s.drivetrain;
    switch (model) {
        case VehicleModel::Hatchback:
            s.drive = CarSettings::Drive::Front;
            s.topSpeedKmh = 150.f;
            e.peakTorque = 230.f;
            break;
        case VehicleModel::PoliceCar:
            s.topSpeedKmh = 200.f;
            e.peakTorque = 400.f;
            break;
        case VehicleModel::Taxi:
            s.topSpeedKmh = 160.f;
            e.peakTorque = 300.f;
            break;
        case VehicleModel::SportsCar:
            s.topSpeedKmh = 240.f;
            s.airDrag = 0.3f;
            s.downforce = 1.f;
            s.maxSteerAngle = 32.f;
            e.peakTorque = 560.f;
            e.maxRPM = 7800.f;
            // Keep this below maxRPM, or the engine reaches its limit before the gear change is
            // due.
            e.shiftUpRPM = 7300.f;
            e.peakTorqueRPM = 5200.f;
            e.gearRatios = {3.f, 2.05f, 1.55f, 1.2f, 0.98f, 0.8f};
            e.finalDrive = 3.4f;
            break;
        default:
            s.topSpeedKmh = 170.f;
            e.peakTorque = 320.f;
            break;
    }
}

// Adds the controller that suits the model and returns it as the common base. The helicopter
// leaves early, without wheel rays or wheel visuals. For the others, the order of addWheel calls
// sets the ray numbers that the visuals refer to.
VehicleController& controller(GameObject& root, VehicleModel model, const Dims& d, const Shell& shell) {
    if (model == VehicleModel::Helicopter) {
        auto& heli = root.addComponent<HelicopterController>();
        heli.rotors = shell.rotors;
        return heli;
    }
    auto& vehicle = root.addComponent<RaycastVehicle>();
    auto& visuals = root.addComponent<WheelVisuals>();
    CarController* car = nullptr;
    if (model == VehicleModel::Motorbike) {
        auto& bike = root.addComponent<BikeController>();
        bike.leanPivot = shell.leanPivot;
        // Each wheel stands on two close rays, so the bike has a footprint to rest on.
        for (size_t i = 0; i < shell.wheels.size(); ++i) {
            // The shell must list the front wheel first.
            const float z = i == 0 ? d.axleFront : d.axleRear;
            for (float x : {-0.18f, 0.18f}) vehicle.addWheel(wheelAt({x, d.wheelRadius, z}, d.wheelRadius));
            // Wheel i owns rays 2i and 2i + 1, and its picture follows the first. That ray stands
            // at x -0.18, so the 0.18 offset brings the picture back to the middle; the rear wheel
            // follows ray 2.
            visuals.wheels.push_back({shell.wheels[i], static_cast<int>(i) * 2, Vec3(0.18f, 0.f, 0.f)});
        }
        car = &bike;
    } else {
        car = model == VehicleModel::Tank ? &root.addComponent<TankController>()
                                          : &root.addComponent<CarController>();
        for (size_t i = 0; i < shell.wheels.size(); ++i) {
            // One ray per wheel, under the same index. The wheel's local position is taken as its
            // hub in the vehicle's frame, so the shell has to place its wheels in that frame.
            WheelSettings w = wheelAt(shell.wheels[i]->localPosition(), d.wheelRadius);
            // Stiffer springs than a car's, with less grip (2.5 against 6) and less roll.
            if (model == VehicleModel::Tank) {
                w.suspensionStiffness = 40.f;
                w.friction = 2.5f;
                w.rollInfluence = 0.05f;
            }
            vehicle.addWheel(w);
            visuals.wheels.push_back({shell.wheels[i], static_cast<int>(i)});
        }
        // The cast holds because the same test created a TankController above.
        if (model == VehicleModel::Tank)
            static_cast<TankController*>(car)->turret = shell.turret;
        else
            tuneCar(*car, model);
    }
    return *car;
}

// Makes a box beside the driver's seat, from the ground to 2 m up. The name also serves as the
// tag, so renaming one changes both.
GameObject& volume(Scene& scene, GameObject& root, const char* name, float x, const Physique& p) {
    GameObject& v = parts::object(scene, name, {Vec3(x, 1.f, p.seat.z)}, &root.transform());
    v.setTag(name);
    v.setLayer(layers::Vehicle);
    parts::box(v, Vec3(1.4f, 2.f, 2.2f), Vec3(0.f), true);
    return v;
}

}  // namespace

GameObject& buildVehicle(Scene& scene, VehicleModel model, const std::string& name,
                         const VehiclePlacement& at) {
    // A template and a live object go through the same steps from here on.
    GameObject& root = at.asTemplate ? scene.createTemplate(name) : scene.createGameObject(name);
    root.transform().setPosition(at.position);
    root.transform().setEulerAngles({0.f, at.yaw, 0.f});
    root.setTag("Vehicle");
    root.setLayer(layers::Vehicle);
    const Dims d = vehicleparts::dimsOf(model);
    const Physique p = physiqueOf(model, d);
    auto& body = root.addComponent<Rigidbody>();
    body.setMass(p.mass);
    body.setAngularDrag(0.3f);
    parts::box(root, p.collider, p.colliderCentre);
    if (model == VehicleModel::Helicopter)
        parts::box(root, Vec3(2.f, 0.3f, 3.f), Vec3(0.f, 0.15f, 0.3f));  // skids
    root.addComponent<AIVehicle>();
    // Half the longer ground side of the box: 1.8 by 4.4 gives 2.2.
    addBlobShadow(root, 0.5f * std::max(p.collider.x, p.collider.z));
    const Shell shell = vehicleparts::buildShell(scene, root, model, d, at.paint, at.rims);

    // The shell has to exist by now, as the controller takes its wheels and moving parts from it.
    VehicleController& drive = controller(root, model, d, shell);
    auto& engine = root.addComponent<AudioSource>();
    engine.clip = SoundSynth::engineHum();
    engine.loop = true;
    // The hum does not start by itself; the controller is handed the source below.
    engine.playOnAwake = false;
    engine.volume = 0.45f;
    drive.engineSound = &engine;
    drive.brakeLights = shell.brakeLights;
    drive.headLights = shell.headLights;

    VehicleComponents* kit = nullptr;
    if (model == VehicleModel::Motorbike) {
        kit = &root.addComponent<BikeComponents>();
    } else {
        // The tank and the helicopter take this branch too, not just cars.
        auto& car = root.addComponent<CarComponents>();
        car.door = shell.door;
        car.door1 = shell.door1;
        kit = &car;
    }
    // Each volume is 1.4 wide, so its inner face meets the body: a width of 1.8 puts the centre at
    // 1.6 and the box from 0.9 to 2.3. Bodies narrower than 0.6 get the minimum of 1.
    const float side = std::max(d.width * 0.5f + 0.7f, 1.f);
    kit->handleTrigger = &volume(scene, root, "HandleTrigger", -side, p);
    kit->handleTrigger1 = &volume(scene, root, "HandleTrigger1", side, p);
    // A car seat at 0.55 puts the point at -0.45, the tank's at 2 puts it at 1.
    kit->sitPoint = &parts::object(scene, "sitPoint", {Vec3(p.seat.x, p.seatHeight - kHipHeight, p.seat.z)},
                                   &root.transform())
                         .transform();
    kit->cameraViewSetting = p.camera;
    return root;
}

// Accepts any number: 1, 13, negatives and everything from 18 up fall through to the sedan.
VehicleModel rewardVehicleModel(int number) {
    switch (number) {
        case 0:
        case 2:
        case 15:
            return VehicleModel::Hatchback;
        case 3:
        case 16:
            return VehicleModel::PoliceCar;
        case 4:
        case 17:
            return VehicleModel::Taxi;
        case 5:
            return VehicleModel::Motorbike;
        case 6:
            return VehicleModel::Tank;
        case 7:
            return VehicleModel::Helicopter;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 14:
            return VehicleModel::SportsCar;
        default:
            return VehicleModel::Sedan;
    }
}

// Tanks and helicopters keep a fixed root name and ignore `name`. buildVehicle() does not apply
// this itself, so the caller passes the result in.
std::string vehicleRootName(VehicleModel model, const std::string& name) {
    if (model == VehicleModel::Tank) return "Tank";
    if (model == VehicleModel::Helicopter) return "Helicopter";
    return name;
}

}  // namespace content
