/*
 * Plays the part of an advertising network on the spot. `setting` alone decides whether a load is
 * filled, and `loaded_` remembers the filled formats until they are shown. Showing spawns an
 * `AdPlaceholder`, which suspends the game, counts real time and then hands its result back
 * through the `ended` callback set here.
 */
#include "game/economy/ads/placeholder_ads.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace game {

using namespace engine;

namespace {

void suspendGame(bool suspended) {
    application().setSuspended(suspended);
    audio().paused = suspended;
}

}  // namespace

bool PlaceholderAds::fills(AdFormat format) const {
    return setting == AdSetting::all ||
           (setting == AdSetting::rewarded && format == AdFormat::rewardedVideo);
}

void PlaceholderAds::load(AdFormat format, std::string_view /*adUnit*/) {
    if (fills(format)) loaded_.insert(format);
    // Only a video announces how its load went; the other formats are filled or refused silently.
    if (format != AdFormat::rewardedVideo) return;
    if (fills(format)) {
        videoEvent(VideoEvent::loaded, {});
    } else {
        videoEvent(VideoEvent::failedToLoad, "No fill");
    }
}

bool PlaceholderAds::isReady(AdFormat format) const {
    // Suspension is the sign that an ad covers the screen. `AdPlaceholder::end` lifts it before it
    // reports, so a callback may ask for another ad.
    if (format != AdFormat::banner && application().suspended()) return false;  // One at a time.
    return loadsByItself ? fills(format) : loaded_.contains(format);
}

void PlaceholderAds::show(AdFormat format, Ended ended) {
    if (!isReady(format)) {
        if (ended) ended(AdResult::failed);
        return;
    }
    loaded_.erase(format);
    const bool isVideo = format == AdFormat::rewardedVideo;
    spawn(isVideo ? rewardedVideo : interstitial).require<AdPlaceholder>().ended =
        [self = Ref<PlaceholderAds>(*this), isVideo, ended = std::move(ended)](AdResult result) {
            if (self && isVideo) self->announceVideoEnd(result);
            if (ended) ended(result);
        };
    if (!isVideo) return;
    videoEvent(VideoEvent::opened, {});
    videoEvent(VideoEvent::started, {});
}

void PlaceholderAds::announceVideoEnd(AdResult result) {
    if (result == AdResult::finished) videoEvent(VideoEvent::rewarded, "1 reward");
    videoEvent(VideoEvent::closed, {});
}

void PlaceholderAds::showBanner(bool shown) {
    if (banner) banner->setActive(shown && isReady(AdFormat::banner));
}

void AdPlaceholder::onCreate() {
    object().makePersistent();
    suspendGame(true);
}

void AdPlaceholder::onFrame() {
    played_ += gameTime().realDelta();
    progress->fill = played_ / length;
    // Rounded up, so with a length of 5 the label reads 5 after 0.3 seconds and 1 after 4.2.
    countdown->setNumber(std::lround(std::ceil(length - played_)));
    if (played_ >= length) end(AdResult::finished);
}

void AdPlaceholder::end(AdResult result) {
    destroyNow(object());
    suspendGame(false);
    if (ended) ended(result);
}

}  // namespace game
