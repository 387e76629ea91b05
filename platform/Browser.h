#pragma once
// Outbound addresses, the embedded web view and the network list.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

// True for an absolute http:// or https:// address: the only kinds we hand to a browser.
bool IsWebAddress(const std::string& url);
// Percent-encode a URL variable value (RFC 3986 unreserved characters stay).
std::string UrlEncode(const std::string& value);
// url + '?' (or '&' when it has a query) + k=v&... with encoded values.
std::string WithVariables(const std::string& url, const std::vector<std::pair<std::string, std::string>>& vars);

// Backend side of the system browser.
class BrowserBackend {
public:
    virtual ~BrowserBackend() = default;
    virtual void Launch(const std::string& url, const std::string& target) = 0;
};

// Opens an address in the system browser; "_blank" (new window) or "_self" (same window).
// Refuses anything that is not http or https. The trace gets "open URL TARGET".
bool OpenUrl(const std::string& url, const std::string& target = "_blank");

// The embedded web view over a stage rectangle (the phone builds' advert band).
class WebView {
public:
    virtual ~WebView() = default;
    virtual void Create(const Rect& area) = 0;
    virtual void Load(const std::string& url) = 0;  // trace: "webview load URL"; ignored when not created
    virtual void Dispose() = 0;
    virtual bool IsCreated() const = 0;
    virtual std::string Location() const = 0;

    // Before a change of location: the address and target; set cancel to keep the page.
    std::function<void(const std::string& url, bool& cancel)> onLocationChanging;
    // After a change of location, with the new address.
    std::function<void(const std::string& url)> onLocationChanged;
    // The page (after its own redirects) has finished loading.
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onError;
};

// A web view that only records: the desktop and headless stand-in.
class RecordingWebView : public WebView {
public:
    void Create(const Rect& area) override;
    void Load(const std::string& url) override;
    void Dispose() override;
    bool IsCreated() const override { return created_; }
    std::string Location() const override { return location_; }
    Rect Area() const { return area_; }
    // Simulate the page moving to another address (a tap inside the advert, or the page's
    // own redirect while it loads): onLocationChanging may cancel it, then onLocationChanged.
    // Ignored when not created.
    void Navigate(const std::string& url);
    // Simulate the page finishing its load: onLoaded. Ignored when not created or not loading.
    void FinishLoading();
    bool IsLoading() const { return loading_; }

private:
    bool created_ = false;
    bool loading_ = false;
    Rect area_;
    std::string location_;
};

struct NetworkInterface {
    std::string name;
    bool active = false;
};

class Network {
public:
    bool supported = true;
    bool up = true;
    // The interfaces with their active flags: one interface, active while up;
    // an empty list when network information is not supported.
    std::vector<NetworkInterface> Interfaces() const;
};

}  // namespace pf
