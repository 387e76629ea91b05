#pragma once
// Base of the objects that write themselves into a stored record.
class CBaseSave;

class CPObj_Base {
public:
    virtual ~CPObj_Base() = default;
    // Push into, or pop from, the record being written or read; true on success.
    virtual bool Save(CBaseSave& record);
    virtual bool Load(CBaseSave& record);
};
