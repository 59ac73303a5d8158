#pragma once

#include "engine/core/Math.h"
#include "uifw/RectTransform.h"

// The window of these tests: the UI's reference size, where one reference pixel is one pixel.
inline constexpr engine::Vector2 kScreen = uifw::RectTransform::kReferenceSize;
