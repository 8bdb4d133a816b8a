#pragma once

#include "rewards/cases/CaseShowcase.h"

#include <functional>

// The sticker showcase of the cases page: sticker 0 first, then stickers drawn at random, repeats allowed.
namespace rewards::cases {

class RepresentAllStickersController : public CaseShowcase {
public:
    std::function<void(int sticker)> showStickerPicture;

    void createTheCard(int numInStickersList);

protected:
    void showNext() override;
};

} // namespace rewards::cases
