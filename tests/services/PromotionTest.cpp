/*
 * Checks the promotion icon with its cache, the file and download helpers, the cipher and the
 * account client; where a server is needed, a local one gives scripted answers. In the promotion
 * tests its address goes into the settings at the start of Play, before the list is asked for. The
 * game then reads the XML list, stores the apps' pictures under Promotion/savePath and shows one
 * app at a time. The cache outlives a Play call, so some tests fill it first or start the game
 * repeatedly over the same folder.
 */
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "platform/Settings.h"
#include "services/device/KitComponents.h"
#include "services/device/Utilities.h"
#include "services/promotion/AppIcon.h"
#include "services/promotion/FileTool.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"
#include "support/PlayTest.h"
#include "support/StorageFaults.h"

namespace {

using QuenlithTools::FileTool;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

/// One pixel, red and then blue, a tenth of a second each.
std::string BlinkingGif() {
    const auto frame = [](char pixels) {
        // The explicit lengths are needed because the literals contain zero bytes, at the first of
        // which a plain conversion to std::string would stop. They must be changed together with
        // the literals.
        return std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02", 20) + pixels +
               std::string("\x01\0", 2);
    };
    return std::string("GIF89a\x01\0\x01\0\x80\0\0\xFF\0\0\0\0\xFF", 19) + frame('\x44') + frame('\x4C') + ";";
}

LocalServer::Answer ServePromotions(const LocalServer::Request& request) {
    if (request.target == "/icon.png") return {Bitmap(8, 8, Color::Green).EncodePng()};
    if (request.target == "/icon.gif") return {BlinkingGif()};
    if (request.target != "/V2/GameAndroid.xml") return {"", 404};
    std::string list = "<list><group>";
    // Two of the four must drop out: the installed one, and the one whose name would lead out of
    // the cache folder if it became part of a file name.
    for (const char* package : {"com.a.first", "com.a.installed", "../x", "com.a.second"}) {
        list += fmt::format(
            "<gift><title>App {0}</title><info>Fun</info><packagename>{0}</packagename><icon_imagePath>icon.png"
            "</icon_imagePath><icon_gifPath>icon.gif</icon_gifPath><icon_bannerPath>none</icon_bannerPath></gift>",
            package);
    }
    return {list + "</group></list>"};
}

using PromotionTest = PlayTest;

/// What a promotion server sends for the list and for each picture of its one app.
struct Served {
    // The tests fill this by position, so the order of the fields matters.
    std::string list, icon, gif, banner;
};

// The root's name can be chosen, which also allows the result to be nested in another list as a
// group.
std::string ListOfOne(const std::string& title, const std::string& root = "list") {
    return fmt::format(
        "<{1}><gift><title>{0}</title><info>Fun</info><packagename>com.a.kites</packagename>"
        "<icon_imagePath>icon.png</icon_imagePath><icon_gifPath>icon.gif</icon_gifPath>"
        "<icon_bannerPath>banner.png</icon_bannerPath></gift></{1}>",
        title, root);
}

/// Each file of the promotion cache, by its name, with its bytes.
std::map<std::string, std::string> CachedFiles(const Files::Path& cache) {
    // A map keeps the names sorted, and the ElementsAre check on the finished cache relies on that
    // order.
    std::map<std::string, std::string> files;
    for (const Files::Path& file : FileTool::GetAllFileNamesByPath(cache)) {
        files[file.filename()] = Files::Read(file).value_or("unreadable");
    }
    return files;
}

TEST_F(PromotionTest, TwoOfFourAppsRotateAndOnlyTheirPicturesAreCached) {
    Play([](Session& game) {
        const LocalServer server(ServePromotions);
        ::Settings::Set("promotionUrl", server.Url());
        LocalPhone::Get().packages.push_back({"com.a.installed"});
        Bot(game).Home();

        const Ref<AppIcon> icon = Object::FindFirst<AppIcon>();
        std::vector<std::string> shown;
        // The icon moves on to the next app when the player comes back from a race, so two visits
        // to the home screen show both. Their order is left open.
        for (int level = 0; level < 2; ++level) {
            game.Until(5, "App com.a.");
            game.Wait(0.5);
            shown.push_back(icon->GetCurApp()->packageName);
            if (level == 0) Bot(game).Race(), Bot(game).Home();
        }
        EXPECT_THAT(shown, UnorderedElementsAre("com.a.first", "com.a.second"));

        const Ref<Texture> animation = icon->gifImage->Owner().Get<Ui::Image>()->texture;
        // Frames last a tenth of a second, so each change is due within 0.2. The second red shows
        // that the animation loops.
        for (const Color colour : {Color::Red, Color::Blue, Color::Red}) {
            EXPECT_TRUE(game.WaitFor(0.2, [&] { return animation->GetPixel(0, 0) == colour; }));
        }

        game.Tap("Promotion");
        EXPECT_THAT(Journal::Take(Journal::Kind::Link), ElementsAre(HasSubstr("id=" + shown.back())));
        EXPECT_FALSE(icon->newIconImage->IsActiveSelf());

        std::vector<std::string> files;
        // The search covers the whole data folder, so a picture written outside savePath but
        // within that folder would turn up with a path that matches none of the four.
        for (const auto& file :
             FileTool::GetAllFileNamesByPath(Files::DataFolder(), std::vector<std::string>{"bytes"})) {
            files.push_back(file.lexically_relative(Files::DataFolder() / "Promotion/savePath"));
        }
        EXPECT_THAT(files, UnorderedElementsAre("com.a.first_icon_.bytes", "com.a.first_gif_.bytes",
                                                "com.a.second_icon_.bytes", "com.a.second_gif_.bytes"));
    });
}

TEST_F(PromotionTest, AnAppWhosePicturesFailInheritsNothingFromTheLast) {
    Play([](Session& game) {
        const LocalServer server(ServePromotions);
        ::Settings::Set("promotionUrl", server.Url());
        Bot(game).Home();
        game.Until(5, "App com.a.");
        const Ref<AppIcon> icon = Object::FindFirst<AppIcon>();
        // The still icon fades out to reveal the GIF, so an alpha of 0 means that a GIF has been
        // loaded and could be passed on to the next app.
        ASSERT_TRUE(game.WaitFor(5, [&] { return icon->iconImage->color.a == 0; }));

        // A reference to the live list, not a copy: the edits below have to reach the icon when it
        // refreshes.
        std::vector<QuenlithTools::AppData>& apps = QuenlithTools::PromoManager::GetInstance()->appList;
        for (QuenlithTools::AppData& app : apps) app.gifPath_down = "none";
        icon->RereshData();
        Await(game, "Promotion", 5);
        // A GIF left over from the app before would make the icon fade within these 8 seconds.
        EXPECT_FALSE(game.WaitFor(8, [&] { return icon->iconImage->color.a < 1; })) << "it has no GIF to fade to";

        // With neither picture to show, the button itself has to go.
        for (QuenlithTools::AppData& app : apps) app.iconPath_down = "none";
        icon->RereshData();
        EXPECT_FALSE(game.WaitFor(1, [&] { return game.FindButton("Promotion").has_value(); }));
    });
}

TEST_F(PromotionTest, PicturesThatOutliveTheirIconAreCachedWithoutAnError) {
    Play([](Session& game) {
        const LocalServer server(ServePromotions);
        ::Settings::Set("promotionUrl", server.Url());
        Ref<AppIcon> icon;
        // Stops as soon as an app is chosen, which is before its picture has arrived.
        ASSERT_TRUE(game.WaitFor(20, [&] { return (icon = Object::FindFirst<AppIcon>()) && icon->GetCurApp(); }));
        const std::string picture = icon->GetCurApp()->iconPath;
        // If the file were already there, the wait at the end would prove nothing.
        ASSERT_FALSE(std::filesystem::exists(picture));
        // From here the download has no icon to report to, yet it still has to store its picture.
        Destroy(icon->Owner());
        EXPECT_TRUE(game.WaitFor(5, [&] { return std::filesystem::exists(picture); }));
    });
}

TEST_F(PromotionTest, OnlyAnAnswerThatReadsAsWhatItIsForReplacesACachedFile) {
    const Files::Path cache = options.dataFolder / "Promotion/savePath";
    const auto visit = [](const Served& served) {
        // The returned function refers to served without copying it, so the Served object has to
        // live until Play is done.
        return [&served](Session& game) {
            const LocalServer server([&](const LocalServer::Request& request) -> LocalServer::Answer {
                const std::map<std::string, const std::string*> files{{"/V2/GameAndroid.xml", &served.list},
                                                                      {"/icon.png", &served.icon},
                                                                      {"/icon.gif", &served.gif},
                                                                      {"/banner.png", &served.banner}};
                const auto file = files.find(request.target);
                return file == files.end() ? LocalServer::Answer{"", 404} : LocalServer::Answer{*file->second};
            });
            ::Settings::Set("promotionUrl", server.Url());
            // The three pictures are asked for even when the served list is rubbish, because the
            // cached list then stands in and names the same app.
            EXPECT_TRUE(game.WaitFor(20, [&] { return server.Requests().size() == 4; }))
                << "the list and three pictures";
            game.Wait(1);
        };
    };
    const std::string png = Bitmap(8, 8, Color::Green).EncodePng(), gif = BlinkingGif();
    const Served good{ListOfOne("Kites"), png, gif, png};
    const std::string junk = "\xff\xfe<<<{{{";
    const std::string signIn = R"(<html><body><svg width="24" height="24"><circle cx="12" cy="12" r="10"/></svg>)"
                               R"(<form action="/login">Sign in to use this network</form></body></html>)";
    // This page is well-formed XML and even holds a gift element, so parsing alone can't tell it
    // from a list.
    const std::string strictSignIn =
        R"(<?xml version="1.0"?><!DOCTYPE html><HTML xmlns="http://www.w3.org/1999/xhtml">)"
        "<body><gift>Sign in for a free month</gift></body></HTML>";
    // The second gift is complete, yet one gift without its info must be enough to refuse the
    // whole list.
    const std::string giftWithoutInfo =
        "<list><gift><title>Kites</title><packagename>com.a.kites</packagename></gift>" + ListOfOne("Kites", "group") +
        "</list>";
    // Losing the last byte takes the final bracket of the XML, the last byte of the PNG and the
    // closing semicolon of the GIF, so an almost complete file must still be refused.
    const auto cut = [](const std::string& whole) { return whole.substr(0, whole.size() - 1); };
    const std::pair<const char*, Served> spoilers[] = {
        {"junk", {junk, junk, junk, junk}},
        {"a sign-in page", {signIn, signIn, signIn, signIn}},
        {"a sign-in page that is also XML", {strictSignIn, strictSignIn, strictSignIn, strictSignIn}},
        {"files cut short", {cut(good.list), cut(png), cut(gif), cut(png)}},
        {"a list with a gift that can't be read", {giftWithoutInfo, junk, junk, junk}},
    };

    // The old list can be read and must survive bad answers. The icon beside it can't be decoded,
    // yet it too may give way only to a real picture.
    Files::Write(cache / "Game.xml", ListOfOne("Kites of old"));
    Files::Write(cache / "com.a.kites_icon_.bytes", "a picture that no longer loads");
    const std::map<std::string, std::string> before = CachedFiles(cache);
    // The rounds share one cache, and each is compared with the state before the first, so damage
    // done by one round would show.
    for (const auto& [spoiler, served] : spoilers) {
        Play(visit(served));
        EXPECT_EQ(CachedFiles(cache), before) << spoiler;
    }

    // The same visit with proper answers replaces both old files and adds the two that were
    // absent, which shows that the refusals above were due to the content.
    Play(visit(good));
    EXPECT_THAT(CachedFiles(cache),
                ElementsAre(Pair("Game.xml", good.list), Pair("com.a.kites_banner_.bytes", png),
                            Pair("com.a.kites_gif_.bytes", gif), Pair("com.a.kites_icon_.bytes", png)));
}

TEST_F(PromotionTest, ACachedFileThatCannotBeReadIsLeftAsItIsForTheNextStart) {
    const Files::Path cache = options.dataFolder / "Promotion/savePath";
    const std::string green = Bitmap(8, 8, Color::Green).EncodePng(), red = Bitmap(8, 8, Color::Red).EncodePng();
    Files::Write(cache / "Game.xml", ListOfOne("Kites of old"));
    // The pictures in the cache are valid, so the simulated read error is the one thing wrong with
    // the file under test.
    for (const char* picture : {"icon", "gif", "banner"})
        Files::Write(cache / fmt::format("com.a.kites_{}_.bytes", picture),
                     std::string_view(picture) == "gif" ? BlinkingGif() : green);
    const std::map<std::string, std::string> before = CachedFiles(cache);
    // What the server sends would replace each, if it could be read.
    const std::pair<const char*, const char*> unreadable[] = {{"Game.xml", "/V2/GameAndroid.xml"},
                                                              {"com.a.kites_icon_.bytes", "/icon.png"}};
    for (const auto& [file, asked] : unreadable) {
        SCOPED_TRACE(file);
        // The fault has to be in place before the game starts, as the cache is read early. EIO
        // reports a failing read, which is different from a file that does not exist.
        beforeStart = [file] { StorageFaults::FailReads(file, EIO); };
        expectedErrors = 1;
        Play([&, asked](Session& game) {
            const LocalServer server([&](const LocalServer::Request& request) -> LocalServer::Answer {
                if (request.target == "/V2/GameAndroid.xml") return {ListOfOne("Kites")};
                if (request.target == "/icon.png") return {red};
                return {"", 404};
            });
            ::Settings::Set("promotionUrl", server.Url());
            // Seeing the request proves that the game went to the server for the unreadable file;
            // without it, an unchanged file would mean little. The extra second leaves time for a
            // wrongful write.
            EXPECT_TRUE(game.WaitFor(
                20, [&] { return std::ranges::count(server.Requests(), asked, &LocalServer::Request::target); }));
            game.Wait(1);
        });
        EXPECT_EQ(CachedFiles(cache).at(file), before.at(file));
    }
}

TEST_F(PromotionTest, AListUnderARootOfItsOwnIsReadAndCached) {
    const std::string list = R"(<?xml version="1.0" encoding="utf-8"?>)" + ListOfOne("Kites", "apps");
    Play([&](Session& game) {
        const LocalServer server([&](const LocalServer::Request& request) -> LocalServer::Answer {
            // Only the list is special here; the pictures come from the common answers, which have
            // no banner.png and give 404 for it.
            return request.target == "/V2/GameAndroid.xml" ? LocalServer::Answer{list} : ServePromotions(request);
        });
        ::Settings::Set("promotionUrl", server.Url());
        Bot(game).Home();
        game.Until(5, "Kites");
    });
    // The cache must hold the bytes as they were sent, with the XML declaration.
    EXPECT_EQ(Files::Read(options.dataFolder / "Promotion/savePath/Game.xml"), list);
}

TEST_F(PromotionTest, WithNoAddressNothingShows) {
    Play([](Session& game) {
        Bot(game).Home();
        EXPECT_FALSE(game.FindButton("Promotion"));
        EXPECT_FALSE(game.Sees("AD"));
    });
}

class FileToolTest : public EngineTest {
protected:
    /// None when it never reported.
    std::optional<bool> Download(const std::string& url, const Files::Path& to) {
        std::optional<bool> result;
        const RoutineHandle download = StartGlobalRoutine(FileTool::DownLoadFile(
            url, to, [&](bool ok) { result = ok; }, [this](float share) { progress.push_back(share); }));
        while (download.IsRunning()) RunFrames();
        return result;
    }

    const Files::Path folder = Files::DataFolder() / "downloads";
    std::vector<float> progress;
};

TEST_F(FileToolTest, ADownloadReplacesItsFileWholeOrNotAtAll) {
    // 51200 bytes arrive in steps of 20480: 20480 is 0.4 of the whole, 40960 is 0.8, and the
    // remaining 10240 bring it to 1.
    const std::string body(51200, 'x');
    const LocalServer server([&](const LocalServer::Request& request) {
        // The third field makes the server break off the body, so a download can fail under a
        // status of 200.
        return LocalServer::Answer{body, request.target == "/bad" ? 500 : 200, request.target == "/short"};
    });
    EXPECT_EQ(Download(server.Url("/good"), folder / "a"), true);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.4f), FloatEq(0.8f), FloatEq(1)));

    // The content differs from what the server sends, so the last check can tell whether a failed
    // or stopped download touched it.
    Files::Write(folder / "a", "old");
    EXPECT_EQ(Download(server.Url("/bad"), folder / "a"), false);
    EXPECT_EQ(Download(server.Url("/short"), folder / "b"), false);
    // The target lies below "a", which is a file, so no folder can be made for it.
    EXPECT_EQ(Download(server.Url("/good"), folder / "a/cannot be"), false) << "a write error is a failure";

    // The handle is declared before the routine starts so that the progress callback can use it to
    // stop the download midway.
    RoutineHandle interrupted;
    interrupted = StartGlobalRoutine(
        FileTool::DownLoadFile(server.Url("/good"), folder / "a", {}, [&](float) { interrupted.Stop(); }));
    while (interrupted.IsRunning()) RunFrames();

    // Neither the file "b" nor a partial file from the broken or stopped downloads may remain.
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(folder), ElementsAre(folder / "a"));
    EXPECT_EQ(Files::Read(folder / "a"), "old");
}

TEST_F(FileToolTest, ATextsEncodingIsRecognisedAndConverted) {
    using enum FileTool::TextEncoding;
    // The same two characters in four encodings. The UTF-16 texts begin with a byte order mark and
    // contain zero bytes, hence their explicit length of 6; E9 followed by "!" is not valid UTF-8,
    // which leaves Latin-1.
    const std::pair<std::string, FileTool::TextEncoding> cases[] = {{"é!", Utf8},
                                                                    {"\xE9!", Latin1},
                                                                    {{"\xFE\xFF\0\xE9\0!", 6}, Utf16BigEndian},
                                                                    {{"\xFF\xFE\xE9\0!\0", 6}, Utf16LittleEndian}};
    for (const auto& [bytes, encoding] : cases) {
        Files::Write(folder / "text", bytes);
        EXPECT_EQ(FileTool::GetEncodingType(folder / "text"), encoding);
        // Whichever encoding it started in, the file itself must end up as the two Latin-1 bytes.
        FileTool::ConvertFileEncoding(folder / "text", "", Latin1);
        EXPECT_EQ(Files::Read(folder / "text"), "\xE9!");
    }
}

TEST_F(FileToolTest, FoldersAreCopiedAndEmptiedWithAllBelowThem) {
    Files::Write(folder / "from/deep/b.png", "b");
    Files::Write(folder / "from/z.png", "z");
    FileTool::CopyDirectory(folder / "from", folder / "to");
    // The files of a folder are listed before those of its subfolders, so z.png comes ahead of
    // deep/b.png.
    EXPECT_THAT(FileTool::GetAllFileNamesByPath(folder / "to"),
                ElementsAre(folder / "to/z.png", folder / "to/deep/b.png"));
    // Copying onto a folder that is already filled throws and does not overwrite.
    EXPECT_THROW(FileTool::CopyDirectory(folder / "from", folder / "to"), std::filesystem::filesystem_error);
    FileTool::SafeDeleteDirectory(folder / "to");
    // The contents go but the folder stays; is_empty would throw if it were missing.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "to"));
}

using KitTest = EngineTest;

TEST_F(KitTest, TheCipherPadsItsKeyAndVectorWithSpaces) {
    // Five characters fit in one 16-byte AES block, which makes 24 characters in Base64.
    EXPECT_EQ(AESUtils::AESEncrypt("hello", "key", "vector"), "s+1WdY+F20MMoqv/oVAKGg==");
    EXPECT_EQ(AESUtils::AESDecrypt("s+1WdY+F20MMoqv/oVAKGg==", "key", "vector"), "hello");
    // These 12 bytes are no whole number of 16-byte blocks, so decryption reports nothing instead
    // of returning garbage.
    EXPECT_EQ(AESUtils::AESDecrypt(Encoding::ToBase64("half a block"), "key"), std::nullopt);
    EXPECT_NE(AESUtils::GetRandomKey(16), AESUtils::GetRandomKey(16));
}

TEST_F(KitTest, TheAccountClientEncodesItsQueryAndChecksTheAnswersCode) {
    const LocalServer server([](const LocalServer::Request& request) {
        // Both answers have the same HTTP status and differ in the code inside the JSON, so the
        // client has to read the body to tell success from refusal.
        return LocalServer::Answer{request.method == "GET" ? R"({"head":{"code":"200"}})"
                                                           : R"({"head":{"code":"403"}})"};
    });
    ::Settings::Set("accountServerUrl", server.Url("/api"));
    std::vector<bool> accepted;
    const auto note = [&](bool ok, const std::string&) { accepted.push_back(ok); };
    HttpSever::Instance()->GetUserInfo("a&b", note);
    while (accepted.empty()) RunFrames();
    // The second call waits for the first answer, which fixes the order of the results.
    HttpSever::Instance()->QuickLogin("1", "me", note);
    while (accepted.size() < 2) RunFrames();

    EXPECT_THAT(accepted, ElementsAre(true, false));
    // An unencoded "&" would end the parameter after "a" and start another one named "b".
    EXPECT_EQ(server.Requests().front().target, "/api/user/msg?user_id=a%26b&aim_user_id=a%26b");
}

}  // namespace
