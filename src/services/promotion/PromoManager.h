#pragma once

#include <filesystem>

#include "engine/core/Event.h"
#include "services/ads/SDKManager.h"
#include "services/promotion/FileTool.h"

namespace QuenlithTools {

/// One promoted app.
struct AppData {
    std::string name, packageName, appId, description;
    std::string gifPath, iconPath, bannerPath;                 ///< in the cache
    std::string gifPath_down, iconPath_down, bannerPath_down;  ///< on the server
};

/// The list of other apps to promote, less those that are installed. It is read once a run, from the cache if there is
/// one, while a fresh copy is fetched for the next run.
class PromoManager : public Singleton<PromoManager> {
public:
    /// Says which one picture is now in the cache: the icon, the animated icon or the banner.
    using PictureReady = std::function<void(bool icon, bool gif, bool banner)>;

    Event<> RefreshIcon, RefreshGif, RefreshBanner;
    std::vector<AppData> appList;

    void Init() override;

    /// Hands out every position once, in a random order, and then starts again. 0 while the list is empty.
    int GetAppIndex();

    /// `action` is called for each picture that is or gets cached, and not for one that fails.
    void DownloadAppData(int index, const PictureReady& action);
    void DownloadAppIcon(const AppData& app, const PictureReady& action);
    void DownloadAppGIF(const AppData& app, const PictureReady& action);
    void DownloadAppBanner(const AppData& app, const PictureReady& action);

    /// Its store link has never been followed.
    static bool IsNewApp(const std::string& packageName);
    static void SetIsNewFasle(const std::string& packageName);
    int GetNewAppNum() const;

private:
    void OnStart() override;

    void DownloadXML(bool parse);
    void ParsePathXml();
    void ParseXml(const std::filesystem::path& path);
    void Cache(const std::string& serverPath, const std::string& file, const FileTool::Acceptance& accepts,
               const std::function<void()>& onCached);

    std::vector<int> indexNums1;  ///< not yet handed out in this cycle
    std::vector<int> indexNums2;  ///< handed out
    bool isInit = false;
    std::string downUrl;
    std::filesystem::path savePath, xmlPath;
};

}  // namespace QuenlithTools
