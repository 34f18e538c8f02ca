#include "engine/render/Sprite.h"

namespace engine {

REGISTER_CLASS(Sprite);

Rect Sprite::UvRect() const { return Rect::FromMinMax(rect.Min() / texture->Size(), rect.Max() / texture->Size()); }

}  // namespace engine
