/*
 * Steps the busy events in slot order on one shared scale, so simultaneous zooms combine.
 */
#include "base/CCtrlEvtManage.h"

void CCtrlEvtManage::Clear() {
    for (CCtrlEvent& e : m_aWork) e.Clear();
}

void CCtrlEvtManage::ClearMode(int mode) {
    for (CCtrlEvent& e : m_aWork)
        if (e.GetMode() == mode) e.Clear();
}

CCtrlEvent* CCtrlEvtManage::Get(int index) {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_aWork[index];
}

void CCtrlEvtManage::Frame(double& scale) {
    for (CCtrlEvent& e : m_aWork)
        if (e.IsUse()) e.Frame(scale);
}

// Nothing is reserved: until Start sets a mode, another call returns the same slot.
CCtrlEvent* CCtrlEvtManage::New() {
    for (CCtrlEvent& e : m_aWork)
        if (!e.IsUse()) return &e;
    return nullptr;
}
