#pragma once
// The image table: every picture of the game as a decoded bitmap by image id,
// the size questions the drawing code asks about an id, and the cache of
// slots that the marked ids are decoded into on first use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CBmpImage.h"
#include "platform/Bitmap.h"

class CBmpTable {
public:
    static constexpr int TABLE_SIZE = 200;  // rows 176 to 199 exist but name no image
    static constexpr int CASH_BUFFER_SIZE = 100;
    static constexpr int _WB = 2;  // cache mark: on first use on every build but Android

    // Decodes a named image into the bitmap; false when the asset is absent or unreadable.
    using ImageSource = std::function<bool(const std::string& name, pf::Bitmap& out)>;

    CBmpTable();

    // The decoder; without one, the platform's asset pack (or the embedded one) is used.
    void SetImageSource(ImageSource source) { m_Source = std::move(source); }

    void InitCash();
    bool IsCash(int id) const;
    // Decodes an id into the table of images kept for the whole run.
    void Load(int id);
    // The pattern size tables of every id decoded so far.
    void InitLoadEnd();
    // The cache ageing step, once per tick in scene mode.
    void Frame();

    static int GetHeightTable(int id);
    static int GetAddY(int id);

    // The bitmap to draw from; null for an id that has none. The pictures are
    // read-only: what is drawn from them is drawn into a canvas.
    const pf::Bitmap* GetBmpData(int id);
    // The same lookup, with the picture's runs for the plain copy.
    const CBmpImage* GetImage(int id);
    int GetImgWidth(int id);
    int GetImgHeight(int id);
    int GetWidth(int id);
    int GetHeight(int id);

    bool IsExist(int id) const;
    int GetPatternCount(int id);
    const pf::Bitmap* GetWhiteData(int id) const;

    // The cache slots: the image id each holds and its age, both -1 while free.
    std::vector<int> m_anCashImage;
    std::vector<int> m_anCashCount;

private:
    static bool InTable(int id) { return id >= 0 && id < TABLE_SIZE; }

    int SearchCash() const;
    const CBmpImage* LoadCash(int id, int slot);
    int GetCashPtr(int id);
    // A decoded bitmap of the id, through its alpha factor; null when the asset cannot be read.
    std::unique_ptr<CBmpImage> Decode(int id) const;
    const CBmpImage* Loaded(int id) const;

    std::vector<std::unique_ptr<CBmpImage>> m_aTable;
    std::vector<int> m_aWidthTable;
    std::vector<int> m_aHeightTable;
    std::vector<std::unique_ptr<CBmpImage>> m_aCash;
    ImageSource m_Source;
};
