/*
 * Holds a scrolling list that reuses its rows, a client for the account service, and small
 * components that try out device features. The list is laid out by `InitView`, after which
 * `OnDrag` moves rows from one end to the other as the content scrolls. The account calls differ
 * only in path and fields and share one `Send`, which reports through the callback. The test
 * components do their work from `OnStart`, and the location one continues in a routine.
 */
#include "services/device/KitComponents.h"

#include "engine/core/Log.h"
#include "engine/storage/Table.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/Analytics.h"
#include "platform/Location.h"
#include "platform/Settings.h"
#include "services/ads/AdmobManager.h"
#include "services/device/Console.h"
#include "services/device/PlatformTool.h"

Ui::Frame& LoopScrollContent::Content() const { return *Owner().Get<Ui::Frame>(); }

// Has to run before `OnDrag`, which relies on the row count and indices set here. Rows from an
// earlier call are hidden and then reused, and new ones are made only where children are lacking.
void LoopScrollContent::InitView() {
    // A viewport 480 high with rows of 120 gives 5, and the loop below shows one more, so six rows
    // circulate. The lower bound of 1 keeps a row height of zero from dividing by zero.
    itemShowMaxNum = Math::SaturateToInt(scrollView->Get<Ui::Frame>()->Size().y / std::max(itemSizeDelta.y, 1.f)) + 1;
    // `bottomIndex` is the list index of the first row shown and `topIndex` the one after it.
    // `OnDrag` keeps them one apart.
    topIndex = 1;
    bottomIndex = 0;
    Content().SetPivot(Ui::Anchor::Top);
    Content().SetSizeDelta({0, itemSizeDelta.y * static_cast<float>(listCount + 1)});

    for (const Ref<Object>& item : Owner().Children()) item->SetActive(false);
    for (int index = 0; index < std::min(itemShowMaxNum + 1, listCount); ++index) {
        if (index >= Owner().ChildCount()) ListItmes.push_back(Instantiate(itemTemplate, Owner()));
        Show(*Owner().Child(index), index);
    }
    Owner().Parent()->Parent()->Get<Ui::ScrollView>()->SetVerticalNormalizedPosition(1);
}

void LoopScrollContent::Show(Object& item, int index) {
    item.SetActive(true);
    // Rows hang down from the top, placed by their middle: with a height of 120, index 2 lies at
    // -300.
    item.SetLocalPosition({0, -itemSizeDelta.y * (static_cast<float>(index) + 0.5f), 0});
    SetItemData(item, index);
}

void LoopScrollContent::OnDrag() {
    const float rowsScrolled = Content().AnchoredPosition().y / itemSizeDelta.y;
    // A loop, since one drag may pass several rows. With a height of 120, an offset of 250, 20
    // entries and `itemShowMaxNum` 5, rows 0 and 1 are moved to show 6 and 7, and `topIndex` ends
    // at 3. The second condition stops the moves once the last entry is shown.
    while (rowsScrolled > static_cast<float>(topIndex) && topIndex + itemShowMaxNum < listCount) {
        const Ref<Object> first = Owner().Child(0);
        first->SetAsLastSibling();
        Show(*first, topIndex + itemShowMaxNum);
        bottomIndex = topIndex++;
    }
    // The way back: the last child goes to the front and shows the entry before the current first
    // one, until entry 0 is reached.
    while (rowsScrolled < static_cast<float>(bottomIndex) && bottomIndex > 0) {
        topIndex = bottomIndex--;
        const Ref<Object> last = Owner().Child(Owner().ChildCount() - 1);
        last->SetSiblingIndex(0);
        Show(*last, bottomIndex);
    }
}

Ref<HttpSever> HttpSever::Instance() {
    if (!_instance) {
        _instance = Object::Create("HttpSever")->Add<HttpSever>();
        _instance->Owner().KeepAcrossScenes();
        // Read once, when the instance is made; later changes to the setting don't reach it.
        _instance->httpUrl = ::Settings::Get("accountServerUrl");
    }
    return _instance;
}

bool HttpSever::CheckDataCode(const std::string& answer) {
    try {
        const Table code = Table::Parse(answer, "answer")["head"]["code"];
        // The code may come as text or as a number, so "200" and 200 both count as accepted.
        return code.IsText() ? code.As<std::string>() == "200" : code.As<int>() == 200;
    } catch (const TableError&) {
        return false;
    }
}

void HttpSever::QuickLogin(const std::string& imei, const std::string& user_name, Callback callback) {
    Send(Method::Post, "", {{"imei", imei}, {"user_name", user_name}}, std::move(callback));
}

void HttpSever::ThridLogin(const std::string& openID, const std::string& user_name, Callback callback) {
    Send(Method::Post, "/third", {{"openid", openID}, {"user_name", user_name}}, std::move(callback));
}

void HttpSever::GetUserInfo(const std::string& userId, Callback callback) {
    Send(Method::Get, "/user/msg", {{"user_id", userId}, {"aim_user_id", userId}}, std::move(callback));
}

void HttpSever::UpdateUserInfo(const std::string& userId, const std::string& gameData, Callback callback) {
    Send(Method::Post, "/userupdate", {{"user_id", userId}, {"per_data", gameData}}, std::move(callback));
}

void HttpSever::Send(Method method, const std::string& path, const Http::Fields& fields, Callback callback) {
    // The first field is the one that must be filled, so callers put the identifying value in
    // front. When it is empty nothing is sent and the callback isn't called.
    if (fields.front().second.empty()) return Log::Error("发送数据为空");
    const std::string address = httpUrl + path;
    const HttpRequest request =
        method == Method::Get ? Http::Get(address + "?" + Http::Query(fields)) : Http::PostForm(address, fields);
    request.OnDone(this, [address, callback = std::move(callback)](const HttpResponse& response) {
        // An answer with another code gives false along with its body, while a failed request
        // gives false and an empty text.
        if (response.Ok()) return callback(CheckDataCode(response.body), response.body);
        callback(false, "");
        Log::Info("{}  {}", address, response.error);
    });
}

namespace QuenlithTools {

void Test::OnStart() {
    // `action` is a plain function pointer, so only lambdas without captures can be passed.
    const auto onClick = [this](std::string_view button, void (*action)()) {
        Object::FindByName("Canvas")->Find(button)->Get<Ui::Button>()->onClick.Subscribe(this, action);
    };
    Statistics::Start(::Settings::Get("statisticsAppKey"), "google");
    onClick("Button", [] { Log::Info("启动登陆"); });
    AdmobManager::GetInstance()->ShowBanner();
    onClick("Button_buy", [] { AndroidTool::CallVoidFunction("buy"); });
}

void TestLocationService::OnStart() { StartRoutine(Locate()); }

Routine TestLocationService::Locate() {
    Log::Info("location service start");
    Print("Starting location service");
    Location::Start();

    int waitsLeft = 20;
    // Checks once a second for at most 20 waits, and gives control back to the engine between
    // checks.
    for (; Location::CurrentStatus() == Location::Status::Initializing && waitsLeft > 0; --waitsLeft) {
        Print("still initializing location");
        co_await WaitSeconds(1);
    }
    if (waitsLeft == 0) co_return Print("Location Timed out");
    if (Location::CurrentStatus() == Location::Status::Failed) co_return Print("Unable to determine device location");

    const Location::Fix fix = Location::LastFix();
    Print(fmt::format("Location: {} {} {} {} {}", fix.latitude, fix.longitude, fix.altitude, fix.horizontalAccuracy,
                      fix.timestamp));
    Location::Stop();
}

void TestLocationService::Print(const std::string& line) const { console->Append(line, true); }

void Testmmmm::OnStart() {
    Log::Info("{}", Owner().LocalEuler().x);
    Log::Info("{}", Owner().LocalRotation().x);
}

}  // namespace QuenlithTools
