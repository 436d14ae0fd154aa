#pragma once

#include "services/download/ProgressArgs.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace Data {

// The progress bar of a content download with its size text ("loaded/total" in MiB) and a hint shown in its place
// while the content update question waits.
class DownloadSliderView : public Engine::Component {
public:
    // The size text's parameter that receives the formatted sizes.
    static constexpr const char* SizeParameter = "SIZE";

    void ReportProgress(const Halvo::Download::ProgressArgs& args);
    void Clear();
    // Enables the size text when true, the hint text when false.
    void HideHintShowText(bool enable);
    // Shows or hides the size text's object.
    void SetTextVisible(bool value);

    void SetViews(Engine::UI::Slider* slider, Engine::UI::LocalizedText* text, Engine::Transform* hintText);

    HALVO_FIELDS(DownloadSliderView, HALVO_FIELD(_slider, "_slider"), HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_hintText, "_hintText"), HALVO_FIELD(_textFormat, "_textFormat"))

protected:
    void Start() override;

private:
    void SetSizeText(std::string value);

    Engine::ObjectRef<Engine::UI::Slider> _slider;
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
    Engine::ObjectRef<Engine::Transform> _hintText;
    std::string _textFormat = "{0}/{1}";
    Engine::ObjectRef<Engine::UI::Text> _textComp;
    Engine::ObjectRef<Engine::UI::Text> _hintTextComp;
};

} // namespace Data
