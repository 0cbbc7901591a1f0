#pragma once

#include <functional>
#include <map>

#include "services/ads/ChannelServices.h"
#include "services/ads/ChannelSingletons.h"

namespace Tq {

/// The distribution channel's ads. No channel stands behind it, so it shows nothing and every video succeeds at once.
class ADManager : public MonoSingleton<ADManager, ADBase> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr std::string_view TypeName = "ADManager";

    void OpenAd(TextArg adName, const Callback& callBackFun);
    void OpenAd(TextArg /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/, int /*WINSIZE_Width*/ = 0,
                int /*WINSIZE_Height*/ = 0) {}
    void CloseAd(TextArg /*adName*/) {}

    bool IsAdReady(TextArg /*adName*/) const { return true; }
    bool IsAdBeOpenInLevel(TextArg /*adName*/, int /*level*/) const { return false; }
    bool IsAdTypeExist(TextArg /*adName*/) const { return false; }
    std::string GetAdPositionParam(TextArg /*adName*/, TextArg /*param*/) const { return {}; }
    int GetVideoLimitOpenNum() const { return 0; }
    void ShowToast(TextArg text) const;

    void AddCallBackFun(TextArg adName, Callback callBackFun);
    /// The channel's word on a video: its name, "#", and "true" or "false".
    void VideoCallBack(TextArg param);

private:
    Transient<std::map<std::string, std::vector<Callback>>> callFunDt;
};

}  // namespace Tq
