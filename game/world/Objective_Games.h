#pragma once
// A mission message that types itself out: each time its object becomes active it shows
// `fullText` from nothing, one more character every `delay` seconds (scaled time). A character
// is a whole UTF-8 character, never a part of one. wait() hides the message.
#include <string>

#include "engine/core/GameObject.h"

class Objective_Games : public bm::Behaviour {
public:
    std::string fullText;
    float delay = 0.1f;
    std::string currentText;

    void onEnable() override;
    void wait();

private:
    bm::Sequence typewriter();
    bm::SequenceHandle typing_;
};
