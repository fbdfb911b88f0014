/*
 * Queues texts in order of arrival; one equal to a waiting text is dropped, but may be posted
 * again once taken.
 */
#include "engine/platform/notices.h"

#include <algorithm>

namespace engine {

void Notices::post(std::string text) {
    if (std::ranges::find(waiting_, text) == waiting_.end()) waiting_.push_back(std::move(text));
}

std::optional<std::string> Notices::take() {
    if (waiting_.empty()) return std::nullopt;
    std::string text = std::move(waiting_.front());
    waiting_.pop_front();
    return text;
}

}  // namespace engine
