#include "platform/backend/web/LocalStorage.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

// Items cross into the program as UTF-8 with their length, so a NUL is a character like any other
// and the program reads what the desktop reads from the same text. The encoder writes a lone
// surrogate as U+FFFD instead of taking the next code unit with it. Each item read is remembered
// as the very string, so that a keep copies that string and only while the item still holds it.
// 1 with *text and *size set (malloc'd, the caller frees), 0 when the item is absent,
// -1 when localStorage cannot be reached (disabled, or denied to this page).
EM_JS(int, lumora_storage_get, (const char* key, char** text, size_t* size), {
    try {
        var name = UTF8ToString(key);
        var value = window.localStorage.getItem(name);
        var read = Module.lumoraItemsRead || (Module.lumoraItemsRead = new Map());
        if (value === null) {
            read.delete(name);
            return 0;
        }
        var bytes = new TextEncoder().encode(value);
        var p = _malloc(bytes.length + 1);
        if (!p) return -1;
        HEAPU8.set(bytes, p);
        read.set(name, value);
        HEAPU32[text >> 2] = p;
        HEAPU32[size >> 2] = bytes.length;
        return 1;
    } catch (e) {
        return -1;
    }
});

// 1 when the browser took the item; 0 when it refused it (quota, disabled storage). The text
// goes out with its length too, so a NUL that a field was read with is written back as it was.
EM_JS(int, lumora_storage_set, (const char* key, const char* text, size_t size), {
    try {
        window.localStorage.setItem(UTF8ToString(key), new TextDecoder().decode(HEAPU8.subarray(text, text + size)));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Copies an item, as the string it holds, to another key, when it still holds what its last read
// found: 1 copied, 0 refused, 2 the item holds something else now, 3 nothing is stored.
EM_JS(int, lumora_storage_keep, (const char* key, const char* kept), {
    try {
        var name = UTF8ToString(key);
        var value = window.localStorage.getItem(name);
        if (value === null) return 3;
        var read = Module.lumoraItemsRead;
        if (!read || read.get(name) !== value) return 2;
        window.localStorage.setItem(UTF8ToString(kept), value);
        read.delete(name);
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace pf {

namespace {
// localStorage holds JavaScript strings, so only well-formed UTF-8 survives the trip;
// anything else is refused instead of being stored altered.
bool IsStorableText(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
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
    size_t size = 0;
    int got = lumora_storage_get(ItemKey(name).c_str(), &text, &size);
    if (got < 0) return false;
    exists = false;
    out.clear();
    unreadable_.erase(name);
    if (got == 0) return true;
    // An item we cannot parse is as good as absent (the game falls back to its backup), but it
    // may be all that is left of the player's progress: it is kept whole before a write over it.
    exists = DecodeFields(std::string(text, size), out);
    std::free(text);
    if (!exists) {
        out.clear();
        unreadable_.insert(name);
    }
    return true;
}

bool LocalStorage::Write(const std::string& name, const Fields& fields) {
    if (!IsValidRecordName(name) || !KeepUnreadableBeforeWrite(name)) return false;
    std::string text = EncodeFields(fields);
    if (!IsStorableText(text)) return false;
    return lumora_storage_set(ItemKey(name).c_str(), text.data(), text.size()) == 1;
}

StorageBackend::Moved LocalStorage::MoveAside(const std::string& name) {
    if (!IsValidRecordName(name)) return Moved::Refused;
    switch (lumora_storage_keep(ItemKey(name).c_str(), KeptItemKey(name).c_str())) {
        case 1: unreadable_.erase(name); return Moved::Kept;
        case 2: return Moved::Changed;
        case 3: unreadable_.erase(name); return Moved::Gone;
        default: return Moved::Refused;
    }
}

}  // namespace pf
