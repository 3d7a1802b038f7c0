#include "game/combat/CombatControls.h"

#include "engine/core/GameObject.h"
#include "game/combat/CombatScript.h"
#include "game/weapons/WeaponController.h"
#include "kits/touch/Input.h"

void CombatControls::update() {
    auto* combat = getComponent<CombatScript>();
    if (!combat) return;
    // With a weapon controller the "combo" press is one link of its button chain, which
    // hands it to the combat when no power button is held: it must not attack twice.
    if (!getComponent<WeaponController>() && bm::touch::Input::getButtonDown("combo")) combat->OnAttack();
    if (bm::touch::Input::getButtonDown("Counter")) combat->OnCounter();
}
