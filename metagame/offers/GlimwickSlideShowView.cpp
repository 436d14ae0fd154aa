/*
 * Moves a strip of slides sideways by one slide per call and keeps the arrow buttons, the progress
 * display and the saved step in line with it. Start measures one slide and restores the saved
 * position; from then on _currentIndex changes at once and the tween catches up with it. Moving
 * back changes neither the saved step nor the progress display.
 */
#include "metagame/offers/GlimwickSlideShowView.h"

#include "metagame/offers/GlimwickRewardPromoModel.h"
#include "metagame/offers/GlimwickSlideShowShownEvent.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace Metagame::Offers {

void GlimwickSlideShowView::Start() {
    Engine::UI::RectTransform* layout = _layout.Get();
    if (layout) {
        // The rebuild comes first because the width is read on the next line and may not be laid
        // out yet. A strip 3000 wide with 5 slides gives a step of 600.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
        _layoutStep = _slidesCount > 0 ? layout->rect().width / static_cast<float>(_slidesCount) : 0.0f;
    }
    if (GlimwickRewardPromoModel* model = _rewardPromoModel.Get())
        _currentIndex = model->slideShowStep();
    RefreshButtons();
    RefreshProgress();
    if (layout) {
        Engine::Vector2 position = layout->anchoredPosition();
        // The strip moves left to show later slides, hence the minus: index 2 with a step of 600
        // puts x at -1200.
        position.x = -_layoutStep * static_cast<float>(_currentIndex);
        layout->SetAnchoredPosition(position);
    }
}

// Past either end a call (a button hidden mid-tap) changes nothing.
void GlimwickSlideShowView::MoveToNextSlide() {
    if (_currentIndex >= _slidesCount - 1)
        return;
    Move(-_layoutStep);
    ++_currentIndex;
    RefreshButtons();
    GlimwickRewardPromoModel* model = _rewardPromoModel.Get();
    // The saved step only grows here. After going back from index 3 to 1, moving on to 2 leaves it
    // at 3 and the progress display as it was.
    if (model && model->slideShowStep() < _currentIndex) {
        model->SetStep(_currentIndex);
        RefreshProgress();
    }
    // This runs on every arrival, so stepping back from the last slide and forward again sends the
    // event again.
    if (_currentIndex + 1 == _slidesCount)
        if (Halvo::Game::Patterns::IEventBus* bus = _eventBus.Get())
            bus->Send(GlimwickSlideShowShown, GlimwickSlideShowShownEvent{});
}

void GlimwickSlideShowView::MoveToPreviousSlide() {
    if (_currentIndex <= 0)
        return;
    Move(_layoutStep);
    --_currentIndex;
    RefreshButtons();
}

// A move still running ends at its target first, so quick taps never stop between two slides.
void GlimwickSlideShowView::Move(float offset) {
    // The new target is computed from the current position, so the old move must finish first.
    // With a step of 600, a tap at x = -250 on the way to -600 then aims at -1200, not -850.
    _moveSlideTween.Complete();
    Engine::UI::RectTransform* layout = _layout.Get();
    if (!layout)
        return;
    const float target = layout->anchoredPosition().x + offset;
    _moveSlideTween = Engine::Tween::To<float>([layout] { return layout->anchoredPosition().x; },
                                               [layout](float x) {
                                                   Engine::Vector2 position = layout->anchoredPosition();
                                                   position.x = x;
                                                   layout->SetAnchoredPosition(position);
                                               },
                                               target, MoveDuration)
                          .SetSnapping(true)
                          .SetTarget(*layout);
}

void GlimwickSlideShowView::RefreshButtons() {
    if (Engine::UI::Button* left = _moveLeftButton.Get())
        left->sceneObject().SetActive(_currentIndex > 0);
    if (Engine::UI::Button* right = _moveRightButton.Get())
        right->sceneObject().SetActive(_currentIndex < _slidesCount - 1);
}

void GlimwickSlideShowView::RefreshProgress() {
    // Index 2 of 5 slides gives 2 / 4 = 0.5, shown as 50%. A single slide would divide by zero and
    // counts as full; the clamp covers a saved step beyond the slide count.
    const float fill =
        _slidesCount > 1
            ? std::clamp(static_cast<float>(_currentIndex) / static_cast<float>(_slidesCount - 1), 0.0f, 1.0f)
            : 1.0f;
    if (Engine::UI::Image* image = _progressImage.Get())
        image->SetFillAmount(fill);
    if (Engine::UI::Text* text = _progressText.Get())
        text->SetText(Runtime::Format("{0}%", static_cast<int>(std::nearbyint(fill * 100.0f))));
}

} // namespace Metagame::Offers
