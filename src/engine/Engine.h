#pragma once

// The object model, the scene and the everyday standard headers. This is the precompiled header.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/base/Callback.h"
#include "engine/base/Classes.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/List.h"
#include "engine/base/LiveList.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Methods.h"
#include "engine/base/ObjectSet.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Serialization.h"
#include "engine/base/Text.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/tween/Tween.h"
