#include "game/combat/CombatControls.h"

#include "engine/core/GameObject.h"
#include "game/combat/CombatScript.h"
#include "kits/touch/Input.h"

void CombatControls::update() {
    auto* combat = getComponent<CombatScript>();
    if (!combat) return;
    if (bm::touch::Input::getButtonDown("combo")) combat->OnAttack();
    if (bm::touch::Input::getButtonDown("Counter")) combat->OnCounter();
}
