#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MemoryUse.h"

namespace Figures {

/// The anonymous memory of this process at one moment, and who holds it.
struct MemoryPicture {
    double totalMb = 0;  ///< the kernel's RssAnon, which the budget is
    double mapsMb = 0;   ///< what the maps add up to, which should be the same
    std::array<double, MemoryUse::OwnerCount> ownersMb{};
    /// The allocator's: in use by what no count covers, and free but still resident; known only where its areas and
    /// blocks could all be found.
    double heapElseMb = 0, heapFreeMb = 0;
    bool heapKnown = false;
    /// Outside the allocator: mappings of their own (the driver's compiled shaders, thread stacks, the graphics
    /// library's own pools), pages of libraries that the loader has written to, and smaller pieces.
    std::vector<double> blocksMb;
    double libraryPagesMb = 0, restMb = 0;
    bool taken = false;  ///< false where the kernel's map could not be read

    static MemoryPicture Take();
    void Print(std::string_view moment) const;
};

/// RssAnon, from the kernel's cheapest report.
double AnonymousMb();

/// Watches the anonymous memory every few milliseconds on a thread of its own, so that a peak inside a long frame is
/// seen too, and keeps a picture of the highest moment. A picture reads the whole map, which a timed run may not want.
class MemoryWatch {
public:
    explicit MemoryWatch(bool picturesPeaks = true);
    ~MemoryWatch();

    /// From now on what is seen counts towards this stretch's peak, and is pictured at its peak.
    void Begin(const std::string& stretch);
    double PeakMb(const std::string& stretch) const;
    /// Of the stretch's highest moment.
    MemoryPicture PeakPicture(const std::string& stretch) const;
    /// The highest since it was last asked, in any stretch or none.
    double TakePeakMb();

private:
    struct Peak {
        double mb = 0;
        std::optional<MemoryPicture> picture;
    };

    void Watch();

    mutable std::mutex guard;
    std::map<std::string, Peak> peaks;
    std::string current;
    double highestMb = 0;
    const bool picturesPeaks;
    std::atomic<bool> stopping = false;
    std::thread watcher;
};

}  // namespace Figures
