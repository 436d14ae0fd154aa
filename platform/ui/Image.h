#pragma once

#include "platform/render/SpriteJson.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Tiled, Filled };
HALVO_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
HALVO_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// Stored by number; a number no member has is refused.
void WriteJsonValue(Runtime::Json& out, const ImageType& value);
bool ReadJsonValue(const Runtime::Json& in, ImageType& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const FillMethod& value);
bool ReadJsonValue(const Runtime::Json& in, FillMethod& value, std::string& error);

// A sprite drawn over the rect. A Sliced image keeps its sprite's border unstretched and stretches the middle; a
// Tiled one repeats the middle at the sprite's size (without a border: the whole sprite); both leave the middle out
// without fillCenter. A Filled image draws the fillAmount part of it, swept by the fill method from
// the fill origin (for radial fills: clockwise or not).
class Image : public Graphic {
public:
    Image() = default;

    const SpriteRef& sprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
    // Drawn in place of the sprite while set (a button's sprite swap uses it).
    const SpriteRef& overrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(SpriteRef sprite) { _overrideSprite = std::move(sprite); }
    // What is drawn: the override sprite when set, else the sprite.
    const SpriteRef& activeSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Which edge or corner the fill starts from (0 bottom/left, counted as the engine does per method).
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // Files give the colour and hit switch of the graphic, the sprite (a Sprite asset reference, see SpriteJson.h)
    // and how it is drawn.
    HALVO_FIELDS_DERIVED(Image, Graphic, HALVO_FIELD(_sprite, "sprite"), HALVO_FIELD(_type, "type"),
                         HALVO_FIELD(_fillMethod, "fillMethod"), HALVO_FIELD(_fillOrigin, "fillOrigin"),
                         HALVO_FIELD(_fillClockwise, "fillClockwise"), HALVO_FIELD(_fillAmount, "fillAmount"),
                         HALVO_FIELD(_preserveAspect, "preserveAspect"), HALVO_FIELD(_fillCenter, "fillCenter"))

protected:
    // A fill amount read from a file is brought into range as the setter does.
    void Awake() override { SetFillAmount(_fillAmount); }

private:
    SpriteRef _sprite;
    SpriteRef _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    bool _fillCenter = true;
};

} // namespace Engine::UI
