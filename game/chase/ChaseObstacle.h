#pragma once
// Marks an object the chase cars' feelers steer round (a building, a barrier). The feelers test
// for it on whatever their rays hit; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

class ChaseObstacle : public bm::Behaviour {};
