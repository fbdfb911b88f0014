#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// The names of the templates that a level's pool holds.
namespace poolName {
inline constexpr char enemyBullet[] = "Enemy_bullet_Pool";
inline constexpr char enemyHitEffect[] = "EnemyHitEffect_Pool";
inline constexpr char metalDecal[] = "MetalDecalPool";
inline constexpr char playerBullet[] = "Bullet_Tps";
inline constexpr char playerRocket[] = "Rocket_Tps";
}  // namespace poolName

/// Keeps inactive copies of short-lived objects, so that they are reused and not rebuilt.
class ObjectPool : public engine::Component {
public:
    struct ObjectPoolEntry {
        engine::Template Prefab;  ///< Its name is the name to ask for.
        int Count = 0;            ///< Copies made at the start.
    };

    std::vector<ObjectPoolEntry> Entries;
    /// For each entry, the filed copies; the front one is handed out next.
    std::vector<std::deque<engine::Ref<engine::Object>>> Pool;
    engine::Ref<engine::Object> ContainerObject;  ///< The parent of every filed copy.

    /// The pool that was enabled last; null once its scene has closed.
    static engine::Ref<ObjectPool> instance();

    /// A filed copy, inactive and without a parent. When none is filed, a new copy as its template
    /// makes it, unless `onlyPooled`. Null if no entry can give one.
    engine::Object* GetObjectForType(std::string_view objectType, bool onlyPooled = false);

    /// Deactivates and files `obj`, once, if it bears the name of an entry.
    void PoolObject(engine::Object& obj);

    void init();

    void onEnable() override;
    void onStart() override;

private:
    /// Makes the container and the lists, for callers that come before the start too.
    void prepare();
    engine::Object* takeFiled(std::size_t entry);
};

/// Returns its object to the pool 4 s after it first starts.
class DummypooledObject : public engine::Component {
public:
    void disableMe();

    void onStart() override;
};

}  // namespace game
