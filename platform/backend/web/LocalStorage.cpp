#include "platform/backend/web/LocalStorage.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

// 1 with *text set (malloc'd, the caller frees), 0 when the item is absent,
// -1 when localStorage cannot be reached (disabled, or denied to this page).
EM_JS(int, lumora_storage_get, (const char* key, char** text), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        var size = lengthBytesUTF8(value) + 1;
        var p = _malloc(size);
        stringToUTF8(value, p, size);
        HEAPU32[text >> 2] = p;
        return 1;
    } catch (e) {
        return -1;
    }
});

// 1 when the browser took the item; 0 when it refused it (quota, disabled storage).
EM_JS(int, lumora_storage_set, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace pf {

namespace {
// localStorage holds JavaScript strings, so only well-formed UTF-8 without NUL
// survives the trip; anything else is refused instead of being stored altered.
bool IsStorableText(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) return false;
        unsigned long cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const unsigned long kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}
}  // namespace

bool LocalStorage::Read(const std::string& name, Fields& out, bool& exists) {
    if (!IsValidRecordName(name)) return false;
    char* text = nullptr;
    int got = lumora_storage_get(ItemKey(name).c_str(), &text);
    if (got < 0) return false;
    exists = false;
    out.clear();
    unreadable_.erase(name);
    if (got == 0) return true;
    // An item we cannot parse is as good as absent (the game falls back to its backup), but it
    // may be all that is left of the player's progress: it is kept whole before a write over it.
    exists = DecodeFields(text, out);
    if (!exists) {
        out.clear();
        unreadable_.insert(name);
    }
    std::free(text);
    return true;
}

bool LocalStorage::Write(const std::string& name, const Fields& fields) {
    if (!IsValidRecordName(name) || (unreadable_.count(name) && !Keep(name))) return false;
    std::string text = EncodeFields(fields);
    if (!IsStorableText(text)) return false;
    return lumora_storage_set(ItemKey(name).c_str(), text.c_str()) == 1;
}

bool LocalStorage::Keep(const std::string& name) {
    if (!IsValidRecordName(name)) return false;
    char* text = nullptr;
    const int got = lumora_storage_get(ItemKey(name).c_str(), &text);
    if (got <= 0) return got == 0;
    const bool ok = lumora_storage_set(KeptItemKey(name).c_str(), text) == 1;
    std::free(text);
    if (ok) unreadable_.erase(name);
    return ok;
}

}  // namespace pf
