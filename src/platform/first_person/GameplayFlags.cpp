#include "platform/first_person/GameplayFlags.h"

#include "platform/core/ProcessState.h"

namespace first_person {
namespace {

const core::ResetOnRestart resetFlags{[] {
    GameplayFlags::IsMultiplayer = false;
    GameplayFlags::IsMaster = true;
}};

} // namespace
} // namespace first_person
