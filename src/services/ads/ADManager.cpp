/*
 * Stands in for an ad channel by reporting success and keeping callbacks by ad name until a result
 * arrives. AddCallBackFun queues them, and VideoCallBack splits the result text, restores the
 * sound and runs those queued under that name.
 */
#include "services/ads/ADManager.h"

#include <strings.h>

#include "engine/audio/AudioSource.h"

namespace Tq {

void ADPc::OpenAd(TextArg adName) { ADManager::Instance()->VideoCallBack(adName + "#true"); }

void ADManager::OpenAd(TextArg, const Callback& callBackFun) {
    if (callBackFun) callBackFun(true);
}

void ADManager::ShowToast(TextArg text) const { Log::Info("{}", text); }

void ADManager::AddCallBackFun(TextArg adName, Callback callBackFun) {
    if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    (*callFunDt)[adName].push_back(std::move(callBackFun));
}

void ADManager::VideoCallBack(TextArg param) {
    const std::size_t separator = param.find('#');
    const std::string adName = param.substr(0, separator);
    // "gift#TRUE" counts as watched because case is ignored. Without a "#" the whole text is the
    // name and the result is false.
    const bool watched = separator != std::string::npos && strcasecmp(param.c_str() + separator + 1, "true") == 0;
    const bool isVideo = adName != "banner";

    if (isVideo) {
        for (const Ref<AudioSource>& source : Object::FindAll<AudioSource>()) source->mute = false;
    }
    Log::Info("=================  VideoCallBack  {0}    {1}", adName, watched);
    // The list is taken out of the map before it runs, so each callback is called once and may
    // register again under the same name.
    if (const auto waiting = callFunDt->extract(adName)) {
        for (const Callback& callback : waiting.mapped()) callback(watched);
    }
    if (watched && isVideo) Log::Info("=================  TJCustomEvent  {0}    {1}", adName, watched);
}

}  // namespace Tq
