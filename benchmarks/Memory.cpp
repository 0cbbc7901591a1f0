// Where the anonymous memory of this process lies: the engine's counts of what each owner holds, the allocator's own
// figures for the rest of the heap, and the kernel's map for what lies outside it.

#include "Memory.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

namespace Figures {
namespace {

constexpr double Mb = 1 << 20;
constexpr double LargeBlockMb = 1;
/// The allocator gives each thread's heap a mapping of this size, aligned to it.
constexpr std::uintptr_t ThreadHeapSize = 64 << 20;
constexpr auto WatchEvery = std::chrono::milliseconds(5);
/// Readings taken a moment apart may differ by this much.
constexpr double HeapSlackMb = 0.5;
/// A new peak this much above the last picture is pictured again: a picture reads the whole map.
constexpr double PictureAgainMb = 0.25;

struct Mapping {
    std::uintptr_t start = 0, end = 0;
    std::string permissions, name;
    double anonymousMb = 0;
};

std::vector<Mapping> ReadMaps() {
    std::ifstream map("/proc/self/smaps");
    std::vector<Mapping> mappings;
    for (std::string line; std::getline(map, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            Mapping& mapping = mappings.emplace_back();
            const std::size_t dash = first.find('-');
            mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
            mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
            std::string offset, device, inode;
            words >> mapping.permissions >> offset >> device >> inode >> mapping.name;
        } else if (first == "Anonymous:" && !mappings.empty()) {
            double kb = 0;
            words >> kb;
            mappings.back().anonymousMb = kb / 1024;
        }
    }
    return mappings;
}

/// The allocator maps each large block apart, with its chunk's header at the start: the size, marked as mapped. The
/// kernel joins neighbouring mappings into one, so the headers are followed to its end. They are read through the
/// kernel, as a block may be unmapped while we look, and whatever does not read as a run of such headers is not one.
bool HoldsMappedChunks(const Mapping& mapping, int memory) {
    constexpr std::size_t IsMappedBit = 2, FlagBits = 7;
    constexpr int MostChunks = 1024;
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::uintptr_t at = mapping.start;
    for (int chunks = 0; chunks < MostChunks && at < mapping.end; ++chunks) {
        std::array<std::size_t, 2> header{};
        if (pread(memory, header.data(), sizeof(header), static_cast<off_t>(at)) != sizeof(header)) return false;
        const std::size_t size = header[1] & ~FlagBits;
        if (!(header[1] & IsMappedBit) || size == 0 || size % pageSize != 0 || size > mapping.end - at) return false;
        at += size;
    }
    return at == mapping.end;
}

/// A thread's heap is aligned to its reserved size, and the part not yet in use follows it, unusable.
bool IsThreadHeap(const Mapping& mapping, const Mapping* next) {
    return mapping.start % ThreadHeapSize == 0 && next && next->start == mapping.end &&
           next->permissions.starts_with("---") && next->end - mapping.start == ThreadHeapSize;
}

}  // namespace

double AnonymousMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024;
    }
    return 0;
}

MemoryPicture MemoryPicture::Take() try {
    MemoryPicture picture;
    const struct mallinfo2 heap = mallinfo2();
    const std::vector<Mapping> mappings = ReadMaps();
    picture.totalMb = AnonymousMb();

    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    double heapAreasMb = 0, mappedChunksMb = 0;
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        const Mapping& mapping = mappings[i];
        const double mb = mapping.anonymousMb;
        picture.mapsMb += mb;
        if (mb == 0) continue;
        const bool isAnonymous = mapping.name.empty();
        if (mapping.name == "[heap]" ||
            (isAnonymous && IsThreadHeap(mapping, i + 1 < mappings.size() ? &mappings[i + 1] : nullptr))) {
            heapAreasMb += mb;
        } else if (isAnonymous && memory >= 0 && HoldsMappedChunks(mapping, memory)) {
            mappedChunksMb += mb;
        } else if (mapping.name.starts_with("/")) {
            picture.libraryPagesMb += mb;
        } else if (mb >= LargeBlockMb) {
            picture.blocksMb.push_back(mb);
        } else {
            picture.restMb += mb;
        }
    }
    if (memory >= 0) close(memory);
    std::ranges::sort(picture.blocksMb, std::greater());

    // A software driver keeps its buffers and textures on our heap, as we keep ours.
    double countedMb = 0;
    for (int i = 0; i < MemoryUse::OwnerCount; ++i) {
        const auto owner = static_cast<MemoryUse::Owner>(i);
        picture.ownersMb[i] = static_cast<double>(MemoryUse::Bytes(owner)) / Mb;
        countedMb += picture.ownersMb[i];
    }
    const double inSmallBlocksMb = static_cast<double>(heap.uordblks) / Mb;
    picture.heapElseMb = inSmallBlocksMb + mappedChunksMb - countedMb;
    picture.heapFreeMb = heapAreasMb - inSmallBlocksMb;
    // Where the allocator lays its areas out otherwise, or its blocks cannot be read, the heap's share is not known:
    // it would show as less than nothing, with the missing part among the blocks of their own.
    picture.heapKnown = memory >= 0 && picture.heapElseMb > -HeapSlackMb && picture.heapFreeMb > -HeapSlackMb;
    picture.taken = true;
    return picture;
} catch (const std::exception&) {
    return {};  // a map that reads otherwise than expected
}

void MemoryPicture::Print(std::string_view moment) const {
    if (!taken) {
        fmt::print("  anonymous memory {}: not pictured\n", moment);
        return;
    }
    fmt::print("  anonymous memory {}: {:.1f} MB (RssAnon; the maps add up to {:.1f})\n", moment, totalMb, mapsMb);
    const auto mb = [this](MemoryUse::Owner owner) { return ownersMb[static_cast<int>(owner)]; };
    using enum MemoryUse::Owner;
    fmt::print(
        "    counted, in MB: meshes {:.1f}, placed for the frame {:.1f}, sent to the driver {:.1f}; physics {:.1f}; "
        "sounds {:.1f}; text {:.1f}; textures {:.1f}, the driver's copy of them and of the atlas pages {:.1f}; render "
        "targets and shadow map {:.1f}; back buffer {:.1f}; scene objects and their components {:.1f}\n",
        mb(Meshes), mb(MeshesPlaced), mb(MeshesSent), mb(Physics), mb(Sounds), mb(Text), mb(Textures), mb(TexturesSent),
        mb(Targets), mb(BackBuffer), mb(Objects));
    double blocks = 0;
    std::string each;
    for (const double block : blocksMb) {
        blocks += block;
        each += fmt::format("{}{:.1f}", each.empty() ? "" : " ", block);
    }
    if (heapKnown) {
        fmt::print("    the rest of the heap: in use {:.1f}, free {:.1f}\n", std::max(heapElseMb, 0.),
                   std::max(heapFreeMb, 0.));
    } else {
        fmt::print("    the rest of the heap: unknown, as the allocator's areas could not all be told apart\n");
    }
    fmt::print(
        "    outside the heap: {} blocks of their own {:.1f} ({}); copied library pages {:.1f}; the rest {:.1f}\n",
        blocksMb.size(), blocks, each, libraryPagesMb, restMb);
}

MemoryWatch::MemoryWatch(bool picturesPeaks) : picturesPeaks(picturesPeaks), watcher([this] { Watch(); }) {}

MemoryWatch::~MemoryWatch() {
    stopping = true;
    watcher.join();
}

void MemoryWatch::Begin(const std::string& stretch) {
    const std::scoped_lock lock(guard);
    current = stretch;
}

double MemoryWatch::PeakMb(const std::string& stretch) const {
    const std::scoped_lock lock(guard);
    const auto found = peaks.find(stretch);
    return found == peaks.end() ? 0 : found->second.mb;
}

MemoryPicture MemoryWatch::PeakPicture(const std::string& stretch) const {
    const std::scoped_lock lock(guard);
    const auto found = peaks.find(stretch);
    return found == peaks.end() ? MemoryPicture{} : found->second.picture.value_or(MemoryPicture{});
}

double MemoryWatch::TakePeakMb() {
    const std::scoped_lock lock(guard);
    return std::exchange(highestMb, 0);
}

void MemoryWatch::Watch() {
    // statm is the cheapest of the kernel's reports: resident pages, and those that files and shared memory back.
    const long pageSize = sysconf(_SC_PAGESIZE);
    while (!stopping) {
        std::ifstream statm("/proc/self/statm");
        long size = 0, resident = 0, shared = 0;
        statm >> size >> resident >> shared;
        const double now = static_cast<double>((resident - shared) * pageSize) / Mb;
        std::string pictured;
        {
            const std::scoped_lock lock(guard);
            highestMb = std::max(highestMb, now);
            if (!current.empty()) {
                Peak& peak = peaks[current];
                peak.mb = std::max(peak.mb, now);
                const bool isHigher = !peak.picture || now > peak.picture->totalMb + PictureAgainMb;
                if (picturesPeaks && isHigher) pictured = current;
            }
        }
        if (!pictured.empty()) {
            MemoryPicture taken = MemoryPicture::Take();
            if (!taken.taken) taken.totalMb = now;  // tried again only at a higher peak
            const std::scoped_lock lock(guard);
            std::optional<MemoryPicture>& kept = peaks[pictured].picture;
            if (!kept || taken.totalMb > kept->totalMb) kept = std::move(taken);
        }
        std::this_thread::sleep_for(WatchEvery);
    }
}

}  // namespace Figures
