/*
 * Resets the flags on restart and decides authority, which is denied only to a multiplayer device
 * that is not master.
 */
#include "platform/first_person/GameplayFlags.h"

#include "platform/core/ProcessState.h"

namespace first_person {
namespace {

const core::ResetOnRestart resetFlags{[] {
    GameplayFlags::IsMultiplayer = false;
    GameplayFlags::IsMaster = true;
}};

} // namespace

bool GameplayFlags::isAuthority() { return !IsMultiplayer || IsMaster; }

} // namespace first_person
