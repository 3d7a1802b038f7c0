#pragma once
// A marker of a place where the scene spawns objects; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

class ObjectSpawner : public bm::Behaviour {};
