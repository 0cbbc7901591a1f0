#include "services/promotion/PromoManager.h"

#include <numeric>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/Settings.h"
#include "services/device/PlatformTool.h"
#include "services/promotion/FileTool.h"

namespace QuenlithTools {
namespace {

std::string NewMarkKey(const std::string& packageName) { return "appIsNew" + packageName; }

/// Words of letters, digits and underscores with single dots between. The name becomes a file name and a link.
bool IsPackageName(std::string_view name) {
    const auto allowed = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_' || c == '.'); };
    return !name.empty() && std::ranges::all_of(name, allowed) && !name.starts_with('.') && !name.ends_with('.') &&
           name.find("..") == std::string_view::npos;
}

AppData ReadApp(const pugi::xml_node& gift) {
    const auto text = [&](const char* element) -> std::string {
        const pugi::xml_node child = gift.child(element);
        if (!child) throw std::runtime_error(fmt::format("a gift has no {}", element));
        return child.text().get();
    };
    AppData app;
    app.name = text("title");
    app.description = text("info");
    app.appId = app.packageName = text("packagename");
    app.iconPath_down = text("icon_imagePath");
    app.gifPath_down = text("icon_gifPath");
    app.bannerPath_down = text("icon_bannerPath");
    return app;
}

// A network that signs its users in first answers every request with success and a page of its own, so an answer
// replaces a cached file only when it reads as what the file holds.

constexpr unsigned ListParsing = pugi::parse_default | pugi::parse_trim_pcdata;

/// The list's apps may stand under any root, so every document will do but a web page, which is what such a network
/// sends in its place, and one with a gift that the reader would stop at: it would hide every app after it.
bool IsList(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), ListParsing)) return false;
    std::string_view root = document.document_element().name();
    root.remove_prefix(root.rfind(':') + 1);  // a namespace's prefix, if any
    const auto sameLetter = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; };
    if (std::ranges::equal(root, std::string_view("html"), sameLetter)) return false;
    try {
        for (const pugi::xpath_node& gift : document.select_nodes("//gift")) ReadApp(gift.node());
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

bool IsPicture(std::string_view bytes) { return Bitmap::Decode(bytes).has_value(); }
/// An animation whose first frame loads loads whole, as it was not cut short, and this is asked each time an icon
/// shows: every frame of a large one would cost the game a few frames of its own.
bool IsAnimation(std::string_view bytes) { return bytes.starts_with("GIF") && IsPicture(bytes); }

bool HoldsWhatItShould(const std::filesystem::path& file, const FileTool::Acceptance& accepts) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes && accepts(*bytes);
}

}  // namespace

void PromoManager::Init() {
    if (!std::exchange(isInit, true)) Log::Info("PromoManager Init");
}

void PromoManager::OnStart() {
    downUrl = ::Settings::Get("promotionUrl");
    if (downUrl.empty()) return;
    if (!downUrl.ends_with('/')) downUrl += '/';
    savePath = Files::DataFolder() / "Promotion/savePath";
    xmlPath = savePath / "Game.xml";

    // A damaged copy is as good as none, so that a fresh list is read as soon as it comes.
    const bool cached = HoldsWhatItShould(xmlPath, &IsList);
    if (cached) ParsePathXml();
    DownloadXML(!cached);
}

void PromoManager::DownloadXML(bool parse) {
    const auto whenDone = [this, parse](bool) {
        if (parse) ParsePathXml();
    };
    StartRoutine(FileTool::DownLoadFile(downUrl + "V2/GameAndroid.xml", xmlPath, whenDone, {}, &IsList));
}

void PromoManager::ParsePathXml() {
    ParseXml(xmlPath);
    std::erase_if(appList, [](const AppData& app) { return AndroidTool::InstalledApk(app.packageName); });
    for (AppData& app : appList) {
        app.iconPath = savePath / (app.packageName + "_icon_.bytes");
        app.gifPath = savePath / (app.packageName + "_gif_.bytes");
        app.bannerPath = savePath / (app.packageName + "_banner_.bytes");
    }
    Log::Info("ParsePathXml解析完毕");
}

void PromoManager::ParseXml(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return;
    // pugixml skips a document type and never fetches an entity.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size(), ListParsing);
    if (!parsed) return Log::Error("{}", parsed.description());

    pugi::xpath_node_set gifts = document.select_nodes("//gift");
    gifts.sort();
    Log::Guard([&] {
        for (const pugi::xpath_node& gift : gifts) {
            AppData app = ReadApp(gift.node());
            if (IsPackageName(app.packageName)) appList.push_back(std::move(app));
        }
    });
}

int PromoManager::GetAppIndex() {
    if (appList.empty()) {
        Log::Info("这里还没解析完就返回了");
        return 0;
    }
    if (indexNums1.empty()) {
        indexNums1 = std::exchange(indexNums2, {});
        if (indexNums1.size() != appList.size()) {
            indexNums1.resize(appList.size());
            std::iota(indexNums1.begin(), indexNums1.end(), 0);
        }
    }
    const auto slot = indexNums1.begin() + Random::Range(0, static_cast<int>(indexNums1.size()));
    indexNums2.push_back(*slot);
    indexNums1.erase(slot);
    return indexNums2.back();
}

void PromoManager::DownloadAppData(int index, const PictureReady& action) {
    if (index < 0 || index >= std::ssize(appList)) return;
    DownloadAppIcon(appList[index], action);
    DownloadAppGIF(appList[index], action);
    DownloadAppBanner(appList[index], action);
}

void PromoManager::DownloadAppIcon(const AppData& app, const PictureReady& action) {
    Cache(app.iconPath_down, app.iconPath, &IsPicture, [action] { action(true, false, false); });
}

void PromoManager::DownloadAppGIF(const AppData& app, const PictureReady& action) {
    Cache(app.gifPath_down, app.gifPath, &IsAnimation, [action] { action(false, true, false); });
}

void PromoManager::DownloadAppBanner(const AppData& app, const PictureReady& action) {
    Cache(app.bannerPath_down, app.bannerPath, &IsPicture, [action] { action(false, false, true); });
}

void PromoManager::Cache(const std::string& serverPath, const std::string& file, const FileTool::Acceptance& accepts,
                         const std::function<void()>& onCached) {
    // A picture that no longer loads is asked for again.
    if (HoldsWhatItShould(file, accepts)) return onCached();
    const auto whenDone = [onCached](bool succeeded) {
        if (succeeded) onCached();
    };
    StartRoutine(FileTool::DownLoadFile(downUrl + serverPath, file, whenDone, {}, accepts));
}

bool PromoManager::IsNewApp(const std::string& packageName) {
    return Preferences::GetInt(NewMarkKey(packageName)) == 0;
}
void PromoManager::SetIsNewFasle(const std::string& packageName) { Preferences::SetInt(NewMarkKey(packageName), 1); }

int PromoManager::GetNewAppNum() const {
    return static_cast<int>(std::ranges::count_if(appList, &IsNewApp, &AppData::packageName));
}

}  // namespace QuenlithTools
