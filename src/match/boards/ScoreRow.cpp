#include "match/boards/ScoreRow.h"

#include "match/AI_DataClass.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace match {
namespace {

// A row covers this share of the way to its slot each second, so a new rank is reached in a fraction of a second.
constexpr float kGlidePerSecond = 10;

void write(const core::Handle<ui::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

} // namespace

void ScoreRows::setUp(std::vector<ScoreRow>& rows, int shown, std::vector<core::Vec2>& homes) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = static_cast<int>(i) < shown;
        if (rows[i].rect) rows[i].rect->object().setActive(used);
    }
    // The slots are where the scene put the rows; a second set-up finds them moved, and keeps the first slots.
    if (homes.size() == rows.size()) return;
    homes.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
        homes.push_back(rows[i].rect ? rows[i].rect->anchoredPosition() : core::Vec2{});
}

void ScoreRows::refresh(std::vector<ScoreRow>& rows, const std::vector<core::Vec2>& homes,
                        const std::vector<AI_DataClass*>& records, const std::vector<AI_DataClass*>& ranked,
                        float frameSeconds) {
    const float share = std::clamp(kGlidePerSecond * frameSeconds, 0.0f, 1.0f);
    for (std::size_t i = 0; i < rows.size() && i < records.size(); ++i) {
        ScoreRow& row = rows[i];
        const AI_DataClass& record = *records[i];
        write(row.name, record.ai_Name);
        write(row.money, fmt::format("${}", record.currentMoney()));
        write(row.kills, fmt::format("{}", record.fragsMade));
        write(row.deaths, fmt::format("{}", record.deathTimes));
        const auto rank = static_cast<std::size_t>(std::ranges::find(ranked, &record) - ranked.begin());
        if (!row.rect || rank >= homes.size()) continue;
        const core::Vec2 at = row.rect->anchoredPosition();
        row.rect->setAnchoredPosition(at + (homes[rank] - at) * share);
    }
}

} // namespace match
