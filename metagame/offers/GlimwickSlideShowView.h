/*
 * Declares the slide show component, whose members fall into two groups. The slide count and the
 * references to the model and the interface objects are listed in HALVO_FIELDS; the index, the
 * slide width, the running tween and the injected bus are run-time state and are not. Start has to
 * run before the move methods, since it sets the width and index they work from.
 */
#pragma once

#include "core/patterns/IEventBus.h"
#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string_view>

namespace Metagame::Offers {

class GlimwickRewardPromoModel;

// The cross-promotion's slide show: a strip of `_slidesCount` slides side by side, moved one slide at a time. The
// farthest slide reached is saved and the last one tells the page the step is done.
class GlimwickSlideShowView : public Engine::Component,
                              public Halvo::Game::Patterns::Injectors::IInject<Halvo::Game::Patterns::IEventBus*> {
public:
    static constexpr std::string_view GlimwickSlideShowShown = "Glim_Wick_SlideShow_Shown";
    static constexpr double MoveDuration = 0.1;

    void Inject(Halvo::Game::Patterns::IEventBus* eventBus) override { _eventBus = eventBus; }
    void MoveToPreviousSlide();
    void MoveToNextSlide();

    std::int32_t currentIndex() const { return _currentIndex; }
    float layoutStep() const { return _layoutStep; }

    HALVO_FIELDS(GlimwickSlideShowView, HALVO_FIELD(_slidesCount, "_slidesCount"),
                 HALVO_FIELD(_moveLeftButton, "_moveLeftButton"), HALVO_FIELD(_moveRightButton, "_moveRightButton"),
                 HALVO_FIELD(_layout, "_layout"), HALVO_FIELD(_rewardPromoModel, "_rewardPromoModel"),
                 HALVO_FIELD(_progressImage, "_progressImage"), HALVO_FIELD(_progressText, "_progressText"))

protected:
    void Start() override;

private:
    // The offset is signed: negative shifts the strip left, towards the next slide.
    void Move(float offset);
    void RefreshButtons();
    void RefreshProgress();

    // With the default of 1 the first slide is also the last, so both arrows are hidden and
    // neither move method does anything.
    std::int32_t _slidesCount = 1;
    Engine::ObjectRef<Engine::UI::Button> _moveLeftButton;
    Engine::ObjectRef<Engine::UI::Button> _moveRightButton;
    Engine::ObjectRef<Engine::UI::RectTransform> _layout;
    Engine::ObjectRef<GlimwickRewardPromoModel> _rewardPromoModel;
    Engine::ObjectRef<Engine::UI::Image> _progressImage;
    Engine::ObjectRef<Engine::UI::Text> _progressText;
    Engine::InterfaceRef<Halvo::Game::Patterns::IEventBus> _eventBus;
    // Counted from zero, and changed at the tap, before the strip has arrived.
    std::int32_t _currentIndex = 0;
    // The latest move, kept so that the next one can complete it first.
    Engine::Tween::Handle _moveSlideTween;
    // Width of one slide; it stays 0 without a layout.
    float _layoutStep = 0.0f;
};

} // namespace Metagame::Offers
