/*
 * Shows queued notices one at a time, as plates near the foot of a canvas that outlives scene
 * changes. `showToasts` spawns the object that carries the `Toaster`, which polls the queue each
 * frame while no plate is up. It takes one notice, builds its plate and leaves a tween to fade and
 * destroy it.
 */
#include "content/screens/kit/toasts.h"

#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/fit_to_text.h"
#include "content/screens/kit/panels.h"
#include "engine/platform/notices.h"
#include "engine/ui/widget_tweens.h"

namespace content::kit {

using namespace engine;
using theme::gap;

namespace {

constexpr float stay = 4;  ///< Seconds.
constexpr float fadeOut = 0.3f;

// Only the first line break splits title from body: lines A, B and C give the title A and a body
// of B and C.
Phrase wordsOf(const std::string& notice) {
    const std::size_t titleEnd = notice.find('\n');
    if (titleEnd == std::string::npos) return notice;
    return tr("{}\n{}", notice.substr(0, titleEnd), notice.substr(titleEnd + 1));
}

Object& toast(Object& parent, const std::string& text) {
    constexpr float iconSize = 44;
    constexpr float textStart = iconSize + 3 * gap;
    constexpr Vec2 widest{1200, 200};
    Object& plate = panel(parent, "Toast", Placement::at(anchor::bottom, widest, {0, 12 * gap}));
    icon(plate, "info", Placement::leftStrip(iconSize, 2 * gap), theme::amber);
    Label& words = label(plate, "Text", wordsOf(text), Placement::inset(textStart, 0, gap, 0),
                         theme::text::paragraph.aligned(anchor::left));

    plate.require<Widget>().catchesPointer = false;
    fitToText(words, {.margin = {textStart + 3 * gap, 4 * gap}, .most = widest});
    easeIn(plate, &plate);
    return plate;
}

class Toaster final : public Component {
public:
    void onFrame() override {
        // Leaves further notices queued until the plate is destroyed, about 4.3 seconds after it
        // was made: 4 at rest and 0.3 fading.
        if (showing_) return;
        const std::optional<std::string> notice = notices().take();
        if (!notice) return;
        Object& made = toast(object(), *notice);
        showing_ = made;
        startTween(
            made,
            tweenAlpha(made.require<CanvasGroup>(), 0, fadeOut).delay(stay).onComplete([&made] {
                destroy(made);
            }));
    }

private:
    Ref<Object> showing_;
};

}  // namespace

void showToasts() {
    spawn({"Toasts", [](Object& root) {
               canvas(root, theme::order::toast).add<Toaster>();
               root.makePersistent();
           }});
}

}  // namespace content::kit
