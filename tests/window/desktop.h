#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/image.h"
#include "support/child_process.h"

/// An X server with no screen and a window manager, which are the test's display while they live.
class Desktop {
public:
    Desktop(int width, int height, int dotsPerInch)
        : server_(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -dpi {}", width,
                              height, dotsPerInch)) {
        setenv("DISPLAY", (':' + server_.readLine()).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        manager_.emplace(
            "openbox --sm-disable --config-file /dev/null --startup 'echo ready' 2>&-");
        while (manager_->readLine() != "ready") continue;
    }

    /// Runs a program such as xdotool to its end, and gives the first line that it prints.
    static std::string run(const std::string& command) {
        return ChildProcess(fmt::format("sh -c '{} && echo'", command)).readLine();
    }

    /// What the server shows at `point` of a window, counted from its top left corner.
    static engine::Pixel pixelOf(const std::string& window, glm::ivec2 point);
    /// Sets the X resources that programs read when they connect, such as "Xft.dpi: 144".
    static void setResources(const std::string& resources);

private:
    ChildProcess server_;
    std::optional<ChildProcess> manager_;
};
