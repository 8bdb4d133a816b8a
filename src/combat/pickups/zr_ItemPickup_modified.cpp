/*
 * Runs a pick-up from contact to removal. A contact leads to TryGiveTo, which finds the inventory,
 * checks the recipient and offers the item through targeted events, and then OnSuccess or OnFail
 * gives the sound and text. Success sets `m_Depleted`, which blocks further gifts, and the
 * per-frame update removes the object once its sound has ended. The same update watches the rigid
 * body and freezes it after it has come to rest. Enabling the object again resets both the
 * depletion and the freeze.
 */
#include "combat/pickups/zr_ItemPickup_modified.h"

#include "combat/pickups/zr_Respawner.h"
#include "localization/LocalizationDataDictionary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TargetedEvent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <fmt/format.h>

namespace combat {

using first_person::AmmoKind;
using first_person::ItemKind;
using first_person::MagazineKind;
using first_person::TargetedEvent;

namespace {

// A pick-up at rest stops being simulated this long after it fell asleep.
constexpr float kSettleSeconds = 0.5f;

} // namespace

void zr_ItemPickup_modified::onCreate() {
    // Loose ammunition with an amount of zero or less still counts as one round.
    if (dynamic_cast<const AmmoKind*>(m_Item.Type.get()) && Amount < 2) Amount = 1;
    if (auto* collider = object().get<physics::Collider>()) collider->setTrigger(true);
    body_ = object().get<physics::RigidBody>();
    // The audio source is added only when there is something to play; play() does nothing without
    // one.
    if (!m_Sound.PickupSound.empty() || !m_Sound.PickupFailSound.empty()) {
        auto* audio = object().get<audio::AudioSource>();
        if (!audio) audio = &object().add<audio::AudioSource>();
        audio->playOnAwake = false;
    }
}

void zr_ItemPickup_modified::onEnable() {
    // Undoes the settling of an earlier life, so a pick-up that comes back can fall and collide
    // again.
    if (body_) {
        body_->setKinematic(false);
        setSolidColliders(true);
    }
    if (auto* renderer = object().get<render::Renderer>()) renderer->setEnabled(true);
    m_Depleted = false;
    m_AlreadyFailed = false;
    first_person::GlobalEventBus::send("TransmitPickupRespawn", &object());
}

void zr_ItemPickup_modified::onUpdate() {
    TryRemoveOnDeplete();
    TryDisableColliderOnSleep();
}

void zr_ItemPickup_modified::setSolidColliders(bool enabled) {
    // Triggers are left alone, since onTriggerEnter needs the pick-up's own collider enabled to
    // give anything. Inactive children are included so that they match when they are switched on.
    for (physics::Collider* collider : object().getAllInChildren<physics::Collider>(scene::Inactive::Include))
        if (!collider->isTrigger()) collider->setEnabled(enabled);
}

void zr_ItemPickup_modified::TryDisableColliderOnSleep() {
    if (!body_ || body_->isKinematic() || m_Depleted) return;
    const bool sleeping = body_->isSleeping();
    // Acts on the change from awake to asleep, so a body that stays asleep does not schedule the
    // call again each frame.
    if (sleeping && !m_WasSleepingLastFrame)
        callAfter("settle", kSettleSeconds, [this] {
            // The body may have gone during the delay, so it is checked again here.
            if (!body_) return;
            body_->setKinematic(true);
            setSolidColliders(false);
        });
    m_WasSleepingLastFrame = sleeping;
}

void zr_ItemPickup_modified::onTriggerEnter(physics::Collider& other) {
    const auto* own = object().get<physics::Collider>();
    if (!m_Item.GiveOnContact || !own || !own->isEnabled()) return;
    if (!m_Item.Type) {
        core::logWarning("Warning: {} has no ItemType object!", object().name());
        return;
    }
    TryGiveTo(other);
}

// Leaving arms the fail sound again for the next visit, whichever collider left.
void zr_ItemPickup_modified::onTriggerExit(physics::Collider&) { m_AlreadyFailed = false; }

// Returns false both for a silent refusal (no inventory, wrong tag, dead player) and for a refused
// offer, but only the refused offer goes through OnFail with its sound and text.
bool zr_ItemPickup_modified::TryGiveTo(physics::Collider& collider) {
    if (m_Depleted || !m_Item.Type) return false;
    scene::Object& recipient = collider.object();
    // The inventory is looked up once per collider and then remembered, including the answer that
    // there is none. Later contacts by that collider skip the event.
    auto known = m_ColliderInventories.find(&collider);
    if (known == m_ColliderInventories.end()) {
        const auto found = TargetedEvent<first_person::ItemInventory*>::sendUpwards(recipient, "GetInventory");
        known = m_ColliderInventories.emplace(&collider, found.value_or(nullptr)).first;
    }
    if (!known->second) return false;
    if (!m_Recipient.Tags.empty() &&
        std::ranges::find(m_Recipient.Tags, std::string{recipient.tag()}) == m_Recipient.Tags.end())
        return false;
    // The dead take nothing: no gift, no sound, no text.
    if (const auto* hub = first_person::PlayerEventHub::of(recipient.root());
        hub && (hub->Dead.isActive() || hub->Health.get(1) <= 0))
        return false;

    const ItemKind* kind = m_Item.Type.get();
    const auto count = [&] {
        return TargetedEvent<int, const ItemKind*>::sendUpwards(recipient, "GetItemCount", kind).value_or(0);
    };
    // The count is taken before and after because an inventory may accept part of the offer: with
    // 30 offered and the count going from 100 to 120, the HUD reports 20.
    const int before = count();
    std::optional<bool> given;
    if (const auto* magazine = dynamic_cast<const MagazineKind*>(kind))
        given = TargetedEvent<bool, const MagazineKind*, int, int>::sendUpwards(recipient, "TryGiveUnitBank", magazine,
                                                                                Amount, ID);
    else if (const auto* ammo = dynamic_cast<const AmmoKind*>(kind))
        given = TargetedEvent<bool, const AmmoKind*, int>::sendUpwards(recipient, "TryGiveUnits", ammo, Amount);
    else
        given = TargetedEvent<bool, const ItemKind*, int>::sendUpwards(recipient, "TryGiveItem", kind, ID);
    // An empty `given` means that nobody answered the event, and it is treated as a refusal.
    if (given.value_or(false)) {
        m_PickedUpAmount = count() - before;
        OnSuccess(recipient);
        return true;
    }
    OnFail(recipient);
    return false;
}

void zr_ItemPickup_modified::OnSuccess(scene::Object& recipient) {
    m_Depleted = true;
    play(m_Sound.PickupSound, m_Sound.PickupSoundSlomo);
    // The object is hidden rather than destroyed here, because its own audio source is still
    // playing the sound.
    if (auto* renderer = object().get<render::Renderer>()) renderer->setEnabled(false);
    const std::string& pattern = single(m_PickedUpAmount) ? m_Messages.SuccessSingle : m_Messages.SuccessMultiple;
    first_person::GlobalEventBus::send("HUDText", &recipient, text(pattern, m_PickedUpAmount));
}

void zr_ItemPickup_modified::OnFail(scene::Object& recipient) {
    if (const auto* hub = first_person::PlayerEventHub::of(recipient.root()); hub && hub->Dead.isActive()) return;
    // The sound plays once until a collider leaves or the object is enabled again, while the text
    // is sent on every failed try.
    if (!m_AlreadyFailed) play(m_Sound.PickupFailSound, m_Sound.FailSoundSlomo);
    m_AlreadyFailed = true;
    const std::string& pattern = single(Amount) ? m_Messages.FailSingle : m_Messages.FailMultiple;
    first_person::GlobalEventBus::send("HUDText", &recipient, text(pattern, Amount));
}

void zr_ItemPickup_modified::TryRemoveOnDeplete() {
    if (!m_Depleted) return;
    // Without an audio source, or with no sound playing, removal goes ahead at once.
    if (const auto* audio = object().get<audio::AudioSource>(); audio && audio->isPlaying()) return;
    // `m_Depleted` stays set on this path and is cleared only in onEnable, so a respawning pick-up
    // gives again only after it has been switched on anew.
    if (object().get<zr_Respawner>()) {
        object().send("Die");
    } else {
        object().destroy();
    }
}

void zr_ItemPickup_modified::Die() { object().destroy(); }

void zr_ItemPickup_modified::play(const std::string& sound, bool followsTimeScale) {
    if (sound.empty() || !object().isActive()) return;
    auto* audio = object().get<audio::AudioSource>();
    if (!audio || !audio->isEnabled()) return;
    // With following on, half-speed game time plays the sound at half pitch; otherwise the pitch
    // is reset to 1, since the source keeps the last value set.
    audio->pitch = followsTimeScale ? time().scale() : 1;
    audio->playOneShot(sound);
}

// A magazine is one thing however many rounds it holds, so one with 30 rounds uses the single
// message.
bool zr_ItemPickup_modified::single(int amount) const {
    return amount < 2 || dynamic_cast<const MagazineKind*>(m_Item.Type.get());
}

// The pattern is localized first and filled in afterwards, so translations keep the numbered
// placeholders. If localization leaves it unchanged, "Picked up {4} {1}s." with 20 and the name
// "Bullet" becomes "Picked up 20 Bullets."
std::string zr_ItemPickup_modified::text(const std::string& pattern, int amount) const {
    const ItemKind* kind = m_Item.Type.get();
    if (!kind) return pattern;
    try {
        return fmt::format(fmt::runtime(localization::LocalizationDataDictionary::GetLocalizedText(pattern)),
                           kind->IndefiniteArticle, kind->DisplayName, kind->DisplayNameFull, kind->Description,
                           amount);
    } catch (const fmt::format_error&) {
        // An authored message with a placeholder beyond {4} or a stray brace is shown as it was written.
        return pattern;
    }
}

} // namespace combat
