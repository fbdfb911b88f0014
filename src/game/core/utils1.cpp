/*
 * Helpers for text, angles, textures, key bindings and coloured logging, which keep no state of
 * their own between calls.
 */
#include "game/core/utils1.h"

#include <algorithm>

#include "engine/anim/clip_player.h"
#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/scene/chance.h"
#include "engine/scene/scene.h"
#include "game/menus/settings.h"

namespace game {

using namespace engine;

std::string Utils1::CreateRandomString(int length) {
    constexpr std::string_view alphabet =
        "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) text += chance().pick(alphabet);
    return text;
}

bool Utils1::IsStringEmpty(std::string_view text) {
    // An empty text counts as empty too, while a tab or a line break counts as content.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

float Utils1::ClampAngle(float angle, float min, float max) {
    // Exactly 360 is left as it is. With limits of -60 and 60, -400 becomes -40 and passes, while
    // 800 becomes 440 and is cut to 60.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < min ? min : angle > max ? max : angle;
}

void Utils1::StopAnimationsInLayer(ClipPlayer& anim, int layer) {
    anim.stopLayer(layer);
}

TexturePtr Utils1::CreateTexture1x1(Color color) {
    return makeTexture(Image(1, 1, toPixel(color)));
}

const CustomInput* Utils1::LoadInput() {
    const Settings* settings = scene().find<Settings>();
    return settings ? &settings->customInput : nullptr;
}

void Utils1::CLog(std::string_view tag, std::string_view message, std::string_view color) {
    const std::string text = fmt::format("{}{}", tag, message);
    // The `<=` lets an empty last part through: "a$" logs "a" and then an empty line, and an empty
    // text logs one empty line.
    for (std::size_t first = 0; first <= text.size();) {
        const std::size_t end = std::min(text.find('$', first), text.size());
        logInfo("<color={}>{}</color>", color, text.substr(first, end - first));
        first = end + 1;
    }
}

}  // namespace game
