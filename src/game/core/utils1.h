#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {
class ClipPlayer;
class Texture;
}  // namespace engine

namespace game {

struct CustomInput;

/// Small shared utilities.
class Utils1 {
public:
    Utils1() = delete;

    /// Letters and digits, but for "l" and "I", which look alike.
    static std::string CreateRandomString(int length);
    /// True for a text of nothing but spaces too.
    static bool IsStringEmpty(std::string_view text);
    /// Takes one whole turn off an angle beyond 360 degrees either way, then limits it.
    static float ClampAngle(float angle, float min, float max);
    static void StopAnimationsInLayer(engine::ClipPlayer& anim, int layer);
    static std::shared_ptr<const engine::Texture> CreateTexture1x1(engine::Color color);
    /// The key bindings of the open scene's `Settings`; null if it has none.
    static const CustomInput* LoadInput();
    /// Logs `tag` and `message` in the named colour; each "$" starts a new line.
    static void CLog(std::string_view tag, std::string_view message, std::string_view color);
};

}  // namespace game
