#pragma once
// Base of the stored records: a list of 6-bit values, its keyed and checksummed save text,
// and one record of the platform's local storage that holds it.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CClickNumber;
class CFlag2;

class CBaseSave {
public:
    // The code table: the symbol at index i stands for the number i. Fixed for good, so that
    // stored records stay readable by this and any other program that knows the rules.
    static constexpr std::string_view m_astrPassCode =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    static constexpr int SAVE_BYTE_SIZE = 64;
    static constexpr int SAVE_BYTE_WORD = 4096;
    static constexpr int SAVE_BYTE_DWORD = 16777216;
    static constexpr const char* FIELD_NAME = "savedata";

    // Where new keys come from: given n, a number 0 to n - 1. By default the game's shared
    // random table (DefLib::Rand); tests may install a fixed sequence.
    using RandSource = std::function<int(int)>;
    static void SetRandSource(RandSource source);

    explicit CBaseSave(std::string cookieName);
    virtual ~CBaseSave() = default;

    void SetFileNo(int n) { m_nFileNo = n; }
    bool IsExistSaveData() const { return m_bExistCookie; }
    // True once opening the store for a read has failed (a platform error), for the title's notice.
    bool IsLoadError() const { return m_bLoadError; }
    const std::string& GetCookieName() const { return m_strCookieName; }
    // The save text last written or read, and its key.
    const std::string& GetString() const { return m_strData; }
    int GetKey() const { return m_nRand; }
    const std::vector<int>& GetArray() const { return m_aArray; }
    // The operation under way, for the debug error screen.
    void SetErrorAddress(std::string text) { m_strErrorAddress = std::move(text); }
    const std::string& GetErrorAddress() const { return m_strErrorAddress; }

    static int Limit(int n);

    // Pushes append to the list; a value wider than its field keeps its low bits.
    void _Push(int v);
    void _PushW(int v);
    void _PushDW(int v);
    void _PushClickNumber(const CClickNumber& n);
    void _PushFlag(const CFlag2& f);

    // Pops read at the read index and advance it; past the end they give 0.
    int _Pop();
    int _PopW();
    int _PopDW();
    // False, leaving n unchanged, when a stored limb is above 999.
    bool _PopClickNumber(CClickNumber& n);
    void _PopFlag(CFlag2& f);

    // The codec: the current list under the current key, and back. Decoding reports whether
    // the text was readable; on failure the list holds what was read so far.
    std::string DataToString() const;
    bool StringToData(std::string_view text);

protected:
    void _SaveStart();
    void _LoadStart();
    void _Clear();
    // Encodes, stores and flushes; false when the store refused the write. Either way the
    // record counts as existing afterwards and keeps the text in m_strData. The first write over
    // a key whose last read found a stored record without a readable save text keeps that first
    // (KeepUnreadable); while that is refused nothing is written.
    bool _Save();
    // The encoding half of _Save: the text and the existence, nothing written.
    void _Encode();
    // Writes one save text under a key; false (and "store KEY fail") when storage refused it.
    static bool StoreText(const std::string& key, const std::string& text);
    // Just before a write over a key: what is stored there now is looked at, and kept whole beside
    // it when it holds no save text that decodes. What is judged is what is kept: a record that
    // reads well now (another game may have stored it since the load) is not moved, and its text
    // is given in `readable`. False when storage could not be opened or refused the keep.
    static bool KeepUnreadable(const std::string& key, std::string* readable = nullptr);
    void SetCookieName(std::string name) { m_strCookieName = std::move(name); }
    void SetNotExist() { m_bExistCookie = false; }

    int m_nFileNo = -1;

private:
    void _Load();
    bool Unreadable();  // marks a missing or foreign symbol; false

    std::string m_strCookieName;
    std::vector<int> m_aArray;
    size_t m_nLoadPtr = 0;
    int m_nRand = 0;
    std::string m_strData;
    bool m_bExistCookie = false;
    bool m_bError = false;
    bool m_bLoadError = false;
    // Keys whose last read found a stored record without a readable save text, not kept yet.
    std::set<std::string> m_setKeep;
    std::string m_strErrorAddress;
};
