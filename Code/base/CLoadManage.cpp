#include "base/CLoadManage.h"

#include "CBmpTable.h"
#include "Def.h"

void CLoadManage::Create(CBmpTable* bmp, CBinTable* bin) {
    m_Bmp = bmp;
    m_Bin = bin;
    m_aFileName.clear();
    m_aFileType.clear();
    m_nLoaded = m_nBmpCount = m_nBinCount = 0;
    m_nLoadType = TYPE_BMP;
}

void CLoadManage::Entry(const std::string& name, int type) {
    m_aFileName.push_back(name);
    m_aFileType.push_back(type);
}

void CLoadManage::LoadStart() { LoadFile(); }

void CLoadManage::Frame() {
    for (int i = 0; i < Def::LOAD_IMAGE_COUNT && !IsFinish() && m_nLoadType == TYPE_BMP; i++) Loaded();
}

// The n-th image entry decodes image id n; its name is not looked at. A marked id is
// counted but left for its first use.
void CLoadManage::Loaded() {
    if (IsFinish()) return;
    if (m_nLoadType == TYPE_BMP) {
        if (m_Bmp && !m_Bmp->IsCash(m_nBmpCount)) m_Bmp->Load(m_nBmpCount);
        m_nBmpCount++;
    } else {
        // Nothing fetches data files in this game, so the data table has nothing to take.
        m_nBinCount++;
    }
    m_nLoaded++;
    LoadFile();
}

int CLoadManage::GetPer() const { return GetCount() == 0 ? 100 : m_nLoaded * 100 / GetCount(); }

// Past the last entry there is nothing to take up.
void CLoadManage::LoadFile() {
    if (!IsFinish()) m_nLoadType = m_aFileType[m_nLoaded];
}
