#pragma once

// The engine's widgets and sprites, declared for the headers of windows and their parts, which hold them only by
// reference. A header that needs one whole includes the engine's own header.

namespace engine {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Image;
class InputField;
class Label;
class Slider;
class Sprite;
class Toggle;
class Widget;
}  // namespace engine
