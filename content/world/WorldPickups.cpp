#include "content/world/WorldPickups.h"

#include "content/vehicles/VehicleModels.h"
#include "content/world/GameLayers.h"
#include "content/world/PickupSpin.h"
#include "content/world/SceneParts.h"
#include "engine/core/SlicedBuild.h"
#include "engine/core/Str.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShapes.h"
#include "game/vehicles/AIVehicle.h"
#include "game/world/SpawnItems.h"
#include "kits/vehicles/HelicopterController.h"
#include "kits/vehicles/VehicleComponents.h"

namespace content {

using namespace bm;
using parts::Pose;

namespace {

constexpr int kHeli = 7;

// The outfit colours, in key order; heads and bracelets 0 are the plain ones the hero starts in.
const Vec4 kSkinColours[] = {{0.85f, 0.1f, 0.1f, 1},
                             {0.45f, 0.75f, 0.95f, 1},
                             {0.2f, 0.7f, 0.25f, 1},
                             {0.15f, 0.3f, 0.85f, 1},
                             {0.55f, 0.2f, 0.7f, 1}};

std::shared_ptr<Material> glowing(Vec4 colour, float glow) {
    auto m = parts::lit(colour);
    m->setColor("_EmissionColor", Vec4(Vec3(colour) * glow, 1.f));
    return m;
}

// Turns per second of the pickups that spin (a coin fastest, the gift box slowest).
constexpr float kCoinSpin = 180.f, kItemSpin = 90.f, kGiftSpin = 45.f;

struct Looks {
    std::shared_ptr<Mesh> skin = MeshShapes::box(Vec3(0.7f, 1.1f, 0.3f));
    std::shared_ptr<Mesh> head = MeshShapes::sphere(0.4f, 16, 10);
    std::shared_ptr<Mesh> bracelet = MeshShapes::cylinder(0.4f, 0.15f, 16);
    std::shared_ptr<Mesh> coin = MeshShapes::cylinder(0.35f, 0.08f, 16);
    std::shared_ptr<Mesh> health = MeshShapes::box(Vec3(0.6f, 0.6f, 0.6f));
    std::shared_ptr<Mesh> ring = MeshShapes::cylinder(1.6f, 0.05f, 24);
    std::shared_ptr<Mesh> beam = MeshShapes::cylinder(0.25f, 12.f, 12);
    std::shared_ptr<Mesh> sign = MeshShapes::box(Vec3(0.8f, 0.8f, 0.1f));
    // Pickups glow a little of their own colour, so they stand out in shade and at night.
    std::shared_ptr<Material> gold = glowing({0.95f, 0.78f, 0.2f, 1.f}, 0.45f);
    std::shared_ptr<Material> healthGreen = glowing({0.2f, 0.85f, 0.35f, 1.f}, 0.4f);
    std::shared_ptr<Material> missionYellow = parts::unlit({1.f, 0.85f, 0.1f, 1.f});
    std::shared_ptr<Material> beamGlow = [] {
        auto m = parts::unlit({1.f, 0.8f, 0.2f, 0.35f});
        m->blend = BlendMode::Additive;
        return m;
    }();
    std::vector<std::shared_ptr<Material>> outfit;
    Looks() {
        for (const Vec4& c : kSkinColours) outfit.push_back(glowing(c, 0.3f));
    }
};

// A trigger volume on the pickup layer with a mesh; the trigger rules read its tag and name.
// One that spins is drawn on its own; one that does not is instanced with its kind.
GameObject& pickup(Scene& scene, const std::string& name, const std::string& tag, Vec3 at,
                   std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, float radius,
                   Transform* parent = nullptr, float spin = 0.f, Vec3 euler = Vec3(0.f)) {
    auto& r = parts::meshObject(scene, name, std::move(mesh), std::move(material), {at, euler}, spin == 0.f,
                                parent);
    GameObject& o = r.gameObject();
    o.setTag(tag);
    o.setLayer(layers::Pickup);
    parts::sphere(o, radius, Vec3(0.f), true);
    if (spin != 0.f) o.addComponent<PickupSpin>().degreesPerSecond = spin;
    return o;
}

void missionStarts(Scene& scene, const CityLayout& city, const Looks& looks, WorldPickups& out) {
    for (int m = 0; m < 9; ++m) {
        const std::string name = str("Mission_", m + 1);
        GameObject& point = parts::object(scene, name, {city.missionStarts[m]});
        point.setTag(name);
        point.setLayer(layers::Pickup);
        parts::box(point, Vec3(3.f, 3.f, 3.f), Vec3(0.f, 0.7f, 0.f), true);
        // Children: the ring on the ground, the beam seen from afar and the number sign (the
        // third child, which some missions take away when they start).
        const float ground = -city.missionStarts[m].y + city.park.size.y + 0.03f;
        parts::meshObject(scene, "Ring", looks.ring, looks.missionYellow, {Vec3(0.f, ground, 0.f)}, false,
                          &point.transform());
        parts::meshObject(scene, "Beam", looks.beam, looks.beamGlow, {Vec3(0.f, ground + 6.f, 0.f)}, false,
                          &point.transform());
        parts::meshObject(scene, "Sign", looks.sign, looks.missionYellow, {Vec3(0.f, 1.2f, 0.f)}, false,
                          &point.transform());
        point.setActive(false);  // shown when play starts
        out.missionStarts[static_cast<size_t>(m)] = &point;
    }
}

// One list of outfit pickups (skins, heads or bracelets), in key order.
std::vector<Ref<GameObject>> outfitPickups(Scene& scene, const std::vector<NamedSpot>& spots,
                                           const std::string& tag, std::shared_ptr<Mesh> mesh,
                                           const Looks& looks, Transform* parent, Vec3 offset = Vec3(0.f)) {
    std::vector<Ref<GameObject>> list;
    for (size_t i = 0; i < spots.size(); ++i)
        list.emplace_back(&pickup(scene, spots[i].name, tag, spots[i].position + offset, mesh,
                                  looks.outfit[i % looks.outfit.size()], 0.9f, parent, kItemSpin));
    return list;
}

// The paint of each parked reward vehicle, by vehicle number.
Vec4 rewardPaint(int number) {
    static const Vec4 kPaints[] = {
        {0.9f, 0.9f, 0.88f, 1},   {0.15f, 0.35f, 0.85f, 1}, {0.95f, 0.8f, 0.1f, 1},
        {0.95f, 0.95f, 0.97f, 1}, {0.98f, 0.78f, 0.05f, 1}, {0.1f, 0.1f, 0.12f, 1},
        {0.35f, 0.42f, 0.25f, 1}, {0.2f, 0.3f, 0.4f, 1},    {0.3f, 0.8f, 0.2f, 1},
        {0.95f, 0.45f, 0.05f, 1}, {0.1f, 0.45f, 0.95f, 1},  {0.6f, 0.6f, 0.65f, 1},
        {0.85f, 0.1f, 0.1f, 1},   {0.45f, 0.28f, 0.15f, 1}, {0.95f, 0.95f, 0.95f, 1},
        {0.6f, 0.8f, 0.95f, 1},   {0.95f, 0.95f, 0.97f, 1}, {0.98f, 0.78f, 0.05f, 1}};
    return kPaints[static_cast<size_t>(number) % std::size(kPaints)];
}

// A parked reward vehicle: a real vehicle, frozen, with its get-in volumes, its traffic driver
// and (the helicopter) its flight controller off until the player unlocks it.
GameObject& vehicle(Scene& scene, const NamedSpot& spot, int number) {
    const VehicleModel model = rewardVehicleModel(number);
    GameObject& root = buildVehicle(scene, model, vehicleRootName(model, spot.name),
                                    {spot.position, spot.yaw, rewardPaint(number)});
    root.getComponent<Rigidbody>()->setIsKinematic(true);
    if (auto* kit = root.getComponent<vehicles::VehicleComponents>()) {
        kit->handleTrigger->setActive(false);
        kit->handleTrigger1->setActive(false);
    }
    if (auto* driver = root.getComponent<AIVehicle>()) driver->setEnabled(false);
    if (number == kHeli)
        if (auto* flight = root.getComponent<vehicles::HelicopterController>()) flight->setEnabled(false);
    return root;
}

// The item set: the "LockVehicle" volume of every parked vehicle and a showcase of the outfit
// pickups on the square. The game manager copies it at the start of play.
GameObject& itemSet(Scene& scene, const CityLayout& city, const Looks& looks) {
    GameObject& set = scene.createTemplate("itemthings");
    auto& items = set.addComponent<SpawnItems>();
    for (const NamedSpot& spot : city.vehicles)
        items.Vehickes.emplace_back(&pickup(scene, spot.name, "LockVehicle",
                                            spot.position + Vec3(0.f, 1.f, 0.f), looks.ring,
                                            looks.missionYellow, 3.5f, &set.transform()));
    const Vec3 square = city.square.center + Vec3(0.f, city.square.size.y + 1.f, 0.f);
    auto showcase = [&](const std::vector<NamedSpot>& spots, float row) {
        std::vector<NamedSpot> stands = spots;
        for (size_t i = 0; i < stands.size(); ++i)
            stands[i].position = square + Vec3(-12.f + 6.f * static_cast<float>(i), 0.f, row);
        return stands;
    };
    items.MySkins =
        outfitPickups(scene, showcase(city.skins, 11.f), "Skins", looks.skin, looks, &set.transform());
    items.MyHead =
        outfitPickups(scene, showcase(city.heads, 14.f), "Head", looks.head, looks, &set.transform());
    items.MyBraclet = outfitPickups(scene, showcase(city.bracelets, 17.f), "Braclet", looks.bracelet, looks,
                                    &set.transform());
    return set;
}

}  // namespace

WorldPickups buildWorldPickups(Scene& scene, const CityLayout& city) {
    const Looks looks;
    WorldPickups out;
    missionStarts(scene, city, looks, out);
    for (const Vec3& at : city.coins)
        pickup(scene, "Coin", "Coin", at, looks.coin, looks.gold, 0.6f, nullptr, kCoinSpin, {90.f, 0.f, 0.f});
    for (const Vec3& at : city.healthPacks)
        pickup(scene, "Health", "Health", at, looks.health, looks.healthGreen, 0.6f, nullptr, kItemSpin);
    out.skins = outfitPickups(scene, city.skins, "Skins", looks.skin, looks, nullptr);
    out.heads = outfitPickups(scene, city.heads, "Head", looks.head, looks, nullptr);
    out.bracelets = outfitPickups(scene, city.bracelets, "Braclet", looks.bracelet, looks, nullptr);
    for (size_t v = 0; v < city.vehicles.size(); ++v) {
        SlicedBuild::yield();
        out.vehicles.emplace_back(&vehicle(scene, city.vehicles[v], static_cast<int>(v)));
    }
    out.giftMarker = &parts::object(scene, city.giftBoxMarker.name, {city.giftBoxMarker.position});
    GameObject& gift =
        pickup(scene, city.giftBox.name, "GiftBox", city.giftBox.position, MeshShapes::box(Vec3(1.f)),
               glowing({0.75f, 0.2f, 0.8f, 1.f}, 0.3f), 1.f, nullptr, kGiftSpin);
    // The game manager puts the gift box back exactly on its marker: it turns but does not bob.
    gift.getComponent<PickupSpin>()->bobHeight = 0.f;
    out.gift = &gift;
    out.itemSet = &itemSet(scene, city, looks);
    return out;
}

std::vector<Ref<GameObject>> buildDropPickups(Scene& scene) {
    const Looks looks;
    auto drop = [&](const char* name, const char* tag, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, Vec3 euler) {
        GameObject& t = scene.createTemplate(name);
        t.setTag(tag);
        t.setLayer(layers::Pickup);
        parts::sphere(t, 0.6f, Vec3(0.f, 0.6f, 0.f), true);
        parts::meshObject(scene, "Look", std::move(mesh), std::move(material), {Vec3(0.f, 0.6f, 0.f), euler},
                          false, &t.transform())
            .gameObject()
            .addComponent<PickupSpin>()
            .degreesPerSecond = kCoinSpin;
        return Ref<GameObject>(&t);
    };
    return {drop("CoinDrop", "Coin", looks.coin, looks.gold, {90.f, 0.f, 0.f}),
            drop("HealthDrop", "Health", looks.health, looks.healthGreen, Vec3(0.f))};
}

}  // namespace content
