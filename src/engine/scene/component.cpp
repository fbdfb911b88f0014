/*
 * Passes a component's requests on to its object, its scene and the scheduler, and delivers
 * messages to the handlers it has registered. The object is attached after construction, so the
 * calls that read it must wait until then.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type_name.h"

namespace engine {

Component::Component() = default;

Component::~Component() = default;

Vec3 Component::position() const {
    return object_->position();
}

Quat Component::rotation() const {
    return object_->rotation();
}

Vec3 Component::forward() const {
    return object_->forward();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // In a constructor there is no object yet, so only the flag is kept.
    if (object_) object_->scene_.refresh(*this);
}

void Component::start(Routine routine) {
    // A routine is dropped, not postponed, if the object is inactive or the component is dying.
    if (object_->active() && !dying_) scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    scheduler().stopRoutines(*this);
}

void Component::schedule(std::string_view name, float delay, float period,
                         std::function<void()> action) {
    // Unlike `start`, this does not ask whether the object is active, so calls can be scheduled on
    // an inactive one.
    if (!dying_) scheduler().addCall(*this, name, delay, period, std::move(action));
}

void Component::cancelCalls(std::string_view name) {
    scheduler().cancelCalls(*this, name);
}

void Component::cancelCalls() {
    scheduler().cancelCalls(*this);
}

bool Component::isCalling(std::string_view name) const {
    return scheduler().hasCall(*this, name);
}

void Component::addHandler(std::string_view message, std::function<bool(const std::any&)> call) {
    // A derived class's handler takes the place of its base's.
    std::erase_if(handlers_, [&](const Handler& handler) { return handler.message == message; });
    handlers_.push_back({std::string(message), std::move(call)});
}

// `addHandler` keeps one handler for each name, so the search ends at the first match; a message
// without a handler is ignored.
void Component::receive(std::string_view message, const std::any& value) {
    for (const Handler& handler : handlers_) {
        if (handler.message != message) continue;
        logFailures([&] {
            // This return leaves only the lambda. A handler gives false when the value has the
            // wrong type, and that is logged with both type names.
            if (handler.call(value)) return;
            logError("{} cannot take the message \"{}\" with a {}", typeName(typeid(*this)),
                     message, typeName(value.type()));
        });
        return;
    }
}

}  // namespace engine
