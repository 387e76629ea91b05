#pragma once
// The phone builds' advert web view over the top band. The entry script makes it
// before the system object; the advert subsystem gives it its pages and throttle.

class CAdView {
public:
    CAdView() = default;
};
