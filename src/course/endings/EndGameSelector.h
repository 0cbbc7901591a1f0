#pragma once

enum class EndGameType { Default, Chest, Jump, Podium };

/// Chooses what happens to the winner beyond the line.
class EndGameSelector {
public:
    // TODO: the jump, once the endings exist.
    static EndGameType GetCurrentEnding() { return EndGameType::Default; }
};
