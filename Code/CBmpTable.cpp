/*
 * Turns image ids into decoded, alpha-adjusted pictures and answers size questions about them.
 * IsCash picks one of two ways for an id: unmarked ids are decoded by Load into a table that is
 * kept, marked ids are decoded by GetImage into a cache slot when first asked for. InitLoadEnd has
 * to follow the Load calls, because the pattern sizes of unmarked ids are computed there and read
 * as 0 before it. Frame ages the slots, and a slot passes to another id only once its age is above
 * 2. Width questions on a marked id go through GetImage too, so they also decode it and renew its
 * age.
 */
#include "CBmpTable.h"

#include <algorithm>
#include <array>

#include "Def.h"
#include "DefLib.h"
#include "platform/Platform.h"

namespace {

// A run of ids sharing one value; the rest of a table holds the fill value.
struct Rows {
    int first, last, value;
};

// Runs during compilation. Ids in no row stay 0, and where ranges overlap the later row wins. A
// row reaching TABLE_SIZE or beyond stops the build, because indexing past the array is not a
// constant expression. {15, 24, 233} fills the ten entries 15 to 24.
template <size_t N>
constexpr std::array<int, CBmpTable::TABLE_SIZE> Expand(const Rows (&rows)[N]) {
    std::array<int, CBmpTable::TABLE_SIZE> table{};
    for (const Rows& r : rows)
        for (int id = r.first; id <= r.last; id++) table[id] = r.value;
    return table;
}

// Pattern height in pixels; 0: derived from the bitmap.
constexpr Rows HEIGHT_ROWS[] = {
    // first last height
    {2,   2,   266},
    {10,  10,  12},
    {11,  11,  350},
    {15,  24,  233},
    {25,  25,  84},
    {27,  29,  32},
    {32,  32,  28},
    {41,  44,  36},
    {45,  45,  17},
    {46,  48,  76},
    {49,  51,  37},
    {53,  55,  38},
    {56,  56,  18},
    {59,  59,  33},
    {60,  62,  31},
    {63,  63,  35},
    {67,  67,  58},
    {68,  68,  82},
    {70,  70,  22},
    {71,  71,  70},
    {72,  72,  28},
    {75,  75,  25},
    {76,  76,  32},
    {77,  79,  29},
    {83,  83,  65},
    {84,  84,  23},
    {85,  85,  29},
    {86,  86,  28},
    {88,  90,  38},
    {93,  93,  40},
    {94,  94,  67},
    {118, 118, 55},
    {123, 125, 37},
    {128, 128, 42},
    {129, 129, 40},
    {131, 131, 50},
    {132, 134, 46},
    {137, 137, 61},
    {138, 138, 20},
    {139, 139, 350},
    {141, 141, 38},
    {143, 143, 154},
    {144, 144, 136},
    {145, 145, 119},
    {146, 146, 101},
    {147, 147, 84},
    {148, 148, 66},
    {151, 151, 30},
    {153, 155, 38},
    {156, 156, 59},
    {157, 157, 45},
    {159, 159, 34},
    {160, 160, 82},
    {161, 161, 35},
    {164, 164, 100},
    {165, 165, 21},
    {172, 172, 84},
    {173, 175, 29},
};

// Vertical offset added to the y of every pattern drawn; 0 elsewhere.
constexpr Rows ADDY_ROWS[] = {
    // first last offset
    {49,  51,  -20},
    {53,  55,  -20},
    {64,  64,  -10},
    {76,  76,  -20},
    {88,  90,  -20},
    {123, 125, -20},
};

// Cache mark: 1 decoded on first use; 0 (elsewhere) decoded during loading.
constexpr Rows CASH_ROWS[] = {
    // first last mark
    {141, 141, 1},
    {143, 148, 1},
    {152, 171, 1},
};

constexpr auto HEIGHT_ARRAY = Expand(HEIGHT_ROWS);
constexpr auto ADDY_ARRAY = Expand(ADDY_ROWS);
constexpr auto CASH_ARRAY = Expand(CASH_ROWS);
// Alpha factor applied when an image is decoded: 1 for every id.
constexpr auto ALPHA_ARRAY = [] {
    std::array<double, CBmpTable::TABLE_SIZE> table{};
    table.fill(1.0);
    return table;
}();

// A row of a size table, 0 for an id it does not reach (the tables exist after loading).
int At(const std::vector<int>& table, int id) {
    return id >= 0 && id < static_cast<int>(table.size()) ? table[id] : 0;
}

int SizeOf(const CBmpImage* image, bool width) {
    if (!image) return 0;
    return width ? image->GetBitmap().Width() : image->GetBitmap().Height();
}

}  // namespace

CBmpTable::CBmpTable() { InitCash(); }

// Empties the whole cache: the pictures in the slots are destroyed, so pointers that GetImage gave
// out for marked ids end here.
void CBmpTable::InitCash() {
    if (!Def::IMAGE_CASH_MODE) return;
    m_aCash.clear();
    m_aCash.resize(CASH_BUFFER_SIZE);
    m_anCashImage.assign(CASH_BUFFER_SIZE, -1);
    m_anCashCount.assign(CASH_BUFFER_SIZE, -1);
}

bool CBmpTable::IsCash(int id) const {
    // With the cache mode off no id counts as marked, and every lookup goes to the loaded table.
    if (!Def::IMAGE_CASH_MODE || !InTable(id)) return false;
    int mark = CASH_ARRAY[id];
    return mark == 1 || (mark == _WB && Def::EXECMODE != Def::EXECMODE_ANDROID);
}

void CBmpTable::Load(int id) {
    if (!InTable(id)) return;
    // Grows only as far as the highest id loaded, so ids may come in any order. Ids skipped on the
    // way hold null.
    if (static_cast<int>(m_aTable.size()) <= id) m_aTable.resize(id + 1);
    m_aTable[id] = Decode(id);
}

void CBmpTable::InitLoadEnd() {
    m_aWidthTable.assign(TABLE_SIZE, 0);
    m_aHeightTable.assign(TABLE_SIZE, 0);
    for (int id = 0; id < static_cast<int>(m_aTable.size()); id++) {
        if (!m_aTable[id]) continue;
        const pf::Bitmap& bmp = m_aTable[id]->GetBitmap();
        m_aWidthTable[id] = bmp.Width();
        int height = GetHeightTable(id);
        // Without a fixed height a pattern is a square on the shorter side: a bitmap of 40 by 200
        // gives 40.
        m_aHeightTable[id] = height != 0 ? height : std::min(bmp.Width(), bmp.Height());
    }
}

void CBmpTable::Frame() {
    // Free slots hold -1 and are passed over, so they stay recognisable as free.
    for (int& age : m_anCashCount)
        if (age >= 0) age++;
}

int CBmpTable::GetHeightTable(int id) {
    if (!InTable(id)) return 0;
    // Integer division drops the fraction: 233 at a scale of 200 gives 116. An id without a row
    // stays 0, which callers read as no fixed height.
    return HEIGHT_ARRAY[id] * 100 / Def::DISPLAY_SCALE;
}

int CBmpTable::GetAddY(int id) { return InTable(id) ? ADDY_ARRAY[id] : 0; }

const pf::Bitmap* CBmpTable::GetBmpData(int id) {
    const CBmpImage* image = GetImage(id);
    return image ? &image->GetBitmap() : nullptr;
}

const CBmpImage* CBmpTable::GetImage(int id) {
    if (!IsCash(id)) return Loaded(id);
    for (size_t slot = 0; slot < m_anCashImage.size(); slot++) {
        if (m_anCashImage[slot] != id) continue;
        // A hit makes the slot new again, so a picture asked for on every tick is not replaced.
        m_anCashCount[slot] = 0;
        return m_aCash[slot].get();
    }
    int slot = SearchCash();
    if (slot < 0) {
        // Reached when every slot is taken and none has an age above 2. If StopError returns, the
        // caller gets picture 0, or null when that one is not loaded.
        DefLib::StopError("Bmp Cash Full!");
        return Loaded(0);
    }
    return LoadCash(id, slot);
}

int CBmpTable::GetImgWidth(int id) {
    if (!IsCash(id)) return At(m_aWidthTable, id);
    int slot = GetCashPtr(id);
    return slot < 0 ? 0 : SizeOf(m_aCash[slot].get(), true);
}

int CBmpTable::GetImgHeight(int id) {
    if (!IsCash(id)) return At(m_aHeightTable, id);
    // A fixed pattern height is known without touching the cache.
    if (int height = GetHeightTable(id); height != 0) return height;
    // Marked ids without one have square patterns of the bitmap's width.
    int slot = GetCashPtr(id);
    return slot < 0 ? 0 : SizeOf(m_aCash[slot].get(), true);
}

int CBmpTable::GetWidth(int id) {
    if (!IsCash(id)) return SizeOf(Loaded(id), true);
    int slot = GetCashPtr(id);
    return slot < 0 ? 0 : SizeOf(m_aCash[slot].get(), true);
}

int CBmpTable::GetHeight(int id) {
    // The whole bitmap with all its patterns, where GetImgHeight gives the height of one pattern.
    if (!IsCash(id)) return SizeOf(Loaded(id), false);
    int slot = GetCashPtr(id);
    return slot < 0 ? 0 : SizeOf(m_aCash[slot].get(), false);
}

bool CBmpTable::IsExist(int id) const {
    if (!IsCash(id)) return InTable(id);
    // Only looks: nothing is decoded and no age is renewed, so the answer for a marked id changes
    // as slots are filled and reused.
    return std::find(m_anCashImage.begin(), m_anCashImage.end(), id) != m_anCashImage.end();
}

int CBmpTable::GetPatternCount(int id) {
    int width = GetWidth(id);
    if (width <= 0) return 1;
    // Counts square patterns stacked downwards: 40 by 200 gives 5, and a bitmap wider than it is
    // tall gives 1.
    return std::max(1, GetHeight(id) / width);
}

const pf::Bitmap* CBmpTable::GetWhiteData(int id) const {
    const CBmpImage* image = Loaded(id);
    return image ? &image->GetBitmap() : nullptr;
}

// A free slot first; otherwise the oldest slot past age 2, the lowest one on a tie.
int CBmpTable::SearchCash() const {
    int best = -1, bestAge = 2;
    for (size_t slot = 0; slot < m_anCashImage.size(); slot++) {
        if (m_anCashImage[slot] == -1) return static_cast<int>(slot);
        if (m_anCashCount[slot] > bestAge) {
            best = static_cast<int>(slot);
            bestAge = m_anCashCount[slot];
        }
    }
    // With no slot free, ages 1, 5, 5 give slot 1, and ages of 2 or less throughout give -1.
    return best;
}

int CBmpTable::GetCashPtr(int id) {
    // Called for its effect of decoding the id when needed. The search below still finds nothing
    // if the decode failed or the cache was full, and the size methods then answer 0.
    GetImage(id);
    auto it = std::find(m_anCashImage.begin(), m_anCashImage.end(), id);
    return it == m_anCashImage.end() ? -1 : static_cast<int>(it - m_anCashImage.begin());
}

// An asset that cannot be read leaves the slot as it was, so the next use tries again.
const CBmpImage* CBmpTable::LoadCash(int id, int slot) {
    std::unique_ptr<CBmpImage> image = Decode(id);
    if (!image) return nullptr;
    // The previous picture of the slot is destroyed here, and pointers to it end with it.
    m_aCash[slot] = std::move(image);
    m_anCashImage[slot] = id;
    m_anCashCount[slot] = 0;
    return m_aCash[slot].get();
}

std::unique_ptr<CBmpImage> CBmpTable::Decode(int id) const {
    std::string name = DefLib::GetGifFileName(id);
    pf::Bitmap asset;
    bool ok = false;
    if (m_Source) {
        ok = m_Source(name, asset);
    } else {
        const pf::Assets* assets = pf::Get().assets;
        ok = (assets ? *assets : pf::Assets::Embedded()).DecodeImage(name, asset);
    }
    if (!ok || asset.IsEmpty()) return nullptr;
    pf::Bitmap bmp(asset.Width(), asset.Height());
    pf::ColorTransform alpha;
    // The index is not checked here: Load and IsCash have already kept the id inside the table.
    alpha.aMul = ALPHA_ARRAY[id];
    bmp.Draw(asset, {}, alpha);
    return std::make_unique<CBmpImage>(std::move(bmp));
}

const CBmpImage* CBmpTable::Loaded(int id) const {
    if (!InTable(id) || id >= static_cast<int>(m_aTable.size())) return nullptr;
    return m_aTable[id].get();
}
