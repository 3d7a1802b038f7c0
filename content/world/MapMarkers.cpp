#include "content/world/MapMarkers.h"

#include <array>
#include <map>

#include "content/world/CityMapPicture.h"
#include "content/world/GameLayers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "kits/uiextras/MapMarker.h"

namespace content {

using namespace bm;

namespace {

// Above the plane: places, then vehicles, then the hero's arrow (5 m, where the HUD puts it),
// then the cameras.
constexpr float kPlaceHeight = 2.f;
constexpr float kVehicleHeight = 3.f;
constexpr float kCameraHeight = 10.f;
constexpr float kMiniMapSize = 70.f;  // half the mini-map's height, metres

// A flat shape in the x-y plane facing -z (the map's markers are turned to lie flat, their
// +y along their heading).
std::shared_ptr<Mesh> flat(const char* name, std::initializer_list<Vec2> outline) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    for (Vec2 p : outline) {
        m->positions.push_back(Vec3(p, 0.f));
        m->normals.push_back(Vec3(0.f, 0.f, -1.f));
        m->uvs.push_back(p * 0.5f + Vec2(0.5f));
    }
    // A fan from the first point; both windings, so it shows whichever way it is turned.
    for (uint32_t i = 1; i + 1 < m->positions.size(); ++i)
        for (uint32_t k : {0u, i, i + 1u, 0u, i + 1u, i}) m->indices.push_back(k);
    return m;
}

std::shared_ptr<Mesh> arrowMesh() {
    static const auto mesh = flat("MapArrow", {{0.f, 1.f}, {0.7f, -0.8f}, {0.f, -0.4f}, {-0.7f, -0.8f}});
    return mesh;
}

std::shared_ptr<Mesh> diamondMesh() {
    static const auto mesh = flat("MapDiamond", {{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}});
    return mesh;
}

// One material per colour, so the markers of a colour that stay put are drawn in one call.
std::shared_ptr<Material> markerMaterial(Vec4 colour) {
    static std::map<std::array<float, 4>, std::shared_ptr<Material>> materials;
    auto& m = materials[{colour.x, colour.y, colour.z, colour.w}];
    if (!m) m = Material::make(ShaderKind::Unlit, colour);
    return m;
}

MeshRenderer& marker(GameObject& o, std::shared_ptr<Mesh> mesh, Vec4 colour, float size) {
    o.setLayer(layers::Map);
    o.transform().setLocalScale(Vec3(size));
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    r.materials = {markerMaterial(colour)};
    return r;
}

Camera& mapCamera(Scene& scene, const char* name, float size, float depth) {
    GameObject& o = scene.createGameObject(name);
    o.transform().setPosition(Vec3(0.f, kMapPlaneHeight + kCameraHeight, 0.f));
    o.transform().setRotation(Quaternion::euler(90.f, 0.f, 0.f));
    auto& c = o.addComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = size;
    c.nearClipPlane = 0.5f;
    c.farClipPlane = 30.f;
    c.depth = depth;
    c.clearFlags = CameraClear::SolidColor;
    c.backgroundColor = Vec4(0.1f, 0.12f, 0.1f, 1.f);
    c.cullingMask = 1u << layers::Map;
    c.fog = false;
    // Off until its panel shows it (MapViewport).
    c.setEnabled(false);
    return c;
}

}  // namespace

MapWorld buildMapWorld(Scene& scene, const CityLayout& city) {
    MapWorld out;
    const CityMapPicture picture = paintCityMap(city);
    out.halfExtent = picture.halfExtent;
    GameObject& plane = scene.createGameObject("mapPlane");
    plane.setLayer(layers::Map);
    plane.transform().setPosition(Vec3(0.f, kMapPlaneHeight, 0.f));
    auto& r = plane.addComponent<MeshRenderer>();
    r.mesh = MeshShapes::plane(Vec2(2.f * picture.halfExtent));
    r.castShadows = false;
    auto material = Material::make(ShaderKind::Unlit);
    material->setMainTexture(picture.texture);
    r.materials = {material};
    out.plane = &plane;

    GameObject& icon = scene.createTemplate("PlayerIcon");
    marker(icon, arrowMesh(), Vec4(1.f), 9.f);
    out.playerIcon = &icon;
    out.miniMapView = &mapCamera(scene, "miniMapView", kMiniMapSize, 10.f);
    out.bigMapView = &mapCamera(scene, "bigMapView", picture.halfExtent, 11.f);
    return out;
}

void addPlaceMarker(GameObject& place, Vec4 colour) {
    GameObject& o = place.scene()->createGameObject("MapMarker");
    o.transform().setParent(&place.transform(), false);
    const Vec3 at = place.transform().position();
    o.transform().setPosition(Vec3(at.x, kMapPlaneHeight + kPlaceHeight, at.z));
    o.transform().setRotation(Quaternion::euler(90.f, 0.f, 0.f));
    marker(o, diamondMesh(), colour, 8.f).isStatic = true;
}

void addRidingMarker(GameObject& vehicle, Vec4 colour) {
    GameObject& o = vehicle.scene()->createGameObject("MapMarker");
    o.transform().setParent(&vehicle.transform(), false);
    // Far under the vehicle from the start: no street camera ever sees it.
    o.transform().setLocalPosition(Vec3(0.f, kMapPlaneHeight + kVehicleHeight, 0.f));
    marker(o, arrowMesh(), colour, 6.f);
    o.addComponent<uiextras::MapMarker>().height = kMapPlaneHeight + kVehicleHeight;
}

}  // namespace content
