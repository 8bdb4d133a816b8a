/*
 * Keeps the state behind the gallery's widgets and rewrites their labels when it changes. The
 * scene builder hands over pages and labels first; button and tab events then call the methods
 * here. Pages and labels are held through handles that are tested before use, so one that is not
 * set is skipped. Popups are built anew on each call and are destroyed by their own buttons.
 */
#include "drive/gallery/Gallery.h"

#include "platform/core/NumberText.h"
#include "platform/scene/World.h"
#include "scenes/kit/Panels.h"

#include <array>

namespace drive::gallery {
namespace {

constexpr std::array<std::string_view, 4> kQualities{"Low", "Medium", "High", "Ultra"};
constexpr int kGoldStep = 100;

} // namespace

void Gallery::addPage(scene::Object& page) { pages_.emplace_back(&page); }

// The index counts pages in the order of addPage. One outside that range leaves every page
// inactive.
void Gallery::showPage(int index) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (scene::Object* page = pages_[i]) page->setActive(static_cast<int>(i) == index);
    }
}

void Gallery::setQualityLabel(ui::Text& label) {
    quality_ = &label;
    showQuality();
}

void Gallery::qualityDown() {
    // Adding the size before taking one away keeps the remainder from going negative: from 0, (0 +
    // 4 - 1) % 4 gives 3, so Low steps to Ultra.
    qualityIndex_ = (qualityIndex_ + static_cast<int>(kQualities.size()) - 1) % static_cast<int>(kQualities.size());
    showQuality();
}

void Gallery::qualityUp() {
    qualityIndex_ = (qualityIndex_ + 1) % static_cast<int>(kQualities.size());
    showQuality();
}

void Gallery::showQuality() {
    if (ui::Text* label = quality_)
        label->setText(fmt::format("Textures: {}", kQualities[static_cast<std::size_t>(qualityIndex_)]));
}

void Gallery::setGoldLabel(ui::Text& label) {
    gold_ = &label;
    label.setText(core::grouped(goldAmount_));
}

void Gallery::addGold() {
    goldAmount_ += kGoldStep;
    // The sum is kept in goldAmount_ and never read back from the label, so clicks count even
    // without one: 12500 becomes 12600.
    if (ui::Text* label = gold_) label->setText(core::grouped(goldAmount_));
}

void Gallery::setAnswerLabel(ui::Text& label) { answer_ = &label; }

void Gallery::bindClose(const scenes::kit::PopupParts& popup) {
    // The callback keeps a handle to the root, not the caller's local parts, and tests it before
    // destroying.
    popup.close.button.onClick.subscribe(this, [root = core::Handle<scene::Object>{&popup.root}] {
        if (scene::Object* object = root) object->destroy();
    });
}

void Gallery::openAlert() {
    auto alert = scenes::kit::alertPopup(world(), "No connection",
                                         "The store needs the internet. Check your connection and try again.", "OK");
    bindClose(alert.popup);
    alert.confirm->button.onClick.subscribe(this, [root = core::Handle<scene::Object>{&alert.popup.root}] {
        if (scene::Object* object = root) object->destroy();
    });
}

void Gallery::openQuestion() {
    auto question = scenes::kit::questionPopup(world(), "Replace the sticker?",
                                               "The sticker in this slot is used up when another takes its place.",
                                               "Replace", "Cancel");
    // Closing this way leaves the answer label as it was, since only the two buttons below write
    // an answer.
    bindClose(question.popup);
    const core::Handle<scene::Object> root{&question.popup.root};
    question.confirm->button.onClick.subscribe(this, [this, root] {
        showAnswer(true);
        if (scene::Object* object = root) object->destroy();
    });
    question.cancel->button.onClick.subscribe(this, [this, root] {
        showAnswer(false);
        if (scene::Object* object = root) object->destroy();
    });
}

void Gallery::openPanel() {
    auto panel = scenes::kit::popupFrame(world(), "PanelPopup", "Daily reward", {720, 440});
    bindClose(panel);
    scenes::kit::labelChild(panel.body, "Text", "Come back every day: the fifth day in a row brings a Special case.",
                            {.face = scenes::kit::Face::Sentence, .wraps = true});
    auto collect = scenes::kit::mainActionButton(panel.actions, "Collect", "COLLECT", scenes::kit::Icon::Check);
    collect.button.onClick.subscribe(this, [root = core::Handle<scene::Object>{&panel.root}] {
        if (scene::Object* object = root) object->destroy();
    });
}

void Gallery::showAnswer(bool confirmed) {
    if (ui::Text* label = answer_) label->setText(confirmed ? "Answer: replaced" : "Answer: kept");
}

void Gallery::openMenuScreen() { world().loadScene("GalleryMenu"); }

} // namespace drive::gallery
