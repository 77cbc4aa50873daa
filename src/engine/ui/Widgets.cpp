/*
 * Gives layout items typed getters and listeners. Widget's getters unpack the item's variant
 * values for the classes built on it. Change listeners go through OnSignal; the signal brings only
 * a name, so the captured handle reads the new value itself when it is raised.
 */
#include "engine/ui/Widgets.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "engine/scene/World.h"

namespace engine {

Widget::Widget(GameObject& object, const char* requiredProperty) : object(object) {
    // Item() goes through the member, which is already set here. A wrong item thus fails on
    // construction, with its description in the message.
    if (!Item().Has(requiredProperty)) {
        throw std::runtime_error(fmt::format("{} has no property \"{}\"", Item().Describe(), requiredProperty));
    }
}

bool Widget::GetBool(const char* property) const {
    return std::get<bool>(Item().Get(property));
}

float Widget::GetFloat(const char* property) const {
    // Numbers are held as double, whichever Set wrote them. std::get throws when the property
    // holds another type.
    return static_cast<float>(std::get<double>(Item().Get(property)));
}

std::string Widget::GetString(const char* property) const {
    return std::get<std::string>(Item().Get(property));
}

Color Widget::GetColor(const char* property) const {
    return std::get<Color>(Item().Get(property));
}

void Widget::OnSignal(const Tracked* owner, std::string_view name, Action listener) const {
    // The name is copied because the caller's view may end before the listener does.
    Item().onSignal.Add(owner, [name = std::string(name), listener = std::move(listener)](std::string_view raised) {
        if (raised == name) listener();
    });
}

// A word joiner is invisible, and no tag starts with one.
std::string EscapeMarkup(std::string_view text) {
    return base::ReplaceAll(std::string(text), "<", "<\u2060");
}

void PointerArea::On(PointerEvent::Phase phase, const Tracked* owner,
                     std::function<void(const PointerEvent&)> listener) const {
    Item().onPointer.Add(owner, [phase, listener = std::move(listener)](const PointerEvent& event) {
        // One event feeds all phases, so each listener filters for its own.
        if (event.phase == phase) listener(event);
    });
}

void Button::OnClick(const Tracked* owner, Action listener) const {
    On(PointerEvent::Phase::Click, owner, [listener = std::move(listener)](const PointerEvent&) { listener(); });
}

void Toggle::OnChange(const Tracked* owner, std::function<void(bool)> listener) const {
    // Capturing a copy of the handle frees the listener from the lifetime of this Toggle.
    OnSignal(owner, "changed", [self = *this, listener = std::move(listener)] { listener(self.IsOn()); });
}

void Slider::SetRange(float min, float max) const {
    // A float promotes to double, so this picks the double overload, not int or bool.
    Set("minValue", min);
    Set("maxValue", max);
}

void Slider::OnChange(const Tracked* owner, std::function<void(float)> listener) const {
    OnSignal(owner, "changed", [self = *this, listener = std::move(listener)] { listener(self.Value()); });
}

void InputField::OnChange(const Tracked* owner, std::function<void(const std::string&)> listener) const {
    OnSignal(owner, "changed", [self = *this, listener = std::move(listener)] { listener(self.GetText()); });
}

void Pager::OnSwipe(const Tracked* owner, std::function<void(int)> listener) const {
    OnSignal(owner, "swiped", [self = *this, listener = std::move(listener)] { listener(self.Page()); });
}

Sprite SpriteFromPicture(std::string_view bytes) {
    Stage* stage = World::Current().stage;
    // Without a stage there is nowhere to add the picture, so the sprite is empty.
    return stage ? stage->AddPicture(bytes) : Sprite();
}

}  // namespace engine
