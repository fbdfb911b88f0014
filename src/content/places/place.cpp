/*
 * Builds a place out of its JSON file: props, ground, dunes, cliffs and boundary, under one root
 * object. The terrain is needed first, since the other steps take their heights from it, and it is
 * kept in shared state, so that asking for a place's land again does not build it again. Each prop
 * is modelled, stood up and then leaves its shade or light in the `GroundPaint`, whose texture the
 * ground takes once the quarters are done. `addScenery` stands further props in the same way but
 * leaves the paint alone.
 */
#include "content/places/place.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/models/scenery/pieces.h"
#include "content/places/atmosphere_data.h"
#include "content/places/ground_paint.h"
#include "content/places/layout.h"
#include "content/places/layout_values.h"
#include "engine/physics/collider.h"
#include "engine/platform/data_folder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

namespace content {

using namespace engine;
using namespace scenery;

namespace {

// A map's entries stay where they are as others are added, so the references that `terrainOf`
// hands out are not upset by the next place. `std::less<>` lets a `string_view` be looked up
// without making a string.
struct KnownTerrains {
    std::map<std::string, Terrain, std::less<>> byPlace;
};

DataNode loadPlace(std::string_view place) {
    return DataNode::load(fmt::format("places/{}.json", place));
}

/// Makes the models that placements ask for; props that are alike share one.
class ModelShelf {
public:
    Model modelFor(const Placement& placement) {
        const PieceKind& kind = *placement.kind;
        // An upright piece is bent to the slope of its own row, so it is made afresh. The shelf
        // tells models apart by kind and options alone and would give one row's slope to another.
        if (kind.seat == Seat::upright) return kind.finish(climbing(placement));
        auto& shelf = made_[&kind];
        const auto found = std::ranges::find(shelf, placement.options, &Entry::first);
        if (found != shelf.end()) return found->second;
        return shelf.emplace_back(placement.options, kind.model(placement.options)).second;
    }

private:
    using Entry = std::pair<PieceOptions, Model>;

    /// The piece sheared to follow the slope of its row, so that its uprights stay upright.
    static Piece climbing(const Placement& placement) {
        Piece piece = placement.kind->build(placement.options);
        if (placement.climb == 0) return piece;
        // `climb` is the rise per metre along the piece's own x axis. At 0.1, a point at x = 3
        // goes up 0.3 metres and one at x = -3 goes down as much, while x and z stay as they were.
        const auto shear = [&](Vec3 at) { return at + axis::up * (at.x * placement.climb); };
        // The hull and the glow must be bent along with the visible shapes, or they would part
        // from them on a slope.
        for (Shape* shape : {&piece.body, &piece.detail, &piece.glow, &piece.hull})
            *shape = shape->warped(shear);
        // Blockers are boxes and cannot be sheared, so they are only moved up or down to where
        // their centres now belong.
        for (Blocker& blocker : piece.blockers) blocker.centre = shear(blocker.centre);
        return piece;
    }

    std::map<const PieceKind*, std::vector<Entry>> made_;
};

// Darkens the ground round the parts of a model that stand on it or close to it.
void shadeFoot(GroundPaint& paint, const Model& model, const Pose& pose) {
    const auto shade = [&](Vec3 centre, Vec3 size) {
        // Heights here are the model's own, before the pose. A part whose underside is more than
        // 0.2 metres up, such as a roof, leaves no shade.
        if (centre.y - size.y / 2 > 0.2f) return;
        const Vec3 at = pose.toWorld(centre), across = pose.rotation * axis::right;
        // One scale serves both sides, so this counts on an evenly scaled pose. The last value
        // grows with the height of the part: 1.2 for one 2 metres tall, and no more than 2 from
        // about 4.3 metres up.
        paint.shadeAround({at.x, at.z}, Vec2{size.x, size.z} * pose.scale.x,
                          normalized(Vec2{across.x, across.z}),
                          std::min(0.5f + size.y * 0.35f, 2.0f));
    };
    for (const Blocker& blocker : model.blockers) shade(blocker.centre, blocker.size);
    if (model.hull) shade(model.hull->bounds().centre(), model.hull->bounds().size() * 0.75f);
}

/// Paints the pool of light round a fire or a lamp that is near the ground.
void lightFoot(GroundPaint& paint, const Model& model, const Pose& pose) {
    constexpr float highest = 4, reach = 4.5f;
    // The glow's height is taken in the model's own space, so a lamp on a hill counts as low if it
    // is low over its own foot.
    if (!model.glow || model.glow->bounds().min.y > highest) return;
    const Vec3 at = pose.toWorld(model.glow->bounds().centre());
    paint.lightAround({at.x, at.z}, reach);
}

void addGround(Object& root, const Terrain& terrain, const GroundPaint& paint) {
    const Rect area = terrain.area();
    auto mesh = std::make_shared<Mesh>(*terrain.ground().mesh());
    for (Vertex& vertex : mesh->vertices) {
        // Stretches the painted texture once over the area: with a side at x = -50 and the other
        // at 50, x = 0 gets 0.5.
        vertex.uv = (Vec2{vertex.position.x, vertex.position.z} - area.min) / area.size();
    }
    Object& ground = root.addChild("Terrain");
    ground.tag = game::tag::nodecal;
    ground.add<MeshRenderer>(mesh, Material{.texture = paint.texture()}).isStatic = true;
    // The collider shares the mesh that is drawn, so that feet and shots meet the ground where it
    // is seen.
    ground.add<MeshCollider>(mesh);

    // The dunes lie outside the area that the texture covers, so each face takes one flat colour
    // from its centre instead.
    const Shape dunes = terrain.dunes().paintedBy([&](const Face& face) {
        return paint.landColor({face.centre().x, face.centre().z});
    });
    Model{.name = "Dunes", .body = dunes.mesh()}.standIn(root);
}

void addCliff(Object& root, const Terrain& terrain, const DataNode& data) {
    constexpr float columnWidth = 4.5f;
    data.allowOnly({"along", "height", "color"});
    const Outline line = readLine(data["along"]);
    Polyline foot;
    for (std::size_t leg = 1; leg < line.size(); ++leg) {
        // A leg of 20 metres gets 4 columns. Even the shortest gets one, which also keeps the
        // division below from being by zero.
        const int columns =
            std::max(1, roundToInt(distance(line[leg - 1], line[leg]) / columnWidth));
        // Later legs skip their first point, because the leg before has already added it.
        for (int i = leg == 1 ? 0 : 1; i <= columns; ++i) {
            foot.push_back(terrain.groundAt(lerp(line[leg - 1], line[leg], float(i) / columns)));
        }
    }
    // The seed follows from the data, so a cliff looks the same at each building of the place.
    PieceOptions options{.height = data["height"].numberIn(1, 80), .seed = int(foot.size())};
    if (data.has("color")) options.color = readColor(data["color"]);
    const Piece face = cliff(foot, options);
    Model{.name = "Cliff", .body = face.body.mesh(), .hull = face.hull.mesh()}.standIn(root);
}

/// An unseen fence, for whoever climbs the rocks or the roadblocks that seem to close the place.
/// It stands high over the land all along each side, so that nobody climbs a cliff on the fence's
/// line and steps over it, and it stops only the player.
void addBoundary(Object& root, const Terrain& terrain, const Outline& corners) {
    constexpr float depth = 12, headroom = 40, thickness = 1, spacing = 2;  // Over the cliffs.
    Object& boundary = root.addChild("Boundary");
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The last corner joins up with the first, so the file need not repeat it.
        const Vec2 start = corners[i], end = corners[(i + 1) % corners.size()];
        float lowest = terrain.groundAt(start).y, highest = lowest;
        const int samples = std::max(1, roundToInt(distance(start, end) / spacing));
        for (int s = 1; s <= samples; ++s) {
            const float ground = terrain.groundAt(lerp(start, end, float(s) / samples)).y;
            lowest = std::min(lowest, ground);
            highest = std::max(highest, ground);
        }
        const Vec3 from{start.x, 0, start.y}, to{end.x, 0, end.y};
        // With land between -3 and 5 metres along a side, the fence runs from -15 to 45.
        const float bottom = lowest - depth, top = highest + headroom;
        Object& side = boundary.addChild(
            "Side", (from + to) / 2.0f + axis::up * ((bottom + top) / 2), lookRotation(to - from));
        side.tag = game::tag::ground;         // Shots leave no mark in the air.
        side.setLayer(game::layer::barrier);  // Nor are they stopped by it.
        // The rotation lays the box's z axis along the side. The extra thickness makes each end
        // reach half a metre past its corner, so that two sides meet without a gap.
        side.add<BoxCollider>(Vec3{thickness, top - bottom, distance(from, to) + thickness});
    }
}

}  // namespace

std::vector<std::string> placeNames() {
    return dataFolder().list("places", ".json");
}

const Terrain& terrainOf(std::string_view place) {
    auto& known = shared<KnownTerrains>().byPlace;
    const auto found = known.find(place);
    if (found != known.end()) return found->second;
    // The terrain is complete before it is stored, so faulty data leaves nothing behind in the
    // map.
    return known.emplace(place, Terrain(loadPlace(place)["terrain"])).first->second;
}

Object& buildPlace(std::string_view place) {
    const DataNode data = loadPlace(place);
    data.allowOnly({"atmosphere", "terrain", "boundary", "cliffs", "quarters"});
    const Terrain& terrain = terrainOf(place);
    Object& root = scene().create(std::string(place));
    auto& environment = root.add<Environment>();
    // Sets just the `Atmosphere` part of the environment; the lit area is filled in separately
    // below.
    static_cast<Atmosphere&>(environment) = readAtmosphere(data["atmosphere"]);
    environment.litArea = terrain.area();

    GroundPaint paint(terrain, data["terrain"]);
    Layout layout(terrain);
    // One shelf for the whole place, so that props which are alike share a model across quarters
    // too.
    ModelShelf shelf;
    for (const auto& [name, entries] : data["quarters"].fields()) {
        Object& quarter = root.addChild(name);
        for (const Placement& placement : layout.read(entries)) {
            const Model model = shelf.modelFor(placement);
            model.standIn(quarter, placement.pose);
            shadeFoot(paint, model, placement.pose);
            lightFoot(paint, model, placement.pose);
        }
    }
    // Must come after the quarters, whose props are still adding shade and light to the paint
    // until then.
    addGround(root, terrain, paint);
    for (const DataNode& face : data["cliffs"].itemsOrNone()) addCliff(root, terrain, face);
    addBoundary(root, terrain, readLine(data["boundary"]));
    return root;
}

void addScenery(Object& parent, std::string_view place, const DataNode& entries) {
    ModelShelf shelf;
    for (const Placement& placement : Layout(terrainOf(place)).read(entries)) {
        shelf.modelFor(placement).standIn(parent, placement.pose);
    }
}

}  // namespace content
