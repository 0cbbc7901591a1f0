// Where the anonymous memory of this process lies, from the kernel's map of it.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "Figures.h"

namespace {

struct Share {
    double heapMb = 0, librariesMb = 0, restMb = 0;
    std::vector<double> blocksMb;  ///< mappings of their own, which the allocator and the driver make for large buffers
};

constexpr double LargeBlockMb = 1;

}  // namespace

// Reads the map once, adding each mapping's anonymous part to one share, then prints the sums. If
// the map cannot be opened, the loop never runs and zeros are printed.
void Figures::AnonymousMemoryAt(std::string_view moment) {
    std::ifstream map("/proc/self/smaps");
    Share share;
    std::string name;
    for (std::string line; std::getline(map, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // A mapping starts with its address range, as in "1000-2000"; the detail lines below it
        // start with a word ending in a colon.
        if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode;
            words >> permissions >> offset >> device >> inode;
            // Reading past the end of a line leaves the string as it was, so without this a
            // nameless mapping would be counted under the previous one's name.
            name.clear();
            words >> name;
        } else if (first == "Anonymous:") {
            double kb = 0;
            words >> kb;
            const double mb = kb / 1024;
            // Names are tried before size: 3 MB of a library's pages count as library, while 3 MB
            // without a name become a block and 0.5 MB goes to the rest.
            if (name == "[heap]") {
                share.heapMb += mb;
            } else if (name.starts_with("/")) {
                share.librariesMb += mb;
            } else if (mb >= LargeBlockMb) {
                share.blocksMb.push_back(mb);
            } else {
                share.restMb += mb;
            }
        }
    }
    std::ranges::sort(share.blocksMb, std::greater());
    double blocks = 0;
    std::string each;
    for (const double mb : share.blocksMb) {
        blocks += mb;
        each += fmt::format("{}{:.1f}", each.empty() ? "" : " ", mb);
    }
    fmt::print(
        "  anonymous memory {}, in MB: heap {:.1f}; {} blocks of their own {:.1f} ({}); copied library pages "
        "{:.1f}; the rest {:.1f}\n",
        moment, share.heapMb, share.blocksMb.size(), blocks, each, share.librariesMb, share.restMb);
}
