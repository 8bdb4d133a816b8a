#include "rewards/cases/RepresentAllStickersController.h"

#include "platform/core/Random.h"
#include "weapons/AllWeaponsVisualData.h"

namespace rewards::cases {

namespace {

// Pictures are only seen: their order draws on a source of its own, so that the game's rules never depend on them.
core::Random& showcaseRandom() {
    static core::Random random{0x5710C4};
    return random;
}

} // namespace

void RepresentAllStickersController::createTheCard(int numInStickersList) {
    if (showStickerPicture) showStickerPicture(numInStickersList);
}

void RepresentAllStickersController::showNext() {
    const weapons::AllWeaponsVisualData* catalogue = weapons::AllWeaponsVisualData::Instance();
    const int count = catalogue ? catalogue->stickerCount() : 0;
    if (count == 0) return;
    if (wpnNum >= count) wpnNum = 0;
    createTheCard(wpnNum);
    wpnNum = showcaseRandom().range(0, count);
}

} // namespace rewards::cases
