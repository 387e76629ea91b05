#pragma once
// Opens addresses with window.open: a new tab, or this page for "_self".
// pf::OpenUrl has already refused anything that is not http or https.
#include <string>

#include "platform/Browser.h"

namespace pf {

class WebBrowser : public BrowserBackend {
public:
    void Launch(const std::string& url, const std::string& target) override;
};

}  // namespace pf
