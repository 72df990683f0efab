#pragma once

namespace engine {

class World;
class UiSystem;

// Registers the widget types ("Canvas", "RectTransform", "Text", "Image", "Button", "Slider",
// "DragArea") and adds the UI system after the input system it reads; a second call returns it.
UiSystem& installUi(World& world);

}  // namespace engine
