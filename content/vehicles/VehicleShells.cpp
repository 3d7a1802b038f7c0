/*
 * Builds the drawn parts of a vehicle out of boxes and cylinders and returns references to those
 * that move, light up or are repainted. dimsOf gives a model's measures, and buildShell passes
 * them with the root to one of four body builders. A builder hangs its pieces under the root
 * through part, wheel, lamps and doorAt and records them in the Shell it is handed, the one state
 * they share. The rim material has to be in that Shell before a builder makes wheels, because they
 * read it from there. References that a model has no part for keep their default value.
 */
#include "content/vehicles/VehicleShells.h"

#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/render/MeshShapes.h"

namespace content::vehicleparts {

using namespace bm;
using parts::at;

namespace {

// Alpha is 1, so the glass is an opaque dark tint: a car's cabin is one solid box with nothing
// modelled inside it to look at.
const Vec4 kGlass{0.16f, 0.22f, 0.3f, 1.f};
const Vec4 kTyre{0.08f, 0.08f, 0.09f, 1.f};
const Vec4 kTrim{0.12f, 0.12f, 0.14f, 1.f};
const Vec4 kLamp{1.f, 0.97f, 0.82f, 1.f};
const Vec4 kTailLamp{0.45f, 0.04f, 0.04f, 1.f};
const Vec4 kBrakeGlow{1.f, 0.1f, 0.08f, 1.f};
const Vec4 kBeam{1.f, 0.95f, 0.7f, 0.25f};

// Hangs one mesh from a parent on the vehicle layer. Materials pair with the mesh's pieces in the
// order compound was given them, so a piece added or moved there needs the same change in the
// material list. The list must hold at least one entry, since the object is created with the
// first.
MeshRenderer& part(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh,
                   std::vector<std::shared_ptr<Material>> materials, Transform& parent, Vec3 at = Vec3(0.f)) {
    auto& r = parts::meshObject(scene, name, std::move(mesh), materials.front(), {at}, false, &parent);
    // The move has to follow the call above, which still reads front() from the same list.
    r.materials = std::move(materials);
    r.gameObject().setLayer(layers::Vehicle);
    return r;
}

// A wheel: the tyre about the x axis and a hub bar, so its turning shows.
Transform& wheel(Scene& scene, Transform& root, const char* name, Vec3 at, float radius, float width,
                 const std::shared_ptr<Material>& hub) {
    // This object is an unturned pivot at the axle. The tilt that lays the tyre on its side is
    // baked into the mesh instead, so whoever turns the wheel can spin this transform about its
    // own x axis.
    GameObject& w = parts::object(scene, name, {at}, &root);
    w.setLayer(layers::Vehicle);
    // The 90 degrees about z swing the cylinder's axis from y to x. The hub bar is 0.02 wider than
    // the tyre, so 0.01 shows on each side, and at 1.3 radii long it stays inside the tyre's
    // diameter of 2. The parameter `at` hides the helper of that name, hence parts::at in full.
    auto mesh = parts::compound(
        {{MeshShapes::cylinder(radius, width, 14), parts::at(Vec3(0.f), Vec3(1.f), {0, 0, 90})},
         {MeshShapes::box(Vec3(width + 0.02f, radius * 1.3f, radius * 0.25f)), parts::at(Vec3(0.f))}});
    part(scene, "Tyre", mesh, {parts::lit(kTyre), hub}, w.transform());
    return w.transform();
}

// Lamps use an unlit material, so they keep their full colour at night and on the shaded side of
// the vehicle.
GameObject& lamp(Scene& scene, const char* name, Transform& parent, Vec3 at, Vec3 size, Vec4 colour) {
    return part(scene, name, MeshShapes::box(size), {parts::unlit(colour)}, parent, at).gameObject();
}

// The lit head lamps are a soft glow ahead of the car; the brake lamps a brighter red.
void lamps(Scene& scene, Transform& root, const Dims& d, float lampY, Shell& out, bool twin = true) {
    // The lamps are centred 0.01 beyond the ends of the body so that their faces stand out from
    // it. With a length of 4.6 the front ones lie at z 2.31 and the rear ones at -2.31.
    const float front = d.length * 0.5f + 0.01f, rear = -d.length * 0.5f - 0.01f;
    const std::vector<float> sides =
        twin ? std::vector<float>{-d.width * 0.36f, d.width * 0.36f} : std::vector<float>{0.f};
    // Each side gets a head lamp, a tail lamp, a brake light and a beam. Only the brake light and
    // the beam go into the Shell, and both start switched off; the other two are plain decoration
    // that stays on.
    for (float x : sides) {
        lamp(scene, "HeadLamp", root, {x, lampY, front}, {0.32f, 0.14f, 0.05f}, kLamp);
        lamp(scene, "TailLamp", root, {x, lampY, rear}, {0.3f, 0.12f, 0.05f}, kTailLamp);
        // The brake light is slightly larger than the tail lamp and 0.02 further back, so once
        // active it covers the dark lamp completely instead of flickering in the same plane.
        GameObject& glow =
            lamp(scene, "BrakeLight", root, {x, lampY, rear - 0.02f}, {0.34f, 0.15f, 0.05f}, kBrakeGlow);
        glow.setActive(false);
        out.brakeLights.emplace_back(&glow);
        auto beamMaterial = parts::unlit(kBeam);
        beamMaterial->blend = BlendMode::Additive;
        // The beam is a flat slab just above the ground. It is 5 long and centred 2.6 ahead of the
        // lamp, so it runs from 0.1 to 5.1 in front of it.
        GameObject& beam = part(scene, "HeadLight", MeshShapes::box({0.9f, 0.02f, 5.f}), {beamMaterial}, root,
                                {x, 0.05f, front + 2.6f})
                               .gameObject();
        beam.setActive(false);
        out.headLights.emplace_back(&beam);
    }
}

// A door: a hinge at its front edge carrying the panel, which reaches back from it.
Transform& doorAt(Scene& scene, Transform& root, const char* name, Vec3 hinge, Vec3 panel,
                  const std::shared_ptr<Material>& paint, const std::shared_ptr<Material>& glass,
                  float glassHeight) {
    // The hinge object sits at the panel's lower front corner. Turning it about y therefore swings
    // the whole door, because the mesh is offset back and up from this point rather than centred
    // on it.
    GameObject& h = parts::object(scene, name, {hinge}, &root);
    h.setLayer(layers::Vehicle);
    // The pane stands on top of the panel, with 0.8 of its thickness and length. Both pieces are
    // centred half a panel length behind the hinge.
    auto mesh = parts::compound({{MeshShapes::box(panel), at({0.f, panel.y * 0.5f, -panel.z * 0.5f})},
                                 {MeshShapes::box({panel.x * 0.8f, glassHeight, panel.z * 0.8f}),
                                  at({0.f, panel.y + glassHeight * 0.5f, -panel.z * 0.5f})}});
    part(scene, "Panel", mesh, {paint, glass}, h.transform());
    return h.transform();
}

// Builds every four-wheeled road car from one recipe: the model changes only the cabin, the waist
// height and the extras, while the remaining sizes follow from the dimensions.
void carBody(Scene& scene, Transform& root, VehicleModel model, const Dims& d, Vec4 colour, Shell& out) {
    auto paint = parts::lit(colour);
    out.paint = paint;
    auto glass = parts::lit(kGlass);
    auto trim = parts::lit(kTrim);
    const bool sports = model == VehicleModel::SportsCar;
    const bool hatch = model == VehicleModel::Hatchback;
    // Heights above the ground: the lower body fills sill to waist and the cabin waist to roof. A
    // saloon has 0.32, 0.95 and 1.45.
    const float sill = 0.32f, waist = sports ? 0.78f : 0.95f, roof = d.height;
    const float w = d.width, l = d.length;
    // Cabin: set back on a sports car, long and upright on a hatchback, a three-box saloon else.
    const float cabinFront = sports ? 0.25f : hatch ? 0.55f : 0.45f;
    // Only the hatchback's cabin follows the car's length, ending 0.25 before the tail: with 3.9
    // that is -1.7, which gives a cabin 2.25 long with its middle at -0.575.
    const float cabinRear = sports ? -1.1f : hatch ? -l * 0.5f + 0.25f : -1.35f;
    const float cabinLength = cabinFront - cabinRear, cabinMid = (cabinFront + cabinRear) * 0.5f;
    // In order: lower body, cabin, roof skin, front bumper, rear bumper. The cabin stops 0.06
    // under the roof to leave room for the skin, so on a saloon it spans 0.95 to 1.39 and the skin
    // 1.39 to 1.45.
    auto body = parts::compound({
        {MeshShapes::box({w, waist - sill, l}), at({0.f, (sill + waist) * 0.5f, 0.f})},
        {MeshShapes::box({w * 0.84f, roof - waist - 0.06f, cabinLength}),
         at({0.f, (waist + roof - 0.06f) * 0.5f, cabinMid})},
        {MeshShapes::box({w * 0.86f, 0.06f, cabinLength * 0.92f}), at({0.f, roof - 0.03f, cabinMid})},
        {MeshShapes::box({w + 0.04f, 0.16f, 0.18f}), at({0.f, sill + 0.08f, l * 0.5f})},
        {MeshShapes::box({w + 0.04f, 0.16f, 0.18f}), at({0.f, sill + 0.08f, -l * 0.5f})},
    });
    // One material for each of the five boxes above, in the same order; the roof takes the body's
    // paint, so it is recoloured with it.
    part(scene, "Body", body, {paint, glass, paint, trim, trim}, root);
    if (sports)
        part(scene, "Spoiler", MeshShapes::box({w * 0.9f, 0.06f, 0.3f}), {trim}, root,
             {0.f, waist + 0.25f, -l * 0.5f + 0.2f});
    // The two light bars are 0.5 wide at x -0.3 and 0.3, which leaves a gap of 0.1 between them,
    // and they rest on the roof. The stripe is 0.02 wider than the body so that it shows on both
    // flanks.
    if (model == VehicleModel::PoliceCar) {
        part(scene, "LightBarRed", MeshShapes::box({0.5f, 0.12f, 0.25f}),
             {parts::unlit({1.f, 0.1f, 0.1f, 1.f})}, root, {-0.3f, roof + 0.06f, cabinMid});
        part(scene, "LightBarBlue", MeshShapes::box({0.5f, 0.12f, 0.25f}),
             {parts::unlit({0.1f, 0.3f, 1.f, 1.f})}, root, {0.3f, roof + 0.06f, cabinMid});
        part(scene, "Stripe", MeshShapes::box({w + 0.02f, 0.12f, l * 0.6f}),
             {parts::lit({0.05f, 0.05f, 0.1f, 1.f})}, root, {0.f, waist - 0.12f, 0.f});
    }
    if (model == VehicleModel::Taxi) {
        part(scene, "TaxiSign", MeshShapes::box({0.6f, 0.2f, 0.25f}), {parts::unlit({1.f, 0.95f, 0.6f, 1.f})},
             root, {0.f, roof + 0.1f, cabinMid});
        part(scene, "Checker", MeshShapes::box({w + 0.02f, 0.08f, l * 0.5f}), {trim}, root,
             {0.f, waist - 0.06f, 0.f});
    }
    // The front doors, slightly proud of the body so they show.
    const Vec3 panel{0.05f, waist - sill - 0.05f, 1.05f};
    // The hinge lies 0.1 ahead of the cabin. On a saloon the panel then reaches from height 0.35
    // to 0.93, and its pane from there to 1.31, just below the roof.
    const float hingeZ = cabinFront + 0.1f;
    out.door = &doorAt(scene, root, "Door", {-w * 0.5f - 0.03f, sill + 0.03f, hingeZ}, panel, paint, glass,
                       roof - waist - 0.12f);
    out.door1 = &doorAt(scene, root, "Door1", {w * 0.5f + 0.03f, sill + 0.03f, hingeZ}, panel, paint, glass,
                        roof - waist - 0.12f);
    lamps(scene, root, d, waist - 0.15f, out);
    const float y = d.wheelRadius;
    // Axles in the outer loop and sides in the inner one give the order left front, right front,
    // left rear, right rear that the Shell promises; swapping the loops would break it. A centre
    // height of one radius puts the tyre on the ground.
    for (float z : {d.axleFront, d.axleRear})
        for (float x : {-d.track, d.track})
            out.wheels.emplace_back(
                &wheel(scene, root, "Wheel", {x, y, z}, d.wheelRadius, d.wheelWidth, out.rims));
}

void bikeBody(Scene& scene, Transform& root, const Dims& d, Vec4 colour, Shell& out) {
    // The body and lamps hang from this inner frame while the wheels hang from the root, so
    // leaning the frame leaves the wheels upright on the road. A bike records no doors.
    GameObject& frame = parts::object(scene, "Model", {}, &root);
    out.leanPivot = &frame.transform();
    auto paint = parts::lit(colour);
    out.paint = paint;
    auto trim = parts::lit(kTrim);
    auto body = parts::compound({
        {MeshShapes::box({0.34f, 0.3f, 0.7f}), at({0.f, 0.8f, 0.2f})},     // tank
        {MeshShapes::box({0.3f, 0.12f, 0.7f}), at({0.f, 0.86f, -0.4f})},   // seat
        {MeshShapes::box({0.22f, 0.35f, 0.6f}), at({0.f, 0.5f, 0.f})},     // engine
        {MeshShapes::box({0.7f, 0.05f, 0.05f}), at({0.f, 1.08f, 0.62f})},  // handlebar
        {MeshShapes::box({0.06f, 0.7f, 0.06f}), at({0.f, 0.72f, 0.72f}, Vec3(1.f), {-20, 0, 0})},  // fork
    });
    part(scene, "Frame", body, {paint, trim, trim, trim, trim}, frame.transform());
    lamps(scene, frame.transform(), d, 0.85f, out, false);
    for (float z : {d.axleFront, d.axleRear})
        out.wheels.emplace_back(
            &wheel(scene, root, "Wheel", {0.f, d.wheelRadius, z}, d.wheelRadius, d.wheelWidth, out.rims));
}

// The tracks are 0.7 wide and flush with the full width, which centres them at x -1.35 and 1.35,
// the same as the wheels' track value. Changing the width alone would move them off the wheels.
void tankBody(Scene& scene, Transform& root, const Dims& d, Vec4 colour, Shell& out) {
    auto paint = parts::lit(colour);
    out.paint = paint;
    auto trim = parts::lit(kTrim);
    auto hull = parts::compound({
        {MeshShapes::box({d.width * 0.8f, 0.9f, d.length}), at({0.f, 1.15f, 0.f})},
        {MeshShapes::box({0.7f, 0.9f, d.length}), at({-d.width * 0.5f + 0.35f, 0.55f, 0.f})},
        {MeshShapes::box({0.7f, 0.9f, d.length}), at({d.width * 0.5f - 0.35f, 0.55f, 0.f})},
    });
    part(scene, "Hull", hull, {paint, trim, trim}, root);
    // The turret's origin is on top of the hull, at 1.15 plus half of 0.9, so it turns about its
    // base.
    GameObject& turret = parts::object(scene, "Turret", {Vec3(0.f, 1.6f, -0.3f)}, &root);
    out.turret = &turret.transform();
    // The gun is a cylinder laid along z. It spans 1.0 to 4.2 from the turret's centre and so
    // begins 0.2 inside the turret's front face, leaving no gap.
    auto top = parts::compound({
        {MeshShapes::box({2.f, 0.7f, 2.4f}), at({0.f, 0.35f, 0.f})},
        {MeshShapes::cylinder(0.12f, 3.2f, 10), at({0.f, 0.4f, 2.6f}, Vec3(1.f), {90, 0, 0})},
    });
    part(scene, "TurretBody", top, {paint, trim}, turret.transform());
    // Hatches on the turret roof stand for the doors.
    auto lid = MeshShapes::box({0.6f, 0.06f, 0.6f});
    // The hinges are children of the turret and turn with it. Each lid is shifted 0.3 outwards,
    // half its width, so it opens about its inner edge.
    for (const bool right : {false, true}) {
        GameObject& hinge = parts::object(scene, right ? "Door1" : "Door",
                                          {Vec3(right ? 0.5f : -0.5f, 0.72f, 0.f)}, &turret.transform());
        part(scene, "Hatch", lid, {paint}, hinge.transform(), {right ? 0.3f : -0.3f, 0.f, 0.f});
        (right ? out.door1 : out.door) = &hinge.transform();
    }
    lamps(scene, root, d, 1.2f, out);
    // The rows go from the rear to the front, so the first wheel recorded is the left rear one.
    // Their z values are written here and don't follow the axle dimensions.
    for (float z : {-2.4f, -0.8f, 0.8f, 2.4f})
        for (float x : {-d.track, d.track})
            out.wheels.emplace_back(&wheel(scene, root, "RoadWheel", {x, d.wheelRadius, z}, d.wheelRadius,
                                           d.wheelWidth, out.rims));
}

void helicopterBody(Scene& scene, Transform& root, const Dims& d, Vec4 colour, Shell& out) {
    auto paint = parts::lit(colour);
    out.paint = paint;
    auto glass = parts::lit(kGlass);
    auto trim = parts::lit(kTrim);
    auto body = parts::compound({
        {MeshShapes::box({d.width, 1.6f, 3.6f}), at({0.f, 1.35f, 0.3f})},
        {MeshShapes::box({d.width * 0.9f, 1.f, 1.2f}), at({0.f, 1.55f, 2.4f})},
        {MeshShapes::box({0.4f, 0.5f, 4.6f}), at({0.f, 1.6f, -3.6f})},
        {MeshShapes::box({0.1f, 1.1f, 0.8f}), at({0.f, 2.2f, -5.8f})},
        {MeshShapes::box({0.1f, 0.1f, 3.f}), at({-0.9f, 0.05f, 0.3f})},
        {MeshShapes::box({0.1f, 0.1f, 3.f}), at({0.9f, 0.05f, 0.3f})},
    });
    part(scene, "Fuselage", body, {paint, glass, paint, paint, trim, trim}, root);
    // The rotor's origin is on its axle, so spinning it about y turns the crossed blades in place.
    // The mast reaches 0.4 down from there, into the fuselage's top at 2.15.
    GameObject& rotor = parts::object(scene, "Rotor", {Vec3(0.f, 2.35f, 0.3f)}, &root);
    auto blades = parts::compound({{MeshShapes::box({9.f, 0.05f, 0.3f}), at(Vec3(0.f))},
                                   {MeshShapes::box({0.3f, 0.05f, 9.f}), at(Vec3(0.f))},
                                   {MeshShapes::cylinder(0.15f, 0.4f, 8), at({0.f, -0.2f, 0.f})}});
    part(scene, "Blades", blades, {trim, trim, trim}, rotor.transform());
    out.rotors.emplace_back(&rotor.transform());
    // These doors carry no real window: a pane height of 0.01 keeps the second mesh piece that the
    // glass material belongs to, but makes it too thin to notice.
    const Vec3 panel{0.05f, 1.2f, 1.2f};
    out.door =
        &doorAt(scene, root, "Door", {-d.width * 0.5f - 0.03f, 0.6f, 1.6f}, panel, paint, glass, 0.01f);
    out.door1 =
        &doorAt(scene, root, "Door1", {d.width * 0.5f + 0.03f, 0.6f, 1.6f}, panel, paint, glass, 0.01f);
    lamps(scene, root, d, 0.9f, out);
}

}  // namespace

// The values fill Dims in its field order: width, length, height, wheel radius, wheel width, front
// axle, rear axle, track. Reordering those fields would silently change every vehicle here.
Dims dimsOf(VehicleModel model) {
    Dims d;
    switch (model) {
        case VehicleModel::Hatchback:
            d = {1.72f, 3.9f, 1.5f, 0.31f, 0.22f, 1.25f, -1.2f, 0.72f};
            break;
        case VehicleModel::SportsCar:
            d = {1.95f, 4.4f, 1.2f, 0.34f, 0.28f, 1.4f, -1.35f, 0.82f};
            break;
        case VehicleModel::Motorbike:
            d = {0.6f, 2.1f, 1.15f, 0.32f, 0.14f, 0.72f, -0.72f, 0.f};
            break;
        case VehicleModel::Tank:
            d = {3.4f, 6.5f, 2.4f, 0.45f, 0.5f, 2.4f, -2.4f, 1.35f};
            break;
        case VehicleModel::Helicopter:
            // The zeros mean no wheels; the helicopter's builder makes none and stands it on
            // skids.
            d = {2.2f, 9.f, 2.6f, 0.f, 0.f, 0.f, 0.f, 0.f};
            break;
        default:  // the saloons: sedan, police car, taxi
            d = {1.85f, 4.6f, 1.45f, 0.34f, 0.24f, 1.42f, -1.38f, 0.8f};
            break;
    }
    return d;
}

// The root is used only as the parent for the pieces. The dimensions are taken as given, so they
// should be those dimsOf returns for the same model.
Shell buildShell(Scene& scene, GameObject& root, VehicleModel model, const Dims& d, Vec4 paint, Vec4 rims) {
    Shell out;
    out.rims = parts::lit(rims);
    switch (model) {
        case VehicleModel::Motorbike:
            bikeBody(scene, root.transform(), d, paint, out);
            break;
        case VehicleModel::Tank:
            tankBody(scene, root.transform(), d, paint, out);
            break;
        case VehicleModel::Helicopter:
            helicopterBody(scene, root.transform(), d, paint, out);
            break;
        // All the remaining models are cars, and carBody tells them apart by the model it is
        // passed.
        default:
            carBody(scene, root.transform(), model, d, paint, out);
            break;
    }
    return out;
}

}  // namespace content::vehicleparts
