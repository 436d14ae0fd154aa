/*
 * Registers the UI component types by name, after those of the render library. Nothing here
 * registers itself, so a new UI component needs its include and its own line in this function. The
 * names are string literals, so renaming a class does not change the name it is registered under.
 * Only component types are entered here; methods that files bind to events go through
 * PersistentMethods::Register.
 */
#include "platform/ui/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UILineRenderer.h"
#include "platform/ui/UIParticle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<UIParticle>("UIParticle");
    ComponentRegistry::Register<Text>("Text");
    // Registered separately from Text, which it looks up on its own object: without a Text there,
    // it writes nothing.
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    // The two concrete groups are registered, not HorizontalOrVerticalLayoutGroup, the type by
    // which the layout code looks groups up.
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    // Holds only values; they take effect when GetLayoutSizes reads them.
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<SoftMask>("SoftMask");
    ComponentRegistry::Register<UILineRenderer>("UILineRenderer");
}

} // namespace Engine::UI
