#include "Scena/CScenaManage.h"

#include <algorithm>
#include <string>

#include "platform/Platform.h"

void CScenaManage::Create(Main& sys) {
    m_Sys = &sys;
    m_aSubTable.clear();
}

void CScenaManage::Entry(CScena_Base* scene) {
    if (!scene) return;
    m_aArray.push_back(scene);
    scene->SetParent(this);
}

CScena_Base* CScenaManage::Search(int code) const {
    for (CScena_Base* scene : m_aArray)
        if (scene->GetCode() == code) return scene;
    return nullptr;
}

void CScenaManage::Start(int code, int delay) {
    m_nStartCount++;
    m_nExeID = -1;
    // A negative delay would leave a scene current whose Init never ran.
    m_nStop = std::max(delay, 0);
    m_nNextID = code;
    if (m_pScena && m_Sys) m_pScena->Release(*m_Sys);
    m_pScena = Search(code);
    if (m_nStop == 0) Next();
}

void CScenaManage::Next() {
    if (m_nNextID == -1 || !m_pScena || !m_Sys) return;
    // The code is recorded first: the new scene's Init already sees itself current,
    // and may switch again from inside it.
    m_nExeID = m_nNextID;
    m_nNextID = -1;
    pf::Get().trace.Line("scene", std::to_string(m_nExeID));
    m_pScena->Init(*m_Sys);
}

void CScenaManage::Frame() {
    if (m_nStop > 0) {
        if (--m_nStop == 0) Next();
        return;
    }
    if (m_pScena && m_Sys) m_pScena->Frame(*m_Sys);
    SubFrame();
}

void CScenaManage::SubStart(int code) {
    SubDelete(code);
    m_aSubTable.push_back(code);
    CScena_Base* scene = Search(code);
    if (scene && m_Sys) scene->Init(*m_Sys);
}

void CScenaManage::SubDelete(int code) {
    auto it = std::find(m_aSubTable.begin(), m_aSubTable.end(), code);
    if (it != m_aSubTable.end()) m_aSubTable.erase(it);
}

void CScenaManage::SubFrame() {
    if (!m_Sys) return;
    // Last listed first; a sub-scene may change the list, so the index is checked each time.
    for (size_t i = m_aSubTable.size(); i-- > 0;) {
        if (i >= m_aSubTable.size()) continue;
        if (CScena_Base* scene = Search(m_aSubTable[i])) scene->Frame(*m_Sys);
    }
}
