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
        fittedText_ = label().text();
        auto& plate = object().parent()->require<Widget>();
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

}  // namespace content::kit
