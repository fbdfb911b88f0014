#include "content/screens/kit/fit_to_text.h"

#include "engine/ui/localisation.h"
#include "engine/ui/widget.h"

namespace content::kit {

using namespace engine;

namespace {

class TextFitter final : public Component {
public:
    Fit fit;

    void refit() {
        fittedIn_ = &localisation().language();
        auto& plate = object().parent()->require<Widget>();
        plate.setSize(fit.most);
        const Vec2 text = object().require<Label>().textSize();
        plate.setSize(glm::clamp(text + fit.margin, fit.least, fit.most));
    }

    void onLateFrame() override {
        if (fittedIn_ != &localisation().language()) refit();
    }

private:
    const Language* fittedIn_ = nullptr;
};

}  // namespace

void fitToText(Label& label, const Fit& fit) {
    auto& fitter = label.object().add<TextFitter>();
    fitter.fit = fit;
    fitter.refit();
}

}  // namespace content::kit
