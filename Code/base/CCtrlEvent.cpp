/*
 * Zooms the scale by steps that shrink by a tenth each tick.
 */
#include "base/CCtrlEvent.h"

#include <algorithm>

void CCtrlEvent::Start(int mode, double x, double y, double power) {
    m_nMode = mode;
    m_fX = x;
    m_fY = y;
    m_fPower = power;
}

void CCtrlEvent::Frame(double& scale) {
    if (m_nMode != MODE_ZOOMIN && m_nMode != MODE_ZOOMOUT) return;
    double step = m_fPower * 0.01;
    scale = std::clamp(m_nMode == MODE_ZOOMIN ? scale + step : scale - step, MAX_ZOOM_OUT, MAX_ZOOM_IN);
    m_fPower *= 0.9;
    // A starting power of 1 ends after 22 ticks, at about 0.098.
    if (m_fPower < 0.1) m_nMode = MODE_NONE;
}
