#pragma once
// Groups the ways of a junction in a scene; it has no behaviour.
#include "engine/core/Behaviour.h"

class SortWays : public bm::Behaviour {};
