/*
 * Splits a bitmap into runs of visible pixels once, then copies run by run: opaque runs as plain
 * memory, translucent ones blended, clear pixels never visited. The runs describe the pixels as
 * they were at construction, so the bitmap must not change afterwards.
 */
#include "CBmpImage.h"

#include <algorithm>
#include <cstring>

CBmpImage::CBmpImage(pf::Bitmap bitmap) : m_Bitmap(std::move(bitmap)) {
    const int w = m_Bitmap.Width();
    m_anRowStart.reserve(size_t(m_Bitmap.Height()) + 1);
    for (int y = 0; y < m_Bitmap.Height(); y++) {
        m_anRowStart.push_back(static_cast<int>(m_aRuns.size()));
        const uint32_t* row = m_Bitmap.Pixels() + size_t(y) * w;
        for (int x = 0; x < w;) {
            uint32_t alpha = row[x] >> 24;
            if (alpha == 0) {
                x++;
                continue;
            }
            // Alphas 0, 255, 255, 128, 0 give the runs {1, 2, true} and {3, 1, false}.
            bool opaque = alpha == 255;
            int end = x + 1;
            while (end < w && (row[end] >> 24) != 0 && ((row[end] >> 24) == 255) == opaque) end++;
            m_aRuns.push_back({x, end - x, opaque});
            x = end;
        }
    }
    // The closing entry gives the last row an end, as row y owns the runs from m_anRowStart[y] up
    // to m_anRowStart[y + 1].
    m_anRowStart.push_back(static_cast<int>(m_aRuns.size()));
}

void CBmpImage::CopyTo(pf::Bitmap& target, const pf::Rect& from, int dx, int dy) const {
    const pf::Rect src = from.Intersect({0, 0, m_Bitmap.Width(), m_Bitmap.Height()});
    if (src.Empty()) return;
    // Clipping the source moves the destination equally: with from.x at -3, src.x is 0 and dx
    // grows by 3.
    dx += src.x - from.x;
    dy += src.y - from.y;
    // The source rows and columns that land inside the target.
    const int y0 = std::max(src.y, src.y - dy), y1 = std::min(src.y + src.h, src.y + target.Height() - dy);
    // With src.x 10, width 20, dx -4 and a target 100 wide, columns 14 to 29 are copied, and
    // column 14 lands on 0.
    const int x0 = std::max(src.x, src.x - dx), x1 = std::min(src.x + src.w, src.x + target.Width() - dx);
    if (y0 >= y1) return;
    const int shiftX = dx - src.x, shiftY = dy - src.y;
    // Taken once for the whole copy: every take marks the target changed.
    uint32_t* const to = target.PixelsForBlending();
    for (int y = y0; y < y1; y++) {
        const uint32_t* fromRow = m_Bitmap.Pixels() + size_t(y) * m_Bitmap.Width();
        uint32_t* toRow = to + size_t(y + shiftY) * target.Width() + shiftX;
        for (int k = m_anRowStart[y]; k < m_anRowStart[y + 1]; k++) {
            const Run& run = m_aRuns[k];
            const int a = std::max(run.x, x0), b = std::min(run.x + run.length, x1);
            if (a >= b) continue;
            if (run.opaque) {
                std::memcpy(toRow + a, fromRow + a, sizeof(uint32_t) * size_t(b - a));
                continue;
            }
            for (int x = a; x < b; x++) toRow[x] = pf::BlendPixel(toRow[x], fromRow[x], pf::Blend::Normal);
        }
    }
}
