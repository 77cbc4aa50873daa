#pragma once

#include <string>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/ui/Stage.h"

// Typed handles to the named items of a layout. Each checks at load that its item is of the right kind. They are weak,
// cheap to copy, and `->` reaches the item's object.

namespace engine {

class Widget {
public:
    Widget() = default;
    Widget(GameObject& object) : object(object) {}

    explicit operator bool() const { return object != nullptr; }
    GameObject* operator->() const { return &*object; }
    GameObject& operator*() const { return *object; }

    void SetActive(bool active) const { object->SetActive(active); }
    bool IsActive() const { return object->IsActive(); }

    /// Sets a property that the layout declares, such as a card's "rarity", and leaves the look to the layout.
    void Set(const char* property, bool value) const { Item().Set(property, value); }
    void Set(const char* property, int value) const { Item().Set(property, double(value)); }
    void Set(const char* property, double value) const { Item().Set(property, value); }
    void Set(const char* property, Color value) const { Item().Set(property, value); }
    void Set(const char* property, std::string_view value) const { Item().Set(property, std::string(value)); }
    void Set(const char* property, const char* value) const { Set(property, std::string_view(value)); }

protected:
    Widget(GameObject& object, const char* requiredProperty);

    Node& Item() const { return object->Item(); }
    bool GetBool(const char* property) const;
    float GetFloat(const char* property) const;
    std::string GetString(const char* property) const;
    Color GetColor(const char* property) const;
    void OnSignal(const Tracked* owner, std::string_view name, Action listener) const;

private:
    Ref<GameObject> object;
};

enum class TextAlignment { Left, Center, Right };

/// A Label, or anything else with a `text`.
class Text : public Widget {
public:
    Text() = default;
    Text(GameObject& object) : Widget(object, "text") {}

    void SetText(std::string_view text) const { Set("text", text); }
    void SetNumber(std::int64_t number) const { SetText(std::to_string(number)); }
    std::string GetText() const { return GetString("text"); }
    void SetColor(Color color) const { Set("color", color); }
    Color GetColor() const { return Widget::GetColor("color"); }
    void SetAlignment(TextAlignment alignment) const { Set("align", static_cast<int>(alignment)); }
    float PreferredWidth() const { return GetFloat("implicitWidth"); }
};

/// Makes outside text, such as a player's name, safe to put inside a text that has markup.
std::string EscapeMarkup(std::string_view text);

/// An Art item, or anything else with the properties that are used.
class Image : public Widget {
public:
    Image() = default;
    Image(GameObject& object) : Widget(object) {}

    void SetSprite(std::string_view sprite) const { Set("sprite", sprite); }
    Sprite GetSprite() const { return GetString("sprite"); }
    /// Multiplies the sprite.
    void SetColor(Color color) const { Set("color", color); }
    Color GetColor() const { return Widget::GetColor("color"); }
    /// The share of a bar or ring that shows, 0 to 1.
    void SetFill(float share) const { Set("fill", Clamp01(share)); }
    float GetFill() const { return GetFloat("fill"); }
};

/// A Touchable: it takes the presses that land on it and keeps each until its release, wherever that happens.
class PointerArea : public Widget {
public:
    PointerArea() = default;
    PointerArea(GameObject& object) : Widget(object, "interactable") {}

    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    bool IsInteractable() const { return GetBool("interactable"); }
    void On(PointerEvent::Phase phase, const Tracked* owner, std::function<void(const PointerEvent&)> listener) const;
};

class Button : public PointerArea {
public:
    using PointerArea::PointerArea;

    void OnClick(const Tracked* owner, Action listener) const;

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void OnClick(Owner* owner, Method method) const {
        OnClick(owner, [owner, method] { (owner->*method)(); });
    }
};

// Toggles, sliders and input fields report what the player changes, never what code sets.

class Toggle : public Widget {
public:
    Toggle() = default;
    Toggle(GameObject& object) : Widget(object, "isOn") {}

    void SetOn(bool isOn) const { Set("isOn", isOn); }
    bool IsOn() const { return GetBool("isOn"); }
    void OnChange(const Tracked* owner, std::function<void(bool)> listener) const;
};

class Slider : public Widget {
public:
    Slider() = default;
    Slider(GameObject& object) : Widget(object, "maxValue") {}

    void SetRange(float min, float max) const;
    void SetValue(float value) const { Set("value", value); }
    float Value() const { return GetFloat("value"); }
    void OnChange(const Tracked* owner, std::function<void(float)> listener) const;
};

class InputField : public Widget {
public:
    InputField() = default;
    InputField(GameObject& object) : Widget(object, "placeholder") {}

    void SetText(std::string_view text) const { Set("text", text); }
    std::string GetText() const { return GetString("text"); }
    void OnChange(const Tracked* owner, std::function<void(const std::string&)> listener) const;
};

/// A Scroller. Its position is the distance scrolled from the top or the left.
class ScrollView : public Widget {
public:
    ScrollView() = default;
    ScrollView(GameObject& object) : Widget(object, "maxPosition") {}

    float Position() const { return GetFloat("position"); }
    float MaxPosition() const { return GetFloat("maxPosition"); }
    /// Also ends any glide.
    void SetPosition(float position) const { Item().Call("jumpTo", position); }
    void GlideTo(float position) const { Item().Call("glideTo", position); }
    /// Whether the player can drag it.
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    bool IsDragging() const { return GetBool("dragging"); }
    void OnDragBegin(const Tracked* owner, Action listener) const { OnSignal(owner, "dragBegin", std::move(listener)); }
    void OnDragEnd(const Tracked* owner, Action listener) const { OnSignal(owner, "dragEnd", std::move(listener)); }
};

/// A Scroller with a `pageSize`: it comes to rest on whole pages.
class Pager : public ScrollView {
public:
    using ScrollView::ScrollView;

    int Page() const { return static_cast<int>(GetFloat("page")); }
    void GlideToPage(int page) const { GlideTo(float(page) * GetFloat("pageSize")); }
    void JumpToPage(int page) const { SetPosition(float(page) * GetFloat("pageSize")); }
    /// The player has swiped to another page.
    void OnSwipe(const Tracked* owner, std::function<void(int)> listener) const;
};

/// Any item, as a group that fades and takes or ignores input as one.
class CanvasGroup : public Widget {
public:
    using Widget::Widget;

    void SetAlpha(float alpha) const { Set("opacity", Clamp01(alpha)); }
    float Alpha() const { return GetFloat("opacity"); }
    /// When off, presses pass through the whole group.
    void SetBlocksInput(bool blocks) const { Set("enabled", blocks); }
};

/// Any item that holds Clips. They stop when the item is hidden.
class ClipPlayer : public Widget {
public:
    using Widget::Widget;

    /// Starts the clip from its beginning and stops the item's others; with no name, the first clip.
    void Play(std::string_view clip = {}) const { Item().PlayClip(clip); }
    void Stop(std::string_view clip = {}) const { Item().StopClip(clip); }
    bool IsPlaying(std::string_view clip = {}) const { return Item().IsClipPlaying(clip); }

    /// Called when one of the item's clips reaches a ClipEvent of that name.
    void OnEvent(std::string_view event, const Tracked* owner, Action listener) const {
        OnSignal(owner, event, std::move(listener));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void OnEvent(std::string_view event, Owner* owner, Method method) const {
        OnEvent(event, owner, [owner, method] { (owner->*method)(); });
    }
};

/// An encoded picture, such as a downloaded portrait, as a round sprite; empty when it cannot be decoded.
Sprite SpriteFromPicture(std::string_view bytes);

}  // namespace engine
