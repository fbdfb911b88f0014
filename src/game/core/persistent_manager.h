#pragma once

#include "game/core/game_controller.h"

namespace game {

/// When a later copy of a persistent manager destroys its object.
enum class CopyRemoval { atEndOfFrame, atOnce };

/// The rule that the first instance of a class lasts for the whole run. Sets `isCreated` and makes
/// the object persistent, or, if it was already set, removes the object and returns false.
bool persistIfFirst(engine::Component& component, bool& isCreated, CopyRemoval removal);

/// Base of a manager of which the first instance survives scene loads and enters the hub, while
/// later ones destroy their objects (so each wants an object of its own):
///
///     StoreManager() : PersistentManager(&GameController::storeManager) {}
template <class T>
class PersistentManager : public engine::Component {
public:
    static bool isCreated() { return engine::shared<Flag>().isCreated; }

    void onCreate() final {
        if (!persistIfFirst(*this, engine::shared<Flag>().isCreated, removal_)) return;
        if (hubField_) hub().*hubField_ = static_cast<T&>(*this);
        onFirstCreate();
    }

protected:
    using HubField = engine::Ref<T> GameController::*;

    /// `hubField` is null for a manager that the hub does not hold.
    explicit PersistentManager(HubField hubField, CopyRemoval removal = CopyRemoval::atEndOfFrame)
        : hubField_(hubField), removal_(removal) {}

    /// The start-up work of the instance that stays, once it is in the hub.
    virtual void onFirstCreate() {}

private:
    struct Flag {
        bool isCreated = false;
    };

    HubField hubField_;
    CopyRemoval removal_;
};

}  // namespace game
