#pragma once
// The advert page lists of the phone builds: per build and language, seven pairs of
// an address and the slot it belongs to (opening pages, in-game pages).
#include <string>
#include <vector>

class AdList {
public:
    static constexpr int _OPEN = 0;
    static constexpr int _GAME = 1;
    static constexpr int SLOT_COUNT = 2;
    static constexpr int PAGE_COUNT = 7;

    struct Entry {
        std::string url;
        int slot;
    };
    using List = std::vector<Entry>;

    // Android: the advert script on the advert host, by language and page number.
    static const List LIST_AND[2];
    // iPhone: page files shipped in the application folder.
    static const List LIST_IPH[2];

    // The list of the running build for the current language.
    static const List* GetList();
};
