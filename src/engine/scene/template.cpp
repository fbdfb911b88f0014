/*
 * Turns a template into live objects. Each `spawn` hands `instantiate` its way of making the root,
 * and the tree is built inside one `assemble`, so its components are announced together.
 */
#include "engine/scene/template.h"

#include "engine/platform/error.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Fills the root that `makeRoot` gives, then lets `finish` have the last word on it.
template <class MakeRoot, class Finish>
Object& instantiate(const Template& recipe, MakeRoot makeRoot, Finish finish) {
    if (!recipe) throw Error("the template \"{}\" was never filled in", recipe.name);
    Object* root = nullptr;
    scene().assemble([&] {
        root = &makeRoot();
        try {
            recipe.build(*root);
        } catch (...) {
            // The half-built tree goes before `assemble` announces anything; the exception then
            // reaches the caller of `spawn`.
            destroyNow(*root);
            throw;
        }
        finish(*root);
    });
    return *root;
}

}  // namespace

Object& spawn(const Template& recipe) {
    return instantiate(
        recipe, [&]() -> Object& { return scene().create(recipe.name); }, [](Object&) {});
}

Object& spawn(const Template& recipe, Vec3 position, Quat rotation) {
    return instantiate(
        recipe, [&]() -> Object& { return scene().create(recipe.name, position, rotation); },
        [&](Object& root) {
            // The recipe may have moved the root, so the requested pose is set again; only the
            // recipe's scale is kept.
            root.setLocalPose({position, rotation, root.localScale()});
        });
}

Object& spawn(const Template& recipe, Object& parent) {
    return instantiate(
        recipe, [&]() -> Object& { return parent.addChild(recipe.name); }, [](Object&) {});
}

}  // namespace engine
