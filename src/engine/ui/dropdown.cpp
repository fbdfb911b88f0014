/*
 * Keeps a chosen index within the options and shows its text in the caption. Activation assembles
 * a child object with its own canvas, a large close button and the entries from buildList.
 * Choosing, the back key, a click beside the entries or being disabled destroys it again.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr int listSortOrder = 900;

}  // namespace

void Dropdown::setIndex(int index) {
    // With no options last is 0, so the index is 0; with three, 7 becomes 2.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int before = std::exchange(index_, std::clamp(index, 0, last));
    show();
    if (index_ != before) changed(index_);
}

void Dropdown::choose(int index) {
    close();
    setIndex(index);
}

void Dropdown::onDisable() {
    Control::onDisable();
    close();
}

void Dropdown::activate() {
    if (isOpen() || !buildList) return;
    scene().assemble([&] {
        Object& list = addWidget(object(), "List").object();
        list.add<Canvas>().sortOrder = listSortOrder;
        const auto everywhere = Placement::at(anchor::centre, Canvas::referenceSize * 8.0f);
        auto& beside = addWidget(list, "CloseList", everywhere).object().add<Button>();
        beside.clicked.connect(*this, [this] { close(); });
        list.add<BackKey>().pressed.connect(*this, [this] { close(); });
        buildList(*this, list);
        list_ = list;
    });
}

void Dropdown::close() {
    // The reference is emptied first, so the dropdown already counts as closed while destroy runs.
    if (list_) destroy(*std::exchange(list_, {}));
}

void Dropdown::show() {
    if (caption && !options.empty()) caption->setText(options[static_cast<std::size_t>(index_)]);
}

}  // namespace engine
