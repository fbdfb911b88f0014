#pragma once

#include <string>
#include <vector>

#include "content/gallery.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class Label;
class Picture;
}  // namespace engine

namespace drive {

class Driver;

/// Takes captioned pictures of one thing at a time, in a scene that holds nothing else.
class Studio {
public:
    explicit Studio(Driver& driver);

    /// The exhibit from each of its sides, and then a row of poses for each of its clips.
    std::vector<std::vector<engine::Image>> photograph(const content::Exhibit& exhibit);
    engine::Image photographIcon(const std::string& name);

private:
    std::vector<engine::Image> poses(engine::Object& model, const content::Exhibit& exhibit,
                                     const std::string& clip);
    engine::Image take(const std::string& caption);

    Driver& driver_;
    engine::Camera* camera_;
    engine::Object* floor_;
    engine::Label* caption_;
    engine::Picture* icon_;
};

}  // namespace drive
