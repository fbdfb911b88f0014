/*
 * Passes links and text to the desktop's functions, counting an unset one as success, and keeps
 * the suspended flag in the shared game time, where both accessors reach it.
 */
#include "engine/platform/application.h"

#include <algorithm>

#include "engine/platform/ascii.h"
#include "engine/platform/notices.h"
#include "engine/scene/game_time.h"

namespace engine {

namespace {

bool isWebAddress(const std::string& address) {
    const std::string lower = lowered(address);
    // Spaces and control characters are refused anywhere in the address. The byte is unsigned, as
    // UTF-8 bytes from 128 up could otherwise count as negative and be refused too.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

bool Application::openLink(const std::string& address) {
    if (!isWebAddress(address)) {
        notices().post("This link is not available.");
        return false;
    }
    if (desktop.openLink && !desktop.openLink(address)) {
        notices().post("No web browser could be opened.");
        return false;
    }
    lastLink_ = address;
    return true;
}

bool Application::copyToClipboard(const std::string& text) {
    return !desktop.copyText || desktop.copyText(text);
}

void Application::setSuspended(bool suspended) {
    gameTime().suspended_ = suspended;
}

bool Application::suspended() const {
    return gameTime().suspended_;
}

}  // namespace engine
