/*
 * Holds a non-negative number as base-1000 limbs, lowest first, so that it can outgrow an int.
 * Setters and arithmetic keep each limb within 0 to MAX_NUMBER - 1, which Compare, the carries and
 * the text output rely on. Results too large for the limbs stick at the highest value instead of
 * wrapping.
 */
#include "game/CClickNumber.h"

#include <algorithm>

#include "StrLib.h"
#include "UTF8.h"

void CClickNumber::Clear() { std::fill(std::begin(m_asumData), std::end(m_asumData), 0); }

void CClickNumber::SetLimit() { std::fill(std::begin(m_asumData), std::end(m_asumData), MAX_NUMBER - 1); }

// An index out of range is ignored, and the value is clamped to keep the limb valid.
void CClickNumber::SetData(int i, int v) {
    if (i >= 0 && i < DATA_SIZE) m_asumData[i] = std::clamp(v, 0, MAX_NUMBER - 1);
}

void CClickNumber::SetInt(int n) {
    if (n < 0) n = 0;
    for (int i = 0; i < DATA_SIZE; ++i) {
        m_asumData[i] = n % MAX_NUMBER;
        n /= MAX_NUMBER;
    }
}

int CClickNumber::GetInt() const {
    // Must come first: a larger number would overflow the int sum below.
    if (Compare(CClickNumber(MAX_INT)) == CMP_SMALL) return -1;
    return m_asumData[0] + m_asumData[1] * 1000 + m_asumData[2] * 1000000 + m_asumData[3] * 1000000000;
}

template <class Char>
void CClickNumber::ReadDigits(std::basic_string_view<Char> s) {
    Clear();
    int limb = 0, acc = 0, weight = 1, count = 0;
    // Read from the last character, three to a limb: "12345" stores 345, then 12 from the
    // unfinished group after the loop.
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        // Anything but a digit counts as 0, so a limb never leaves 0..999.
        int d = (*it >= '0' && *it <= '9') ? static_cast<int>(*it - '0') : 0;
        acc += d * weight;
        weight *= 10;
        if (++count < 3) continue;
        if (limb == DATA_SIZE) {
            SetLimit();
            return;
        }
        m_asumData[limb++] = acc;
        acc = 0, weight = 1, count = 0;
    }
    if (acc == 0) return;
    if (limb == DATA_SIZE) SetLimit();
    else m_asumData[limb] = acc;
}

void CClickNumber::SetString(std::string_view s) { ReadDigits(s); }
void CClickNumber::SetString(std::u16string_view s) { ReadDigits(s); }

// Writes the lowest n limbs; higher ones are left out. Blank limbs and their separators become
// spaces to hold the columns, while limb 0 is written even when zero.
std::u16string CClickNumber::GetString(int n) const {
    n = std::clamp(n, 1, DATA_SIZE);
    std::u16string out;
    bool started = false;
    for (int i = n - 1; i >= 0; --i) {
        int v = m_asumData[i];
        if (started) {
            out += StrLib::NumberH(v, 3);
        } else if (v != 0 || i == 0) {
            out += StrLib::_NumberSpace_(v, 3, UTF8::NUMBERH, u" ");
            started = true;
        } else {
            out += u"   ";
        }
        if (i > 0) out += started ? u',' : u' ';
    }
    return out;
}

void CClickNumber::Add(const CClickNumber& n) {
    int carry = 0;
    for (int i = 0; i < DATA_SIZE; ++i) {
        int s = m_asumData[i] + n.m_asumData[i] + carry;
        // Lower limbs are already overwritten here, but SetLimit replaces them all.
        if (s >= MAX_NUMBER && i == DATA_SIZE - 1) {
            SetLimit();
            return;
        }
        m_asumData[i] = s % MAX_NUMBER;
        carry = s / MAX_NUMBER;
    }
}

bool CClickNumber::Sub(const CClickNumber& n) {
    // A larger n is refused before any limb changes, so no borrow is left at the end. For 1000 -
    // 1, limb 0 becomes 999 and limb 1 drops to 0.
    if (Compare(n) == CMP_LARGE) return false;
    int borrow = 0;
    for (int i = 0; i < DATA_SIZE; ++i) {
        int d = m_asumData[i] - n.m_asumData[i] - borrow;
        borrow = d < 0 ? 1 : 0;
        m_asumData[i] = d < 0 ? d + MAX_NUMBER : d;
    }
    return true;
}

// The result describes the argument: CMP_SMALL means n is the smaller. The highest differing limb
// decides.
int CClickNumber::Compare(const CClickNumber& n) const {
    for (int i = DATA_SIZE - 1; i >= 0; --i) {
        if (m_asumData[i] > n.m_asumData[i]) return CMP_SMALL;
        if (m_asumData[i] < n.m_asumData[i]) return CMP_LARGE;
    }
    return CMP_EQUAL;
}
