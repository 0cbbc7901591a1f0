#pragma once

#include "framework/Vocabulary.h"

enum class EndGameType { Default, Chest, Jump, Podium };

/// Chooses what happens to the winner beyond the line, and switches the other endings off.
class EndGameSelector : public Component {
public:
    Ref<GlobalBool> IN_CHRONO_MODE;
    Ref<Object> DefaultWall;
    Ref<Object> DefaultArrivalLine;                        ///< for every ending but the jump
    Ref<Object> ChestEndGame, JumpEndGame, PodiumEndGame;  ///< each may be absent

    /// The ending of an ordinary race.
    static ::EndGameType GetCurrentEnding();

    ::EndGameType EndGameType() const { return _endGameType; }
    void Select(::EndGameType ending);

private:
    void OnWake() override;

    ::EndGameType _endGameType = ::EndGameType::Default;
};
