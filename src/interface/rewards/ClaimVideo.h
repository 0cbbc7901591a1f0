#pragma once

#include <functional>
#include <string>

class UIPanelContainer;

/// The video of a claim panel's ×5. Its answer comes some frames after the video has left the screen, and a plain claim
/// tapped in between would be paid in its place, so from the tap until the answer the panel takes no touch.
class ClaimVideo {
public:
    /// Plays a video, then tells `answer` whether it was watched to its end and paid for. False, with the panel left as
    /// it was, when no video is ready.
    bool Watch(UIPanelContainer& panel, const std::string& place, const std::string& placement,
               std::function<void(bool paid)> answer);
    /// A video is out, and its answer hasn't come back.
    bool IsOut() const { return out; }

private:
    bool out = false;
};
