#pragma once
// The start-up load queue: images decoded a few a tick into the image table,
// the cache-marked ones skipped until their first use.
#include <string>
#include <vector>

class CBmpTable;
class CBinTable;

class CLoadManage {
public:
    static constexpr int TYPE_BMP = 0;
    static constexpr int TYPE_BIN = 1;

    // Keeps the two tables; the queue starts empty.
    void Create(CBmpTable* bmp, CBinTable* bin);
    void Entry(const std::string& name, int type);
    int GetCount() const { return static_cast<int>(m_aFileName.size()); }
    bool IsFinish() const { return m_nLoaded >= GetCount(); }
    // Takes up the first entry; an empty queue is finished already.
    void LoadStart();
    // Up to LOAD_IMAGE_COUNT image entries; a binary entry waits for its completion event.
    void Frame();
    // Finishes the entry under way and takes up the next; a binary entry's completion event calls it.
    void Loaded();
    // The percentage of entries done, rounded down; 100 for an empty queue.
    int GetPer() const;

    std::vector<std::string> m_aFileName;
    std::vector<int> m_aFileType;
    int m_nLoaded = 0;
    int m_nBmpCount = 0;
    int m_nBinCount = 0;
    CBmpTable* m_Bmp = nullptr;
    CBinTable* m_Bin = nullptr;
    int m_nLoadType = TYPE_BMP;

private:
    void LoadFile();
};
