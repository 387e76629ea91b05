#pragma once
// The phone builds' advert web view over the top band. The entry script makes it
// before the system object; it turns the pages of two slots, sends taps on the
// pages' links to the system browser and drops itself when the page moves too often.
#include <string>
#include <vector>

#include "AdView_Mobile/AdList.h"

namespace pf {
class Stage;
class WebView;
}  // namespace pf

class CAdView {
public:
    // Throttle: counters, and ticks a counter stays taken.
    static constexpr int MAX_CLICK_COUNT = 5;
    static constexpr int MAX_CLICK_FRAME = 72;
    // Where the iPhone build's page files lie.
    static constexpr char APP_FOLDER_URL[] = "file:///app";

    CAdView() = default;
    ~CAdView();
    CAdView(const CAdView&) = delete;
    CAdView& operator=(const CAdView&) = delete;

    // Makes the web view over the rectangle; with a list, builds the buckets and loads a page.
    void Create(pf::Stage* stage, int x, int y, int width, int height, const AdList::List* list);
    // New buckets with random start points, then an opening page; nothing without a list.
    void CreateAdList(const AdList::List* list);
    // The next page of the slot, or the offline picture when there is no network.
    void Update(int slot);
    // Throttle countdown and the ten-minute turn of pages.
    void Frame();
    // Drops the web view.
    void Release();
    // Makes the web view again with the kept stage and rectangle when it was dropped.
    void ReCreate();
    bool IsNetEnabled() const;
    // Leaves the application at the end of this tick; false (nothing happens) where the
    // platform does not let an application leave.
    static bool ExitApp();

    // Location events of the web view: after a change (Android) and before one (iPhone).
    void ChangeURL(const std::string& url);
    void ChangingURL(const std::string& url, bool& cancel);
    void EventChangeURL(const std::string& location, bool* cancel);
    void LoadComplete();

    pf::WebView* m_View = nullptr;
    pf::Stage* m_Stage = nullptr;
    int m_nXPos = 0, m_nYPos = 0, m_nWidth = 0, m_nHeight = 0;
    std::vector<std::string> m_aList[AdList::SLOT_COUNT];
    int m_aPtr[AdList::SLOT_COUNT] = {};
    int m_nMode = AdList::_OPEN;
    std::string m_strShowURL;
    int m_nTimeCount = 0;
    bool m_bWifiNG = false;
    int m_anClickList[MAX_CLICK_COUNT] = {};
    // The page has finished loading, and where it stands after its own redirects.
    bool m_bLoaded = false;
    std::string m_strPageURL;

private:
    void LoadShowURL();
    // The throttle's counter for a tap; false (the throttle trips) when every counter is taken.
    bool TakeClickCounter();
    void Unsubscribe();
};
