#include "content/RegisterSystems.h"

#include "kits/touch/TouchInputSystem.h"

namespace content {

void registerGameSystems() {
    bm::touch::useTouchInput();
}

}  // namespace content
