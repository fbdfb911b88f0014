#pragma once

namespace game {

/// Alerts the enemies of the running level, if there is one and they are not alert yet.
void alertEnemies();

}  // namespace game
