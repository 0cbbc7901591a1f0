/*
 * Fetches, copies, lists, deletes and re-encodes files, and turns downloaded or local bytes into
 * sprites and sounds. The routines wait for the web without blocking and report through callbacks,
 * while the rest work at once on the disk. Folder methods share one sorted listing, which treats a
 * linked folder as a file so that no walk follows links. The plain folder methods throw on
 * trouble, whereas those with Safe in their name pass over files they cannot copy or delete.
 */
#include "services/promotion/FileTool.h"

#include <bit>
#include <fstream>

#include <iconv.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Guid.h"

namespace fs = std::filesystem;

namespace QuenlithTools {
namespace {

// DownLoadFile writes this much per frame: a body of 50000 bytes takes three, ending at 20480,
// 40960 and 50000.
constexpr std::size_t ChunkBytes = 20480;

// Keeps the texture that was made for it, so the two share one lifetime.
class PictureSprite : public Sprite {
public:
    explicit PictureSprite(Ref<Texture> picture) : Sprite(picture) { owned.Reset(picture); }

private:
    Owned<Texture> owned;
};

/// A file being written beside its target. Unless it is committed, it leaves nothing behind. It never replaces a file
/// that could not be read, whose bytes wait for the next start.
class PartFile {
public:
    // The random suffix keeps two downloads of the same target from writing into one part file.
    explicit PartFile(const fs::path& file) : target(file), part(file.string() + "." + Guid::New().ToString()) {
        std::error_code ignored;
        // A folder that cannot be made shows up later, when the stream fails to open and Commit
        // returns false.
        fs::create_directories(target.parent_path(), ignored);
        stream.open(part, std::ios::binary);
    }
    PartFile(const PartFile&) = delete;
    // After a successful Commit the part has been renamed, and there is nothing left to remove.
    ~PartFile() { std::remove(part.c_str()); }

    bool Append(std::string_view bytes) { return stream.write(bytes.data(), std::ssize(bytes)).good(); }
    bool Commit() {
        // Closing flushes the last bytes, so good() must be asked afterwards to catch a failure
        // there. An earlier failed Append also leaves the stream bad, and the target is then not
        // touched.
        stream.close();
        return stream.good() && Files::MayReplace(target) && std::rename(part.c_str(), target.c_str()) == 0;
    }

private:
    fs::path target, part;
    std::ofstream stream;
};

// Covers https as well. A local path that begins with these letters is taken for the web too.
bool IsWebAddress(std::string_view url) { return url.starts_with("http"); }

/// Fills `response` from the web, or from a local file.
Routine Fetch(std::string url, std::shared_ptr<HttpResponse> response) {
    if (IsWebAddress(url)) {
        const HttpRequest request = Http::Get(url);
        co_await request.Done();
        *response = request.Response();
    } else if (std::optional<std::string> bytes = Files::Read(url)) {
        response->body = std::move(*bytes);
    } else {
        response->error = "the file cannot be read";
    }
}

/// Sorted, so that every walk has one order.
std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // A link to a folder is listed among the files, so a recursive walk cannot leave the tree
        // or circle through it.
        if ((entry.is_directory() && !entry.is_symlink()) == folders) entries.push_back(entry);
    }
    std::ranges::sort(entries);
    return entries;
}

template <class CopyOne>
void CopyTree(const fs::path& source, const fs::path& target, CopyOne copyOne) {
    // The target folder exists before copyOne runs. What happens to a file that is already there
    // is left to copyOne.
    fs::create_directories(target);
    for (const fs::path& file : Entries(source, false)) copyOne(file, target / file.filename());
    for (const fs::path& folder : Entries(source, true)) CopyTree(folder, target / folder.filename(), copyOne);
}

std::string_view ByteOrderMark(FileTool::TextEncoding encoding) {
    // Indexed by the encoding's number, as is Names in Recode, so the enum and both tables must
    // keep one order.
    return std::array{"", "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE"}[static_cast<int>(encoding)];
}

std::string Recode(std::string text, FileTool::TextEncoding from, FileTool::TextEncoding to) {
    constexpr std::array Names{"ISO-8859-1", "UTF-8", "UTF-16BE", "UTF-16LE"};
    const std::unique_ptr<void, int (*)(iconv_t)> converter(
        iconv_open(Names[static_cast<int>(to)], Names[static_cast<int>(from)]), &iconv_close);
    // Twice the size is always enough: one Latin-1 or ASCII byte becomes at most two bytes, and a
    // two-byte UTF-16 unit at most three in UTF-8.
    std::string recoded(text.size() * 2, '\0');
    char *in = text.data(), *out = recoded.data();
    std::size_t inLeft = text.size(), outLeft = recoded.size();
    if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        throw std::system_error(errno, std::generic_category(), "the text cannot be converted");
    }
    // Cuts off the part of the buffer that iconv did not fill.
    recoded.resize(recoded.size() - outLeft);
    return recoded;
}

}  // namespace

Ref<Sprite> MakePictureSprite(std::string_view encodedBytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(encodedBytes);
    if (!bitmap) return nullptr;
    return Assets::Make<PictureSprite>(Assets::Make<Texture>(std::move(*bitmap)));
}

Routine FileTool::DownLoadFile(std::string url, Path savePath, std::function<void(bool)> OnDownloadCompleteEvent,
                               std::function<void(float)> OnDownloadProgressEvent, Acceptance accepts) {
    const HttpRequest request = Http::Get(url, 30);
    co_await request.Done();
    const HttpResponse& response = request.Response();
    // The whole body is in memory by now, so a refused answer never reaches the disk. `accepts`
    // may be left empty, in which case any successful response will do.
    const bool accepted = response.Ok() && (!accepts || accepts(response.body));
    if (!accepted) {
        Log::Info("down fail:{}   {}", url, response.Ok() ? "the answer is not what was asked for" : response.error);
        co_return OnDownloadCompleteEvent(false);
    }

    const std::string_view body = response.body;
    PartFile file(savePath);
    // Stops early when a write fails. An empty body skips the loop and is committed as an empty
    // file.
    for (std::size_t written = 0; written < body.size() && file.Append(body.substr(written, ChunkBytes));) {
        written = std::min(written + ChunkBytes, body.size());
        if (OnDownloadProgressEvent)
            OnDownloadProgressEvent(static_cast<float>(written) / static_cast<float>(body.size()));
        co_await NextFrame();
    }
    // The completion callback runs once on either path, and true means that the target has been
    // replaced.
    OnDownloadCompleteEvent(file.Commit());
}

Routine FileTool::DownLoadFile(std::string url, Path savePath, std::function<void(bool, float)> OnDownloadEvent) {
    const HttpRequest request = Http::Download(url, savePath, 0);
    if (!request.IsDone()) Log::Info("开始下载");
    while (!request.IsDone()) {
        // While the download runs the flag is true, so a call with false comes only at the end and
        // means failure.
        OnDownloadEvent(true, request.Progress());
        co_await NextFrame();
    }
    const bool succeeded = request.Response().Ok();
    if (!succeeded) Log::Error("down fail:{}   {}", url, request.Response().error);
    OnDownloadEvent(succeeded, succeeded ? 1 : 0);
}

Routine FileTool::IEGetSprite2dFromUrl(std::string url, std::function<void(Ref<Sprite>)> result) {
    if (url.empty()) co_return Log::Info("URL is nothing.");
    if (!IsWebAddress(url) && !fs::exists(url)) co_return Log::Info("URL is not Exists.");

    const auto response = std::make_shared<HttpResponse>();
    co_await Fetch(url, response);
    if (!response->Ok()) co_return Log::Info("==error message{}", response->error);
    // `result` is called only with a finished sprite. A caller that must learn of a failure gets
    // no word of it here, unlike with GetAudioClipFromPatch.
    if (const Ref<Sprite> sprite = MakePictureSprite(response->body)) result(sprite);
}

Routine FileTool::GetAudioClipFromPatch(std::string url, std::function<void(Ref<AudioClip>)> CompleteEvent) {
    Log::Info("url: {}{}", IsWebAddress(url) ? "" : "file:///", url);
    const auto response = std::make_shared<HttpResponse>();
    co_await Fetch(url, response);
    if (!response->Ok()) Log::Error("读取音频失败:{}", response->error);
    // Always called, with null when the sound could not be fetched.
    CompleteEvent(response->Ok() ? AudioClip::Decode(response->body) : nullptr);
}

Ref<Sprite> FileTool::GetSprite2dFromFile(const Path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) Log::Info("file is nothing.");
    return bytes ? MakePictureSprite(*bytes) : nullptr;
}

std::string FileTool::GetBytesFromFile(const Path& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) Log::Error("File is not Exists");
    // An unreadable file and an empty one give the same result; only the log tells them apart.
    return std::move(bytes).value_or("");
}

bool FileTool::CompareFiles(const Path& path1, const Path& path2) {
    const std::optional<std::string> first = Files::Read(path1);
    // Two unreadable files do not count as equal, because the first must have been read.
    return first && first == Files::Read(path2);
}

void FileTool::CreatPath(const Path& folder) { fs::create_directories(folder); }

void FileTool::CreatFilePath(const Path& file) {
    // A bare file name such as "a.txt" has no parent, and an empty path is no folder that could be
    // created.
    if (file.has_parent_path()) CreatPath(file.parent_path());
}

void FileTool::ChangeFileName(const Path& path, const Path& newPath) {
    if (fs::exists(path)) fs::rename(path, newPath);
}

void FileTool::CopyFile(const Path& source, const Path& target) {
    // A missing source is passed over silently, and an existing target is overwritten.
    if (fs::exists(source)) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void FileTool::CopyFiles(const Path& source, const Path& target) {
    // Copies only the files directly in the folder, and expects the target folder to exist.
    for (const Path& file : Entries(source, false)) CopyFile(file, target / file.filename());
}

void FileTool::CopyFolder(const Path& source, const Path& target) {
    // Creating a missing source turns the copy into one of an empty folder, where the listing
    // would otherwise throw.
    CreatPath(source);
    CopyTree(source, target, &CopyFile);
}

void FileTool::CopyDirectory(const Path& source, const Path& destination) {
    // Without an overwrite option copy_file throws on an existing file, which ends the walk and
    // leaves what was copied so far.
    CopyTree(source, destination, [](const Path& from, const Path& to) { fs::copy_file(from, to); });
}

void FileTool::SafeCopyDirectory(const Path& source, const Path& destination) {
    std::error_code ignored;
    // Existing files are kept and the walk goes on. Only the copying of files is forgiving: a
    // folder that cannot be listed or created still throws.
    CopyTree(source, destination, [&](const Path& from, const Path& to) { fs::copy_file(from, to, ignored); });
}

void FileTool::DeleteDirectory(const Path& folder) {
    // Empties the folder but keeps the folder itself.
    for (const bool folders : {true, false}) {
        for (const Path& entry : Entries(folder, folders)) fs::remove_all(entry);
    }
}

void FileTool::SafeDeleteDirectory(const Path& folder) {
    std::error_code ignored;
    // Gathered before anything is deleted, since removing entries during the iteration could
    // disturb it. A missing folder gives an empty list.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, ignored), {});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) SafeDeleteDirectory(entry);
        // Removes a file, a link or an emptied folder. A subfolder in which something could not be
        // deleted stays, because remove takes only empty ones.
        fs::remove(entry, ignored);
    }
}

std::string FileTool::GetUpperPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "a/b/c.txt" gives "a/b", while "c.txt" and "/c.txt" both give an empty text.
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool FileTool::ExpandFilter(const std::string& name, const Extensions& extensions) {
    if (!extensions) return true;
    // No filter lets every name through, but an empty list asks for names without a dot. Otherwise
    // extensions come without their dot and match by case: "png" takes "a.png" and not "a.PNG".
    if (extensions->empty()) return name.find('.') == std::string::npos;
    return std::ranges::any_of(*extensions,
                               [&](const std::string& extension) { return name.ends_with("." + extension); });
}

std::vector<FileTool::Path> FileTool::GetAllFileNamesByPath(const Path& folder, const Extensions& extensions) {
    std::vector<Path> files = Entries(folder, false);
    std::erase_if(files, [&](const Path& file) { return !ExpandFilter(file.filename(), extensions); });
    // A folder's own files come before those of its subfolders, each group in sorted order.
    for (const Path& subfolder : Entries(folder, true)) {
        std::ranges::move(GetAllFileNamesByPath(subfolder, extensions), std::back_inserter(files));
    }
    return files;
}

void FileTool::RecursionFileExecute(const Path& folder, const std::optional<std::string>& extension,
                                    const FileExecuteHandle& handler) {
    // The list is complete before the first call, so files that the handler adds are not visited.
    // An exception from the handler is logged and the next file follows; one from the listing
    // itself reaches the caller.
    for (const Path& file :
         GetAllFileNamesByPath(folder, extension ? Extensions(std::vector{*extension}) : std::nullopt)) {
        try {
            handler(file);
        } catch (const std::exception& error) {
            Log::Error("RecursionFileExecute Error :{} Exception:{}", file.string(), error.what());
        }
    }
}

bool FileTool::IsUTF8Bytes(std::string_view bytes) {
    int awaited = 0;
    for (const char byte : bytes) {
        // The leading one bits give a byte's role: none for ASCII, one for a continuation, and two
        // to six for the start of a character of that many bytes.
        const int leadingOnes = std::countl_one(static_cast<unsigned char>(byte));
        // A continuation must come exactly when one is awaited. For "é", bytes C3 A9, the first
        // has two leading ones and sets awaited to 1; the second has one and brings it back to 0.
        if ((leadingOnes == 1) != (awaited > 0) || leadingOnes > 6) return false;
        awaited = awaited > 0 ? awaited - 1 : std::max(leadingOnes - 1, 0);
    }
    // A text that ends inside a character throws instead of returning false, and GetEncodingType
    // lets that through to its caller.
    if (awaited > 0) throw std::runtime_error("非预期的byte格式");
    return true;
}

FileTool::TextEncoding FileTool::GetEncodingType(const Path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    // UTF-16 is recognised only by its mark. Without a mark, plain ASCII counts as UTF-8, and
    // Latin-1 is what remains.
    for (const TextEncoding marked :
         {TextEncoding::Utf8, TextEncoding::Utf16BigEndian, TextEncoding::Utf16LittleEndian}) {
        if (bytes->starts_with(ByteOrderMark(marked))) return marked;
    }
    return IsUTF8Bytes(*bytes) ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

void FileTool::ConvertFileEncoding(const Path& source, const Path& destination, TextEncoding encoding) {
    const TextEncoding found = GetEncodingType(source);
    std::string text = GetBytesFromFile(source);
    // The old mark would otherwise be converted as part of the text and end up behind the new one.
    if (text.starts_with(ByteOrderMark(found))) text.erase(0, ByteOrderMark(found).size());
    // An empty destination rewrites the source in place. Recode runs before Write is called, so a
    // text that cannot be converted throws while the file is still untouched.
    Files::Write(destination.empty() ? source : destination,
                 std::string(ByteOrderMark(encoding)) + Recode(text, found, encoding));
}

}  // namespace QuenlithTools
