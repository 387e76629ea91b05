#include "base/CBaseSave.h"

#include <array>

#include "Def.h"
#include "DefLib.h"
#include "base/CFlag2.h"
#include "game/CClickNumber.h"
#include "platform/Platform.h"

namespace {

constexpr int kMask24 = 0xFFFFFF;

// Symbol -> number, -1 for a character outside the code table.
constexpr std::array<int, 256> MakeReverseTable() {
    std::array<int, 256> t{};
    for (int& v : t) v = -1;
    for (size_t i = 0; i < CBaseSave::m_astrPassCode.size(); ++i)
        t[static_cast<unsigned char>(CBaseSave::m_astrPassCode[i])] = static_cast<int>(i);
    return t;
}
constexpr std::array<int, 256> kReverse = MakeReverseTable();
static_assert(CBaseSave::m_astrPassCode.size() == CBaseSave::SAVE_BYTE_SIZE);

// Keys come from the game's shared random table, so a save takes its draw like any other.
int SharedRand(int n) { return DefLib::Rand(n); }

CBaseSave::RandSource& Source() {
    static CBaseSave::RandSource source = SharedRand;
    return source;
}

// Reads numbers from a save text: the symbol at position p stands for (n + key + p) mod 64.
class SymbolReader {
public:
    SymbolReader(std::string_view text, int key) : text_(text), key_(key) {}
    // The next number, or -1 at a missing or foreign symbol.
    int Next() {
        ++pos_;
        if (pos_ >= text_.size()) return -1;
        int index = kReverse[static_cast<unsigned char>(text_[pos_])];
        if (index < 0) return -1;
        return CBaseSave::Limit(index - key_ - static_cast<int>(pos_));
    }
    // Four numbers, lowest group first; -1 when any is missing.
    int Next24() {
        int v = 0;
        for (int g = 0; g < 4; ++g) {
            int n = Next();
            if (n < 0) return -1;
            v |= n << (6 * g);
        }
        return v;
    }

private:
    std::string_view text_;
    int key_;
    size_t pos_ = 0;
};

}  // namespace

void CBaseSave::SetRandSource(RandSource source) { Source() = source ? std::move(source) : SharedRand; }

CBaseSave::CBaseSave(std::string cookieName) : m_strCookieName(std::move(cookieName)) {}

int CBaseSave::Limit(int n) {
    while (n < 0) n += SAVE_BYTE_SIZE;
    return n & (SAVE_BYTE_SIZE - 1);
}

void CBaseSave::_Push(int v) { m_aArray.push_back(v & Def::SAVESIZE_BYTE); }

void CBaseSave::_PushW(int v) {
    v &= Def::SAVESIZE_WORD;
    _Push(v);
    _Push(v >> 6);
}

void CBaseSave::_PushDW(int v) {
    v &= Def::SAVESIZE_DWORD;
    for (int g = 0; g < 4; ++g) _Push(v >> (6 * g));
}

void CBaseSave::_PushClickNumber(const CClickNumber& n) {
    for (int i = 0; i < CClickNumber::DATA_SIZE; ++i) _PushW(n.GetData(i));
}

void CBaseSave::_PushFlag(const CFlag2& f) {
    for (int i = 0; i < f.GetArrayLength(); ++i) _Push(f.GetValue(i));
}

int CBaseSave::_Pop() {
    int v = m_nLoadPtr < m_aArray.size() ? m_aArray[m_nLoadPtr] : 0;
    ++m_nLoadPtr;
    return v;
}

int CBaseSave::_PopW() {
    int a = _Pop();
    return a + (_Pop() << 6);
}

int CBaseSave::_PopDW() {
    int v = 0;
    for (int g = 0; g < 4; ++g) v |= _Pop() << (6 * g);
    return v;
}

bool CBaseSave::_PopClickNumber(CClickNumber& n) {
    int limbs[CClickNumber::DATA_SIZE];
    bool ok = true;
    for (int& limb : limbs) {
        limb = _PopW();
        ok = ok && limb < CClickNumber::MAX_NUMBER;
    }
    if (!ok) return false;
    for (int i = 0; i < CClickNumber::DATA_SIZE; ++i) n.SetData(i, limbs[i]);
    return true;
}

void CBaseSave::_PopFlag(CFlag2& f) {
    for (int i = 0; i < f.GetArrayLength(); ++i) f.SetValue(i, _Pop());
}

std::string CBaseSave::DataToString() const {
    int sum = 0;
    for (int v : m_aArray) sum = (sum + v) & kMask24;
    int count = static_cast<int>(m_aArray.size()) & kMask24;

    std::string text(1, m_astrPassCode[m_nRand]);
    text.reserve(9 + m_aArray.size());
    auto put = [&](int n) {
        int p = static_cast<int>(text.size());
        text += m_astrPassCode[Limit(n + m_nRand + p)];
    };
    for (int g = 0; g < 4; ++g) put((sum >> (6 * g)) & 63);
    for (int g = 0; g < 4; ++g) put((count >> (6 * g)) & 63);
    for (int v : m_aArray) put(v);
    return text;
}

bool CBaseSave::StringToData(std::string_view text) {
    m_nRand = 0;
    m_nLoadPtr = 0;
    m_bError = false;
    m_aArray.clear();

    int key = text.empty() ? -1 : kReverse[static_cast<unsigned char>(text[0])];
    if (key < 0) return Unreadable();
    m_nRand = key;
    SymbolReader reader(text, key);
    int sum = reader.Next24();
    int count = reader.Next24();
    if (sum < 0 || count < 0) return Unreadable();
    // The count comes from outside: the list grows only as far as symbols are really there.
    int got = 0;
    for (int i = 0; i < count; ++i) {
        int v = reader.Next();
        if (v < 0) return Unreadable();
        m_aArray.push_back(v);
        got = (got + v) & kMask24;
    }
    return got == sum;
}

bool CBaseSave::Unreadable() {
    m_bError = true;
    return false;
}

void CBaseSave::_Clear() {
    m_nLoadPtr = 0;
    int old = m_nRand;
    // Every write uses a key other than that of the text it replaces. A source that keeps
    // answering the old key (only a test can) gets the next key instead of a hang.
    int key = old;
    for (int tries = 0; tries < SAVE_BYTE_SIZE && key == old; ++tries) key = Limit(Source()(SAVE_BYTE_SIZE));
    m_nRand = key == old ? Limit(old + 1) : key;
    m_strData.clear();
    m_aArray.clear();
}

void CBaseSave::_SaveStart() {
    _Clear();
    m_bError = false;
}

void CBaseSave::_LoadStart() {
    _Load();
    m_nLoadPtr = 0;
    m_bError = false;
}

// The record counts as existing from here on, stored or not: the values held in memory are the
// player's progress, and a refused write must not make the game take them for a new game.
void CBaseSave::_Encode() {
    m_strData = DataToString();
    m_bExistCookie = true;
}

bool CBaseSave::_Save() {
    _Encode();
    if (m_setKeep.count(m_strCookieName)) {
        if (!KeepUnreadable(m_strCookieName)) return false;
        m_setKeep.erase(m_strCookieName);
    }
    return StoreText(m_strCookieName, m_strData);
}

bool CBaseSave::KeepUnreadable(const std::string& key, std::string* readable) {
    auto record = pf::StorageRecord::Open(key);
    if (!record) return false;
    // A file that is no record at all is the platform's to keep, in its own write.
    if (record->Size() == 0) return true;
    const std::string text = record->Get(FIELD_NAME);
    if (CBaseSave probe(key); record->Has(FIELD_NAME) && probe.StringToData(text)) {
        if (readable) *readable = text;
        return true;
    }
    if (!record->Keep()) return false;
    pf::Get().system.DebugLine("Save Error: the unreadable save data of " + key + " is kept beside it");
    return true;
}

bool CBaseSave::StoreText(const std::string& key, const std::string& text) {
    auto record = pf::StorageRecord::Open(key);
    if (!record) {
        // The trace gets a line for every write, also one that could not even start.
        pf::Get().trace.Line("store", key + " fail");
        return false;
    }
    record->Set(FIELD_NAME, text);
    return record->Flush();
}

void CBaseSave::_Load() {
    auto record = pf::StorageRecord::Open(m_strCookieName);
    if (!record) m_bLoadError = true;
    const bool stored = record && record->Size() != 0;
    std::string text = stored && record->Has(FIELD_NAME) ? record->Get(FIELD_NAME) : "";
    const bool readable = StringToData(text);
    // Something stored that does not decode may be all that is left of the player's progress.
    // (Storage that cannot be opened tells nothing new about what it holds.)
    if (stored && !readable)
        m_setKeep.insert(m_strCookieName);
    else if (record)
        m_setKeep.erase(m_strCookieName);
    if (readable) {
        m_strData = std::move(text);
        m_bExistCookie = true;
        return;
    }
    m_bExistCookie = false;
    _Clear();
}
