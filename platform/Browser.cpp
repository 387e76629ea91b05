/*
 * Checks, encodes and opens web addresses, and keeps a web view's state in memory without showing
 * a page. OpenUrl lets an address reach the browser backend only once IsWebAddress accepts it, and
 * WithVariables builds its query from UrlEncode output. The web view methods share created_,
 * loading_ and location_, so Create has to come before Load, and Load before FinishLoading, for
 * onLoaded to fire.
 */
#include "platform/Browser.h"

#include <cctype>

#include "platform/Platform.h"

namespace pf {

bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    // Length of the scheme, or 0 for none. The first 8 characters are enough to match either
    // scheme in any case; a scheme with nothing after it fails below because rest equals the size.
    size_t rest = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (rest == 0 || rest >= url.size()) return false;
    char first = url[rest];
    if (first == '/' || first == '?' || first == '#') return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // whitespace and control characters
    return true;
}

std::string UrlEncode(const std::string& value) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string WithVariables(const std::string& url, const std::vector<std::pair<std::string, std::string>>& vars) {
    if (vars.empty()) return url;
    // Variables go into the query, before any fragment.
    size_t hash = url.find('#');
    std::string base = url.substr(0, hash), fragment = hash == std::string::npos ? "" : url.substr(hash);
    std::string query;
    for (const auto& [k, v] : vars) query += (query.empty() ? "" : "&") + UrlEncode(k) + "=" + UrlEncode(v);
    // Adds no separator when the base already ends in ? or &. For p?a=1#t and b=2 the result is
    // p?a=1&b=2#t.
    char join = base.find('?') == std::string::npos ? '?' : (base.back() == '?' || base.back() == '&') ? 0 : '&';
    return base + (join ? std::string(1, join) : "") + query + fragment;
}

bool OpenUrl(const std::string& url, const std::string& target) {
    Platform& p = Get();
    if (!IsWebAddress(url)) {
        p.system.DebugLine("refused to open an address that is not http or https");
        return false;
    }
    const std::string where = target.empty() ? "_blank" : target;
    // Traced before the backend check, so the attempt is recorded even when there is no browser
    // and the result is false.
    p.trace.Line("open", url + " " + where);
    if (!p.browser) return false;
    p.browser->Launch(url, where);
    return true;
}

void RecordingWebView::Create(const Rect& area) {
    created_ = true;
    loading_ = false;
    area_ = area;
    location_.clear();
}

void RecordingWebView::Load(const std::string& url) {
    if (!created_) return;  // nothing to load into
    location_ = url;
    loading_ = true;
    Get().trace.Line("webview", "load " + url);
}

void RecordingWebView::Dispose() {
    created_ = false;
    loading_ = false;
    location_.clear();
}

void RecordingWebView::FinishLoading() {
    if (!created_ || !loading_) return;
    // Cleared before the callback, so a handler that calls Load starts a new load whose flag
    // survives.
    loading_ = false;
    if (onLoaded) onLoaded();
}

void RecordingWebView::Navigate(const std::string& url) {
    if (!created_) return;
    bool cancel = false;
    if (onLocationChanging) onLocationChanging(url, cancel);
    if (cancel) return;
    location_ = url;
    if (onLocationChanged) onLocationChanged(url);
}

std::vector<NetworkInterface> Network::Interfaces() const {
    if (!supported) return {};
    return {{"eth0", up}};
}

}  // namespace pf
