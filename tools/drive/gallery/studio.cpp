/*
 * Spawns one model at a time over a bare floor, points the camera at it and has the driver take
 * pictures with a caption along the bottom. The constructor builds the camera, floor, icon and
 * caption once, and later calls change those same objects, so each public call first sets the
 * screen size, the clearing and whether the icon shows. Framing works from the vertices as posed,
 * so a frame must settle the model before its points are gathered.
 */
#include "gallery/studio.h"

#include <algorithm>

#include "content/models/palette.h"
#include "driver.h"
#include "engine/anim/clip_player.h"
#include "engine/mesh/solids.h"
#include "engine/platform/error.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace drive {

using namespace engine;
using content::GalleryView;

namespace {

constexpr Screen squareCell{320, 288};
constexpr Screen wideCell{640, 360};
constexpr Screen iconCell{160, 144};
constexpr int posesPerClip = 6;
constexpr float captionPixels = 15;

/// Where the camera looks, as Euler angles.
constexpr Vec3 frontQuarter{14, 215, 0};
constexpr Vec3 rightSide{4, 270, 0};
constexpr Vec3 backQuarter{26, 325, 0};

// A skinned vertex follows a single bone: the bone's rest pose takes it into the bone's space, and
// the bone's present pose takes it out to the world. A vertex whose bone index is out of range, or
// whose bone has no object, moves with the renderer instead.
Vec3 worldPoint(const MeshRenderer& renderer, const Vertex& vertex) {
    const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skin && vertex.bone < skin->bones.size() && skin->bones[vertex.bone].object) {
        const SkinnedMeshRenderer::Bone& bone = skin->bones[vertex.bone];
        return bone.object->worldPose().toWorld(bone.rest.toLocal(vertex.position));
    }
    return renderer.object().worldPose().toWorld(vertex.position);
}

/// Adds the model's vertices, as it is now posed.
void gatherPoints(const Object& model, std::vector<Vec3>& points) {
    for (const MeshRenderer* renderer : model.getAllInChildren<MeshRenderer>()) {
        // Hidden parts are left out, or they would push the camera back for something the picture
        // doesn't show.
        if (!renderer->mesh || !renderer->enabled()) continue;
        for (const Vertex& vertex : renderer->mesh->vertices) {
            points.push_back(worldPoint(*renderer, vertex));
        }
    }
}

/// Looks along `angles` from as near as shows every point.
void frame(Camera& camera, const std::vector<Vec3>& points, Vec3 angles) {
    // Half of the 31 degrees set below has a tangent of about 0.277, so 0.24 keeps the points
    // within some 87% of the half-height.
    constexpr float slope = 0.24f;  // Of the lens below, less a margin.
    Pose eye{.rotation = euler(angles)};
    Bounds seen;
    for (const Vec3& point : points) seen.add(eye.toLocal(point));
    const Vec3 centre = seen.empty() ? Vec3{} : seen.centre();

    float away = 0.1f;
    for (const Vec3& point : points) {
        const Vec3 offset = eye.toLocal(point) - centre;
        // Dividing the sideways reach by the aspect lets one slope serve both directions: in a 640
        // by 360 cell, 1.6 sideways counts like 0.9 upwards.
        const float reach = std::max(std::abs(offset.x) / camera.aspect(), std::abs(offset.y));
        // The farthest demand wins. A point 1.2 above the centre and 0.5 nearer than it asks for
        // 1.2 / 0.24 + 0.5 = 5.5.
        away = std::max(away, reach / slope - offset.z);
    }
    // `centre` was measured in the eye's axes before the eye moved, so it must go back through the
    // old pose before the position is replaced.
    eye.position = eye.toWorld(centre - axis::forward * away);
    camera.object().setLocalPose(eye);
    camera.fieldOfView = 31;
    camera.nearClip = away / 50;
}

void standAtOrigin(Camera& camera, float fieldOfView) {
    camera.object().setLocalPose({});
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 0.01f;
}

/// Lets components start and animation pose, with no time passing.
void settle() {
    Engine::current().runFrame(0);
}

}  // namespace

Studio::Studio(Driver& driver) : driver_(driver) {
    Object& lens = scene().create("Studio camera");
    lens.tag = Camera::mainTag;
    camera_ = &lens.add<Camera>();
    camera_->background = content::palette::interior;
    Environment& air = lens.add<Environment>();
    air.sunHeading = 60;  // On the side that the models face.
    air.hazeStart = 1000;

    floor_ = &scene().create("Studio floor");
    // The slab's top is at height 0 of its own object, so the floor's position is the height of
    // its surface.
    const Shape slab = boxBetween({-400, -1, -400}, {400, 0, 400}).painted(content::palette::sand);
    floor_->add<MeshRenderer>(slab.mesh()).isStatic = true;

    Object& canvas = scene().create("Studio canvas");
    canvas.add<Widget>();
    canvas.add<Canvas>();
    const Placement aboveCaption{.anchorMin = {0.2f, 0.25f}, .anchorMax = {0.8f, 0.9f}};
    const Placement alongBottom{.anchorMin = {0.02f, 0.01f}, .anchorMax = {0.98f, 0.2f}};
    icon_ = &addWidget(canvas, "Icon", aboveCaption).object().add<Picture>();
    caption_ = &addWidget(canvas, "Caption", alongBottom).object().add<Label>();
    // Captions are names of models, clips and icons rather than phrases, so they aren't looked up
    // in a catalogue.
    caption_->translates = false;
}

std::vector<std::vector<Image>> Studio::photograph(const content::Exhibit& exhibit) {
    screen() = exhibit.view == GalleryView::around ? squareCell : wideCell;
    camera_->clear = Clear::sky;
    icon_->setEnabled(false);
    Object& model = spawn(exhibit.model);
    settle();

    std::vector<Vec3> points;
    gatherPoints(model, points);
    // In first person the floor is at least 1.7 below the eye at the origin, otherwise at 0 or
    // lower. A point at -0.3 puts the floor at -0.31, the gap keeping the two surfaces from
    // coinciding.
    float lowest = exhibit.view == GalleryView::firstPerson ? -1.7f : 0;
    for (const Vec3& point : points) lowest = std::min(lowest, point.y);
    floor_->setPosition(axis::up * (lowest - 0.01f));

    std::vector<std::vector<Image>> rows(1);
    std::vector<Vec3> sides{rightSide};
    if (exhibit.view == GalleryView::around) sides = {frontQuarter, rightSide, backQuarter};
    for (const Vec3& side : sides) {
        frame(*camera_, points, side);
        // This must follow `frame`, since both set the camera's pose, lens and near plane and the
        // later one counts.
        if (exhibit.view == GalleryView::firstPerson) standAtOrigin(*camera_, exhibit.fieldOfView);
        rows.front().push_back(take(exhibit.model.name));
    }
    for (const std::string& clip : exhibit.clips) rows.push_back(poses(model, exhibit, clip));
    // The model has to be gone before the next picture, which would otherwise show it too.
    destroyNow(model);
    return rows;
}

Image Studio::photographIcon(const std::string& name) {
    screen() = iconCell;
    camera_->clear = Clear::color;
    camera_->object().setLocalPose({.rotation = euler({-90, 0, 0})});
    icon_->setEnabled(true);
    icon_->sprite = iconSprite(name);
    return take(name);
}

// Strikes every pose twice unless in first person: once to gather the points of them all, then
// again for the pictures. One framing thus serves the whole row, and the model neither jumps nor
// changes size between poses. In first person the camera stays at the origin, where `photograph`
// left it.
std::vector<Image> Studio::poses(Object& model, const content::Exhibit& exhibit,
                                 const std::string& clip) {
    ClipPlayer* player = model.getInChildren<ClipPlayer>();
    if (!player) throw Error("\"{}\" has no clip player for \"{}\"", model.name, clip);
    const auto strike = [&](int pose) {
        constexpr float nearlyAll = 0.999f;  // A loop's very end is its start again.
        player->stop();
        // The six poses are spread evenly from 0 to 0.999 of the clip: pose 2 is at 0.999 * 2 / 5,
        // about 0.4.
        player->play(clip).setNormalizedTime(nearlyAll * static_cast<float>(pose) /
                                             (posesPerClip - 1));
        settle();
    };

    const bool firstPerson = exhibit.view == GalleryView::firstPerson;
    screen() = firstPerson ? Screen{wideCell.width / 2, wideCell.height / 2} : squareCell;
    if (!firstPerson) {
        std::vector<Vec3> points;
        for (int pose = 0; pose < posesPerClip; ++pose) {
            strike(pose);
            gatherPoints(model, points);
        }
        const bool fromSide = exhibit.view == GalleryView::side;
        // Halfway between the two angles is a pitch of 9 and a heading of 242.5.
        frame(*camera_, points, fromSide ? rightSide : lerp(frontQuarter, rightSide, 0.5f));
    }

    std::vector<Image> pictures;
    for (int pose = 0; pose < posesPerClip; ++pose) {
        strike(pose);
        pictures.push_back(
            take(fmt::format("{}: {} {:.2f} s", model.name, clip, player->state(clip).time)));
    }
    return pictures;
}

Image Studio::take(const std::string& caption) {
    // Sizes are divided by the canvas scale, so the caption is equally tall in pixels in every
    // cell: at a scale of 0.5, 15 pixels take a size of 30.
    const float pixel = 1 / Canvas::scale();
    caption_->style = {.font = Font::bold,
                       .size = captionPixels * pixel,
                       .align = anchor::bottom,
                       .outline = 1.5f * pixel};
    caption_->setText(caption);
    return driver_.picture();
}

}  // namespace drive
