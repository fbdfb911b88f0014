#pragma once

#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/phrase.h"

namespace engine {

class Label;

/// One choice of several. A click opens the list above everything else; a choice or a click beside
/// the list closes it.
class Dropdown final : public Control {
public:
    std::vector<Phrase> options;
    Ref<Label> caption;  ///< Shows the chosen option.
    /// Builds the list in `holder`, which has the dropdown's rectangle. Its entries call `choose`.
    std::function<void(Dropdown& dropdown, Object& holder)> buildList;

    Signal<int> changed;

    int index() const { return index_; }
    /// Clamps it to the options, and raises `changed` if it differs.
    void setIndex(int index);
    /// Closes the list and takes that option.
    void choose(int index);
    bool isOpen() const { return static_cast<bool>(list_); }

    void onEnable() override { show(); }
    void onDisable() override;

private:
    void activate() override;
    void close();
    void show();

    int index_ = 0;
    Ref<Object> list_;
};

}  // namespace engine
