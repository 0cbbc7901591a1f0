#pragma once

#include "engine/core/Calendar.h"
#include "framework/Vocabulary.h"
#include "framework/settings/QvDrembleSettings.h"

/// Where local notifications would be scheduled. The game sends none.
class NotificationHelper : public Component {
public:
    Ref<Quorvane::Internal::Settings::QvDrembleSettings> settings;
    bool isDailyReward = false;
    bool remoteConfigCallbackDone = false;
    int notifCount = 0;

    bool activate_notification() const { return settings->activateNotification; }
    static bool alreadyAskForNotif() { return PreferenceCodec::GetBool(AskedKey, false); }
    static void set_alreadyAskForNotif(bool asked) { PreferenceCodec::SetBool(AskedKey, asked); }

    /// 19:00 local time, that many days from today.
    static DateTime GetNextDay(int day) { return Calendar::LocalNow().Date().AddSeconds((day * 24.0 + 19) * 3600); }

    void ActivateNotif() {}
    void CancelAllNotification() {}
    void DOStart() {}
    void ResetAppBadgeIcon() {}
    void RegisterForNotif() {}
    void ScheduleNotification() {}
    void SheduleNotificationDay(int /*day*/) {}
    Routine AskForNotif() { co_return; }

private:
    static constexpr const char* AskedKey = "alreadyAskForNotif";
};

/// The same for reminders of the daily reward and the wheel of fortune.
class NotifAndDailyRewardHelper : public Component {
public:
    static inline Ref<NotifAndDailyRewardHelper> instance;

    Ref<NotificationHelper> notificationHelper;

    Routine DODailyReward() { co_return; }
    static void ResetAllNotifications() {}
    static void ScheduleNotif(int /*hours*/, int /*minutes*/, int /*seconds*/, const std::string& /*title*/,
                              const std::string& /*body*/, const std::string& /*subtitle*/) {}
    static void ScheduleNotifWheelOfFortune(int /*hours*/, int /*minutes*/, int /*seconds*/) {}
};
