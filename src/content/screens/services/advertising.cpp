#include "content/screens/services/advertising.h"

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/readouts.h"
#include "engine/platform/data_node.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "game/economy/ads/google_mobile_ads_implement.h"
#include "game/economy/ads/placeholder_ads.h"
#include "game/economy/ads/vx_ads_manager.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

constexpr char placeholderText[] = "Advertisement placeholder";

AdSetting readSetting() {
    using enum AdSetting;
    const std::initializer_list<std::pair<std::string_view, AdSetting>> settings{
        {"off", off}, {"rewarded", rewarded}, {"all", all}};
    // The preference wins over the file, but only if it matches one of the three names exactly.
    // "rewarded" is taken at once, while "Rewarded" matches nothing and the file's "show" entry
    // decides.
    const std::string chosen = preferences().getString(advertisingKey);
    for (const auto& [name, setting] : settings) {
        if (name == chosen) return setting;
    }
    return DataNode::load(advertisingFile)["show"].choice(settings);
}

// Runs once for each placeholder that is built, on a fresh root. The component keeps the length
// and the dial, countdown and skip action that belong to it, so two placeholders share no state.
void buildPlaceholder(Object& root, float length, Phrase note) {
    // One below the toast layer, so toasts still appear over the advertisement.
    kit::canvas(root, theme::order::toast - 1);
    auto& ad = root.add<AdPlaceholder>();
    ad.length = length;
    Object& cover = kit::dimmer(root, "Cover");
    // Replaces the dimmer's own look with a flat ink plate, which serves as the backdrop of the
    // advertisement.
    cover.require<Picture>().sprite = theme::plate::flat(theme::ink);

    Object& frame = kit::panel(cover, "Frame", kit::sized({1280, 720}));
    kit::icon(frame, "video", Placement::topStrip(200, 110), theme::steel);
    kit::label(frame, "Title", placeholderText, Placement::topStrip(88, 330, padding),
               theme::text::title);
    kit::label(frame, "Note", std::move(note), Placement::topStrip(100, 420, 4 * padding),
               theme::text::paragraph.colored(theme::muted));

    const Vec2 dialSize = theme::iconButtonSize;
    ad.progress =
        kit::dial(frame, "Progress", Placement::at(anchor::bottomLeft, dialSize, Vec2{padding}),
                  theme::amber);
    // The number is a child of the dial and fills it, so the two move together.
    ad.countdown = kit::label(ad.progress->object(), "Countdown", {}, {}, theme::text::number);
    const auto corner = Placement::at(anchor::bottomRight, theme::buttonSize, {-padding, padding});
    kit::textButton(frame, "SkipAd", {.text = "Skip", .icon = "skip", .place = corner},
                    [&ad] { ad.skip(); });
}

PlaceholderAds& addNetwork(Object& object) {
    auto& network = object.add<PlaceholderAds>();
    // Read once, when the network is added. A later change of the preference does not reach a
    // network that already exists.
    network.setting = readSetting();
    // The builders capture nothing, so they stay valid however late the network calls them. The
    // interstitial gets a length of 3 and the rewarded video 5.
    network.interstitial = {"Interstitial", [](Object& root) {
                                buildPlaceholder(root, 3, "The game goes on in a moment.");
                            }};
    network.rewardedVideo = {"RewardedVideo", [](Object& root) {
                                 buildPlaceholder(root, 5, "Watch to the end to get your reward.");
                             }};
    return network;
}

}  // namespace

void fillAdvertising(VxAdsManager& manager) {
    PlaceholderAds& service = addNetwork(manager.object());
    // Set for the manager's service only; the network in addAdWrapper() keeps the default.
    service.loadsByItself = true;
    manager.service = service;
}

GoogleMobileAdsImplement& addAdWrapper(Scene& scene) {
    Object& root = kit::canvas(scene.create("AdWrapper"), theme::order::popup - 1);
    root.tag = tag::ads;
    Object& banner =
        kit::picture(root, "AdBanner", theme::plate::hud, Placement::at(anchor::top, {320, 50}))
            .object();
    kit::label(banner, "Text", placeholderText, Placement::inset(gap, 0, gap, 0),
               theme::text::caption.sized(22));
    // Hidden at first. The network receives the banner below, so it can be shown from there.
    banner.setActive(false);
    PlaceholderAds& network = addNetwork(root);
    network.banner = banner;

    const DataNode file = DataNode::load(advertisingFile);
    auto& wrapper = root.add<GoogleMobileAdsImplement>();
    wrapper.network = network;
    // The ad units have no fallback here, unlike the optional fields that promotion.cpp reads from
    // the same file with textOr().
    wrapper.bannerAdUnit = file["bannerAdUnit"].text();
    wrapper.interstitialAdUnit = file["interstitialAdUnit"].text();
    wrapper.rewardedAdUnit = file["rewardedAdUnit"].text();
    return wrapper;
}

}  // namespace content
