#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

struct EnemyMeta;
struct EnemyModelMeta;

/// The values of a scripted enemy: soldier, vehicle or fixed gunner.
class EnemyModel : public engine::Component {
public:
    enum class Behaviour {
        idle,
        idleAndContinuousFire,
        moving,
        moveAndHide,
        moveFireMove,
        stopAndFireContinuous,
        fireAndHideLeft,
        fireAndHideRight,
        stopAndFireOnAlert,
    };
    enum class State { idle, walking, running, firing, hiding, dead };

    /// The behaviour of a model id's third number; a number from none of them is `idle`.
    static Behaviour behaviourOf(int number);
    /// Its number in a model id.
    static int numberOf(Behaviour behaviour);
    /// One that keeps to its post, and follows no path.
    static bool stands(Behaviour behaviour);

    std::string modelId;  ///< The next three numbers, joined by "_".
    int enemyId = 0;
    int typeId = 0;
    int behaviourId = 0;
    std::string prefabName;
    engine::Vec3 pos;
    float health = 0;  ///< Exactly 0 once dead.
    float targetHealth = 100;
    float startingHealth = 0;
    int bulletBurst = 3;   ///< Shots in one burst.
    float damage = 0;      ///< Of one shot or grenade.
    float speed = 0;       ///< Metres a second, running.
    float attackTime = 0;  ///< Seconds that a fire phase lasts.
    float hitFactor = 0;
    float fireRate = 0;   ///< Seconds between bursts, or before a single shot.
    float delayTime = 0;  ///< Seconds between the fire phases of a standing enemy.
    Behaviour enemyBehaviour = Behaviour::idle;
    State enemyState = State::idle;

    /// Takes all of the record but its fire rate. Null is logged, and changes nothing.
    void setModelFromParams(const EnemyModelMeta* meta);

protected:
    /// It keeps to its post, and follows no path.
    bool isStanding() const;
    /// Takes a spawn point's model id and combat values. Behaviour ids above 8 are `idle`.
    void setModelFromSpawnPoint(const EnemyMeta& meta);

private:
    /// An id that is not three 16-bit numbers is an `Error`.
    void setModelId(const std::string& id);
};

}  // namespace game
