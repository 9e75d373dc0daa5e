#pragma once
// The web page that hosts the portal build, as analytics use it: short context texts for the portal's own
// analytics. The game hands them to the portal bridge (Webbora), whose page calls do nothing in this build.

#include <string>

namespace Zuzuvidi::Analytics {

class PortalAnalyticsPage {
public:
    virtual ~PortalAnalyticsPage() = default;
    virtual void SendAnalyticsEvent(const std::string& text) = 0;
};

// The portal bridge as that page.
template <typename Bridge>
class PortalBridgePage : public PortalAnalyticsPage {
public:
    explicit PortalBridgePage(Bridge& bridge) : _bridge(bridge) {}
    void SendAnalyticsEvent(const std::string& text) override { _bridge.SendAnalyticsEvent(text); }

private:
    Bridge& _bridge;
};

}  // namespace Zuzuvidi::Analytics
