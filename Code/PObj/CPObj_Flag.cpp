/*
 * Spreads one run of flag numbers over two stores, split at MAX_SAVE_FLAG; only the lower store
 * passes through the record. Load has to pop in the order Save pushes, header word first.
 */
#include "PObj/CPObj_Flag.h"

#include "GAME.h"
#include "base/CBaseSave.h"
#include "platform/Platform.h"

void CPObj_Flag::Init() {
    m_Flag.Create(GAME::MAX_SAVE_FLAG);
    m_NoSaveFlag.Create(GAME::MAX_USE_FLAG - GAME::MAX_SAVE_FLAG);
}

bool CPObj_Flag::GetFlag(int n) const {
    // The upper range is rebased to 0: with the split at 100, flag 103 is entry 3 of the in-memory
    // store.
    return n < GAME::MAX_SAVE_FLAG ? m_Flag.GetFlag(n) : m_NoSaveFlag.GetFlag(n - GAME::MAX_SAVE_FLAG);
}

bool CPObj_Flag::SetFlag(int n) {
    bool saved = n < GAME::MAX_SAVE_FLAG;
    saved ? m_Flag.SetFlag(n) : m_NoSaveFlag.SetFlag(n - GAME::MAX_SAVE_FLAG);
    return saved;
}

bool CPObj_Flag::ResetFlag(int n) {
    bool saved = n < GAME::MAX_SAVE_FLAG;
    saved ? m_Flag.ResetFlag(n) : m_NoSaveFlag.ResetFlag(n - GAME::MAX_SAVE_FLAG);
    return saved;
}

bool CPObj_Flag::Save(CBaseSave& record) {
    record.SetErrorAddress("CPObj_Flag");
    record._PushW(GAME::SAVEOBJHDR_FLAG);
    record._PushFlag(m_Flag);
    return true;
}

bool CPObj_Flag::Load(CBaseSave& record) {
    // The word is popped before it is checked, so a mismatch still consumes it.
    if (record._PopW() != GAME::SAVEOBJHDR_FLAG) {
        pf::Get().system.DebugLine("Save Error");
        return false;
    }
    record._PopFlag(m_Flag);
    return true;
}
