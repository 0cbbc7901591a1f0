#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"

/// AES-256 of texts, in CBC mode and as Base64. A key is padded with spaces or cut to 32 bytes, a vector to 16.
class AESUtils {
public:
    /// None when the cipher fails. The usual vector is the "aesKey" setting.
    static std::optional<std::string> AESEncrypt(const std::string& data, std::string key,
                                                 std::string vector = _aesKeyStr());
    /// Throws when `data` is not Base64.
    static std::optional<std::string> AESDecrypt(const std::string& data, std::string key,
                                                 std::string vector = _aesKeyStr());

    /// Letters and digits from the system's random source.
    static std::string GetRandomKey(int n);

private:
    static std::string _aesKeyStr();
};

namespace QuenlithTools::Utils {

/// A text's 16-bit units as bytes, low byte first.
struct StringBytesConverter {
    static std::string ConvertToBytes(std::u16string_view text);
    /// Throws for an odd number of bytes.
    static std::u16string ConvertToString(std::string_view bytes);
};

}  // namespace QuenlithTools::Utils

/// Time stamps: whole milliseconds since the start of 1970, as decimal text.
struct Utility {
    static std::string DateTimeToStamp(DateTime time) { return std::to_string(time.UnixMilliseconds()); }
    /// Throws when the text is no number, or lies outside the calendar.
    static DateTime StampToDateTime(const std::string& stamp);
};

/// One file to download.
struct DownloadUnit {
    std::string name, downUrl, savePath, md5;
    int size = 0;
    bool isDelete = false;
    std::function<void(const std::string&)> onError;
    std::function<void(float)> onProgress;
    std::function<void()> onComplete;
};

/// The settings that the kit's music game starts from.
struct GameConfig {
    static constexpr bool isTest = false;
    static constexpr int maxEnergy = 30, startCoins = 0, startTheme = 0, revives = 1;
    static constexpr float sensitivity = 1, volume = 1;
    static constexpr bool vibration = true;

    static inline std::string packageName, storeId, analyticsKey;
    static inline std::string songListUrl, levelUrl, avatarUrl;
    static inline std::string songListPath = "Songs/list.json", levelPath = "Levels/", avatarPath = "Avatars/";
    static inline std::vector<std::string> levelNames, musicNames, cubeColors, skins;
    static inline std::vector<int> respawnCounts, diamondPrices;

    static std::string AesKey();
};
