/*
 * Runs the game in a window, from the command line to the last frame. The parsed options go from
 * main to play, which sets up a session, the starting scene, the window, the renderer and the
 * sound, then loops until the application is quitting. Each turn waits for the frame to be due,
 * takes in events, then simulates and draws.
 */
#include <unistd.h>

#include <cctype>
#include <random>

#include "app/frame_pacer.h"
#include "app/session.h"
#include "app/terminal.h"
#include "content/catalogue.h"
#include "content/sounds/all_sounds.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/profile_folder.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace {

using namespace engine;

void play(app::WindowOptions options) {
    app::SessionOptions& settings = options.session;
    if (settings.profile.empty()) settings.profile = ProfileFolder::usualPlace("dustline");
    // Replaces any seed in the settings, so that chance differs from launch to launch.
    settings.seed = std::random_device()();
    app::Session session(settings);
    calendar().followMachineClock();
    content::startGame(options.scene);

    Window window({.title = "Dustline",
                   .iconSvg = dataFolder().read("desktop/dustline.svg"),
                   .width = settings.size.width,
                   .height = settings.size.height,
                   .fullscreen = options.fullscreen});
    Renderer renderer(Renderer::Output::window);
    openAudioDevice(content::sounds::allSounds());
    session.engine().finishLoads();

    // Made only after the loading, because its clock starts when it is constructed. Two seconds of
    // loading would otherwise count as a first frame of about two seconds.
    app::FramePacer pacer;
    while (!application().quitting()) {
        const float seconds = pacer.awaitFrame(application().targetFrameRate);
        window.pollEvents();
        session.engine().runFrame(seconds, [&] {
            session.draw(renderer);
            window.present();
        });
    }
}

}  // namespace

int main(int count, char** arguments) {
    // Started from the desktop's menu, the game has no terminal to say why it stopped.
    const auto tellOnTheDesktop = [](std::string why) {
        if (isatty(STDERR_FILENO) || why.empty()) return;
        // The result of toupper is undefined for a negative char, hence the cast through unsigned
        // char.
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        showMessage("Dustline", why + '.');
    };
    return app::runProgram(
        "dustline",
        [&] {
            if (const auto options = app::parseWindowOptions(count, arguments)) play(*options);
        },
        tellOnTheDesktop);
}
