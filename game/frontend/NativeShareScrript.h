#pragma once
// The share button: shares the invitation `shareText` + `gameLink` (the store address) through
// the device's share sheet, at the end of the frame it was tapped in. A tap while a share is
// under way is ignored; a share that fails is logged and the next tap tries again.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"

class NativeShareScrript : public bm::Behaviour {
public:
    std::string shareText;
    std::string gameLink;
    bool isProcessing = false;

    void shareImage();

private:
    bm::Sequence ShareText();
};
