#pragma once
// A non-negative decimal number of up to 18 digits (gold), saturating at 999,999,999,999,999,999.
#include <string>
#include <string_view>

class CClickNumber {
public:
    static constexpr int DATA_SIZE = 6;      // limbs, limb 0 the lowest
    static constexpr int MAX_NUMBER = 1000;  // base of a limb
    static constexpr int MAX_INT = 2147000000;
    // Compare results name the argument's side.
    static constexpr int CMP_EQUAL = 0;
    static constexpr int CMP_LARGE = 1;  // the argument is larger
    static constexpr int CMP_SMALL = 2;  // the argument is smaller

    explicit CClickNumber(int n = 0) { SetInt(n); }

    void Clear();
    void SetLimit();
    int GetData(int i) const { return i >= 0 && i < DATA_SIZE ? m_asumData[i] : 0; }
    // Out-of-range limbs are ignored and values clamped to 0..999, so the number stays well formed.
    void SetData(int i, int v);
    void Set(const CClickNumber& n) { *this = n; }
    void SetInt(int n);
    // The value, or -1 above MAX_INT.
    int GetInt() const;
    // Decimal digits, read from the last; a 19th or later digit that is not 0 saturates.
    void SetString(std::string_view s);
    void SetString(std::u16string_view s);
    // The lowest n groups, right-aligned in 4n - 1 characters, groups joined by commas.
    std::u16string GetString(int n = DATA_SIZE) const;

    void Add(const CClickNumber& n);
    // False and no change when n is larger.
    bool Sub(const CClickNumber& n);
    int Compare(const CClickNumber& n) const;

private:
    template <class Char>
    void ReadDigits(std::basic_string_view<Char> s);
    int m_asumData[DATA_SIZE] = {};
};
