/*
 * Accumulates frame time in update() and steps the texture of the line renderer that awake()
 * fetched.
 */
#include "game/player/linecontroller.h"

#include "engine/core/Clock.h"

void linecontroller::awake() {
    LineRenderer = getComponent<bm::LineRenderer>();
}

void linecontroller::update() {
    fpscounter += bm::Time::deltaTime();
    if (fpscounter < 1.f / fps) return;
    ++animationstep;
    if (animationstep >= static_cast<int>(textures.size())) animationstep = 0;
    if (!textures.empty() && LineRenderer)
        if (auto material = LineRenderer->material())
            material->setTexture("_MainTex", textures[animationstep]);
    // The excess is dropped: a 0.1 s frame at 30 fps advances one texture, not three.
    fpscounter = 0.f;
}
