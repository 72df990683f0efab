#pragma once

namespace testing_support {

// The headless game's default frame time.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace testing_support
