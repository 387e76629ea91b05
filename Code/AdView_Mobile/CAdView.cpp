#include "AdView_Mobile/CAdView.h"

#include "AdLib.h"
#include "Def.h"
#include "DefLib.h"
#include "platform/Platform.h"

// The host owns the web view and may have gone first: only the platform's own view is touched.
CAdView::~CAdView() {
    if (m_View && pf::Get().webView == m_View) Unsubscribe();
}

void CAdView::Create(pf::Stage* stage, int x, int y, int width, int height, const AdList::List* list) {
    m_Stage = stage;
    m_nXPos = x;
    m_nYPos = y;
    m_nWidth = width;
    m_nHeight = height;
    m_nTimeCount = 0;
    m_View = pf::Get().webView;
    if (m_View) {
        m_View->Create({x, y, width, height});
        m_View->onLocationChanged = [this](const std::string& url) { ChangeURL(url); };
        m_View->onLocationChanging = [this](const std::string& url, bool& cancel) { ChangingURL(url, cancel); };
        m_View->onLoaded = [this] { LoadComplete(); };
        // A page that fails to load leaves an empty band; nothing to do about it.
        m_View->onError = [](const std::string&) {};
    }
    if (list) CreateAdList(list);
}

void CAdView::CreateAdList(const AdList::List* list) {
    if (!list) return;
    for (auto& bucket : m_aList) bucket.clear();
    for (const AdList::Entry& entry : *list)
        if (entry.slot >= 0 && entry.slot < AdList::SLOT_COUNT) m_aList[entry.slot].push_back(entry.url);
    for (int s = 0; s < AdList::SLOT_COUNT; s++) m_aPtr[s] = DefLib::Rand(static_cast<int>(m_aList[s].size()));
    Update(AdList::_OPEN);
}

void CAdView::Update(int slot) {
    if (slot < 0 || slot >= AdList::SLOT_COUNT) return;
    m_nMode = slot;
    if (!AdLib::IsNetEnabled()) {
        Release();
        AdLib::ShowChrPrm(true);
        return;
    }
    AdLib::ShowChrPrm(false);
    ReCreate();
    const std::vector<std::string>& bucket = m_aList[slot];
    if (bucket.empty()) return;
    m_aPtr[slot] = (m_aPtr[slot] + 1) % static_cast<int>(bucket.size());
    m_strShowURL = bucket[static_cast<size_t>(m_aPtr[slot])];
    if (Def::EXECMODE == Def::EXECMODE_IPHONE) m_strShowURL = APP_FOLDER_URL + m_strShowURL;
    LoadShowURL();
}

void CAdView::Frame() {
    for (int& count : m_anClickList)
        if (count > 0) count--;
    if (m_strShowURL.empty()) return;
    if (++m_nTimeCount >= Def::UPDATE_AD_FRAME) {
        m_nTimeCount = 0;
        Update(m_nMode);
    }
}

void CAdView::Release() {
    if (!m_View) return;
    Unsubscribe();
    m_View->Dispose();
    m_View = nullptr;
    m_bLoaded = false;
}

void CAdView::ReCreate() {
    if (!m_View) Create(m_Stage, m_nXPos, m_nYPos, m_nWidth, m_nHeight, nullptr);
}

bool CAdView::IsNetEnabled() const {
    if (m_bWifiNG) return false;
    if (Def::EXECMODE == Def::EXECMODE_IPHONE) return true;  // its pages are local files
    for (const pf::NetworkInterface& net : pf::Get().network.Interfaces())
        if (net.active) return true;
    return false;
}

bool CAdView::ExitApp() {
    pf::System& system = pf::Get().system;
    if (!system.canExit) return false;
    system.Exit();
    return true;
}

void CAdView::ChangeURL(const std::string& url) {
    if (Def::EXECMODE != Def::EXECMODE_ANDROID || !m_View) return;
    (void)url;
    EventChangeURL(m_View->Location(), nullptr);
}

void CAdView::ChangingURL(const std::string& url, bool& cancel) {
    if (Def::EXECMODE != Def::EXECMODE_IPHONE) return;
    EventChangeURL(url, &cancel);
}

// Only a tap counts: a location that leaves the loaded page after it has finished loading.
// The page's own reloads and its redirects while loading are neither opened nor counted,
// so a redirecting advert never sends the player to the browser nor loops back here.
void CAdView::EventChangeURL(const std::string& location, bool* cancel) {
    if (location == m_strShowURL || location == m_strPageURL) return;
    if (!m_bLoaded) {
        m_strPageURL = location;
        return;
    }
    if (!TakeClickCounter()) {
        m_bWifiNG = true;
        Release();
        AdLib::ShowChrPrm(true);
        return;
    }
    // Anything but a web address (javascript:, file:, an app scheme) is dropped.
    if (pf::IsWebAddress(location))
        DefLib::JumpURL(location);
    else
        pf::Get().system.DebugLine("advert: dropped a location that is not http or https");
    if (cancel) *cancel = true;
    LoadShowURL();
}

void CAdView::LoadComplete() {
    m_bLoaded = true;
    if (m_View && !m_View->Location().empty()) m_strPageURL = m_View->Location();
}

void CAdView::LoadShowURL() {
    m_bLoaded = false;
    m_strPageURL = m_strShowURL;
    if (m_View) m_View->Load(m_strShowURL);
}

bool CAdView::TakeClickCounter() {
    for (int& count : m_anClickList) {
        if (count != 0) continue;
        count = MAX_CLICK_FRAME;
        return true;
    }
    return false;
}

void CAdView::Unsubscribe() {
    if (!m_View) return;
    m_View->onLocationChanged = nullptr;
    m_View->onLocationChanging = nullptr;
    m_View->onLoaded = nullptr;
    m_View->onError = nullptr;
}
