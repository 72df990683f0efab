#pragma once

#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace testing_support {

// Each axis within `tol`, so a failure names the axis that is off.
inline void expectNear(const engine::Vec3& a, const engine::Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace testing_support
