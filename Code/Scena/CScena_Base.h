#pragma once
// A scene: an entry, a per-tick step and an exit, addressed by its code.

class Main;
class CScenaManage;

class CScena_Base {
public:
    virtual ~CScena_Base() = default;

    int GetCode() const { return m_nID; }
    void SetParent(CScenaManage* parent) { m_Parent = parent; }
    virtual void Init(Main& sys);
    virtual void Frame(Main& sys);
    virtual void Release(Main& sys);
    // Asks the manager to switch at once; a scene's own switch never waits.
    void Start(int code);

protected:
    explicit CScena_Base(int code) : m_nID(code) {}
    const int m_nID;
    CScenaManage* m_Parent = nullptr;
};
