#pragma once
// A mission message that types itself out: the first time its object becomes active it shows
// `fullText` one more letter every `delay` seconds (scaled time). wait() hides the message.
#include <string>

#include "engine/core/GameObject.h"

class Objective_Games : public bm::Behaviour {
public:
    std::string fullText;
    float delay = 0.1f;
    std::string currentText;

    void start() override;
    void wait();

private:
    bm::Sequence typewriter();
};
