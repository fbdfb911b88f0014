/*
 * Keeps the plate around a label as large as its words need. Each fit remembers the language and
 * the text it was made for, and a check late in each frame fits again when either differs, so
 * callers can simply set the label's text.
 */
#include "content/screens/kit/fit_to_text.h"

#include "content/screens/kit/panels.h"
#include "engine/ui/localisation.h"

namespace content::kit {

using namespace engine;

namespace {

class TextFitter final : public Component {
public:
    Fit fit;

    void refit() {
        fittedIn_ = &localisation().language();
        fittedText_ = label().text();
        auto& plate = object().parent()->require<Widget>();
        if (fittedText_.empty()) {
            plate.setSize({});
            return;
        }
        // The label is measured within its plate, so the plate first takes its largest size.
        // Measured in the old, narrower plate, longer words could wrap or shrink and the plate
        // would not grow to suit them.
        plate.setSize(fit.most);
        plate.setSize(glm::clamp(label().textSize() + fit.margin, fit.least, fit.most));
    }

    void onLateFrame() override {
        if (fittedIn_ != &localisation().language() || fittedText_ != label().text()) refit();
    }

private:
    const Label& label() const { return object().require<Label>(); }

    const Language* fittedIn_ = nullptr;
    std::string fittedText_;
};

}  // namespace

void fitToText(Label& label, const Fit& fit) {
    auto& fitter = label.object().add<TextFitter>();
    fitter.fit = fit;
    fitter.refit();
}

Label& platedLabel(Object& parent, std::string name, Phrase text, const Placement& place,
                   const TextStyle& style, float widest) {
    constexpr float height = 60;
    Object& plate = picture(parent, std::move(name), theme::plate::hud, place).object();
    Label& words = label(plate, "Text", std::move(text),
                         Placement::inset(theme::padding, 0, theme::padding, 0), style);
    // Least and most share one height, so only the width follows the text: words 200 wide get a
    // plate of 200 + 64 = 264, if `widest` allows.
    fitToText(words,
              {.margin = {2 * theme::padding, 0}, .least = {0, height}, .most = {widest, height}});
    return words;
}

}  // namespace content::kit
