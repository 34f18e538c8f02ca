#pragma once

/// The classes that a screen's header holds by reference and needs no definition of: the widgets, the controls and the
/// layouts, the pictures they show, and the animators, particles and tweens that a window plays.
namespace engine {

class Animator;
class AnimatorController;
class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GridLayout;
class Image;
class InputField;
class Label;
class ParticleSystem;
class RawImage;
class ScrollView;
class Slider;
class Sprite;
class Toggle;
class TweenComponent;
class Widget;
class WorldText;

}  // namespace engine
