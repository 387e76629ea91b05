#pragma once
// Where the game's outbound links lead: every host it names, in one place.
//
// A packager sets the real addresses here. The defaults stand under the reserved
// example domains, so a build that nobody configured reaches no real site. Hosts
// are written as scheme and host without a trailing slash; the game adds its own
// fixed paths ("/mobile/", "/index_e.html", "/jump/lumora.html", "/intent/tweet", ...).

struct LinkSettings {
    // The maker's web host: its root is the home page (the credit banner, the credits
    // window); the mobile page, the English page and the game's pages lie below it.
    static constexpr char MAKER_HOST[] = "https://www.example.com";
    // The short-message service that takes the tweet intent.
    static constexpr char TWEET_HOST[] = "https://tweet.example.org";
    // The store pages of the game the adverts promote: page address, then the store's id of the game.
    static constexpr char ANDROID_STORE_PAGE[] = "https://play.example.org/store/apps/details?id=";
    static constexpr char ANDROID_STORE_ID[] = "com.example.promoted";
    static constexpr char IPHONE_STORE_PAGE[] = "https://apps.example.org/app/";
    static constexpr char IPHONE_STORE_ID[] = "id0000000000";
    // The host of the Android advert script ("/game/lumora/ad/ad.cgi").
    static constexpr char AD_SCRIPT_HOST[] = "https://ad.example.com";
    // The sites the credits name besides the maker's: that of VL Gothic, the font every text
    // is set in, and the music provider's.
    static constexpr char FONT_MAKER_PAGE[] = "https://vlgothic.example.org/";
    static constexpr char MUSIC_PAGE[] = "https://music.example.org/";
};
