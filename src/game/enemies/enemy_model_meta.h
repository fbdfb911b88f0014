#pragma once

#include <string>

namespace game {

class VxMap;

/// The values of one enemy, as a plain record.
struct EnemyModelMeta {
    std::string modelMetaId;  ///< Enemy, type and behaviour id, joined by "_".
    std::string prefabName;
    int health = 0;
    float damage = 0;
    float speed = 0;
    float attackTime = 0;  ///< Seconds.
    float hitFactor = 0;
    float fireRate = 0;
    float delayTime = 0;  ///< Seconds.

    /// An ordinary soldier.
    EnemyModelMeta();
    /// From an object of the missions file; what that leaves out is zero or empty.
    explicit EnemyModelMeta(const VxMap* enemy);

    void CopyMeta(const EnemyModelMeta& meta) { *this = meta; }
};

}  // namespace game
