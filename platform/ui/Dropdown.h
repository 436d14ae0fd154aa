#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

class Image;
class Text;

// A choice among options, shown collapsed in a caption (text and image). The value is the position of the
// selected option, or -1 for none (an empty caption). Setting the value it already has does nothing, so to
// redraw the caption after editing an option, set -1 and then the index again. Every change of the option list
// redraws the caption; the value stays the same position.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Dropdown() = default;

    const std::vector<std::unique_ptr<OptionData>>& options() const { return _options; }
    OptionData& AddOption(std::unique_ptr<OptionData> option);
    void AddOptions(const std::vector<std::string>& texts);
    // At `index` (0..count); throws std::out_of_range outside.
    OptionData& InsertOption(int index, std::unique_ptr<OptionData> option);
    // Throws std::out_of_range for a position that has no option.
    void RemoveOptionAt(int index);
    // Removes every option; the value becomes 0 as for a fresh dropdown.
    void ClearOptions();

    int value() const { return _value; }
    // Clamped to -1..count-1; raises onValueChanged when it changes. Nothing while there are no options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UIEvent<int>& onValueChanged() { return _onValueChanged; }

    Text* captionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    // Shows the selected option in the caption.
    void RefreshShownValue();

    // The option list: a tap opens it when interactable; choosing an option from it selects and closes it.
    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide() { _expanded = false; }
    // The player picks the option at `index` from the open list; nothing while it is closed.
    void ChooseOption(int index);

    void OnPointerClick(PointerEventData& data) override;

    HALVO_FIELDS_DERIVED(Dropdown, Selectable, HALVO_FIELD(_captionText, "captionText"),
                         HALVO_FIELD(_captionImage, "captionImage"), HALVO_FIELD(_options, "options"),
                         HALVO_FIELD(_value, "value"), HALVO_FIELD(_onValueChanged, "onValueChanged"))

protected:
    // A dropdown read from a file holds its value within its options and shows it, without notifying.
    void Awake() override;

private:
    void Set(int value, bool notify);
    void CheckIndex(int index, int count, const char* operation) const;

    std::vector<std::unique_ptr<OptionData>> _options;
    int _value = 0;
    bool _expanded = false;
    UIEvent<int> _onValueChanged;
    Engine::ObjectRef<Text> _captionText;
    Engine::ObjectRef<Image> _captionImage;
};

} // namespace Engine::UI
