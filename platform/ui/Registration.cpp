#include "platform/ui/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Engine::UI {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    Engine::ComponentRegistry::Register<RectTransform>("RectTransform");
    Engine::ComponentRegistry::Register<Canvas>("Canvas");
    Engine::ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    Engine::ComponentRegistry::Register<Image>("Image");
    Engine::ComponentRegistry::Register<Button>("Button");
    Engine::ComponentRegistry::Register<Toggle>("Toggle");
    Engine::ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
}

} // namespace Engine::UI
