#pragma once

namespace engine {
class Object;
}

namespace game {
class AirStrikeController;
}

namespace content {

/// A level's air strike: jets that lay a line of bombs over every enemy there is.
game::AirStrikeController& addAirStrike(engine::Object& level);

}  // namespace content
