/*
 * Runs one case opening as a chain of routines: the key turns, the lid plays, the winner is drawn,
 * the reveal is given, and the screen resets and hides itself. The chances computed when the case
 * is shown feed both the cards and the draw, so showWeaponsInTheCase has to run before
 * openTheCase. isOpening_ guards the whole chain against a second press or a close, and
 * isRevealGiven_ lets only one of the reports of the lid's end through.
 */
#include "rewards/cases/OpenWeaponsCaseMenuController.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/cases/CaseKeys.h"
#include "rewards/cases/CaseObjectRepresenterInList.h"
#include "rewards/cases/CaseOdds.h"
#include "rewards/cases/CasesMenuController.h"
#include "rewards/cases/WeaponCardButtonInCase.h"
#include "rewards/cases/WonWeaponFromCaseController.h"
#include "weapons/RotateObjectController.h"

namespace rewards::cases {

namespace {

using menus::FadeAlphaCanvasGroup;

// These must match the state and parameter names in the animators, as the routines below steer by
// them.
constexpr std::string_view kOpenState = "Case_Open";
constexpr std::string_view kRestState = "CaseAnimator";
constexpr std::string_view kCloseState = "Close Lid";
constexpr std::string_view kKeyTurning = "isOpeningCase";

// Gives null for an index outside the list or when there is no case controller, so callers need
// only one check. The pointer leads into the list itself and is not to be kept across changes to
// it.
const CaseWithWeapons* caseAt(int index) {
    CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance();
    if (!cases || index < 0 || static_cast<std::size_t>(index) >= cases->allCasesList.size()) return nullptr;
    return &cases->allCasesList[static_cast<std::size_t>(index)];
}

} // namespace

animation::Animator* OpenWeaponsCaseMenuController::caseAnimator() const {
    return caseObject ? caseObject->get<animation::Animator>() : nullptr;
}

animation::Animator* OpenWeaponsCaseMenuController::keyAnimator() const {
    return keyObject ? keyObject->get<animation::Animator>() : nullptr;
}

// Runs from both onStart and onEnable, whichever comes first, and records only once. Recording
// again later would take a pose the player has turned the case to as the resting one.
void OpenWeaponsCaseMenuController::recordRestingRotation() {
    if (isCaseRotationDefaultSetted || !caseObject) return;
    caseOriginalRotation = caseObject->localRotation();
    isCaseRotationDefaultSetted = true;
}

void OpenWeaponsCaseMenuController::onStart() { recordRestingRotation(); }

void OpenWeaponsCaseMenuController::onEnable() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &OpenWeaponsCaseMenuController::OnFadeOutFinished);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
    recordRestingRotation();
    if (caseObject) caseObject->setLocalRotation(caseOriginalRotation);
}

void OpenWeaponsCaseMenuController::onDisable() {
    isClosingStarted = false;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &OpenWeaponsCaseMenuController::OnFadeOutFinished);
}

void OpenWeaponsCaseMenuController::showWeaponsInTheCase(int numInAllCasesList) {
    numInAllCases = numInAllCasesList;
    const CaseWithWeapons* shown = caseAt(numInAllCases);
    if (!shown) return;
    const state::CaseTier tier = shown->tierOfCase;
    // tierColors has entries for the owned tiers only, so a rented case skips the tinting and
    // keeps the look and factors already set.
    if (tier != state::CaseTier::Rented) {
        const ItemFactors factors = itemFactorsOf(tier);
        commonItemFactor = factors.common;
        rareItemFactor = factors.rare;
        epicItemFactor = factors.epic;
        specialItemFactor = factors.special;
        const core::Color color = tierColors[static_cast<std::size_t>(tier)];
        if (caseImage) caseImage->setColor(color);
        if (caseTypeNameTxt) {
            caseTypeNameTxt->setText(CaseObjectRepresenterInList::caseNameOf(tier));
            caseTypeNameTxt->setColor(color);
        }
        for (const auto& tinter : particleSystems)
            if (tinter) tinter->setColor(color);
        // The case's and the key's trim wear the tier's colour.
        for (const auto& renderer : caseMeshesToChangeTexture)
            if (renderer) renderer->material().color = color;
        for (const auto& renderer : keyMeshesToChangeTexture)
            if (renderer) renderer->material().color = color;
    }
    // Must come before the cards, which read their percentage by weapon index, and before the
    // missing-holder return, since the draw needs the weights even when no cards can be shown.
    calculateChancesToWin();

    for (const core::Handle<scene::Object>& card : weaponsShowedList)
        if (card) card->destroyNow();
    weaponsShowedList.clear();
    if (!weaponsHolderInst) return;
    for (std::size_t index = 0; index < shown->containingWeapons.size(); ++index) {
        scene::Object* card = world().instantiate(weaponBtnIconPrefab, weaponsHolderInst.get());
        if (!card) continue;
        auto* button = card->getInChildren<WeaponCardButtonInCase>(scene::Inactive::Include);
        // A prefab without the card button cannot show a weapon, so the instance is removed rather
        // than left blank in the list.
        if (!button) {
            card->destroyNow();
            continue;
        }
        button->createTheCard(numInAllCases, static_cast<int>(index), percentageToWinWeaponList[index]);
        weaponsShowedList.emplace_back(*card);
    }
}

void OpenWeaponsCaseMenuController::calculateChancesToWin() {
    const CaseWithWeapons* shown = caseAt(numInAllCases);
    // An invalid case leaves both lists empty instead of keeping the weights of the case shown
    // before.
    chancesToWinWeaponList = shown ? chancesToWin(*shown) : std::vector<int>{};
    percentageToWinWeaponList = percentagesOf(chancesToWinWeaponList);
}

void OpenWeaponsCaseMenuController::openTheCase() {
    // A press while the screen fades out or while an opening runs would spend a key that no reveal pays for.
    if (isClosingStarted || isOpening_ || !isActiveAndEnabled()) return;
    const CaseWithWeapons* shown = caseAt(numInAllCases);
    if (!shown || shown->tierOfCase == state::CaseTier::Rented) return;
    // A case with nothing to win is refused before the key is spent.
    if (shown->containingWeapons.empty()) return;
    if (!hasKeyFor(shown->tierOfCase)) {
        // Closing works here because isOpening_ is not yet set; closeMenu would return at once if
        // it were.
        closeMenu();
        if (noKeysPopUp) noKeysPopUp->setActive(true);
        return;
    }
    spendKeyFor(shown->tierOfCase);
    canOpenTheCase();
}

void OpenWeaponsCaseMenuController::canOpenTheCase() {
    // Set before the routine starts, so that further presses and closeMenu are refused from this
    // moment on.
    isOpening_ = true;
    isRevealGiven_ = false;
    if (coverAllButtonsInst) coverAllButtonsInst->setActive(true);
    if (openButton) openButton->setInteractable(false);
    startRotatingToDefault = true;
    // Ends the player's own turning, which would otherwise work against the return to the resting
    // pose in onUpdate.
    if (touchRotationControllerInst) touchRotationControllerInst->stopRotation();
    startRoutine(startOpeningCase());
}

void OpenWeaponsCaseMenuController::onUpdate() {
    if (!startRotatingToDefault || !caseObject) return;
    // Each frame covers a share of the way that is left, so the turn slows as it nears rest. At
    // 0.02 s a frame the share is 0.1, and after 50 frames about half a percent remains. The cap
    // at 1 keeps a frame longer than 0.2 s from overshooting.
    const float share = std::min(time().delta() * kReturnRate, 1.0f);
    // A linear blend of two unit quaternions is shorter than one, so it is normalized before it is
    // used as a rotation.
    caseObject->setLocalRotation(glm::normalize(glm::lerp(caseObject->localRotation(), caseOriginalRotation, share)));
}

scene::Routine OpenWeaponsCaseMenuController::startOpeningCase() {
    if (animation::Animator* key = keyAnimator()) key->setBool(kKeyTurning, true);
    if (unlockCaseParticlesEffect) unlockCaseParticlesEffect->setActive(true);
    co_await scene::seconds(kKeyTurnSeconds);
    startRotatingToDefault = false;
    if (animation::Animator* lid = caseAnimator()) {
        // The animator is switched off at the end of each opening, so it has to be enabled before
        // it can play.
        lid->setEnabled(true);
        lid->play(kOpenState, 0, 0);
    }
    if (!openingSound.empty()) object().getOrAdd<audio::AudioSource>().playOneShot(openingSound);
    // Drawn before the wait for the lid, so the index is ready whichever report of the end comes
    // first.
    weaponNumInThisCase = drawWinner(chancesToWinWeaponList, core::random());
    // Gives the animator time to enter the opening state; if it still reported the former state,
    // the watch below would end at once.
    co_await scene::seconds(kDrawPause);
    co_await checkAnimFinished();
}

scene::Routine OpenWeaponsCaseMenuController::checkAnimFinished() {
    // The animator is looked up again on each pass, so the watch also ends, and the reveal still
    // comes, if the case object goes away meanwhile.
    while (caseAnimator() && caseAnimator()->currentState(0).isName(kOpenState))
        co_await scene::nextFrame();
    caseOpeningAnimFinished();
}

void OpenWeaponsCaseMenuController::caseOpeningAnimFinished() {
    // The end may be reported by the clip's event and by the watch: the reveal, which grants, comes once.
    if (!isOpening_ || isRevealGiven_) return;
    isRevealGiven_ = true;
    showRenderers(false);
    CasesMenuController* menu = CasesMenuController::Instance();
    if (menu && menu->WonWeaponFromCaseControllerInst) {
        // The reveal is activated before it is handed the win, so it is already enabled when it
        // receives the case and weapon indices.
        menu->WonWeaponFromCaseControllerInst->object().setActive(true);
        menu->WonWeaponFromCaseControllerInst->winWeaponFromTheCase(numInAllCases, weaponNumInThisCase);
    }
    startRoutine(checkAnimRestarted());
}

scene::Routine OpenWeaponsCaseMenuController::checkAnimRestarted() {
    while (caseAnimator() &&
           (caseAnimator()->currentState(0).isName(kRestState) || caseAnimator()->currentState(0).isName(kCloseState)))
        co_await scene::nextFrame();
    if (animation::Animator* key = keyAnimator()) key->setBool(kKeyTurning, false);
    if (unlockCaseParticlesEffect) unlockCaseParticlesEffect->setActive(false);
    if (animation::Animator* lid = caseAnimator()) lid->setEnabled(false);
    showRenderers(true);
    if (coverAllButtonsInst) coverAllButtonsInst->setActive(false);
    if (openButton) openButton->setInteractable(true);
    // Cleared before the object is deactivated below, so the screen is ready for another opening
    // when it is next shown.
    isOpening_ = false;
    CasesMenuController* menu = CasesMenuController::Instance();
    if (menu && menu->WonWeaponFromCaseControllerInst) {
        // The reveal gets its close button only now, after this screen has been reset. Without a
        // reveal controller the screen stays open and usable.
        menu->WonWeaponFromCaseControllerInst->activateCloseButton();
        object().setActive(false);
    }
}

// Hides the models through their renderers and leaves the objects active, because the routines
// still read the state of the case's animator. Inactive children are included, so none turns up
// later with the wrong setting.
void OpenWeaponsCaseMenuController::showRenderers(bool shown) {
    for (const core::Handle<scene::Object>& model : {caseObject, keyObject}) {
        if (!model) continue;
        for (render::Renderer* renderer : model->getAllInChildren<render::Renderer>(scene::Inactive::Include))
            renderer->setEnabled(shown);
    }
}

void OpenWeaponsCaseMenuController::closeMenu() {
    if (isOpening_) return;
    // The list is brought back first, so it is already there while this screen fades out over it.
    // This happens even when no fade can be started.
    if (CasesMenuController* menu = CasesMenuController::Instance()) menu->showLastViewedCases();
    auto* group = object().get<ui::CanvasGroup>();
    if (!group || !isActiveAndEnabled() || isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &OpenWeaponsCaseMenuController::OnFadeOutFinished);
}

// Deactivating also runs onDisable, which removes the subscription and clears isClosingStarted for
// the next showing.
void OpenWeaponsCaseMenuController::OnFadeOutFinished() { object().setActive(false); }

} // namespace rewards::cases
