#pragma once

#include <functional>

#include "framework/Vocabulary.h"
#include "framework/components/TickedByChannel.h"

namespace Ui {
class Group;
class Image;
class Text;
}  // namespace Ui

/// Turns the distance covered over all levels into a rank, each a little longer than the last.
class Progression : public Component {
public:
    /// The rank last shown.
    static inline int currentRanking = 1;

    int target = 1000;            ///< the length of the first rank
    int targetProgression = 200;  ///< what each further one adds
    Ref<Ui::Group> canvasGroupParent;
    Ref<Ui::Text> textRanking, textRankingProgression;
    Ref<Ui::Image> fillImage;
    int rank = 0;
    float rest = 0;      ///< of the distance, within the rank
    float nextRank = 0;  ///< the length of the rank

    /// Whether the meter is on screen.
    bool IsEnabled() const;
    void SetIsEnabled(bool on);

    int GetRealTargetForRanking(int r) const { return r <= 0 ? 0 : target + (r - 1) * targetProgression; }
    /// Counts from the previous saved distance up to the present one. The callback may be empty.
    void DOFill(const std::function<void()>& callback);
    void OnClickedStart();

private:
    void ShowDistance(float distance);
};

/// An icon that slides along a line as its racer moves along the course.
class UIRaceProgression : public QvMonoBehaviour, public TickedByChannel {
public:
    /// The line's ends, under the same parent as the icon.
    Ref<Object> refPos0, refPos1;
    Ref<GlobalFloat> progression;
    /// Off, it removes itself.
    Ref<GlobalBool> useThisIcon;

    void Init();
    void OnGameManagerStarted();
    void OnUpdate() { SetUIPosition(); }
    void SetUIPosition() { Owner().SetLocalPosition(pos0 + distance * progression->value); }

private:
    void OnWake() override;
    void OnEnable() override;

    bool isFirstEnabled = true;
    Vec3 pos0{0}, distance{0};
};

/// Keeps both racers' icons readable where they meet on the bar: the leader's is drawn over the other's, and the one
/// behind sinks from the line by as much as the two overlap, so that its face still shows under the leader's. With no
/// opponent both follow the player, and the player's icon covers the other. With the icons switched off, the sliders
/// are gone and it leaves them be.
class RaceIconsApart : public Component {
public:
    /// The two sliders, under one parent, and the picture that rides each.
    Ref<Object> playerSlider, opponentSlider, playerMark, opponentMark;
    /// Whether this race has an opponent: level at the start, the two racers still need both faces.
    Ref<GlobalBool> hasOpponent;
    float reach = 92;  ///< between the two middles, in the bar's units, below which they overlap
    float sink = 60;   ///< how far the one behind goes down when the two are level

private:
    void OnLate() override;
};
