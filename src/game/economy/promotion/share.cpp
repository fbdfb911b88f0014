/*
 * Joins up to three texts into one string, puts it on the clipboard and posts a notice of whether
 * that worked.
 */
#include "game/economy/promotion/share.h"

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/notices.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

void Share::CallToShare() {
    CallShare(Constants::GAME_NAME, "Amazing", Constants::RATE_US_LINK());
}

void Share::CallShare(std::string_view handline, std::string_view subject, std::string_view text) {
    logInfo("share call start");
    std::string lines;
    for (const std::string_view line : {handline, subject, text}) {
        // The break goes in front of each line but the first, so "A", "" and "C" give two lines
        // with no gap.
        if (!line.empty()) lines.append(lines.empty() ? "" : "\n").append(line);
    }
    notices().post(application().copyToClipboard(lines) ? "Copied to the clipboard."
                                                        : "The clipboard is not available.");
    logInfo("share call end");
}

}  // namespace game
