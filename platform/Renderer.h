#pragma once
// Composites a display subtree into a bitmap. The screen and every capture use
// this same code, so what a test reads from a capture is what the player sees.
#include "platform/Bitmap.h"
#include "platform/Display.h"

namespace pf {

// Draw `root`'s content and its visible descendants over `target`'s current pixels.
// `m` maps the root's own space to target pixels and `ct` colours everything: the
// root's own position, scale, alpha, colour transform, blend and visibility are
// not applied (a capture of a node draws what it holds, wherever it sits). Below
// the root, matrices and colour transforms (alpha included) concatenate down the
// tree, and a node's blend other than Normal applies to its whole subtree.
// `smoothing` turns on bilinear sampling for every bitmap (a BitmapNode can ask
// for it on its own); `clip` is in target pixels.
void RenderTree(const DisplayObject& root, Bitmap& target, const Matrix& m = {},
                const ColorTransform& ct = {}, const Rect* clip = nullptr, bool smoothing = false);

// A whole frame: `root` drawn through `m` over `background`, as filling the frame
// and then RenderTree would draw it. Where the bottom layer is an opaque bitmap
// that covers part of the frame (the game's canvas), only the rest is filled.
void RenderFrame(const Container& root, Bitmap& frame, const Matrix& m = {}, uint32_t background = 0xFF000000);

}  // namespace pf
