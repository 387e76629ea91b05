#pragma once
// The control events of the system object: 32 slots, which this game leaves idle.
#include <vector>

#include "base/CCtrlEvent.h"

class CCtrlEvtManage {
public:
    static constexpr int MAX_WORK = 32;

    CCtrlEvtManage() { Create(); }
    void Create() { m_aWork.assign(MAX_WORK, CCtrlEvent()); }
    void Clear();
    void ClearMode(int mode);
    // The slot, or null outside 0..MAX_WORK-1.
    CCtrlEvent* Get(int index);
    void Frame(double& scale);
    // The first idle slot, or null when every slot is busy.
    CCtrlEvent* New();
    int GetCount() const { return static_cast<int>(m_aWork.size()); }

private:
    std::vector<CCtrlEvent> m_aWork;
};
