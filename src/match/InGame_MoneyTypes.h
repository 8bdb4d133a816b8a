#pragma once

// The in-match money events that a participant's record turns into money, gold and its team's loss streak.
namespace match {

enum class InGame_MoneyTypes {
    Kill,
    FriendlyKill,
    HostageKill,
    HostageRescue,
    RoundWon,
    RoundLost,
    _30SecPrize,
    HeadshotKill,
    BombPlanted,
    BombDefused
};

} // namespace match
