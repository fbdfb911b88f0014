/*
 * Loads rounds one at a time, with loadingOrder turning the count of rounds into a chamber for
 * both the clips and the visible rounds.
 */
#include "game/weapons/arsenal/revolver.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// With 2 rounds in, chambers 4 and 5 are full and the next round goes into 2.
constexpr std::array loadingOrder{4, 5, 2, 3, 1, 0};

}  // namespace

void revolver::shoot() {
    fireRays();
    discharge(fireAnim);
}

Routine revolver::setreload() {
    const float opening = performLoading(toreloadAnim, toreloadSound);
    co_await seconds(opening * 0.6f);
    start(dropSpentCases(shellejectdelay));
    showRounds(currentammo);
    co_await seconds(opening * 0.4f);
    // Capping at chambers keeps the index into loadingOrder below 6.
    while (currentammo < std::min(clipSize, chambers) && ammo > 0) {
        showRounds(currentammo + 1);
        co_await seconds(performLoading(chamberAnims[loadingOrder[currentammo]], reloadonceSound));
        loadRounds(1);
    }
    co_await seconds(performLoading(reloadlastAnim, reloadlastSound));
}

void revolver::showRounds(int bulletactivator) {
    for (int i = 0; i < chambers; ++i) bullets[loadingOrder[i]]->setActive(i < bulletactivator);
}

}  // namespace game
