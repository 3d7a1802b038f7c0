#pragma once
// Component-wise closeness of vectors, with the failing component named by gtest.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace bm::test {

inline void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace bm::test
