#pragma once
// Composites a display subtree into a bitmap. The screen and every capture use
// this same code, so what a test reads from a capture is what the player sees.
#include "platform/Bitmap.h"
#include "platform/Display.h"

namespace pf {

// Draw `root` and its visible descendants over `target`'s current pixels.
// `m` maps the root's parent space (stage units) to target pixels.
void RenderTree(const DisplayObject& root, Bitmap& target, const Matrix& m = {},
                const ColorTransform& ct = {}, const Rect* clip = nullptr, bool smoothing = false);

}  // namespace pf
