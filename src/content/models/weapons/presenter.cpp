#include "content/models/weapons/presenter.h"

#include "engine/render/mesh_renderer.h"

namespace content::weapons {

using namespace engine;

void Presenter::onLateFrame() {
    // Depth is left out, because shots kick the root backwards.
    const float whole = length(Vec2{hip - aim});
    const float away = length(Vec2{object().localPosition() - aim});
    const float share = whole > 0 ? clamp01(away / whole) : 1;
    weapon->setLocalEuler(cant * share);
    if (!scopeView) return;
    const bool atEye = share < 0.1f;
    scopeView->setActive(atEye);
    weapon->get<SkinnedMeshRenderer>()->setEnabled(!atEye);
}

}  // namespace content::weapons
