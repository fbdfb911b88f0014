#pragma once

namespace engine {
class Object;
}

namespace content {

/// Shows one line in every language, a choice of language, and a button that drops the patrol.
void addTestPanel(engine::Object& root, engine::Object& patrol);

}  // namespace content
