#pragma once

// General-purpose components of the tool kit, which no scene of this game holds.

#include "engine/net/Http.h"
#include "engine/scene/Object.h"

class Console;
namespace Ui {
class Frame;
}

/// The content of a vertical list that keeps only a screenful of items, and moves them round as it scrolls.
/// It stands two levels below its scroll view.
class LoopScrollContent : public Component {
public:
    Ref<Object> itemTemplate;
    Ref<Object> scrollView;  ///< the viewport
    Vec2 itemSizeDelta;
    int listCount = 0;

    void InitView();
    /// For the scroll view's `onValueChanged`.
    virtual void OnDrag();
    virtual void SetItemData(Object& /*item*/, int /*index*/) {}
    virtual void ReloadData(int /*index*/) {}

protected:
    std::vector<Ref<Object>> ListItmes;

private:
    Ui::Frame& Content() const;
    void Show(Object& item, int index);

    int itemShowMaxNum = 0;
    int topIndex = 1, bottomIndex = 0;
};

/// The client of a user-account service, whose address is the "accountServerUrl" setting.
class HttpSever : public Component {
public:
    /// Whether the service accepted the request, and its answer.
    using Callback = std::function<void(bool, const std::string&)>;

    static Ref<HttpSever> Instance();
    static bool CheckDataCode(const std::string& answer);

    void QuickLogin(const std::string& imei, const std::string& user_name, Callback callback);
    void ThridLogin(const std::string& openID, const std::string& user_name, Callback callback);
    void GetUserInfo(const std::string& userId, Callback callback);
    void UpdateUserInfo(const std::string& userId, const std::string& gameData, Callback callback);

private:
    enum class Method { Get, Post };
    void Send(Method method, const std::string& path, const Http::Fields& fields, Callback callback);

    static inline Ref<HttpSever> _instance;
    std::string httpUrl;
};

namespace QuenlithTools {

/// Tries out the statistics, the banner and the bridge, with two buttons under "Canvas".
class Test : public Component {
    void OnStart() override;
};

/// Reads the device's location once, and prints it.
class TestLocationService : public Component {
public:
    Ref<Console> console;

private:
    void OnStart() override;
    Routine Locate();
    void Print(const std::string& line) const;
};

/// Logs its rotation.
class Testmmmm : public Component {
    void OnStart() override;
};

}  // namespace QuenlithTools
