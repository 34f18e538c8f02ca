#pragma once

#include <gmock/gmock.h>

#include "engine/base/Error.h"

/// Expects the expression to throw an Error whose message holds the text.
#define EXPECT_THROWS(expression, text) \
    EXPECT_THAT([&] { static_cast<void>(expression); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(text)))
