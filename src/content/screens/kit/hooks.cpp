/*
 * Runs callbacks when an object is enabled or late in its frames, through small components added
 * to it. Text refreshing and conditional showing are built on the late-frame hook, while hiding
 * one object behind others rests on a count kept by the hidden object.
 */
#include "content/screens/kit/hooks.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace content::kit {

using namespace engine;

namespace {

class ShownHook final : public Component {
public:
    explicit ShownHook(Action action) : action_(std::move(action)) {}
    void onEnable() override { action_(); }

private:
    Action action_;
};

class FrameHook final : public Component {
public:
    explicit FrameHook(Action action) : action_(std::move(action)) {}
    void onLateFrame() override { action_(); }

private:
    Action action_;
};

/// Counts the screens shown over its object, which is out of sight while there is any: one
/// screen may close while another, opened over it, still shows.
class Covered final : public Component {
public:
    void cover(int change) {
        screens_ += change;
        // Only the alpha changes, so the object stays active and its own components keep running
        // while it is covered.
        auto* group = object().get<CanvasGroup>();
        (group ? *group : object().add<CanvasGroup>()).alpha = screens_ > 0 ? 0 : 1;
    }

private:
    int screens_ = 0;
};

class HidesWhileShown final : public Component {
public:
    explicit HidesWhileShown(Covered& hidden) : hidden_(hidden) {}
    void onEnable() override {
        if (hidden_) hidden_->cover(1);
    }
    void onDisable() override {
        if (hidden_) hidden_->cover(-1);
    }

private:
    Ref<Covered> hidden_;
};

}  // namespace

void whenShown(Object& object, Action action) {
    object.add<ShownHook>(std::move(action));
}

void keepFresh(Object& object, Action refresh) {
    object.add<FrameHook>(std::move(refresh));
}

void keepText(Label& label, std::function<std::string()> text) {
    const auto refresh = [&label, text = std::move(text)] {
        std::string now = text();
        if (now != label.text()) label.setText(std::move(now));
    };
    // Fills the label at once, without waiting for the first late frame.
    refresh();
    keepFresh(label.object(), refresh);
}

void showWhile(Object& object, std::function<bool()> condition) {
    // The hook sits on the parent because an inactive object gets no frames: on the object itself,
    // the first false condition would hide it for good.
    keepFresh(*object.parent(), [shown = Ref{object}, condition = std::move(condition)] {
        if (shown) shown->setActive(condition());
    });
}

void hideWhileShown(Object& screen, Object& hidden) {
    // Screens that hide the same object must share one count. With two, closing one screen would
    // set the alpha back to 1 under the other.
    auto* covered = hidden.get<Covered>();
    screen.add<HidesWhileShown>(covered ? *covered : hidden.add<Covered>());
}

}  // namespace content::kit
