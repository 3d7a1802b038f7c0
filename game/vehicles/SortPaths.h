#pragma once
// Groups the objects of one traffic path in a scene; it has no behaviour.
#include "engine/core/Behaviour.h"

class SortPaths : public bm::Behaviour {};
