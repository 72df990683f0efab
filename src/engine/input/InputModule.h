#pragma once

namespace engine {

class World;
class InputSystem;

// Adds the input system with the bindings of InputSystem::configFile(); a second call returns it.
InputSystem& installInput(World& world);

}  // namespace engine
