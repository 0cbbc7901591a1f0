#pragma once

#include <map>
#include <string>
#include <vector>

/// The services that a distribution channel can supply. Each base is also the answer of a channel that supplies
/// nothing.
namespace Tq {

using TextArg = const std::string&;

class ChannelService {
public:
    virtual ~ChannelService() = default;
    virtual void init() {}
};

class ADBase : public ChannelService {
public:
    virtual void OpenAd(TextArg /*adName*/) {}
    virtual void OpenAd(TextArg /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void CloseAd(TextArg /*adName*/) {}
    virtual bool IsAdReady(TextArg /*adName*/) { return true; }
    virtual bool IsAdBeOpenInLevel(TextArg /*adName*/, int /*level*/) { return true; }
    virtual std::string GetAdPositionParam(TextArg /*adName*/, TextArg /*param*/) { return {}; }
    virtual bool IsAdTypeExist(TextArg /*adType*/) { return true; }
    virtual int GetVideoLimitOpenNum() { return 0; }
};

/// Every video counts as watched.
class ADPc : public ADBase {
public:
    using ADBase::OpenAd;
    void OpenAd(TextArg adName) override;
};

class CoreBase : public ChannelService {
public:
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenFeedback() {}
    virtual void SumbitRankData(TextArg /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                                int /*leftCoins*/) {}
    virtual void SetGameName(TextArg /*name*/) {}
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetLsn() { return {}; }
    virtual std::string GetUuid() { return {}; }
    virtual std::string GetImsi() { return {}; }
    virtual std::string GetImei() { return {}; }
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVerName() { return {}; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(TextArg /*key*/) { return {}; }
    virtual void OpenInnerUrl(TextArg /*url*/) {}
    virtual void OpenDialogWeb(TextArg /*url*/) {}
    virtual void OpenActivityWeb(TextArg /*url*/) {}
    virtual void NotifyNotification(int /*id*/, TextArg /*body*/, long /*fireDate*/, int /*unitInterval*/,
                                    TextArg /*userinfo*/) {}
    virtual void CancleNotification(int /*id*/) {}
    virtual void CancleNotificationAll() {}
    virtual void Fastmark() {}
    virtual void JumpComment() {}
};

class ToolBase : public ChannelService {
public:
    virtual void ShockPhone() {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable(bool /*enabled*/) {}
    virtual bool GetLotteryValue() { return false; }
    virtual bool GetAuditValue() { return false; }
    virtual void ShowToast(TextArg /*text*/) {}
    virtual int GetNetState() { return 0; }
    virtual std::string GetUserID() { return {}; }
};

class SocialBase : public ChannelService {
public:
    virtual void Login(int /*type*/) {}
    virtual void GetUserInfo(int /*type*/) {}
    virtual void Share(const std::map<std::string, std::string>& /*attributes*/) {}
};

class PayBase : public ChannelService {
public:
    virtual void Pay(TextArg /*product*/) {}
    virtual void OpenStorePage() {}
    virtual bool IsSupportExit() { return false; }
};

/// Statistics.
class TjBase : public ChannelService {
public:
    virtual void CustomEvent(TextArg /*id*/) {}
    virtual void StartLevel(TextArg /*level*/) {}
    virtual void FinishLevel(TextArg /*level*/) {}
    virtual void FailLevel(TextArg /*level*/) {}
    virtual void ReportPayment(double /*amount*/) {}
};

/// Another of the channel's games.
struct XYXItem {
    std::string icon, image, linkUrl, open, param, adShowUrl, adClickUrl;
};

struct PushDistribute {
    std::vector<int> enablePushList, unEnablePushList;
    int enCount = 0;
    std::vector<XYXItem> xyxItems;
};

/// Promotion of the channel's other games.
class XyxBase : public ChannelService {
public:
    virtual void OpenLink(const XYXItem& /*item*/) {}
    virtual void ReportExposure(const XYXItem& /*item*/) {}
    virtual PushDistribute GetPushData() { return {}; }
};

// A computer has none of these services.
using CorePc = CoreBase;
using ToolPc = ToolBase;
using SocialPc = SocialBase;
using PayPc = PayBase;
using TjPc = TjBase;
using XyxPc = XyxBase;

}  // namespace Tq
