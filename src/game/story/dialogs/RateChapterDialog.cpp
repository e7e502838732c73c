/*
 * Creates the stars, lights those up to the one clicked, and reports the rating once the dialog
 * has closed. A star only passes on its number; the dialog keeps the rating and redraws the whole
 * row.
 */
#include "game/story/dialogs/RateChapterDialog.h"

namespace Taleon {

namespace {

constexpr int STAR_COUNT = 5;

} // namespace

void StarPanel::Describe(Describer<StarPanel>& d) {
    d.Template("UI/Dialog/Home/EndEpisode/pfStarNew@embededsync");
    d.Bind("IconStarGray", &StarPanel::_greyPanel);
    d.Bind("IconStarYellow", &StarPanel::_goldPanel);
    d.OnClick("", &StarPanel::OnClick);
    d.Created(&StarPanel::Init);
}

void StarPanel::Init(int index, Action<int> onClick) {
    _index = index;
    _onClick = std::move(onClick);
    Activate(false);
}

void StarPanel::Activate(bool active) const {
    _goldPanel->SetActive(active);
    _greyPanel->SetActive(!active);
}

void RateChapterDialog::Describe(Describer<RateChapterDialog>& d) {
    d.Template("UI/Dialog/Home/EndEpisode/pfRateChapterDialogNew@embededsync").Fog(DARK_FOG);
    d.Inject(&RateChapterDialog::_uiService, &RateChapterDialog::_dialogManager);
    d.Bind("ContainerStars", &RateChapterDialog::_starContainer);
    d.OnClick("CloseButton", &RateChapterDialog::OnRateClick);
    d.OnStateComplete("close", &RateChapterDialog::OnClosed);
    d.Created(&RateChapterDialog::Init);
}

Task<> RateChapterDialog::Init(Action<int> callback) {
    _callback = std::move(callback);
    for (int index = 1; index <= STAR_COUNT; ++index) {
        // Stars are numbered from 1 and awaited in turn, so star n sits at position n - 1, as
        // OnStarClick expects.
        _stars.push_back(co_await _uiService->CreateAsync<StarPanel>(_starContainer, index,
                                                                     Bind(this, &RateChapterDialog::OnStarClick)));
    }
}

void RateChapterDialog::OnStarClick(int index) {
    _rating = index;
    for (int star = 0; star < std::ssize(_stars); ++star) {
        // A click on star 3 lights positions 0 to 2 and greys 3 and 4. A later click replaces the
        // rating, but none brings it back to 0.
        _stars[star]->Activate(star < index);
    }
}

} // namespace Taleon
