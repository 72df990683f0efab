#pragma once

namespace engine {

// Force and Acceleration act over the next physics step; Impulse and VelocityChange act at once.
// Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

}  // namespace engine
