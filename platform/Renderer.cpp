// Placeholder: the software renderer replaces this.
#include "platform/Renderer.h"

namespace pf {
void RenderTree(const DisplayObject&, Bitmap&, const Matrix&, const ColorTransform&, const Rect*, bool) {}
}  // namespace pf
