#pragma once
// A decoded picture of the image table with the runs of visible pixels on each
// row, so that a plain copy moves whole opaque runs and skips what is transparent.
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

class CBmpImage {
public:
    explicit CBmpImage(pf::Bitmap bitmap);

    const pf::Bitmap& GetBitmap() const { return m_Bitmap; }

    // Source-over of the rectangle `from` of the picture onto `target` at (dx, dy):
    // the pixels a merging copy gives, with opaque runs copied and partial ones blended.
    void CopyTo(pf::Bitmap& target, const pf::Rect& from, int dx, int dy) const;

private:
    struct Run {
        int x, length;
        bool opaque;
    };

    pf::Bitmap m_Bitmap;
    std::vector<Run> m_aRuns;
    std::vector<int> m_anRowStart;  // first run of each row; one more entry ends the last row
};
