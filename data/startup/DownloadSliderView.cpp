/*
 * Shows download progress by setting the slider to the loaded fraction and writing both byte
 * totals, converted to MiB, into one parameter of a localized text. Start looks up the Text
 * components that HideHintShowText switches, so that call does nothing before Start has run. A
 * view that isn't set is skipped.
 */
#include "data/startup/DownloadSliderView.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Format.h"

namespace Data {

namespace {

constexpr float BytesPerMiB = 1'048'576.0f;

} // namespace

void DownloadSliderView::SetViews(Engine::UI::Slider* slider, Engine::UI::LocalizedText* text,
                                  Engine::Transform* hintText) {
    _slider = slider;
    _text = text;
    _hintText = hintText;
}

void DownloadSliderView::Start() {
    // Looked up once, so views passed to SetViews after Start don't change what HideHintShowText
    // switches.
    _textComp = _text ? _text->GetComponent<Engine::UI::Text>() : nullptr;
    _hintTextComp = _hintText ? _hintText->sceneObject().GetComponent<Engine::UI::Text>() : nullptr;
    Clear();
}

void DownloadSliderView::Clear() {
    if (_slider)
        _slider->SetValue(0.0f);
    SetSizeText("");
}

void DownloadSliderView::ReportProgress(const Halvo::Download::ProgressArgs& args) {
    const auto loaded = static_cast<float>(args.totalBytesLoaded());
    const auto length = static_cast<float>(args.totalBytesLength());
    // A zero length gives 0 instead of a division by zero; 5,242,880 of 10,485,760 bytes gives
    // 0.5.
    if (_slider)
        _slider->SetValue(length > 0.0f ? loaded / length : 0.0f);
    SetSizeText(Runtime::Format(_textFormat, loaded / BytesPerMiB, length / BytesPerMiB));
}

void DownloadSliderView::HideHintShowText(bool enable) {
    if (_textComp)
        _textComp->SetEnabled(enable);
    if (_hintTextComp)
        _hintTextComp->SetEnabled(!enable);
}

void DownloadSliderView::SetTextVisible(bool value) {
    if (_text)
        _text->sceneObject().SetActive(value);
}

void DownloadSliderView::SetSizeText(std::string value) {
    if (!_text)
        return;
    auto parameters = _text->parameters();
    parameters.SetParameterValue(SizeParameter, std::move(value));
    _text->SetParameters(std::move(parameters));
}

} // namespace Data
