/*
 * Steps a chain of nested routines from the innermost outwards: an outer body goes on only once
 * the routine it awaits has ended.
 */
#include "engine/scene/routine.h"

namespace engine {

void Routine::resume() {
    if (done()) return;
    promise_type& promise = handle_.promise();
    promise.inner.resume();
    if (!promise.inner.done()) return;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
}

Wait Routine::awaited() const {
    const promise_type& promise = handle_.promise();
    return promise.inner.done() ? promise.wait : promise.inner.awaited();
}

}  // namespace engine
