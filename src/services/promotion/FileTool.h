#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"

class AudioClip;
class Sprite;

namespace QuenlithTools {

/// A sprite that owns its texture, as a picture loaded during play must.
Ref<Sprite> MakePictureSprite(std::string_view encodedBytes);

/// Downloads and file utilities. Errors of the file system reach the caller, except where a name begins with "Safe".
class FileTool {
public:
    using Path = std::filesystem::path;
    using FileExecuteHandle = std::function<void(const Path&)>;
    /// None lets every name through; an empty list only those without a dot.
    using Extensions = std::optional<std::vector<std::string>>;
    enum class TextEncoding { Latin1, Utf8, Utf16BigEndian, Utf16LittleEndian };

    /// Tells an answer that is what was asked for from, say, a sign-in page that a network put in its place.
    using Acceptance = std::function<bool(std::string_view body)>;

    /// Writes a chunk a frame beside `savePath`, then renames. After any failure, an answer that `accepts` refuses
    /// included, the old file is as it was.
    static Routine DownLoadFile(std::string url, Path savePath, std::function<void(bool)> OnDownloadCompleteEvent,
                                std::function<void(float)> OnDownloadProgressEvent, Acceptance accepts = {});
    /// Reports (true, progress) every frame, then (true, 1) or (false, 0).
    static Routine DownLoadFile(std::string url, Path savePath, std::function<void(bool, float)> OnDownloadEvent);

    /// These take a web address or a local path. The caller owns what it is given; a picture that fails is not
    /// reported.
    static Routine IEGetSprite2dFromUrl(std::string url, std::function<void(Ref<Sprite>)> result);
    static Routine GetAudioClipFromPatch(std::string url, std::function<void(Ref<AudioClip>)> CompleteEvent);
    static Ref<Sprite> GetSprite2dFromFile(const Path& path);
    static std::string GetBytesFromFile(const Path& path);

    static bool CompareFiles(const Path& path1, const Path& path2);
    static void CreatPath(const Path& folder);
    static void CreatFilePath(const Path& file);
    static void ChangeFileName(const Path& path, const Path& newPath);

    /// These three overwrite. `CopyFiles` leaves out the subfolders.
    static void CopyFile(const Path& source, const Path& target);
    static void CopyFiles(const Path& source, const Path& target);
    static void CopyFolder(const Path& source, const Path& target);
    /// An existing file is an error to the first, and is skipped by the second.
    static void CopyDirectory(const Path& source, const Path& destination);
    static void SafeCopyDirectory(const Path& source, const Path& destination);
    /// Both leave the folder itself.
    static void DeleteDirectory(const Path& folder);
    static void SafeDeleteDirectory(const Path& folder);

    static std::string RemoveExpandName(const std::string& name) { return Path(name).replace_extension(); }
    static std::string GetExpandName(const std::string& name) { return Path(name).extension(); }
    static std::string GetFileNameByPath(const Path& path) { return path.filename(); }
    static std::string GetFileNameByString(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    static std::string GetUpperPath(const std::string& path);

    static bool ExpandFilter(const std::string& name, const Extensions& extensions);
    /// A folder's own files come before those of its subfolders.
    static std::vector<Path> GetAllFileNamesByPath(const Path& folder, const Extensions& extensions = {});
    static void RecursionFileExecute(const Path& folder, const std::optional<std::string>& extension,
                                     const FileExecuteHandle& handler);

    /// Throws when the last sequence is cut off.
    static bool IsUTF8Bytes(std::string_view bytes);
    static TextEncoding GetEncodingType(const Path& file);
    /// With no destination it writes over the source.
    static void ConvertFileEncoding(const Path& source, const Path& destination, TextEncoding encoding);
};

}  // namespace QuenlithTools
