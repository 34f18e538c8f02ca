/*
 * Registers the sample classes and the record so that content can name them.
 */
#include "apps/pack/Samples.h"

#include "engine/base/Records.h"

namespace samples {

REGISTER_CLASS(Paint);
REGISTER_CLASS(Palette);
REGISTER_CLASS(Lamp);
REGISTER_CLASS(Torch);
REGISTER_CLASS(LampPost);
REGISTER_CLASS(Plaque);
REGISTER_RECORD(Route);

}  // namespace samples
