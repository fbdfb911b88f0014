#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/shared.h"

namespace engine {

/// Buttons and axes by name: on-screen controls write them, and game rules read them.
/// A name that nothing has written is at rest.
class VirtualInput {
public:
    VirtualInput();

    void setButton(std::string_view name, bool down);
    void setAxis(std::string_view name, float value);

    bool held(std::string_view name) const { return find(name).held; }
    /// Both hold from the change to the end of that frame.
    bool wentDown(std::string_view name) const { return find(name).wentDown; }
    bool wentUp(std::string_view name) const { return find(name).wentUp; }
    /// A held button of that name reads as 1, unless the axis itself is off centre.
    float axis(std::string_view name) const;

private:
    struct Control {
        float axis = 0;
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    Control find(std::string_view name) const;

    std::map<std::string, Control, std::less<>> controls_;
};

inline VirtualInput& virtualInput() {
    return shared<VirtualInput>();
}

}  // namespace engine
